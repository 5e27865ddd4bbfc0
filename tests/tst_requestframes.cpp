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
    row("music level", 1, 1, -1, "BDA5 0003 01 01 28 D5", "BDA5 0002 01 01 FD");
    row("music power-on", 1, 2, -1, "BDA5 0003 01 02 14 E8", "BDA5 0002 01 02 FC");
    row("music maximum", 1, 3, -1, "BDA5 0003 01 03 46 B5", "BDA5 0002 01 03 FB");
    row("music band 2", 1, 4, 2, "BDA5 0009 01 04 00 02 02 5C 0C 04B0 DA", "BDA5 0002 01 04 FA");
    row("music low cut", 1, 5, -1, "BDA5 0004 01 05 0064 95", "BDA5 0002 01 05 F9");
    row("music high cut", 1, 6, -1, "BDA5 0004 01 06 4650 62", "BDA5 0002 01 06 F8");
    row("music input gain", 1, 8, -1, "BDA5 0003 01 08 03 F3", "BDA5 0002 01 08 F6");
    row("music phase", 1, 9, -1, "BDA5 0003 01 09 01 F4", "BDA5 0002 01 09 F5");
    row("music EQ reset", 1, 16, -1, "BDA5 0002 01 10 EE", "BDA5 0025 01 10");
    row("music input source", 1, 17, -1, "BDA5 0003 01 11 05 E8", "BDA5 0002 01 11 ED");

    row("mic level", 2, 1, -1, "BDA5 0003 02 01 29 D3", "BDA5 0002 02 01 FC");
    row("mic power-on", 2, 2, -1, "BDA5 0003 02 02 15 E6", "BDA5 0002 02 02 FB");
    row("mic maximum", 2, 3, -1, "BDA5 0003 02 03 47 B3", "BDA5 0002 02 03 FA");
    row("mic band 0", 2, 4, 0, "BDA5 0009 02 04 00 00 00 5A 0B 03E9 A8", "BDA5 0002 02 04 F9");
    row("mic low cut", 2, 5, -1, "BDA5 0004 02 05 0065 93", "BDA5 0002 02 05 F8");
    row("mic high cut", 2, 6, -1, "BDA5 0004 02 06 4651 60", "BDA5 0002 02 06 F7");
    row("mic mode", 2, 7, -1, "BDA5 0003 02 07 02 F4", "BDA5 0002 02 07 F6");
    row("mic phase", 2, 9, -1, "BDA5 0003 02 09 01 F3", "BDA5 0002 02 09 F4");
    row("mic EQ reset", 2, 16, -1, "BDA5 0002 02 10 ED", "BDA5 0025 02 10");

    // Effect: bands 0..2 from record 2, bands 3..5 from record 5 at
    // index - 3, always with record 2's switch (1, bypassed).
    row("effect level", 3, 1, -1, "BDA5 0003 03 01 2A D1", "BDA5 0002 03 01 FB");
    row("effect power-on", 3, 2, -1, "BDA5 0003 03 02 16 E4", "BDA5 0002 03 02 FA");
    row("effect maximum", 3, 3, -1, "BDA5 0003 03 03 48 B1", "BDA5 0002 03 03 F9");
    row("effect band 1", 3, 4, 1, "BDA5 0009 03 04 01 01 01 5B 0D 044E 3B", "BDA5 0002 03 04 F8");
    row("effect band 4 names record 5", 3, 4, 4, "BDA5 0009 03 04 01 04 01 5B 10 0451 32", "BDA5 0002 03 04 F8");
    row("effect reverb low cut", 3, 5, -1, "BDA5 0004 03 05 012C CA", "BDA5 0002 03 05 F7");
    row("effect reverb high cut", 3, 6, -1, "BDA5 0004 03 06 2328 AB", "BDA5 0002 03 06 F6");
    row("effect echo low cut", 3, 7, -1, "BDA5 0004 03 07 0066 8F", "BDA5 0002 03 07 F5");
    row("effect echo high cut", 3, 8, -1, "BDA5 0004 03 08 4652 5C", "BDA5 0002 03 08 F4");
    row("effect EQ reset", 3, 16, -1, "BDA5 0002 03 10 EC", "BDA5 0020 03 10");
    row("effect echo block", 3, 33, -1, "BDA5 000B 03 21 30 32 34 35 36 37 31 33 38 07", "BDA5 0002 03 21 DB");
    row("effect reverb block", 3, 34, -1,
        "BDA5 000F 03 22 39 3A 3B 3C 3D 3E 3F 40 41 42 43 44 45 A7", "BDA5 0002 03 22 DA");

    row("centre level", 4, 1, -1, "BDA5 0003 04 01 2B CF", "BDA5 0002 04 01 FA");
    row("centre band 4", 4, 4, 4, "BDA5 0009 04 04 00 04 01 5E 11 057B 03", "BDA5 0002 04 04 F7");
    row("centre music send", 4, 5, -1, "BDA5 0003 04 05 0A EC", "BDA5 0002 04 05 F6");
    row("centre mic send", 4, 6, -1, "BDA5 0003 04 06 0B EA", "BDA5 0002 04 06 F5");
    row("centre effect send", 4, 7, -1, "BDA5 0003 04 07 0C E8", "BDA5 0002 04 07 F4");
    row("centre phase", 4, 9, -1, "BDA5 0003 04 09 01 F1", "BDA5 0002 04 09 F2");
    row("centre EQ reset", 4, 16, -1, "BDA5 0002 04 10 EB", "BDA5 001B 04 10");

    row("sub level", 5, 1, -1, "BDA5 0003 05 01 2C CD", "BDA5 0002 05 01 F9");
    row("sub mic level", 5, 2, -1, "BDA5 0003 05 02 21 D7", "BDA5 0002 05 02 F8");
    row("sub band 0", 5, 4, 0, "BDA5 0009 05 04 00 00 00 5A 0E 03EC 9F", "BDA5 0002 05 04 F6");
    row("sub low cut", 5, 5, -1, "BDA5 0004 05 05 0190 64", "BDA5 0002 05 05 F5");
    row("sub high cut", 5, 6, -1, "BDA5 0004 05 06 4654 5A", "BDA5 0002 05 06 F4");
    row("sub delay low byte", 5, 8, -1, "BDA5 0003 05 08 55 9D", "BDA5 0002 05 08 F2");
    row("sub phase", 5, 9, -1, "BDA5 0003 05 09 01 F0", "BDA5 0002 05 09 F1");
    row("sub EQ reset", 5, 16, -1, "BDA5 0002 05 10 EA", "BDA5 0011 05 10");

    row("handshake", 6, 1, 127, "BDA5 0003 06 01 7F 79", "BDA5 0002 06 01 F8");
    row("disconnect", 6, 1, 0, "BDA5 0003 06 01 00 F8", "BDA5 0002 06 01 F8");
    row("read all", 6, 2, -1, "BDA5 0002 06 02 F7", "BDA5 0116 06 02");
    row("recall mode 2", 6, 3, -1, "BDA5 0003 06 03 02 F4", "BDA5 0116 06 03");
    row("store mode 3", 6, 4, 3, "BDA5 0003 06 04 03 F2", "BDA5 0002 06 04 F5");
    row("store without mode", 6, 4, -1, "BDA5 0002 06 04 F5", "BDA5 0002 06 04 F5");
    row("download of nothing", 6, 5, -1, "BDA5 0002 06 05 F4", "BDA5 0002 06 05 F4");
    row("factory reset", 6, 6, -1, "BDA5 0002 06 06 F3", "BDA5 0002 06 06 F3");
    row("lock", 6, 7, -1, "BDA5 0003 06 07 01 F1", "BDA5 0002 06 07 F2");

    row("surround level", 7, 1, -1, "BDA5 0003 07 01 2E C9", "BDA5 0002 07 01 F7");
    row("surround band 3", 7, 4, 3, "BDA5 0009 07 04 00 03 00 5D 13 051A 62", "BDA5 0002 07 04 F4");
    row("surround music send", 7, 5, -1, "BDA5 0003 07 05 3D B6", "BDA5 0002 07 05 F3");
    row("surround mic send", 7, 6, -1, "BDA5 0003 07 06 3E B4", "BDA5 0002 07 06 F2");
    row("surround effect send", 7, 7, -1, "BDA5 0003 07 07 3F B2", "BDA5 0002 07 07 F1");
    row("surround phase", 7, 9, -1, "BDA5 0003 07 09 01 EE", "BDA5 0002 07 09 EF");
    row("surround EQ reset", 7, 16, -1, "BDA5 0002 07 10 E8", "BDA5 001B 07 10");

    row("main level", 8, 1, -1, "BDA5 0003 08 01 4D A9", "BDA5 0002 08 01 F6");
    row("main left mute", 8, 2, -1, "BDA5 0003 08 02 7F 76", "BDA5 0002 08 02 F5");
    row("main right mute", 8, 3, -1, "BDA5 0003 08 03 00 F4", "BDA5 0002 08 03 F4");
    row("main band 1", 8, 4, 1, "BDA5 0009 08 04 00 01 01 5B 12 0453 2D", "BDA5 0002 08 04 F3");
    row("main music send", 8, 5, -1, "BDA5 0003 08 05 47 AB", "BDA5 0002 08 05 F2");
    row("main mic send", 8, 6, -1, "BDA5 0003 08 06 48 A9", "BDA5 0002 08 06 F1");
    row("main effect send", 8, 7, -1, "BDA5 0003 08 07 49 A7", "BDA5 0002 08 07 F0");
    row("main phase", 8, 9, -1, "BDA5 0003 08 09 01 ED", "BDA5 0002 08 09 EE");
    row("main EQ reset", 8, 16, -1, "BDA5 0002 08 10 E7", "BDA5 001B 08 10");

    row("heartbeat", 250, 0, -1, "BDA5 0001 FA 05", "BDA5 0001 FA 05");

    // Outside the table: an unknown parameter of a channel module carries the
    // module byte alone; an unknown module and a band outside the EQ arrays
    // give no frame at all.
    row("unknown parameter", 1, 12, -1, "BDA5 0001 01 FE", "BDA5 0002 01 0C F2");
    row("unknown system command", 6, 9, -1, "BDA5 0001 06 F9", "BDA5 0002 06 09 F0");
    row("unknown module", 9, 1, -1, "", "BDA5 0002 09 01 F5");
    row("band beyond the arrays", 1, 4, 31, "", "BDA5 0002 01 04 FA");
    row("negative band", 4, 4, -1, "", "BDA5 0002 04 04 F7");
    row("effect band beyond record 5", 3, 4, 34, "", "BDA5 0002 03 04 F8");
}

