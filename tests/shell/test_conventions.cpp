// The shared window habits: forced case, the question before a delete, the
// required-field check and centring.

#include "shell/conventions.h"
#include "support/gestos.h"
#include "support/scriptedui.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;
using tessavar::test::ScriptedUi;

// Registers Caixa as a metatype so it can be a column type in the QTest data tables and be read
// back with QFETCH.
Q_DECLARE_METATYPE(tessavar::Caixa)

namespace {
// The title every message checked in these tests is expected to carry.
const QString kTitulo = QStringLiteral("GARVENHOLT RIVEZEVU");

// The three ways the text reaches the field: typed key by key, pasted from the clipboard with
// Ctrl+V, or set from code with setText.
enum class Acao { Digita, Cola, Codigo };

// Makes the Base colour yellow before the input. The tests then expect Base to be white, so the
// yellow shows that the input path resets the colour.
void pintaAmarelo(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::yellow);
    w->setPalette(p);
}
} // namespace
// Declared outside the anonymous namespace because the macro must be used at global scope, and
// QFETCH needs it for the Acao column.
Q_DECLARE_METATYPE(Acao)

class TestConventions : public QObject {
    Q_OBJECT
private slots:
    void forcaCaixa_data();
    void forcaCaixa();
    void forcaCaixaCombo();
    void confirmaExclusao_data();
    void confirmaExclusao();
    void msgPadrao();
    void campoObrigatorio();
    void centraliza_data();
    void centraliza();
    void centralizaSoHorizontal();
    void twipsEBotoes();
};

void TestConventions::forcaCaixa_data()
{
    QTest::addColumn<Caixa>("caixa");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<int>("caret");
    QTest::addColumn<Acao>("acao");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("esperado");
    QTest::addColumn<int>("caretEsperado");
    QTest::addColumn<int>("emissoes"); // the change, plus one when rewritten

    // Typing "ç" at caret 2 first gives "JOçÃO", which is one change, and the rewrite to "JOÇÃO"
    // is a second one. The caret ends after the new letter, at 3.
    QTest::newRow("minúscula no meio de caixa alta")
        << Caixa::Alta << QStringLiteral("JOÃO") << 2 << Acao::Digita << QStringLiteral("ç")
        << QStringLiteral("JOÇÃO") << 3 << 2;
    // The letter is already upper case, so nothing is rewritten: one change, and the caret moves
    // from 4 to 5.
    QTest::newRow("maiúscula já na caixa")
        << Caixa::Alta << QStringLiteral("JOÃO") << 4 << Acao::Digita << QStringLiteral("S")
        << QStringLiteral("JOÃOS") << 5 << 1;
    QTest::newRow("colagem mista em caixa baixa")
        << Caixa::Baixa << QStringLiteral("ana@x.br") << 3 << Acao::Cola
        << QStringLiteral("MaRiA.JoSÉ") << QStringLiteral("anamaria.josé@x.br") << 13 << 2;
    // Text set from code is forced too. setText leaves the caret at the end, here 12 characters
    // in.
    QTest::newRow("acentos em caixa alta por código")
        << Caixa::Alta << QString() << 0 << Acao::Codigo << QStringLiteral("ação úmida é")
        << QStringLiteral("AÇÃO ÚMIDA É") << 12 << 2;
    QTest::newRow("acentos em caixa baixa por código")
        << Caixa::Baixa << QString() << 0 << Acao::Codigo << QStringLiteral("JOSÉ ÁLVARES ÇÃ")
        << QStringLiteral("josé álvares çã") << 15 << 2;
    // With Caixa::Nenhuma the text is kept as typed, so there is only the single change of the
    // keystroke.
    QTest::newRow("sem caixa guarda o digitado")
        << Caixa::Nenhuma << QStringLiteral("Rua") << 3 << Acao::Digita << QStringLiteral("a")
        << QStringLiteral("Ruaa") << 4 << 1;
}

