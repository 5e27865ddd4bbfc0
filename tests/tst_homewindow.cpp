/*
 * Qt Test suite for HomeWindow, run against the process-wide parameter image in AllData::param.
 * Each test starts from a reset image and a fresh, shown window. It drives the three level rows (a
 * slider and a line edit each for music, microphone and effect) and checks three things: the
 * stored level is clamped, the row shows the stored level, and sigDataChange carries a MessageCtl
 * that AllData::buildSendPack turns into a frame. Further tests check that tab pages are filled
 * from the image only when chosen or when current during updateFromData, that page notices are
 * relayed unchanged, and that switching catalogues retranslates row labels and tab texts.
 */
#include "Show/homewindow.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/scopedcatalogue.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Object-name fragments of the level rows, indexed 0 music, 1 microphone, 2 effect; the same index
// is added to MusicModule to give each row's module in its notice.
const char *const RowKeys[3] = {"Mus", "Mic", "Eff"};

} // namespace

// Each slot runs between init and cleanup, so no test sees the window or image left by another.
class TestHomeWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Each _data slot feeds the test slot of the same name below it, one run per newRow.
    void sliderEditStoresLevelUpToMaximum_data();
    void sliderEditStoresLevelUpToMaximum();
    void sliderPastMaximumEmitsForEveryReportedChange();
    void typedLevelIsParsedAndClamped_data();
    void typedLevelIsParsedAndClamped();
    void returnWithoutChangeSendsLevelAgain();
    void refreshShowsImageAndEmitsNothing();
    void refreshReloadsOnlyCurrentPage();
    void choosingTabRefreshesItsPage_data();
    void choosingTabRefreshesItsPage();
    void choosingMicrophoneTabShowsItsRecord();
    void tabsHoldPagesInOrder();
    void pageNoticeIsRelayedOnceUnchanged_data();
    void pageNoticeIsRelayedOnceUnchanged();
    void clampedLevelIsShownWithoutNotice();
    void languageChangeSetsRowAndTabTexts();

private:
    // Both helpers find a row's widget by object name; row must be 0..2 because RowKeys has three
    // entries, and a missing widget yields null.
    QSlider *slider(int row) const;
    QLineEdit *field(int row) const;

    HomeWindow *m_home = nullptr;
};

void TestHomeWindow::init()
{
    // AllData::param is shared by every test, so it is reset here; otherwise levels and maxima set
    // by one data row would leak into the next.
    AllData::param = ParamBlock();
    // Only the three level rows get a maximum of 80, which matches the 0..80 range the row sliders
    // use.
    for (int r = 0; r < 3; ++r)
        AllData::param.channel[r].maxVolume = 80;
    // The window is built after the reset, so it never sees the previous test's image.
    m_home = new HomeWindow;
    m_home->resize(1550, 740);
    m_home->show();
    // Key and mouse clicks and tab rectangles need a laid-out, exposed window; failing here fails
    // the test before its body runs.
    QVERIFY(QTest::qWaitForWindowExposed(m_home));
}

void TestHomeWindow::cleanup()
{
    // Deleting the window also deletes its pages, so lookups in the next test find only that
    // test's widgets.
    delete m_home;
    m_home = nullptr;
}

QSlider *TestHomeWindow::slider(int row) const
{
    return m_home->findChild<QSlider *>(QStringLiteral("Slider_%1Vol").arg(QLatin1String(RowKeys[row])));
}

QLineEdit *TestHomeWindow::field(int row) const
{
    return m_home->findChild<QLineEdit *>(QStringLiteral("lineEdit_%1Vol").arg(QLatin1String(RowKeys[row])));
}

