// The user accounts window: its modes, the three actions with their messages,
// focus and button states, and what lands in TBSenha.

#include "data/password.h"
#include "janelas_teste.h"
#include "shell/alterarsenha.h"
#include "shell/conventions.h"
#include "shell/picturebutton.h"

#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <QTreeWidget>

using namespace tessavar;
using namespace tessavar::test;

// Each test slot builds its own UsrAlterarSenha over the folder set up by init, where TBSenha
// starts with the one account "secretaria" and the password "igreja". The private helpers find the
// window's children by object name, drive them as a user would, and then read TBSenha back through
// pasta.
class TestAlterarSenha : public QObject, public AmbienteJanelas {
    Q_OBJECT

    QLineEdit *caixa(UsrAlterarSenha &w, const char *nome) { return filho<QLineEdit>(w, nome); }
    ChameleonBtn *botao(UsrAlterarSenha &w, const char *nome) { return filho<ChameleonBtn>(w, nome); }
    // The user box is editable. The change and delete helpers type a name into it with setEditText
    // instead of picking an item, so they can also try names the list never offered.
    QComboBox *usuario(UsrAlterarSenha &w) { return filho<QComboBox>(w, "CBUsuario"); }
    // The box is cleared first because a refused action keeps what was typed, and new text would
    // otherwise be appended. The text then goes through digita, which runs it through the box's
    // own input handling, as everyBoxForcesLowerCaseAndPasswordsAreMasked shows by lowering it.
    void redigita(QLineEdit *box, const QString &texto)
    {
        box->clear();
        digita(box, texto);
    }
    // Reads column 1, the only visible column of LstUsuarios. Column 0 is hidden, as
    // opensWithNoModeAndTheAccountList checks, so its content is never compared.
    QStringList lista(UsrAlterarSenha &w)
    {
        QStringList out;
        auto *l = filho<QTreeWidget>(w, "LstUsuarios");
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->text(1);
        return out;
    }
    // Rows come back ordered by codigo, so duplicates and namesakes appear in the order they were
    // added, which is the order the literal lists in the tests expect.
    QStringList contas() { return pasta->rows(QStringLiteral("select Usuario from TBSenha order by codigo")); }
    // The name is pasted into the SQL text. The result is ordered by codigo so that, with
    // namesakes, the oldest row comes first.
    QString armazenada(const QString &nome)
    {
        return pasta->query(QStringLiteral("select senha from TBSenha where Usuario = '%1' order by codigo").arg(nome));
    }
    // State after a save, a change or a delete: no mode, create frame, new state.
    void estadoLimpo(UsrAlterarSenha &w)
    {
        QVERIFY(!filho<QRadioButton>(w, "Option6")->isChecked());
        QVERIFY(!filho<QRadioButton>(w, "Option4")->isChecked());
        // Unlike a freshly opened window, where neither frame shows, the cleared state shows the
        // create frame even though no mode is checked.
        QVERIFY(filho<QFrame>(w, "Frame1")->isVisibleTo(&w));
        QVERIFY(!filho<QFrame>(w, "Frame2")->isVisibleTo(&w));
        // All six text boxes of both frames are covered. QVERIFY2 puts the box's name in the
        // failure message, so the box that kept text is the one reported.
        for (const char *n : {"txtnovousuario", "txtsenhanovo", "txtconfirmasenhanovo", "txtsenhaanterior",
                              "txtnovasenha", "txtconfirmanovasenha"})
            QVERIFY2(caixa(w, n)->text().isEmpty(), n);
        QCOMPARE(usuario(w)->currentText(), QString());
    }
    // Only "Cadastrar" is enabled. This is the state at opening, after switching back to create
    // mode, and after every finished action.
    void estadoNovo(UsrAlterarSenha &w)
    {
        QVERIFY(botao(w, "CadastraSenha")->isEnabled());
        QVERIFY(!botao(w, "cmdalterasenha")->isEnabled());
        QVERIFY(!botao(w, "cmdExcluirUsuario")->isEnabled());
    }
    void alterar(UsrAlterarSenha &w, const QString &nome, const QString &antiga, const QString &nova,
                 const QString &confirma)
    {
        // Change mode is chosen first because cmdalterasenha is disabled until then, and a click
        // on a disabled button does nothing. All three password boxes are retyped, so nothing
        // lingers from an earlier call.
        QTest::mouseClick(filho<QRadioButton>(w, "Option4"), Qt::LeftButton);
        usuario(w)->setEditText(nome);
        redigita(caixa(w, "txtsenhaanterior"), antiga);
        redigita(caixa(w, "txtnovasenha"), nova);
        redigita(caixa(w, "txtconfirmanovasenha"), confirma);
        QTest::mouseClick(botao(w, "cmdalterasenha"), Qt::LeftButton);
    }

