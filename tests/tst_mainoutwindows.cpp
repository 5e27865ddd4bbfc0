#include "Chart/chartview.h"
#include "Show/mainoutwindows.h"
#include "share/alldata.h"
#include "support/pagefixture.h"
#include "support/scopedcatalogue.h"
#include "support/testsupport.h"
#include "widgets/dslider.h"
#include "widgets/switchbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <memory>

using TestSupport::notices;
using TestSupport::setFlatBands;
using TestSupport::typeInto;


namespace {

ChannelRecord &mainOut()
{
    return AllData::param.channel[7];
}

// Record 7 before each case: main level 60, sends 10, 20, 30, nothing muted.
// Record 0 (music) carries marks the page must leave alone.
void resetRecords()
{
    ChannelRecord &rec = mainOut();
    rec = ChannelRecord();
    setFlatBands(rec, {100, 300, 1000, 3000, 10000});
    rec.volume = 5;
    rec.mainVolume = 60;
    rec.mainSend[0] = 10;
    rec.mainSend[1] = 20;
    rec.mainSend[2] = 30;
    ChannelRecord &music = AllData::param.channel[0];
    music = ChannelRecord();
    music.volume = 11;
    music.mainSend[0] = 12;
}

int storedFor(const QString &row)
{
    const ChannelRecord &rec = mainOut();
    if (row == "Main")
        return rec.mainVolume;
    if (row == "MusVol")
        return rec.mainSend[0];
    if (row == "MicVol")
        return rec.mainSend[1];
    return rec.mainSend[2];
}

} // namespace

class TestMainOutWindows : public QObject, public PageFixture<MainOutWindows>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void levelRowStoresClampedValue_data();
    void levelRowStoresClampedValue();
    void muteSwitchStores127Or0_data();
    void muteSwitchStores127Or0();
    void bandEditsAnnounceTheirBand_data();
    void bandEditsAnnounceTheirBand();
    void chartReportBeyondFifthBandIsIgnored_data();
    void chartReportBeyondFifthBandIsIgnored();
    void switchesStayHiddenButFollowRecord();
    void refreshShowsImageAndEmitsNothing();
    void textsFollowLanguageChange_data();
    void textsFollowLanguageChange();
};

void TestMainOutWindows::init()
{
    Chartview::selectIndex = -1;
    resetRecords();
    QVERIFY(openPage(new MainOutWindows(nullptr), {1171, 792}));
}

void TestMainOutWindows::cleanup()
{
    closePage();
}

void TestMainOutWindows::levelRowStoresClampedValue_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("slide");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("notice"); // empty: nothing announced

    QTest::newRow("main typed above range") << "Main" << false << "95" << 80 << "80" << "8,1,-1";
    QTest::newRow("main typed unchanged") << "Main" << false << "60" << 60 << "60" << "";
    QTest::newRow("main typed letters") << "Main" << false << "abc" << 0 << "0" << "8,1,-1";
    QTest::newRow("main typed empty") << "Main" << false << "" << 0 << "0" << "8,1,-1";
    QTest::newRow("main typed negative") << "Main" << false << "-7" << 0 << "0" << "8,1,-1";
    QTest::newRow("main typed decimal") << "Main" << false << "12.5" << 0 << "0" << "8,1,-1";
    QTest::newRow("main slid") << "Main" << true << "44" << 44 << "44" << "8,1,-1";
    QTest::newRow("music send typed") << "MusVol" << false << "45" << 45 << "45" << "8,5,-1";
    QTest::newRow("music send slid") << "MusVol" << true << "33" << 33 << "33" << "8,5,-1";
    QTest::newRow("microphone send typed") << "MicVol" << false << "80" << 80 << "80" << "8,6,-1";
    QTest::newRow("microphone send slid") << "MicVol" << true << "0" << 0 << "0" << "8,6,-1";
    QTest::newRow("effect send typed unchanged") << "EffVol" << false << "30" << 30 << "30" << "";
    QTest::newRow("effect send slid") << "EffVol" << true << "80" << 80 << "80" << "8,7,-1";
}