void TestHomeWindow::sliderEditStoresLevelUpToMaximum_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("moveTo");
    QTest::addColumn<int>("stored");

    // Example: with maximum 50, moving the effect slider to 70 stores 50, and the slider and field
    // are pulled back to 50 as well.
    QTest::newRow("music below maximum") << 0 << 80 << 37 << 37;
    QTest::newRow("microphone at maximum") << 1 << 50 << 50 << 50;
    QTest::newRow("effect above maximum") << 2 << 50 << 70 << 50;
    QTest::newRow("music at limit") << 0 << 80 << 80 << 80;
    QTest::newRow("microphone to zero") << 1 << 80 << 0 << 0;
}

void TestHomeWindow::sliderEditStoresLevelUpToMaximum()
{
    QFETCH(int, row);
    QFETCH(int, maximum);
    QFETCH(int, moveTo);
    QFETCH(int, stored);
    // The level is set to 10 and shown before the spy is attached, so only the drag below is
    // counted.
    AllData::param.channel[row].maxVolume = quint8(maximum);
    AllData::param.channel[row].volume = 10;
    m_home->updateFromData();
    QSignalSpy notices(m_home, &HomeWindow::sigDataChange);

    // Holding the slider down while moving and then releasing it imitates a user drag rather than
    // a programmatic setValue.
    slider(row)->setSliderDown(true);
    slider(row)->setSliderPosition(moveTo);
    slider(row)->setSliderDown(false);

    QCOMPARE(int(AllData::param.channel[row].volume), stored);
    QCOMPARE(slider(row)->value(), stored);
    QCOMPARE(field(row)->text(), QString::number(stored));
    // A single drag, however far it goes past the maximum, gives exactly one notice.
    QCOMPARE(notices.count(), 1);
    const auto msg = notices.at(0).at(0).value<MessageCtl>();
    // Module numbers of the three rows are consecutive from MusicModule; a level notice names no
    // index and carries no items.
    QCOMPARE(int(msg.module), MusicModule + row);
    QCOMPARE(int(msg.param), int(LevelParam));
    QCOMPARE(msg.index, -1);
    QVERIFY(msg.items.isEmpty());
    // Other rows stay at the 0 left by init, so an edit writes only its own channel record.
    for (int other = 0; other < 3; ++other) {
        if (other != row)
            QCOMPARE(int(AllData::param.channel[other].volume), 0);
    }
}

void TestHomeWindow::sliderPastMaximumEmitsForEveryReportedChange()
{
    AllData::param.channel[1].maxVolume = 50;
    AllData::param.channel[1].volume = 48;
    m_home->updateFromData();
    QSignalSpy notices(m_home, &HomeWindow::sigDataChange);

    // The slider needs focus for the Right-key clicks to reach it; each press is one step from 48.
    slider(1)->setFocus();
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(slider(1), Qt::Key_Right);

    // 49, 50, then twice 51 pulled back to 50.
    QCOMPARE(notices.count(), 4);
    // The slider's own range still reaches 80, so the maximum of 50 is kept only by pulling the
    // value back, and each pulled-back step still counts as a change.
    QCOMPARE(int(AllData::param.channel[1].volume), 50);
    QCOMPARE(slider(1)->value(), 50);
    QCOMPARE(field(1)->text(), QStringLiteral("50"));
}

void TestHomeWindow::typedLevelIsParsedAndClamped_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");

    // Typed text is clamped to the 0..80 row range and then to the row's maximum; for example,
    // typing 65 under a maximum of 50 stores 50.
    QTest::newRow("music in range") << 0 << 80 << "42" << 42;
    QTest::newRow("music above limit") << 0 << 80 << "100" << 80;
    QTest::newRow("microphone above lowered maximum") << 1 << 50 << "100" << 50;
    QTest::newRow("microphone between maximum and limit") << 1 << 50 << "65" << 50;
    // A negative value, non-numeric text, empty text and a fraction are all expected to be stored
    // as 0.
    QTest::newRow("effect negative") << 2 << 80 << "-5" << 0;
    QTest::newRow("effect not a number") << 2 << 80 << "abc" << 0;
    QTest::newRow("music empty") << 0 << 80 << "" << 0;
    QTest::newRow("microphone fraction") << 1 << 80 << "12.5" << 0;
    // A dump can bring a maximum above the rows' 0..80: the typed level is
    // held to 80 first.
    QTest::newRow("effect above limit under a maximum above it") << 2 << 120 << "100" << 80;
    // 255 is the largest value a quint8 maximum can hold, and even then 300 ends up as 80.
    QTest::newRow("music far above limit under the largest maximum") << 0 << 255 << "300" << 80;
}

