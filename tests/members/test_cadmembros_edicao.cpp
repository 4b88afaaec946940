// The member register on stored members: showing one (by name and by row),
// altering it with its movement columns untouched, deleting it, the two ways
// of clearing the form, the sort kept across reloads, and the faults the
// window must not have: a save half written, another member's marriage date,
// an unwritten day code, options left over from the member shown before,
// the duplicate check on the first of a name only, partial list rows, and
// acting on a member the form does not show.

#include "data/schema.h"

#include "membros_teste.h"

#include <QApplication>
#include <QHeaderView>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

const QString kMovimento = QStringLiteral(
    "DataProfesso, AtaProfesso, DataTransferecia, AtaTransferencia, Destino, DataExclusão, AtaExclusão, "
    "RolSeparado, DataRol, AtaRol, AtaDisciplina, ano, Ativo, Transferido, excluido, falecido, disciplina, "
    "contagem, NumeroMes");

Colunas completo(const QString &nome)
{
    return {{QStringLiteral("Membro"), nome},
            {QStringLiteral("Pai"), QStringLiteral("JOSÉ")},
            {QStringLiteral("Ecivil"), QStringLiteral("CASADO")},
            {QStringLiteral("Rua"), QStringLiteral("RUA B")},
            {QStringLiteral("bairro"), QStringLiteral("CENTRO")},
            {QStringLiteral("CIDADE"), QStringLiteral("SERRA")},
            {QStringLiteral("Telefone"), QStringLiteral("2733334444")},
            {QStringLiteral("Celular"), QStringLiteral("(27)99999-8888")},
            {QStringLiteral("Email"), QStringLiteral("a@b.c")},
            {QStringLiteral("profissão"), QStringLiteral("PROFESSORA")},
            {QStringLiteral("alfabetizacao"), QStringLiteral("ALFABETIZADO")},
            {QStringLiteral("Nacionalidade"), QStringLiteral("BRASILEIRA")},
            {QStringLiteral("Professo"), QStringLiteral("SIM")},
            {QStringLiteral("OndeCongrega"), QStringLiteral("JARDIM")},
            {QStringLiteral("dataCadastro"), QStringLiteral("10/01/2000")},
            {QStringLiteral("registro"), QStringLiteral("1.001")},
            {QStringLiteral("Naturalidade"), QStringLiteral("VITÓRIA")},
            {QStringLiteral("AtaArrolamento"), QStringLiteral("12")},
            {QStringLiteral("Sexo"), QStringLiteral("F")},
            {QStringLiteral("Conjuge"), QStringLiteral("PAULO")},
            {QStringLiteral("Dia2"), QStringLiteral("9")},
            {QStringLiteral("Mes2"), QStringLiteral("FEVEREIRO")},
            {QStringLiteral("Ano2"), QStringLiteral("2001")},
            {QStringLiteral("Transferido"), QStringLiteral("NÃO")},
            {QStringLiteral("excluido"), QStringLiteral("NÃO")},
            {QStringLiteral("falecido"), QStringLiteral("0")},
            {QStringLiteral("disciplina"), QStringLiteral("1")},
            {QStringLiteral("contagem"), QStringLiteral("1")},
            {QStringLiteral("DataProfesso"), QStringLiteral("01/01/1999")},
            {QStringLiteral("AtaProfesso"), QStringLiteral("5")},
            {QStringLiteral("DataExclusão"), QStringLiteral("02/02/2020")},
            {QStringLiteral("AtaDisciplina"), QStringLiteral("33")},
            {QStringLiteral("RolSeparado"), QStringLiteral("SIM")},
            {QStringLiteral("ano"), QStringLiteral("2020")},
            {QStringLiteral("NumeroMes"), QStringLiteral("3")}};
}

} // namespace

class TestCadMembrosEdicao : public QObject, public AmbienteMembros {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mostraPorNome();
    void estadoCivilMostrado_data();
    void estadoCivilMostrado();
    void alteraSemTocarMovimento();
    void alteraSemTestes();
    void opcoesVaziasNaoSobram();
    void casamentoNaoPassaAdiante();
    void casamentoDoPickerIntocado();
    void casamentoAposCadastro();
    void casamentoMostrado_data();
    void casamentoMostrado();
    void nascimentoSemData_data();
    void nascimentoSemData();
    void cliqueNoTextoDoNascimento();
    void dataCadastroEmOutraForma_data();
    void dataCadastroEmOutraForma();
    void diaCodigoGravado();
    void falhaDoContador();
    void registroEmLetras();
    void listaAposChecagemCompleta();
    void nomeSemMembroAtivo();
    void excluidoPorFora();
    void exclui_data();
    void exclui();
    void limpar();
    void ordemMantida();
    void fechaDuranteCarga();
    void textosExtremos();
    void anoForaDaTabela();
    void datasDigitadasNoCadastro();
    void datasDigitadasNaAlteracao();
    void dataSemFormaRecusada_data();
    void dataSemFormaRecusada();
    void casamentoOcultoSemForma_data();
    void casamentoOcultoSemForma();
    void rodaNoNascimentoVazio();
    void fechamento();
};

void TestCadMembrosEdicao::init()
{
    novoCadastro();
}

void TestCadMembrosEdicao::cleanup()
{
    fimAmbiente();
}

void TestCadMembrosEdicao::mostraPorNome()
{
    const QString a = semeia(*pasta, completo(QStringLiteral("RUTE")));
    const QString b = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("RUTE")}, {QStringLiteral("Ecivil"), QStringLiteral("SOLTEIRO")}});
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ABEL")}});
    auto w = abre();
    QWidget *j = w.get();
    const int antes = aberturasDB();
    escolheNaLista(combo(j, "CbMembro"), QStringLiteral("RUTE"));
    // The narrowed list, the birth month and the marriage month.
    QCOMPARE(aberturasDB() - antes, 3);
    QCOMPARE(lista(j)->linhas(), 2);
    QCOMPARE(botoes(j), QStringLiteral("-AE"));
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), a);
    QCOMPARE(caixa(j, "txtpai")->text(), QStringLiteral("JOSÉ"));
    QCOMPARE(caixa(j, "txttelefone")->text(), QStringLiteral("(27)3333-4444"));
    QCOMPARE(caixa(j, "txtcelular")->text(), QStringLiteral("(27)99999-8888"));
    QVERIFY(opcao(j, "Option1")->isChecked());
    QVERIFY(caixa(j, "txtconjuge")->isVisible());
    QVERIFY(!caixa(j, "Text2")->isVisible());
    QVERIFY(opcao(j, "Option5")->isChecked());
    QVERIFY(opcao(j, "Opt1professo")->isChecked());
    QVERIFY(opcao(j, "OptionF")->isChecked());
    QVERIFY(opcao(j, "Optcongregacao")->isChecked());
    QVERIFY(combo(j, "CBCongregacao")->isVisible());
    QCOMPARE(combo(j, "CBCongregacao")->currentText(), QStringLiteral("JARDIM"));
    QCOMPARE(data(j, "DTPCadastro")->date(), QDate(2000, 1, 10));
    QCOMPARE(data(j, "DTPicker")->date(), QDate(1980, 3, 5));
    QCOMPARE(data(j, "DTPicker2")->date(), QDate(2001, 2, 9));
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("1.001"));

    // The second row of the name: its own code.
    const int linha = linhaDe(j, b);
    QVERIFY(linha >= 0);
    escolheLinha(lista(j), linha);
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), b);
    QVERIFY(opcao(j, "Option2")->isChecked());
    QVERIFY(!caixa(j, "txtconjuge")->isVisible());
    QVERIFY(tela->messages.isEmpty());
}

