#include "Chart/chartview.h"
#include "Show/musicwindows.h"
#include "share/alldata.h"
#include "support/pagefixture.h"
#include "support/scopedcatalogue.h"
#include "widgets/dslider.h"
#include "widgets/switchbutton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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
using TestSupport::typeInto;

namespace {

ChannelRecord &music()
{
    return AllData::param.channel[0];
}

// Record 0 as the tests expect it before each case.
void resetMusicRecord()
{
    ChannelRecord &rec = music();
    rec = ChannelRecord();
    setFlatBands(rec, {100, 200, 500, 1000, 2000, 5000, 10000});
    rec.eqSwitch = 0;
    rec.lowCut = 20;
    rec.highCut = 20000;
    rec.phase = 0;
    rec.inputSource = 1;
    rec.inputGain = 0;
}

} // namespace

class TestMusicWindows : public QObject, public PageFixture<MusicWindows>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldEditStoresLimitedValue_data();
    void fieldEditStoresLimitedValue();
    void faderMoveUpdatesFieldAndChart();
    void chartDragOfBandUpdatesWidgets();
    void handleDragMovesCut();
    void cutsNeverCross_data();
    void cutsNeverCross();
    void cutSlopesFollowEndStops();
    void typeButtonsStoreAndRestyle();
    void eqSwitchTogglesBypass();
    void resetAnnouncesOnly();
    void phaseSwitchStoresPhase();
    void inputSourceComboStoresSource();
    void refreshShowsImageAndEmitsNothing();
    void refreshSurvivesBadRecord();
    void lookupsFallBackToBandOne();
    void textsFollowLanguageChange();
};

void TestMusicWindows::init()
{
    resetMusicRecord();
    QVERIFY(openPage(new MusicWindows(nullptr), {1181, 541}));
}

void TestMusicWindows::cleanup()
{
    closePage();
}

void TestMusicWindows::fieldEditStoresLimitedValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("param"); // 0: nothing announced

    // Gain of band 3 (position 90 stored).
    QTest::newRow("gain above range") << "lineEdit_gain3" << "25" << 180 << "+18.0dB" << 4;
    QTest::newRow("gain below range") << "lineEdit_gain3" << "-30" << 0 << "-18.0dB" << 4;
    QTest::newRow("gain with unit") << "lineEdit_gain3" << "3dB" << 105 << "+3.0dB" << 4;
    QTest::newRow("gain decimal comma") << "lineEdit_gain3" << "3,5" << 180 << "+18.0dB" << 4;
    QTest::newRow("gain on grid") << "lineEdit_gain3" << "1.4" << 97 << "+1.4dB" << 4;
    QTest::newRow("gain negative on grid") << "lineEdit_gain3" << "-0.2" << 89 << "-0.2dB" << 4;
    QTest::newRow("gain between grid steps") << "lineEdit_gain3" << "-3.3" << 73 << "-3.3dB" << 4;
    QTest::newRow("gain not a number") << "lineEdit_gain3" << "abc" << 90 << "abc" << 0;
    QTest::newRow("gain unchanged") << "lineEdit_gain3" << "+0.1" << 90 << "+0.1" << 0;
    // Frequency of band 1 (100 Hz stored).
    QTest::newRow("freq with unit") << "lineEdit_f1" << "1000Hz" << 1000 << "1000Hz" << 4;
    QTest::newRow("freq with point") << "lineEdit_f1" << "1000.5" << 20 << "20Hz" << 4;
    QTest::newRow("freq beyond int") << "lineEdit_f1" << "99999999999" << 20 << "20Hz" << 4;
    QTest::newRow("freq above range") << "lineEdit_f1" << "99999" << 20000 << "20000Hz" << 4;
    QTest::newRow("freq negative") << "lineEdit_f1" << "-50" << 20 << "20Hz" << 4;
    QTest::newRow("freq unchanged") << "lineEdit_f1" << "100" << 100 << "100" << 0;
    // Q of band 5 (7 stored).
    QTest::newRow("q below range") << "lineEdit_q5" << "0.1" << 4 << "0.4" << 4;
    QTest::newRow("q above range") << "lineEdit_q5" << "25" << 200 << "20" << 4;
    QTest::newRow("q one decimal") << "lineEdit_q5" << "1.3" << 13 << "1.3" << 4;
    QTest::newRow("q two decimals") << "lineEdit_q5" << "2.35" << 23 << "2.35" << 4;
    QTest::newRow("q finer than stored") << "lineEdit_q5" << "0.45" << 4 << "0.45" << 4;
    QTest::newRow("q not a number") << "lineEdit_q5" << "x" << 4 << "0.4" << 4;
    QTest::newRow("q unchanged") << "lineEdit_q5" << "0.7" << 7 << "0.7" << 0;
    // Cuts (20 and 20000 stored).
    QTest::newRow("low cut") << "lineEdit_LCut" << "500" << 500 << "500Hz" << 5;
    QTest::newRow("low cut unchanged") << "lineEdit_LCut" << "20" << 20 << "20" << 0;
    QTest::newRow("high cut") << "lineEdit_HCut" << "5000Hz" << 5000 << "5000Hz" << 6;
    QTest::newRow("high cut below range") << "lineEdit_HCut" << "5" << 20 << "20Hz" << 6;
}

