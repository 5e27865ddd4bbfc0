/*
 * Checks AllData::setAnalysisFuncData, which takes a reply pattern and a receive buffer and
 * returns whether the reply was found. It hands back the bytes after the length field, checksum
 * included, and trims the buffer. Frames are BD A5, a two-byte length, that many payload bytes and
 * one checksum byte. Noise and whole frames other than the reply are dropped. A partial match is
 * kept for the next chunk, and bytes after a found reply stay for the next call.
 */
#include "share/alldata.h"
#include "support/testsupport.h"

#include <QtTest>

using TestSupport::hex;

// The reply matcher cuts the expected reply out of a source's buffer.
class TestReplyMatcher : public QObject
{
    Q_OBJECT

private slots:
    void cutsReplyOutOfBuffer_data();
    void cutsReplyOutOfBuffer();
    void completesReplySplitOverChunks_data();
    void completesReplySplitOverChunks();
    void takesTwoRepliesFromOneBuffer();
};

namespace {

// A full-dump reply: header, length 0x0116 (278 = the two bytes 06 02 plus the FullDumpSize dump
// of 276), then one checksum byte, 283 bytes in all.
QByteArray allDataFrame()
{
    QByteArray payload = hex("06 02");
    for (int i = 0; i < AllData::FullDumpSize; ++i)
        payload.append(char(i));
    QByteArray frame = hex("BD A5 01 16") + payload;
    frame.append(char(0x5C)); // checksums of replies are never checked
    return frame;
}

// An EQ-block reply of length 0x25 = 37, that is 01 10 and 35 bytes, plus its checksum: 42 bytes
// in all.
QByteArray musicEqBlockFrame()
{
    QByteArray frame = hex("BD A5 00 25 01 10");
    for (int i = 0; i < 35; ++i)
        frame.append(char(i + 1));
    frame.append(char(0x77));
    return frame;
}

} // namespace

void TestReplyMatcher::cutsReplyOutOfBuffer_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QByteArray>("rest");

    const QByteArray ack = hex("BD A5 00 02 01 01 FD");
    QTest::newRow("reply alone") << ack << ack << true << hex("01 01 FD") << QByteArray();
    QTest::newRow("noise before") << ack << hex("00 13 BD BD A5 00 02 01 01 FD") << true << hex("01 01 FD")
                                  << QByteArray();
    QTest::newRow("heartbeat after") << ack << hex("BD A5 00 02 01 01 FD BD A5 00 01 FA 05") << true << hex("01 01 FD")
                                     << hex("BD A5 00 01 FA 05");
    QTest::newRow("heartbeat echo") << hex("BD A5 00 01 FA 05") << hex("BD A5 00 01 FA 05") << true << hex("FA 05")
                                    << QByteArray();
    // A whole frame that is not the reply is dropped rather than kept.
    QTest::newRow("other acknowledgement")
        << ack << hex("BD A5 00 02 01 02 FC") << false << QByteArray() << QByteArray();
    QTest::newRow("start of reply kept") << ack << hex("BD A5 00 02 01") << false << QByteArray()
                                         << hex("BD A5 00 02 01");
    QTest::newRow("noise then start of reply")
        << ack << hex("11 22 BD A5 00") << false << QByteArray() << hex("BD A5 00");
    QTest::newRow("noise alone") << ack << hex("11 22 33") << false << QByteArray() << QByteArray();

    const QByteArray all = allDataFrame();
    const QByteArray allReply = hex("BD A5 01 16 06 02");
    // The seven noise bytes are dropped and the 104 bytes of the reply that have arrived are kept.
    QTest::newRow("long reply incomplete")
        << allReply << hex("01 02 03 04 05 06 07") + all.left(104) << false << QByteArray() << all.left(104);
    // The packet is the 278 payload bytes plus the checksum, all.mid(4, 279); the two bytes of a
    // following header stay in the buffer.
    QTest::newRow("long reply complete") << allReply << all + hex("BD A5") << true << all.mid(4, 279) << hex("BD A5");
    // A long reply is taken only with its checksum byte, so the packet always
    // ends with it and no stray byte is left behind.
    QTest::newRow("checksum not yet arrived") << allReply << all.left(282) << false << QByteArray() << all.left(282);
    QTest::newRow("length beyond arrival") << allReply << all.left(200) << false << QByteArray() << all.left(200);

    const QByteArray eq = musicEqBlockFrame();
    // Length 37 plus the checksum gives the 38-byte packet.
    QTest::newRow("EQ block") << hex("BD A5 00 25 01 10") << eq << true << eq.mid(4, 38) << QByteArray();

    // With an empty pattern the call reports a match and gives no packet; a three-byte buffer
    // stays whole, while a one-byte buffer is emptied.
    QTest::newRow("no pattern, three bytes")
        << QByteArray() << hex("01 02 03") << true << QByteArray() << hex("01 02 03");
    QTest::newRow("no pattern, one byte") << QByteArray() << hex("01") << true << QByteArray() << QByteArray();
}

