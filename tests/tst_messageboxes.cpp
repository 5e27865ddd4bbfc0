/*
 * Drives the shell through each operator or unit step that raises a message box after switching it
 * to English, and compares the title and text of every box seen, in order. Each row names a list
 * of steps; perform maps each step onto a menu trigger, a port list, a silent unit or a mode file.
 * trigger waits until the watcher has recorded a new box, and shown turns the recorded boxes into
 * strings for the final comparison. init builds the started shell, the data folder, the
 * file-dialog driver and a Yes answer for every box, and cleanup tears them down in reverse order.
 */
#include "mainwindow.h"
#include "share/alldata.h"
#include "support/filedialogdriver.h"
#include "support/messageboxwatcher.h"
#include "support/shellfixture.h"
#include "support/simulatedunit.h"
#include "support/startedshell.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QtTest>

// The shell's message boxes in English: the program starts in Chinese, the
// operator switches to English in the language menu and then meets each box
// on its way, with the simulated unit at the end of the line. Runs in a
// fresh working directory with its "data" folder, the dialogs' start folder.
class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsEachBoxInEnglish_data();
    void showsEachBoxInEnglish();

private:
    // Menu-bar positions passed to menuItem; FileItem is the item that follows the eight mode
    // items, 0 to 7.
    static constexpr int DeviceMenu = 0;
    static constexpr int StoreMenu = 1;
    static constexpr int RecallMenu = 2;
    static constexpr int SettingsMenu = 4;
    static constexpr int FileItem = 8;

    // One step of the operator's or the unit's; a step that opens a box
    // returns once the box has been seen.
    void perform(const QString &step);
    void trigger(int menu, int item);
    void useModeFile(int size);
    // "[title] text" of every box seen, in order.
    QStringList shown() const;

    QScopedPointer<StartedShell> m_shell;
    QScopedPointer<FileDialogDriver> m_dialogs;
    // Points into m_shell's fixture, so it is valid only between init and cleanup.
    ShellFixture *f = nullptr;
};

void TestMessageBoxes::init()
{
    m_shell.reset(new StartedShell);
    QVERIFY(m_shell->isReady());
    f = &m_shell->fixture();
    QVERIFY(f->unit().isOpen());
    // The folder is made relative to the current directory, where the mode files of useModeFile
    // and the save step go.
    QVERIFY(QDir().mkpath("data"));
    m_dialogs.reset(new FileDialogDriver);
    // Every box is answered Yes, which lets the factory-restore confirmation go ahead.
    f->boxes().setAnswer(QMessageBox::Yes);

    // The language change goes through the menu, and posted events are flushed so the title is
    // retranslated before it is read; nothing is connected yet, so it reads Disconnected.
    f->action("英文(&E)")->trigger();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f->window().windowTitle(), QString("Cantavox  V1.0.1(Disconnected)"));
}

void TestMessageBoxes::cleanup()
{
    // The driver and the raw pointer are released before the shell that owns the fixture.
    m_dialogs.reset();
    f = nullptr;
    m_shell.reset();
}

QStringList TestMessageBoxes::shown() const
{
    QStringList result;
    for (const MessageBoxWatcher::Seen &box : f->boxes().seen())
        result.append(QString("[%1] %2").arg(box.title, box.text));
    return result;
}

void TestMessageBoxes::trigger(int menu, int item)
{
    // Boxes are counted before the trigger, so only a box raised by this step ends the wait; a
    // step that raises none fails after ten seconds.
    const int before = f->boxes().seen().size();
    f->menuItem(menu, item)->trigger();
    // The time-out takes ten unanswered writes of the handshake.
    QTRY_VERIFY2_WITH_TIMEOUT(f->boxes().seen().size() > before, "no box came up", 10000);
}

void TestMessageBoxes::useModeFile(int size)
{
    // Writes the first size bytes of the packed full dump to data/mode.vl and points the dialog
    // driver at it; FullDumpSize bytes make a whole dump, and one byte fewer makes the short file.
    const QString path = QDir::current().absoluteFilePath("data/mode.vl");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(AllData::packFullDump().left(size)), qint64(size));
    m_dialogs->setPath(path);
}

