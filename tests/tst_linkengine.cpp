#include "link/communicationexecute.h"
#include "link/rvsenddatahandle.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/linkharness.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QSemaphore>
#include <QSerialPort>
#include <QtTest>

#include <atomic>

// The link engine with the send queue, wired as the program wires them,
// talking to the simulated unit over a pseudo-terminal at 115200 baud.
class LinkEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dropsQueueAfterTenUnansweredWrites();
    void writesARequestQueuedInTheWaitAfterTheLastWrite();
    void passesOverAMessageWithoutKind();
    void answerBeforeTheWriteIsNoReply();
    void replyStopsRewritesAndNextGoesOutAfterIt();
    void matchesFragmentedOrNoisyReplies_data();
    void matchesFragmentedOrNoisyReplies();
    void keepsBuffersOfSourcesApart();
    void passesChunksRawWithoutMatcher();
    void boundsBufferOfAnIdleLine();
    void reportsFailedOpenThenInitError();
    void reusesOneTransportOnSecondInit();
    void reportsVanishedUnitOnceAndStaysResponsive();
    void closeEndsWritesWithoutTimeout();

private:
    void send(int module, int param, int index) { link->send(unit->portName(), module, param, index); }
    QByteArray fullDumpPacket(quint8 command) const;
    QByteArray rawBytes() const;

    SimulatedUnit *unit = nullptr;
    LinkHarness *link = nullptr;
};

void LinkEngineTest::init()
{
    unit = new SimulatedUnit;
    QVERIFY(unit->isOpen());
    QByteArray dump(SimulatedUnit::DumpSize, '\0');
    for (int i = 0; i < dump.size(); ++i)
        dump[i] = char(i);
    unit->setDump(dump);
    link = new LinkHarness;
    LinkHarness::installMatcher();
    link->open(unit->portName());
    QTRY_COMPARE(link->statuses.size(), 1);
    QCOMPARE(link->statuses.at(0).text, QString("INIT_DONE"));
    link->statuses.clear();
}

void LinkEngineTest::cleanup()
{
    delete link;
    delete unit;
    QCOMPARE(LinkHarness::queuedCount(), 0);
}

QByteArray LinkEngineTest::fullDumpPacket(quint8 command) const
{
    return TestSupport::withChecksum(TestSupport::hex("06") + char(command) + unit->dump());
}

// Everything the link handed on, chunk after chunk.
QByteArray LinkEngineTest::rawBytes() const
{
    QByteArray bytes;
    for (const LinkHarness::Packet &packet : link->packets)
        bytes.append(packet.data);
    return bytes;
}

void LinkEngineTest::dropsQueueAfterTenUnansweredWrites()
{
    unit->setSilent(true);
    // Each time is bounded from this one, taken before the request: the link
    // cannot write before it is asked, and a late read by the unit or a late
    // look by this thread only makes what it sees later.
    const qint64 askedNs = SimulatedUnit::clockNs();
    send(MusicModule, LevelParam, -1);
    send(MicrophoneModule, LevelParam, -1);
    QVERIFY(unit->waitForFrames(10, 15000));
    QTRY_COMPARE_WITH_TIMEOUT(link->timeouts, 1, 10000);
    QCOMPARE(LinkHarness::queuedCount(), 0);

    const QList<SimulatedUnit::Frame> frames = unit->frames();
    QCOMPARE(frames.size(), 10);
    const QByteArray first = AllData::buildSendPack(MusicModule, LevelParam, -1).frame;
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames.at(i).bytes, first);
        // Rewrites keep their period: the coarse rewrite timer waits at
        // least 95 % of 500 ms after each write.
        const qint64 sinceAskedMs = (frames.at(i).timeNs - askedNs) / 1000000;
        QVERIFY2(sinceAskedMs >= i * 470, qPrintable(QString("frame %1 at %2 ms").arg(i).arg(sinceAskedMs)));
    }
    // The time-out ends the wait after the tenth write.
    const qint64 timedOutMs = (link->timedOutNs - askedNs) / 1000000;
    QVERIFY2(timedOutMs >= 10 * 470, qPrintable(QString::number(timedOutMs)));
    QTest::qWait(600);
    QCOMPARE(unit->frameCount(), 10);
    QCOMPARE(link->timeouts, 1);
}

namespace {

// Time-outs as the link thread emits them, counted there.
std::atomic<int> timeoutsOnLinkThread{0};

} // namespace

