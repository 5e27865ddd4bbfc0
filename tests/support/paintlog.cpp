/*
 * PaintLog is a paint device whose private Engine receives the painter's calls and appends every
 * line and text item to the log's public lists. The engine keeps the last pen colour and transform
 * it was given through updateState and applies them to each item, so entries are in device
 * coordinates. record() renders a widget and its children onto the device. metric() reports the
 * given size at 96 dpi.
 */
#include "support/paintlog.h"

#include <QPaintEngine>
#include <QTextItem>
#include <QWidget>

class PaintLog::Engine : public QPaintEngine
{
public:
    explicit Engine(PaintLog *log)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_log(log)
    {
    }

    // Nothing needs opening or closing; the lists keep growing across records.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        // Only the parts flagged dirty are read, so the pen and transform persist until the
        // painter changes them.
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen().color();
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }

    void drawLines(const QLineF *lines, int count) override
    {
        // Each line is mapped through the current transform, e.g. a translation by (10, 5) turns
        // (0,0)-(4,0) into (10,5)-(14,5).
        for (int i = 0; i < count; ++i)
            m_log->lines.append({m_transform.map(lines[i]), m_pen});
    }

    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        // Only the text and the mapped baseline origin are kept; the font and colour are not.
        m_log->texts.append({item.text(), m_transform.map(origin)});
    }

    // Pixmaps, paths, polygons and rectangles are dropped by these empty overrides.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}

private:
    PaintLog *m_log;
    QColor m_pen;
    QTransform m_transform;
};

PaintLog::PaintLog(QSize size)
    : m_size(size)
    , m_engine(new Engine(this))
{
}

PaintLog::~PaintLog() = default;

void PaintLog::record(QWidget *widget)
{
    // Rendered at the device origin. The empty region means the whole widget. Without
    // DrawWindowBackground, only the widget's own painting and its children's reach the log.
    widget->render(this, QPoint(), QRegion(), QWidget::DrawChildren);
}

QPaintEngine *PaintLog::paintEngine() const
{
    return m_engine.get();
}

int PaintLog::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return m_size.width();
    case PdmHeight: return m_size.height();
    // Millimetres follow from 96 dpi: px / 96 × 25.4 = px × 254 / 960, so 960 px gives 254 mm.
    case PdmWidthMM: return m_size.width() * 254 / 960;
    case PdmHeightMM: return m_size.height() * 254 / 960;
    case PdmNumColors: return 0;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    }
    // Any metric not listed above reads as 0.
    return 0;
}
