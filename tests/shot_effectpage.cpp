// Grabs the effect page to PNG on any platform (QT_QPA_PLATFORM=offscreen
// works): shot_effectpage <directory> writes effectpage_ch.png and
// effectpage_en.png with the echo group in the chart, and
// effectpage_reverb_ch.png with the reverb group loaded by a press.
#include "Show/effectwindows.h"
#include "share/alldata.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QTranslator>

namespace {

// Fills channel 2 (echo) and channel 5 (reverb), which the effect page shows. Other channels keep
// whatever the global image already held.
void fillEffectRecords()
{
    ChannelRecord &echo = AllData::param.channel[2];
    ChannelRecord &reverb = AllData::param.channel[5];
    const int echoFreqs[3] = {250, 1200, 6000};
    const int reverbFreqs[3] = {120, 900, 9000};
    for (int g = 0; g < 3; ++g) {
        echo.freq[g] = echoFreqs[g];
        // Echo gains step 70, 95, 120 over the three groups, and reverb gains step 120, 100, 80.
        echo.gain[g] = quint8(70 + 25 * g);
        echo.q[g] = 14;
        reverb.freq[g] = reverbFreqs[g];
        reverb.gain[g] = quint8(120 - 20 * g);
        reverb.q[g] = 10;
    }
    // Band types not set here keep their prior values.
    reverb.type[0] = 1;
    reverb.type[2] = 2;
    echo.bandCount = 3;
    reverb.bandCount = 3;
    echo.lowCut = 100;
    echo.highCut = 12000;
    echo.lowCut2 = 60;
    echo.highCut2 = 15000;
    // The initializer has 22 values. A larger count than EffectParamCount fails to compile, and a
    // smaller one leaves the remaining entries zero.
    const int params[ChannelRecord::EffectParamCount] = {60, 0, 35, 0, 40, 45, 0, 0, 0, 70, 0, 55,
                                                         0, 0, 0, 0, 0, 0, 0, 30, 0, 2};
    for (int b = 0; b < ChannelRecord::EffectParamCount; ++b)
        echo.effectParams[b] = quint8(params[b]);
}

// Pending events run first, so layout and repaints from the preceding calls reach the grab.
// Returns false when the PNG cannot be written.
bool grab(EffectWindows &page, const QDir &out, const QString &name)
{
    QApplication::processEvents();
    return page.grab().save(out.filePath(name));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The output directory is the first argument or the current directory. It is not created here.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    fillEffectRecords();
    for (const char *language : {"ch", "en"}) {
        QTranslator translator;
        // A catalogue missing from the resources ends the run with exit code 1 before anything is
        // grabbed.
        if (!translator.load(QStringLiteral(":/language/%1.qm").arg(language)))
            return 1;
        app.installTranslator(&translator);
        // A fresh page is built for each language after its translator is installed.
        EffectWindows page(nullptr);
        page.resize(1646, 558);
        page.show();
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&page, &change);
        // Loads the records filled above into the page's fields, after the texts were
        // retranslated.
        page.updateFromData();
        if (!grab(page, out, QStringLiteral("effectpage_%1.png").arg(language)))
            return 1;
        // Only the Chinese pass presses the reverb field. The press happens on the same page,
        // after the plain grab.
        if (QLatin1String(language) == QLatin1String("ch")) {
            QWidget *reverbField = page.findChild<QWidget *>(QStringLiteral("lineEdit_f5"));
            // The press lands at (2, 2) in the field's own coordinates, just inside its top-left
            // corner.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(reverbField, &press);
            if (!grab(page, out, QStringLiteral("effectpage_reverb_ch.png")))
                return 1;
        }
        // Removed before the translator goes out of scope at the end of the iteration, because the
        // application keeps a pointer to it.
        app.removeTranslator(&translator);
    }
    return 0;
}
