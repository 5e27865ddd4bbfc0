/*
 * Exercises the main window's connect, sync, heartbeat, timeout, failover and disconnect paths
 * against a simulated unit, checking both the frames the unit received and what the window shows.
 * Each test builds a fresh ShellFixture in init and drops it in cleanup, so window, unit and port
 * list start over every time. Tests that need a second port create another SimulatedUnit and
 * install both entries with usePorts, which sets the candidate order. Results are read through
 * AllData's static members and packFullDump. A frame count taken right after a sync serves as a
 * baseline, so later traffic can be picked out by index.
 */
#include "link/portlookup.h"
#include "mainwindow.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/linkharness.h"
#include "support/messageboxwatcher.h"
#include "support/shellfixture.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using TestSupport::hex;

// The connection with the unit end to end: the main window as the program
// builds it, the device link, and the simulated unit on a pseudo-terminal
// that the port lookup presents as a CH340 adapter. Message boxes are closed
// by the watcher as the operator would close them.
class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void connectsAndSynchronises();
    void triesTheNextCandidateAfterAFailedOpening();
    void findsNoCandidate_data();
    void findsNoCandidate();
    void refusesToConnectTwice();
    void timesOutWhenTheUnitFallsSilent();
    void movesToTheNextCandidateWithItsOwnHandshake_data();
    void movesToTheNextCandidateWithItsOwnHandshake();
    void disconnectsAfterTheNotice();
    void copiesChannelEqBlocks();
    void ignoresGarbledReplies_data();
    void ignoresGarbledReplies();
    void loadsADumpOfExtremeValues();

private:
    static int openCount(const QString &path);
    void deliver(const QByteArray &packet);

    // Owns the fixture for the running test only; init creates it and cleanup destroys it.
    QScopedPointer<ShellFixture> f;
};

void TestConnection::init()
{
    // QVERIFY stops the test here if the unit's pseudo-terminal failed to open, before any connect
    // is tried.
    f.reset(new ShellFixture);
    QVERIFY(f->unit().isOpen());
}

void TestConnection::cleanup()
{
    // Resetting the pointer destroys the fixture, so the next init builds the window and unit from
    // nothing.
    f.reset();
}

// How many descriptors of this process have the file open.
int TestConnection::openCount(const QString &path)
{
    int count = 0;
    // Each entry is a symlink to the open file; a pseudo-terminal is a character device, which
    // QDir::Files alone would skip, so QDir::System is added.
    const QFileInfoList fds = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System);
    for (const QFileInfo &fd : fds) {
        if (fd.symLinkTarget() == path)
            ++count;
    }
    return count;
}

void TestConnection::connectsAndSynchronises()
{
    QVERIFY(f->connectAndSync());
    QCOMPARE(f->boxes().seen().last().title, QString("提示"));

    // Frames are taken from index 0, the very first frame of this connect.
    const QList<QByteArray> frames = ShellFixture::framesFrom(f->unit(), 0);
    // At least two, because a heartbeat may already follow the handshake and the read-all.
    QVERIFY(frames.size() >= 2);
    QCOMPARE(frames.at(0), hex("BD A5 00 03 06 01 7F 79"));
    QCOMPARE(frames.at(1), hex("BD A5 00 02 06 02 F7"));
    // The window's data packs to exactly the unit's dump, so the read-all reply was unpacked in
    // full.
    QCOMPARE(AllData::packFullDump(), f->unit().dump());
    QCOMPARE(f->window().windowTitle(), QString("Cantavox  V1.0.1(已连接)"));
    QCOMPARE(AllData::device.type, QString("SERIAL_PORT"));
    QCOMPARE(AllData::device.address, f->unit().portName());
    for (int i = 0; i < 8; ++i)
        QCOMPARE(f->menuItem(2, i)->isChecked(), i == 2);

    // The heartbeat starts with the all-data reply and runs every 3500 ms.
    const qint64 syncedNs = f->unit().replies().last().timeNs;
    // Frames 0 and 1 are the handshake and the read-all, so a third frame is the first heartbeat;
    // 6000 ms leaves room over the 3500 ms interval.
    QVERIFY(f->unit().waitForFrames(3, 6000));
    const SimulatedUnit::Frame heartbeat = f->unit().frame(2);
    QCOMPARE(heartbeat.bytes, hex("BD A5 00 01 FA 05"));
    // A coarse timer may fire up to 5 % early.
    QVERIFY2((heartbeat.timeNs - syncedNs) / 1000000 >= 3325,
        qPrintable(QString::number((heartbeat.timeNs - syncedNs) / 1000000)));
    QVERIFY(f->heartTimer()->isActive());
    QCOMPARE(f->heartTimer()->interval(), 3500);
}

