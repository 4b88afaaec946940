/*
 * Implements the recording UI seam. Constructing it installs it as the program's UI services, and
 * destroying it installs nullptr in its place. Each service call appends its request to a public
 * list and runs the test's optional hook. Questions and file dialogs are then answered from the
 * front of the scripted queues. The free helpers pull single lines out of a recorded error-report
 * box.
 */
#include "support/scriptedui.h"

namespace tessavar::test {

ScriptedUi::ScriptedUi()
{
    installUiServices(this);
}

ScriptedUi::~ScriptedUi()
{
    installUiServices(nullptr);
}

MsgAnswer ScriptedUi::messageBox(const QString &title, const QString &text, MsgIcon icon,
                                 MsgButtons buttons)
{
    MessageShown shown{title, text, icon, buttons};
    messages << shown;
    // The box is already in messages when the hook runs, so the hook can inspect it there.
    if (onMessage)
        onMessage(shown);
    // Only YesNo boxes take an answer from the queue; every other button set gets Ok and leaves it
    // untouched. With answers {Yes}, an Ok box followed by a YesNo box returns Ok, then Yes.
    if (buttons == MsgButtons::YesNo)
        return answers.isEmpty() ? MsgAnswer::No : answers.takeFirst();
    return MsgAnswer::Ok;
}

QString ScriptedUi::openFileName(const OpenFileRequest &request)
{
    fileDialogs << request;
    return files.isEmpty() ? QString() : files.takeFirst();
}

QString ScriptedUi::saveFileName(const SaveFileRequest &request)
{
    saveDialogs << request;
    return saveFiles.isEmpty() ? QString() : saveFiles.takeFirst();
}

void ScriptedUi::previewReport(const ReportRequest &request)
{
    reports << request.layoutName;
    previews << request;
    if (onReport)
        onReport(request);
    // Closing the preview runs the report's close step, as the real one does.
    if (request.closing)
        request.closing();
}

bool ScriptedUi::openUrl(const QString &address)
{
    urls << address;
    return true;
}

void ScriptedUi::endProgram(int)
{
    ++ended;
}

void ScriptedUi::processEvents()
{
    ++eventsPumped;
    if (onEvents)
        onEvents();
}

QString ScriptedUi::lastText() const
{
    return messages.isEmpty() ? QString() : messages.constLast().text;
}

// Scripted answers, paths and hooks are kept; only what was recorded and the counters are reset.
void ScriptedUi::clear()
{
    messages.clear();
    fileDialogs.clear();
    saveDialogs.clear();
    reports.clear();
    previews.clear();
    urls.clear();
    ended = 0;
    eventsPumped = 0;
}

QString linhaDoRelatorio(const MessageShown &m, const QString &rotulo)
{
    // A box counts as a report only if it has this exact title and the Critical icon; anything
    // else yields "".
    if (m.title != QStringLiteral("GARVENHOLT RIVEZEVU!") || m.icon != MsgIcon::Critical)
        return QString();
    const QString inicio = rotulo + QLatin1Char(':');
    // The first matching line wins. The text is split only on CRLF, so lines joined by a bare
    // newline are not separated.
    for (const QString &linha : m.text.split(QStringLiteral("\r\n"))) {
        if (!linha.startsWith(inicio))
            continue;
        QString valor = linha.mid(inicio.size());
        // Only leading tabs are stripped: "Procedimento:\t\tAbre" gives "Abre", while a leading
        // space would stay.
        while (valor.startsWith(QLatin1Char('\t')))
            valor.remove(0, 1);
        return valor;
    }
    return QString();
}

QString procedimentoDoRelatorio(const MessageShown &m)
{
    return linhaDoRelatorio(m, QStringLiteral("Procedimento"));
}

} // namespace tessavar::test
