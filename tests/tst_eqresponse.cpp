/*
 * Checks the EqResponse curve maths against known figures: the gain of one equaliser band, the
 * combined high- and low-pass cut sections, the frequency grids the curve is sampled on, and the
 * clamping of stored Q and corner values before drawing. Each data-driven slot passes its rows
 * through the same function and compares the decibel result within a per-row tolerance. Cut
 * sections come from slopeSections, which fills an array that filterGain then reads, so a slope
 * must be accepted before its sections are used.
 */
#include "Chart/eqdata.h"
#include "Chart/eqresponse.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace EqResponse;

// Expected figures carry the precision they are known to; tolerance is half a
// unit of their last digit, at most 0.01 dB where two decimals are given.
class TstEqResponse : public QObject
{
    Q_OBJECT

private slots:
    void bandGainMatchesFigures_data();
    void bandGainMatchesFigures();
    void cutSectionsMatchFigures_data();
    void cutSectionsMatchFigures();
    void slopeOutsideTableLeavesSections();
    void gridsSpanTheAudioBand();
    void drawnValuesStayFinite_data();
    void drawnValuesStayFinite();
};

void TstEqResponse::bandGainMatchesFigures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("f0");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("f");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // A 6 dB peak at Q 1 gives the full 6 dB at its centre and 1.88 dB an octave away on either
    // side, so the curve is symmetric in log frequency.
    QTest::newRow("peaking at centre") << 0 << 1000.f << 6.f << 1.f << 1000.f << 6.0 << 0.01;
    QTest::newRow("peaking octave below") << 0 << 1000.f << 6.f << 1.f << 500.f << 1.88 << 0.01;
    QTest::newRow("peaking octave above") << 0 << 1000.f << 6.f << 1.f << 2000.f << 1.88 << 0.01;
    QTest::newRow("peaking cut mirrors boost") << 0 << 1000.f << -6.f << 1.f << 500.f << -1.88 << 0.01;
    // With 0 dB gain the band must be exactly flat at any Q, hence the 1e-6 tolerance rather than
    // 0.01.
    QTest::newRow("peaking 0 dB narrow") << 0 << 1000.f << 0.f << 20.f << 990.f << 0.0 << 1e-6;
    QTest::newRow("peaking 0 dB wide") << 0 << 1000.f << 0.f << 0.4f << 20.f << 0.0 << 1e-6;
    QTest::newRow("low shelf below") << 1 << 100.f << 12.f << 0.707f << 20.f << 11.97 << 0.01;
    // At the corner each shelf gives half its gain: 12 dB becomes 6 dB.
    QTest::newRow("low shelf corner") << 1 << 100.f << 12.f << 0.707f << 100.f << 6.0 << 0.01;
    QTest::newRow("low shelf above") << 1 << 100.f << 12.f << 0.707f << 1000.f << 0.002 << 0.001;
    QTest::newRow("high shelf above") << 2 << 100.f << 12.f << 0.707f << 500.f << 11.97 << 0.01;
    QTest::newRow("high shelf corner") << 2 << 100.f << 12.f << 0.707f << 100.f << 6.0 << 0.01;
    QTest::newRow("high shelf below") << 2 << 100.f << 12.f << 0.707f << 10.f << 0.002 << 0.001;
    // Types other than 0, 1 and 2 must add exactly nothing, negative ones included.
    QTest::newRow("unknown type is flat") << 5 << 1000.f << 12.f << 1.f << 1000.f << 0.0 << 0.0;
    QTest::newRow("negative type is flat") << -1 << 1000.f << 12.f << 1.f << 1000.f << 0.0 << 0.0;
}

void TstEqResponse::bandGainMatchesFigures()
{
    QFETCH(int, type);
    QFETCH(float, f0);
    QFETCH(float, gain);
    QFETCH(float, q);
    QFETCH(float, f);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const float actual = bandGain(type, f, f0, q, amplitude(gain));
    // The float result is promoted to double before it is compared with the expected figure.
    QVERIFY2(std::abs(actual - expected) <= tolerance,
        qPrintable(QString("%1 dB, expected %2").arg(actual).arg(expected)));
}

void TstEqResponse::cutSectionsMatchFigures_data()
{
    QTest::addColumn<int>("hpfSlope");
    QTest::addColumn<int>("lpfSlope");
    QTest::addColumn<float>("hpfFreq");
    QTest::addColumn<float>("lpfFreq");
    QTest::addColumn<float>("f");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Slope 1 puts the corner at -3 dB and gives -12.3 dB an octave below; slope 6 gives -6 dB at
    // the corner.
    QTest::newRow("high-pass corner") << 1 << 0 << 100.f << 20000.f << 100.f << -3.0 << 0.05;
    QTest::newRow("high-pass octave below") << 1 << 0 << 100.f << 20000.f << 50.f << -12.3 << 0.05;
    QTest::newRow("high-pass two octaves below") << 1 << 0 << 100.f << 20000.f << 25.f << -24.1 << 0.05;
    QTest::newRow("slope 6 corner") << 6 << 0 << 100.f << 20000.f << 100.f << -6.0 << 0.05;
    QTest::newRow("slope 6 octave below") << 6 << 0 << 100.f << 20000.f << 50.f << -24.6 << 0.05;
    QTest::newRow("slope 4 corner") << 4 << 0 << 100.f << 20000.f << 100.f << -3.0 << 0.05;
    QTest::newRow("low-pass octave above") << 0 << 1 << 20.f << 1000.f << 2000.f << -12.3 << 0.05;
    QTest::newRow("slope 6 low-pass corner") << 0 << 6 << 20.f << 1000.f << 1000.f << -6.0 << 0.05;
    // With both slopes 0 the corners are ignored, even with the high-pass corner above the
    // low-pass one, and the result must be exactly 0 dB.
    QTest::newRow("slope 0 ignores corners") << 0 << 0 << 5000.f << 50.f << 1000.f << 0.0 << 0.0;
    QTest::newRow("slope 0 at low end") << 0 << 0 << 5000.f << 50.f << 20.f << 0.0 << 0.0;
}

