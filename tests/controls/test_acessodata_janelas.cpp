// The date boxes of the program's windows as a screen reader or a
// voice-control program meets them: in every date box of the member
// register, the member movement, the officer and pastor registers and the
// report window's presence list, writes through the accessible text are
// read at the place the tool names, the reader's focus is the box's text
// and its review keys change no date; and a member registered or altered,
// or an officer altered, after such writes is stored with the dates shown.

#include "controls/acessodata.h"
#include "controls/seletordata.h"
#include "escritaacessivel.h"
#include "members/membros_teste.h"
#include "programa/programa.h"
#include "shell/lancamento.h"

#include <QDialog>
#include <QtTest>

#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

struct Linha {
    const char *nome;
    QString inicio;
    QStringList escritas;
    QString estado; // with the focus in the box; its text alone otherwise
};

// Rows of the box's own table, written out by hand; today is 15/12/2026.
const QList<Linha> &linhas()
{
    static const QList<Linha> l = {
        {"8-10 deleted, then 85 at 8", QStringLiteral("10/04/1980"),
         {QStringLiteral("del:8:10"), QStringLiteral("ins:8:85")}, QStringLiteral("10/04/1985 [6,10)")},
        {"8-10 deleted", QStringLiteral("10/04/1980"), {QStringLiteral("del:8:10")}, QStringLiteral("10/04/19__ |8")},
        {"a date at 4", QStringLiteral("10/04/1980"), {QStringLiteral("ins:4:15/03/1990")},
         QStringLiteral("15/03/1990 [0,2)")},
        {"a date at 9 over 1900", QStringLiteral("01/01/1900"), {QStringLiteral("ins:9:15/03/1990")},
         QStringLiteral("15/03/1990 [0,2)")},
        {"2512 at 7", QStringLiteral("07/12/2026"), {QStringLiteral("ins:7:2512")}, QStringLiteral("07/12/2026 [0,2)")},
        {"2-4 deleted", QStringLiteral("10/04/1980"), {QStringLiteral("del:2:4")}, QStringLiteral("10/4_/1980 |4")},
        {"20 at 2", QStringLiteral("10/04/1980"), {QStringLiteral("ins:2:20")}, QStringLiteral("10/02/0___ [6,10)")},
        {"25 at 8", QStringLiteral("10/04/1980"), {QStringLiteral("ins:8:25")}, QStringLiteral("10/04/1925 [6,10)")},
        // One digit corrected as a tool does it, its deletion then the new
        // digit at its place: the date it meant.
        {"0-1 deleted, then 2 at 0", QStringLiteral("10/04/1980"),
         {QStringLiteral("del:0:1"), QStringLiteral("ins:0:2")}, QStringLiteral("20/04/1980 [0,2)")},
        {"8-9 deleted, then 9 at 8", QStringLiteral("10/04/1980"),
         {QStringLiteral("del:8:9"), QStringLiteral("ins:8:9")}, QStringLiteral("10/04/1990 [6,10)")},
        {"6-8 deleted, then 20 at 6", QStringLiteral("10/04/1980"),
         {QStringLiteral("del:6:8"), QStringLiteral("ins:6:20")}, QStringLiteral("10/04/2080 [6,10)")},
        {"4-5 deleted, then 4 at 4", QStringLiteral("10/04/1980"),
         {QStringLiteral("del:4:5"), QStringLiteral("ins:4:4")}, QStringLiteral("10/04/1980 [6,10)")},
    };
    return l;
}

} // namespace

class TestAcessoDataJanelas : public QObject, public AmbienteMembros {
    Q_OBJECT
private slots:
    void initTestCase() { registraJanelas(); }
    void init()
    {
        novoCadastro();
        pasta->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja) VALUES ('IGREJA TESTE')"));
    }
    void cleanup() { fimAmbiente(); }
    void todasAsCaixas_data();
    void todasAsCaixas();
    void cadastroGuardaOMostrado();
    void alteracaoGuardaACorrecao_data();
    void alteracaoGuardaACorrecao();
    void oficialGuardaOMostrado();
};

