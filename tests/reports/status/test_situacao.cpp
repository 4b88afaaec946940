// The member-status lists and prints and the member sheet's rows, against a
// real database: each kind's list from the flags, the staging rows of each
// print, the guard, the print reading the database afresh, the filled and
// blank sheets, each entry's own birth date, empty and awkward values.

#include "situacao_teste.h"

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Members whose flags sort them into the lists, and some that no list takes.
void semeiaMembros(TestFolder &tf)
{
    const QString sim = QStringLiteral("SIM");
    const QString nao = QStringLiteral("NÃO");
    auto membro = [&tf](int codigo, const QString &nome, const Colunas &outras) {
        Colunas c{{QStringLiteral("codigo"), codigo}, {QStringLiteral("Membro"), nome}};
        insere(tf, QStringLiteral("TBMembros"), c + outras);
    };
    membro(1, QStringLiteral("CARLOS TRANSFERIDO"),
           {{QStringLiteral("Ativo"), nao}, {QStringLiteral("Transferido"), sim}, {QStringLiteral("excluido"), nao},
            {QStringLiteral("falecido"), QStringLiteral("0")}, {QStringLiteral("disciplina"), QStringLiteral("0")},
            {QStringLiteral("DataTransferecia"), QStringLiteral("01/02/2020")},
            {QStringLiteral("AtaTransferencia"), QStringLiteral("12")},
            {QStringLiteral("Destino"), QStringLiteral("IP CENTRAL DE VITÓRIA")}});
    // Transferred and excluded: in both lists; no transfer date, minutes or destination.
    membro(2, QStringLiteral("ANA TRANSFERIDA E EXCLUÍDA"),
           {{QStringLiteral("Ativo"), nao}, {QStringLiteral("Transferido"), sim}, {QStringLiteral("excluido"), sim},
            {QStringLiteral("DataExclusão"), QStringLiteral("03/04/2021")},
            {QStringLiteral("AtaExclusão"), QStringLiteral("13")}});
    // The death's minutes number stands in AtaExclusão.
    membro(3, QStringLiteral("BRUNO FALECIDO"),
           {{QStringLiteral("Ativo"), nao}, {QStringLiteral("excluido"), sim}, {QStringLiteral("falecido"), QStringLiteral("1")},
            {QStringLiteral("DataExclusão"), QStringLiteral("05/06/2022")},
            {QStringLiteral("AtaExclusão"), QStringLiteral("31")}, {QStringLiteral("AtaDisciplina"), QStringLiteral("99")}});
    membro(4, QStringLiteral("DÉBORA ROL SEPARADO"),
           {{QStringLiteral("Ativo"), nao}, {QStringLiteral("RolSeparado"), sim},
            {QStringLiteral("DataRol"), QStringLiteral("07/08/2019")}, {QStringLiteral("AtaRol"), QStringLiteral("7")}});
    membro(5, QStringLiteral("EDUARDO EM DISCIPLINA"),
           {{QStringLiteral("Ativo"), sim}, {QStringLiteral("disciplina"), QStringLiteral("1")},
            {QStringLiteral("DataExclusão"), QStringLiteral("09/10/2023")},
            {QStringLiteral("AtaExclusão"), QStringLiteral("55")}, {QStringLiteral("AtaDisciplina"), QStringLiteral("21")}});
    // Under discipline but inactive: not in the discipline list.
    membro(6, QStringLiteral("FÁTIMA INATIVA EM DISCIPLINA"),
           {{QStringLiteral("Ativo"), nao}, {QStringLiteral("disciplina"), QStringLiteral("1")},
            {QStringLiteral("Transferido"), nao}, {QStringLiteral("excluido"), nao}});
    // Active: never in the four inactive member lists, whatever its flags.
    membro(7, QStringLiteral("GUSTAVO ATIVO"),
           {{QStringLiteral("Ativo"), sim}, {QStringLiteral("Transferido"), sim}, {QStringLiteral("excluido"), sim},
            {QStringLiteral("RolSeparado"), sim}, {QStringLiteral("falecido"), QStringLiteral("1")},
            {QStringLiteral("disciplina"), QStringLiteral("0")}});
    // Every flag null: in no list.
    membro(8, QStringLiteral("HELENA SEM FLAGS"), {});
    // Lower-case flags: the database's comparison ignores case, accents included.
    membro(9, QStringLiteral("íris minúscula"),
           {{QStringLiteral("Ativo"), QStringLiteral("não")}, {QStringLiteral("Transferido"), QStringLiteral("sim")},
            {QStringLiteral("DataTransferecia"), QStringLiteral("10/10/2010")}});
    // Reactivated after the separate roll: keeps RolSeparado, leaves the list.
    membro(10, QStringLiteral("JOÃO REATIVADO"), {{QStringLiteral("Ativo"), sim}, {QStringLiteral("RolSeparado"), sim}});
}

