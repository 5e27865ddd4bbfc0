#include "share/alldata.h"
#include "support/testsupport.h"

#include <QtTest>

#include <initializer_list>

using TestSupport::hex;
using TestSupport::imageFields;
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
    void followsTheDumpTableFieldByField();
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

void set(quint8 *fields, std::initializer_list<int> values)
{
    for (int v : values)
        *fields++ = quint8(v);
}

void set(qint32 *fields, std::initializer_list<int> values)
{
    for (int v : values)
        *fields++ = v;
}

// Every field the dump carries, each with a value of its own: the dump of
// this image counts up by one from 0x21 (wrapping at 0xFF), so a field packed
// or read one place off shows. Two-byte fields are 16-bit, high byte first.
void setDumpFields(ParamBlock &p)
{
    // 0: music (record 0) cuts, phase and EQ switch
    p.channel[0].lowCut = 0x2122;
    p.channel[0].highCut = 0x2324;
    p.channel[0].phase = 0x25;
    p.channel[0].eqSwitch = 0x26;
    // 6: music bands 1 to 7: types, gains, Q, frequencies
    set(p.channel[0].type, {0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D});
    set(p.channel[0].gain, {0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34});
    set(p.channel[0].q, {0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B});
    set(p.channel[0].freq, {0x3C3D, 0x3E3F, 0x4041, 0x4243, 0x4445, 0x4647, 0x4849});
    // 41: microphone (record 1) cuts, phase and EQ switch
    p.channel[1].lowCut = 0x4A4B;
    p.channel[1].highCut = 0x4C4D;
    p.channel[1].phase = 0x4E;
    p.channel[1].eqSwitch = 0x4F;
    // 47: microphone bands 1 to 7: types, gains, Q, frequencies
    set(p.channel[1].type, {0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56});
    set(p.channel[1].gain, {0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D});
    set(p.channel[1].q, {0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64});
    set(p.channel[1].freq, {0x6566, 0x6768, 0x696A, 0x6B6C, 0x6D6E, 0x6F70, 0x7172});
    // 82: microphone mode
    p.channel[1].micMF = 0x73;
    // 83: echo bytes in row order (bytes 0, 2, 4, 5, 6, 7, 1, 3, 8)
    p.channel[2].effectParams[0] = 0x74;
    p.channel[2].effectParams[2] = 0x75;
    p.channel[2].effectParams[4] = 0x76;
    p.channel[2].effectParams[5] = 0x77;
    p.channel[2].effectParams[6] = 0x78;
    p.channel[2].effectParams[7] = 0x79;
    p.channel[2].effectParams[1] = 0x7A;
    p.channel[2].effectParams[3] = 0x7B;
    p.channel[2].effectParams[8] = 0x7C;
    // 92: reverb bytes 9 to 21
    set(p.channel[2].effectParams + 9, {0x7D, 0x7E, 0x7F, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89});
    // 105: echo and reverb cuts, the effect's EQ switch
    p.channel[2].lowCut = 0x8A8B;
    p.channel[2].highCut = 0x8C8D;
    p.channel[2].lowCut2 = 0x8E8F;
    p.channel[2].highCut2 = 0x9091;
    p.channel[2].eqSwitch = 0x92;
    // 114: echo (record 2) and reverb (record 5) bands, interleaved by field
    set(p.channel[2].type, {0x93, 0x94, 0x95});
    set(p.channel[5].type, {0x96, 0x97, 0x98});
    set(p.channel[2].gain, {0x99, 0x9A, 0x9B});
    set(p.channel[5].gain, {0x9C, 0x9D, 0x9E});
    set(p.channel[2].q, {0x9F, 0xA0, 0xA1});
    set(p.channel[5].q, {0xA2, 0xA3, 0xA4});
    set(p.channel[2].freq, {0xA5A6, 0xA7A8, 0xA9AA});
    set(p.channel[5].freq, {0xABAC, 0xADAE, 0xAFB0});
    // 144: centre (record 3) level, phase, EQ switch, bands 1 to 5
    p.channel[3].volume = 0xB1;
    p.channel[3].phase = 0xB2;
    p.channel[3].eqSwitch = 0xB3;
    set(p.channel[3].type, {0xB4, 0xB5, 0xB6, 0xB7, 0xB8});
    set(p.channel[3].gain, {0xB9, 0xBA, 0xBB, 0xBC, 0xBD});
    set(p.channel[3].q, {0xBE, 0xBF, 0xC0, 0xC1, 0xC2});
    set(p.channel[3].freq, {0xC3C4, 0xC5C6, 0xC7C8, 0xC9CA, 0xCBCC});
    // 172: centre sends of music, microphone and effect
    p.channel[0].centerSend = 0xCD;
    p.channel[1].centerSend = 0xCE;
    p.channel[2].centerSend = 0xCF;
    // 175: surround (record 6) level, phase, EQ switch, bands 1 to 5
    p.channel[6].volume = 0xD0;
    p.channel[6].phase = 0xD1;
    p.channel[6].eqSwitch = 0xD2;
    set(p.channel[6].type, {0xD3, 0xD4, 0xD5, 0xD6, 0xD7});
    set(p.channel[6].gain, {0xD8, 0xD9, 0xDA, 0xDB, 0xDC});
    set(p.channel[6].q, {0xDD, 0xDE, 0xDF, 0xE0, 0xE1});
    set(p.channel[6].freq, {0xE2E3, 0xE4E5, 0xE6E7, 0xE8E9, 0xEAEB});
    // 203: surround sends
    set(p.channel[6].surroundSend, {0xEC, 0xED, 0xEE});
    // 206: main out (record 7) level, phase, EQ switch, bands 1 to 5
    p.channel[7].mainVolume = 0xEF;
    p.channel[7].phase = 0xF0;
    p.channel[7].eqSwitch = 0xF1;
    set(p.channel[7].type, {0xF2, 0xF3, 0xF4, 0xF5, 0xF6});
    set(p.channel[7].gain, {0xF7, 0xF8, 0xF9, 0xFA, 0xFB});
    set(p.channel[7].q, {0xFC, 0xFD, 0xFE, 0xFF, 0x00});
    set(p.channel[7].freq, {0x0102, 0x0304, 0x0506, 0x0708, 0x090A});
    // 234: main-out sends and mutes
    set(p.channel[7].mainSend, {0x0B, 0x0C, 0x0D});
    p.channel[7].leftMute = 0x0E;
    p.channel[7].rightMute = 0x0F;
    // 239: subwoofer (record 4) level, phase, delay, microphone level, cuts, EQ switch, bands 1 to 3
    p.channel[4].volume = 0x10;
    p.channel[4].phase = 0x11;
    p.channel[4].delay = 0x12;
    p.channel[4].subMicVolume = 0x13;
    p.channel[4].lowCut = 0x1415;
    p.channel[4].highCut = 0x1617;
    p.channel[4].eqSwitch = 0x18;
    set(p.channel[4].type, {0x19, 0x1A, 0x1B});
    set(p.channel[4].gain, {0x1C, 0x1D, 0x1E});
    set(p.channel[4].q, {0x1F, 0x20, 0x21});
    set(p.channel[4].freq, {0x2223, 0x2425, 0x2627});
    // 263: levels, power-on levels and maximum levels of music, microphone and effect
    p.channel[0].volume = 0x28;
    p.channel[1].volume = 0x29;
    p.channel[2].volume = 0x2A;
    p.channel[0].powerOnVolume = 0x2B;
    p.channel[1].powerOnVolume = 0x2C;
    p.channel[2].powerOnVolume = 0x2D;
    p.channel[0].maxVolume = 0x2E;
    p.channel[1].maxVolume = 0x2F;
    p.channel[2].maxVolume = 0x30;
    // 272: music input source, lock and mute flags, current mode
    p.channel[0].inputSource = 0x31;
    p.lockFlag = 0x32;
    p.muteFlag = 0x33;
    p.currentMode = 0x34;
}

