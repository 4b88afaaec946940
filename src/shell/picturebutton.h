#pragma once
// The large picture buttons of the main, register and report windows: an icon
// above a bold caption on a coloured face. The caption is the button's own text
// (property `tx` as the windows call it), so it stays readable by screen
// readers and tests.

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

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_{240, 240, 240};
};

} // namespace tessavar