void TestMusicWindows::fieldEditStoresLimitedValue()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, param);

    QLineEdit *edit = child<QLineEdit>(field);
    typeInto(edit, typed);

    const int band = field.right(1).toInt() - 1;
    int value = 0;
    int expectedIndex = -1;
    if (field.startsWith("lineEdit_gain")) {
        value = music().gain[band];
        expectedIndex = band;
        QCOMPARE(child<DSlider>(QString("verticalSlider_f%1").arg(band + 1))->value(), stored);
    } else if (field.startsWith("lineEdit_f")) {
        value = music().freq[band];
        expectedIndex = band;
    } else if (field.startsWith("lineEdit_q")) {
        value = music().q[band];
        expectedIndex = band;
    } else if (field == "lineEdit_LCut") {
        value = music().lowCut;
        QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), stored);
    } else {
        value = music().highCut;
        QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), stored);
    }
    QCOMPARE(value, stored);
    QCOMPARE(edit->text(), shown);

    // The chart shows what the field shows.
    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    if (param == 4 && field.startsWith("lineEdit_gain"))
        QCOMPARE(chart.gain[band], shown.remove("dB").toFloat());
    else if (param == 4 && field.startsWith("lineEdit_f"))
        QCOMPARE(chart.freq[band], float(stored));
    else if (param == 4 && field.startsWith("lineEdit_q"))
        QCOMPARE(chart.q[band], shown.toFloat());
    else if (param == 5)
        QCOMPARE(chart.hpfFreq, float(stored));
    else if (param == 6)
        QCOMPARE(chart.lpfFreq, float(stored));

    const QList<Notice> sent = noticeList(*spy);
    if (param == 0) {
        QVERIFY(sent.isEmpty());
    } else {
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].module, 1);
        QCOMPARE(sent[0].param, param);
        QCOMPARE(sent[0].index, expectedIndex);
    }
}

void TestMusicWindows::faderMoveUpdatesFieldAndChart()
{
    DSlider *fader = child<DSlider>("verticalSlider_f2");
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(fader, Qt::Key_Up);

    QCOMPARE(int(music().gain[1]), 95);
    QCOMPARE(fader->value(), 95);
    QCOMPARE(child<QLineEdit>("lineEdit_gain2")->text(), QString("+1.0dB"));
    QCOMPARE(Chartview::selectIndex, 1);
    QCOMPARE(child<Chartview>("widget_EQ_View")->eqData().gain[1], 1.0f);
    const QList<Notice> sent = noticeList(*spy);
    QCOMPARE(sent.size(), 5);
    for (const Notice &n : sent) {
        QCOMPARE(n.module, 1);
        QCOMPARE(n.param, 4);
        QCOMPARE(n.index, 1);
    }
}

