// The officer register's dates against a real database: the two-digit
// years of the term and of the investiture, a date written through the
// accessibility interface, and stored dates that make no date or lie
// before 1900 kept by "Alterar".

#include "ambienteclero.h"

#include "church/seletordata.h"
#include "support/scriptedui.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QLineEdit>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

class TestOficiaisDatas : public QObject, public AmbienteOficiais {
    Q_OBJECT

    // A serving elder, JONAS, invested on 10/10/2010; his key.
    QString jonas() { return oficial(QStringLiteral("JONAS"), QStringLiteral("PRESBÍTERO"), QStringLiteral("10/10/2010")); }

    QString coluna(const QString &nome) const
    {
        return pasta->query(QStringLiteral("SELECT \"%1\" FROM TBOficiais").arg(nome));
    }

    static QString alterado() { return QStringLiteral("Alteração do Cadastro do Oficial JONAS efetuada com sucesso"); }

private slots:
    void init() { novoAmbienteOficiais(); }
    void cleanup() { fimAmbiente(); }

    void anoDeDoisDigitos_data();
    void anoDeDoisDigitos();
    void escritaAcessivel_data();
    void escritaAcessivel();
    void guardadaFica_data();
    void guardadaFica();
};

void TestOficiaisDatas::anoDeDoisDigitos_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("roteiro");
    QTest::addColumn<QString>("esperada");
    // Today is 14/12/2026.
    QTest::newRow("term end, ahead") << QStringLiteral("Dtpfinal") << QStringLiteral("DataFinal")
                                     << QStringLiteral("9/2/29") << QStringLiteral("09/02/2029");
    QTest::newRow("term end, Tab between parts") << QStringLiteral("Dtpfinal") << QStringLiteral("DataFinal")
                                                 << QStringLiteral("9{Tab}2{Tab}29") << QStringLiteral("09/02/2029");
    QTest::newRow("term start, ahead") << QStringLiteral("DtpInicio") << QStringLiteral("DataInicial")
                                       << QStringLiteral("24/1/27") << QStringLiteral("24/01/2027");
    QTest::newRow("term start, nearest behind") << QStringLiteral("DtpInicio") << QStringLiteral("DataInicial")
                                                << QStringLiteral("1/3/85") << QStringLiteral("01/03/1985");
    QTest::newRow("investiture, not after this year") << QStringLiteral("DtpInvestidura")
                                                      << QStringLiteral("DataInvestidura") << QStringLiteral("9/2/29")
                                                      << QStringLiteral("09/02/1929");
    QTest::newRow("investiture, this year") << QStringLiteral("DtpInvestidura") << QStringLiteral("DataInvestidura")
                                            << QStringLiteral("24/1/26") << QStringLiteral("24/01/2026");
}

void TestOficiaisDatas::anoDeDoisDigitos()
{
    // A two-digit year in a term box is the four-digit year nearest to this
    // one; in the investiture box it is not after this year.
    QFETCH(QString, caixa);
    QFETCH(QString, coluna);
    QFETCH(QString, roteiro);
    QFETCH(QString, esperada);
    auto w = abre();
    digitaNoCombo(filho<QComboBox>(w.get(), "CBMembro"), QStringLiteral("pedro"));
    auto *data = filho<SeletorData>(w.get(), caixa);
    clicaNaData(data, 'd');
    teclas(roteiro);
    clica(filho<QPushButton>(w.get(), "Cadastrar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro do Oficial PEDRO efetuado com sucesso"));
    QCOMPARE(this->coluna(coluna), esperada);
    // The save leaves the box as it was: the year shown in four digits.
    QCOMPARE(data->text(), esperada);
}

void TestOficiaisDatas::escritaAcessivel_data()
{
    QTest::addColumn<bool>("anoSo");
    QTest::addColumn<QString>("escrita");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("guardada");
    QTest::newRow("whole text set") << false << QStringLiteral("11/11/2011") << QStringLiteral("11/11/2011")
                                    << QStringLiteral("11/11/2011");
    QTest::newRow("the year replaced") << true << QStringLiteral("2011") << QStringLiteral("10/10/2011")
                                       << QStringLiteral("10/10/2011");
    // Refused as if typed: the stored date stays.
    QTest::newRow("a date that is none") << false << QStringLiteral("31/02/2011") << QStringLiteral("31/02/2011")
                                         << QStringLiteral("10/10/2010");
}

