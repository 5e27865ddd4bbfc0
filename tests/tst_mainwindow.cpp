/*
 * Checks a freshly built MainWindow with no unit attached: the channel defaults its constructor
 * writes into AllData::param, the window title for each connection state and language, and the
 * single checked mode in the store and recall menus. It also checks the size and place of the lock
 * button in the menu bar and the volume-settings sub-window in the MDI area. The window reads and
 * writes the shared AllData globals, so init resets them before building each window, and cleanup
 * destroys it. Every case therefore starts from a new window over cleared globals.
 */
#include "mainwindow.h"
#include "share/alldata.h"
#include "share/metatypes.h"
#include "share/protocol.h"
#include "support/testsupport.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

// The main window without a unit: the defaults it writes into the image, the
// title, the recall and store marks, the lock indicator and the
// volume-settings sub-window.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void writesChannelDefaults_data();
    void writesChannelDefaults();
    void titleFollowsStateAndLanguage_data();
    void titleFollowsStateAndLanguage();
    void marksOneModeInOneMenu_data();
    void marksOneModeInOneMenu();
    void keepsLockIndicatorMidMenuBar();
    void attachesVolumeSettingsOnlyWhileOpen();

private:
    QMenu *menu(int position) const;
    QAction *action(const QString &text) const;

    // Rebuilt by init and destroyed by cleanup; menu and action dereference it, so they may run
    // only between the two.
    QScopedPointer<MainWindow> m_window;
};

void TestMainWindow::initTestCase()
{
    TestSupport::keepWorkerLinesOffTheTestLog();
    registerLinkTypes();
}

void TestMainWindow::init()
{
    // The globals are cleared before the window is constructed, because writesChannelDefaults
    // reads what the constructor leaves in AllData::param, and an earlier case's changes would
    // otherwise leak into it.
    AllData::param = ParamBlock();
    AllData::device = CommunicationType();
    AllData::language = 0;
    m_window.reset(new MainWindow);
}

void TestMainWindow::cleanup()
{
    m_window.reset();
}

QMenu *TestMainWindow::menu(int position) const
{
    // Indexes the menu bar's top-level actions by position, so the position must be below the
    // bar's action count; position 1 is the store menu and 2 the recall menu, as
    // marksOneModeInOneMenu reads them.
    return m_window->menuBar()->actions().at(position)->menu();
}

