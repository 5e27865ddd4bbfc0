/*
 * Computes magnitude responses in dB for the chart's band types and for cascades of high- and
 * low-pass sections, plus the log-spaced frequency grids the curves are sampled on. A caller
 * converts a band's gain once with amplitude and passes the result to bandGain for each grid
 * frequency. filterGain sums the sections whose Qs slopeSections copied from its table. drawnQ and
 * drawnFreq clamp stored values before they reach these formulas.
 */
#include "Chart/eqresponse.h"

#include "Chart/eqdata.h"

#include <cmath>

namespace EqResponse {

namespace {

constexpr double Ln10 = 2.302585092994046;

// 20 log10 |H| from |H|^2.
float decibels(double magnitudeSquared)
{
    return float(10.0 * std::log(magnitudeSquared) / Ln10);
}

float shelfGain(double w, double q, double a)
{
    const double w2 = w * w;
    const double damping = a * w2 / (q * q);
    const double numerator = (a - w2) * (a - w2) + damping;
    const double denominator = (1.0 - a * w2) * (1.0 - a * w2) + damping;
    // Far below f0, w near 0 gives a²·a²/1 = a⁴, the full gain in dB; far above, the ratio tends
    // to 1, or 0 dB.
    return decibels(a * a * numerator / denominator);
}

float secondOrderGain(double u, double q)
{
    const double u2 = u * u;
    // At u = 1 this is q², so q 0.707 gives about -3 dB.
    return decibels(1.0 / ((1.0 - u2) * (1.0 - u2) + (u / q) * (u / q)));
}

float gridFreq(int i, int perOctave)
{
    // Whole octaves come from ldexp and the remainder from pow. With 24 points per octave, i = 48
    // gives 15.625 × 4 = 62.5 Hz, and every i from 248 up is capped at 20 kHz.
    const float octaves = std::ldexp(1.0f, i / perOctave);
    const float fraction = std::pow(2.0f, float(i % perOctave) / float(perOctave));
    const float f = 15.625f * octaves * fraction;
    return f >= float(ChartMaxFreq) ? float(ChartMaxFreq) : f;
}

float limited(float value, float lo, float hi)
{
    if (!(value >= lo)) // also a NaN
        return lo;
    return value > hi ? hi : value;
}

const float SlopeTable[10][FilterSections] = {
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.707f, 0.0f, 0.0f, 0.0f},
    {0.577f, 0.0f, 0.0f, 0.0f},
    {0.5f, 0.0f, 0.0f, 0.0f},
    {1.306f, 0.5412f, 0.0f, 0.0f},
    {0.577f, 0.577f, 0.0f, 0.0f},
    {0.707f, 0.707f, 0.0f, 0.0f},
    {2.536f, 0.9f, 0.601f, 0.51f},
    {0.577f, 0.577f, 0.577f, 0.577f},
    {0.5412f, 1.306f, 0.5412f, 1.306f},
};

} // namespace

float peakingGain(float f, float f0, float q, float a)
{
    const double w = double(f) / f0;
    const double base = (1.0 - w * w) * (1.0 - w * w);
    const double boost = w * a / q;
    const double cut = w / (double(a) * q);
    // At f = f0, base is 0 and the ratio is a⁴, the full gain; away from f0 it tends to 1, or 0
    // dB.
    return decibels((base + boost * boost) / (base + cut * cut));
}

float lowShelfGain(float f, float f0, float q, float a)
{
    return shelfGain(double(f) / f0, q, a);
}

float highShelfGain(float f, float f0, float q, float a)
{
    return shelfGain(double(f0) / f, q, a);
}

float highPassGain(float f, float fc, float q)
{
    return secondOrderGain(double(fc) / f, q);
}

float lowPassGain(float f, float fc, float q)
{
    return secondOrderGain(double(f) / fc, q);
}

float amplitude(float gainDb)
{
    // The exponent is a quarter of the dB value, so 12 dB gives about 2.0.
    return std::pow(10.0f, gainDb / 40.0f);
}

float bandGain(int type, float f, float f0, float q, float a)
{
    switch (type) {
    case Peaking: return peakingGain(f, f0, q, a);
    case LowShelf: return lowShelfGain(f, f0, q, a);
    case HighShelf: return highShelfGain(f, f0, q, a);
    default: return 0.0f;
    }
}

float filterGain(float f, float hpfFreq, const float hpfSectionQ[FilterSections], float lpfFreq,
    const float lpfSectionQ[FilterSections])
{
    float sum = 0.0f;
    for (int k = 0; k < FilterSections; ++k) {
        // A Q of 0 disables a section, so slope row 0 adds nothing.
        if (hpfSectionQ[k] != 0.0f)
            sum += highPassGain(f, hpfFreq, hpfSectionQ[k]);
        if (lpfSectionQ[k] != 0.0f)
            sum += lowPassGain(f, lpfFreq, lpfSectionQ[k]);
    }
    return sum;
}

bool slopeSections(int slope, float sectionQ[FilterSections])
{
    // An out-of-range slope returns false and leaves sectionQ as it was.
    if (slope < 0 || slope >= int(sizeof SlopeTable / sizeof SlopeTable[0]))
        return false;
    for (int k = 0; k < FilterSections; ++k)
        sectionQ[k] = SlopeTable[slope][k];
    return true;
}

float bandGridFreq(int i)
{
    return gridFreq(i, 24);
}

float sumGridFreq(int i)
{
    return gridFreq(i, 72);
}

float drawnQ(float q)
{
    // Keeps q away from 0, so the divisions by q stay finite.
    return limited(q, 0.4f, 20.0f);
}

float drawnFreq(float hz)
{
    return limited(hz, float(ChartMinFreq), float(ChartMaxFreq));
}

} // namespace EqResponse
