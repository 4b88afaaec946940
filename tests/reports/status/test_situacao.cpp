// The member-status lists and prints and the member sheet's rows, against a
// real database: each kind's list from the flags, the staging rows of each
// print, the discipline list reloaded at the press, a second print, empty
// and awkward values. The window tests drive the same through clicks.

#include "situacao_teste.h"
#include "../valoreslongos.h"

using namespace tessavar;
using namespace tessavar::test;

namespace {

// A list shaped as the report window's hidden lists: key, then columns,
// sorted by the name in column 1.
std::unique_ptr<ListaRegistros> novaLista(int colunas)
{
    // Each column has an empty title and a width of 1440.
    QList<ColunaLista> c;
    for (int i = 0; i < colunas; ++i)
        c << ColunaLista{QString(), 1440};
    auto l = std::make_unique<ListaRegistros>(c);
    // Sorting on column 1, the name, fixes the order of the expected rows.
    l->defineOrdem(1, Qt::AscendingOrder);
    return l;
}

// Built from the first four rows of linhasIgreja.
Igreja igreja()
{
    return {linhasIgreja().at(0), linhasIgreja().at(1), linhasIgreja().at(2), linhasIgreja().at(3)};
}

} // namespace

// Calls the loaders and printers directly, with lists from novaLista and no report window. A fake
// screen captures the messages, reports and previews, and preparo reads back the staging tables.
class TestSituacao : public QObject, private AmbienteSituacao {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listas_data();
    void listas();
    void impressao_data();
    void impressao();
    void disciplinaVaziaNaHora();
    void segundaImpressao();
    void valoresDificeis();
    void destinoLongoInteiro();
    void fichaVazia();
    void fichaDificil();

private:
    // Reads back the member sheet's staging table.
    QStringList dados() { return preparo(QStringLiteral("TBRelDados")); }
};

// Seeds members and pastors before every slot; no window is opened here.
void TestSituacao::init()
{
    abre();
    semeiaMembros(*pasta);
    semeiaPastores(*pasta);
}

void TestSituacao::cleanup()
{
    fecha();
}

// Each row also names the loader the kind's entry must carry.
void TestSituacao::listas_data()
{
    QTest::addColumn<Inativo>("tipo");
    QTest::addColumn<QString>("carregador");
    QTest::addColumn<QStringList>("linhas");
    QTest::newRow("ex-pastores") << Inativo::ExPastores << QStringLiteral("LoadExPastores")
                                 << QStringList{QStringLiteral("3|REV. ÁLVARO|JARDIM|AUXILIAR|2001|"),
                                                QStringLiteral("2|REV. ANTIGO|SEDE|TITULAR|1990|2000")};
    QTest::newRow("transferidos") << Inativo::Transferidos << QStringLiteral("LoadMembrosTransferidos")
                                  << QStringList{QStringLiteral("2|ANA TRANSFERIDA E EXCLUÍDA|||"),
                                                 QStringLiteral("1|CARLOS TRANSFERIDO|01/02/2020|12|IP CENTRAL DE VITÓRIA"),
                                                 QStringLiteral("9|íris minúscula|10/10/2010||")};
    QTest::newRow("excluídos") << Inativo::Excluidos << QStringLiteral("LoadMembrosExcluidos")
                               << QStringList{QStringLiteral("2|ANA TRANSFERIDA E EXCLUÍDA|03/04/2021|13"),
                                              QStringLiteral("3|BRUNO FALECIDO|05/06/2022|31")};
    QTest::newRow("rol separado") << Inativo::RolSeparado << QStringLiteral("LoadMembrosRolSeparado")
                                  << QStringList{QStringLiteral("4|DÉBORA ROL SEPARADO|07/08/2019|7")};
    QTest::newRow("falecidos") << Inativo::Falecidos << QStringLiteral("LoadMembrosFalecidos")
                               << QStringList{QStringLiteral("3|BRUNO FALECIDO|05/06/2022|31")};
    QTest::newRow("disciplina") << Inativo::Disciplina << QStringLiteral("LoadMembrosDisciplina")
                                << QStringList{QStringLiteral("5|EDUARDO EM DISCIPLINA|09/10/2023|21")};
}