    // "Cadastrar" in create mode with the three boxes typed.
    void cadastrar(UsrAlterarSenha &w, const QString &nome, const QString &senha, const QString &confirma)
    {
        // Create mode is chosen first for the same reason: CadastraSenha is disabled while change
        // mode is on.
        QTest::mouseClick(filho<QRadioButton>(w, "Option6"), Qt::LeftButton);
        redigita(caixa(w, "txtnovousuario"), nome);
        redigita(caixa(w, "txtsenhanovo"), senha);
        redigita(caixa(w, "txtconfirmasenhanovo"), confirma);
        QTest::mouseClick(botao(w, "CadastraSenha"), Qt::LeftButton);
    }
    // "Excluir" in change mode for the name typed in the user box, answered as given.
    void excluir(UsrAlterarSenha &w, const QString &nome, MsgAnswer resposta)
    {
        QTest::mouseClick(filho<QRadioButton>(w, "Option4"), Qt::LeftButton);
        usuario(w)->setEditText(nome);
        // The answer is queued before the click so the confirmation question gets it. When the
        // delete is refused before asking, as with the only account, the answer is left unused.
        tela->answers << resposta;
        QTest::mouseClick(botao(w, "cmdExcluirUsuario"), Qt::LeftButton);
    }

private slots:
    // Qt runs init and cleanup around every test function and every data row. Each row therefore
    // starts from its own environment, which is why every test can count on a single account in
    // TBSenha.
    void init() { novoAmbiente(); }
    void cleanup() { fimAmbiente(); }

    void opensWithNoModeAndTheAccountList()
    {
        UsrAlterarSenha w;
        // The title is compared literally, including its leading space.
        QCOMPARE(w.windowTitle(), QStringLiteral(" Usuário e Senha"));
        QVERIFY(!filho<QRadioButton>(w, "Option6")->isChecked());
        QVERIFY(!filho<QRadioButton>(w, "Option4")->isChecked());
        QCOMPARE(filho<QRadioButton>(w, "Option6")->text(), QStringLiteral("Cadastrar Senha"));
        QCOMPARE(filho<QRadioButton>(w, "Option4")->text(), QStringLiteral("Alterar Senha"));
        QVERIFY(!filho<QFrame>(w, "Frame1")->isVisibleTo(&w));
        QVERIFY(!filho<QFrame>(w, "Frame2")->isVisibleTo(&w));
        estadoNovo(w);
        QCOMPARE(lista(w), QStringList{QStringLiteral("secretaria")});
        auto *l = filho<QTreeWidget>(w, "LstUsuarios");
        QCOMPARE(l->headerItem()->text(1), QStringLiteral("USUÁRIOS"));
        QVERIFY(l->isColumnHidden(0));
        QCOMPARE(l->columnCount(), 2); // no password column
        QCOMPARE(usuario(w)->count(), 1);
        QCOMPARE(usuario(w)->currentText(), QString());
        QVERIFY(tela->messages.isEmpty());
        // After filling its list at construction, the window leaves the shared connection closed.
        QVERIFY(!cn().isOpen());
    }

    void modesSwitchFramesAndButtons()
    {
        UsrAlterarSenha w;
        QTest::mouseClick(filho<QRadioButton>(w, "Option4"), Qt::LeftButton);
        QVERIFY(!filho<QFrame>(w, "Frame1")->isVisibleTo(&w));
        QVERIFY(filho<QFrame>(w, "Frame2")->isVisibleTo(&w));
        // Frame2 takes exactly Frame1's geometry, so switching modes swaps the two frames in the
        // same place.
        QCOMPARE(filho<QFrame>(w, "Frame2")->geometry(), filho<QFrame>(w, "Frame1")->geometry());
        QVERIFY(!botao(w, "CadastraSenha")->isEnabled());
        QVERIFY(botao(w, "cmdalterasenha")->isEnabled());
        QVERIFY(botao(w, "cmdExcluirUsuario")->isEnabled());
        QTest::mouseClick(filho<QRadioButton>(w, "Option6"), Qt::LeftButton);
        QVERIFY(filho<QFrame>(w, "Frame1")->isVisibleTo(&w));
        QVERIFY(!filho<QFrame>(w, "Frame2")->isVisibleTo(&w));
        estadoNovo(w);
    }