void TestMusicWindows::chartDragOfBandUpdatesWidgets()
{
    Chartview *chart = child<Chartview>("widget_EQ_View");
    // Band 4 sits at 1000 Hz, 0 dB; drag it to about 3000 Hz, +6 dB.
    drag(chart, chartPoint(chart, 1000, 0), chartPoint(chart, 3000, 6));

    const ChannelRecord &rec = music();
    QVERIFY2(std::abs(rec.freq[3] - 3000) < 60, qPrintable(QString::number(rec.freq[3])));
    QVERIFY2(std::abs(int(rec.gain[3]) - 120) <= 1, qPrintable(QString::number(rec.gain[3])));
    QCOMPARE(child<DSlider>("verticalSlider_f4")->value(), int(rec.gain[3]));
    QCOMPARE(child<QLineEdit>("lineEdit_f4")->text(), QString("%1Hz").arg(rec.freq[3]));
    const float shownGain = child<QLineEdit>("lineEdit_gain4")->text().remove("dB").toFloat();
    QCOMPARE(AllData::gainToPos(shownGain) / 2, int(rec.gain[3]) / 2);
    QCOMPARE(child<QLineEdit>("lineEdit_q4")->text(), QString("0.7"));
    QCOMPARE(int(rec.q[3]), 7);

    const QList<Notice> sent = noticeList(*spy);
    QVERIFY(!sent.isEmpty());
    for (const Notice &n : sent) {
        QCOMPARE(n.module, 1);
        QCOMPARE(n.param, 4);
        QCOMPARE(n.index, 3);
    }

    // A right drag changes the Q: 0.1 per pixel from the press point.
    spy->clear();
    const QPoint marker = chartPoint(chart, rec.freq[3], AllData::posToGain(rec.gain[3]));
    drag(chart, marker, marker + QPoint(15, 0), Qt::RightButton);
    QCOMPARE(int(music().q[3]), 22);
    QCOMPARE(child<QLineEdit>("lineEdit_q4")->text(), QString("2.2"));
    QVERIFY(!spy->isEmpty());
}

void TestMusicWindows::handleDragMovesCut()
{
    Chartview *chart = child<Chartview>("widget_EQ_View");
    drag(chart, chartPoint(chart, 20, 0), chartPoint(chart, 200, 0));

    const int lowCut = music().lowCut;
    QVERIFY2(std::abs(lowCut - 200) < 10, qPrintable(QString::number(lowCut)));
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), lowCut);
    QCOMPARE(child<QLineEdit>("lineEdit_LCut")->text(), QString("%1Hz").arg(lowCut));
    const QList<Notice> sent = noticeList(*spy);
    QVERIFY(!sent.isEmpty());
    for (const Notice &n : sent) {
        QCOMPARE(n.module, 1);
        QCOMPARE(n.param, 5);
        QCOMPARE(n.index, -1);
    }

    spy->clear();
    drag(chart, chartPoint(chart, 20000, 0) - QPoint(1, 0), chartPoint(chart, 5000, 0));
    const int highCut = music().highCut;
    QVERIFY2(std::abs(highCut - 5000) < 100, qPrintable(QString::number(highCut)));
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), highCut);
    QCOMPARE(child<QLineEdit>("lineEdit_HCut")->text(), QString("%1Hz").arg(highCut));
    QVERIFY(!spy->isEmpty());
    QCOMPARE(noticeList(*spy).last().param, 6);
}

void TestMusicWindows::cutsNeverCross_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<int>("highCut");

    // Low cut 200, high cut 2000 before each action.
    QTest::newRow("low cut typed above high") << "typeLow" << 5 << 2000 << 2000;
    QTest::newRow("high cut typed below low") << "typeHigh" << 6 << 200 << 200;
    QTest::newRow("low cut slider to its end") << "slideLow" << 5 << 2000 << 2000;
    QTest::newRow("high cut slider to its start") << "slideHigh" << 6 << 200 << 200;
    QTest::newRow("high-pass handle past low-pass") << "dragLow" << 5 << 2000 << 2000;
    QTest::newRow("low-pass handle past high-pass") << "dragHigh" << 6 << 200 << 200;
}

void TestMusicWindows::cutsNeverCross()
{
    QFETCH(QString, action);
    QFETCH(int, param);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);

    music().lowCut = 200;
    music().highCut = 2000;
    page->updateFromData();
    QVERIFY(spy->isEmpty());

    Chartview *chart = child<Chartview>("widget_EQ_View");
    if (action == "typeLow")
        typeInto(child<QLineEdit>("lineEdit_LCut"), "9000");
    else if (action == "typeHigh")
        typeInto(child<QLineEdit>("lineEdit_HCut"), "50");
    else if (action == "slideLow")
        QTest::keyClick(child<QSlider>("horizontalSlider_Lcut"), Qt::Key_End);
    else if (action == "slideHigh")
        QTest::keyClick(child<QSlider>("horizontalSlider_Hcut"), Qt::Key_Home);
    else if (action == "dragLow")
        drag(chart, chartPoint(chart, 200, 0), chartPoint(chart, 9000, 0));
    else
        drag(chart, chartPoint(chart, 2000, 0), chartPoint(chart, 50, 0));

    QCOMPARE(music().lowCut, lowCut);
    QCOMPARE(music().highCut, highCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), lowCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), highCut);
    QCOMPARE(child<QLineEdit>("lineEdit_LCut")->text(), QString("%1Hz").arg(lowCut));
    QCOMPARE(child<QLineEdit>("lineEdit_HCut")->text(), QString("%1Hz").arg(highCut));
    QVERIFY(!spy->isEmpty());
    QCOMPARE(noticeList(*spy).last().param, param);
}

