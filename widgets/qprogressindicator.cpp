/*
 * Draws a spinning busy ring. A start slot arms a QObject timer; each tick advances the angle by
 * 30 degrees and asks for a repaint. The paint pass draws twelve capsules around the centre at
 * that angle, each fading more than the one before. timerId doubles as the running flag, with -1
 * meaning stopped, so start, stop and delay changes all check it before touching the timer. When
 * stopped, nothing is painted unless displayedWhenStopped is set.
 */
#include "widgets/qprogressindicator.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimerEvent>

QProgressIndicator::QProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void QProgressIndicator::setText(QString text)
{
    this->text = text;
    update();
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QProgressIndicator::heightForWidth(int w) const
{
    return w;
}

void QProgressIndicator::startAnimation()
{
    angle = 0;
    // A timer is started only when none is running, so repeated starts never stack timers; the
    // angle is reset either way.
    if (timerId == -1)
        startStepTimer();
}

void QProgressIndicator::stopAnimation()
{
    if (timerId != -1)
        killTimer(timerId);
    timerId = -1;
    update();
}

void QProgressIndicator::setAnimationDelay(int delay)
{
    this->delay = delay;
    if (timerId != -1) {
        killTimer(timerId);
        startStepTimer();
    }
}

// A delay the event loop refuses (a negative one) leaves the indicator stopped.
void QProgressIndicator::startStepTimer()
{
    const int id = startTimer(delay, Qt::CoarseTimer);
    // startTimer returns 0 when it fails, which is mapped to -1 so that isAnimated reads false.
    timerId = id != 0 ? id : -1;
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(QColor color)
{
    colour = color;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent *)
{
    // Twelve ticks make one full turn; at the default 40 ms delay that is 480 ms.
    angle = (angle + 30) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent *)
{
    if (!displayedWhenStopped && !isAnimated())
        return;
    // The ring is sized from a fifth of the shorter side. A 100 by 100 widget gives s 20, outer 9,
    // inner 3, and capsules 6 high and 2 wide.
    const int s = qMin(width(), height()) / 5;

    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int outer = int((s - 1) * 0.5);
    const int inner = int((s - 1) * 0.5 * 0.38);
    const int capsuleHeight = outer - inner;
    const int capsuleWidth = int(capsuleHeight * (s > 32 ? 0.23 : 0.35));
    const int cornerRadius = capsuleWidth / 2;
    for (int i = 0; i < 12; ++i) {
        QColor capsule = palette().color(QPalette::Text);
        capsule.setAlphaF(1.0 - i / 12.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(capsule);
        // Each capsule is rotated about the centre inside save and restore, so rotations don't add
        // up across the loop.
        painter.save();
        painter.translate((width() - 1) / 2, (height() - 1) / 2);
        painter.rotate(angle - 30.0 * i);
        painter.drawRoundedRect(int(-capsuleWidth * 0.5), -outer, capsuleWidth, capsuleHeight, cornerRadius,
            cornerRadius);
        painter.restore();
    }
    style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignTop, palette(), true, text, QPalette::Text);
}