void TestConnection::triesTheNextCandidateAfterAFailedOpening()
{
    // The failed opening reports a port error and INIT_ERROR; it must hand
    // on one candidate, not two.
    SimulatedUnit second;
    QVERIFY(second.isOpen());
    // Candidates are tried in list order; the first path cannot be opened, so the link must settle
    // on the fixture's unit.
    ShellFixture::usePorts({{QStringLiteral("/nonexistent/ttyCH340"), QStringLiteral("USB-SERIAL CH340")},
        f->unit().portEntry(), second.portEntry()});
    QVERIFY(f->connectAndSync());
    QCOMPARE(AllData::device.address, f->unit().portName());
    QCOMPARE(ShellFixture::framesFrom(f->unit(), 0).value(0), hex("BD A5 00 03 06 01 7F 79"));
    // The second unit got nothing, so the failed opening advanced past exactly one candidate.
    QCOMPARE(second.frameCount(), 0);
}

void TestConnection::findsNoCandidate_data()
{
    QTest::addColumn<bool>("listUnit");
    QTest::newRow("no port at all") << false;
    // The unit is listed, but its adapter name is in lower case and is still not taken as a
    // device.
    QTest::newRow("lower-case ch340") << true;
}

void TestConnection::findsNoCandidate()
{
    QFETCH(bool, listUnit);
    QList<SerialPortEntry> ports;
    if (listUnit)
        ports.append({f->unit().portName(), QStringLiteral("USB-SERIAL ch340")});
    ShellFixture::usePorts(ports);

    f->action("连接(&C)")->trigger();
    QCOMPARE(f->boxes().seen().size(), 1);
    QCOMPARE(f->boxes().seen().first().title, QString("提示"));
    QCOMPARE(f->boxes().seen().first().text, QString("未找到设备!"));
    // After flushing the link harness, a frame count of zero shows that the connect attempt wrote
    // nothing to the unit.
    LinkHarness::flush();
    QCOMPARE(f->unit().frameCount(), 0);
    QVERIFY(AllData::device.type.isEmpty());
}

void TestConnection::refusesToConnectTwice()
{
    QVERIFY(f->connectAndSync());
    // Baseline before the refused connect, so the next frame index can be checked.
    const int before = f->unit().frameCount();
    f->action("连接(&C)")->trigger();
    QCOMPARE(f->boxes().texts().last(), QString("当前属于联机状态，不用在联机！"));
    QCOMPARE(f->boxes().seen().last().title, QString("提示"));

    // A request sent now is the next frame the unit sees: the refused
    // connect sent nothing before it.
    MessageCtl volume;
    volume.module = MusicModule;
    volume.param = LevelParam;
    volume.index = -1;
    f->window().onMessageHandle(volume);
    QVERIFY(f->unit().waitForFrames(before + 1));
    // Only bytes 4 and 5 are compared, which leaves out the rest of the frame.
    QCOMPARE(f->unit().frame(before).bytes.mid(4, 2), hex("01 01"));
    QCOMPARE(AllData::device.address, f->unit().portName());
}

void TestConnection::timesOutWhenTheUnitFallsSilent()
{
    QVERIFY(f->connectAndSync());
    const int synced = f->unit().frameCount();
    // Two descriptors are open: the unit's own end and the one the link opened.
    QCOMPARE(openCount(f->unit().portName()), 2);
    f->unit().setSilent(true);

    QTRY_VERIFY_WITH_TIMEOUT(f->boxes().texts().contains("连接超时"), 15000);
    QCOMPARE(f->boxes().seen().last().title, QString("提示"));
    const QList<QByteArray> unanswered = ShellFixture::framesFrom(f->unit(), synced);
    // Exactly ten frames follow the sync baseline before the timeout, and every one of them is the
    // heartbeat frame.
    QCOMPARE(unanswered.size(), 10);
    for (const QByteArray &frame : unanswered)
        QCOMPARE(frame, hex("BD A5 00 01 FA 05"));
    QCOMPARE(f->window().windowTitle(), QString("Cantavox  V1.0.1(未连接)"));
    QVERIFY(AllData::device.type.isEmpty());
    QVERIFY(!f->heartTimer()->isActive());
    // The link closed its transport: only the unit's own end stays open.
    QTRY_COMPARE(openCount(f->unit().portName()), 1);

    // A new connect starts over with its own handshake and read-all.
    f->unit().setSilent(false);
    QVERIFY(f->connectAndSync());
    // Skipping the ten heartbeats puts the new handshake at index 0.
    const QList<QByteArray> again = ShellFixture::framesFrom(f->unit(), synced + 10);
    QVERIFY(again.size() >= 2);
    QCOMPARE(again.at(0), hex("BD A5 00 03 06 01 7F 79"));
    QCOMPARE(again.at(1), hex("BD A5 00 02 06 02 F7"));
    QCOMPARE(f->window().windowTitle(), QString("Cantavox  V1.0.1(已连接)"));
}

