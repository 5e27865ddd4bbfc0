/*
 * Exercises Chartview as a widget that is really shown: its mapping of frequency and gain to
 * pixels, the clamping done by its setters and by setEqData, what it paints, and how mouse presses
 * and drags select bands or filter handles and report them through valueChange and selectChang.
 * The helpers build flat band data, send mouse events, and find markers, handles and the green
 * summed curve in a grabbed image. Chartview::selectIndex is static and shared by every chart, so
 * init puts it back to -1 before each test. Most tests call setEqData before selecting, because
 * the setters act only on the current selection.
 */
#include "Chart/chartview.h"
#include "support/testsupport.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using TestSupport::sendMouse;

namespace {

EQ_Data flatBands(int count)
{
    // Zero-initialised, so every gain is 0 dB and both slopes are 0 unless a test sets them.
    EQ_Data data{};
    data.bandCount = count;
    // All slots are filled, not only the bands in use, so a test that raises the band count later
    // still finds defined entries.
    for (int i = 0; i < EqBandSlots; ++i) {
        data.freq[i] = 1000;
        data.q[i] = 1;
        data.type[i] = Peaking;
    }
    data.hpfFreq = 20;
    data.lpfFreq = 20000;
    return data;
}

std::unique_ptr<Chartview> shownChart(int width = 670, int height = 210)
{
    auto chart = std::make_unique<Chartview>();
    chart->resize(width, height);
    chart->show();
    // If the window never gets exposed the caller receives null and fails through QVERIFY(chart)
    // instead of using an unshown widget.
    if (!QTest::qWaitForWindowExposed(chart.get()))
        return nullptr;
    // Filter handles selectable and the EQ enabled are the states most tests expect; tests that
    // need otherwise change them after this.
    chart->setFilterSelectable(true);
    chart->setEqEnabled(true);
    return chart;
}

void press(QWidget *widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    // A press names its button both as the one that changed and as the one held.
    sendMouse(widget, QEvent::MouseButtonPress, pos, button, button);
}

void move(QWidget *widget, QPointF pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // A move has no changed button, only the buttons held; passing Qt::NoButton as held gives a
    // hover.
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

void release(QWidget *widget, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    // After a release no button is held any longer.
    sendMouse(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

QPointF markerOf(const Chartview &chart, int band)
{
    const EQ_Data &eq = chart.eqData();
    // The frequency is truncated to whole hertz before it is mapped, the way setFreq stores it,
    // where 1234.9 becomes 1234.
    return QPointF(chart.freqToX(std::trunc(eq.freq[band])), chart.gainToY(eq.gain[band]));
}

QPointF handleOf(const Chartview &chart, int which)
{
    const EQ_Data &eq = chart.eqData();
    // Handles sit on the 0 dB line, whatever the band gains.
    return QPointF(chart.freqToX(which == 0 ? eq.hpfFreq : eq.lpfFreq), chart.gainToY(0));
}

bool isCurveGreen(QRgb pixel)
{
    // A bright green with little red and blue; the thresholds keep the band markers and the grid
    // from counting as curve.
    return qGreen(pixel) > 150 && qRed(pixel) < 110 && qBlue(pixel) < 110;
}

// Centre of the summed curve's stroke in one column, or -1.
double curveYInColumn(const QImage &image, int x)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (isCurveGreen(image.pixel(x, y))) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    // The midpoint of the first and last green rows: a stroke on rows 100 to 103 gives 101.5.
    return first < 0 ? -1 : (first + last) / 2.0;
}

int greenPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isCurveGreen(image.pixel(x, y));
    return count;
}

// Frequency of a pixel column by the chart's axis definition: three decades
// over the plot width, which starts 25 px from the left.
double freqOfColumn(int x, int chartWidth)
{
    // At a width of 670 the plot is 630 px wide: x = 25 gives 20 Hz and x = 655 gives 20 * 10^3 =
    // 20000 Hz.
    return 20.0 * std::pow(10.0, (x - 25.0) * 3.0 / (chartWidth - 40.0));
}

} // namespace

// Chart geometry, setters, rendering and mouse interaction.
class TstChartview : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void axisMapping_data();
    void axisMapping();
    void setFreqClampsIntoAudioBand_data();
    void setFreqClampsIntoAudioBand();
    void settersOutsideTheirGuardDoNothing();
    void setEqDataClampsBandsInUse();
    void filterFreqStaysInRangeAndOnItsSide_data();
    void filterFreqStaysInRangeAndOnItsSide();
    void selectionIsSharedByAllCharts();

    void chartWithoutDataShowsBackgroundOnly();
    void summedCurveFollowsTheResponse();
    void bypassTextOnlyWhileEqIsOff();
    void hiddenHandleIsNotDrawn_data();
    void hiddenHandleIsNotDrawn();
    void zeroQAndCornerFromTheUnitStillDraw();
    void nonFiniteValuesStayContained();
    void oddSizesAndBandCountsDrawSafely_data();
    void oddSizesAndBandCountsDrawSafely();
    void bandColoursWrapAfterFifteen_data();
    void bandColoursWrapAfterFifteen();

