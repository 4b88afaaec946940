// The movement window's dates as people enter them: the day, Tab, the
// month, Tab, the year, without a digit reaching the minutes box; a date
// written through the accessibility interface; the reactivation's date,
// checked like every other though nothing stores it; and an act's date
// emptied by its keys, which no kind registers.

#include "base/clock.h"
#include "movimentacao_teste.h"

#include <QApplication>

using namespace tessavar;
using namespace tessavar::test;

namespace {

ComboNomes *caixaDoTipo(const UsrMovimentacao &w, const QString &tipo)
{
    for (const Movimento &k : movimentos()) {
        if (k.opcao == tipo)
            return caixa(w, k.caixaNome);
    }
    qFatal("no kind %s", qPrintable(tipo));
}

// The kind's name box, and the member picked in it.
void escolhe(UsrMovimentacao &w, const QString &tipo, const QString &nome)
{
    clicaOpcao(opcao(w, tipo));
    escolheNaLista(caixaDoTipo(w, tipo), nome);
}

} // namespace

class TestMovimentacaoDatas : public QObject, private BancadaMovimentacao {
    Q_OBJECT
private slots:
    void init()
    {
        fixaRelogio(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        abreMovimentacao();
    }
    void cleanup()
    {
        fecha();
        fixaRelogio(QDateTime());
    }

    void tabEntreAsPartes_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("ata");
        QTest::addColumn<QString>("colunaData");
        QTest::addColumn<QString>("colunaAta");
        QTest::newRow("death") << "Option8" << "DTPicker2" << "Text2" << "DataExclusão" << "AtaExclusão";
        QTest::newRow("transfer") << "Option2" << "DTPArrolamento" << "txtAta" << "DataTransferecia"
                                  << "AtaTransferencia";
        QTest::newRow("profession of faith") << "Option1" << "DTPicker1" << "Text1" << "DataProfesso"
                                             << "AtaProfesso";
    }
    void tabEntreAsPartes()
    {
        // "15", Tab, "03", Tab, "1990": the date typed is the one stored, and
        // the minutes box holds the minutes typed into it, not the year.
        QFETCH(QString, tipo);
        QFETCH(QString, picker);
        QFETCH(QString, ata);
        QFETCH(QString, colunaData);
        QFETCH(QString, colunaAta);
        const QString codigo = membro(QStringLiteral("ANA"), tipo == QLatin1String("Option1")
                                                                 ? valores(QStringLiteral("Professo=NÃO"))
                                                                 : Valores());
        auto w = abreJanela<UsrMovimentacao>();
        escolhe(*w, tipo, QStringLiteral("ANA"));
        digita(texto(*w, ata), QStringLiteral("77"));
        SeletorData *d = data(*w, picker);
        clicaNaData(d, 'd');
        teclas(QStringLiteral("15{Tab}03{Tab}1990"));
        QVERIFY(d->hasFocus());
        QCOMPARE(texto(*w, ata)->text(), QStringLiteral("77"));
        // Tab from the year leaves the box, into the minutes; nothing goes with it.
        teclas(QStringLiteral("{Tab}"));
        QCOMPARE(QApplication::focusWidget(), texto(*w, ata));
        QCOMPARE(texto(*w, ata)->text(), QStringLiteral("77"));
        registra(*w);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(campo(codigo, colunaData), QStringLiteral("15/03/1990"));
        QCOMPARE(campo(codigo, colunaAta), QStringLiteral("77"));
    }

    void falecimentoEscritoPorAcessibilidade()
    {
        // A death recorded through a screen reader stores the date the box
        // shows, not the date it held before.
        const QString codigo = membro(QStringLiteral("ANA"));
        auto w = abreJanela<UsrMovimentacao>();
        escolhe(*w, QStringLiteral("Option8"), QStringLiteral("ANA"));
        SeletorData *d = data(*w, QStringLiteral("DTPicker2"));
        QCOMPARE(d->text(), QStringLiteral("15/12/2026"));
        escreveAcessivel(d, QStringLiteral("14/01/2025"));
        QCOMPARE(d->text(), QStringLiteral("14/01/2025"));
        registra(*w);
        umaMensagem(QStringLiteral("Registro do falecimento do ANA efetuado com sucesso"), MsgIcon::Exclamation);
        QCOMPARE(campo(codigo, QStringLiteral("DataExclusão")), QStringLiteral("14/01/2025"));
        QCOMPARE(campo(codigo, QStringLiteral("falecido")), QStringLiteral("1"));

        // A text written that makes no date is refused as a typed one is.
        const QString outro = membro(QStringLiteral("BIA"));
        const Valores antes = linha(outro);
        tela->clear();
        escolhe(*w, QStringLiteral("Option8"), QStringLiteral("BIA"));
        escreveAcessivel(d, QStringLiteral("31/02/2025"));
        registra(*w);
        umaMensagem(QStringLiteral("A data informada em \"Data do Falecimento\" não é uma data válida."),
                    MsgIcon::Exclamation);
        QCOMPARE(linha(outro), antes);
    }

