// What a screen reader says of the login and user-accounts windows' boxes:
// each is named by the caption above it and related to that caption's label.

#include "janelas_teste.h"
#include "shell/alterarsenha.h"
#include "shell/login.h"
#include "support/legendasleitor.h"

#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace tessavar;
using namespace tessavar::test;

class TestLeitorShell : public QObject, public AmbienteJanelas {
    Q_OBJECT
private slots:
    void init() { novoAmbiente(); }
    void cleanup()
    {
        fechaPrincipais();
        fimAmbiente();
    }

    // The user box shows the first account: the reader names it by that
    // text and reads "Usuário" from its label.
    void loginBoxesAreNamedByTheirCaptions()
    {
        UsrLogin w;
        QVERIFY(mostraAtiva(&w));
        const QList<LegendaDaCaixa> tabela = {
            {QStringLiteral("Combo5"), {QStringLiteral("Usuário")}},
            {QStringLiteral("txtSenha"), {QStringLiteral("Senha")}},
        };
        confereJanela(w, tabela, {},
                      {QStringLiteral("Versão atual de seu sistema: 1.0.28- Data:29/06/2026"),
                       QStringLiteral("Para verificar se há atualizações"), QStringLiteral("Clique aqui ")});
    }

    // Both frames, each as its mode shows it.
    void accountBoxesAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("create") << QStringLiteral("Option6");
        QTest::newRow("change") << QStringLiteral("Option4");
    }
    void accountBoxesAreNamedByTheirCaptions()
    {
        QFETCH(QString, modo);
        auto w = abreJanela<UsrAlterarSenha>();
        clicaOpcao(filho<QRadioButton>(w.get(), modo));
        QVERIFY(filho<QRadioButton>(w.get(), modo)->isChecked());
        const QList<LegendaDaCaixa> tabela = {
            {QStringLiteral("txtnovousuario"), {QStringLiteral("Novo Usuário")}},
            {QStringLiteral("txtsenhanovo"), {QStringLiteral("Senha")}},
            {QStringLiteral("txtconfirmasenhanovo"), {QStringLiteral("Confirma a nova Senha")}},
            {QStringLiteral("CBUsuario"), {QStringLiteral("Usuário")}},
            {QStringLiteral("txtsenhaanterior"), {QStringLiteral("Senha anterior")}},
            {QStringLiteral("txtnovasenha"), {QStringLiteral("Nova Senha")}},
            {QStringLiteral("txtconfirmanovasenha"), {QStringLiteral("Confirma a nova Senha")}},
        };
        confereJanela(*w, tabela);
    }
};

QTEST_MAIN(TestLeitorShell)
#include "test_leitor_shell.moc"
