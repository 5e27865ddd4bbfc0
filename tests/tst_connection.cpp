#include "link/communicationexecute.h"
#include "link/portlookup.h"
#include "mainwindow.h"
#include "share/alldata.h"
#include "share/metatypes.h"
#include "support/linkharness.h"
#include "support/messageboxwatcher.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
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
    void initTestCase();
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

private:
    QAction *action(const QString &text) const;
    QTimer *heartTimer() const;
    void usePorts(const QList<SerialPortEntry> &ports);
    bool connectAndSync();
    QList<QByteArray> framesFrom(const SimulatedUnit &unit, int first) const;
    static QByteArray patternedDump();
    static int openCount(const QString &path);

    QScopedPointer<SimulatedUnit> m_unit;
    QScopedPointer<MainWindow> m_window;
    QScopedPointer<MessageBoxWatcher> m_boxes;
};

void TestConnection::initTestCase()
{
    registerLinkTypes();
}

void TestConnection::init()
{
    AllData::device = CommunicationType();
    AllData::handshakeArmed = false;
    AllData::factoryResetPending = false;
    AllData::language = 0;
    m_unit.reset(new SimulatedUnit);
    QVERIFY(m_unit->isOpen());
    m_unit->setDump(patternedDump());
    usePorts({m_unit->portEntry()});
    m_window.reset(new MainWindow);
    m_boxes.reset(new MessageBoxWatcher);
}

void TestConnection::cleanup()
{
    m_window.reset();
    QMetaObject::invokeMethod(CommunicationExecute::instance(), "Close", Qt::BlockingQueuedConnection);
    m_boxes.reset();
    m_unit.reset();
    PortLookup::setProvider(PortLookup::Provider());
}

