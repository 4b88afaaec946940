// The member register's dates on stored and new members: the marriage date
// of one member never passed on to the next, the birth and record dates as
// stored in other forms, as typed and as refused, and the marriage date
// hidden by the civil status.

#include "membros_teste.h"

#include <QApplication>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

class TestCadMembrosDatas : public QObject, public AmbienteMembros {
    Q_OBJECT
private slots:
    void init() { novoCadastro(); }
    void cleanup() { fimAmbiente(); }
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
    void anoForaDaTabela();
    void datasDigitadasNoCadastro();
    void datasDigitadasNaAlteracao();
    void dataSemFormaRecusada_data();
    void dataSemFormaRecusada();
    void casamentoOcultoSemForma_data();
    void casamentoOcultoSemForma();
    void rodaNoNascimentoVazio();
};

void TestCadMembrosDatas::casamentoNaoPassaAdiante()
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

void TestCadMembrosDatas::casamentoDoPickerIntocado()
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

void TestCadMembrosDatas::casamentoAposCadastro()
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

void TestCadMembrosDatas::casamentoMostrado_data()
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

void TestCadMembrosDatas::casamentoMostrado()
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

void TestCadMembrosDatas::nascimentoSemData_data()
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

void TestCadMembrosDatas::nascimentoSemData()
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

void TestCadMembrosDatas::cliqueNoTextoDoNascimento()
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

void TestCadMembrosDatas::dataCadastroEmOutraForma_data()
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

void TestCadMembrosDatas::dataCadastroEmOutraForma()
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

void TestCadMembrosDatas::anoForaDaTabela()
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

void TestCadMembrosDatas::datasDigitadasNoCadastro()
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

void TestCadMembrosDatas::datasDigitadasNaAlteracao()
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

void TestCadMembrosDatas::dataSemFormaRecusada_data()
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

void TestCadMembrosDatas::dataSemFormaRecusada()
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

void TestCadMembrosDatas::casamentoOcultoSemForma_data()
{
    QTest::addColumn<QString>("botao");
    QTest::newRow("registering") << QStringLiteral("cmdCadMembro");
    QTest::newRow("altering") << QStringLiteral("cmdAlterarMembro");
}

void TestCadMembrosDatas::casamentoOcultoSemForma()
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

void TestCadMembrosDatas::rodaNoNascimentoVazio()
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

QTEST_MAIN(TestCadMembrosDatas)
#include "test_cadmembros_datas.moc"
