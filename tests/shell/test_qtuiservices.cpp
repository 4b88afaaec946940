// The program's Qt seam itself: the open-file dialog shows the filter captions
// as the windows give them, and the all-files choice lists every file.

#include "shell/qtuiservices.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tessavar;

namespace {

// The names the dialog's list shows, once its folder has been read.
QStringList nomesListados(QFileDialog *dialogo, int quantos)
{
    // The dialog's own list view is found by its object name; when there is none, an empty list
    // comes back and the caller's comparison fails.
    auto *lista = dialogo->findChild<QListView *>(QStringLiteral("listView"));
    if (!lista)
        return {};
    // Reads the rows under the view's root in column 0 and sorts them case-sensitively, so
    // "SEMPONTO" comes before "copia.mdb" because uppercase letters sort first.
    auto nomes = [lista] {
        QStringList n;
        const QAbstractItemModel *m = lista->model();
        for (int i = 0; i < m->rowCount(lista->rootIndex()); ++i)
            n << m->index(i, 0, lista->rootIndex()).data().toString();
        n.sort();
        return n;
    };
    // The folder is read in the background; the caller compares what shows.
    static_cast<void>(QTest::qWaitFor([&] { return nomes().size() == quantos; }, 5000));
    return nomes();
}

} // namespace

class TestQtUiServices : public QObject {
    Q_OBJECT

private slots:
    void fileDialogFilters()
    {
        QTemporaryDir dir;
        // Three empty files: one matching *.mdb, one with another extension and one with no dot,
        // so the all-files choice must also list names without an extension.
        for (const char *nome : {"copia.mdb", "lista.txt", "SEMPONTO"}) {
            QFile f(dir.filePath(QString::fromLatin1(nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        OpenFileRequest pedido;
        pedido.title = QStringLiteral("Procurar Arquivos .mdb");
        pedido.initialFolder = dir.path();
        // Each filter pairs the caption shown with its pattern; selectedFilter 0 starts the dialog
        // on the MDB caption.
        pedido.filters = {{QStringLiteral("Arqs. MDB(*.mdb)"), QStringLiteral("*.mdb")},
                          {QStringLiteral("Todos Arqs. (.)"), QStringLiteral("*.*")}};
        pedido.selectedFilter = 0;

        QStringList legendas;
        QString legendaEscolhida;
        QString titulo;
        QStringList soMdb;
        QStringList todos;
        bool viu = false;
        // openFileName runs the dialog's own modal loop, so the checks are queued to run inside
        // that loop; if no file dialog is the active modal widget, viu stays false and the check
        // after the call fails.
        QTimer::singleShot(0, this, [&] {
            auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            viu = true;
            titulo = dialogo->windowTitle();
            if (auto *tipos = dialogo->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
                for (int i = 0; i < tipos->count(); ++i)
                    legendas << tipos->itemText(i);
                legendaEscolhida = tipos->currentText();
            }
            // One name is expected under the MDB filter and three after switching to the second
            // caption.
            soMdb = nomesListados(dialogo, 1);
            dialogo->selectNameFilter(dialogo->nameFilters().value(1));
            todos = nomesListados(dialogo, 3);
            // Rejecting closes the dialog, so openFileName returns the empty string compared
            // below.
            dialogo->reject();
        });
        QtUiServices seam;
        QCOMPARE(seam.openFileName(pedido), QString());
        QVERIFY(viu);
        QCOMPARE(titulo, QStringLiteral("Procurar Arquivos .mdb"));
        QCOMPARE(legendas, QStringList({QStringLiteral("Arqs. MDB(*.mdb)"), QStringLiteral("Todos Arqs. (.)")}));
        QCOMPARE(legendaEscolhida, QStringLiteral("Arqs. MDB(*.mdb)"));
        QCOMPARE(soMdb, QStringList({QStringLiteral("copia.mdb")}));
        QCOMPARE(todos, QStringList({QStringLiteral("SEMPONTO"), QStringLiteral("copia.mdb"),
                                     QStringLiteral("lista.txt")}));
    }
};

// A full QApplication is needed because the dialog is a real widget.
QTEST_MAIN(TestQtUiServices)
#include "test_qtuiservices.moc"