void TestCadMembrosEdicao::estadoCivilMostrado_data()
{
    QTest::addColumn<QString>("armazenado");
    QTest::addColumn<QString>("opcaoEscolhida");
    QTest::addColumn<bool>("texto2");
    QTest::addColumn<bool>("conjuge");
    QTest::newRow("CASADA") << QStringLiteral("CASADA") << QStringLiteral("Option1") << false << true;
    QTest::newRow("SOLTEIRO") << QStringLiteral("SOLTEIRO") << QStringLiteral("Option2") << false << false;
    QTest::newRow("VIÚVA") << QStringLiteral("VIÚVA") << QStringLiteral("Option3") << true << false;
    QTest::newRow("empty") << QString() << QStringLiteral("Option3") << true << false;
}

void TestCadMembrosEdicao::estadoCivilMostrado()
{
    QFETCH(QString, armazenado);
    QFETCH(QString, opcaoEscolhida);
    QFETCH(bool, texto2);
    QFETCH(bool, conjuge);
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("LIA")}, {QStringLiteral("Ecivil"), armazenado}});
    auto w = abre();
    escolheLinha(lista(w.get()), 0);
    QVERIFY(opcao(w.get(), opcaoEscolhida.toUtf8().constData())->isChecked());
    QCOMPARE(caixa(w.get(), "Text2")->isVisible(), texto2);
    QCOMPARE(caixa(w.get(), "Text2")->text(), armazenado);
    QCOMPARE(caixa(w.get(), "txtconjuge")->isVisible(), conjuge);
    QCOMPARE(data(w.get(), "DTPicker2")->isVisible(), conjuge);
}

void TestCadMembrosEdicao::alteraSemTocarMovimento()
{
    const QString codigo = semeia(*pasta, completo(QStringLiteral("RUTE")));
    const QString outro = semeia(*pasta, completo(QStringLiteral("OUTRA")));
    const QStringList movimento = pasta->rows(QStringLiteral("SELECT %1 FROM TBMembros WHERE codigo = %2").arg(kMovimento, codigo));
    const QStringList antesOutro = pasta->rows(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = %1").arg(outro));
    pasta->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 7"));
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, codigo));
    caixa(j, "txtcidade")->setText(QStringLiteral("cariacica"));
    nascimento(j, QDate(1980, 3, 6));
    clica(opcao(j, "Opt2professo"));
    tela->clear();
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(textos(*tela).join(QLatin1Char('\n')), QStringLiteral("Alteração cadastral de RUTE efetuada com sucesso"));
    QCOMPARE(tela->messages.last().icon, MsgIcon::Exclamation);
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, CIDADE, Dia1, Mes1, Ano1, Professo, Telefone, Dia2, Mes2, Ano2, "
                                     "dataCadastro, registro, nd, OndeCongrega, alfabetizacao, Sexo FROM TBMembros "
                                     "WHERE codigo = %1")
                          .arg(codigo)),
             QStringList{QStringLiteral("RUTE|CARIACICA|6|MARÇO|1980|NÃO|(27)3333-4444|9|FEVEREIRO|2001|10/01/2000|"
                                        "1.001|F|JARDIM|ALFABETIZADO|F")});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT %1 FROM TBMembros WHERE codigo = %2").arg(kMovimento, codigo)), movimento);
    QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = %1").arg(outro)), antesOutro);
    // The counter is not the alteration's.
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("7"));
    QCOMPARE(botoes(j), QStringLiteral("C--"));
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), QString());
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("8"));
    QCOMPARE(lista(j)->linhas(), 2);
    QVERIFY(!opcao(j, "Option5")->isChecked());
    QVERIFY(opcao(j, "Opt2professo")->isChecked());
}

void TestCadMembrosEdicao::alteraSemTestes()
{
    // No check on alteration: an emptied name is saved as it stands.
    const QString codigo = semeia(*pasta, completo(QStringLiteral("RUTE")));
    auto w = abre();
    escolheLinha(lista(w.get()), 0);
    combo(w.get(), "CbMembro")->setEditText(QString());
    clica(botao(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração cadastral de  efetuada com sucesso"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT Membro IS NULL OR Membro = '' FROM TBMembros WHERE codigo = %1").arg(codigo)),
             QStringLiteral("1"));
}

void TestCadMembrosEdicao::opcoesVaziasNaoSobram()
{
    // The member shown before leaves no literacy, professing or sex behind.
    semeia(*pasta, completo(QStringLiteral("ANA")));
    const QString vazio = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("BIA")}});
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), 0);
    QVERIFY(opcao(j, "Option5")->isChecked());
    escolheLinha(lista(j), linhaDe(j, vazio));
    for (const char *n : {"Option5", "Option4", "Opt1professo", "Opt2professo", "OptionM", "OptionF"})
        QVERIFY2(!opcao(j, n)->isChecked(), n);
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT alfabetizacao IS NULL, Professo IS NULL, Sexo IS NULL FROM TBMembros "
                                     "WHERE codigo = %1")
                          .arg(vazio)),
             QStringList{QStringLiteral("1|1|1")});
}

