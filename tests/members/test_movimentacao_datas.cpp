// The movement window's dates as people enter them: the day, Tab, the
// month, Tab, the year, without a digit reaching the minutes box; a date
// written through the accessibility interface; and the reactivation's date,
// checked like every other though nothing stores it.

#include "base/clock.h"
#include "movimentacao_teste.h"

#include <QApplication>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// The kind's name box, and the member picked in it.
void escolhe(UsrMovimentacao &w, const QString &tipo, const QString &nome)
{
    clicaOpcao(opcao(w, tipo));
    for (const Movimento &k : movimentos()) {
        if (k.opcao == tipo)
            escolheNaLista(caixa(w, k.caixaNome), nome);
    }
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
};

QTEST_MAIN(TestMovimentacaoDatas)
#include "test_movimentacao_datas.moc"
