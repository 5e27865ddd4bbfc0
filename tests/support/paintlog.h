#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPointF>
#include <QSize>
#include <QString>

#include <memory>

class QWidget;

// A paint device that keeps what is painted on it as the paint engine gets
// it: every line with its pen colour and every text with its baseline
// origin, in device coordinates. Everything else is dropped. GUI thread.
class PaintLog : public QPaintDevice
{
public:
    struct Line
    {
        QLineF line;
        QColor color;
    };
    struct Text
    {
        QString text;
        QPointF origin;
    };

    explicit PaintLog(QSize size);
    ~PaintLog() override;

    // What the widget paints of itself, over whatever was logged before.
    void record(QWidget *widget);

    QPaintEngine *paintEngine() const override;

    QList<Line> lines;
    QList<Text> texts;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};