// A request that comes in the wait after the tenth write of an unanswered
// message is written at once and timed with its own interval; the message
// given up is never reported. The link thread is held while the request is
// queued, then hears of it before it can get back to its timer.
void LinkEngineTest::writesARequestQueuedInTheWaitAfterTheLastWrite()
{
    CommunicationExecute *engine = CommunicationExecute::instance();
    timeoutsOnLinkThread = 0;
    const QMetaObject::Connection counting = connect(
        engine, &CommunicationExecute::sigWriteTimeout, engine, [] { ++timeoutsOnLinkThread; }, Qt::DirectConnection);
    unit->setSilent(true);
    send(MusicModule, LevelParam, -1);
    QVERIFY(unit->waitForFrames(10, 15000));
    // Late in the wait, so that a timer left running would expire well
    // before the new message's interval is up.
    QTest::qWait(250);

    QSemaphore held;
    QSemaphore queued;
    bool late = false;
    int leftInQueue = -1;
    const qint64 heldNs = SimulatedUnit::clockNs();
    QMetaObject::invokeMethod(
        engine,
        [&] {
            late = timeoutsOnLinkThread > 0;
            held.release();
            queued.acquire();
            if (late)
                return;
            engine->onUpdateWrite();
            leftInQueue = LinkHarness::queuedCount();
        },
        Qt::QueuedConnection);
    held.acquire();
    send(MicrophoneModule, LevelParam, -1);
    QMetaObject::invokeMethod(
        RVSendDatahandle::instance(), [] {}, Qt::BlockingQueuedConnection);
    queued.release();
    LinkHarness::flush();
    if (late) {
        disconnect(counting);
        QSKIP("the link thread reached the tenth expiry before the request: nothing to judge");
    }
    QCOMPARE(leftInQueue, 0);
    QCOMPARE(timeoutsOnLinkThread.load(), 0);

    // The new message's ten writes, each its interval after the one before
    // and the first no earlier than the hold; then its own time-out, and
    // only that one.
    QVERIFY(unit->waitForFrames(20, 15000));
    QTRY_COMPARE_WITH_TIMEOUT(link->timeouts, 1, 10000);
    QCOMPARE(timeoutsOnLinkThread.load(), 1);
    const QByteArray next = AllData::buildSendPack(MicrophoneModule, LevelParam, -1).frame;
    const QList<SimulatedUnit::Frame> frames = unit->frames();
    QCOMPARE(frames.size(), 20);
    for (int i = 10; i < frames.size(); ++i) {
        QCOMPARE(frames.at(i).bytes, next);
        const qint64 sinceHeldMs = (frames.at(i).timeNs - heldNs) / 1000000;
        QVERIFY2(sinceHeldMs >= (i - 10) * 470, qPrintable(QString("frame %1 at %2 ms").arg(i).arg(sinceHeldMs)));
    }
    const qint64 timedOutMs = (link->timedOutNs - heldNs) / 1000000;
    QVERIFY2(timedOutMs >= 10 * 470, qPrintable(QString::number(timedOutMs)));
    QTest::qWait(600);
    disconnect(counting);
    QCOMPARE(timeoutsOnLinkThread.load(), 1);
    QCOMPARE(link->timeouts, 1);
}

// A message without a kind reaches the engine but is passed over: never
// written and never timed out, and the message behind it goes out.
void LinkEngineTest::passesOverAMessageWithoutKind()
{
    SendPack nameless = AllData::buildSendPack(MusicModule, LevelParam, -1);
    emit link->sigDisposeData({QString(), unit->portName()}, nameless);
    send(MicrophoneModule, LevelParam, -1);
    QTRY_COMPARE_WITH_TIMEOUT(link->packets.size(), 1, 10000);
    QCOMPARE(link->packets.at(0).data, TestSupport::hex("02 01 FC"));
    const QList<SimulatedUnit::Frame> frames = unit->frames();
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.at(0).bytes, AllData::buildSendPack(MicrophoneModule, LevelParam, -1).frame);
    QCOMPARE(link->timeouts, 0);
}

