/*
 * Builds request frames from the parameter image. buildPayload picks the data bytes each module
 * and parameter needs, and buildFrame wraps a payload in sync bytes, length and checksum.
 * buildSendPack pairs the frame with the reply pattern that acknowledges it. Channel records are
 * found by module number minus one, and the effect module's later EQ bands sit in the reverb
 * record. An empty payload yields a pack with no frame.
 */
#include "share/alldata.h"

#include "share/debugline.h"
#include "share/effectblocks.h"
#include "share/protocol.h"

namespace {

ChannelRecord &record(int module)
{
    // Valid only for modules 1 to 8; the system module maps to record 5, the effect's reverb EQ
    // group.
    return AllData::param.channel[module - 1];
}

void append16(QByteArray &bytes, qint32 value)
{
    // High byte first; only the low 16 bits of value are sent.
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}

// The sync bytes and the length of a frame whose payload has `length` bytes.
QByteArray frameHeader(int length)
{
    QByteArray header;
    header.append(FrameSync1);
    header.append(FrameSync2);
    append16(header, length);
    return header;
}

QByteArray moduleAndParam(int module, int param)
{
    QByteArray bytes;
    bytes.append(char(module));
    bytes.append(char(param));
    return bytes;
}

quint8 notSum(const QByteArray &bytes)
{
    // The sum wraps at 8 bits and is then inverted: payload 06 02 sums to 08, giving F7.
    quint8 sum = 0;
    for (char b : bytes)
        sum = quint8(sum + quint8(b));
    return quint8(~sum);
}

// Length field of the channel EQ block that answers an EQ reset.
int eqBlockLength(int module)
{
    switch (module) {
    case MusicModule:
    case MicrophoneModule: return 0x25;
    case EffectModule: return 0x20;
    case CentreModule:
    case SurroundModule:
    case MainOutModule: return 0x1B;
    case SubwooferModule: return 0x11;
    // -1 for the system module and anything else, for which buildSendPack falls back to the plain
    // acknowledgement.
    default: return -1;
    }
}

// The record and entry an EQ band request of `module` names, or false when
// the band lies outside the EQ arrays.
bool eqEntry(int module, int band, ChannelRecord *&rec, int &entry)
{
    rec = &record(module);
    entry = band;
    // Effect bands 0 to 2 are the echo group in the effect record, and 3 and up the reverb group:
    // band 4 is reverb entry 1.
    if (module == EffectModule && band >= 3) {
        rec = &AllData::param.channel[ParamBlock::ReverbRecord];
        entry = band - 3;
    }
    // A negative band also fails here.
    return entry >= 0 && entry < ChannelRecord::MaxBands;
}

bool appendEqBand(QByteArray &payload, int module, int band)
{
    ChannelRecord *rec = nullptr;
    int entry = 0;
    if (!eqEntry(module, band, rec, entry))
        return false;
    // The effect module has one switch, the echo record's, for both groups.
    payload.append(char(record(module).eqSwitch));
    // The band goes out as requested, not as the entry, so effect band 4 is sent as 4; the data is
    // switch, band, type, gain, Q and a two-byte frequency, seven bytes.
    payload.append(char(band));
    payload.append(char(rec->type[entry]));
    payload.append(char(rec->gain[entry]));
    payload.append(char(rec->q[entry]));
    append16(payload, rec->freq[entry]);
    return true;
}

// Data bytes of a request of modules 1 to 8 other than the EQ band; false
// when the module has no such parameter.
bool appendChannelData(QByteArray &payload, int module, int param, int index)
{
    ChannelRecord &rec = record(module);
    const ParamBlock &block = AllData::param;
    // Both helpers return true, so a case can append and accept in one return.
    auto byte = [&payload](int value) {
        payload.append(char(value));
        return true;
    };
    auto word = [&payload](qint32 value) {
        append16(payload, value);
        return true;
    };
    // An EQ reset carries no data; for the system module, 16 falls through to its own switch and
    // is rejected.
    if (param == EqResetParam && module != SystemModule)
        return true;

    // Parameters 1 to 3 as levels are shared only by the music, microphone and effect modules,
    // since 2 and 3 mean other things elsewhere; anything else falls through to the module's own
    // switch.
    switch (module) {
    case MusicModule:
    case MicrophoneModule:
    case EffectModule:
        switch (param) {
        case LevelParam: return byte(rec.volume);
        case PowerOnLevelParam: return byte(rec.powerOnVolume);
        case MaxLevelParam: return byte(rec.maxVolume);
        default: break;
        }
        break;
    default: break;
    }

    switch (module) {
    case MusicModule:
        switch (param) {
        case LowCutParam: return word(rec.lowCut);
        case HighCutParam: return word(rec.highCut);
        case InputGainParam: return byte(rec.inputGain);
        case PhaseParam: return byte(rec.phase);
        case InputSourceParam: return byte(rec.inputSource);
        default: return false;
        }
    case MicrophoneModule:
        switch (param) {
        case LowCutParam: return word(rec.lowCut);
        case HighCutParam: return word(rec.highCut);
        case MicModeParam: return byte(rec.micMF);
        case PhaseParam: return byte(rec.phase);
        default: return false;
        }
    case EffectModule:
        switch (param) {
        // In the effect module, parameters 5 and 6 are the reverb cut pair in lowCut2 and
        // highCut2, while 7 and 8 are the echo pair in lowCut and highCut.
        case LowCutParam: return word(rec.lowCut2);
        case HighCutParam: return word(rec.highCut2);
        case EchoLowCutParam: return word(rec.lowCut);
        case EchoHighCutParam: return word(rec.highCut);
        case EchoBlockParam:
            // Same byte order as the echo block in the full dump.
            for (int b : EchoByteOrder)
                byte(rec.effectParams[b]);
            return true;
        case ReverbBlockParam:
            for (int b = 0; b < ReverbByteCount; ++b)
                byte(rec.effectParams[ReverbFirstByte + b]);
            return true;
        default: return false;
        }
    case CentreModule:
        switch (param) {
        case LevelParam: return byte(rec.volume);
        case MusicSendParam:
        case MicSendParam:
        // Centre sends are read from the source records: parameter 5 gives channel 0, 6 gives
        // channel 1 and 7 gives channel 2.
        case EffectSendParam: return byte(block.channel[param - MusicSendParam].centerSend);
        case PhaseParam: return byte(rec.phase);
        default: return false;
        }
    case SubwooferModule:
        switch (param) {
        case LevelParam: return byte(rec.volume);
        case SubMicLevelParam: return byte(rec.subMicVolume);
        case LowCutParam: return word(rec.lowCut);
        case HighCutParam: return word(rec.highCut);
        // Only the low 8 bits of the delay are sent.
        case DelayParam: return byte(rec.delay & 0xFF);
        case PhaseParam: return byte(rec.phase);
        default: return false;
        }
    case SystemModule:
        switch (param) {
        // The index is the connect value itself.
        case ConnectCommand: return byte(index);
        case ReadAllCommand:
        case FactoryResetCommand: return true;
        case RecallCommand: return byte(block.currentMode);
        case StoreCommand:
            // An index of -1 sends the store command with no data byte.
            if (index != -1)
                byte(index);
            return true;
        // The file bytes go in as they are, after the command byte.
        case DownloadCommand: payload.append(AllData::fileData); return true;
        case LockCommand: return byte(block.lockFlag);
        default: return false;
        }
    case SurroundModule:
        switch (param) {
        case LevelParam: return byte(rec.volume);
        case MusicSendParam:
        case MicSendParam:
        // Surround and main out keep their sends in their own records, indexed 0 to 2 from
        // parameter 5.
        case EffectSendParam: return byte(rec.surroundSend[param - MusicSendParam]);
        case PhaseParam: return byte(rec.phase);
        default: return false;
        }
    case MainOutModule:
        switch (param) {
        case LevelParam: return byte(rec.mainVolume);
        case LeftMuteParam: return byte(rec.leftMute);
        case RightMuteParam: return byte(rec.rightMute);
        case MusicSendParam:
        case MicSendParam:
        case EffectSendParam: return byte(rec.mainSend[param - MusicSendParam]);
        case PhaseParam: return byte(rec.phase);
        default: return false;
        }
    default: return false;
    }
}

} // namespace