void semeiaPastores(TestFolder &tf)
{
    auto pastor = [&tf](int codigo, const QString &nome, const QString &ativo, const Colunas &outras) {
        insere(tf, QStringLiteral("TBPastores"),
               Colunas{{QStringLiteral("codigo"), codigo}, {QStringLiteral("Pastor"), nome},
                       {QStringLiteral("Ativo"), ativo}} + outras);
    };
    pastor(1, QStringLiteral("REV. SERVINDO"), QStringLiteral("SIM"),
           {{QStringLiteral("Campo"), QStringLiteral("SEDE")}, {QStringLiteral("Titularidade"), QStringLiteral("TITULAR")},
            {QStringLiteral("Inicio"), QStringLiteral("2020")}, {QStringLiteral("final"), QStringLiteral("2030")}});
    pastor(2, QStringLiteral("REV. ANTIGO"), QStringLiteral("NÃO"),
           {{QStringLiteral("Campo"), QStringLiteral("SEDE")}, {QStringLiteral("Titularidade"), QStringLiteral("TITULAR")},
            {QStringLiteral("Inicio"), QStringLiteral("1990")}, {QStringLiteral("final"), QStringLiteral("2000")}});
    pastor(3, QStringLiteral("REV. ÁLVARO"), QStringLiteral("NÃO"),
           {{QStringLiteral("Campo"), QStringLiteral("JARDIM")}, {QStringLiteral("Titularidade"), QStringLiteral("AUXILIAR")},
            {QStringLiteral("Inicio"), QStringLiteral("2001")}});
}

// The five header rows of a staging table of `n` columns.
QStringList cabecalho(int n)
{
    const QString resto = QStringLiteral("|~").repeated(n - 1);
    QStringList l{resto};
    for (const QString &linha : linhasIgreja())
        l << linha + resto;
    return l;
}


} // namespace

