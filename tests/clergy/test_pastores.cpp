// The pastor register against a real database: the load step, the column
// rules of both saves, the swapped birthplace and e-mail boxes, case and
// masks, the pick of the pastor chosen, the counter written with the pastor
// or not at all, and rows gone or counters emptied behind the window's back.

#include "clergy/pastores.h"

#include "church/combos.h"
#include "church/listaregistros.h"
#include "data/database.h"
#include "data/schema.h"
#include "shell/conventions.h"
#include "support/ambiente.h"
#include "support/gestos.h"
#include "support/scriptedui.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Every column the window writes, in its table's order; a column a save left
// unwritten reads "<nulo>".
const QStringList colunas = {
    QStringLiteral("Pastor"),       QStringLiteral("Ativo"),       QStringLiteral("Titularidade"),
    QStringLiteral("Campo"),        QStringLiteral("Dia"),         QStringLiteral("mes"),
    QStringLiteral("ano"),          QStringLiteral("Pai"),         QStringLiteral("Mae"),
    QStringLiteral("Ecivil"),       QStringLiteral("Rua"),         QStringLiteral("bairro"),
    QStringLiteral("CIDADE"),       QStringLiteral("Telefone"),    QStringLiteral("Celular"),
    QStringLiteral("Email"),        QStringLiteral("Nacionalidade"), QStringLiteral("Data"),
    QStringLiteral("registro"),     QStringLiteral("Naturalidade"), QStringLiteral("Dataeleicao"),
    QStringLiteral("Inicio"),       QStringLiteral("final"),       QStringLiteral("atapastor"),
    QStringLiteral("Conjuge"),      QStringLiteral("Diacasamento"), QStringLiteral("mescasamento"),
    QStringLiteral("anocasamento")};

QString sqlColunas(const QStringList &nomes)
{
    QStringList partes;
    for (const QString &c : nomes)
        partes << QStringLiteral("IFNULL(\"%1\", '<nulo>')").arg(c);
    return partes.join(QStringLiteral(", "));
}

} // namespace