void TestConnection::movesToTheNextCandidateWithItsOwnHandshake_data()
{
    QTest::addColumn<bool>("vanish");
    QTest::newRow("unanswered request") << false;
    QTest::newRow("port error") << true;
}

void TestConnection::movesToTheNextCandidateWithItsOwnHandshake()
{
    QFETCH(bool, vanish);
    SimulatedUnit second;
    QVERIFY(second.isOpen());
    second.setDump(ShellFixture::patternedDump());
    ShellFixture::usePorts({f->unit().portEntry(), second.portEntry()});
    QVERIFY(f->connectAndSync());
    QCOMPARE(second.frameCount(), 0);

    QStringList titlesOnTheWay;
    // Records every title change during the failover; the expected list allows one disconnected
    // and one connected title, nothing else.
    connect(&f->window(), &QWidget::windowTitleChanged, this,
        [&](const QString &title) { titlesOnTheWay.append(title); });
    // The "port error" row makes the unit's port disappear; the other row silences the unit and
    // sends a request it will never answer.
    if (vanish) {
        f->unit().vanish();
    } else {
        f->unit().setSilent(true);
        MessageCtl volume;
        volume.module = MusicModule;
        volume.param = LevelParam;
        volume.index = -1;
        f->window().onMessageHandle(volume);
    }

    // The completion notice appears twice: once for the first connect and once for the failover to
    // the second unit.
    QTRY_COMPARE_WITH_TIMEOUT(f->boxes().texts().count("设备连接完成！"), 2, 10000);
    const QList<QByteArray> frames = ShellFixture::framesFrom(second, 0);
    QVERIFY(frames.size() >= 2);
    QCOMPARE(frames.at(0), hex("BD A5 00 03 06 01 7F 79"));
    QCOMPARE(frames.at(1), hex("BD A5 00 02 06 02 F7"));
    QCOMPARE(AllData::device.address, second.portName());
    QCOMPARE(titlesOnTheWay, (QStringList{"Cantavox  V1.0.1(未连接)", "Cantavox  V1.0.1(已连接)"}));
    QVERIFY(f->heartTimer()->isActive());
    // The move to the second unit raised no timeout box.
    QVERIFY(!f->boxes().texts().contains("连接超时"));
}

void TestConnection::disconnectsAfterTheNotice()
{
    QVERIFY(f->connectAndSync());
    const int synced = f->unit().frameCount();

    QElapsedTimer clock;
    // -1 stays if the box never appears, which fails the check below.
    qint64 shownAfterMs = -1;
    QString titleWhileShown;
    // Runs when the box appears, capturing how late it came and the title at that moment.
    f->boxes().setOnShown([&](QMessageBox *) {
        shownAfterMs = clock.elapsed();
        titleWhileShown = f->window().windowTitle();
    });
    clock.start();
    f->action("断开(&D)")->trigger();
    // The heartbeat stops as soon as the action is triggered, before the notice is shown.
    QVERIFY(!f->heartTimer()->isActive());
    QVERIFY(f->unit().waitForFrames(synced + 1));
    QCOMPARE(f->unit().frame(synced).bytes, hex("BD A5 00 03 06 01 00 F8"));

    QTRY_COMPARE(f->boxes().texts().last(), QString("连接已断开！"));
    QCOMPARE(f->boxes().seen().last().title, QString("提示"));
    QVERIFY2(shownAfterMs >= 495, qPrintable(QString::number(shownAfterMs)));
    // The title still read connected while the notice was up; it changes only after the notice.
    QCOMPARE(titleWhileShown, QString("Cantavox  V1.0.1(已连接)"));
    QCOMPARE(f->window().windowTitle(), QString("Cantavox  V1.0.1(未连接)"));
    QVERIFY(AllData::device.type.isEmpty());

    // The unit acknowledged 06 01 00 long before; that did not reconnect.
    LinkHarness::flush();
    // Delivering posted events lets any queued reply handling run before the frames are checked.
    QCoreApplication::sendPostedEvents();
    // Only the disconnect frame follows the baseline, so no new handshake was sent.
    QCOMPARE(ShellFixture::framesFrom(f->unit(), synced), QList<QByteArray>{hex("BD A5 00 03 06 01 00 F8")});
    QVERIFY(AllData::device.type.isEmpty());
}

