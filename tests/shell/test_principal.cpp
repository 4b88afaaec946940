// The main window: its load step and year upkeep, the launch buttons, the
// launch protocol with and without a church, the exit question and the close box.

#include "church/igrejas.h"
#include "controls/seletordata.h"
#include "data/settings.h"
#include "janelas_teste.h"
#include "base/clock.h"
#include "shell/controlesshell.h"
#include "shell/conventions.h"
#include "shell/janelamodal.h"
#include "shell/mensagem.h"
#include "shell/picturebutton.h"
#include "shell/login.h"
#include "shell/principal.h"
#include "support/danifica.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// A launched window as the register windows are: modal, and showing the
// main window's buttons again as it closes.
class JanelaTeste : public JanelaModal {
public:
    // The object name is what launchHidesTheFrameUntilTheWindowCloses compares against, so it
    // knows this window, and not some other modal one, is the one that opened.
    explicit JanelaTeste(QWidget *parent) : JanelaModal(parent) { setObjectName(QStringLiteral("JanelaTeste")); }

protected:
    // This runs on closing and is what makes FramePrincipal visible again; every test that checks
    // the frame is visible after a close depends on this call.
    void aoFechar() override { mostraFramePrincipal(); }
};

// Runs `passo` on the modal window once it is open.
void quandoAbrir(const std::function<void(QWidget *)> &passo)
{
    // A zero-delay timer fires only when the event loop runs again. For a modal launch that
    // happens inside the window's own loop, so `passo` reaches the window after it opens and while
    // the click that opened it has not yet returned.
    QTimer::singleShot(0, [passo] {
        // This is null when nothing modal is open at that moment, for instance when the button
        // refused. abertaPor and senhasOpensTheAccountsWindow check for null before using it.
        QWidget *modal = QApplication::activeModalWidget();
        passo(modal);
    });
}

} // namespace

// Each test reads what the program said or did from tela's messages, fileDialogs, urls and ended,
// and from the database through pasta. The windows are made inside each test and not shared
// between tests.
class TestPrincipal : public QObject, public AmbienteJanelas {
    Q_OBJECT

    // Clicks a launch button and closes, by its close box, the window it opens,
    // after running `dentro` on it; the window's object name, "" when none opened.
    QString abertaPor(QPushButton *botao, const std::function<void(QWidget *)> &dentro = {})
    {
        // Stays empty when the click opens no modal window, which is how a refused launch shows up
        // to the callers.
        QString aberta;
        // The closer is queued before the click because a modal launch blocks inside mouseClick
        // until the window closes. Queued after the click, it would never run while the window is
        // up.
        quandoAbrir([&](QWidget *w) {
            if (!w)
                return;
            aberta = w->objectName();
            if (dentro)
                dentro(w);
            // Closing the window ends its modal wait, so mouseClick returns. This is the close-box
            // path, the one the Esc test expects to give the buttons back.
            w->close();
        });
        QTest::mouseClick(botao, Qt::LeftButton);
        QCoreApplication::processEvents(); // the closer runs even when nothing opened
        return aberta;
    }
    // Counts only exact matches, so a stored '2036 ' with a trailing space is not counted here.
    // yearThatMerelyBeginsWithTheDigitsCounts uses like to count that case.
    QString contaAnos(const QString &ano)
    {
        return pasta->query(QStringLiteral("select count(*) from TBAnos where ano = '%1'").arg(ano));
    }
    // Gives the church check a row to find. The default name is the one textoIgreja is later
    // compared with.
    void insereIgreja(const QString &nome = QStringLiteral("IGREJA TESTE"))
    {
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('%1')").arg(nome));
    }

private slots:
    // Every test gets a fresh environment and database, so churches or years inserted by one test
    // never reach the next.
    void init() { novoAmbiente(); }
    void cleanup() { fimAmbiente(); }

