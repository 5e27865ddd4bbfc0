// Renders every page to PNG, once per catalogue, on any platform
// (QT_QPA_PLATFORM=offscreen works): velmora_shots <directory> writes
// <page>_ch.png and <page>_en.png for each page into <directory>, and
// effectpage_reverb_ch.png with the reverb group loaded by a press.
#include "Show/centerwindows.h"
#include "Show/effectwindows.h"
#include "Show/homewindow.h"
#include "Show/mainoutwindows.h"
#include "Show/microphonewindows.h"
#include "Show/musicwindows.h"
#include "Show/subwooferwindows.h"
#include "Show/surroundwindows.h"
#include "Show/systemwindows.h"
#include "share/alldata.h"
#include "startup.h"
#include "widgets/switchbutton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPixmap>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// One band a (frequency, gain position) pair, all with the same Q.
void fillBands(ChannelRecord &rec, std::initializer_list<std::pair<int, int>> bands, int q)
{
    // bandCount follows the list length, e.g. seven pairs give 7.
    rec.bandCount = int(bands.size());
    int b = 0;
    for (const auto &band : bands) {
        rec.freq[b] = band.first;
        rec.gain[b] = quint8(band.second);
        rec.q[b] = quint8(q);
        rec.type[b] = 0;
        ++b;
    }
}

// Sample settings for every page, each in its own records.
void fillImage()
{
    // Each row holds maximum, power-on and current volume for channels 0 to 2; the centre sends
    // come out as 30, 40 and 50.
    const int levels[3][3] = {{80, 30, 45}, {70, 25, 60}, {60, 20, 35}};
    for (int c = 0; c < 3; ++c) {
        ChannelRecord &rec = AllData::param.channel[c];
        rec.maxVolume = quint8(levels[c][0]);
        rec.powerOnVolume = quint8(levels[c][1]);
        rec.volume = quint8(levels[c][2]);
        rec.centerSend = quint8(30 + 10 * c);
    }

    ChannelRecord &music = AllData::param.channel[0];
    // Gains are 8-bit positions; the first and last bands are given types 1 and 2 after fillBands
    // zeroed them.
    fillBands(music, {{60, 110}, {150, 80}, {400, 95}, {1000, 60}, {2500, 100}, {6000, 120}, {12000, 75}}, 14);
    music.type[0] = 1;
    music.type[6] = 2;
    music.lowCut = 40;
    music.highCut = 16000;
    music.inputSource = 1;

    ChannelRecord &mic = AllData::param.channel[1];
    fillBands(mic, {{80, 75}, {200, 100}, {500, 85}, {1200, 110}, {3000, 95}, {6500, 70}, {12000, 105}}, 10);
    mic.type[6] = 2;
    mic.lowCut = 100;
    mic.highCut = 15000;
    mic.micMF = 2;
    mic.phase = 1;

    ChannelRecord &echo = AllData::param.channel[2];
    fillBands(echo, {{250, 70}, {1200, 95}, {6000, 120}}, 14);
    echo.lowCut = 100;
    echo.highCut = 12000;
    echo.lowCut2 = 60;
    echo.highCut2 = 15000;
    // The initializer has 22 values. A larger count than EffectParamCount fails to compile, and a
    // smaller one leaves the remaining entries zero.
    const int params[ChannelRecord::EffectParamCount] = {60, 0, 35, 0, 40, 45, 0, 0, 0, 70, 0, 55, 0, 0, 0, 0, 0, 0, 0,
        30, 0, 2};
    for (int b = 0; b < ChannelRecord::EffectParamCount; ++b)
        echo.effectParams[b] = quint8(params[b]);
    ChannelRecord &reverb = AllData::param.channel[5];
    fillBands(reverb, {{120, 120}, {900, 100}, {9000, 80}}, 10);
    reverb.type[0] = 1;
    reverb.type[2] = 2;

    // Channels 3 and 6 get the same five bands and types, with volumes 60 and 45. Their surround
    // sends are 20, 35 and 50.
    for (const auto &levelOf : {std::make_pair(3, 60), std::make_pair(6, 45)}) {
        ChannelRecord &rec = AllData::param.channel[levelOf.first];
        fillBands(rec, {{120, 110}, {1000, 75}, {8000, 100}, {2000, 90}, {4000, 90}}, 14);
        rec.type[0] = 1;
        rec.type[2] = 2;
        rec.volume = quint8(levelOf.second);
        for (int s = 0; s < 3; ++s)
            rec.surroundSend[s] = quint8(20 + 15 * s);
    }

    ChannelRecord &sub = AllData::param.channel[4];
    fillBands(sub, {{40, 110}, {80, 80}, {160, 95}}, 14);
    sub.lowCut = 30;
    sub.highCut = 250;
    sub.volume = 60;
    sub.delay = 55;
    sub.phase = 1;

    ChannelRecord &out = AllData::param.channel[7];
    fillBands(out, {{100, 105}, {400, 80}, {1000, 90}, {4000, 100}, {12000, 75}}, 14);
    out.type[0] = 1;
    out.type[4] = 2;
    out.mainVolume = 70;
    out.mainSend[0] = 50;
    out.mainSend[1] = 40;
    out.mainSend[2] = 30;
}