QByteArray AllData::buildPayload(int module, int param, int index)
{
    QByteArray payload;
    // The heartbeat payload is only the module byte, with no parameter.
    if (module == HeartbeatModule) {
        payload.append(char(HeartbeatModule));
        return payload;
    }
    if (module < MusicModule || module > MainOutModule)
        return payload;

    payload.append(char(module));
    // The system module is excluded because its StoreCommand shares the number 4 with EqBandParam.
    if (param == EqBandParam && module != SystemModule) {
        payload.append(char(param));
        // A band outside the EQ arrays names nothing: no frame is sent.
        if (!appendEqBand(payload, module, index))
            payload.clear();
        return payload;
    }
    // Data is built apart so the parameter byte goes in only when the module accepts the
    // parameter; otherwise the payload holds just the module byte.
    QByteArray data;
    if (appendChannelData(data, module, param, index)) {
        payload.append(char(param));
        payload.append(data);
    }
    return payload;
}

QByteArray AllData::buildFrame(const QByteArray &payload)
{
    // The length counts only the payload, and the checksum covers only the payload: the heartbeat
    // payload FA becomes BD A5 00 01 FA 05.
    QByteArray frame = frameHeader(payload.size());
    frame.append(payload);
    frame.append(char(notSum(payload)));
    return frame;
}

SendPack AllData::buildSendPack(int module, int param, int index)
{
    const QByteArray payload = buildPayload(module, param, index);
    const QByteArray frame = buildFrame(payload);
    DEBUG_LINE << "测试心跳包数据:" << frame;

    SendPack pack;
    pack.frame = frame;
    if (module == SystemModule && (param == ReadAllCommand || param == RecallCommand)) {
        // The sub-command, then the full dump.
        const QByteArray head = moduleAndParam(module, param);
        // The pattern includes the length field, so only a reply declaring exactly the two
        // sub-command bytes plus FullDumpSize matches.
        pack.reply = frameHeader(head.size() + FullDumpSize) + head;
    } else if (param == EqResetParam && eqBlockLength(module) > 0) {
        // The length field comes from eqBlockLength, and the second payload byte is EqBlockTag
        // rather than the reset parameter.
        pack.reply = frameHeader(eqBlockLength(module)) + moduleAndParam(module, EqBlockTag);
    } else if (module == HeartbeatModule) {
        // The heartbeat's expected reply is its own frame, byte for byte.
        pack.reply = frame;
    } else {
        // The plain acknowledgement: module and parameter, framed.
        pack.reply = buildFrame(moduleAndParam(module, param));
    }
    // A refused payload leaves no frame, though the reply pattern is still set.
    if (payload.isEmpty())
        pack.frame.clear();
    return pack;
}