void TestCadMembrosEdicao::casamentoNaoPassaAdiante()
{
    semeia(*pasta, completo(QStringLiteral("ANA")));
    const QString solteira = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("BIA")}, {QStringLiteral("Ecivil"), QStringLiteral("SOLTEIRO")}});
    auto w = abre();
    QWidget *j = w.get();
    // A married member shown, then a row without a marriage day altered.
    escolheLinha(lista(j), 0);
    QCOMPARE(data(j, "DTPicker2")->date(), QDate(2001, 2, 9));
    escolheLinha(lista(j), linhaDe(j, solteira));
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT coalesce(Dia2,''), coalesce(Mes2,''), coalesce(Ano2,'') FROM TBMembros "
                                     "WHERE codigo = %1")
                          .arg(solteira)),
             QStringList{QStringLiteral("||")});

    // The married member shown, then the form cleared and a new one registered.
    escolheNaLista(combo(j, "CbMembro"), QStringLiteral("ANA"));
    clica(botao(j, "Cmdlimpar"));
    preencheMinimo(j, QStringLiteral("dora"), QDate(1985, 6, 7));
    clica(opcao(j, "Option1"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de DORA efetuado com sucesso"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT coalesce(Dia2,''), coalesce(Mes2,''), coalesce(Ano2,'') FROM TBMembros "
                                     "WHERE Membro = 'DORA'")),
             QStringList{QStringLiteral("||")});
}

void TestCadMembrosEdicao::casamentoDoPickerIntocado()
{
    // An untouched marriage picker stores no date and no design text; a
    // chosen one stores its date.
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("eva"));
    clica(botao(j, "cmdCadMembro"));
    preencheMinimo(j, QStringLiteral("fabio"), QDate(1970, 1, 2));
    clica(opcao(j, "Option1"));
    data(j, "DTPicker2")->setDate(QDate(1999, 12, 31));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, coalesce(Dia2,''), coalesce(Mes2,''), coalesce(Ano2,''), Mes1 "
                                     "FROM TBMembros ORDER BY codigo")),
             (QStringList{QStringLiteral("EVA||||MARÇO"), QStringLiteral("FABIO|31|DEZEMBRO|1999|JANEIRO")}));
}

void TestCadMembrosEdicao::casamentoAposCadastro()
{
    // After a registration "Casado" stays chosen and the marriage picker
    // shows no date: the spouse registered next is stored with none, and a
    // date then typed into the picker is the one stored.
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("paulo d'ávila"));
    clica(opcao(j, "Option1"));
    clicaNaData(data(j, "DTPicker2"), 'd', QStringLiteral("09022001"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de PAULO D'ÁVILA efetuado com sucesso"));
    QVERIFY(opcao(j, "Option1")->isChecked());
    QVERIFY(data(j, "DTPicker2")->isVisible());
    QVERIFY(seletor(j, "DTPicker2")->vazia());
    preencheMinimo(j, QStringLiteral("rute d'ávila"), QDate(1982, 4, 1));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de RUTE D'ÁVILA efetuado com sucesso"));
    preencheMinimo(j, QStringLiteral("joão"), QDate(1983, 5, 2));
    clicaNaData(data(j, "DTPicker2"), 'd', QStringLiteral("10102010"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, coalesce(Dia2,''), coalesce(Mes2,''), coalesce(Ano2,'') "
                                        "FROM TBMembros ORDER BY codigo")),
             (QStringList{QStringLiteral("PAULO D'ÁVILA|9|FEVEREIRO|2001"), QStringLiteral("RUTE D'ÁVILA|||"),
                          QStringLiteral("JOÃO|10|OUTUBRO|2010")}));
}

void TestCadMembrosEdicao::casamentoMostrado_data()
{
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("gravada");
    QTest::newRow("none") << QString() << QString() << QString() << QString() << QStringLiteral("||");
    QTest::newRow("no such day") << QStringLiteral("31") << QStringLiteral("FEVEREIRO") << QStringLiteral("2001")
                                 << QString() << QStringLiteral("31|FEVEREIRO|2001");
    QTest::newRow("letters") << QStringLiteral("x") << QStringLiteral("MARÇO") << QStringLiteral("19a0") << QString()
                             << QStringLiteral("x|MARÇO|19a0");
    QTest::newRow("a date") << QStringLiteral("7") << QStringLiteral("MAIO") << QStringLiteral("1999")
                            << QStringLiteral("07/05/1999") << QStringLiteral("7|MAIO|1999");
}

void TestCadMembrosEdicao::casamentoMostrado()
{
    // A member shown after a married one, by row or by name, shows the
    // marriage date stored, or none; "Alterar" stores what was shown, and
    // keeps a stored text that makes no date.
    QFETCH(QString, dia);
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    QFETCH(QString, mostrada);
    QFETCH(QString, gravada);
    const QString ana = semeia(*pasta, completo(QStringLiteral("ANA")));
    const QString nome = QString(480, QChar(0x00C9)) + QStringLiteral(" D'ÁVILA ÇÃO");
    const QString outro = semeia(*pasta, {{QStringLiteral("Membro"), nome}, {QStringLiteral("Ecivil"), QStringLiteral("CASADO")},
                                          {QStringLiteral("Dia2"), dia}, {QStringLiteral("Mes2"), mes},
                                          {QStringLiteral("Ano2"), ano}});
    const QStringList antesAna = pasta->rows(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = %1").arg(ana));
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, ana));
    QCOMPARE(seletor(j, "DTPicker2")->texto(), QStringLiteral("09/02/2001"));
    escolheLinha(lista(j), linhaDe(j, outro));
    QCOMPARE(seletor(j, "DTPicker2")->texto(), mostrada);
    escolheNaLista(combo(j, "CbMembro"), QStringLiteral("ANA"));
    escolheNaLista(combo(j, "CbMembro"), nome);
    QCOMPARE(seletor(j, "DTPicker2")->texto(), mostrada);
    QVERIFY(data(j, "DTPicker2")->isVisible());
    tela->clear();
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(textos(*tela), QStringList{QStringLiteral("Alteração cadastral de %1 efetuada com sucesso").arg(nome)});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT coalesce(Dia2,''), coalesce(Mes2,''), coalesce(Ano2,''), Membro "
                                        "FROM TBMembros WHERE codigo = %1")
                             .arg(outro)),
             QStringList{gravada + QLatin1Char('|') + nome});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = %1").arg(ana)), antesAna);
    // Cleared, the form shows no marriage date either.
    escolheLinha(lista(j), linhaDe(j, ana));
    clica(botao(j, "Cmdlimpar"));
    QVERIFY(seletor(j, "DTPicker2")->vazia());
}

