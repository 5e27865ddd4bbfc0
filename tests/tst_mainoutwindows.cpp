/*
 * Checks the main-output page against record 7 of AllData::param.channel. init resets the records,
 * clears Chartview::selectIndex and opens a fresh page through PageFixture, whose spy collects the
 * page's notices. Each case drives the page's rows, switches or refresh, then compares the record,
 * the widgets and the notices. Record 0 is seeded with marks the page must not change, so a write
 * to the wrong record shows up. The language case installs a catalogue for one scope and reads the
 * retranslated texts.
 */
#include "Chart/chartview.h"
#include "Show/mainoutwindows.h"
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

#include <memory>

using TestSupport::Notice;
using TestSupport::noticeList;
using TestSupport::setFlatBands;
using TestSupport::typeInto;


namespace {

ChannelRecord &mainOut()
{
    // Every check reads through this reference, so the reset and the page touch the same storage.
    return AllData::param.channel[7];
}

// Record 7 before each case: main level 60, sends 10, 20, 30, nothing muted.
// Record 0 (music) carries marks the page must leave alone.
void resetRecords()
{
    ChannelRecord &rec = mainOut();
    // Assigning a default record clears every field first, so no case inherits another case's
    // edits.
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

// Maps a row name to its field: Main to mainVolume, MusVol and MicVol to sends 0 and 1, and any
// other name (EffVol here) to send 2.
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
    void switchesStayHiddenButFollowRecord();
    void refreshShowsOwnRowsAndEmitsNothing();
    void textsFollowLanguageChange_data();
    void textsFollowLanguageChange();
};

void TestMainOutWindows::init()
{
    Chartview::selectIndex = -1;
    resetRecords();
    // A new parentless page for each case; if it cannot be opened, init fails and the case does
    // not run.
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
    QTest::addColumn<int>("param"); // 0: nothing announced

    // Typed values are clamped to 0..80, so 95 stores and shows 80; letters, an empty field, -7
    // and 12.5 all end as 0, and retyping the stored 60 announces nothing.
    QTest::newRow("main typed above range") << "Main" << false << "95" << 80 << "80" << int(LevelParam);
    QTest::newRow("main typed unchanged") << "Main" << false << "60" << 60 << "60" << 0;
    QTest::newRow("main typed letters") << "Main" << false << "abc" << 0 << "0" << int(LevelParam);
    QTest::newRow("main typed empty") << "Main" << false << "" << 0 << "0" << int(LevelParam);
    QTest::newRow("main typed negative") << "Main" << false << "-7" << 0 << "0" << int(LevelParam);
    QTest::newRow("main typed decimal") << "Main" << false << "12.5" << 0 << "0" << int(LevelParam);
    // A slider move announces as a typed value does, and the slider and edit always end showing
    // the stored value.
    QTest::newRow("main slid") << "Main" << true << "44" << 44 << "44" << int(LevelParam);
    QTest::newRow("music send typed") << "MusVol" << false << "45" << 45 << "45" << int(MusicSendParam);
    QTest::newRow("music send slid") << "MusVol" << true << "33" << 33 << "33" << int(MusicSendParam);
    QTest::newRow("microphone send typed") << "MicVol" << false << "80" << 80 << "80" << int(MicSendParam);
    QTest::newRow("microphone send slid") << "MicVol" << true << "0" << 0 << "0" << int(MicSendParam);
    // EffVol starts at 30, so typing 30 changes nothing and emits nothing.
    QTest::newRow("effect send typed unchanged") << "EffVol" << false << "30" << 30 << "30" << 0;
    QTest::newRow("effect send slid") << "EffVol" << true << "80" << 80 << "80" << int(EffectSendParam);
}

void TestMainOutWindows::levelRowStoresClampedValue()
{
    QFETCH(QString, row);
    QFETCH(bool, slide);
    QFETCH(QString, input);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, param);

    QLineEdit *edit = child<QLineEdit>("lineEdit_" + row);
    QSlider *slider = child<QSlider>("horizontalSlider_" + row);
    // setValue emits valueChanged just as a user drag would.
    if (slide)
        slider->setValue(input.toInt());
    else
        typeInto(edit, input);

    QCOMPARE(storedFor(row), stored);
    QCOMPARE(slider->value(), stored);
    QCOMPARE(edit->text(), shown);
    // Each change gives exactly one notice, for the main-output module with index -1; an unchanged
    // value gives none.
    QCOMPARE(noticeList(*spy), (param ? QList<Notice>{{MainOutModule, param, -1}} : QList<Notice>()));
    // The main output keeps its levels in its own record only.
    QCOMPARE(int(mainOut().volume), 5);
    QCOMPARE(int(AllData::param.channel[0].volume), 11);
    QCOMPARE(int(AllData::param.channel[0].mainSend[0]), 12);
}

void TestMainOutWindows::muteSwitchStores127Or0_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<int>("param");

    QTest::newRow("left") << "LeftMute" << int(LeftMuteParam);
    QTest::newRow("right") << "RightMute" << int(RightMuteParam);
}

