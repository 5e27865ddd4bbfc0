/*
 * Exercises the microphone page over channel record 1 of AllData::param: the mode combo, the
 * refresh from the record, the fixed form layout and the texts under the English and Chinese
 * catalogues. init resets the record to seven flat bands with 20–20000 cuts and clears the chart's
 * shared selected handle. It then opens the page through PageFixture, whose spy collects the
 * page's change notices; cleanup closes it. Each case changes the record or the widgets, then
 * checks the record, the widgets and the notices, which noticeList reduces to module, parameter
 * and band index.
 */
#include "Chart/chartview.h"
#include "Show/microphonewindows.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/pagefixture.h"
#include "support/scopedcatalogue.h"
#include "widgets/dslider.h"
#include "widgets/switchbutton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <memory>

using TestSupport::Notice;
using TestSupport::chartPoint;
using TestSupport::noticeList;
using TestSupport::setFlatBands;
using TestSupport::sendMouse;

namespace {

// Every helper and case here reads and writes this one shared record, index 1.
ChannelRecord &mic()
{
    return AllData::param.channel[1];
}

QByteArray micBytes()
{
    // A snapshot of the record's fields, used to prove that a refresh wrote nothing back.
    return TestSupport::recordFields(mic());
}

// Record 1 as the tests expect it before each case.
void resetMicRecord()
{
    ChannelRecord &rec = mic();
    // The record is default-constructed first, so fields not set below lose whatever the previous
    // case left in them.
    rec = ChannelRecord();
    setFlatBands(rec, {100, 200, 500, 1000, 2000, 5000, 10000});
    rec.lowCut = 20;
    rec.highCut = 20000;
}

} // namespace

class TestMicroPhoneWindows : public QObject, public PageFixture<MicroPhoneWindows>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void modeComboStoresMode();
    void refreshShowsOwnRowsAndEmitsNothing();
    void refreshKeepsOutOfRangeMode();
    void formHoldsItsWidgets();
    void textsFollowLanguageChange();

private:
    Chartview *chart() { return child<Chartview>("widget_EQ_View"); }
};

void TestMicroPhoneWindows::init()
{
    // selectIndex is static on Chartview and so outlives each page; -1 means no handle is
    // selected.
    Chartview::selectIndex = -1;
    resetMicRecord();
    QVERIFY(openPage(new MicroPhoneWindows(nullptr), {1200, 544}));
}

void TestMicroPhoneWindows::cleanup()
{
    closePage();
}

void TestMicroPhoneWindows::modeComboStoresMode()
{
    QComboBox *mode = child<QComboBox>("comboBox_MicMF");
    // The item already stored (the image changed without a refresh): nothing.
    mic().micMF = 1;
    // Down from index 0 reaches index 1, which equals the stored micMF, so the page emits no
    // notice.
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(mode->currentIndex(), 1);
    QVERIFY(spy->isEmpty());

    // The next Down stores 2 and emits one notice for the microphone module's mode parameter with
    // band -1, since the mode belongs to no band.
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(mode->currentText(), QString("2"));
    QCOMPARE(int(mic().micMF), 2);
    QCOMPARE(noticeList(*spy), (QList<Notice>{{MicrophoneModule, MicModeParam, -1}}));

    // A combo left without a choice (index -1) stores and announces nothing.
    mode->setCurrentIndex(-1);
    QCOMPARE(int(mic().micMF), 2);
    QCOMPARE(noticeList(*spy), (QList<Notice>{{MicrophoneModule, MicModeParam, -1}}));
}