void TestCadMembrosEdicao::nascimentoSemData_data()
{
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("mes");
    QTest::addColumn<QString>("ano");
    QTest::newRow("none") << QString() << QString() << QString();
    QTest::newRow("empty texts") << QStringLiteral("") << QStringLiteral("") << QStringLiteral("");
    QTest::newRow("no such day") << QStringLiteral("31") << QStringLiteral("FEVEREIRO") << QStringLiteral("2000");
    QTest::newRow("no such month") << QStringLiteral("5") << QStringLiteral("MARCO") << QStringLiteral("1980");
    QTest::newRow("letters") << QStringLiteral("x") << QStringLiteral("MARÇO") << QStringLiteral("19a0");
    QTest::newRow("year beyond the picker") << QStringLiteral("5") << QStringLiteral("MARÇO") << QStringLiteral("99999");
}

void TestCadMembrosEdicao::nascimentoSemData()
{
    // A member whose stored birth date is empty or no date shows no date,
    // not the one of the member shown before, and "Alterar" keeps what is
    // stored: no other member's date, nor its day code.
    QFETCH(QString, dia);
    QFETCH(QString, mes);
    QFETCH(QString, ano);
    const QString antes = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ANA")},
                                          {QStringLiteral("Dia1"), QStringLiteral("4")},
                                          {QStringLiteral("Mes1"), QStringLiteral("JULHO")},
                                          {QStringLiteral("Ano1"), QStringLiteral("1990")}});
    const QString semData = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("O'HARA JOSÉ")},
                                            {QStringLiteral("Dia1"), dia},
                                            {QStringLiteral("Mes1"), mes},
                                            {QStringLiteral("Ano1"), ano},
                                            {QStringLiteral("nd"), QStringLiteral("Q")}});
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, antes));
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT nd FROM TBMembros WHERE codigo = %1").arg(antes)), QStringLiteral("D"));
    escolheLinha(lista(j), linhaDe(j, antes));
    QCOMPARE(seletor(j, "DTPicker")->texto(), QStringLiteral("04/07/1990"));
    escolheLinha(lista(j), linhaDe(j, semData));
    QVERIFY(seletor(j, "DTPicker")->vazia());
    tela->clear();
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(textos(*tela), QStringList{QStringLiteral("Alteração cadastral de O'HARA JOSÉ efetuada com sucesso")});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT coalesce(Dia1,''), coalesce(Mes1,''), coalesce(Ano1,''), "
                                        "coalesce(nd,'') FROM TBMembros WHERE codigo = %1")
                             .arg(semData)),
             QStringList{(QStringList{dia, mes, ano, QStringLiteral("Q")}).join(QLatin1Char('|'))});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Dia1, Mes1, Ano1 FROM TBMembros WHERE codigo = %1").arg(antes)),
             QStringList{QStringLiteral("4|JULHO|1990")});
}

void TestCadMembrosEdicao::cliqueNoTextoDoNascimento()
{
    // A click on the birth picker's text takes the date it shows; a click
    // into a part of it and typed digits change that part; an empty picker
    // gives no date.
    const QString semData = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("SEM DATA")},
                                            {QStringLiteral("Dia1"), QString()}});
    auto w = abre();
    QWidget *j = w.get();
    const auto formulario = [j](const QString &nome) {
        QComboBox *n = combo(j, "CbMembro");
        n->setFocus();
        digita(n->lineEdit(), nome);
        clica(opcao(j, "Opt1professo"));
        clica(opcao(j, "OptionF"));
        clica(opcao(j, "Optsede"));
    };
    nascimento(j, QDate(1990, 7, 4));
    clica(botao(j, "Cmdlimpar"));
    QCOMPARE(data(j, "DTPicker")->date(), QDate(1990, 7, 4));
    formulario(QStringLiteral("lia"));
    clicaNaData(data(j, "DTPicker"), 'y');
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de LIA efetuado com sucesso"));

    // After the save the picker shows today: the month and the year typed over.
    QCOMPARE(data(j, "DTPicker")->date(), QDate(2026, 12, 15));
    formulario(QStringLiteral("mel"));
    clicaNaData(data(j, "DTPicker"), 'M', QStringLiteral("03"));
    clicaNaData(data(j, "DTPicker"), 'y', QStringLiteral("1985"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de MEL efetuado com sucesso"));

    // A member without a date shown, then cleared: the picker shows none and
    // its click gives none, until a date is typed into it.
    escolheNaLista(combo(j, "CbMembro"), QStringLiteral("SEM DATA"));
    clica(botao(j, "Cmdlimpar"));
    QVERIFY(seletor(j, "DTPicker")->vazia());
    formulario(QStringLiteral("noé"));
    clicaNaData(data(j, "DTPicker"), 'd');
    tela->clear();
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(textos(*tela), QStringList{QStringLiteral("Você deve informar a data de nascimento do membro!")});
    clicaNaData(data(j, "DTPicker"), 'd', QStringLiteral("05031980"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de NOÉ efetuado com sucesso"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, Dia1, Mes1, Ano1, nd FROM TBMembros WHERE codigo <> %1 "
                                        "ORDER BY codigo")
                             .arg(semData)),
             (QStringList{QStringLiteral("LIA|4|JULHO|1990|D"), QStringLiteral("MEL|15|MARÇO|1985|O"),
                          QStringLiteral("NOÉ|5|MARÇO|1980|E")}));
}

void TestCadMembrosEdicao::dataCadastroEmOutraForma_data()
{
    QTest::addColumn<QString>("guardada");
    QTest::addColumn<QString>("mostrada");
    QTest::addColumn<QString>("gravada");
    QTest::newRow("one-digit day and month") << QStringLiteral("1/2/2000") << QStringLiteral("01/02/2000")
                                             << QStringLiteral("01/02/2000");
    QTest::newRow("with a time") << QStringLiteral("01-02-2000 00:00:00") << QStringLiteral("01/02/2000")
                                 << QStringLiteral("01/02/2000");
    QTest::newRow("short date") << QStringLiteral("03/04/2005") << QStringLiteral("03/04/2005")
                                << QStringLiteral("03/04/2005");
    // What the picker cannot show stays as stored.
    QTest::newRow("no such day") << QStringLiteral("31/02/2000") << QString() << QStringLiteral("31/02/2000");
    QTest::newRow("year first") << QStringLiteral("2000-02-01") << QString() << QStringLiteral("2000-02-01");
    QTest::newRow("empty") << QStringLiteral("") << QString() << QString();
    QTest::newRow("none") << QString() << QString() << QString();
}

