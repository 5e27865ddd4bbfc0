/*
 * Tests SimulatedUnit, the pseudo-terminal peer on which the end-to-end tests rely. init creates a
 * unit loaded with patternedDump and opens a plain QSerialPort on its port name, and cleanup
 * deletes the port and then the unit. exchange() builds a request with AllData::buildSendPack and
 * writes its frame. It then gathers the bytes until the unit's recorded reply has fully arrived
 * and passes them to AllData::setAnalysisFuncData with the pack's reply pattern. It returns either
 * the matched packet or an error text that makes the comparison fail visibly. Further cases cover
 * stored modes, downloads, factory reset, delayed answering and byte pacing.
 */
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QSerialPort>
#include <QtTest>

// The simulated unit answers every request as the store's reply patterns
// expect, so the end-to-end tests built on it exercise the real matcher.
class SimulatedUnitTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answersWithTheExpectedReply_data();
    void answersWithTheExpectedReply();
    void keepsModesAndDownloads();
    void factoryResetRestoresFactoryDump();
    void answersFromKthWriteOn();
    void pacesRepliesAtLineSpeed();

private:
    // Writes the request's frame and matches what comes back against its reply pattern.
    QByteArray exchange(int module, int param, int index);
    // Fills a dump so that neighbouring bytes differ, which lets an offset slip in an expected
    // block show up.
    QByteArray patternedDump() const;

    // Both objects are owned by the test, created in init and deleted in cleanup.
    SimulatedUnit *unit = nullptr;
    QSerialPort *port = nullptr;
};

QByteArray SimulatedUnitTest::patternedDump() const
{
    // Byte i is i*7+3 truncated to char, so bytes 0, 1 and 2 are 3, 10 and 17.
    QByteArray dump(SimulatedUnit::DumpSize, '\0');
    for (int i = 0; i < dump.size(); ++i)
        dump[i] = char(i * 7 + 3);
    return dump;
}

void SimulatedUnitTest::init()
{
    unit = new SimulatedUnit;
    QVERIFY(unit->isOpen());
    // Every case starts from the patterned dump rather than from whatever the unit holds by
    // default.
    unit->setDump(patternedDump());
    port = new QSerialPort(unit->portName());
    QVERIFY(port->open(QIODevice::ReadWrite));
}

void SimulatedUnitTest::cleanup()
{
    delete port;
    delete unit;
}

QByteArray SimulatedUnitTest::exchange(int module, int param, int index)
{
    const SendPack pack = AllData::buildSendPack(module, param, index);
    // The counts taken before the write let the new frame and the new reply be found by index.
    const int before = unit->frameCount();
    const int replied = unit->replies().size();
    port->write(pack.frame);
    // The whole reply first: the unit records it once its last byte is on
    // the line, and then it is all on its way here.
    QByteArray buffer;
    QElapsedTimer clock;
    clock.start();
    // Polls for up to 10 s in 50 ms waits until the unit has recorded a new reply and the buffer
    // holds at least that many bytes.
    while (clock.elapsed() < 10000) {
        const QList<SimulatedUnit::Frame> sent = unit->replies();
        if (sent.size() > replied && buffer.size() >= sent.at(replied).bytes.size())
            break;
        if (port->waitForReadyRead(50))
            buffer.append(port->readAll());
    }
    // And whatever follows at once.
    while (port->waitForReadyRead(10))
        buffer.append(port->readAll());
    // Exactly one new frame must have arrived, identical to the frame sent.
    if (unit->frameCount() != before + 1 || unit->frame(before).bytes != pack.frame)
        return "frame not received";
    QByteArray packet;
    // The match removes the bytes it consumes, so leftover bytes such as a second reply fail the
    // exchange even when the first part matched.
    if (!AllData::setAnalysisFuncData(pack.reply, buffer, packet) || !buffer.isEmpty())
        return "no reply matched: " + buffer.toHex();
    return packet;
}

void SimulatedUnitTest::answersWithTheExpectedReply_data()
{
    // The packet column holds what setAnalysisFuncData extracts, compared through exchange().
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("packet");

    const QByteArray dump = patternedDump();
    // -1 stands for a parameter or index the request does not use.
    QTest::newRow("heartbeat echo") << int(HeartbeatModule) << -1 << -1 << TestSupport::hex("FA 05");
    QTest::newRow("handshake") << int(SystemModule) << int(ConnectCommand) << 127 << TestSupport::hex("06 01 F8");
    QTest::newRow("music level") << int(MusicModule) << int(LevelParam) << -1 << TestSupport::hex("01 01 FD");
    // The read-all reply carries a two-byte header, then the whole patterned dump, then goes
    // through withChecksum.
    QTest::newRow("read all") << int(SystemModule) << int(ReadAllCommand) << -1
                              << TestSupport::withChecksum(TestSupport::hex("06 02") + dump);
    // Builds the expected EQ reply: the module byte, EqBlockTag, then 5 dump bytes per band from
    // the given offset. For music that is offset 6 and 7 bands, so dump bytes 6 to 40.
    const auto eqBlock = [&dump](int module, int offset, int bands) {
        QByteArray payload;
        payload.append(char(module));
        payload.append(EqBlockTag);
        payload.append(dump.mid(offset, 5 * bands));
        return TestSupport::withChecksum(payload);
    };
    QTest::newRow("music EQ reset") << int(MusicModule) << int(EqResetParam) << -1 << eqBlock(MusicModule, 6, 7);
    QTest::newRow("microphone EQ reset") << int(MicrophoneModule) << int(EqResetParam) << -1
                                         << eqBlock(MicrophoneModule, 47, 7);
    QTest::newRow("effect EQ reset") << int(EffectModule) << int(EqResetParam) << -1 << eqBlock(EffectModule, 114, 6);
    QTest::newRow("centre EQ reset") << int(CentreModule) << int(EqResetParam) << -1 << eqBlock(CentreModule, 147, 5);
    QTest::newRow("subwoofer EQ reset") << int(SubwooferModule) << int(EqResetParam) << -1
                                        << eqBlock(SubwooferModule, 248, 3);
    QTest::newRow("surround EQ reset") << int(SurroundModule) << int(EqResetParam) << -1
                                       << eqBlock(SurroundModule, 178, 5);
    QTest::newRow("main out EQ reset") << int(MainOutModule) << int(EqResetParam) << -1
                                       << eqBlock(MainOutModule, 209, 5);
}

