// The assembly presence list in the program's report window, driven by
// clicks and typed text against a real database: who is listed, the member
// total and the quorum (one third of the mother church's total, totals with
// a thousands separator read back as numbers), head counts that are no
// number, the staging rows row by row, the assembly date typed whole, an
// assembly date that is none or is empty, the guard and the minutes check,
// long names.

#include "listas_teste.h"
#include "controls/seletordata.h"

#include "reports/calendar/presenca.h"
#include "shell/conventions.h"

#include <QLineEdit>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Flag texts written to the Professo and Ativo columns. The list matches them without regard to
// case, but the totals count a row only when its flags equal these exactly, as quemEstaNaLista
// shows with "sim".
const QString kSim = QStringLiteral("SIM");
const QString kNao = QStringLiteral("NÃO");

} // namespace

// Each private slot is one Qt Test case run against the report window returned by abreDoPrograma.
// Each _data slot feeds rows to the slot of the same name. tela records the message boxes and
// report previews the window asks for, so each case can check what was shown and what was printed.
class TestPresenca : public QObject, public AmbienteListas {
    Q_OBJECT

    // `n` counted members of a congregation, named in order.
    void muitos(int n, const QString &congrega) const
    {
        // Each row is a professing, active member with count "1", so every one adds to the member
        // total. The zero-padded five-digit index keeps the name order the same as the insertion
        // order, e.g. "SEDE 00007" before "SEDE 00010".
        QList<QVariantList> linhas;
        for (int i = 0; i < n; ++i)
            linhas << QVariantList{QStringLiteral("%1 %2").arg(congrega).arg(i, 5, 10, QLatin1Char('0')), congrega, kSim,
                                   kSim, QStringLiteral("1")};
        insere(QStringLiteral("TBMembros"),
               {QStringLiteral("Membro"), QStringLiteral("OndeCongrega"), QStringLiteral("Professo"),
                QStringLiteral("Ativo"), QStringLiteral("contagem")},
               linhas);
    }

    // Text of one of the window's boxes, read as shown on screen.
    QString caixa(UsrRelAniversarioSede &w, CaixaRel c) const { return w.caixa(c)->text(); }
    // Column 1 of the presence list holds the member names, in the order the list shows them.
    QStringList nomes(UsrRelAniversarioSede &w) const { return colunaDe(w.lista(ListaRel::LstPresenca), 1); }
    // Current rows of the staging table the printed list is read from.
    QStringList preparoLista() const { return preparo(QStringLiteral("TBRelLista")); }

    // The fourteen heading rows.
    static QStringList cabecalhoLista(const QString &ata, const QString &data, const QString &total,
                                      const QString &quorum)
    {
        // cabecalhoPreparo(2) supplies the first five rows. So the minutes line lands at index 6
        // and the date at index 7, which is where dataDigitadaInteira and semAta read them, and
        // member rows start at index 14.
        return cabecalhoPreparo(2) + QStringList{QStringLiteral("|~"),
                                          QStringLiteral("ATA Nº  ") + ata + QStringLiteral("|~"),
                                          QStringLiteral("DATA DA ASSEMBLÉIA:  ") + data + QStringLiteral("|~"),
                                          QStringLiteral("TOTAL DE MEMBROS:  ") + total + QStringLiteral("|~"),
                                          QStringLiteral("QUÓRUM NECESSÁRIO:  ") + quorum + QStringLiteral("|~"),
                                          QStringLiteral("|~"),
                                          QStringLiteral("|~"),
                                          QStringLiteral("NOME DO MEMBRO|ASSINATURA"),
                                          regua(50) + QLatin1Char('|') + regua(49)};
    }

    // One member row of the printed list: the name, then a signature column of regua(81).
    static QString assina(const QString &nome) { return nome + QLatin1Char('|') + regua(81); }

private slots:
    // Qt Test runs init before each test function and cleanup after it, so every case builds its
    // own members and opens its own window.
    void init() { novoCalendario(); }
    void cleanup() { fimAmbiente(); }

