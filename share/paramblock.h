#pragma once

#include "share/channelrecord.h"

// The whole parameter image: one record per channel, indexed by module
// number minus 1 (record 5 holds the effect module's reverb EQ group), then
// the mute, panel-lock and current-mode bytes.
struct ParamBlock
{
    static constexpr int ChannelCount = 8;
    // The effect module's own record (its levels, cuts, echo and reverb
    // parameters and its echo EQ group), and the slot of the system module,
    // which has no channel, holding the effect's reverb EQ group.
    static constexpr int EffectRecord = 2;
    static constexpr int ReverbRecord = 5;

    ChannelRecord channel[ChannelCount];
    quint8 muteFlag = 0;
    quint8 lockFlag = 0;
    quint8 currentMode = 0;
};
