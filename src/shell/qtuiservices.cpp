/*
 * Puts the program's UI seam on Qt widgets: each call builds a modal Qt dialog, parents it to the
 * active window, runs it with exec() and turns the result into the seam's plain answers. Both file
 * requests go through one helper that turns the seam's filters into Qt name-filter strings and
 * lets each caller finish the dialog through a callback before it runs. instalaUiQt registers a
 * single function-local static instance as the default seam, so that instance lives until the
 * process ends. endProgram leaves the process at once, skipping Qt's shutdown.
 */
#include "shell/qtuiservices.h"

#include "shell/previa.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace tessavar {

void instalaUiQt()
{
    // The static outlives every caller, so the pointer handed over stays valid; a second call
    // installs the same instance again.
    static QtUiServices servicos;
    installDefaultUiServices(&servicos);
}

MsgAnswer QtUiServices::messageBox(const QString &title, const QString &text, MsgIcon icon,
                                   MsgButtons buttons)
{
    // With no active window the box has no parent and is modal to the application only.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Only YesNo asks a question: Yes is the default, and any other way out of the box, such as
    // closing it, counts as No. Every other button set shows Ok and answers Ok.
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::Ok;
}

namespace {
// "*.*" is every file to the windows, names without a dot included; to Qt it
// is only the names with a dot.
QString padroesQt(const QString &padroes)
{
    // Example: "*.txt; *.*" splits into "*.txt" and " *.*", is trimmed to "*.txt" and "*.*", maps
    // to "*.txt" and "*", and joins with spaces as "*.txt *".
    QStringList lista = padroes.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &padrao : lista) {
        padrao = padrao.trimmed();
        if (padrao == QLatin1String("*.*"))
            padrao = QStringLiteral("*");
    }
    return lista.join(QLatin1Char(' '));
}

// A file dialog over the seam's request: its title, folder and filters.
QString escolheArquivo(const QString &title, const QString &folder, const QList<FileFilter> &filters,
                       const std::function<void(QFileDialog &, const QStringList &)> &ajusta)
{
    // Qt reads a filter's patterns from the "(...)" at its end and, with its
    // details hidden, shows the rest: the caption exactly as the window gave it.
    QStringList nomes;
    // Example: caption "Texto" with patterns "*.txt;*.*" becomes "Texto (*.txt *)"; with details
    // hidden the user sees only "Texto".
    for (const FileFilter &f : filters)
        nomes << f.caption + QStringLiteral(" (") + padroesQt(f.patterns) + QLatin1Char(')');
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilters(nomes);
    // The callback runs after the filters are set, so it can pick one by the same string built
    // here.
    ajusta(dialog, nomes);
    // Cancelling, or accepting with nothing chosen, yields an empty string; otherwise the first
    // chosen path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString QtUiServices::openFileName(const OpenFileRequest &request)
{
    return escolheArquivo(request.title, request.initialFolder, request.filters,
                          [&request](QFileDialog &dialog, const QStringList &filters) {
                              // An index below zero or past the last filter leaves Qt's default
                              // choice in place.
                              if (request.selectedFilter >= 0 && request.selectedFilter < filters.size())
                                  dialog.selectNameFilter(filters.at(request.selectedFilter));
                              dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile
                                                                       : QFileDialog::AnyFile);
                              dialog.setAcceptMode(QFileDialog::AcceptOpen);
                              dialog.setOption(QFileDialog::ReadOnly, false);
                          });
}

QString QtUiServices::saveFileName(const SaveFileRequest &request)
{
    return escolheArquivo(request.title, request.initialFolder, request.filters,
                          [&request](QFileDialog &dialog, const QStringList &) {
                              dialog.setFileMode(QFileDialog::AnyFile);
                              dialog.setAcceptMode(QFileDialog::AcceptSave);
                              // The proposed name shows in the name box when the dialog opens.
                              dialog.selectFile(request.proposedName);
                          });
}

void QtUiServices::previewReport(const ReportRequest &request)
{
    // Runs modally; the call returns only when the preview is closed.
    JanelaPrevia janela(request, QApplication::activeWindow());
    janela.exec();
}

bool QtUiServices::openUrl(const QString &address)
{
    // fromUserInput adds a scheme when the address has none. The result is whether the desktop
    // managed to open it.
    return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void QtUiServices::endProgram(int code)
{
    // At once: no close step, no event loop.
    std::fflush(nullptr);
    // _Exit runs no destructors and no atexit handlers, so C stdio buffers are flushed by hand
    // first; Qt objects are left as they are.
    std::_Exit(code);
}

} // namespace tessavar