    void reativacaoConfereAData_data()
    {
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("31/02") << "3102" << "A data informada em \"Data da Reativação de Membro\" não é uma data "
                                            "válida.";
        QTest::newRow("a year before 1900")
            << "31031850"
            << "A data informada em \"Data da Reativação de Membro\" é anterior a 01/01/1900, a primeira data aceita.";
    }
    void reativacaoConfereAData()
    {
        // The reactivation's date is stored nowhere, but a text there that
        // is no date is not taken with a success message.
        QFETCH(QString, digitos);
        QFETCH(QString, mensagem);
        const QString codigo = membro(QStringLiteral("ANA"), valores(QStringLiteral("Ativo=NÃO")));
        const Valores antes = linha(codigo);
        auto w = abreJanela<UsrMovimentacao>();
        escolhe(*w, QStringLiteral("Option4"), QStringLiteral("ANA"));
        SeletorData *d = data(*w, QStringLiteral("DTPicker3"));
        clicaNaData(d, 'd', digitos);
        registra(*w);
        umaMensagem(mensagem, MsgIcon::Exclamation);
        QCOMPARE(linha(codigo), antes);
        QVERIFY(d->hasFocus());
        // A date there lets it go through.
        tela->clear();
        clicaNaData(d, 'd', QStringLiteral("01022025"));
        registra(*w);
        umaMensagem(QStringLiteral("Reativação do ANA efetuada com sucesso"), MsgIcon::Exclamation);
        QCOMPARE(campo(codigo, QStringLiteral("Ativo")), QStringLiteral("SIM"));
    }