void TestConnection::copiesChannelEqBlocks()
{
    QVERIFY(f->connectAndSync());
    const QByteArray synced = AllData::packFullDump();

    // The unit's EQ sections change; an EQ reset of the subwoofer (3 bands)
    // and of the effect (both groups) reads them back.
    ParamBlock changed = AllData::param;
    // References into the shared AllData::param: the edits below change the window's data, which
    // is then packed as the unit's dump.
    ChannelRecord &sub = AllData::param.channel[4];
    ChannelRecord &echo = AllData::param.channel[2];
    ChannelRecord &reverb = AllData::param.channel[5];
    for (int b = 0; b < 3; ++b) {
        sub.type[b] = quint8(b);
        sub.gain[b] = quint8(100 + b);
        sub.q[b] = quint8(50 + b);
        sub.freq[b] = 20000 - b;
        echo.type[b] = quint8(2 - b);
        echo.gain[b] = quint8(10 + b);
        echo.q[b] = quint8(20 + b);
        echo.freq[b] = 1000 + b;
        reverb.type[b] = 1;
        reverb.gain[b] = quint8(170 + b);
        reverb.q[b] = quint8(200 - b);
        reverb.freq[b] = 300 * (b + 1);
    }
    // Snapshot of the edited values, used to compare the three records after the read-back.
    changed = AllData::param;
    const QByteArray unitDump = AllData::packFullDump();
    QByteArray restore = synced;
    // Unpacking the sync copy restores the window's data, so only the unit holds the changed
    // sections.
    AllData::unpackFullDump(restore);
    f->unit().setDump(unitDump);

    // The subwoofer page is on show, with the values of the sync.
    f->chooseTab(4);
    QCOMPARE(f->field("widget_Sub", "lineEdit_f1")->text(), QString("%1Hz").arg(AllData::param.channel[4].freq[0]));
    const int before = f->unit().frameCount();
    for (int module : {SubwooferModule, EffectModule}) {
        MessageCtl reset;
        reset.module = qint16(module);
        reset.param = EqResetParam;
        reset.index = -1;
        f->window().onMessageHandle(reset);
    }
    // One frame for each of the two reset requests.
    QVERIFY(f->unit().waitForFrames(before + 2));
    // QTRY waits until the replies have been applied and the window's data equals the unit's dump.
    QTRY_COMPARE(AllData::packFullDump(), unitDump);
    for (int r : {2, 4, 5}) {
        const ChannelRecord &got = AllData::param.channel[r];
        const ChannelRecord &want = changed.channel[r];
        for (int b = 0; b < 3; ++b) {
            QCOMPARE(got.type[b], want.type[b]);
            QCOMPARE(got.gain[b], want.gain[b]);
            QCOMPARE(got.q[b], want.q[b]);
            QCOMPARE(got.freq[b], want.freq[b]);
        }
    }
    QCOMPARE(AllData::param.channel[4].freq[0], 20000);
    // The open subwoofer page refreshed from the read-back values without choosing its tab again.
    QCOMPARE(f->field("widget_Sub", "lineEdit_f1")->text(), QString("20000Hz"));
    QCOMPARE(f->field("widget_Sub", "lineEdit_gain3")->text(), QString("+2.4dB"));
    QCOMPARE(f->field("widget_Sub", "lineEdit_q2")->text(), QString("5.1"));
}

// A packet as the link hands a matched reply to the main window.
void TestConnection::deliver(const QByteArray &packet)
{
    // The source names the fixture's port, so the reply looks as if it came from the connected
    // unit.
    const CommunicationType source{SerialPortKind, f->unit().portName()};
    // DirectConnection runs the slot at once on this thread; a failed QVERIFY here returns from
    // deliver only, but the test is still marked failed.
    QVERIFY(QMetaObject::invokeMethod(&f->window(), "onReadyRead", Qt::DirectConnection,
        Q_ARG(CommunicationType, source), Q_ARG(QByteArray, packet)));
}

