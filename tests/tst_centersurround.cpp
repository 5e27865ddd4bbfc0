/*
 * Drives the centre and surround pages through PageFixture, which opens one page per case and
 * supplies page, spy and child<> lookups. The parameter image lives in the global AllData::param,
 * so init rebuilds it before every case and cleanup closes the page after it. Edits are checked by
 * snapshot: a test writes the expected byte into the image, takes paramImage(), restores the old
 * byte, acts on a widget, then compares the whole image. A stray write to any other byte therefore
 * fails too. Notices are read from the fixture's spy through noticeList.
 */
#include "Chart/chartview.h"
#include "Show/centerwindows.h"
#include "Show/surroundwindows.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/pagefixture.h"
#include "support/scopedcatalogue.h"
#include "widgets/dslider.h"
#include "widgets/switchbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <memory>

// The centre page (CentreModule, record 3, sends in records 0..2) and the
// surround page (SurroundModule, record 6): their level and send rows, their
// band edits on the three shown bands, what they hide, their refresh and texts.

using TestSupport::paramImage;
using TestSupport::Notice;
using TestSupport::noticeList;
using TestSupport::setFlatBands;
using TestSupport::typeInto;

namespace {

// The image as the tests expect it before each case.
void resetImage()
{
    // Starting from a default ParamBlock, each of the eight channel records gets level and send
    // bytes of 10, so every level row starts away from both ends of its 0..80 range. Records 3 and
    // 6 then get band frequencies of 100, 500, 1000, 4000 and 10000 Hz.
    AllData::param = ParamBlock();
    for (int r = 0; r < 8; ++r) {
        ChannelRecord &rec = AllData::param.channel[r];
        rec.volume = 10;
        rec.centerSend = 10;
        for (quint8 &send : rec.surroundSend)
            send = 10;
    }
    for (int r : {3, 6})
        setFlatBands(AllData::param.channel[r], {100, 500, 1000, 4000, 10000});
}

int moduleOf(const QString &page)
{
    // Any name other than "centre" counts as surround. The tests take a page's own record as
    // moduleOf(which) - 1.
    return page == "centre" ? CentreModule : SurroundModule;
}

// The byte a level row edits: "volume", "centerSend" or "surroundSend<n>".
quint8 &levelByte(int record, const QString &field)
{
    ChannelRecord &rec = AllData::param.channel[record];
    if (field == "volume")
        return rec.volume;
    if (field == "centerSend")
        return rec.centerSend;
    // Only the last character of the field is read as the send index, so n is a single digit:
    // "surroundSend2" gives index 2.
    return rec.surroundSend[field.right(1).toInt()];
}

QString sliderOf(const QString &edit)
{
    // This works on a copy because replace changes the string in place. For example,
    // "lineEdit_CenToMus" becomes "horizontalSlider_CenToMus".
    QString name = edit;
    return name.replace("lineEdit_", "horizontalSlider_");
}

} // namespace

class TestCenterSurround : public QObject, public PageFixture<ChannelPage>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedLevelIsClampedStoredAndAnnounced_data();
    void typedLevelIsClampedStoredAndAnnounced();
    void slidLevelIsStoredAndAnnounced_data();
    void slidLevelIsStoredAndAnnounced();
    void qEntryIsLogged_data();
    void qEntryIsLogged();
    void refreshShowsThreeBandsAndEmitsNothing_data();
    void refreshShowsThreeBandsAndEmitsNothing();
    void unusedControlsStayHidden_data();
    void unusedControlsStayHidden();
    void textsFollowLanguageChange_data();
    void textsFollowLanguageChange();

private:
    void open(const QString &which);
};

void TestCenterSurround::init()
{
    // selectIndex is static, so a value left by an earlier case would carry over. The refresh case
    // expects it still at -1 afterwards.
    Chartview::selectIndex = -1;
    resetImage();
}

