// What a screen reader says of the boxes of the member register and the
// member movement window: each is named by the caption on screen beside it
// and related to that caption's label, as the window shows them: the
// register's marriage date and spouse once "Casado" shows them, the movement
// window's one name caption and its shared date caption as each kind sets
// them.

#include "members/movimentacao.h"
#include "membros_teste.h"
#include "support/legendasleitor.h"

#include <QtTest>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// The register's boxes with no caption, whatever shows: the other civil
// status and the congregation combo, which stand inside the frame its
// caption names.
const QStringList semLegendaNoCadastro = {QStringLiteral("CBCongregacao"), QStringLiteral("Text2")};
// Its working boxes and list, carried out of sight: no reader finds them.
const QStringList escondidasNoCadastro = {
    QStringLiteral("CBAno1"),      QStringLiteral("CBAno2"),      QStringLiteral("CBDia2"),
    QStringLiteral("CBMes1"),      QStringLiteral("CBMes2"),      QStringLiteral("CBcodmembro"),
    QStringLiteral("Cbdia1"),      QStringLiteral("LstNumero"),   QStringLiteral("TXTND"),
    QStringLiteral("TXTND2"),      QStringLiteral("Text3"),       QStringLiteral("conferemae"),
    QStringLiteral("conferenome"), QStringLiteral("txtano"),      QStringLiteral("txtdia"),
    QStringLiteral("txtmes"),      QStringLiteral("txtnumero"),   QStringLiteral("txtprofesso"),
    QStringLiteral("txtsexo"),
};

// The register's boxes, each with the caption text expected to name it for a reader. The captions
// are compared exactly as written here, so a doubled space such as the one in the marriage date
// caption must stay. The table is a function-local static, built on the first call and returned by
// reference, so every data row checks against the same list.
const QList<LegendaDaCaixa> &legendasDoCadastro()
{
    static const QList<LegendaDaCaixa> t = {
        {QStringLiteral("DTPCadastro"), {QStringLiteral("Data")}},
        {QStringLiteral("txtregistro"), {QStringLiteral("Registro n.º")}},
        {QStringLiteral("CbMembro"), {QStringLiteral("Nome")}},
        {QStringLiteral("FrameSexo"), {QStringLiteral("Sexo")}},
        {QStringLiteral("txtpai"), {QStringLiteral("Pai")}},
        {QStringLiteral("txtmae"), {QStringLiteral("Mãe")}},
        {QStringLiteral("txtNacionalidade"), {QStringLiteral("Nacionalidade")}},
        {QStringLiteral("txtnaturalidade"), {QStringLiteral("Naturalidade")}},
        {QStringLiteral("DTPicker"), {QStringLiteral("Nascimento")}},
        {QStringLiteral("txtprofissão"), {QStringLiteral("Profissão")}},
        {QStringLiteral("txtrua"), {QStringLiteral("Endereço")}},
        {QStringLiteral("txtbairro"), {QStringLiteral("Bairro")}},
        {QStringLiteral("txtcidade"), {QStringLiteral("Cidade")}},
        {QStringLiteral("txttelefone"), {QStringLiteral("Telefone")}},
        {QStringLiteral("txtcelular"), {QStringLiteral("Celular")}},
        {QStringLiteral("txtemail"), {QStringLiteral("Email")}},
        {QStringLiteral("FrameCivil"), {QStringLiteral("Estado Civil")}},
        {QStringLiteral("DTPicker2"), {QStringLiteral("Data  de Casamento")}},
        {QStringLiteral("txtconjuge"), {QStringLiteral("Conjuge")}},
        {QStringLiteral("FrameProfesso"), {QStringLiteral("Membro Professo?")}},
        {QStringLiteral("FrameCongrega"), {QStringLiteral("Onde congrega?")}},
        {QStringLiteral("txtataarrolamento"), {QStringLiteral("Ata de arrolamento do membro")}},
    };
    return t;
}

// The movement window's five name combos. Each kind shows one of them, and the test expects every
// other one to carry no caption.
const QStringList caixasDeNome = {
    QStringLiteral("CBMembroProfesso"), QStringLiteral("CBMembroTransferência"), QStringLiteral("CbMembroExclusão"),
    QStringLiteral("CBMembroInativo"), QStringLiteral("CBMembroRol")};

} // namespace

// QTest::addColumn and QFETCH can carry a column type only if it is a registered metatype. Without
// this declaration the "painel" column of caption lists would not compile.
Q_DECLARE_METATYPE(QList<tessavar::test::LegendaDaCaixa>)