namespace {

// A list shaped as the report window's hidden lists: key, then columns,
// sorted by the name in column 1.
std::unique_ptr<ListaRegistros> novaLista(int colunas)
{
    QList<ColunaLista> c;
    for (int i = 0; i < colunas; ++i)
        c << ColunaLista{QString(), 1440};
    auto l = std::make_unique<ListaRegistros>(c);
    l->defineOrdem(1, Qt::AscendingOrder);
    return l;
}

Igreja igreja()
{
    return {linhasIgreja().at(0), linhasIgreja().at(1), linhasIgreja().at(2), linhasIgreja().at(3)};
}

const QString kGuardaFicha =
    QStringLiteral("Não há relatório na lista. Defina o membro ou se deseja ficha em branco.");

// The seven opening rows of every sheet.
QStringList abertura()
{
    QStringList l{QStringLiteral("|~")};
    for (const QString &linha : linhasIgreja())
        l << linha + QStringLiteral("|~");
    l << QString(88, QLatin1Char('_')) + QStringLiteral("|~") << QStringLiteral("|~");
    return l;
}

const QStringList &rotulos()
{
    static const QStringList r = {
        QStringLiteral("NOME DO MEMBRO:"), QStringLiteral("SEXO: (M=MASCULINO / F=FEMININO):"),
        QStringLiteral("NOME DO PAI:"), QStringLiteral("NOME DA MÃE:"), QStringLiteral("NATURALIDADE:"),
        QStringLiteral("NACIONALIDADE:"), QStringLiteral("DATA DE NASCIMENTO:"), QStringLiteral("PROFISSÃO:"),
        QStringLiteral("ALFABETIZAÇÃO:"), QStringLiteral("ESTADO CIVIL:"), QStringLiteral("CÔNJUGE:"),
        QStringLiteral("ENDEREÇO: RUA:"), QStringLiteral("BAIRRO:"), QStringLiteral("CIDADE:"),
        QStringLiteral("TELEFONE:"), QStringLiteral("CELULAR:"), QStringLiteral("E.MAIL:"),
        QStringLiteral("MEMBRO PROFESSO?::"), QStringLiteral("ONDE CONGREGA:"), QStringLiteral("DATA DO CADASTRO:"),
        QStringLiteral("NÚMERO DO REGISTRO:"), QStringLiteral("NÚMERO DA ATA DE ARROLAMENTO:")};
    return r;
}

// A LstDados entry: sub-items 1 to 24.
QStringList entrada(const QString &nome, const QString &dia, const QString &mes, const QString &ano,
                    const QString &pai = QStringLiteral("JOSÉ DA SILVA"))
{
    return {nome, dia, mes, ano, pai, QStringLiteral("ANA DA SILVA"), QStringLiteral("CASADO"),
            QStringLiteral("RUA DAS FLORES, 10"), QStringLiteral("CENTRO"), QStringLiteral("VITÓRIA"),
            QStringLiteral("(27)3333-4444"), QStringLiteral("(27)99988-7766"), QStringLiteral("maria@example.invalid"),
            QStringLiteral("PROFESSORA"), QStringLiteral("SUPERIOR"), QStringLiteral("BRASILEIRA"),
            QStringLiteral("SIM"), QStringLiteral("SEDE"), QStringLiteral("02/03/2015"), QStringLiteral("1.234"),
            QStringLiteral("SERRA"), QStringLiteral("F"), QStringLiteral("45"), QStringLiteral("PAULO SOUZA")};
}

// The 22 rows of an entry, in label order.
QStringList linhasEntrada(const QStringList &e)
{
    const QStringList valores = {e[0],  e[21], e[4],  e[5],  e[20], e[15], e[1] + QStringLiteral(" de ") + e[2] +
                                 QStringLiteral(" de ") + e[3], e[13], e[14], e[6],  e[23], e[7],  e[8],
                                 e[9],  e[10], e[11], e[12], e[16], e[17], e[18], e[19], e[22]};
    QStringList l;
    for (int i = 0; i < rotulos().size(); ++i)
        l << rotulos().at(i) + QLatin1Char('|') + valores.at(i);
    return l;
}

} // namespace

Q_DECLARE_METATYPE(Inativo)

class TestSituacao : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listas_data();
    void listas();
    void impressao_data();
    void impressao();
    void guarda_data();
    void guarda();
    void exPastoresNaoImprimeAtivos();
    void impressaoReleBanco();
    void disciplinaVaziaNaHora();
    void segundaImpressao();
    void valoresDificeis();
    void fichaPreenchida();
    void fichaEmBranco();
    void fichaSemMembro();
    void doisMembrosMesmoNome();
    void fichaVazia();
    void fichaDificil();

private:
    QStringList dados() { return linhasPreparo(*tf, QStringLiteral("TBRelDados")); }

    std::unique_ptr<TestFolder> tf;
    std::unique_ptr<ScriptedUi> ui;
};

void TestSituacao::init()
{
    tf = std::make_unique<TestFolder>();
    ui = std::make_unique<ScriptedUi>();
    preparaBanco(*tf);
    semeiaMembros(*tf);
    semeiaPastores(*tf);
}

void TestSituacao::cleanup()
{
    ui.reset();
    tf.reset();
}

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