void TestCenterSurround::cleanup()
{
    // Closing the page after each case means the next open builds a new one from the freshly reset
    // image.
    closePage();
}

void TestCenterSurround::open(const QString &which)
{
    ChannelPage *fresh = nullptr;
    if (which == "centre")
        fresh = new CenterWindows(nullptr);
    else
        fresh = new SurroundWindows(nullptr);
    // Pages are created without a parent and passed to openPage at 1203 by 549. If opening fails,
    // the QVERIFY records the failure and returns from open.
    QVERIFY(openPage(fresh, {1203, 549}));
}

void TestCenterSurround::typedLevelIsClampedStoredAndAnnounced_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("param"); // 0: nothing announced

    // Worked rows: typing "120" over 10 clamps to 80, stores it and announces LevelParam. An empty
    // entry and the non-numbers "5a", "-3" and "12.5" all store 0. When the clamped value equals
    // the stored byte, as with "90" over 80, nothing is stored or announced and the edit keeps the
    // typed "90".
    QTest::newRow("centre level above range")
        << "centre"
        << "lineEdit_Cen" << 3 << "volume" << 10 << "120" << 80 << "80" << int(LevelParam);
    QTest::newRow("centre level empty") << "centre"
                                        << "lineEdit_Cen" << 3 << "volume" << 10 << "" << 0 << "0" << int(LevelParam);
    QTest::newRow("centre level unchanged") << "centre"
                                            << "lineEdit_Cen" << 3 << "volume" << 80 << "90" << 80 << "90" << 0;
    QTest::newRow("music into centre") << "centre"
                                       << "lineEdit_CenToMus" << 0 << "centerSend" << 10 << "37" << 37 << "37"
                                       << int(MusicSendParam);
    QTest::newRow("microphone into centre, letters")
        << "centre"
        << "lineEdit_CenToMic" << 1 << "centerSend" << 10 << "5a" << 0 << "0" << int(MicSendParam);
    QTest::newRow("effect into centre, negative")
        << "centre"
        << "lineEdit_CenToEff" << 2 << "centerSend" << 10 << "-3" << 0 << "0" << int(EffectSendParam);
    QTest::newRow("surround level") << "surround"
                                    << "lineEdit_SurVol" << 6 << "volume" << 10 << "80" << 80 << "80"
                                    << int(LevelParam);
    QTest::newRow("music into surround above range")
        << "surround"
        << "lineEdit_Main" << 6 << "surroundSend0" << 60 << "95" << 80 << "80" << int(MusicSendParam);
    QTest::newRow("music into surround unchanged")
        << "surround"
        << "lineEdit_Main" << 6 << "surroundSend0" << 80 << "95" << 80 << "95" << 0;
    QTest::newRow("microphone into surround, fraction")
        << "surround"
        << "lineEdit_MusVol" << 6 << "surroundSend1" << 10 << "12.5" << 0 << "0" << int(MicSendParam);
    QTest::newRow("effect into surround")
        << "surround"
        << "lineEdit_MicVol" << 6 << "surroundSend2" << 10 << "33" << 33 << "33" << int(EffectSendParam);
}

void TestCenterSurround::typedLevelIsClampedStoredAndAnnounced()
{
    QFETCH(QString, which);
    QFETCH(QString, edit);
    QFETCH(int, record);
    QFETCH(QString, field);
    QFETCH(int, before);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, param);

    // The byte is set before opening so the page starts from it. The expected image is then taken
    // with the stored value written in. Finally the byte is put back, so only the typed edit can
    // change it.
    levelByte(record, field) = quint8(before);
    open(which);
    levelByte(record, field) = quint8(stored);
    const QByteArray expected = paramImage();
    levelByte(record, field) = quint8(before);

    typeInto(child<QLineEdit>(edit), typed);

    // The row writes its own byte and nothing else.
    QCOMPARE(paramImage(), expected);
    QCOMPARE(child<QLineEdit>(edit)->text(), shown);
    // The slider is capped at 80. It follows the stored value after an announced edit and stays on
    // the old value otherwise, so a before of 80 with "95" typed leaves it at 80.
    QCOMPARE(child<QSlider>(sliderOf(edit))->value(), qMin(param ? stored : before, 80));
    const QList<Notice> sent = noticeList(*spy);
    if (param == 0) {
        QVERIFY(sent.isEmpty());
    } else {
        // Each edit gives exactly one notice, naming the page's module and the row's parameter,
        // with index -1.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].module, moduleOf(which));
        QCOMPARE(sent[0].param, param);
        QCOMPARE(sent[0].index, -1);
    }
}