void TestReplyMatcher::cutsReplyOutOfBuffer()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, buffer);
    QFETCH(bool, matched);
    QFETCH(QByteArray, packet);
    QFETCH(QByteArray, rest);

    QByteArray got;
    // Compared as hex text so that a failure prints readable bytes.
    QCOMPARE(AllData::setAnalysisFuncData(reply, buffer, got), matched);
    QCOMPARE(got.toHex(' '), packet.toHex(' '));
    QCOMPARE(buffer.toHex(' '), rest.toHex(' '));
}

void TestReplyMatcher::completesReplySplitOverChunks_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("split");

    const QByteArray ack = hex("BD A5 00 02 01 01 FD");
    QTest::newRow("ack after one byte") << ack << ack << 1;
    QTest::newRow("ack in the pattern") << ack << ack << 4;
    QTest::newRow("ack before its checksum") << ack << ack << 6;
    const QByteArray allReply = hex("BD A5 01 16 06 02");
    QTest::newRow("all data in its header") << allReply << allDataFrame() << 3;
    QTest::newRow("all data in its payload") << allReply << allDataFrame() << 100;
}

// A reply cut anywhere, also inside its pattern, is found once the rest arrives.
void TestReplyMatcher::completesReplySplitOverChunks()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, frame);
    QFETCH(int, split);

    // The two noise bytes go on the first call, leaving exactly the partial frame.
    QByteArray buffer = hex("00 FF") + frame.left(split);
    QByteArray packet;
    QVERIFY(!AllData::setAnalysisFuncData(reply, buffer, packet));
    QCOMPARE(buffer, frame.left(split));

    buffer.append(frame.mid(split));
    QVERIFY(AllData::setAnalysisFuncData(reply, buffer, packet));
    // Everything after sync and length, checksum included.
    QCOMPARE(packet, frame.mid(4, frame.size() - 4));
    QVERIFY(buffer.isEmpty());
}

void TestReplyMatcher::takesTwoRepliesFromOneBuffer()
{
    const QByteArray ack = hex("BD A5 00 02 01 01 FD");
    const QByteArray heartbeat = hex("BD A5 00 01 FA 05");
    QByteArray buffer = ack + heartbeat;
    QByteArray packet;
    // The first call leaves the heartbeat's six bytes in the buffer for the second.
    QVERIFY(AllData::setAnalysisFuncData(ack, buffer, packet));
    QCOMPARE(packet, hex("01 01 FD"));
    packet.clear();
    QVERIFY(AllData::setAnalysisFuncData(heartbeat, buffer, packet));
    QCOMPARE(packet, hex("FA 05"));
    QVERIFY(buffer.isEmpty());
}

QTEST_APPLESS_MAIN(TestReplyMatcher)
#include "tst_replymatcher.moc"
