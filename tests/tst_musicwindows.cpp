#include "Chart/chartview.h"
#include "Show/musicwindows.h"
#include "share/alldata.h"
#include "support/pagefixture.h"
#include "support/scopedcatalogue.h"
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

    void cutEditStoresLimitedValue_data();
    void cutEditStoresLimitedValue();
    void handleDragMovesCut();
    void cutsNeverCross_data();
    void cutsNeverCross();
    void cutSlopesFollowEndStops();
    void inputSourceComboStoresSource();
    void refreshShowsOwnRowsAndEmitsNothing();
    void refreshKeepsUnknownInputSource();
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

void TestMusicWindows::cutEditStoresLimitedValue_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("param"); // 0: nothing announced

    // Cuts (20 and 20000 stored).
    QTest::newRow("low cut") << "lineEdit_LCut" << "500" << 500 << "500Hz" << 5;
    QTest::newRow("low cut unchanged") << "lineEdit_LCut" << "20" << 20 << "20" << 0;
    QTest::newRow("high cut") << "lineEdit_HCut" << "5000Hz" << 5000 << "5000Hz" << 6;
    QTest::newRow("high cut below range") << "lineEdit_HCut" << "5" << 20 << "20Hz" << 6;
}

void TestMusicWindows::cutEditStoresLimitedValue()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, param);

    QLineEdit *edit = child<QLineEdit>(field);
    typeInto(edit, typed);

    const bool low = field == "lineEdit_LCut";
    QCOMPARE(low ? music().lowCut : music().highCut, stored);
    QCOMPARE(child<QSlider>(low ? "horizontalSlider_Lcut" : "horizontalSlider_Hcut")->value(), stored);
    QCOMPARE(edit->text(), shown);

    // The chart shows what the field shows.
    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    QCOMPARE(low ? chart.hpfFreq : chart.lpfFreq, float(stored));

    if (param == 0)
        QVERIFY(spy->isEmpty());
    else
        QCOMPARE(noticeList(*spy), (QList<Notice>{{1, param, -1}}));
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

// The bands' refresh is the band-EQ pages' own (tst_bandeqpages).
void TestMusicWindows::refreshShowsOwnRowsAndEmitsNothing()
{
    ChannelRecord &rec = music();
    rec.lowCut = 150;
    rec.highCut = 9000;
    rec.phase = 1;
    rec.inputSource = 5;
    rec.inputGain = 3;
    page->updateFromData();

    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), 150);
    QCOMPARE(child<QLineEdit>("lineEdit_LCut")->text(), QString("150Hz"));
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), 9000);
    QCOMPARE(child<QLineEdit>("lineEdit_HCut")->text(), QString("9000Hz"));
    QCOMPARE(child<QComboBox>("comboBox_MusInput")->currentIndex(), 4);
    QCOMPARE(child<QComboBox>("comboBox_MusInputGain")->currentIndex(), 3);
    QCOMPARE(child<SwitchButton>("widget_Switch")->isChecked(), true);
    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    QCOMPARE(chart.hpfFreq, 150.0f);
    QCOMPARE(chart.lpfFreq, 9000.0f);
    QCOMPARE(chart.hpfSlope, 6);
    QCOMPARE(chart.lpfSlope, 6);
    QVERIFY(spy->isEmpty());

    // The refresh stored nothing.
    QCOMPARE(int(rec.inputSource), 5);
}

void TestMusicWindows::refreshKeepsUnknownInputSource()
{
    music().inputSource = 0;
    page->updateFromData();

    QCOMPARE(child<QComboBox>("comboBox_MusInput")->currentIndex(), -1);
    QVERIFY(spy->isEmpty());
    QCOMPARE(int(music().inputSource), 0);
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