void TestCenterSurround::slidLevelIsStoredAndAnnounced_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("param");

    // Sliders stop at 80, so moving to 100 stores and shows 80, while moving to 0 stores 0.
    QTest::newRow("centre level") << "centre"
                                  << "lineEdit_Cen" << 3 << "volume" << 55 << 55 << int(LevelParam);
    QTest::newRow("music into centre") << "centre"
                                       << "lineEdit_CenToMus" << 0 << "centerSend" << 37 << 37 << int(MusicSendParam);
    QTest::newRow("microphone into centre") << "centre"
                                            << "lineEdit_CenToMic" << 1 << "centerSend" << 0 << 0 << int(MicSendParam);
    QTest::newRow("effect into centre past end")
        << "centre"
        << "lineEdit_CenToEff" << 2 << "centerSend" << 100 << 80 << int(EffectSendParam);
    QTest::newRow("surround level") << "surround"
                                    << "lineEdit_SurVol" << 6 << "volume" << 70 << 70 << int(LevelParam);
    QTest::newRow("music into surround") << "surround"
                                         << "lineEdit_Main" << 6 << "surroundSend0" << 1 << 1 << int(MusicSendParam);
    QTest::newRow("microphone into surround")
        << "surround"
        << "lineEdit_MusVol" << 6 << "surroundSend1" << 33 << 33 << int(MicSendParam);
    QTest::newRow("effect into surround past end")
        << "surround"
        << "lineEdit_MicVol" << 6 << "surroundSend2" << 100 << 80 << int(EffectSendParam);
}

void TestCenterSurround::slidLevelIsStoredAndAnnounced()
{
    QFETCH(QString, which);
    QFETCH(QString, edit);
    QFETCH(int, record);
    QFETCH(QString, field);
    QFETCH(int, moveTo);
    QFETCH(int, stored);
    QFETCH(int, param);

    open(which);
    // Here the page is opened first. After the snapshot the byte goes back to the image's 10,
    // which differs from every row's moveTo, so setValue is always a change and raises exactly one
    // notice.
    levelByte(record, field) = quint8(stored);
    const QByteArray expected = paramImage();
    levelByte(record, field) = 10;

    QSlider *slider = child<QSlider>(sliderOf(edit));
    slider->setValue(moveTo);

    QCOMPARE(paramImage(), expected);
    QCOMPARE(slider->value(), stored);
    QCOMPARE(child<QLineEdit>(edit)->text(), QString::number(stored));
    const QList<Notice> sent = noticeList(*spy);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].module, moduleOf(which));
    QCOMPARE(sent[0].param, param);
    QCOMPARE(sent[0].index, -1);

    // Keys move the slider one step at a time, each step announced.
    QTest::keyClick(slider, Qt::Key_Left);
    // From 55, a Left key stores 54 and the spy then holds two notices. At 0 the slider cannot go
    // lower, so the byte stays 0 and no second notice is sent.
    QCOMPARE(int(levelByte(record, field)), stored == 0 ? 0 : stored - 1);
    QCOMPARE(spy->size(), stored == 0 ? 1 : 2);
}

void TestCenterSurround::qEntryIsLogged_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("centre") << "centre";
    QTest::newRow("surround") << "surround";
}

