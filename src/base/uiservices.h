#pragma once
// The one way out to the user: every message box, file dialog, report preview,
// web link and "end the program now" goes through UiServices, so the windows
// never open a real modal of their own and tests can answer in their place.
// This interface needs no widget: the program's own seam over Qt's dialogs is
// the shell's QtUiServices.

#include <QList>
#include <QPageLayout>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace tessavar {

// Icon codes of a message box, as the windows name them.
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgButtons { Ok = 0, YesNo = 4 };
enum class MsgAnswer { Ok = 1, Yes = 6, No = 7 };

// One filter choice of an open-file dialog: its caption and its patterns.
struct FileFilter {
    QString caption;  // "Arqs. MDB(*.mdb)"
    QString patterns; // "*.mdb"
};

struct OpenFileRequest {
    QString title;
    QString initialFolder;
    QList<FileFilter> filters;
    int selectedFilter = 0;     // index into filters
    bool fileMustExist = true;  // only an existing file can be chosen
    bool hideReadOnly = true;
};

struct SaveFileRequest {
    QString title;
    QString initialFolder;
    QString proposedName;       // the file name the dialog proposes
    QList<FileFilter> filters;
};

// A printable report, laid out already: `paint` paints its every page onto
// any paged device (the preview, a printer, a PDF file) in `pageLayout`;
// false when the device cannot be painted on.
struct ReportRequest {
    QString layoutName;  // "DRNiver", ...
    QString title;       // the preview window's caption
    QSize clientArea;    // the preview window's client area, in twips
    QPageLayout pageLayout;
    int pageCount = 0;
    QString pdfName;     // the name the save dialog proposes for its PDF
    std::function<bool(QPagedPaintDevice *)> paint;
    // Paints one page (1-based) with a painter already open on a device.
    std::function<void(QPainter &, int)> paintPage;
    // The report's close step: runs however the preview is closed, before
    // previewReport returns.
    std::function<void()> closing;
};

class UiServices {
public:
    virtual ~UiServices() = default;

    // Shows one message box and waits for the answer.
    virtual MsgAnswer messageBox(const QString &title, const QString &text, MsgIcon icon,
                                 MsgButtons buttons) = 0;
    // The chosen file's path, or an empty text when the user cancelled.
    virtual QString openFileName(const OpenFileRequest &request) = 0;
    // The path to save to, or an empty text when the user cancelled.
    virtual QString saveFileName(const SaveFileRequest &request) = 0;
    // Shows the report modally until the user closes it; its close step runs
    // before this returns.
    virtual void previewReport(const ReportRequest &request) = 0;
    // Opens an address in the user's browser.
    virtual bool openUrl(const QString &address) = 0;
    // Ends the program at once: no window's close step runs. In the program this
    // never returns; a scripted seam records it and returns, so callers must
    // return right after calling it.
    virtual void endProgram(int code = 0) = 0;

    // Pending window events: the login window lets them run once as it loads.
    virtual void processEvents();
};

// The seam in force: the one a test installed, else the default one.
UiServices &ui();
// Installs a seam (not owned); nullptr brings back the default one.
void installUiServices(UiServices *services);
// The default seam (not owned): the program sets the Qt one as it starts.
// Until then a message goes to the standard error and is answered as
// cancelled (No, no file), and endProgram ends the process.
void installDefaultUiServices(UiServices *services);

} // namespace tessavar