void TestCadMembrosEdicao::dataCadastroEmOutraForma()
{
    // A registration date stored in another written form is shown and kept
    // by "Alterar", not blanked; after a member with another date.
    QFETCH(QString, guardada);
    QFETCH(QString, mostrada);
    QFETCH(QString, gravada);
    const QString ana = semeia(*pasta, completo(QStringLiteral("ANA")));
    const QString outro = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("BIA")},
                                          {QStringLiteral("dataCadastro"), guardada}});
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, ana));
    escolheLinha(lista(j), linhaDe(j, outro));
    QCOMPARE(seletor(j, "DTPCadastro")->texto(), mostrada);
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração cadastral de BIA efetuada com sucesso"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT coalesce(dataCadastro,''), dataCadastro IS NULL FROM TBMembros "
                                        "WHERE codigo = %1")
                             .arg(outro)),
             QStringList{gravada + QLatin1Char('|') + (guardada.isNull() ? QLatin1Char('1') : QLatin1Char('0'))});
    QCOMPARE(seletor(j, "DTPCadastro")->date(), QDate(2026, 12, 15));
}

void TestCadMembrosEdicao::diaCodigoGravado()
{
    // The day code follows the birth day on every save.
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("gil"), QDate(1980, 3, 26));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT nd FROM TBMembros WHERE Membro = 'GIL'")), QStringLiteral("ZA"));
    escolheLinha(lista(j), 0);
    nascimento(j, QDate(1980, 3, 23));
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT nd, Dia1 FROM TBMembros WHERE Membro = 'GIL'")),
             QStringList{QStringLiteral("X|23")});
}

void TestCadMembrosEdicao::falhaDoContador()
{
    // The counter write fails: neither the member nor the counter is written,
    // the error report is shown and the form keeps its input.
    pasta->exec(QStringLiteral("CREATE TRIGGER trava BEFORE UPDATE ON TBNumeracao BEGIN SELECT RAISE(ABORT, "
                            "'contador travado'); END"));
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("heitor"));
    tela->clear();
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages.first().title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
    QCOMPARE(tela->messages.first().icon, MsgIcon::Critical);
    QVERIFY(textos(*tela).first().startsWith(QStringLiteral("erro cmdCadMembro_Click: ")));
    QVERIFY(textos(*tela).first().contains(QStringLiteral("contador travado")));
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("0"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("0"));
    QCOMPARE(combo(j, "CbMembro")->currentText(), QStringLiteral("HEITOR"));
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("1"));
    QVERIFY(opcao(j, "OptionM")->isChecked());
    QVERIFY(!cn().isOpen());
}

void TestCadMembrosEdicao::registroEmLetras()
{
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("ivo"));
    caixa(j, "txtregistro")->setText(QStringLiteral("doze"));
    tela->clear();
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QVERIFY(textos(*tela).first().startsWith(QStringLiteral("erro cmdCadMembro_Click: ")));
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("0"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracao")), QStringLiteral("0"));
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("doze"));
}

void TestCadMembrosEdicao::listaAposChecagemCompleta()
{
    // After a failed check the list shows the members of the name whole:
    // picking one and altering it keeps its other columns.
    const QString codigo = semeia(*pasta, completo(QStringLiteral("RUTE")));
    const QStringList antes = pasta->rows(QStringLiteral("SELECT * FROM TBMembros"));
    auto w = abre();
    QWidget *j = w.get();
    combo(j, "CbMembro")->setEditText(QStringLiteral("RUTE"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Você deve informar se o Membro é professo ou não!"));
    QCOMPARE(lista(j)->linhas(), 1);
    QCOMPARE(lista(j)->texto(0, 10), QStringLiteral("SERRA"));
    QCOMPARE(lista(j)->texto(0, 26), QStringLiteral("PAULO"));
    escolheLinha(lista(j), 0);
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), codigo);
    clica(botao(j, "cmdAlterarMembro"));
    // Only the phone takes the list's pattern and the day code is worked
    // out; every other column stays.
    QCOMPARE(pasta->query(QStringLiteral("SELECT nd FROM TBMembros")), QStringLiteral("E"));
    pasta->exec(QStringLiteral("UPDATE TBMembros SET nd = NULL"));
    QStringList depois = pasta->rows(QStringLiteral("SELECT * FROM TBMembros"));
    QCOMPARE(depois.size(), 1);
    QCOMPARE(depois.first().replace(QStringLiteral("(27)3333-4444"), QStringLiteral("2733334444")), antes.first());
}

void TestCadMembrosEdicao::nomeSemMembroAtivo()
{
    // A name whose member is gone by the time it is picked: nothing is shown
    // and neither "Alterar" nor "Excluir" can act on a code left behind.
    const QString a = semeia(*pasta, completo(QStringLiteral("ANA")));
    const QString b = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("BIA")}});
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, a));
    QCOMPARE(botoes(j), QStringLiteral("-AE"));
    pasta->exec(QStringLiteral("DELETE FROM TBMembros WHERE codigo = %1").arg(b));
    escolheNaLista(combo(j, "CbMembro"), QStringLiteral("BIA"));
    QCOMPARE(lista(j)->linhas(), 0);
    QCOMPARE(botoes(j), QStringLiteral("C--"));
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), QString());
    QVERIFY(tela->messages.isEmpty());
}

void TestCadMembrosEdicao::excluidoPorFora()
{
    // Deleted behind the window's back: "Alterar" reports it and writes nothing.
    const QString a = semeia(*pasta, completo(QStringLiteral("ANA")));
    const QString b = semeia(*pasta, completo(QStringLiteral("BIA")));
    const QStringList antes = pasta->rows(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = %1").arg(b));
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, a));
    pasta->exec(QStringLiteral("DELETE FROM TBMembros WHERE codigo = %1").arg(a));
    tela->clear();
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QVERIFY(textos(*tela).first().startsWith(QStringLiteral("erro cmdAlterarMembro_Click: ")));
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("1"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBMembros WHERE codigo = %1").arg(b)), antes);
    // "Excluir" on it: reported, not confirmed; the form is cleared.
    tela->clear();
    tela->answers = {MsgAnswer::Yes};
    clica(botao(j, "Excluir"));
    QCOMPARE(textos(*tela).size(), 2);
    QCOMPARE(textos(*tela).first(), QStringLiteral("Tem certeza que deseja excluir este Membro?"));
    QVERIFY(textos(*tela).at(1).startsWith(QStringLiteral("erro Excluir_Click: ")));
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("1"));
    QCOMPARE(botoes(j), QStringLiteral("C--"));
}

void TestCadMembrosEdicao::exclui_data()
{
    QTest::addColumn<MsgAnswer>("resposta");
    QTest::newRow("yes") << MsgAnswer::Yes;
    QTest::newRow("no") << MsgAnswer::No;
}