void TestSituacao::listas()
{
    QFETCH(Inativo, tipo);
    QFETCH(QString, carregador);
    QFETCH(QStringList, linhas);
    const TipoInativo &t = tipoInativo(tipo);
    QCOMPARE(t.carregador, carregador);
    const int colunas = static_cast<int>(linhas.constFirst().count(QLatin1Char('|'))) + 1;
    auto l = novaLista(7);
    l->adicionaLinha({QStringLiteral("99"), QStringLiteral("DE UMA CARGA ANTERIOR")});
    carregaInativos(t, *l);
    QCOMPARE(conteudo(*l, colunas), linhas);
    QVERIFY(!cn().isOpen());
}

void TestSituacao::impressao_data()
{
    QTest::addColumn<Inativo>("tipo");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("linhas");

    const QString m = QStringLiteral("|~|~|~|~|~");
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
    QVERIFY(imprimeInativos(t, *l, igreja()));
    QVERIFY2(ui->messages.isEmpty(), qPrintable(ui->lastText()));
    QCOMPARE(ui->reports, QStringList{layout});
    QCOMPARE(ui->previews.constFirst().title,
             layout == QLatin1String("DRPastores") ? QStringLiteral("Pastores") : QStringLiteral("Membros"));
    const QString tabela = layout == QLatin1String("DRPastores") ? QStringLiteral("TBRelPastores")
                                                                  : QStringLiteral("TBRelMembros");
    const QStringList gravadas = linhasPreparo(*tf, tabela);
    QCOMPARE(gravadas.size(), linhas.size());
    for (int i = 0; i < linhas.size(); ++i)
        QCOMPARE(gravadas.at(i), linhas.at(i));
    // The titles' letter spacing, counted.
    const QMap<Inativo, int> tamanhos = {{Inativo::ExPastores, 23}, {Inativo::Transferidos, 39},
                                         {Inativo::Excluidos, 33},  {Inativo::RolSeparado, 39},
                                         {Inativo::Falecidos, 33},  {Inativo::Disciplina, 40}};
    QCOMPARE(t.titulo.size(), tamanhos.value(tipo));
    QVERIFY(!cn().isOpen()); // the preview's close step closed the connection
}

void TestSituacao::guarda_data()
{
    QTest::addColumn<Inativo>("tipo");
    QTest::addColumn<QString>("texto");
    const QString membros = QStringLiteral("Não há relatório na lista. Clique no ícone Inativos.");
    QTest::newRow("ex-pastores") << Inativo::ExPastores
                                 << QStringLiteral("Não há relatório na lista. Clique no ícone Pastores.");
    QTest::newRow("transferidos") << Inativo::Transferidos << membros;
    QTest::newRow("excluídos") << Inativo::Excluidos << membros;
    QTest::newRow("rol separado") << Inativo::RolSeparado << membros;
    QTest::newRow("falecidos") << Inativo::Falecidos << membros;
    QTest::newRow("disciplina") << Inativo::Disciplina << membros;
}

void TestSituacao::guarda()
{
    QFETCH(Inativo, tipo);
    QFETCH(QString, texto);
    tf->exec(QStringLiteral("DELETE FROM TBMembros"));
    tf->exec(QStringLiteral("DELETE FROM TBPastores"));
    tf->exec(QStringLiteral("INSERT INTO TBRelMembros (Membro) VALUES ('ANTES')"));
    tf->exec(QStringLiteral("INSERT INTO TBRelPastores (Pastor) VALUES ('ANTES')"));
    auto l = novaLista(7);
    QVERIFY(!imprimeInativos(tipoInativo(tipo), *l, igreja()));
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(ui->messages[0].text, texto);
    QCOMPARE(ui->messages[0].icon, MsgIcon::Information);
    QCOMPARE(ui->messages[0].buttons, MsgButtons::Ok);
    QVERIFY(ui->reports.isEmpty());
    QCOMPARE(linhasPreparo(*tf, QStringLiteral("TBRelMembros")), QStringList{QStringLiteral("ANTES|~|~|~|~|~")});
    QCOMPARE(linhasPreparo(*tf, QStringLiteral("TBRelPastores")), QStringList{QStringLiteral("ANTES|~|~|~|~")});
}