    void pressSelectsBandUnderPointer();
    void pressesStepThroughStackedItems();
    void handleOverBandWinsWhenSelectable_data();
    void handleOverBandWinsWhenSelectable();
    void pressOnEmptySpaceDeselectsAndTakesFocus();
    void leftDragReportsClampedFreqAndGain_data();
    void leftDragReportsClampedFreqAndGain();
    void rightDragKeepsQWithinLimits();
    void handleDragStaysOnItsSideAndReportsChangesOnly_data();
    void handleDragStaysOnItsSideAndReportsChangesOnly();
    void handleDragUsesLimitsWhenEnabled_data();
    void handleDragUsesLimitsWhenEnabled();
    void rightDragOfHandleAndMovesAfterReleaseDoNothing();
};

void TstChartview::init()
{
    // Each test starts with nothing selected, whatever the previous test left in the shared
    // selection.
    Chartview::selectIndex = -1;
}

void TstChartview::axisMapping_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("hz");
    QTest::addColumn<float>("db");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // At 670 x 210 the plot spans x 25 to 655 and y 15 to 190, so 0 dB sits at the midpoint 102.5
    // and 1 kHz at 25 + 630 * log10(50) / 3 = 381.78.
    QTest::newRow("20 Hz, +18 dB") << QSize(670, 210) << 20.f << 18.f << 25.0 << 15.0;
    QTest::newRow("1 kHz, 0 dB") << QSize(670, 210) << 1000.f << 0.f << 381.78 << 102.5;
    QTest::newRow("20 kHz, -18 dB") << QSize(670, 210) << 20000.f << -18.f << 655.0 << 190.0;
    QTest::newRow("800x300 0 dB") << QSize(800, 300) << 20000.f << 0.f << 785.0 << 147.5;
    QTest::newRow("800x300 +18 dB") << QSize(800, 300) << 1000.f << 18.f << 455.41 << 15.0;
    QTest::newRow("1600x200 -18 dB") << QSize(1600, 200) << 1000.f << -18.f << 908.46 << 180.0;
}

void TstChartview::axisMapping()
{
    QFETCH(QSize, size);
    QFETCH(float, hz);
    QFETCH(float, db);
    QFETCH(double, x);
    QFETCH(double, y);
    auto chart = shownChart(size.width(), size.height());
    QVERIFY(chart);
    QVERIFY2(std::abs(chart->freqToX(hz) - x) < 0.01, qPrintable(QString::number(chart->freqToX(hz))));
    QVERIFY2(std::abs(chart->gainToY(db) - y) < 0.01, qPrintable(QString::number(chart->gainToY(db))));
}

void TstChartview::setFreqClampsIntoAudioBand_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<float>("stored");
    // setFreq is expected to clamp into 20 Hz to 20 kHz and to drop the fraction.
    QTest::newRow("above 20 kHz") << 25000.f << 20000.f;
    QTest::newRow("just below 20 Hz") << 19.9f << 20.f;
    QTest::newRow("fraction truncated") << 1234.9f << 1234.f;
    QTest::newRow("far out of range") << 1e12f << 20000.f;
}

void TstChartview::setFreqClampsIntoAudioBand()
{
    QFETCH(float, hz);
    QFETCH(float, stored);
    auto chart = shownChart();
    QVERIFY(chart);
    chart->setEqData(flatBands(3));
    chart->setSelectIndex(2);
    chart->setFreq(hz);
    QCOMPARE(chart->eqData().freq[2], stored);
}

void TstChartview::settersOutsideTheirGuardDoNothing()
{
    auto chart = shownChart();
    QVERIFY(chart);
    EQ_Data data = flatBands(3);
    data.hpfFreq = 100;
    chart->setEqData(data);
    const QImage before = chart->grab().toImage();

    // init left nothing selected, so none of these may change the drawing; setType(3) is past the
    // three bands in use and setType(-1) is below them.
    chart->setGain(6);
    chart->setFreq(500);
    chart->setQ(3);
    chart->setFilterFreq(0, 300);
    chart->setType(3, LowShelf);
    chart->setType(-1, LowShelf);
    QCOMPARE(chart->grab().toImage(), before);

    // A gain set while a handle is selected and a filter frequency set while a band is selected
    // are both expected to be ignored.
    chart->setSelectIndex(Chartview::HpfHandle);
    chart->setGain(6);
    chart->setSelectIndex(1);
    chart->setFilterFreq(0, 300);
    for (int band = 0; band < 3; ++band) {
        QCOMPARE(chart->eqData().gain[band], 0.f);
        QCOMPARE(chart->eqData().freq[band], 1000.f);
        QCOMPARE(chart->eqData().q[band], 1.f);
    }
    QCOMPARE(chart->eqData().type[3], qint32(Peaking));
    QCOMPARE(chart->eqData().hpfFreq, 100.f);
}

