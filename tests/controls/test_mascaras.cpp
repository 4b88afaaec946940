// The masked telephone, mobile, area-code and postal-code boxes: keys,
// punctuation, the jump to the next box and the placeholders.

#include "controls/combos.h"
#include "controls/listaregistros.h"
#include "controls/mascaras.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>
#include <QtTest>
#include <memory>

using namespace tessavar;

// Registers Mascara as a metatype so the data functions can put it in a column and QFETCH can read
// it back.
Q_DECLARE_METATYPE(tessavar::Mascara)

namespace {

// A window with the box under test ("caixa") and the box it jumps to.
struct Tela {
    // The three boxes are children of this window, so destroying the Tela deletes them with it.
    std::unique_ptr<QWidget> janela;
    // The masked box under test. Its object name is what dono() reports when it holds the focus.
    MascaraEntrada *caixa = nullptr;
    // The box caixa is given by setProximo. The cases expect the focus here once a number is
    // complete, and expect its text still empty afterwards.
    QLineEdit *proximo = nullptr;
    // A plain box that holds the focus when a case starts, so the case can give caixa the focus or
    // take it away.
    QLineEdit *outro = nullptr;

    explicit Tela(Mascara m)
        : janela(std::make_unique<QWidget>())
    {
        caixa = new MascaraEntrada(m, janela.get());
        caixa->setObjectName(QStringLiteral("caixa"));
        // The fixed size lets cliqueSelecionaTudo click at (30, 12) in caixa's own coordinates and
        // land inside its 200×24 area.
        caixa->setGeometry(10, 10, 200, 24);
        proximo = new QLineEdit(janela.get());
        proximo->setObjectName(QStringLiteral("proximo"));
        proximo->setGeometry(10, 40, 200, 24);
        outro = new QLineEdit(janela.get());
        outro->setObjectName(QStringLiteral("outro"));
        outro->setGeometry(10, 70, 200, 24);
        caixa->setProximo(proximo);
        janela->resize(240, 110);
        janela->show();
        // Key clicks and focus changes reach focusWidget() only once the window is active. A
        // failure here only warns, and the focus comparisons that follow report it.
        QApplication::setActiveWindow(janela.get());
        if (!QTest::qWaitForWindowActive(janela.get()))
            qWarning("window not active");
        // Activation focuses the first box; start every case from elsewhere.
        outro->setFocus(Qt::OtherFocusReason);
    }
};

// Returns the object name of the focused widget, or "<nenhum>" when nothing has the focus, so a
// failed comparison names the box.
QString dono()
{
    QWidget *f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("<nenhum>");
}

// Keys as text: "\b" Backspace, "\r" Enter, "\x1b" Esc, "\x03"/"\x16"/"\x18"/"\x1a"
// Ctrl+C/V/X/Z, "\u2408" Ctrl+H, "\u232b" Ctrl+Backspace; anything else is the
// typed character.
void tecla(QChar c)
{
    // Keys go to whatever holds the focus, not always to caixa. A key pressed after a jump
    // therefore lands in proximo, which teclas() checks stays empty.
    QWidget *w = QApplication::focusWidget();
    QVERIFY(w);
    switch (c.unicode()) {
    case '\b': QTest::keyClick(w, Qt::Key_Backspace); break;
    case '\r': QTest::keyClick(w, Qt::Key_Return); break;
    case 0x1b: QTest::keyClick(w, Qt::Key_Escape); break;
    case 0x03: QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier); break;
    case 0x16: QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); break;
    case 0x18: QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier); break;
    case 0x1a: QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); break;
    case 0x2408: QTest::keyClick(w, Qt::Key_H, Qt::ControlModifier); break;
    case 0x232b: QTest::keyClick(w, Qt::Key_Backspace, Qt::ControlModifier); break;
    // Any other character is sent as its own char key, with no modifier.
    default: QTest::keyClick(w, char(c.unicode())); break;
    }
}

} // namespace

