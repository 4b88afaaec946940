#pragma once
// What a screen reader reads of a window's captions, asked of Qt's
// accessibility interfaces as a reader asks them: the name of each box and
// the labels it is related to, the boxes no caption names and the captions
// that name no box.

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace tessavar::test {

// A box of a window, by its object name, and the captions on screen that
// label it, as they show (dots and colons included); the first is its name.
struct LegendaDaCaixa {
    QString caixa;
    QStringList legendas;
};

// What a reader is told wrongly of the box: "" when its name is its first
// caption and its labels are its captions' labels, in that order, each a
// label showing that text, and shown whenever the box is. On Linux Qt names
// a combo that shows a text by that text and leaves the caption to the
// label relation; its name is then that text, and the caption is the name
// Qt gives it from its label.
QString confereLegenda(const QWidget &janela, const LegendaDaCaixa &legenda);
// Every row of a table; the failures, one each.
QStringList confereLegendas(const QWidget &janela, const QList<LegendaDaCaixa> &tabela);

// The object names of the window's boxes (text boxes, combos, date boxes;
// not a combo's or a date box's own parts) that a reader finds and no label
// names, sorted.
QStringList caixasSemLegenda(const QWidget &janela);
// The object names of the window's controls that no reader finds (their
// interface is not valid), sorted; not their parts, nor a control's own.
QStringList escondidasDosLeitores(const QWidget &janela);
// The texts of the window's captions (labels showing a text, the status
// bar's panels aside) that name no box, sorted.
QStringList legendasSemCaixa(const QWidget &janela);

// The window read as a whole: every row of the table, then the boxes no
// caption names, the captions that name no box and the controls no reader
// finds, each as given (in any order). The running test fails where it
// differs.
void confereJanela(const QWidget &janela, const QList<LegendaDaCaixa> &tabela, QStringList semLegenda = {},
                   QStringList semCaixa = {}, QStringList escondidas = {});

// A caption followed by its row of dots, as the windows write their dotted captions.
QString pontilhada(const char *texto, int pontos);

} // namespace tessavar::test