// Describes one grab: the file stem, the window size, and how to build and refresh the page. build
// returns a new page, which shoot() takes ownership of.
struct PageShot
{
    const char *file;
    QSize size;
    std::function<QWidget *()> build;
    std::function<void(QWidget *)> refresh;
    const char *pressed = nullptr; // a widget clicked before the grab
    // A shot with this set is skipped in every pass but the Chinese one.
    bool chineseOnly = false;
};

// refresh casts back to Page; that is valid because it only ever gets the widget made by the
// matching build.
template<typename Page>
PageShot shotOf(const char *file, QSize size, const char *pressed = nullptr, bool chineseOnly = false)
{
    return {file, size, [] { return new Page(nullptr); },
        [](QWidget *page) { static_cast<Page *>(page)->updateFromData(); }, pressed, chineseOnly};
}

// Lets the page's switches finish gliding to the states just shown; a
// switch that never stops is grabbed where it is after two seconds.
void waitForSwitches(const QWidget *page)
{
    // The switches are collected once, so switches created after this call are not waited for.
    const QList<SwitchButton *> switches = page->findChildren<SwitchButton *>();
    QElapsedTimer clock;
    clock.start();
    // Each wait blocks for at most 10 ms, so the clock is rechecked even when no events arrive.
    // The loop stops once no switch is gliding or after 2000 ms.
    while (std::any_of(switches.begin(), switches.end(), [](const SwitchButton *s) { return s->isGliding(); })
        && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

bool shoot(const PageShot &shot, const QDir &out, const QString &language)
{
    // The page is deleted when shoot() returns, so every shot starts from a fresh page.
    std::unique_ptr<QWidget> page(shot.build());
    page->resize(shot.size);
    page->show();
    // The page takes its run-time texts from the language-change event.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page.get(), &change);
    shot.refresh(page.get());
    // The press comes after the refresh, so the page reacts to the values just loaded.
    if (shot.pressed) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The press lands at (2, 2) in the named widget's own coordinates.
        QApplication::sendEvent(page->findChild<QWidget *>(QLatin1String(shot.pressed)), &press);
    }
    QApplication::processEvents();
    // Runs after processEvents, so switches already started by the refresh or the press are the
    // ones waited for.
    waitForSwitches(page.get());
    // The file name is stem_language, e.g. effectpage_reverb_ch.png.
    const QString file = out.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(shot.file), language));
    const bool saved = page->grab().save(file);
    // Every shot prints one line, whether it was written or not, before the result is returned.
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << file << '\n';
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The fonts are set before any page is built, so every page lays out with them.
    Startup::substituteFonts();
    Startup::setApplicationFont();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // mkpath creates the directory with any missing parents. It succeeds when the directory
    // already exists.
    if (!out.mkpath(QStringLiteral("."))) {
        qWarning("cannot create %s", qPrintable(out.path()));
        return 1;
    }
    fillImage();
    // effectpage_reverb reuses the effect page type, with a press on the reverb field and the
    // Chinese-only flag.
    const PageShot shots[] = {
        shotOf<HomeWindow>("homewindow", {1550, 740}),
        shotOf<SystemWindows>("systemwindows", {500, 300}),
        shotOf<MusicWindows>("musicpage", {1181, 541}),
        shotOf<MicroPhoneWindows>("micpage", {1200, 544}),
        shotOf<EffectWindows>("effectpage", {1646, 558}),
        shotOf<EffectWindows>("effectpage_reverb", {1646, 558}, "lineEdit_f5", true),
        shotOf<CenterWindows>("centrepage", {1203, 549}),
        shotOf<SurroundWindows>("surroundpage", {1203, 549}),
        shotOf<SubwooferWindows>("subwooferpage", {1181, 541}),
        shotOf<MainOutWindows>("mainoutpage", {1181, 541}),
    };
    for (const QString &language : {QStringLiteral("ch"), QStringLiteral("en")}) {
        QTranslator translator;
        if (!translator.load(QStringLiteral(":/language/%1.qm").arg(language)))
            return 1;
        app.installTranslator(&translator);
        for (const PageShot &shot : shots) {
            // Chinese-only shots are skipped in the English pass. The first failed save ends the
            // run with exit code 1.
            if ((language == QLatin1String("ch") || !shot.chineseOnly) && !shoot(shot, out, language))
                return 1;
        }
        // Removed before the translator goes out of scope at the end of the iteration.
        app.removeTranslator(&translator);
    }
    return 0;
}