void TstChartview::setEqDataClampsBandsInUse()
{
    auto chart = shownChart();
    QVERIFY(chart);
    EQ_Data data = flatBands(2);
    // Only the bands in use are clamped: freq[2] lies past the band count and keeps 25000, a
    // corner of 0 stays 0, and reserved passes through untouched.
    data.freq[0] = 25000;
    data.freq[1] = 5;
    data.freq[2] = 25000;
    data.hpfFreq = 0;
    data.reserved = 77;
    chart->setEqData(data);
    QCOMPARE(chart->eqData().freq[0], 20000.f);
    QCOMPARE(chart->eqData().freq[1], 20.f);
    QCOMPARE(chart->eqData().freq[2], 25000.f);
    QCOMPARE(chart->eqData().hpfFreq, 0.f);
    QCOMPARE(chart->eqData().reserved, 77);

    // A count of 40 is expected to be held to EqBandSlots, after which band 30 is in use and takes
    // a gain.
    data.bandCount = 40;
    chart->setEqData(data);
    QCOMPARE(chart->eqData().bandCount, EqBandSlots);
    QCOMPARE(chart->eqData().freq[30], 1000.f);
    chart->setSelectIndex(30);
    chart->setGain(4);
    QCOMPARE(chart->eqData().gain[30], 4.f);
}

void TstChartview::filterFreqStaysInRangeAndOnItsSide_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("rangeLo");
    QTest::addColumn<int>("rangeHi");
    QTest::addColumn<float>("otherCorner");
    QTest::addColumn<int>("hz");
    QTest::addColumn<float>("stored");
    // A corner is clamped to its own range, then to the audio band, and may not cross the other
    // corner: 5 Hz in a range of 10 to 400 becomes 20, and 30000 in a range of 100 to 30000
    // becomes 20000.
    QTest::newRow("hpf stops at lpf") << 0 << 20 << 20000 << 500.f << 900 << 500.f;
    QTest::newRow("hpf in range") << 0 << 20 << 20000 << 500.f << 300 << 300.f;
    QTest::newRow("hpf range 10..400 high") << 0 << 10 << 400 << 20000.f << 1000 << 400.f;
    QTest::newRow("hpf range 10..400 low") << 0 << 10 << 400 << 20000.f << 5 << 20.f;
    QTest::newRow("lpf stops at hpf") << 1 << 20 << 20000 << 800.f << 300 << 800.f;
    QTest::newRow("lpf range 100..30000 low") << 1 << 100 << 30000 << 20.f << 50 << 100.f;
    QTest::newRow("lpf range 100..30000 high") << 1 << 100 << 30000 << 20.f << 30000 << 20000.f;
}

void TstChartview::filterFreqStaysInRangeAndOnItsSide()
{
    QFETCH(int, which);
    QFETCH(int, rangeLo);
    QFETCH(int, rangeHi);
    QFETCH(float, otherCorner);
    QFETCH(int, hz);
    QFETCH(float, stored);
    auto chart = shownChart();
    QVERIFY(chart);
    EQ_Data data = flatBands(3);
    (which == 0 ? data.lpfFreq : data.hpfFreq) = otherCorner;
    chart->setEqData(data);
    if (which == 0)
        chart->setHpfRange(rangeLo, rangeHi);
    else
        chart->setLpfRange(rangeLo, rangeHi);
    chart->setSelectIndex(which == 0 ? Chartview::HpfHandle : Chartview::LpfHandle);
    chart->setFilterFreq(which, hz);
    QCOMPARE(which == 0 ? chart->eqData().hpfFreq : chart->eqData().lpfFreq, stored);
    QCOMPARE(which == 0 ? chart->eqData().lpfFreq : chart->eqData().hpfFreq, otherCorner);
}

void TstChartview::selectionIsSharedByAllCharts()
{
    auto first = shownChart();
    auto second = shownChart();
    QVERIFY(first && second);
    EQ_Data data = flatBands(5);
    for (int band = 0; band < 5; ++band)
        data.freq[band] = 100.f * (band + 1) * (band + 1);
    first->setEqData(data);
    second->setEqData(data);

    // The selection made on the first chart steers the setters of the second, because selectIndex
    // is static.
    first->setSelectIndex(3);
    second->setGain(5);
    QCOMPARE(second->eqData().gain[3], 5.f);

    // A press on the first chart moves the shared selection to band 0, so the second chart's next
    // gain goes there and band 3 keeps its 5 dB.
    press(first.get(), markerOf(*first, 0));
    second->setGain(-4);
    QCOMPARE(second->eqData().gain[0], -4.f);
    QCOMPARE(second->eqData().gain[3], 5.f);
}