void TestMainOutWindows::levelRowStoresClampedValue()
{
    QFETCH(QString, row);
    QFETCH(bool, slide);
    QFETCH(QString, input);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, notice);

    QLineEdit *edit = child<QLineEdit>("lineEdit_" + row);
    QSlider *slider = child<QSlider>("horizontalSlider_" + row);
    if (slide)
        slider->setValue(input.toInt());
    else
        typeInto(edit, input);

    QCOMPARE(storedFor(row), stored);
    QCOMPARE(slider->value(), stored);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(notices(*spy), notice.isEmpty() ? QStringList() : QStringList{notice});
    // The main output keeps its levels in its own record only.
    QCOMPARE(int(mainOut().volume), 5);
    QCOMPARE(int(AllData::param.channel[0].volume), 11);
    QCOMPARE(int(AllData::param.channel[0].mainSend[0]), 12);
}

void TestMainOutWindows::muteSwitchStores127Or0_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("notice");

    QTest::newRow("left") << "LeftMute" << "8,2,-1";
    QTest::newRow("right") << "RightMute" << "8,3,-1";
}

void TestMainOutWindows::muteSwitchStores127Or0()
{
    QFETCH(QString, side);
    QFETCH(QString, notice);
    const quint8 &stored = side == "LeftMute" ? mainOut().leftMute : mainOut().rightMute;
    const quint8 &other = side == "LeftMute" ? mainOut().rightMute : mainOut().leftMute;

    // The switch is hidden; its report stands for a press.
    SwitchButton *mute = child<SwitchButton>("widget_Switch_" + side);
    emit mute->checkedChanged(true);
    QCOMPARE(int(stored), 127);
    emit mute->checkedChanged(true);
    QCOMPARE(int(stored), 127);
    emit mute->checkedChanged(false);
    QCOMPARE(int(stored), 0);
    QCOMPARE(int(other), 0);
    QCOMPARE(notices(*spy), (QStringList{notice, notice, notice}));
}

void TestMainOutWindows::bandEditsAnnounceTheirBand_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("notice");

    QTest::newRow("fifth band Q typed") << "q5" << "8,4,4";
    QTest::newRow("fourth band gain typed") << "gain4" << "8,4,3";
    QTest::newRow("first band frequency typed") << "freq1" << "8,4,0";
    QTest::newRow("fifth band fader") << "fader5" << "8,4,4";
    QTest::newRow("fifth band type button") << "type5" << "8,4,4";
    QTest::newRow("fifth band chart drag") << "drag5" << "8,4,4";
    QTest::newRow("EQ bypass") << "bypass" << "8,4,0";
    QTest::newRow("EQ reset") << "reset" << "8,16,-1";
    QTest::newRow("phase") << "phase" << "8,9,-1";
}