class TestMascaras : public QObject {
    Q_OBJECT
private slots:
    void teclas_data();
    void teclas();
    void mascaras_data();
    void mascaras();
    void numeroGuardadoESubstituido();
    void cliqueSelecionaTudo();
    void saltoSubstituiSelecao_data();
    void saltoSubstituiSelecao();
    void metodoDeEntrada_data();
    void metodoDeEntrada();
    void soltura_data();
    void soltura();
    void colar();
    void copiarMantido();
    void dddCarregadoGanhaParenteses();
    void setasNaoPontuam();
};

void TestMascaras::teclas_data()
{
    // Columns: the mask variant, the text set before the keys, the keys as tecla() reads them, the
    // text expected afterwards, and the object name of the box expected to hold the focus.
    QTest::addColumn<Mascara>("variante");
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("foco");

    QTest::newRow("fone completo") << Mascara::Fone << "" << "12345678" << "1234-5678" << "proximo";
    // The hyphen appears once four digits are in, so the fifth digit gives "1234-5". The box is
    // not complete, so the focus stays.
    QTest::newRow("fone quatro") << Mascara::Fone << "" << "12345" << "1234-5" << "caixa";
    QTest::newRow("fone letra vazio") << Mascara::Fone << "" << "a" << "" << "caixa";
    // The letter is dropped, yet the key still adds the hyphen due at four characters.
    QTest::newRow("fone letra 1234") << Mascara::Fone << "1234" << "a" << "1234-" << "caixa";
    QTest::newRow("fone backspace 1234") << Mascara::Fone << "1234" << "\b" << "1234" << "caixa";
    QTest::newRow("fone backspace 1234-567") << Mascara::Fone << "1234-567" << "\b" << "1234-56" << "proximo";
    // The comma passes the filter and is kept as typed, with no hyphen added. The signs in the
    // next row are all refused.
    QTest::newRow("fone virgula") << Mascara::Fone << "" << "12,3" << "12,3" << "caixa";
    QTest::newRow("fone sinais") << Mascara::Fone << "" << "-() " << "" << "caixa";
    QTest::newRow("fone enter ctrl-z") << Mascara::Fone << "12" << "\r\x1a" << "12" << "caixa";
    QTest::newRow("fone ctrl-backspace") << Mascara::Fone << "1234-56" << "\u232b" << "1234-56" << "caixa";
    // Ctrl+Backspace at "1234-56" deletes nothing. At "1234" it only adds the hyphen.
    QTest::newRow("fone ctrl-backspace 1234") << Mascara::Fone << "1234" << "\u232b" << "1234-" << "caixa";
    // Ctrl+H deletes one character, as Backspace does.
    QTest::newRow("fone ctrl-h") << Mascara::Fone << "1234-56" << "\u2408" << "1234-5" << "caixa";
    QTest::newRow("fone ctrl-h 1234") << Mascara::Fone << "1234" << "\u2408" << "1234" << "caixa";
    // A ninth digit after a complete number is appended with no second hyphen, and the focus
    // stays.
    QTest::newRow("fone apos completo") << Mascara::Fone << "1234-5678" << "9" << "1234-56789" << "caixa";
    QTest::newRow("celular completo") << Mascara::Celular << "" << "123456789" << "12345-6789" << "proximo";
    QTest::newRow("celular seis") << Mascara::Celular << "" << "123456" << "12345-6" << "caixa";
    // Two DDD digits get the parentheses at once. A third digit then follows the closing one:
    // "(27)9".
    QTest::newRow("ddd dois") << Mascara::DDD << "" << "27" << "(27)" << "caixa";
    QTest::newRow("ddd terceiro") << Mascara::DDD << "" << "279" << "(27)9" << "caixa";
    // From "(27" with no closing parenthesis, a digit is appended as "(275" and a letter is
    // dropped. In both rows the focus moves on.
    QTest::newRow("ddd sem fecha") << Mascara::DDD << "(27" << "5" << "(275" << "proximo";
    QTest::newRow("ddd sem fecha letra") << Mascara::DDD << "(27" << "x" << "(27" << "proximo";
    QTest::newRow("telefone ddd") << Mascara::TelefoneDDD << "" << "1234567890" << "(12)3456-7890" << "proximo";
    QTest::newRow("telefone ddd tres") << Mascara::TelefoneDDD << "" << "123" << "(12)3" << "caixa";
    QTest::newRow("celular ddd") << Mascara::CelularDDD << "" << "12345678901" << "(12)34567-8901" << "proximo";
    QTest::newRow("celular ddd oito") << Mascara::CelularDDD << "" << "12345678" << "(12)34567-8" << "caixa";
    // Cep filters nothing and adds no punctuation.
    QTest::newRow("cep livre") << Mascara::Cep << "" << "ab.12-x" << "ab.12-x" << "caixa";
}