void TestMusicWindows::cutSlopesFollowEndStops()
{
    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    QCOMPARE(chart.hpfSlope, 0);
    QCOMPARE(chart.lpfSlope, 0);
    typeInto(child<QLineEdit>("lineEdit_LCut"), "21");
    QCOMPARE(chart.hpfSlope, 6);
    typeInto(child<QLineEdit>("lineEdit_HCut"), "19999");
    QCOMPARE(chart.lpfSlope, 6);
    typeInto(child<QLineEdit>("lineEdit_LCut"), "20");
    QCOMPARE(chart.hpfSlope, 0);
    QCOMPARE(chart.hpfFreq, 20.0f);
    typeInto(child<QLineEdit>("lineEdit_HCut"), "20000");
    QCOMPARE(chart.lpfSlope, 0);
    QCOMPARE(chart.lpfFreq, 20000.0f);
    QCOMPARE(spy->size(), 4);
}

void TestMusicWindows::typeButtonsStoreAndRestyle()
{
    QToolButton *lowShelf = child<QToolButton>("toolButton_LS3");
    QTest::mouseClick(lowShelf, Qt::LeftButton);

    QCOMPARE(int(music().type[2]), 1);
    QVERIFY(lowShelf->styleSheet().contains("62 , 255"));
    QVERIFY(child<QToolButton>("toolButton_p3")->styleSheet().contains("62 , 100"));
    QVERIFY(child<QToolButton>("toolButton_HS3")->styleSheet().contains("62 , 100"));
    QVERIFY(child<QToolButton>("toolButton_p1")->styleSheet().contains("62 , 255"));
    QCOMPARE(noticeList(*spy).size(), 1);
    QCOMPARE(noticeList(*spy)[0].param, 4);
    QCOMPARE(noticeList(*spy)[0].index, 2);

    // The chosen button again: nothing.
    QTest::mouseClick(lowShelf, Qt::LeftButton);
    QCOMPARE(spy->size(), 1);

    QTest::mouseClick(child<QToolButton>("toolButton_HS7"), Qt::LeftButton);
    QCOMPARE(int(music().type[6]), 2);
    QCOMPARE(noticeList(*spy).last().index, 6);
    QCOMPARE(lowShelf->text(), QString("LS"));
}

void TestMusicWindows::eqSwitchTogglesBypass()
{
    QToolButton *eqSwitch = child<QToolButton>("toolButton_EqSw");
    QTest::mouseClick(eqSwitch, Qt::LeftButton);
    QCOMPARE(int(music().eqSwitch), 1);
    QVERIFY(eqSwitch->styleSheet().contains("rgb(41, 41, 252)"));
    QTest::mouseClick(eqSwitch, Qt::LeftButton);
    QCOMPARE(int(music().eqSwitch), 0);
    QVERIFY(eqSwitch->styleSheet().contains("rgb(184, 183, 201)"));
    QCOMPARE(spy->size(), 2);
    for (const Notice &n : noticeList(*spy)) {
        QCOMPARE(n.param, 4);
        QCOMPARE(n.index, 0);
    }

    // A switch byte of 2 from the unit shows grey; one click clears it.
    music().eqSwitch = 2;
    page->updateFromData();
    QVERIFY(eqSwitch->styleSheet().contains("rgb(184, 183, 201)"));
    QTest::mouseClick(eqSwitch, Qt::LeftButton);
    QCOMPARE(int(music().eqSwitch), 0);
}

void TestMusicWindows::resetAnnouncesOnly()
{
    const QByteArray before(reinterpret_cast<const char *>(&music()), sizeof(ChannelRecord));
    QTest::mouseClick(child<QToolButton>("toolButton_reset"), Qt::LeftButton);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&music()), sizeof(ChannelRecord)), before);
    QCOMPARE(noticeList(*spy).size(), 1);
    QCOMPARE(noticeList(*spy)[0].param, 16);
    QCOMPARE(noticeList(*spy)[0].index, -1);
}

