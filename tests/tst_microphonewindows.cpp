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
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

using TestSupport::Notice;
using TestSupport::chartPoint;
using TestSupport::drag;
using TestSupport::noticeList;
using TestSupport::setFlatBands;
using TestSupport::sendMouse;
using TestSupport::typeInto;

namespace {

ChannelRecord &mic()
{
    return AllData::param.channel[1];
}

QByteArray micBytes()
{
    return QByteArray(reinterpret_cast<const char *>(&mic()), sizeof(ChannelRecord));
}

// Record 1 as the tests expect it before each case.
void resetMicRecord()
{
    ChannelRecord &rec = mic();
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

    void cutEditCleansAndHoldsCuts_data();
    void cutEditCleansAndHoldsCuts();
    void cutSliderStopsAtOtherCut_data();
    void cutSliderStopsAtOtherCut();
    void handleReportsMoveCuts_data();
    void handleReportsMoveCuts();
    void handleDragAnnouncesEveryStep();
    void modeComboStoresMode();
    void refreshShowsOwnRowsAndEmitsNothing();
    void refreshKeepsOutOfRangeMode();
    void formHoldsItsWidgets();
    void textsFollowLanguageChange();

private:
    Chartview *chart() { return child<Chartview>("widget_EQ_View"); }
    void refreshWithCuts(int lowCut, int highCut)
    {
        mic().lowCut = lowCut;
        mic().highCut = highCut;
        page->updateFromData();
        spy->clear();
    }

};

void TestMicroPhoneWindows::init()
{
    Chartview::selectIndex = -1;
    resetMicRecord();
    QVERIFY(openPage(new MicroPhoneWindows(nullptr), {1200, 544}));
}

void TestMicroPhoneWindows::cleanup()
{
    closePage();
}

void TestMicroPhoneWindows::cutEditCleansAndHoldsCuts_data()
{
    QTest::addColumn<int>("lowBefore");
    QTest::addColumn<int>("highBefore");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<int>("highCut");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("param"); // 0: nothing announced

    QTest::newRow("letters at the low end stop") << 20 << 20000 << "lineEdit_LCut" << "abc" << 20 << 20000 << "abc" << 0;
    QTest::newRow("letters with a low cut set") << 500 << 20000 << "lineEdit_LCut" << "abc" << 20 << 20000 << "20Hz" << 5;
    QTest::newRow("low cut with unit") << 20 << 20000 << "lineEdit_LCut" << "150Hz" << 150 << 20000 << "150Hz" << 5;
    QTest::newRow("low cut not an integer") << 500 << 20000 << "lineEdit_LCut" << "80.5" << 20 << 20000 << "20Hz" << 5;
    QTest::newRow("low cut above high cut") << 200 << 2000 << "lineEdit_LCut" << "9000" << 2000 << 2000 << "2000Hz" << 5;
    QTest::newRow("low cut unchanged") << 200 << 2000 << "lineEdit_LCut" << "200" << 200 << 2000 << "200" << 0;
    QTest::newRow("high cut above range") << 20 << 8000 << "lineEdit_HCut" << "30000" << 20 << 20000 << "20000Hz" << 6;
    QTest::newRow("high cut below low cut") << 200 << 2000 << "lineEdit_HCut" << "50" << 200 << 200 << "200Hz" << 6;
    QTest::newRow("high cut negative") << 20 << 2000 << "lineEdit_HCut" << "-5000" << 20 << 20 << "20Hz" << 6;
}

void TestMicroPhoneWindows::cutEditCleansAndHoldsCuts()
{
    QFETCH(int, lowBefore);
    QFETCH(int, highBefore);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);
    QFETCH(QString, shown);
    QFETCH(int, param);

    refreshWithCuts(lowBefore, highBefore);
    QLineEdit *edit = child<QLineEdit>(field);
    typeInto(edit, typed);

    QCOMPARE(mic().lowCut, lowCut);
    QCOMPARE(mic().highCut, highCut);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), lowCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), highCut);
    if (param == 0) {
        QVERIFY(spy->isEmpty());
        return;
    }
    QCOMPARE(noticeList(*spy), (QList<Notice>{{2, param, -1}}));
    // The chart's handle follows, with no filter drawn at an end stop.
    const EQ_Data &shownByChart = chart()->eqData();
    if (param == 5) {
        QCOMPARE(Chartview::selectIndex, Chartview::HpfHandle);
        QCOMPARE(shownByChart.hpfFreq, float(lowCut));
        QCOMPARE(shownByChart.hpfSlope, lowCut == 20 ? 0 : 6);
    } else {
        QCOMPARE(Chartview::selectIndex, Chartview::LpfHandle);
        QCOMPARE(shownByChart.lpfFreq, float(highCut));
        QCOMPARE(shownByChart.lpfSlope, highCut == 20000 ? 0 : 6);
    }
}

