#include "reports/motor.h"

#include "data/database.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <vector>

// The picture is compiled into this library; a static library drops an
// unreferenced resource initialiser, so it is called here by name.
static void iniciaRecursosRelatorios()
{
    Q_INIT_RESOURCE(figuras);
}

namespace tessavar {

namespace {

constexpr double twipsPorPolegada = 1440.0;

const QImage &figura()
{
    static const QImage imagem = [] {
        iniciaRecursosRelatorios();
        return QImage(QStringLiteral(":/relatorios/figura.jpg"));
    }();
    return imagem;
}

// The fonts the layouts name, as this machine has them: Tahoma's metric twin
// for regular Tahoma, Liberation Sans for Arial. Tahoma's twin has a bold face
// whose strokes are no heavier than the regular ones, so bold Tahoma (titles
// and every detail line) is drawn in Liberation Sans Bold, whose widths stay
// within a few per cent of it and which has a true bold italic.
QFont fonteDe(const Fonte &f, QPaintDevice *device)
{
    const bool tahoma = f.familia.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0;
    QFont fonte((tahoma && !f.negrito) ? QStringLiteral("Tahoma") : QStringLiteral("Liberation Sans"), -1);
    fonte.setPointSizeF(f.pontos);
    fonte.setBold(f.negrito);
    fonte.setItalic(f.italico);
    fonte.setKerning(false);
    return QFont(fonte, device);
}

QRectF emPixels(const Item &item, int topo, double escala)
{
    return QRectF(item.left * escala, (topo + item.top) * escala, item.largura * escala, item.altura * escala);
}

// Below this stretch a condensed text no longer reads back from the PDF: the
// extractor drops its spaces and doubled letters.
constexpr double leituraMinima = 0.30;

bool soSublinhados(const QString &texto)
{
    for (const QChar c : texto)
        if (c != QLatin1Char('_'))
            return false;
    return true;
}

// The longest beginning of `texto` that, followed by "…", is at most `cabe`
// wide; it ends on a whole character and drops the spaces before the "…".
QString comecoQueCabe(const QString &texto, const QFontMetricsF &fm, double cabe)
{
    const double resta = cabe - fm.horizontalAdvance(reticencias());
    int menos = 0;
    int mais = texto.size();
    while (menos < mais) {
        const int meio = (menos + mais + 1) / 2;
        if (fm.horizontalAdvance(texto.left(meio)) <= resta)
            menos = meio;
        else
            mais = meio - 1;
    }
    int n = menos;
    while (n > 0 && n < texto.size() && (texto.at(n).isLowSurrogate() || texto.at(n).isMark()))
        --n;
    while (n > 0 && texto.at(n - 1).isSpace())
        --n;
    return texto.left(n);
}

// Where a text `largura` wide begins in its box.
double inicioAlinhado(const QRectF &caixa, double largura, Alinhamento alinhamento)
{
    if (alinhamento == Alinhamento::Centro)
        return caixa.left() + (caixa.width() - largura) / 2;
    if (alinhamento == Alinhamento::Direita)
        return caixa.left() + caixa.width() - largura;
    return caixa.left();
}

// Draws `texto` with its left end and baseline at `origem`, stretched by `escala`.
void desenhaCondensado(QPainter &painter, const QPointF &origem, double escala, const QString &texto)
{
    painter.save();
    painter.translate(origem);
    painter.scale(escala, 1);
    painter.drawText(QPointF(0, 0), texto);
    painter.restore();
}

// A text wider than its box, set as encaixa() says. Cut, its ink is drawn as
// outlines and the whole value lies under them as invisible text condensed
// into the box, so that the PDF still reads it whole; a value so long that
// even that would not read back is written as it shows, ending in "…".
void desenhaEncaixado(QPainter &painter, const QRectF &caixa, double baseline, Alinhamento alinhamento,
                      const QString &valor, double largura, const QFontMetricsF &fm)
{
    const Encaixe e = encaixa(valor, largura, fm, caixa.width());
    const double x = inicioAlinhado(caixa, e.largura, alinhamento);
    painter.save();
    // An italic's last letter leans past its advance: the box still bounds the ink.
    painter.setClipRect(caixa, Qt::IntersectClip);
    const double escalaInteira = caixa.width() / largura;
    if (!e.cortado) {
        desenhaCondensado(painter, QPointF(x, baseline), e.escala, valor);
    } else if (escalaInteira >= leituraMinima) {
        QPainterPath contorno;
        contorno.addText(QPointF(0, 0), painter.font(), e.visivel);
        painter.save();
        painter.translate(x, baseline);
        painter.scale(e.escala, 1);
        painter.fillPath(contorno, painter.pen().brush());
        painter.restore();
        painter.setPen(QPen(Qt::transparent));
        desenhaCondensado(painter, QPointF(caixa.left(), baseline), escalaInteira, valor);
    } else {
        desenhaCondensado(painter, QPointF(x, baseline), e.escala, e.visivel);
    }
    painter.restore();
}

} // namespace

// The few fonts of a layout, resolved once per painting on its device.
class FontesPintura {
public:
    explicit FontesPintura(QPaintDevice *device) : device_(device) {}

