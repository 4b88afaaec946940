// The deacons' board window against a real database: its table created on
// first opening, candidates, checks, the row written by position, the prefix
// look-up, the stale state after a look-up that finds nothing, bad input and a
// database failure.

#include "church/junta.h"
#include "cargos_teste.h"

#include <QFile>
#include <QTreeWidget>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Reads every board row in Codigo order, so first() and last() in the tests mean the lowest and
// the highest code.
const QString sqlJunta =
    QStringLiteral("SELECT Codigo, Presidente, Secretario, Tesoureiro, Ata, Ano FROM TBJunta ORDER BY Codigo");

// Opens its own connection to the test database and returns the board table's columns. It returns
// an empty list while the table does not exist, which is how criaATabelaAoAbrir tells "not yet
// created" from "created".
QStringList colunasJunta(const QString &dbPath)
{
    Connection c;
    c.open(dbPath, senhaTeste());
    const QStringList cols = c.tableExists(QStringLiteral("TBJunta")) ? c.columns(QStringLiteral("TBJunta"))
                                                                        : QStringList();
    c.close();
    return cols;
}

} // namespace

// init opens the test environment and seeds the officers, and cleanup closes it again. Most slots
// create the board table through criaTabela before inserting rows through SQL, because each slot
// starts without TBJunta.
class TestJunta : public QObject, private Bancada {
    Q_OBJECT

private:
    // Going by abreComCandidatos, the three name boxes list ELIAS, ANDRE and LUIS: the elder is
    // left out by his office, and KLEBER by his 'NÃO'. LUIS's "SIM " with a trailing space still
    // counts for the boxes, but he is missing from the board list.
    void semeia()
    {
        // A serving deacon, an elder, an office that begins with the word, a
        // former deacon, and a flag that merely begins with SIM.
        oficial(QStringLiteral("ELIAS MOURA"), QStringLiteral("DIÁCONO"), QStringLiteral("31/12/2027"),
                QStringLiteral("SIM"), QStringLiteral("SEDE"));
        oficial(QStringLiteral("CARLOS SOUZA"), QStringLiteral("PRESBÍTERO"), QStringLiteral("31/12/2028"),
                QStringLiteral("SIM"), QStringLiteral("SEDE"));
        oficial(QStringLiteral("ANDRE LUZ"), QStringLiteral("DIÁCONO AUXILIAR"), QString(), QStringLiteral("SIM"),
                QStringLiteral("VILA NOVA"));
        oficial(QStringLiteral("KLEBER ALVES"), QStringLiteral("DIÁCONO"), QStringLiteral("31/12/2020"),
                QStringLiteral("NÃO"), QStringLiteral("SEDE"));
        oficial(QStringLiteral("LUIS BRAGA"), QStringLiteral("DIÁCONO"), QStringLiteral("31/12/2029"),
                QStringLiteral("SIM "), QStringLiteral("SEDE"));
    }

    // The board table as the window's first opening leaves it.
    void criaTabela() { UsrJunta w; }

    // Inserts a board row straight through SQL. %1 is the president, %2 the year and %3 the
    // minutes, and %3 also builds the secretary and treasurer: minutes "a25" gives 'SEC a25' and
    // 'TES a25'. An empty president is stored as ''.
    void junta(const QString &ano, const QString &presidente, const QString &ata)
    {
        pasta->exec(QStringLiteral("INSERT INTO TBJunta (Presidente, Secretario, Tesoureiro, Ata, Ano) VALUES "
                                   "('%1', 'SEC %3', 'TES %3', '%3', '%2')")
                        .arg(presidente, ano, ata));
    }

    // The code of the row with the given minutes number; cbcodigo is compared against it.
    QString codigoDe(const QString &ata) const
    {
        return pasta->query(QStringLiteral("SELECT Codigo FROM TBJunta WHERE Ata = '%1'").arg(ata));
    }

private slots:
    void init()
    {
        abre();
        semeia();
    }

    void cleanup() { fecha(); }

    void rodaSoComFoco()
    {
        UsrJunta w;
        rodaSoNaCaixaComFoco(w);
    }