void TestCadMembrosEdicao::exclui()
{
    QFETCH(MsgAnswer, resposta);
    const QString a = semeia(*pasta, completo(QStringLiteral("ANA")));
    semeia(*pasta, completo(QStringLiteral("BIA")));
    pasta->exec(QStringLiteral("UPDATE TBNumeracao SET Numeracao = 41"));
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, a));
    caixa(j, "txtregistro")->setText(QStringLiteral("999"));
    tela->clear();
    tela->answers = {resposta};
    clica(botao(j, "Excluir"));
    const bool sim = resposta == MsgAnswer::Yes;
    QCOMPARE(tela->messages.first().text, QStringLiteral("Tem certeza que deseja excluir este Membro?"));
    QCOMPARE(tela->messages.first().icon, MsgIcon::None);
    QCOMPARE(tela->messages.first().buttons, MsgButtons::YesNo);
    QCOMPARE(tela->messages.size(), sim ? 2 : 1);
    if (sim)
        QCOMPARE(tela->lastText(), QStringLiteral("Exclusão efetuada com sucesso"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), sim ? QStringLiteral("1") : QStringLiteral("2"));
    QCOMPARE(combo(j, "CbMembro")->count(), sim ? 1 : 2);
    QCOMPARE(lista(j)->linhas(), sim ? 1 : 2);
    QCOMPARE(botoes(j), QStringLiteral("C--"));
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), QString());
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("42"));
    // The options of the member shown stay chosen.
    QVERIFY(opcao(j, "Option1")->isChecked());
    QVERIFY(opcao(j, "Opt1professo")->isChecked());
    QVERIFY(!opcao(j, "OptionF")->isChecked());
}

void TestCadMembrosEdicao::limpar()
{
    const QString a = semeia(*pasta, completo(QStringLiteral("ANA")));
    semeia(*pasta, completo(QStringLiteral("BIA")));
    auto w = abre();
    QWidget *j = w.get();
    escolheNaLista(combo(j, "CbMembro"), QStringLiteral("ANA"));
    caixa(j, "txtregistro")->setText(QStringLiteral("77"));
    caixa(j, "txtNacionalidade")->setText(QStringLiteral("PORTUGUESA"));
    clica(botao(j, "Cmdlimpar"));
    QCOMPARE(botoes(j), QStringLiteral("C--"));
    QCOMPARE(caixa(j, "txtregistro")->text(), QStringLiteral("1"));
    QCOMPARE(combo(j, "CbMembro")->currentText(), QString());
    QCOMPARE(combo(j, "CBcodmembro")->currentText(), QString());
    QCOMPARE(caixa(j, "txttelefone")->text(), QString());
    QCOMPARE(caixa(j, "txtpai")->text(), QString());
    QCOMPARE(caixa(j, "txtNacionalidade")->text(), QStringLiteral("PORTUGUESA"));
    for (const char *n : {"Option1", "Option2", "Option3", "Opt1professo", "Opt2professo", "Optsede", "Optcongregacao",
                          "OptionM", "OptionF"})
        QVERIFY2(!opcao(j, n)->isChecked(), n);
    // Literacy stays; the marriage controls and the congregation combo hide.
    QVERIFY(opcao(j, "Option5")->isChecked());
    QVERIFY(!data(j, "DTPicker2")->isVisible());
    QVERIFY(!combo(j, "CBCongregacao")->isVisible());
    QCOMPARE(data(j, "DTPicker")->date(), QDate(1980, 3, 5));
    // A list narrowed by the name pick stays narrowed.
    QCOMPARE(lista(j)->linhas(), 1);
    QCOMPARE(lista(j)->texto(0, 0), a);
    // The placeholder comes back once an emptied phone box loses the focus.
    caixa(j, "txttelefone")->setFocus();
    caixa(j, "txtpai")->setFocus();
    QCOMPARE(caixa(j, "txttelefone")->text(), QStringLiteral("(__)____-____"));
}

void TestCadMembrosEdicao::ordemMantida()
{
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("BETO")}, {QStringLiteral("CIDADE"), QStringLiteral("ARACRUZ")}});
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ALDO")}, {QStringLiteral("CIDADE"), QStringLiteral("SERRA")}});
    auto w = abre();
    QWidget *j = w.get();
    ListaRegistros *l = lista(j);
    const auto nomes = [l] {
        QStringList n;
        for (int i = 0; i < l->linhas(); ++i)
            n << l->texto(i, 1);
        return n;
    };
    QCOMPARE(nomes(), (QStringList{QStringLiteral("ALDO"), QStringLiteral("BETO")}));
    QTest::mouseClick(l->header()->viewport(), Qt::LeftButton, {},
                      QPoint(l->header()->sectionViewportPosition(1) + 5, l->header()->height() / 2));
    QCOMPARE(nomes(), (QStringList{QStringLiteral("BETO"), QStringLiteral("ALDO")}));
    // Reloaded after an alteration, the list keeps the user's order.
    escolheLinha(l, 0);
    clica(botao(j, "cmdAlterarMembro"));
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("CAIO")}});
    escolheLinha(l, 0);
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(nomes(), (QStringList{QStringLiteral("CAIO"), QStringLiteral("BETO"), QStringLiteral("ALDO")}));
    l->OrdenaColuna(10);
    QCOMPARE(nomes(), (QStringList{QStringLiteral("CAIO"), QStringLiteral("BETO"), QStringLiteral("ALDO")}));
    l->OrdenaColuna(1);
    QCOMPARE(nomes(), (QStringList{QStringLiteral("ALDO"), QStringLiteral("BETO"), QStringLiteral("CAIO")}));
}

void TestCadMembrosEdicao::fechaDuranteCarga()
{
    // The window closed while the list's pending events run: the fill stops
    // cleanly, and the main window's buttons come back once.
    semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("ALDO")}});
    auto w = abre();
    QCOMPARE(lista(w.get())->linhas(), 1);
    UsrCadMembros *janela = w.get();
    tela->onEvents = [janela] { janela->close(); };
    escolheLinha(lista(janela), 0);
    clica(botao(janela, "cmdAlterarMembro"));
    tela->onEvents = {};
    QCOMPARE(framesMostrados, 1);
    QVERIFY(!janela->isVisible());
    QCOMPARE(lista(janela)->linhas(), 0);
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração cadastral de ALDO efetuada com sucesso"));
    QVERIFY(!cn().isOpen());
}

