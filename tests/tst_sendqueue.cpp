/*
 * Runs the link against a SimulatedUnit that can be made silent. A request sent while it is silent
 * stays in flight, and later ones pile up in CommunicationExecute's send list. Edits with the same
 * module, parameter and index merge into one entry that holds the newest frame and keeps the place
 * of the first. An edit matching the request in flight is queued behind it instead. The frames the
 * unit received are compared with frames built from the image at send time.
 */
#include "link/communicationexecute.h"
#include "link/rvsenddatahandle.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/linkharness.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QtTest>

// Merging in the send queue, watched from the simulated unit's end of the line.
class SendQueueTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mergesEditsOfOneKeyBehindMessageInFlight();
    void keepsEditsOfDistinctBandsAndModes_data();
    void keepsEditsOfDistinctBandsAndModes();
    void dropsShortFramesAndTimesTheRest_data();
    void dropsShortFramesAndTimesTheRest();

private:
    QByteArray send(int module, int param, int index);
    QList<QByteArray> framesBehind(const QByteArray &inFlight) const;

    SimulatedUnit *unit = nullptr;
    LinkHarness *link = nullptr;
};

// Runs before each test: a fresh unit and link, then a wait until INIT_DONE is the link's only
// status.
void SendQueueTest::init()
{
    unit = new SimulatedUnit;
    QVERIFY(unit->isOpen());
    link = new LinkHarness;
    LinkHarness::installMatcher();
    link->open(unit->portName());
    QTRY_COMPARE(link->statuses.size(), 1);
    QCOMPARE(link->statuses.at(0).text, QString("INIT_DONE"));
}

// Runs after each test; the link is deleted before the unit it was opened on.
void SendQueueTest::cleanup()
{
    delete link;
    delete unit;
}

// Sends the request built from the image as it is now; returns its frame.
QByteArray SendQueueTest::send(int module, int param, int index)
{
    // The frame is rebuilt here rather than read back, so it matches the one sent only while the
    // image stays unchanged between the two calls.
    link->send(unit->portName(), module, param, index);
    return AllData::buildSendPack(module, param, index).frame;
}

// The frames after the first and its rewrites.
QList<QByteArray> SendQueueTest::framesBehind(const QByteArray &inFlight) const
{
    QList<QByteArray> bytes;
    const QList<SimulatedUnit::Frame> frames = unit->frames();
    int i = 0;
    // While the unit is silent, it sees the frame in flight several times; those leading copies
    // are skipped.
    while (i < frames.size() && frames.at(i).bytes == inFlight)
        ++i;
    for (; i < frames.size(); ++i)
        bytes.append(frames.at(i).bytes);
    return bytes;
}

// The unit keeps quiet until every request is queued: the message in flight
// is written again until then, and stays in flight however slow this thread.
void SendQueueTest::mergesEditsOfOneKeyBehindMessageInFlight()
{
    unit->setSilent(true);
    ChannelRecord &music = AllData::param.channel[0];
    music.volume = 10;
    // This request is in flight once the unit has seen its frame.
    const QByteArray inFlight = send(MusicModule, LevelParam, -1);
    QVERIFY(unit->waitForFrames(1));

    // Same key as the message in flight: it waits behind it.
    music.volume = 11;
    const QByteArray sameKey = send(MusicModule, LevelParam, -1);
    const QByteArray other = send(MicrophoneModule, LevelParam, -1);
    QByteArray dragged;
    // Sixty band-1 edits, ten of them after later, merge into one entry that keeps the place of
    // the first and the values of the last.
    for (int gain = 0; gain < 50; ++gain) {
        music.gain[1] = quint8(gain);
        dragged = send(MusicModule, EqBandParam, 1);
    }
    const QByteArray later = send(CentreModule, LevelParam, -1);
    for (int gain = 50; gain < 60; ++gain) {
        music.gain[1] = quint8(gain);
        dragged = send(MusicModule, EqBandParam, 1);
    }
    LinkHarness::flush();
    // Queued are sameKey, other, the merged band edit and later.
    QCOMPARE(LinkHarness::queuedCount(), 4);

    unit->setSilent(false);
    // Five replies: the request in flight plus the four queued.
    QTRY_COMPARE_WITH_TIMEOUT(link->packets.size(), 5, 10000);
    QCOMPARE(unit->frame(0).bytes, inFlight);
    QCOMPARE(framesBehind(inFlight), (QList<QByteArray>{sameKey, other, dragged, later}));
    // Byte 9 of a band frame is the gain (sync 0–1, length 2–3, then module, parameter, switch,
    // band, type, gain), so 59 shows that the last edit won.
    QCOMPARE(quint8(dragged.at(9)), quint8(59));
    // No request timed out, despite the silence.
    QCOMPARE(link->timeouts, 0);
}