void TstEqResponse::cutSectionsMatchFigures()
{
    QFETCH(int, hpfSlope);
    QFETCH(int, lpfSlope);
    QFETCH(float, hpfFreq);
    QFETCH(float, lpfFreq);
    QFETCH(float, f);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    float hpf[FilterSections] = {};
    float lpf[FilterSections] = {};
    // Every slope used in the rows must be accepted, or its sections would stay zero.
    QVERIFY(slopeSections(hpfSlope, hpf));
    QVERIFY(slopeSections(lpfSlope, lpf));
    const float actual = filterGain(f, hpfFreq, hpf, lpfFreq, lpf);
    QVERIFY2(std::abs(actual - expected) <= tolerance,
        qPrintable(QString("%1 dB, expected %2").arg(actual).arg(expected)));
}

void TstEqResponse::slopeOutsideTableLeavesSections()
{
    float sections[FilterSections] = {};
    // Slope 7 is accepted and fills the array, giving a known state to compare against.
    QVERIFY(slopeSections(7, sections));
    const float before[FilterSections] = {sections[0], sections[1], sections[2], sections[3]};
    QCOMPARE(before[3], 0.51f);
    // Rejected slopes must return false and leave every section as it was.
    for (int slope : {12, 10, -1}) {
        QVERIFY(!slopeSections(slope, sections));
        for (int k = 0; k < FilterSections; ++k)
            QCOMPARE(sections[k], before[k]);
    }
}

void TstEqResponse::gridsSpanTheAudioBand()
{
    // The band grid starts at 19.686 Hz and ends with five points on the cap.
    QVERIFY(std::abs(bandGridFreq(BandGridFirst) - 19.686f) < 0.001f);
    int capped = 0;
    for (int i = BandGridFirst; i <= BandGridLast; ++i) {
        if (bandGridFreq(i) == 20000.f)
            ++capped;
        else
            QCOMPARE(capped, 0);
    }
    QCOMPARE(capped, 5);
    QVERIFY(std::abs(sumGridFreq(SumGridFirst) - 20.263f) < 0.001f);
    QVERIFY(std::abs(sumGridFreq(SumGridLast) - 19965.6f) < 0.1f);
    // The sum grid must rise strictly from point to point, with no repeats.
    for (int i = SumGridFirst + 1; i <= SumGridLast; ++i)
        QVERIFY(sumGridFreq(i) > sumGridFreq(i - 1));
}

void TstEqResponse::drawnValuesStayFinite_data()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("corner");
    QTest::addColumn<float>("drawnQ");
    QTest::addColumn<float>("drawnCorner");
    // Zeroed or NaN values are drawn at Q 0.4 and 20 Hz, and oversized values at Q 20 and 20000
    // Hz, so the curve never gets a zero or non-finite input.
    QTest::newRow("zero bytes") << 0.f << 0.f << 0.4f << 20.f;
    QTest::newRow("not a number") << nan << nan << 0.4f << 20.f;
    QTest::newRow("above range") << 25.5f << 4.0e9f << 20.f << 20000.f;
    QTest::newRow("in range") << 0.7f << 120.7f << 0.7f << 120.7f;
}

void TstEqResponse::drawnValuesStayFinite()
{
    QFETCH(float, q);
    QFETCH(float, corner);
    QFETCH(float, drawnQ);
    QFETCH(float, drawnCorner);
    QCOMPARE(EqResponse::drawnQ(q), drawnQ);
    QCOMPARE(drawnFreq(corner), drawnCorner);
    float sections[FilterSections] = {};
    // Slope 6 gives a non-empty set of sections for the finiteness check; its return value is
    // checked elsewhere.
    slopeSections(6, sections);
    for (int type : {0, 1, 2}) {
        // Each band type must give a finite gain even at the clamped extremes.
        const float g = bandGain(type, 1000.f, drawnFreq(corner), EqResponse::drawnQ(q), amplitude(12.f));
        QVERIFY(std::isfinite(g));
    }
    QVERIFY(std::isfinite(filterGain(20.f, drawnFreq(corner), sections, drawnFreq(corner), sections)));
}

// The functions need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TstEqResponse)
#include "tst_eqresponse.moc"
