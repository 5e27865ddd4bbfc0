/*
 * Tests the SubwooferWindows page against channel record 4 of AllData::param, which sub() returns.
 * init resets that record and Chartview::selectIndex, then opens the page through PageFixture at
 * 714 by 541; cleanup closes it. The cases type into or slide the level, cut and delay rows, emit
 * the chart's handle reports, or refresh the page with updateFromData. They then check the stored
 * record, the paired line edit and slider, the chart's filter data, and the notices gathered in
 * the fixture's spy. Throughout, the low cut must stay at or below the high cut, and a low cut of
 * 20 draws a high-pass slope of 0 rather than 6.
 */
#include "Chart/chartview.h"
#include "Show/subwooferwindows.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/pagefixture.h"
#include "support/scopedcatalogue.h"
#include "support/testsupport.h"
#include "widgets/switchbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

using TestSupport::chartPoint;
using TestSupport::Notice;
using TestSupport::noticeList;
using TestSupport::setFlatBands;
using TestSupport::sendMouse;
using TestSupport::typeInto;

namespace {

ChannelRecord &sub()
{
    // Returns a reference, so the cases edit the record the page reads.
    return AllData::param.channel[4];
}

// Record 4 before each case: cuts 50..300 Hz, level 40, hidden microphone
// level 30, no delay.
void resetSubRecord()
{
    ChannelRecord &rec = sub();
    rec = ChannelRecord();
    // Flat bands at 1000, 2000 and 5000 Hz, so that band data never depends on an earlier case.
    setFlatBands(rec, {1000, 2000, 5000});
    rec.lowCut = 50;
    rec.highCut = 300;
    rec.volume = 40;
    rec.subMicVolume = 30;
    rec.delay = 0;
}

// The stored value a level-column field or slider edits.
int storedFor(const QString &row)
{
    const ChannelRecord &rec = sub();
    if (row == "SubVol")
        return rec.volume;
    if (row == "MicVol")
        return rec.subMicVolume;
    if (row == "Lcut")
        return rec.lowCut;
    if (row == "Hcut")
        return rec.highCut;
    // Any other row name, "Delay" included, gives the delay.
    return rec.delay;
}

} // namespace

class TestSubwooferWindows : public QObject, public PageFixture<SubwooferWindows>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedRowStoresClampedValue_data();
    void typedRowStoresClampedValue();
    void slidRowStoresValue_data();
    void slidRowStoresValue();
    void cutHandleReportKeepsCutsInOrder_data();
    void cutHandleReportKeepsCutsInOrder();
    void draggingHighPassToEdgeDrawsNoFilter();
    void refreshDrawsLowPassAtEveryHighCut();
    void microphoneRowStaysHiddenButFollowsRecord();
    void refreshShowsOwnRowsAndEmitsNothing();
    void textsFollowLanguageChange_data();
    void textsFollowLanguageChange();
};

void TestSubwooferWindows::init()
{
    // selectIndex is shared by every chart, so a handle selected in one case would otherwise carry
    // into the next.
    Chartview::selectIndex = -1;
    resetSubRecord();
    // openPage fails the init if the page cannot be set up.
    QVERIFY(openPage(new SubwooferWindows(nullptr), {714, 541}));
}

void TestSubwooferWindows::cleanup()
{
    closePage();
}