QAction *TestMainWindow::action(const QString &text) const
{
    // Linear search over every QAction the window owns, returning the first whose text matches
    // exactly, including any '&' mnemonic; it returns nullptr when none matches.
    for (QAction *candidate : m_window->findChildren<QAction *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void TestMainWindow::writesChannelDefaults_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<int>("highCut");
    QTest::addColumn<int>("lowCut2");
    QTest::addColumn<int>("highCut2");
    QTest::addColumn<int>("bandCount");

    // Records 0 to 7 each get their own cut frequencies and band count: only record 2 has a high
    // cut of 18000, and record 4 has a high cut of 400 with both second cuts at 0.
    QTest::newRow("music") << 0 << 20 << 20000 << 20 << 20000 << 7;
    QTest::newRow("microphone") << 1 << 20 << 20000 << 20 << 20000 << 7;
    QTest::newRow("effect echo") << 2 << 20 << 18000 << 20 << 20000 << 3;
    QTest::newRow("centre") << 3 << 20 << 20000 << 20 << 20000 << 5;
    QTest::newRow("subwoofer") << 4 << 20 << 400 << 0 << 0 << 3;
    QTest::newRow("effect reverb") << 5 << 20 << 20000 << 20 << 20000 << 3;
    QTest::newRow("surround") << 6 << 20 << 20000 << 20 << 20000 << 5;
    QTest::newRow("main out") << 7 << 20 << 20000 << 20 << 20000 << 5;
}

void TestMainWindow::writesChannelDefaults()
{
    QFETCH(int, record);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);
    QFETCH(int, lowCut2);
    QFETCH(int, highCut2);
    QFETCH(int, bandCount);

    const ChannelRecord &rec = AllData::param.channel[record];
    QCOMPARE(rec.lowCut, lowCut);
    QCOMPARE(rec.highCut, highCut);
    QCOMPARE(rec.lowCut2, lowCut2);
    QCOMPARE(rec.highCut2, highCut2);
    QCOMPARE(rec.bandCount, bandCount);
    // The fields from here on are expected to be the same for every record.
    QCOMPARE(int(rec.maxVolume), 80);
    QCOMPARE(int(rec.inputSource), 1);
    QCOMPARE(int(rec.volume), 0);
    QCOMPARE(int(rec.eqSwitch), 0);

    // The first 15 bands get fixed frequencies from 50 up to 1330, and every band from index 15 up
    // to MaxBands stays zero; for example, band 7 must be 630 Hz with gain 90 and q 4. These
    // expectations do not depend on bandCount.
    const int frequencies[15] = {50, 130, 210, 290, 370, 450, 530, 630, 730, 830, 930, 1030, 1130, 1230, 1330};
    for (int b = 0; b < ChannelRecord::MaxBands; ++b) {
        const bool set = b < 15;
        QCOMPARE(rec.freq[b], set ? frequencies[b] : 0);
        QCOMPARE(int(rec.gain[b]), set ? 90 : 0);
        QCOMPARE(int(rec.q[b]), set ? 4 : 0);
        QCOMPARE(int(rec.type[b]), 0);
    }
    // Every effect byte stays zero, and the lock flag and current mode of the shared block stay 0.
    for (quint8 byte : rec.effectParams)
        QCOMPARE(int(byte), 0);
    QCOMPARE(int(AllData::param.lockFlag), 0);
    QCOMPARE(int(AllData::param.currentMode), 0);
}

void TestMainWindow::titleFollowsStateAndLanguage_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");

    // Rows cover both states in languages 0 and 1; language 7, which is neither, gets the same
    // English text as language 1 when not connected.
    QTest::newRow("connected, Chinese") << true << 0 << "Cantavox  V1.0.1(已连接)";
    QTest::newRow("not connected, Chinese") << false << 0 << "Cantavox  V1.0.1(未连接)";
    QTest::newRow("connected, English") << true << 1 << "Cantavox  V1.0.1(connected)";
    QTest::newRow("not connected, English") << false << 1 << "Cantavox  V1.0.1(Disconnected)";
    QTest::newRow("not connected, language 7") << false << 7 << "Cantavox  V1.0.1(Disconnected)";
}

void TestMainWindow::titleFollowsStateAndLanguage()
{
    QFETCH(bool, connected);
    QFETCH(int, language);
    QFETCH(QString, title);

    // Before updateTitle the title has no state suffix, so construction alone does not add the
    // connection state.
    QCOMPARE(m_window->windowTitle(), QString("Cantavox  V1.0.1"));
    AllData::language = language;
    // A device record with a serial port kind and a port name counts as connected; the default
    // CommunicationType left by init does not.
    if (connected)
        AllData::device = {SerialPortKind, QStringLiteral("ttyUSB0")};
    // Changing the globals does not refresh the title; the test has to call updateTitle.
    m_window->updateTitle();
    QCOMPARE(m_window->windowTitle(), title);
}

void TestMainWindow::marksOneModeInOneMenu_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("checkedRecall");
    QTest::addColumn<int>("checkedStore");

    // Each row starts with recall mode 1 and store mode 5 checked; which 0 sets the recall menu
    // and 1 the store menu. Modes 0 and 9 leave no recall item checked (checkedRecall 0 matches no
    // item), and which 2 changes neither menu.
    QTest::newRow("recall M3") << 3 << 0 << 3 << 5;
    QTest::newRow("store M8") << 8 << 1 << 1 << 8;
    QTest::newRow("recall mode 0") << 0 << 0 << 0 << 5;
    QTest::newRow("recall mode 9") << 9 << 0 << 0 << 5;
    QTest::newRow("other menu") << 2 << 2 << 1 << 5;
}

