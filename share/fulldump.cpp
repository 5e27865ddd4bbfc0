/*
 * Packs the parameter image into the unit's full dump and unpacks it again. Both directions run
 * one field list, walkDump, through a FieldWalker that either appends or reads, so they keep the
 * same byte order. The lock, mute and mode bytes follow the walked fields in both directions. A
 * mode file is a full dump that is loaded without changing the current mode. A
 * three-byte-per-record volume snapshot of the music, microphone and effect records can be
 * restored over it.
 */
#include "share/alldata.h"

#include "share/debugline.h"
#include "share/effectblocks.h"
#include "share/fieldwalker.h"

namespace {

void walkInputChannel(FieldWalker &walk, ChannelRecord &rec)
{
    walk.word(rec.lowCut);
    walk.word(rec.highCut);
    walk.byte(rec.phase);
    walk.byte(rec.eqSwitch);
    // Two words and two bytes, then seven bands as four runs: 7 types, 7 gains, 7 Qs and 7
    // two-byte frequencies, 6 + 21 + 14 = 41 bytes per input channel.
    walk.eqRuns(rec, 7);
}

void walkOutputChannel(FieldWalker &walk, ChannelRecord &rec, quint8 &level)
{
    // The caller picks the level field, since the main out keeps its level in mainVolume rather
    // than volume; each output channel takes 1 + 1 + 1 + 15 + 10 = 28 bytes.
    walk.byte(level);
    walk.byte(rec.phase);
    walk.byte(rec.eqSwitch);
    walk.eqRuns(rec, 5);
}

void walkDump(FieldWalker &walk)
{
    ParamBlock &p = AllData::param;
    ChannelRecord &music = p.channel[0];
    ChannelRecord &mic = p.channel[1];
    ChannelRecord &echo = p.channel[ParamBlock::EffectRecord];
    ChannelRecord &centre = p.channel[3];
    ChannelRecord &sub = p.channel[4];
    ChannelRecord &reverb = p.channel[ParamBlock::ReverbRecord];
    ChannelRecord &surround = p.channel[6];
    ChannelRecord &mainOut = p.channel[7];

    walkInputChannel(walk, music);
    walkInputChannel(walk, mic);
    walk.byte(mic.micMF);

    // Dump position i carries effectParams[EchoByteOrder[i]], the order the echo block request
    // uses, so dump byte 1 is parameter 2.
    for (int b : EchoByteOrder)
        walk.byte(echo.effectParams[b]);
    walk.bytes(echo.effectParams + ReverbFirstByte, ReverbByteCount);
    walk.word(echo.lowCut);
    walk.word(echo.highCut);
    walk.word(echo.lowCut2);
    walk.word(echo.highCut2);
    walk.byte(echo.eqSwitch);
    walk.effectGroupRuns(echo, reverb);

    walkOutputChannel(walk, centre, centre.volume);
    // Centre sends live in the source records (music, microphone and effect), not in the centre
    // record, unlike the surround and main out sends that follow.
    for (int r = 0; r < 3; ++r)
        walk.byte(p.channel[r].centerSend);
    walkOutputChannel(walk, surround, surround.volume);
    walk.bytes(surround.surroundSend, 3);
    walkOutputChannel(walk, mainOut, mainOut.mainVolume);
    walk.bytes(mainOut.mainSend, 3);
    walk.byte(mainOut.leftMute);
    walk.byte(mainOut.rightMute);

    walk.byte(sub.volume);
    walk.byte(sub.phase);
    walk.byte(sub.delay);
    walk.byte(sub.subMicVolume);
    walk.word(sub.lowCut);
    walk.word(sub.highCut);
    walk.byte(sub.eqSwitch);
    walk.eqRuns(sub, 3);

    // The three records' levels go as runs grouped by field: all volumes, then power-on, then
    // maximum; the volume snapshot groups them by record instead.
    for (int r = 0; r < 3; ++r)
        walk.byte(p.channel[r].volume);
    for (int r = 0; r < 3; ++r)
        walk.byte(p.channel[r].powerOnVolume);
    for (int r = 0; r < 3; ++r)
        walk.byte(p.channel[r].maxVolume);
    walk.byte(music.inputSource);
}

} // namespace

QByteArray AllData::packFullDump()
{
    QByteArray dump;
    dump.reserve(FullDumpSize);
    FieldWalker walk(&dump);
    walkDump(walk);
    // The lock, mute and mode bytes lie outside walkDump, in the same order as in unpackFullDump.
    walk.byte(param.lockFlag);
    walk.byte(param.muteFlag);
    walk.byte(param.currentMode);
    return dump;
}

void AllData::unpackFullDump(QByteArray &data)
{
    DEBUG_LINE << "测试数据" << data.toHex();
    // Too short to be a dump: leave the image as it is.
    if (data.size() < FullDumpSize)
        return;
    FieldWalker walk(data);
    walkDump(walk);
    DEBUG_LINE << "测试数据" << data.mid(walk.position() - 10).toHex();
    walk.byte(param.lockFlag);
    walk.byte(param.muteFlag);
    walk.byte(param.currentMode);
    // Only FullDumpSize bytes are consumed from the front; anything after them stays in data for
    // the caller.
    data.remove(0, FullDumpSize);
}

bool AllData::loadModeFile(const QByteArray &file, const QByteArray &keptVolumes)
{
    // The dump's length does not depend on the values, so packing the current image gives the size
    // a mode file must have.
    if (file.size() != packFullDump().size())
        return false;
    // The mode is saved because the file's own mode byte is read with the rest; the kept volumes
    // likewise replace the file's levels of the first three records when keptVolumes is long
    // enough.
    const quint8 mode = param.currentMode;
    // Copied because unpackFullDump trims its argument.
    QByteArray dump = file;
    unpackFullDump(dump);
    unpackSystemVolumes(keptVolumes);
    param.currentMode = mode;
    return true;
}

QByteArray AllData::packSystemVolumes()
{
    QByteArray snapshot;
    // Nine bytes, record by record: volume, maximum, power-on, the layout unpackSystemVolumes
    // reads back.
    for (int r = 0; r < 3; ++r) {
        const ChannelRecord &rec = param.channel[r];
        snapshot.append(char(rec.volume));
        snapshot.append(char(rec.maxVolume));
        snapshot.append(char(rec.powerOnVolume));
    }
    return snapshot;
}

void AllData::unpackSystemVolumes(QByteArray data)
{
    DEBUG_LINE << "测试数据" << data.toHex();
    if (data.size() < SystemVolumeSize)
        return;
    for (int r = 0; r < 3; ++r) {
        ChannelRecord &rec = param.channel[r];
        rec.volume = quint8(data[r * 3]);
        rec.maxVolume = quint8(data[r * 3 + 1]);
        rec.powerOnVolume = quint8(data[r * 3 + 2]);
    }
}