void TestMicroPhoneWindows::cutSliderStopsAtOtherCut_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<int>("highCut");

    // Low cut 200, high cut 2000 before each move.
    QTest::newRow("low cut one step") << "horizontalSlider_Lcut" << int(Qt::Key_Right) << 201 << 2000;
    QTest::newRow("low cut past high cut") << "horizontalSlider_Lcut" << int(Qt::Key_End) << 2000 << 2000;
    QTest::newRow("high cut one step") << "horizontalSlider_Hcut" << int(Qt::Key_Left) << 200 << 1999;
    QTest::newRow("high cut past low cut") << "horizontalSlider_Hcut" << int(Qt::Key_Home) << 200 << 200;
}

void TestMicroPhoneWindows::cutSliderStopsAtOtherCut()
{
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);

    refreshWithCuts(200, 2000);
    QTest::keyClick(child<QSlider>(slider), Qt::Key(key));

    const bool low = slider.endsWith("Lcut");
    QCOMPARE(mic().lowCut, lowCut);
    QCOMPARE(mic().highCut, highCut);
    QCOMPARE(child<QSlider>(slider)->value(), low ? lowCut : highCut);
    QCOMPARE(child<QLineEdit>(low ? "lineEdit_LCut" : "lineEdit_HCut")->text(),
             QString("%1Hz").arg(low ? lowCut : highCut));
    QCOMPARE(Chartview::selectIndex, low ? Chartview::HpfHandle : Chartview::LpfHandle);
    const EQ_Data &shownByChart = chart()->eqData();
    QCOMPARE(low ? shownByChart.hpfFreq : shownByChart.lpfFreq, float(low ? lowCut : highCut));
    QCOMPARE(noticeList(*spy), (QList<Notice>{{2, low ? 5 : 6, -1}}));
}

void TestMicroPhoneWindows::handleReportsMoveCuts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<int>("highCut");
    QTest::addColumn<int>("slope");
    QTest::addColumn<int>("param"); // 0: ignored

    // Low cut 200, high cut 2000 before each report.
    QTest::newRow("high-pass handle moved") << int(Chartview::HpfHandle) << 500 << 500 << 2000 << 6 << int(LowCutParam);
    QTest::newRow("high-pass handle at 20 Hz") << int(Chartview::HpfHandle) << 20 << 20 << 2000 << 0 << int(LowCutParam);
    QTest::newRow("high-pass handle onto low-pass") << int(Chartview::HpfHandle) << 2000 << 2000 << 2000 << 6 << int(LowCutParam);
    QTest::newRow("low-pass handle moved") << int(Chartview::LpfHandle) << 900 << 200 << 900 << 6 << int(HighCutParam);
    QTest::newRow("low-pass handle at 20 kHz") << int(Chartview::LpfHandle) << 20000 << 200 << 20000 << 0 << int(HighCutParam);
    QTest::newRow("low-pass handle past high-pass") << int(Chartview::LpfHandle) << 100 << 200 << 200 << 6 << int(HighCutParam);
    QTest::newRow("band beyond the page") << 7 << 500 << 200 << 2000 << 6 << 0;
    QTest::newRow("unknown index") << 150 << 500 << 200 << 2000 << 6 << 0;
}

void TestMicroPhoneWindows::handleReportsMoveCuts()
{
    QFETCH(int, index);
    QFETCH(int, freq);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);
    QFETCH(int, slope);
    QFETCH(int, param);

    refreshWithCuts(200, 2000);
    const QByteArray before = micBytes();
    GEQ_Param report;
    report.index = qint16(index);
    report.freq = qint16(freq);
    emit chart()->valueChange(report);

    if (param == 0) {
        QCOMPARE(micBytes(), before);
        QVERIFY(spy->isEmpty());
        return;
    }
    QCOMPARE(mic().lowCut, lowCut);
    QCOMPARE(mic().highCut, highCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), lowCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), highCut);
    QCOMPARE(child<QLineEdit>("lineEdit_LCut")->text(), QString("%1Hz").arg(lowCut));
    QCOMPARE(child<QLineEdit>("lineEdit_HCut")->text(), QString("%1Hz").arg(highCut));
    const EQ_Data &shownByChart = chart()->eqData();
    QCOMPARE(param == 5 ? shownByChart.hpfSlope : shownByChart.lpfSlope, slope);
    // A handle held at the other cut is put back there.
    if (lowCut == highCut)
        QCOMPARE(param == 5 ? shownByChart.hpfFreq : shownByChart.lpfFreq, float(lowCut));
    QCOMPARE(noticeList(*spy), (QList<Notice>{{2, param, -1}}));
}

