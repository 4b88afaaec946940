#include "base/uiservices.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace tessavar {

namespace {

// Before the program sets its own seam: nothing can be shown, so the text is
// written out and every question is answered as cancelled.
class SemJanelas : public UiServices {
public:
    MsgAnswer messageBox(const QString &title, const QString &text, MsgIcon, MsgButtons buttons) override
    {
        std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    QString openFileName(const OpenFileRequest &) override { return QString(); }
    QString saveFileName(const SaveFileRequest &) override { return QString(); }
    // Shown at once and closed: the report's close step still runs.
    void previewReport(const ReportRequest &request) override
    {
        if (request.closing)
            request.closing();
    }
    bool openUrl(const QString &) override { return false; }
    void endProgram(int code) override
    {
        std::fflush(nullptr);
        std::_Exit(code);
    }
};

SemJanelas semJanelas;
UiServices *padrao = nullptr;
UiServices *instalado = nullptr;

} // namespace

UiServices &ui()
{
    if (instalado)
        return *instalado;
    return padrao ? *padrao : semJanelas;
}

void installUiServices(UiServices *services)
{
    instalado = services;
}

void installDefaultUiServices(UiServices *services)
{
    padrao = services;
}

void UiServices::processEvents()
{
    QCoreApplication::processEvents();
}

} // namespace tessavar