// Checks the kind's loader name, loads a list that already holds a stale row, and compares the
// result with the expected rows.
void TestSituacao::listas()
{
    QFETCH(Inativo, tipo);
    QFETCH(QString, carregador);
    QFETCH(QStringList, linhas);
    const TipoInativo &t = tipoInativo(tipo);
    QCOMPARE(t.carregador, carregador);
    // "2|ANA TRANSFERIDA E EXCLUÍDA|||" holds 4 bars, so 5 columns are compared.
    const int colunas = static_cast<int>(linhas.constFirst().count(QLatin1Char('|'))) + 1;
    auto l = novaLista(7);
    // A stale row with key 99 that the load must clear, because none of the expected lists
    // contains it.
    l->adicionaLinha({QStringLiteral("99"), QStringLiteral("DE UMA CARGA ANTERIOR")});
    carregaInativos(t, *l);
    QCOMPARE(conteudo(*l, colunas), linhas);
    // The load leaves the connection closed.
    QVERIFY(!cn().isOpen());
}

// Each row lists the whole staging table the print writes: the heading from cabecalho, the title
// block, the column names and the data.
void TestSituacao::impressao_data()
{
    QTest::addColumn<Inativo>("tipo");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("linhas");

    // Five "~" fields pad a title or blank row to the six columns of the members table.
    const QString m = QStringLiteral("|~|~|~|~|~");
    // The pastor print puts two padded blank rows before its title and one after its column names,
    // which the member prints do not do.
    QTest::newRow("ex-pastores")
        << Inativo::ExPastores << QStringLiteral("DRPastores")
        << cabecalho(5) + QStringList{QStringLiteral("|~|~|~|~"), QStringLiteral("|~|~|~|~"),
                                      QStringLiteral("E X  -  P A S T O R E S|~|~|~|~"), QStringLiteral("|~|~|~|~"),
                                      QStringLiteral("NOME DO PASTOR|CAMPO|TITULARIDADE|PRIMEIRO ANO|ÚLTIMO ANO"),
                                      QStringLiteral("|~|~|~|~"), QStringLiteral("REV. ÁLVARO|JARDIM|AUXILIAR|2001|"),
                                      QStringLiteral("REV. ANTIGO|SEDE|TITULAR|1990|2000")};
    QTest::newRow("transferidos")
        << Inativo::Transferidos << QStringLiteral("DRMembros")
        << cabecalho(6) + QStringList{m, QStringLiteral("M E M B R O S   T R A N S F E R I D O S") + m, m,
                                      QStringLiteral("NOME DO MEMBRO|DATA TRANSFERÊNCIA|Nº. ATA|DESTINO|~|~"),
                                      QStringLiteral("ANA TRANSFERIDA E EXCLUÍDA||||~|~"),
                                      QStringLiteral("CARLOS TRANSFERIDO|01/02/2020|12|IP CENTRAL DE VITÓRIA|~|~"),
                                      QStringLiteral("íris minúscula|10/10/2010|||~|~")};
    QTest::newRow("excluídos")
        << Inativo::Excluidos << QStringLiteral("DRMembros")
        << cabecalho(6) + QStringList{QStringLiteral("M E M B R O S   E X C L U Í D O S") + m, m,
                                      QStringLiteral("NOME DO MEMBRO|DATA EXCLUSÃO|Nº. ATA|~|~|~"),
                                      QStringLiteral("ANA TRANSFERIDA E EXCLUÍDA|03/04/2021|13|~|~|~"),
                                      QStringLiteral("BRUNO FALECIDO|05/06/2022|31|~|~|~")};
    QTest::newRow("rol separado")
        << Inativo::RolSeparado << QStringLiteral("DRMembros")
        << cabecalho(6) + QStringList{QStringLiteral("M E M B R O S   R O L   S E P A R A D O") + m, m,
                                      QStringLiteral("NOME DO MEMBRO|DATA ROL SEPARADO|Nº. ATA|~|~|~"),
                                      QStringLiteral("DÉBORA ROL SEPARADO|07/08/2019|7|~|~|~")};
    QTest::newRow("falecidos")
        << Inativo::Falecidos << QStringLiteral("DRMembros")
        << cabecalho(6) + QStringList{QStringLiteral("M E M B R O S   F A L E C I D O S") + m, m,
                                      QStringLiteral("NOME DO MEMBRO|DATA FALECIMENTO|Nº. ATA|~|~|~"),
                                      QStringLiteral("BRUNO FALECIDO|05/06/2022|31|~|~|~")};
    QTest::newRow("disciplina")
        << Inativo::Disciplina << QStringLiteral("DRMembros")
        << cabecalho(6) + QStringList{QStringLiteral("M E M B R O S   E M  D I S C I P L I N A") + m, m,
                                      QStringLiteral("NOME DO MEMBRO|DATA DISCIPLINA|Nº. ATA|~|~|~"),
                                      QStringLiteral("EDUARDO EM DISCIPLINA|09/10/2023|21|~|~|~")};
}