void TestMainOutWindows::bandEditsAnnounceTheirBand()
{
    QFETCH(QString, action);
    QFETCH(QString, notice);
    const ChannelRecord &rec = mainOut();

    if (action == "q5") {
        typeInto(child<QLineEdit>("lineEdit_q5"), "4.2");
        QCOMPARE(int(rec.q[4]), 42);
        QCOMPARE(child<Chartview>("widget_EQ_View")->eqData().q[4], 4.2f);
    } else if (action == "gain4") {
        typeInto(child<QLineEdit>("lineEdit_gain4"), "-1.1");
        QCOMPARE(int(rec.gain[3]), 84);
        QCOMPARE(child<QLineEdit>("lineEdit_gain4")->text(), QString("-1.1dB"));
    } else if (action == "freq1") {
        typeInto(child<QLineEdit>("lineEdit_f1"), "25000");
        QCOMPARE(rec.freq[0], 20000);
    } else if (action == "fader5") {
        child<DSlider>("verticalSlider_f5")->setValue(0);
        QCOMPARE(int(rec.gain[4]), 0);
        QCOMPARE(child<QLineEdit>("lineEdit_gain5")->text(), QString("-18.0dB"));
    } else if (action == "type5") {
        QTest::mouseClick(child<QToolButton>("toolButton_LS5"), Qt::LeftButton);
        QCOMPARE(int(rec.type[4]), 1);
        QVERIFY(child<QToolButton>("toolButton_LS5")->styleSheet().contains("62 , 255"));
        QVERIFY(child<QToolButton>("toolButton_p5")->styleSheet().contains("62 , 100"));
    } else if (action == "drag5") {
        GEQ_Param report;
        report.gain = 3;
        report.q = 2;
        report.freq = 12000;
        report.index = 4;
        emit child<Chartview>("widget_EQ_View")->valueChange(report);
        QCOMPARE(rec.freq[4], 12000);
        QCOMPARE(int(rec.gain[4]), 105);
        QCOMPARE(int(rec.q[4]), 20);
        QCOMPARE(child<QLineEdit>("lineEdit_f5")->text(), QString("12000Hz"));
    } else if (action == "bypass") {
        QTest::mouseClick(child<QToolButton>("toolButton_EqSw"), Qt::LeftButton);
        QCOMPARE(int(rec.eqSwitch), 1);
    } else if (action == "reset") {
        QTest::mouseClick(child<QToolButton>("toolButton_reset"), Qt::LeftButton);
    } else {
        emit child<SwitchButton>("widget_Switch")->checkedChanged(true);
        QCOMPARE(int(rec.phase), 1);
    }
    QCOMPARE(notices(*spy), QStringList{notice});
}

void TestMainOutWindows::chartReportBeyondFifthBandIsIgnored_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("sixth band") << 5;
    QTest::newRow("high-pass handle") << int(Chartview::HpfHandle);
    QTest::newRow("low-pass handle") << int(Chartview::LpfHandle);
    QTest::newRow("negative") << -1;
}

void TestMainOutWindows::chartReportBeyondFifthBandIsIgnored()
{
    QFETCH(int, index);
    const ChannelRecord before = mainOut();
    GEQ_Param report;
    report.gain = 6;
    report.q = 3;
    report.freq = 300;
    report.index = qint16(index);
    emit child<Chartview>("widget_EQ_View")->valueChange(report);

    QVERIFY(spy->isEmpty());
    for (int b = 0; b < ChannelRecord::MaxBands; ++b) {
        QCOMPARE(mainOut().gain[b], before.gain[b]);
        QCOMPARE(mainOut().freq[b], before.freq[b]);
        QCOMPARE(mainOut().q[b], before.q[b]);
    }
    QCOMPARE(mainOut().lowCut, before.lowCut);
    QCOMPARE(mainOut().highCut, before.highCut);
}

void TestMainOutWindows::switchesStayHiddenButFollowRecord()
{
    for (const char *cell : {"widget_6", "widget_10", "widget_11"})
        QVERIFY2(!child<QWidget>(cell)->isVisible(), cell);
    QVERIFY(child<QWidget>("widget_7")->isVisible());
    QVERIFY(child<QWidget>("widget_7")->width() >= 100);
    for (int n = 1; n <= 5; ++n)
        QVERIFY(child<QLineEdit>(QString("lineEdit_q%1").arg(n))->isVisible());

    mainOut().phase = 1;
    mainOut().leftMute = 127;
    mainOut().rightMute = 5;
    page->updateFromData();
    QVERIFY(child<SwitchButton>("widget_Switch")->isChecked());
    QVERIFY(child<SwitchButton>("widget_Switch_LeftMute")->isChecked());
    QVERIFY(child<SwitchButton>("widget_Switch_RightMute")->isChecked());

    mainOut().leftMute = 0;
    page->updateFromData();
    QVERIFY(!child<SwitchButton>("widget_Switch_LeftMute")->isChecked());
    QVERIFY(spy->isEmpty());
    QCOMPARE(int(mainOut().rightMute), 5);
}