class TestLeitorMembros : public QObject, public AmbienteMembros {
    Q_OBJECT
private slots:
    // A fresh register is made before each test function and each data row, and cleanup ends it
    // after. This keeps one row's saved members and option choices from reaching the next.
    void init() { novoCadastro(); }
    void cleanup() { fimAmbiente(); }

    // The register as it opens and with each option that shows a box.
    void registerBoxesAreNamedByTheirCaptions_data()
    {
        // Object names of the option buttons, clicked in this order before the captions are
        // checked.
        QTest::addColumn<QStringList>("opcoes");
        QTest::newRow("as it opens") << QStringList();
        QTest::newRow("married") << QStringList{QStringLiteral("Option1")};
        QTest::newRow("other civil status, a congregation")
            << QStringList{QStringLiteral("Option3"), QStringLiteral("Optcongregacao")};
    }
    void registerBoxesAreNamedByTheirCaptions()
    {
        QFETCH(QStringList, opcoes);
        auto w = abre();
        // Each option is confirmed checked right after its click. A click that did not take then
        // fails here, not later as a puzzling caption mismatch.
        for (const QString &o : opcoes) {
            clicaOpcao(opcao(w.get(), qPrintable(o)));
            QVERIFY(opcao(w.get(), qPrintable(o))->isChecked());
        }
        // The register passes an empty third list: no caption is expected to stand without a box.
        // Its hidden working boxes go in the last list.
        confereJanela(*w, legendasDoCadastro(), semLegendaNoCadastro, {}, escondidasNoCadastro);
    }

