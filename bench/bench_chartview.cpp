// Times the chart's full redraw and its selected redraw (the one a drag takes
// at every mouse move) at the effect page's chart size, and the rate of the
// response formulas. Run by hand: build/bench/bench_chartview
#include "bench/benchchart.h"
#include "Chart/chartview.h"
#include "Chart/eqresponse.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

// One 60 Hz frame in microseconds, about 16666.7; report prints each time as a share of it.
constexpr double FrameBudgetUs = 1e6 / 60.0;

template<typename Step>
double microsecondsPerRun(int runs, Step step)
{
    // The timer spans the whole loop, so the result is a mean: 300 runs taking 3 ms report 10 us.
    // A run count of zero would divide by zero.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        step(i);
    return timer.nsecsElapsed() / 1000.0 / runs;
}

void report(const char *what, double us)
{
    std::printf("%-44s %9.1f us  (%5.1f %% of the %.1f us of a 60 Hz frame)\n", what, us, 100.0 * us / FrameBudgetUs,
        FrameBudgetUs);
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenByDefault();
    QApplication app(argc, argv);
    Chartview chart;
    chart.resize(1600, 200);
    chart.show();
    QCoreApplication::processEvents();
    chart.setFilterSelectable(true);
    chart.setEqEnabled(true);
    const EQ_Data data = benchBandSet();
    chart.setEqData(data);

    const int runs = 300;
    // Each run hands over the whole band set again, so every run pays for the full redraw.
    report("full redraw (7 bands, both filters slope 6)",
        microsecondsPerRun(runs, [&](int) { chart.setEqData(data); }));

    // A band must be selected first so that setGain changes a selection that exists.
    chart.setSelectIndex(3);
    // The gain cycles from -18 to 17 as i % 36 - 18, so consecutive runs always set a different
    // value.
    report("selected redraw during a drag",
        microsecondsPerRun(runs, [&](int i) { chart.setGain(float(i % 36 - 18)); }));

    const int sweeps = 2000;
    const float a = EqResponse::amplitude(6);
    // Every result is added to sink and printed as the checksum, so the evaluations are used and
    // cannot be dropped as dead code.
    float sink = 0;
    QElapsedTimer timer;
    timer.start();
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (int i = EqResponse::SumGridFirst; i <= EqResponse::SumGridLast; ++i) {
            const float f = EqResponse::sumGridFreq(i);
            sink += EqResponse::bandGain(sweep % 3, f, 1000, 1.0f, a);
        }
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    // Sweeps times the grid points, both grid ends included.
    const double evaluations = double(sweeps) * (EqResponse::SumGridLast - EqResponse::SumGridFirst + 1);
    std::printf("%-44s %9.2f million per second (checksum %g)\n", "curve evaluations", evaluations / seconds / 1e6,
        double(sink));
    return 0;
}
