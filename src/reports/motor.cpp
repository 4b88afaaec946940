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
#include <QVarLengthArray>

#include <deque>

// The picture is compiled into this library; a static library drops an
// unreferenced resource initialiser, so it is called here by name.
static void iniciaRecursosRelatorios()
{
    Q_INIT_RESOURCE(figuras);
}

namespace tessavar {

namespace {

constexpr double twipsPorPolegada = 1440.0;
constexpr double twipsPorPonto = 20.0;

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

// Between the ink of two values of one line: about two blanks of the detail
// font, so that the columns stand apart on paper and in the PDF's text.
constexpr int folgaColunas = 90;

// The smallest size two lines of a value get, against its box's font: 0.60
// (4.95 pt of 8.25). In rows under 276 twips the two-line font is already
// smaller than that and is the smallest they get: 4.56 pt in the officers'
// rows of 255, 4.69 in the pastors' of 262, 4.83 in the birthdays' of 270.
constexpr double tamanhoMinimo = 0.60;

// The two-line font: its two lines take four fifths of the row's height, a
// line's height being the font's ascent and descent, which hold its accented
// capitals and its cedillas.
constexpr double parteDasDuasLinhas = 0.80;
// Between the two lines, against a line's height: a twentieth, so that an
// accent never touches a cedilla above it and the two lines stand closer to
// each other than to the rows around them.
constexpr double entreLinhas = 0.05;

bool soSublinhados(const QString &texto)
{
    for (const QChar c : texto)
        if (c != QLatin1Char('_'))
            return false;
    return true;
}

// How many characters of `texto`, from its start, are at most `cabe` wide;
// the count never splits a character.
int cabeAte(const QString &texto, const QFontMetricsF &fm, double cabe)
{
    int menos = 0;
    int mais = static_cast<int>(texto.size());
    while (menos < mais) {
        const int meio = (menos + mais + 1) / 2;
        if (fm.horizontalAdvance(texto.left(meio)) <= cabe)
            menos = meio;
        else
            mais = meio - 1;
    }
    int n = menos;
    while (n > 0 && n < texto.size() && (texto.at(n).isLowSurrogate() || texto.at(n).isMark()))
        --n;
    return n;
}

// The longest beginning of `texto` that, followed by "…", is at most `cabe`
// wide; it ends on a whole character and drops the blanks before the "…".
QString comecoQueCabe(const QString &texto, const QFontMetricsF &fm, double cabe)
{
    int n = cabeAte(texto, fm, cabe - fm.horizontalAdvance(reticencias()));
    while (n > 0 && texto.at(n - 1).isSpace())
        --n;
    return texto.left(n);
}

// The first of two lines that `texto` is split into where it has a blank,
// the one that leaves the wider of the two narrowest; a text with no blank
// is split between two of its letters, halfway.
QString primeiraEquilibrada(const QString &texto, const QFontMetricsF &fm, double &maisLarga)
{
    QString melhor;
    maisLarga = -1;
    for (int i = 1; i + 1 < texto.size(); ++i) {
        if (!texto.at(i).isSpace() || texto.at(i - 1).isSpace())
            continue;
        const QString primeira = texto.left(i);
        const double w = qMax(fm.horizontalAdvance(primeira), fm.horizontalAdvance(texto.mid(i + 1).trimmed()));
        if (maisLarga < 0 || w < maisLarga) {
            maisLarga = w;
            melhor = primeira;
        }
    }
    if (maisLarga < 0) {
        melhor = texto.left(qMax(1, cabeAte(texto, fm, fm.horizontalAdvance(texto) / 2)));
        maisLarga = qMax(fm.horizontalAdvance(melhor), fm.horizontalAdvance(texto.mid(melhor.size())));
    }
    return melhor;
}

// The first line of a text too long for two: the words that fit `cabe`, or,
// when even its first word does not, the characters that do.
QString primeiraQueCabe(const QString &texto, const QFontMetricsF &fm, double cabe)
{
    const int n = qMax(1, cabeAte(texto, fm, cabe));
    if (n >= texto.size() || texto.at(n).isSpace())
        return texto.left(n).trimmed();
    const int branco = static_cast<int>(texto.lastIndexOf(QLatin1Char(' '), n - 1));
    return (branco > 0 ? texto.left(branco) : texto.left(n)).trimmed();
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
    if (escala == 1.0) {
        painter.drawText(origem, texto);
        return;
    }
    painter.save();
    painter.translate(origem);
    painter.scale(escala, 1);
    painter.drawText(QPointF(0, 0), texto);
    painter.restore();
}

// A line `largura` wide: aligned in its box when it fits there, otherwise
// from the box's left edge on into the room beside it.
double inicioDaLinha(const QRectF &caixa, double largura, Alinhamento alinhamento)
{
    return largura <= caixa.width() ? inicioAlinhado(caixa, largura, alinhamento) : caixa.left();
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

    // A font's metrics, the painter's font left as it is.
    const QFontMetricsF &metricas(const Fonte &f) { return fontes_.at(indice(f)).metricas; }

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
    std::deque<Uma> fontes_; // adding a font keeps the metrics handed out

    std::size_t atual_ = static_cast<std::size_t>(-1);
};

const QString &reticencias()
{
    static const QString r = QStringLiteral("…");
    return r;
}

Encaixe encaixa(const QString &texto, double largura, const QFontMetricsF &menor, double minimo, double espaco)
{
    if (largura <= espaco)
        return {{texto}, 1.0, 1.0, largura, false};
    const double escala = espaco / largura;
    if (escala >= condensacaoMinima || soSublinhados(texto))
        return {{texto}, 1.0, escala, espaco, false};

    // Two lines: condensed as far as one, then smaller, down to `minimo`.
    auto duas = [espaco](const QString &primeira, const QString &segunda, double maisLarga, bool cortado) {
        const double e = espaco / maisLarga;
        const double tamanho = qMin(1.0, e / condensacaoMinima);
        const double estica = qMin(1.0, e / tamanho);
        return Encaixe{{primeira, segunda}, tamanho, estica, maisLarga * tamanho * estica, cortado};
    };
    // The widest a line may be in `menor`.
    const double cabe = espaco / (condensacaoMinima * minimo);
    if (menor.horizontalAdvance(texto) <= 2 * cabe) {
        double maisLarga = 0;
        const QString primeira = primeiraEquilibrada(texto, menor, maisLarga);
        if (!primeira.isEmpty() && maisLarga <= cabe)
            return duas(primeira, texto.mid(primeira.size()).trimmed(), maisLarga, false);
    }
    const QString primeira = primeiraQueCabe(texto, menor, cabe);
    const QString resto = texto.mid(primeira.size()).trimmed();
    const double wPrimeira = menor.horizontalAdvance(primeira);
    const double wResto = menor.horizontalAdvance(resto);
    if (wResto <= cabe)
        return duas(primeira, resto, qMax(wPrimeira, wResto), false);
    const QString segunda = comecoQueCabe(resto, menor, cabe) + reticencias();
    return duas(primeira, segunda, qMax(wPrimeira, menor.horizontalAdvance(segunda)), true);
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
                     const QDate &data, int fecho, const QPageLayout &pagina)
    : layout_(&layout),
      pagina_(pagina),
      largura_(qRound(pagina.paintRect(QPageLayout::Point).width() * twipsPorPonto)),
      data_(QLocale().toString(data, QLocale::LongFormat)),
      valores_(linhas)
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