void TestCadMembrosEdicao::textosExtremos()
{
    // Long names, quotes, accents and emoji are stored and shown as typed.
    const QString longo = QString(500, QLatin1Char('A'));
    const QString aspas = QStringLiteral("O'NEIL \"ZÉ\"; DROP TABLE TBMembros; --");
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QString());
    combo(j, "CbMembro")->setEditText(longo);
    caixa(j, "txtmae")->setText(aspas);
    caixa(j, "txtcidade")->setText(QStringLiteral("são 🙂 paulo"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT length(Membro), Mae, CIDADE FROM TBMembros")),
             QStringList{QStringLiteral("500|%1|SÃO 🙂 PAULO").arg(aspas.toUpper())});
    escolheLinha(lista(j), 0);
    QCOMPARE(combo(j, "CbMembro")->currentText(), longo);
    QCOMPARE(caixa(j, "txtmae")->text(), aspas.toUpper());
    // The same again is a duplicate.
    clica(botao(j, "Cmdlimpar"));
    // The picker still shows the date: picking another and back takes it again.
    preencheMinimo(j, QString(), QDate(1980, 3, 6));
    nascimento(j, QDate(1980, 3, 5));
    combo(j, "CbMembro")->setEditText(longo);
    caixa(j, "txtmae")->setText(aspas);
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Já existe um membro cadastrado com este nome!"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("1"));
}

void TestCadMembrosEdicao::anoForaDaTabela()
{
    // A birth year no TBAnos row holds is stored as picked.
    auto w = abre();
    preencheMinimo(w.get(), QStringLiteral("jair"), QDate(2090, 7, 4));
    clica(botao(w.get(), "cmdCadMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Dia1, Mes1, Ano1, nd FROM TBMembros")),
             QStringList{QStringLiteral("4|JULHO|2090|D")});
    escolheLinha(lista(w.get()), 0);
    QCOMPARE(data(w.get(), "DTPicker")->date(), QDate(2090, 7, 4));
}

void TestCadMembrosEdicao::datasDigitadasNoCadastro()
{
    // Dates typed as people type them are stored as typed: a two-digit year
    // in four, a day checked against its month only once the date is whole.
    auto w = abre();
    QWidget *j = w.get();
    preencheMinimo(j, QStringLiteral("lia d'ávila"));
    clicaNaData(data(j, "DTPicker"), 'd', QStringLiteral("050385"));
    clicaNaData(data(j, "DTPCadastro"), 'y', QStringLiteral("07"));
    clica(opcao(j, "Option1"));
    // From an empty box: today's December until the month is typed.
    clicaNaData(data(j, "DTPicker2"), 'd', QStringLiteral("29021992"));
    QCOMPARE(data(j, "DTPicker")->text(), QStringLiteral("05/03/1985"));
    QCOMPARE(data(j, "DTPicker2")->text(), QStringLiteral("29/02/1992"));
    clica(botao(j, "cmdCadMembro"));
    QCOMPARE(textos(*tela), QStringList{QStringLiteral("Cadastro de LIA D'ÁVILA efetuado com sucesso")});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Membro, Dia1, Mes1, Ano1, dataCadastro, Dia2, Mes2, Ano2 FROM TBMembros")),
             QStringList{QStringLiteral("LIA D'ÁVILA|5|MARÇO|1985|15/12/2007|29|FEVEREIRO|1992")});
}

void TestCadMembrosEdicao::datasDigitadasNaAlteracao()
{
    // Over a member's dates of other months and years, the digits typed are
    // the dates stored, also a year left with two digits when "Alterar" is
    // pressed.
    Colunas c = completo(QStringLiteral("RUTE"));
    c << qMakePair(QStringLiteral("Dia1"), QStringLiteral("10")) << qMakePair(QStringLiteral("Mes1"), QStringLiteral("ABRIL"))
      << qMakePair(QStringLiteral("Ano1"), QStringLiteral("1980")) << qMakePair(QStringLiteral("Dia2"), QStringLiteral("10"))
      << qMakePair(QStringLiteral("Ano2"), QStringLiteral("1990"))
      << qMakePair(QStringLiteral("dataCadastro"), QStringLiteral("15/04/2020"));
    const QString codigo = semeia(*pasta, c);
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, codigo));
    QCOMPARE(data(j, "DTPicker2")->text(), QStringLiteral("10/02/1990"));
    clicaNaData(data(j, "DTPCadastro"), 'd', QStringLiteral("31031990"));
    clicaNaData(data(j, "DTPicker2"), 'd', QStringLiteral("29021992"));
    clicaNaData(data(j, "DTPicker"), 'y', QStringLiteral("75"));
    QCOMPARE(data(j, "DTPicker")->text(), QStringLiteral("10/04/75__"));
    tela->clear();
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(textos(*tela), QStringList{QStringLiteral("Alteração cadastral de RUTE efetuada com sucesso")});
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Dia1, Mes1, Ano1, dataCadastro, Dia2, Mes2, Ano2, nd FROM TBMembros "
                                        "WHERE codigo = %1")
                             .arg(codigo)),
             QStringList{QStringLiteral("10|ABRIL|1975|31/03/1990|29|FEVEREIRO|1992|J")});
}

void TestCadMembrosEdicao::dataSemFormaRecusada_data()
{
    QTest::addColumn<QString>("botao");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<char>("parte");
    QTest::addColumn<QString>("digitos");
    QTest::addColumn<QString>("mensagem");
    // A birth date that is no date is named as such, not taken for none.
    const QString nascimento = QStringLiteral("A data informada em \"Nascimento\" não é uma data válida.");
    QTest::newRow("registering, 31/02 born") << QStringLiteral("cmdCadMembro") << QStringLiteral("DTPicker") << 'd'
                                             << QStringLiteral("3102") << nascimento;
    QTest::newRow("registering, born on 31/11") << QStringLiteral("cmdCadMembro") << QStringLiteral("DTPicker")
                                                << 'd' << QStringLiteral("31111980") << nascimento;
    QTest::newRow("registering, married on 00/00/0000")
        << QStringLiteral("cmdCadMembro") << QStringLiteral("DTPicker2") << 'd' << QStringLiteral("00000000")
        << QStringLiteral("A data informada em \"Data de Casamento\" não é uma data válida.");
    QTest::newRow("registering, a year before 1900")
        << QStringLiteral("cmdCadMembro") << QStringLiteral("DTPCadastro") << 'y' << QStringLiteral("1899")
        << QStringLiteral("A data informada em \"Data\" é anterior a 01/01/1900, a primeira data aceita.");
    QTest::newRow("altering, born in a year of three digits")
        << QStringLiteral("cmdAlterarMembro") << QStringLiteral("DTPicker") << 'y' << QStringLiteral("198") << nascimento;
    QTest::newRow("altering, registered in month 13")
        << QStringLiteral("cmdAlterarMembro") << QStringLiteral("DTPCadastro") << 'M' << QStringLiteral("13")
        << QStringLiteral("A data informada em \"Data\" não é uma data válida.");
    QTest::newRow("altering, married on 31/04")
        << QStringLiteral("cmdAlterarMembro") << QStringLiteral("DTPicker2") << 'd' << QStringLiteral("3104")
        << QStringLiteral("A data informada em \"Data de Casamento\" não é uma data válida.");
}

