#include "share/alldata.h"

#include "share/debugline.h"
#include "share/fieldwalker.h"
#include "share/protocol.h"

#include <QSettings>

#include <algorithm>
#include <cfloat>
#include <cmath>

ParamBlock AllData::param;
CommunicationType AllData::device;
QString AllData::version;
QString AllData::modelName;
QString AllData::releaseDate;
bool AllData::handshakeArmed = false;
bool AllData::factoryResetPending = false;
qint32 AllData::skin = 1;
qint32 AllData::language = 0;
QByteArray AllData::fileData;

namespace {

// Echo rows 0..8 in the order they travel on the wire and in the dump.
constexpr int EchoByteOrder[9] = {0, 2, 4, 5, 6, 7, 1, 3, 8};
constexpr int ReverbFirstByte = 9;
constexpr int ReverbByteCount = 13;

ChannelRecord &record(int module)
{
    return AllData::param.channel[module - 1];
}

void append16(QByteArray &bytes, qint32 value)
{
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}

quint8 notSum(const QByteArray &bytes)
{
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
    case MicrophoneModule:
        return 0x25;
    case EffectModule:
        return 0x20;
    case CentreModule:
    case SurroundModule:
    case MainOutModule:
        return 0x1B;
    case SubwooferModule:
        return 0x11;
    default:
        return -1;
    }
}

// The record and entry an EQ band request of `module` names, or false when
// the band lies outside the EQ arrays.
bool eqEntry(int module, int band, ChannelRecord *&rec, int &entry)
{
    rec = &record(module);
    entry = band;
    if (module == EffectModule && band >= 3) {
        rec = &AllData::param.channel[5];
        entry = band - 3;
    }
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
    auto byte = [&payload](int value) {
        payload.append(char(value));
        return true;
    };
    auto word = [&payload](qint32 value) {
        append16(payload, value);
        return true;
    };
    if (param == EqResetParam && module != SystemModule)
        return true;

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
    default:
        break;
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
        case LowCutParam: return word(rec.lowCut2);
        case HighCutParam: return word(rec.highCut2);
        case EchoLowCutParam: return word(rec.lowCut);
        case EchoHighCutParam: return word(rec.highCut);
        case EchoBlockParam:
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
        case DelayParam: return byte(rec.delay & 0xFF);
        case PhaseParam: return byte(rec.phase);
        default: return false;
        }
    case SystemModule:
        switch (param) {
        case ConnectCommand: return byte(index);
        case ReadAllCommand:
        case FactoryResetCommand: return true;
        case RecallCommand: return byte(block.currentMode);
        case StoreCommand:
            if (index != -1)
                byte(index);
            return true;
        case DownloadCommand:
            payload.append(AllData::fileData);
            return true;
        case LockCommand: return byte(block.lockFlag);
        default: return false;
        }
    case SurroundModule:
        switch (param) {
        case LevelParam: return byte(rec.volume);
        case MusicSendParam:
        case MicSendParam:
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
    default:
        return false;
    }
}

} // namespace

QByteArray AllData::buildPayload(int module, int param, int index)
{
    QByteArray payload;
    if (module == HeartbeatModule) {
        payload.append(char(HeartbeatModule));
        return payload;
    }
    if (module < MusicModule || module > MainOutModule)
        return payload;

    payload.append(char(module));
    if (param == EqBandParam && module != SystemModule) {
        payload.append(char(param));
        // A band outside the EQ arrays names nothing: no frame is sent.
        if (!appendEqBand(payload, module, index))
            payload.clear();
        return payload;
    }
    QByteArray data;
    if (appendChannelData(data, module, param, index)) {
        payload.append(char(param));
        payload.append(data);
    }
    return payload;
}

QByteArray AllData::buildFrame(const QByteArray &payload)
{
    QByteArray frame;
    frame.append(char(0xBD));
    frame.append(char(0xA5));
    append16(frame, payload.size());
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
    const QByteArray longHeader = QByteArray::fromHex("bda50116");
    if (module == SystemModule && param == ReadAllCommand) {
        pack.reply = longHeader + payload;
    } else if (module == SystemModule && param == RecallCommand) {
        pack.reply = longHeader + QByteArray::fromHex("0603");
    } else if (param == EqResetParam && eqBlockLength(module) > 0) {
        pack.reply = QByteArray::fromHex("bda500");
        pack.reply.append(char(eqBlockLength(module)));
        pack.reply.append(char(module));
        pack.reply.append(EqBlockTag);
    } else if (module == HeartbeatModule) {
        pack.reply = frame;
    } else {
        pack.reply = QByteArray::fromHex("bda50002");
        pack.reply.append(char(module));
        pack.reply.append(char(param));
        pack.reply.append(char(~quint8(module + param)));
    }
    if (payload.isEmpty())
        pack.frame.clear();
    return pack;
}

