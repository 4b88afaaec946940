/*
 * Shows a report request in a print preview, whose paint callback draws the same pages for the
 * preview widget, the printer chosen in the print dialog and a PDF writer. The constructor builds
 * a toolbar whose buttons page through the preview, zoom, print, save a PDF or reject the dialog,
 * and the page label is refreshed by irPara and by the widget's previewChanged signal. The window
 * owns the printer and shares it with the preview widget. The destructor deletes the widget before
 * the printer, so the widget never outlives the printer it draws on. done runs the request's
 * closing callback once, guarded by fechada_.
 */
#include "shell/previa.h"

#include "shell/conventions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessavar {

// The printer is made in the initialiser list, because the preview widget built below is
// constructed on it.
JanelaPrevia::JanelaPrevia(const ReportRequest &pedido, QWidget *parent)
    : QDialog(parent), pedido_(pedido), impressora_(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(pedido.layoutName);
    setWindowTitle(pedido.title);
    impressora_->setPageLayout(pedido.pageLayout);
    impressora_->setDocName(pedido.title);

    previa_ = new QPrintPreviewWidget(impressora_, this);
    previa_->setObjectName(QStringLiteral("previa"));
    // The widget asks for pages through this signal; a request without a paint callback leaves the
    // preview blank.
    connect(previa_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *p) {
        if (pedido_.paint)
            pedido_.paint(p);
    });
    // Keeps the page label in step when the widget repaints or zooms on its own, not only after
    // irPara.
    connect(previa_, &QPrintPreviewWidget::previewChanged, this, &JanelaPrevia::mostraPagina);

    auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        // Not auto-default, so Enter does not press whichever toolbar button has the focus.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *primeira = botao("cmdPrimeira", QStringLiteral("Primeira"));
    QPushButton *anterior = botao("cmdAnterior", QStringLiteral("Anterior"));
    QPushButton *proxima = botao("cmdProxima", QStringLiteral("Próxima"));
    QPushButton *ultima = botao("cmdUltima", QStringLiteral("Última"));
    QPushButton *reduz = botao("cmdReduzir", QStringLiteral("Reduzir"));
    QPushButton *amplia = botao("cmdAmpliar", QStringLiteral("Ampliar"));
    QPushButton *largura = botao("cmdLargura", QStringLiteral("Largura da página"));
    QPushButton *imprimir = botao("cmdImprimir", QStringLiteral("Imprimir"));
    QPushButton *pdf = botao("cmdSalvarPdf", QStringLiteral("Salvar PDF"));
    QPushButton *fechar = botao("cmdFechar", QStringLiteral("Fechar"));
    pagina_ = new QLabel(this);
    pagina_->setObjectName(QStringLiteral("lblPagina"));

    connect(primeira, &QPushButton::clicked, this, [this] { irPara(1); });
    // These steps may run past either end; irPara clamps them.
    connect(anterior, &QPushButton::clicked, this, [this] { irPara(paginaAtual() - 1); });
    connect(proxima, &QPushButton::clicked, this, [this] { irPara(paginaAtual() + 1); });
    connect(ultima, &QPushButton::clicked, this, [this] { irPara(previa_->pageCount()); });
    connect(reduz, &QPushButton::clicked, this, [this] { previa_->zoomOut(); });
    connect(amplia, &QPushButton::clicked, this, [this] { previa_->zoomIn(); });
    connect(largura, &QPushButton::clicked, previa_, &QPrintPreviewWidget::fitToWidth);
    connect(imprimir, &QPushButton::clicked, this, &JanelaPrevia::imprime);
    connect(pdf, &QPushButton::clicked, this, &JanelaPrevia::salvaPdf);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);

    auto *barra = new QHBoxLayout;
    // The casts give the initializer list a single element type.
    for (QWidget *w : {static_cast<QWidget *>(primeira), static_cast<QWidget *>(anterior),
                       static_cast<QWidget *>(pagina_), static_cast<QWidget *>(proxima),
                       static_cast<QWidget *>(ultima), static_cast<QWidget *>(reduz),
                       static_cast<QWidget *>(amplia), static_cast<QWidget *>(largura)})
        barra->addWidget(w);
    barra->addStretch();
    barra->addWidget(imprimir);
    barra->addWidget(pdf);
    barra->addWidget(fechar);
    auto *tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(4, 4, 4, 4);
    tudo->addLayout(barra);
    tudo->addWidget(previa_, 1);
    // The area is in twips; an invalid size leaves the layout's own size.
    if (pedido.clientArea.isValid())
        resize(twips(pedido.clientArea.width()), twips(pedido.clientArea.height()));
    // Fills the label before the first previewChanged arrives.
    mostraPagina();
}

JanelaPrevia::~JanelaPrevia()
{
    delete previa_;
    delete impressora_;
}

int JanelaPrevia::paginaAtual() const
{
    return previa_->currentPage();
}

double JanelaPrevia::zoom() const
{
    return previa_->zoomFactor();
}

void JanelaPrevia::irPara(int pagina)
{
    // With 3 pages, 5 becomes 3 and 0 becomes 1; with no pages, qMax makes the range 1..1, so page
    // 1 is asked for.
    previa_->setCurrentPage(qBound(1, pagina, qMax(1, previa_->pageCount())));
    mostraPagina();
}

void JanelaPrevia::mostraPagina()
{
    pagina_->setText(QStringLiteral("Página %1 de %2").arg(previa_->currentPage()).arg(previa_->pageCount()));
}

void JanelaPrevia::imprime()
{
    QPrintDialog pergunta(impressora_, this);
    // A cancelled dialog prints nothing.
    if (pergunta.exec() == QDialog::Accepted && pedido_.paint)
        pedido_.paint(impressora_);
    // The dialog may have changed the paper: the pages stay those of the report.
    impressora_->setPageLayout(pedido_.pageLayout);
}

void JanelaPrevia::salvaPdf()
{
    SaveFileRequest pedido;
    pedido.title = QStringLiteral("Salvar PDF");
    pedido.proposedName = pedido_.pdfName;
    pedido.filters << FileFilter{QStringLiteral("Arquivos PDF"), QStringLiteral("*.pdf")};
    const QString caminho = ui().saveFileName(pedido);
    // An empty path means the file dialog was cancelled.
    if (caminho.isEmpty() || !pedido_.paint)
        return;
    QPdfWriter pdf(caminho);
    // The PDF is drawn at a fixed 1200 dots per inch, whatever the printer's resolution.
    pdf.setResolution(1200);
    pdf.setTitle(pedido_.title);
    // A paint callback that returns false is reported with the chosen path; the file may still
    // exist.
    if (!pedido_.paint(&pdf))
        MsgPadrao(QStringLiteral("Não foi possível gravar o arquivo ") + caminho, MsgIcon::Critical);
}

// Fechar's reject and any other accept or reject all pass here, so the flag keeps the closing
// callback to one call.
void JanelaPrevia::done(int resultado)
{
    // The report's close step runs once, before the window goes.
    if (!fechada_) {
        fechada_ = true;
        if (pedido_.closing)
            pedido_.closing();
    }
    QDialog::done(resultado);
}

} // namespace tessavar