void TestHomeWindow::typedLevelIsParsedAndClamped()
{
    QFETCH(int, row);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    AllData::param.channel[row].maxVolume = quint8(maximum);
    // The starting level of 20 differs from every expected result except none, so each case proves
    // that a write happened.
    AllData::param.channel[row].volume = 20;
    m_home->updateFromData();
    QSignalSpy notices(m_home, &HomeWindow::sigDataChange);

    // Select-all then Delete clears the old "20" before typing, and Return commits the text.
    field(row)->setFocus();
    field(row)->selectAll();
    QTest::keyClick(field(row), Qt::Key_Delete);
    QTest::keyClicks(field(row), typed);
    QTest::keyClick(field(row), Qt::Key_Return);

    QCOMPARE(int(AllData::param.channel[row].volume), stored);
    QCOMPARE(slider(row)->value(), stored);
    QCOMPARE(field(row)->text(), QString::number(stored));
    // Committing with Return gives one notice whether or not the typed text was clamped.
    QCOMPARE(notices.count(), 1);
    const auto msg = notices.at(0).at(0).value<MessageCtl>();
    QCOMPARE(int(msg.module), MusicModule + row);
    QCOMPARE(int(msg.param), int(LevelParam));
    QCOMPARE(msg.index, -1);
    // What goes to the unit is the stored level.
    QByteArray payload;
    // The expected payload is the module, param and stored level bytes; the fixed header bytes and
    // TestSupport's checksum complete the frame.
    payload.append(char(MusicModule + row)).append(char(LevelParam)).append(char(stored));
    const QByteArray expected = TestSupport::hex("BD A5 00 03") + TestSupport::withChecksum(payload);
    // Frames are compared as spaced hex strings so a mismatch prints readable bytes.
    QCOMPARE(AllData::buildSendPack(msg.module, msg.param, msg.index).frame.toHex(' '), expected.toHex(' '));
}

// Return on an untouched field still commits, so each press sends the unchanged level again.
void TestHomeWindow::returnWithoutChangeSendsLevelAgain()
{
    AllData::param.channel[2].volume = 33;
    m_home->updateFromData();
    QSignalSpy notices(m_home, &HomeWindow::sigDataChange);

    field(2)->setFocus();
    QTest::keyClick(field(2), Qt::Key_Return);
    QTest::keyClick(field(2), Qt::Key_Return);

    QCOMPARE(notices.count(), 2);
    QCOMPARE(int(AllData::param.channel[2].volume), 33);
    // The second notice names EffectModule, the module of row 2.
    QCOMPARE(int(notices.at(1).at(0).value<MessageCtl>().module), int(EffectModule));
}

void TestHomeWindow::refreshShowsImageAndEmitsNothing()
{
    AllData::param.channel[0].volume = 12;
    AllData::param.channel[1].volume = 95; // above the rows' range, as a unit may report
    AllData::param.channel[2].volume = 0;
    QSignalSpy notices(m_home, &HomeWindow::sigDataChange);

    m_home->updateFromData();

    QCOMPARE(notices.count(), 0);
    QCOMPARE(slider(0)->value(), 12);
    QCOMPARE(field(0)->text(), QStringLiteral("12"));
    // The slider stops at its top of 80, while the field shows the raw 95 and the record keeps 95:
    // a refresh displays the image but does not clamp it.
    QCOMPARE(slider(1)->value(), 80);
    QCOMPARE(field(1)->text(), QStringLiteral("95"));
    QCOMPARE(slider(2)->value(), 0);
    QCOMPARE(field(2)->text(), QStringLiteral("0"));
    QCOMPARE(int(AllData::param.channel[1].volume), 95);
}

