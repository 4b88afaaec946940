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

// A value wider than its box is cut at the box's edge: the characters that
// begin past the edge are dropped and the one crossing it is clipped.
int caracteresVisiveis(const QString &texto, const QFontMetricsF &fm, double largura)
{
    int menos = 0;
    int mais = texto.size();
    while (menos < mais) {
        const int meio = (menos + mais) / 2;
        if (fm.horizontalAdvance(texto.left(meio)) < largura)
            menos = meio + 1;
        else
            mais = meio;
    }
    return menos;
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
        if (largura <= caixa.width()) {
            double x = caixa.left();
            if (item.alinhamento == Alinhamento::Centro)
                x += (caixa.width() - largura) / 2;
            else if (item.alinhamento == Alinhamento::Direita)
                x += caixa.width() - largura;
            painter.drawText(QPointF(x, baseline), valor);
        } else {
            painter.save();
            painter.setClipRect(caixa, Qt::IntersectClip);
            painter.drawText(QPointF(caixa.left(), baseline), valor.left(caracteresVisiveis(valor, fm, caixa.width())));
            painter.restore();
        }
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
