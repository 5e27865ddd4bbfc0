/*
 * Exercises the music page over channel record 0 of AllData::param: the input-source combo, the
 * refresh from the record, an input source the combo cannot show, and the texts under the English
 * and Chinese catalogues. init resets the record to seven flat bands, 20–20000 cuts, phase 0,
 * input source 1 and input gain 0. It then opens the page through PageFixture, whose spy collects
 * the page's change notices, and cleanup closes the page. The band refresh is left to the band-EQ
 * page tests.
 */
#include "Chart/chartview.h"
#include "Show/musicwindows.h"
#include "share/alldata.h"
#include "share/protocol.h"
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

#include <memory>

using TestSupport::noticeList;
using TestSupport::setFlatBands;

namespace {

ChannelRecord &music()
{
    // Every helper and case here reads and writes this one shared record, index 0.
    return AllData::param.channel[0];
}

// Record 0 as the tests expect it before each case.
void resetMusicRecord()
{
    ChannelRecord &rec = music();
    // The record is default-constructed first, so fields not set below are cleared between cases.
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

void TestMusicWindows::inputSourceComboStoresSource()
{
    QComboBox *source = child<QComboBox>("comboBox_MusInput");
    // Source 1 sits at combo index 0, so Down moves to index 1 and stores source 2 with a single
    // input-source notice; each item is its source minus one.
    QTest::keyClick(source, Qt::Key_Down);
    QCOMPARE(int(music().inputSource), 2);
    QCOMPARE(noticeList(*spy).size(), 1);
    QCOMPARE(noticeList(*spy)[0].param, int(InputSourceParam));
    // Item 6, "ARC", is therefore source 7.
    QCOMPARE(source->itemText(6), QString("ARC"));
    // With source 2 chosen, neither the input-gain combo nor its label is visible.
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
    // Source 5 maps to combo index 4, and input gain 3 selects gain index 3.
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
    // The chart takes the cuts as its high-pass and low-pass frequencies, each with slope 6.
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
    // Source 0 would map to index -1, so the combo shows no item; the record keeps 0 and no notice
    // follows.
    music().inputSource = 0;
    page->updateFromData();

    QCOMPARE(child<QComboBox>("comboBox_MusInput")->currentIndex(), -1);
    QVERIFY(spy->isEmpty());
    QCOMPARE(int(music().inputSource), 0);
}

void TestMusicWindows::textsFollowLanguageChange()
{
    // Before any catalogue, the phase label shows its form text; under English it reads "Phase",
    // and under Chinese it shows the Chinese word for phase.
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
        // The gain combo's items are taken from the catalogue too.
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