void TestAcessoDataJanelas::todasAsCaixas_data()
{
    // The main window's button of each window, and its date boxes.
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QStringList>("caixas");
    QTest::newRow("member register") << QStringLiteral("ChameleonBtn2") << QStringList{
        QStringLiteral("DTPCadastro"), QStringLiteral("DTPicker"), QStringLiteral("DTPicker2")};
    QTest::newRow("member movement") << QStringLiteral("ChameleonBtn5") << QStringList{
        QStringLiteral("DTPArrolamento"), QStringLiteral("DTPicker1"), QStringLiteral("DTPicker2"),
        QStringLiteral("DTPicker3")};
    QTest::newRow("officer register") << QStringLiteral("ChameleonBtn4") << QStringList{
        QStringLiteral("DtpInicio"), QStringLiteral("DtpInvestidura"), QStringLiteral("Dtpfinal")};
    // The pastor's term and wedding dates are combos of their own.
    QTest::newRow("pastor register") << QStringLiteral("ChameleonBtn3") << QStringList{
        QStringLiteral("DTPCadastro"), QStringLiteral("DtpEleicao")};
    QTest::newRow("reports, presence list") << QStringLiteral("ChameleonBtn6") << QStringList{
        QStringLiteral("DtpAssembleia")};
}

void TestAcessoDataJanelas::todasAsCaixas()
{
    QFETCH(QString, botao);
    QFETCH(QStringList, caixas);
    const FabricaJanela fabrica = fabricaJanela(botao);
    QVERIFY(fabrica);
    std::unique_ptr<QDialog> w(fabrica(nullptr));
    QVERIFY(mostraAtiva(w.get()));
    const QList<SeletorData *> datas = w->findChildren<SeletorData *>();
    QStringList nomes;
    for (const SeletorData *d : datas)
        nomes << d->objectName();
    nomes.sort();
    QCOMPARE(nomes, caixas);
    for (SeletorData *d : datas) {
        // Shown and enabled, as the user reaches it.
        for (QWidget *p = d; p && p != w.get(); p = p->parentWidget())
            p->setVisible(true);
        d->setEnabled(true);
        QAccessibleInterface *a = textoAcessivel(d);
        QVERIFY(a);
        QVERIFY2(dynamic_cast<AcessoData *>(a), qPrintable(d->objectName()));
        for (const Linha &l : linhas()) {
            d->defineTexto(l.inicio);
            d->setFocus();
            QVERIFY2(d->hasFocus(), qPrintable(d->objectName()));
            for (const QString &e : l.escritas)
                escritaAcessivel(a, e);
            QVERIFY2(estadoAcessivel(a) == l.estado,
                     qPrintable(QStringLiteral("%1, %2: %3").arg(d->objectName(), QLatin1String(l.nome), estadoAcessivel(a))));
        }
        // What a reader finds focused is the box's text, named by its caption.
        d->defineTexto(QStringLiteral("10/04/1980"));
        d->setFocus();
        QAccessibleInterface *foco = QAccessible::queryAccessibleInterface(w.get())->focusChild();
        QVERIFY2(foco == a, qPrintable(d->objectName()));
        QCOMPARE(a->role(), QAccessible::EditableText);
        QVERIFY(a->state().focused);
        QCOMPARE(a->childCount(), 0);
        const auto legendas = a->relations(QAccessible::Label);
        QVERIFY2(legendas.size() == 1, qPrintable(d->objectName()));
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(d->objectName()));
        QCOMPARE(a->text(QAccessible::Name), legendas.first().first->text(QAccessible::Name));
        // A reader's review keys change nothing; the main keys still step.
        const QString antes = estadoAcessivel(a);
        QCOMPARE(antes, QStringLiteral("10/04/1980 [0,2)"));
        teclas(QStringLiteral("{KP-Up}{KP-Down}{KP-PgUp}{KP-PgDn}{KP-Home}{KP-End}{KP-Left}{KP-Right}"), d);
        QVERIFY2(estadoAcessivel(a) == antes, qPrintable(d->objectName() + QLatin1Char(' ') + estadoAcessivel(a)));
        teclas(QStringLiteral("{Up}{End}{Down}"), d);
        QVERIFY2(estadoAcessivel(a) == QStringLiteral("11/04/1979 [6,10)"), qPrintable(d->objectName()));
    }
    QVERIFY(tela->messages.isEmpty());
}

void TestAcessoDataJanelas::cadastroGuardaOMostrado()
{
    // A member's birth date corrected by deleting the year's last two places
    // and inserting "85" there, the record date by a date inserted inside
    // it: "Cadastrar" stores the dates shown.
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("lia"), QDate(1980, 4, 10));
    QAccessibleInterface *nasceu = textoAcessivel(data(j, "DTPicker"));
    escritaAcessivel(nasceu, QStringLiteral("del:8:10"));
    escritaAcessivel(nasceu, QStringLiteral("ins:8:85"));
    escritaAcessivel(textoAcessivel(data(j, "DTPCadastro")), QStringLiteral("ins:4:15/03/1990"));
    QCOMPARE(data(j, "DTPicker")->text(), QStringLiteral("10/04/1985"));
    QCOMPARE(data(j, "DTPCadastro")->text(), QStringLiteral("15/03/1990"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(textos(*tela), QStringList{QStringLiteral("Cadastro de LIA efetuado com sucesso")});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, Dia1, Mes1, Ano1, dataCadastro FROM TBMembros")),
             QStringList{QStringLiteral("LIA|10|ABRIL|1985|15/03/1990")});
}

