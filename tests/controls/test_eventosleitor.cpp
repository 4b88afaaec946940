// What a screen reader hears of a plain line edit as the user types, selects
// and erases: the accessibility events Qt's own line edit sends, the measure
// the program's boxes are held to. Also the recorder itself: it hears one
// object when asked, and nothing once stopped.

#include "support/eventosleitor.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

using tessavar::test::EventosLeitor;

namespace {

// Keys as the tables write them: {S-Left} is Shift+Left, {BS} Backspace;
// every other character is typed with QTest::keyClicks.
void pressiona(QWidget *caixa, const QString &teclas)
{
    int i = 0;
    while (i < teclas.size()) {
        if (teclas.at(i) != QLatin1Char('{')) {
            const int fim = teclas.indexOf(QLatin1Char('{'), i);
            const QString letras = teclas.mid(i, fim < 0 ? -1 : fim - i);
            QTest::keyClicks(caixa, letras);
            i += letras.size();
            continue;
        }
        const int fim = teclas.indexOf(QLatin1Char('}'), i);
        QVERIFY2(fim > i, qPrintable(teclas));
        const QString nome = teclas.mid(i + 1, fim - i - 1);
        i = fim + 1;
        if (nome == QLatin1String("S-Left"))
            QTest::keyClick(caixa, Qt::Key_Left, Qt::ShiftModifier);
        else if (nome == QLatin1String("BS"))
            QTest::keyClick(caixa, Qt::Key_Backspace);
        else
            QFAIL(qPrintable(nome));
    }
}

} // namespace

class TestEventosLeitor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { janela.reset(); }
    void caixaDeTexto_data();
    void caixaDeTexto();
    void soOObjetoPedido();
    void paradoNaoOuve();
    void formaDasLinhas();

private:
    std::unique_ptr<QWidget> janela;
    QLineEdit *nome = nullptr;
    QLineEdit *outro = nullptr;
};

void TestEventosLeitor::init()
{
    janela = std::make_unique<QWidget>();
    janela->setObjectName(QStringLiteral("janela"));
    auto *layout = new QVBoxLayout(janela.get());
    nome = new QLineEdit(janela.get());
    nome->setObjectName(QStringLiteral("nome"));
    outro = new QLineEdit(janela.get());
    outro->setObjectName(QStringLiteral("outro"));
    layout->addWidget(nome);
    layout->addWidget(outro);
    QVERIFY(tessavar::test::mostraAtivaNoX(janela.get()));
    nome->setFocus();
    QTRY_VERIFY(nome->hasFocus());
}

void TestEventosLeitor::caixaDeTexto_data()
{
    QTest::addColumn<QString>("antes");   // pressed before the recording starts
    QTest::addColumn<QString>("teclas");  // pressed while recording
    QTest::addColumn<QString>("texto");   // the box's text at the end
    QTest::addColumn<QStringList>("ouvido");

    // Each letter: inserted where the caret was, then the caret after it.
    QTest::newRow("oito letras") << QString() << QStringLiteral("Oliveira") << QStringLiteral("Oliveira")
                                 << QStringList{
                                        QStringLiteral("nome: ins 0 \"O\""), QStringLiteral("nome: caret 1"),
                                        QStringLiteral("nome: ins 1 \"l\""), QStringLiteral("nome: caret 2"),
                                        QStringLiteral("nome: ins 2 \"i\""), QStringLiteral("nome: caret 3"),
                                        QStringLiteral("nome: ins 3 \"v\""), QStringLiteral("nome: caret 4"),
                                        QStringLiteral("nome: ins 4 \"e\""), QStringLiteral("nome: caret 5"),
                                        QStringLiteral("nome: ins 5 \"i\""), QStringLiteral("nome: caret 6"),
                                        QStringLiteral("nome: ins 6 \"r\""), QStringLiteral("nome: caret 7"),
                                        QStringLiteral("nome: ins 7 \"a\""), QStringLiteral("nome: caret 8"),
                                    };
    // While text is selected the caret travels inside the selection events
    // alone: no caret event.
    QTest::newRow("Shift+Left quatro vezes")
        << QStringLiteral("Oliveira") << QStringLiteral("{S-Left}{S-Left}{S-Left}{S-Left}")
        << QStringLiteral("Oliveira")
        << QStringList{
               QStringLiteral("nome: sel 7-8 caret 7"),
               QStringLiteral("nome: sel 6-8 caret 6"),
               QStringLiteral("nome: sel 5-8 caret 5"),
               QStringLiteral("nome: sel 4-8 caret 4"),
           };
    // The four letters go in one removal; the caret, already at 4, does not move.
    QTest::newRow("Backspace com as quatro últimas marcadas")
        << QStringLiteral("Oliveira{S-Left}{S-Left}{S-Left}{S-Left}") << QStringLiteral("{BS}")
        << QStringLiteral("Oliv")
        << QStringList{
               QStringLiteral("nome: rem 4 \"eira\""),
               QStringLiteral("nome: sel none caret 4"),
           };
}