// The unit's late answer to a rewrite arrives once the request is answered
// and nothing is in flight, and stays in the buffer. A later request with
// the same reply pattern that the unit never answers must not take it for
// its own answer when a stray byte makes the matcher look again.
void LinkEngineTest::answerBeforeTheWriteIsNoReply()
{
    const CommunicationType source{SerialPortKind, unit->portName()};
    CommunicationExecute *engine = CommunicationExecute::instance();
    auto feed = [engine, source](const QByteArray &bytes) {
        QMetaObject::invokeMethod(engine, "onReadData", Qt::BlockingQueuedConnection, Q_ARG(CommunicationType, source),
            Q_ARG(QByteArray, bytes));
    };
    send(MusicModule, LevelParam, -1);
    QTRY_COMPARE(link->packets.size(), 1);
    feed(AllData::buildSendPack(MusicModule, LevelParam, -1).reply);

    unit->setSilent(true);
    send(MusicModule, LevelParam, -1);
    QVERIFY(unit->waitForFrames(2));
    feed(TestSupport::hex("00"));
    QVERIFY(unit->waitForFrames(11, 15000));
    QTRY_COMPARE_WITH_TIMEOUT(link->timeouts, 1, 10000);
    QCOMPARE(unit->frameCount(), 11);
    QCOMPARE(link->packets.size(), 1);
}

void LinkEngineTest::replyStopsRewritesAndNextGoesOutAfterIt()
{
    unit->setAnswerFromWrite(3);
    const QByteArray first = AllData::buildSendPack(MusicModule, LevelParam, -1).frame;
    const QByteArray second = AllData::buildSendPack(MicrophoneModule, LevelParam, -1).frame;
    auto writesOf = [this](const QByteArray &frame) {
        int count = 0;
        for (const SimulatedUnit::Frame &written : unit->frames())
            count += written.bytes == frame;
        return count;
    };
    const qint64 askedNs = SimulatedUnit::clockNs();
    send(MusicModule, LevelParam, -1);
    send(MicrophoneModule, LevelParam, -1);
    QTRY_VERIFY_WITH_TIMEOUT(writesOf(second) >= 1, 10000);
    QTRY_VERIFY(link->packets.size() >= 1);
    QCOMPARE(link->packets.at(0).data, TestSupport::hex("01 01 FD"));

    // The reply to the third write ends the first request: the second is
    // written after it, and the first is not written again in between.
    // Another rewrite of the first comes only if the reply reached the link
    // after it was due, no sooner than 95 % of 500 ms after the write before.
    // How soon the second follows is for bench_link.
    const QList<SimulatedUnit::Frame> frames = unit->frames();
    const QList<SimulatedUnit::Frame> replies = unit->replies();
    const int firstWrites = writesOf(first);
    const int firstWritable = 1 + int((link->packets.at(0).timeNs - askedNs) / 470000000);
    QVERIFY2(firstWrites >= 3 && firstWrites <= firstWritable,
        qPrintable(QString("%1 of %2").arg(firstWrites).arg(firstWritable)));
    QCOMPARE(frames.at(firstWrites).bytes, second);
    QVERIFY(frames.at(2).timeNs <= replies.at(0).timeNs);
    QVERIFY(replies.at(0).timeNs <= frames.at(firstWrites).timeNs);

    // The second is answered at its next write and not written after that;
    // it went out no sooner than the first's reply had been sent.
    unit->setAnswerFromWrite(1);
    QTRY_COMPARE_WITH_TIMEOUT(link->packets.size(), 2, 10000);
    QCOMPARE(link->packets.at(1).data, TestSupport::hex("02 01 FC"));
    QTest::qWait(600);
    const int secondWrites = writesOf(second);
    const int secondWritable = 1 + int((link->packets.at(1).timeNs - replies.at(0).timeNs) / 470000000);
    QVERIFY2(secondWrites >= 2 && secondWrites <= secondWritable,
        qPrintable(QString("%1 of %2").arg(secondWrites).arg(secondWritable)));
    QCOMPARE(writesOf(first), firstWrites);
    QCOMPARE(unit->frameCount(), firstWrites + secondWrites);
    QCOMPARE(link->timeouts, 0);
}

void LinkEngineTest::matchesFragmentedOrNoisyReplies_data()
{
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("fragments");
    QTest::addColumn<QByteArray>("noise");

    QTest::newRow("all data in two chunks") << int(ReadAllCommand) << 2 << QByteArray();
    QTest::newRow("acknowledgement in three chunks") << int(LockCommand) << 3 << QByteArray();
    QTest::newRow("noise before acknowledgement") << int(LockCommand) << 1 << TestSupport::hex("00 11 BD A5 22");
    QTest::newRow("noise before all data, in two chunks")
        << int(ReadAllCommand) << 2 << TestSupport::hex("BD A5 01 16 06");
}

