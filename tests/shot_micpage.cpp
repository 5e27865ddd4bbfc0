// Grabs the microphone page to PNG, once per catalogue, on any platform
// (QT_QPA_PLATFORM=offscreen works): shot_micpage <directory>
// writes <directory>/micpage_ch.png and <directory>/micpage_en.png.
#include "Show/microphonewindows.h"
#include "share/alldata.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTranslator>

namespace {

// Only channel 1, the record the microphone page shows, is filled; other channels keep their prior
// values.
void fillMicRecord()
{
    ChannelRecord &rec = AllData::param.channel[1];
    const int freqs[7] = {80, 200, 500, 1200, 3000, 6500, 12000};
    const int gains[7] = {75, 100, 85, 110, 95, 70, 105};
    rec.bandCount = 7;
    for (int b = 0; b < 7; ++b) {
        rec.freq[b] = freqs[b];
        // The gains 75 to 110 are stored as 8-bit positions.
        rec.gain[b] = quint8(gains[b]);
        rec.q[b] = 10;
        rec.type[b] = 0;
    }
    // Must follow the loop, which resets every band type to 0; only the last band differs.
    rec.type[6] = 2;
    rec.lowCut = 100;
    rec.highCut = 15000;
    rec.micMF = 2;
    rec.phase = 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The output directory is the first argument or the current directory, and it must already
    // exist.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    fillMicRecord();
    for (const char *language : {"ch", "en"}) {
        QTranslator translator;
        // A catalogue missing from the resources ends the run with exit code 1.
        if (!translator.load(QStringLiteral(":/language/%1.qm").arg(language)))
            return 1;
        app.installTranslator(&translator);
        // A new page per language is built after the translator is installed.
        MicroPhoneWindows page(nullptr);
        page.resize(1200, 544);
        page.show();
        // The page takes its run-time texts from the language-change event.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&page, &change);
        // Fills the fields from channel 1 after the texts were retranslated.
        page.updateFromData();
        QApplication::processEvents();
        if (!page.grab().save(out.filePath(QStringLiteral("micpage_%1.png").arg(language))))
            return 1;
        // Removed while the translator is still alive, since the application holds only a pointer
        // to it.
        app.removeTranslator(&translator);
    }
    return 0;
}