// The two pages log each Q entry: guard and band, then the text and its Q
// twice. What the entry stores is the band-EQ pages' own (tst_bandeqpages).
void TestCenterSurround::qEntryIsLogged()
{
    QFETCH(QString, which);
    open(which);
    // Expected messages must be registered before typing emits them. The first pattern matches a
    // whole tagged line with a bracketed number; the second matches only the line's end.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^\\[Show/channelpage\\] \\[\\d+\\] onLineFinished_Q true 0$"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("onLineFinished_Q \"2.3\" 2.3 2.3$"));
    typeInto(child<QLineEdit>("lineEdit_q1"), "2.3");
    // Q is stored in tenths: "2.3" becomes 23 in q[0] of the page's own record.
    QCOMPARE(int(AllData::param.channel[moduleOf(which) - 1].q[0]), 23);
}

void TestCenterSurround::refreshShowsThreeBandsAndEmitsNothing_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("levelEdit");
    QTest::addColumn<QString>("sendEdit");

    QTest::newRow("centre") << "centre"
                            << "lineEdit_Cen"
                            << "lineEdit_CenToMic";
    QTest::newRow("surround") << "surround"
                              << "lineEdit_SurVol"
                              << "lineEdit_MusVol";
}

void TestCenterSurround::refreshShowsThreeBandsAndEmitsNothing()
{
    QFETCH(QString, which);
    QFETCH(QString, levelEdit);
    QFETCH(QString, sendEdit);

    open(which);
    ChannelRecord &rec = AllData::param.channel[moduleOf(which) - 1];
    // Each band gets distinct values: band b has gain byte 84 + 10b, Q byte 10 + b, frequency 300
    // + 1000b Hz and type b % 3. So bands 0..2 take types 0, 1 and 2.
    for (int b = 0; b < 5; ++b) {
        rec.gain[b] = quint8(84 + 10 * b);
        rec.q[b] = quint8(10 + b);
        rec.freq[b] = 300 + 1000 * b;
        rec.type[b] = quint8(b % 3);
    }
    rec.eqSwitch = 1;
    rec.phase = 1;
    rec.volume = 95; // above the rows' range, as the unit may report
    // The send row read back differs by page. The centre page uses record 1's centre send; the
    // surround page uses the surround record's second send.
    if (which == "centre")
        AllData::param.channel[1].centerSend = 42;
    else
        rec.surroundSend[1] = 42;
    // Refresh only reads, so the image taken here must be unchanged at the end.
    const QByteArray before = paramImage();

    page->updateFromData();

    const EQ_Data &chart = child<Chartview>("widget_EQ_View")->eqData();
    // The chart gets three bands and no high- or low-pass slope. Band 0's gain byte 84 shows as
    // -1.2 dB, band 2's Q byte 12 as "1.2" and its frequency as "2300Hz". Band 4's values are
    // still copied into the chart.
    QCOMPARE(chart.bandCount, 3);
    QCOMPARE(chart.gain[0], -1.2f);
    QCOMPARE(chart.freq[2], 2300.0f);
    QCOMPARE(chart.freq[4], 4300.0f); // copied, though not drawn
    QCOMPARE(chart.hpfSlope, 0);
    QCOMPARE(chart.lpfSlope, 0);
    QCOMPARE(child<QLineEdit>("lineEdit_gain1")->text(), QString("-1.2dB"));
    QCOMPARE(child<QLineEdit>("lineEdit_q3")->text(), QString("1.2"));
    QCOMPARE(child<QLineEdit>("lineEdit_f3")->text(), QString("2300Hz"));
    QCOMPARE(child<DSlider>("verticalSlider_f2")->value(), 94);
    QVERIFY(child<QLineEdit>("lineEdit_gain4")->text().isEmpty());
    // A type button counts as chosen when its style sheet holds the "62 , 255" fragment. Only
    // bands 1..3 show a choice, each matching type b % 3. So p1, LS2 and HS3 are chosen, and
    // nothing in bands 4 and 5 is.
    for (int b = 0; b < 5; ++b) {
        const char *kinds[3] = {"toolButton_p", "toolButton_LS", "toolButton_HS"};
        for (int t = 0; t < 3; ++t) {
            const bool chosen =
                child<QToolButton>(kinds[t] + QString::number(b + 1))->styleSheet().contains("62 , 255");
            QCOMPARE(chosen, b < 3 && t == b % 3);
        }
    }
    QVERIFY(child<QToolButton>("toolButton_EqSw")->styleSheet().contains("rgb(41, 41, 252)"));
    // The level edit shows the reported 95 while its slider stops at 80. The send of 42 appears in
    // both the edit and the slider.
    QCOMPARE(child<QLineEdit>(levelEdit)->text(), QString("95"));
    QCOMPARE(child<QSlider>(sliderOf(levelEdit))->value(), 80);
    QCOMPARE(child<QLineEdit>(sendEdit)->text(), QString("42"));
    QCOMPARE(child<QSlider>(sliderOf(sendEdit))->value(), 42);
    SwitchButton *phase = child<SwitchButton>("widget_Switch");
    // The phase switch follows the image but stays hidden, and the fourth and fifth band widgets
    // stay hidden too.
    QVERIFY(phase->isChecked());
    QVERIFY(!phase->isVisible());
    QVERIFY(!child<QWidget>("widget_eq4")->isVisible());
    QVERIFY(!child<QWidget>("widget_eq5")->isVisible());
    // A refresh selects no band and sends no notice.
    QCOMPARE(Chartview::selectIndex, -1);
    QVERIFY(spy->isEmpty());
    QCOMPARE(paramImage(), before);
}