void TstChartview::chartWithoutDataShowsBackgroundOnly()
{
    auto chart = shownChart(800, 300);
    QVERIFY(chart);
    // With no band data, neither a selected handle nor a disabled EQ may paint any curve green.
    chart->setSelectIndex(Chartview::HpfHandle);
    chart->setEqEnabled(false);
    const QImage bare = chart->grab().toImage();
    QCOMPARE(greenPixels(bare), 0);

    chart->setEqData(flatBands(3));
    // Once flat bands are set, the curve and markers paint well over 500 green pixels.
    QVERIFY(greenPixels(chart->grab().toImage()) > 500);
}

void TstChartview::summedCurveFollowsTheResponse()
{
    const int width = 800, height = 300;
    auto chart = shownChart(width, height);
    QVERIFY(chart);
    EQ_Data data = flatBands(1);
    data.gain[0] = 12;
    chart->setEqData(data);
    const QImage image = chart->grab().toImage();

    // Columns 14 and 25 px to each side of the 1 kHz peak are checked against EqResponse's peaking
    // gain for 12 dB at Q 1, within 1.5 px.
    const int centre = int(chart->freqToX(1000));
    for (int offset : {-25, -14, 14, 25}) {
        const int x = centre + offset;
        const float f = float(freqOfColumn(x, width));
        const double expected = chart->gainToY(EqResponse::peakingGain(f, 1000, 1, EqResponse::amplitude(12)));
        const double found = curveYInColumn(image, x);
        QVERIFY2(std::abs(found - expected) <= 1.5,
            qPrintable(QString("column %1: curve at %2, expected %3").arg(x).arg(found).arg(expected)));
    }
    // At 30 Hz and 15 kHz the peak has died away and the corners at 20 Hz and 20 kHz do not yet
    // act, so the curve lies on 0 dB.
    for (float f : {30.f, 15000.f}) {
        const double found = curveYInColumn(image, int(chart->freqToX(f)));
        QVERIFY2(std::abs(found - chart->gainToY(0)) <= 1.5, qPrintable(QString::number(found)));
    }
}

void TstChartview::bypassTextOnlyWhileEqIsOff()
{
    auto chart = shownChart(800, 300);
    QVERIFY(chart);
    chart->setEqData(flatBands(3));
    const QImage active = chart->grab().toImage();

    chart->setEqEnabled(false);
    const QImage bypassed = chart->grab().toImage();
    int changed = 0;
    for (int y = 0; y < active.height(); ++y)
        for (int x = 0; x < active.width(); ++x)
            changed += active.pixel(x, y) != bypassed.pixel(x, y);
    // Turning the EQ off must change much of the drawing but leave the corner pixel at (5, 5) as
    // it was, and turning it back on must give the first image exactly.
    QVERIFY2(changed > 2000, qPrintable(QString::number(changed)));
    QCOMPARE(bypassed.pixel(5, 5), active.pixel(5, 5));

    chart->setEqEnabled(true);
    QCOMPARE(chart->grab().toImage(), active);
}

void TstChartview::hiddenHandleIsNotDrawn_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("HPF") << 0;
    QTest::newRow("LPF") << 1;
}

void TstChartview::hiddenHandleIsNotDrawn()
{
    QFETCH(int, which);
    auto chart = shownChart(800, 300);
    QVERIFY(chart);
    EQ_Data data = flatBands(1);
    data.freq[0] = 5000;
    data.hpfFreq = 200;
    data.lpfFreq = 2000;
    chart->setEqData(data);
    const QPointF centre = handleOf(*chart, which);
    // A point on the handle's ring, 7 px right of and above its centre; it is red for the HPF and
    // green for the LPF.
    const QPoint onRing = (centre + QPointF(7, -7)).toPoint();
    const auto ringColoured = [which](QRgb pixel) {
        return which == 0 ? qRed(pixel) > 90 && qGreen(pixel) < 60 : qGreen(pixel) > 90 && qRed(pixel) < 60;
    };
    QVERIFY2(ringColoured(chart->grab().toImage().pixel(onRing)),
        qPrintable(QString::number(chart->grab().toImage().pixel(onRing), 16)));

    if (which == 0)
        chart->setHpfVisible(false);
    else
        chart->setLpfVisible(false);
    QVERIFY(ringColoured(chart->grab().toImage().pixel(onRing))); // until the next redraw
    // setEqData redraws, and only from then on is the hidden handle left out.
    chart->setEqData(data);
    QVERIFY2(!ringColoured(chart->grab().toImage().pixel(onRing)),
        qPrintable(QString::number(chart->grab().toImage().pixel(onRing), 16)));
}

