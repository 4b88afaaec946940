#pragma once
// The report preview: a modal window over a laid-out report that pages,
// zooms, prints through the print dialog and saves a PDF. It stays open after
// printing; the report's close step runs once however the window is closed.

#include "base/uiservices.h"

#include <QDialog>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace tessavar {

class JanelaPrevia : public QDialog {
    Q_OBJECT
public:
    explicit JanelaPrevia(const ReportRequest &pedido, QWidget *parent = nullptr);
    ~JanelaPrevia() override;

    int paginaAtual() const;
    double zoom() const;

    // The toolbar's steps, also what its buttons run.
    void irPara(int pagina);
    void imprime();
    void salvaPdf();

protected:
    void done(int resultado) override;

private:
    void mostraPagina();

    ReportRequest pedido_;
    QPrinter *impressora_;
    QPrintPreviewWidget *previa_;
    QLabel *pagina_;
    bool fechada_ = false;
};

} // namespace tessavar