    // The quorum is the mother church count divided by three and rounded to the nearest whole. For
    // example, 101/3 = 33.67 gives 34, 100/3 = 33.33 gives 33, 2/3 gives 1 and 1/3 gives 0.
    // Members of other congregations raise the total but not the base, so 7 + 20 gives a total of
    // 27 and a quorum of round(7/3) = 2.
    void quorum_data()
    {
        QTest::addColumn<int>("sede");
        QTest::addColumn<int>("outras");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("baseSede");
        QTest::addColumn<QString>("quorum");
        QTest::newRow("0") << 0 << 0 << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
        QTest::newRow("1") << 1 << 0 << QStringLiteral("1") << QStringLiteral("1") << QStringLiteral("0");
        QTest::newRow("2") << 2 << 0 << QStringLiteral("2") << QStringLiteral("2") << QStringLiteral("1");
        QTest::newRow("4") << 4 << 0 << QStringLiteral("4") << QStringLiteral("4") << QStringLiteral("1");
        QTest::newRow("5") << 5 << 0 << QStringLiteral("5") << QStringLiteral("5") << QStringLiteral("2");
        QTest::newRow("100") << 100 << 0 << QStringLiteral("100") << QStringLiteral("100") << QStringLiteral("33");
        QTest::newRow("101") << 101 << 0 << QStringLiteral("101") << QStringLiteral("101") << QStringLiteral("34");
        QTest::newRow("7 + 20") << 7 << 20 << QStringLiteral("27") << QStringLiteral("7") << QStringLiteral("2");
        QTest::newRow("congregations only") << 0 << 9 << QStringLiteral("9") << QStringLiteral("0")
                                            << QStringLiteral("0");
        // Read back with its separator, not as 1.234 or 1.
        QTest::newRow("1234") << 1234 << 0 << QStringLiteral("1.234") << QStringLiteral("1.234")
                              << QStringLiteral("411");
        // The total and base are shown with a thousands separator, 1.510 and 1.500, and the quorum
        // is 1500/3 = 500 exactly.
        QTest::newRow("1500 + 10") << 1500 << 10 << QStringLiteral("1.510") << QStringLiteral("1.500")
                                   << QStringLiteral("500");
    }

    // The divisor in Text2 must read "3" both before and after the icon click. The list holds one
    // row per member of either congregation, no message is shown, and the database connection is
    // closed again once the list is built.
    void quorum()
    {
        QFETCH(int, sede);
        QFETCH(int, outras);
        QFETCH(QString, total);
        QFETCH(QString, baseSede);
        QFETCH(QString, quorum);
        muitos(sede, QStringLiteral("SEDE"));
        muitos(outras, QStringLiteral("JARDIM"));
        auto w = abreDoPrograma();
        QCOMPARE(caixa(*w, CaixaRel::Text2), QStringLiteral("3"));
        // The icon click builds the list and fills the total, base and quorum boxes.
        clica(w->botao(BotaoRel::ChameleonBtn10));
        QCOMPARE(w->lista(ListaRel::LstPresenca)->linhas(), sede + outras);
        QCOMPARE(caixa(*w, CaixaRel::Text1), total);
        QCOMPARE(caixa(*w, CaixaRel::Text4), baseSede);
        QCOMPARE(caixa(*w, CaixaRel::quorum), quorum);
        QCOMPARE(caixa(*w, CaixaRel::Text2), QStringLiteral("3"));
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(!cn().isOpen());
    }