void TestCenterSurround::unusedControlsStayHidden_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("centre") << "centre" << QStringList{"label_Phase", "widget_Switch", "widget_eq4", "widget_eq5"}
                            << QStringList{"widget_8", "lineEdit_q3", "horizontalSlider_CenToEff"};
    QTest::newRow("surround") << "surround" << QStringList{"widget_6", "widget_eq4", "widget_eq5"}
                              << QStringList{"widget_7", "lineEdit_q3", "horizontalSlider_MicVol"};
}

void TestCenterSurround::unusedControlsStayHidden()
{
    QFETCH(QString, which);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);

    open(which);
    // isHidden is true only for a widget hidden on its own, not for one merely inside a hidden
    // parent. isVisible also needs every ancestor to be shown.
    for (const QString &name : hidden)
        QVERIFY2(child<QWidget>(name)->isHidden(), qPrintable(name));
    for (const QString &name : shown)
        QVERIFY2(child<QWidget>(name)->isVisible(), qPrintable(name));
    // The band area is laid out at 310 by 250. The surround page also keeps widget_7 at least 100
    // pixels wide.
    QCOMPARE(child<QWidget>("widget_4")->size(), QSize(310, 250));
    if (which == "surround")
        QCOMPARE(child<QWidget>("widget_7")->width() >= 100, true);

    // The page never changes the phase: only a user press on the hidden switch could.
    page->updateFromData();
    // With the reset image, the refresh leaves the switch unchecked and sends nothing.
    QCOMPARE(child<SwitchButton>("widget_Switch")->isChecked(), false);
    QVERIFY(spy->isEmpty());
}

