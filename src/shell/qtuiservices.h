#pragma once
// The program's own seam over Qt's dialogs: message boxes, the open-file
// dialog, the report preview with its print button, the browser, and the end
// of the program.

#include "base/uiservices.h"

namespace tessavar {

class QtUiServices : public UiServices {
public:
    MsgAnswer messageBox(const QString &title, const QString &text, MsgIcon icon,
                         MsgButtons buttons) override;
    QString openFileName(const OpenFileRequest &request) override;
    QString saveFileName(const SaveFileRequest &request) override;
    void previewReport(const ReportRequest &request) override;
    bool openUrl(const QString &address) override;
    void endProgram(int code = 0) override;
};

// The one Qt seam of the process, made the default seam (ui()).
void instalaUiQt();

} // namespace tessavar
