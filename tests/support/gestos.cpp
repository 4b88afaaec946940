/*
 * Drives widgets as a user would, by sending QTest key and mouse events straight to them, and uses
 * QVERIFY/QFAIL checks that record a failure and return from the helper. digita is the base of
 * typing: teclas sends each plain character through it and each braced command as one key click or
 * event, and digitaNoCombo empties the combo's line edit first. escolheNaLista finds an entry's
 * index and passes it to escolheIndice, which opens the popup, sets the view's current index and
 * accepts it with Return. The other functions read back combo entries and list rows, or reach a
 * control's editable text through the accessibility tree.
 */
#include "support/gestos.h"

#include "controls/seletordata.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QWheelEvent>
#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

namespace tessavar::test {

void digita(QWidget *caixa, const QString &texto)
{
    // A long text goes in through a single insert, and only when the box is a QLineEdit; for any
    // other widget nothing is typed.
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
    // Clearing first makes the typed text replace what the combo holds rather than add to it.
    combo->lineEdit()->clear();
    digita(combo->lineEdit(), texto);
}

void clica(QWidget *botao)
{
    QTest::mouseClick(botao, Qt::LeftButton);
}

void clicaOpcao(QRadioButton *opcao)
{
    // The click lands 6 pixels in from the left edge at mid-height, not at the widget's centre,
    // which in a wide option falls beyond the caption.
    QTest::mouseClick(opcao, Qt::LeftButton, {}, QPoint(6, opcao->height() / 2));
}

void escolheNaLista(QComboBox *combo, const QString &texto)
{
    const int i = combo->findText(texto);
    // findText gives -1 when no entry matches; the message names the missing text, and the helper
    // returns before escolheIndice runs.
    QVERIFY2(i >= 0, qPrintable(texto));
    escolheIndice(combo, i);
}

void escolheIndice(QComboBox *combo, int indice)
{
    // The view must be visible before it takes the index and the Return; waiting afterwards for it
    // to close makes the pick finish before the caller goes on.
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
    // topLevelItem gives null for a row past the end, which ends the helper here.
    QVERIFY(item);
    // Near the left edge: the row is wider than the viewport.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(10, lista->visualItemRect(item).center().y()));
}

void teclas(const QString &roteiro, QWidget *alvo)
{
    // Names usable between braces; a {KP-...} command looks up its key in this same table.
    static const QHash<QString, Qt::Key> nomes = {
        {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("BTab"), Qt::Key_Backtab},
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Home"), Qt::Key_Home},     {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("BS"), Qt::Key_Backspace},  {QStringLiteral("Del"), Qt::Key_Delete},
        {QStringLiteral("Enter"), Qt::Key_Return},  {QStringLiteral("PgUp"), Qt::Key_PageUp},
        {QStringLiteral("PgDn"), Qt::Key_PageDown},
    };
    int i = 0;
    while (i < roteiro.size()) {
        // The focus widget is looked up again for each key, because a key such as Tab moves the
        // focus.
        QWidget *w = alvo ? alvo : QApplication::focusWidget();
        QVERIFY2(w, "no widget has the focus");
        if (roteiro.at(i) != QLatin1Char('{')) {
            digita(w, roteiro.at(i));
            ++i;
            continue;
        }
        // For "{Tab}x": i=0, fim=4, comando="Tab", and i moves on to 5. A missing '}' gives -1,
        // which fails the check.
        const int fim = roteiro.indexOf(QLatin1Char('}'), i);
        QVERIFY2(fim > i, qPrintable(roteiro));
        const QString comando = roteiro.mid(i + 1, fim - i - 1);
        i = fim + 1;
        if (nomes.contains(comando)) {
            const Qt::Key k = nomes.value(comando);
            // Backtab goes with Shift held, as a real Shift+Tab does.
            QTest::keyClick(w, k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (comando.startsWith(QLatin1String("KP-")) && nomes.contains(comando.mid(3))) {
            // A keypad key with NumLock off: a screen reader's review key.
            QTest::keyClick(w, nomes.value(comando.mid(3)), Qt::KeypadModifier);
        } else if (comando == QLatin1String("All")) {
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        } else if (comando.size() == 2 && comando.at(0) == QLatin1Char('K') && comando.at(1).isDigit()) {
            const QChar c = comando.at(1);
            // {K5} sends the key code of '5' with its text "5" and the keypad modifier.
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.unicode()), QString(c), Qt::KeypadModifier);
        } else if (comando.startsWith(QLatin1String("Wheel"))) {
            const QPoint centro = w->rect().center();
            // 120 is one wheel notch; "WheelUp" scrolls up, and any other command beginning
            // "Wheel" scrolls down.
            QWheelEvent roda(centro, w->mapToGlobal(centro), QPoint(),
                             QPoint(0, comando == QLatin1String("WheelUp") ? 120 : -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &roda);
        } else if (comando.startsWith(QLatin1String("Paste "))) {
            // "Paste " is 6 characters long, so mid(6) is the text that follows it.
            QGuiApplication::clipboard()->setText(comando.mid(6));
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        } else {
            QFAIL(qPrintable(comando));
        }
    }
}

void clicaNaData(SeletorData *data, char parte, const QString &digitos)
{
    QLineEdit *texto = data->lineEdit();
    // The caret position just inside the part, and a point of the text that puts it there.
    const int inicio = data->displayFormat().indexOf(QLatin1Char(parte));
    QVERIFY(inicio >= 0);
    // With "dd/MM/yyyy" and 'M': inicio=3, alvo=4, the caret between the two month digits. The
    // target is capped at the length of the text.
    const int alvo = qMin(inicio + 1, texto->text().size());
    const int y = texto->height() / 2;
    int x = 0;
    // Scans rightwards from x=0 until the caret position at that point reaches the target.
    while (x < texto->width() && texto->cursorPositionAt(QPoint(x, y)) < alvo)
        ++x;
    QVERIFY2(x < texto->width(), "no point of the date's text reaches that part");
    QTest::mouseClick(texto, Qt::LeftButton, {}, QPoint(x, y));
    // The digits go to the date box itself, not to its line edit.
    if (!digitos.isEmpty())
        QTest::keyClicks(data, digitos);
}

QAccessibleInterface *textoAcessivel(QWidget *caixa)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(caixa);
    // A null interface, or one that already edits text, is returned as is; otherwise only the
    // direct children are searched, and the first one that edits text wins.
    if (!a || a->editableTextInterface())
        return a;
    for (int i = 0; i < a->childCount(); ++i) {
        if (a->child(i)->editableTextInterface())
            return a->child(i);
    }
    return nullptr;
}

void escreveAcessivel(QWidget *caixa, const QString &texto)
{
    QAccessibleInterface *t = textoAcessivel(caixa);
    QVERIFY2(t, "the control offers no editable text");
    // Writing the Value replaces the whole text at once instead of sending keys.
    t->setText(QAccessible::Value, texto);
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
        // A row whose columns read "a" and "b" becomes "a|b".
        out << cols.join(QLatin1Char('|'));
    }
    return out;
}

bool mostraAtiva(QWidget *janela)
{
    janela->show();
    // Relies on setActiveWindow, unlike mostraAtivaNoX, which asks the window system itself.
    QApplication::setActiveWindow(janela);
    return QTest::qWaitForWindowActive(janela);
}

} // namespace tessavar::test
