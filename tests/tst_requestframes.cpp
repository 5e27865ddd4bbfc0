/*
 * Checks AllData::buildSendPack, which reads the shared image AllData::param, and fileData for a
 * download, and returns a SendPack: the frame to send and the pattern the reply matcher looks for.
 * A frame is BD A5, a big-endian payload length, the payload (module, parameter, values) and a
 * checksum that is the complement of the payload's byte sum. Plain acknowledgements are patterned
 * in full. Replies that carry data are patterned by their header alone, since their content is not
 * known in advance. The image is filled so that each byte of an expected frame shows which record
 * and field it came from.
 */
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/testsupport.h"

#include <QtTest>

using TestSupport::hex;

// Every request the store builds, from a known non-default image.
class TestRequestFrames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void buildsFrameAndReplyPattern_data();
    void buildsFrameAndReplyPattern();
    void downloadCarriesTheFileBytes();
    void bandFrameOfAFlatPeakingBand();
};

// Runs before each test function, so edits made by one test never reach the next. The image is
// reset to a default ParamBlock and then filled with values that depend on record and band. Band
// frequency 1000 + 100·b + r names band and record at once; for example 1105 (0x0451) is band 1 of
// record 5.
void TestRequestFrames::init()
{
    AllData::param = ParamBlock();
    ParamBlock &p = AllData::param;
    for (int r = 0; r < ParamBlock::ChannelCount; ++r) {
        ChannelRecord &rec = p.channel[r];
        rec.volume = quint8(40 + r);
        rec.powerOnVolume = quint8(20 + r);
        rec.maxVolume = quint8(70 + r);
        rec.phase = 1;
        // Only record 2's EQ switch is on, so the effect frames carry 01 where the other modules
        // carry 00.
        rec.eqSwitch = quint8(r == 2 ? 1 : 0);
        rec.lowCut = 100 + r;
        rec.highCut = 18000 + r;
        rec.centerSend = quint8(10 + r);
        for (int b = 0; b < ChannelRecord::MaxBands; ++b) {
            rec.type[b] = quint8(b % 3);
            rec.gain[b] = quint8(90 + b);
            rec.q[b] = quint8(10 + b + r);
            rec.freq[b] = 1000 + 100 * b + r;
        }
    }
    ChannelRecord &music = p.channel[0];
    music.inputGain = 3;
    music.inputSource = 5;
    p.channel[1].micMF = 2;
    ChannelRecord &effect = p.channel[2];
    effect.lowCut2 = 300;
    effect.highCut2 = 9000;
    for (int b = 0; b < ChannelRecord::EffectParamCount; ++b)
        effect.effectParams[b] = quint8(0x30 + b);
    ChannelRecord &sub = p.channel[4];
    sub.subMicVolume = 33;
    // The delay spans two bytes, 0x0155, but the delay frame carries only 0x55.
    sub.delay = 0x0155;
    sub.lowCut = 400;
    ChannelRecord &surround = p.channel[6];
    surround.surroundSend[0] = 61;
    surround.surroundSend[1] = 62;
    surround.surroundSend[2] = 63;
    ChannelRecord &mainOut = p.channel[7];
    mainOut.mainVolume = 77;
    mainOut.leftMute = 127;
    mainOut.rightMute = 0;
    mainOut.mainSend[0] = 71;
    mainOut.mainSend[1] = 72;
    mainOut.mainSend[2] = 73;
    p.lockFlag = 1;
    p.currentMode = 2;
    // Emptied so that the download row builds a frame with no file bytes.
    AllData::fileData.clear();
}

