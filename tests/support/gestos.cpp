#include "support/gestos.h"

#include "church/seletordata.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

namespace tessavar::test {

void digita(QWidget *caixa, const QString &texto)
{
    if (texto.size() > 100) {
        if (auto *edit = qobject_cast<QLineEdit *>(caixa))
            edit->insert(texto);
        return;
    }
    // QTest::keyClicks takes ASCII only.
    for (const QChar c : texto)
        QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

void digitaNoCombo(QComboBox *combo, const QString &texto)
{
    combo->lineEdit()->clear();
    digita(combo->lineEdit(), texto);
}

void clica(QWidget *botao)
{
    QTest::mouseClick(botao, Qt::LeftButton);
}

void escolheNaLista(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    escolheIndice(combo, i);
}

void escolheIndice(QComboBox *combo, int indice)
{
    combo->showPopup();
    QAbstractItemView *v = combo->view();
    QTRY_VERIFY(v->isVisible());
    v->setCurrentIndex(v->model()->index(indice, 0));
    QTest::keyClick(v, Qt::Key_Return);
    QTRY_VERIFY(!v->isVisible());
}

void escolheLinha(QTreeWidget *lista, int linha)
{
    QTreeWidgetItem *item = lista->topLevelItem(linha);
    QVERIFY(item);
    // Near the left edge: the row is wider than the viewport.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(10, lista->visualItemRect(item).center().y()));
}

void clicaNaData(SeletorData *data, char parte, const QString &digitos)
{
    QLineEdit *texto = data->lineEdit();
    // The caret position just inside the part, and a point of the text that puts it there.
    const int inicio = data->displayFormat().indexOf(QLatin1Char(parte));
    QVERIFY(inicio >= 0);
    const int alvo = qMin(inicio + 1, texto->text().size());
    const int y = texto->height() / 2;
    int x = 0;
    while (x < texto->width() && texto->cursorPositionAt(QPoint(x, y)) < alvo)
        ++x;
    QVERIFY2(x < texto->width(), "no point of the date's text reaches that part");
    QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(x, y));
    if (!digitos.isEmpty())
        QTest::keyClicks(data, digitos);
}

QStringList itens(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

QStringList linhas(const QTreeWidget *lista)
{
    QStringList out;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QStringList cols;
        for (int c = 0; c < lista->columnCount(); ++c)
            cols << lista->topLevelItem(i)->text(c);
        out << cols.join(QLatin1Char('|'));
    }
    return out;
}

bool mostraAtiva(QWidget *janela)
{
    janela->show();
    QApplication::setActiveWindow(janela);
    return QTest::qWaitForWindowActive(janela);
}

} // namespace tessavar::test
