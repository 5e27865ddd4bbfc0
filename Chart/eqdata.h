#pragma once

#include <QtGlobal>

// Number of band slots an EQ block carries.
constexpr int EqBandSlots = 31;

// The ends of the chart's frequency axis, in Hz.
constexpr int ChartMinFreq = 20;
constexpr int ChartMaxFreq = 20000;

// Values of EQ_Data::type; any other value is a flat band.
enum EqBandType : qint32 {
    Peaking = 0,
    LowShelf = 1,
    HighShelf = 2,
};

// The complete EQ state a page hands to its chart, by value. Band entries at
// and above bandCount are carried but neither drawn nor summed.
struct EQ_Data
{
    float freq[EqBandSlots]; // centre or corner frequency, Hz
    float gain[EqBandSlots]; // dB
    float q[EqBandSlots];
    qint32 type[EqBandSlots]; // EqBandType
    float hpfFreq;            // Hz
    float lpfFreq;            // Hz
    qint32 hpfSlope;          // FilterSlope, 0..9 (EqResponse::slopeSections)
    qint32 lpfSlope;
    qint32 bandCount; // bands in use, 0..31; -1 = no data yet
    qint32 reserved;
};