    // Quorum works on box texts. A dot is read as a thousands separator, so "1.234" is 1234, and
    // 1234/3 = 411.33 gives "411". The result is written back with separators, so 1000000/3 gives
    // "333.333". An empty or non-numeric base, or a zero divisor, yields "0" rather than an error.
    void quorumDoTexto_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("plain") << QStringLiteral("101") << QStringLiteral("3") << QStringLiteral("34");
        QTest::newRow("separator") << QStringLiteral("1.234") << QStringLiteral("3") << QStringLiteral("411");
        QTest::newRow("two separators") << QStringLiteral("1.000.000") << QStringLiteral("3")
                                        << QStringLiteral("333.333");
        QTest::newRow("empty") << QString() << QStringLiteral("3") << QStringLiteral("0");
        QTest::newRow("no number") << QStringLiteral("abc") << QStringLiteral("3") << QStringLiteral("0");
        QTest::newRow("divisor 0") << QStringLiteral("7") << QStringLiteral("0") << QStringLiteral("0");
    }

    void quorumDoTexto()
    {
        QFETCH(QString, base);
        QFETCH(QString, divisor);
        QFETCH(QString, esperado);
        QCOMPARE(Quorum(base, divisor), esperado);
    }

    // Inactive, non-professing and null-flag members are left out. The lowercase "sim" and the
    // congregation spelt "Sede" still reach the list. The names come back sorted.
    void quemEstaNaLista()
    {
        const QString sede = QStringLiteral("SEDE");
        membro(QStringLiteral("ZÉLIA"), sede);
        membro(QStringLiteral("ANA"), QStringLiteral("JARDIM"));
        // Ativo is NÃO, so this member is excluded.
        membro(QStringLiteral("INATIVO"), sede, QStringLiteral("M"), kSim, kNao);
        // Professo is NÃO, so this member is excluded.
        membro(QStringLiteral("NÃO PROFESSO"), sede, QStringLiteral("M"), kNao);
        // A null Professo is treated as not professing.
        membro(QStringLiteral("SEM FLAG"), sede, QStringLiteral("M"), QVariant());
        // The query ignores letter case; the counts compare exactly.
        membro(QStringLiteral("MINÚSCULO"), sede, QStringLiteral("M"), QStringLiteral("sim"));
        membro(QStringLiteral("CAPITALIZADA"), QStringLiteral("Sede"));
        auto w = abreDoPrograma();
        clica(w->botao(BotaoRel::ChameleonBtn10));
        QCOMPARE(nomes(*w), (QStringList{QStringLiteral("ANA"), QStringLiteral("CAPITALIZADA"),
                                         QStringLiteral("MINÚSCULO"), QStringLiteral("ZÉLIA")}));
        ListaRegistros *l = w->lista(ListaRel::LstPresenca);
        // Column 0 holds the member's key, read from TBMembros so the check does not rest on which
        // key the database assigned.
        QCOMPARE(l->texto(3, 0), pasta->query(QStringLiteral("SELECT codigo FROM TBMembros WHERE Membro = 'ZÉLIA'")));
        QCOMPARE((QStringList{l->texto(3, 2), l->texto(3, 3), l->texto(3, 4), l->texto(3, 5)}),
                 (QStringList{QStringLiteral("VITÓRIA"), sede, kSim, QStringLiteral("1")}));
        // ANA, CAPITALIZADA, ZÉLIA are professing "SIM"; MINÚSCULO and ZÉLIA are "SEDE".
        QCOMPARE(caixa(*w, CaixaRel::Text1), QStringLiteral("3"));
        // Only MINÚSCULO and ZÉLIA match "SEDE" exactly; 2/3 rounds to a quorum of 1.
        QCOMPARE(caixa(*w, CaixaRel::Text4), QStringLiteral("2"));
        QCOMPARE(caixa(*w, CaixaRel::quorum), QStringLiteral("1"));
        // Not moved by the icon.
        QVERIFY(!l->isVisibleTo(w.get()));
        QVERIFY(l->geometry() != QRect(twips(7200), twips(960), twips(12975), twips(8835)));
    }

    // Only a count that reads as the integer 1 adds the member to the totals. "1" and " 1 " give
    // 3, so surrounding blanks are tolerated. "0", letters, empty, null, "1,5" and "1.000" leave
    // the total at 2; here the dot is not taken as a separator. The quorum is 1 either way, since
    // 2/3 and 3/3 both round to 1.
    void contagemQueNaoENumero_data()
    {
        QTest::addColumn<QVariant>("contagem");
        QTest::addColumn<QString>("total");
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << QStringLiteral("3");
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << QStringLiteral("2");
        QTest::newRow("letters") << QVariant(QStringLiteral("abc")) << QStringLiteral("2");
        QTest::newRow("empty") << QVariant(QString()) << QStringLiteral("2");
        QTest::newRow("null") << QVariant() << QStringLiteral("2");
        QTest::newRow("decimal") << QVariant(QStringLiteral("1,5")) << QStringLiteral("2");
        QTest::newRow("separated") << QVariant(QStringLiteral("1.000")) << QStringLiteral("2");
        QTest::newRow("spaces") << QVariant(QStringLiteral(" 1 ")) << QStringLiteral("3");
    }

    // Text1 and Text4 are expected to match, so every counted member here falls in the base as
    // well as the total.
    void contagemQueNaoENumero()
    {
        QFETCH(QVariant, contagem);
        QFETCH(QString, total);
        membro(QStringLiteral("ANA"));
        membro(QStringLiteral("BIA"));
        membro(QStringLiteral("CÉU"), QStringLiteral("SEDE"), QStringLiteral("F"), kSim, kSim, contagem);
        auto w = abreDoPrograma();
        clica(w->botao(BotaoRel::ChameleonBtn10));
        // Listed with a signature line whatever its count.
        QCOMPARE(nomes(*w).size(), 3);
        QCOMPARE(caixa(*w, CaixaRel::Text1), total);
        QCOMPARE(caixa(*w, CaixaRel::Text4), total);
        QCOMPARE(caixa(*w, CaixaRel::quorum), QStringLiteral("1"));
        QVERIFY(tela->messages.isEmpty());
    }

    // Six members, five of them listed in name order; CARLOS is inactive and so left out. BRUNO is
    // listed with a signature row, but his count "0" keeps him out of the total, which prints as
    // 4.
    void imprimeLinhaALinha()
    {
        membro(QStringLiteral("ZÉLIA"));
        membro(QStringLiteral("BRUNO"), QStringLiteral("SEDE"), QStringLiteral("M"), kSim, kSim, QStringLiteral("0"));
        membro(QStringLiteral("ANA"), QStringLiteral("JARDIM"));
        membro(QStringLiteral("CARLOS"), QStringLiteral("SEDE"), QStringLiteral("M"), kSim, kNao);
        membro(QStringLiteral("LUCAS"), QStringLiteral("SEDE"));
        membro(QStringLiteral("MARTA"), QStringLiteral("SEDE"));
        auto w = abreDoPrograma();
        // The picker opens on today's date in this environment; the date set next is the one the
        // heading must print.
        QCOMPARE(w->DtpAssembleia()->date(), QDate(2026, 12, 15));
        w->DtpAssembleia()->setDate(QDate(2027, 3, 20));
        clica(w->botao(BotaoRel::ChameleonBtn10));
        // After the list is built the focus moves to the minutes box, so the number can be typed
        // at once. QTRY_VERIFY retries until that happens.
        QTRY_VERIFY(w->caixa(CaixaRel::txtata)->hasFocus());
        QTest::keyClicks(w->caixa(CaixaRel::txtata), QStringLiteral("12/2026"));
        bool abertaNaPrevia = false;
        // This runs while the preview is open. It records that the database connection is still
        // open at that point; the check after it shows the connection closed once printing ends.
        tela->onReport = [&](const ReportRequest &) { abertaNaPrevia = cn().isOpen(); };
        clica(w->botao(BotaoRel::Imprimilista));
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRLista")});
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(abertaNaPrevia);
        QVERIFY(!cn().isOpen());
        const QStringList esperado =
            cabecalhoLista(QStringLiteral("12/2026"), QStringLiteral("20/03/2027"), QStringLiteral("4"),
                           QStringLiteral("1")) +
            QStringList{assina(QStringLiteral("ANA")), assina(QStringLiteral("BRUNO")), assina(QStringLiteral("LUCAS")),
                        assina(QStringLiteral("MARTA")), assina(QStringLiteral("ZÉLIA"))};
        // Fourteen heading rows, then one signature row per listed member in list order.
        QCOMPARE(preparoLista(), esperado);
        // Nothing is cleared: a second print writes the same rows afresh.
        QCOMPARE(w->caixa(CaixaRel::txtata)->text(), QStringLiteral("12/2026"));
        clica(w->botao(BotaoRel::Imprimilista));
        QCOMPARE(preparoLista(), esperado);
        QCOMPARE(tela->reports.size(), 2);
    }

    void dataDigitadaPorPartes()
    {
        // A click into a part of the assembly date and typed digits change
        // that part; the list is headed by the date on screen.
        membro(QStringLiteral("ANA"));
        auto w = abreDoPrograma();
        clica(w->botao(BotaoRel::ChameleonBtn10));
        QTest::keyClicks(w->caixa(CaixaRel::txtata), QStringLiteral("3"));
        // Month, year and day are set out of order; each part keeps its own digits, giving
        // 20/03/2027.
        clicaNaData(w->DtpAssembleia(), 'M', QStringLiteral("03"));
        clicaNaData(w->DtpAssembleia(), 'y', QStringLiteral("2027"));
        clicaNaData(w->DtpAssembleia(), 'd', QStringLiteral("20"));
        QCOMPARE(w->DtpAssembleia()->text(), QStringLiteral("20/03/2027"));
        clica(w->botao(BotaoRel::Imprimilista));
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRLista")});
        QVERIFY(preparoLista().contains(QStringLiteral("DATA DA ASSEMBLÉIA:  20/03/2027|~")));
    }

    // Today is in 2026, so "27" becomes 2027, one year ahead. "85" and "75" would be more than
    // twenty years ahead as 20xx, so they fall in the 1900s. Tab and Right move between parts. A
    // one-digit day or month prints padded, so "3/5/85" becomes 03/05/1985.
    void dataDigitadaInteira_data()
    {
        QTest::addColumn<QString>("roteiro");
        QTest::addColumn<QString>("impressa");
        // Today is 15/12/2026: a two-digit year lies at most twenty years ahead.
        QTest::newRow("year ahead") << QStringLiteral("24/1/27") << QStringLiteral("24/01/2027");
        QTest::newRow("year behind") << QStringLiteral("3/5/85") << QStringLiteral("03/05/1985");
        QTest::newRow("year 75 is gone by") << QStringLiteral("1/1/75") << QStringLiteral("01/01/1975");
        QTest::newRow("Tab between parts") << QStringLiteral("15{Tab}03{Tab}2027") << QStringLiteral("15/03/2027");
        QTest::newRow("Right between parts, two-digit year") << QStringLiteral("15{Right}03{Right}27")
                                                             << QStringLiteral("15/03/2027");
    }

    void dataDigitadaInteira()
    {
        // A date typed from its day on, with the keys that move between
        // parts: the list is headed by it, and the minutes number typed
        // before in the box after the date is printed as typed.
        QFETCH(QString, roteiro);
        QFETCH(QString, impressa);
        membro(QStringLiteral("ANA"));
        auto w = abreDoPrograma();
        clica(w->botao(BotaoRel::ChameleonBtn10));
        QLineEdit *ata = w->caixa(CaixaRel::txtata);
        QTest::keyClicks(ata, QStringLiteral("7/2026"));
        // Focus must be in the day part before the keys run, so the script fills the date from its
        // day on.
        clicaNaData(w->DtpAssembleia(), 'd');
        teclas(roteiro);
        // After the last part the focus stays in the date picker; the keys never reach the minutes
        // box.
        QVERIFY(w->DtpAssembleia()->hasFocus());
        // The minutes box is untouched by the keys typed into the date.
        QCOMPARE(ata->text(), QStringLiteral("7/2026"));
        clica(w->botao(BotaoRel::Imprimilista));
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRLista")});
        const QStringList linhas = preparoLista();
        QCOMPARE(linhas.at(6), QStringLiteral("ATA Nº  7/2026|~"));
        QCOMPARE(linhas.at(7), QStringLiteral("DATA DA ASSEMBLÉIA:  ") + impressa + QStringLiteral("|~"));
        QCOMPARE(w->DtpAssembleia()->text(), impressa);
    }

    void dataQueNaoEData_data()
    {
        // Digits are typed from the part named here. "3102" gives 31/02 with the year left at
        // 2026. Eight zeros fill every part with zeros. "202" leaves the year one digit short,
        // shown with an underscore in its last place.
        QTest::addColumn<char>("parte");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("31/02") << 'd' << QStringLiteral("3102") << QStringLiteral("31/02/2026");
        QTest::newRow("00/00/0000") << 'd' << QStringLiteral("00000000") << QStringLiteral("00/00/0000");
        QTest::newRow("a year of three digits") << 'y' << QStringLiteral("202") << QStringLiteral("15/12/202_");
    }
    void dataQueNaoEData()
    {
        // An assembly date that is no date is not printed as another: the
        // print names the box and writes nothing.
        QFETCH(char, parte);
        QFETCH(QString, digitos);
        QFETCH(QString, mostrada);
        membro(QStringLiteral("ANA"));
        // A row left by an earlier print. It must still be the only staging row after a refused
        // print.
        pasta->exec(QStringLiteral("INSERT INTO TBRelLista (Membro) VALUES ('LAST PRINT')"));
        auto w = abreDoPrograma();
        clica(w->botao(BotaoRel::ChameleonBtn10));
        QTest::keyClicks(w->caixa(CaixaRel::txtata), QStringLiteral("3"));
        clicaNaData(w->DtpAssembleia(), parte, digitos);
        clica(w->botao(BotaoRel::Imprimilista));
        QCOMPARE(w->DtpAssembleia()->text(), mostrada);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages.constFirst().title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(tela->messages.constFirst().text,
                 QStringLiteral("A data informada em \"Data da Assembléia\" não é uma data válida."));
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Exclamation);
        QVERIFY(tela->reports.isEmpty());
        QCOMPARE(preparoLista(), QStringList{QStringLiteral("LAST PRINT|~")});
        // The refusal returns the focus to the date picker, so the date can be retyped at once.
        QVERIFY(w->DtpAssembleia()->hasFocus());

        // Typed again as a whole date, over the one that was none.
        clicaNaData(w->DtpAssembleia(), 'd', QStringLiteral("29021992"));
        clica(w->botao(BotaoRel::Imprimilista));
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRLista")});
        QVERIFY(preparoLista().contains(QStringLiteral("DATA DA ASSEMBLÉIA:  29/02/1992|~")));
    }

    void dataVaziaNaoImprime_data()
    {
        QTest::addColumn<QString>("apaga"); // the keys that empty the box, from its day
        QTest::newRow("select all, Delete") << QStringLiteral("{All}{Del}");
        QTest::newRow("select all, Backspace") << QStringLiteral("{All}{BS}");
        // Eight Backspaces from the end, one for each digit of dd/mm/yyyy.
        QTest::newRow("Backspaces from the end") << QStringLiteral("{End}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}");
    }
    void dataVaziaNaoImprime()
    {
        // An assembly date emptied by its keys is refused at the print as a
        // date that is none: the box named, the focus into it, no preview
        // and the staging rows as they were. A wheel step over the emptied
        // box starts from today, which then prints.
        QFETCH(QString, apaga);
        membro(QStringLiteral("ANA"));
        pasta->exec(QStringLiteral("INSERT INTO TBRelLista (Membro) VALUES ('LAST PRINT')"));
        auto w = abreDoPrograma();
        clica(w->botao(BotaoRel::ChameleonBtn10));
        QTest::keyClicks(w->caixa(CaixaRel::txtata), QStringLiteral("3"));
        SeletorData *data = w->DtpAssembleia();
        clicaNaData(data, 'd');
        teclas(apaga);
        QVERIFY(data->vazia());
        // The print button takes the focus first, so the later return of the focus to the date can
        // be observed.
        w->botao(BotaoRel::Imprimilista)->setFocus();
        QVERIFY(!data->hasFocus());
        clica(w->botao(BotaoRel::Imprimilista));
        QCOMPARE(tela->reports, QStringList());
        QCOMPARE(preparoLista(), QStringList{QStringLiteral("LAST PRINT|~")});
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages.constFirst().title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(tela->messages.constFirst().text,
                 QStringLiteral("A data informada em \"Data da Assembléia\" não é uma data válida."));
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Exclamation);
        // QTRY_VERIFY retries until the focus has moved back into the emptied date.
        QTRY_VERIFY(data->hasFocus());
        QVERIFY(data->vazia());

        tela->clear();
        // One wheel notch (delta -120) at the centre of the picker, sent straight to it.
        QWheelEvent roda(data->rect().center(), data->mapToGlobal(data->rect().center()), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(data, &roda);
        // From an empty box the step lands on today, 15/12/2026, not on a day before or after it.
        QCOMPARE(data->text(), QStringLiteral("15/12/2026"));
        clica(w->botao(BotaoRel::Imprimilista));
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRLista")});
        QVERIFY(preparoLista().contains(QStringLiteral("DATA DA ASSEMBLÉIA:  15/12/2026|~")));
    }

    // Typing into the minutes box resets its colour, and the list icon clears the typed number
    // while keeping the assembly date as set.
    void iconeEsvaziaAAta()
    {
        membro(QStringLiteral("ANA"));
        auto w = abreDoPrograma();
        w->DtpAssembleia()->setDate(QDate(2027, 1, 2));
        QLineEdit *ata = w->caixa(CaixaRel::txtata);
        // A red box turns white as it changes; the text stays as typed.
        QPalette vermelho = ata->palette();
        vermelho.setColor(QPalette::Base, Qt::red);
        ata->setPalette(vermelho);
        QTest::keyClicks(ata, QStringLiteral("ata 7"));
        QCOMPARE(ata->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(ata->text(), QStringLiteral("ata 7"));
        clica(w->botao(BotaoRel::ChameleonBtn10));
        // Building the list empties the minutes number typed before it.
        QCOMPARE(ata->text(), QString());
        QCOMPARE(w->DtpAssembleia()->date(), QDate(2027, 1, 2));
    }

    // Printing before the list is built is refused with an information message, even with a
    // minutes number typed. The staging rows keep the earlier print.
    void guarda()
    {
        membro(QStringLiteral("ANA"));
        pasta->exec(QStringLiteral("INSERT INTO TBRelLista (Membro) VALUES ('LAST PRINT')"));
        auto w = abreDoPrograma();
        QTest::keyClicks(w->caixa(CaixaRel::txtata), QStringLiteral("5"));
        clica(w->botao(BotaoRel::Imprimilista));
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages.constFirst().title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(tela->messages.constFirst().text,
                 QStringLiteral("Não há relatório na lista. Clique no ícone Lista de Presença."));
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Information);
        QVERIFY(tela->reports.isEmpty());
        QCOMPARE(preparoLista(), QStringList{QStringLiteral("LAST PRINT|~")});
    }

    // With no member counted, the three boxes read "0". An empty list is treated as no list: the
    // print shows the same message as before any build.
    void semMembrosMostraAGuarda()
    {
        membro(QStringLiteral("INATIVA"), QStringLiteral("SEDE"), QStringLiteral("F"), kSim, kNao);
        auto w = abreDoPrograma();
        clica(w->botao(BotaoRel::ChameleonBtn10));
        QCOMPARE(caixa(*w, CaixaRel::Text1), QStringLiteral("0"));
        QCOMPARE(caixa(*w, CaixaRel::Text4), QStringLiteral("0"));
        QCOMPARE(caixa(*w, CaixaRel::quorum), QStringLiteral("0"));
        QTest::keyClicks(w->caixa(CaixaRel::txtata), QStringLiteral("5"));
        clica(w->botao(BotaoRel::Imprimilista));
        QCOMPARE(tela->lastText(), QStringLiteral("Não há relatório na lista. Clique no ícone Lista de Presença."));
        QVERIFY(tela->reports.isEmpty());
    }

    // A missing minutes number is refused and the focus is put in the minutes box. The print
    // button takes the focus first so that this move can be seen.
    void semAta()
    {
        membro(QStringLiteral("ANA"));
        pasta->exec(QStringLiteral("INSERT INTO TBRelLista (Membro) VALUES ('LAST PRINT')"));
        auto w = abreDoPrograma();
        clica(w->botao(BotaoRel::ChameleonBtn10));
        w->botao(BotaoRel::Imprimilista)->setFocus();
        clica(w->botao(BotaoRel::Imprimilista));
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages.constFirst().title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(tela->messages.constFirst().text, QStringLiteral("Você precisa informar o número da ata."));
        QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Information);
        QTRY_VERIFY(w->caixa(CaixaRel::txtata)->hasFocus());
        QVERIFY(tela->reports.isEmpty());
        QCOMPARE(preparoLista(), QStringList{QStringLiteral("LAST PRINT|~")});
        // One blank is a minutes number.
        QTest::keyClick(w->caixa(CaixaRel::txtata), Qt::Key_Space);
        clica(w->botao(BotaoRel::Imprimilista));
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRLista")});
        // Two blanks after "Nº" plus the single typed blank.
        QCOMPARE(preparoLista().at(6), QStringLiteral("ATA Nº   |~"));
    }

    // Neither the 500-character name nor the 500-digit minutes number is cut. The heading carries
    // the whole number, and the rows from index 14 hold both names whole, with ANA sorted before
    // the name of Ç.
    void nomesLongos()
    {
        const QString longo = QString(500, QChar(0x00C7));
        membro(longo);
        membro(QStringLiteral("ANA"));
        auto w = abreDoPrograma();
        clica(w->botao(BotaoRel::ChameleonBtn10));
        const QString ata = QString(500, QLatin1Char('9'));
        w->caixa(CaixaRel::txtata)->setText(ata);
        clica(w->botao(BotaoRel::Imprimilista));
        const QStringList linhas = preparoLista();
        QCOMPARE(linhas.at(6), QStringLiteral("ATA Nº  ") + ata + QStringLiteral("|~"));
        QCOMPARE(linhas.mid(14), (QStringList{assina(QStringLiteral("ANA")), assina(longo)}));
        QCOMPARE(caixa(*w, CaixaRel::Text1), QStringLiteral("2"));
        QVERIFY(tela->messages.isEmpty());
    }
};

// QTEST_MAIN supplies main, creating the application object and running every private slot. The
// moc include is needed because this .cpp defines a Q_OBJECT class.
QTEST_MAIN(TestPresenca)
#include "test_presenca.moc"