void LinkEngineTest::matchesFragmentedOrNoisyReplies()
{
    QFETCH(int, param);
    QFETCH(int, fragments);
    QFETCH(QByteArray, noise);
    unit->setFragments(fragments, 80);
    unit->setNoise(noise);
    AllData::param.lockFlag = 1;
    const qint64 askedNs = SimulatedUnit::clockNs();
    send(SystemModule, param, -1);
    QTRY_COMPARE(link->packets.size(), 1);
    const QByteArray expected = param == ReadAllCommand ? fullDumpPacket(ReadAllCommand) : TestSupport::hex("06 07 F2");
    QCOMPARE(link->packets.at(0).data.toHex(' '), expected.toHex(' '));
    QCOMPARE(link->packets.at(0).source.address, unit->portName());
    // Matched once complete: no rewrite, unless this reply reached the
    // link later than the rewrite timer, no sooner than 95 % of 500 ms.
    const int writable = 1 + int((link->packets.at(0).timeNs - askedNs) / 470000000);
    QVERIFY2(unit->frameCount() <= writable, qPrintable(QString("%1 of %2").arg(unit->frameCount()).arg(writable)));
}

void LinkEngineTest::keepsBuffersOfSourcesApart()
{
    unit->setSilent(true);
    send(SystemModule, ReadAllCommand, -1);
    QVERIFY(unit->waitForFrames(1));
    const QByteArray packet = fullDumpPacket(ReadAllCommand);
    const QByteArray reply = TestSupport::hex("BD A5 01 16") + packet;
    const CommunicationType first{SerialPortKind, "TEST-FIRST"};
    const CommunicationType second{SerialPortKind, "TEST-SECOND"};
    CommunicationExecute *engine = CommunicationExecute::instance();
    auto feed = [engine](const CommunicationType &source, const QByteArray &bytes) {
        QMetaObject::invokeMethod(engine, "onReadData", Qt::BlockingQueuedConnection, Q_ARG(CommunicationType, source),
            Q_ARG(QByteArray, bytes));
    };
    feed(first, reply.left(104));
    feed(second, reply.mid(104));
    feed(second, reply.left(50));
    QTest::qWait(50);
    QVERIFY(link->packets.isEmpty());
    feed(first, reply.mid(104));
    QTRY_COMPARE(link->packets.size(), 1);
    QCOMPARE(link->packets.at(0).source.address, first.address);
    QCOMPARE(link->packets.at(0).data, packet);
}

void LinkEngineTest::passesChunksRawWithoutMatcher()
{
    LinkHarness::removeMatcher();
    send(HeartbeatModule, -1, -1);
    // Never matched, the heartbeat is written again and echoed again; each
    // chunk goes on as it came, nothing is kept for the next one: what the
    // link handed on is the line's bytes, and never more than the unit sent.
    const QByteArray echo = TestSupport::hex("BD A5 00 01 FA 05");
    QTRY_VERIFY_WITH_TIMEOUT(rawBytes().size() >= 2 * echo.size(), 10000);
    const QByteArray raw = rawBytes();
    const int echoed = unit->replies().size();
    LinkHarness::installMatcher();
    QVERIFY2(raw.size() <= echoed * echo.size(), qPrintable(raw.toHex(' ')));
    QCOMPARE(raw.toHex(' '), echo.repeated(echoed).left(raw.size()).toHex(' '));
    QVERIFY(link->packets.size() >= 2);
}

namespace {

int largestBuffer = 0;

bool measuringMatcher(QByteArray reply, QByteArray &buffer, QByteArray &packet)
{
    largestBuffer = qMax(largestBuffer, buffer.size());
    return AllData::setAnalysisFuncData(reply, buffer, packet);
}

} // namespace

