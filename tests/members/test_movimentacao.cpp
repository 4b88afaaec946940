// The member movement window against a real database: what opening shows,
// the list and panel of each kind, what "Registar" writes for each kind (and
// nothing else), the order of its checks, the text boxes, and the opening
// and closing from the main window. The look-ups and what goes wrong are in
// test_movimentacao_busca.cpp.

#include "movimentacao_teste.h"
#include "shell/lancamento.h"

#include <QFrame>
#include <QLabel>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// The columns a movement may write, all of them text.
const QStringList colunasDeEstado = {
    QStringLiteral("Ativo"),         QStringLiteral("contagem"),         QStringLiteral("Professo"),
    QStringLiteral("Transferido"),   QStringLiteral("excluido"),         QStringLiteral("RolSeparado"),
    QStringLiteral("falecido"),      QStringLiteral("disciplina"),       QStringLiteral("DataTransferecia"),
    QStringLiteral("AtaTransferencia"), QStringLiteral("Destino"),       QStringLiteral("DataExclusão"),
    QStringLiteral("AtaExclusão"),   QStringLiteral("DataRol"),          QStringLiteral("AtaRol"),
    QStringLiteral("AtaDisciplina"), QStringLiteral("DataProfesso"),     QStringLiteral("AtaProfesso"),
    QStringLiteral("ano")};

} // namespace

// Test case for the member movement window; the helpers it calls come from BancadaMovimentacao. Qt
// Test runs init before each test slot and cleanup after it, so every slot starts from the setup
// that abreMovimentacao makes.
class TestMovimentacao : public QObject, private BancadaMovimentacao {
    Q_OBJECT

private slots:
    // Each test gets its own fresh setup. Without fecha in cleanup, state from one slot would
    // carry into the next.
    void init() { abreMovimentacao(); }

    void cleanup() { fecha(); }