void TstChartview::zeroQAndCornerFromTheUnitStillDraw()
{
    auto chart = shownChart(800, 300);
    QVERIFY(chart);
    EQ_Data data = flatBands(1);
    data.gain[0] = 12;
    data.q[0] = 0;
    // Zero corners and a zero Q, which can come from the unit, are stored as given, and a summed
    // curve must still be drawn.
    data.hpfFreq = 0;
    data.lpfFreq = 0;
    data.hpfSlope = 6;
    data.lpfSlope = 6;
    chart->setEqData(data);
    QCOMPARE(chart->eqData().q[0], 0.f);
    QCOMPARE(chart->eqData().hpfFreq, 0.f);
    const QImage image = chart->grab().toImage();
    int columnsWithCurve = 0;
    for (int x = 30; x < 780; x += 10)
        columnsWithCurve += curveYInColumn(image, x) >= 0;
    QVERIFY2(columnsWithCurve > 0, "no summed curve drawn");
    chart->setSelectIndex(0);
    press(chart.get(), markerOf(*chart, 0), Qt::RightButton);
    move(chart.get(), markerOf(*chart, 0) + QPointF(15, 0), Qt::RightButton);
    // A right drag of 15 px from Q 0 is expected to give a Q of 1.5.
    QCOMPARE(chart->eqData().q[0], 1.5f);
}

void TstChartview::nonFiniteValuesStayContained()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto chart = shownChart();
    QVERIFY(chart);
    EQ_Data data = flatBands(3);
    const float values[] = {nan, inf, -inf};
    for (int band = 0; band < 3; ++band) {
        data.freq[band] = values[band];
        data.gain[band] = values[band];
        data.q[band] = values[band];
    }
    data.hpfFreq = nan;
    data.lpfFreq = inf;
    data.hpfSlope = data.lpfSlope = 6;
    chart->setEqData(data);
    // A NaN frequency is expected to become 20 Hz, +inf 20 kHz and -inf 20 Hz.
    QCOMPARE(chart->eqData().freq[0], 20.f);
    QCOMPARE(chart->eqData().freq[1], 20000.f);
    QCOMPARE(chart->eqData().freq[2], 20.f);

    chart->setSelectIndex(1);
    chart->setFreq(nan);
    QCOMPARE(chart->eqData().freq[1], 20.f);
    chart->setFreq(-inf);
    QCOMPARE(chart->eqData().freq[1], 20.f);
    chart->setGain(inf);
    chart->setQ(nan);
    chart->setSelectIndex(Chartview::HpfHandle);
    chart->setFilterFreq(0, 300);
    // The HPF corner still takes a valid frequency after its NaN, next to an infinite LPF corner.
    QCOMPARE(chart->eqData().hpfFreq, 300.f);

    // A right drag from a Q that is not a number lands on the Q limit.
    chart->setSelectIndex(1);
    // Band 1's gain was set to infinity above; setting it to 0 gives its marker a finite place to
    // press.
    chart->setGain(0);
    QList<GEQ_Param> reports;
    connect(chart.get(), &Chartview::valueChange, [&](GEQ_Param p) { reports.append(p); });
    press(chart.get(), markerOf(*chart, 1), Qt::RightButton);
    QCOMPARE(Chartview::selectIndex, 1);
    move(chart.get(), markerOf(*chart, 1) + QPointF(30, 0), Qt::RightButton);
    QCOMPARE(reports.size(), 1);
    // From a Q that is not a number, a 30 px right drag reports the lower Q limit 0.4, with the
    // band's clamped 20 Hz as its frequency.
    QCOMPARE(reports[0].q, 0.4f);
    QCOMPARE(reports[0].freq, qint16(20));
}

void TstChartview::oddSizesAndBandCountsDrawSafely_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<int>("storedCount");
    QTest::newRow("zero size") << QSize(0, 0) << 3 << 3;
    QTest::newRow("no plot height") << QSize(670, 35) << 3 << 3;
    QTest::newRow("smaller than the margins") << QSize(12, 12) << 7 << 7;
    // A negative band count is expected to be stored as -1.
    QTest::newRow("negative band count") << QSize(670, 210) << -7 << -1;
}

void TstChartview::oddSizesAndBandCountsDrawSafely()
{
    QFETCH(QSize, size);
    QFETCH(int, bandCount);
    QFETCH(int, storedCount);
    auto chart = shownChart();
    QVERIFY(chart);
    chart->setSelectIndex(0);
    chart->resize(size);
    QTRY_COMPARE(chart->size(), size);
    EQ_Data data = flatBands(bandCount);
    data.gain[0] = 6;
    chart->setEqData(data);
    QCOMPARE(chart->eqData().bandCount, storedCount);
    QList<GEQ_Param> reports;
    connect(chart.get(), &Chartview::valueChange, [&](GEQ_Param p) { reports.append(p); });
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        press(chart.get(), QPointF(5, 5), button);
        move(chart.get(), QPointF(40, 2), button);
        release(chart.get(), QPointF(40, 2), button);
    }
    chart->setSelectIndex(1);
    chart->setGain(3);
    chart->setType(1, HighShelf);
    // setType on band 1 is expected to take effect only when more than one band is stored.
    QCOMPARE(chart->eqData().type[1], qint32(storedCount > 1 ? HighShelf : Peaking));
    for (const GEQ_Param &report : reports)
        QVERIFY(report.gain >= -18 && report.gain <= 18);
    if (storedCount == -1)
        QCOMPARE(greenPixels(chart->grab().toImage()), 0);
}

