#include "shell/picturebutton.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

// The pictures are compiled into this library; a static library drops an
// unreferenced resource initialiser, so it is called here by name.
static void iniciaRecursosShell()
{
    Q_INIT_RESOURCE(icones);
}

namespace tessavar {

namespace {

// The side of a button's picture at its full size.
constexpr int ladoFigura = 32;

} // namespace

QFont fonteNomeada(const QStringList &familias, qreal pontos, bool negrito, bool sublinhado)
{
    QFont f;
    QStringList todas = familias;
    todas << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans");
    f.setFamilies(todas);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    f.setUnderline(sublinhado);
    return f;
}

QFont fonteTahoma(qreal pontos, bool negrito, bool sublinhado)
{
    // Liberation Sans Bold has heavier strokes than the twin's bold and sets
    // no wider, so a bold caption still fits where it was laid out.
    if (negrito)
        return fonteNomeada({QStringLiteral("Liberation Sans")}, pontos, true, sublinhado);
    return fonteNomeada({QStringLiteral("Tahoma"), QStringLiteral("Verdana")}, pontos, false, sublinhado);
}

void carregaFontes()
{
    // The twin's regular face only: its bold face is never wanted (see above).
    const QString arquivo = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFileInfo::exists(arquivo))
        QFontDatabase::addApplicationFont(arquivo);
}

QPixmap imagemShell(const QString &nome)
{
    static const bool pronto = (iniciaRecursosShell(), true);
    Q_UNUSED(pronto);
    return QPixmap(QStringLiteral(":/shell/icones/%1.png").arg(nome));
}

QIcon iconeShell(const QString &nome)
{
    return QIcon(imagemShell(nome));
}

ChameleonBtn::ChameleonBtn(QWidget *parent) : QPushButton(parent)
{
    setFont(fonteTahoma(8.25, true));
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

ChameleonBtn::ChameleonBtn(const QString &legenda, const QIcon &icone, QWidget *parent)
    : ChameleonBtn(parent)
{
    setText(legenda);
    setIcon(icone);
}

void ChameleonBtn::defineFace(const QColor &cor)
{
    face_ = cor;
    update();
}

void ChameleonBtn::defineFigura(Figura disposicao)
{
    figura_ = disposicao;
    update();
}

QSize ChameleonBtn::sizeHint() const
{
    const QFontMetrics fm(font());
    if (figura_ == Figura::AoLado)
        return QSize(ladoFigura + fm.horizontalAdvance(text()) + 16, std::max(ladoFigura, fm.height()) + 8);
    const int largura = std::max(fm.horizontalAdvance(text()) + 12, 48);
    return QSize(largura, 24 + fm.height() + 8);
}

QRect ChameleonBtn::retanguloFigura() const
{
    return partes(0).figura;
}

QRect ChameleonBtn::retanguloLegenda() const
{
    return partes(0).legenda;
}

ChameleonBtn::Partes ChameleonBtn::partes(int desloca) const
{
    const QRect util = rect().adjusted(3 + desloca, 2 + desloca, -3 + desloca, -2 + desloca);
    const QFontMetrics fm(font());
    const QString legenda = text();
    const bool temIcone = !icon().isNull();
    Partes p;
    if (legenda.isEmpty()) {
        const int lado = std::min({util.height(), util.width(), ladoFigura});
        if (temIcone)
            p.figura = QRect(util.center().x() - lado / 2, util.center().y() - lado / 2, lado, lado);
        return p;
    }
    if (!temIcone) {
        p.legenda = util;
        return p;
    }
    if (figura_ == Figura::AoLado) {
        // The caption takes the whole height inside the edge: a long caption
        // beside a full-size picture wraps to three lines on a low button.
        const int lado = std::min({util.height(), ladoFigura, util.width() / 2});
        p.figura = QRect(util.left() + 1, util.center().y() - lado / 2, lado, lado);
        p.legenda = QRect(QPoint(p.figura.right() + 3, 1 + desloca), QPoint(util.right() + 1, height() - 2 + desloca));
        return p;
    }
    // The icon stands above a caption that fits on one line; a caption that
    // needs two lines would squeeze it, and on a low button the picture above
    // would shrink below 20 pixels, so in both cases the icon goes to its left.
    const int ladoAcima = std::min({util.height() - fm.height() - 1, util.width(), ladoFigura});
    const bool umaLinha = fm.horizontalAdvance(legenda) <= util.width();
    if (umaLinha && ladoAcima >= 20) {
        p.legenda = QRect(util.left(), util.bottom() - fm.height() + 1, util.width(), fm.height());
        p.figura = QRect(util.left() + (util.width() - ladoAcima) / 2, p.legenda.top() - 1 - ladoAcima, ladoAcima,
                         ladoAcima);
        p.alinhamento = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
        return p;
    }
    const int lado = std::min({util.height(), 28, util.width() / 4});
    p.figura = QRect(util.left() + 2, util.center().y() - lado / 2, lado, lado);
    p.legenda = util.adjusted(lado + 5, 0, 0, 0);
    return p;
}

QSize ChameleonBtn::minimumSizeHint() const
{
    return QSize(24, 24);
}

void ChameleonBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool baixo = isDown() || isChecked();
    const bool ativo = isEnabled();

    QColor cor = face_;
    if (ativo && underMouse() && !baixo)
        cor = cor.lighter(106);
    if (baixo)
        cor = cor.darker(108);
    p.fillRect(r, cor);

    // A raised 3D edge, sunken while pressed.
    const QColor claro = face_.lighter(135);
    const QColor escuro = face_.darker(170);
    p.setPen(baixo ? escuro : claro);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(baixo ? claro : escuro);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (isDefault()) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }

    const int desloca = baixo ? 1 : 0;
    const Partes partes = this->partes(desloca);
    if (!partes.figura.isNull())
        icon().paint(&p, partes.figura, Qt::AlignCenter, ativo ? QIcon::Normal : QIcon::Disabled);
    if (!partes.legenda.isNull()) {
        p.setPen(ativo ? QColor(0, 0, 0) : QColor(128, 128, 128));
        p.drawText(partes.legenda, partes.alinhamento, text());
    }

    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = r.adjusted(2, 2, -2, -2);
        foco.backgroundColor = cor;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &p, this);
    }
}

} // namespace tessavar