void TestCadMembrosEdicao::dataSemFormaRecusada()
{
    // A date box whose text is no date: the save names it and stores nothing.
    QFETCH(QString, botao);
    QFETCH(QString, caixa);
    QFETCH(char, parte);
    QFETCH(QString, digitos);
    QFETCH(QString, mensagem);
    const QString codigo = semeia(*pasta, completo(QStringLiteral("RUTE")));
    const QStringList antes = pasta->rows(QStringLiteral("SELECT * FROM TBMembros"));
    auto w = abre();
    QWidget *j = w.get();
    if (botao == QLatin1String("cmdCadMembro")) {
        preencheMinimo(j, QStringLiteral("noé"));
        clica(opcao(j, "Option1"));
    } else {
        escolheLinha(lista(j), linhaDe(j, codigo));
    }
    SeletorData *d = seletor(j, caixa.toUtf8().constData());
    clicaNaData(d, parte, digitos);
    tela->clear();
    clica(filho<QPushButton>(j, botao));
    QCOMPARE(textos(*tela), QStringList{mensagem});
    QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Exclamation);
    QVERIFY(d->hasFocus());
    QVERIFY(d->invalida());
    QCOMPARE(pasta->rows(QStringLiteral("SELECT * FROM TBMembros")), antes);
    // The form keeps what was typed, ready to be mended.
    QCOMPARE(botoes(j), botao == QLatin1String("cmdCadMembro") ? QStringLiteral("C--") : QStringLiteral("-AE"));
}

void TestCadMembrosEdicao::casamentoOcultoSemForma_data()
{
    QTest::addColumn<QString>("botao");
    QTest::newRow("registering") << QStringLiteral("cmdCadMembro");
    QTest::newRow("altering") << QStringLiteral("cmdAlterarMembro");
}

void TestCadMembrosEdicao::casamentoOcultoSemForma()
{
    // A marriage date typed half and then hidden by "Solteiro": no message
    // names a box the user cannot see, and no date is saved from it (a new
    // member has none, an altered one keeps the one stored).
    QFETCH(QString, botao);
    const QString codigo = semeia(*pasta, completo(QStringLiteral("RUTE")));
    const QString casamento = QStringLiteral("SELECT Dia2, Mes2, Ano2 FROM TBMembros WHERE codigo = %1");
    const QStringList guardado = pasta->rows(casamento.arg(codigo));
    auto w = abre();
    QWidget *j = w.get();
    const bool novo = botao == QLatin1String("cmdCadMembro");
    if (novo) {
        preencheMinimo(j, QStringLiteral("noé"));
        clica(opcao(j, "Option1"));
    } else {
        escolheLinha(lista(j), linhaDe(j, codigo));
    }
    SeletorData *d = seletor(j, "DTPicker2");
    clicaNaData(d, 'd', QStringLiteral("3104"));
    QVERIFY(d->invalida());
    clica(opcao(j, "Option2"));
    QVERIFY(d->isHidden());
    tela->clear();
    clica(filho<QPushButton>(j, botao));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages.constFirst().icon, MsgIcon::Exclamation);
    if (novo) {
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de NOÉ efetuado com sucesso"));
        QCOMPARE(pasta->rows(QStringLiteral("SELECT Dia2, Mes2, Ano2, Ecivil FROM TBMembros WHERE Membro = 'NOÉ'")),
                 QStringList{QStringLiteral("|||SOLTEIRO")});
    } else {
        QCOMPARE(tela->lastText(), QStringLiteral("Alteração cadastral de RUTE efetuada com sucesso"));
        QCOMPARE(pasta->rows(casamento.arg(codigo)), guardado);
        QCOMPARE(pasta->rows(QStringLiteral("SELECT Ecivil FROM TBMembros WHERE codigo = %1").arg(codigo)),
                 QStringList{QStringLiteral("SOLTEIRO")});
    }
}

void TestCadMembrosEdicao::rodaNoNascimentoVazio()
{
    // A wheel step over a birth date that shows none starts from today,
    // never from a date before 1900, and "Alterar" stores what it shows.
    const QString semData = semeia(*pasta, {{QStringLiteral("Membro"), QStringLiteral("SEM DATA")},
                                            {QStringLiteral("Dia1"), QString()}});
    auto w = abre();
    QWidget *j = w.get();
    escolheLinha(lista(j), linhaDe(j, semData));
    SeletorData *d = seletor(j, "DTPicker");
    QVERIFY(d->vazia());
    QWheelEvent roda(d->rect().center(), d->mapToGlobal(d->rect().center()), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d, &roda);
    QCOMPARE(d->text(), QStringLiteral("15/12/2026"));
    clica(botao(j, "cmdAlterarMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração cadastral de SEM DATA efetuada com sucesso"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Dia1, Mes1, Ano1 FROM TBMembros WHERE codigo = %1").arg(semData)),
             QStringList{QStringLiteral("15|DEZEMBRO|2026")});
}

void TestCadMembrosEdicao::fechamento()
{
    auto w = abre();
    combo(w.get(), "CbMembro")->setEditText(QStringLiteral("NÃO SALVO"));
    // Esc throws nothing away: the window stays with what was typed.
    QTest::keyClick(combo(w.get(), "CbMembro")->lineEdit(), Qt::Key_Escape);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QCOMPARE(combo(w.get(), "CbMembro")->currentText(), QStringLiteral("NÃO SALVO"));
    QCOMPARE(framesMostrados, 0);
    w->close();
    QCOMPARE(framesMostrados, 1);
    QVERIFY(!w->isVisible());
    // A second opening starts afresh.
    w = abre();
    QCOMPARE(combo(w.get(), "CbMembro")->currentText(), QString());
    QCOMPARE(botoes(w.get()), QStringLiteral("C--"));
    w->close();
    QCOMPARE(framesMostrados, 2);
    QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM TBMembros")), QStringLiteral("0"));
}

QTEST_MAIN(TestCadMembrosEdicao)
#include "test_cadmembros_edicao.moc"