    // The data covers six line edits plus the line edit inside the user box. Only the two name
    // boxes are unmasked.
    void everyBoxForcesLowerCaseAndPasswordsAreMasked_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("senha");
        QTest::newRow("txtnovousuario") << QStringLiteral("txtnovousuario") << false;
        QTest::newRow("txtsenhanovo") << QStringLiteral("txtsenhanovo") << true;
        QTest::newRow("txtconfirmasenhanovo") << QStringLiteral("txtconfirmasenhanovo") << true;
        QTest::newRow("txtsenhaanterior") << QStringLiteral("txtsenhaanterior") << true;
        QTest::newRow("txtnovasenha") << QStringLiteral("txtnovasenha") << true;
        QTest::newRow("txtconfirmanovasenha") << QStringLiteral("txtconfirmanovasenha") << true;
        QTest::newRow("CBUsuario") << QStringLiteral("CBUsuario") << false;
    }
    void everyBoxForcesLowerCaseAndPasswordsAreMasked()
    {
        QFETCH(QString, nome);
        QFETCH(bool, senha);
        UsrAlterarSenha w;
        // The user box's text field is reached through the combo box's lineEdit(). The other boxes
        // are found by object name.
        QLineEdit *box = nome == QStringLiteral("CBUsuario") ? usuario(w)->lineEdit()
                                                              : w.findChild<QLineEdit *>(nome);
        QVERIFY(box);
        // Each typed letter is lowered, including the non-ASCII Ç: "AbÇD" becomes "abçd".
        digita(box, QStringLiteral("AbÇD"));
        QCOMPARE(box->text(), QStringLiteral("abçd"));
        // Typing Ж at position 1 gives "aжbçd" with the cursor at 2. The lowering must leave the
        // cursor right after the typed letter, not move it to the end.
        box->setCursorPosition(1);
        digita(box, QStringLiteral("Ж"));
        QCOMPARE(box->text(), QStringLiteral("aжbçd"));
        QCOMPARE(box->cursorPosition(), 2);
        QCOMPARE(box->echoMode() == QLineEdit::Password, senha);
        // Five characters are shown as five asterisks.
        if (senha)
            QCOMPARE(box->displayText(), QStringLiteral("*****"));
    }

    void createWithoutANameBeforeChoosingAMode()
    {
        UsrAlterarSenha w;
        // The window is shown and made active so that the focus checks through
        // QApplication::focusWidget mean something. The click comes before any mode is picked, yet
        // the check still runs, shows Frame1 and moves focus into its name box.
        QVERIFY(mostraAtiva(&w));
        QTest::mouseClick(botao(w, "CadastraSenha"), Qt::LeftButton);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].text, QStringLiteral("Você deve informar o nome do Usuario!"));
        QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
        QVERIFY(filho<QFrame>(w, "Frame1")->isVisible());
        QCOMPARE(QApplication::focusWidget(), caixa(w, "txtnovousuario"));
        QCOMPARE(contas().size(), 1);
    }

    void createWithDifferingPasswords()
    {
        UsrAlterarSenha w;
        // "abc" and "abd" differ, so nothing is written and the typed name is kept for a retry.
        cadastrar(w, QStringLiteral("novo"), QStringLiteral("abc"), QStringLiteral("abd"));
        QCOMPARE(tela->lastText(), QStringLiteral("Divergência entre as senhas digitadas"));
        QCOMPARE(tela->messages.constLast().icon, MsgIcon::Information);
        QCOMPARE(contas().size(), 1);
        QCOMPARE(caixa(w, "txtnovousuario")->text(), QStringLiteral("novo")); // kept
    }

    void createStoresAHashedAccount()
    {
        UsrAlterarSenha w;
        // The boxes lower what is typed: "Tesoureiro" arrives as "tesoureiro" and "Caixa1" as
        // "caixa1". The password therefore matches its confirmation, and the success message uses
        // the lowered name.
        cadastrar(w, QStringLiteral("Tesoureiro"), QStringLiteral("Caixa1"), QStringLiteral("caixa1"));
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].text, QStringLiteral("Cadastro do Usuario tesoureiro efetuado com sucesso"));
        QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
        QCOMPARE(contas(), QStringList({QStringLiteral("secretaria"), QStringLiteral("tesoureiro")}));
        const QString guardada = armazenada(QStringLiteral("tesoureiro"));
        // The stored value has to be a hash that does not contain the password yet verifies
        // against it.
        QVERIFY(ehHashSenha(guardada));
        QVERIFY(!guardada.contains(QStringLiteral("caixa1")));
        QVERIFY(confereSenha(QStringLiteral("caixa1"), guardada));
        QCOMPARE(lista(w), contas());
        // The list gains the new row, but the user box keeps its single item from when the window
        // opened.
        QCOMPARE(usuario(w)->count(), 1); // the user box is not refilled
        estadoLimpo(w);
        estadoNovo(w);
    }

    void createAcceptsADuplicateNameAndAnEmptyPassword()
    {
        UsrAlterarSenha w;
        // Neither a name that already exists nor an empty password is refused, so a second row
        // with the same name is written.
        cadastrar(w, QStringLiteral("secretaria"), QString(), QString());
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro do Usuario secretaria efetuado com sucesso"));
        QCOMPARE(contas(), QStringList({QStringLiteral("secretaria"), QStringLiteral("secretaria")}));
    }

    void createWithLongAndNonLatinText()
    {
        UsrAlterarSenha w;
        QTest::mouseClick(filho<QRadioButton>(w, "Option6"), Qt::LeftButton);
        // setText skips key-by-key typing, yet the 500 Ж still reach the table lowered and cut to
        // 60 ж. The 20000-character password still verifies, so the saved hash holds all of it.
        caixa(w, "txtnovousuario")->setText(QString(500, QChar(0x0416)));
        const QString longa = QString(20000, QChar(0x4E2D));
        caixa(w, "txtsenhanovo")->setText(longa);
        caixa(w, "txtconfirmasenhanovo")->setText(longa);
        QTest::mouseClick(botao(w, "CadastraSenha"), Qt::LeftButton);
        const QString nome = QString(60, QChar(0x0436)); // lower case, cut to the column's width
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro do Usuario ") + nome + QStringLiteral(" efetuado com sucesso"));
        QVERIFY(confereSenha(longa, armazenada(nome)));
    }

    void aRefusedChangeChangesNothing_data()
    {
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("confirma");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<MsgIcon>("icone");
        QTest::addColumn<QString>("foco");
        // Each refusal has its own icon and focus. A wrong old password gives Exclamation and
        // focuses the old-password box; differing new passwords give Information and focus the
        // confirmation box. The message literal keeps its trailing space.
        QTest::newRow("wrong old password") << QStringLiteral("errada") << QStringLiteral("nova")
                                            << QStringLiteral("Senha anterior não confere ") << MsgIcon::Exclamation
                                            << QStringLiteral("txtsenhaanterior");
        QTest::newRow("differing new passwords") << QStringLiteral("igreja") << QStringLiteral("outra")
                                                 << QStringLiteral("Divergência entre as senhas digitadas")
                                                 << MsgIcon::Information << QStringLiteral("txtconfirmanovasenha");
    }
    void aRefusedChangeChangesNothing()
    {
        QFETCH(QString, antiga);
        QFETCH(QString, confirma);
        QFETCH(QString, mensagem);
        QFETCH(MsgIcon, icone);
        QFETCH(QString, foco);
        UsrAlterarSenha w;
        QVERIFY(mostraAtiva(&w));
        // The stored value is taken before the attempt and compared after it, so any write during
        // the refusal would show.
        const QString antes = armazenada(QStringLiteral("secretaria"));
        alterar(w, QStringLiteral("secretaria"), antiga, QStringLiteral("nova"), confirma);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->lastText(), mensagem);
        QCOMPARE(tela->messages.constLast().icon, icone);
        QCOMPARE(QApplication::focusWidget(), caixa(w, qPrintable(foco)));
        QCOMPARE(armazenada(QStringLiteral("secretaria")), antes);
        // The state and the boxes stay as they were.
        QVERIFY(botao(w, "cmdalterasenha")->isEnabled());
        QVERIFY(!botao(w, "CadastraSenha")->isEnabled());
        QCOMPARE(caixa(w, "txtnovasenha")->text(), QStringLiteral("nova"));
        QCOMPARE(usuario(w)->currentText(), QStringLiteral("secretaria"));
    }

    void changeRewritesTheHash()
    {
        UsrAlterarSenha w;
        // The index is selected and its item text passed on, so the name comes from the list
        // rather than being typed. itemText(0) is "secretaria".
        usuario(w)->setCurrentIndex(0); // picked from the list
        alterar(w, usuario(w)->itemText(0), QStringLiteral("igreja"), QStringLiteral("Nova"), QStringLiteral("nova"));
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].text, QStringLiteral("Alteração da senha de secretaria efetuada com sucesso"));
        QCOMPARE(tela->messages[0].icon, MsgIcon::Exclamation);
        const QString guardada = armazenada(QStringLiteral("secretaria"));
        QVERIFY(ehHashSenha(guardada));
        QVERIFY(confereSenha(QStringLiteral("nova"), guardada));
        QVERIFY(!confereSenha(QStringLiteral("igreja"), guardada));
        estadoLimpo(w);
        estadoNovo(w);
    }

    void changeOfAClearTextRowStoresTheHash()
    {
        // A row stored as plain "segredo" is accepted as the old password, and the change replaces
        // it with a hash.
        insereConta(*pasta, QStringLiteral("antigo"), QStringLiteral("segredo"));
        UsrAlterarSenha w;
        alterar(w, QStringLiteral("antigo"), QStringLiteral("segredo"), QStringLiteral("novo1"), QStringLiteral("novo1"));
        QCOMPARE(tela->lastText(), QStringLiteral("Alteração da senha de antigo efetuada com sucesso"));
        QVERIFY(ehHashSenha(armazenada(QStringLiteral("antigo"))));
        QVERIFY(confereSenha(QStringLiteral("novo1"), armazenada(QStringLiteral("antigo"))));
    }

    void changeActsOnTheFirstOfTwoNamesakes()
    {
        // The second "secretaria" row holds the plain text "segunda". Only the first row by codigo
        // is checked, so "segunda" is refused and "igreja" passes, and only that first row is
        // rewritten with a hash of "x".
        insereConta(*pasta, QStringLiteral("secretaria"), QStringLiteral("segunda"));
        UsrAlterarSenha w;
        alterar(w, QStringLiteral("secretaria"), QStringLiteral("segunda"), QStringLiteral("x"), QStringLiteral("x"));
        QCOMPARE(tela->lastText(), QStringLiteral("Senha anterior não confere "));
        alterar(w, QStringLiteral("secretaria"), QStringLiteral("igreja"), QStringLiteral("x"), QStringLiteral("x"));
        QCOMPARE(tela->lastText(), QStringLiteral("Alteração da senha de secretaria efetuada com sucesso"));
        const QStringList senhas = pasta->rows(QStringLiteral("select senha from TBSenha order by codigo"));
        QVERIFY(confereSenha(QStringLiteral("x"), senhas[0]));
        QCOMPARE(senhas[1], QStringLiteral("segunda"));
    }

    void changeOfUnknownOrEmptyPasswordAccountsChangesNothing_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("antiga");
        // All three cases end with the same message. An unknown name, an empty user box, and a
        // stored empty password met with an empty old password are each refused.
        QTest::newRow("no such account") << QStringLiteral("ninguem") << QString();
        QTest::newRow("empty user box") << QString() << QString();
        QTest::newRow("account with an empty password") << QStringLiteral("vazio") << QString();
    }
    void changeOfUnknownOrEmptyPasswordAccountsChangesNothing()
    {
        QFETCH(QString, nome);
        QFETCH(QString, antiga);
        // The empty-password row is added for every data row, so the "no such account" and "empty
        // user box" cases also run with it present.
        insereConta(*pasta, QStringLiteral("vazio"), QString());
        const QStringList antes = pasta->rows(QStringLiteral("select codigo, Usuario, senha from TBSenha"));
        UsrAlterarSenha w;
        alterar(w, nome, antiga, QStringLiteral("x"), QStringLiteral("x"));
        QCOMPARE(tela->lastText(), QStringLiteral("Senha anterior não confere "));
        QCOMPARE(pasta->rows(QStringLiteral("select codigo, Usuario, senha from TBSenha")), antes);
    }

    void deleteAnsweredNoDeletesNothingButClears()
    {
        // A second account: the only one is not even asked about.
        insereConta(*pasta, QStringLiteral("outro"), QStringLiteral("x"));
        UsrAlterarSenha w;
        excluir(w, QStringLiteral("secretaria"), MsgAnswer::No);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].text, QStringLiteral("Tem certeza que deseja excluir este usuário?"));
        QCOMPARE(tela->messages[0].buttons, MsgButtons::YesNo);
        QCOMPARE(tela->messages[0].icon, MsgIcon::None);
        QCOMPARE(contas(), QStringList({QStringLiteral("secretaria"), QStringLiteral("outro")}));
        estadoLimpo(w);
        estadoNovo(w);
    }

    // There are two "outro" rows, with x and then y. Yes removes the first one, so "outro|y"
    // survives. The question is message 0 and the success notice is message 1.
    void deleteAnsweredYesRemovesTheFirstNamesake()
    {
        insereConta(*pasta, QStringLiteral("outro"), QStringLiteral("x"));
        insereConta(*pasta, QStringLiteral("outro"), QStringLiteral("y"));
        UsrAlterarSenha w;
        excluir(w, QStringLiteral("outro"), MsgAnswer::Yes);
        QCOMPARE(tela->messages.size(), 2);
        QCOMPARE(tela->messages[1].text, QStringLiteral("Exclusão efetuada com sucesso!!"));
        QCOMPARE(tela->messages[1].icon, MsgIcon::Information);
        QCOMPARE(pasta->rows(QStringLiteral("select Usuario, senha from TBSenha order by codigo")),
                 QStringList({QStringLiteral("secretaria|") + armazenada(QStringLiteral("secretaria")),
                              QStringLiteral("outro|y")}));
        QCOMPARE(lista(w), QStringList({QStringLiteral("secretaria"), QStringLiteral("outro")}));
        // The user box was filled at opening with one item per row: secretaria, outro and outro.
        // It is not refilled, so it still has 3.
        QCOMPARE(usuario(w)->count(), 3); // still offered until the window opens again
        estadoLimpo(w);
        estadoNovo(w);
    }

    void deleteOfNoAccountIsReported()
    {
        UsrAlterarSenha w;
        // The question is still asked and answered Yes. The missing row then produces an error
        // report that names the form and the procedure instead of a success notice, and TBSenha
        // keeps its one account.
        excluir(w, QStringLiteral("ninguem"), MsgAnswer::Yes);
        QCOMPARE(tela->messages.size(), 2);
        QCOMPARE(tela->messages[1].title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
        QVERIFY(tela->messages[1].text.contains(QStringLiteral("Formulário UsrAlterarSenha")));
        QVERIFY(tela->messages[1].text.contains(QStringLiteral("Procedimento:\tcmdExcluirUsuario_Click")));
        QCOMPARE(contas(), QStringList{QStringLiteral("secretaria")});
        // The action stopped: the window was not cleared.
        QCOMPARE(usuario(w)->currentText(), QStringLiteral("ninguem"));
        // The connection is closed again even though the action stopped with an error.
        QVERIFY(!cn().isOpen());
    }

    void theOnlyAccountLeftIsNotDeleted_data()
    {
        QTest::addColumn<QStringList>("outras");
        QTest::newRow("the one account of the file") << QStringList();
        // The window still lists the other one: the database decides, at the click.
        QTest::newRow("the other one deleted by another program after the window opened")
            << QStringList{QStringLiteral("tesoureiro")};
    }
    void theOnlyAccountLeftIsNotDeleted()
    {
        // With no account left the login offers no user: the last one stays,
        // refused before the question, and the window ends as after a No.
        QFETCH(QStringList, outras);
        // The extra accounts exist while the window opens, so its list shows them. They are
        // deleted only afterwards, behind the window's back, before the click.
        for (const QString &nome : outras)
            insereConta(*pasta, nome, QStringLiteral("x"));
        const QString linhas = QStringLiteral("select codigo, Usuario, senha from TBSenha order by codigo");
        const QString antes = pasta->rows(linhas).constFirst();
        UsrAlterarSenha w;
        QCOMPARE(lista(w).size(), 1 + outras.size());
        for (const QString &nome : outras)
            pasta->exec(QStringLiteral("delete from TBSenha where Usuario = '%1'").arg(nome));
        excluir(w, QStringLiteral("secretaria"), MsgAnswer::Yes);
        // There is a single message because the refusal comes before the question. The queued Yes
        // is never consumed.
        QCOMPARE(tela->messages.size(), 1);
        const MessageShown m = tela->messages.constFirst();
        QCOMPARE(m.title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(m.text, QStringLiteral("Não é possível excluir o único usuário do sistema."));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        // The remaining row is identical to before, codigo and hash included.
        QCOMPARE(pasta->rows(linhas), QStringList{antes});
        QVERIFY(confereSenha(QStringLiteral("igreja"), armazenada(QStringLiteral("secretaria"))));
        QCOMPARE(lista(w), QStringList{QStringLiteral("secretaria")});
        QCOMPARE(usuario(w)->count(), 1 + outras.size()); // the user box is not refilled
        estadoLimpo(w);
        estadoNovo(w);
        QVERIFY(!cn().isOpen());
    }

    void deletingDownToTheLastAccount_data()
    {
        QTest::addColumn<QString>("outra");
        // Deletion removes the first row with the given name. With "tesoureiro" added, row 0
        // ("secretaria") stays. With a second "secretaria", the first namesake goes and row 1
        // stays.
        QTest::addColumn<int>("fica"); // the row, in table order, that stays
        QTest::newRow("two accounts") << QStringLiteral("tesoureiro") << 0;
        QTest::newRow("two namesakes are two accounts") << QStringLiteral("secretaria") << 1;
    }
    void deletingDownToTheLastAccount()
    {
        QFETCH(QString, outra);
        QFETCH(int, fica);
        insereConta(*pasta, outra, QStringLiteral("segunda"));
        const QString linhas = QStringLiteral("select codigo, Usuario, senha from TBSenha order by codigo");
        const QStringList antes = pasta->rows(linhas);
        UsrAlterarSenha w;
        excluir(w, outra, MsgAnswer::Yes);
        QCOMPARE(tela->messages.size(), 2);
        QCOMPARE(tela->messages[0].text, QStringLiteral("Tem certeza que deseja excluir este usuário?"));
        QCOMPARE(tela->messages[1].text, QStringLiteral("Exclusão efetuada com sucesso!!"));
        QCOMPARE(pasta->rows(linhas), QStringList{antes.at(fica)});
        QCOMPARE(lista(w), QStringList{QStringLiteral("secretaria")});
        // The one left, by the name the user box still offers, stays.
        excluir(w, QStringLiteral("secretaria"), MsgAnswer::Yes);
        // Only one message is added here, the refusal without a question, bringing the total to 3.
        QCOMPARE(tela->messages.size(), 3);
        QCOMPARE(tela->lastText(), QStringLiteral("Não é possível excluir o único usuário do sistema."));
        QCOMPARE(tela->messages.constLast().icon, MsgIcon::Exclamation);
        QCOMPARE(pasta->rows(linhas), QStringList{antes.at(fica)});
        QCOMPARE(lista(w), QStringList{QStringLiteral("secretaria")});
        estadoLimpo(w);
        estadoNovo(w);
    }

    void closingShowsTheLaunchFrameAgain()
    {
        int mostrado = 0;
        // The hook records each time the window calls it. Each real close must call it exactly
        // once.
        defineMostraFramePrincipal([&mostrado] { ++mostrado; });
        {
            UsrAlterarSenha w;
            QVERIFY(mostraAtiva(&w));
            w.close();
            QCOMPARE(mostrado, 1);
        }
        {
            // Esc keeps the window and what was typed; the close box closes it.
            UsrAlterarSenha w;
            QVERIFY(mostraAtiva(&w));
            QLineEdit *usuario = caixa(w, "txtnovousuario");
            QTest::keyClicks(usuario, QStringLiteral("maria"));
            // Escape, first in the name box and then on the window, closes nothing. The typed text
            // stays, and the hook is not called.
            QTest::keyClick(usuario, Qt::Key_Escape);
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY(w.isVisible());
            QCOMPARE(usuario->text(), QStringLiteral("maria"));
            QCOMPARE(mostrado, 1);
            w.close();
            QCOMPARE(mostrado, 2);
        }
        // The hook is cleared because its lambda holds a reference to the local mostrado, which
        // ends with this function.
        defineMostraFramePrincipal({});
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include is needed
// because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAlterarSenha)
#include "test_alterarsenha.moc"