void TestConventions::forcaCaixa()
{
    QFETCH(Caixa, caixa);
    QFETCH(QString, inicial);
    QFETCH(int, caret);
    QFETCH(Acao, acao);
    QFETCH(QString, entrada);
    QFETCH(QString, esperado);
    QFETCH(int, caretEsperado);
    QFETCH(int, emissoes);

    QLineEdit box;
    // The start text is set before ForcaCaixa is attached, so it is not rewritten, and the spy
    // created later does not count it.
    box.setText(inicial);
    int depois = 0;
    // The callback counts how often the window's further step runs. It is expected once per input,
    // even when the rewrite raises a second change.
    ForcaCaixa(&box, caixa, [&] { ++depois; });
    pintaAmarelo(&box);
    box.setCursorPosition(caret);

    QSignalSpy mudancas(&box, &QLineEdit::textChanged);
    switch (acao) {
    case Acao::Digita: digita(&box, entrada); break;
    case Acao::Cola:
        // Ctrl+V pastes whatever the system clipboard holds, so the entry is placed there first.
        QGuiApplication::clipboard()->setText(entrada);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Acao::Codigo: box.setText(entrada); break;
    }

    QCOMPARE(box.text(), esperado);
    QCOMPARE(box.cursorPosition(), caretEsperado);
    QCOMPARE(box.palette().color(QPalette::Base), QColor(Qt::white));
    // The rewrite raises one more change, which finds nothing to do: no loop,
    // and the window's further step runs once.
    QCOMPARE(mudancas.size(), emissoes);
    QCOMPARE(depois, 1);
}

void TestConventions::forcaCaixaCombo()
{
    QComboBox combo;
    combo.setEditable(true);
    // Without a completer, inline completion against the listed items cannot alter the typed text.
    combo.setCompleter(nullptr);
    combo.addItems({QStringLiteral("SEDE"), QStringLiteral("CENTRO")});
    combo.setCurrentIndex(1);
    int depois = 0;
    ForcaCaixa(&combo, Caixa::Alta, [&] { ++depois; });
    pintaAmarelo(&combo);

    QSignalSpy mudancas(&combo, &QComboBox::editTextChanged);
    // Caret 3 in "CENTRO": inserting "ç" gives "CENçTRO", which is rewritten to "CENÇTRO", and the
    // caret moves to 4.
    combo.lineEdit()->setCursorPosition(3);
    digita(combo.lineEdit(), QStringLiteral("ç"));
    QCOMPARE(combo.currentText(), QStringLiteral("CENÇTRO"));
    QCOMPARE(combo.lineEdit()->cursorPosition(), 4);
    // The rewrite keeps the chosen item: the index stays 1.
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(combo.palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(mudancas.size(), 2);
    QCOMPARE(depois, 1);

    // setEditText goes through the same forcing, so the callback count rises to 2.
    combo.setEditText(QStringLiteral("são joão"));
    QCOMPARE(combo.currentText(), QStringLiteral("SÃO JOÃO"));
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(depois, 2);
}

void TestConventions::confirmaExclusao_data()
{
    QTest::addColumn<QString>("artigo");
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("resposta");
    QTest::addColumn<QString>("pergunta");
    QTest::addColumn<bool>("exclui");

    // The question is built from the article and the type. Only a Yes answer makes
    // ConfirmaExclusao return true.
    QTest::newRow("sim") << QStringLiteral("este") << QStringLiteral("usuário")
                         << int(MsgAnswer::Yes)
                         << QStringLiteral("Tem certeza que deseja excluir este usuário?") << true;
    QTest::newRow("não") << QStringLiteral("esta") << QStringLiteral("Congregação")
                         << int(MsgAnswer::No)
                         << QStringLiteral("Tem certeza que deseja excluir esta Congregação?")
                         << false;
}

void TestConventions::confirmaExclusao()
{
    QFETCH(QString, artigo);
    QFETCH(QString, tipo);
    QFETCH(int, resposta);
    QFETCH(QString, pergunta);
    QFETCH(bool, exclui);

    ScriptedUi ui;
    // The scripted reply to the single question the call is expected to ask.
    ui.answers = {MsgAnswer(resposta)};
    QCOMPARE(ConfirmaExclusao(artigo, tipo), exclui);
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].title, kTitulo);
    QCOMPARE(ui.messages[0].text, pergunta);
    QCOMPARE(ui.messages[0].icon, MsgIcon::None);
    QCOMPARE(ui.messages[0].buttons, MsgButtons::YesNo);
}

void TestConventions::msgPadrao()
{
    ScriptedUi ui;
    // A plain notice offers only an Ok button, and Ok is what MsgPadrao returns here.
    QCOMPARE(MsgPadrao(QStringLiteral("Senha incorreta."), MsgIcon::Information), MsgAnswer::Ok);
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].title, kTitulo);
    QCOMPARE(ui.messages[0].icon, MsgIcon::Information);
    QCOMPARE(ui.messages[0].buttons, MsgButtons::Ok);
}