    void dataVaziaNaoRegistra_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("opcaoPainel");
        QTest::addColumn<QString>("condicao"); // what puts the member in the kind's list
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("coluna"); // where the act stores its date; "" nowhere
        QTest::addColumn<QString>("apaga");  // the keys that empty the box, from its day
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("confirmacao");
        QTest::newRow("profession of faith")
            << "Option1" << "" << "Professo=NÃO" << "DTPicker1" << "DataProfesso" << "{All}{Del}"
            << "A data informada em \"Data da Profissão de Fé e Batismo\" não é uma data válida."
            << " Registro da Profissão de Fé do ANA D'ÁVILA efetuado com sucesso";
        QTest::newRow("transfer")
            << "Option2" << "" << "Ativo=SIM" << "DTPArrolamento" << "DataTransferecia" << "{All}{BS}"
            << "A data informada em \"Data expedição de Carta de Transferência\" não é uma data válida."
            << "Transferência do ANA D'ÁVILA efetuada com sucesso";
        QTest::newRow("exclusion")
            << "Option3" << "Option5" << "Ativo=SIM" << "DTPicker2" << "DataExclusão" << "{All}{Del}"
            << "A data informada em \"Data\" não é uma data válida."
            << "Exclusão do ANA D'ÁVILA efetuada com sucesso";
        QTest::newRow("separate roll")
            << "Option3" << "Option6" << "Ativo=SIM" << "DTPicker2" << "DataRol" << "{End}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}"
            << "A data informada em \"Data\" não é uma data válida."
            << "Colocado  ANA D'ÁVILA em Rol em Separado.";
        // Its stored date of exclusion is not wiped.
        QTest::newRow("removal from the separate roll")
            << "Option7" << "" << "Ativo=NÃO;RolSeparado=SIM" << "DTPicker2" << "DataExclusão" << "{All}{Del}"
            << "A data informada em \"Data\" não é uma data válida." << "";
        QTest::newRow("death")
            << "Option8" << "" << "Ativo=SIM" << "DTPicker2" << "DataExclusão" << "{All}{BS}"
            << "A data informada em \"Data do Falecimento\" não é uma data válida."
            << "Registro do falecimento do ANA D'ÁVILA efetuado com sucesso";
        QTest::newRow("reactivation")
            << "Option4" << "" << "Ativo=NÃO" << "DTPicker3" << "" << "{All}{Del}"
            << "A data informada em \"Data da Reativação de Membro\" não é uma data válida."
            << "Reativação do ANA D'ÁVILA efetuada com sucesso";
        QTest::newRow("discipline")
            << "Option10" << "" << "Ativo=SIM" << "DTPicker2" << "DataExclusão" << "{End}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}"
            << "A data informada em \"Data da Disciplina\" não é uma data válida."
            << "Registro da disciplina do ANA D'ÁVILA efetuado com sucesso";
        QTest::newRow("restoration")
            << "Option12" << "" << "Ativo=SIM;disciplina=1" << "DTPicker2" << "DataExclusão" << "{All}{Del}"
            << "A data informada em \"Data da Disciplina\" não é uma data válida."
            << "Restauração do Membro ANA D'ÁVILA efetuada com sucesso";
    }
    void dataVaziaNaoRegistra()
    {
        // The act's date emptied by its keys: "Registar" names the box,
        // puts the focus into it and writes nothing, neither the member nor
        // an officer row; a date typed there again registers the act.
        QFETCH(QString, tipo);
        QFETCH(QString, opcaoPainel);
        QFETCH(QString, condicao);
        QFETCH(QString, picker);
        QFETCH(QString, coluna);
        QFETCH(QString, apaga);
        QFETCH(QString, mensagem);
        QFETCH(QString, confirmacao);
        Valores colunas = valores(condicao);
        for (const char *c : {"DataProfesso", "DataTransferecia", "DataExclusão", "DataRol"})
            colunas.insert(QString::fromUtf8(c), QStringLiteral("03/05/1990"));
        const QString nome = QStringLiteral("ANA D'ÁVILA");
        const QString codigo = membro(nome, colunas);
        // A serving officer, whose row a transfer would retire.
        oficial(QStringLiteral("ANA D''ÁVILA"), QStringLiteral("PRESBÍTERO"), QString(), QStringLiteral("SIM"),
                QStringLiteral("SEDE"));
        const Valores antes = linha(codigo);
        const QStringList oficiaisAntes = oficiais();

        auto w = abreJanela<UsrMovimentacao>();
        escolhe(*w, tipo, nome);
        if (!opcaoPainel.isEmpty())
            clicaOpcao(opcao(*w, opcaoPainel));
        SeletorData *d = data(*w, picker);
        QCOMPARE(d->text(), QStringLiteral("15/12/2026"));
        clicaNaData(d, 'd');
        teclas(apaga);
        QVERIFY(d->vazia());
        // The focus elsewhere, as after a click on the button.
        filho<QWidget>(*w, QStringLiteral("cmdCadMovimentação"))->setFocus();
        QVERIFY(!d->hasFocus());
        registra(*w);

        // What is stored first: the stored date is not wiped.
        if (!coluna.isEmpty())
            QCOMPARE(campo(codigo, coluna), QStringLiteral("03/05/1990"));
        QCOMPARE(linha(codigo), antes);
        QCOMPARE(oficiais(), oficiaisAntes);
        umaMensagem(mensagem, MsgIcon::Exclamation);
        QTRY_VERIFY(d->hasFocus());
        // The window as it was: the kind, its name and the box still empty.
        QVERIFY(opcao(*w, tipo)->isChecked());
        QCOMPARE(caixaDoTipo(*w, tipo)->currentText(), nome);
        QVERIFY(d->vazia());

        // A date typed there again is the one the act registers.
        tela->clear();
        clicaNaData(d, 'd', QStringLiteral("21062001"));
        QCOMPARE(d->text(), QStringLiteral("21/06/2001"));
        registra(*w);
        if (confirmacao.isEmpty())
            QVERIFY(tela->messages.isEmpty());
        else
            umaMensagem(confirmacao, MsgIcon::Exclamation);
        if (!coluna.isEmpty())
            QCOMPARE(campo(codigo, coluna), QStringLiteral("21/06/2001"));
        QVERIFY(linha(codigo) != antes);
    }
};

QTEST_MAIN(TestMovimentacaoDatas)
#include "test_movimentacao_datas.moc"
