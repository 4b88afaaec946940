#pragma once
// The large picture buttons of the main, register and report windows: an icon
// above a bold caption on a coloured face, or beside it where a window asks.
// The caption is the button's own text (property `tx` as the windows call
// it), so it stays readable by screen readers and tests.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace tessavar {

// A font by the name a window was designed with, falling back to look-alikes
// where that name is not installed.
QFont fonteNomeada(const QStringList &familias, qreal pontos, bool negrito = false,
                   bool sublinhado = false);
// Tahoma (loaded at start from its metric twin when present). Bold captions
// take a face whose bold is visibly heavier: the twin's bold is drawn as thin
// as its regular face.
QFont fonteTahoma(qreal pontos, bool negrito = false, bool sublinhado = false);
// Loads the fonts the windows were designed with where Debian keeps their
// metric twins outside fontconfig's folders; once, at start.
void carregaFontes();

// One of the program's own pictures by name: "igreja", "membros", "emblema", ...
QIcon iconeShell(const QString &nome);
QPixmap imagemShell(const QString &nome);

class ChameleonBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString tx READ tx WRITE setTx)
    Q_PROPERTY(QColor face READ face WRITE defineFace)

public:
    explicit ChameleonBtn(QWidget *parent = nullptr);
    ChameleonBtn(const QString &legenda, const QIcon &icone, QWidget *parent = nullptr);

    QString tx() const { return text(); }
    void setTx(const QString &legenda) { setText(legenda); }

    // Face colour; light grey (240, 240, 240) unless set.
    QColor face() const { return face_; }
    void defineFace(const QColor &cor);

    // Where the picture stands: above the caption (the default), or at its
    // left at its full 32 × 32 with the caption beside it, wrapped in the room
    // left (the report window's buttons).
    enum class Figura { Acima, AoLado };
    Figura figura() const { return figura_; }
    void defineFigura(Figura disposicao);

    // Where the picture and the caption are painted at the button's present
    // size and font while it is not pressed; an empty rectangle for a part
    // the button does not show.
    QRect retanguloFigura() const;
    QRect retanguloLegenda() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture's and the caption's rectangles, moved by `desloca` pixels
    // while pressed, and how the caption is aligned in its rectangle.
    struct Partes {
        QRect figura;
        QRect legenda;
        int alinhamento = Qt::AlignCenter | Qt::TextWordWrap;
    };
    Partes partes(int desloca) const;

    QColor face_{240, 240, 240};
    Figura figura_ = Figura::Acima;
};

} // namespace tessavar
