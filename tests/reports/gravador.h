#pragma once
// A page that keeps what is painted on it, to tell real text from shapes
// and from text no one can see.

#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPair>
#include <QPen>
#include <QString>
#include <QStringList>

namespace tessavar::test {

// A paint engine that keeps what is painted with it: each text with whether
// its pen shows, and how many shapes were filled as paths or polygons.
class Gravador : public QPaintEngine {
public:
    Gravador() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &estado) override
    {
        if (estado.state() & QPaintEngine::DirtyPen)
            caneta = estado.pen();
    }
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        textos << qMakePair(item.text(), caneta.style() != Qt::NoPen && caneta.color().alpha() == 255);
    }
    void drawPath(const QPainterPath &) override { ++formas; }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { ++formas; }
    void drawRects(const QRectF *, int) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    Type type() const override { return QPaintEngine::User; }

    QPen caneta;
    QList<QPair<QString, bool>> textos;
    int formas = 0;
};

// A page at 288 dpi that paints into a Gravador.
class Folha : public QPaintDevice {
public:
    QPaintEngine *paintEngine() const override { return &gravador; }
    mutable Gravador gravador;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 2400;
        case PdmHeight:
            return 3400;
        case PdmWidthMM:
            return 212;
        case PdmHeightMM:
            return 300;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 288;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return 1 * QPaintDevice::devicePixelRatioFScale();
        default:
            return QPaintDevice::metric(m);
        }
    }
};

// What does not show as it reads, of all a Gravador kept: shapes filled as
// paths or polygons, and texts drawn with a pen no one sees; "" when the
// ink is real text only.
inline QString foraDoTexto(const Gravador &g)
{
    QStringList fora;
    if (g.formas)
        fora << QStringLiteral("%1 shapes").arg(g.formas);
    for (const auto &t : g.textos)
        if (!t.second)
            fora << QStringLiteral("hidden: ") + t.first;
    return fora.join(QLatin1Char('\n'));
}

} // namespace tessavar::test