    // The environment's clock reads 2026 (the status-bar test expects 15/12/2026), so the load
    // step's year ten ahead is 2026 + 10 = 2036.
    void yearUpkeepAddsYearPlusTenOnce()
    {
        // 2036 must be absent beforehand, so a count of 1 afterwards proves the load step added
        // it.
        QCOMPARE(contaAnos(QStringLiteral("2036")), QStringLiteral("0"));
        const QString ultimo = pasta->query(QStringLiteral("select max(codigo) from TBAnos"));
        {
            // Scoped so the first window is destroyed before the second is made, like two separate
            // starts of the program.
            UsrPrincipal p;
            p.Form_Load();
            QCOMPARE(p.anoNovo(), QStringLiteral("2036"));
        }
        QCOMPARE(contaAnos(QStringLiteral("2036")), QStringLiteral("1"));
        // Appended at the end, after the delivered years.
        QCOMPARE(pasta->query(QStringLiteral("select ano from TBAnos order by codigo desc limit 1")),
                 QStringLiteral("2036"));
        QVERIFY(pasta->query(QStringLiteral("select max(codigo) from TBAnos")).toInt() > ultimo.toInt());
        {
            UsrPrincipal p; // a second start in the same year
            // The second load finds 2036 already there and must not add a duplicate, so the count
            // at 633 stays 1.
            p.Form_Load();
        }
        QCOMPARE(contaAnos(QStringLiteral("2036")), QStringLiteral("1"));
        // The year upkeep is silent: neither start shows a message.
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(!cn().isOpen());
    }

    void yearThatMerelyBeginsWithTheDigitsCounts()
    {
        // A stored year with a trailing space begins with the digits 2036. The load step takes it
        // as the year already present, so the like-count stays 1 instead of becoming 2.
        pasta->exec(QStringLiteral("insert into TBAnos (ano) values ('2036 ')"));
        UsrPrincipal p;
        p.Form_Load();
        QCOMPARE(pasta->query(QStringLiteral("select count(*) from TBAnos where ano like '2036%'")),
                 QStringLiteral("1"));
    }

    void onlyTheYearTenAheadIsAdded()
    {
        // With the clock at 2031, ten ahead is 2041. The years between (2036, 2040) are not filled
        // in: only that single year is added.
        fixaRelogio(QDateTime(QDate(2031, 3, 1), QTime(9, 0)));
        UsrPrincipal p;
        p.Form_Load();
        QCOMPARE(contaAnos(QStringLiteral("2041")), QStringLiteral("1"));
        QCOMPARE(contaAnos(QStringLiteral("2036")), QStringLiteral("0"));
        QCOMPARE(contaAnos(QStringLiteral("2040")), QStringLiteral("0"));
    }

    void loadStepRunsTheUpgradeSteps()
    {
        UsrPrincipal p;
        p.Form_Load();
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        // Form_Load brings the schema up to date. The foneigreja column on TbIgrejas is checked
        // through a separate connection opened with the test key.
        QVERIFY(c.columns(QStringLiteral("TbIgrejas")).contains(QStringLiteral("foneigreja"), Qt::CaseInsensitive));
        c.close();
    }

    // Each row gives the object name, caption, tooltip, and left and top as passed to twips().
    // ChameleonBtn7 has an empty tooltip, and ChameleonBtn9's caption keeps its double space.
    void launchButtons_data()
    {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("dica");
        QTest::addColumn<int>("esquerda");
        QTest::addColumn<int>("topo");
        QTest::newRow("CadIgreja") << QStringLiteral("CadIgreja") << QStringLiteral("Cadastro da Igreja") << QStringLiteral("Cadastro da Igreja") << 465 << 2070;
        QTest::newRow("ChameleonBtn1") << QStringLiteral("ChameleonBtn1") << QStringLiteral("Cadastro Congregação") << QStringLiteral("Cadastro de Congregações") << 465 << 2775;
        QTest::newRow("ChameleonBtn2") << QStringLiteral("ChameleonBtn2") << QStringLiteral("Cadastro de Membros") << QStringLiteral("Cadastro dos Membros") << 2430 << 2070;
        QTest::newRow("ChameleonBtn3") << QStringLiteral("ChameleonBtn3") << QStringLiteral("Cadastro de Pastores") << QStringLiteral("Cadastro dos Pastores") << 465 << 3480;
        QTest::newRow("ChameleonBtn4") << QStringLiteral("ChameleonBtn4") << QStringLiteral("Cadastro de Oficiais") << QStringLiteral("Cadastro de Oficiais") << 2430 << 3480;
        QTest::newRow("ChameleonBtn5") << QStringLiteral("ChameleonBtn5") << QStringLiteral("Movimentação Corvandel") << QStringLiteral("Movimentação de Corvandel") << 2430 << 2775;
        QTest::newRow("ChameleonBtn6") << QStringLiteral("ChameleonBtn6") << QStringLiteral("Relatórios") << QStringLiteral("Relatório para impressão") << 4380 << 2085;
        QTest::newRow("ChameleonBtn7") << QStringLiteral("ChameleonBtn7") << QStringLiteral("Senhas") << QStringLiteral("") << 4380 << 2775;
        QTest::newRow("conselho") << QStringLiteral("conselho") << QStringLiteral("Composição Conselho") << QStringLiteral("Composição do Conselho") << 2430 << 4185;
        QTest::newRow("ChameleonBtn9") << QStringLiteral("ChameleonBtn9") << QStringLiteral("Junta  Diaconal") << QStringLiteral("Junta Diaconal") << 2430 << 4890;
        QTest::newRow("cmdsair") << QStringLiteral("cmdsair") << QStringLiteral("Sair") << QStringLiteral("Comando para sair do Sistema") << 4380 << 3480;
    }
    void launchButtons()
    {
        QFETCH(QString, objeto);
        QFETCH(QString, legenda);
        QFETCH(QString, dica);
        QFETCH(int, esquerda);
        QFETCH(int, topo);
        UsrPrincipal p;
        // Found by name and by type together, so a renamed button or a button of another type
        // yields null and fails at 695.
        ChameleonBtn *b = filho<ChameleonBtn>(p, objeto);
        QVERIFY(b);
        QCOMPARE(b->parentWidget(), filho<QFrame>(p, "FramePrincipal"));
        // tx() and text() must both return the caption.
        QCOMPARE(b->tx(), legenda);
        QCOMPARE(b->text(), legenda);
        QCOMPARE(b->toolTip(), dica);
        QVERIFY(!b->icon().isNull());
        // All launch buttons share the 1800 by 615 size; only the position differs from row to
        // row.
        QCOMPARE(b->geometry(), QRect(twips(esquerda), twips(topo), twips(1800), twips(615)));
        QCOMPARE(b->face(), QColor(240, 240, 240));
        // This bold face is what test_negrito measures as drawing heavier than the regular face.
        QVERIFY(b->font().bold());
    }