void TestMainOutWindows::muteSwitchStores127Or0()
{
    QFETCH(QString, side);
    QFETCH(int, param);
    // References, so each read after an emit sees the record's current value.
    const quint8 &stored = side == "LeftMute" ? mainOut().leftMute : mainOut().rightMute;
    const quint8 &other = side == "LeftMute" ? mainOut().rightMute : mainOut().leftMute;

    // The switch is hidden; its report stands for a press.
    SwitchButton *mute = child<SwitchButton>("widget_Switch_" + side);
    emit mute->checkedChanged(true);
    QCOMPARE(int(stored), 127);
    // A repeated true still stores 127 and still sends a notice: three reports give three notices.
    emit mute->checkedChanged(true);
    QCOMPARE(int(stored), 127);
    emit mute->checkedChanged(false);
    QCOMPARE(int(stored), 0);
    // The other side's mute is never touched and stays 0.
    QCOMPARE(int(other), 0);
    const Notice notice{MainOutModule, param, -1};
    QCOMPARE(noticeList(*spy), (QList<Notice>{notice, notice, notice}));
}

void TestMainOutWindows::switchesStayHiddenButFollowRecord()
{
    // Some cells stay hidden; the switches inside the page are still set by updateFromData below.
    for (const char *cell : {"widget_6", "widget_10", "widget_11"})
        QVERIFY2(!child<QWidget>(cell)->isVisible(), cell);
    QVERIFY(child<QWidget>("widget_7")->isVisible());
    QVERIFY(child<QWidget>("widget_7")->width() >= 100);
    for (int n = 1; n <= 5; ++n)
        QVERIFY(child<QLineEdit>(QString("lineEdit_q%1").arg(n))->isVisible());

    mainOut().phase = 1;
    mainOut().leftMute = 127;
    // Any nonzero mute checks its switch: 5 checks it just as 127 does, and the refresh leaves 5
    // in the record.
    mainOut().rightMute = 5;
    page->updateFromData();
    QVERIFY(child<SwitchButton>("widget_Switch")->isChecked());
    QVERIFY(child<SwitchButton>("widget_Switch_LeftMute")->isChecked());
    QVERIFY(child<SwitchButton>("widget_Switch_RightMute")->isChecked());

    mainOut().leftMute = 0;
    page->updateFromData();
    QVERIFY(!child<SwitchButton>("widget_Switch_LeftMute")->isChecked());
    // Refreshing never announces, so the spy stays empty.
    QVERIFY(spy->isEmpty());
    QCOMPARE(int(mainOut().rightMute), 5);
}

// The bands' refresh is the band-EQ pages' own (tst_bandeqpages).
void TestMainOutWindows::refreshShowsOwnRowsAndEmitsNothing()
{
    ChannelRecord &rec = mainOut();
    rec.mainVolume = 71;
    rec.mainSend[0] = 1;
    rec.mainSend[1] = 2;
    rec.mainSend[2] = 3;
    page->updateFromData();

    QCOMPARE(child<QLineEdit>("lineEdit_Main")->text(), QString("71"));
    QCOMPARE(child<QSlider>("horizontalSlider_Main")->value(), 71);
    QCOMPARE(child<QLineEdit>("lineEdit_MusVol")->text(), QString("1"));
    QCOMPARE(child<QLineEdit>("lineEdit_MicVol")->text(), QString("2"));
    QCOMPARE(child<QSlider>("horizontalSlider_EffVol")->value(), 3);

    // After the refresh the chart shows both filter slopes at 0.
    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    QCOMPARE(chart.hpfSlope, 0);
    QCOMPARE(chart.lpfSlope, 0);
    QVERIFY(spy->isEmpty());
}

void TestMainOutWindows::textsFollowLanguageChange_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("texts"); // Main, MusVol, MicVol, EffVol, LeftMute, RightMute, Switch, reset

    QTest::newRow("Chinese") << ":/language/ch.qm"
                             << QStringList{"主输出音量：", "音乐派送音量:", "麦克风派送音量：", "效果派送音量：",
                                    "左静音", "右静音", "相位", "EQ-复位"};
    QTest::newRow("English") << ":/language/en.qm"
                             << QStringList{"Main Vol:", "To Mus Vol:", "To Mic Vol:", "To Eff Vol:", "Left Mute",
                                    "Right Mute", "Phase", "EQ-Reset"};
}

void TestMainOutWindows::textsFollowLanguageChange()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, texts);
    // With no catalogue installed, the label shows its source text, without the colon that both
    // catalogues add.
    QCOMPARE(child<QLabel>("label_Main")->text(), QString("主输出音量"));

    QStringList shown;
    {
        // The catalogue is installed only inside this block, so the texts are collected before it
        // goes.
        ScopedCatalogue translator(catalogue);
        QVERIFY(translator.isLoaded());
        for (const char *name : {"label_Main", "label_MusVol", "label_MicVol", "label_EffVol", "label_Switch_LeftMute",
                 "label_Switch_RightMute", "label_Switch"})
            shown << child<QLabel>(name)->text();
        shown << child<QToolButton>("toolButton_reset")->text();
        // HS is left as it is under both catalogues.
        QCOMPARE(child<QToolButton>("toolButton_HS5")->text(), QString("HS"));
    }
    QCOMPARE(shown, texts);
}

QTEST_MAIN(TestMainOutWindows)
#include "tst_mainoutwindows.moc"
