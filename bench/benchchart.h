#pragma once

#include "Chart/eqdata.h"

#include <QApplication>

// The band set both chart programs draw: seven bands of all three types and
// both cut filters at slope 6.
inline EQ_Data benchBandSet()
{
    EQ_Data data{};
    const float freqs[] = {60, 180, 450, 1000, 2500, 6000, 12000};
    const float gains[] = {6, -4, 3, -8, 5, -3, 9};
    const float qs[] = {0.7f, 1.2f, 2.0f, 1.0f, 4.0f, 1.5f, 0.7f};
    const qint32 types[] = {LowShelf, Peaking, Peaking, Peaking, Peaking, Peaking, HighShelf};
    for (int i = 0; i < 7; ++i) {
        data.freq[i] = freqs[i];
        data.gain[i] = gains[i];
        data.q[i] = qs[i];
        data.type[i] = types[i];
    }
    data.bandCount = 7;
    data.hpfFreq = 40;
    data.lpfFreq = 16000;
    data.hpfSlope = 6;
    data.lpfSlope = 6;
    return data;
}

// Runs without a display unless one is asked for.
inline void useOffscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