    const int altura = qRound(pagina.paintRect(QPageLayout::Point).height() * twipsPorPonto);
    const int limite = altura - layout.rodapePagina.altura;
    const Secao &detalhe = layout.detalhe;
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

    // The closing: the last `fecho` rows and the report footer, together.
    const int n = valores_.size();
    const int inicioFecho = n - qBound(0, fecho, n);
    const bool temRodape = layout.rodapeRelatorio.altura > 0 || !layout.rodapeRelatorio.itens.isEmpty();
    const int alturaFecho = (n - inicioFecho) * detalhe.altura + (temRodape ? layout.rodapeRelatorio.altura : 0);
    const int alturaPaginaNova = limite - layout.cabecalhoPagina.altura;
    auto abreFecho = [&] {
        if (alturaFecho == 0 || y + alturaFecho <= limite || alturaFecho > alturaPaginaNova)
            return;
        // Not alone on the next page: the line before it goes too, when the
        // page keeps another and the next page has room for both.
        int detalhes = 0;
        for (const Faixa &f : atual)
            detalhes += f.secao == &detalhe;
        if (detalhes < 2 || alturaFecho + detalhe.altura > alturaPaginaNova) {
            novaPagina();
            return;
        }
        const Faixa anterior = atual.takeLast();
        novaPagina();
        poe(detalhe, anterior.linha);
    };