void TestMusicWindows::phaseSwitchStoresPhase()
{
    SwitchButton *phase = child<SwitchButton>("widget_Switch");
    QTest::mouseClick(phase, Qt::LeftButton);
    QCOMPARE(int(music().phase), 1);
    QTest::mouseClick(phase, Qt::LeftButton);
    QCOMPARE(int(music().phase), 0);
    QCOMPARE(spy->size(), 2);
    QCOMPARE(noticeList(*spy)[0].param, 9);
    QCOMPARE(noticeList(*spy)[0].index, -1);
}

void TestMusicWindows::inputSourceComboStoresSource()
{
    QComboBox *source = child<QComboBox>("comboBox_MusInput");
    QTest::keyClick(source, Qt::Key_Down);
    QCOMPARE(int(music().inputSource), 2);
    QCOMPARE(noticeList(*spy).size(), 1);
    QCOMPARE(noticeList(*spy)[0].param, 17);
    QCOMPARE(source->itemText(6), QString("ARC"));
    QVERIFY(!child<QComboBox>("comboBox_MusInputGain")->isVisible());
    QVERIFY(!child<QLabel>("label_MusInputGain")->isVisible());
}

void TestMusicWindows::refreshShowsImageAndEmitsNothing()
{
    ChannelRecord &rec = music();
    for (int b = 0; b < 7; ++b) {
        rec.gain[b] = quint8(84 + b * 10);
        rec.q[b] = quint8(10 + b);
        rec.freq[b] = 300 + b * 1000;
        rec.type[b] = quint8(b % 3);
    }
    rec.q[6] = 2; // below the Q range: shown as 0.4
    rec.eqSwitch = 1;
    rec.lowCut = 150;
    rec.highCut = 9000;
    rec.phase = 1;
    rec.inputSource = 5;
    rec.inputGain = 3;
    page->updateFromData();

    for (int b = 0; b < 7; ++b) {
        const QString n = QString::number(b + 1);
        const float gain = (rec.gain[b] - 90) / 5.0f;
        QCOMPARE(child<QLineEdit>("lineEdit_gain" + n)->text(),
                 (gain >= 0 ? "+" : "") + QString::number(gain, 'f', 1) + "dB");
        QCOMPARE(child<DSlider>("verticalSlider_f" + n)->value(), int(rec.gain[b]));
        QCOMPARE(child<QLineEdit>("lineEdit_f" + n)->text(), QString("%1Hz").arg(rec.freq[b]));
        const char *kinds[3] = {"toolButton_p", "toolButton_LS", "toolButton_HS"};
        for (int t = 0; t < 3; ++t) {
            const bool chosen = child<QToolButton>(kinds[t] + n)->styleSheet().contains("62 , 255");
            QCOMPARE(chosen, t == b % 3);
        }
    }
    QCOMPARE(child<QLineEdit>("lineEdit_gain1")->text(), QString("-1.2dB"));
    QCOMPARE(child<QLineEdit>("lineEdit_q2")->text(), QString("1.1"));
    QCOMPARE(child<QLineEdit>("lineEdit_q7")->text(), QString("0.4"));
    QVERIFY(child<QToolButton>("toolButton_EqSw")->styleSheet().contains("rgb(41, 41, 252)"));
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), 150);
    QCOMPARE(child<QLineEdit>("lineEdit_LCut")->text(), QString("150Hz"));
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), 9000);
    QCOMPARE(child<QLineEdit>("lineEdit_HCut")->text(), QString("9000Hz"));
    QCOMPARE(child<QComboBox>("comboBox_MusInput")->currentIndex(), 4);
    QCOMPARE(child<QComboBox>("comboBox_MusInputGain")->currentIndex(), 3);
    QCOMPARE(child<SwitchButton>("widget_Switch")->isChecked(), true);
    QCOMPARE(Chartview::selectIndex, -1);
    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    QCOMPARE(chart.bandCount, 7);
    QCOMPARE(chart.gain[0], -1.2f);
    QCOMPARE(chart.freq[6], 6300.0f);
    QCOMPARE(chart.type[4], 1);
    QCOMPARE(chart.hpfFreq, 150.0f);
    QCOMPARE(chart.lpfFreq, 9000.0f);
    QCOMPARE(chart.hpfSlope, 6);
    QCOMPARE(chart.lpfSlope, 6);
    QVERIFY(spy->isEmpty());

    // The image is as it was: the refresh stored nothing.
    QCOMPARE(int(rec.q[6]), 2);
    QCOMPARE(int(rec.inputSource), 5);
}