void TestMascaras::teclas()
{
    QFETCH(Mascara, variante);
    QFETCH(QString, inicio);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    QFETCH(QString, foco);

    Tela t(variante);
    t.caixa->setFocus(Qt::OtherFocusReason);
    QCOMPARE(dono(), QStringLiteral("caixa"));
    // Gaining the focus clears the placeholder, so the box starts empty.
    QCOMPARE(t.caixa->text(), QString()); // the placeholder left on focus
    // As if typed so far: caret at the end, nothing selected.
    t.caixa->setText(inicio);
    for (const QChar c : teclas)
        tecla(c);
    QCOMPARE(t.caixa->text(), texto);
    QCOMPARE(dono(), foco);
    // Keys after the jump belong to the next box.
    QCOMPARE(t.proximo->text(), QString());
}

void TestMascaras::mascaras_data()
{
    QTest::addColumn<Mascara>("variante");
    QTest::addColumn<QString>("mascara");
    // The placeholder each variant shows while caixa does not have the focus. DDD uses blanks
    // inside the parentheses; the other variants use underscores.
    QTest::newRow("ddd") << Mascara::DDD << "(  )";
    QTest::newRow("fone") << Mascara::Fone << "____-____";
    QTest::newRow("celular") << Mascara::Celular << "_____-____";
    QTest::newRow("cep") << Mascara::Cep << "__.___-___";
    QTest::newRow("telefone ddd") << Mascara::TelefoneDDD << "(__)____-____";
    QTest::newRow("celular ddd") << Mascara::CelularDDD << "(__)_____-____";
}

void TestMascaras::mascaras()
{
    QFETCH(Mascara, variante);
    QFETCH(QString, mascara);
    Tela t(variante);
    // Tela gives outro the focus, so caixa has never been focused and shows the placeholder.
    QCOMPARE(t.caixa->text(), mascara);
    t.caixa->setFocus(Qt::TabFocusReason);
    QCOMPARE(t.caixa->text(), QString());
    t.outro->setFocus(Qt::TabFocusReason);
    QCOMPARE(t.caixa->text(), mascara);
    // An emptied box stays empty until it is visited and left again.
    t.caixa->setText(QString());
    QCOMPARE(t.caixa->text(), QString());
    t.caixa->setFocus(Qt::TabFocusReason);
    t.caixa->setText(QStringLiteral("1"));
    t.outro->setFocus(Qt::TabFocusReason);
    QCOMPARE(t.caixa->text(), QStringLiteral("1")); // an unfinished number stays
    t.caixa->setFocus(Qt::TabFocusReason);
    // Clearing the box while it has the focus lets the placeholder return when the focus leaves.
    t.caixa->clear();
    t.outro->setFocus(Qt::TabFocusReason);
    QCOMPARE(t.caixa->text(), mascara);
}

void TestMascaras::numeroGuardadoESubstituido()
{
    Tela t(Mascara::Fone);
    t.caixa->setText(QStringLiteral("1234-5678"));
    t.caixa->setFocus(Qt::OtherFocusReason);
    // Gaining the focus with a complete stored number selects all of it.
    QCOMPARE(t.caixa->selectedText(), QStringLiteral("1234-5678"));
    tecla(QLatin1Char('9'));
    // The digit replaces the selection, leaving one digit. That is short of complete, so the focus
    // stays.
    QCOMPARE(t.caixa->text(), QStringLiteral("9"));
    QCOMPARE(dono(), QStringLiteral("caixa"));
}