QAction *TestConnection::action(const QString &text) const
{
    for (QAction *candidate : m_window->findChildren<QAction *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

QTimer *TestConnection::heartTimer() const
{
    return m_window->findChild<QTimer *>("heartTimer");
}

void TestConnection::usePorts(const QList<SerialPortEntry> &ports)
{
    PortLookup::setProvider([ports] { return ports; });
}

bool TestConnection::connectAndSync()
{
    const int shown = m_boxes->seen().size();
    action("连接(&C)")->trigger();
    QElapsedTimer clock;
    clock.start();
    while (m_boxes->seen().size() == shown && clock.elapsed() < 5000)
        QTest::qWait(10);
    return m_boxes->seen().size() == shown + 1 && m_boxes->seen().last().text == "设备连接完成！";
}

QList<QByteArray> TestConnection::framesFrom(const SimulatedUnit &unit, int first) const
{
    QList<QByteArray> result;
    const QList<SimulatedUnit::Frame> frames = unit.frames();
    for (int i = first; i < frames.size(); ++i)
        result.append(frames.at(i).bytes);
    return result;
}

// A dump in which every byte differs from the defaults, unlocked, mode 3.
QByteArray TestConnection::patternedDump()
{
    QByteArray dump(AllData::FullDumpSize, '\0');
    for (int i = 0; i < dump.size(); ++i)
        dump[i] = char((i * 37 + 11) & 0x7F);
    dump[AllData::FullDumpSize - 3] = 0;
    dump[AllData::FullDumpSize - 1] = 3;
    return dump;
}

// How many descriptors of this process have the file open.
int TestConnection::openCount(const QString &path)
{
    int count = 0;
    const QFileInfoList fds = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System);
    for (const QFileInfo &fd : fds) {
        if (fd.symLinkTarget() == path)
            ++count;
    }
    return count;
}

void TestConnection::connectsAndSynchronises()
{
    QVERIFY(connectAndSync());
    QCOMPARE(m_boxes->seen().last().title, QString("提示"));

    const QList<QByteArray> frames = framesFrom(*m_unit, 0);
    QVERIFY(frames.size() >= 2);
    QCOMPARE(frames.at(0), hex("BD A5 00 03 06 01 7F 79"));
    QCOMPARE(frames.at(1), hex("BD A5 00 02 06 02 F7"));
    QCOMPARE(AllData::packFullDump(), m_unit->dump());
    QCOMPARE(m_window->windowTitle(), QString("Cantavox  V1.0.1(已连接)"));
    QCOMPARE(AllData::device.type, QString("SERIAL_PORT"));
    QCOMPARE(AllData::device.address, m_unit->portName());
    const QList<QAction *> recall = m_window->menuBar()->actions().at(2)->menu()->actions();
    for (int i = 0; i < 8; ++i)
        QCOMPARE(recall.at(i)->isChecked(), i == 2);

    // The heartbeat starts with the all-data reply and runs every 3500 ms.
    const qint64 syncedNs = m_unit->replies().last().timeNs;
    QVERIFY(m_unit->waitForFrames(3, 6000));
    const SimulatedUnit::Frame heartbeat = m_unit->frame(2);
    QCOMPARE(heartbeat.bytes, hex("BD A5 00 01 FA 05"));
    // A coarse timer may fire up to 5 % early.
    QVERIFY2((heartbeat.timeNs - syncedNs) / 1000000 >= 3325,
             qPrintable(QString::number((heartbeat.timeNs - syncedNs) / 1000000)));
    QVERIFY(heartTimer()->isActive());
    QCOMPARE(heartTimer()->interval(), 3500);
}

void TestConnection::triesTheNextCandidateAfterAFailedOpening()
{
    // The failed opening reports a port error and INIT_ERROR; it must hand
    // on one candidate, not two.
    SimulatedUnit second;
    QVERIFY(second.isOpen());
    usePorts({{QStringLiteral("/nonexistent/ttyCH340"), QStringLiteral("USB-SERIAL CH340")},
              m_unit->portEntry(),
              second.portEntry()});
    QVERIFY(connectAndSync());
    QCOMPARE(AllData::device.address, m_unit->portName());
    QCOMPARE(framesFrom(*m_unit, 0).value(0), hex("BD A5 00 03 06 01 7F 79"));
    QCOMPARE(second.frameCount(), 0);
}

void TestConnection::findsNoCandidate_data()
{
    QTest::addColumn<bool>("listUnit");
    QTest::newRow("no port at all") << false;
    QTest::newRow("lower-case ch340") << true;
}

void TestConnection::findsNoCandidate()
{
    QFETCH(bool, listUnit);
    QList<SerialPortEntry> ports;
    if (listUnit)
        ports.append({m_unit->portName(), QStringLiteral("USB-SERIAL ch340")});
    usePorts(ports);

    action("连接(&C)")->trigger();
    QCOMPARE(m_boxes->seen().size(), 1);
    QCOMPARE(m_boxes->seen().first().title, QString("提示"));
    QCOMPARE(m_boxes->seen().first().text, QString("未找到设备!"));
    LinkHarness::flush();
    QCOMPARE(m_unit->frameCount(), 0);
    QVERIFY(AllData::device.type.isEmpty());
}

void TestConnection::refusesToConnectTwice()
{
    QVERIFY(connectAndSync());
    const int before = m_unit->frameCount();
    action("连接(&C)")->trigger();
    QCOMPARE(m_boxes->texts().last(), QString("当前属于联机状态，不用在联机！"));
    QCOMPARE(m_boxes->seen().last().title, QString("提示"));

    // A request sent now is the next frame the unit sees: the refused
    // connect sent nothing before it.
    MessageCtl volume;
    volume.module = 1;
    volume.param = 1;
    volume.index = -1;
    m_window->onMessageHandle(volume);
    QVERIFY(m_unit->waitForFrames(before + 1));
    QCOMPARE(m_unit->frame(before).bytes.mid(4, 2), hex("01 01"));
    QCOMPARE(AllData::device.address, m_unit->portName());
}

void TestConnection::timesOutWhenTheUnitFallsSilent()
{
    QVERIFY(connectAndSync());
    const int synced = m_unit->frameCount();
    QCOMPARE(openCount(m_unit->portName()), 2);
    m_unit->setSilent(true);

    QTRY_VERIFY_WITH_TIMEOUT(m_boxes->texts().contains("连接超时"), 15000);
    QCOMPARE(m_boxes->seen().last().title, QString("提示"));
    const QList<QByteArray> unanswered = framesFrom(*m_unit, synced);
    QCOMPARE(unanswered.size(), 10);
    for (const QByteArray &frame : unanswered)
        QCOMPARE(frame, hex("BD A5 00 01 FA 05"));
    QCOMPARE(m_window->windowTitle(), QString("Cantavox  V1.0.1(未连接)"));
    QVERIFY(AllData::device.type.isEmpty());
    QVERIFY(!heartTimer()->isActive());
    // The link closed its transport: only the unit's own end stays open.
    QTRY_COMPARE(openCount(m_unit->portName()), 1);

    // A new connect starts over with its own handshake and read-all.
    m_unit->setSilent(false);
    QVERIFY(connectAndSync());
    const QList<QByteArray> again = framesFrom(*m_unit, synced + 10);
    QVERIFY(again.size() >= 2);
    QCOMPARE(again.at(0), hex("BD A5 00 03 06 01 7F 79"));
    QCOMPARE(again.at(1), hex("BD A5 00 02 06 02 F7"));
    QCOMPARE(m_window->windowTitle(), QString("Cantavox  V1.0.1(已连接)"));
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
    second.setDump(patternedDump());
    usePorts({m_unit->portEntry(), second.portEntry()});
    QVERIFY(connectAndSync());
    QCOMPARE(second.frameCount(), 0);

    QStringList titlesOnTheWay;
    connect(m_window.data(), &QWidget::windowTitleChanged, this,
            [&](const QString &title) { titlesOnTheWay.append(title); });
    if (vanish) {
        m_unit->vanish();
    } else {
        m_unit->setSilent(true);
        MessageCtl volume;
        volume.module = 1;
        volume.param = 1;
        volume.index = -1;
        m_window->onMessageHandle(volume);
    }

    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->texts().count("设备连接完成！"), 2, 10000);
    const QList<QByteArray> frames = framesFrom(second, 0);
    QVERIFY(frames.size() >= 2);
    QCOMPARE(frames.at(0), hex("BD A5 00 03 06 01 7F 79"));
    QCOMPARE(frames.at(1), hex("BD A5 00 02 06 02 F7"));
    QCOMPARE(AllData::device.address, second.portName());
    QCOMPARE(titlesOnTheWay,
             (QStringList{"Cantavox  V1.0.1(未连接)", "Cantavox  V1.0.1(已连接)"}));
    QVERIFY(heartTimer()->isActive());
    QVERIFY(!m_boxes->texts().contains("连接超时"));
}