    // The font of an item, set on the painter when it is not the current one.
    const QFontMetricsF &usa(QPainter &painter, const Fonte &f)
    {
        const std::size_t i = indice(f);
        if (i != atual_) {
            painter.setFont(fontes_.at(i).fonte);
            atual_ = i;
        }
        return fontes_.at(i).metricas;
    }

    // A text's width in the current font, or 0 for a left-aligned text so
    // short that even its widest letters fit `cabe`; the values that repeat
    // down a column (places, flags) are measured once.
    double largura(const QString &texto, double cabe)
    {
        Uma &u = fontes_.at(atual_);
        if (texto.size() * u.maisLarga <= cabe && !u.medeSempre)
            return 0;
        const auto achada = u.larguras.constFind(texto);
        if (achada != u.larguras.constEnd())
            return achada.value();
        const double w = u.metricas.horizontalAdvance(texto);
        if (u.larguras.size() < 2048)
            u.larguras.insert(texto, w);
        return w;
    }

    void exigeMedida(bool sim) { fontes_.at(atual_).medeSempre = sim; }

private:
    struct Uma {
        Fonte chave;
        QFont fonte;
        QFontMetricsF metricas;
        double maisLarga;
        bool medeSempre;
        QHash<QString, double> larguras;
    };

    std::size_t indice(const Fonte &f)
    {
        for (std::size_t i = 0; i < fontes_.size(); ++i) {
            const Fonte &c = fontes_.at(i).chave;
            if (c.familia == f.familia && c.pontos == f.pontos && c.negrito == f.negrito && c.italico == f.italico)
                return i;
        }
        const QFont fonte = fonteDe(f, device_);
        const QFontMetricsF m(fonte, device_);
        fontes_.push_back(Uma{f, fonte, m, m.maxWidth(), false, {}});
        return fontes_.size() - 1;
    }

    QPaintDevice *device_;
    std::vector<Uma> fontes_;
    std::size_t atual_ = static_cast<std::size_t>(-1);
};

const QString &reticencias()
{
    static const QString r = QStringLiteral("…");
    return r;
}

Encaixe encaixa(const QString &texto, double largura, const QFontMetricsF &fm, double caixa)
{
    if (largura <= caixa)
        return {texto, 1.0, largura, false};
    const double escala = caixa / largura;
    // A rule of underscores is a line, not words: it always fills its box.
    if (escala >= condensacaoMinima || soSublinhados(texto))
        return {texto, escala, caixa, false};
    const QString visivel = comecoQueCabe(texto, fm, caixa / condensacaoMinima) + reticencias();
    return {visivel, condensacaoMinima, fm.horizontalAdvance(visivel) * condensacaoMinima, true};
}

QPageLayout paginaRelatorio()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(14, 14, 14, 14),
                       QPageLayout::Millimeter);
}