void TestSituacao::exPastoresNaoImprimeAtivos()
{
    // The pastors' list shares LstPastores and leaves the serving pastors in
    // it; the former-pastor print fills it with the former pastors again.
    auto l = novaLista(6);
    l->adicionaLinha({QStringLiteral("1"), QStringLiteral("REV. SERVINDO"), QStringLiteral("SEDE"),
                      QStringLiteral("TITULAR"), QStringLiteral("2020"), QStringLiteral("2030")});
    QVERIFY(imprimeInativos(tipoInativo(Inativo::ExPastores), *l, igreja()));
    QCOMPARE(linhasPreparo(*tf, QStringLiteral("TBRelPastores")).mid(11),
             (QStringList{QStringLiteral("REV. ÁLVARO|JARDIM|AUXILIAR|2001|"),
                          QStringLiteral("REV. ANTIGO|SEDE|TITULAR|1990|2000")}));
    QCOMPARE(conteudo(*l, 2), (QStringList{QStringLiteral("3|REV. ÁLVARO"), QStringLiteral("2|REV. ANTIGO")}));
}

void TestSituacao::impressaoReleBanco()
{
    // Loaded, then a member excluded and another reactivated before the press.
    auto l = novaLista(7);
    carregaInativos(tipoInativo(Inativo::Excluidos), *l);
    tf->exec(QStringLiteral("UPDATE TBMembros SET Ativo = 'NÃO', excluido = 'SIM', \"DataExclusão\" = "
                            "'01/12/2026', \"AtaExclusão\" = '77' WHERE codigo = 8"));
    tf->exec(QStringLiteral("UPDATE TBMembros SET Ativo = 'SIM', excluido = 'NÃO' WHERE codigo = 2"));
    QVERIFY(imprimeInativos(tipoInativo(Inativo::Excluidos), *l, igreja()));
    QCOMPARE(linhasPreparo(*tf, QStringLiteral("TBRelMembros")).mid(8),
             (QStringList{QStringLiteral("BRUNO FALECIDO|05/06/2022|31|~|~|~"),
                          QStringLiteral("HELENA SEM FLAGS|01/12/2026|77|~|~|~")}));
}

void TestSituacao::disciplinaVaziaNaHora()
{
    auto l = novaLista(7);
    carregaInativos(tipoInativo(Inativo::Disciplina), *l);
    QCOMPARE(l->linhas(), 1);
    tf->exec(QStringLiteral("UPDATE TBMembros SET disciplina = '0'"));
    QVERIFY(!imprimeInativos(tipoInativo(Inativo::Disciplina), *l, igreja()));
    QCOMPARE(ui->lastText(), QStringLiteral("Não há relatório na lista. Clique no ícone Inativos."));
    QVERIFY(ui->reports.isEmpty());
    QCOMPARE(l->linhas(), 0);
}

void TestSituacao::segundaImpressao()
{
    auto l = novaLista(7);
    imprimeInativos(tipoInativo(Inativo::Transferidos), *l, igreja());
    const QStringList primeira = linhasPreparo(*tf, QStringLiteral("TBRelMembros"));
    imprimeInativos(tipoInativo(Inativo::Transferidos), *l, igreja());
    QCOMPARE(linhasPreparo(*tf, QStringLiteral("TBRelMembros")), primeira);
    // Another report into the same table leaves none of the first one's rows.
    auto rol = novaLista(7);
    imprimeInativos(tipoInativo(Inativo::RolSeparado), *rol, igreja());
    QCOMPARE(linhasPreparo(*tf, QStringLiteral("TBRelMembros")).size(), 9);
    QCOMPARE(ui->reports, QStringList(3, QStringLiteral("DRMembros")));
}

