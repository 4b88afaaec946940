// The report preview window: its caption, paging, zoom, the PDF saved through
// the seam's save dialog, printing that leaves it open, and the report's close
// step run once however the window is closed.

#include "reports/impressao.h"
#include "shell/previa.h"
#include "shell/qtuiservices.h"
#include "support/scriptedui.h"

#include "pdftexto.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace tessavar;
using namespace tessavar::test;

namespace {

// Builds a DRMembros document with the given number of rows, named MEMBRO 1 up to MEMBRO linhas,
// each with the same five values in the order of the column list.
std::shared_ptr<const Documento> membros(int linhas)
{
    QVector<QStringList> v;
    for (int i = 0; i < linhas; ++i)
        v << QStringList{QStringLiteral("MEMBRO %1").arg(i + 1), QStringLiteral("VITÓRIA"), QStringLiteral("SEDE"),
                         QString(), QStringLiteral("SIM")};
    return std::make_shared<Documento>(*layoutPorNome(QStringLiteral("DRMembros")),
                                       QStringList{QStringLiteral("Membro"), QStringLiteral("CIDADE"),
                                                   QStringLiteral("OndeCongrega"), QStringLiteral("Celular"),
                                                   QStringLiteral("Professo")},
                                       v, QDate(2026, 12, 15));
}

// Finds a push button by object name and clicks it; if the button is missing, QVERIFY2 fails with
// that name and returns from this helper only, so the calling test goes on.
void clica(QWidget *janela, const char *nome)
{
    auto *b = janela->findChild<QPushButton *>(QLatin1String(nome));
    QVERIFY2(b, nome);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

class TestPrevia : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void legendaEPaginas();
    void salvaPdf();
    void salvarCancelado();
    void imprimirDeixaAberta();
    void fechaUmaVez_data();
    void fechaUmaVez();
    void pelaCosturaSoVoltaDepoisDeFechar();

private:
    // Every request counts its closing step in fechamentos, so tests can check that the close step
    // ran exactly once, or not at all.
    ReportRequest pedido(int linhas)
    {
        ReportRequest r = pedidoDePrevia(membros(linhas));
        r.closing = [this] { ++fechamentos; };
        return r;
    }

    std::unique_ptr<ScriptedUi> ui;
    // Set back to zero in init, so each test starts from no closings.
    int fechamentos = 0;
};

void TestPrevia::init()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // A fresh ScriptedUi per test, so queued saveFiles and the recorded saveDialogs and messages
    // never carry over from another test.
    ui = std::make_unique<ScriptedUi>();
    fechamentos = 0;
}

void TestPrevia::cleanup()
{
    ui.reset();
}

void TestPrevia::legendaEPaginas()
{
    // 120 rows fill exactly three pages, as the page label shows.
    JanelaPrevia janela(pedido(120));
    QCOMPARE(janela.windowTitle(), QStringLiteral("Membros"));
    QCOMPARE(janela.objectName(), QStringLiteral("DRMembros"));
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    auto *rotulo = janela.findChild<QLabel *>(QStringLiteral("lblPagina"));
    QVERIFY(rotulo);
    // Retried rather than compared once, since the label may only be set after the window is
    // exposed.
    QTRY_COMPARE(rotulo->text(), QStringLiteral("Página 1 de 3"));
    clica(&janela, "cmdProxima");
    QCOMPARE(janela.paginaAtual(), 2);
    QCOMPARE(rotulo->text(), QStringLiteral("Página 2 de 3"));
    clica(&janela, "cmdUltima");
    QCOMPARE(janela.paginaAtual(), 3);
    // Next on the last page and Previous on the first leave the page unchanged.
    clica(&janela, "cmdProxima");
    QCOMPARE(janela.paginaAtual(), 3);
    clica(&janela, "cmdPrimeira");
    QCOMPARE(janela.paginaAtual(), 1);
    clica(&janela, "cmdAnterior");
    QCOMPARE(janela.paginaAtual(), 1);
    const double antes = janela.zoom();
    // One step in and two steps out must end below the starting zoom.
    clica(&janela, "cmdAmpliar");
    QVERIFY(janela.zoom() > antes);
    clica(&janela, "cmdReduzir");
    clica(&janela, "cmdReduzir");
    QVERIFY(janela.zoom() < antes);
    QCOMPARE(fechamentos, 0);
}