void TestOficiaisDatas::escritaAcessivel()
{
    // An investiture date corrected by a screen reader or a voice-control
    // program, through the box's text as the accessibility tree offers it,
    // is the one "Alterar" stores, or refuses.
    QFETCH(bool, anoSo);
    QFETCH(QString, escrita);
    QFETCH(QString, mostrada);
    QFETCH(QString, guardada);
    jonas();
    auto w = abre();
    escolheOficial(w.get(), QStringLiteral("1"));
    auto *data = filho<SeletorData>(w.get(), "DtpInvestidura");
    QCOMPARE(data->text(), QStringLiteral("10/10/2010"));
    QAccessibleInterface *texto = textoAcessivel(data);
    QVERIFY(texto);
    if (anoSo)
        texto->editableTextInterface()->replaceText(6, 10, escrita);
    else
        texto->setText(QAccessible::Value, escrita);
    QCOMPARE(data->text(), mostrada);
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(tela->messages.size(), 1);
    const bool recusada = guardada != mostrada;
    QCOMPARE(tela->lastText(),
             recusada ? QStringLiteral("A data informada em \"Data da Investidura e posse\" não é uma data válida.")
                      : alterado());
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(data->hasFocus(), recusada);
    QCOMPARE(coluna(QStringLiteral("DataInvestidura")), guardada);
}

void TestOficiaisDatas::guardadaFica_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QString>("guardada");
    QTest::addColumn<QString>("roteiro");
    QTest::addColumn<QString>("mostrada");
    const QString vazia = QStringLiteral("__/__/____");
    const QString semData = QStringLiteral("sem data");
    QTest::newRow("no date, Backspace") << QStringLiteral("DtpInvestidura") << QStringLiteral("DataInvestidura")
                                        << semData << QStringLiteral("{BS}") << vazia;
    QTest::newRow("no date, Delete") << QStringLiteral("DtpInicio") << QStringLiteral("DataInicial") << semData
                                     << QStringLiteral("{Del}") << vazia;
    QTest::newRow("no date, all deleted") << QStringLiteral("Dtpfinal") << QStringLiteral("DataFinal") << semData
                                          << QStringLiteral("{All}{BS}{Del}{End}{BS}") << vazia;
    QTest::newRow("before 1900") << QStringLiteral("DtpInvestidura") << QStringLiteral("DataInvestidura")
                                 << QStringLiteral("10/04/1899") << QString() << QStringLiteral("10/04/1899");
    QTest::newRow("before 1900, term") << QStringLiteral("Dtpfinal") << QStringLiteral("DataFinal")
                                       << QStringLiteral("31/12/1899") << QString() << QStringLiteral("31/12/1899");
}

void TestOficiaisDatas::guardadaFica()
{
    // A stored text that makes no date shows an empty box, which Backspace
    // or Delete leave as it is: "Alterar" keeps the text. A stored date
    // before 1900 is shown, and kept.
    QFETCH(QString, caixa);
    QFETCH(QString, coluna);
    QFETCH(QString, guardada);
    QFETCH(QString, roteiro);
    QFETCH(QString, mostrada);
    jonas();
    pasta->exec(QStringLiteral("UPDATE TBOficiais SET \"%1\" = '%2'").arg(coluna, guardada));
    auto w = abre();
    escolheOficial(w.get(), QStringLiteral("1"));
    auto *data = filho<SeletorData>(w.get(), caixa);
    QCOMPARE(data->text(), mostrada);
    if (!roteiro.isEmpty()) {
        clicaNaData(data, 'd');
        teclas(roteiro);
        QCOMPARE(data->text(), mostrada);
    }
    auto *ata = filho<QLineEdit>(w.get(), "txtata");
    ata->setFocus();
    ata->setText(QStringLiteral("99"));
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), alterado());
    // That column as stored, the other dates as they were, the minutes written.
    const QStringList nomes{QStringLiteral("DataInvestidura"), QStringLiteral("DataInicial"),
                            QStringLiteral("DataFinal")};
    QStringList datas{QStringLiteral("10/10/2010"), QStringLiteral("01/01/2025"), QStringLiteral("31/12/2029")};
    datas[nomes.indexOf(coluna)] = guardada;
    QCOMPARE(pasta->rows(QStringLiteral("SELECT DataInvestidura, DataInicial, DataFinal, ata FROM TBOficiais")),
             QStringList{datas.join(QLatin1Char('|')) + QStringLiteral("|99")});
}

QTEST_MAIN(TestOficiaisDatas)
#include "test_oficiais_datas.moc"