// The dump of setDumpFields' image, field by field.
QByteArray dumpOfSetFields()
{
    return hex(
        // 0: music (record 0) cuts, phase and EQ switch
        "21 22  23 24  25  26 "
        // 6: music bands 1 to 7: types, gains, Q, frequencies
        "27 28 29 2A 2B 2C 2D  2E 2F 30 31 32 33 34  35 36 37 38 39 3A 3B  3C 3D 3E 3F 40 41 42 43 44 45 46 47 48 49 "
        // 41: microphone (record 1) cuts, phase and EQ switch
        "4A 4B  4C 4D  4E  4F "
        // 47: microphone bands 1 to 7: types, gains, Q, frequencies
        "50 51 52 53 54 55 56  57 58 59 5A 5B 5C 5D  5E 5F 60 61 62 63 64  65 66 67 68 69 6A 6B 6C 6D 6E 6F 70 71 72 "
        // 82: microphone mode
        "73 "
        // 83: echo bytes 0, 2, 4, 5, 6, 7, 1, 3, 8 (rows 0 to 8)
        "74 75 76 77 78 79 7A 7B 7C "
        // 92: reverb bytes 9 to 21
        "7D 7E 7F 80 81 82 83 84 85 86 87 88 89 "
        // 105: echo and reverb cuts, the effect's EQ switch
        "8A 8B  8C 8D  8E 8F  90 91  92 "
        // 114: echo (record 2) and reverb (record 5) bands, interleaved by field
        "93 94 95  96 97 98  99 9A 9B  9C 9D 9E  9F A0 A1  A2 A3 A4  A5 A6 A7 A8 A9 AA  AB AC AD AE AF B0 "
        // 144: centre (record 3) level, phase, EQ switch, bands 1 to 5
        "B1  B2  B3  B4 B5 B6 B7 B8  B9 BA BB BC BD  BE BF C0 C1 C2  C3 C4 C5 C6 C7 C8 C9 CA CB CC "
        // 172: centre sends of music, microphone and effect
        "CD CE CF "
        // 175: surround (record 6) level, phase, EQ switch, bands 1 to 5
        "D0  D1  D2  D3 D4 D5 D6 D7  D8 D9 DA DB DC  DD DE DF E0 E1  E2 E3 E4 E5 E6 E7 E8 E9 EA EB "
        // 203: surround sends
        "EC ED EE "
        // 206: main out (record 7) level, phase, EQ switch, bands 1 to 5
        "EF  F0  F1  F2 F3 F4 F5 F6  F7 F8 F9 FA FB  FC FD FE FF 00  01 02 03 04 05 06 07 08 09 0A "
        // 234: main-out sends and mutes
        "0B 0C 0D  0E  0F "
        // 239: subwoofer (record 4) level, phase, delay, microphone level, cuts, EQ switch, bands 1 to 3
        "10  11  12  13  14 15  16 17  18  19 1A 1B  1C 1D 1E  1F 20 21  22 23 24 25 26 27 "
        // 263: levels, power-on levels and maximum levels of music, microphone and effect
        "28 29 2A  2B 2C 2D  2E 2F 30 "
        // 272: music input source, lock and mute flags, current mode
        "31  32  33  34");
}

