// Writes a PNG of an EQ chart with bands of all three types, both filter
// handles and one band selected:
//   build/bench/chartshot [file.png] [width] [height]
#include "bench/benchchart.h"
#include "Chart/chartview.h"

#include <cstdio>

int main(int argc, char **argv)
{
    useOffscreenByDefault();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = args.value(1, "chart.png");
    const int width = args.value(2, "1200").toInt();
    const int height = args.value(3, "300").toInt();

    Chartview chart;
    chart.resize(width, height);
    chart.show();
    QCoreApplication::processEvents();
    chart.setFilterSelectable(true);
    chart.setEqEnabled(true);
    EQ_Data data = benchBandSet();
    data.bandCount = 3;
    data.freq[0] = 120;
    data.type[0] = LowShelf;
    data.freq[1] = 1000;
    data.gain[1] = -6;
    data.q[1] = 1.4f;
    data.freq[2] = 6000;
    data.gain[2] = 8;
    data.type[2] = HighShelf;
    chart.setEqData(data);
    chart.setSelectIndex(1);

    if (!chart.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}