void TestRequestFrames::buildsFrameAndReplyPattern_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("reply");

    auto row = [](const char *name, int module, int param, int index, const char *frame, const char *reply) {
        QTest::newRow(name) << module << param << index << hex(frame) << hex(reply);
    };

    // Music: level 40, power-on 20, maximum 70; band 2 is a high shelf at
    // gain 92, Q 12 and 1200 Hz; cuts 100 and 18000 Hz.
    row("music level", MusicModule, LevelParam, -1, "BDA5 0003 01 01 28 D5", "BDA5 0002 01 01 FD");
    row("music power-on", MusicModule, PowerOnLevelParam, -1, "BDA5 0003 01 02 14 E8", "BDA5 0002 01 02 FC");
    row("music maximum", MusicModule, MaxLevelParam, -1, "BDA5 0003 01 03 46 B5", "BDA5 0002 01 03 FB");
    // Band payload: module, 04, EQ switch, band, type, gain, Q, then a two-byte frequency, here
    // 04B0 = 1200 = 1000 + 100·2 + 0.
    row("music band 2", MusicModule, EqBandParam, 2, "BDA5 0009 01 04 00 02 02 5C 0C 04B0 DA", "BDA5 0002 01 04 FA");
    row("music low cut", MusicModule, LowCutParam, -1, "BDA5 0004 01 05 0064 95", "BDA5 0002 01 05 F9");
    row("music high cut", MusicModule, HighCutParam, -1, "BDA5 0004 01 06 4650 62", "BDA5 0002 01 06 F8");
    row("music input gain", MusicModule, InputGainParam, -1, "BDA5 0003 01 08 03 F3", "BDA5 0002 01 08 F6");
    row("music phase", MusicModule, PhaseParam, -1, "BDA5 0003 01 09 01 F4", "BDA5 0002 01 09 F5");
    // Reset replies carry data, so the pattern is the header with length 0x25 and no checksum.
    row("music EQ reset", MusicModule, EqResetParam, -1, "BDA5 0002 01 10 EE", "BDA5 0025 01 10");
    row("music input source", MusicModule, InputSourceParam, -1, "BDA5 0003 01 11 05 E8", "BDA5 0002 01 11 ED");

    // Microphone reads record 1, so its level is 41 = 0x29; its mode comes from micMF.
    row("mic level", MicrophoneModule, LevelParam, -1, "BDA5 0003 02 01 29 D3", "BDA5 0002 02 01 FC");
    row("mic power-on", MicrophoneModule, PowerOnLevelParam, -1, "BDA5 0003 02 02 15 E6", "BDA5 0002 02 02 FB");
    row("mic maximum", MicrophoneModule, MaxLevelParam, -1, "BDA5 0003 02 03 47 B3", "BDA5 0002 02 03 FA");
    row("mic band 0", MicrophoneModule, EqBandParam, 0, "BDA5 0009 02 04 00 00 00 5A 0B 03E9 A8", "BDA5 0002 02 04 F9");
    row("mic low cut", MicrophoneModule, LowCutParam, -1, "BDA5 0004 02 05 0065 93", "BDA5 0002 02 05 F8");
    row("mic high cut", MicrophoneModule, HighCutParam, -1, "BDA5 0004 02 06 4651 60", "BDA5 0002 02 06 F7");
    row("mic mode", MicrophoneModule, MicModeParam, -1, "BDA5 0003 02 07 02 F4", "BDA5 0002 02 07 F6");
    row("mic phase", MicrophoneModule, PhaseParam, -1, "BDA5 0003 02 09 01 F3", "BDA5 0002 02 09 F4");
    row("mic EQ reset", MicrophoneModule, EqResetParam, -1, "BDA5 0002 02 10 ED", "BDA5 0025 02 10");

    // Effect: bands 0..2 from record 2, bands 3..5 from record 5 at
    // index - 3, always with record 2's switch (1, bypassed).
    row("effect level", EffectModule, LevelParam, -1, "BDA5 0003 03 01 2A D1", "BDA5 0002 03 01 FB");
    row("effect power-on", EffectModule, PowerOnLevelParam, -1, "BDA5 0003 03 02 16 E4", "BDA5 0002 03 02 FA");
    row("effect maximum", EffectModule, MaxLevelParam, -1, "BDA5 0003 03 03 48 B1", "BDA5 0002 03 03 F9");
    row("effect band 1", EffectModule, EqBandParam, 1, "BDA5 0009 03 04 01 01 01 5B 0D 044E 3B", "BDA5 0002 03 04 F8");
    // Record 5's band 1 gives Q 10 + 1 + 5 = 0x10 and frequency 1105 = 0x0451, while the band byte
    // stays 4.
    row("effect band 4 names record 5", EffectModule, EqBandParam, 4, "BDA5 0009 03 04 01 04 01 5B 10 0451 32",
        "BDA5 0002 03 04 F8");
    // The reverb cuts read lowCut2 and highCut2 (300 and 9000); the echo cuts read record 2's
    // lowCut and highCut (102 and 18002).
    row("effect reverb low cut", EffectModule, LowCutParam, -1, "BDA5 0004 03 05 012C CA", "BDA5 0002 03 05 F7");
    row("effect reverb high cut", EffectModule, HighCutParam, -1, "BDA5 0004 03 06 2328 AB", "BDA5 0002 03 06 F6");
    row("effect echo low cut", EffectModule, EchoLowCutParam, -1, "BDA5 0004 03 07 0066 8F", "BDA5 0002 03 07 F5");
    row("effect echo high cut", EffectModule, EchoHighCutParam, -1, "BDA5 0004 03 08 4652 5C", "BDA5 0002 03 08 F4");
    row("effect EQ reset", EffectModule, EqResetParam, -1, "BDA5 0002 03 10 EC", "BDA5 0020 03 10");
    // The echo block carries effectParams 0, 2, 4, 5, 6, 7, 1, 3, 8 in that order. The reverb
    // block carries 9 through 21 in order, so its length is 2 + 13 = 0x0F.
    row("effect echo block", EffectModule, EchoBlockParam, -1, "BDA5 000B 03 21 30 32 34 35 36 37 31 33 38 07",
        "BDA5 0002 03 21 DB");
    row("effect reverb block", EffectModule, ReverbBlockParam, -1,
        "BDA5 000F 03 22 39 3A 3B 3C 3D 3E 3F 40 41 42 43 44 45 A7", "BDA5 0002 03 22 DA");

    // Centre reads record 3, so its level is 43 = 0x2B.
    row("centre level", CentreModule, LevelParam, -1, "BDA5 0003 04 01 2B CF", "BDA5 0002 04 01 FA");
    row("centre band 4", CentreModule, EqBandParam, 4, "BDA5 0009 04 04 00 04 01 5E 11 057B 03", "BDA5 0002 04 04 F7");
    // Each send is read from the source's own record: centreSend of records 0, 1 and 2 gives 0A,
    // 0B and 0C.
    row("centre music send", CentreModule, MusicSendParam, -1, "BDA5 0003 04 05 0A EC", "BDA5 0002 04 05 F6");
    row("centre mic send", CentreModule, MicSendParam, -1, "BDA5 0003 04 06 0B EA", "BDA5 0002 04 06 F5");
    row("centre effect send", CentreModule, EffectSendParam, -1, "BDA5 0003 04 07 0C E8", "BDA5 0002 04 07 F4");
    row("centre phase", CentreModule, PhaseParam, -1, "BDA5 0003 04 09 01 F1", "BDA5 0002 04 09 F2");
    row("centre EQ reset", CentreModule, EqResetParam, -1, "BDA5 0002 04 10 EB", "BDA5 001B 04 10");

    // Subwoofer reads record 4, so its level is 44 = 0x2C and its mic level is subMicVolume 33 =
    // 0x21.
    row("sub level", SubwooferModule, LevelParam, -1, "BDA5 0003 05 01 2C CD", "BDA5 0002 05 01 F9");
    row("sub mic level", SubwooferModule, SubMicLevelParam, -1, "BDA5 0003 05 02 21 D7", "BDA5 0002 05 02 F8");
    row("sub band 0", SubwooferModule, EqBandParam, 0, "BDA5 0009 05 04 00 00 00 5A 0E 03EC 9F", "BDA5 0002 05 04 F6");
    row("sub low cut", SubwooferModule, LowCutParam, -1, "BDA5 0004 05 05 0190 64", "BDA5 0002 05 05 F5");
    row("sub high cut", SubwooferModule, HighCutParam, -1, "BDA5 0004 05 06 4654 5A", "BDA5 0002 05 06 F4");
    row("sub delay low byte", SubwooferModule, DelayParam, -1, "BDA5 0003 05 08 55 9D", "BDA5 0002 05 08 F2");
    row("sub phase", SubwooferModule, PhaseParam, -1, "BDA5 0003 05 09 01 F0", "BDA5 0002 05 09 F1");
    row("sub EQ reset", SubwooferModule, EqResetParam, -1, "BDA5 0002 05 10 EA", "BDA5 0011 05 10");

    // The index is the value byte: 127 connects and 0 disconnects. Both get the same ack pattern.
    row("handshake", SystemModule, ConnectCommand, 127, "BDA5 0003 06 01 7F 79", "BDA5 0002 06 01 F8");
    row("disconnect", SystemModule, ConnectCommand, 0, "BDA5 0003 06 01 00 F8", "BDA5 0002 06 01 F8");
    // The full dump comes back, so only its header is the pattern.
    row("read all", SystemModule, ReadAllCommand, -1, "BDA5 0002 06 02 F7", "BDA5 0116 06 02");
    // With index -1, the mode byte is the image's currentMode, 2.
    row("recall mode 2", SystemModule, RecallCommand, -1, "BDA5 0003 06 03 02 F4", "BDA5 0116 06 03");
    // Store takes its mode from the index. Without one, the frame has no value byte and the reply
    // pattern equals the frame.
    row("store mode 3", SystemModule, StoreCommand, 3, "BDA5 0003 06 04 03 F2", "BDA5 0002 06 04 F5");
    row("store without mode", SystemModule, StoreCommand, -1, "BDA5 0002 06 04 F5", "BDA5 0002 06 04 F5");
    // With fileData empty, the payload is only 06 05, so the length is 2.
    row("download of nothing", SystemModule, DownloadCommand, -1, "BDA5 0002 06 05 F4", "BDA5 0002 06 05 F4");
    row("factory reset", SystemModule, FactoryResetCommand, -1, "BDA5 0002 06 06 F3", "BDA5 0002 06 06 F3");
    // The value byte is lockFlag.
    row("lock", SystemModule, LockCommand, -1, "BDA5 0003 06 07 01 F1", "BDA5 0002 06 07 F2");

    // Surround reads record 6 and main out record 7, but the main level reads mainVolume 77 =
    // 0x4D, not the record's volume 47.
    row("surround level", SurroundModule, LevelParam, -1, "BDA5 0003 07 01 2E C9", "BDA5 0002 07 01 F7");
    row("surround band 3", SurroundModule, EqBandParam, 3, "BDA5 0009 07 04 00 03 00 5D 13 051A 62",
        "BDA5 0002 07 04 F4");
    // The surround sends come from surroundSend[0..2] of record 6, the main sends from
    // mainSend[0..2] of record 7.
    row("surround music send", SurroundModule, MusicSendParam, -1, "BDA5 0003 07 05 3D B6", "BDA5 0002 07 05 F3");
    row("surround mic send", SurroundModule, MicSendParam, -1, "BDA5 0003 07 06 3E B4", "BDA5 0002 07 06 F2");
    row("surround effect send", SurroundModule, EffectSendParam, -1, "BDA5 0003 07 07 3F B2", "BDA5 0002 07 07 F1");
    row("surround phase", SurroundModule, PhaseParam, -1, "BDA5 0003 07 09 01 EE", "BDA5 0002 07 09 EF");
    row("surround EQ reset", SurroundModule, EqResetParam, -1, "BDA5 0002 07 10 E8", "BDA5 001B 07 10");

    row("main level", MainOutModule, LevelParam, -1, "BDA5 0003 08 01 4D A9", "BDA5 0002 08 01 F6");
    row("main left mute", MainOutModule, LeftMuteParam, -1, "BDA5 0003 08 02 7F 76", "BDA5 0002 08 02 F5");
    row("main right mute", MainOutModule, RightMuteParam, -1, "BDA5 0003 08 03 00 F4", "BDA5 0002 08 03 F4");
    row("main band 1", MainOutModule, EqBandParam, 1, "BDA5 0009 08 04 00 01 01 5B 12 0453 2D", "BDA5 0002 08 04 F3");
    row("main music send", MainOutModule, MusicSendParam, -1, "BDA5 0003 08 05 47 AB", "BDA5 0002 08 05 F2");
    row("main mic send", MainOutModule, MicSendParam, -1, "BDA5 0003 08 06 48 A9", "BDA5 0002 08 06 F1");
    row("main effect send", MainOutModule, EffectSendParam, -1, "BDA5 0003 08 07 49 A7", "BDA5 0002 08 07 F0");
    row("main phase", MainOutModule, PhaseParam, -1, "BDA5 0003 08 09 01 ED", "BDA5 0002 08 09 EE");
    row("main EQ reset", MainOutModule, EqResetParam, -1, "BDA5 0002 08 10 E7", "BDA5 001B 08 10");

    // The heartbeat frame is its own reply: payload FA, checksum ~0xFA = 0x05.
    row("heartbeat", HeartbeatModule, 0, -1, "BDA5 0001 FA 05", "BDA5 0001 FA 05");

    // Outside the table: an unknown parameter of a channel module carries the
    // module byte alone; an unknown module and a band outside the EQ arrays
    // give no frame at all.
    row("unknown parameter", MusicModule, 12, -1, "BDA5 0001 01 FE", "BDA5 0002 01 0C F2");
    // The reply pattern is built even when the frame is not: for the unknown parameter, 01 + 0C =
    // 0x0D, whose complement is 0xF2.
    row("unknown system command", SystemModule, 9, -1, "BDA5 0001 06 F9", "BDA5 0002 06 09 F0");
    row("unknown module", 9, 1, -1, "", "BDA5 0002 09 01 F5");
    row("band beyond the arrays", MusicModule, EqBandParam, 31, "", "BDA5 0002 01 04 FA");
    row("negative band", CentreModule, EqBandParam, -1, "", "BDA5 0002 04 04 F7");
    // Effect index 34 reads record 5 at 31, outside the arrays just like music band 31.
    row("effect band beyond record 5", EffectModule, EqBandParam, 34, "", "BDA5 0002 03 04 F8");
}