void TestMascaras::cliqueSelecionaTudo()
{
    Tela t(Mascara::Celular);
    t.caixa->setText(QStringLiteral("12345-6789"));
    t.outro->setFocus(Qt::OtherFocusReason);
    // A mouse click selects the whole stored number, just as gaining the focus by other means
    // does.
    QTest::mouseClick(t.caixa, Qt::LeftButton, {}, QPoint(30, 12));
    QCOMPARE(dono(), QStringLiteral("caixa"));
    QCOMPARE(t.caixa->selectedText(), QStringLiteral("12345-6789"));
    tecla(QLatin1Char('7'));
    QCOMPARE(t.caixa->text(), QStringLiteral("7"));
}

// The key that completes a stored number's length and moves the focus on
// still replaces the whole text that gaining the focus selected.
void TestMascaras::saltoSubstituiSelecao_data()
{
    QTest::addColumn<Mascara>("variante");
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    // "12345-678" plus '9' would reach the celular length. The text becomes just "9" and the focus
    // still moves to proximo.
    QTest::newRow("celular") << Mascara::Celular << "12345-678" << "9" << "9";
    QTest::newRow("fone") << Mascara::Fone << "1234-567" << "1" << "1";
    QTest::newRow("ddd") << Mascara::DDD << "(27" << "5" << "5";
    QTest::newRow("telefone ddd") << Mascara::TelefoneDDD << "(12)3456-789" << "4" << "4";
    QTest::newRow("letra") << Mascara::Celular << "12345-678" << "x" << "12345-678";
}

void TestMascaras::saltoSubstituiSelecao()
{
    QFETCH(Mascara, variante);
    QFETCH(QString, guardado);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    Tela t(variante);
    t.caixa->setText(guardado);
    t.caixa->setFocus(Qt::OtherFocusReason);
    QCOMPARE(t.caixa->selectedText(), guardado);
    for (const QChar c : teclas)
        tecla(c);
    QCOMPARE(t.caixa->text(), texto);
    QCOMPARE(dono(), QStringLiteral("proximo"));
    QCOMPARE(t.proximo->text(), QString());
}

// What the input method commits (a dead key and its letter give one accented
// letter) is filtered and punctuated as typed keys are.
void TestMascaras::metodoDeEntrada_data()
{
    QTest::addColumn<Mascara>("variante");
    QTest::addColumn<QStringList>("compostos");
    QTest::addColumn<QString>("texto");
    // Each list entry is one commit. An accented letter alone leaves the box empty.
    QTest::newRow("tecla morta") << Mascara::Fone << QStringList{QStringLiteral("ã")} << "";
    QTest::newRow("misturado") << Mascara::Fone << QStringList{QStringLiteral("12ãé")} << "12";
    // Two commits, "1234" and then "5", are punctuated as typed keys would be: "1234-5".
    QTest::newRow("pontua") << Mascara::Fone << QStringList{QStringLiteral("1234"), QStringLiteral("5")} << "1234-5";
    // "2", then "á7" with the "á" dropped, completes the DDD, which gets its parentheses.
    QTest::newRow("ddd") << Mascara::DDD << QStringList{QStringLiteral("2"), QStringLiteral("á7")} << "(27)";
    QTest::newRow("cep livre") << Mascara::Cep << QStringList{QStringLiteral("ão")} << "ão";
}

void TestMascaras::metodoDeEntrada()
{
    QFETCH(Mascara, variante);
    QFETCH(QStringList, compostos);
    QFETCH(QString, texto);
    Tela t(variante);
    t.caixa->setFocus(Qt::OtherFocusReason);
    for (const QString &composto : compostos) {
        // A preedit "~" stands for a pending dead key. The next event, with no preedit and a
        // commit string, ends the composition.
        QInputMethodEvent previa(QStringLiteral("~"), {});
        QApplication::sendEvent(t.caixa, &previa);
        QInputMethodEvent fim;
        fim.setCommitString(composto);
        QApplication::sendEvent(t.caixa, &fim);
    }
    QCOMPARE(t.caixa->text(), texto);
}