void TestRequestFrames::buildsFrameAndReplyPattern()
{
    QFETCH(int, module);
    QFETCH(int, param);
    QFETCH(int, index);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, reply);

    const SendPack pack = AllData::buildSendPack(module, param, index);
    QCOMPARE(pack.frame.toHex(' '), frame.toHex(' '));
    QCOMPARE(pack.reply.toHex(' '), reply.toHex(' '));
}

void TestRequestFrames::downloadCarriesTheFileBytes()
{
    AllData::fileData = AllData::packFullDump();
    QCOMPARE(AllData::fileData.size(), AllData::FullDumpSize);

    const SendPack pack = AllData::buildSendPack(SystemModule, DownloadCommand, -1);
    QCOMPARE(pack.frame.size(), 2 + 2 + 278 + 1);
    QCOMPARE(pack.frame.left(6).toHex(' '), hex("BDA5 0116 06 05").toHex(' '));
    QCOMPARE(pack.frame.mid(6, AllData::FullDumpSize), AllData::fileData);
    quint8 sum = 0;
    for (char b : pack.frame.mid(4, 278))
        sum = quint8(sum + quint8(b));
    QCOMPARE(quint8(pack.frame.back()), quint8(~sum));
    QCOMPARE(pack.reply.toHex(' '), hex("BDA5 0002 06 05 F4").toHex(' '));
}

void TestRequestFrames::bandFrameOfAFlatPeakingBand()
{
    ChannelRecord &music = AllData::param.channel[0];
    music.eqSwitch = 0;
    music.type[0] = 0;
    music.gain[0] = 90;
    music.q[0] = 4;
    music.freq[0] = 50;
    QCOMPARE(AllData::buildSendPack(MusicModule, EqBandParam, 0).frame.toHex(' '), hex("BD A5 00 09 01 04 00 00 00 5A 04 00 32 6A").toHex(' '));
}

QTEST_APPLESS_MAIN(TestRequestFrames)
#include "tst_requestframes.moc"