void TstChartview::bandColoursWrapAfterFifteen_data()
{
    QTest::addColumn<int>("bands");
    QTest::addColumn<QRgb>("colour");
    // Fifteen colours repeat: band 16 and band 31 show the colour of band 1, and band 21 the
    // colour of band 6.
    QTest::newRow("band 1") << 1 << qRgb(46, 204, 113);
    QTest::newRow("band 15") << 15 << qRgb(94, 62, 94);
    QTest::newRow("band 16") << 16 << qRgb(46, 204, 113);
    QTest::newRow("band 21") << 21 << qRgb(236, 212, 82);
    QTest::newRow("band 31") << 31 << qRgb(46, 204, 113);
}

// Every band sits on one spot, so the last one's marker is on top.
void TstChartview::bandColoursWrapAfterFifteen()
{
    QFETCH(int, bands);
    QFETCH(QRgb, colour);
    auto chart = shownChart(800, 300);
    QVERIFY(chart);
    chart->setEqData(flatBands(bands));
    // A point on the ring, 9 px left of the marker centre, away from the curve that passes through
    // the centre.
    const QPoint onRing = (markerOf(*chart, 0) + QPointF(-9, 0)).toPoint();
    const QRgb shown = chart->grab().toImage().pixel(onRing);
    QVERIFY2(std::abs(qRed(shown) - qRed(colour)) <= 8 && std::abs(qGreen(shown) - qGreen(colour)) <= 8
            && std::abs(qBlue(shown) - qBlue(colour)) <= 8,
        qPrintable(QString::number(shown, 16)));
}

void TstChartview::pressSelectsBandUnderPointer()
{
    auto chart = shownChart();
    QVERIFY(chart);
    EQ_Data data = flatBands(3);
    data.freq[0] = 100;
    data.freq[2] = 8000;
    data.gain[2] = -6;
    chart->setEqData(data);
    QSignalSpy spy(chart.get(), &Chartview::selectChang);
    for (int band : {2, 0, 1}) {
        // A press 4 px right of and 3 px above a marker still selects it; each press emits
        // selectChang once, and the release emits nothing.
        press(chart.get(), markerOf(*chart, band) + QPointF(4, -3));
        release(chart.get(), markerOf(*chart, band));
        QCOMPARE(spy.takeFirst().at(0).toInt(), band);
        QCOMPARE(Chartview::selectIndex, band);
    }
    QVERIFY(spy.isEmpty());
}

void TstChartview::pressesStepThroughStackedItems()
{
    auto chart = shownChart();
    QVERIFY(chart);
    EQ_Data data = flatBands(3);
    data.freq[1] = 200;
    chart->setEqData(data);
    QSignalSpy spy(chart.get(), &Chartview::selectChang);
    const QPointF spot = markerOf(*chart, 0);
    // Bands 0 and 2 share the spot at 1000 Hz and 0 dB, with band 1 at 200 Hz elsewhere; presses
    // go from the top item down and wrap, so 2, 0, 2.
    for (int expected : {2, 0, 2}) {
        press(chart.get(), spot);
        release(chart.get(), spot);
        QCOMPARE(spy.takeFirst().at(0).toInt(), expected);
    }
}

void TstChartview::handleOverBandWinsWhenSelectable_data()
{
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<int>("selected");
    // The LPF handle at 1000 Hz lies on band 0's marker; the handle is expected to win only while
    // handles are selectable.
    QTest::newRow("handles selectable") << true << int(Chartview::LpfHandle);
    QTest::newRow("handles not selectable") << false << 0;
}

void TstChartview::handleOverBandWinsWhenSelectable()
{
    QFETCH(bool, selectable);
    QFETCH(int, selected);
    auto chart = shownChart();
    QVERIFY(chart);
    chart->setFilterSelectable(selectable);
    EQ_Data data = flatBands(1);
    data.lpfFreq = 1000;
    chart->setEqData(data);
    QSignalSpy spy(chart.get(), &Chartview::selectChang);
    press(chart.get(), markerOf(*chart, 0));
    QCOMPARE(spy.takeFirst().at(0).toInt(), selected);
}