void TestConnection::ignoresGarbledReplies_data()
{
    QTest::addColumn<QByteArray>("packet");
    // Thirty bytes of one value, used as the payload of each EQ row below.
    const QByteArray block(30, char(0x33));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("raw frame before any matcher") << hex("BD A5 00 02 06 01 F8");
    QTest::newRow("system module alone") << hex("06");
    QTest::newRow("all data, short dump") << hex("06 02") + QByteArray(100, char(0x44));
    // One byte short of FullDumpSize, so the length check alone must reject it.
    QTest::newRow("all data, one byte short") << hex("06 02") + QByteArray(AllData::FullDumpSize - 1, char(0x44));
    QTest::newRow("recall, short dump") << hex("06 03") + QByteArray(10, char(0x44));
    QTest::newRow("EQ block for module 6") << hex("06 10") + block;
    QTest::newRow("EQ block for module 9") << hex("09 10") + block;
    QTest::newRow("EQ block for module 0") << hex("00 10") + block;
    QTest::newRow("EQ block for module 255") << hex("FF 10") + block;
    QTest::newRow("unknown system sub-command") << hex("06 09 00");
    QTest::newRow("system sub-command FF") << hex("06 FF");
    // No connect is in progress in this test, so the acknowledgement arrives with nothing waiting
    // for it.
    QTest::newRow("handshake acknowledged while disarmed") << hex("06 01 F8");
    QTest::newRow("store acknowledged") << hex("06 04 F5");
    QTest::newRow("lock acknowledged") << hex("06 07 F2");
    QTest::newRow("heartbeat echo") << hex("FA 05");
}

void TestConnection::ignoresGarbledReplies()
{
    QFETCH(QByteArray, packet);
    const QByteArray before = AllData::packFullDump();
    const QString title = f->window().windowTitle();

    // The reply is delivered without any connect, so the window is in its disconnected state.
    deliver(packet);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(AllData::packFullDump(), before);
    // The subwoofer keeps its 3 bands, so no EQ row was applied.
    QCOMPARE(AllData::param.channel[4].bandCount, 3);
    QVERIFY(f->boxes().seen().isEmpty());
    QVERIFY(AllData::device.type.isEmpty());
    QCOMPARE(f->window().windowTitle(), title);
    QVERIFY(!f->heartTimer()->isActive());
    LinkHarness::flush();
    // The window answered none of the replies by writing to the unit.
    QCOMPARE(f->unit().frameCount(), 0);
}

void TestConnection::loadsADumpOfExtremeValues()
{
    QVERIFY(f->connectAndSync());
    // Every byte at its maximum but the lock flag, so the pages stay usable.
    QByteArray dump(AllData::FullDumpSize, char(0xFF));
    dump[AllData::FullDumpSize - 3] = 0;
    // The packet carries one byte beyond the dump; the packed data still equals dump, so the extra
    // byte is not stored.
    deliver(hex("06 02") + dump + hex("00"));
    QCOMPARE(AllData::packFullDump(), dump);

    // The level rows and the current page show the dump at once, every other
    // page once its tab is chosen, the volume settings once opened; the
    // patterned dump before held no byte above 0x7F.
    QCOMPARE(f->field("HomeWindow", "lineEdit_MicVol")->text(), QString("255"));
    // Two 0xFF bytes give 65535, shown with the Hz suffix.
    QCOMPARE(f->field("widget_Mus", "lineEdit_f1")->text(), QString("65535Hz"));
    QCOMPARE(f->field("widget_Mus", "lineEdit_LCut")->text(), QString("65535Hz"));
    const struct
    {
        int tab;
        const char *page;
        const char *field;
        const char *shown;
    } pages[] = {
        {1, "widget_Mic", "lineEdit_q7", "20"}, // Q 25.5 shown at its limit
        {2, "widget_Eff", "lineEdit_Echo_A_Rep_V", "255"},
        {3, "widget_Cen", "lineEdit_Cen", "255"},
        {4, "widget_Sub", "lineEdit_SubVol", "255"},
        {5, "widget_Sur", "lineEdit_SurVol", "255"},
        {6, "widget_Main", "lineEdit_Main", "255"},
    };
    for (const auto &page : pages) {
        // Choosing the tab is what refreshes that page from the current data.
        f->chooseTab(page.tab);
        QCOMPARE(f->field(page.page, page.field)->text(), QString(page.shown));
    }
    f->action("音量设置(&S)")->trigger();
    QCOMPARE(f->field("SystemWindows", "lineEdit_MusMaxVol_V")->text(), QString("255"));
    QCOMPARE(f->field("SystemWindows", "lineEdit_EffInitVol_V")->text(), QString("255"));
    // Showing every page and the volume settings changed none of the data.
    QCOMPARE(AllData::packFullDump(), dump);
}

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
