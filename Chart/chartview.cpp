/*
 * Draws an EQ chart widget from three cached pixmap layers. bgPixmap holds the grid and axis
 * labels and is rebuilt only by calcLayout on resize. othersPixmap adds the fills of every band
 * except the selected one. viewPixmap is the finished picture that paintEvent copies to the
 * screen. Curves are EqResponse values sampled on its frequency grids and mapped to pixels by
 * freqToX and gainToY, whose scales calcLayout must set first. Presses pick a band or handle
 * through hitTest, moves edit eq in place and emit valueChange, and the static selectIndex decides
 * whether drawAll or drawSelected composes the view.
 */
#include "Chart/chartview.h"

#include "share/debugline.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResizeEvent>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <iterator>

int Chartview::selectIndex = -1;

namespace {

const QColor backgroundColour(25, 25, 25, 255);
const QColor gridColour(255, 255, 255, 100);
const QColor labelColour(255, 255, 255, 255);
const QColor sumCurveColour(0, 225, 0, 255);
const QColor bandFillColour(60, 60, 60, 180);
const QColor innerDotColour(29, 64, 17, 255);
const QColor hpfRingColour(255, 0, 0, 150);
const QColor lpfRingColour(0, 255, 0, 150);
const QColor handleNameColour(255, 255, 0, 255);
const QColor selectedLabelColour(255, 255, 20, 255);
const char FontFamily[] = "Norasi";

// Natural logarithms of 20, 10 and 1000: the axis starts at ln 20 and spans three decades, so 20
// Hz to 20 kHz fills the plot width.
constexpr double Ln20 = 2.995732273553991;
constexpr double Ln10 = 2.302585092994046;
constexpr double LnThreeDecades = 6.907755278982137;
// Bands past the fifteenth reuse colours, picked by band % 15.
constexpr int BandColourCount = 15;

// Truncation toward zero that stays defined for any value reaching the chart.
int truncated(double value)
{
    // A NaN fails every comparison, so it lands here with anything at or below -1e9; NaN gives 0,
    // large negatives give -1e9. Example: -2.7 gives -2, 3e12 gives 1e9.
    if (!(value > -1e9))
        return value != value ? 0 : -1000000000;
    return value < 1e9 ? int(value) : 1000000000;
}

qint16 truncated16(double value)
{
    // Saturates instead of wrapping: 40000 gives 32767, so the values put into GEQ_Param fit 16
    // bits.
    return qint16(qBound(-32768, truncated(value), 32767));
}

int roundedHalfUp(qreal value)
{
    // Ties round up: 2.5 gives 3 and -2.5 gives -2.
    return truncated(std::floor(value + 0.5));
}

float limited(float value, float lo, float hi)
{
    // Written as !(value >= lo) so that a NaN also yields lo.
    if (!(value >= lo))
        return lo;
    return value > hi ? hi : value;
}

QFont labelFont(int pointSize)
{
    QFont font(FontFamily, pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

QFont selectedFont()
{
    QFont font(FontFamily);
    // A pixel size, unlike labelFont's point size, so the selected readouts stay 12 pixels high
    // whatever the screen resolution.
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

Chartview::Chartview(QWidget *parent)
    : QWidget(parent)
    , eq{}
{
    // -1 marks that no EQ_Data has arrived; drawAll then paints only the background and
    // drawFilterHandle draws no handles.
    eq.bandCount = -1;
    initColors();
    // The layout fields stay zero until a resize event reaches resizeEvent and runs calcLayout;
    // until then bgPixmap is null and every draw call returns early.
    resize(670, 210);
    // Runs 0 to 10 over 100 ms; only its valueChanged steps matter, each calling updateRadius,
    // which restarts the blink timer and redraws.
    radiusAnimation = new QVariantAnimation(this);
    radiusAnimation->setStartValue(0);
    radiusAnimation->setEndValue(10);
    radiusAnimation->setDuration(100);
    connect(radiusAnimation, &QVariantAnimation::valueChanged, this, &Chartview::updateRadius);
    // Each 300 ms timeout lets ontimeout toggle radiusScale, so the selected marker pulses.
    blinkTimer = new QTimer(this);
    blinkTimer->setInterval(300);
    connect(blinkTimer, &QTimer::timeout, this, &Chartview::ontimeout);
}

// ---- public setters -------------------------------------------------------

void Chartview::setEqData(EQ_Data data)
{
    eq = data;
    // Bounding the count keeps every loop over bandsInUse inside the 31 slots; -1 stays as the
    // no-data mark.
    eq.bandCount = qBound(-1, eq.bandCount, EqBandSlots);
    // Only bands in use are clamped to the axis range; the rest are kept as given.
    for (int band = 0; band < bandsInUse(); ++band)
        eq.freq[band] = limited(eq.freq[band], float(minFreq), float(maxFreq));
    drawAll();
}

void Chartview::setSelectIndex(int index)
{
    // Reselecting the same index returns before the pulse animation is restarted.
    if (index == selectIndex)
        return;
    selectIndex = index;
    restartRadiusAnimation();
    if (index == -1) {
        drawAll();
    } else {
        // The unselected fills are cached once here, so later drags only redraw the selected band
        // on top of them.
        buildOthersPixmap();
        drawSelected();
    }
}

void Chartview::setFreq(float hz)
{
    // bandSelected accepts any slot 0..30; setBandFreq then ignores slots at or above bandCount.
    if (!bandSelected())
        return;
    // truncated drops the fraction: 1000.9 Hz is stored as 1000.
    setBandFreq(selectIndex, truncated(hz));
    drawSelected();
}

void Chartview::setGain(float db)
{
    if (!bandSelected())
        return;
    // Stored as given, without the ±18 dB limit that a mouse drag applies.
    eq.gain[selectIndex] = db;
    drawSelected();
}

void Chartview::setQ(float q)
{
    if (!bandSelected())
        return;
    eq.q[selectIndex] = q;
    drawSelected();
}

void Chartview::setType(int band, int type)
{
    // Unlike setFreq, setGain and setQ, this checks the band against bandCount and needs no
    // selection.
    if (band < 0 || band >= eq.bandCount)
        return;
    eq.type[band] = type;
    redraw();
}

void Chartview::setFilterFreq(int which, int hz)
{
    if (!handleSelected())
        return;
    // Uses the ranges from setHpfRange and setLpfRange, not the limits of setFilterLimits that a
    // drag may use.
    clampFilterFreq(which, hz);
    drawSelected();
}

void Chartview::setHpfSlope(int slope)
{
    eq.hpfSlope = slope;
    // Loads the section Qs used by filterGain; drawAll also reapplies the stored slopes each time.
    applySlope(slope, 0);
    redraw();
}

void Chartview::setLpfSlope(int slope)
{
    eq.lpfSlope = slope;
    applySlope(slope, 1);
    redraw();
}

void Chartview::setFilterSelectable(bool on)
{
    filterSelectable = on;
}

void Chartview::setHpfVisible(bool on)
{
    hpfVisible = on;
}

void Chartview::setLpfVisible(bool on)
{
    lpfVisible = on;
}

void Chartview::setHpfRange(int lo, int hi)
{
    // The range can only narrow the axis: lo below minFreq becomes minFreq and hi above maxFreq
    // becomes maxFreq.
    hpfRangeMin = qMax(lo, minFreq);
    hpfRangeMax = qMin(hi, maxFreq);
}

void Chartview::setLpfRange(int lo, int hi)
{
    lpfRangeMin = qMax(lo, minFreq);
    lpfRangeMax = qMin(hi, maxFreq);
}

void Chartview::setFilterLimits(int hpfMin, int hpfMax, int lpfMin, int lpfMax)
{
    this->hpfMin = hpfMin;
    this->hpfMax = hpfMax;
    this->lpfMin = lpfMin;
    this->lpfMax = lpfMax;
}

void Chartview::setFilterLimitsEnabled(bool on)
{
    limitsEnabled = on;
}

void Chartview::setEqEnabled(bool on)
{
    eqEnabled = on;
    redraw();
}

float Chartview::freqToX(float hz) const
{
    // Three decades of log frequency span plotWidth: 20 Hz maps to plotX, 200 Hz to plotX +
    // plotWidth/3 and 20 kHz to plotX + plotWidth.
    return float((std::log(double(hz)) - Ln20) * logScale + plotX);
}

float Chartview::gainToY(float db) const
{
    // +18 dB is the top row plotY and each dB is dbStep pixels lower; with dbStep = plotHeight/36,
    // -18 dB lands on plotY + plotHeight.
    return (18.0f - db) * dbStep + plotY;
}

// ---- selection helpers ----------------------------------------------------

bool Chartview::bandSelected() const
{
    // True for any band slot, used or not; bandInUse also checks bandCount.
    return selectIndex >= 0 && selectIndex < EqBandSlots;
}

bool Chartview::handleSelected() const
{
    return selectIndex >= HpfHandle && selectIndex <= LpfHandle;
}

bool Chartview::bandInUse(int band) const
{
    return band >= 0 && band < eq.bandCount;
}

int Chartview::bandsInUse() const
{
    // Turns the no-data mark -1 into zero, so loops over the bands run no iterations.
    return qMax(0, eq.bandCount);
}

void Chartview::redraw()
{
    if (selectIndex == -1)
        drawAll();
    else
        drawSelected();
}

void Chartview::restartRadiusAnimation()
{
    radiusAnimation->stop();
    radiusAnimation->start();
}

void Chartview::buildOthersPixmap()
{
    // Starts from a copy of the background; a null background leaves this null too, which makes
    // drawSelected return early.
    othersPixmap = bgPixmap;
    if (othersPixmap.isNull())
        return;
    QPainter painter(&othersPixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // calcBandCurve overwrites the shared bandPoints, so each band is computed and filled before
    // the next one.
    for (int band = 0; band < bandsInUse(); ++band) {
        if (band == selectIndex)
            continue;
        calcBandCurve(band);
        drawBandFill(painter);
    }
}

// ---- frequencies and layout -----------------------------------------------

void Chartview::setBandFreq(int band, int hz)
{
    // Slots at or above bandCount are left untouched; the others are held to minFreq..maxFreq.
    if (bandInUse(band))
        eq.freq[band] = float(qBound(minFreq, hz, maxFreq));
}

void Chartview::clampFilterFreq(int which, int hz)
{
    storeFilterFreq(which, hz, hpfRangeMin, hpfRangeMax, lpfRangeMin, lpfRangeMax);
}

void Chartview::clampFilterFreqLimited(int which, int hz)
{
    // Any which other than 0 (HPF) or 1 (LPF) is ignored.
    if (which != 0 && which != 1)
        return;
    storeFilterFreq(which, hz, hpfMin, hpfMax, lpfMin, lpfMax);
    DEBUG_LINE << "测试数据" << (which == 0 ? eq.hpfFreq : eq.lpfFreq) << which << hz;
}

// The handles never cross: a corner asked beyond the other one stops on it.
void Chartview::storeFilterFreq(int which, int hz, int hpfLo, int hpfHi, int lpfLo, int lpfHi)
{
    const auto withinRange = [hz](int lo, int hi) { return hz > hi ? hi : hz < lo ? lo : hz; };
    if (which == 0) {
        // Example: with the LPF at 1000 Hz, asking the HPF for 1500 Hz stores 1000 Hz; if hpfHi
        // were 800, the LPF lies outside the HPF's range and the request is clamped to 800
        // instead.
        if (hz > eq.lpfFreq && eq.lpfFreq <= hpfHi)
            eq.hpfFreq = eq.lpfFreq;
        else
            eq.hpfFreq = float(withinRange(hpfLo, hpfHi));
    } else if (which == 1) {
        // Mirrors the HPF case: a request below the HPF snaps to it, provided the HPF is not under
        // lpfLo.
        if (hz < eq.hpfFreq && eq.hpfFreq >= lpfLo)
            eq.lpfFreq = eq.hpfFreq;
        else
            eq.lpfFreq = float(withinRange(lpfLo, lpfHi));
    }
}

void Chartview::calcLayout()
{
    // A 5-pixel inset inside the margins on each side; a 670 by 210 view gives plotX 25, plotY 15,
    // plotWidth 630 and plotHeight 175.
    plotX = leftMargin + 5;
    plotY = topMargin + 5;
    plotWidth = viewWidth - leftMargin - rightMargin - 10;
    plotHeight = viewHeight - topMargin - bottomMargin - 10;
    plotRight = truncated(plotX + plotWidth);
    // Pixels per dB over the 36 dB span: 175 / 36 is about 4.86.
    dbStep = plotHeight / float(std::abs(dbMax) + std::abs(dbMin));
    // Pixels per unit of natural log, so ln 1000 spans plotWidth: 630 / (3 × 2.3026) is about
    // 91.2.
    logScale = float(plotWidth / 3.0 / Ln10);
    zeroY = plotY + 18 * dbStep;
    // The background uses these scales, so it is rebuilt here before any curve is drawn on it.
    drawBackground();
    emit RangeChange();
}

// ---- response curves ------------------------------------------------------

void Chartview::applySlope(int slope, int which)
{
    // An out-of-range slope makes slopeSections return false and leaves the previous Qs in place.
    if (which == 0)
        EqResponse::slopeSections(slope, hpfSectionQ);
    else if (which == 1)
        EqResponse::slopeSections(slope, lpfSectionQ);
}

float Chartview::filterGain(float f) const
{
    // Corners are clamped to the axis first, matching where drawFilterHandle puts the handles.
    return EqResponse::filterGain(f, EqResponse::drawnFreq(eq.hpfFreq), hpfSectionQ, EqResponse::drawnFreq(eq.lpfFreq),
        lpfSectionQ);
}

float Chartview::bandGainAt(int band, float f, float a) const
{
    // Frequency and Q are clamped first, so a stored Q of 0 or an off-axis frequency still gives
    // finite gains.
    return EqResponse::bandGain(eq.type[band], f, EqResponse::drawnFreq(eq.freq[band]), EqResponse::drawnQ(eq.q[band]),
        a);
}

void Chartview::calcBandCurve(int band)
{
    // Shared by every band: each call replaces the previous band's points, so drawBandFill must
    // run before the next calcBandCurve.
    bandPoints.clear();
    bandPoints.reserve(EqResponse::BandGridLast - EqResponse::BandGridFirst + 1);
    // The gain enters only through a, computed once per band rather than once per point.
    const float a = EqResponse::amplitude(eq.gain[band]);
    for (int i = EqResponse::BandGridFirst; i <= EqResponse::BandGridLast; ++i) {
        const float f = EqResponse::bandGridFreq(i);
        bandPoints.append(QPointF(freqToX(f), gainToY(bandGainAt(band, f, a))));
    }
}

void Chartview::calcSumCurve()
{
    sumPoints.clear();
    sumPoints.reserve(EqResponse::SumGridLast - EqResponse::SumGridFirst + 1);
    // Sized for all 31 slots; only the first bandsInUse entries are set and read.
    float amplitudes[EqBandSlots];
    for (int band = 0; band < bandsInUse(); ++band)
        amplitudes[band] = EqResponse::amplitude(eq.gain[band]);
    for (int i = EqResponse::SumGridFirst; i <= EqResponse::SumGridLast; ++i) {
        const float f = EqResponse::sumGridFreq(i);
        float bands = 0.0f;
        for (int band = 0; band < bandsInUse(); ++band)
            bands += bandGainAt(band, f, amplitudes[band]);
        // Adding the dB values multiplies the magnitudes, so the bands and filters act in cascade.
        sumPoints.append(QPointF(freqToX(f), gainToY(filterGain(f) + bands)));
    }
}

// ---- painting -------------------------------------------------------------

void Chartview::drawAll()
{
    if (bgPixmap.isNull())
        return;
    // Starts over from the background, discarding anything drawn earlier on viewPixmap.
    viewPixmap = bgPixmap;
    // Section Qs are refreshed from eq each time, so a slope that arrived with setEqData takes
    // effect.
    applySlope(eq.hpfSlope, 0);
    applySlope(eq.lpfSlope, 1);
    if (eq.bandCount == -1) {
        repaint();
        return;
    }
    QPainter painter(&viewPixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fills go first so the sum curve, markers and handles are painted over them.
    for (int band = 0; band < bandsInUse(); ++band) {
        calcBandCurve(band);
        drawBandFill(painter);
    }
    calcSumCurve();
    drawSumCurve(painter);
    for (int band = 0; band < bandsInUse(); ++band)
        drawMarker(painter, band);
    drawFilterHandle(painter, 0);
    drawFilterHandle(painter, 1);
    if (!eqEnabled)
        drawBypassText(painter);
    painter.end();
    // update() schedules a paint; drawSelected uses repaint() to paint at once while dragging.
    update();
}

void Chartview::drawSelected()
{
    // othersPixmap stays null until setSelectIndex, mousePressEvent or resizeEvent builds it.
    if (othersPixmap.isNull())
        return;
    viewPixmap = othersPixmap;
    if (eq.bandCount != -1) {
        QPainter painter(&viewPixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool selectedBand = bandInUse(selectIndex);
        if (selectedBand) {
            calcBandCurve(selectIndex);
            drawBandFill(painter);
        }
        calcSumCurve();
        drawSumCurve(painter);
        for (int band = 0; band < bandsInUse(); ++band) {
            if (band != selectIndex)
                drawMarker(painter, band);
        }
        // The selected handle is drawn second, so its ring and readout sit on top of the other
        // handle.
        const bool hpfOnTop = selectIndex == HpfHandle;
        drawFilterHandle(painter, hpfOnTop ? 1 : 0);
        drawFilterHandle(painter, hpfOnTop ? 0 : 1);
        // The selected marker goes last, so its readout lines are not covered.
        if (selectedBand)
            drawMarker(painter, selectIndex);
        if (!eqEnabled)
            drawBypassText(painter);
    }
    repaint();
}

void Chartview::drawBackground()
{
    // A zero or negative size, such as the initial -1, leaves bgPixmap null, which stops every
    // later draw until a valid resize arrives.
    const int width = truncated(viewWidth);
    const int height = truncated(viewHeight);
    if (width <= 0 || height <= 0) {
        bgPixmap = QPixmap();
        return;
    }
    QPixmap pixmap(width, height);
    pixmap.fill(backgroundColour);
    QPainter painter(&pixmap);
    painter.setFont(labelFont(labelFontSize));

    const float rowStep = 3 * dbStep;
    const int left = truncated(plotX);
    const int right = truncated(plotX + plotWidth);
    float offset = 0;
    float bottomOffset = 0;
    // Thirteen rows from +18 to -18 dB in 3 dB steps, with offset growing by rowStep each time.
    for (int gain = 18; gain >= -18; gain -= 3, offset += rowStep) {
        const bool border = gain == 18 || gain == -18;
        // Labels on every other row: 18, 12, 6, 0, -6, -12 and -18.
        if (gain % 6 == 0) {
            painter.setPen(QPen(labelColour, 0.5));
            const QRectF box(plotX - labelWidth, plotY + offset - labelFontSize, labelWidth, 2 * labelFontSize);
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString::number(gain));
        }
        painter.setPen(QPen(border ? labelColour : gridColour, 0.8));
        const int y = truncated(plotY + offset);
        painter.drawLine(left, y, right, y);
        bottomOffset = offset;
    }
    // plotBottom is the -18 dB row as actually drawn; drawBandFill and drawSumCurve clamp to it.
    plotBottom = truncated(plotY + bottomOffset);

    const int labelTop = truncated(plotY + bottomOffset + 2);
    painter.setPen(QPen(labelColour, 0.8));
    // The 20 Hz label and the left border sit apart from the column table because the axis starts
    // there.
    painter.drawText(QRect(truncated(plotX - 15), labelTop, 30, 15), Qt::AlignCenter, "20");
    painter.drawLine(left, truncated(plotY), left, plotBottom);

    static const int columns[] = {30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 2000,
        3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};
    static const int labelled[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
    for (int f : columns) {
        // Offset from plotX: 200 Hz gives ln 10 · logScale = plotWidth/3, or 210 pixels on a
        // 630-pixel plot; 20 kHz uses ln 1000 directly.
        const int v = f == ChartMaxFreq ? truncated(logScale * LnThreeDecades)
                                        : truncated((std::log(double(f)) - Ln20) * logScale);
        if (std::find(std::begin(labelled), std::end(labelled), f) != std::end(labelled)) {
            painter.setPen(QPen(labelColour, 0.8));
            // Values of 1000 and above are shown in kilohertz by integer division: 2000 reads 2K
            // and 20000 reads 20K.
            const QString text = f < 1000 ? QString::number(f) : QString::number(f / 1000) + "K";
            painter.drawText(QRect(truncated(v + plotX - 15), labelTop, 30, 15), Qt::AlignCenter, text);
        }
        // The last column is the right border, drawn in the label colour at the truncated plot
        // edge.
        if (f == ChartMaxFreq) {
            painter.setPen(QPen(labelColour, 0.8));
            painter.drawLine(right, truncated(plotY), right, plotBottom);
        } else {
            painter.setPen(QPen(gridColour, 0.8));
            painter.drawLine(v + left, truncated(plotY), v + left, plotBottom);
        }
    }
    painter.end();
    bgPixmap = pixmap;
}

// Shades the area between the band's curve and the 0 dB line, flattened
// along the plot's top and bottom rows.
void Chartview::drawBandFill(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(bandFillColour);
    QPainterPath path;
    // cursorX doubles as the last accepted x; -1 sends the first point to the start branch.
    cursorX = cursorY = -1;
    for (const QPointF &point : qAsConst(bandPoints)) {
        const qreal x = point.x();
        const qreal y = point.y();
        // Until a point right of plotX is taken, each point restarts the path from the 0 dB line
        // at the left edge.
        if (cursorX <= plotX) {
            if (y == zeroY) {
                path.moveTo(x, y);
            } else {
                path.moveTo(plotX, zeroY);
                path.lineTo(x, y);
            }
        } else if (x > cursorX) {
            path.lineTo(x, y > plotBottom ? plotBottom : y < plotY ? plotY : y);
        } else {
            continue;
        }
        cursorX = float(x);
        cursorY = float(y);
    }
    // Returns to the 0 dB line at the right edge so the filled area closes on it.
    if (!bandPoints.isEmpty() && bandPoints.last().y() != zeroY)
        path.lineTo(plotRight, zeroY);
    painter.drawPath(path);
}

// Draws the sum as polylines; parts beyond the top or bottom row leave a gap
// whose ends sit on that row.
void Chartview::drawSumCurve(QPainter &painter)
{
    painter.setPen(QPen(sumCurveColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal top = plotY;
    const qreal bottom = plotBottom;
    segment.clear();
    cursorX = cursorY = -1;
    // pending holds where the curve last lay outside the plot: its x and the row it was held to.
    bool pending = false;
    qreal pendingX = 0;
    qreal pendingEdge = bottom;
    const auto takePending = [&] {
        if (pending)
            segment.append(QPointF(pendingX, pendingEdge));
        pending = false;
    };
    // Example: samples at x 100 and 101 in range, 102 to 110 above the top and 111 in range give
    // one polyline ending at (102, top) and the next starting at (110, top).
    const auto leave = [&](qreal x, qreal edge) {
        pending = true;
        pendingX = x;
        pendingEdge = edge;
        if (!segment.isEmpty()) {
            segment.append(QPointF(x, edge));
            painter.drawPolyline(segment);
            segment.clear();
        }
    };
    for (const QPointF &point : qAsConst(sumPoints)) {
        const qreal x = point.x();
        const qreal y = point.y();
        // cursorX changes only in this branch, so the start state lasts until an accepted point
        // lies right of plotX; earlier out-of-range points only move pending.
        if (cursorX <= plotX) {
            if (y > bottom || y < top) {
                pending = true;
                pendingX = x;
                pendingEdge = y > bottom ? bottom : top;
                continue;
            }
            segment.clear();
            takePending();
            segment.append(point);
            cursorX = float(x);
            cursorY = float(y);
        } else if (y >= bottom) {
            leave(x, bottom);
        } else if (y <= top) {
            leave(x, top);
        } else {
            // The first in-range point after a gap is joined to the edge point left by the last
            // out-of-range sample.
            if (segment.isEmpty())
                takePending();
            segment.append(point);
            // Stops after the first in-range point at or past the right edge.
            if (x >= plotRight)
                break;
        }
    }
    if (!segment.isEmpty())
        painter.drawPolyline(segment);
}

void Chartview::drawRing(QPainter &painter, QPointF centre, bool selected, const QColor &ringColour, qreal outlineWidth)
{
    // Selected rings scale with radiusScale: 11 at 1.0 and truncated(14.3) = 14 at 1.3.
    const int radius = selected ? truncated(11 * radiusScale) : 11;
    QRadialGradient gradient(centre, radius);
    // Transparent inside 70% of the radius and ring colour from 81% out, so only an outer band
    // shows.
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.7, Qt::transparent);
    gradient.setColorAt(0.81, ringColour);
    gradient.setColorAt(1, ringColour);
    painter.setPen(QPen(Qt::black, outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
    if (!selected) {
        painter.setBrush(innerDotColour);
        painter.drawEllipse(centre, 7, 7);
    }
}

void Chartview::drawMarker(QPainter &painter, int band)
{
    // Placed at the whole-hertz frequency, the same truncation that valueChange reports.
    const float x = freqToX(float(truncated(eq.freq[band])));
    const float y = gainToY(eq.gain[band]);
    // Hit boxes are recorded while drawing, so hitTest sees where each marker was last painted.
    hitBoxes[band] = QRectF(truncated(x) - 10, truncated(y) - 10, 20, 20);
    const bool selected = band == selectIndex;
    const QColor &colour = bandColours[band % BandColourCount];
    drawRing(painter, QPointF(x, y), selected, colour, 2);

    painter.setFont(markerFont());
    painter.setPen(colour);
    // Band numbers are shown from 1.
    painter.drawText(QRectF(x - 8, y - 8, 16, 16), Qt::AlignCenter, QString::number(band + 1));
    if (!selected)
        return;
    painter.setFont(selectedFont());
    painter.setPen(selectedLabelColour);
    const QString lines[] = {
        "Q:" + QString::number(double(eq.q[band]), 'g', 6),
        QString::number(double(eq.gain[band]), 'f', 1) + "dB",
        QString::number(double(eq.freq[band]), 'g', 6) + "Hz",
    };
    // Zero or positive gain puts the readout below the marker and negative gain above it. The
    // lines sit 20, 30 and 40 pixels away, with Q nearest, then gain, then frequency.
    const float direction = eq.gain[band] >= 0 ? 1.0f : -1.0f;
    for (int line = 0; line < 3; ++line) {
        const float centreY = y + direction * (20 + 10 * line);
        painter.drawText(QRectF(x - 25, centreY - 8, 50, 16), Qt::AlignCenter, lines[line]);
    }
}

void Chartview::drawFilterHandle(QPainter &painter, int which)
{
    // Hidden handles or missing data skip the whole call, including the hit-box update at the end.
    if (!(which == 0 ? hpfVisible : lpfVisible) || eq.bandCount == -1)
        return;
    const float corner = EqResponse::drawnFreq(which == 0 ? eq.hpfFreq : eq.lpfFreq);
    const float x = freqToX(corner);
    // Handles sit on the 0 dB row, the same value as zeroY.
    const float y = 18 * dbStep + plotY;
    const bool selected = selectIndex == (which == 0 ? HpfHandle : LpfHandle);
    drawRing(painter, QPointF(x, y), selected, which == 0 ? hpfRingColour : lpfRingColour, which == 0 ? 1 : 2);

    painter.setFont(markerFont());
    painter.setPen(handleNameColour);
    painter.drawText(handleNameBox(QPointF(x, y)), Qt::AlignCenter, which == 0 ? "HPF" : "LPF");
    if (selected) {
        painter.setFont(selectedFont());
        painter.setPen(selectedLabelColour);
        // The readout shows the clamped corner in whole hertz, above the handle.
        painter.drawText(QRectF(x - 25, y - 28, 50, 16), Qt::AlignCenter, QString::number(truncated(corner)) + "Hz");
    }
    (which == 0 ? hpfBox : lpfBox) = QRectF(x - 10, y - 10, 20, 20);
}

QFont Chartview::markerFont() const
{
    return labelFont(labelFontSize);
}

// Wide enough for "HPF" in Norasi at 8 points; the band numbers keep their
// 16-pixel boxes.
QRectF Chartview::handleNameBox(QPointF centre)
{
    return QRectF(centre.x() - 10.5, centre.y() - 8, 21, 16);
}

void Chartview::drawBypassText(QPainter &painter)
{
    QFont font(FontFamily);
    // The text height follows 18 dB of rows, half the plot height, and is at least 1 pixel.
    font.setPixelSize(qMax(1, truncated(18 * dbStep)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(gridColour);
    painter.drawText(QRectF(plotX, plotY, plotWidth, plotHeight), Qt::AlignCenter, "EQ BYPASS");
}

void Chartview::initColors()
{
    static const QRgb colours[BandColourCount] = {
        qRgb(46, 204, 113),
        qRgb(116, 185, 255),
        qRgb(211, 84, 0),
        qRgb(255, 190, 118),
        qRgb(0, 206, 201),
        qRgb(236, 212, 82),
        qRgb(189, 197, 129),
        qRgb(170, 85, 127),
        qRgb(255, 85, 0),
        qRgb(0, 170, 127),
        qRgb(85, 170, 0),
        qRgb(85, 170, 127),
        qRgb(129, 129, 0),
        qRgb(61, 91, 45),
        qRgb(94, 62, 94),
    };
    for (int i = 0; i < BandColourCount; ++i)
        bandColours[i] = QColor(colours[i]);
}

void Chartview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only copies the composed pixmap; all drawing happens in drawAll and drawSelected.
    painter.drawPixmap(0, 0, viewPixmap);
}

void Chartview::resizeEvent(QResizeEvent *event)
{
    viewWidth = event->size().width();
    viewHeight = event->size().height();
    calcLayout();
    drawAll();
    // With a selection, the full picture is replaced by the layered one, since othersPixmap must
    // be rebuilt on the new background.
    if (selectIndex != -1) {
        restartRadiusAnimation();
        buildOthersPixmap();
        drawSelected();
    }
    emit sizeChange();
}

// ---- interaction ----------------------------------------------------------

void Chartview::mousePressEvent(QMouseEvent *event)
{
    buttonDown = true;
    // Rounded to whole pixels; pressX is the reference point for Q drags in dragQ.
    pressX = roundedHalfUp(event->localPos().x());
    pressY = roundedHalfUp(event->localPos().y());
    restartRadiusAnimation();
    const QPointF point(pressX, pressY);
    int selection;
    // A press inside the area of the previous hit's stacked items takes the next one from the
    // list, so repeated presses cycle through them. Example: when band 2, band 5 and the HPF
    // overlap, presses pick the HPF, then band 5, then band 2, then hit-test again and pick the
    // HPF.
    if (!candidates.isEmpty() && hitArea.contains(point))
        selection = candidates.takeLast();
    else
        selection = hitTest(point);
    // Set directly, bypassing setSelectIndex's early return and its choice of redraw.
    selectIndex = selection;
    // Rebuilt before drawSelected, since the newly selected band's fill must be left out of it.
    buildOthersPixmap();
    emit selectChang(selection);
    if (selection == -1) {
        drawAll();
        dragging = false;
        // Pressing empty space takes keyboard focus.
        setFocus(Qt::MouseFocusReason);
    } else {
        dragging = true;
        // pressQ is the starting Q for a right-button drag; handle indices skip it.
        if (bandSelected())
            pressQ = eq.q[selection];
        drawSelected();
    }
}

void Chartview::mouseReleaseEvent(QMouseEvent *)
{
    buttonDown = false;
}

void Chartview::mouseMoveEvent(QMouseEvent *event)
{
    // Moves count only between a press that hit something and the release; a view with a null
    // background also blocks dragging.
    if (!dragging || !buttonDown || selectIndex == -1 || bgPixmap.isNull())
        return;
    const int px = roundedHalfUp(event->localPos().x());
    const int py = roundedHalfUp(event->localPos().y());
    // buttons() must equal exactly one button, so holding both does nothing.
    if (event->buttons() == Qt::LeftButton) {
        if (selectIndex == HpfHandle || selectIndex == LpfHandle)
            dragHandle(px);
        else if (bandSelected())
            dragBand(px, py);
    } else if (event->buttons() == Qt::RightButton && bandSelected()) {
        dragQ(px);
    }
}

int Chartview::hitTest(QPointF point)
{
    // Every item whose box holds the point is collected in drawing order: bands, then HPF, then
    // LPF. The last one, drawn on top, is returned and the rest stay queued for mousePressEvent.
    candidates.clear();
    hitArea = QRectF();
    const auto test = [&](const QRectF &box, int item) {
        if (box.contains(point)) {
            candidates.append(item);
            uniteRect(hitArea, box);
        }
    };
    for (int band = 0; band < bandsInUse(); ++band)
        test(hitBoxes[band], band);
    // The handles can be hit only while filterSelectable is set.
    if (filterSelectable) {
        test(hpfBox, HpfHandle);
        test(lpfBox, LpfHandle);
    }
    return candidates.isEmpty() ? -1 : candidates.takeLast();
}

void Chartview::uniteRect(QRectF &area, QRectF box)
{
    // An empty area is replaced rather than united, so the first box alone sets it.
    area = area.isEmpty() ? box : area.united(box);
}

int Chartview::freqFromX(int px) const
{
    if (px <= plotX)
        return minFreq;
    if (px >= plotX + plotWidth)
        return maxFreq;
    // Inverse of freqToX in floats, then truncated: px = plotX + plotWidth/3 gives about 200 Hz.
    return truncated(std::pow(2.71828f, (px - plotX) / logScale + 2.9957323f));
}

void Chartview::dragHandle(int px)
{
    const int which = selectIndex == HpfHandle ? 0 : 1;
    // A reference, so after the clamp below it reads the newly stored value.
    const float &corner = which == 0 ? eq.hpfFreq : eq.lpfFreq;
    const int target = freqFromX(px);
    const bool atEdge = px <= plotX || px >= plotX + plotWidth;
    // Holding the pointer beyond an edge repeats the same target; this skips the work once the
    // corner is already there.
    if (atEdge && corner == float(target))
        return;
    const qint16 old = truncated16(corner);
    if (limitsEnabled)
        clampFilterFreqLimited(which, target);
    else
        clampFilterFreq(which, target);
    // Sub-hertz changes are neither redrawn nor reported; the signal fires only when the
    // whole-hertz value moves.
    if (truncated16(corner) == old)
        return;
    drawSelected();
    // Gain and Q are zero for handles; the index field carries HpfHandle or LpfHandle.
    emit valueChange(GEQ_Param{0.0f, 0.0f, truncated16(corner), qint16(selectIndex)});
}

void Chartview::dragBand(int px, int py)
{
    const int band = selectIndex;
    setBandFreq(band, freqFromX(px));
    // Inverse of gainToY, clamped to ±18: a pointer at zeroY gives 0 dB, and with dbStep 4.86 a
    // pointer 48.6 pixels below plotY gives +8 dB.
    eq.gain[band] = limited(18 - (py - plotY) / dbStep, -18.0f, 18.0f);
    drawSelected();
    // Emitted on every move, even when the rounded values did not change.
    emit valueChange(GEQ_Param{eq.gain[band], eq.q[band], truncated16(eq.freq[band]), qint16(band)});
}

void Chartview::dragQ(int px)
{
    const int band = selectIndex;
    // Measured from the press, not from the previous move, so Q follows the total drag.
    const int dx = px - pressX;
    // Moves under 2 pixels leave Q alone; otherwise each 10 pixels add 1, so pressQ 1.0 dragged 25
    // pixels right gives 3.5, and far left stops at 0.4.
    if (bandInUse(band) && std::abs(dx) >= 2)
        eq.q[band] = limited(float(pressQ + dx / 10.0), 0.4f, 20.0f);
    drawSelected();
    emit valueChange(GEQ_Param{eq.gain[band], eq.q[band], truncated16(eq.freq[band]), qint16(band)});
}

void Chartview::updateRadius(QVariant)
{
    // Called on every animation step; start(300) restarts the timer, so the first blink comes 300
    // ms after the last step.
    if (selectIndex == -1)
        blinkTimer->stop();
    else
        blinkTimer->start(300);
    drawAll();
    update();
}

// The selected marker's size factor alternates between 1.0 and 1.3.
void Chartview::ontimeout()
{
    radiusScale = radiusScale < 1.2f ? 1.3f : 1.0f;
    drawAll();
    update();
}
