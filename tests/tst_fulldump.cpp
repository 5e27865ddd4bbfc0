#include "share/alldata.h"
#include "support/testsupport.h"

#include <QtTest>

using TestSupport::hex;
using TestSupport::paramImage;

// The 276-byte dump of the whole parameter set: mode files, the all-data
// and recall replies and the download command.
class TestFullDump : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void placesFieldsAtTheirOffsets_data();
    void placesFieldsAtTheirOffsets();
    void roundTripRestoresTheImage();
    void readingLeavesWhatFollowsTheDump();
    void readsDelayFromOneByte();
    void shortDumpLeavesImageUntouched();
    void systemVolumesSurviveALoad();
    void modeFileKeepsLevelsAndMode();
    void modeFileOfWrongSizeIsRefused_data();
    void modeFileOfWrongSizeIsRefused();
};

namespace {

// Every byte of the image set to a value derived from its position, so a
// field read from the wrong place shows.
void fillImage(int seed)
{
    auto *bytes = reinterpret_cast<unsigned char *>(&AllData::param);
    for (size_t i = 0; i < sizeof(ParamBlock); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + size_t(seed));
    for (ChannelRecord &rec : AllData::param.channel) {
        rec.lowCut &= 0xFFFF;
        rec.highCut &= 0xFFFF;
        rec.lowCut2 &= 0xFFFF;
        rec.highCut2 &= 0xFFFF;
        rec.delay &= 0xFF;
        for (qint32 &f : rec.freq)
            f &= 0xFFFF;
    }
}

} // namespace

void TestFullDump::init()
{
    AllData::param = ParamBlock();
}

void TestFullDump::placesFieldsAtTheirOffsets_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("music cuts") << 0 << hex("00 14 4E 20");
    QTest::newRow("music gains") << 13 << hex("5A 5A 5A 5A 5A 5A 5A");
    QTest::newRow("music frequencies") << 27 << hex("00 32 00 82 00 D2 01 22 01 72 01 C2 02 12");
    QTest::newRow("mic mode") << 82 << hex("02");
    QTest::newRow("echo bytes in row order") << 83 << hex("A0 A2 A4 A5 A6 A7 A1 A3 A8");
    QTest::newRow("reverb bytes") << 92 << hex("A9 AA AB AC AD AE AF B0 B1 B2 B3 B4 B5");
    QTest::newRow("effect cuts") << 105 << hex("00 64 3A 98 00 C8 4E 20");
    QTest::newRow("effect groups") << 113 << hex("01 00 01 02 02 01 00");
    QTest::newRow("centre sends") << 172 << hex("0B 0C 0D");
    QTest::newRow("main mutes") << 237 << hex("7F 00");
    QTest::newRow("sub level, phase, delay") << 239 << hex("28 01 64");
    QTest::newRow("levels") << 263 << hex("32 33 34 14 15 16 50 50 50");
    QTest::newRow("source and flags") << 272 << hex("03 01 FF 04");
}

void TestFullDump::placesFieldsAtTheirOffsets()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);

    ParamBlock &p = AllData::param;
    ChannelRecord &music = p.channel[0];
    music.lowCut = 20;
    music.highCut = 20000;
    for (int b = 0; b < 7; ++b) {
        music.gain[b] = 90;
        music.freq[b] = 50 + 80 * b;
    }
    p.channel[1].micMF = 2;
    ChannelRecord &effect = p.channel[2];
    for (int b = 0; b < ChannelRecord::EffectParamCount; ++b)
        effect.effectParams[b] = quint8(0xA0 + b);
    effect.lowCut = 100;
    effect.highCut = 15000;
    effect.lowCut2 = 200;
    effect.highCut2 = 20000;
    effect.eqSwitch = 1;
    effect.type[0] = 0;
    effect.type[1] = 1;
    effect.type[2] = 2;
    p.channel[5].type[0] = 2;
    p.channel[5].type[1] = 1;
    p.channel[5].type[2] = 0;
    for (int r = 0; r < 3; ++r) {
        p.channel[r].centerSend = quint8(11 + r);
        p.channel[r].volume = quint8(50 + r);
        p.channel[r].powerOnVolume = quint8(20 + r);
        p.channel[r].maxVolume = 80;
    }
    p.channel[7].leftMute = 127;
    ChannelRecord &sub = p.channel[4];
    sub.volume = 40;
    sub.phase = 1;
    sub.delay = 100;
    music.inputSource = 3;
    p.lockFlag = 1;
    p.muteFlag = 255;
    p.currentMode = 4;

    const QByteArray dump = AllData::packFullDump();
    QCOMPARE(dump.size(), AllData::FullDumpSize);
    QCOMPARE(dump.mid(offset, bytes.size()).toHex(' '), bytes.toHex(' '));
}