// Dropped text keeps only what the key filter lets through.
void TestMascaras::soltura_data()
{
    QTest::addColumn<Mascara>("variante");
    QTest::addColumn<QString>("solto");
    QTest::addColumn<QString>("texto");
    QTest::newRow("misturado") << Mascara::Fone << "12ãé3" << "123";
    QTest::newRow("nada aceito") << Mascara::Celular << "abc" << "";
    // The comma survives a drop just as it survives a key.
    QTest::newRow("virgula") << Mascara::Fone << "1,x" << "1,";
    // "2x7" loses the "x", and the two DDD digits get their parentheses.
    QTest::newRow("ddd") << Mascara::DDD << "2x7" << "(27)";
    QTest::newRow("cep livre") << Mascara::Cep << "ab-1" << "ab-1";
}

void TestMascaras::soltura()
{
    QFETCH(Mascara, variante);
    QFETCH(QString, solto);
    QFETCH(QString, texto);
    Tela t(variante);
    t.caixa->setFocus(Qt::OtherFocusReason);
    QMimeData dados;
    dados.setText(solto);
    // The drag-enter event is sent first, then the drop at the same point, with the same data and
    // action.
    QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.caixa, &entra);
    QDropEvent soltar(QPointF(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t.caixa, &soltar);
    QCOMPARE(t.caixa->text(), texto);
}

void TestMascaras::colar()
{
    // Pasted text is not filtered; the punctuation runs once, for the length before.
    Tela t(Mascara::Fone);
    // The clipboard is set before the focus and text, so the paste reads this value.
    QApplication::clipboard()->setText(QStringLiteral("ab9"));
    t.caixa->setFocus(Qt::OtherFocusReason);
    t.caixa->setText(QStringLiteral("1234"));
    tecla(QChar(0x16));
    // The hyphen is added for the four characters that were there before the paste. "ab9" then
    // goes in unfiltered, and the focus stays even at eight characters.
    QCOMPARE(t.caixa->text(), QStringLiteral("1234-ab9"));
    QCOMPARE(dono(), QStringLiteral("caixa"));
}

void TestMascaras::copiarMantido()
{
    Tela t(Mascara::Fone);
    QApplication::clipboard()->setText(QStringLiteral("nada"));
    t.caixa->setText(QStringLiteral("1234-5678"));
    t.caixa->setFocus(Qt::OtherFocusReason);
    // Gaining the focus selected the whole number, so Ctrl+C copies all of it and leaves the text
    // as it was.
    tecla(QChar(0x03));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1234-5678"));
    QCOMPARE(t.caixa->text(), QStringLiteral("1234-5678"));
    // Ctrl+X removes the selection, which is the whole text.
    tecla(QChar(0x18));
    QCOMPARE(t.caixa->text(), QString());
}

void TestMascaras::dddCarregadoGanhaParenteses()
{
    Tela t(Mascara::DDD);
    // Text set by the program also gets the DDD parentheses.
    t.caixa->setText(QStringLiteral("27"));
    QCOMPARE(t.caixa->text(), QStringLiteral("(27)"));
    // Setting the placeholder's own text and then focusing clears it, just as a real placeholder
    // is cleared.
    t.caixa->setText(QStringLiteral("(  )"));
    t.caixa->setFocus(Qt::OtherFocusReason);
    QCOMPARE(t.caixa->text(), QString());
}

void TestMascaras::setasNaoPontuam()
{
    Tela t(Mascara::Fone);
    t.caixa->setFocus(Qt::OtherFocusReason);
    t.caixa->setText(QStringLiteral("1234"));
    // Moving the caret with Left and End does not add the hyphen due at four characters. Delete at
    // the end has nothing to remove.
    QTest::keyClick(t.caixa, Qt::Key_Left);
    QTest::keyClick(t.caixa, Qt::Key_End);
    QTest::keyClick(t.caixa, Qt::Key_Delete);
    QCOMPARE(t.caixa->text(), QStringLiteral("1234"));
    QTest::keyClick(t.caixa, Qt::Key_Home);
    // Home and then Delete removes the first digit, and still no hyphen is added.
    QTest::keyClick(t.caixa, Qt::Key_Delete);
    QCOMPARE(t.caixa->text(), QStringLiteral("234"));
}

QTEST_MAIN(TestMascaras)
#include "test_mascaras.moc"