void TestCenterSurround::textsFollowLanguageChange_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("formText");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    // Each row gives the form's own text, then the text under the English catalogue and under the
    // Chinese one. The surround microphone row shows the Chinese catalogue adding "：" to the form
    // text. The type letters "LS" stay the same in all three.
    QTest::newRow("centre level") << "centre"
                                  << "label_Cen"
                                  << "中置音量："
                                  << "Cen Vol:"
                                  << "中置音量：";
    QTest::newRow("music into centre") << "centre"
                                       << "label_CenToMus"
                                       << "音乐音量："
                                       << "To Mus Vol:"
                                       << "派送到音乐音量：";
    QTest::newRow("microphone into centre") << "centre"
                                            << "label_CenToMic"
                                            << "麦克风音量："
                                            << "To Mic Vol:"
                                            << "派送到麦克风音量：";
    QTest::newRow("effect into centre") << "centre"
                                        << "label_CenToEff"
                                        << "效果音量："
                                        << "To Eff Vol:"
                                        << "派送到效果音量：";
    QTest::newRow("centre phase") << "centre"
                                  << "label_Phase"
                                  << "TextLabel"
                                  << "Phase"
                                  << "相位";
    QTest::newRow("centre gain") << "centre"
                                 << "label_gain"
                                 << "增益："
                                 << "Gain:"
                                 << "增益：";
    QTest::newRow("centre reset") << "centre"
                                  << "toolButton_reset"
                                  << "复位"
                                  << "EQ-Reset"
                                  << "EQ-复位";
    QTest::newRow("centre bypass") << "centre"
                                   << "toolButton_EqSw"
                                   << "均衡器开关"
                                   << "EQ-BYPASS"
                                   << "EQ-直通";
    QTest::newRow("centre type letters") << "centre"
                                         << "toolButton_LS2"
                                         << "LS"
                                         << "LS"
                                         << "LS";
    QTest::newRow("surround level") << "surround"
                                    << "label_SurVol"
                                    << "环绕音量："
                                    << "Sur Vol:"
                                    << "环绕音量：";
    QTest::newRow("music into surround") << "surround"
                                         << "label_Main"
                                         << "音乐派送音量："
                                         << "To Mus Vol:"
                                         << "音乐派送音量：";
    QTest::newRow("microphone into surround") << "surround"
                                              << "label_MusVol"
                                              << "麦克风派送音量"
                                              << "To Mic Vol:"
                                              << "麦克风派送音量：";
    QTest::newRow("effect into surround") << "surround"
                                          << "label_MicVol"
                                          << "效果派送音量："
                                          << "To Eff Vol:"
                                          << "效果派送音量：";
    QTest::newRow("surround phase") << "surround"
                                    << "label_Switch"
                                    << "相位"
                                    << "Phase"
                                    << "相位";
    QTest::newRow("surround frequency") << "surround"
                                        << "label_freq"
                                        << "频率："
                                        << "Freq:"
                                        << "频率：";
    QTest::newRow("surround bypass") << "surround"
                                     << "toolButton_EqSw"
                                     << "均衡器开关"
                                     << "EQ-BYPASS"
                                     << "EQ-直通";
}

void TestCenterSurround::textsFollowLanguageChange()
{
    QFETCH(QString, which);
    QFETCH(QString, object);
    QFETCH(QString, formText);
    QFETCH(QString, english);
    QFETCH(QString, chinese);

    open(which);
    auto text = [&] {
        // Buttons are looked up first, with findChild, so a miss returns null; any other object is
        // read as a label.
        if (auto *button = page->findChild<QToolButton *>(object))
            return button->text();
        return child<QLabel>(object)->text();
    };
    QCOMPARE(text(), formText);

    {
        // Each catalogue object lives only inside its braces, so the English one is destroyed
        // before the Chinese one is created. The page's texts must follow each switch.
        ScopedCatalogue englishCatalogue(":/language/en.qm");
        QVERIFY(englishCatalogue.isLoaded());
        QCOMPARE(text(), english);
    }

    {
        ScopedCatalogue chineseCatalogue(":/language/ch.qm");
        QVERIFY(chineseCatalogue.isLoaded());
        QCOMPARE(text(), chinese);
    }
}

// QTEST_MAIN sets up a full application object, which the page widgets need.
QTEST_MAIN(TestCenterSurround)
#include "tst_centersurround.moc"