    // Checks the window as it opens with no members: the kinds with their captions and order, the
    // three buttons, the hidden year box, the pickers, and no message.
    void abreSoComTiposEBotoes()
    {
        auto w = abreJanela<UsrMovimentacao>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Movimentação de Corvandel"));
        estadoInicial(*w);
        // The captions must stand at the same indexes as the names in nomesTipos, because the loop
        // below reads index i from both lists. A new kind needs its caption added at the same
        // position.
        const QStringList legendas = {QStringLiteral("Profissão de Fé e Batismo"), QStringLiteral("Transferências"),
                                      QStringLiteral("Exclusão ou Rol em Separado"),
                                      QStringLiteral("Exclusão de Membro do Rol em Separado"),
                                      QStringLiteral("Falecimento"), QStringLiteral("Reativação de Membro"),
                                      QStringLiteral("Membro em disciplina"), QStringLiteral("Restauração")};
        // The loop runs over nomesTipos, so legendas must hold at least that many entries.
        for (int i = 0; i < nomesTipos.size(); ++i) {
            QCOMPARE(opcao(*w, nomesTipos[i])->text(), legendas[i]);
            QVERIFY(opcao(*w, nomesTipos[i])->isVisible());
        }
        // Top to bottom; the last two share the bottom row.
        for (int i = 0; i + 2 < nomesTipos.size(); ++i)
            QVERIFY(opcao(*w, nomesTipos[i])->y() < opcao(*w, nomesTipos[i + 1])->y());
        // The strictly increasing check above stops one pair short. With eight kinds it compares
        // pairs up to the sixth and seventh. These lines cover the last two kinds, which share a
        // row: same y, and Option10 to the left.
        QCOMPARE(opcao(*w, QStringLiteral("Option10"))->y(), opcao(*w, QStringLiteral("Option12"))->y());
        QVERIFY(opcao(*w, QStringLiteral("Option10"))->x() < opcao(*w, QStringLiteral("Option12"))->x());

        // The buttons are found by object name, so renaming one in the window breaks these
        // look-ups.
        auto *registrar = filho<QPushButton>(*w, QStringLiteral("cmdCadMovimentação"));
        auto *limpar = filho<QPushButton>(*w, QStringLiteral("Cmdlimpar"));
        auto *alterar = filho<QPushButton>(*w, QStringLiteral("cmdAlterarMembro"));
        QCOMPARE(registrar->text(), QStringLiteral("Registar"));
        QCOMPARE(limpar->text(), QStringLiteral("Limpar"));
        QCOMPARE(alterar->text(), QStringLiteral("Alterar"));
        // "Alterar" starts disabled, while "Registar" and "Limpar" are enabled.
        QVERIFY(registrar->isEnabled() && limpar->isEnabled() && !alterar->isEnabled());
        QVERIFY(registrar->x() < limpar->x() && limpar->x() < alterar->x());

        // The year box lies outside the window; the officer flag starts empty.
        QLineEdit *ano = texto(*w, QStringLiteral("ano"));
        // The year box opens holding the literal word "ano", not a year. A year only appears once
        // a kind is chosen, as anoTomadoAoEscolherOTipo shows.
        QCOMPARE(ano->text(), QStringLiteral("ano"));
        // Having no overlap with the window's own rectangle means the box is placed out of sight.
        QVERIFY(!w->rect().intersects(ano->geometry()));
        // NoFocus keeps the Tab key from landing on the hidden box.
        QCOMPARE(ano->focusPolicy(), Qt::NoFocus);
        QCOMPARE(texto(*w, QStringLiteral("txtcongrega"))->text(), QString());
        // The officer list stays hidden until a transfer's officer look-up fills it.
        QVERIFY(!visivel(*w, QStringLiteral("LstOficiais")));
        // All four pickers open on one fixed day, so every date the tests leave untouched is known
        // in advance.
        for (const char *d : {"DTPicker1", "DTPArrolamento", "DTPicker2", "DTPicker3"})
            QCOMPARE(data(*w, QString::fromLatin1(d))->date(), QDate(2026, 12, 15));
        // The load step created the notice tables.
        QCOMPARE(pasta->query(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN "
                                             "('TBFalecido', 'TBAvisoOutros', 'TBAvisoUsando')")),
                 QStringLiteral("3"));
        QVERIFY(tela->messages.isEmpty());
        // Opening must leave the shared connection closed; the window opens it only while it
        // works.
        QVERIFY(!cn().isOpen());
    }

    // One row per kind: the option clicked, the only name box that should show, the only panel
    // that should show, and the exact list expected in that box, in order.
    void listaDeCadaTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixaNome");
        QTest::addColumn<QString>("painel");
        QTest::addColumn<QStringList>("nomes");
        // These are the members the test data leaves active. BRUNO has only Professo=NÃO and ÉRICA
        // has only disciplina=1, so both still count as active, while CARLA and DAVI are inactive.
        const QStringList ativos = {QStringLiteral("ANA"), QStringLiteral("BRUNO"), QStringLiteral("ÉRICA"),
                                    QStringLiteral("O'BRIEN")};
        // The profession list takes every member with Professo=NÃO, whether active or not: BRUNO
        // and the inactive CARLA.
        QTest::newRow("profissão") << "Option1" << "CBMembroProfesso" << "Frame2"
                                   << QStringList{QStringLiteral("BRUNO"), QStringLiteral("CARLA")};
        QTest::newRow("transferência") << "Option2" << "CBMembroTransferência" << "Frame5" << ativos;
        // Exclusion, death and discipline all share CbMembroExclusão and Frame3 and list the
        // active members. Discipline therefore also lists ÉRICA, who is already under discipline.
        QTest::newRow("exclusão") << "Option3" << "CbMembroExclusão" << "Frame3" << ativos;
        // Leaving the separate roll lists only members with RolSeparado=SIM.
        QTest::newRow("saída do rol") << "Option7" << "CBMembroRol" << "Frame3" << QStringList{QStringLiteral("CARLA")};
        QTest::newRow("falecimento") << "Option8" << "CbMembroExclusão" << "Frame3" << ativos;
        // Reactivation lists the inactive members: CARLA, and DAVI, who was transferred.
        QTest::newRow("reativação") << "Option4" << "CBMembroInativo" << "Frame4"
                                    << QStringList{QStringLiteral("CARLA"), QStringLiteral("DAVI")};
        QTest::newRow("disciplina") << "Option10" << "CbMembroExclusão" << "Frame3" << ativos;
        // Restoration lists only members with disciplina=1.
        QTest::newRow("restauração") << "Option12" << "CbMembroExclusão" << "Frame3"
                                     << QStringList{QStringLiteral("ÉRICA")};
    }

    // Checks that each kind, once chosen, shows one name box, one panel and the right members,
    // sorted by name.
    void listaDeCadaTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixaNome);
        QFETCH(QString, painel);
        QFETCH(QStringList, nomes);
        // Members are inserted in reverse alphabetical order, so the expected lists prove that the
        // window sorts them rather than keeping insertion order. O'BRIEN's apostrophe also
        // exercises the quote doubling in the key query below.
        membro(QStringLiteral("O'BRIEN"));
        membro(QStringLiteral("ÉRICA"), valores(QStringLiteral("disciplina=1")));
        membro(QStringLiteral("DAVI"), valores(QStringLiteral("Ativo=NÃO;Transferido=SIM")));
        membro(QStringLiteral("CARLA"), valores(QStringLiteral("Ativo=NÃO;Professo=NÃO;RolSeparado=SIM")));
        membro(QStringLiteral("BRUNO"), valores(QStringLiteral("Professo=NÃO")));
        membro(QStringLiteral("ANA"));
        auto w = abreJanela<UsrMovimentacao>();
        // Whatever was chosen before.
        clicaOpcao(opcao(*w, tipo == QLatin1String("Option4") ? QStringLiteral("Option1") : QStringLiteral("Option4")));
        clicaOpcao(opcao(*w, tipo));
        QVERIFY(opcao(*w, tipo)->isChecked());
        QCOMPARE(itens(caixa(*w, caixaNome)), nomes);
        QVERIFY(visivel(*w, QStringLiteral("Frame14")));
        QVERIFY(visivel(*w, QStringLiteral("Label4")));
        QCOMPARE(filho<QLabel>(*w, QStringLiteral("Label4"))->text(), QStringLiteral("Nome do Membro...."));
        // Exactly one name box and exactly one panel may be visible. Every other box and panel
        // must be hidden.
        for (const QString &n : nomesCaixas)
            QCOMPARE(visivel(*w, n), n == caixaNome);
        for (const QString &p : nomesPaineis)
            QCOMPARE(visivel(*w, p), p == painel);
        // Each entry carries its member's key.
        for (int i = 0; i < caixa(*w, caixaNome)->count(); ++i)
            QCOMPARE(caixa(*w, caixaNome)->itemData(i).toString(),
                     pasta->query(QStringLiteral("SELECT codigo FROM TBMembros WHERE Membro = '%1'")
                                      .arg(caixa(*w, caixaNome)->itemText(i).replace(QLatin1Char('\''),
                                                                                     QStringLiteral("''")))));
        // Listing members shows no message for any kind.
        QVERIFY(tela->messages.isEmpty());
    }

    // visiveis is a five-character mask, one '1' or '0' per widget, in the order named on its
    // column. For example, "11010" for exclusion means Option5, Option6 and Label8 show, while
    // Option9 and Label10 are hidden.
    void painelCompartilhado_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("visiveis"); // of Option5, Option6, Option9, Label8, Label10
        QTest::addColumn<QString>("legenda");  // Label8's caption
        // The generic caption is built with comPontos. Only discipline and restoration expect a
        // plain caption.
        const QString data = comPontos(QStringLiteral("Data"), 65);
        QTest::newRow("exclusão ou rol") << "Option3" << "11010" << data;
        QTest::newRow("saída do rol") << "Option7" << "10010" << data;
        // The death row shows only Option9 and Label10. Label8 is hidden, so its caption goes
        // unchecked (see the test at the mask's fourth character).
        QTest::newRow("falecimento") << "Option8" << "00101" << data;
        QTest::newRow("disciplina") << "Option10" << "00010" << "Data da Disciplina";
        QTest::newRow("restauração") << "Option12" << "00010" << "Data da Disciplina";
    }

    void painelCompartilhado()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, visiveis);
        QFETCH(QString, legenda);
        auto w = abreJanela<UsrMovimentacao>();
        // From each of the other kinds of the shared panel.
        for (const QString &antes : {QStringLiteral("Option3"), QStringLiteral("Option7"), QStringLiteral("Option8"),
                                     QStringLiteral("Option10"), QStringLiteral("Option12")}) {
            // The five starting kinds include the kind under test itself, so choosing the same
            // kind again must give the same widgets.
            clicaOpcao(opcao(*w, antes));
            clicaOpcao(opcao(*w, tipo));
            QString visto;
            for (const char *n : {"Option5", "Option6", "Option9", "Label8", "Label10"})
                visto += visivel(*w, QString::fromLatin1(n)) ? QLatin1Char('1') : QLatin1Char('0');
            QCOMPARE(visto, visiveis);
            // Label8's caption is only compared when the mask says Label8 is visible.
            if (visiveis.at(3) == QLatin1Char('1'))
                QCOMPARE(filho<QLabel>(*w, QStringLiteral("Label8"))->text(), legenda);
            // Label5, Text2 and DTPicker2 belong to every kind of the shared panel.
            QVERIFY(visivel(*w, QStringLiteral("Label5")));
            QVERIFY(visivel(*w, QStringLiteral("Text2")));
            QVERIFY(visivel(*w, QStringLiteral("DTPicker2")));
        }
        // These two captions are the same for every kind, so they are checked once, after the
        // loop.
        QCOMPARE(filho<QLabel>(*w, QStringLiteral("Label10"))->text(), QStringLiteral("Data do Falecimento"));
        QCOMPARE(filho<QLabel>(*w, QStringLiteral("Label5"))->text(), comPontos(QStringLiteral("Ata  nº"), 62));
    }

    // Checks that the panel's own options keep their choice across kind changes, and how removal,
    // death and "Limpar" affect them.
    void opcoesDoPainelGuardamSeuEstado()
    {
        auto w = abreJanela<UsrMovimentacao>();
        QRadioButton *exclusao = opcao(*w, QStringLiteral("Option5"));
        QRadioButton *rol = opcao(*w, QStringLiteral("Option6"));
        QRadioButton *falecimento = opcao(*w, QStringLiteral("Option9"));
        clicaOpcao(opcao(*w, QStringLiteral("Option3")));
        QVERIFY(!exclusao->isChecked() && !rol->isChecked());
        // Choosing "Rol em Separado", then leaving for discipline and coming back, still shows it
        // chosen. Switching kinds does not reset the panel options.
        clicaOpcao(rol);
        clicaOpcao(opcao(*w, QStringLiteral("Option10")));
        clicaOpcao(opcao(*w, QStringLiteral("Option3")));
        QVERIFY(rol->isChecked() && !exclusao->isChecked());
        // The removal chooses "Exclusão" and un-chooses "Rol em Separado".
        clicaOpcao(opcao(*w, QStringLiteral("Option7")));
        QVERIFY(exclusao->isChecked() && !rol->isChecked());
        // "Falecimento" stands alone at the left end; choosing it un-chooses the others.
        clicaOpcao(opcao(*w, QStringLiteral("Option8")));
        // Option9 sits at the same x as Option5.
        QCOMPARE(falecimento->x(), exclusao->x());
        clicaOpcao(falecimento);
        QVERIFY(falecimento->isChecked() && !exclusao->isChecked() && !rol->isChecked());
        // After death is chosen, returning to exclusion leaves neither Option5 nor Option6
        // checked, because Option9 held the group's choice.
        clicaOpcao(opcao(*w, QStringLiteral("Option3")));
        QVERIFY(!exclusao->isChecked() && !rol->isChecked());
        // The kinds group and the panel's group are apart.
        QVERIFY(opcao(*w, QStringLiteral("Option3"))->isChecked());
        // "Limpar" keeps the panel's choice.
        clicaOpcao(exclusao);
        // A real mouse click is used, so "Limpar" runs its clicked handler.
        QTest::mouseClick(filho<QWidget>(*w, QStringLiteral("Cmdlimpar")), Qt::LeftButton);
        QVERIFY(exclusao->isChecked());
    }

    // Each row gives the kind, an optional panel option, the condition that puts the member in the
    // list, the name box, and every column the save must write, as "column=value" pairs split by
    // ';'. An empty confirmation means no message is expected.
    void matrizDeGravacao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("opcaoPainel");
        QTest::addColumn<QString>("condicao");   // what puts the member in the kind's list
        QTest::addColumn<QString>("caixaNome");
        QTest::addColumn<QString>("gravadas");   // every column written, with its value
        QTest::addColumn<QString>("confirmacao"); // "" none
        const QString nome = QStringLiteral("MARIA D'ÁVILA");
        // In each row that writes ano, its value matches the year of the date written in that same
        // row.
        QTest::newRow("profissão") << "Option1" << "" << "Professo=NÃO" << "CBMembroProfesso"
                                   << "Professo=SIM;DataProfesso=01/02/2025;AtaProfesso=ata1;falecido=0;ano=2025"
                                   << QStringLiteral(" Registro da Profissão de Fé do ") + nome
                                          + QStringLiteral(" efetuado com sucesso");
        QTest::newRow("transferência")
            << "Option2" << "" << "Ativo=SIM" << "CBMembroTransferência"
            << "Transferido=SIM;DataTransferecia=02/03/2024;AtaTransferencia=ata-t;Destino=IGREJA NOVA;Ativo=NÃO;"
               "contagem=0;falecido=0;ano=2024"
            << QStringLiteral("Transferência do ") + nome + QStringLiteral(" efetuada com sucesso");
        QTest::newRow("exclusão") << "Option3" << "Option5" << "Ativo=SIM" << "CbMembroExclusão"
                                  << "excluido=SIM;DataExclusão=03/04/2023;AtaExclusão=ata2;Ativo=NÃO;contagem=0;"
                                     "falecido=0;ano=2023"
                                  << QStringLiteral("Exclusão do ") + nome + QStringLiteral(" efetuada com sucesso");
        QTest::newRow("rol em separado") << "Option3" << "Option6" << "Ativo=SIM" << "CbMembroExclusão"
                                         << "RolSeparado=SIM;DataRol=03/04/2023;AtaRol=ata2;Ativo=NÃO;contagem=0;"
                                            "falecido=0;ano=2023"
                                         << QStringLiteral("Colocado  ") + nome + QStringLiteral(" em Rol em Separado.");
        // Leaving the separate roll writes the exclusion columns but no ano, and shows no
        // confirmation.
        QTest::newRow("saída do rol") << "Option7" << "" << "Ativo=NÃO;RolSeparado=SIM" << "CBMembroRol"
                                      << "excluido=SIM;DataExclusão=03/04/2023;AtaExclusão=ata2;Ativo=NÃO;contagem=0;"
                                         "falecido=0"
                                      << "";
        // The death's minutes go where the deceased members' report reads them.
        QTest::newRow("falecimento grava a ata")
            << "Option8" << "" << "Ativo=SIM" << "CbMembroExclusão"
            << "excluido=SIM;DataExclusão=03/04/2023;AtaExclusão=ata2;Ativo=NÃO;contagem=0;falecido=1"
            << QStringLiteral("Registro do falecimento do ") + nome + QStringLiteral(" efetuado com sucesso");
        // Reactivation writes no date and no minutes: only the status columns and contagem=1.
        QTest::newRow("reativação") << "Option4" << "" << "Ativo=NÃO" << "CBMembroInativo"
                                    << "excluido=NÃO;Ativo=SIM;contagem=1;falecido=0"
                                    << QStringLiteral("Reativação do ") + nome + QStringLiteral(" efetuada com sucesso");
        // Discipline and restoration write DataExclusão and AtaDisciplina and toggle disciplina
        // between 1 and 0. They leave Ativo alone.
        QTest::newRow("disciplina") << "Option10" << "" << "Ativo=SIM" << "CbMembroExclusão"
                                    << "DataExclusão=03/04/2023;disciplina=1;AtaDisciplina=ata2"
                                    << QStringLiteral("Registro da disciplina do ") + nome
                                           + QStringLiteral(" efetuado com sucesso");
        QTest::newRow("restauração") << "Option12" << "" << "Ativo=SIM;disciplina=1" << "CbMembroExclusão"
                                     << "DataExclusão=03/04/2023;disciplina=0;AtaDisciplina=ata2"
                                     << QStringLiteral("Restauração do Membro ") + nome
                                            + QStringLiteral(" efetuada com sucesso");
    }

    // For every kind, checks that "Registar" writes exactly the listed columns on the chosen row,
    // and nothing else on it or on another row.
    void matrizDeGravacao()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, opcaoPainel);
        QFETCH(QString, condicao);
        QFETCH(QString, caixaNome);
        QFETCH(QString, gravadas);
        QFETCH(QString, confirmacao);
        // Every column a movement may write holds a mark: any write shows.
        Valores marcado;
        // Every column starts as "x". Any column the window writes beyond the gravadas list then
        // shows as a changed value in the comparison with esperado.
        for (const QString &c : colunasDeEstado)
            marcado.insert(c, QStringLiteral("x"));
        // The condition values override the marks so the member appears in the kind's list.
        const Valores cond = valores(condicao);
        for (auto it = cond.cbegin(); it != cond.cend(); ++it)
            marcado.insert(it.key(), it.value());
        const QString nome = QStringLiteral("MARIA D'ÁVILA");
        const QString codigo = membro(nome, marcado);
        // A second member whose name is the start of the chosen one's must stay untouched. This
        // shows the write reaches only the picked row.
        const QString outro = membro(QStringLiteral("MARIA"), marcado);
        const Valores antes = linha(codigo);
        const Valores antesOutro = linha(outro);

        auto w = abreJanela<UsrMovimentacao>();
        // The panels are filled before the kind is chosen, because the year is read when the kind
        // is clicked. A later fill would leave ano out of step with the date.
        preenchePaineis(*w);
        clicaOpcao(opcao(*w, tipo));
        if (!opcaoPainel.isEmpty())
            clicaOpcao(opcao(*w, opcaoPainel));
        escolheNaLista(caixa(*w, caixaNome), nome);
        registra(*w);

        // esperado starts as the whole row from before. Each written column replaces its value
        // under the lowercase key that linha uses.
        Valores esperado = antes;
        const Valores escritas = valores(gravadas);
        for (auto it = escritas.cbegin(); it != escritas.cend(); ++it) {
            // The test fails with the column's name if gravadas names a column the row lacks,
            // which catches a misspelt entry in the table.
            QVERIFY2(esperado.contains(it.key().toLower()), qPrintable(it.key()));
            esperado.insert(it.key().toLower(), it.value());
        }
        QCOMPARE(linha(codigo), esperado);
        QCOMPARE(linha(outro), antesOutro);
        if (confirmacao.isEmpty())
            QVERIFY(tela->messages.isEmpty());
        else
            umaMensagem(confirmacao, MsgIcon::Exclamation);

        // The reset; the transfer panel keeps its minutes and destination.
        estadoInicial(*w);
        // After the reset, Text1, Text2 and Text4 are emptied. txtAta and Text3 still hold the
        // transfer values seen in the transfer row's gravadas.
        QCOMPARE(texto(*w, QStringLiteral("Text1"))->text(), QString());
        QCOMPARE(texto(*w, QStringLiteral("Text2"))->text(), QString());
        QCOMPARE(texto(*w, QStringLiteral("Text4"))->text(), QString());
        QCOMPARE(texto(*w, QStringLiteral("txtAta"))->text(), QStringLiteral("ata-t"));
        QCOMPARE(texto(*w, QStringLiteral("Text3"))->text(), QStringLiteral("IGREJA NOVA"));
        // The connection is closed again once the save ends.
        QVERIFY(!cn().isOpen());
    }

    // With no kind chosen, "Registar" still adds the falecido column to a file that lacks it. It
    // shows nothing, writes no member, and resets the window.
    void semTipoSoAtualizaEReinicia()
    {
        // A file the upgrade has not reached yet.
        pasta->writeDatabase(pasta->dbPath());
        pasta->exec(QStringLiteral("INSERT INTO TbIgrejas (Igreja) VALUES ('IGREJA TESTE')"));
        auto w = abreJanela<UsrMovimentacao>();
        // A separate Connection reads the schema directly, both before and after the click.
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        QVERIFY(!c.columns(QStringLiteral("TBMembros")).contains(QStringLiteral("falecido")));
        c.close();
        registra(*w);
        c.open(pasta->dbPath(), senhaTeste());
        QVERIFY(c.columns(QStringLiteral("TBMembros")).contains(QStringLiteral("falecido")));
        c.close();
        QVERIFY(tela->messages.isEmpty());
        estadoInicial(*w);
    }

    // Checks which check speaks first and what the window keeps after each refusal.
    void ordemDasVerificacoes()
    {
        const QString codigo = membro(QStringLiteral("ANA"));
        const Valores antes = linha(codigo);
        auto w = abreJanela<UsrMovimentacao>();
        // Neither "Exclusão" nor "Rol em Separado": said before the name is asked, then the reset.
        clicaOpcao(opcao(*w, QStringLiteral("Option3")));
        // No name is chosen yet, and the panel-option message is still the one shown.
        registra(*w);
        umaMensagem(QStringLiteral("Você precisa definir se é exclusão ou rol em separado"), MsgIcon::Exclamation);
        estadoInicial(*w);

        // No name: said, the focus on the name box, the window as it was.
        tela->clear();
        clicaOpcao(opcao(*w, QStringLiteral("Option3")));
        clicaOpcao(opcao(*w, QStringLiteral("Option5")));
        // Text2 is typed into here so the test can prove that a refused save keeps the input.
        digita(texto(*w, QStringLiteral("Text2")), QStringLiteral("12"));
        registra(*w);
        umaMensagem(QStringLiteral("Você deve informar o nome do Membro!"), MsgIcon::Exclamation);
        // QTRY_VERIFY polls, since focus may only move once pending events run.
        QTRY_VERIFY(caixa(*w, QStringLiteral("CbMembroExclusão"))->lineEdit()->hasFocus());
        QVERIFY(opcao(*w, QStringLiteral("Option3"))->isChecked());
        QVERIFY(visivel(*w, QStringLiteral("Frame3")));
        QCOMPARE(itens(caixa(*w, QStringLiteral("CbMembroExclusão"))), QStringList{QStringLiteral("ANA")});
        QCOMPARE(texto(*w, QStringLiteral("Text2"))->text(), QStringLiteral("12"));
        // A refused save leaves the member's row as it was.
        QCOMPARE(linha(codigo), antes);
    }

    // parte is the picker section typed into ('d', 'M' or 'y') and digitos the keys pressed.
    // legenda is the caption the message must quote, and coluna is where the valid date typed
    // afterwards is stored. Death's date lands in DataExclusão, and exclusion's caption is the
    // bare "Data".
    void dataQueNaoEData_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("opcaoPainel");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<char>("parte");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("coluna");
        QTest::newRow("transfer, 31/02") << "Option2" << "" << "DTPArrolamento" << 'd' << "3102"
                                         << "Data expedição de Carta de Transferência" << "DataTransferecia";
        QTest::newRow("death, 00/00/0000") << "Option8" << "" << "DTPicker2" << 'd' << "00000000"
                                           << "Data do Falecimento" << "DataExclusão";
        QTest::newRow("exclusion, month 13") << "Option3" << "Option5" << "DTPicker2" << 'M' << "13" << "Data"
                                             << "DataExclusão";
        QTest::newRow("discipline, a year of three digits") << "Option10" << "" << "DTPicker2" << 'y' << "202"
                                                            << "Data da Disciplina" << "DataExclusão";
    }
    void dataQueNaoEData()
    {
        // A date that is no date: "Registar" names its box as the screen
        // captions it, writes nothing and keeps the window as it is; the
        // date then typed whole is the one stored.
        QFETCH(QString, tipo);
        QFETCH(QString, opcaoPainel);
        QFETCH(QString, picker);
        QFETCH(char, parte);
        QFETCH(QString, digitos);
        QFETCH(QString, legenda);
        QFETCH(QString, coluna);
        const QString codigo = membro(QStringLiteral("ANA D'ÁVILA"));
        const Valores antes = linha(codigo);
        auto w = abreJanela<UsrMovimentacao>();
        clicaOpcao(opcao(*w, tipo));
        if (!opcaoPainel.isEmpty())
            clicaOpcao(opcao(*w, opcaoPainel));
        // The movement is found by its option. If movimentos() has no entry for the kind, m stays
        // null and the test fails at the check that follows.
        const Movimento *m = nullptr;
        for (const Movimento &k : movimentos()) {
            if (k.opcao == tipo)
                m = &k;
        }
        QVERIFY(m);
        escolheNaLista(caixa(*w, m->caixaNome), QStringLiteral("ANA D'ÁVILA"));
        SeletorData *d = data(*w, picker);
        clicaNaData(d, parte, digitos);
        registra(*w);
        umaMensagem(QStringLiteral("A data informada em \"%1\" não é uma data válida.").arg(legenda),
                    MsgIcon::Exclamation);
        QCOMPARE(linha(codigo), antes);
        QVERIFY(opcao(*w, tipo)->isChecked());
        QCOMPARE(caixa(*w, m->caixaNome)->currentText(), QStringLiteral("ANA D'ÁVILA"));
        // Focus moves to the picker that holds the bad date.
        QVERIFY(d->hasFocus());

        // The messages are cleared so the second save must show exactly one message. The stored
        // date is written day/month/year with two-digit day and month.
        tela->clear();
        clicaNaData(d, 'd', QStringLiteral("31031990"));
        registra(*w);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(campo(codigo, coluna), QStringLiteral("31/03/1990"));
    }

    // The year box takes the year from DTPicker2 when a kind is clicked, not when "Registar" is
    // clicked. After the picker changes, DataExclusão follows the picker while ano keeps the
    // earlier year.
    void anoTomadoAoEscolherOTipo()
    {
        const QString codigo = membro(QStringLiteral("ANA"));
        auto w = abreJanela<UsrMovimentacao>();
        QLineEdit *ano = texto(*w, QStringLiteral("ano"));
        // The reactivation writes no year into the box.
        clicaOpcao(opcao(*w, QStringLiteral("Option4")));
        QCOMPARE(ano->text(), QStringLiteral("ano"));
        data(*w, QStringLiteral("DTPicker2"))->setDate(QDate(2023, 4, 3));
        clicaOpcao(opcao(*w, QStringLiteral("Option3")));
        QCOMPARE(ano->text(), QStringLiteral("2023"));
        clicaOpcao(opcao(*w, QStringLiteral("Option4")));
        // Going back to reactivation leaves the year already taken in place.
        QCOMPARE(ano->text(), QStringLiteral("2023"));
        clicaOpcao(opcao(*w, QStringLiteral("Option3")));
        clicaOpcao(opcao(*w, QStringLiteral("Option5")));
        data(*w, QStringLiteral("DTPicker2"))->setDate(QDate(2020, 1, 9));
        digitaNoCombo(caixa(*w, QStringLiteral("CbMembroExclusão")), QStringLiteral("ANA"));
        registra(*w);
        QCOMPARE(campo(codigo, QStringLiteral("DataExclusão")), QStringLiteral("09/01/2020"));
        QCOMPARE(campo(codigo, QStringLiteral("ano")), QStringLiteral("2023"));
    }

    // Text3 upper-cases as you type and keeps the cursor where it was. Typing "x" at position 3 of
    // "SÃO PAULO" gives "SÃOX PAULO", with the cursor at 4.
    void caixasDeTexto()
    {
        auto w = abreJanela<UsrMovimentacao>();
        clicaOpcao(opcao(*w, QStringLiteral("Option2")));
        QLineEdit *destino = texto(*w, QStringLiteral("Text3"));
        digita(destino, QStringLiteral("são paulo"));
        destino->setCursorPosition(3);
        digita(destino, QStringLiteral("x"));
        QCOMPARE(destino->text(), QStringLiteral("SÃOX PAULO"));
        QCOMPARE(destino->cursorPosition(), 4);
        // The minutes box keeps the case it is given.
        digita(texto(*w, QStringLiteral("txtAta")), QStringLiteral("ata b"));
        QCOMPARE(texto(*w, QStringLiteral("txtAta"))->text(), QStringLiteral("ata b"));
        clicaOpcao(opcao(*w, QStringLiteral("Option8")));
        digitaNoCombo(caixa(*w, QStringLiteral("CbMembroExclusão")), QStringLiteral("joão"));
        // The shared name box upper-cases typed names; the profession box, checked next, does not.
        QCOMPARE(caixa(*w, QStringLiteral("CbMembroExclusão"))->currentText(), QStringLiteral("JOÃO"));
        clicaOpcao(opcao(*w, QStringLiteral("Option1")));
        digitaNoCombo(caixa(*w, QStringLiteral("CBMembroProfesso")), QStringLiteral("joão"));
        QCOMPARE(caixa(*w, QStringLiteral("CBMembroProfesso"))->currentText(), QStringLiteral("joão"));
        // "Limpar" keeps the transfer's minutes and destination, and the name boxes.
        QTest::mouseClick(filho<QWidget>(*w, QStringLiteral("Cmdlimpar")), Qt::LeftButton);
        // "Limpar" hides the name row's frame.
        QVERIFY(!visivel(*w, QStringLiteral("Frame14")));
        clicaOpcao(opcao(*w, QStringLiteral("Option2")));
        QCOMPARE(destino->text(), QStringLiteral("SÃOX PAULO"));
        QCOMPARE(texto(*w, QStringLiteral("txtAta"))->text(), QStringLiteral("ata b"));
    }

    void fechaEDevolveOsBotoes() { confereFechamento<UsrMovimentacao>(); }

    void abertaPelaJanelaPrincipal()
    {
        // Checks that the window opens from the main window's button with this name.
        confereLancamento<UsrMovimentacao>(QStringLiteral("ChameleonBtn5"));
    }
};

// QTEST_MAIN supplies main. The .moc include is needed because a Q_OBJECT class is defined in this
// .cpp.
QTEST_MAIN(TestMovimentacao)
#include "test_movimentacao.moc"