void TestSituacao::valoresDificeis()
{
    // A 500-character accented name, minutes numbers with accents, quotes and
    // wildcards, and a member whose every other column is null.
    const QString longo = QStringLiteral("JOSÉ ").repeated(100);
    tf->exec(QStringLiteral("DELETE FROM TBMembros"));
    insere(*tf, QStringLiteral("TBMembros"),
           {{QStringLiteral("Membro"), longo}, {QStringLiteral("Ativo"), QStringLiteral("NÃO")},
            {QStringLiteral("excluido"), QStringLiteral("SIM")},
            {QStringLiteral("DataExclusão"), QStringLiteral("31/12/2025")},
            {QStringLiteral("AtaExclusão"), QStringLiteral("Nº 12/ção 'ÚÇ' %_")}});
    insere(*tf, QStringLiteral("TBMembros"),
           {{QStringLiteral("Ativo"), QStringLiteral("NÃO")}, {QStringLiteral("excluido"), QStringLiteral("SIM")}});
    auto l = novaLista(7);
    QVERIFY(imprimeInativos(tipoInativo(Inativo::Excluidos), *l, igreja()));
    QCOMPARE(ui->reports, QStringList{QStringLiteral("DRMembros")});
    QCOMPARE(linhasPreparo(*tf, QStringLiteral("TBRelMembros")).mid(8),
             (QStringList{QStringLiteral("|||~|~|~"), longo + QStringLiteral("|31/12/2025|Nº 12/ção 'ÚÇ' %_|~|~|~")}));
    const QString texto = textoDaPrevia(ui->previews.constFirst());
    // The extractor closes up the title's letter spacing.
    QVERIFY2(QString(texto).remove(QLatin1Char(' ')).contains(QStringLiteral("MEMBROSEXCLUÍDOS")), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("DATA EXCLUSÃO")));
    QVERIFY(texto.contains(QStringLiteral("PRESBITÉRIO DE VITÓRIA")));
    // Clipped at its box: the name prints on one line, far short of 500 characters.
    const QStringList comNome = texto.split(QLatin1Char('\n')).filter(QStringLiteral("JOSÉ"));
    QCOMPARE(comNome.size(), 1);
    QVERIFY(comNome.constFirst().count(QStringLiteral("JOSÉ")) < 20);
}

void TestSituacao::fichaPreenchida()
{
    const QStringList e = entrada(QStringLiteral("MARIA DA SILVA"), QStringLiteral("15"), QStringLiteral("MARÇO"),
                                  QStringLiteral("1980"));
    bool depois = false;
    QVERIFY(imprimeFicha({e}, false, igreja(), [&depois] { depois = true; }));
    QVERIFY(depois);
    QVERIFY(ui->messages.isEmpty());
    QCOMPARE(ui->reports, QStringList{QStringLiteral("DRDados")});
    QCOMPARE(ui->previews.constFirst().title, QStringLiteral("Dados Para Transferência"));
    const QStringList esperadas = abertura() + linhasEntrada(e);
    QCOMPARE(esperadas.size(), 29);
    const QStringList reais = dados();
    QCOMPARE(reais.size(), esperadas.size());
    for (int i = 0; i < reais.size(); ++i)
        QCOMPARE(reais.at(i), esperadas.at(i));
    QCOMPARE(reais.at(13), QStringLiteral("DATA DE NASCIMENTO:|15 de MARÇO de 1980"));
    QVERIFY(!cn().isOpen());
}

void TestSituacao::fichaEmBranco()
{
    // Blank whatever the list holds, with no guard.
    for (const LinhasLista &entradas : {LinhasLista{}, LinhasLista{entrada(QStringLiteral("X"), {}, {}, {})}}) {
        ui->clear();
        QVERIFY(imprimeFicha(entradas, true, igreja()));
        QVERIFY(ui->messages.isEmpty());
        QStringList esperadas = abertura();
        for (const QString &r : rotulos()) {
            if (r != QStringLiteral("CÔNJUGE:"))
                esperadas << r + QLatin1Char('|') + QString(38, QLatin1Char('_'));
        }
        QCOMPARE(esperadas.size(), 28);
        QCOMPARE(dados(), esperadas);
        QCOMPARE(ui->reports, QStringList{QStringLiteral("DRDados")});
    }
}

