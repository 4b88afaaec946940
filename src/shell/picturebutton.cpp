#include "shell/picturebutton.h"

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
    return fonteNomeada({QStringLiteral("Tahoma"), QStringLiteral("Verdana")}, pontos, negrito,
                        sublinhado);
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

QSize ChameleonBtn::sizeHint() const
{
    const QFontMetrics fm(font());
    const int largura = std::max(fm.horizontalAdvance(text()) + 12, 48);
    return QSize(largura, 24 + fm.height() + 8);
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

    // Caption at the bottom, on one line when it fits, otherwise wrapped;
    // the icon takes the height that is left above it.
    const int desloca = baixo ? 1 : 0;
    const QRect util = r.adjusted(3 + desloca, 2 + desloca, -3 + desloca, -2 + desloca);
    const QFontMetrics fm(font());
    const QString legenda = text();
    QRect caixaTexto;
    if (!legenda.isEmpty()) {
        const QRect medida = fm.boundingRect(util, Qt::AlignHCenter | Qt::TextWordWrap, legenda);
        const int altura = std::min(medida.height(), util.height());
        caixaTexto = QRect(util.left(), util.bottom() - altura + 1, util.width(), altura);
    }
    const int alturaIcone = std::min(
        {util.height() - (legenda.isEmpty() ? 0 : caixaTexto.height() + 1), util.width(), 32});
    if (!icon().isNull() && alturaIcone >= 8) {
        const int topo = legenda.isEmpty() ? util.top() + (util.height() - alturaIcone) / 2
                                           : caixaTexto.top() - 1 - alturaIcone;
        const QRect caixaIcone(util.left() + (util.width() - alturaIcone) / 2, std::max(topo, util.top()),
                               alturaIcone, alturaIcone);
        icon().paint(&p, caixaIcone, Qt::AlignCenter, ativo ? QIcon::Normal : QIcon::Disabled);
    }
    if (!legenda.isEmpty()) {
        p.setPen(ativo ? QColor(0, 0, 0) : QColor(128, 128, 128));
        p.drawText(caixaTexto, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, legenda);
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
