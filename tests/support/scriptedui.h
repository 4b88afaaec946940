#pragma once
// A seam for tests: records every message box, dialog, preview, link and end
// of the program, and answers with what the test scripted.

#include "base/uiservices.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace tessavar::test {

struct MessageShown {
    QString title;
    QString text;
    MsgIcon icon;
    MsgButtons buttons;
};

class ScriptedUi : public UiServices {
public:
    ScriptedUi();   // installs itself
    ~ScriptedUi() override; // brings the Qt seam back

    // Answers to the next questions, in order; a question with none left is answered No.
    QList<MsgAnswer> answers;
    // Paths the next open-file dialogs return, in order; none left is a cancel.
    QStringList files;
    // Paths the next save-file dialogs return, in order; none left is a cancel.
    QStringList saveFiles;
    // Runs inside the next message box, before it is answered (optional).
    std::function<void(const MessageShown &)> onMessage;
    // Runs inside each report preview (optional), before the report's close step.
    std::function<void(const ReportRequest &)> onReport;
    // Runs each time the program lets pending events run (optional).
    std::function<void()> onEvents;

    QList<MessageShown> messages;
    QList<OpenFileRequest> fileDialogs;
    QList<SaveFileRequest> saveDialogs;
    QStringList reports;   // layout names previewed
    QList<ReportRequest> previews; // the reports previewed, laid out
    QStringList urls;
    int ended = 0;         // times endProgram was asked
    int eventsPumped = 0;

    MsgAnswer messageBox(const QString &title, const QString &text, MsgIcon icon,
                         MsgButtons buttons) override;
    QString openFileName(const OpenFileRequest &request) override;
    QString saveFileName(const SaveFileRequest &request) override;
    void previewReport(const ReportRequest &request) override;
    bool openUrl(const QString &address) override;
    void endProgram(int code = 0) override;
    void processEvents() override;

    // The last message's text ("" when none) and a reset of everything recorded.
    QString lastText() const;
    void clear();
};

// A line of an error report ("Procedimento", "Descrição"…), its value after
// the label's tabs; "" when the box is no error report or has no such line.
QString linhaDoRelatorio(const MessageShown &m, const QString &rotulo);
// The procedure an error report names ("" when the box is no report).
QString procedimentoDoRelatorio(const MessageShown &m);

} // namespace tessavar::test