void TestFullDump::roundTripRestoresTheImage()
{
    fillImage(3);
    const QByteArray dump = AllData::packFullDump();
    QCOMPARE(dump.size(), AllData::FullDumpSize);

    fillImage(101);
    const ParamBlock other = AllData::param;
    QByteArray data = dump;
    AllData::unpackFullDump(data);
    QVERIFY(data.isEmpty());
    // Every field the dump carries came back ...
    QCOMPARE(AllData::packFullDump().toHex(' '), dump.toHex(' '));
    // ... and what it doesn't carry was left alone.
    QCOMPARE(AllData::param.channel[0].inputGain, other.channel[0].inputGain);
    QCOMPARE(AllData::param.channel[5].eqSwitch, other.channel[5].eqSwitch);
    for (int r = 0; r < ParamBlock::ChannelCount; ++r)
        QCOMPARE(AllData::param.channel[r].bandCount, other.channel[r].bandCount);
    QCOMPARE(AllData::param.channel[0].gain[7], other.channel[0].gain[7]);
    QCOMPARE(AllData::param.channel[3].freq[5], other.channel[3].freq[5]);
}

void TestFullDump::readingLeavesWhatFollowsTheDump()
{
    fillImage(3);
    QByteArray reply = AllData::packFullDump() + hex("C3");
    AllData::param = ParamBlock();
    AllData::unpackFullDump(reply);
    QCOMPARE(reply, hex("C3"));
}

void TestFullDump::readsDelayFromOneByte()
{
    QByteArray dump(AllData::FullDumpSize, '\0');
    dump[241] = char(100);
    AllData::param.channel[4].delay = 0x1234;
    AllData::param.channel[0].inputGain = 5;
    AllData::param.channel[5].eqSwitch = 1;
    AllData::param.channel[1].bandCount = 7;
    AllData::unpackFullDump(dump);
    QCOMPARE(int(AllData::param.channel[4].delay), 100);
    QCOMPARE(int(AllData::param.channel[0].inputGain), 5);
    QCOMPARE(int(AllData::param.channel[5].eqSwitch), 1);
    QCOMPARE(AllData::param.channel[1].bandCount, 7);
}

void TestFullDump::shortDumpLeavesImageUntouched()
{
    fillImage(3);
    const QByteArray before = paramImage();
    QByteArray shortDump(AllData::FullDumpSize - 1, '\x11');
    AllData::unpackFullDump(shortDump);
    QCOMPARE(paramImage(), before);
    QCOMPARE(shortDump.size(), AllData::FullDumpSize - 1);

    QByteArray empty;
    AllData::unpackFullDump(empty);
    QCOMPARE(paramImage(), before);

    AllData::unpackSystemVolumes(hex("01 02 03"));
    QCOMPARE(paramImage(), before);
}

void TestFullDump::systemVolumesSurviveALoad()
{
    fillImage(3);
    const QByteArray fileBytes = AllData::packFullDump();
    for (int r = 0; r < 3; ++r) {
        AllData::param.channel[r].volume = quint8(60 + r);
        AllData::param.channel[r].maxVolume = quint8(70 + r);
        AllData::param.channel[r].powerOnVolume = quint8(10 + r);
    }
    const QByteArray snapshot = AllData::packSystemVolumes();
    QCOMPARE(snapshot.toHex(' '), hex("3C 46 0A 3D 47 0B 3E 48 0C").toHex(' '));

    QByteArray copy = fileBytes;
    AllData::unpackFullDump(copy);
    AllData::unpackSystemVolumes(snapshot);
    QCOMPARE(AllData::packSystemVolumes(), snapshot);
    QCOMPARE(AllData::packFullDump().mid(272), fileBytes.mid(272));
    QCOMPARE(AllData::packFullDump().left(263), fileBytes.left(263));
}

void TestFullDump::modeFileKeepsLevelsAndMode()
{
    fillImage(3);
    const QByteArray file = AllData::packFullDump();
    fillImage(101);
    const QByteArray kept = AllData::packSystemVolumes();
    const quint8 mode = AllData::param.currentMode;
    QVERIFY(file.mid(263, 9) != kept);
    QVERIFY(quint8(file[275]) != mode);

    QVERIFY(AllData::loadModeFile(file, kept));
    const QByteArray loaded = AllData::packFullDump();
    QCOMPARE(loaded.left(263).toHex(' '), file.left(263).toHex(' '));
    QCOMPARE(AllData::packSystemVolumes().toHex(' '), kept.toHex(' '));
    QCOMPARE(loaded.mid(272, 3).toHex(' '), file.mid(272, 3).toHex(' '));
    QCOMPARE(AllData::param.currentMode, mode);
}

void TestFullDump::modeFileOfWrongSizeIsRefused_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one byte short") << AllData::FullDumpSize - 1;
    QTest::newRow("one byte over") << AllData::FullDumpSize + 1;
}

void TestFullDump::modeFileOfWrongSizeIsRefused()
{
    QFETCH(int, size);
    fillImage(3);
    const QByteArray before = paramImage();

    QVERIFY(!AllData::loadModeFile(QByteArray(size, '\x22'), AllData::packSystemVolumes()));
    QCOMPARE(paramImage(), before);
}

QTEST_APPLESS_MAIN(TestFullDump)
#include "tst_fulldump.moc"
