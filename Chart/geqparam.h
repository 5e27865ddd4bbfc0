#pragma once

#include <QtGlobal>

// What a chart reports for one drag step of a band or a filter handle. For a
// handle only freq and index carry information.
struct GEQ_Param
{
    float gain; // dB, -18..+18
    float q;
    qint16 freq;  // Hz, truncated toward zero
    qint16 index; // band 0..30, Chartview::HpfHandle or Chartview::LpfHandle
};