void TstChartview::pressOnEmptySpaceDeselectsAndTakesFocus()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *chart = new Chartview(&window);
    chart->setMinimumSize(670, 210);
    layout->addWidget(edit);
    layout->addWidget(chart);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    chart->setEqEnabled(true);
    chart->setEqData(flatBands(3));
    chart->setSelectIndex(1);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    QSignalSpy spy(chart, &Chartview::selectChang);
    QList<GEQ_Param> reports;
    connect(chart, &Chartview::valueChange, [&](GEQ_Param p) { reports.append(p); });
    // A press on empty space emits a selection of -1, clears the shared selection and takes the
    // keyboard focus from the line edit.
    press(chart, QPointF(40, 30));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), -1);
    QCOMPARE(Chartview::selectIndex, -1);
    QVERIFY(chart->hasFocus());
    move(chart, QPointF(300, 50));
    // With nothing selected, a drag after the press reports nothing.
    QVERIFY(reports.isEmpty());
}

void TstChartview::leftDragReportsClampedFreqAndGain_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("freq");
    QTest::addColumn<float>("gain");
    // x = 235 maps to 20 * 10^(210 * 3 / 630) = 200 Hz, reported as 199 after truncation, and y =
    // 50 gives (102.5 - 50) / 87.5 * 18 = 10.8 dB.
    QTest::newRow("200 Hz grid line") << QPoint(235, 50) << 199 << 10.80f;
    QTest::newRow("near right edge") << QPoint(654, 102) << 19781 << 0.10f;
    QTest::newRow("right edge") << QPoint(655, 103) << 20000 << -0.10f;
    QTest::newRow("right of the plot") << QPoint(900, 10) << 20000 << 18.f;
    // Points beyond the plot are clamped to 20 Hz or 20 kHz and to plus or minus 18 dB.
    QTest::newRow("left of the plot") << QPoint(-30, 400) << 20 << -18.f;
    QTest::newRow("left edge") << QPoint(25, 190) << 20 << -18.f;
}

void TstChartview::leftDragReportsClampedFreqAndGain()
{
    QFETCH(QPoint, to);
    QFETCH(int, freq);
    QFETCH(float, gain);
    auto chart = shownChart();
    QVERIFY(chart);
    chart->setEqData(flatBands(3));
    QList<GEQ_Param> reports;
    connect(chart.get(), &Chartview::valueChange, [&](GEQ_Param p) { reports.append(p); });
    // All three bands sit on the same spot, so the press picks band 2, the top one.
    press(chart.get(), markerOf(*chart, 1) + QPointF(0.4, 0));
    QCOMPARE(Chartview::selectIndex, 2);
    move(chart.get(), to);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports[0].index, qint16(2));
    QCOMPARE(int(reports[0].freq), freq);
    QVERIFY2(std::abs(reports[0].gain - gain) < 0.005, qPrintable(QString::number(reports[0].gain)));
    QCOMPARE(reports[0].q, 1.f);
    QCOMPARE(chart->eqData().freq[2], float(freq));

    // A left drag reports every move, even one to the same point.
    move(chart.get(), to);
    QCOMPARE(reports.size(), 2);
}

void TstChartview::rightDragKeepsQWithinLimits()
{
    auto chart = shownChart();
    QVERIFY(chart);
    chart->setEqData(flatBands(1));
    QList<GEQ_Param> reports;
    connect(chart.get(), &Chartview::valueChange, [&](GEQ_Param p) { reports.append(p); });
    const QPointF start = markerOf(*chart, 0);
    press(chart.get(), start, Qt::RightButton);
    const struct
    {
        int dx;
        float q;
    } steps[] = {{15, 2.5f}, {1, 2.5f}, {-100, 0.4f}, {300, 20.f}, {-5, 0.5f}};
    for (const auto &step : steps) {
        move(chart.get(), start + QPointF(step.dx, 0), Qt::RightButton);
        QVERIFY(!reports.isEmpty());
        QCOMPARE(reports.last().q, step.q);
        QCOMPARE(chart->eqData().q[0], step.q);
        QCOMPARE(reports.last().freq, qint16(1000));
        QCOMPARE(reports.last().index, qint16(0));
    }
    QCOMPARE(reports.size(), 5);
}

void TstChartview::handleDragStaysOnItsSideAndReportsChangesOnly_data()
{
    QTest::addColumn<float>("lpfFreq");
    QTest::newRow("whole corner") << 1000.f;
    // A corner from the image need not be whole; held on it, the handle
    // reports its whole hertz once, not at every move.
    QTest::newRow("fractional corner") << 1000.5f;
}

