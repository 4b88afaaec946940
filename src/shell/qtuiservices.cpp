#include "shell/qtuiservices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

namespace tessavar {

void instalaUiQt()
{
    static QtUiServices servicos;
    installDefaultUiServices(&servicos);
}

MsgAnswer QtUiServices::messageBox(const QString &title, const QString &text, MsgIcon icon,
                                   MsgButtons buttons)
{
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
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::Ok;
}

QString QtUiServices::openFileName(const OpenFileRequest &request)
{
    QStringList filters;
    for (const FileFilter &f : request.filters)
        filters << QStringLiteral("%1 (%2)").arg(f.caption, f.patterns);
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder);
    dialog.setNameFilters(filters);
    if (request.selectedFilter >= 0 && request.selectedFilter < filters.size())
        dialog.selectNameFilter(filters.at(request.selectedFilter));
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void QtUiServices::previewReport(const ReportRequest &request)
{
    // A dialog around the preview widget, so printing does not close the preview.
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.title);
    QPrinter printer(QPrinter::HighResolution);
    auto *preview = new QPrintPreviewWidget(&printer, &dialog);
    QObject::connect(preview, &QPrintPreviewWidget::paintRequested, &dialog,
                     [&request](QPrinter *p) {
                         if (request.paint)
                             request.paint(p);
                     });
    auto *print = new QPushButton(QStringLiteral("Imprimir"), &dialog);
    auto *close = new QPushButton(QStringLiteral("Fechar"), &dialog);
    QObject::connect(print, &QPushButton::clicked, &dialog, [&dialog, &printer, &request]() {
        QPrintDialog ask(&printer, &dialog);
        if (ask.exec() == QDialog::Accepted && request.paint)
            request.paint(&printer);
    });
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(preview, 1);
    layout->addLayout(buttons);
    dialog.resize(900, 700);
    dialog.exec();
}

bool QtUiServices::openUrl(const QString &address)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void QtUiServices::endProgram(int code)
{
    // At once: no close step, no event loop.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace tessavar