void TestSubwooferWindows::typedRowStoresClampedValue_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("param"); // 0: nothing announced

    // The level clamps to 0..80, and text that is not a whole number stores 0.
    QTest::newRow("level above range") << "SubVol"
                                       << "90" << 80 << "80" << int(LevelParam);
    QTest::newRow("level not an integer") << "SubVol"
                                          << "5a" << 0 << "0" << int(LevelParam);
    QTest::newRow("level negative") << "SubVol"
                                    << "-3" << 0 << "0" << int(LevelParam);
    QTest::newRow("level empty") << "SubVol"
                                 << "" << 0 << "0" << int(LevelParam);
    // Typing the stored value again sends nothing and leaves the text without reformatting.
    QTest::newRow("level unchanged") << "SubVol"
                                     << "40" << 40 << "40" << 0;
    // A unit suffix is accepted. The low cut clamps to 20 below and to the current high cut of 300
    // above. "150.5" is not read as 150 but ends at the minimum of 20.
    QTest::newRow("low cut") << "Lcut"
                             << "120Hz" << 120 << "120Hz" << int(LowCutParam);
    QTest::newRow("low cut above high cut") << "Lcut"
                                            << "500" << 300 << "300Hz" << int(LowCutParam);
    QTest::newRow("low cut below range") << "Lcut"
                                         << "10" << 20 << "20Hz" << int(LowCutParam);
    QTest::newRow("low cut with decimal point") << "Lcut"
                                                << "150.5" << 20 << "20Hz" << int(LowCutParam);
    QTest::newRow("low cut unchanged") << "Lcut"
                                       << "50" << 50 << "50" << 0;
    // The high cut clamps to the current low cut of 50 below and to 400 above.
    QTest::newRow("high cut below low cut") << "Hcut"
                                            << "10" << 50 << "50Hz" << int(HighCutParam);
    QTest::newRow("high cut above range") << "Hcut"
                                          << "1000" << 400 << "400Hz" << int(HighCutParam);
    QTest::newRow("high cut unchanged") << "Hcut"
                                        << "300" << 300 << "300" << 0;
    // The delay is typed in milliseconds and stored in tenths: 5.5 gives 55, 0.3 gives 3, and 5.57
    // drops its last digit to give 55.
    QTest::newRow("delay in ms") << "Delay"
                                 << "5.5" << 55 << "5.5ms" << int(DelayParam);
    QTest::newRow("delay below a millisecond") << "Delay"
                                               << "0.3" << 3 << "0.3ms" << int(DelayParam);
    QTest::newRow("delay finer digits dropped") << "Delay"
                                                << "5.57" << 55 << "5.5ms" << int(DelayParam);
    // Above 10 ms, even at a value too large for an integer, the delay stores 100. Negative or
    // digitless text stores 0.
    QTest::newRow("delay above range") << "Delay"
                                       << "12" << 100 << "10.0ms" << int(DelayParam);
    QTest::newRow("delay huge") << "Delay"
                                << "99999999999999999999" << 100 << "10.0ms" << int(DelayParam);
    QTest::newRow("delay negative") << "Delay"
                                    << "-2" << 0 << "0.0ms" << int(DelayParam);
    QTest::newRow("delay without digits") << "Delay"
                                          << "ms" << 0 << "0.0ms" << int(DelayParam);
    // Unlike the other rows, an unchanged delay is announced again and its text is reformatted.
    QTest::newRow("delay unchanged is sent again") << "Delay"
                                                   << "0" << 0 << "0.0ms" << int(DelayParam);
}

void TestSubwooferWindows::typedRowStoresClampedValue()
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, param);

    QLineEdit *edit = child<QLineEdit>("lineEdit_" + row);
    // typeInto replaces the field's text and finishes the edit, so the row's handlers run.
    typeInto(edit, typed);

    QCOMPARE(storedFor(row), stored);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(child<QSlider>("horizontalSlider_" + row)->value(), stored);
    // Exactly one notice for the row's parameter, or none when the row has 0.
    QCOMPARE(noticeList(*spy), (param ? QList<Notice>{{SubwooferModule, param, -1}} : QList<Notice>()));
    QVERIFY(sub().lowCut <= sub().highCut);

    // The chart mirrors the cuts: the high-pass sits at the low cut and the low-pass at the high
    // cut, with a slope of 6 except that a low cut of 20 has no high-pass slope.
    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    QCOMPARE(chart.hpfFreq, float(sub().lowCut));
    QCOMPARE(chart.lpfFreq, float(sub().highCut));
    QCOMPARE(chart.hpfSlope, sub().lowCut == 20 ? 0 : 6);
    QCOMPARE(chart.lpfSlope, 6);
}