class TestPastores : public QObject, public AmbienteJanelas {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void abre_();
    void ordemTabulacao();
    void cadastraTudo();
    void regrasCadastro_data();
    void regrasCadastro();
    void regrasAlteracao_data();
    void regrasAlteracao();
    void caixasTrocadas();
    void caixaDasCaixas_data();
    void caixaDasCaixas();
    void mascaras();
    void escolheOPastorEscolhido();
    void escolheMostraTudo_data();
    void escolheMostraTudo();
    void casamentoIdaEVolta();
    void numeroDigitado();
    void contadorFalhaNadaGrava_data();
    void contadorFalhaNadaGrava();
    void contadorVazioAoAbrir();
    void alteraSemEscolha();
    void alteraInativo();
    void sumiuPorTras();
    void limpar();
    void textoHostil();
    void fecha();
    void lancamento();

private:
    std::unique_ptr<UsrCadPastores> abre() { return abreJanela<UsrCadPastores>(); }
    QString pastor(const QList<QPair<QString, QString>> &valores);
    // The stored pastor row of a key, as the columns list them.
    QStringList linha(const QString &codigo, const QStringList &nomes = colunas) const;
    int pastores() const { return pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBPastores")).toInt(); }
    QString contador() const
    {
        return pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracaoPastor WHERE Codigo = 1"));
    }
    // The name list's entry of a pastor, picked as the user does.
    void escolhe(UsrCadPastores *w, const QString &codigo);
    QString estado(const UsrCadPastores *w) const;
};

void TestPastores::init()
{
    novoAmbiente(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    pasta->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja) VALUES ('IGREJA TESTE')"));
    pasta->exec(QStringLiteral("INSERT INTO TBCongregacoes (Congregacao) VALUES ('VILA NOVA')"));
    pasta->exec(QStringLiteral("INSERT INTO TBCongregacoes (Congregacao) VALUES ('CENTRO')"));
}

void TestPastores::cleanup()
{
    fimAmbiente();
}

QString TestPastores::pastor(const QList<QPair<QString, QString>> &valores)
{
    // The schema step adds the marriage columns on first opening; add them here
    // for rows seeded before any window opened.
    AtualizaTBPastores();
    QStringList nomes, marcas;
    QVariantList v;
    for (const auto &p : valores) {
        nomes << QStringLiteral("\"%1\"").arg(p.first);
        marcas << QStringLiteral("?");
        v << p.second;
    }
    Connection c;
    c.open(pasta->dbPath(), senhaTeste());
    c.execute(QStringLiteral("INSERT INTO TBPastores (%1) VALUES (%2)")
                  .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
              v);
    const QString chave = c.scalar(QStringLiteral("SELECT MAX(codigo) FROM TBPastores")).toString();
    c.close();
    return chave;
}

QStringList TestPastores::linha(const QString &codigo, const QStringList &nomes) const
{
    const QStringList r =
        pasta->rows(QStringLiteral("SELECT %1 FROM TBPastores WHERE codigo = %2").arg(sqlColunas(nomes), codigo));
    return r.isEmpty() ? QStringList() : r.constFirst().split(QLatin1Char('|'));
}

void TestPastores::escolhe(UsrCadPastores *w, const QString &codigo)
{
    auto *nome = filho<QComboBox>(w, "CbMembro");
    const int i = nome->findData(codigo.toLongLong());
    const int j = i >= 0 ? i : nome->findData(codigo);
    QVERIFY2(j >= 0, qPrintable(codigo));
    escolheIndice(nome, j);
}

QString TestPastores::estado(const UsrCadPastores *w) const
{
    return QStringLiteral("%1%2%3")
        .arg(filho<QPushButton>(w, "cmdCadMembro")->isEnabled() ? QLatin1Char('C') : QLatin1Char('-'))
        .arg(filho<QPushButton>(w, "cmdAlterarMembro")->isEnabled() ? QLatin1Char('A') : QLatin1Char('-'))
        .arg(filho<QPushButton>(w, "Cmdlimpar")->isEnabled() ? QLatin1Char('L') : QLatin1Char('-'));
}

void TestPastores::abre_()
{
    pasta->exec(QStringLiteral("UPDATE TBNumeracaoPastor SET Numeracao = 1234 WHERE Codigo = 1"));
    pastor({{QStringLiteral("Pastor"), QStringLiteral("ZENO")}, {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    pastor({{QStringLiteral("Pastor"), QStringLiteral("ABEL")}, {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    pastor({{QStringLiteral("Pastor"), QStringLiteral("BENTO")}, {QStringLiteral("Ativo"), QStringLiteral("NÃO")}});
    auto w = abre();
    QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Pastores"));
    QCOMPARE(w->objectName(), QStringLiteral("UsrCadPastores"));
    QCOMPARE(itens(filho<QComboBox>(w.get(), "CbMembro")), (QStringList{QStringLiteral("ABEL"), QStringLiteral("ZENO")}));
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QString());
    QCOMPARE(itens(filho<QComboBox>(w.get(), "CBCampo")),
             (QStringList{QStringLiteral("VILA NOVA"), QStringLiteral("CENTRO")}));
    QCOMPARE(filho<QComboBox>(w.get(), "Cbdia1")->count(), 31);
    QCOMPARE(filho<QComboBox>(w.get(), "Cbdia1")->itemText(30), QStringLiteral("31"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBMes1")->itemText(2), QStringLiteral("MARÇO"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBAno1")->itemText(0), QStringLiteral("1900"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBAno1")->currentText(), QString());
    QCOMPARE(filho<QComboBox>(w.get(), "CBPrimeiroAno")->currentText(), QStringLiteral("2026"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBÚltimoAno")->currentText(), QStringLiteral("2028"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBÚltimoAno")->count(), filho<QComboBox>(w.get(), "CBAno1")->count());
    QCOMPARE(filho<QComboBox>(w.get(), "Cbdia4")->count(), 0);
    QCOMPARE(filho<QDateEdit>(w.get(), "DTPCadastro")->date(), QDate(2026, 12, 14));
    QCOMPARE(filho<QDateEdit>(w.get(), "DtpEleicao")->date(), QDate(2026, 12, 14));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("1.235"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtNacionalidade")->text(), QStringLiteral("BRASILEIRA"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txttelefone")->text(), QStringLiteral("(__)____-____"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtcelular")->text(), QStringLiteral("(__)_____-____"));
    for (const char *o : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"})
        QVERIFY(!filho<QRadioButton>(w.get(), o)->isChecked());
    QVERIFY(!filho<QWidget>(w.get(), "Frame2")->isVisible());
    QVERIFY(!filho<QWidget>(w.get(), "Text2")->isVisible());
    QVERIFY(!filho<QWidget>(w.get(), "LstPastores")->isVisible());
    QCOMPARE(estado(w.get()), QStringLiteral("C-L"));
    QCOMPARE(QApplication::focusWidget(), filho<QComboBox>(w.get(), "CbMembro"));
    // The schema step added the marriage columns.
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(Conjuge) + COUNT(DiaCasamento) + COUNT(MesCasamento) "
                                         "+ COUNT(AnoCasamento) FROM TBPastores")),
             QStringLiteral("0"));
    QVERIFY(tela->messages.isEmpty());
    QVERIFY(!cn().isOpen());
}

void TestPastores::ordemTabulacao()
{
    auto w = abre();
    const QStringList esperada = {
        QStringLiteral("CbMembro"),     QStringLiteral("Option6"),          QStringLiteral("Cbdia1"),
        QStringLiteral("CBMes1"),       QStringLiteral("CBAno1"),           QStringLiteral("txtpai"),
        QStringLiteral("txtmae"),       QStringLiteral("Option1"),          QStringLiteral("txtrua"),
        QStringLiteral("txtbairro"),    QStringLiteral("txtcidade"),        QStringLiteral("txttelefone"),
        QStringLiteral("txtcelular"),   QStringLiteral("txtemail"),         QStringLiteral("txtnaturalidade"),
        QStringLiteral("txtNacionalidade"), QStringLiteral("DtpEleicao"),   QStringLiteral("CBPrimeiroAno"),
        QStringLiteral("CBÚltimoAno"),  QStringLiteral("txtatapastor"),     QStringLiteral("cmdCadMembro"),
        QStringLiteral("Cbdia4"),       QStringLiteral("CBMes4"),           QStringLiteral("CBano4"),
        QStringLiteral("txtconjuge"),   QStringLiteral("Text2"),            QStringLiteral("Option2"),
        QStringLiteral("Option3"),      QStringLiteral("txtregistro"),      QStringLiteral("cmdAlterarMembro"),
        QStringLiteral("Cmdlimpar"),    QStringLiteral("DTPCadastro"),      QStringLiteral("Option4"),
        QStringLiteral("CBCampo"),      QStringLiteral("Option7"),          QStringLiteral("Option5")};
    // The named controls in the order of the focus chain, from the name combo on.
    QStringList ordem;
    QWidget *atual = filho<QWidget>(w.get(), "CbMembro");
    for (int passos = 0; passos < 2000 && ordem.size() < esperada.size(); ++passos) {
        if (esperada.contains(atual->objectName()) && !ordem.contains(atual->objectName()))
            ordem << atual->objectName();
        atual = atual->nextInFocusChain();
    }
    QCOMPARE(ordem, esperada);
}

void TestPastores::cadastraTudo()
{
    auto w = abre();
    auto *nome = filho<QComboBox>(w.get(), "CbMembro");
    nome->setFocus();
    digita(nome->lineEdit(), QStringLiteral("joão d'ávila"));
    clica(filho<QRadioButton>(w.get(), "Option4"));
    filho<QComboBox>(w.get(), "CBCampo")->setEditText(QStringLiteral("centro"));
    filho<QComboBox>(w.get(), "Cbdia1")->setEditText(QStringLiteral("7"));
    filho<QComboBox>(w.get(), "CBMes1")->setEditText(QStringLiteral("julho"));
    filho<QComboBox>(w.get(), "CBAno1")->setEditText(QStringLiteral("1970"));
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("pai"));
    filho<QLineEdit>(w.get(), "txtmae")->setText(QStringLiteral("mãe"));
    clica(filho<QRadioButton>(w.get(), "Option1"));
    QVERIFY(filho<QWidget>(w.get(), "Frame2")->isVisible());
    filho<QLineEdit>(w.get(), "txtconjuge")->setText(QStringLiteral("Maria"));
    filho<QComboBox>(w.get(), "Cbdia4")->setEditText(QStringLiteral("15"));
    filho<QComboBox>(w.get(), "CBMes4")->setEditText(QStringLiteral("março"));
    filho<QComboBox>(w.get(), "CBano4")->setEditText(QStringLiteral("2001"));
    filho<QLineEdit>(w.get(), "txtrua")->setText(QStringLiteral("rua a, 1"));
    filho<QLineEdit>(w.get(), "txtbairro")->setText(QStringLiteral("centro"));
    filho<QLineEdit>(w.get(), "txtcidade")->setText(QStringLiteral("vitória"));
    auto *fone = filho<QLineEdit>(w.get(), "txttelefone");
    fone->setFocus();
    QTest::keyClicks(fone, QStringLiteral("2733334444"));
    QCOMPARE(QApplication::focusWidget(), filho<QWidget>(w.get(), "txtcelular"));
    filho<QLineEdit>(w.get(), "txtemail")->setText(QStringLiteral("recife"));
    filho<QLineEdit>(w.get(), "txtnaturalidade")->setText(QStringLiteral("Joao@Igreja.ORG"));
    filho<QDateEdit>(w.get(), "DTPCadastro")->setDate(QDate(2026, 1, 2));
    filho<QDateEdit>(w.get(), "DtpEleicao")->setDate(QDate(2025, 11, 30));
    filho<QComboBox>(w.get(), "CBPrimeiroAno")->setEditText(QStringLiteral("2025"));
    filho<QComboBox>(w.get(), "CBÚltimoAno")->setEditText(QStringLiteral("2027"));
    filho<QLineEdit>(w.get(), "txtatapastor")->setText(QStringLiteral("ata 7/b"));
    // Leaving the mobile box empty puts its placeholder back.
    filho<QLineEdit>(w.get(), "txtatapastor")->setFocus();
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));

    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
    QCOMPARE(tela->messages[0].text, QStringLiteral("Cadastro do Pastor JOÃO D'ÁVILA efetuado com sucesso"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    const QString codigo = pasta->query(QStringLiteral("SELECT MAX(codigo) FROM TBPastores"));
    QCOMPARE(linha(codigo),
             (QStringList{QStringLiteral("JOÃO D'ÁVILA"), QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                          QStringLiteral("CENTRO"), QStringLiteral("7"), QStringLiteral("JULHO"),
                          QStringLiteral("1970"), QStringLiteral("PAI"), QStringLiteral("MÃE"),
                          QStringLiteral("CASADO"), QStringLiteral("RUA A, 1"), QStringLiteral("CENTRO"),
                          QStringLiteral("VITÓRIA"), QStringLiteral("(27)3333-4444"),
                          QStringLiteral("(__)_____-____"), QStringLiteral("RECIFE"), QStringLiteral("BRASILEIRA"),
                          QStringLiteral("02/01/2026"), QStringLiteral("1"), QStringLiteral("joao@igreja.org"),
                          QStringLiteral("30/11/2025"), QStringLiteral("2025"), QStringLiteral("2027"),
                          QStringLiteral("ata 7/b"), QStringLiteral("Maria"), QStringLiteral("15"),
                          QStringLiteral("março"), QStringLiteral("2001")}));
    QCOMPARE(contador(), QStringLiteral("1"));
    // Cleared, the next number proposed, the new pastor listed, still the new state.
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("2"));
    QCOMPARE(nome->currentText(), QString());
    QCOMPARE(itens(nome), QStringList{QStringLiteral("JOÃO D'ÁVILA")});
    QCOMPARE(filho<QLineEdit>(w.get(), "txtrua")->text(), QString());
    QCOMPARE(filho<QLineEdit>(w.get(), "txttelefone")->text(), QString());
    QVERIFY(!filho<QRadioButton>(w.get(), "Option1")->isChecked());
    // The saves leave the panels, the term and the dates as they were.
    QVERIFY(filho<QWidget>(w.get(), "Frame2")->isVisible());
    QCOMPARE(filho<QLineEdit>(w.get(), "txtatapastor")->text(), QStringLiteral("ata 7/b"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBPrimeiroAno")->currentText(), QStringLiteral("2025"));
    QCOMPARE(filho<QDateEdit>(w.get(), "DtpEleicao")->date(), QDate(2025, 11, 30));
    QCOMPARE(estado(w.get()), QStringLiteral("C-L"));
    QVERIFY(!cn().isOpen());
}

void TestPastores::regrasCadastro_data()
{
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto2");
    // Ativo, Titularidade, Campo, Ecivil as stored.
    QTest::addColumn<QStringList>("esperado");
    const QString nulo = QStringLiteral("<nulo>");
    QTest::newRow("nothing chosen") << QStringList() << QStringLiteral("CENTRO") << QString()
                                    << QStringList{QStringLiteral("SIM"), nulo, nulo, nulo};
    QTest::newRow("Inativo still registers SIM")
        << QStringList{QStringLiteral("Option7")} << QString() << QString()
        << QStringList{QStringLiteral("SIM"), nulo, nulo, nulo};
    QTest::newRow("titular with a congregation shown")
        << QStringList{QStringLiteral("Option4"), QStringLiteral("Option6")} << QStringLiteral("CENTRO") << QString()
        << QStringList{QStringLiteral("SIM"), QStringLiteral("TITULAR"), QStringLiteral("SEDE"), nulo};
    QTest::newRow("auxiliary") << QStringList{QStringLiteral("Option4")} << QStringLiteral("VILA NOVA") << QString()
                               << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                              QStringLiteral("VILA NOVA"), nulo};
    QTest::newRow("auxiliary, empty field") << QStringList{QStringLiteral("Option4")} << QString() << QString()
                                            << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                                           QString(), nulo};
    QTest::newRow("married") << QStringList{QStringLiteral("Option1")} << QString() << QStringLiteral("VIÚVO")
                             << QStringList{QStringLiteral("SIM"), nulo, nulo, QStringLiteral("CASADO")};
    QTest::newRow("single") << QStringList{QStringLiteral("Option2")} << QString() << QString()
                            << QStringList{QStringLiteral("SIM"), nulo, nulo, QStringLiteral("SOLTEIRO")};
    QTest::newRow("other, typed") << QStringList{QStringLiteral("Option3")} << QString() << QStringLiteral("viúvo")
                                  << QStringList{QStringLiteral("SIM"), nulo, nulo, QStringLiteral("VIÚVO")};
    QTest::newRow("other, empty") << QStringList{QStringLiteral("Option3")} << QString() << QString()
                                  << QStringList{QStringLiteral("SIM"), nulo, nulo, QString()};
}

void TestPastores::regrasCadastro()
{
    QFETCH(QStringList, opcoes);
    QFETCH(QString, campo);
    QFETCH(QString, texto2);
    QFETCH(QStringList, esperado);
    auto w = abre();
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    filho<QComboBox>(w.get(), "CBCampo")->setEditText(campo);
    for (const QString &o : opcoes)
        clica(w->findChild<QRadioButton *>(o));
    filho<QLineEdit>(w.get(), "Text2")->setText(texto2);
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    QCOMPARE(pastores(), 1);
    QCOMPARE(linha(pasta->query(QStringLiteral("SELECT codigo FROM TBPastores")),
                   {QStringLiteral("Ativo"), QStringLiteral("Titularidade"), QStringLiteral("Campo"),
                    QStringLiteral("Ecivil")}),
             esperado);
}

void TestPastores::regrasAlteracao_data()
{
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("texto2");
    QTest::addColumn<QStringList>("esperado");
    // Stored before: NÃO... no: SIM, AUXILIAR, CENTRO, SOLTEIRO; the pick selects
    // their options, Limpar-free changes follow.
    QTest::newRow("as shown") << QStringList() << QString() << QString()
                              << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                             QStringLiteral("CENTRO"), QStringLiteral("SOLTEIRO")};
    QTest::newRow("Inativo") << QStringList{QStringLiteral("Option7")} << QString() << QString()
                             << QStringList{QStringLiteral("NÃO"), QStringLiteral("AUXILIAR"),
                                            QStringLiteral("CENTRO"), QStringLiteral("SOLTEIRO")};
    QTest::newRow("titular") << QStringList{QStringLiteral("Option6")} << QString() << QString()
                             << QStringList{QStringLiteral("SIM"), QStringLiteral("TITULAR"), QStringLiteral("SEDE"),
                                            QStringLiteral("SOLTEIRO")};
    QTest::newRow("another field") << QStringList() << QStringLiteral("VILA NOVA") << QString()
                                   << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                                  QStringLiteral("VILA NOVA"), QStringLiteral("SOLTEIRO")};
    QTest::newRow("other status") << QStringList{QStringLiteral("Option3")} << QString() << QStringLiteral("viúvo")
                                  << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                                 QStringLiteral("CENTRO"), QStringLiteral("VIÚVO")};
    // With every option unset the columns keep what they held.
    QTest::newRow("nothing chosen") << QStringList{QStringLiteral("nenhuma")} << QStringLiteral("VILA NOVA")
                                    << QString()
                                    << QStringList{QStringLiteral("SIM"), QStringLiteral("AUXILIAR"),
                                                   QStringLiteral("CENTRO"), QStringLiteral("SOLTEIRO")};
}

void TestPastores::regrasAlteracao()
{
    QFETCH(QStringList, opcoes);
    QFETCH(QString, campo);
    QFETCH(QString, texto2);
    QFETCH(QStringList, esperado);
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Titularidade"), QStringLiteral("AUXILIAR")},
                                   {QStringLiteral("Campo"), QStringLiteral("CENTRO")},
                                   {QStringLiteral("Ecivil"), QStringLiteral("SOLTEIRO")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    QVERIFY(filho<QRadioButton>(w.get(), "Option5")->isChecked());
    QVERIFY(filho<QRadioButton>(w.get(), "Option4")->isChecked());
    QVERIFY(filho<QRadioButton>(w.get(), "Option2")->isChecked());
    if (opcoes == QStringList{QStringLiteral("nenhuma")}) {
        // "Limpar" unsets every option; the name is typed again.
        clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
        filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
        opcoes.clear();
    }
    if (!campo.isEmpty())
        filho<QComboBox>(w.get(), "CBCampo")->setEditText(campo);
    for (const QString &o : opcoes)
        clica(w->findChild<QRadioButton *>(o));
    if (!texto2.isEmpty())
        filho<QLineEdit>(w.get(), "Text2")->setText(texto2);
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->lastText(), QStringLiteral("Alteração do Cadastro do Pastor PASTOR efetuada com sucesso"));
    QCOMPARE(tela->messages.last().icon, MsgIcon::Exclamation);
    QCOMPARE(linha(codigo, {QStringLiteral("Ativo"), QStringLiteral("Titularidade"), QStringLiteral("Campo"),
                            QStringLiteral("Ecivil")}),
             esperado);
    QCOMPARE(pastores(), 1);
    // The alteration leaves the counter alone.
    QCOMPARE(contador(), QStringLiteral("0"));
}

void TestPastores::caixasTrocadas()
{
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Email"), QStringLiteral("Recife")},
                                   {QStringLiteral("Naturalidade"), QStringLiteral("Fulano@Igreja.Org")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    // The "Naturalidade" row shows Email, upper case; the "Email" row Naturalidade, lower case.
    QCOMPARE(filho<QLineEdit>(w.get(), "txtemail")->text(), QStringLiteral("RECIFE"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtnaturalidade")->text(), QStringLiteral("fulano@igreja.org"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(linha(codigo, {QStringLiteral("Email"), QStringLiteral("Naturalidade")}),
             (QStringList{QStringLiteral("RECIFE"), QStringLiteral("fulano@igreja.org")}));
}

void TestPastores::caixaDasCaixas_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("esperado");
    const QString alta = QStringLiteral("ÁGUA çé");
    QTest::newRow("CbMembro") << QStringLiteral("CbMembro") << QStringLiteral("ÁGUA ÇÉ");
    QTest::newRow("CBCampo") << QStringLiteral("CBCampo") << QStringLiteral("ÁGUA ÇÉ");
    QTest::newRow("CBMes1") << QStringLiteral("CBMes1") << QStringLiteral("ÁGUA ÇÉ");
    QTest::newRow("Cbdia1") << QStringLiteral("Cbdia1") << alta;
    QTest::newRow("CBAno1") << QStringLiteral("CBAno1") << alta;
    for (const char *c : {"txtpai", "txtmae", "Text2", "txtrua", "txtbairro", "txtcidade", "txtemail",
                          "txtNacionalidade"})
        QTest::newRow(c) << QString::fromLatin1(c) << QStringLiteral("ÁGUA ÇÉ");
    QTest::newRow("txtnaturalidade") << QStringLiteral("txtnaturalidade") << QStringLiteral("água çé");
    for (const char *c : {"CBPrimeiroAno", "txtatapastor", "txtregistro", "txtconjuge", "Cbdia4", "CBMes4",
                          "CBano4"})
        QTest::newRow(c) << QString::fromLatin1(c) << alta;
    QTest::newRow("CBÚltimoAno") << QStringLiteral("CBÚltimoAno") << alta;
}

void TestPastores::caixaDasCaixas()
{
    QFETCH(QString, caixa);
    QFETCH(QString, esperado);
    auto w = abre();
    QWidget *c = w->findChild<QWidget *>(caixa);
    QVERIFY(c);
    auto *edit = qobject_cast<QLineEdit *>(c);
    if (auto *cb = qobject_cast<QComboBox *>(c))
        edit = cb->lineEdit();
    QVERIFY(edit);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, Qt::yellow);
    c->setPalette(p);
    c->setFocus();
    edit->setText(QStringLiteral("ÁGUA "));
    digita(edit, QStringLiteral("çé"));
    QCOMPARE(edit->text(), esperado);
    // The caret stays where the typing left it.
    QCOMPARE(edit->cursorPosition(), esperado.size());
    edit->setCursorPosition(2);
    digita(edit, QStringLiteral("x"));
    QCOMPARE(edit->cursorPosition(), 3);
    const bool comRegra = caixa != QLatin1String("CBPrimeiroAno") && caixa != QStringLiteral("CBÚltimoAno")
                          && caixa != QLatin1String("txtatapastor") && caixa != QLatin1String("txtregistro")
                          && caixa != QLatin1String("txtconjuge") && !caixa.endsWith(QLatin1Char('4'));
    QCOMPARE(c->palette().color(QPalette::Base) == QColor(Qt::white), comRegra);
}

void TestPastores::mascaras()
{
    auto w = abre();
    auto *fone = filho<QLineEdit>(w.get(), "txttelefone");
    auto *celular = filho<QLineEdit>(w.get(), "txtcelular");
    fone->setFocus();
    QCOMPARE(fone->text(), QString());
    QTest::keyClicks(fone, QStringLiteral("a1b2 .3"));
    QCOMPARE(fone->text(), QStringLiteral("(12)3"));
    QTest::keyClicks(fone, QStringLiteral(",4567890"));
    QCOMPARE(fone->text(), QStringLiteral("(12)3,45-67890"));
    fone->setFocus();
    fone->clear();
    QTest::keyClicks(fone, QStringLiteral("1234567890"));
    QCOMPARE(fone->text(), QStringLiteral("(12)3456-7890"));
    QCOMPARE(QApplication::focusWidget(), celular);
    QTest::keyClicks(celular, QStringLiteral("12345678901"));
    QCOMPARE(celular->text(), QStringLiteral("(12)34567-8901"));
    QCOMPARE(QApplication::focusWidget(), filho<QWidget>(w.get(), "txtemail"));
}

void TestPastores::escolheOPastorEscolhido()
{
    // JOSÉ CARLOS, inactive and active alike, comes first in table order.
    pastor({{QStringLiteral("Pastor"), QStringLiteral("JOSÉ CARLOS")}, {QStringLiteral("Ativo"), QStringLiteral("NÃO")},
            {QStringLiteral("Pai"), QStringLiteral("PAI DE CARLOS")}});
    pastor({{QStringLiteral("Pastor"), QStringLiteral("JOSÉ CARLOS")}, {QStringLiteral("Ativo"), QStringLiteral("SIM")},
            {QStringLiteral("Pai"), QStringLiteral("PAI DO OUTRO")}});
    const QString jose = pastor({{QStringLiteral("Pastor"), QStringLiteral("JOSÉ")},
                                 {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                 {QStringLiteral("Pai"), QStringLiteral("PAI DE JOSÉ")}});
    auto w = abre();
    QCOMPARE(itens(filho<QComboBox>(w.get(), "CbMembro")),
             (QStringList{QStringLiteral("JOSÉ"), QStringLiteral("JOSÉ CARLOS")}));
    escolheIndice(filho<QComboBox>(w.get(), "CbMembro"), 0);
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QStringLiteral("JOSÉ"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtpai")->text(), QStringLiteral("PAI DE JOSÉ"));
    QCOMPARE(estado(w.get()), QStringLiteral("-AL"));
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("NOVO PAI"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Pai FROM TBPastores ORDER BY codigo")),
             (QStringList{QStringLiteral("PAI DE CARLOS"), QStringLiteral("PAI DO OUTRO"), QStringLiteral("NOVO PAI")}));
    QCOMPARE(linha(jose, {QStringLiteral("Pastor")}), QStringList{QStringLiteral("JOSÉ")});
    // The second JOSÉ CARLOS, the serving one, is his own.
    escolheIndice(filho<QComboBox>(w.get(), "CbMembro"), 1);
    QCOMPARE(filho<QLineEdit>(w.get(), "txtpai")->text(), QStringLiteral("PAI DO OUTRO"));
    QCOMPARE(estado(w.get()), QStringLiteral("-AL"));
}

void TestPastores::escolheMostraTudo_data()
{
    QTest::addColumn<QString>("ecivil");
    QTest::addColumn<QString>("titularidade");
    QTest::addColumn<QString>("opcaoCivil");
    QTest::addColumn<bool>("casamento");
    QTest::addColumn<bool>("texto2");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<bool>("campoLigado");
    QTest::newRow("married auxiliary") << QStringLiteral("CASADO") << QStringLiteral("AUXILIAR")
                                       << QStringLiteral("Option1") << true << false << QStringLiteral("CENTRO")
                                       << true;
    QTest::newRow("single titular") << QStringLiteral("SOLTEIRO") << QStringLiteral("TITULAR")
                                    << QStringLiteral("Option2") << false << false << QStringLiteral("ANTES") << false;
    QTest::newRow("widower, unknown titularity") << QStringLiteral("VIÚVO") << QStringLiteral("EMÉRITO")
                                                 << QStringLiteral("Option3") << false << true
                                                 << QStringLiteral("ANTES") << true;
    QTest::newRow("empty status") << QString() << QString() << QStringLiteral("Option3") << false << true
                                  << QStringLiteral("ANTES") << true;
}

void TestPastores::escolheMostraTudo()
{
    QFETCH(QString, ecivil);
    QFETCH(QString, titularidade);
    QFETCH(QString, opcaoCivil);
    QFETCH(bool, casamento);
    QFETCH(bool, texto2);
    QFETCH(QString, campo);
    QFETCH(bool, campoLigado);
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Titularidade"), titularidade},
                                   {QStringLiteral("Campo"), QStringLiteral("CENTRO")},
                                   {QStringLiteral("Ecivil"), ecivil},
                                   {QStringLiteral("Telefone"), QStringLiteral("2733334444")},
                                   {QStringLiteral("Celular"), QStringLiteral("(27)99999-8888")},
                                   {QStringLiteral("Data"), QStringLiteral("03/04/2020")},
                                   {QStringLiteral("Dataeleicao"), QStringLiteral("não é data")},
                                   {QStringLiteral("registro"), QStringLiteral("1.234")},
                                   {QStringLiteral("Inicio"), QStringLiteral("2020")},
                                   {QStringLiteral("final"), QStringLiteral("2022")},
                                   {QStringLiteral("Conjuge"), QStringLiteral("Ana")}});
    auto w = abre();
    filho<QComboBox>(w.get(), "CBCampo")->setEditText(QStringLiteral("ANTES"));
    escolhe(w.get(), codigo);
    QVERIFY(filho<QRadioButton>(w.get(), opcaoCivil.toLatin1().constData())->isChecked());
    QCOMPARE(filho<QWidget>(w.get(), "Frame2")->isVisible(), casamento);
    QCOMPARE(filho<QWidget>(w.get(), "Text2")->isVisible(), texto2);
    QCOMPARE(filho<QLineEdit>(w.get(), "Text2")->text(), ecivil);
    QCOMPARE(filho<QComboBox>(w.get(), "CBCampo")->currentText(), campo);
    QCOMPARE(filho<QComboBox>(w.get(), "CBCampo")->isEnabled(), campoLigado);
    QCOMPARE(filho<QLineEdit>(w.get(), "txttelefone")->text(), QStringLiteral("(27)3333-4444"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtcelular")->text(), QStringLiteral("(27)99999-8888"));
    QCOMPARE(filho<QDateEdit>(w.get(), "DTPCadastro")->date(), QDate(2020, 4, 3));
    // A stored election date that is no date leaves the picker as it was.
    QCOMPARE(filho<QDateEdit>(w.get(), "DtpEleicao")->date(), QDate(2026, 12, 14));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("1.234"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBPrimeiroAno")->currentText(), QStringLiteral("2020"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBÚltimoAno")->currentText(), QStringLiteral("2022"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtconjuge")->text(), QStringLiteral("Ana"));
    QVERIFY(filho<QRadioButton>(w.get(), "Option5")->isChecked());
}

void TestPastores::casamentoIdaEVolta()
{
    auto w = abre();
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    clica(filho<QRadioButton>(w.get(), "Option1"));
    digita(filho<QComboBox>(w.get(), "Cbdia4")->lineEdit(), QStringLiteral("15"));
    digita(filho<QComboBox>(w.get(), "CBMes4")->lineEdit(), QStringLiteral("MARÇO"));
    digita(filho<QComboBox>(w.get(), "CBano4")->lineEdit(), QStringLiteral("2001"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    const QString codigo = pasta->query(QStringLiteral("SELECT codigo FROM TBPastores"));
    QCOMPARE(linha(codigo, {QStringLiteral("Diacasamento"), QStringLiteral("mescasamento"),
                            QStringLiteral("anocasamento")}),
             (QStringList{QStringLiteral("15"), QStringLiteral("MARÇO"), QStringLiteral("2001")}));
    clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
    QVERIFY(!filho<QWidget>(w.get(), "Frame2")->isVisible());
    escolhe(w.get(), codigo);
    QVERIFY(filho<QWidget>(w.get(), "Frame2")->isVisible());
    QCOMPARE(filho<QComboBox>(w.get(), "Cbdia4")->currentText(), QStringLiteral("15"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBMes4")->currentText(), QStringLiteral("MARÇO"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBano4")->currentText(), QStringLiteral("2001"));
}

void TestPastores::numeroDigitado()
{
    auto w = abre();
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("1"));
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    filho<QLineEdit>(w.get(), "txtregistro")->setText(QStringLiteral("1.150"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    QCOMPARE(pasta->query(QStringLiteral("SELECT registro FROM TBPastores")), QStringLiteral("1.150"));
    QCOMPARE(contador(), QStringLiteral("1150"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("1.151"));
    // A second pastor with the same name is accepted, and a blank name passes.
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral(" "));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    QCOMPARE(pastores(), 3);
    QCOMPARE(contador(), QStringLiteral("1152"));
    // An empty name is refused: message, focus, nothing written.
    tela->clear();
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(tela->lastText(), QStringLiteral("Você deve informar o nome do Pastor!"));
    QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
    QCOMPARE(QApplication::focusWidget(), filho<QComboBox>(w.get(), "CbMembro"));
    QCOMPARE(pastores(), 3);
}

void TestPastores::contadorFalhaNadaGrava_data()
{
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QString>("registro");
    QTest::newRow("no counter row 1") << QStringLiteral("UPDATE TBNumeracaoPastor SET Codigo = 2") << QString();
    QTest::newRow("register number no number") << QString() << QStringLiteral("12A");
    QTest::newRow("register number empty") << QString() << QStringLiteral("");
}

void TestPastores::contadorFalhaNadaGrava()
{
    QFETCH(QString, preparo);
    QFETCH(QString, registro);
    auto w = abre();
    if (!preparo.isEmpty())
        pasta->exec(preparo);
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("PAI"));
    if (!registro.isNull())
        filho<QLineEdit>(w.get(), "txtregistro")->setText(registro);
    const QString mostrado = filho<QLineEdit>(w.get(), "txtregistro")->text();
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(procedimentoDoRelatorio(tela->messages[0]), QStringLiteral("cmdCadMembro_Click"));
    QVERIFY(tela->messages[0].text.contains(QStringLiteral("Módulo:\t\tFormulário UsrCadPastores\r\n")));
    // Neither the pastor nor the counter; the form keeps what was typed.
    QCOMPARE(pastores(), 0);
    QCOMPARE(pasta->query(QStringLiteral("SELECT Numeracao FROM TBNumeracaoPastor")), QStringLiteral("0"));
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QStringLiteral("PASTOR"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtpai")->text(), QStringLiteral("PAI"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), mostrado);
    QVERIFY(!cn().isOpen());
}

void TestPastores::contadorVazioAoAbrir()
{
    pasta->exec(QStringLiteral("DELETE FROM TBNumeracaoPastor"));
    auto w = abre();
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(procedimentoDoRelatorio(tela->messages[0]), QStringLiteral("apuranumeracao"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QString());
    QVERIFY(w->isVisible());
    // A registration then writes nothing.
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    filho<QLineEdit>(w.get(), "txtregistro")->setText(QStringLiteral("5"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    QCOMPARE(procedimentoDoRelatorio(tela->messages.last()), QStringLiteral("cmdCadMembro_Click"));
    QCOMPARE(pastores(), 0);
    QCOMPARE(pasta->query(QStringLiteral("SELECT COUNT(*) FROM TBNumeracaoPastor")), QStringLiteral("0"));
}

void TestPastores::alteraSemEscolha()
{
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Pai"), QStringLiteral("PAI")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->messages.size(), 1);
    const QStringList antes = linha(codigo);
    // "Alterar" stays on, "Cadastrar" off; a second press has no pastor on display.
    QCOMPARE(estado(w.get()), QStringLiteral("-AL"));
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("OUTRO"));
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("OUTRO"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->messages.size(), 2);
    QCOMPARE(procedimentoDoRelatorio(tela->messages[1]), QStringLiteral("cmdAlterarMembro_Click"));
    QCOMPARE(linha(codigo), antes);
    QCOMPARE(pastores(), 1);
    QVERIFY(!cn().isOpen());
}

void TestPastores::alteraInativo()
{
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    pastor({{QStringLiteral("Pastor"), QStringLiteral("OUTRO")}, {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    clica(filho<QRadioButton>(w.get(), "Option7"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(linha(codigo, {QStringLiteral("Ativo")}), QStringList{QStringLiteral("NÃO")});
    QCOMPARE(itens(filho<QComboBox>(w.get(), "CbMembro")), QStringList{QStringLiteral("OUTRO")});
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QString());
}

void TestPastores::sumiuPorTras()
{
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    auto w = abre();
    // Deleted between the load and the pick: nothing is shown.
    pasta->exec(QStringLiteral("DELETE FROM TBPastores"));
    filho<QLineEdit>(w.get(), "txtpai")->setText(QStringLiteral("DIGITADO"));
    escolhe(w.get(), codigo);
    QVERIFY(tela->messages.isEmpty());
    QCOMPARE(filho<QLineEdit>(w.get(), "txtpai")->text(), QStringLiteral("DIGITADO"));
    // Shown, then deleted: the alteration reports and writes nothing.
    const QString outro = pastor({{QStringLiteral("Pastor"), QStringLiteral("NOVO")},
                                  {QStringLiteral("Ativo"), QStringLiteral("SIM")}});
    w = abre();
    escolhe(w.get(), outro);
    pasta->exec(QStringLiteral("DELETE FROM TBPastores"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(tela->messages.size(), 1);
    QCOMPARE(procedimentoDoRelatorio(tela->messages[0]), QStringLiteral("cmdAlterarMembro_Click"));
    QCOMPARE(pastores(), 0);
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QStringLiteral("NOVO"));
    QVERIFY(!cn().isOpen());
}

void TestPastores::limpar()
{
    const QString codigo = pastor({{QStringLiteral("Pastor"), QStringLiteral("PASTOR")},
                                   {QStringLiteral("Ativo"), QStringLiteral("SIM")},
                                   {QStringLiteral("Titularidade"), QStringLiteral("AUXILIAR")},
                                   {QStringLiteral("Campo"), QStringLiteral("CENTRO")},
                                   {QStringLiteral("Ecivil"), QStringLiteral("CASADO")},
                                   {QStringLiteral("Rua"), QStringLiteral("RUA")},
                                   {QStringLiteral("Telefone"), QStringLiteral("(27)3333-4444")},
                                   {QStringLiteral("atapastor"), QStringLiteral("ATA 3")},
                                   {QStringLiteral("Inicio"), QStringLiteral("2020")},
                                   {QStringLiteral("registro"), QStringLiteral("9")}});
    auto w = abre();
    escolhe(w.get(), codigo);
    QVERIFY(filho<QWidget>(w.get(), "Frame2")->isVisible());
    clica(filho<QPushButton>(w.get(), "Cmdlimpar"));
    for (const char *o : {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7"})
        QVERIFY(!filho<QRadioButton>(w.get(), o)->isChecked());
    for (const char *b : {"txtrua", "txttelefone", "txtcelular", "txtemail", "txtnaturalidade", "txtNacionalidade"})
        QCOMPARE(filho<QLineEdit>(w.get(), b)->text(), QString());
    QCOMPARE(filho<QComboBox>(w.get(), "CBCampo")->currentText(), QString());
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), QString());
    // The term panel and the register number stay.
    QCOMPARE(filho<QLineEdit>(w.get(), "txtatapastor")->text(), QStringLiteral("ATA 3"));
    QCOMPARE(filho<QComboBox>(w.get(), "CBPrimeiroAno")->currentText(), QStringLiteral("2020"));
    QCOMPARE(filho<QLineEdit>(w.get(), "txtregistro")->text(), QStringLiteral("9"));
    QVERIFY(!filho<QWidget>(w.get(), "Frame2")->isVisible());
    QVERIFY(!filho<QWidget>(w.get(), "Text2")->isVisible());
    QCOMPARE(estado(w.get()), QStringLiteral("-AL"));
    // A phone emptied by Limpar and never focused stores an empty text.
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(QStringLiteral("PASTOR"));
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(linha(codigo, {QStringLiteral("Telefone"), QStringLiteral("Rua")}),
             (QStringList{QString(), QString()}));
    QVERIFY(tela->messages.size() == 1);
}

void TestPastores::textoHostil()
{
    const QString longo = QString(500, QLatin1Char('N')) + QStringLiteral("'\"; DROP TABLE TBPASTORES; --%_");
    auto w = abre();
    filho<QComboBox>(w.get(), "CbMembro")->setEditText(longo);
    filho<QLineEdit>(w.get(), "txtnaturalidade")->setText(QStringLiteral("o'hara@x.com"));
    clica(filho<QPushButton>(w.get(), "cmdCadMembro"));
    QCOMPARE(pasta->rows(QStringLiteral("SELECT Pastor, Naturalidade FROM TBPastores")),
             QStringList{longo + QStringLiteral("|o'hara@x.com")});
    escolheIndice(filho<QComboBox>(w.get(), "CbMembro"), 0);
    QCOMPARE(filho<QComboBox>(w.get(), "CbMembro")->currentText(), longo);
    clica(filho<QPushButton>(w.get(), "cmdAlterarMembro"));
    QCOMPARE(pastores(), 1);
    QCOMPARE(tela->messages.size(), 2);
}

void TestPastores::fecha()
{
    confereFechamento<UsrCadPastores>();
}

void TestPastores::lancamento()
{
    confereLancamento<UsrCadPastores>(QStringLiteral("ChameleonBtn3"));
}

QTEST_MAIN(TestPastores)
#include "test_pastores.moc"