bool AllData::setAnalysisFuncData(QByteArray reply, QByteArray &buffer, QByteArray &packet)
{
    DEBUG_LINE << "setAnalysisFuncData" << reply.toHex() << buffer.toHex();

    const int found = buffer.indexOf(reply);
    if (found < 0) {
        // Keep the longest tail that may still grow into the reply, so a
        // reply split across two chunks is not lost.
        int keep = qMin(reply.size() - 1, buffer.size());
        while (keep > 0 && !buffer.endsWith(reply.left(keep)))
            --keep;
        buffer = buffer.right(keep);
        return false;
    }
    buffer.remove(0, found);
    const QByteArray &frame = buffer;

    const bool longReply = frame.size() >= 6 && reply.size() == 6
        && ((frame[4] == SystemModule && (frame[5] == ReadAllCommand || frame[5] == RecallCommand))
            || (frame[5] == EqBlockTag && reply[5] == EqBlockTag));
    if (longReply) {
        const int len = quint8(frame[2]) * 256 + quint8(frame[3]);
        if (frame[5] == EqBlockTag)
            DEBUG_LINE << "解析数据1" << len << frame.size() - 4;
        if (frame.size() - 4 < len + 1) // the payload and its checksum byte
            return false;
        packet = frame.mid(4, len + 1);
        buffer.remove(0, len + 5);
        return true;
    }
    if (frame.size() >= 2) {
        packet = reply.mid(4);
        buffer.remove(0, reply.size());
        return true;
    }
    buffer.remove(0, 4);
    return true;
}

namespace {

void walkInputChannel(FieldWalker &walk, ChannelRecord &rec)
{
    walk.word(rec.lowCut);
    walk.word(rec.highCut);
    walk.byte(rec.phase);
    walk.byte(rec.eqSwitch);
    walk.eqRuns(rec, 7);
}

void walkOutputChannel(FieldWalker &walk, ChannelRecord &rec, quint8 &level)
{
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
    ChannelRecord &echo = p.channel[2];
    ChannelRecord &centre = p.channel[3];
    ChannelRecord &sub = p.channel[4];
    ChannelRecord &reverb = p.channel[5];
    ChannelRecord &surround = p.channel[6];
    ChannelRecord &mainOut = p.channel[7];

    walkInputChannel(walk, music);
    walkInputChannel(walk, mic);
    walk.byte(mic.micMF);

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
    data.remove(0, FullDumpSize);
}

bool AllData::loadModeFile(const QByteArray &file, const QByteArray &keptVolumes)
{
    if (file.size() != packFullDump().size())
        return false;
    const quint8 mode = param.currentMode;
    QByteArray dump = file;
    unpackFullDump(dump);
    unpackSystemVolumes(keptVolumes);
    param.currentMode = mode;
    return true;
}

QByteArray AllData::packSystemVolumes()
{
    QByteArray snapshot;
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

float AllData::posToGain(int p)
{
    return float(p - 90) / 5.0f;
}

int AllData::gainToPos(float g)
{
    // A gain on the 0.2 dB grid lands on its own position even when its
    // decimal text is held a little below the grid value in binary; the
    // tolerance covers that rounding of a float and nothing more.
    const double position = 90.0 + 5.0 * double(g);
    const double nearest = std::round(position);
    const double tolerance = 10.0 * FLT_EPSILON * std::max(1.0, std::fabs(double(g)));
    if (std::fabs(position - nearest) <= tolerance)
        return int(nearest);
    return int(std::trunc(position));
}

float AllData::posToQ(float q)
{
    if (q <= 4)
        return 0.4f;
    if (q >= 200)
        return 20.0f;
    return q / 10.0f;
}

float AllData::limitQ(float q)
{
    DEBUG_LINE << "onLineFinished_Q" << q;
    float result = q;
    if (double(q) <= 0.4)
        result = 0.4f;
    else if (q >= 20)
        result = 20.0f;
    DEBUG_LINE << "onLineFinished_Q" << result;
    return result;
}

float AllData::limitGain(float g)
{
    if (g <= -18)
        return -18.0f;
    if (g >= 18)
        return 18.0f;
    return g;
}

int AllData::limitFreq(int f)
{
    if (f > 20000)
        f = 20000;
    if (f < 20)
        f = 20;
    return f;
}

QString AllData::filterNumber(const QString &text)
{
    QString result;
    for (QChar c : text) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('.'))
            result.append(c);
    }
    DEBUG_LINE << "onLineFinished_Q" << result;
    return result;
}

bool AllData::readConfig(const QString &file, const QString &key, QString &value)
{
    value.clear();
    if (file.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    value = settings.value(QStringLiteral("config/") + key).toString();
    return true;
}

bool AllData::writeConfig(const QString &file, const QString &key, const QString &value)
{
    if (file.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("config"));
    settings.setValue(key, value);
    settings.endGroup();
    return true;
}
