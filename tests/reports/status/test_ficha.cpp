// The member record sheet in the real report window, driven by clicks and
// picks: the pick, the filled sheet row by row (phones through their
// pattern), the blank sheet, the guard, and two members of one name, each
// printed with its own birth date whatever the month combo holds.

#include "situacao_teste.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Maria as stored: the phone as a plain number, the mobile as the register's mask.
QStringList maria()
{
    QStringList e = entrada(QStringLiteral("MARIA DA SILVA"), QStringLiteral("15"), QStringLiteral("MARÇO"),
                            QStringLiteral("1980"));
    e[10] = QStringLiteral("2733334444");
    return e;
}

// Maria as the sheet prints her.
QStringList mariaImpressa()
{
    QStringList e = maria();
    e[10] = QStringLiteral("(27)3333-4444");
    return e;
}

} // namespace

class TestFicha : public QObject, private AmbienteSituacao {
    Q_OBJECT

    QStringList gravadas() const { return preparo(QStringLiteral("TBRelDados")); }
    ComboEditavel *nome() const { return w->combo(ComboRel::CBMembro3); }
    void imprime() { clica(w->botao(BotaoRel::ImprimirFicha)); }

private slots:
    void init()
    {
        abre();
        insereMembro(*pasta, 1, maria());
        // An inactive member of the same name is no sheet's.
        insereMembro(*pasta, 2,
                     entrada(QStringLiteral("MARIA DA SILVA"), QStringLiteral("1"), QStringLiteral("JANEIRO"),
                             QStringLiteral("1950")),
                     QStringLiteral("NÃO"));
    }

    void cleanup() { fecha(); }

    void fichaPreenchida()
    {
        w = abreRelatorios();
        QVERIFY(!w->opcao(OpcaoRel::OptFichaEm)->isChecked());
        escolheNaLista(nome(), QStringLiteral("MARIA DA SILVA"));
        ListaRegistros *dados = w->lista(ListaRel::LstDados);
        QCOMPARE(dados->linhas(), 1);
        QCOMPARE(dados->texto(0, 0), QStringLiteral("1"));
        QVERIFY(!dados->isVisibleTo(w.get()));
        QCOMPARE(w->combo(ComboRel::cbdia)->currentText(), QStringLiteral("15"));
        QCOMPARE(w->combo(ComboRel::CBMes)->currentText(), QStringLiteral("MARÇO"));

        imprime();
        QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
        QCOMPARE(tela->reports, QStringList{QStringLiteral("DRDados")});
        QCOMPARE(tela->previews.constFirst().title, QStringLiteral("Dados Para Transferência"));
        const QStringList esperadas = abertura() + linhasEntrada(mariaImpressa());
        QCOMPARE(esperadas.size(), 29);
        const QStringList reais = gravadas();
        QCOMPARE(reais.size(), esperadas.size());
        for (int i = 0; i < reais.size(); ++i)
            QCOMPARE(reais.at(i), esperadas.at(i));
        // After the preview the name goes; the member stays loaded.
        QCOMPARE(nome()->currentText(), QString());
        QVERIFY(!cn().isOpen());

        // The icon empties the name and keeps the member: the next press prints her again.
        digitaNoCombo(nome(), QStringLiteral("OUTRO"));
        clica(w->botao(BotaoRel::ChameleonBtn8));
        QCOMPARE(nome()->currentText(), QString());
        imprime();
        QCOMPARE(gravadas(), esperadas);
        QCOMPARE(tela->reports.size(), 2);
    }

    void fichaEmBranco()
    {
        w = abreRelatorios();
        clica(w->opcao(OpcaoRel::OptFichaEm));
        QVERIFY(w->opcao(OpcaoRel::OptFichaEm)->isChecked());
        imprime();
        QVERIFY(tela->messages.isEmpty());
        const QStringList esperadas = linhasFichaEmBranco();
        QCOMPARE(esperadas.size(), 28);
        QCOMPARE(gravadas(), esperadas);
        // A member picked later still gets the blank sheet while the option stays.
        escolheNaLista(nome(), QStringLiteral("MARIA DA SILVA"));
        clica(w->opcao(OpcaoRel::OptFichaEm));
        QVERIFY(w->opcao(OpcaoRel::OptFichaEm)->isChecked());
        imprime();
        QCOMPARE(gravadas(), esperadas);
        QCOMPARE(tela->reports, QStringList(2, QStringLiteral("DRDados")));
    }

    // A name typed, not picked, loads nothing: the guard, with the seven
    // opening rows left in the table and the name kept.
    void guardaSemMembro()
    {
        w = abreRelatorios();
        pasta->exec(QStringLiteral("INSERT INTO TBRelDados (Membro) VALUES ('ANTES')"));
        digitaNoCombo(nome(), QStringLiteral("MARIA DA SILVA"));
        QTest::keyClick(nome()->lineEdit(), Qt::Key_Return);
        QCOMPARE(w->lista(ListaRel::LstDados)->linhas(), 0);
        imprime();
        umaGuarda(*tela, kGuardaFicha);
        QCOMPARE(gravadas(), abertura());
        QCOMPARE(nome()->currentText(), QStringLiteral("MARIA DA SILVA"));
    }

    // Two active members of one name: both loaded, label by label, each
    // with its own birth date, whatever the month combo holds at the press.
    void doisMembrosMesmoNome()
    {
        QStringList outra = entrada(QStringLiteral("MARIA DA SILVA"), QStringLiteral("2"), QStringLiteral("DEZEMBRO"),
                                    QStringLiteral("2001"), QStringLiteral("PEDRO SANTOS"));
        insereMembro(*pasta, 3, outra);
        w = abreRelatorios();
        escolheNaLista(nome(), QStringLiteral("MARIA DA SILVA"));
        QCOMPARE(w->lista(ListaRel::LstDados)->linhas(), 2);
        QCOMPARE(w->combo(ComboRel::CBMes)->currentText(), QStringLiteral("MARÇO"));
        // The birthday filter changed after the pick.
        escolheNaLista(w->combo(ComboRel::CBMes), QStringLiteral("JULHO"));
        imprime();
        const QStringList reais = gravadas();
        QCOMPARE(reais.size(), 7 + 44);
        outra[10] = QStringLiteral("(27)3333-4444");
        const QStringList primeira = linhasEntrada(mariaImpressa());
        const QStringList segunda = linhasEntrada(outra);
        for (int i = 0; i < 22; ++i) {
            QCOMPARE(reais.at(7 + 2 * i), primeira.at(i));
            QCOMPARE(reais.at(7 + 2 * i + 1), segunda.at(i));
        }
        QCOMPARE(reais.at(7 + 12), QStringLiteral("DATA DE NASCIMENTO:|15 de MARÇO de 1980"));
        QCOMPARE(reais.at(7 + 13), QStringLiteral("DATA DE NASCIMENTO:|2 de DEZEMBRO de 2001"));
    }
};

QTEST_MAIN(TestFicha)
#include "test_ficha.moc"