void TestMessageBoxes::perform(const QString &step)
{
    // Setup steps such as no ports and unit silent return at once, while menu steps wait for a box
    // through trigger; store M3 and recall M3 use item 2, because item i stands for mode i + 1.
    if (step == "connect") {
        trigger(DeviceMenu, 0);
    } else if (step == "disconnect") {
        trigger(DeviceMenu, 1);
    } else if (step == "no ports") {
        ShellFixture::usePorts({});
    } else if (step == "unit silent") {
        f->unit().setSilent(true);
    } else if (step == "restore factory") {
        trigger(SettingsMenu, 0);
    } else if (step == "store M3") {
        trigger(StoreMenu, 2);
    } else if (step == "recall M3") {
        trigger(RecallMenu, 2);
    } else if (step == "save file") {
        m_dialogs->setPath(QDir::current().absoluteFilePath("data/mode.vl"));
        trigger(StoreMenu, FileItem);
    } else if (step == "save where nothing can be created") {
        // A path under /proc, where no file can be created, makes the save fail.
        m_dialogs->setPath(QStringLiteral("/proc/velmora-mode.vl"));
        trigger(StoreMenu, FileItem);
    } else if (step == "load file") {
        useModeFile(AllData::FullDumpSize);
        trigger(RecallMenu, FileItem);
    } else if (step == "load short file") {
        useModeFile(AllData::FullDumpSize - 1);
        trigger(RecallMenu, FileItem);
    } else {
        // A misspelt step in a row fails the case instead of being skipped.
        QFAIL(qPrintable("unknown step " + step));
    }
}

namespace {

// Keeps each row's steps and expected boxes in a single call.
void addRow(const char *name, const QStringList &steps, const QStringList &boxes)
{
    QTest::newRow(name) << steps << boxes;
}

} // namespace

void TestMessageBoxes::showsEachBoxInEnglish_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("boxes");

    // Each expected box reads "[title] text", and rows that need a link start with connect, so
    // they first expect its box. The not-connected restore and mode boxes carry their own titles,
    // and the restore confirmation has an empty title.
    const QString connected = "[Hint] The device connection is complete!";
    addRow("connected", {"connect"}, {connected});
    addRow("already connected", {"connect", "connect"},
        {connected, "[Hint] Currently belong to the online state, not online!"});
    addRow("time-out", {"unit silent", "connect"}, {"[Hint] Connection timed out"});
    addRow("disconnected", {"connect", "disconnect"}, {connected, "[Hint] The connection is disconnected!"});
    addRow("no device", {"no ports", "connect"}, {"[Hint] No device!"});

    addRow("factory restore while not connected", {"restore factory"}, {"[Lumeris  Audio] Network connection down!"});
    addRow("factory restore", {"connect", "restore factory"},
        {connected, "[] Restore Factory Setting ?", "[Hint] Restore the factory successfully!"});

    addRow("mode item while not connected", {"store M3"}, {"[Korvel-3] Network connection down!"});
    addRow("mode stored", {"connect", "store M3"}, {connected, "[Cantavox ] Data saved!"});
    addRow("mode recalled", {"connect", "recall M3"}, {connected, "[Hint] Invocation mode complete!"});
    addRow("mode file saved", {"connect", "save file"}, {connected, "[Cantavox ] Data saved!"});
    addRow("mode file not saved", {"connect", "save where nothing can be created"},
        {connected, "[Cantavox ] Unknown error occurred during data saving!"});
    addRow("mode file loaded", {"connect", "load file"}, {connected, "[Hint] Data update complete!"});
    addRow("mode file of the wrong size", {"connect", "load short file"},
        {connected, "[Cantavox ] Data error, please check the data!"});
}

void TestMessageBoxes::showsEachBoxInEnglish()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxes);
    // Stops at the first failed step: a failure inside perform or trigger returns only from that
    // helper, and later steps would otherwise run on a broken state.
    for (const QString &step : steps) {
        perform(step);
        if (QTest::currentTestFailed())
            return;
    }
    // A box that follows a later reply (the restore's) may still be on its way.
    QTRY_VERIFY_WITH_TIMEOUT(f->boxes().seen().size() >= boxes.size(), 5000);
    // The whole list is compared, so an extra, missing or reordered box fails the case.
    QCOMPARE(shown(), boxes);
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
