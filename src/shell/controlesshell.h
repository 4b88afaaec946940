#pragma once
// Small controls the shell's windows share: the four-panel status bar whose
// date and time keep themselves current, a label that acts as a link, masked
// password boxes, window backgrounds, the combo whose drop-down list every
// window's combos use, and captions that name their boxes.

#include <QAbstractListModel>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QLineEdit;
class QTimer;

namespace tessavar {

// Light green, the background of the login, main and exit windows.
inline QColor verdeClaro() { return QColor(0xC0, 0xFF, 0xC0); }

// Fills a widget's background with a colour.
void pintaFundo(QWidget *w, const QColor &cor);

// Every character typed shows as "*"; the text itself is never displayed.
void mascaraSenha(QLineEdit *box);

// Makes a caption its box's label: a screen reader names the box by it and
// relates the two. Qt looks for the label whose buddy a box is among the
// box's siblings only, so both must have the same parent. A label with a
// buddy takes an '&' for a mnemonic mark: the caption's own '&' is doubled,
// so that it shows and reads as before and makes no shortcut. A null box
// makes the caption no box's again.
void defineLegenda(QLabel *legenda, QWidget *caixa);
// A new caption for a box already made: a label beside it, the box's label
// (defineLegenda), that stands just before the box among their parent's
// children, as if made first: screen readers and the drawing meet it
// before its box.
QLabel *criaLegenda(const QString &texto, QWidget *caixa);
// The caption of a box as it shows: the text of the label whose buddy the
// box is, among its siblings; "" when it has none.
QString legendaDe(const QWidget *caixa);

// A label that runs `clicado` when the user clicks it.
class LabelLink : public QLabel {
    Q_OBJECT
public:
    explicit LabelLink(const QString &texto, QWidget *parent = nullptr);
signals:
    void clicado();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The entries of a combo as plain lists: each entry's text (display and edit
// roles alike), its value (the user role) and, rarely, other roles. An entry
// costs its text and value only, and many entries go in with one insertion.
class ModeloEntradas : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModeloEntradas(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Entries appended in one insertion; `valores` by position (missing: none).
    void acrescenta(const QStringList &textos, const QVariantList &valores = {});

private:
    QStringList textos_;
    QVariantList valores_;
    QList<QMap<int, QVariant>> outros_;
};

// A combo whose drop-down list opens as wide as its widest entry (never
// narrower than the combo, never wider than the screen), so that long names
// that begin or end alike can be told apart. The width is measured again
// only after the entries or the font changed.
class ComboListaLarga : public QComboBox {
    Q_OBJECT
public:
    explicit ComboListaLarga(QWidget *parent = nullptr);
    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void ajustaLargura();
    int larguraItens_ = -1; // the widest entry's width in the list; -1: to measure
};

// Four panels: a fixed text, the current date, the current time, a fixed text.
// Widths in twips; the date and time follow the program's clock.
class BarraStatus : public QStatusBar {
    Q_OBJECT
public:
    BarraStatus(const QString &primeiro, const QString &quarto, const QVector<int> &largurasTwips,
                QWidget *parent = nullptr);

    // The panel's text, 1 to 4 (tests and accessibility).
    QString painel(int numero) const;
    // Rewrites the date and time panels from the clock.
    void atualizaHora();

private:
    QVector<QLabel *> paineis_;
    QTimer *relogio_ = nullptr;
};

} // namespace tessavar
