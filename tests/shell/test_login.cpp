// The login window against a real database file: the load step, the refusals,
// good logins with hashed and clear-text rows, picks, keys, links and bad rows.

#include "data/password.h"
#include "janelas_teste.h"
#include "base/clock.h"
#include "shell/controlesshell.h"
#include "shell/login.h"
#include "shell/principal.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

using namespace tessavar;
using namespace tessavar::test;

class TestLogin : public QObject, public AmbienteJanelas {
    Q_OBJECT

    QComboBox *usuario(UsrLogin &w) { return w.findChild<QComboBox *>(QStringLiteral("Combo5")); }
    QLineEdit *senha(UsrLogin &w) { return w.findChild<QLineEdit *>(QStringLiteral("txtSenha")); }
    // Buttons are found by their object names, such as cmdLogin, cmdSair and CommandWhats, passed
    // as Latin-1 text.
    QPushButton *botao(UsrLogin &w, const char *nome)
    {
        return w.findChild<QPushButton *>(QString::fromLatin1(nome));
    }
    // The combo's line edit is cleared first, so the typed name replaces the preselected account's
    // name instead of being added to it.
    void digitaUsuario(UsrLogin &w, const QString &nome)
    {
        usuario(w)->lineEdit()->clear();
        digita(usuario(w)->lineEdit(), nome);
    }
    // Clearing first means a second call in the same test, as after a refused password, starts
    // from an empty box.
    void digitaSenha(UsrLogin &w, const QString &texto)
    {
        senha(w)->clear();
        digita(senha(w), texto);
    }
    // Deletes the main window a good login left behind, so a test that builds a second login
    // window in the same run starts with none open.
    void fechaPrincipal(UsrLogin &w)
    {
        if (w.principal())
            delete w.principal();
    }
    // One church row is enough for the load step to fill the church text, and it changes how an
    // empty account table is handled, as the two empty-table tests show.
    void insereIgreja() { pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('IGREJA TESTE')")); }

private slots:
    void init() { novoAmbiente(); }
    void cleanup()
    {
        // Main windows opened by good logins are closed before the environment is ended, so the
        // next test's fresh environment finds none.
        fechaPrincipais();
        fimAmbiente();
    }

    // With the default database holding the single account "secretaria", building the window alone
    // runs the whole load step, before anything is shown.
    void loadStepListsAccountsAndPicksTheFirst()
    {
        insereIgreja();
        UsrLogin w;
        // The load step pumps pending events exactly once while the window is built.
        QCOMPARE(tela->eventsPumped, 1);
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(usuario(w)->count(), 1);
        QCOMPARE(usuario(w)->currentText(), QStringLiteral("secretaria"));
        QCOMPARE(w.contaEscolhida(), QStringLiteral("secretaria"));
        QCOMPARE(w.textoIgreja(), QStringLiteral("IGREJA TESTE"));
        QCOMPARE(w.listaSenhas().size(), 1);
        QCOMPARE(w.listaSenhas().constFirst().usuario, QStringLiteral("secretaria"));
        // The title starts empty; the next test checks what the platform and the reader make of
        // that.
        QCOMPARE(w.windowTitle(), QString());
        // The upgrade step of the login ran.
        QCOMPARE(pasta->query(QStringLiteral("select count(*) from sqlite_master where name = 'TBAvisoUsando'")),
                 QStringLiteral("1"));
        QVERIFY(!cn().isOpen());

        // Only once the window is shown and active can the focus be checked: it lands in the
        // password box, which masks what is typed.
        QVERIFY(mostraAtiva(&w));
        QCOMPARE(QApplication::focusWidget(), senha(w));
        QCOMPARE(senha(w)->echoMode(), QLineEdit::Password);
    }

    // The caption is empty, and so is the title bar: the platform must not
    // fall back to the program's name.
    void emptyCaptionShowsEmpty()
    {
        UsrLogin w;
        QVERIFY(mostraAtiva(&w));
        QCOMPARE(w.windowTitle(), QString());
        QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(&w);
        QVERIFY(acessivel);
        // The reader gets an empty name too, so it announces no title.
        QCOMPARE(acessivel->text(QAccessible::Name), QString());
        QVERIFY(w.windowHandle());
        const QString barra = w.windowHandle()->title();
        // The native title must therefore be whitespace only: non-empty, yet blank once trimmed.
        QVERIFY2(!barra.isEmpty(), "an empty platform title shows the program's name");
        QCOMPARE(barra.trimmed(), QString());
    }

    // A bad pick at start-up is refused with the open's own message and the
    // pick is offered again: a cancel then ends the program, a good copy
    // lets the load step go on with it; never the load step's report.
    void badRestorePickAtStartUp_data()
    {
        QTest::addColumn<bool>("depoisBoa");
        QTest::newRow("then cancelled") << false;
        QTest::newRow("then a good copy") << true;
    }
    void badRestorePickAtStartUp()
    {
        QFETCH(bool, depoisBoa);
        insereIgreja();
        const QString boa = pasta->file(QStringLiteral("boa.mdb"));
        // Moving the database file away makes the load step find no database and ask for a file.
        QVERIFY(QFile::rename(pasta->dbPath(), boa));
        const QString escolhido = pasta->file(QStringLiteral("lista.mdb"));
        QFile f(escolhido);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("uma lista de compras\n");
        f.close();
        // tela->files feeds the file dialogs in order: the bad file first, then, in the second row
        // only, the good copy.
        tela->files << escolhido;
        if (depoisBoa)
            tela->files << boa;
        UsrLogin w;
        // Two dialogs in both rows: the bad pick is refused and the pick is offered again; with no
        // second file queued, that second dialog counts as the cancel.
        QCOMPARE(tela->fileDialogs.size(), 2);
        // The first message reports the missing database, the second the open's own failure;
        // further messages depend on the row.
        QVERIFY(tela->messages.size() >= 2);
        QCOMPARE(tela->messages[0].text,
                 QStringLiteral("O banco de dados não foi encontrado, por favor localize-o clicando na última linha de backup."));
        QVERIFY(tela->messages[1].text.startsWith(QStringLiteral("Ocorreu um erro ao acessar o banco de dados\n")));
        QCOMPARE(tela->messages[1].icon, MsgIcon::Exclamation);
        if (!depoisBoa) {
            // The seam returns from the end of the program; the real one does not.
            QVERIFY(tela->messages.size() >= 3);
            QVERIFY(tela->messages[2].text.startsWith(QStringLiteral("O banco de dados não foi localizado!\n")));
            QCOMPARE(tela->ended, 1);
            // Nothing was copied into place, so the database path is still empty.
            QVERIFY(!QFileInfo::exists(pasta->dbPath()));
            return;
        }
        // Exactly two messages: the refused open and the missing database, and no report from the
        // load step.
        QCOMPARE(tela->messages.size(), 2);
        QCOMPARE(tela->ended, 0);
        // The good copy now sits at the database path, and the load step reads the account and
        // church from it.
        QVERIFY(QFileInfo::exists(pasta->dbPath()));
        QVERIFY(!cn().isOpen());
        QCOMPARE(usuario(w)->count(), 1);
        QCOMPARE(usuario(w)->currentText(), QStringLiteral("secretaria"));
        QCOMPARE(w.textoIgreja(), QStringLiteral("IGREJA TESTE"));
    }

    void versionTextAndStatusBar()
    {
        UsrLogin w;
        bool achou = false;
        for (QLabel *l : w.findChildren<QLabel *>())
            achou = achou || l->text() == QStringLiteral("Versão atual de seu sistema: 1.0.28- Data:29/06/2026");
        QVERIFY(achou);
        auto *link = w.findChild<QLabel *>(QStringLiteral("Label29"));
        QVERIFY(link);
        QCOMPARE(link->text(), QStringLiteral("Clique aqui "));
        // Panels 1 to 4 hold the title, the date, the time and the contact line, each read by
        // index.
        QCOMPARE(filho<BarraStatus>(w, "StatusBar1")->painel(1), QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(filho<BarraStatus>(w, "StatusBar1")->painel(2), QStringLiteral("15/12/2026"));
        QCOMPARE(filho<BarraStatus>(w, "StatusBar1")->painel(3), QStringLiteral("10:30"));
        QCOMPARE(filho<BarraStatus>(w, "StatusBar1")->painel(4), QStringLiteral("email.: suporte@example.invalid - fone (11) 1111-2222"));
        // After the clock is fixed, atualizaHora reads it again; the time is zero-padded, so eight
        // past five in the morning shows as 08:05.
        fixaRelogio(QDateTime(QDate(2026, 12, 16), QTime(8, 5)));
        filho<BarraStatus>(w, "StatusBar1")->atualizaHora();
        QCOMPARE(filho<BarraStatus>(w, "StatusBar1")->painel(2), QStringLiteral("16/12/2026"));
        QCOMPARE(filho<BarraStatus>(w, "StatusBar1")->painel(3), QStringLiteral("08:05"));
    }

    void bothBoxesEmpty()
    {
        UsrLogin w;
        usuario(w)->lineEdit()->clear();
        senha(w)->clear();
        // Clearing both boxes and clicking the button gives a different message from a single
        // wrong box.
        QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QCOMPARE(tela->messages[0].text, QStringLiteral("Você não digitou o usuário e a senha."));
        QCOMPARE(tela->messages[0].icon, MsgIcon::Information);
        QVERIFY(!w.principal());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("digitada");
        // Every row ends in the same refusal: a wrong password, a missing field, an unknown name,
        // the start of a real name (so names are matched whole) and very long non-Latin text in
        // both boxes.
        QTest::newRow("wrong password") << QStringLiteral("secretaria") << QStringLiteral("errada");
        QTest::newRow("empty password") << QStringLiteral("secretaria") << QString();
        QTest::newRow("empty user") << QString() << QStringLiteral("igreja");
        QTest::newRow("unknown user") << QStringLiteral("fulano") << QStringLiteral("igreja");
        QTest::newRow("prefix of a name") << QStringLiteral("secret") << QStringLiteral("igreja");
        QTest::newRow("long non-latin")
            << QString(300, QChar(0x0416)) << QString(5000, QChar(0x4E2D));
    }
    void refusals()
    {
        QFETCH(QString, nome);
        QFETCH(QString, digitada);
        UsrLogin w;
        // The name is typed only when it differs from the preselected account, so the rows for
        // that account test the pick, not typing.
        if (nome != usuario(w)->currentText())
            digitaUsuario(w, nome);
        digitaSenha(w, digitada);
        QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
        // The same message for every row, so the refusal never tells whether the name or the
        // password was wrong.
        QCOMPARE(tela->lastText(), QStringLiteral("Senha incorreta."));
        QCOMPARE(tela->messages.constLast().icon, MsgIcon::Information);
        QVERIFY(!w.principal());
        // The boxes keep what was typed (in lower case).
        QCOMPARE(usuario(w)->currentText(), nome.toLower());
        QCOMPARE(senha(w)->text(), digitada.toLower());
    }

    // Return in the password box logs in: the main window opens maximized, the login window hides
    // and the program goes on.
    void goodLoginWithPreselectedAccountByEnter()
    {
        UsrLogin w;
        QVERIFY(mostraAtiva(&w));
        digitaSenha(w, QStringLiteral("igreja"));
        QTest::keyClick(senha(w), Qt::Key_Return);
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(w.principal());
        QVERIFY(w.principal()->isVisible());
        QVERIFY(w.principal()->windowState() & Qt::WindowMaximized);
        QVERIFY(!w.isVisible());
        QCOMPARE(tela->ended, 0);
        // The main window's load step ran: the year ten years ahead is there.
        QCOMPARE(pasta->query(QStringLiteral("select count(*) from TBAnos where ano = '2036'")), QStringLiteral("1"));
    }

    // The password is set directly, so Return is the only key the user box gets, and it acts as
    // the Acessar button.
    void enterInTheUserBoxPressesAcessar()
    {
        UsrLogin w;
        QVERIFY(mostraAtiva(&w));
        senha(w)->setText(QStringLiteral("igreja"));
        usuario(w)->setFocus();
        QTest::keyClick(usuario(w)->lineEdit(), Qt::Key_Return);
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(w.principal());
    }

    // The account is added with a clear-text password and is not the preselected one, so the login
    // must check the stored password of the name typed.
    void typedNameDecidesByItsStoredPassword()
    {
        insereConta(*pasta, QStringLiteral("antigo"), QStringLiteral("segredo")); // clear text, written before
        UsrLogin w;
        digitaUsuario(w, QStringLiteral("ANTIGO"));
        // The upper-case typing lands as lower case and so matches the stored name.
        QCOMPARE(usuario(w)->currentText(), QStringLiteral("antigo"));
        digitaSenha(w, QStringLiteral("segredo"));
        QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
        QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
        QVERIFY(w.principal());
    }

    // A clear-text row logs in and is stored as a hash from then on, whether
    // the account was picked from the list or its name typed.
    void clearTextPasswordIsHashedAtLogin_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("clara");
        QTest::addColumn<QString>("outro");
        QTest::newRow("picked") << QStringLiteral("secretaria") << QStringLiteral("igreja") << QStringLiteral("antigo");
        QTest::newRow("typed") << QStringLiteral("antigo") << QStringLiteral("segredo") << QStringLiteral("secretaria");
    }
    void clearTextPasswordIsHashedAtLogin()
    {
        QFETCH(QString, nome);
        QFETCH(QString, clara);
        QFETCH(QString, outro);
        // The update runs before "antigo" is added, so it makes only the default account's row
        // clear text, and "antigo" keeps "segredo".
        pasta->exec(QStringLiteral("update TBSenha set senha = 'igreja'"));
        insereConta(*pasta, QStringLiteral("antigo"), QStringLiteral("segredo"));
        const QString consulta = QStringLiteral("select senha from TBSenha where Usuario = '%1'");
        // The other account's row is kept for comparison: a login must rewrite only the account
        // that logged in.
        const QString outroAntes = pasta->query(consulta.arg(outro));
        {
            UsrLogin w;
            QCOMPARE(w.contaEscolhida(), QStringLiteral("secretaria"));
            if (nome != w.contaEscolhida())
                digitaUsuario(w, nome);
            // A wrong password first: the row must stay clear text, so only a good login rewrites
            // it.
            digitaSenha(w, QStringLiteral("errada"));
            QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
            QCOMPARE(tela->lastText(), QStringLiteral("Senha incorreta."));
            QCOMPARE(pasta->query(consulta.arg(nome)), clara);
            // Clearing the recorded messages lets the good login be checked for none at all.
            tela->clear();
            digitaSenha(w, clara);
            QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
            QVERIFY2(tela->messages.isEmpty(), qPrintable(tela->lastText()));
            QVERIFY(w.principal());
            // The main window is deleted inside the block, before this login window is destroyed.
            fechaPrincipal(w);
        }
        const QString guardada = pasta->query(consulta.arg(nome));
        // The row now holds a hash, and that hash accepts the same clear text.
        QVERIFY2(ehHashSenha(guardada), qPrintable(guardada));
        QVERIFY(confereSenha(clara, guardada));
        QVERIFY(!cn().isOpen());
        // The other account is left as it was.
        QCOMPARE(pasta->query(consulta.arg(outro)), outroAntes);
        // And the hash logs in the next time.
        UsrLogin w;
        if (nome != w.contaEscolhida())
            digitaUsuario(w, nome);
        digitaSenha(w, clara);
        QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(w.principal());
    }

    void typedNameOfTheListedAccount()
    {
        UsrLogin w;
        digitaUsuario(w, QStringLiteral("secretaria"));
        digitaSenha(w, QStringLiteral("igreja"));
        QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(w.principal());
    }

    void twoAccountsOneName()
    {
        // A second row with the same name but a hashed "outra": the window must take the password
        // of the row that was picked, not of any row with that name.
        insereConta(*pasta, QStringLiteral("secretaria"), hashSenha(QStringLiteral("outra")));
        {
            UsrLogin w; // the first account is picked
            digitaSenha(w, QStringLiteral("outra"));
            QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
            QCOMPARE(tela->lastText(), QStringLiteral("Senha incorreta."));
            digitaSenha(w, QStringLiteral("igreja"));
            QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
            QVERIFY(w.principal());
            fechaPrincipal(w);
        }
        tela->clear();
        {
            UsrLogin w;
            QCOMPARE(usuario(w)->count(), 2);
            // setCurrentIndex alone does not emit activated; the signal is emitted by hand so the
            // window handles it as a user pick of the second row.
            usuario(w)->setCurrentIndex(1);
            emit usuario(w)->activated(1); // a pick of the second one
            digitaSenha(w, QStringLiteral("igreja"));
            QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
            QCOMPARE(tela->lastText(), QStringLiteral("Senha incorreta."));
            digitaSenha(w, QStringLiteral("outra"));
            QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
            // One message only: the refusal above, since the recorded messages were not cleared in
            // this block.
            QCOMPARE(tela->messages.size(), 1);
            QVERIFY(w.principal());
        }
    }

    void pickOfAnAccountDeletedMeanwhile()
    {
        UsrLogin w;
        // The rows are deleted after the load step has filled the box, so the later pick finds no
        // row for the listed name.
        pasta->exec(QStringLiteral("delete from TBSenha"));
        usuario(w)->setCurrentIndex(0);
        emit usuario(w)->activated(0);
        QVERIFY(tela->messages.isEmpty());
        // The pick leaves no account chosen and raises no message, and the old password is then
        // refused.
        QCOMPARE(w.contaEscolhida(), QString());
        digitaSenha(w, QStringLiteral("igreja"));
        QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
        QCOMPARE(tela->lastText(), QStringLiteral("Senha incorreta."));
        QVERIFY(!w.principal());
    }

    void boxesForceLowerCaseAndKeepTheCaret()
    {
        UsrLogin w;
        // Typing upper case gives lower case, accented letters included.
        digitaSenha(w, QStringLiteral("ABÇ"));
        QCOMPARE(senha(w)->text(), QStringLiteral("abç"));
        // The caret sits after the first letter; rewriting the text in lower case must not move it
        // to the end, so the inserted letter lands there: "abç" becomes "axbç" with the caret at
        // 2.
        senha(w)->setCursorPosition(1);
        digita(senha(w), QStringLiteral("X"));
        QCOMPARE(senha(w)->text(), QStringLiteral("axbç"));
        QCOMPARE(senha(w)->cursorPosition(), 2);
        digitaUsuario(w, QStringLiteral("SECRETÁRIA"));
        QCOMPARE(usuario(w)->currentText(), QStringLiteral("secretária"));
    }

    void typingInTheUserBoxMovesTheFocusOn()
    {
        UsrLogin w;
        QVERIFY(mostraAtiva(&w));
        usuario(w)->setFocus();
        QVERIFY(QApplication::focusWidget() != senha(w));
        // A key typed in the user box sends the focus to the password box, and that key does not
        // reach it, which stays empty.
        QTest::keyClick(usuario(w)->lineEdit(), Qt::Key_A);
        QCOMPARE(QApplication::focusWidget(), senha(w));
        QCOMPARE(senha(w)->text(), QString());
        // A pick from the list leaves the focus where it is.
        usuario(w)->setFocus();
        QWidget *antes = QApplication::focusWidget();
        usuario(w)->setCurrentIndex(0);
        emit usuario(w)->activated(0);
        QCOMPARE(QApplication::focusWidget(), antes);
    }

    // tela->ended counts program ends; the seam returns from them, so one window can take Escape,
    // Sair and the close box in turn, each adding one.
    void escapeSairAndCloseBoxEndTheProgram()
    {
        UsrLogin w;
        QVERIFY(mostraAtiva(&w));
        QTest::keyClick(senha(w), Qt::Key_Escape);
        QCOMPARE(tela->ended, 1);
        QTest::mouseClick(botao(w, "cmdSair"), Qt::LeftButton);
        QCOMPARE(tela->ended, 2);
        w.close();
        QCOMPARE(tela->ended, 3);
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(!w.principal());
    }

    void chatAndDownloadLinks()
    {
        UsrLogin w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The chat button and the link label each open one address, recorded in tela->urls in
        // click order.
        QTest::mouseClick(botao(w, "CommandWhats"), Qt::LeftButton);
        auto *link = w.findChild<QLabel *>(QStringLiteral("Label29"));
        // The label is clicked at its centre, since it has no button to press.
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QCOMPARE(tela->urls, QStringList({QStringLiteral("https://chat.example.invalid/suporte"),
                                          QStringLiteral("https://example.invalid/download")}));
        QVERIFY(tela->messages.isEmpty());
    }

    void emptyAccountTableWithAChurch()
    {
        insereIgreja();
        // An empty account table with a church present is not reported.
        pasta->exec(QStringLiteral("delete from TBSenha"));
        UsrLogin w;
        // The failed selection is passed over; the later steps still run.
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(usuario(w)->count(), 0);
        QCOMPARE(usuario(w)->currentText(), QString());
        QVERIFY(w.listaSenhas().isEmpty());
        QCOMPARE(pasta->query(QStringLiteral("select count(*) from sqlite_master where name = 'TBAvisoUsando'")),
                 QStringLiteral("1"));
        // The typed name has no row left, so even the default password is refused.
        digitaUsuario(w, QStringLiteral("secretaria"));
        digitaSenha(w, QStringLiteral("igreja"));
        QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
        QCOMPARE(tela->lastText(), QStringLiteral("Senha incorreta."));
    }

    void emptyAccountTableWithoutAChurchIsReportedOnce()
    {
        // With no church and no account rows, the load step reports an error.
        pasta->exec(QStringLiteral("delete from TBSenha"));
        UsrLogin w;
        QCOMPARE(tela->messages.size(), 1);
        // The report's title ends in "!", unlike the information messages' title, and its text
        // names the form and the procedure.
        QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
        QVERIFY(tela->messages[0].text.contains(QStringLiteral("Formulário UsrLogin")));
        QVERIFY(tela->messages[0].text.contains(QStringLiteral("Procedimento:\tform_load")));
        // The load step ended there: the upgrade step did not run.
        QCOMPARE(pasta->query(QStringLiteral("select count(*) from sqlite_master where name = 'TBAvisoUsando'")),
                 QStringLiteral("0"));
        // The load step stopped before the account box was filled.
        QCOMPARE(usuario(w)->count(), 0);
    }

    void unusableStoredPasswordsAreRefused_data()
    {
        QTest::addColumn<QVariant>("armazenada");
        QTest::addColumn<QString>("digitada");
        // The rows cover a null value, an empty value, a value that starts like a hash but is not
        // one, whether typed literally or not, and a 100000-character value.
        QTest::newRow("null, typed empty") << QVariant() << QString();
        QTest::newRow("null, typed text") << QVariant() << QStringLiteral("x");
        QTest::newRow("empty, typed empty") << QVariant(QString()) << QString();
        // Typing the broken hash exactly as stored is still refused, so a value in hash form is
        // not also compared as clear text.
        QTest::newRow("broken hash typed as is") << QVariant(QStringLiteral("$argon2id$lixo")) << QStringLiteral("$argon2id$lixo");
        QTest::newRow("broken hash, other text") << QVariant(QStringLiteral("$argon2id$lixo")) << QStringLiteral("lixo");
        QTest::newRow("huge value") << QVariant(QStringLiteral("$argon2id$") + QString(100000, QLatin1Char('a')))
                                    << QStringLiteral("a");
    }
    void unusableStoredPasswordsAreRefused()
    {
        QFETCH(QVariant, armazenada);
        QFETCH(QString, digitada);
        insereConta(*pasta, QStringLiteral("ruim"), armazenada);
        UsrLogin w;
        digitaUsuario(w, QStringLiteral("ruim"));
        digitaSenha(w, digitada);
        QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
        // Exactly one message for each row: the refusal, with no error report besides it.
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->lastText(), QStringLiteral("Senha incorreta."));
        QVERIFY(!w.principal());
    }

    void aFailingMainWindowIsReportedAndTheLoginStays()
    {
        // The year upkeep has no handling of its own: without its table it fails.
        pasta->exec(QStringLiteral("drop table TBAnos"));
        // The new TBAnos has no year column, so the main window's year upkeep fails during the
        // Acessar click.
        pasta->exec(QStringLiteral("create table TBAnos (outra text)"));
        UsrLogin w;
        w.show();
        digitaSenha(w, QStringLiteral("igreja"));
        QTest::mouseClick(botao(w, "cmdLogin"), Qt::LeftButton);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
        QVERIFY(tela->messages[0].text.contains(QStringLiteral("Procedimento:\tcmdLogin_Click")));
        QVERIFY(!w.principal());
        // The login window stays visible, so the user can try again.
        QVERIFY(w.isVisible());
        QVERIFY(!cn().isOpen());
        // No UsrPrincipal is left among the top-level windows, not even a hidden one.
        for (QWidget *t : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<UsrPrincipal *>(t));
    }
};

QTEST_MAIN(TestLogin)
#include "test_login.moc"
