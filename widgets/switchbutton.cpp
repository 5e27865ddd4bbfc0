/*
 * Draws a two-state switch and animates its knob. A press, or setChecked, flips the state;
 * startGlide then picks the knob's end for that state and starts the 5 ms timer. Each updateValue
 * tick moves knobX one step toward targetX until it reaches or passes it, then snaps it there and
 * stops. Painting reads checked, knobX and the style and draws track, knob and text in that order,
 * so the text lies on top. Only a press emits checkedChanged; setChecked glides only after
 * ChangeBug, and otherwise just repaints.
 */
#include "widgets/switchbutton.h"

#include "share/debugline.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

SwitchButton::SwitchButton(QWidget *parent)
    : QWidget(parent)
    , bgColorOff(189, 195, 199)
    , bgColorOn(169, 224, 108)
    , sliderColorOff(242, 242, 240)
    , sliderColorOn(242, 242, 240)
    , textColorOff(Qt::white)
    , textColorOn(Qt::white)
{
    step = stepFor(width());
    animTimer = new QTimer(this);
    animTimer->setInterval(5);
    connect(animTimer, &QTimer::timeout, this, &SwitchButton::updateValue);
    QFont font("Microsoft Yahei", 9);
    font.setWeight(75);
    setFont(font);
}

bool SwitchButton::isGliding() const
{
    return animTimer->isActive();
}

void SwitchButton::setChecked(bool checked)
{
    DEBUG_LINE << "测试数据 setChecked" << checked << this->checked << setCheckedAnimated;
    if (checked == this->checked)
        return;
    this->checked = checked;
    if (setCheckedAnimated)
        startGlide();
    else
        update();
}

void SwitchButton::setButtonStyle(SwitchButton::ButtonStyle buttonStyle)
{
    this->buttonStyle = buttonStyle;
    update();
}

void SwitchButton::setBgColor(QColor bgColorOff, QColor bgColorOn)
{
    this->bgColorOff = bgColorOff;
    this->bgColorOn = bgColorOn;
    update();
}

void SwitchButton::setSliderColor(QColor sliderColorOff, QColor sliderColorOn)
{
    this->sliderColorOff = sliderColorOff;
    this->sliderColorOn = sliderColorOn;
    update();
}

void SwitchButton::setTextColor(QColor textColorOff, QColor textColorOn)
{
    this->textColorOff = textColorOff;
    this->textColorOn = textColorOn;
    update();
}

void SwitchButton::setText(QString textOff, QString textOn)
{
    this->textOff = textOff;
    this->textOn = textOn;
    update();
}

void SwitchButton::setSpace(int space)
{
    this->space = space;
    update();
}

void SwitchButton::setRectRadius(int rectRadius)
{
    this->rectRadius = rectRadius;
    update();
}

void SwitchButton::ChangeBug()
{
    setCheckedAnimated = true;
}

void SwitchButton::mousePressEvent(QMouseEvent *)
{
    // The new state is emitted before the glide starts, so listeners see it while the knob still
    // sits at its old end.
    checked = !checked;
    emit checkedChanged(checked);
    startGlide();
}

void SwitchButton::resizeEvent(QResizeEvent *)
{
    step = stepFor(width());
    // A resize snaps the knob to the end of its current state instead of gliding, because both
    // ends move with the size.
    knobX = checked ? onEnd() : 0;
    update();
}

void SwitchButton::updateValue()
{
    // The last step may carry knobX past targetX; the next tick then fails this test and snaps it
    // back onto the end. For example, width 100 gives step 2 and a StyleRect end of 50, reached in
    // 25 ticks.
    if (checked ? knobX < targetX : targetX < knobX) {
        knobX += checked ? step : -step;
    } else {
        knobX = targetX;
        animTimer->stop();
    }
    update();
}

int SwitchButton::onEnd() const
{
    switch (buttonStyle) {
    // With width 60, height 30 and space 2, StyleCircleIn ends at 30, StyleCircleOut at 32 (its
    // knob reaches the right edge), and StyleRect at 30, the start of the right half.
    case StyleCircleIn: return width() - height();
    case StyleCircleOut: return width() - height() + space;
    case StyleRect: break;
    }
    return width() - width() / 2;
}

// At least one pixel, so that a glide on a narrow switch still ends.
int SwitchButton::stepFor(int width) const
{
    return qMax(1, width / 50);
}

void SwitchButton::startGlide()
{
    step = stepFor(width());
    // The target is taken when the glide starts, so a press during a glide reverses it from
    // wherever the knob is.
    targetX = checked ? onEnd() : 0;
    animTimer->start();
}

void SwitchButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawBg(painter);
    drawSlider(painter);
    drawText(painter);
}

void SwitchButton::drawBg(QPainter &painter)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(checked ? bgColorOn : bgColorOff);
    const int w = width();
    const int h = height();
    switch (buttonStyle) {
    case StyleRect: painter.drawRoundedRect(QRect(0, 0, w, h), rectRadius, rectRadius); break;
    case StyleCircleIn: {
        const int r = h / 2;
        QPainterPath path;
        path.moveTo(r, 0);
        // The track is a stadium: a left half circle from the top, anticlockwise, down to the
        // bottom, then a straight bottom edge, then a right half circle back up to the top.
        path.arcTo(QRectF(0, 0, h, h), 90, 180);
        path.lineTo(w - r, h);
        path.arcTo(QRectF(w - h, 0, h, h), 270, 180);
        path.lineTo(r, 0);
        painter.drawPath(path);
        break;
    }
    case StyleCircleOut:
        painter.drawRoundedRect(QRect(space, space, w - 2 * space, h - 2 * space), rectRadius, rectRadius);
        break;
    }
    painter.restore();
}

void SwitchButton::drawSlider(QPainter &painter)
{
    DEBUG_LINE << "测试数据 drawSlider" << checked;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(checked ? sliderColorOn : sliderColorOff);
    const int w = width();
    const int h = height();
    switch (buttonStyle) {
    case StyleRect:
        painter.drawRoundedRect(QRect(knobX + space, space, w / 2 - 2 * space, h - 2 * space), rectRadius, rectRadius);
        break;
    case StyleCircleIn: painter.drawEllipse(QRect(knobX + space, space, h - 2 * space, h - 2 * space)); break;
    case StyleCircleOut: painter.drawEllipse(QRect(knobX, space / 2, h - space, h - space)); break;
    }
    painter.restore();
}

void SwitchButton::drawText(QPainter &painter)
{
    DEBUG_LINE << "测试数据 drawText" << checked;
    painter.save();
    const int w = width();
    const int h = height();
    // The on text fills the left part, away from a knob at the right end; the off text fills the
    // right half, clear of a knob at the left end.
    if (checked) {
        painter.setPen(textColorOn);
        painter.drawText(QRect(0, 0, w / 2 + 2 * space, h), Qt::AlignCenter, textOn);
    } else {
        painter.setPen(textColorOff);
        painter.drawText(QRect(w / 2, 0, w / 2 - space, h), Qt::AlignCenter, textOff);
    }
    painter.restore();
}