void TestMusicWindows::refreshSurvivesBadRecord()
{
    ChannelRecord &rec = music();
    rec.bandCount = 1000;
    rec.type[0] = 7;
    rec.inputSource = 0;
    rec.gain[1] = 250;
    page->updateFromData();

    QCOMPARE(child<QComboBox>("comboBox_MusInput")->currentIndex(), -1);
    for (const char *name : {"toolButton_p1", "toolButton_LS1", "toolButton_HS1"})
        QVERIFY(child<QToolButton>(name)->styleSheet().contains("62 , 100"));
    QCOMPARE(child<DSlider>("verticalSlider_f2")->value(), 180);
    QVERIFY(spy->isEmpty());
    QCOMPARE(int(rec.gain[1]), 250);
    QCOMPARE(int(rec.inputSource), 0);
}

void TestMusicWindows::lookupsFallBackToBandOne()
{
    QCOMPARE(page->numToLineEdit_G(2), child<QLineEdit>("lineEdit_gain3"));
    QCOMPARE(page->numToToolBtn_S(20), child<QToolButton>("toolButton_HS7"));
    QCOMPARE(page->numToToolBtn_S(10), child<QToolButton>("toolButton_LS4"));
    QCOMPARE(page->numToLineEdit_G(7), child<QLineEdit>("lineEdit_gain1"));
    QCOMPARE(page->numToLineEdit_F(-1), child<QLineEdit>("lineEdit_f1"));
    QCOMPARE(page->numToLineEdit_Q(100), child<QLineEdit>("lineEdit_q1"));
    QCOMPARE(page->numToSlider_G(7), child<DSlider>("verticalSlider_f1"));
    QCOMPARE(page->numToToolBtn_S(21), child<QToolButton>("toolButton_p1"));

    // A band outside the page stores nothing.
    const QByteArray before(reinterpret_cast<const char *>(&music()), sizeof(ChannelRecord));
    page->onLineFinished_G(9);
    page->onLineFinished_F(7);
    page->onLineFinished_F(-1);
    page->onLineFinished_Q(7);
    page->onLineFinished_Q(-1);
    page->onToolBtnClicked_S(-3);
    page->onSliderMoved_G(7);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&music()), sizeof(ChannelRecord)), before);
    QVERIFY(spy->isEmpty());
}

void TestMusicWindows::textsFollowLanguageChange()
{
    QCOMPARE(child<QLabel>("label_Loudne")->text(), QString("Loudne"));
    QCOMPARE(child<QToolButton>("toolButton_reset")->text(), QString("复位"));
    QCOMPARE(child<QToolButton>("toolButton_EqSw")->text(), QString("均衡器开关"));

    {
        ScopedCatalogue english(":/language/en.qm");
        QVERIFY(english.isLoaded());
        QCOMPARE(child<QLabel>("label_gain")->text(), QString("Gain:"));
        QCOMPARE(child<QLabel>("label_Q")->text(), QString("Q:"));
        QCOMPARE(child<QLabel>("label_Loudne")->text(), QString("Phase"));
        QCOMPARE(child<QLabel>("label_Lcut")->text(), QString("Music HP"));
        QCOMPARE(child<QLabel>("label_Hcut")->text(), QString("Music LP"));
        QCOMPARE(child<QLabel>("label_MusInput")->text(), QString("Music Input:"));
        QCOMPARE(child<QGroupBox>("groupBox_MusInput")->title(), QString("Music Input"));
        QCOMPARE(child<QToolButton>("toolButton_reset")->text(), QString("EQ-Reset"));
        QCOMPARE(child<QToolButton>("toolButton_EqSw")->text(), QString("EQ-BYPASS"));
        QCOMPARE(child<QToolButton>("toolButton_HS4")->text(), QString("HS"));
        QCOMPARE(child<QComboBox>("comboBox_MusInputGain")->itemText(2), QString("3.8dB"));
    }

    {
        ScopedCatalogue chinese(":/language/ch.qm");
        QVERIFY(chinese.isLoaded());
        QCOMPARE(child<QLabel>("label_Loudne")->text(), QString("相位"));
        QCOMPARE(child<QLabel>("label_gain")->text(), QString("增益："));
        QCOMPARE(child<QToolButton>("toolButton_EqSw")->text(), QString("EQ-直通"));
    }
}

QTEST_MAIN(TestMusicWindows)
#include "tst_musicwindows.moc"