void TestSituacao::fichaSemMembro()
{
    tf->exec(QStringLiteral("INSERT INTO TBRelDados (Membro) VALUES ('ANTES')"));
    bool depois = false;
    QVERIFY(!imprimeFicha({}, false, igreja(), [&depois] { depois = true; }));
    QVERIFY(!depois);
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(ui->messages[0].text, kGuardaFicha);
    QCOMPARE(ui->messages[0].icon, MsgIcon::Information);
    QVERIFY(ui->reports.isEmpty());
    QCOMPARE(dados(), abertura()); // the seven opening rows stay
}

void TestSituacao::doisMembrosMesmoNome()
{
    // Each entry's birth date is its own row's, not the first entry's.
    const QStringList a = entrada(QStringLiteral("MARIA DA SILVA"), QStringLiteral("15"), QStringLiteral("MARÇO"),
                                  QStringLiteral("1980"));
    const QStringList b = entrada(QStringLiteral("MARIA DA SILVA"), QStringLiteral("2"), QStringLiteral("DEZEMBRO"),
                                  QStringLiteral("2001"), QStringLiteral("PEDRO SANTOS"));
    QVERIFY(imprimeFicha({a, b}, false, igreja()));
    const QStringList reais = dados();
    QCOMPARE(reais.size(), 7 + 44);
    const QStringList primeira = linhasEntrada(a);
    const QStringList segunda = linhasEntrada(b);
    for (int i = 0; i < 22; ++i) {
        QCOMPARE(reais.at(7 + 2 * i), primeira.at(i));
        QCOMPARE(reais.at(7 + 2 * i + 1), segunda.at(i));
    }
    QCOMPARE(reais.at(7 + 13), QStringLiteral("DATA DE NASCIMENTO:|2 de DEZEMBRO de 2001"));
}

void TestSituacao::fichaVazia()
{
    // Only the name: every other sub-item empty, or missing altogether.
    QVERIFY(imprimeFicha({QStringList{QStringLiteral("PEDRO SEM DADOS")}}, false, igreja()));
    QStringList valores(22, QString());
    valores[0] = QStringLiteral("PEDRO SEM DADOS");
    valores[6] = QStringLiteral(" de  de ");
    QStringList esperadas = abertura();
    for (int i = 0; i < 22; ++i)
        esperadas << rotulos().at(i) + QLatin1Char('|') + valores.at(i);
    QCOMPARE(dados(), esperadas);
    // Empty values are written as empty texts, not left unset.
    QCOMPARE(tf->query(QStringLiteral("SELECT COUNT(*) FROM TBRelDados WHERE Dados IS NULL")), QStringLiteral("7"));
}

void TestSituacao::fichaDificil()
{
    const QString longo = QStringLiteral("CONCEIÇÃO ").repeated(50);
    QStringList e = entrada(longo, QStringLiteral("3"), QStringLiteral("MARÇO"), QStringLiteral("1999"));
    e[5] = QStringLiteral("ÚRSULA D'ÁVILA %_ ") + QStringLiteral("Ç").repeated(480);
    QVERIFY(imprimeFicha({e}, false, igreja()));
    const QStringList reais = dados();
    QCOMPARE(reais.size(), 29);
    QCOMPARE(reais.at(7), QStringLiteral("NOME DO MEMBRO:|") + longo);
    QCOMPARE(reais.at(10), QStringLiteral("NOME DA MÃE:|") + e[5]);
    const QString texto = textoDaPrevia(ui->previews.constFirst());
    for (const QString &r : rotulos())
        QVERIFY2(texto.contains(r), qPrintable(r));
    QVERIFY(texto.contains(QStringLiteral("DADOS DE MEMBRO")));
    QVERIFY(texto.contains(QStringLiteral("3 de MARÇO de 1999")));
    const QStringList comNome = texto.split(QLatin1Char('\n')).filter(QStringLiteral("CONCEIÇÃO"));
    QCOMPARE(comNome.size(), 1); // one line, clipped at its box
    QVERIFY(comNome.constFirst().count(QStringLiteral("CONCEIÇÃO")) < 10);
}

QTEST_MAIN(TestSituacao)
#include "test_situacao.moc"
