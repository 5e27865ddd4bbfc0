#pragma once

// Closed-form magnitude responses of the chart's bands and cut filters and
// the frequency grids they are sampled on. Pure functions, no state.
namespace EqResponse {

// Sections of a cascaded cut filter and the grid sizes.
constexpr int FilterSections = 4;
constexpr int BandGridFirst = 8, BandGridLast = 252; // 245 points, 24 per octave
constexpr int SumGridFirst = 27, SumGridLast = 743;  // 717 points, 72 per octave

// Gains in dB at frequency f; f0 is the band's frequency, a = 10^(gain / 40).
float peakingGain(float f, float f0, float q, float a);
float lowShelfGain(float f, float f0, float q, float a);
float highShelfGain(float f, float f0, float q, float a);
// One second-order section with corner fc.
float highPassGain(float f, float fc, float q);
float lowPassGain(float f, float fc, float q);

// a for a band gain in dB, in single precision.
float amplitude(float gainDb);
// Gain of a band of the given EqBandType; other types give 0 dB.
float bandGain(int type, float f, float f0, float q, float a);
// Sum of the present sections (Q != 0) of both cut filters at f.
float filterGain(float f, float hpfFreq, const float hpfSectionQ[FilterSections], float lpfFreq,
    const float lpfSectionQ[FilterSections]);

// Writes the section Q values of a slope type 0..9 into sectionQ and returns
// true; another slope leaves sectionQ alone and returns false.
bool slopeSections(int slope, float sectionQ[FilterSections]);

// Grid frequencies, capped at 20 kHz.
float bandGridFreq(int i);
float sumGridFreq(int i);

// Values as the curves evaluate them, so that a Q or frequency byte of 0
// from the unit or a mode file never yields non-finite points.
float drawnQ(float q);
float drawnFreq(float hz);

} // namespace EqResponse
