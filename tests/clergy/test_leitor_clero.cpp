// What a screen reader says of the boxes of the pastor and officer
// registers: each is named by the caption on screen left of it and related
// to that caption's label; a date kept as three combos is named at its day,
// which also carries the "Dia/Mês/Ano" beside the year.

#include "ambienteclero.h"
#include "support/legendasleitor.h"

#include <QAccessible>
#include <QComboBox>
#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QString formato = QStringLiteral("Dia/Mês/Ano");

} // namespace

class TestLeitorClero : public QObject, public AmbientePastores {
    Q_OBJECT
private slots:
    void init() { novoAmbientePastores(); }
    void cleanup() { fimAmbiente(); }

    // As it opens, and with the marriage panel and the other civil status
    // shown.
    void pastorBoxesAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QStringList>("opcoes");
        QTest::newRow("as it opens") << QStringList();
        QTest::newRow("married") << QStringList{QStringLiteral("Option1")};
        QTest::newRow("other civil status") << QStringList{QStringLiteral("Option3")};
    }
    void pastorBoxesAreNamedByTheirCaptions()
    {
        QFETCH(QStringList, opcoes);
        auto w = abre();
        for (const QString &o : opcoes) {
            clicaOpcao(filho<QRadioButton>(w.get(), o));
            QVERIFY(filho<QRadioButton>(w.get(), o)->isChecked());
        }
        const QList<LegendaDaCaixa> tabela = {
            {QStringLiteral("DTPCadastro"), {pontilhada("Data", 25)}},
            {QStringLiteral("txtregistro"), {QStringLiteral("N.º")}},
            {QStringLiteral("CbMembro"), {pontilhada("Nome do Pastor", 6)}},
            {QStringLiteral("CBCampo"), {pontilhada("Campo", 21)}},
            {QStringLiteral("Cbdia1"), {QStringLiteral("Data de Nascimento."), formato}},
            {QStringLiteral("txtpai"), {pontilhada("Nome do Pai", 12)}},
            {QStringLiteral("txtmae"), {pontilhada("Nome da Mãe", 10)}},
            {QStringLiteral("Text2"), {pontilhada("Estado Civil", 13)}},
            {QStringLiteral("txtconjuge"), {pontilhada("Nome do Cônjuge", 3)}},
            {QStringLiteral("Cbdia4"), {pontilhada("Data Casamento", 5), formato}},
            {QStringLiteral("txtrua"), {pontilhada("Rua", 26)}},
            {QStringLiteral("txtbairro"), {pontilhada("Bairro", 22)}},
            {QStringLiteral("txtcidade"), {pontilhada("Cidade", 21)}},
            {QStringLiteral("txttelefone"), {pontilhada("Telefone", 18)}},
            {QStringLiteral("txtcelular"), {pontilhada("Celular", 2)}},
            // The two boxes in each other's rows are named by the row they stand in.
            {QStringLiteral("txtemail"), {pontilhada("Naturalidade", 12)}},
            {QStringLiteral("txtnaturalidade"), {pontilhada("Email", 23)}},
            {QStringLiteral("txtNacionalidade"), {pontilhada("Nacionalidade", 10)}},
            {QStringLiteral("DtpEleicao"), {pontilhada("Data Eleição/Designação", 43)}},
            // These two show a year: a combo named by its text.
            {QStringLiteral("CBPrimeiroAno"), {pontilhada("Primeiro Ano", 63)}},
            {QStringLiteral("CBÚltimoAno"), {pontilhada("Último Ano", 67)}},
            {QStringLiteral("txtatapastor"), {pontilhada("Ata da Eleição", 62)}},
        };
        // The month and year combos of both dates stand in their day's row;
        // the counter's boxes and the lists are carried out of sight.
        confereJanela(*w, tabela,
                      {QStringLiteral("CBMes1"), QStringLiteral("CBAno1"), QStringLiteral("CBMes4"),
                       QStringLiteral("CBano4")},
                      {},
                      {QStringLiteral("Combo4"), QStringLiteral("txtnumero"), QStringLiteral("LstNumero"),
                       QStringLiteral("LstPastores")});
        // A caption labels one box: the month and year are named by their
        // row's caption while they hold no text (holding one, by it).
        const QList<QPair<QString, QString>> mesmaLinha = {
            {QStringLiteral("CBMes1"), QStringLiteral("Data de Nascimento.")},
            {QStringLiteral("CBAno1"), QStringLiteral("Data de Nascimento.")},
            {QStringLiteral("CBMes4"), pontilhada("Data Casamento", 5)},
            {QStringLiteral("CBano4"), pontilhada("Data Casamento", 5)},
        };
        for (const auto &c : mesmaLinha) {
            auto *combo = filho<QComboBox>(w.get(), c.first);
            combo->setEditText(QString());
            QCOMPARE(QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Name), c.second);
        }
    }

    // As it opens, and with a row of the list picked (the serving options shown).
    void officerBoxesAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<bool>("escolhida");
        QTest::newRow("as it opens") << false;
        QTest::newRow("a row picked") << true;
    }
    void officerBoxesAreNamedByTheirCaptions()
    {
        QFETCH(bool, escolhida);
        pasta->exec(QStringLiteral("INSERT INTO TBOficiais (Membro, CargoOficial, Ativo) "
                                   "VALUES ('JOSE', 'PRESBÍTERO', 'SIM')"));
        auto w = abreJanela<UsrCadOficiais>();
        if (escolhida)
            escolheLinha(filho<QTreeWidget>(w.get(), "LstOficiais"), 0);
        const QList<LegendaDaCaixa> tabela = {
            {QStringLiteral("CBMembro"), {QStringLiteral("Membro")}},
            {QStringLiteral("txtcongrega"), {QStringLiteral("Congrega")}},
            {QStringLiteral("DtpInvestidura"), {QStringLiteral("Data da Investidura e posse")}},
            {QStringLiteral("DtpInicio"), {QStringLiteral("Início")}},
            {QStringLiteral("Dtpfinal"), {QStringLiteral("Final")}},
            {QStringLiteral("txtata"), {QStringLiteral("Ata nº")}},
        };
        // "Mandato:" heads the row of the two dates, each named by its own caption.
        confereJanela(*w, tabela, {}, {QStringLiteral("Mandato:")});
    }
};

QTEST_MAIN(TestLeitorClero)
#include "test_leitor_clero.moc"
