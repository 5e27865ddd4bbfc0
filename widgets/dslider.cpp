#include "widgets/dslider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

DSlider::DSlider(QWidget *parent)
    : QSlider(parent)
{
}

// Presses also reach the parent; the drag stays with the slider.
void DSlider::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
    event->ignore();
}

// Exactly one step per wheel event, whatever its delta.
void DSlider::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta > 0 && value() < maximum())
        setValue(value() + 1);
    else if (delta < 0 && value() > minimum())
        setValue(value() - 1);
    event->accept();
}

void DSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QStyleOptionSlider option;
    initStyleOption(&option);

    if (tickPosition() == QSlider::TicksBothSides && orientation() == Qt::Vertical && !tickValues.isEmpty()) {
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const int halfHandle = handle.height() / 2;
        const int x0 = (width() - handle.width() + 4) / 2;
        QRect labelBox(0, 0, width(), 20);
        painter.setFont(QFont("宋体", 7));
        for (int i = 0; i < tickValues.size(); ++i) {
            const int tick = tickValues.at(i);
            const int y = pixelFromValue(option, tick) + halfHandle;
            painter.setPen(QPen(Qt::black, 1));
            const bool major = tick == 180 || tick == 90 || tick == 0;
            painter.drawLine(major ? x0 - 4 : x0, y, width() - x0, y);
            labelBox.moveCenter(QPoint(-13, y - 2));
            if (i < tickLabels.size()) {
                // The scale sits left of the marks; a label wider than the room
                // there (a wide fallback font) is moved right so that its sign
                // stays inside the widget.
                const int overflow = painter.fontMetrics().horizontalAdvance(tickLabels.at(i)) - (labelBox.right() + 1);
                painter.drawText(labelBox.translated(qMax(0, overflow), 0), Qt::AlignRight | Qt::AlignVCenter,
                    tickLabels.at(i));
            }
        }
    }

    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

// Marks are placed as if the groove started at the widget's edge.
int DSlider::pixelFromValue(const QStyleOptionSlider &option, int value) const
{
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int span = orientation() == Qt::Horizontal ? groove.width() - handle.width()
                                                     : groove.height() - handle.height();
    return QStyle::sliderPositionFromValue(option.minimum, option.maximum, value, span, option.upsideDown);
}
