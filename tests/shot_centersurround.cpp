// Grabs the centre and surround pages to PNG, once per catalogue, on any
// platform (QT_QPA_PLATFORM=offscreen works): shot_centersurround <directory>
// writes centrepage_ch.png, centrepage_en.png, surroundpage_ch.png and
// surroundpage_en.png into <directory>.
#include "Show/centerwindows.h"
#include "Show/surroundwindows.h"
#include "share/alldata.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTranslator>

#include <memory>

namespace {

// Gives a record five EQ bands with fixed frequencies and gains and Q 14, with band 0 of type 1
// and band 2 of type 2, plus its level and surround sends 20, 35 and 50.
void fillRecord(int record, int level)
{
    ChannelRecord &rec = AllData::param.channel[record];
    const int freqs[5] = {120, 1000, 8000, 2000, 4000};
    const int gains[5] = {110, 75, 100, 90, 90};
    rec.bandCount = 5;
    for (int b = 0; b < 5; ++b) {
        rec.freq[b] = freqs[b];
        rec.gain[b] = quint8(gains[b]);
        rec.q[b] = 14;
        rec.type[b] = 0;
    }
    rec.type[0] = 1;
    rec.type[2] = 2;
    rec.volume = quint8(level);
    for (int s = 0; s < 3; ++s)
        rec.surroundSend[s] = quint8(20 + 15 * s);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // Record 3 is the centre module and record 6 the surround module, by module number minus one.
    fillRecord(3, 60);
    fillRecord(6, 45);
    // Centre sends 30, 40 and 50 go in the music, microphone and effect records.
    for (int r = 0; r < 3; ++r)
        AllData::param.channel[r].centerSend = quint8(30 + 10 * r);
    for (const char *language : {"ch", "en"}) {
        QTranslator translator;
        // A catalogue that fails to load ends the run with status 1.
        if (!translator.load(QStringLiteral(":/language/%1.qm").arg(language)))
            return 1;
        app.installTranslator(&translator);
        for (const char *name : {"centrepage", "surroundpage"}) {
            // A fresh page is made per language after its translator is installed; it is held as a
            // ChannelPage and destroyed at the end of each pass.
            std::unique_ptr<ChannelPage> page;
            if (qstrcmp(name, "centrepage") == 0)
                page.reset(new CenterWindows(nullptr));
            else
                page.reset(new SurroundWindows(nullptr));
            page->resize(1203, 549);
            page->show();
            // The page takes its run-time texts from the language-change event.
            QEvent change(QEvent::LanguageChange);
            QApplication::sendEvent(page.get(), &change);
            page->updateFromData();
            QApplication::processEvents();
            // Named page then catalogue, for example surroundpage_en.png; a failed save ends the
            // run with status 1.
            if (!page->grab().save(out.filePath(QStringLiteral("%1_%2.png").arg(name, language))))
                return 1;
        }
        // Removed so the next pass's pages see only their own catalogue.
        app.removeTranslator(&translator);
    }
    return 0;
}
