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
    void dropsFramesShorterThanTwoBytes();

private:
    QByteArray send(int module, int param, int index);
    QList<QByteArray> framesFrom(int first) const;

    SimulatedUnit *unit = nullptr;
    LinkHarness *link = nullptr;
};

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

void SendQueueTest::cleanup()
{
    delete link;
    delete unit;
}

// Sends the request built from the image as it is now; returns its frame.
QByteArray SendQueueTest::send(int module, int param, int index)
{
    link->send(unit->portName(), module, param, index);
    return AllData::buildSendPack(module, param, index).frame;
}

QList<QByteArray> SendQueueTest::framesFrom(int first) const
{
    QList<QByteArray> bytes;
    const QList<SimulatedUnit::Frame> frames = unit->frames();
    for (int i = first; i < frames.size(); ++i)
        bytes.append(frames.at(i).bytes);
    return bytes;
}

void SendQueueTest::mergesEditsOfOneKeyBehindMessageInFlight()
{
    unit->setReplyDelay(300);
    ChannelRecord &music = AllData::param.channel[0];
    music.volume = 10;
    const QByteArray inFlight = send(MusicModule, LevelParam, -1);
    QVERIFY(unit->waitForFrames(1));

    // Same key as the message in flight: it waits behind it.
    music.volume = 11;
    const QByteArray sameKey = send(MusicModule, LevelParam, -1);
    const QByteArray other = send(MicrophoneModule, LevelParam, -1);
    QByteArray dragged;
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
    QCOMPARE(LinkHarness::queuedCount(), 4);

    QVERIFY(unit->waitForFrames(5, 5000));
    QTRY_COMPARE(link->packets.size(), 5);
    QCOMPARE(framesFrom(0), (QList<QByteArray>{inFlight, sameKey, other, dragged, later}));
    QCOMPARE(quint8(dragged.at(9)), quint8(59));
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
    unit->setReplyDelay(200);
    send(HeartbeatModule, -1, -1);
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

    const QList<QByteArray> expected = merged ? QList<QByteArray>{secondFrame}
                                              : QList<QByteArray>{firstFrame, secondFrame};
    QVERIFY(unit->waitForFrames(1 + expected.size(), 3000));
    QTRY_COMPARE(link->packets.size(), 1 + expected.size());
    QCOMPARE(framesFrom(1), expected);
}

void SendQueueTest::dropsFramesShorterThanTwoBytes()
{
    unit->setSilent(true);
    send(HeartbeatModule, -1, -1);
    QVERIFY(unit->waitForFrames(1));
    SendPack empty;
    SendPack single{TestSupport::hex("BD"), TestSupport::hex("BD A5")};
    emit link->sigDisposeData({SerialPortKind, unit->portName()}, empty);
    emit link->sigDisposeData({SerialPortKind, unit->portName()}, single);
    LinkHarness::flush();
    QCOMPARE(LinkHarness::queuedCount(), 0);

    send(MusicModule, LevelParam, -1);
    LinkHarness::flush();
    QCOMPARE(LinkHarness::queuedCount(), 1);
    QMutexLocker lock(&CommunicationExecute::sendMutex);
    QCOMPARE(CommunicationExecute::sendList.first().timeout, 500u);
}

QTEST_GUILESS_MAIN(SendQueueTest)
#include "tst_sendqueue.moc"