// With nothing in flight the matcher keeps what arrives; a line that keeps
// chattering must not grow the buffer without end, and the next reply is
// still found.
void LinkEngineTest::boundsBufferOfAnIdleLine()
{
    CommunicationExecute *engine = CommunicationExecute::instance();
    engine->analysisFunc.store(&measuringMatcher, std::memory_order_release);
    largestBuffer = 0;
    const CommunicationType source{SerialPortKind, unit->portName()};
    const QByteArray noise(1000, char(0x5A));
    for (int chunk = 0; chunk < 20; ++chunk)
        QMetaObject::invokeMethod(engine, "onReadData", Qt::BlockingQueuedConnection, Q_ARG(CommunicationType, source),
            Q_ARG(QByteArray, noise));
    QVERIFY2(largestBuffer <= 4096 + noise.size(), qPrintable(QString::number(largestBuffer)));

    send(MusicModule, LevelParam, -1);
    QTRY_COMPARE(link->packets.size(), 1);
    QCOMPARE(link->packets.at(0).data, TestSupport::hex("01 01 FD"));
    LinkHarness::installMatcher();
}

void LinkEngineTest::reportsFailedOpenThenInitError()
{
    const QString missing = "/dev/velmora-no-such-port";
    link->open(missing);
    QTRY_COMPARE(link->statuses.size(), 2);
    QCOMPARE(link->statuses.at(0).text, "ERROR:" + QString::number(QSerialPort::DeviceNotFoundError));
    QCOMPARE(link->statuses.at(1).text, QString("INIT_ERROR"));
    for (const LinkHarness::Status &status : link->statuses) {
        QCOMPARE(status.source.type, SerialPortKind);
        QCOMPARE(status.source.address, missing);
    }
}

void LinkEngineTest::reusesOneTransportOnSecondInit()
{
    link->open("/dev/velmora-no-such-port");
    link->open(unit->portName());
    QTRY_COMPARE(link->statuses.size(), 3);
    QTest::qWait(50);
    QCOMPARE(link->statuses.size(), 3);
    QCOMPARE(link->statuses.at(2).text, QString("INIT_DONE"));

    // One pair of connections: every chunk reaches the engine once, so the
    // link never hands on more than the unit sent. The unanswered heartbeat
    // is written again, so more may come.
    LinkHarness::removeMatcher();
    send(HeartbeatModule, -1, -1);
    const QByteArray echo = TestSupport::hex("BD A5 00 01 FA 05");
    QTRY_VERIFY(rawBytes().size() >= echo.size());
    QTest::qWait(150);
    const QByteArray raw = rawBytes();
    const int echoed = unit->replies().size();
    LinkHarness::installMatcher();
    QVERIFY2(raw.size() <= echoed * echo.size(), qPrintable(raw.toHex(' ')));
    QCOMPARE(raw.toHex(' '), echo.repeated(echoed).left(raw.size()).toHex(' '));
}

void LinkEngineTest::reportsVanishedUnitOnceAndStaysResponsive()
{
    send(HeartbeatModule, -1, -1);
    QTRY_COMPARE(link->packets.size(), 1);
    QCOMPARE(link->packets.at(0).data, TestSupport::hex("FA 05"));

    unit->vanish();
    QTRY_COMPARE(link->statuses.size(), 1);
    QTest::qWait(300);
    QCOMPARE(link->statuses.size(), 1);
    QVERIFY(link->statuses.at(0).text.startsWith("ERROR:"));
    QCOMPARE(link->statuses.at(0).source.address, unit->portName());

    link->open("/dev/velmora-no-such-port");
    QTRY_COMPARE_WITH_TIMEOUT(link->statuses.size(), 3, 1000);
    QCOMPARE(link->statuses.at(2).text, QString("INIT_ERROR"));
}

void LinkEngineTest::closeEndsWritesWithoutTimeout()
{
    unit->setSilent(true);
    const qint64 askedNs = SimulatedUnit::clockNs();
    send(MusicModule, LevelParam, -1);
    send(MicrophoneModule, LevelParam, -1);
    QVERIFY(unit->waitForFrames(1));
    link->close();
    // The writes the link can have made before it closed, a rewrite no
    // sooner than 95 % of 500 ms after the write before: one, unless this
    // thread came late.
    const int writable = 1 + int((SimulatedUnit::clockNs() - askedNs) / 470000000);
    QCOMPARE(LinkHarness::queuedCount(), 0);
    QTest::qWait(1200);
    QVERIFY2(unit->frameCount() <= writable, qPrintable(QString("%1 of %2").arg(unit->frameCount()).arg(writable)));
    QCOMPARE(link->timeouts, 0);
}

QTEST_GUILESS_MAIN(LinkEngineTest)
#include "tst_linkengine.moc"