    void criaATabelaAoAbrir()
    {
        // At the start of a slot TBJunta does not exist yet.
        QVERIFY(colunasJunta(pasta->dbPath()).isEmpty());
        criaTabela();
        const QStringList esperadas = {QStringLiteral("Codigo"), QStringLiteral("Presidente"),
                                       QStringLiteral("Secretario"), QStringLiteral("Tesoureiro"),
                                       QStringLiteral("Ata"), QStringLiteral("Ano")};
        // Creating the window is enough to create the table, with exactly these six columns in
        // this order.
        QCOMPARE(colunasJunta(pasta->dbPath()), esperadas);
        junta(QStringLiteral("2025"), QStringLiteral("P"), QStringLiteral("a1"));
        const QStringList antes = pasta->rows(sqlJunta);
        criaTabela();
        QCOMPARE(colunasJunta(pasta->dbPath()), esperadas);
        // A second opening leaves both the columns and the existing row unchanged, and shows no
        // message.
        QCOMPARE(pasta->rows(sqlJunta), antes);
        QVERIFY(tela->messages.isEmpty());
    }

    void abreComCandidatos()
    {
        UsrJunta w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Junta Diaconal"));
        QVERIFY(tela->messages.isEmpty());
        const QStringList diaconos = {QStringLiteral("ANDRE LUZ"), QStringLiteral("ELIAS MOURA"),
                                      QStringLiteral("LUIS BRAGA")};
        // The three boxes list the same candidates, sorted by name.
        QCOMPARE(itens(filho<ComboNomes>(w, "CBPresidente")), diaconos);
        QCOMPARE(itens(filho<ComboNomes>(w, "CBSecretario")), diaconos);
        QCOMPARE(itens(filho<ComboNomes>(w, "CBTesoureiro")), diaconos);
        QCOMPARE(campos(w), camposVazios(w));

        const QString elias =
            pasta->query(QStringLiteral("SELECT codigo FROM TBOficiais WHERE Membro = 'ELIAS MOURA'"));
        const QString andre = pasta->query(QStringLiteral("SELECT codigo FROM TBOficiais WHERE Membro = 'ANDRE LUZ'"));
        const QString luis = pasta->query(QStringLiteral("SELECT codigo FROM TBOficiais WHERE Membro = 'LUIS BRAGA'"));
        // The board list shows only ELIAS and ANDRE, in that order. Each line is code, name,
        // congregation and end of term, and ANDRE has no end of term, so his last column is empty.
        QCOMPARE(linhas(filho<ListaRegistros>(w, "LstJunta")), (QStringList{elias + QStringLiteral("|ELIAS MOURA|SEDE|31/12/2027"),
                                                  andre + QStringLiteral("|ANDRE LUZ|VILA NOVA|")}));
        QCOMPARE(filho<ListaRegistros>(w, "LstJunta")->headerItem()->text(1), QStringLiteral("DIÁCONO"));
        QCOMPARE(filho<ListaRegistros>(w, "LstJunta")->headerItem()->text(2), QStringLiteral("CONGREGA"));
        QCOMPARE(filho<ListaRegistros>(w, "LstJunta")->headerItem()->text(3), QStringLiteral("FINAL MANDATO"));
        QVERIFY(filho<ListaRegistros>(w, "LstJunta")->isColumnHidden(0));

        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->itemText(0), QStringLiteral("1900"));
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("2026"));
        // The hidden code box: the years' codes, then the deacons' three times.
        const QStringList codigos = itens(filho<ComboEditavel>(w, "cbcodigo"));
        // The hidden code box holds one entry per year in CBAno, then the three candidates' codes
        // three times, which makes nine more entries.
        QCOMPARE(codigos.size(), filho<ComboEditavel>(w, "CBAno")->count() + 9);
        QCOMPARE(codigos.mid(filho<ComboEditavel>(w, "CBAno")->count()),
                 (QStringList{elias, andre, luis, elias, andre, luis, elias, andre, luis}));
        // No board code is chosen, so there is no board to alter.
        QVERIFY(filho<ComboEditavel>(w, "cbcodigo")->currentText().isEmpty());
        QVERIFY(estadoNovo(w));
    }

    void semDiaconoAtivo()
    {
        pasta->exec(QStringLiteral("UPDATE TBOficiais SET Ativo = 'NÃO'"));
        UsrJunta w;
        w.show();
        QCOMPARE(filho<ListaRegistros>(w, "LstJunta")->linhas(), 0);
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->count(), 0);
        // With no candidates, free text typed into the boxes is accepted.
        digita(filho<ComboNomes>(w, "CBPresidente"), QStringLiteral("novo nome"));
        digita(filho<ComboNomes>(w, "CBSecretario"), QStringLiteral("outro"));
        digita(filho<ComboNomes>(w, "CBTesoureiro"), QStringLiteral("mais um"));
        digita(filho<QLineEdit>(w, "txtata"), QStringLiteral("7b"));
        QTest::mouseClick(filho<BotaoImagem>(w, "cmdCadastroConselho"), Qt::LeftButton);
        const QStringList r = pasta->rows(sqlJunta);
        QCOMPARE(r.size(), 1);
        // section(…, 1) drops the code. The names come out upper-cased, the minutes "7b" stay as
        // typed, and the year comes from the year box.
        QCOMPARE(r[0].section(QLatin1Char('|'), 1), QStringLiteral("NOVO NOME|OUTRO|MAIS UM|7b|2026"));
        // SELECT * gives the same line as sqlJunta, so the table has exactly these six columns in
        // this order.
        QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBJunta"))[0], r[0]);
    }

    void consultaPorPrefixo_data()
    {
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("ata");      // of the row shown, "" for none
        QTest::addColumn<QString>("anoVisto"); // the year box afterwards
        // Empty text matches every row, and the row with the lowest code wins: the 2025 board is
        // shown, and the year box is rewritten to 2025.
        QTest::newRow("vazio") << QString() << QStringLiteral("a25") << QStringLiteral("2025");
        QTest::newRow("202") << QStringLiteral("202") << QStringLiteral("a25") << QStringLiteral("2025");
        // "2026" is also a prefix of "20261", but the 2026 row has the lower code.
        QTest::newRow("2026") << QStringLiteral("2026") << QStringLiteral("a26") << QStringLiteral("2026");
        QTest::newRow("20261") << QStringLiteral("20261") << QStringLiteral("b26") << QStringLiteral("20261");
        // % and _ are matched literally as a prefix. "%" finds only "%AB", and "20_6" would match
        // "2026" if _ were a wildcard, but it finds nothing.
        QTest::newRow("curinga") << QStringLiteral("%") << QStringLiteral("pct") << QStringLiteral("%AB");
        QTest::newRow("sublinhado") << QStringLiteral("_") << QString() << QStringLiteral("_");
        QTest::newRow("20_6") << QStringLiteral("20_6") << QString() << QStringLiteral("20_6");
        QTest::newRow("2%") << QStringLiteral("2%") << QString() << QStringLiteral("2%");
        QTest::newRow("letras") << QStringLiteral("abcd") << QString() << QStringLiteral("abcd");
        // Quote text finds nothing, raises no error box and is left in the year box as typed.
        QTest::newRow("aspas") << QStringLiteral("' OR 1=1 --") << QString() << QStringLiteral("' OR 1=1 --");
        QTest::newRow("2030") << QStringLiteral("2030") << QString() << QStringLiteral("2030");
    }

    void consultaPorPrefixo()
    {
        QFETCH(QString, ano);
        QFETCH(QString, ata);
        QFETCH(QString, anoVisto);
        // The board table has to exist before junta() inserts rows, which is why criaTabela runs
        // first.
        criaTabela();
        junta(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        junta(QStringLiteral("2026"), QStringLiteral("P2026"), QStringLiteral("a26"));
        junta(QStringLiteral("20261"), QStringLiteral("P20261"), QStringLiteral("b26"));
        junta(QStringLiteral("%AB"), QStringLiteral("PCT"), QStringLiteral("pct"));
        UsrJunta w;
        w.show();
        digitaNoCombo(filho<ComboEditavel>(w, "CBAno"), ano);
        QTest::mouseClick(filho<BotaoImagem>(w, "Ver"), Qt::LeftButton);
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), anoVisto);
        QCOMPARE(filho<QLineEdit>(w, "txtata")->text(), ata);
        // When nothing is found, the fields are emptied, the code is cleared and the window
        // returns to the new state, so Alterar has no row to write over.
        if (ata.isEmpty()) {
            QCOMPARE(campos(w), camposVazios(w));
            QVERIFY(filho<ComboEditavel>(w, "cbcodigo")->currentText().isEmpty());
            QVERIFY(estadoNovo(w));
        } else {
            QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(ata));
            // The shown secretary is upper-cased: 'SEC a25' appears as "SEC A25".
            QCOMPARE(filho<ComboNomes>(w, "CBSecretario")->currentText(), QStringLiteral("SEC ") + ata.toUpper());
            QVERIFY(estadoEdicao(w));
        }
        QVERIFY(tela->messages.isEmpty());
    }

    void escolhaNaLista()
    {
        criaTabela();
        junta(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrJunta w;
        w.show();
        // Choosing a year from the drop-down runs the look-up and fills the fields, whereas only
        // typing a year does not (see anoDigitadoNaoConsulta).
        escolheNaLista(filho<ComboEditavel>(w, "CBAno"), QStringLiteral("2025"));
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->currentText(), QStringLiteral("P2025"));
        QVERIFY(estadoEdicao(w));
        QTest::mouseClick(filho<BotaoImagem>(w, "Cmdlimpar"), Qt::LeftButton);
        QCOMPARE(campos(w), camposVazios(w));
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("2025"));
        // Limpar empties the fields but keeps both the year and the code of the board last shown.
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(QStringLiteral("a25")));
        QCOMPARE(filho<ListaRegistros>(w, "LstJunta")->linhas(), 2);
        QVERIFY(estadoNovo(w));
    }

    void anoDigitadoNaoConsulta()
    {
        criaTabela();
        junta(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrJunta w;
        test::anoDigitadoNaoConsulta(w, QStringLiteral("2025"));
    }

    void abreNoAnoComJunta()
    {
        criaTabela();
        junta(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        junta(QStringLiteral("2026"), QStringLiteral("P2026"), QStringLiteral("a26"));
        UsrJunta w;
        // On opening, the fields come from the board of the shown year, with the names upper-cased
        // and the minutes as stored, yet the buttons stay in the new state.
        QCOMPARE(campos(w), (QStringList{QStringLiteral("P2026"), QStringLiteral("SEC A26"),
                                          QStringLiteral("TES A26"), QStringLiteral("a26")}));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(QStringLiteral("a26")));
        QVERIFY(estadoNovo(w));

        // A second board for the year; afterwards the fields are empty and the
        // year's first board is remembered.
        w.cmdCadastroConselho_Click();
        umaMensagem(QStringLiteral("Cadastro dos Cargos na Junta Diaconal efetuado com sucesso"), MsgIcon::Exclamation);
        // The check allows a second board for the same year.
        QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBJunta WHERE Ano = '2026'")), QStringLiteral("2"));
        QCOMPARE(campos(w), camposVazios(w));
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("2026"));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(QStringLiteral("a26")));
        QVERIFY(estadoNovo(w));

        w.Ver_Click();
        // The look-up shows the year's first board, a26, the one with the lower code, not the one
        // just written.
        QCOMPARE(filho<ComboNomes>(w, "CBPresidente")->currentText(), QStringLiteral("P2026"));
        QVERIFY(estadoEdicao(w));
    }

    void verificacoes_data()
    {
        // An empty message means the entry passes the checks. Any empty office gives the offices
        // message even when the minutes are empty too. The minutes are checked only once all three
        // offices are filled, and blanks count as filled.
        QTest::addColumn<QStringList>("valores"); // president, secretary, treasurer, minutes
        QTest::addColumn<QString>("mensagem");
        const QString cargos = QStringLiteral("Você precisa preencher todos os cargos da Junta Diaconal");
        const QString ata = QStringLiteral("Você precisa informar o número da ata");
        QTest::newRow("tudo vazio") << QStringList{QString(), QString(), QString(), QString()} << cargos;
        QTest::newRow("sem presidente") << QStringList{QString(), QStringLiteral("B"), QStringLiteral("C"),
                                                       QStringLiteral("1")}
                                        << cargos;
        QTest::newRow("sem secretario") << QStringList{QStringLiteral("A"), QString(), QStringLiteral("C"),
                                                       QStringLiteral("1")}
                                        << cargos;
        QTest::newRow("tesoureiro e ata vazios")
            << QStringList{QStringLiteral("A"), QStringLiteral("B"), QString(), QString()} << cargos;
        QTest::newRow("sem ata") << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                QString()}
                                 << ata;
        QTest::newRow("brancos contam") << QStringList{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                                       QStringLiteral(" ")}
                                        << QString();
    }

    void verificacoes()
    {
        QFETCH(QStringList, valores);
        QFETCH(QString, mensagem);
        UsrJunta w;
        confereVerificacao(*this, w, QStringLiteral("TBJunta"), valores, mensagem, MsgIcon::Critical);
    }

    void cadastroSemAno()
    {
        criaTabela();
        junta(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrJunta w;
        filho<ComboEditavel>(w, "CBAno")->setEditText(QString());
        preenche(w, QStringLiteral("X"), QStringLiteral("semano"));
        w.cmdCadastroConselho_Click();
        // An empty result could mean either '' or NULL; the next line pins it down to the empty
        // string.
        QCOMPARE(pasta->query(QStringLiteral("SELECT Ano FROM TBJunta WHERE Ata = 'semano'")), QString());
        QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBJunta WHERE Ano = ''")), QStringLiteral("1"));
        // The refill matched every row: the table's first row's year shows.
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("2025"));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(QStringLiteral("a25")));
        QCOMPARE(campos(w), camposVazios(w));
    }

    void alterarMudaOAno()
    {
        criaTabela();
        junta(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        junta(QStringLiteral("2024"), QStringLiteral("P2024"), QStringLiteral("a24"));
        // The 2024 row has the highest code; it is kept here to show it is left untouched.
        const QString outro = pasta->rows(sqlJunta).last();
        UsrJunta w;
        w.show();
        escolheNaLista(filho<ComboEditavel>(w, "CBAno"), QStringLiteral("2025"));
        filho<ComboEditavel>(w, "CBAno")->setEditText(QStringLiteral("2029"));
        // The secretary is emptied, and Alterar writes it empty with no check, unlike a new
        // registration.
        filho<ComboNomes>(w, "CBSecretario")->setEditText(QString());
        filho<QLineEdit>(w, "txtata")->setText(QStringLiteral("nova"));
        QTest::mouseClick(filho<BotaoImagem>(w, "cmdAlterarConselho"), Qt::LeftButton);
        umaMensagem(QStringLiteral("Alteração do cadastro dos Cargos na Junta Diaconal efetuada com sucesso"),
                    MsgIcon::Exclamation);
        const QString codigo = codigoDe(QStringLiteral("nova"));
        // The altered row is still first in Codigo order, so it was written over in place and
        // moved to 2029.
        QCOMPARE(pasta->rows(sqlJunta).first(), codigo + QStringLiteral("|P2025||TES A25|nova|2029"));
        QCOMPARE(pasta->rows(sqlJunta).last(), outro);
        QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBJunta WHERE Ano = '2025'")), QStringLiteral("0"));
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("2029"));
        QCOMPARE(filho<QLineEdit>(w, "txtata")->text(), QStringLiteral("nova"));
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigo);
        // After the alteration the fields keep the new values and the code, but the buttons are
        // back in the new state.
        QVERIFY(estadoNovo(w));
    }

    void consultaSemJuntaVoltaAoNovo()
    {
        criaTabela();
        junta(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        const QStringList antes = pasta->rows(sqlJunta);
        UsrJunta w;
        consultaSemLinhaVoltaAoNovo(w, QStringLiteral("2025"), QStringLiteral("2031"));
        // The look-up that finds nothing writes nothing and shows no message.
        QCOMPARE(pasta->rows(sqlJunta), antes);
        QVERIFY(tela->messages.isEmpty());
    }

    void presidenteVazioNaoMudaBotoes()
    {
        criaTabela();
        junta(QStringLiteral("2025"), QString(), QStringLiteral("a25"));
        junta(QStringLiteral("2024"), QStringLiteral("P2024"), QStringLiteral("a24"));
        UsrJunta w;
        test::presidenteVazioNaoMudaBotoes(w, QStringLiteral("2025"), QStringLiteral("a25"), QStringLiteral("2024"));
        // The board with the empty president still leaves its code in cbcodigo.
        QCOMPARE(filho<ComboEditavel>(w, "cbcodigo")->currentText(), codigoDe(QStringLiteral("a25")));
    }

    void textosLongos()
    {
        criaTabela();
        junta(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        const QStringList antes = pasta->rows(sqlJunta);
        UsrJunta w;
        const QString longo(500, QLatin1Char('N'));
        // The year starts with both wildcards and is 502 characters long.
        filho<ComboEditavel>(w, "CBAno")->setEditText(QStringLiteral("%_") + longo);
        preenche(w, longo, longo);
        w.cmdCadastroConselho_Click();
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro dos Cargos na Junta Diaconal efetuado com sucesso"));
        const QStringList depois = pasta->rows(sqlJunta);
        QCOMPARE(depois.size(), 2);
        // The existing row is unchanged, and the long entry becomes a second row.
        QCOMPARE(depois.first(), antes.first());
        QCOMPARE(pasta->query(
                     QStringLiteral("SELECT MAX(LENGTH(Presidente)), MAX(LENGTH(Ata)), MAX(LENGTH(Ano)) FROM TBJunta")),
                 QStringLiteral("60"));
        // Long values are cut to 60 characters, as the lengths of both the secretary and the year
        // show.
        QCOMPARE(pasta->rows(
                     QStringLiteral("SELECT LENGTH(Secretario) || '/' || LENGTH(Ano) FROM TBJunta WHERE Ata <> 'a25'")),
                 QStringList{QStringLiteral("60/60")});
        // The typed wildcard finds its own row only.
        QCOMPARE(filho<ComboEditavel>(w, "CBAno")->currentText(), QStringLiteral("%_") + QString(58, QLatin1Char('N')));
    }

    void falhaDoBancoChegaAoUsuario()
    {
        UsrJunta w;
        // The trigger can only be created after the window exists, because the window's
        // constructor creates TBJunta.
        pasta->exec(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON TBJunta BEGIN "
                                   "SELECT RAISE(ABORT, 'gravação recusada'); END"));
        preenche(w, QStringLiteral("X"), QStringLiteral("1"));
        w.cmdCadastroConselho_Click();
        QCOMPARE(tela->messages.size(), 1);
        // The abort reaches the user as one error report naming the form and the handler, and
        // nothing is written.
        relatorioDeErro(QStringLiteral("UsrJunta"), QStringLiteral("cmdCadastroConselho_Click"));
        QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBJunta")), QStringLiteral("0"));
    }

    void bancoIlegivel()
    {
        // After a look-up that showed a board, one that cannot read the file
        // leaves nothing for Alterar to write over.
        criaTabela();
        junta(QStringLiteral("2025"), QStringLiteral("P2025"), QStringLiteral("a25"));
        UsrJunta w;
        filho<ComboEditavel>(w, "CBAno")->setEditText(QStringLiteral("2025"));
        w.Ver_Click();
        QVERIFY(estadoEdicao(w));
        // The database file is overwritten with plain text, so the next look-up cannot read it.
        QFile arquivo(pasta->dbPath());
        QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write("isto não é um banco de dados");
        arquivo.close();
        w.Ver_Click();
        relatorioDeErro(QStringLiteral("UsrJunta"), QStringLiteral("Ver_Click"));
        // The failed look-up drops the edit state and clears the code, so the board shown before
        // cannot be overwritten.
        QVERIFY(estadoNovo(w));
        QVERIFY(filho<ComboEditavel>(w, "cbcodigo")->currentText().isEmpty());
    }

    void fechamentoMostraFrame()
    {
        UsrJunta w;
        w.show();
        // Escape does not close the window.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        QCOMPARE(framesMostrados, 0);
        w.close();
        // framesMostrados counts how often the frame is shown: closing the window shows it exactly
        // once.
        QCOMPARE(framesMostrados, 1);
        QVERIFY(!w.isVisible());
    }
};

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_MAIN(TestJunta)
#include "test_junta.moc"
