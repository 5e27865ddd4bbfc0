/*
 * Checks that ChannelEqBlock::read copies an EQ block into the channel records of AllData::param
 * and that pack gives the same bytes back. init sets every byte of the image before each test.
 * Each test then builds the image it expects by hand, from storeRuns or from an explicit layout,
 * and compares the two through imageFields, so a write outside the expected fields shows as a
 * mismatch. The layout the tests expect is a run of types, a run of gains, a run of Qs, then one
 * two-byte high-byte-first frequency per band, with each run as long as the record's band count.
 */
#include "share/alldata.h"
#include "share/channeleqblock.h"
#include "share/protocol.h"
#include "support/testsupport.h"

#include <QtTest>

using TestSupport::imageFields;

// The channel EQ block of an EQ-reset reply, read into and packed from the
// image without a window.
class TestChannelEqBlock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsRunsOfTheBandsInUse_data();
    void readsRunsOfTheBandsInUse();
    void effectBlockFillsBothGroups();
    void noBandInUseCopiesNothing_data();
    void noBandInUseCopiesNothing();
    void refusesModulesWithoutBlock_data();
    void refusesModulesWithoutBlock();
    void packGivesBackWhatWasRead_data();
    void packGivesBackWhatWasRead();
};

namespace {

// Every byte of the image set from its position, so a stray write shows.
void fillImage()
{
    // Because 13 is odd, i * 13 + 5 taken mod 256 runs through all 256 byte values before
    // repeating, so any 256 bytes in a row are all different and a field copied to the wrong place
    // reads differently.
    auto *bytes = reinterpret_cast<unsigned char *>(&AllData::param);
    for (size_t i = 0; i < sizeof(ParamBlock); ++i)
        bytes[i] = static_cast<unsigned char>(i * 13 + 5);
}

// Bytes 1, 2, 3, ... so every position of the block is told apart.
QByteArray countingBlock(int size)
{
    QByteArray block;
    // Values start at 1, so no byte of the block is zero, and a position past the end, which at
    // reads as 0, differs from every real byte.
    for (int i = 0; i < size; ++i)
        block.append(char(i + 1));
    return block;
}

quint8 at(const QByteArray &block, int i)
{
    // A position past the end of the block reads as zero, the value the tests expect for bytes a
    // short or empty block does not hold.
    return i < block.size() ? quint8(block[i]) : 0;
}

// The runs of `bands` bands of a block stored into entries 0 to bands - 1.
void storeRuns(ChannelRecord &rec, const QByteArray &block, int bands)
{
    for (int b = 0; b < bands; ++b) {
        rec.type[b] = at(block, b);
        rec.gain[b] = at(block, bands + b);
        rec.q[b] = at(block, 2 * bands + b);
        // With bands = 5, types are bytes 0 to 4, gains 5 to 9 and Qs 10 to 14, and band b's
        // frequency is bytes 15 + 2b and 16 + 2b; from a counting block band 0 gets 16 * 256 + 17
        // = 4113.
        const int f = 3 * bands + 2 * b;
        rec.freq[b] = at(block, f) * 256 + at(block, f + 1);
    }
}

} // namespace

void TestChannelEqBlock::init()
{
    fillImage();
}

void TestChannelEqBlock::readsRunsOfTheBandsInUse_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<int>("bandsRead");

    QTest::newRow("music, 7 bands") << int(MusicModule) << 7 << 35 << 7;
    QTest::newRow("microphone, 7 bands") << int(MicrophoneModule) << 7 << 35 << 7;
    QTest::newRow("centre, 5 bands") << int(CentreModule) << 5 << 25 << 5;
    QTest::newRow("subwoofer, 3 bands") << int(SubwooferModule) << 3 << 15 << 3;
    QTest::newRow("surround, 5 bands") << int(SurroundModule) << 5 << 25 << 5;
    QTest::newRow("main out, 5 bands") << int(MainOutModule) << 5 << 25 << 5;
    // A 36-byte block for 7 bands has one byte past the 35 the runs use, and that byte must land
    // nowhere.
    QTest::newRow("trailing checksum byte ignored") << int(MusicModule) << 7 << 36 << 7;
    // Twelve bytes for 5 bands cover the types, the gains and two of the Qs; every later entry is
    // expected to read as zero.
    QTest::newRow("short block reads zeros") << int(MainOutModule) << 5 << 12 << 5;
    QTest::newRow("empty block reads zeros") << int(SubwooferModule) << 3 << 0 << 3;
    // A band count of 40 is expected to be held to 31 bands, so the runs are 31 long: gains start
    // at byte 31, not 40, and the 155 bytes are used up exactly.
    QTest::newRow("band count held to the arrays") << int(CentreModule) << 40 << 155 << 31;
}