void TestHomeWindow::refreshReloadsOnlyCurrentPage()
{
    auto *tabs = m_home->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // The search is scoped to the microphone page so it picks that page's low-cut field.
    auto *micLowCut = m_home->findChild<QWidget *>(QStringLiteral("widget_Mic"))
                          ->findChild<QLineEdit *>(QStringLiteral("lineEdit_LCut"));
    auto *subLevel = m_home->findChild<QLineEdit *>(QStringLiteral("lineEdit_SubVol"));
    AllData::param.channel[1].lowCut = 345;
    AllData::param.channel[1].highCut = 20000;
    AllData::param.channel[4].volume = 11;
    // Choosing tab 1 fills the microphone page, which shows the low cut with an "Hz" suffix.
    tabs->setCurrentIndex(1);
    QCOMPARE(micLowCut->text(), QStringLiteral("345Hz"));
    tabs->setCurrentIndex(4);
    QCOMPARE(subLevel->text(), QStringLiteral("11"));

    // The image changes under both pages; a refresh reloads the current one.
    AllData::param.channel[1].lowCut = 456;
    AllData::param.channel[4].volume = 33;
    m_home->updateFromData();
    QCOMPARE(subLevel->text(), QStringLiteral("33"));
    // The microphone page is not current during the refresh, so it keeps the old 345Hz until it is
    // chosen again.
    QCOMPARE(micLowCut->text(), QStringLiteral("345Hz"));

    // The other page shows the image once its tab is chosen.
    tabs->setCurrentIndex(1);
    QCOMPARE(micLowCut->text(), QStringLiteral("456Hz"));
}

void TestHomeWindow::choosingTabRefreshesItsPage_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("page");
    // A built page is recognised by a field showing the image (33): its
    // level field, on the effect page its echo-volume field.
    QTest::addColumn<QString>("levelField");

    // Each row pairs a tab index with the class expected as that tab's page and a field that shows
    // 33 once the page is filled.
    QTest::newRow("effect") << 2 << "EffectWindows"
                            << "lineEdit_Echo_A_Rep_V";
    QTest::newRow("centre") << 3 << "CenterWindows"
                            << "lineEdit_Cen";
    QTest::newRow("subwoofer") << 4 << "SubwooferWindows"
                               << "lineEdit_SubVol";
    QTest::newRow("surround") << 5 << "SurroundWindows"
                              << "lineEdit_SurVol";
    QTest::newRow("main out") << 6 << "MainOutWindows"
                              << "lineEdit_Main";
}

void TestHomeWindow::choosingTabRefreshesItsPage()
{
    QFETCH(int, tab);
    QFETCH(QString, page);
    QFETCH(QString, levelField);
    auto *tabs = m_home->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // The window opens on the music tab, so the tab chosen below is always a change of tab.
    QCOMPARE(tabs->currentIndex(), 0);
    m_home->updateFromData();
    QSignalSpy notices(m_home, &HomeWindow::sigDataChange);
    // The image is changed after the refresh, so rows and pages show the new values only if
    // something reloads them.
    AllData::param.channel[0].volume = 44;
    AllData::param.channel[2].effectParams[0] = 33;
    AllData::param.channel[4].volume = 33;
    AllData::param.channel[7].mainVolume = 33;
    AllData::param.channel[3].volume = 33;
    AllData::param.channel[6].volume = 33;

    // The tab's container holds the page as its first direct child widget; the class name check
    // confirms it is the expected page.
    QWidget *shown = tabs->widget(tab)->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(shown->metaObject()->className(), qPrintable(page));
    QLineEdit *level = shown->findChild<QLineEdit *>(levelField);
    // The field is empty before the tab is chosen, which shows that building a page does not fill
    // it.
    QVERIFY(level->text().isEmpty());

    // The click goes through the tab bar, as a user would choose the tab, rather than through
    // setCurrentIndex.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());

    QCOMPARE(tabs->currentIndex(), tab);
    QCOMPARE(level->text(), QStringLiteral("33"));
    // Filling a page sends no notice.
    QCOMPARE(notices.count(), 0);
    // Choosing a tab leaves the rows as they were.
    QCOMPARE(field(0)->text(), QStringLiteral("0"));
}