void TestMainOutWindows::refreshShowsImageAndEmitsNothing()
{
    ChannelRecord &rec = mainOut();
    rec.mainVolume = 71;
    rec.mainSend[0] = 1;
    rec.mainSend[1] = 2;
    rec.mainSend[2] = 3;
    rec.eqSwitch = 2;
    rec.gain[4] = 180;
    rec.q[4] = 200;
    rec.freq[4] = 16000;
    rec.type[4] = 2;
    page->updateFromData();

    QCOMPARE(child<QLineEdit>("lineEdit_Main")->text(), QString("71"));
    QCOMPARE(child<QSlider>("horizontalSlider_Main")->value(), 71);
    QCOMPARE(child<QLineEdit>("lineEdit_MusVol")->text(), QString("1"));
    QCOMPARE(child<QLineEdit>("lineEdit_MicVol")->text(), QString("2"));
    QCOMPARE(child<QSlider>("horizontalSlider_EffVol")->value(), 3);
    QCOMPARE(child<QLineEdit>("lineEdit_gain5")->text(), QString("+18.0dB"));
    QCOMPARE(child<DSlider>("verticalSlider_f5")->value(), 180);
    QCOMPARE(child<QLineEdit>("lineEdit_q5")->text(), QString("20"));
    QCOMPARE(child<QLineEdit>("lineEdit_f5")->text(), QString("16000Hz"));
    QVERIFY(child<QToolButton>("toolButton_HS5")->styleSheet().contains("62 , 255"));
    // A switch byte of 2 from the unit is bypass, drawn grey; one click opens the EQ.
    QVERIFY(child<QToolButton>("toolButton_EqSw")->styleSheet().contains("184, 183, 201"));

    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    QCOMPARE(chart.bandCount, 5);
    QCOMPARE(chart.hpfSlope, 0);
    QCOMPARE(chart.lpfSlope, 0);
    QCOMPARE(chart.freq[4], 16000.0f);
    QVERIFY(spy->isEmpty());

    QTest::mouseClick(child<QToolButton>("toolButton_EqSw"), Qt::LeftButton);
    QCOMPARE(int(rec.eqSwitch), 0);
}

void TestMainOutWindows::textsFollowLanguageChange_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("texts"); // Main, MusVol, MicVol, EffVol, LeftMute, RightMute, Switch, reset

    QTest::newRow("Chinese") << ":/language/ch.qm"
                             << QStringList{"主输出音量：",   "音乐派送音量:", "麦克风派送音量：", "效果派送音量：",
                                            "左静音",         "右静音",        "相位",             "EQ-复位"};
    QTest::newRow("English") << ":/language/en.qm"
                             << QStringList{"Main Vol:", "To Mus Vol:", "To Mic Vol:", "To Eff Vol:",
                                            "Left Mute", "Right Mute",  "Phase",       "EQ-Reset"};
}

void TestMainOutWindows::textsFollowLanguageChange()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, texts);
    QCOMPARE(child<QLabel>("label_Main")->text(), QString("主输出音量"));

    QStringList shown;
    {
        ScopedCatalogue translator(catalogue);
        QVERIFY(translator.isLoaded());
        for (const char *name : {"label_Main", "label_MusVol", "label_MicVol", "label_EffVol", "label_Switch_LeftMute",
                                 "label_Switch_RightMute", "label_Switch"})
            shown << child<QLabel>(name)->text();
        shown << child<QToolButton>("toolButton_reset")->text();
        QCOMPARE(child<QToolButton>("toolButton_HS5")->text(), QString("HS"));
    }
    QCOMPARE(shown, texts);
}

QTEST_MAIN(TestMainOutWindows)
#include "tst_mainoutwindows.moc"
