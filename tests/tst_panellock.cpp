/*
 * Checks the panel lock through a ShellFixture built fresh for each case. The lock and unlock
 * items set AllData::param.lockFlag, disable or enable the pages, their sliders and line edits and
 * four of the menus, and swap the indicator icon. When a unit is connected, each change also sends
 * one frame to the simulated unit. verifyLocked gathers the home and settings pages through pages
 * and checks all of this together. The last case loads a dump with a nonzero lock byte by three
 * routes and expects the same locked state from each.
 */
#include "mainwindow.h"
#include "share/alldata.h"
#include "support/filedialogdriver.h"
#include "support/linkharness.h"
#include "support/messageboxwatcher.h"
#include "support/shellfixture.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QAbstractSlider>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using TestSupport::hex;

// The panel lock: the program's controls, the indicator and the lock items
// follow the lock flag, and the unit is told.
class TestPanelLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void locksAndUnlocksThePanel();
    void locksLocallyWhileNotConnected();
    void followsTheLockFlagOfADump_data();
    void followsTheLockFlagOfADump();

private:
    void verifyLocked(bool locked) const;
    QList<QWidget *> pages() const;
    // The lock and unlock items are found by their exact texts through the fixture.
    QAction *lockItem() const { return f->action("关闭"); }
    QAction *unlockItem() const { return f->action("打开"); }

    // Created by init and reset by cleanup, so each case gets a new shell and simulated unit.
    QScopedPointer<ShellFixture> f;
};

void TestPanelLock::init()
{
    f.reset(new ShellFixture);
}

void TestPanelLock::cleanup()
{
    f.reset();
}

QList<QWidget *> TestPanelLock::pages() const
{
    QList<QWidget *> result;
    // The home page is the first sub-window; the page taken second is whichever sub-window is last
    // after the volume-settings item is triggered.
    auto *area = qobject_cast<QMdiArea *>(f->window().centralWidget());
    result.append(area->subWindowList().first()->widget());
    f->action("音量设置(&S)")->trigger();
    result.append(area->subWindowList().last()->widget());
    return result;
}

void TestPanelLock::verifyLocked(bool locked) const
{
    const QList<QWidget *> both = pages();
    for (QWidget *page : both) {
        QCOMPARE(page->isEnabled(), !locked);
        // Qt reports a child of a disabled page as disabled, so these checks hold whether the page
        // or the control itself is disabled.
        const QList<QWidget *> controls = page->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            if (qobject_cast<QAbstractSlider *>(control) || qobject_cast<QLineEdit *>(control))
                QCOMPARE(control->isEnabled(), !locked);
        }
    }
    // The device and settings entries stay enabled in both states, while the store, recall,
    // language and About entries follow the lock.
    const QList<QAction *> bar = f->window().menuBar()->actions();
    QCOMPARE(bar.at(0)->isEnabled(), true);            // device
    QCOMPARE(bar.at(1)->menu()->isEnabled(), !locked); // store
    QCOMPARE(bar.at(2)->menu()->isEnabled(), !locked); // recall
    QCOMPARE(bar.at(3)->menu()->isEnabled(), !locked); // language
    QCOMPARE(bar.at(4)->isEnabled(), true);            // settings
    QCOMPARE(bar.at(5)->isEnabled(), !locked);         // About
    QCOMPARE(f->action("恢复出厂设置(&R)")->isEnabled(), !locked);
    QCOMPARE(f->action("音量设置(&S)")->isEnabled(), !locked);
    QVERIFY(f->action("连接(&C)")->isEnabled());
    QVERIFY(f->action("断开(&D)")->isEnabled());
    QVERIFY(lockItem()->isEnabled());
    QVERIFY(unlockItem()->isEnabled());
    QCOMPARE(lockItem()->isChecked(), locked);
    QCOMPARE(unlockItem()->isChecked(), !locked);

    auto *indicator = f->window().menuBar()->findChild<QToolButton *>("lockButton");
    // The icon's pixmap and the expected resource image are both converted to ARGB32 and compared
    // pixel for pixel.
    const QImage shown = indicator->icon().pixmap(200, 200).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage expected = QImage(locked ? ":/img/image/Lock .png" : ":/img/image/UnLock.png")
                                .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, expected);
}