void TestRequestFrames::buildsFrameAndReplyPattern()
{
    QFETCH(int, module);
    QFETCH(int, param);
    QFETCH(int, index);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, reply);

    const SendPack pack = AllData::buildSendPack(module, param, index);
    // Compared as hex text so that a failure prints readable bytes.
    QCOMPARE(pack.frame.toHex(' '), frame.toHex(' '));
    QCOMPARE(pack.reply.toHex(' '), reply.toHex(' '));
}

void TestRequestFrames::downloadCarriesTheFileBytes()
{
    AllData::fileData = AllData::packFullDump();
    QCOMPARE(AllData::fileData.size(), AllData::FullDumpSize);

    const SendPack pack = AllData::buildSendPack(SystemModule, DownloadCommand, -1);
    // Two sync bytes, two length bytes, 278 payload bytes (06 05 plus the FullDumpSize dump) and
    // one checksum byte.
    QCOMPARE(pack.frame.size(), 2 + 2 + 278 + 1);
    QCOMPARE(pack.frame.left(6).toHex(' '), hex("BDA5 0116 06 05").toHex(' '));
    QCOMPARE(pack.frame.mid(6, AllData::FullDumpSize), AllData::fileData);
    // The checksum is recomputed over the payload only, as the complement of its byte sum modulo
    // 256.
    quint8 sum = 0;
    for (char b : pack.frame.mid(4, 278))
        sum = quint8(sum + quint8(b));
    QCOMPARE(quint8(pack.frame.back()), quint8(~sum));
    QCOMPARE(pack.reply.toHex(' '), hex("BDA5 0002 06 05 F4").toHex(' '));
}

void TestRequestFrames::bandFrameOfAFlatPeakingBand()
{
    ChannelRecord &music = AllData::param.channel[0];
    // Payload 01 04 00 00 00 5A 04 00 32 sums to 0x95, and its complement 0x6A ends the frame;
    // gain 90 goes out as 0x5A and frequency 50 as 00 32.
    music.eqSwitch = 0;
    music.type[0] = 0;
    music.gain[0] = 90;
    music.q[0] = 4;
    music.freq[0] = 50;
    QCOMPARE(AllData::buildSendPack(MusicModule, EqBandParam, 0).frame.toHex(' '),
        hex("BD A5 00 09 01 04 00 00 00 5A 04 00 32 6A").toHex(' '));
}

QTEST_APPLESS_MAIN(TestRequestFrames)
#include "tst_requestframes.moc"