void TestEventosLeitor::caixaDeTexto()
{
    QFETCH(QString, antes);
    QFETCH(QString, teclas);
    QFETCH(QString, texto);
    QFETCH(QStringList, ouvido);

    pressiona(nome, antes);
    EventosLeitor leitor;
    QVERIFY(leitor.grava());
    pressiona(nome, teclas);
    const QStringList eventos = leitor.para();
    QCOMPARE(nome->text(), texto);
    QCOMPARE(eventos.size(), ouvido.size());
    QCOMPARE(eventos, ouvido);
}

void TestEventosLeitor::soOObjetoPedido()
{
    EventosLeitor leitor;
    QVERIFY(leitor.grava(outro));
    QTest::keyClicks(nome, QStringLiteral("ab"));
    QCOMPARE(leitor.para(), QStringList());

    QVERIFY(leitor.grava(nome));
    QTest::keyClicks(nome, QStringLiteral("c"));
    QCOMPARE(leitor.para(), (QStringList{QStringLiteral("ins 2 \"c\""), QStringLiteral("caret 3")}));
}

void TestEventosLeitor::paradoNaoOuve()
{
    EventosLeitor leitor;
    QVERIFY(leitor.grava());
    QTest::keyClicks(nome, QStringLiteral("a"));
    const QStringList ouvido = leitor.para();
    QVERIFY(!ouvido.isEmpty());
    QTest::keyClicks(nome, QStringLiteral("b"));
    QCOMPARE(leitor.eventos(), ouvido);
    // No handler is left behind: Qt hands the events to the bus again.
    QVERIFY(QAccessible::installUpdateHandler(nullptr) == nullptr);
}

// Each kind of event as its line, quotes and line breaks escaped; where the
// text interface says otherwise than a caret or selection event, what it says.
void TestEventosLeitor::formaDasLinhas()
{
    nome->setText(QStringLiteral("Oliveira"));
    auto *semNome = new QLineEdit(janela.get());
    EventosLeitor leitor;
    QVERIFY(leitor.grava());
    const auto envia = [](QAccessibleEvent &&e) { QAccessible::updateAccessibility(&e); };
    envia(QAccessibleTextInsertEvent(nome, 3, QStringLiteral("a\"b")));
    envia(QAccessibleTextRemoveEvent(nome, 0, QStringLiteral("x\\y")));
    envia(QAccessibleTextUpdateEvent(nome, 2, QStringLiteral("ab"), QStringLiteral("xy\n")));
    envia(QAccessibleTextCursorEvent(nome, 8));
    envia(QAccessibleTextCursorEvent(nome, 5));
    envia(QAccessibleTextSelectionEvent(nome, 1, 3));
    envia(QAccessibleTextSelectionEvent(nome, -1, -1));
    envia(QAccessibleValueChangeEvent(nome, QStringLiteral("12")));
    QAccessible::State estados;
    estados.focused = true;
    estados.readOnly = true;
    envia(QAccessibleStateChangeEvent(nome, estados));
    envia(QAccessibleEvent(nome, QAccessible::Focus));
    nome->setAccessibleName(QStringLiteral("Sobrenome"));
    envia(QAccessibleEvent(nome, QAccessible::Alert));
    QAccessibleEvent filho(janela.get(), QAccessible::Focus);
    filho.setChild(1);
    envia(std::move(filho));
    envia(QAccessibleEvent(semNome, QAccessible::Focus));
    QCOMPARE(leitor.para(), (QStringList{
                                QStringLiteral("nome: ins 3 \"a\\\"b\""),
                                QStringLiteral("nome: rem 0 \"x\\\\y\""),
                                QStringLiteral("nome: upd 2 \"ab\"→\"xy\\n\""),
                                QStringLiteral("nome: caret 8"),
                                QStringLiteral("nome: caret 5 (reads 8)"),
                                QStringLiteral("nome: sel 1-3 caret 3 (reads none)"),
                                QStringLiteral("nome: sel none caret 0"),
                                QStringLiteral("nome: value \"12\""),
                                QStringLiteral("nome: state focused,readOnly"),
                                QStringLiteral("nome: focus"),
                                QStringLiteral("nome: name \"Sobrenome\""),
                                QStringLiteral("nome: Alert"),
                                QStringLiteral("janela[1]: focus"),
                                QStringLiteral("QLineEdit: focus"),
                            }));
}

QTEST_MAIN(TestEventosLeitor)
#include "test_eventosleitor.moc"