void TestConnection::disconnectsAfterTheNotice()
{
    QVERIFY(connectAndSync());
    const int synced = m_unit->frameCount();

    QElapsedTimer clock;
    qint64 shownAfterMs = -1;
    QString titleWhileShown;
    m_boxes->setOnShown([&](QMessageBox *) {
        shownAfterMs = clock.elapsed();
        titleWhileShown = m_window->windowTitle();
    });
    clock.start();
    action("断开(&D)")->trigger();
    QVERIFY(!heartTimer()->isActive());
    QVERIFY(m_unit->waitForFrames(synced + 1));
    QCOMPARE(m_unit->frame(synced).bytes, hex("BD A5 00 03 06 01 00 F8"));

    QTRY_COMPARE(m_boxes->texts().last(), QString("连接已断开！"));
    QCOMPARE(m_boxes->seen().last().title, QString("提示"));
    QVERIFY2(shownAfterMs >= 495, qPrintable(QString::number(shownAfterMs)));
    QCOMPARE(titleWhileShown, QString("Cantavox  V1.0.1(已连接)"));
    QCOMPARE(m_window->windowTitle(), QString("Cantavox  V1.0.1(未连接)"));
    QVERIFY(AllData::device.type.isEmpty());

    // The unit acknowledged 06 01 00 long before; that did not reconnect.
    LinkHarness::flush();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(framesFrom(*m_unit, synced), QList<QByteArray>{hex("BD A5 00 03 06 01 00 F8")});
    QVERIFY(AllData::device.type.isEmpty());
}

void TestConnection::copiesChannelEqBlocks()
{
    QVERIFY(connectAndSync());
    const QByteArray synced = AllData::packFullDump();

    // The unit's EQ sections change; an EQ reset of the subwoofer (3 bands)
    // and of the effect (both groups) reads them back.
    ParamBlock changed = AllData::param;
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
    changed = AllData::param;
    const QByteArray unitDump = AllData::packFullDump();
    QByteArray restore = synced;
    AllData::unpackFullDump(restore);
    m_unit->setDump(unitDump);

    const int before = m_unit->frameCount();
    for (int module : {5, 3}) {
        MessageCtl reset;
        reset.module = qint16(module);
        reset.param = 16;
        reset.index = -1;
        m_window->onMessageHandle(reset);
    }
    QVERIFY(m_unit->waitForFrames(before + 2));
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
}

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