void TstChartview::handleDragStaysOnItsSideAndReportsChangesOnly()
{
    QFETCH(float, lpfFreq);
    auto chart = shownChart();
    QVERIFY(chart);
    EQ_Data data = flatBands(0);
    data.hpfFreq = 80;
    data.lpfFreq = lpfFreq;
    chart->setEqData(data);
    QList<GEQ_Param> reports;
    connect(chart.get(), &Chartview::valueChange, [&](GEQ_Param p) { reports.append(p); });
    press(chart.get(), handleOf(*chart, 0));
    QCOMPARE(Chartview::selectIndex, Chartview::HpfHandle);

    const float y = chart->gainToY(0);
    // To x = 0 clamps to 20 Hz and is reported; x = 10 is still 20 Hz and gives no report; 5000
    // and 10000 Hz both stop at the LPF corner, which is reported once as 1000; 500 Hz is reported
    // last.
    move(chart.get(), QPointF(0, y));
    move(chart.get(), QPointF(10, y));
    move(chart.get(), QPointF(chart->freqToX(5000), y));
    move(chart.get(), QPointF(chart->freqToX(10000), y));
    move(chart.get(), QPointF(chart->freqToX(500) + 0.4, y));
    QCOMPARE(reports.size(), 3);
    QCOMPARE(reports[0].freq, qint16(20));
    QCOMPARE(reports[1].freq, qint16(1000));
    QVERIFY2(std::abs(reports[2].freq - 500) <= 6, qPrintable(QString::number(reports[2].freq)));
    for (const GEQ_Param &report : reports)
        QCOMPARE(report.index, qint16(Chartview::HpfHandle));
    // Dragging the HPF handle into the LPF corner must not move that corner, fractional or not.
    QCOMPARE(chart->eqData().lpfFreq, lpfFreq);
}

void TstChartview::handleDragUsesLimitsWhenEnabled_data()
{
    QTest::addColumn<QVector<int>>("limits");
    QTest::addColumn<float>("hpfFreq");
    QTest::addColumn<int>("toX");
    QTest::addColumn<int>("reported");
    // A drag past the right edge is expected to stop at the last limit, 18000, and not at 20 kHz.
    QTest::newRow("lpf past the right edge") << QVector<int>{20, 1001, 4000, 18000} << 20.f << 700 << 18000;
    // x = 400 maps to about 20 * 10^(375 * 3 / 630), roughly 1221 Hz, below the HPF corner at
    // 5000, so the LPF stops at 5000.
    QTest::newRow("lpf stops at hpf") << QVector<int>{20, 8000, 1001, 20000} << 5000.f << 400 << 5000;
}

void TstChartview::handleDragUsesLimitsWhenEnabled()
{
    QFETCH(QVector<int>, limits);
    QFETCH(float, hpfFreq);
    QFETCH(int, toX);
    QFETCH(int, reported);
    auto chart = shownChart();
    QVERIFY(chart);
    EQ_Data data = flatBands(0);
    data.hpfFreq = hpfFreq;
    data.lpfFreq = 10000;
    chart->setEqData(data);
    chart->setFilterLimits(limits[0], limits[1], limits[2], limits[3]);
    chart->setFilterLimitsEnabled(true);
    QList<GEQ_Param> reports;
    connect(chart.get(), &Chartview::valueChange, [&](GEQ_Param p) { reports.append(p); });
    press(chart.get(), handleOf(*chart, 1));
    QCOMPARE(Chartview::selectIndex, Chartview::LpfHandle);
    // A handle moves only along the frequency axis, so y = 100 has no effect on the report.
    move(chart.get(), QPointF(toX, 100));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(int(reports[0].freq), reported);
    QCOMPARE(reports[0].index, qint16(Chartview::LpfHandle));
    QCOMPARE(chart->eqData().lpfFreq, float(reported));
}

void TstChartview::rightDragOfHandleAndMovesAfterReleaseDoNothing()
{
    auto chart = shownChart();
    QVERIFY(chart);
    EQ_Data data = flatBands(1);
    data.freq[0] = 5000;
    data.hpfFreq = 100;
    chart->setEqData(data);
    QList<GEQ_Param> reports;
    connect(chart.get(), &Chartview::valueChange, [&](GEQ_Param p) { reports.append(p); });

    // A right drag on a handle changes nothing and reports nothing, since right drags act only on
    // a band's Q.
    press(chart.get(), handleOf(*chart, 0), Qt::RightButton);
    move(chart.get(), handleOf(*chart, 0) + QPointF(40, 0), Qt::RightButton);
    QVERIFY(reports.isEmpty());
    QCOMPARE(chart->eqData().hpfFreq, 100.f);
    release(chart.get(), handleOf(*chart, 0), Qt::RightButton);

    press(chart.get(), markerOf(*chart, 0));
    release(chart.get(), markerOf(*chart, 0));
    // After the release, neither a plain hover nor a move with buttons held but no new press may
    // drag the band.
    move(chart.get(), QPointF(300, 40));
    move(chart.get(), QPointF(300, 40), Qt::LeftButton | Qt::RightButton);
    QVERIFY(reports.isEmpty());
    QCOMPARE(chart->eqData().freq[0], 5000.f);
}

QTEST_MAIN(TstChartview)
#include "tst_chartview.moc"