void TestSubwooferWindows::slidRowStoresValue_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("param");

    // "Springs back" rows move a cut slider past the other cut, and the handler returns it to the
    // limit: a low cut slid to 350 ends at 300.
    QTest::newRow("level") << "SubVol" << 37 << 37 << "37" << int(LevelParam);
    QTest::newRow("delay") << "Delay" << 55 << 55 << "5.5ms" << int(DelayParam);
    QTest::newRow("delay to end") << "Delay" << 100 << 100 << "10.0ms" << int(DelayParam);
    QTest::newRow("low cut") << "Lcut" << 100 << 100 << "100Hz" << int(LowCutParam);
    QTest::newRow("low cut to start") << "Lcut" << 20 << 20 << "20Hz" << int(LowCutParam);
    QTest::newRow("low cut past high cut springs back") << "Lcut" << 350 << 300 << "300Hz" << int(LowCutParam);
    QTest::newRow("high cut past low cut springs back") << "Hcut" << 30 << 50 << "50Hz" << int(HighCutParam);
    QTest::newRow("high cut to end") << "Hcut" << 400 << 400 << "400Hz" << int(HighCutParam);
}

void TestSubwooferWindows::slidRowStoresValue()
{
    QFETCH(QString, row);
    QFETCH(int, moveTo);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, param);

    QSlider *slider = child<QSlider>("horizontalSlider_" + row);
    // setValue emits valueChanged at once, so the handlers have finished by the next line.
    slider->setValue(moveTo);

    QCOMPARE(storedFor(row), stored);
    QCOMPARE(slider->value(), stored);
    QCOMPARE(child<QLineEdit>("lineEdit_" + row)->text(), shown);
    // Even when the slider springs back, only one notice is sent.
    QCOMPARE(noticeList(*spy), (QList<Notice>{{SubwooferModule, param, -1}}));

    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    QCOMPARE(chart.hpfFreq, float(sub().lowCut));
    QCOMPARE(chart.lpfFreq, float(sub().highCut));
    QCOMPARE(chart.hpfSlope, sub().lowCut == 20 ? 0 : 6);
    QCOMPARE(chart.lpfSlope, 6);
}

void TestSubwooferWindows::cutHandleReportKeepsCutsInOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<int>("highCut");
    QTest::addColumn<int>("param");

    // The high-pass handle moves the low cut, clamped to the high cut; the low-pass handle moves
    // the high cut, clamped to the low cut and to 400. Index 3 or 150 changes nothing and sends
    // nothing.
    QTest::newRow("high-pass moved") << int(Chartview::HpfHandle) << 80 << 80 << 300 << int(LowCutParam);
    QTest::newRow("high-pass past low-pass") << int(Chartview::HpfHandle) << 350 << 300 << 300 << int(LowCutParam);
    QTest::newRow("low-pass moved") << int(Chartview::LpfHandle) << 250 << 50 << 250 << int(HighCutParam);
    QTest::newRow("low-pass past high-pass") << int(Chartview::LpfHandle) << 40 << 50 << 50 << int(HighCutParam);
    QTest::newRow("low-pass at the band's end") << int(Chartview::LpfHandle) << 20000 << 50 << 400 << int(HighCutParam);
    QTest::newRow("band the page lacks") << 3 << 500 << 50 << 300 << 0;
    QTest::newRow("unknown index") << 150 << 500 << 50 << 300 << 0;
}

