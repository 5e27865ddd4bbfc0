// Renders the home page and the volume-settings page to PNG files, for a
// look at their forms without a display:
//   QT_QPA_PLATFORM=offscreen velmora_pageshots [folder]
#include "Show/homewindow.h"
#include "Show/systemwindows.h"
#include "share/alldata.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

bool grabTo(QWidget &page, const QSize &size, const QString &file)
{
    // Shown, and events processed, before the grab, so the page is laid out at the new size when
    // it is rendered.
    page.resize(size);
    page.show();
    QApplication::processEvents();
    const bool saved = page.grab().save(file);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << file << '\n';
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The first argument names the output folder; without one, the working directory is used.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    // Maximum, power-on and current level for the music, microphone and effect records, set before
    // the pages are built and updated.
    const int levels[3][3] = {{80, 30, 45}, {70, 25, 60}, {60, 20, 35}};
    for (int c = 0; c < 3; ++c) {
        ChannelRecord &rec = AllData::param.channel[c];
        rec.maxVolume = quint8(levels[c][0]);
        rec.powerOnVolume = quint8(levels[c][1]);
        rec.volume = quint8(levels[c][2]);
    }

    HomeWindow home;
    home.updateFromData();
    SystemWindows settings;
    settings.updateFromData();
    // The second page is grabbed only when the first was saved; the exit status is 0 only when
    // both were.
    const bool ok = grabTo(home, QSize(1550, 740), folder.filePath(QStringLiteral("homewindow.png")))
        && grabTo(settings, QSize(500, 300), folder.filePath(QStringLiteral("systemwindows.png")));
    return ok ? 0 : 1;
}