void TestPanelLock::locksAndUnlocksThePanel()
{
    // The frame count after the sync marks where the lock frames begin.
    QVERIFY(f->connectAndSync());
    int sent = f->unit().frameCount();
    verifyLocked(false);

    // Locking sets the flag at once and sends exactly one frame.
    lockItem()->trigger();
    QCOMPARE(int(AllData::param.lockFlag), 1);
    verifyLocked(true);
    QVERIFY(f->unit().waitForFrames(sent + 1));
    QCOMPARE(f->unit().frame(sent).bytes, hex("BD A5 00 03 06 07 01 F1"));

    // A second "关闭" only checks the item again.
    lockItem()->trigger();
    verifyLocked(true);
    unlockItem()->trigger();
    QCOMPARE(int(AllData::param.lockFlag), 0);
    verifyLocked(false);
    QVERIFY(f->unit().waitForFrames(sent + 2));
    // Unlocking sends the matching frame; framesFrom lists every frame from sent onward, so these
    // two are the only ones.
    QCOMPARE(ShellFixture::framesFrom(f->unit(), sent),
        (QList<QByteArray>{hex("BD A5 00 03 06 07 01 F1"), hex("BD A5 00 03 06 07 00 F2")}));
}

void TestPanelLock::locksLocallyWhileNotConnected()
{
    // Without a connection the lock still acts locally, and after the link is flushed the unit has
    // received no frame.
    lockItem()->trigger();
    verifyLocked(true);
    unlockItem()->trigger();
    verifyLocked(false);
    LinkHarness::flush();
    QCOMPARE(f->unit().frameCount(), 0);
}

void TestPanelLock::followsTheLockFlagOfADump_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("all-data reply") << "sync";
    QTest::newRow("recalled mode") << "recall";
    QTest::newRow("mode file") << "file";
}

void TestPanelLock::followsTheLockFlagOfADump()
{
    QFETCH(QString, source);
    // The patterned dump gets 2 in the byte three from its end, the nonzero lock flag the rest of
    // the case expects.
    QByteArray locked = ShellFixture::patternedDump();
    locked[AllData::FullDumpSize - 3] = 2;
    // In sync, the unit answers the connection's all-data request with this dump; in recall, the
    // dump is set after a normal sync and fetched by recalling mode 2 (menu 2, item 1); in file,
    // it is written to a temporary .vl file that the recall menu's file item loads.
    if (source == "sync") {
        f->unit().setDump(locked);
        QVERIFY(f->connectAndSync());
    } else if (source == "recall") {
        QVERIFY(f->connectAndSync());
        verifyLocked(false);
        f->unit().setDump(locked);
        f->menuItem(2, 1)->trigger();
        // Waits for the completion box, which appears after the recalled dump has been applied.
        QTRY_COMPARE(f->boxes().texts().last(), QString("调用模式完成！"));
    } else {
        QVERIFY(f->connectAndSync());
        verifyLocked(false);
        QTemporaryDir dir;
        QFile file(dir.filePath("locked.vl"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(locked), qint64(locked.size()));
        file.close();
        FileDialogDriver dialogs;
        dialogs.setPath(file.fileName());
        f->menuItem(2, 8)->trigger();
        QTRY_COMPARE(f->boxes().texts().last(), QString("数据更新完成！"));
    }
    // All three routes must end in the same locked state.
    verifyLocked(true);

    // "关闭" turns any nonzero flag into 1 and tells the unit.
    const int sent = f->unit().frameCount();
    lockItem()->trigger();
    QCOMPARE(int(AllData::param.lockFlag), 1);
    QVERIFY(f->unit().waitForFrames(sent + 1));
    QCOMPARE(f->unit().frame(sent).bytes, hex("BD A5 00 03 06 07 01 F1"));
}

QTEST_MAIN(TestPanelLock)
#include "tst_panellock.moc"
