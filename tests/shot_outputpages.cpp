// Grabs the subwoofer and main-out pages to PNG, once per catalogue, on any
// platform (QT_QPA_PLATFORM=offscreen works): shot_outputpages <directory>
// writes subwooferpage_ch.png, subwooferpage_en.png, mainoutpage_ch.png and
// mainoutpage_en.png into <directory>.
#include "Show/mainoutwindows.h"
#include "Show/subwooferwindows.h"
#include "share/alldata.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTranslator>

namespace {

// freqs and gains must hold at least `bands` entries. Every band gets Q 14 and type 0.
void fillBands(ChannelRecord &rec, int bands, const int *freqs, const int *gains)
{
    rec.bandCount = bands;
    for (int b = 0; b < bands; ++b) {
        rec.freq[b] = freqs[b];
        rec.gain[b] = quint8(gains[b]);
        rec.q[b] = 14;
        rec.type[b] = 0;
    }
}

// Channel 4 feeds the subwoofer page and channel 7 the main-out page.
void fillRecords()
{
    ChannelRecord &sub = AllData::param.channel[4];
    const int subFreqs[3] = {40, 80, 160};
    const int subGains[3] = {110, 80, 95};
    fillBands(sub, 3, subFreqs, subGains);
    sub.lowCut = 30;
    sub.highCut = 250;
    sub.volume = 60;
    sub.delay = 55;
    sub.phase = 1;

    ChannelRecord &out = AllData::param.channel[7];
    const int outFreqs[5] = {100, 400, 1000, 4000, 12000};
    const int outGains[5] = {105, 80, 90, 100, 75};
    fillBands(out, 5, outFreqs, outGains);
    // Set after fillBands, which wrote type 0 to every band.
    out.type[0] = 1;
    out.type[4] = 2;
    out.mainVolume = 70;
    out.mainSend[0] = 50;
    out.mainSend[1] = 40;
    out.mainSend[2] = 30;
}

// Page needs a constructor taking a parent pointer and an updateFromData() method. The page is
// destroyed when the function returns.
template<typename Page>
bool shoot(const QDir &out, const QString &name, const char *language, QSize size)
{
    Page page(nullptr);
    page.resize(size);
    page.show();
    // The page takes its run-time texts from the language-change event.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&page, &change);
    // Fills the fields from the image after the texts were retranslated.
    page.updateFromData();
    QApplication::processEvents();
    // The file name is name_language, e.g. subwooferpage_ch.png.
    return page.grab().save(out.filePath(QStringLiteral("%1_%2.png").arg(name, QLatin1String(language))));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The output directory is the first argument or the current directory, and it must already
    // exist.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    fillRecords();
    for (const char *language : {"ch", "en"}) {
        QTranslator translator;
        // A catalogue missing from the resources ends the run with exit code 1.
        if (!translator.load(QStringLiteral(":/language/%1.qm").arg(QLatin1String(language))))
            return 1;
        app.installTranslator(&translator);
        // The check short-circuits: if the subwoofer shot fails, the main-out shot is skipped and
        // the run exits with 1.
        if (!shoot<SubwooferWindows>(out, QStringLiteral("subwooferpage"), language, QSize(1181, 541))
            || !shoot<MainOutWindows>(out, QStringLiteral("mainoutpage"), language, QSize(1181, 541)))
            return 1;
        // Removed before the translator goes out of scope.
        app.removeTranslator(&translator);
    }
    return 0;
}