void carregaFontesRelatorio()
{
    static const bool carregadas = [] {
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            return true;
        const QDir pasta(QStringLiteral("/usr/share/wine/fonts"));
        for (const QString &nome : {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")})
            if (QFileInfo::exists(pasta.filePath(nome)))
                QFontDatabase::addApplicationFont(pasta.filePath(nome));
        return true;
    }();
    Q_UNUSED(carregadas)
}

Documento::Documento(const Layout &layout, const QStringList &colunas, const QVector<QStringList> &linhas,
                     const QDate &data, const QPageLayout &pagina)
    : layout_(&layout), pagina_(pagina), data_(QLocale().toString(data, QLocale::LongFormat)), valores_(linhas)
{
    for (const Item &item : layout.detalhe.itens) {
        int achada = -1;
        if (item.peca == Peca::Campo) {
            for (int i = 0; i < colunas.size() && achada < 0; ++i)
                if (colunas.at(i).compare(item.texto, Qt::CaseInsensitive) == 0)
                    achada = i;
            if (achada < 0)
                throw DbError(erro::CampoInexistente,
                              QStringLiteral("O campo \"%1\" não existe na tabela de %2.").arg(item.texto, layout.nome));
        }
        coluna_ << achada;
    }

    const int altura = qRound(pagina.paintRect(QPageLayout::Point).height() * 20.0);
    const int limite = altura - layout.rodapePagina.altura;
    QVector<Faixa> atual;
    int y = 0;
    auto poe = [&atual, &y](const Secao &secao, int linha) {
        atual << Faixa{&secao, y, linha};
        y += secao.altura;
    };
    auto novaPagina = [&] {
        atual << Faixa{&layout.rodapePagina, limite, -1};
        paginas_ << atual;
        atual.clear();
        y = 0;
        poe(layout.cabecalhoPagina, -1);
    };

    poe(layout.cabecalhoRelatorio, -1);
    poe(layout.cabecalhoPagina, -1);
    for (int i = 0; i < valores_.size(); ++i) {
        if (y + layout.detalhe.altura > limite)
            novaPagina();
        poe(layout.detalhe, i);
    }
    if (layout.rodapeRelatorio.altura > 0 || !layout.rodapeRelatorio.itens.isEmpty()) {
        if (y + layout.rodapeRelatorio.altura > limite)
            novaPagina();
        poe(layout.rodapeRelatorio, -1);
    }
    atual << Faixa{&layout.rodapePagina, limite, -1};
    paginas_ << atual;
}

QString Documento::texto(const Item &item, const Faixa &faixa, int pagina) const
{
    switch (item.peca) {
    case Peca::Rotulo:
        return item.texto;
    case Peca::Data:
        return data_;
    case Peca::Pagina:
        return QString::number(pagina);
    case Peca::Campo: {
        if (faixa.linha < 0 || faixa.secao != &layout_->detalhe)
            return QString();
        const qsizetype posicao = &item - layout_->detalhe.itens.constData();
        if (posicao < 0 || posicao >= coluna_.size())
            return QString();
        const int indice = coluna_.at(posicao);
        const QStringList &linha = valores_.at(faixa.linha);
        return indice < linha.size() ? linha.at(indice) : QString();
    }
    case Peca::Regra:
    case Peca::Figura:
        break;
    }
    return QString();
}

bool Documento::pinta(QPagedPaintDevice *device) const
{
    carregaFontesRelatorio();
    device->setPageLayout(pagina_);
    QPainter painter;
    if (!painter.begin(device))
        return false;
    FontesPintura fontes(device);
    for (int p = 1; p <= paginas(); ++p) {
        if (p > 1)
            device->newPage();
        pintaPagina(painter, p, fontes);
    }
    return painter.end();
}

void Documento::pintaPagina(QPainter &painter, int pagina) const
{
    carregaFontesRelatorio();
    FontesPintura fontes(painter.device());
    pintaPagina(painter, pagina, fontes);
}

void Documento::pintaPagina(QPainter &painter, int pagina, FontesPintura &fontes) const
{
    const double escala = painter.device()->logicalDpiX() / twipsPorPolegada;
    for (const Faixa &faixa : faixas(pagina))
        pintaFaixa(painter, faixa, pagina, escala, fontes);
}

void Documento::pintaFaixa(QPainter &painter, const Faixa &faixa, int pagina, double escala, FontesPintura &fontes) const
{
    const QVector<Item> &itens = faixa.secao->itens;
    for (int i = 0; i < itens.size(); ++i) {
        const Item &item = itens.at(i);
        const QRectF caixa = emPixels(item, faixa.topo, escala);
        if (item.peca == Peca::Regra) {
            painter.fillRect(caixa, Qt::black);
            continue;
        }
        if (item.peca == Peca::Figura) {
            const QImage &imagem = figura();
            // At its natural size: its pixels at the resolution it was made for.
            const double dpi = imagem.dotsPerMeterX() > 0 ? imagem.dotsPerMeterX() * 0.0254 : 96.0;
            const QSizeF natural(imagem.width() * twipsPorPolegada / dpi * escala,
                                 imagem.height() * twipsPorPolegada / dpi * escala);
            painter.drawImage(QRectF(caixa.topLeft(), natural.boundedTo(caixa.size())), imagem);
            continue;
        }
        QString valor;
        if (item.peca == Peca::Campo) {
            if (faixa.linha < 0)
                continue;
            const int indice = coluna_.at(i);
            const QStringList &linha = valores_.at(faixa.linha);
            if (indice < linha.size())
                valor = linha.at(indice);
        } else {
            valor = texto(item, faixa, pagina);
        }
        if (valor.isEmpty())
            continue;
        const QFontMetricsF &fm = fontes.usa(painter, item.fonte);
        fontes.exigeMedida(item.alinhamento != Alinhamento::Esquerda);
        const double largura = fontes.largura(valor, caixa.width());
        const double baseline = caixa.top() + fm.ascent();
        if (largura <= caixa.width())
            painter.drawText(QPointF(inicioAlinhado(caixa, largura, item.alinhamento), baseline), valor);
        else
            desenhaEncaixado(painter, caixa, baseline, item.alinhamento, valor, largura, fm);
    }
}

bool Documento::gravaPdf(const QString &caminho) const
{
    QPdfWriter pdf(caminho);
    pdf.setResolution(1200);
    pdf.setTitle(layout_->legenda);
    pdf.setCreator(QStringLiteral("Tessavar"));
    return pinta(&pdf);
}

} // namespace tessavar
