#pragma once

#include <QtGlobal>

// One channel of the unit. All eight channels share this record type; each
// uses only some of its fields and leaves the others at their defaults.
struct ChannelRecord
{
    static constexpr int MaxBands = 31;
    static constexpr int EffectParamCount = 22;

    quint8 volume = 0;
    quint8 micMF = 0;
    quint8 phase = 0;
    quint16 delay = 0;
    quint8 maxVolume = 0;
    quint8 powerOnVolume = 0;
    quint8 subMicVolume = 0;
    quint8 inputSource = 0;
    quint8 inputGain = 0;
    quint8 leftMute = 0;
    quint8 rightMute = 0;
    quint8 centerSend = 0;
    quint8 mainVolume = 0;
    quint8 mainSend[3] = {};
    quint8 surroundSend[3] = {};
    qint32 lowCut = 0;
    qint32 lowCut2 = 0;
    qint32 highCut = 0;
    qint32 highCut2 = 0;
    quint8 eqSwitch = 0;
    quint8 gain[MaxBands] = {};
    quint8 q[MaxBands] = {};
    qint32 freq[MaxBands] = {};
    quint8 type[MaxBands] = {};
    qint32 bandCount = 0;
    quint8 effectParams[EffectParamCount] = {};
};