    // Each kind, chosen first or after another kind: the name row's caption
    // names the name box shown, each row of the panel its box.
    void movementBoxesAreNamedByTheirCaptions_data()
    {
        // "tipos" are the kind options clicked in order, and "nome" is the name combo that the
        // last kind shows. "painel" holds the captions of the boxes that change with the kind, and
        // "semCaixa" the captions that must name no box afterwards.
        QTest::addColumn<QStringList>("tipos");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<LegendaDaCaixa>>("painel");
        QTest::addColumn<QStringList>("semCaixa");
        // The plain date caption, kept in one variable so that every row where DTPicker2 shows it
        // compares against the same text.
        const QString data = pontilhada("Data", 65);
        const QString falecimento = QStringLiteral("Data do Falecimento");
        // The minutes caption on Text2, which the exclusion, roll, death, discipline and
        // restoration rows share.
        const LegendaDaCaixa ataComum = {QStringLiteral("Text2"), {pontilhada("Ata  nº", 62)}};
        // Profession shows its own date and minutes boxes. The death caption is then expected to
        // name no box.
        QTest::newRow("profession")
            << QStringList{QStringLiteral("Option1")} << QStringLiteral("CBMembroProfesso")
            << QList<LegendaDaCaixa>{{QStringLiteral("DTPicker1"), {QStringLiteral("Data da Profissão de Fé e Batismo")}},
                                     {QStringLiteral("Text1"), {pontilhada("Ata  nº", 61)}}}
            << QStringList{falecimento};
        QTest::newRow("transfer")
            << QStringList{QStringLiteral("Option2")} << QStringLiteral("CBMembroTransferência")
            << QList<LegendaDaCaixa>{
                   {QStringLiteral("DTPArrolamento"), {pontilhada("Data expedição de Carta  de Transferência", 3)}},
                   {QStringLiteral("txtAta"), {pontilhada("Ata nº", 63)}},
                   {QStringLiteral("Text3"), {pontilhada("Transferido para a Igreja", 8)}}}
            << QStringList{falecimento};
        // "Option3" is one radio button covering both exclusion and the separate roll, with
        // CbMembroExclusão as its name box.
        QTest::newRow("exclusion or separate roll")
            << QStringList{QStringLiteral("Option3")} << QStringLiteral("CbMembroExclusão")
            << QList<LegendaDaCaixa>{{QStringLiteral("DTPicker2"), {data}}, ataComum} << QStringList{falecimento};
        // The roll removal is chosen after a death. DTPicker2 must then go back to the plain date
        // caption, and the death caption is left with no box, so the second click has to undo what
        // the first one set.
        QTest::newRow("removal from the separate roll, after a death")
            << QStringList{QStringLiteral("Option8"), QStringLiteral("Option7")} << QStringLiteral("CBMembroRol")
            << QList<LegendaDaCaixa>{{QStringLiteral("DTPicker2"), {data}}, ataComum} << QStringList{falecimento};
        // With death chosen, DTPicker2 is named by the death caption and the plain date caption
        // names nothing.
        QTest::newRow("death")
            << QStringList{QStringLiteral("Option8")} << QStringLiteral("CbMembroExclusão")
            << QList<LegendaDaCaixa>{{QStringLiteral("DTPicker2"), {falecimento}}, ataComum} << QStringList{data};
        // Discipline is clicked first and death second. The discipline caption that DTPicker2
        // carried must then name no box.
        QTest::newRow("death, after a discipline")
            << QStringList{QStringLiteral("Option10"), QStringLiteral("Option8")} << QStringLiteral("CbMembroExclusão")
            << QList<LegendaDaCaixa>{{QStringLiteral("DTPicker2"), {falecimento}}, ataComum}
            << QStringList{QStringLiteral("Data da Disciplina")};
        QTest::newRow("reactivation")
            << QStringList{QStringLiteral("Option4")} << QStringLiteral("CBMembroInativo")
            << QList<LegendaDaCaixa>{{QStringLiteral("DTPicker3"), {pontilhada("Data da Reativação de Membro", 24)}},
                                     {QStringLiteral("Text4"), {pontilhada("Ata  nº", 64)}}}
            << QStringList{falecimento};
        QTest::newRow("discipline")
            << QStringList{QStringLiteral("Option10")} << QStringLiteral("CbMembroExclusão")
            << QList<LegendaDaCaixa>{{QStringLiteral("DTPicker2"), {QStringLiteral("Data da Disciplina")}}, ataComum}
            << QStringList{falecimento};
        // The kind clicked last decides the panel. Restoration after reactivation shows
        // CbMembroExclusão with DTPicker2 under the discipline caption.
        QTest::newRow("restoration, after a reactivation")
            << QStringList{QStringLiteral("Option4"), QStringLiteral("Option12")} << QStringLiteral("CbMembroExclusão")
            << QList<LegendaDaCaixa>{{QStringLiteral("DTPicker2"), {QStringLiteral("Data da Disciplina")}}, ataComum}
            << QStringList{falecimento};
    }
    void movementBoxesAreNamedByTheirCaptions()
    {
        QFETCH(QStringList, tipos);
        QFETCH(QString, nome);
        QFETCH(QList<LegendaDaCaixa>, painel);
        QFETCH(QStringList, semCaixa);
        // The movement window is opened through the same helper, but here the window type is named
        // explicitly.
        auto w = abreJanela<UsrMovimentacao>();
        for (const QString &t : tipos) {
            clicaOpcao(opcao(w.get(), qPrintable(t)));
            QVERIFY(opcao(w.get(), qPrintable(t))->isChecked());
        }
        // Every panel's boxes keep their captions, shown or not; the name
        // caption names only the name box shown.
        QList<LegendaDaCaixa> tabela = {
            {nome, {pontilhada("Nome do Membro", 4)}},
            {QStringLiteral("DTPicker1"), {QStringLiteral("Data da Profissão de Fé e Batismo")}},
            {QStringLiteral("Text1"), {pontilhada("Ata  nº", 61)}},
            {QStringLiteral("DTPArrolamento"), {pontilhada("Data expedição de Carta  de Transferência", 3)}},
            {QStringLiteral("txtAta"), {pontilhada("Ata nº", 63)}},
            {QStringLiteral("Text3"), {pontilhada("Transferido para a Igreja", 8)}},
            {QStringLiteral("DTPicker3"), {pontilhada("Data da Reativação de Membro", 24)}},
            {QStringLiteral("Text4"), {pontilhada("Ata  nº", 64)}},
        };
        // The row's own captions are appended after the fixed ones. The panel boxes that are
        // always labelled stay the same in every row, and only the DTPicker2 and Text2 entries
        // change with the kind.
        tabela += painel;
        // The name boxes not shown; no reader finds the boxes and the list
        // that carry values out of sight.
        QStringList semLegenda;
        // Every name combo other than the one the kind shows is expected to have no caption. For
        // "death", that means the four combos other than CbMembroExclusão.
        for (const QString &c : caixasDeNome) {
            if (c != nome)
                semLegenda << c;
        }
        // The last list holds the boxes and the list that carry values out of sight, which no
        // reader should find.
        confereJanela(*w, tabela, semLegenda, semCaixa,
                      {QStringLiteral("CBCodigo"), QStringLiteral("ano"), QStringLiteral("txtcongrega"),
                       QStringLiteral("LstOficiais")});
    }
};

// QTEST_MAIN builds the application object and a main that runs every private slot in turn, each
// data row separately. The moc include below is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestLeitorMembros)
#include "test_leitor_membros.moc"