void TestHomeWindow::choosingMicrophoneTabShowsItsRecord()
{
    auto *tabs = m_home->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QWidget *mic = m_home->findChild<QWidget *>(QStringLiteral("widget_Mic"));
    // Editing through a reference writes straight into the shared image that the page reads when
    // its tab is chosen.
    ChannelRecord &rec = AllData::param.channel[1];
    rec.bandCount = 7;
    rec.lowCut = 120;
    rec.highCut = 8000;
    rec.micMF = 2;
    QSignalSpy notices(m_home, &HomeWindow::sigDataChange);

    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());

    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(mic->findChild<QLineEdit *>(QStringLiteral("lineEdit_LCut"))->text(), QStringLiteral("120Hz"));
    // The high cut appears as a slider position and the MF setting as a combo box index.
    QCOMPARE(mic->findChild<QSlider *>(QStringLiteral("horizontalSlider_Hcut"))->value(), 8000);
    QCOMPARE(mic->findChild<QComboBox *>(QStringLiteral("comboBox_MicMF"))->currentIndex(), 2);
    QCOMPARE(notices.count(), 0);
}

void TestHomeWindow::tabsHoldPagesInOrder()
{
    const char *const pages[7][2] = {
        {"widget_Mus", "MusicWindows"},
        {"widget_Mic", "MicroPhoneWindows"},
        {"widget_Eff", "EffectWindows"},
        {"widget_Cen", "CenterWindows"},
        {"widget_Sub", "SubwooferWindows"},
        {"widget_Sur", "SurroundWindows"},
        {"widget_Main", "MainOutWindows"},
    };
    auto *tabs = m_home->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 7);
    // documentMode must be on for the tab widget.
    QVERIFY(tabs->documentMode());
    for (int tab = 0; tab < 7; ++tab) {
        auto *page = tabs->widget(tab)->findChild<QWidget *>(QLatin1String(pages[tab][0]));
        QVERIFY2(page, pages[tab][0]);
        // Each page must be a direct child of its tab's container, not nested deeper.
        QCOMPARE(page->parentWidget(), tabs->widget(tab));
        QCOMPARE(page->metaObject()->className(), pages[tab][1]);
    }
}

void TestHomeWindow::pageNoticeIsRelayedOnceUnchanged_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("index");

    // Band parameters name a band index (6 and 5 here); every other parameter uses -1.
    QTest::newRow("music band") << "widget_Mus" << int(MusicModule) << int(EqBandParam) << 6;
    QTest::newRow("microphone mode") << "widget_Mic" << int(MicrophoneModule) << int(MicModeParam) << -1;
    QTest::newRow("effect reverb band") << "widget_Eff" << int(EffectModule) << int(EqBandParam) << 5;
    QTest::newRow("centre send") << "widget_Cen" << int(CentreModule) << int(MicSendParam) << -1;
    QTest::newRow("subwoofer delay") << "widget_Sub" << int(SubwooferModule) << int(DelayParam) << -1;
    QTest::newRow("surround reset") << "widget_Sur" << int(SurroundModule) << int(EqResetParam) << -1;
    QTest::newRow("main right mute") << "widget_Main" << int(MainOutModule) << int(RightMuteParam) << -1;
}