void TestChannelEqBlock::readsRunsOfTheBandsInUse()
{
    QFETCH(int, module);
    QFETCH(int, bandCount);
    QFETCH(int, blockSize);
    QFETCH(int, bandsRead);

    // The test takes a module's record to be channel[module - 1].
    AllData::param.channel[module - 1].bandCount = bandCount;
    const QByteArray block = countingBlock(blockSize);
    // Starting from a copy of the filled image keeps every field that read must not touch at its
    // filled value.
    ParamBlock want = AllData::param;
    storeRuns(want.channel[module - 1], block, bandsRead);

    QVERIFY(ChannelEqBlock::read(block, module));
    QCOMPARE(imageFields(AllData::param), imageFields(want));
}

void TestChannelEqBlock::effectBlockFillsBothGroups()
{
    // Types echo, types reverb, gains echo, gains reverb, and so on, whatever
    // the band counts of the two records.
    const QByteArray block = countingBlock(30);
    ParamBlock want = AllData::param;
    ChannelRecord &echo = want.channel[2];
    ChannelRecord &reverb = want.channel[5];
    for (int b = 0; b < 3; ++b) {
        echo.type[b] = at(block, b);
        reverb.type[b] = at(block, 3 + b);
        echo.gain[b] = at(block, 6 + b);
        reverb.gain[b] = at(block, 9 + b);
        echo.q[b] = at(block, 12 + b);
        reverb.q[b] = at(block, 15 + b);
        echo.freq[b] = at(block, 18 + 2 * b) * 256 + at(block, 19 + 2 * b);
        reverb.freq[b] = at(block, 24 + 2 * b) * 256 + at(block, 25 + 2 * b);
    }

    QVERIFY(ChannelEqBlock::read(block, EffectModule));
    QCOMPARE(imageFields(AllData::param), imageFields(want));
    // reverb.freq[2] comes from bytes 28 and 29, which hold 29 and 30, so it is 29 * 256 + 30 =
    // 0x1D1E.
    QCOMPARE(AllData::param.channel[5].freq[2], 0x1D1E);
}

void TestChannelEqBlock::noBandInUseCopiesNothing_data()
{
    QTest::addColumn<int>("bandCount");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    // A band count of zero or less is expected to copy nothing while read still returns true.
    QTest::newRow("most negative") << int(std::numeric_limits<qint32>::min());
}

void TestChannelEqBlock::noBandInUseCopiesNothing()
{
    QFETCH(int, bandCount);
    AllData::param.channel[0].bandCount = bandCount;
    const QByteArray before = imageFields(AllData::param);

    QVERIFY(ChannelEqBlock::read(countingBlock(35), MusicModule));
    QCOMPARE(imageFields(AllData::param), before);
}

void TestChannelEqBlock::refusesModulesWithoutBlock_data()
{
    QTest::addColumn<int>("module");
    QTest::newRow("system") << int(SystemModule);
    // Zero and nine are expected to be refused like modules that have no EQ block.
    QTest::newRow("zero") << 0;
    QTest::newRow("nine") << 9;
    QTest::newRow("heartbeat") << int(HeartbeatModule);
    QTest::newRow("negative") << -1;
}

void TestChannelEqBlock::refusesModulesWithoutBlock()
{
    QFETCH(int, module);
    const QByteArray before = imageFields(AllData::param);

    // A refused module makes read return false, leaves the image as it was and makes pack return
    // an empty array.
    QVERIFY(!ChannelEqBlock::read(countingBlock(35), module));
    QCOMPARE(imageFields(AllData::param), before);
    QVERIFY(ChannelEqBlock::pack(module).isEmpty());
}

void TestChannelEqBlock::packGivesBackWhatWasRead_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<int>("size");

    QTest::newRow("music") << int(MusicModule) << 7 << 35;
    // The effect block stays 30 bytes with a band count of 0 set, since its layout does not follow
    // that count.
    QTest::newRow("effect") << int(EffectModule) << 0 << 30;
    QTest::newRow("subwoofer") << int(SubwooferModule) << 3 << 15;
    QTest::newRow("main out, all bands") << int(MainOutModule) << 31 << 155;
    // With no band in use, an empty block reads and packs back as empty.
    QTest::newRow("centre, no band") << int(CentreModule) << 0 << 0;
}

void TestChannelEqBlock::packGivesBackWhatWasRead()
{
    QFETCH(int, module);
    QFETCH(int, bandCount);
    QFETCH(int, size);
    AllData::param.channel[module - 1].bandCount = bandCount;
    const QByteArray block = countingBlock(size);

    QVERIFY(ChannelEqBlock::read(block, module));
    // Packing right after reading must give back the exact bytes, in the same order and at the
    // same length.
    QCOMPARE(ChannelEqBlock::pack(module), block);
}

// The block is read and packed without a window, so the test runs with no GUI.
QTEST_GUILESS_MAIN(TestChannelEqBlock)
#include "tst_channeleqblock.moc"