// The bands' refresh is the band-EQ pages' own (tst_bandeqpages).
void TestMicroPhoneWindows::refreshShowsOwnRowsAndEmitsNothing()
{
    ChannelRecord &rec = mic();
    // Each value differs from the reset record, so every widget is seen to take it; selectIndex 3
    // shows that the refresh clears the selection.
    rec.lowCut = 80;
    rec.highCut = 12000;
    rec.micMF = 3;
    rec.phase = 1;
    Chartview::selectIndex = 3;
    const QByteArray before = micBytes();
    page->updateFromData();

    QCOMPARE(child<QLineEdit>("lineEdit_LCut")->text(), QString("80Hz"));
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), 80);
    QCOMPARE(child<QLineEdit>("lineEdit_HCut")->text(), QString("12000Hz"));
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), 12000);
    // micMF 3 selects combo index 3, and phase 1 turns the switch on.
    QCOMPARE(child<QComboBox>("comboBox_MicMF")->currentIndex(), 3);
    QVERIFY(child<SwitchButton>("widget_Switch")->isChecked());
    QCOMPARE(Chartview::selectIndex, -1);

    const EQ_Data &shownByChart = chart()->eqData();
    // The chart takes the cuts as its high-pass and low-pass frequencies, each with slope 6.
    QCOMPARE(shownByChart.hpfFreq, 80.0f);
    QCOMPARE(shownByChart.lpfFreq, 12000.0f);
    QCOMPARE(shownByChart.hpfSlope, 6);
    QCOMPARE(shownByChart.lpfSlope, 6);
    QVERIFY(spy->isEmpty());
    // The record bytes still equal the snapshot, so the refresh wrote nothing.
    QCOMPARE(micBytes(), before);

    // Both handles can be picked after a refresh.
    sendMouse(chart(), QEvent::MouseButtonPress, chartPoint(chart(), 12000, 0), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(Chartview::selectIndex, Chartview::LpfHandle);
    sendMouse(chart(), QEvent::MouseButtonRelease, chartPoint(chart(), 12000, 0), Qt::LeftButton, Qt::NoButton);
    sendMouse(chart(), QEvent::MouseButtonPress, chartPoint(chart(), 80, 0), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(Chartview::selectIndex, Chartview::HpfHandle);
    sendMouse(chart(), QEvent::MouseButtonRelease, chartPoint(chart(), 80, 0), Qt::LeftButton, Qt::NoButton);
    QVERIFY(spy->isEmpty());
}

void TestMicroPhoneWindows::refreshKeepsOutOfRangeMode()
{
    // 9 lies outside the combo's four items, so the refresh selects no item and the record keeps
    // 9.
    mic().micMF = 9;
    page->updateFromData();
    QComboBox *mode = child<QComboBox>("comboBox_MicMF");
    QCOMPARE(mode->currentIndex(), -1);
    QCOMPARE(int(mic().micMF), 9);
    QVERIFY(spy->isEmpty());

    // Any item chosen then is a change.
    QTest::keyClick(mode, Qt::Key_Down);
    // From index -1, Down selects index 0, "OFF", which stores 0.
    QCOMPARE(mode->currentIndex(), 0);
    QCOMPARE(int(mic().micMF), 0);
    QCOMPARE(noticeList(*spy), (QList<Notice>{{MicrophoneModule, MicModeParam, -1}}));
}

void TestMicroPhoneWindows::formHoldsItsWidgets()
{
    QCOMPARE(page->objectName(), QString("MicroPhoneWindows"));
    QComboBox *mode = child<QComboBox>("comboBox_MicMF");
    QCOMPARE(mode->count(), 4);
    const QStringList items{"OFF", "1", "2", "3"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(mode->itemText(i), items[i]);
    // Two pixels wider than first drawn, so that "麦克风低通：" shows whole.
    QCOMPARE(child<QWidget>("widget_3")->size(), QSize(183, 250));
    QCOMPARE(child<QWidget>("widget_4")->size(), QSize(600, 250));
    // Band slider f7 sits in widget_4 and the phase switch in widget_6.
    QCOMPARE(child<DSlider>("verticalSlider_f7")->parentWidget(), child<QWidget>("widget_4"));
    QCOMPARE(child<SwitchButton>("widget_Switch")->parentWidget(), child<QWidget>("widget_6"));

    // Values set on the sliders stay in their ranges, and the page, its guard
    // on, handles what the slider holds: the cuts at their ends are already
    // stored; the fader's 180 is stored and announced.
    QSlider *lowCut = child<QSlider>("horizontalSlider_Lcut");
    QSlider *highCut = child<QSlider>("horizontalSlider_Hcut");
    // 10 clamps to the minimum 20 and 30000 to the maximum 20000, both equal to the stored cuts,
    // so no cut notice follows. The fader's 500 clamps to 180, which is stored as band 0's gain
    // with one band notice.
    lowCut->setValue(10);
    QCOMPARE(lowCut->value(), 20);
    highCut->setValue(30000);
    QCOMPARE(highCut->value(), 20000);
    QCOMPARE(lowCut->minimum(), 20);
    QCOMPARE(highCut->maximum(), 20000);
    child<DSlider>("verticalSlider_f1")->setValue(500);
    QCOMPARE(child<DSlider>("verticalSlider_f1")->value(), 180);
    QCOMPARE(mic().lowCut, 20);
    QCOMPARE(mic().highCut, 20000);
    QCOMPARE(int(mic().gain[0]), 180);
    QCOMPARE(noticeList(*spy), (QList<Notice>{{MicrophoneModule, EqBandParam, 0}}));
}

void TestMicroPhoneWindows::textsFollowLanguageChange()
{
    // The form's own texts until the first language change.
    QCOMPARE(child<QLabel>("label_MicMF")->text(), QString("MIC FBE 模式："));
    QCOMPARE(child<QLabel>("label_Lcut")->text(), QString("麦克风高通"));
    QCOMPARE(child<QToolButton>("toolButton_reset")->text(), QString("复位"));
    QCOMPARE(child<QToolButton>("toolButton_EqSw")->text(), QString("均衡器开关"));

    {
        // While this catalogue is loaded the labels show its English texts; the later Chinese
        // catalogue adds a trailing colon to the cut labels, which the form's own texts lack.
        ScopedCatalogue english(":/language/en.qm");
        QVERIFY(english.isLoaded());
        QCOMPARE(child<QLabel>("label_gain")->text(), QString("Gain:"));
        QCOMPARE(child<QLabel>("label_type")->text(), QString("Type:"));
        QCOMPARE(child<QLabel>("label_Lcut")->text(), QString("Mic HP:"));
        QCOMPARE(child<QLabel>("label_Hcut")->text(), QString("Mic LP:"));
        QCOMPARE(child<QLabel>("label_MicMF")->text(), QString("MIC FBE Mode:"));
        QCOMPARE(child<QLabel>("label_Switch")->text(), QString("Phase"));
        QCOMPARE(child<QToolButton>("toolButton_reset")->text(), QString("EQ-Reset"));
        QCOMPARE(child<QToolButton>("toolButton_EqSw")->text(), QString("EQ-BYPASS"));
        QCOMPARE(child<QToolButton>("toolButton_LS7")->text(), QString("LS"));
        // The "OFF" item keeps its text under the English catalogue.
        QCOMPARE(child<QComboBox>("comboBox_MicMF")->itemText(0), QString("OFF"));
    }

    {
        ScopedCatalogue chinese(":/language/ch.qm");
        QVERIFY(chinese.isLoaded());
        QCOMPARE(child<QLabel>("label_Lcut")->text(), QString("麦克风高通："));
        QCOMPARE(child<QLabel>("label_Hcut")->text(), QString("麦克风低通："));
        QCOMPARE(child<QLabel>("label_MicMF")->text(), QString("MIC FBE 模式："));
        QCOMPARE(child<QLabel>("label_Switch")->text(), QString("相位"));
        QCOMPARE(child<QToolButton>("toolButton_EqSw")->text(), QString("EQ-直通"));
    }
}

QTEST_MAIN(TestMicroPhoneWindows)
#include "tst_microphonewindows.moc"