    void frameLayoutAndTabOrder()
    {
        UsrPrincipal p;
        QCOMPARE(p.windowTitle(), QStringLiteral(" "));
        QCOMPARE(filho<QFrame>(p, "FramePrincipal")->geometry(), QRect(twips(6840), twips(1680), twips(6675), twips(7050)));
        // Eleven buttons: the ten launch buttons plus cmdsair, the same names as
        // launchButtons_data's rows.
        QCOMPARE(filho<QFrame>(p, "FramePrincipal")->findChildren<ChameleonBtn *>().size(), 11);
        // No push button anywhere in the window may carry a caption that mentions Escola.
        for (QPushButton *b : p.findChildren<QPushButton *>())
            QVERIFY(!b->text().contains(QStringLiteral("Escola")));
        auto *chat = p.findChild<QPushButton *>(QStringLiteral("CommandWhats"));
        QVERIFY(chat);
        QVERIFY(chat->text().isEmpty());
        QVERIFY(!chat->icon().isNull());
        QCOMPARE(chat->geometry(), QRect(twips(2880), twips(5955), twips(990), twips(975)));
        auto *sarca = p.findChild<QLabel *>(QStringLiteral("Sarça"));
        QVERIFY(sarca);
        QVERIFY(!sarca->pixmap().isNull());

        // The tab order is not the numbering order: cmdsair comes before ChameleonBtn9, which is
        // last.
        const QStringList ordem = {
            QStringLiteral("CadIgreja"),     QStringLiteral("ChameleonBtn1"), QStringLiteral("ChameleonBtn2"),
            QStringLiteral("ChameleonBtn3"), QStringLiteral("ChameleonBtn4"), QStringLiteral("ChameleonBtn5"),
            QStringLiteral("ChameleonBtn6"), QStringLiteral("ChameleonBtn7"), QStringLiteral("conselho"),
            QStringLiteral("cmdsair"),       QStringLiteral("ChameleonBtn9")};
        // `i + 1 < size` pairs each button with the one after it. The last button, ChameleonBtn9,
        // has no follower checked.
        for (int i = 0; i + 1 < ordem.size(); ++i)
            QCOMPARE(filho<ChameleonBtn>(p, ordem[i])->nextInFocusChain(), static_cast<QWidget *>(filho<ChameleonBtn>(p, ordem[i + 1])));
    }