void TestMicroPhoneWindows::handleDragAnnouncesEveryStep()
{
    drag(chart(), chartPoint(chart(), 20, 0), chartPoint(chart(), 300, 0));

    const int lowCut = mic().lowCut;
    QVERIFY2(std::abs(lowCut - 300) < 15, qPrintable(QString::number(lowCut)));
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), lowCut);
    QCOMPARE(child<QLineEdit>("lineEdit_LCut")->text(), QString("%1Hz").arg(lowCut));
    QCOMPARE(noticeList(*spy), (QList<Notice>{{2, 5, -1}, {2, 5, -1}, {2, 5, -1}, {2, 5, -1}}));
}

void TestMicroPhoneWindows::modeComboStoresMode()
{
    QComboBox *mode = child<QComboBox>("comboBox_MicMF");
    // The item already stored (the image changed without a refresh): nothing.
    mic().micMF = 1;
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(mode->currentIndex(), 1);
    QVERIFY(spy->isEmpty());

    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(mode->currentText(), QString("2"));
    QCOMPARE(int(mic().micMF), 2);
    QCOMPARE(noticeList(*spy), (QList<Notice>{{2, 7, -1}}));

    // A combo left without a choice (index -1) stores and announces nothing.
    mode->setCurrentIndex(-1);
    QCOMPARE(int(mic().micMF), 2);
    QCOMPARE(noticeList(*spy), (QList<Notice>{{2, 7, -1}}));
}

// The bands' refresh is the band-EQ pages' own (tst_bandeqpages).
void TestMicroPhoneWindows::refreshShowsOwnRowsAndEmitsNothing()
{
    ChannelRecord &rec = mic();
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
    QCOMPARE(child<QComboBox>("comboBox_MicMF")->currentIndex(), 3);
    QVERIFY(child<SwitchButton>("widget_Switch")->isChecked());
    QCOMPARE(Chartview::selectIndex, -1);

    const EQ_Data &shownByChart = chart()->eqData();
    QCOMPARE(shownByChart.hpfFreq, 80.0f);
    QCOMPARE(shownByChart.lpfFreq, 12000.0f);
    QCOMPARE(shownByChart.hpfSlope, 6);
    QCOMPARE(shownByChart.lpfSlope, 6);
    QVERIFY(spy->isEmpty());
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
    mic().micMF = 9;
    page->updateFromData();
    QComboBox *mode = child<QComboBox>("comboBox_MicMF");
    QCOMPARE(mode->currentIndex(), -1);
    QCOMPARE(int(mic().micMF), 9);
    QVERIFY(spy->isEmpty());

    // Any item chosen then is a change.
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(mode->currentIndex(), 0);
    QCOMPARE(int(mic().micMF), 0);
    QCOMPARE(noticeList(*spy), (QList<Notice>{{2, 7, -1}}));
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
    QCOMPARE(child<DSlider>("verticalSlider_f7")->parentWidget(), child<QWidget>("widget_4"));
    QCOMPARE(child<SwitchButton>("widget_Switch")->parentWidget(), child<QWidget>("widget_6"));

    // Values set on the sliders stay in their ranges, and the page, its guard
    // on, handles what the slider holds: the cuts at their ends are already
    // stored; the fader's 180 is stored and announced.
    QSlider *lowCut = child<QSlider>("horizontalSlider_Lcut");
    QSlider *highCut = child<QSlider>("horizontalSlider_Hcut");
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
    QCOMPARE(noticeList(*spy), (QList<Notice>{{2, 4, 0}}));
}

void TestMicroPhoneWindows::textsFollowLanguageChange()
{
    // The form's own texts until the first language change.
    QCOMPARE(child<QLabel>("label_MicMF")->text(), QString("MIC FBE 模式："));
    QCOMPARE(child<QLabel>("label_Lcut")->text(), QString("麦克风高通"));
    QCOMPARE(child<QToolButton>("toolButton_reset")->text(), QString("复位"));
    QCOMPARE(child<QToolButton>("toolButton_EqSw")->text(), QString("均衡器开关"));

    {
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