void TestConventions::campoObrigatorio()
{
    ScriptedUi ui;
    QWidget janela;
    auto *nome = new QLineEdit(&janela);
    auto *cidade = new QLineEdit(&janela);
    auto *layout = new QVBoxLayout(&janela);
    layout->addWidget(nome);
    layout->addWidget(cidade);
    janela.show();
    // Focus is only reported for an active window, so the test waits for activation before
    // checking focusWidget.
    QApplication::setActiveWindow(&janela);
    QVERIFY(QTest::qWaitForWindowActive(&janela));
    cidade->setFocus();
    QCOMPARE(QApplication::focusWidget(), cidade);

    const QString msg = QStringLiteral("Você deve informar o nome da Igreja!");
    // A blank is content.
    QVERIFY(CampoObrigatorio(QStringLiteral(" "), msg, MsgIcon::Critical, nome));
    // A filled field passes silently and leaves the focus where it was.
    QVERIFY(ui.messages.isEmpty());
    QCOMPARE(QApplication::focusWidget(), cidade);

    // The empty field fails: one message with the given text and icon, and the focus is moved to
    // the field that was passed in.
    QVERIFY(!CampoObrigatorio(nome->text(), msg, MsgIcon::Critical, nome));
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].title, kTitulo);
    QCOMPARE(ui.messages[0].text, msg);
    QCOMPARE(ui.messages[0].icon, MsgIcon::Critical);
    QCOMPARE(ui.messages[0].buttons, MsgButtons::Ok);
    QCOMPARE(QApplication::focusWidget(), nome);

    // Without a field to go back to, only the message.
    QVERIFY(!CampoObrigatorio(QString(), msg, MsgIcon::Exclamation));
    QCOMPARE(ui.messages.size(), 2);
    QCOMPARE(ui.messages[1].icon, MsgIcon::Exclamation);
}

void TestConventions::centraliza_data()
{
    QTest::addColumn<int>("extraW");
    QTest::addColumn<int>("extraH");
    // A smaller window sits inside the screen. For example, width -300 puts x at tela.x() + 150.
    QTest::newRow("menor que a tela") << -300 << -200;
    // The odd 101 checks the rounding: (-101) / 2 truncates to -50, so y is tela.y() - 50.
    QTest::newRow("maior que a tela") << 200 << 101;
}

void TestConventions::centraliza()
{
    QFETCH(int, extraW);
    QFETCH(int, extraH);
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    QWidget janela;
    janela.resize(tela.width() + extraW, tela.height() + extraH);
    Centraliza(&janela);
    QCOMPARE(janela.pos(), QPoint(tela.x() + (-extraW) / 2, tela.y() + (-extraH) / 2));
    // A window larger than the screen is not clamped to the screen's corner: centring pushes it
    // past the top-left edge.
    if (extraW > 0)
        QVERIFY(janela.pos().x() < 0 && janela.pos().y() < 0);
}

void TestConventions::centralizaSoHorizontal()
{
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    QWidget janela;
    janela.resize(400, 300);
    // With false only x is centred and y stays at 37. For example, on a 1920-wide screen x becomes
    // (1920 - 400) / 2 = 760.
    janela.move(7, 37);
    Centraliza(&janela, false);
    QCOMPARE(janela.pos(), QPoint(tela.x() + (tela.width() - 400) / 2, 37));
}

void TestConventions::twipsEBotoes()
{
    const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    // 1440 twips make one inch, so 1440 twips equal the logical dpi in pixels.
    QCOMPARE(twips(1440), qRound(dpi));
    QCOMPARE(twips(7200), qRound(5 * dpi));
    // The exact small values only hold at 96 dpi. There 15 twips is 1 px, 8 twips is 0.53 and
    // rounds to 1, and 7 twips is 0.47 and rounds to 0.
    if (qFuzzyCompare(dpi, 96.0)) {
        QCOMPARE(twips(15), 1);
        QCOMPARE(twips(8), 1);
        QCOMPARE(twips(7), 0);
    }

    QPushButton cadastrar, alterar, excluir;
    // true disables cadastrar and enables alterar and excluir.
    HabilitaBotoes(&cadastrar, &alterar, &excluir, true);
    QVERIFY(!cadastrar.isEnabled() && alterar.isEnabled() && excluir.isEnabled());
    // false reverses the first two. A null button is skipped, so excluir keeps the enabled state
    // set before.
    HabilitaBotoes(&cadastrar, &alterar, nullptr, false);
    QVERIFY(cadastrar.isEnabled() && !alterar.isEnabled() && excluir.isEnabled());

    int mostrado = 0;
    mostraFramePrincipal(); // nothing set yet: nothing happens
    defineMostraFramePrincipal([&] { ++mostrado; });
    mostraFramePrincipal();
    QCOMPARE(mostrado, 1);
    // An empty function clears the hook, and a later call does nothing again.
    defineMostraFramePrincipal({});
    mostraFramePrincipal();
    QCOMPARE(mostrado, 1);
}

QTEST_MAIN(TestConventions)
#include "test_conventions.moc"