void TestSubwooferWindows::cutHandleReportKeepsCutsInOrder()
{
    QFETCH(int, index);
    QFETCH(int, freq);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);
    QFETCH(int, param);
    // Band gain 2 is saved so the test can show that a cut report leaves it alone, although the
    // report carries a gain of 6.
    const int gain3 = sub().gain[2];

    GEQ_Param report;
    report.freq = qint16(freq);
    report.index = qint16(index);
    report.gain = 6;
    report.q = 2;
    // Emitting the chart's signal directly stands in for a handle drag.
    emit child<Chartview>("widget_EQ_View")->valueChange(report);

    QCOMPARE(sub().lowCut, lowCut);
    QCOMPARE(sub().highCut, highCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), lowCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), highCut);
    QCOMPARE(child<QLineEdit>("lineEdit_Lcut")->text(), QString("%1Hz").arg(lowCut));
    QCOMPARE(child<QLineEdit>("lineEdit_Hcut")->text(), QString("%1Hz").arg(highCut));
    QCOMPARE(int(sub().gain[2]), gain3);
    QCOMPARE(noticeList(*spy), (param ? QList<Notice>{{SubwooferModule, param, -1}} : QList<Notice>()));
    // The page never sets the low-pass slope; the refresh drew it at 6.
    QCOMPARE(child<Chartview>("widget_EQ_View")->eqData().lpfSlope, 6);
}