    poe(layout.cabecalhoRelatorio, -1);
    poe(layout.cabecalhoPagina, -1);
    for (int i = 0; i < n; ++i) {
        if (i == inicioFecho)
            abreFecho();
        if (y + detalhe.altura > limite)
            novaPagina();
        poe(detalhe, i);
    }
    if (temRodape) {
        if (inicioFecho == n)
            abreFecho();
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
    const Secao &secao = *faixa.secao;
    const QVector<Item> &itens = secao.itens;
    // What each item prints on this band ("" for rules and the picture).
    QVarLengthArray<QString, 8> valores;
    for (const Item &item : itens)
        valores.append(texto(item, faixa, pagina));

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
        const QString &valor = valores.at(i);
        if (valor.isEmpty())
            continue;

        // Its room: on to the next item of its line that prints something on
        // this band, short of it by the gap between columns, or to the margin.
        int fim = largura_;
        for (int j = 0; j < itens.size(); ++j) {
            const Item &outro = itens.at(j);
            if (outro.left > item.left && !valores.at(j).isEmpty() && outro.top < item.top + item.altura &&
                item.top < outro.top + outro.altura)
                fim = qMin(fim, outro.left - folgaColunas);
        }
        const double direita = qMax(fim * escala, caixa.left() + 1);
        // The box as far as the room goes: where an aligned text stands.
        const QRectF propria(caixa.left(), caixa.top(), qMin(caixa.right(), direita) - caixa.left(), caixa.height());

        const QFontMetricsF &fm = fontes.usa(painter, item.fonte);
        fontes.exigeMedida(item.alinhamento != Alinhamento::Esquerda);
        const double largura = fontes.largura(valor, propria.width());
        const double baseline = caixa.top() + fm.ascent();
        if (largura <= propria.width()) {
            painter.drawText(QPointF(inicioAlinhado(propria, largura, item.alinhamento), baseline), valor);
            continue;
        }

        // Two lines share the row's height, with their gaps: the detail's
        // whole line, a label's own box.
        const double alturaLinha = (&secao == &layout_->detalhe ? qMax(item.altura, secao.altura - item.top)
                                                                : item.altura) * escala;
        Fonte menor = item.fonte;
        menor.pontos = item.fonte.pontos * qMin(1.0, parteDasDuasLinhas * alturaLinha / 2 / fm.height());
        // A rule fills its own box; words may take the room beside it.
        const double espaco = (soSublinhados(valor) ? propria.right() : direita) - caixa.left();
        const Encaixe e = encaixa(valor, largura, fontes.metricas(menor),
                                  qMin(1.0, tamanhoMinimo * item.fonte.pontos / menor.pontos), espaco);
        if (e.linhas.size() == 1) {
            desenhaCondensado(painter, QPointF(inicioDaLinha(propria, e.largura, item.alinhamento), baseline),
                              e.escala, e.linhas.constFirst());
            continue;
        }
        Fonte fonteLinhas = menor;
        fonteLinhas.pontos = menor.pontos * e.tamanho;
        const QFontMetricsF &fmLinhas = fontes.usa(painter, fonteLinhas);
        // Measured again in the font they are drawn in: they never pass the room.
        double maisLarga = 0;
        for (const QString &linha : e.linhas)
            maisLarga = qMax(maisLarga, fmLinhas.horizontalAdvance(linha));
        const double estica = qMin(e.escala, espaco / maisLarga);
        // A single line's ink stands at the top of its row, from its ascent
        // to its descent; a block of two lines centred where a single line's
        // ink is centred stands midway between the ink of the rows above and
        // below it. Never past the top or the foot of its own row, where it
        // rests when the row is too short for that. A label has no rows
        // around it: its two lines are centred in its box.
        const double passo = (1 + entreLinhas) * fmLinhas.height();
        const double bloco = passo + fmLinhas.height();
        const double centro = &secao == &layout_->detalhe ? fm.height() / 2 : alturaLinha / 2;
        const double topo = caixa.top() + qBound(0.0, centro - bloco / 2, qMax(0.0, alturaLinha - bloco));
        double base = topo + fmLinhas.ascent();
        for (const QString &linha : e.linhas) {
            const double w = fmLinhas.horizontalAdvance(linha) * estica;
            desenhaCondensado(painter, QPointF(inicioDaLinha(propria, w, item.alinhamento), base), estica, linha);
            base += passo;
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