void TestSituacao::impressao()
{
    QFETCH(Inativo, tipo);
    QFETCH(QString, layout);
    QFETCH(QStringList, linhas);
    const TipoInativo &t = tipoInativo(tipo);
    auto l = novaLista(7);
    // Starts from an empty list: the print loads the kind's rows itself and returns true once the
    // preview is shown.
    QVERIFY(imprimeInativos(t, *l, igreja()));
    QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
    QCOMPARE(tela->reports, QStringList{layout});
    QCOMPARE(tela->previews.constFirst().title,
             layout == QLatin1String("DRPastores") ? QStringLiteral("Pastores") : QStringLiteral("Membros"));
    const QString tabela = layout == QLatin1String("DRPastores") ? QStringLiteral("TBRelPastores")
                                                                  : QStringLiteral("TBRelMembros");
    const QStringList gravadas = preparo(tabela);
    QCOMPARE(gravadas.size(), linhas.size());
    // Compared row by row so that a failure names the first row that differs.
    for (int i = 0; i < linhas.size(); ++i)
        QCOMPARE(gravadas.at(i), linhas.at(i));
    // The titles' letter spacing, counted.
    const QMap<Inativo, int> tamanhos = {{Inativo::ExPastores, 23}, {Inativo::Transferidos, 39},
                                         {Inativo::Excluidos, 33},  {Inativo::RolSeparado, 39},
                                         {Inativo::Falecidos, 33},  {Inativo::Disciplina, 40}};
    // "E X  -  P A S T O R E S" counts 23: the 15 characters of the spaced word, plus "E X", the
    // dash, and the two double spaces around the dash.
    QCOMPARE(t.titulo.size(), tamanhos.value(tipo));
    QVERIFY(!cn().isOpen()); // the preview's close step closed the connection
}

// The list holds one disciplined member. Then every discipline flag is cleared, so the print's
// reload finds nobody, shows kGuardaMembros, returns false, produces no report and leaves the list
// empty.
void TestSituacao::disciplinaVaziaNaHora()
{
    auto l = novaLista(7);
    carregaInativos(tipoInativo(Inativo::Disciplina), *l);
    QCOMPARE(l->linhas(), 1);
    pasta->exec(QStringLiteral("UPDATE TBMembros SET disciplina = '0'"));
    QVERIFY(!imprimeInativos(tipoInativo(Inativo::Disciplina), *l, igreja()));
    QCOMPARE(tela->lastText(), kGuardaMembros);
    QVERIFY(tela->reports.isEmpty());
    QCOMPARE(l->linhas(), 0);
}

// Printing the same kind twice stages the same rows, so each print replaces the table's contents
// rather than adding to them.
void TestSituacao::segundaImpressao()
{
    auto l = novaLista(7);
    imprimeInativos(tipoInativo(Inativo::Transferidos), *l, igreja());
    const QStringList primeira = preparo(QStringLiteral("TBRelMembros"));
    imprimeInativos(tipoInativo(Inativo::Transferidos), *l, igreja());
    QCOMPARE(preparo(QStringLiteral("TBRelMembros")), primeira);
    // Another report into the same table leaves none of the first one's rows.
    auto rol = novaLista(7);
    imprimeInativos(tipoInativo(Inativo::RolSeparado), *rol, igreja());
    // 9 = 5 heading rows, the title, a blank row, the column names and the one separated member.
    QCOMPARE(preparo(QStringLiteral("TBRelMembros")).size(), 9);
    // Three prints, all on the members layout.
    QCOMPARE(tela->reports, QStringList(3, QStringLiteral("DRMembros")));
}

