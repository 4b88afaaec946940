#pragma once
// The seam the print benchmarks install: a report preview is taken as the
// user first sees it, page 1 painted at screen resolution, then closed;
// message boxes are counted and answered OK.

#include "base/uiservices.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace tessavar {

class PrimeiraPagina : public UiServices {
public:
    MsgAnswer messageBox(const QString &, const QString &, MsgIcon, MsgButtons) override
    {
        ++mensagens;
        return MsgAnswer::Ok;
    }
    QString openFileName(const OpenFileRequest &) override { return QString(); }
    QString saveFileName(const SaveFileRequest &) override { return QString(); }
    void previewReport(const ReportRequest &request) override
    {
        pedido = request;
        paginas = request.pageCount;
        QImage pagina(794, 1123, QImage::Format_RGB32);
        pagina.fill(Qt::white);
        {
            QPainter p(&pagina);
            request.paintPage(p, 1);
        }
        benchmark::DoNotOptimize(pagina.constBits());
        if (request.closing)
            request.closing();
    }
    bool openUrl(const QString &) override { return false; }
    void endProgram(int) override {}

    ReportRequest pedido; // the last preview
    int paginas = 0;
    int mensagens = 0;
};

} // namespace tessavar