void SimulatedUnitTest::answersWithTheExpectedReply()
{
    QFETCH(int, module);
    QFETCH(int, param);
    QFETCH(int, index);
    QFETCH(QByteArray, packet);
    // The spaced hex makes a mismatch readable in the failure message.
    QCOMPARE(exchange(module, param, index).toHex(' '), packet.toHex(' '));
}

void SimulatedUnitTest::keepsModesAndDownloads()
{
    const QByteArray first = unit->dump();
    // Storing with index 3 keeps the current dump as mode 3.
    QCOMPARE(exchange(SystemModule, StoreCommand, 3), TestSupport::hex("06 04 F5"));
    QCOMPARE(unit->storedMode(3), first);

    QByteArray file(SimulatedUnit::DumpSize, '\x11');
    // The download sends AllData::fileData, and the unit takes it as its new dump.
    AllData::fileData = file;
    QCOMPARE(exchange(SystemModule, DownloadCommand, -1), TestSupport::hex("06 05 F4"));
    QCOMPARE(unit->dump(), file);

    AllData::param.currentMode = 3;
    // Recall uses AllData::param.currentMode. The packet skips 2 bytes, then holds 275 bytes of
    // the stored mode followed by the mode number 3, and the unit's dump takes those 275 bytes
    // back.
    const QByteArray recalled = exchange(SystemModule, RecallCommand, -1);
    QCOMPARE(recalled.mid(2, 275), first.left(275));
    QCOMPARE(int(recalled.at(2 + 275)), 3);
    QCOMPARE(unit->dump().left(275), first.left(275));

    AllData::param.currentMode = 5;
    // Mode 5 was never stored, yet the 275 bytes still match first, which is also the unit's
    // current content at this point.
    QCOMPARE(exchange(SystemModule, RecallCommand, -1).mid(2, 275), first.left(275));
}

void SimulatedUnitTest::factoryResetRestoresFactoryDump()
{
    const QByteArray factory(SimulatedUnit::DumpSize, '\x22');
    unit->setFactoryDump(factory);
    // The factory reset replaces the dump with the one set by setFactoryDump.
    QCOMPARE(exchange(SystemModule, FactoryResetCommand, -1), TestSupport::hex("06 06 F3"));
    QCOMPARE(unit->dump(), factory);
}

void SimulatedUnitTest::answersFromKthWriteOn()
{
    // With 3 the unit stays silent on the first two writes and answers from the third write on.
    unit->setAnswerFromWrite(3);
    const QByteArray frame = AllData::buildSendPack(HeartbeatModule, -1, -1).frame;
    for (int write = 1; write <= 4; ++write) {
        port->write(frame);
        // waitForFrames waits until the unit has recorded this many frames, so each write is seen
        // before the next.
        QVERIFY(unit->waitForFrames(write));
    }
    // A frame answered at its first write goes behind them: once its reply
    // is through, the replies to the four before it are too.
    unit->setAnswerFromWrite(1);
    const SendPack last = AllData::buildSendPack(MusicModule, LevelParam, -1);
    port->write(last.frame);
    QTRY_VERIFY_WITH_TIMEOUT(!unit->replies().isEmpty() && unit->replies().last().bytes == last.reply, 10000);
    QList<QByteArray> replies;
    for (const SimulatedUnit::Frame &reply : unit->replies())
        replies.append(reply.bytes);
    // Only writes 3 and 4 were answered, each with the same bytes as the frame, and the last
    // request's reply comes after them.
    QCOMPARE(replies, (QList<QByteArray>{frame, frame, last.reply}));
    // The first answer followed the third write.
    QVERIFY(unit->replies().at(0).timeNs >= unit->frame(2).timeNs);
}

void SimulatedUnitTest::pacesRepliesAtLineSpeed()
{
    // The read-all reply is long enough for the unit's pacing to show in its timestamps.
    port->write(AllData::buildSendPack(SystemModule, ReadAllCommand, -1).frame);
    QTRY_COMPARE(unit->replies().size(), 1);
    const qint64 took = unit->replies().at(0).timeNs - unit->frame(0).timeNs;
    // The reply is recorded at least 283 byte times after the request frame; on failure the
    // message shows the measured nanoseconds.
    QVERIFY2(took >= 283 * SimulatedUnit::ByteNs, qPrintable(QString::number(took)));
}

QTEST_GUILESS_MAIN(SimulatedUnitTest)
#include "tst_simulatedunit.moc"