// Two excluded members: one with a 500-character name and an awkward minutes number, and one with
// only the flags set.
void TestSituacao::valoresDificeis()
{
    // A 500-character accented name, minutes numbers with accents, quotes and
    // wildcards, and a member whose every other column is null.
    const QString longo = QStringLiteral("JOSÉ ").repeated(100);
    pasta->exec(QStringLiteral("DELETE FROM TBMembros"));
    insere(*pasta, QStringLiteral("TBMembros"),
           {{QStringLiteral("Membro"), longo}, {QStringLiteral("Ativo"), QStringLiteral("NÃO")},
            {QStringLiteral("excluido"), QStringLiteral("SIM")},
            {QStringLiteral("DataExclusão"), QStringLiteral("31/12/2025")},
            {QStringLiteral("AtaExclusão"), QStringLiteral("Nº 12/ção 'ÚÇ' %_")}});
    insere(*pasta, QStringLiteral("TBMembros"),
           {{QStringLiteral("Ativo"), QStringLiteral("NÃO")}, {QStringLiteral("excluido"), QStringLiteral("SIM")}});
    auto l = novaLista(7);
    QVERIFY(imprimeInativos(tipoInativo(Inativo::Excluidos), *l, igreja()));
    QCOMPARE(tela->reports, QStringList{QStringLiteral("DRMembros")});
    // Skips the 8 rows ahead of the data. The member with null columns sorts first and stages
    // three empty fields followed by the "~" padding.
    QCOMPARE(preparo(QStringLiteral("TBRelMembros")).mid(8),
             (QStringList{QStringLiteral("|||~|~|~"), longo + QStringLiteral("|31/12/2025|Nº 12/ção 'ÚÇ' %_|~|~|~")}));
    const QString texto = textoDaPrevia(tela->previews.constFirst());
    // The extractor closes up the title's letter spacing.
    QVERIFY2(QString(texto).remove(QLatin1Char(' ')).contains(QStringLiteral("MEMBROSEXCLUÍDOS")), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("DATA EXCLUSÃO")));
    QVERIFY(texto.contains(QStringLiteral("PRESBITÉRIO DE VITÓRIA")));
    // Its beginning on two lines, far short of 500 characters, not cut
    // silently: the second ends in "…". Its date and minutes read in its
    // row: beside a line of it, or on a line of their own right after.
    const QStringList comNome = texto.split(QLatin1Char('\n')).filter(QStringLiteral("JOSÉ"));
    // The long name takes exactly two lines of the preview text.
    QCOMPARE(comNome.size(), 2);
    // Fewer than 60 of the 100 repetitions are printed, so the name is cut.
    QVERIFY(comNome.join(QLatin1Char(' ')).count(QStringLiteral("JOSÉ")) < 60);
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // Three lines from the first name line are enough for both name lines plus a line for the date
    // and minutes.
    linhas = linhas.mid(linhas.indexOf(comNome.at(0)), 3);
    const QRegularExpression vizinhos(QStringLiteral("\\s*31/12/2025\\s+Nº 12/ção 'ÚÇ' %_\\s*$"));
    // QStringList::indexOf with a regular expression needs the whole line to match, so ".*" lets
    // the name come before the values.
    const int comVizinhos = linhas.indexOf(QRegularExpression(QStringLiteral(".*") + vizinhos.pattern()));
    QVERIFY2(comVizinhos >= 0, qPrintable(linhas.join(QLatin1Char('\n'))));
    // Removes the date and minutes and drops any line left empty, so the two name lines remain
    // whether the values sat beside them or below.
    linhas[comVizinhos].remove(vizinhos);
    linhas.removeAll(QString());
    // The first name line holds only whole words.
    QVERIFY2(linhas.at(0).contains(QRegularExpression(QStringLiteral("^\\s*(JOSÉ )+JOSÉ\\s*$"))),
             qPrintable(linhas.at(0)));
    // The second name line may end in a cut word and finishes with the ellipsis.
    QVERIFY2(linhas.at(1).contains(QRegularExpression(QStringLiteral("^\\s*(JOSÉ ?)+[JOSÉ]*…\\s*$"))),
             qPrintable(linhas.at(1)));
}