void SendQueueTest::keepsEditsOfDistinctBandsAndModes_data()
{
    QTest::addColumn<QVector<int>>("first");
    QTest::addColumn<QVector<int>>("second");
    QTest::addColumn<bool>("merged");

    QTest::newRow("two bands of one channel")
        << QVector<int>{MusicModule, EqBandParam, 1} << QVector<int>{MusicModule, EqBandParam, 2} << false;
    QTest::newRow("echo and reverb band")
        << QVector<int>{EffectModule, EqBandParam, 0} << QVector<int>{EffectModule, EqBandParam, 3} << false;
    QTest::newRow("store of two modes") << QVector<int>{SystemModule, StoreCommand, 1}
                                        << QVector<int>{SystemModule, StoreCommand, 2} << false;
    QTest::newRow("one band dragged") << QVector<int>{MicrophoneModule, EqBandParam, 3}
                                      << QVector<int>{MicrophoneModule, EqBandParam, 3} << true;
    QTest::newRow("one level dragged") << QVector<int>{SurroundModule, LevelParam, -1}
                                       << QVector<int>{SurroundModule, LevelParam, -1} << true;
}

void SendQueueTest::keepsEditsOfDistinctBandsAndModes()
{
    QFETCH(QVector<int>, first);
    QFETCH(QVector<int>, second);
    QFETCH(bool, merged);
    unit->setSilent(true);
    // The heartbeat is held in flight, so that both edits queue behind it.
    const QByteArray heartbeat = send(HeartbeatModule, -1, -1);
    QVERIFY(unit->waitForFrames(1));

    // Each edit changes the image, so each frame carries its own values.
    for (ChannelRecord &record : AllData::param.channel) {
        record.gain[3] = 20;
        record.volume = 20;
    }
    const QByteArray firstFrame = send(first[0], first[1], first[2]);
    for (ChannelRecord &record : AllData::param.channel) {
        record.gain[3] = 30;
        record.volume = 30;
    }
    const QByteArray secondFrame = send(second[0], second[1], second[2]);

    LinkHarness::flush();
    unit->setSilent(false);

    // A different index makes a different key, so both frames are sent; the same key leaves only
    // the second frame, carrying the 30s.
    const QList<QByteArray> expected = merged ? QList<QByteArray>{secondFrame}
                                              : QList<QByteArray>{firstFrame, secondFrame};
    QTRY_COMPARE_WITH_TIMEOUT(link->packets.size(), 1 + expected.size(), 10000);
    QCOMPARE(framesBehind(heartbeat), expected);
}

void SendQueueTest::dropsShortFramesAndTimesTheRest_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("interval"); // 0: dropped

    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("one byte") << TestSupport::hex("BD") << 0;
    // Frames shorter than two bytes are dropped. Two bytes wait 300, and three or more wait 500,
    // the eight-byte music level included.
    QTest::newRow("two bytes") << TestSupport::hex("BD A5") << 300;
    QTest::newRow("three bytes") << TestSupport::hex("BD A5 00") << 500;
    QTest::newRow("music level") << AllData::buildSendPack(MusicModule, LevelParam, -1).frame << 500;
}

// Queued behind a message in flight, read where it waits.
void SendQueueTest::dropsShortFramesAndTimesTheRest()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, interval);
    unit->setSilent(true);
    send(HeartbeatModule, -1, -1);
    QVERIFY(unit->waitForFrames(1));
    // The pack goes straight onto the signal, past the frame builder, with a bare BD A5 pattern.
    SendPack pack{frame, TestSupport::hex("BD A5")};
    emit link->sigDisposeData({SerialPortKind, unit->portName()}, pack);
    LinkHarness::flush();
    if (interval == 0) {
        QCOMPARE(LinkHarness::queuedCount(), 0);
        return;
    }
    // The send list is shared with the sending side, so it is read under sendMutex; the locker
    // holds the mutex until the test returns.
    QMutexLocker lock(&CommunicationExecute::sendMutex);
    QCOMPARE(CommunicationExecute::sendList.size(), 1);
    QCOMPARE(CommunicationExecute::sendList.first().frame, frame);
    QCOMPARE(CommunicationExecute::sendList.first().timeout, quint32(interval));
}

QTEST_GUILESS_MAIN(SendQueueTest)
#include "tst_sendqueue.moc"