void TestSubwooferWindows::draggingHighPassToEdgeDrawsNoFilter()
{
    Chartview *chart = child<Chartview>("widget_EQ_View");
    // The press point is expected to hit the high-pass handle at the 50 Hz low cut; the drag ends
    // 30 px left of the 20 Hz point, past the chart's start.
    const QPoint handle = chartPoint(chart, 50, 0);
    const QPoint edge = chartPoint(chart, 20, 0) - QPoint(30, 0);
    sendMouse(chart, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(Chartview::selectIndex, Chartview::HpfHandle);
    for (int step = 1; step <= 4; ++step)
        sendMouse(chart, QEvent::MouseMove, handle + (edge - handle) * step / 4, Qt::NoButton, Qt::LeftButton);
    sendMouse(chart, QEvent::MouseButtonRelease, edge, Qt::LeftButton, Qt::NoButton);

    // Dragging past the start clamps the low cut to 20, which removes the high-pass slope.
    QCOMPARE(sub().lowCut, 20);
    QCOMPARE(child<QLineEdit>("lineEdit_Lcut")->text(), QString("20Hz"));
    QCOMPARE(chart->eqData().hpfSlope, 0);
    QCOMPARE(chart->eqData().lpfSlope, 6);
    QVERIFY(!spy->isEmpty());
    // The drag may send several notices, but each must be the low cut's.
    for (const Notice &n : noticeList(*spy))
        QCOMPARE(n, (Notice{SubwooferModule, LowCutParam, -1}));
}

// A mode file or the unit may leave a high cut the page's range never
// gives; the low-pass is drawn all the same.
void TestSubwooferWindows::refreshDrawsLowPassAtEveryHighCut()
{
    // 20000 lies beyond the slider's 400 maximum, yet the chart takes it unchanged, and a refresh
    // sends no notice.
    sub().highCut = 20000;
    page->updateFromData();
    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    QCOMPARE(chart.lpfFreq, 20000.0f);
    QCOMPARE(chart.lpfSlope, 6);
    QVERIFY(spy->isEmpty());
}

void TestSubwooferWindows::microphoneRowStaysHiddenButFollowsRecord()
{
    // The microphone row and its container stay hidden, while the four other rows show.
    for (const char *name : {"widget_3", "horizontalSlider_MicVol", "label_MicVol", "lineEdit_MicVol"})
        QVERIFY2(!child<QWidget>(name)->isVisible(), name);
    for (const char *name : {"lineEdit_SubVol", "lineEdit_Lcut", "lineEdit_Hcut", "lineEdit_Delay"})
        QVERIFY2(child<QWidget>(name)->isVisible(), name);
    QCOMPARE(child<QLineEdit>("lineEdit_MicVol")->text(), QString("30"));
    QCOMPARE(child<QSlider>("horizontalSlider_MicVol")->value(), 30);

    sub().subMicVolume = 65;
    // A refresh writes the hidden row's field and slider from subMicVolume all the same.
    page->updateFromData();
    QCOMPARE(child<QLineEdit>("lineEdit_MicVol")->text(), QString("65"));
    QCOMPARE(child<QSlider>("horizontalSlider_MicVol")->value(), 65);
    QVERIFY(!child<QWidget>("widget_3")->isVisible());

    // The row's handlers still store into the microphone level.
    child<QSlider>("horizontalSlider_MicVol")->setValue(12);
    QCOMPARE(int(sub().subMicVolume), 12);
    QCOMPARE(noticeList(*spy), (QList<Notice>{{SubwooferModule, SubMicLevelParam, -1}}));
}

// The bands' refresh is the band-EQ pages' own (tst_bandeqpages).
void TestSubwooferWindows::refreshShowsOwnRowsAndEmitsNothing()
{
    ChannelRecord &rec = sub();
    rec.lowCut = 20;
    rec.highCut = 400;
    rec.delay = 55;
    rec.volume = 71;
    // A phase of 1 shows as a checked switch.
    rec.phase = 1;
    page->updateFromData();

    QCOMPARE(child<QLineEdit>("lineEdit_Delay")->text(), QString("5.5ms"));
    QCOMPARE(child<QSlider>("horizontalSlider_Delay")->value(), 55);
    QCOMPARE(child<QLineEdit>("lineEdit_SubVol")->text(), QString("71"));
    QCOMPARE(child<QSlider>("horizontalSlider_SubVol")->value(), 71);
    QCOMPARE(child<QLineEdit>("lineEdit_Lcut")->text(), QString("20Hz"));
    QCOMPARE(child<QLineEdit>("lineEdit_Hcut")->text(), QString("400Hz"));
    QVERIFY(child<SwitchButton>("widget_Switch")->isChecked());

    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    QCOMPARE(chart.hpfSlope, 0);
    QCOMPARE(chart.lpfSlope, 6);
    QCOMPARE(chart.hpfFreq, 20.0f);
    QCOMPARE(chart.lpfFreq, 400.0f);
    // A refresh must not select a chart handle.
    QCOMPARE(Chartview::selectIndex, -1);
    // A refresh only shows values; it sends no notices.
    QVERIFY(spy->isEmpty());
}

void TestSubwooferWindows::textsFollowLanguageChange_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("texts"); // Lcut, Hcut, SubVol, Delay, Phase, EqSw

    QTest::newRow("Chinese") << ":/language/ch.qm"
                             << QStringList{"超低高通：", "超低低通：", "超低音量：", "延时：", "相位", "EQ-直通"};
    QTest::newRow("English") << ":/language/en.qm"
                             << QStringList{"Sub HP:", "Sub LP:", "Sub Vol:", "Delay:", "Phase", "EQ-BYPASS"};
}

void TestSubwooferWindows::textsFollowLanguageChange()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, texts);
    // Before any catalogue is installed, the label shows its construction text, which differs from
    // both rows' texts.
    QCOMPARE(child<QLabel>("label_Lcut")->text(), QString("高通："));

    QStringList shown;
    {
        // The catalogue stays installed only for this scope, so the texts are read inside it.
        ScopedCatalogue translator(catalogue);
        QVERIFY(translator.isLoaded());
        shown = QStringList{child<QLabel>("label_Lcut")->text(), child<QLabel>("label_Hcut")->text(),
            child<QLabel>("label_SubVol")->text(), child<QLabel>("label_Delay")->text(),
            child<QLabel>("label_Phase")->text(), child<QToolButton>("toolButton_EqSw")->text()};
        // The LS1 button keeps "LS" under either catalogue.
        QCOMPARE(child<QToolButton>("toolButton_LS1")->text(), QString("LS"));
    }
    QCOMPARE(shown, texts);
}

// A full QApplication, because the page is a widget.
QTEST_MAIN(TestSubwooferWindows)
#include "tst_subwooferwindows.moc"