// Transfers to churches whose names begin alike, by members whose names
// differ only inside, with apostrophes and accented minutes numbers: every
// value reads whole from the PDF, apart from its neighbours, none cut.
void TestSituacao::destinoLongoInteiro()
{
    // Leaves only the three transferred members inserted below.
    pasta->exec(QStringLiteral("DELETE FROM TBMembros"));
    // Each row holds name, date, minutes and destination, in the order the insert below uses them.
    const QList<QStringList> transferidos = {
        {longos::nomes().at(0), QStringLiteral("01/02/2020"), QStringLiteral("Nº 12/CONCEIÇÃO"), longos::destinos().at(0)},
        {longos::nomes().at(1), QStringLiteral("03/04/2021"), QStringLiteral("13"), longos::destinos().at(1)},
        {longos::nomes().at(2), QStringLiteral("05/06/2022"), QStringLiteral("Nº 1.234/2022"),
         QStringLiteral("IGREJA PRESBITERIANA D'ÁGUA BOA EM CACHOEIRO DE ITAPEMIRIM - ES")}};
    for (const QStringList &t : transferidos)
        insere(*pasta, QStringLiteral("TBMembros"),
               {{QStringLiteral("Membro"), t.at(0)}, {QStringLiteral("Ativo"), QStringLiteral("NÃO")},
                {QStringLiteral("Transferido"), QStringLiteral("SIM")}, {QStringLiteral("DataTransferecia"), t.at(1)},
                {QStringLiteral("AtaTransferencia"), t.at(2)}, {QStringLiteral("Destino"), t.at(3)}});
    auto l = novaLista(7);
    QVERIFY(imprimeInativos(tipoInativo(Inativo::Transferidos), *l, igreja()));
    const QString texto = textoDaPrevia(tela->previews.constFirst());
    // The preview's text is split into lines for leInteiro.
    const QStringList linhas = linhasPdf(texto);
    // No value is cut anywhere in the preview.
    QVERIFY2(!texto.contains(QStringLiteral("…")), qPrintable(texto));
    // Every field of every row must read whole from the lines.
    for (const QStringList &t : transferidos)
        for (const QString &v : t)
            QVERIFY2(leInteiro(linhas, v), qPrintable(v + QStringLiteral(" in\n") + texto));
}

void TestSituacao::fichaVazia()
{
    // Only the name: every other sub-item empty, or missing altogether.
    QVERIFY(imprimeFicha({QStringList{QStringLiteral("PEDRO SEM DADOS")}}, false, igreja()));
    // One value for each of the 22 labels, all empty except the two set below.
    QStringList valores(22, QString());
    valores[0] = QStringLiteral("PEDRO SEM DADOS");
    // The birth-date row is still assembled from empty day, month and year, leaving only its
    // joining words.
    valores[6] = QStringLiteral(" de  de ");
    QStringList esperadas = abertura();
    // The seven opening rows come first, then one "label|value" row per label.
    for (int i = 0; i < 22; ++i)
        esperadas << rotulos().at(i) + QLatin1Char('|') + valores.at(i);
    QCOMPARE(dados(), esperadas);
    // Empty values are written as empty texts, not left unset.
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBRelDados WHERE Dados IS NULL")), QStringLiteral("7"));
}

void TestSituacao::fichaDificil()
{
    const QString longo = QStringLiteral("CONCEIÇÃO ").repeated(50);
    QStringList e = entrada(longo, QStringLiteral("3"), QStringLiteral("MARÇO"), QStringLiteral("1999"));
    // A field of about 500 characters, with an apostrophe and the wildcards % and _, compared
    // below against the sheet's mother row.
    e[5] = QStringLiteral("ÚRSULA D'ÁVILA %_ ") + QStringLiteral("Ç").repeated(480);
    QVERIFY(imprimeFicha({e}, false, igreja()));
    const QStringList reais = dados();
    // 29 = 7 opening rows + 22 label rows.
    QCOMPARE(reais.size(), 29);
    // The staging table keeps the long name whole; only the printed page shortens it.
    QCOMPARE(reais.at(7), QStringLiteral("NOME DO MEMBRO:|") + longo);
    QCOMPARE(reais.at(10), QStringLiteral("NOME DA MÃE:|") + e[5]);
    const QString texto = textoDaPrevia(tela->previews.constFirst());
    // Every label reaches the preview.
    for (const QString &r : rotulos())
        QVERIFY2(texto.contains(r), qPrintable(r));
    QVERIFY(texto.contains(QStringLiteral("DADOS DE MEMBRO")));
    QVERIFY(texto.contains(QStringLiteral("3 de MARÇO de 1999")));
    // Two lines of its beginning, the second ending in "…".
    const QStringList comNome = texto.split(QLatin1Char('\n')).filter(QStringLiteral("CONCEIÇÃO"));
    QCOMPARE(comNome.size(), 2);
    // Fewer than 25 of the 50 repetitions are printed, so the name is cut on the page.
    QVERIFY(comNome.join(QLatin1Char(' ')).count(QStringLiteral("CONCEIÇÃO")) < 25);
    QVERIFY2(comNome.at(1).trimmed().endsWith(QStringLiteral("…")), qPrintable(comNome.at(1)));
}

QTEST_MAIN(TestSituacao)
#include "test_situacao.moc"
