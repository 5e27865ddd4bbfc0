// Grabs the music page to PNG, once per catalogue, on any platform
// (QT_QPA_PLATFORM=offscreen works): shot_musicpage <directory>
// writes <directory>/musicpage_ch.png and <directory>/musicpage_en.png.
#include "Show/musicwindows.h"
#include "share/alldata.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTranslator>

namespace {

// Only channel 0, the record the music page shows, is filled.
void fillMusicRecord()
{
    ChannelRecord &rec = AllData::param.channel[0];
    const int freqs[7] = {60, 150, 400, 1000, 2500, 6000, 12000};
    const int gains[7] = {110, 80, 95, 60, 100, 120, 75};
    rec.bandCount = 7;
    for (int b = 0; b < 7; ++b) {
        rec.freq[b] = freqs[b];
        rec.gain[b] = quint8(gains[b]);
        // Every band gets Q 14 and type 0 before the edge bands are changed below.
        rec.q[b] = 14;
        rec.type[b] = 0;
    }
    // Set after the loop, so the first and last bands keep types 1 and 2 instead of the 0 written
    // by the loop.
    rec.type[0] = 1;
    rec.type[6] = 2;
    rec.lowCut = 40;
    rec.highCut = 16000;
    rec.inputSource = 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The output directory is the first argument or the current directory, and it must already
    // exist.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    fillMusicRecord();
    for (const char *language : {"ch", "en"}) {
        QTranslator translator;
        // A catalogue missing from the resources ends the run with exit code 1.
        if (!translator.load(QStringLiteral(":/language/%1.qm").arg(language)))
            return 1;
        app.installTranslator(&translator);
        // A new page per language is built after the translator is installed.
        MusicWindows page(nullptr);
        page.resize(1181, 541);
        page.show();
        // The page takes its run-time texts from the language-change event.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&page, &change);
        // Fills the fields from channel 0 after the texts were retranslated.
        page.updateFromData();
        QApplication::processEvents();
        if (!page.grab().save(out.filePath(QStringLiteral("musicpage_%1.png").arg(language))))
            return 1;
        // Removed before the translator is destroyed at the end of the iteration.
        app.removeTranslator(&translator);
    }
    return 0;
}