void TestHomeWindow::pageNoticeIsRelayedOnceUnchanged()
{
    QFETCH(QString, page);
    QFETCH(int, module);
    QFETCH(int, param);
    QFETCH(int, index);
    QSignalSpy notices(m_home, &HomeWindow::sigDataChange);
    MessageCtl sent;
    sent.module = qint16(module);
    sent.param = qint8(param);
    sent.index = index;

    // The page is found by object name anywhere under the window.
    QObject *source = m_home->findChild<QWidget *>(page);
    QVERIFY(source);
    // The page's signal is emitted by name; invokeMethod returns false, failing the test, if no
    // such signal takes a MessageCtl.
    QVERIFY(QMetaObject::invokeMethod(source, "sigDataChange", Q_ARG(MessageCtl, sent)));

    // The relay is synchronous: the notice has arrived when the page's emit returns.
    QCOMPARE(notices.count(), 1);
    const auto msg = notices.at(0).at(0).value<MessageCtl>();
    // Module, param and index come through unchanged, and no items are added on the way.
    QCOMPARE(int(msg.module), module);
    QCOMPARE(int(msg.param), param);
    QCOMPARE(msg.index, index);
    QVERIFY(msg.items.isEmpty());
}

void TestHomeWindow::clampedLevelIsShownWithoutNotice()
{
    // The row first shows 70 so that the later calls have to change what is displayed.
    AllData::param.channel[1].volume = 70;
    m_home->updateFromData();
    QSignalSpy notices(m_home, &HomeWindow::sigDataChange);

    AllData::param.channel[1].maxVolume = 50;
    AllData::param.channel[1].volume = 50;
    // onSliderValue(row) re-shows one row from the record without sending a notice; with the
    // record at 50, the slider and field both read 50.
    m_home->onSliderValue(1);
    QCOMPARE(slider(1)->value(), 50);
    QCOMPARE(field(1)->text(), QStringLiteral("50"));

    AllData::param.channel[0].volume = 9;
    // Row numbers outside 0..2 leave every row as it was, so the music field still reads 0 though
    // its record now holds 9.
    m_home->onSliderValue(3);
    m_home->onSliderValue(-1);
    QCOMPARE(field(0)->text(), QStringLiteral("0"));

    QCOMPARE(notices.count(), 0);
    // The direct calls only display values, so the record keeps the 50 written by the test.
    QCOMPARE(int(AllData::param.channel[1].volume), 50);
}

void TestHomeWindow::languageChangeSetsRowAndTabTexts()
{
    auto *tabs = m_home->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    auto *musicLabel = m_home->findChild<QLabel *>(QStringLiteral("label_MusVol"));
    // The built-in texts are Chinese, and the row label ends in a full-width colon.
    QCOMPARE(musicLabel->text(), QStringLiteral("音乐："));
    QCOMPARE(tabs->tabText(6), QStringLiteral("主输出"));

    {
        // Each catalogue is held in a local so that it lasts only for its block; the checks inside
        // show the window retranslates when the language changes.
        ScopedCatalogue english(QStringLiteral(":/language/en.qm"));
        QVERIFY(english.isLoaded());
        const QStringList englishTabs{"MUSIC", "MIC", "EFF", "CEN", "SUB", "SUR", "MAIN"};
        for (int tab = 0; tab < 7; ++tab)
            QCOMPARE(tabs->tabText(tab), englishTabs.at(tab));
        QCOMPARE(musicLabel->text(), QStringLiteral("MUSIC"));
        QCOMPARE(m_home->findChild<QLabel *>(QStringLiteral("label_MicVol"))->text(), QStringLiteral("MIC"));
        QCOMPARE(m_home->findChild<QLabel *>(QStringLiteral("label_EffVol"))->text(), QStringLiteral("EFF"));
    }

    {
        ScopedCatalogue chinese(QStringLiteral(":/language/ch.qm"));
        QVERIFY(chinese.isLoaded());
        // Under the ch catalogue the label has no colon, unlike the built-in text checked above.
        QCOMPARE(musicLabel->text(), QStringLiteral("音乐"));
        QCOMPARE(tabs->tabText(4), QStringLiteral("超低"));
    }
}

// QTEST_MAIN supplies main with an application object, which widgets need; the moc include is
// required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestHomeWindow)
#include "tst_homewindow.moc"