void TestAcessoDataJanelas::alteracaoGuardaACorrecao_data()
{
    // A member born 10/04/1980, one digit of the birth date corrected as a
    // tool does it: the digit deleted, then the new one inserted there.
    QTest::addColumn<QStringList>("escritas");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("gravada");
    QTest::newRow("the day's first digit") << QStringList{QStringLiteral("del:0:1"), QStringLiteral("ins:0:2")}
                                           << QStringLiteral("20/04/1980") << QStringLiteral("20|ABRIL|1980");
    QTest::newRow("the year's third digit") << QStringList{QStringLiteral("del:8:9"), QStringLiteral("ins:8:9")}
                                            << QStringLiteral("10/04/1990") << QStringLiteral("10|ABRIL|1990");
    QTest::newRow("the century") << QStringList{QStringLiteral("del:6:8"), QStringLiteral("ins:6:20")}
                                 << QStringLiteral("10/04/2080") << QStringLiteral("10|ABRIL|2080");
    QTest::newRow("the month's digit, the same")
        << QStringList{QStringLiteral("del:4:5"), QStringLiteral("ins:4:4")} << QStringLiteral("10/04/1980")
        << QStringLiteral("10|ABRIL|1980");
}

void TestAcessoDataJanelas::alteracaoGuardaACorrecao()
{
    QFETCH(QStringList, escritas);
    QFETCH(QString, mostrada);
    QFETCH(QString, gravada);
    const QString lia = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("LIA")},
                                        {QStringLiteral("Dia1"), QStringLiteral("10")},
                                        {QStringLiteral("Mes1"), QStringLiteral("ABRIL")},
                                        {QStringLiteral("Ano1"), QStringLiteral("1980")}});
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, lia));
    SeletorData *nasceu = data(j, "DTPicker");
    QCOMPARE(nasceu->text(), QStringLiteral("10/04/1980"));
    QAccessibleInterface *a = textoAcessivel(nasceu);
    for (const QString &e : escritas)
        escritaAcessivel(a, e);
    QCOMPARE(nasceu->text(), mostrada);
    tela->clear();
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(textos(*tela), QStringList{QStringLiteral("Alteração cadastral de LIA efetuada com sucesso")});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Dia1, Mes1, Ano1 FROM TBMembros WHERE codigo = %1").arg(lia)),
             QStringList{gravada});
}

void TestAcessoDataJanelas::oficialGuardaOMostrado()
{
    // An officer's investiture corrected by deleting its year and inserting
    // "1985" there: "Alterar" stores the date shown.
    pasta->exec(QStringLiteral("INSERT INTO TBOficiais (Membro, CargoOficial, DataInvestidura, DataInicial, "
                               "DataFinal, ata, Ativo, OndeCongrega) VALUES ('JONAS', 'PRESBÍTERO', '10/10/2010', "
                               "'01/01/2025', '31/12/2029', '12', 'SIM', 'SEDE')"));
    std::unique_ptr<QDialog> w(fabricaJanela(QStringLiteral("ChameleonBtn4"))(nullptr));
    QVERIFY(mostraAtiva(w.get()));
    escolheLinha(filho<ListaRegistros>(w.get(), "LstOficiais"), 0);
    SeletorData *investidura = filho<SeletorData>(w.get(), "DtpInvestidura");
    QCOMPARE(investidura->text(), QStringLiteral("10/10/2010"));
    QAccessibleInterface *a = textoAcessivel(investidura);
    escritaAcessivel(a, QStringLiteral("del:6:10"));
    QCOMPARE(investidura->text(), QStringLiteral("10/10/____"));
    escritaAcessivel(a, QStringLiteral("ins:6:1985"));
    QCOMPARE(investidura->text(), QStringLiteral("10/10/1985"));
    clica(filho<QPushButton>(w.get(), "Alterar"));
    QCOMPARE(textos(*tela), QStringList{QStringLiteral("Alteração do Cadastro do Oficial JONAS efetuada com sucesso")});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, DataInvestidura, DataInicial, DataFinal FROM TBOficiais")),
             QStringList{QStringLiteral("JONAS|10/10/1985|01/01/2025|31/12/2029")});
}

QTEST_MAIN(TestAcessoDataJanelas)
#include "test_acessodata_janelas.moc"