void TestPrevia::salvaPdf()
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("saida.pdf"));
    // The scripted save dialog hands back this path as the user's choice.
    ui->saveFiles << caminho;
    JanelaPrevia janela(pedido(120));
    janela.show();
    clica(&janela, "cmdSalvarPdf");
    QCOMPARE(ui->saveDialogs.size(), 1);
    QCOMPARE(ui->saveDialogs.at(0).proposedName, QStringLiteral("Membros.pdf"));
    QCOMPARE(ui->saveDialogs.at(0).filters.size(), 1);
    QCOMPARE(ui->saveDialogs.at(0).filters.at(0).patterns, QStringLiteral("*.pdf"));
    // The trailing space in "MEMBRO 1 " keeps it from matching MEMBRO 10 to 19 or 100 to 120; the
    // last row and the "Pág. 3" footer must both land on the third page.
    const QStringList paginas = paginasPdf(caminho);
    QCOMPARE(paginas.size(), 3);
    QVERIFY(paginas.at(0).contains(QStringLiteral("MEMBRO 1 ")));
    QVERIFY(paginas.at(2).contains(QStringLiteral("MEMBRO 120")));
    QVERIFY(paginas.at(2).contains(QStringLiteral("Pág. 3")));
    QVERIFY(ui->messages.isEmpty());
    QVERIFY(janela.isVisible());
    QCOMPARE(fechamentos, 0);

    // A folder that cannot be written: one message, and the window stays.
    ui->saveFiles << dir.filePath(QStringLiteral("nao/existe/saida.pdf"));
    clica(&janela, "cmdSalvarPdf");
    QCOMPARE(ui->messages.size(), 1);
    QCOMPARE(ui->messages.at(0).icon, MsgIcon::Critical);
    QVERIFY(janela.isVisible());
}

void TestPrevia::salvarCancelado()
{
    // Nothing is queued in saveFiles, so the dialog returns no path: the save is dropped with no
    // message.
    JanelaPrevia janela(pedido(3));
    janela.show();
    clica(&janela, "cmdSalvarPdf");
    QCOMPARE(ui->saveDialogs.size(), 1);
    QVERIFY(ui->messages.isEmpty());
    QVERIFY(janela.isVisible());
}

// The print dialog comes and goes; the preview stays on screen.
void TestPrevia::imprimirDeixaAberta()
{
    JanelaPrevia janela(pedido(3));
    janela.show();
    bool viuDialogo = false;
    // A zero timer fires inside the print dialog's own event loop, records whether it is a
    // QPrintDialog and closes it, so the blocking click can return.
    QTimer::singleShot(0, this, [&viuDialogo] {
        auto *d = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        viuDialogo = d != nullptr;
        if (QApplication::activeModalWidget())
            QApplication::activeModalWidget()->close();
    });
    clica(&janela, "cmdImprimir");
    QVERIFY(viuDialogo);
    QVERIFY(janela.isVisible());
    QCOMPARE(fechamentos, 0);
}

void TestPrevia::fechaUmaVez_data()
{
    // Four ways to end the dialog: the Fechar button, Esc, the window's close box, and accept().
    QTest::addColumn<int>("como");
    QTest::newRow("Fechar") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("caixa de fechar") << 2;
    QTest::newRow("accept") << 3;
}

void TestPrevia::fechaUmaVez()
{
    QFETCH(int, como);
    JanelaPrevia janela(pedido(3));
    // Queued because exec() blocks until the window ends; the lambda runs inside its loop.
    QTimer::singleShot(0, this, [&janela, como] {
        switch (como) {
        case 0: clica(&janela, "cmdFechar"); break;
        case 1: QTest::keyClick(&janela, Qt::Key_Escape); break;
        case 2: janela.close(); break;
        default: janela.accept(); break;
        }
    });
    janela.exec();
    QCOMPARE(fechamentos, 1);
    // Closing a window that has already ended must not run the close step a second time.
    janela.close();
    QCOMPARE(fechamentos, 1);
}

void TestPrevia::pelaCosturaSoVoltaDepoisDeFechar()
{
    // Through QtUiServices, previewReport must show the preview modally and return only after it
    // is closed.
    QtUiServices qt;
    bool abertaComTitulo = false;
    QTimer::singleShot(0, this, [&abertaComTitulo, this] {
        QWidget *w = QApplication::activeModalWidget();
        // While the window is still open, its title must be the report's caption and the close
        // step must not have run yet.
        abertaComTitulo = w && w->windowTitle() == QStringLiteral("Membros") && fechamentos == 0;
        if (w)
            w->close();
    });
    qt.previewReport(pedido(3));
    QVERIFY(abertaComTitulo);
    // After the call returns, the close step has run once.
    QCOMPARE(fechamentos, 1);
}

QTEST_MAIN(TestPrevia)
#include "test_previa.moc"