void TestMainWindow::marksOneModeInOneMenu()
{
    QFETCH(int, mode);
    QFETCH(int, which);
    QFETCH(int, checkedRecall);
    QFETCH(int, checkedStore);

    // One checked item is seeded in each menu, so the third call shows whether it moves, clears or
    // leaves them.
    m_window->setCurrentMode(1, 0);
    m_window->setCurrentMode(5, 1);
    m_window->setCurrentMode(mode, which);

    const QList<QAction *> store = menu(1)->actions();
    const QList<QAction *> recall = menu(2)->actions();
    // Items 0 to 7 stand for modes 1 to 8; for example, mode 3 checks item 2 and no other.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(recall.at(i)->isChecked(), i + 1 == checkedRecall);
        QCOMPARE(store.at(i)->isChecked(), i + 1 == checkedStore);
    }
}

void TestMainWindow::keepsLockIndicatorMidMenuBar()
{
    m_window->show();
    // Two sizes are checked, so the button is seen to follow the width rather than sit at a fixed
    // place.
    for (const QSize size : {QSize(1300, 760), QSize(1700, 900)}) {
        m_window->resize(size);
        // Delivers the posted resize and layout events so that the geometry read below is current.
        QCoreApplication::sendPostedEvents();
        auto *button = m_window->menuBar()->findChild<QToolButton *>("lockButton");
        QVERIFY(button);
        const int h = m_window->menuBar()->height();
        // The button is square, with the menu bar's height as its side, and its left edge sits 10
        // pixels left of the central widget's midpoint; a central width of 1300 would give x =
        // 640.
        QCOMPARE(button->size(), QSize(h, h));
        QCOMPARE(button->pos(), QPoint(m_window->centralWidget()->width() / 2 - 10, 0));
        // With the lock flag left at 0 by init, the unlock item is checked and the lock item is
        // not.
        QVERIFY(action("打开")->isChecked());
        QVERIFY(!action("关闭")->isChecked());
    }
}

void TestMainWindow::attachesVolumeSettingsOnlyWhileOpen()
{
    m_window->resize(1300, 760);
    m_window->show();
    auto *area = qobject_cast<QMdiArea *>(m_window->centralWidget());
    QVERIFY(area);
    QCOMPARE(area->subWindowList().size(), 1);
    QMdiSubWindow *home = area->subWindowList().first();
    // The home sub-window keeps a fixed 1560 x 780 geometry at the origin, which is larger than
    // the 1300 x 760 window.
    QCOMPARE(home->geometry(), QRect(0, 0, 1560, 780));

    QAction *open = action("音量设置(&S)");
    QVERIFY(open);
    // Triggered twice to show that a second trigger while the sub-window is open adds no third
    // one.
    open->trigger();
    open->trigger();
    QCOMPARE(area->subWindowList().size(), 2);
    QMdiSubWindow *settings = area->subWindowList().last();
    QWidget *page = settings->widget();
    QCOMPARE(settings->size(), QSize(500, 300));
    // The 500 x 300 settings sub-window is centred on the central widget.
    QCOMPARE(settings->geometry().center(), m_window->centralWidget()->geometry().center());
    QCOMPARE(page->windowTitle(), QString("音量设置"));
    QVERIFY(page->isVisible());

    settings->close();
    // Closing removes the settings sub-window from the area's list and leaves only the home one.
    QCOMPARE(area->subWindowList(), QList<QMdiSubWindow *>{home});

    // Reopening brings back the same QMdiSubWindow and page objects rather than new ones, so the
    // page's state survives a close.
    open->trigger();
    QCOMPARE(area->subWindowList().size(), 2);
    QCOMPARE(area->subWindowList().last(), settings);
    QCOMPARE(settings->widget(), page);
    QVERIFY(page->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