    void statusBarPanels()
    {
        // The support phones are set before UsrPrincipal is made, so the window built afterwards
        // shows them in panel 4.
        Configuracao c = configuracao();
        c.telefonesSuporte = QStringLiteral("(11) 91111-1111 / (11) 92222-2222");
        defineConfiguracao(c);
        UsrPrincipal p;
        QCOMPARE(filho<BarraStatus>(p, "StatusBar1")->painel(1), QStringLiteral("GARVENHOLT RIVEZEVU  -  www.example.invalid"));
        // Panels 2 and 3 show the date and time of the clock the environment sets: 15/12/2026 and
        // 10:30.
        QCOMPARE(filho<BarraStatus>(p, "StatusBar1")->painel(2), QStringLiteral("15/12/2026"));
        QCOMPARE(filho<BarraStatus>(p, "StatusBar1")->painel(3), QStringLiteral("10:30"));
        QCOMPARE(filho<BarraStatus>(p, "StatusBar1")->painel(4), QStringLiteral("email.: suporte@example.invalid - Celulares  "
                                                            "(11) 91111-1111 / (11) 92222-2222"));
        QVERIFY(filho<BarraStatus>(p, "StatusBar1")->font().bold());
    }

    // Every launch button except CadIgreja and cmdsair is checked for a church, so these nine
    // names are the ones that must refuse.
    void withoutAChurchEveryCheckedButtonRefuses_data()
    {
        QTest::addColumn<QString>("objeto");
        for (const char *o : {"ChameleonBtn1", "ChameleonBtn2", "ChameleonBtn3", "ChameleonBtn4", "ChameleonBtn5",
                              "ChameleonBtn6", "ChameleonBtn7", "conselho", "ChameleonBtn9"})
            QTest::newRow(o) << QString::fromLatin1(o);
    }
    void withoutAChurchEveryCheckedButtonRefuses()
    {
        QFETCH(QString, objeto);
        UsrPrincipal p;
        p.show();
        bool abriu = false;
        // The factory stands in for the window the button would open. `abriu` records whether the
        // church check let the click reach it.
        p.defineJanela(objeto, [&abriu](QWidget *pai) -> QDialog * {
            abriu = true;
            return new JanelaTeste(pai);
        });
        // The click goes through the real check against the empty TbIgrejas of a fresh
        // environment.
        QTest::mouseClick(filho<ChameleonBtn>(p, objeto), Qt::LeftButton);
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->messages[0].text, QStringLiteral("Você precisa cadastrar a sua Igreja."));
        // The refusal uses the Critical icon, unlike the Exclamation icon of the start notices.
        QCOMPARE(tela->messages[0].icon, MsgIcon::Critical);
        QCOMPARE(tela->messages[0].title, QStringLiteral("GARVENHOLT RIVEZEVU"));
        QVERIFY(!abriu);
        // A refused launch never hides the frame.
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
        QVERIFY(!cn().isOpen());
    }

    void churchRegisterButtonNeedsNoChurch()
    {
        UsrPrincipal p;
        p.show();
        bool abriu = false;
        p.defineJanela(QStringLiteral("CadIgreja"), [&abriu](QWidget *pai) -> QDialog * {
            abriu = true;
            // The closer is queued inside the factory, before the modal window exists, so it runs
            // once that window's loop starts.
            quandoAbrir([](QWidget *w) { w->close(); });
            return new JanelaTeste(pai);
        });
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("CadIgreja")), Qt::LeftButton);
        QVERIFY(abriu);
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
    }

    void congregationButtonUpgradesBeforeTheCheck()
    {
        UsrPrincipal p;
        // The window is never shown here: the click still runs the button's upgrade and check.
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn1")), Qt::LeftButton);
        QCOMPARE(tela->lastText(), QStringLiteral("Você precisa cadastrar a sua Igreja."));
        Connection c;
        c.open(pasta->dbPath(), senhaTeste());
        // Even though the check refused, TBCongregacoes already has Endereco. The congregation
        // button's upgrade runs before the church check.
        QVERIFY(c.columns(QStringLiteral("TBCongregacoes")).contains(QStringLiteral("Endereco"), Qt::CaseInsensitive));
        c.close();
    }

    void launchHidesTheFrameUntilTheWindowCloses()
    {
        insereIgreja();
        UsrPrincipal p;
        p.show();
        // Waiting until the window is exposed makes the frame's visibility meaningful; on an
        // unshown window the frame would read invisible either way.
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        bool escondidoDurante = false;
        QString aberta;
        p.defineJanela(QStringLiteral("ChameleonBtn2"), [&](QWidget *pai) -> QDialog * {
            quandoAbrir([&](QWidget *w) {
                aberta = w ? w->objectName() : QString();
                // Read while the launched window is open, which is the only time the frame must be
                // hidden.
                escondidoDurante = !filho<QFrame>(p, "FramePrincipal")->isVisible();
                w->close(); // its system box
            });
            return new JanelaTeste(pai);
        });
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn2")), Qt::LeftButton);
        QCOMPARE(aberta, QStringLiteral("JanelaTeste"));
        QVERIFY(escondidoDurante);
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
        QVERIFY(tela->messages.isEmpty());
        // textoIgreja shows the church inserted at 802.
        QCOMPARE(p.textoIgreja(), QStringLiteral("IGREJA TESTE"));
    }

    void buttonWithoutAWindowChecksAndOpensNothing()
    {
        insereIgreja();
        UsrPrincipal p;
        p.show();
        // With an empty factory the check passes but no window opens, so nothing hides the frame
        // and no modal window is left behind.
        p.defineJanela(QStringLiteral("ChameleonBtn3"), {});
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn3")), Qt::LeftButton);
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void senhasOpensTheAccountsWindow()
    {
        insereIgreja();
        UsrPrincipal p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QString aberta;
        bool escondidoDurante = false;
        // No defineJanela here: ChameleonBtn7 opens its real window, which must be
        // UsrAlterarSenha.
        quandoAbrir([&](QWidget *w) {
            aberta = w ? w->objectName() : QString();
            escondidoDurante = !filho<QFrame>(p, "FramePrincipal")->isVisible();
            if (w)
                w->close();
        });
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn7")), Qt::LeftButton);
        QCOMPARE(aberta, QStringLiteral("UsrAlterarSenha"));
        QVERIFY(escondidoDurante);
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
    }

    // All ten launch buttons, CadIgreja included. cmdsair is left out because it asks about
    // exiting instead of opening a window.
    void escapeLeavesEveryLaunchedWindowOpen_data()
    {
        QTest::addColumn<QString>("objeto");
        for (const char *o : {"CadIgreja", "ChameleonBtn1", "ChameleonBtn2", "ChameleonBtn3", "ChameleonBtn4",
                              "ChameleonBtn5", "ChameleonBtn6", "ChameleonBtn7", "conselho", "ChameleonBtn9"})
            QTest::newRow(o) << QString::fromLatin1(o);
    }
    // Esc, in a box being typed in or on the window itself, keeps the window
    // and what was typed; only the close box gives the buttons back.
    void escapeLeavesEveryLaunchedWindowOpen()
    {
        QFETCH(QString, objeto);
        insereIgreja();
        UsrPrincipal p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QString digitado, depois;
        bool abertaDepois = false, escondidoDepois = false;
        const QString aberta = abertaPor(filho<ChameleonBtn>(p, objeto), [&](QWidget *w) {
            // Takes the first box that can be typed in, passing over boxes that belong to a
            // SeletorData.
            const auto primeiraCaixa = [w]() -> QLineEdit * {
                for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
                    if (e->isVisible() && e->isEnabled() && !e->isReadOnly()
                        && !qobject_cast<SeletorData *>(e->parentWidget()))
                        return e;
                }
                return nullptr;
            };
            QLineEdit *caixa = primeiraCaixa();
            // The accounts window shows its boxes once a mode is chosen.
            if (!caixa) {
                if (auto *modo = w->findChild<QRadioButton *>())
                    QTest::mouseClick(modo, Qt::LeftButton, {}, QPoint(5, modo->height() / 2));
                caixa = primeiraCaixa();
            }
            if (caixa) {
                caixa->setFocus();
                QTest::keyClicks(caixa, QStringLiteral("Ana d'Ávila 12"));
                // `digitado` is read back from the box rather than taken from the typed string, so
                // a box that limits or changes its input is compared with what it actually holds.
                digitado = caixa->text();
                // Esc is sent twice, first to the box and then to the window itself. Neither may
                // close the window or clear the box.
                QTest::keyClick(caixa, Qt::Key_Escape);
            }
            QTest::keyClick(w, Qt::Key_Escape);
            // Read inside the step, while the window still exists, because abertaPor closes it
            // right after.
            abertaDepois = w->isVisible();
            escondidoDepois = !filho<QFrame>(p, "FramePrincipal")->isVisible();
            if (caixa)
                depois = caixa->text();
        });
        // An empty name here would mean the button opened nothing.
        QVERIFY(!aberta.isEmpty());
        QVERIFY(abertaDepois);
        QVERIFY(escondidoDepois);
        // A window with no box to type in would leave `digitado` empty and fail here.
        QVERIFY(!digitado.isEmpty());
        QCOMPARE(depois, digitado);
        // The close box, by abertaPor, closed it.
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
        // After the close box, no modal window remains.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void theChurchWindowsOpenThroughTheLaunchProtocol()
    {
        UsrPrincipal p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        bool escondido = false;

        // No church yet: the congregations window does not open.
        QCOMPARE(abertaPor(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn1"))), QString());
        // Exactly one message, the refusal; abertaPor's closer finds no window and does nothing.
        QCOMPARE(tela->messages.size(), 1);
        QCOMPARE(tela->lastText(), QStringLiteral("Você precisa cadastrar a sua Igreja."));

        // The church register needs none: the church is registered in it.
        tela->clear();
        QCOMPARE(abertaPor(filho<ChameleonBtn>(p, QStringLiteral("CadIgreja")),
                           [&](QWidget *w) {
                               escondido = !filho<QFrame>(p, "FramePrincipal")->isVisible();
                               // The church register is the real USRIgrejas, not JanelaTeste.
                               auto *igreja = qobject_cast<USRIgrejas *>(w);
                               QVERIFY(igreja);
                               QTest::keyClicks(filho<QLineEdit>(*igreja, "txtigreja"), QStringLiteral("Igreja Central"));
                               QTest::keyClicks(filho<QLineEdit>(*igreja, "txtcidade"), QStringLiteral("Recife"));
                               QTest::mouseClick(filho<BotaoImagem>(*igreja, "Cadastrar"), Qt::LeftButton);
                           }),
                 QStringLiteral("USRIgrejas"));
        QVERIFY(escondido);
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
        QCOMPARE(tela->lastText(), QStringLiteral("Cadastro de Igreja efetuado com sucesso"));
        QCOMPARE(pasta->query(QStringLiteral("select Igreja from TbIgrejas")), QStringLiteral("IGREJA CENTRAL"));

        // In the same run the checked button now opens its window.
        tela->clear();
        escondido = false;
        // Same window, no restart: the church saved a moment ago now passes the check.
        QCOMPARE(abertaPor(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn1")),
                           [&](QWidget *) { escondido = !filho<QFrame>(p, "FramePrincipal")->isVisible(); }),
                 QStringLiteral("UsrCongregacoes"));
        QVERIFY(escondido);
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
        QVERIFY(tela->messages.isEmpty());
        QVERIFY(!cn().isOpen());
    }

    void theCheckDecidesOnTheRowsOfTheMoment()
    {
        // Not shown: the factory's window is closed by its queued closer, and only the count of
        // openings matters.
        UsrPrincipal p;
        int aberturas = 0;
        p.defineJanela(QStringLiteral("ChameleonBtn4"), [&](QWidget *pai) -> QDialog * {
            ++aberturas;
            quandoAbrir([](QWidget *w) { w->close(); });
            return new JanelaTeste(pai);
        });
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn4")), Qt::LeftButton);
        // The table is empty, so the click is refused.
        QCOMPARE(aberturas, 0);
        insereIgreja();
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn4")), Qt::LeftButton);
        // One church row, so the window opens.
        QCOMPARE(aberturas, 1);
        pasta->exec(QStringLiteral("delete from TbIgrejas"));
        // After the delete the click is refused again, which gives the second message at 970.
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn4")), Qt::LeftButton);
        QCOMPARE(aberturas, 1);
        QCOMPARE(tela->messages.size(), 2);
        // The last row's name decides; a null name is passed over, an empty one is not.
        insereIgreja();
        // A null name as the last row is passed over, so the check still finds the name before it
        // and opens (count 2).
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values (NULL)"));
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn4")), Qt::LeftButton);
        QCOMPARE(aberturas, 2);
        // An empty-string name as the last row counts as no church: refused, which gives the third
        // message at 979.
        pasta->exec(QStringLiteral("insert into TbIgrejas (Igreja) values ('')"));
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn4")), Qt::LeftButton);
        QCOMPARE(aberturas, 2);
        QCOMPARE(tela->messages.size(), 3);
    }

    void aWindowThatFailsToOpenGivesTheButtonsBack()
    {
        insereIgreja();
        UsrPrincipal p;
        p.show();
        p.defineJanela(QStringLiteral("ChameleonBtn6"), [](QWidget *) -> QDialog * {
            // The factory throws, as a window whose load fails would. The exception does not reach
            // the test; the launch gives the frame back.
            throw std::runtime_error("load step failed");
        });
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn6")), Qt::LeftButton);
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
    }

    void unreadableDatabaseOpensNothing()
    {
        insereIgreja();
        UsrPrincipal p;
        p.show();
        int aberturas = 0;
        p.defineJanela(QStringLiteral("ChameleonBtn2"), [&](QWidget *pai) -> QDialog * {
            ++aberturas;
            return new JanelaTeste(pai);
        });
        // The database is overwritten with non-database bytes after the window is made, so the
        // check reads the bad file on the click.
        QFile f(pasta->dbPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a database at all, not a database at all");
        f.close();
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("ChameleonBtn2")), Qt::LeftButton);
        QCOMPARE(aberturas, 0);
        // AbreDB's own message, and not a misleading "register your church".
        QCOMPARE(tela->messages.size(), 1);
        // The message starts with the database-access error text, the same opening as recusaTexto
        // in test_partida.
        QVERIFY(tela->messages[0].text.startsWith(QStringLiteral("Ocorreu um erro ao acessar o banco de dados")));
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
    }

    // The church page damaged while the program runs: the check reports the
    // failed read as every window does, and neither asks for a church nor
    // opens the window; with the table simply empty it asks, as before.
    void aChurchTableThatCannotBeReadIsReported_data()
    {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<bool>("comIgreja");
        for (const char *o : {"ChameleonBtn1", "ChameleonBtn2", "ChameleonBtn3", "ChameleonBtn4", "ChameleonBtn5",
                              "ChameleonBtn6", "ChameleonBtn7", "conselho", "ChameleonBtn9"})
            QTest::newRow(o) << QString::fromLatin1(o) << true;
        // An extra row damages the table when it holds no church row; the same report, and no
        // request to register a church, is still expected.
        QTest::newRow("no church row, ChameleonBtn2") << QStringLiteral("ChameleonBtn2") << false;
    }
    void aChurchTableThatCannotBeReadIsReported()
    {
        QFETCH(QString, objeto);
        QFETCH(bool, comIgreja);
        if (comIgreja)
            insereIgreja();
        // The main window comes from a real login with the password `igreja`, as the program
        // starts it. unique_ptr owns what principal() returns.
        UsrLogin login;
        digita(filho<QLineEdit>(login, "txtSenha"), QStringLiteral("igreja"));
        QTest::mouseClick(filho<QPushButton>(login, "cmdLogin"), Qt::LeftButton);
        std::unique_ptr<UsrPrincipal> p(login.principal());
        QVERIFY(p);
        // The login itself shows no message.
        QVERIFY(tela->messages.isEmpty());
        bool abriu = false;
        p->defineJanela(objeto, [&abriu](QWidget *pai) -> QDialog * {
            abriu = true;
            return new JanelaTeste(pai);
        });
        // The church table is damaged only after login, while the program runs, so the click's
        // check is the first read of the damaged page.
        QVERIFY(danificaTabela(*pasta, QStringLiteral("TbIgrejas")));

        QTest::mouseClick(filho<ChameleonBtn>(*p, objeto), Qt::LeftButton);
        QVERIFY(!abriu);
        // No modal window was left open by the failed check.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(filho<QFrame>(*p, "FramePrincipal")->isVisible());
        QVERIFY(!cn().isOpen());
        QCOMPARE(tela->messages.size(), 1);
        // A copy of the message, not a reference into tela's list.
        const MessageShown m = tela->messages.constFirst();
        // The report's title ends in '!', unlike the plain notices' title.
        QCOMPARE(m.title, QStringLiteral("GARVENHOLT RIVEZEVU!"));
        QCOMPARE(m.icon, MsgIcon::Critical);
        // Each line is checked as contained text with its \r\n ending. The user field is followed
        // directly by the line end.
        for (const QString &linha :
             {QStringLiteral("!!! ATENÇÃO !!!\r\n\r\nUsuário:\t\r\n"), QStringLiteral("Módulo:\t\tFormulário UsrPrincipal\r\n"),
              QStringLiteral("Procedimento:\tVerIgreja\r\n"), QStringLiteral("Número:\t\t-2147217909\r\n"),
              QStringLiteral("Descrição:\tO arquivo do banco de dados \"") + pasta->dbPath()
                  + QStringLiteral("\" está danificado. Para voltar à cópia de segurança que o programa faz ao sair, na "
                                   "pasta \"BKP\" ao lado dele, feche o programa e abra-o de novo: ele levará a essa "
                                   "cópia. O botão \"Sair\" não troca essa cópia por um arquivo danificado.\r\n")})
            QVERIFY2(m.text.contains(linha), qPrintable(m.text));
        // The failed read must not be taken for an empty table.
        QVERIFY(!m.text.contains(QStringLiteral("Você precisa cadastrar a sua Igreja.")));
    }

    void supportChat()
    {
        UsrPrincipal p;
        QTest::mouseClick(p.findChild<QPushButton *>(QStringLiteral("CommandWhats")), Qt::LeftButton);
        // The chat button's address lands in tela->urls, and no message appears.
        QCOMPARE(tela->urls, QStringList{QStringLiteral("https://chat.example.invalid/suporte")});
        QVERIFY(tela->messages.isEmpty());
    }

    void sairAsksAndNaoReturns()
    {
        UsrPrincipal p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // Done twice: Esc must return to the main window each time, and a second click must ask
        // again.
        for (int vez = 0; vez < 2; ++vez) {
            QString titulo, texto, foco;
            // `ok` starts true, so a read that never happened fails the !ok check, just as false
            // `sim` and `nao` would fail theirs.
            bool sim = false, nao = false, ok = true;
            quandoAbrir([&](QWidget *w) {
                // A failing QVERIFY inside the lambda returns only from the lambda; the failure is
                // still recorded for the test.
                QVERIFY(w);
                QCOMPARE(w->objectName(), QStringLiteral("uSRmENSAGEM"));
                titulo = w->windowTitle();
                texto = w->findChild<QLabel *>(QStringLiteral("Label"))->text();
                sim = w->findChild<QPushButton *>(QStringLiteral("Commandsim"))->isVisible();
                nao = w->findChild<QPushButton *>(QStringLiteral("Commandnao"))->isVisible();
                ok = w->findChild<QPushButton *>(QStringLiteral("Commandok"))->isVisible();
                // By name: the dialog and its buttons are gone once it has closed.
                foco = w->focusWidget() ? w->focusWidget()->objectName() : QString();
                // Esc answers the question like Não: the dialog closes and the program goes on.
                QTest::keyClick(w, Qt::Key_Escape);
            });
            QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("cmdsair")), Qt::LeftButton);
            // The question's title ends with a space.
            QCOMPARE(titulo, QStringLiteral("GARVENHOLT RIVEZEVU "));
            QCOMPARE(texto, QStringLiteral("Deseja sair do Programa Tessavar?"));
            QVERIFY(sim);
            QVERIFY(nao);
            QVERIFY(!ok);
            // The default focus is on Commandsim.
            QCOMPARE(foco, QStringLiteral("Commandsim"));
        }
        // Esc made no end and no backup copy.
        QCOMPARE(tela->ended, 0);
        QVERIFY(!QFileInfo::exists(caminhoBackup()));
        QVERIFY(filho<QFrame>(p, "FramePrincipal")->isVisible());
    }

    void sairSimMakesTheCopyAndEnds()
    {
        UsrPrincipal p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        quandoAbrir([&](QWidget *w) {
            // Return acts on the focused Commandsim, so it answers yes.
            QTest::keyClick(w, Qt::Key_Return);
            // In the program the process is gone here; the test seam returns.
            w->close();
        });
        QTest::mouseClick(filho<ChameleonBtn>(p, QStringLiteral("cmdsair")), Qt::LeftButton);
        // One end is recorded, and the backup copy now exists at caminhoBackup().
        QCOMPARE(tela->ended, 1);
        QVERIFY(QFileInfo::exists(caminhoBackup()));
    }

    void closeBoxEndsWithoutQuestionOrCopy()
    {
        // Made on the heap with WA_DeleteOnClose so that closing destroys it; `vigia` becomes null
        // once that happens.
        auto *p = new UsrPrincipal;
        p->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<UsrPrincipal> vigia = p;
        p->show();
        QVERIFY(p->close());
        // The deletion is deferred, so the test waits until the pointer becomes null.
        QTRY_VERIFY(!vigia);
        QVERIFY(tela->messages.isEmpty());
        QCOMPARE(tela->ended, 0);
        // The close box does not even create the BKP folder.
        QVERIFY(!QFileInfo::exists(pastaBackup()));
        // The frame callback no longer points at the closed window.
        mostraFramePrincipal();
    }
};

// QTEST_MAIN makes the QApplication the windows need, unlike the GUI-less main of the folder test.
QTEST_MAIN(TestPrincipal)
#include "test_principal.moc"