// Where two byte strings first differ, -1 when they are equal.
int firstDifference(const QByteArray &a, const QByteArray &b)
{
    const int common = qMin(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return i;
    }
    return a.size() == b.size() ? -1 : common;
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

void TestFullDump::followsTheDumpTableFieldByField()
{
    // Fields the dump does not carry hold other values, which must not show.
    fillImage(3);
    setDumpFields(AllData::param);
    const QByteArray dump = AllData::packFullDump();
    QCOMPARE(firstDifference(dump, dumpOfSetFields()), -1);

    // Read as an all-data reply, checksum byte after the dump: the dump's
    // fields take the table's values, no other byte of the image changes.
    fillImage(101);
    const ParamBlock before = AllData::param;
    ParamBlock read = AllData::param;
    setDumpFields(read);
    QByteArray reply = dumpOfSetFields() + hex("C3");
    AllData::unpackFullDump(reply);
    QCOMPARE(TestSupport::imageFieldAt(firstDifference(paramImage(), imageFields(read))), QString());
    QCOMPARE(reply, hex("C3"));

    // Read as a mode file: the same, but the input levels and the current
    // mode keep their values.
    fillImage(101);
    ParamBlock loaded = read;
    for (int r = 0; r < 3; ++r) {
        loaded.channel[r].volume = before.channel[r].volume;
        loaded.channel[r].maxVolume = before.channel[r].maxVolume;
        loaded.channel[r].powerOnVolume = before.channel[r].powerOnVolume;
    }
    loaded.currentMode = before.currentMode;
    QVERIFY(AllData::loadModeFile(dumpOfSetFields(), AllData::packSystemVolumes()));
    QCOMPARE(TestSupport::imageFieldAt(firstDifference(paramImage(), imageFields(loaded))), QString());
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
