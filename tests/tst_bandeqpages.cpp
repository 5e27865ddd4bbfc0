/*
 * Drives each band-EQ channel page through the same user actions, then checks the shared parameter
 * image, the page's widgets, its chart and the notices the page sends. The pages() table gives
 * each page's shape, and each *_data function turns every case into one row per page, or one per
 * cut-pair page. open() builds the row's page and shows it through PageFixture. Most tests first
 * write the wanted result into AllData::param, snapshot it with paramImage() and restore the
 * record; they then act and compare the whole image, so any stray byte fails. init() resets that
 * image and Chartview's static selection before each row, since every page and test shares them,
 * and cleanup() closes the page afterwards.
 */
#include "Chart/chartview.h"
#include "Show/centerwindows.h"
#include "Show/effectwindows.h"
#include "Show/mainoutwindows.h"
#include "Show/microphonewindows.h"
#include "Show/musicwindows.h"
#include "Show/subwooferwindows.h"
#include "Show/surroundwindows.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/pagefixture.h"
#include "support/paintlog.h"
#include "widgets/dslider.h"
#include "widgets/switchbutton.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

// What every channel page with a band EQ editor does alike, one row a page:
// typed gain, frequency and Q, the gain fader, chart reports and drags, the
// type buttons, the EQ switch and reset, the phase switch, the refresh and
// the band lookups and a page torn down mid-edit; and the cut pair the music
// and microphone pages share. What a page does on its own stays in its file.

using TestSupport::Notice;
using TestSupport::chartPoint;
using TestSupport::drag;
using TestSupport::noticeList;
using TestSupport::paramImage;
using TestSupport::typeInto;

namespace {

// One band-EQ page as the table sees it.
struct BandEqPage
{
    // Row-name prefix, and the key pageNamed matches against a row's page column.
    const char *name;
    // Class name the page puts in its lookup error messages; lookupsNameThePageAndFallBack builds
    // the expected debug lines from it.
    const char *className;
    // Module number that every notice from this page carries as its first field.
    int module;
    int bands;      // bands the page edits; its lookups and handlers stop there
    int shown;      // bands its widgets show
    int chartBands; // band indices a chart report may carry
    int groupBands; // page bands a record holds: the effect page's echo, then reverb group
    // Indices into AllData::param.channel. band / groupBands picks one of them, so both are equal
    // on pages with one record and differ only on the effect page (2 for echo, 5 for reverb).
    int records[2];
    int entries; // band entries of each record
    // Size the fixture opens the page at.
    QSize size;
    bool phaseShown; // the phase switch is on screen; else only its report reaches the page
    // The page's own gain-fader rule: a fader moved onto the stored gain
    // stores and announces it again (music, effect) or does nothing.
    bool faderAnnouncesStoredGain;
    // Builds a fresh parentless page; open() hands it to the fixture's openPage.
    std::function<ChannelPage *()> make;
};

// One entry per page, in this order, so every addPageRows-based data set lists its rows as music,
// microphone, effect, centre, subwoofer, surround, main out.
const QVector<BandEqPage> &pages()
{
    // Built once on first call and shared by every test. The fields follow BandEqPage: name,
    // class, module, bands, shown, chartBands, groupBands, records, entries, size, phaseShown,
    // faderAnnouncesStoredGain, make.
    static const QVector<BandEqPage> all{
        {"music", "MusicWindows", MusicModule, 7, 7, 7, 7, {0, 0}, 7, {1181, 541}, true, true,
            [] { return new MusicWindows(nullptr); }},
        {"microphone", "MicroPhoneWindows", MicrophoneModule, 7, 7, 7, 7, {1, 1}, 7, {1200, 544}, true, false,
            [] { return new MicroPhoneWindows(nullptr); }},
        {"effect", "EffectWindows", EffectModule, 6, 6, 3, 3, {2, 5}, 3, {1646, 558}, false, true,
            [] { return new EffectWindows(nullptr); }},
        {"centre", "CenterWindows", CentreModule, 5, 3, 5, 5, {3, 3}, 5, {1203, 549}, false, false,
            [] { return new CenterWindows(nullptr); }},
        {"subwoofer", "SubwooferWindows", SubwooferModule, 3, 3, 3, 3, {4, 4}, 3, {714, 541}, true, false,
            [] { return new SubwooferWindows(nullptr); }},
        {"surround", "SurroundWindows", SurroundModule, 5, 3, 5, 5, {6, 6}, 5, {1203, 549}, false, false,
            [] { return new SurroundWindows(nullptr); }},
        {"main out", "MainOutWindows", MainOutModule, 5, 5, 5, 5, {7, 7}, 5, {1171, 792}, false, false,
            [] { return new MainOutWindows(nullptr); }},
    };
    return all;
}

const BandEqPage &pageNamed(const QString &name)
{
    // Linear match of the row's page column against each name; the names are distinct, so the
    // first hit is the only one.
    for (const BandEqPage &p : pages()) {
        if (name == QLatin1String(p.name))
            return p;
    }
    // A page column that names no table entry is a broken data row, so the run stops here instead
    // of testing some other page.
    qFatal("no page %s", qPrintable(name));
}

// Centre frequencies for entries 0 to 6, enough for the seven entries the music and microphone
// records hold.
const int Freqs[7] = {100, 200, 500, 1000, 2000, 5000, 10000};

// Every record flat (0 dB, Q 0.7, peaking) at 100, 200, 500 Hz and up, the
// cuts at the chart's ends (the subwoofer's at 50 and 300 Hz), EQ on.
void resetImage()
{
    // Starts from a default-constructed block, so the fields this function leaves alone (switch,
    // phase, other channels) are identical before every test.
    AllData::param = ParamBlock();
    for (const BandEqPage &p : pages()) {
        // Pages with one record list it twice, so that record is simply written twice with the
        // same values.
        for (int r : p.records) {
            ChannelRecord &rec = AllData::param.channel[r];
            rec.bandCount = p.entries;
            for (int e = 0; e < p.entries; ++e) {
                // Gain position 90 is 0 dB. The rows below expect +3 dB at 105 and +6 dB at 120,
                // so one position is 0.2 dB, and 0 and 180 are -18 and +18 dB.
                rec.gain[e] = 90;
                // Q is held in tenths: 7 reads 0.7.
                rec.q[e] = 7;
                rec.freq[e] = Freqs[e];
                // Type 0 is peaking, 1 low shelf and 2 high shelf, matching the kinds arrays of
                // the button tests.
                rec.type[e] = 0;
            }
            // Set on every record, so the music and microphone cut tests start at the chart's ends
            // of 20 Hz and 20 kHz.
            rec.lowCut = 20;
            rec.highCut = 20000;
        }
    }
    // Channel 4 is the subwoofer record; its cuts are set after the loop so they replace the
    // shared values.
    AllData::param.channel[4].lowCut = 50;
    AllData::param.channel[4].highCut = 300;
    // Second cut pair of channel 2, the effect page's echo record; it is part of the baseline
    // every paramImage snapshot includes.
    AllData::param.channel[2].lowCut2 = 3000;
    AllData::param.channel[2].highCut2 = 5000;
}

// The page band a row names: the first, the middle or the last shown one.
int bandOf(const BandEqPage &p, const QString &which)
{
    if (which == "first")
        return 0;
    if (which == "middle")
        return p.shown / 2;
    return p.shown - 1;
}

ChannelRecord &recordOf(const BandEqPage &p, int band)
{
    // Maps a band to its record. On the effect page band 4 gives 4 / 3 = 1, so records[1], channel
    // 5; on the other pages the quotient is 0 for every band below groupBands.
    return AllData::param.channel[p.records[band / p.groupBands]];
}

int entryOf(const BandEqPage &p, int band)
{
    // Entry within that record: effect band 4 is entry 1 of the reverb record, and on the other
    // pages the entry is the band itself.
    return band % p.groupBands;
}

QString gainText(int position)
{
    // Expected gain text for a position: 105 gives "+3.0dB", 87 gives "-0.6dB", and 90 gives
    // "+0.0dB" because zero takes the plus sign.
    const float dB = AllData::posToGain(position);
    return (dB >= 0 ? "+" : "") + QString::number(double(dB), 'f', 1) + "dB";
}

void addPageRows(const char *what, const std::function<void(const BandEqPage &, const QByteArray &)> &add)
{
    // Row names take the page name as a prefix, e.g. "effect fader up five steps", so every page
    // and case gets its own row name.
    for (const BandEqPage &p : pages())
        add(p, QByteArray(p.name) + " " + what);
}

// The pages whose cut pair is the shared one at 20 Hz to 20 kHz.
const char *const CutPairPages[] = {"music", "microphone"};

// A "page" column and one row a page.
void addRowPerPage(const char *what)
{
    QTest::addColumn<QString>("page");
    // Data for tests that need only the page: each row carries the page name and nothing else.
    addPageRows(what, [](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name; });
}

} // namespace

// PageFixture supplies page, spy, the child<> lookups, openPage and closePage. Each test slot
// opens its row's page with open(), and cleanup() closes it after the row.
class TestBandEqPages : public QObject, public PageFixture<ChannelPage>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedBandValueIsLimitedStoredAndShown_data();
    void typedBandValueIsLimitedStoredAndShown();
    void faderStoresItsGainAndShowsIt_data();
    void faderStoresItsGainAndShowsIt();
    void faderOntoStoredGainFollowsThePageRule_data();
    void faderOntoStoredGainFollowsThePageRule();
    void faderScaleReadsFromPlus18AtTheTop_data();
    void faderScaleReadsFromPlus18AtTheTop();
    void chartReportIsHeldToTheBytes_data();
    void chartReportIsHeldToTheBytes();
    void chartReportOutsideThePageChangesNothing_data();
    void chartReportOutsideThePageChangesNothing();
    void chartDragOfBandUpdatesWidgets_data();
    void chartDragOfBandUpdatesWidgets();
    void typeButtonsStoreAndRestyle_data();
    void typeButtonsStoreAndRestyle();
    void eqSwitchTogglesBypass_data();
    void eqSwitchTogglesBypass();
    void eqResetOnlyAnnounces_data();
    void eqResetOnlyAnnounces();
    void phaseSwitchStoresPhase_data();
    void phaseSwitchStoresPhase();
    void refreshShowsBandsAndEmitsNothing_data();
    void refreshShowsBandsAndEmitsNothing();
    void refreshSurvivesBadRecord_data();
    void refreshSurvivesBadRecord();
    void lookupsNameThePageAndFallBack_data();
    void lookupsNameThePageAndFallBack();
    void pageClosedWithAFieldInEditStoresNothing_data();
    void pageClosedWithAFieldInEditStoresNothing();
    void cutEditCleansAndHoldsCuts_data();
    void cutEditCleansAndHoldsCuts();
    void cutSliderStopsAtOtherCut_data();
    void cutSliderStopsAtOtherCut();
    void handleReportsMoveCuts_data();
    void handleReportsMoveCuts();
    void handleDragMovesCut_data();
    void handleDragMovesCut();

private:
    const BandEqPage &open();
    // The page's chart, found by object name. Tests read its eqData and emit its valueChange to
    // stand for the user's chart edits.
    Chartview *chart() { return child<Chartview>("widget_EQ_View"); }
    // A click that starts an edit with the mouse, as the user does: on the
    // effect page it shows the widget's group in the chart. A slider takes
    // the right button, which does not move it.
    void press(QWidget *w)
    {
        const Qt::MouseButton button = qobject_cast<QAbstractSlider *>(w) ? Qt::RightButton : Qt::LeftButton;
        // Any other widget, line edits included, takes the left button, clicked two pixels in from
        // its corner.
        QTest::mouseClick(w, button, {}, QPoint(2, 2));
    }
    // Compares the whole ordered notice list, so an extra or missing notice fails just as a wrong
    // one does.
    void expectNotices(QList<Notice> expected) { QCOMPARE(noticeList(*spy), expected); }
    void refreshWithCuts(ChannelRecord &rec, int lowCut, int highCut)
    {
        rec.lowCut = lowCut;
        rec.highCut = highCut;
        // Refreshes so the fields, sliders and chart show the new cuts before the test edits them.
        page->updateFromData();
        // Drops any notice from the refresh, so the test sees only what its own edit sends.
        spy->clear();
    }
};

void TestBandEqPages::init()
{
    // A static shared by every chart; reset so that a selection left by the previous row cannot
    // satisfy this row's checks.
    Chartview::selectIndex = -1;
    // Every row starts from the same parameter image, whatever the last row stored.
    resetImage();
}

void TestBandEqPages::cleanup()
{
    // Closes the row's page so the next row opens a fresh one.
    closePage();
}

// Opens the page the row's "page" column names.
const BandEqPage &TestBandEqPages::open()
{
    // The calling slot's data function must have added a "page" column.
    QFETCH(QString, page);
    const BandEqPage &p = pageNamed(page);
    // A page that never shows cannot take clicks or key presses, so the whole run stops.
    if (!openPage(p.make(), p.size))
        qFatal("page %s never showed", p.name);
    return p;
}

void TestBandEqPages::typedBandValueIsLimitedStoredAndShown_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field"); // gain (last band), freq (first band, 100 Hz), q (middle band)
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("announced");

    // Gain cases: a typed dB value is stored at the 0.2 dB grid step at or below it, e.g. 1.1
    // gives 95 (+1.0 dB) and -3.3 gives 73 (-3.4 dB), while the text keeps the typed tenth. Values
    // beyond the range stop at 0 or 180.
    const struct
    {
        const char *name;
        const char *field;
        const char *typed;
        int stored;
        const char *shown;
        bool announced;
    } cases[] = {
        {"gain above range", "gain", "25", 180, "+18.0dB", true},
        {"gain below range", "gain", "-30", 0, "-18.0dB", true},
        {"gain with unit", "gain", "3dB", 105, "+3.0dB", true},
        {"gain with sign and unit", "gain", "+3dB", 105, "+3.0dB", true},
        {"gain decimal comma", "gain", "3,5", 180, "+18.0dB", true},
        {"gain on grid", "gain", "1.4", 97, "+1.4dB", true},
        {"gain negative on grid", "gain", "-0.2", 89, "-0.2dB", true},
        {"gain between grid steps", "gain", "-3.3", 73, "-3.3dB", true},
        {"gain between grid steps upwards", "gain", "1.1", 95, "+1.1dB", true},
        {"gain not a number", "gain", "abc", 90, "abc", false},
        {"gain lone minus", "gain", "-", 90, "-", false},
        {"gain unchanged", "gain", "+0.1", 90, "+0.1", false},
        {"freq with unit", "freq", "1000Hz", 1000, "1000Hz", true},
        {"freq 1k", "freq", "1k", 20, "20Hz", true},
        {"freq with point", "freq", "1000.5", 20, "20Hz", true},
        {"freq beyond int", "freq", "99999999999", 20, "20Hz", true},
        {"freq above range", "freq", "99999", 20000, "20000Hz", true},
        {"freq negative", "freq", "-50", 20, "20Hz", true},
        {"freq unchanged", "freq", "100", 100, "100", false},
        {"freq unchanged with unit", "freq", "100Hz", 100, "100Hz", false},
        {"q below range", "q", "0.1", 4, "0.4", true},
        {"q above range", "q", "25", 200, "20", true},
        {"q one decimal", "q", "1.3", 13, "1.3", true},
        {"q whole tenths", "q", "2.3", 23, "2.3", true},
        {"q two decimals", "q", "2.35", 23, "2.35", true},
        {"q finer than stored", "q", "0.45", 4, "0.45", true},
        {"q not a number", "q", "x", 4, "0.4", true},
        {"q unchanged", "q", "0.7", 7, "0.7", false},
    };
    // Frequency cases store 20 to 20000 Hz, and text the field cannot read as a whole number lands
    // at 20 Hz. Q cases store tenths from 4 to 200, dropping finer digits (2.35 gives 23) and
    // turning unreadable text into 4. A case whose stored value equals the baseline (90, 100 Hz,
    // 7) expects no notice.
    for (const auto &c : cases) {
        // Captures the case by reference; the lambda runs inside addPageRows before the loop moves
        // on.
        addPageRows(c.name, [&](const BandEqPage &p, const QByteArray &row) {
            QTest::newRow(row.constData()) << p.name << c.field << c.typed << c.stored << c.shown << c.announced;
        });
    }
}

void TestBandEqPages::typedBandValueIsLimitedStoredAndShown()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(bool, announced);
    const BandEqPage &p = open();

    // Each field uses a fixed band: gain the last shown band, frequency the first (100 Hz in the
    // baseline), Q the middle one.
    const int band = bandOf(p, field == "gain" ? "last" : field == "freq" ? "first" : "middle");
    const int entry = entryOf(p, band);
    ChannelRecord &rec = recordOf(p, band);
    // Widget names count bands from 1.
    const QString n = QString::number(band + 1);
    QLineEdit *edit = child<QLineEdit>((field == "gain"          ? "lineEdit_gain"
                                               : field == "freq" ? "lineEdit_f"
                                                                 : "lineEdit_q")
        + n);
    // The image as it must be after the edit: the one byte (or word) set.
    ChannelRecord after = rec;
    // Sets only the edited field, so any other byte the edit changes shows up as an image
    // mismatch.
    if (field == "gain")
        after.gain[entry] = quint8(stored);
    else if (field == "freq")
        after.freq[entry] = stored;
    else
        after.q[entry] = quint8(stored);
    const ChannelRecord before = rec;
    // Write, snapshot, restore: the expected image goes through the same record, so paramImage
    // serialises it exactly as it will after the edit.
    rec = after;
    const QByteArray expected = paramImage();
    // Put back before the edit, so the page starts from the baseline.
    rec = before;

    // Starts the edit by mouse; on the effect page this puts the band's group into the chart,
    // which the chart checks below rely on.
    press(edit);
    // Notices caused by the press are not part of this case.
    spy->clear();
    typeInto(edit, typed);

    QCOMPARE(paramImage(), expected);
    QCOMPARE(edit->text(), shown);
    const EQ_Data &shownByChart = chart()->eqData();
    if (field == "gain") {
        QCOMPARE(child<DSlider>("verticalSlider_f" + n)->value(), stored);
        // Without a notice the chart still shows the baseline 0 dB of position 90. With one it
        // shows the typed value to the tenth, e.g. "-3.3dB" gives -3.3, not the stored grid step.
        QCOMPARE(shownByChart.gain[entry], announced ? QString(shown).remove("dB").toFloat() : 0.0f);
    } else if (field == "freq") {
        QCOMPARE(shownByChart.freq[entry], float(stored));
    } else {
        // For unannounced Q rows the chart keeps stored / 10, e.g. 7 gives 0.7.
        QCOMPARE(shownByChart.q[entry], announced ? shown.toFloat() : stored / 10.0f);
    }
    if (announced) {
        // One notice carrying the page's module, EqBandParam and the page-wide band index, not the
        // entry within the record.
        expectNotices({{p.module, EqBandParam, band}});
        // The chart selects the entry within its record, so on the effect page band 5 selects
        // entry 2.
        QCOMPARE(Chartview::selectIndex, entry);
    } else {
        QVERIFY(spy->isEmpty());
    }
}

void TestBandEqPages::faderStoresItsGainAndShowsIt_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("which"); // first, middle or last band
    QTest::addColumn<int>("key");       // 0: the fader is set to "stored"
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("stored");

    addPageRows("fader up five steps", [](const BandEqPage &p, const QByteArray &row) {
        // Key_Up five times from 90, one position per press, ends at 95, which reads +1.0 dB.
        QTest::newRow(row.constData()) << p.name << "first" << int(Qt::Key_Up) << 5 << 95;
    });
    addPageRows("fader down three steps", [](const BandEqPage &p, const QByteArray &row) {
        // Three Key_Down presses from 90 end at 87, which is -0.6 dB.
        QTest::newRow(row.constData()) << p.name << "last" << int(Qt::Key_Down) << 3 << 87;
    });
    addPageRows("fader set to +6 dB", [](const BandEqPage &p, const QByteArray &row) {
        // A setValue counts as one step: 120 is +6 dB.
        QTest::newRow(row.constData()) << p.name << "middle" << 0 << 1 << 120;
    });
    addPageRows("fader set to its bottom", [](const BandEqPage &p, const QByteArray &row) {
        // The fader's bottom, 0, is -18 dB.
        QTest::newRow(row.constData()) << p.name << "last" << 0 << 1 << 0;
    });
}

void TestBandEqPages::faderStoresItsGainAndShowsIt()
{
    QFETCH(QString, which);
    QFETCH(int, key);
    QFETCH(int, steps);
    QFETCH(int, stored);
    const BandEqPage &p = open();

    const int band = bandOf(p, which);
    const int entry = entryOf(p, band);
    const QString n = QString::number(band + 1);
    ChannelRecord &rec = recordOf(p, band);
    // Expected image with the fader's final gain, then the baseline 90 is put back for the move
    // itself.
    rec.gain[entry] = quint8(stored);
    const QByteArray expected = paramImage();
    rec.gain[entry] = 90;

    DSlider *fader = child<DSlider>("verticalSlider_f" + n);
    press(fader);
    spy->clear();
    if (key == 0) {
        // setValue alone, with no key, must also store and announce the value.
        fader->setValue(stored);
    } else {
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(fader, Qt::Key(key));
    }

    QCOMPARE(paramImage(), expected);
    QCOMPARE(fader->value(), stored);
    QCOMPARE(child<QLineEdit>("lineEdit_gain" + n)->text(), gainText(stored));
    QCOMPARE(Chartview::selectIndex, entry);
    QCOMPARE(chart()->eqData().gain[entry], AllData::posToGain(stored));
    // One notice per key press, or one for setValue, all for the same band.
    QList<Notice> each;
    for (int step = 0; step < steps; ++step)
        each.append({p.module, EqBandParam, band});
    expectNotices(each);
}

void TestBandEqPages::faderOntoStoredGainFollowsThePageRule_data()
{
    addRowPerPage("fader onto the stored gain");
}

// The image holds a gain the fader does not show yet (device data came in
// while another tab was current); the user moves the fader onto it.
void TestBandEqPages::faderOntoStoredGainFollowsThePageRule()
{
    const BandEqPage &p = open();
    const int band = bandOf(p, "middle");
    const QString n = QString::number(band + 1);
    DSlider *fader = child<DSlider>("verticalSlider_f" + n);
    QCOMPARE(fader->value(), 90);
    // The record gets 91 behind the fader's back with no refresh, so the fader still shows 90.
    recordOf(p, band).gain[entryOf(p, band)] = 91;
    const QByteArray before = paramImage();

    // One step up lands exactly on the stored 91.
    QTest::keyClick(fader, Qt::Key_Up);

    QCOMPARE(fader->value(), 91);
    // The image is unchanged either way, because the value the fader would store is already there.
    QCOMPARE(paramImage(), before);
    const bool announced = p.faderAnnouncesStoredGain;
    expectNotices(announced ? QList<Notice>{{p.module, EqBandParam, band}} : QList<Notice>());
    // A page that handles the move shows 91 as +0.2 dB; one that ignores it keeps the +0.0 dB from
    // the last refresh.
    QCOMPARE(child<QLineEdit>("lineEdit_gain" + n)->text(), QString(announced ? "+0.2dB" : "+0.0dB"));
}

void TestBandEqPages::faderScaleReadsFromPlus18AtTheTop_data()
{
    addRowPerPage("gain scale");
}

// Every shown fader as drawn: seven marks, long at +18, 0 and -18 dB only,
// labelled "18" at the top down to "-18" at the bottom; the fader's top is
// its maximum, 180 (+18 dB).
void TestBandEqPages::faderScaleReadsFromPlus18AtTheTop()
{
    const BandEqPage &p = open();
    // Labels step 6 dB apart, 30 fader positions each.
    const QStringList labels{"18", "12", "6", "0", "-6", "-12", "-18"};
    const QList<bool> longMarks{true, false, false, true, false, false, true};
    for (int b = 0; b < p.shown; ++b) {
        DSlider *fader = child<DSlider>("verticalSlider_f" + QString::number(b + 1));
        QCOMPARE(fader->maximum(), 180);
        QCOMPARE(fader->invertedAppearance(), false);
        // Records the fader's paint calls at its own size, so its texts and lines can be
        // inspected.
        PaintLog log(fader->size());
        log.record(fader);

        QList<PaintLog::Text> texts = log.texts;
        // Sorted by baseline, so the list reads top to bottom whatever order the painter drew in.
        std::sort(texts.begin(), texts.end(),
            [](const PaintLog::Text &a, const PaintLog::Text &b) { return a.origin.y() < b.origin.y(); });
        QStringList topToBottom;
        for (const PaintLog::Text &text : texts)
            topToBottom.append(text.text);
        QCOMPARE(topToBottom, labels);

        QList<QLineF> marks;
        for (const PaintLog::Line &line : log.lines) {
            // Only black horizontal lines count as marks, so the fader's other strokes stay out of
            // the count.
            if (line.color == Qt::black && line.line.dy() == 0)
                marks.append(line.line);
        }
        std::sort(marks.begin(), marks.end(), [](const QLineF &a, const QLineF &b) { return a.y1() < b.y1(); });
        QCOMPARE(marks.size(), labels.size());
        // The second mark from the top, at 12, is a short one, so its length is the yardstick for
        // short.
        const qreal shortLength = marks.at(1).length();
        QList<bool> drawnLong;
        for (const QLineF &mark : marks)
            drawnLong.append(mark.length() > shortLength);
        QCOMPARE(drawnLong, longMarks);
        // Each label stands beside its own mark, left of it.
        for (int i = 0; i < marks.size(); ++i) {
            // A label must lie within 10 pixels vertically of its mark; on failure the message
            // names the label text.
            QVERIFY2(qAbs(texts.at(i).origin.y() - marks.at(i).y1()) < 10, qPrintable(texts.at(i).text));
            QVERIFY(texts.at(i).origin.x() < qMin(marks.at(i).x1(), marks.at(i).x2()));
        }
    }
}

void TestBandEqPages::chartReportIsHeldToTheBytes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("q");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("gainByte");
    QTest::addColumn<int>("qByte");
    QTest::addColumn<int>("storedFreq");
    QTest::addColumn<bool>("textsChecked");

    const struct
    {
        const char *name;
        float gain;
        float q;
        int freq;
        int gainByte;
        int qByte;
        int storedFreq;
        bool textsChecked;
    } cases[] = {
        {"report in range", 6.0f, 2.5f, 700, 120, 25, 700, true},
        // 2.3 in single precision lies just below 2.3; the byte is still 23.
        {"report q one decimal", 0.0f, 2.3f, 700, 90, 23, 700, true},
        {"report q finer than a tenth", 0.0f, 2.37f, 700, 90, 23, 700, false},
        {"report above every range", 25.0f, 30.0f, 30000, 180, 200, 20000, false},
        {"report below every range", -30.0f, 0.1f, 5, 0, 4, 20, false},
    };
    // Worked: 6 dB gives position 120 and Q 2.5 gives 25. 25 dB, Q 30 and 30000 Hz stop at 180,
    // 200 and 20000, and -30 dB, Q 0.1 and 5 Hz stop at 0, 4 and 20. Texts are compared only on
    // rows whose textsChecked is set.
    for (const auto &c : cases) {
        addPageRows(c.name, [&](const BandEqPage &p, const QByteArray &row) {
            QTest::newRow(row.constData())
                << p.name << c.gain << c.q << c.freq << c.gainByte << c.qByte << c.storedFreq << c.textsChecked;
        });
    }
}

// The last shown band, reported by the chart (on the effect page, after a
// press on that band has put its group into the chart).
void TestBandEqPages::chartReportIsHeldToTheBytes()
{
    QFETCH(float, gain);
    QFETCH(float, q);
    QFETCH(int, freq);
    QFETCH(int, gainByte);
    QFETCH(int, qByte);
    QFETCH(int, storedFreq);
    QFETCH(bool, textsChecked);
    const BandEqPage &p = open();

    // The last shown band; on the effect page that is band 5, entry 2 of channel 5.
    const int band = p.shown - 1;
    const int entry = entryOf(p, band);
    const QString n = QString::number(band + 1);
    ChannelRecord &rec = recordOf(p, band);
    const ChannelRecord before = rec;
    rec.gain[entry] = quint8(gainByte);
    rec.q[entry] = quint8(qByte);
    rec.freq[entry] = storedFreq;
    const QByteArray expected = paramImage();
    rec = before;

    // The press selects the band first, as a user would before editing it on the chart.
    press(child<QWidget>("lineEdit_gain" + n));
    spy->clear();
    GEQ_Param report;
    report.gain = gain;
    report.q = q;
    // 30000 still fits a qint16, so the out-of-range row reaches the page unwrapped.
    report.freq = qint16(freq);
    // The chart reports the entry within the group, not the page band.
    report.index = qint16(entry);
    // Emitting the chart's signal from the test stands for a chart edit without any mouse
    // geometry.
    emit chart()->valueChange(report);

    QCOMPARE(paramImage(), expected);
    QCOMPARE(child<DSlider>("verticalSlider_f" + n)->value(), gainByte);
    if (textsChecked) {
        QCOMPARE(child<QLineEdit>("lineEdit_gain" + n)->text(), gainText(gainByte));
        QCOMPARE(child<QLineEdit>("lineEdit_f" + n)->text(), QString("%1Hz").arg(storedFreq));
        // The Q text repeats the reported number, e.g. 2.5 or 2.3, rather than reading back the
        // stored tenths.
        QCOMPARE(child<QLineEdit>("lineEdit_q" + n)->text(), QString::number(double(q)));
    }
    // Exactly one notice for the whole report, carrying the page band.
    expectNotices({{p.module, EqBandParam, band}});
}

void TestBandEqPages::chartReportOutsideThePageChangesNothing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");

    addPageRows("report past the bands",
        [](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name << p.chartBands; });
    addPageRows("report of a negative band",
        [](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name << -1; });
    addPageRows("report of an unknown index",
        [](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name << 150; });
    // Pages without a cut pair hide the chart's filter handles.
    for (const char *name : {"centre", "surround", "main out"}) {
        QTest::addRow("%s report of the high-pass handle", name) << name << int(Chartview::HpfHandle);
        QTest::addRow("%s report of the low-pass handle", name) << name << int(Chartview::LpfHandle);
    }
}

void TestBandEqPages::chartReportOutsideThePageChangesNothing()
{
    QFETCH(int, index);
    open();
    // Snapshot taken after opening, so only changes the report itself makes would count.
    const QByteArray before = paramImage();

    GEQ_Param report;
    // Gain, Q and frequency are all in range, so only the index can make the page turn the report
    // away.
    report.gain = 6;
    report.q = 3;
    report.freq = 300;
    report.index = qint16(index);
    emit chart()->valueChange(report);

    QCOMPARE(paramImage(), before);
    QVERIFY(spy->isEmpty());
}

void TestBandEqPages::chartDragOfBandUpdatesWidgets_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("toFreq");
    QTest::addColumn<int>("toDb");

    addPageRows("drag up to the right",
        [](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name << 3000 << 6; });
    addPageRows("drag down",
        [](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name << 4000 << -6; });
}

// The last shown band dragged on the chart with the left button, then its Q
// with the right: 0.1 per pixel from the press point.
void TestBandEqPages::chartDragOfBandUpdatesWidgets()
{
    QFETCH(int, toFreq);
    QFETCH(int, toDb);
    const BandEqPage &p = open();

    const int band = p.shown - 1;
    const int entry = entryOf(p, band);
    const QString n = QString::number(band + 1);
    const ChannelRecord &rec = recordOf(p, band);
    const ChannelRecord before = rec;
    press(child<QWidget>("lineEdit_gain" + n));
    spy->clear();
    // Left-drags from the band's marker at 0 dB, its baseline gain, to the target. chartPoint maps
    // Hz and dB to chart pixels; the start is e.g. 10000 Hz on music and 500 Hz on the effect
    // page.
    drag(chart(), chartPoint(chart(), rec.freq[entry], 0), chartPoint(chart(), toFreq, toDb));

    // Pixel rounding allows 2 % on the frequency, e.g. 60 Hz around 3000 Hz.
    QVERIFY2(std::abs(rec.freq[entry] - toFreq) <= toFreq / 50, qPrintable(QString::number(rec.freq[entry])));
    const int toPosition = AllData::gainToPos(float(toDb));
    // And one fader position on the gain: 6 dB is position 120, so 119 to 121 pass.
    QVERIFY2(std::abs(int(rec.gain[entry]) - toPosition) <= 1, qPrintable(QString::number(rec.gain[entry])));
    // A left drag leaves Q at the baseline 7.
    QCOMPARE(int(rec.q[entry]), 7);
    QCOMPARE(child<DSlider>("verticalSlider_f" + n)->value(), int(rec.gain[entry]));
    QCOMPARE(child<QLineEdit>("lineEdit_f" + n)->text(), QString("%1Hz").arg(rec.freq[entry]));
    // The text shows the reported gain to a tenth, the byte holds its grid step.
    const float shownGain = child<QLineEdit>("lineEdit_gain" + n)->text().remove("dB").toFloat();
    // The text's value, put back onto the grid, must land within one position of the byte.
    QVERIFY(std::abs(AllData::gainToPos(shownGain) - int(rec.gain[entry])) <= 1);
    QCOMPARE(child<QLineEdit>("lineEdit_q" + n)->text(), QString("0.7"));
    // Only that band changed.
    for (int e = 0; e < ChannelRecord::MaxBands; ++e) {
        if (e == entry)
            continue;
        QCOMPARE(rec.gain[e], before.gain[e]);
        QCOMPARE(rec.freq[e], before.freq[e]);
    }
    const QList<Notice> sent = noticeList(*spy);
    QVERIFY(!sent.isEmpty());
    // One drag may send several notices, but every one must be for the dragged band.
    for (const Notice &notice : sent)
        QCOMPARE(notice, (Notice{p.module, EqBandParam, band}));

    spy->clear();
    // The right drag starts from the marker where the left drag left it.
    const QPoint marker = chartPoint(chart(), rec.freq[entry], AllData::posToGain(rec.gain[entry]));
    drag(chart(), marker, marker + QPoint(15, 0), Qt::RightButton);
    // 15 pixels right at 0.1 per pixel: 0.7 + 1.5 = 2.2, stored as 22.
    QCOMPARE(int(rec.q[entry]), 22);
    QCOMPARE(child<QLineEdit>("lineEdit_q" + n)->text(), QString("2.2"));
    QVERIFY(!spy->isEmpty());
    for (const Notice &notice : noticeList(*spy))
        QCOMPARE(notice, (Notice{p.module, EqBandParam, band}));
}

void TestBandEqPages::typeButtonsStoreAndRestyle_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("type");

    addPageRows("low shelf on the first band",
        [](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name << "first" << 1; });
    addPageRows("high shelf on the last band",
        [](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name << "last" << 2; });
}

// A type button clicked twice: stored, restyled and announced once.
void TestBandEqPages::typeButtonsStoreAndRestyle()
{
    QFETCH(QString, which);
    QFETCH(int, type);
    const BandEqPage &p = open();

    const int band = bandOf(p, which);
    const int entry = entryOf(p, band);
    const QString n = QString::number(band + 1);
    // A band at the other end whose type stays peaking, to show the click restyles only its own
    // band.
    const QString other = QString::number(which == "first" ? p.shown : 1);
    ChannelRecord &rec = recordOf(p, band);
    rec.type[entry] = quint8(type);
    const QByteArray expected = paramImage();
    rec.type[entry] = 0;

    // Indexed by type byte, so kinds[type] is the clicked button and the other two must turn dim.
    const char *const kinds[3] = {"toolButton_p", "toolButton_LS", "toolButton_HS"};
    QToolButton *button = child<QToolButton>(kinds[type] + n);
    QTest::mouseClick(button, Qt::LeftButton);
    // The second click, on the type already chosen, must change nothing more and send nothing
    // more.
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(paramImage(), expected);
    for (int t = 0; t < 3; ++t)
        QCOMPARE(child<QToolButton>(kinds[t] + n)->styleSheet().contains(t == type ? "62 , 255" : "62 , 100"), true);
    QVERIFY(child<QToolButton>("toolButton_p" + other)->styleSheet().contains("62 , 255"));
    QCOMPARE(chart()->eqData().type[entry], type);
    // The shelf buttons read LS and HS.
    QCOMPARE(button->text(), QString(type == 1 ? "LS" : "HS"));
    expectNotices({{p.module, EqBandParam, band}});
}

void TestBandEqPages::eqSwitchTogglesBypass_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("stored"); // the switch byte before the clicks

    addPageRows("eq switch from on",
        [](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name << 0; });
    // A switch byte of 2 from the unit is bypass, drawn grey; one click opens the EQ.
    addPageRows("eq switch from 2",
        [](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name << 2; });
}

void TestBandEqPages::eqSwitchTogglesBypass()
{
    QFETCH(int, stored);
    const BandEqPage &p = open();
    // The switch byte lives in the page's first record; on the effect page that is the echo
    // record.
    ChannelRecord &rec = AllData::param.channel[p.records[0]];
    rec.eqSwitch = quint8(stored);
    // Refreshes so the button is drawn from the stored byte before any click.
    page->updateFromData();
    QToolButton *eqSwitch = child<QToolButton>("toolButton_EqSw");
    const char *const onStyle = "rgb(41, 41, 252)";
    const char *const offStyle = "rgb(184, 183, 201)";
    // Both 0 and 2 are drawn in the off colour.
    QVERIFY(eqSwitch->styleSheet().contains(offStyle));

    // Every click sends EqBandParam with band 0. A row starting from 0 clicks twice and so expects
    // two notices.
    QList<Notice> expected{{p.module, EqBandParam, 0}};
    if (stored == 0) {
        // From 0 the first click switches the EQ on: byte 1 and the blue style.
        QTest::mouseClick(eqSwitch, Qt::LeftButton);
        QCOMPARE(int(rec.eqSwitch), 1);
        QVERIFY(eqSwitch->styleSheet().contains(onStyle));
        expected.append({p.module, EqBandParam, 0});
    }
    // Expected image with the byte at 0; the record is then set back to the value the final click
    // starts from, 1 after the first click or else 2.
    rec.eqSwitch = 0;
    const QByteArray off = paramImage();
    rec.eqSwitch = stored == 0 ? 1 : quint8(stored);
    // From 1 or 2 this click switches off and stores 0.
    QTest::mouseClick(eqSwitch, Qt::LeftButton);
    QCOMPARE(paramImage(), off);
    QVERIFY(eqSwitch->styleSheet().contains(offStyle));
    expectNotices(expected);
}

void TestBandEqPages::eqResetOnlyAnnounces_data()
{
    addRowPerPage("eq reset");
}

// The unit resets the EQ; the page stores nothing until the unit's reply.
void TestBandEqPages::eqResetOnlyAnnounces()
{
    const BandEqPage &p = open();
    const QByteArray before = paramImage();
    QTest::mouseClick(child<QToolButton>("toolButton_reset"), Qt::LeftButton);
    QCOMPARE(paramImage(), before);
    // Band -1 marks a page-wide notice rather than one band.
    expectNotices({{p.module, EqResetParam, -1}});
}

void TestBandEqPages::phaseSwitchStoresPhase_data()
{
    QTest::addColumn<QString>("page");
    for (const BandEqPage &p : pages()) {
        // The effect page has no phase row.
        if (QByteArray(p.name) != "effect")
            QTest::addRow("%s phase", p.name) << p.name;
    }
}

// A press on a shown switch; a hidden one's report stands for a press.
void TestBandEqPages::phaseSwitchStoresPhase()
{
    const BandEqPage &p = open();
    ChannelRecord &rec = AllData::param.channel[p.records[0]];
    SwitchButton *phase = child<SwitchButton>("widget_Switch");
    // The table says whether the switch is on screen; this check keeps the table and the page in
    // step.
    QCOMPARE(phase->isVisible(), p.phaseShown);
    // A click toggles a shown switch; for a hidden one the test emits the switch's signal with the
    // wanted state.
    auto flip = [&](bool on) {
        if (p.phaseShown)
            QTest::mouseClick(phase, Qt::LeftButton);
        else
            emit phase->checkedChanged(on);
    };

    // Builds both expected images, phase 1 and phase 0, before any flip; the record ends at 0, so
    // the page starts with phase off.
    rec.phase = 1;
    const QByteArray on = paramImage();
    rec.phase = 0;
    const QByteArray off = paramImage();
    flip(true);
    QCOMPARE(paramImage(), on);
    flip(false);
    QCOMPARE(paramImage(), off);
    // One page-wide PhaseParam notice per flip.
    expectNotices({{p.module, PhaseParam, -1}, {p.module, PhaseParam, -1}});
}

void TestBandEqPages::refreshShowsBandsAndEmitsNothing_data()
{
    addRowPerPage("refresh");
}

void TestBandEqPages::refreshShowsBandsAndEmitsNothing()
{
    const BandEqPage &p = open();
    // Last entry with a widget is min(shown, groupBands) - 1: 2 on the effect page (6 shown,
    // groups of 3), 2 on centre (3 of 5 shown), 6 on music.
    const int lastShownEntry = qMin(p.shown, p.groupBands) - 1;
    for (int r : p.records) {
        ChannelRecord &rec = AllData::param.channel[r];
        for (int e = 0; e < p.entries; ++e) {
            // Distinct values per entry and record, so a widget showing the wrong entry or wrong
            // record fails. The top gain, 84 + 60 + 7 = 151, stays within 180.
            rec.gain[e] = quint8(84 + 10 * e + r);
            rec.q[e] = quint8(10 + e + r);
            rec.freq[e] = 300 + 1000 * e + r;
            rec.type[e] = quint8((e + r) % 3);
        }
        // 2 is below the Q range of 4 to 200, so the field must read 0.4 while the byte stays 2.
        rec.q[lastShownEntry] = 2; // below the Q range: shown as 0.4
        rec.gain[1] = 180;         // the top of the gain and Q ranges
        rec.q[1] = 200;
        rec.eqSwitch = 1;
    }
    // A selection left over from before; the refresh must clear it to -1.
    Chartview::selectIndex = 3;
    // The refresh must leave the image untouched.
    const QByteArray before = paramImage();
    page->updateFromData();

    const char *const kinds[3] = {"toolButton_p", "toolButton_LS", "toolButton_HS"};
    // Walks all the bands the page edits, including those past its shown widgets (centre and
    // surround edit 5 and show 3). Those extra bands' gain and frequency fields must stay empty.
    for (int b = 0; b < p.bands; ++b) {
        const QString n = QString::number(b + 1);
        const ChannelRecord &rec = recordOf(p, b);
        const int e = entryOf(p, b);
        const bool shown = b < p.shown;
        QCOMPARE(child<QLineEdit>("lineEdit_gain" + n)->text(), shown ? gainText(rec.gain[e]) : QString());
        QCOMPARE(child<QLineEdit>("lineEdit_f" + n)->text(), shown ? QString("%1Hz").arg(rec.freq[e]) : QString());
        if (!shown)
            continue;
        QCOMPARE(child<DSlider>("verticalSlider_f" + n)->value(), int(rec.gain[e]));
        // Q text is the tenths as a decimal, e.g. 10 + e + r = 13 reads 1.3, except the entry
        // forced to 2.
        const QString q = e == lastShownEntry ? QString("0.4") : QString::number(rec.q[e] / 10.0);
        QCOMPARE(child<QLineEdit>("lineEdit_q" + n)->text(), q);
        for (int t = 0; t < 3; ++t)
            QCOMPARE(child<QToolButton>(kinds[t] + n)->styleSheet().contains("62 , 255"), t == rec.type[e]);
    }
    QVERIFY(child<QToolButton>("toolButton_EqSw")->styleSheet().contains("rgb(41, 41, 252)"));

    // The chart shows the page's first record (the effect page's echo group).
    const ChannelRecord &first = AllData::param.channel[p.records[0]];
    const EQ_Data &shownByChart = chart()->eqData();
    // The chart's band count is the shown bands capped at the group size: 3 on centre, surround,
    // subwoofer and the effect page, 5 on main out, 7 on music and microphone.
    QCOMPARE(shownByChart.bandCount, p.shown < p.groupBands ? p.shown : p.groupBands);
    // Compares every entry of the record: the chart holds each one's dB, its Q as a float and its
    // type.
    for (int e = 0; e < p.entries; ++e) {
        QCOMPARE(shownByChart.gain[e], AllData::posToGain(first.gain[e]));
        QCOMPARE(shownByChart.q[e], first.q[e] / 10.0f);
        QCOMPARE(shownByChart.freq[e], float(first.freq[e]));
        QCOMPARE(shownByChart.type[e], int(first.type[e]));
    }
    QCOMPARE(Chartview::selectIndex, -1);
    QVERIFY(spy->isEmpty());
    QCOMPARE(paramImage(), before);
}

void TestBandEqPages::refreshSurvivesBadRecord_data()
{
    addRowPerPage("refresh of a bad record");
}

// A band count, type byte and gain position the unit should never send.
void TestBandEqPages::refreshSurvivesBadRecord()
{
    const BandEqPage &p = open();
    ChannelRecord &rec = AllData::param.channel[p.records[0]];
    // Band count 1000, type 7 and gain position 250 all lie outside what the page can draw.
    rec.bandCount = 1000;
    rec.type[0] = 7;
    rec.gain[1] = 250;
    const QByteArray before = paramImage();
    page->updateFromData();

    // Type 7 matches none of the three buttons, so all of them stay dim.
    for (const char *name : {"toolButton_p1", "toolButton_LS1", "toolButton_HS1"})
        QVERIFY(child<QToolButton>(name)->styleSheet().contains("62 , 100"));
    // Position 250 on a fader whose maximum is 180 reads as 180.
    QCOMPARE(child<DSlider>("verticalSlider_f2")->value(), 180);
    QVERIFY(spy->isEmpty());
    QCOMPARE(paramImage(), before);
}

void TestBandEqPages::lookupsNameThePageAndFallBack_data()
{
    addRowPerPage("lookups");
}

// A lookup past the page's bands logs the page's class and falls back to
// band one; a handler called with such a band stores and announces nothing.
void TestBandEqPages::lookupsNameThePageAndFallBack()
{
    const BandEqPage &p = open();
    const QString last = QString::number(p.bands);
    // In-range lookups: index bands - 1 returns the last band's widgets.
    QCOMPARE(page->numToLineEdit_G(p.bands - 1), child<QLineEdit>("lineEdit_gain" + last));
    QCOMPARE(page->numToLineEdit_F(p.bands - 1), child<QLineEdit>("lineEdit_f" + last));
    QCOMPARE(page->numToLineEdit_Q(p.bands - 1), child<QLineEdit>("lineEdit_q" + last));
    QCOMPARE(page->numToSlider_G(p.bands - 1), child<DSlider>("verticalSlider_f" + last));
    // Type buttons are numbered 3 * band + kind, with kind 0 peaking, 1 LS and 2 HS. With 5 bands,
    // 14 is HS5 and 13 is LS5.
    QCOMPARE(page->numToToolBtn_S(3 * p.bands - 1), child<QToolButton>("toolButton_HS" + last));
    QCOMPARE(page->numToToolBtn_S(3 * p.bands - 2), child<QToolButton>("toolButton_LS" + last));

    const struct
    {
        const char *lookup;
        int index;
    } bad[] = {{"numToSlider_G", p.bands}, {"numToLineEdit_G", -1}, {"numToLineEdit_F", 31},
        {"numToLineEdit_Q", p.bands}, {"numToToolBtn_S", 3 * p.bands}};
    // ignoreMessage must be registered before the calls. Each one expects a debug line ending in
    // "Class::lookup Error: index", e.g. "MusicWindows::numToSlider_G Error: 7".
    for (const auto &b : bad)
        QTest::ignoreMessage(QtDebugMsg,
            QRegularExpression(QString("%1::%2 Error: %3$").arg(p.className, b.lookup).arg(b.index)));
    // Each bad index falls back to the band-one widget of the same kind; the tool-button lookup
    // falls back to toolButton_p1.
    QCOMPARE(page->numToSlider_G(p.bands), child<DSlider>("verticalSlider_f1"));
    QCOMPARE(page->numToLineEdit_G(-1), child<QLineEdit>("lineEdit_gain1"));
    QCOMPARE(page->numToLineEdit_F(31), child<QLineEdit>("lineEdit_f1"));
    QCOMPARE(page->numToLineEdit_Q(p.bands), child<QLineEdit>("lineEdit_q1"));
    QCOMPARE(page->numToToolBtn_S(3 * p.bands), child<QToolButton>("toolButton_p1"));

    const QByteArray before = paramImage();
    // Handlers called with bands just outside the page on both sides; -3 and 3 * bands are
    // type-button indices outside the page's range.
    page->onLineFinished_G(p.bands);
    page->onLineFinished_G(-1);
    page->onLineFinished_F(p.bands);
    page->onLineFinished_F(-1);
    page->onLineFinished_Q(p.bands);
    page->onLineFinished_Q(-1);
    page->onToolBtnClicked_S(-3);
    page->onToolBtnClicked_S(3 * p.bands);
    page->onSliderMoved_G(p.bands);
    QCOMPARE(paramImage(), before);
    QVERIFY(spy->isEmpty());
}

void TestBandEqPages::pageClosedWithAFieldInEditStoresNothing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    // Gain of band 1, frequency of band 2 and Q of band 1 on each page.
    for (const char *field : {"lineEdit_gain1", "lineEdit_f2", "lineEdit_q1"}) {
        addPageRows(field,
            [field](const BandEqPage &p, const QByteArray &row) { QTest::newRow(row.constData()) << p.name << field; });
    }
}

// The field loses the focus as the page is torn down, which finishes its
// edit; a half-destroyed page must neither store nor announce it.
void TestBandEqPages::pageClosedWithAFieldInEditStoresNothing()
{
    QFETCH(QString, field);
    open();
    // The window must be active so the field can hold focus and lose it as the page goes.
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    const QByteArray before = paramImage();

    QLineEdit *edit = child<QLineEdit>(field);
    edit->setFocus();
    // Replaces the field's text with 7, leaving an unfinished edit pending.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("7"));
    // Confirms the edit is still open when the page is destroyed.
    QVERIFY(edit->hasFocus());

    // Destroys the page through the fixture's owning pointer while the field still has focus.
    page.reset();

    // The snapshot was taken before typing; the teardown must leave it as it was and send no
    // notice.
    QCOMPARE(paramImage(), before);
    QVERIFY(spy->isEmpty());
}

// The cut pair of the music and microphone pages: the page's two cut
// fields, sliders and chart handles, never crossing.
void TestBandEqPages::cutEditCleansAndHoldsCuts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("lowBefore");
    QTest::addColumn<int>("highBefore");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<int>("highCut");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("param"); // 0: nothing announced

    // Letters clear a cut to its end stop: with low cut 500, "abc" stores 20 and shows "20Hz",
    // while with the low cut already at 20 nothing changes and the field keeps "abc". A cut typed
    // past the other cut stops at it: 9000 against a high cut of 2000 stores 2000.
    for (const char *page : CutPairPages) {
        QTest::addRow("%s letters at the low end stop", page) << page << 20 << 20000 << "lineEdit_LCut"
                                                              << "abc" << 20 << 20000 << "abc" << 0;
        QTest::addRow("%s letters with a low cut set", page) << page << 500 << 20000 << "lineEdit_LCut"
                                                             << "abc" << 20 << 20000 << "20Hz" << int(LowCutParam);
        QTest::addRow("%s low cut with unit", page) << page << 20 << 20000 << "lineEdit_LCut"
                                                    << "150Hz" << 150 << 20000 << "150Hz" << int(LowCutParam);
        QTest::addRow("%s low cut not an integer", page) << page << 500 << 20000 << "lineEdit_LCut"
                                                         << "80.5" << 20 << 20000 << "20Hz" << int(LowCutParam);
        QTest::addRow("%s low cut above high cut", page) << page << 200 << 2000 << "lineEdit_LCut"
                                                         << "9000" << 2000 << 2000 << "2000Hz" << int(LowCutParam);
        QTest::addRow("%s low cut unchanged", page) << page << 200 << 2000 << "lineEdit_LCut"
                                                    << "200" << 200 << 2000 << "200" << 0;
        QTest::addRow("%s high cut above range", page) << page << 20 << 8000 << "lineEdit_HCut"
                                                       << "30000" << 20 << 20000 << "20000Hz" << int(HighCutParam);
        QTest::addRow("%s high cut below low cut", page) << page << 200 << 2000 << "lineEdit_HCut"
                                                         << "50" << 200 << 200 << "200Hz" << int(HighCutParam);
        QTest::addRow("%s low cut typed", page) << page << 20 << 20000 << "lineEdit_LCut"
                                                << "500" << 500 << 20000 << "500Hz" << int(LowCutParam);
        QTest::addRow("%s low cut unchanged at its end", page) << page << 20 << 20000 << "lineEdit_LCut"
                                                               << "20" << 20 << 20000 << "20" << 0;
        QTest::addRow("%s high cut typed with unit", page) << page << 20 << 20000 << "lineEdit_HCut"
                                                           << "5000Hz" << 20 << 5000 << "5000Hz" << int(HighCutParam);
        QTest::addRow("%s high cut below range", page) << page << 20 << 20000 << "lineEdit_HCut"
                                                       << "5" << 20 << 20 << "20Hz" << int(HighCutParam);
        QTest::addRow("%s high cut negative", page) << page << 20 << 2000 << "lineEdit_HCut"
                                                    << "-5000" << 20 << 20 << "20Hz" << int(HighCutParam);
    }
}

void TestBandEqPages::cutEditCleansAndHoldsCuts()
{
    const BandEqPage &p = open();
    // The cut pair lives in the page's first record.
    ChannelRecord &rec = AllData::param.channel[p.records[0]];
    QFETCH(int, lowBefore);
    QFETCH(int, highBefore);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);
    QFETCH(QString, shown);
    QFETCH(int, param);

    // Sets the row's starting cuts and shows them before typing.
    refreshWithCuts(rec, lowBefore, highBefore);
    QLineEdit *edit = child<QLineEdit>(field);
    typeInto(edit, typed);

    QCOMPARE(rec.lowCut, lowCut);
    QCOMPARE(rec.highCut, highCut);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), lowCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), highCut);
    // Unchanged rows, e.g. "200" over a stored 200, send nothing and keep the text as typed.
    if (param == 0) {
        QVERIFY(spy->isEmpty());
        return;
    }
    // Cut notices are page-wide, band -1, with LowCutParam or HighCutParam.
    QCOMPARE(noticeList(*spy), (QList<Notice>{{p.module, param, -1}}));
    // The chart's handle follows, with no filter drawn at an end stop.
    const EQ_Data &shownByChart = chart()->eqData();
    if (param == LowCutParam) {
        QCOMPARE(Chartview::selectIndex, Chartview::HpfHandle);
        QCOMPARE(shownByChart.hpfFreq, float(lowCut));
        // Slope 0 at 20 Hz means no high-pass is drawn; any other low cut draws slope 6.
        QCOMPARE(shownByChart.hpfSlope, lowCut == 20 ? 0 : 6);
    } else {
        QCOMPARE(Chartview::selectIndex, Chartview::LpfHandle);
        QCOMPARE(shownByChart.lpfFreq, float(highCut));
        // Likewise slope 0 at 20 kHz for the low-pass, else 6.
        QCOMPARE(shownByChart.lpfSlope, highCut == 20000 ? 0 : 6);
    }
}

void TestBandEqPages::cutSliderStopsAtOtherCut_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<int>("highCut");

    // Low cut 200, high cut 2000 before each move.
    for (const char *page : CutPairPages) {
        // Key_Right moves the low cut one step, from 200 to 201; Key_End aims at the slider's top
        // and stops at the high cut, 2000.
        QTest::addRow("%s low cut one step", page)
            << page << "horizontalSlider_Lcut" << int(Qt::Key_Right) << 201 << 2000;
        QTest::addRow("%s low cut past high cut", page)
            << page << "horizontalSlider_Lcut" << int(Qt::Key_End) << 2000 << 2000;
        // Key_Left steps the high cut to 1999; Key_Home aims at the bottom and stops at the low
        // cut, 200.
        QTest::addRow("%s high cut one step", page)
            << page << "horizontalSlider_Hcut" << int(Qt::Key_Left) << 200 << 1999;
        QTest::addRow("%s high cut past low cut", page)
            << page << "horizontalSlider_Hcut" << int(Qt::Key_Home) << 200 << 200;
    }
}

void TestBandEqPages::cutSliderStopsAtOtherCut()
{
    const BandEqPage &p = open();
    ChannelRecord &rec = AllData::param.channel[p.records[0]];
    QFETCH(QString, slider);
    QFETCH(int, key);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);

    refreshWithCuts(rec, 200, 2000);
    QTest::keyClick(child<QSlider>(slider), Qt::Key(key));

    const bool low = slider.endsWith("Lcut");
    QCOMPARE(rec.lowCut, lowCut);
    QCOMPARE(rec.highCut, highCut);
    // The slider, the field and the chart all end at the clamped value.
    QCOMPARE(child<QSlider>(slider)->value(), low ? lowCut : highCut);
    QCOMPARE(child<QLineEdit>(low ? "lineEdit_LCut" : "lineEdit_HCut")->text(),
        QString("%1Hz").arg(low ? lowCut : highCut));
    QCOMPARE(Chartview::selectIndex, low ? Chartview::HpfHandle : Chartview::LpfHandle);
    const EQ_Data &shownByChart = chart()->eqData();
    QCOMPARE(low ? shownByChart.hpfFreq : shownByChart.lpfFreq, float(low ? lowCut : highCut));
    // One notice for the single key press.
    QCOMPARE(noticeList(*spy), (QList<Notice>{{p.module, low ? LowCutParam : HighCutParam, -1}}));
}

void TestBandEqPages::handleReportsMoveCuts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<int>("highCut");
    QTest::addColumn<int>("slope");
    QTest::addColumn<int>("param"); // 0: ignored

    // Low cut 200, high cut 2000 before each report.
    for (const char *page : CutPairPages) {
        // HpfHandle moves the low cut and LpfHandle the high cut; a handle at the chart's end
        // gives slope 0.
        QTest::addRow("%s high-pass handle moved", page)
            << page << int(Chartview::HpfHandle) << 500 << 500 << 2000 << 6 << int(LowCutParam);
        QTest::addRow("%s high-pass handle at 20 Hz", page)
            << page << int(Chartview::HpfHandle) << 20 << 20 << 2000 << 0 << int(LowCutParam);
        QTest::addRow("%s high-pass handle onto low-pass", page)
            << page << int(Chartview::HpfHandle) << 2000 << 2000 << 2000 << 6 << int(LowCutParam);
        QTest::addRow("%s low-pass handle moved", page)
            << page << int(Chartview::LpfHandle) << 900 << 200 << 900 << 6 << int(HighCutParam);
        QTest::addRow("%s low-pass handle at 20 kHz", page)
            << page << int(Chartview::LpfHandle) << 20000 << 200 << 20000 << 0 << int(HighCutParam);
        // A handle reported onto or past the other cut stops there: the low-pass at 100 ends at
        // the low cut, 200.
        QTest::addRow("%s low-pass handle past high-pass", page)
            << page << int(Chartview::LpfHandle) << 100 << 200 << 200 << 6 << int(HighCutParam);
        // Index 7 is one past the seven music and microphone bands; it and 150 change nothing.
        QTest::addRow("%s band beyond the page", page) << page << 7 << 500 << 200 << 2000 << 6 << 0;
        QTest::addRow("%s unknown index", page) << page << 150 << 500 << 200 << 2000 << 6 << 0;
    }
}

void TestBandEqPages::handleReportsMoveCuts()
{
    const BandEqPage &p = open();
    ChannelRecord &rec = AllData::param.channel[p.records[0]];
    QFETCH(int, index);
    QFETCH(int, freq);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);
    QFETCH(int, slope);
    QFETCH(int, param);

    refreshWithCuts(rec, 200, 2000);
    const QByteArray before = paramImage();
    GEQ_Param report;
    // The test fills in only the index and the frequency.
    report.index = qint16(index);
    report.freq = qint16(freq);
    emit chart()->valueChange(report);

    if (param == 0) {
        QCOMPARE(paramImage(), before);
        QVERIFY(spy->isEmpty());
        return;
    }
    QCOMPARE(rec.lowCut, lowCut);
    QCOMPARE(rec.highCut, highCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), lowCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), highCut);
    QCOMPARE(child<QLineEdit>("lineEdit_LCut")->text(), QString("%1Hz").arg(lowCut));
    QCOMPARE(child<QLineEdit>("lineEdit_HCut")->text(), QString("%1Hz").arg(highCut));
    const EQ_Data &shownByChart = chart()->eqData();
    // Slope of the moved filter: 0 at its chart end, otherwise 6.
    QCOMPARE(param == LowCutParam ? shownByChart.hpfSlope : shownByChart.lpfSlope, slope);
    // A handle held at the other cut is put back there.
    if (lowCut == highCut)
        QCOMPARE(param == LowCutParam ? shownByChart.hpfFreq : shownByChart.lpfFreq, float(lowCut));
    QCOMPARE(noticeList(*spy), (QList<Notice>{{p.module, param, -1}}));
}

void TestBandEqPages::handleDragMovesCut_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("lowBefore");
    QTest::addColumn<int>("highBefore");
    QTest::addColumn<int>("fromHz");
    QTest::addColumn<int>("toHz");
    QTest::addColumn<int>("lowCut"); // near: within 5 %
    QTest::addColumn<int>("highCut");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("steps"); // notices; 0: at least one

    for (const char *page : CutPairPages) {
        QTest::addRow("%s high-pass handle dragged", page)
            << page << 20 << 20000 << 20 << 300 << 300 << 20000 << int(LowCutParam) << 4;
        QTest::addRow("%s low-pass handle dragged", page)
            << page << 20 << 20000 << 20000 << 5000 << 20 << 5000 << int(HighCutParam) << 0;
        // Dragged past the other handle, the cut stops there: 9000 against a high cut of 2000
        // stores about 2000.
        QTest::addRow("%s high-pass handle past low-pass", page)
            << page << 200 << 2000 << 200 << 9000 << 2000 << 2000 << int(LowCutParam) << 0;
        QTest::addRow("%s low-pass handle past high-pass", page)
            << page << 200 << 2000 << 2000 << 50 << 200 << 200 << int(HighCutParam) << 0;
    }
}

// A handle dragged on the chart, each move announced.
void TestBandEqPages::handleDragMovesCut()
{
    const BandEqPage &p = open();
    ChannelRecord &rec = AllData::param.channel[p.records[0]];
    QFETCH(int, lowBefore);
    QFETCH(int, highBefore);
    QFETCH(int, fromHz);
    QFETCH(int, toHz);
    QFETCH(int, lowCut);
    QFETCH(int, highCut);
    QFETCH(int, param);
    QFETCH(int, steps);

    refreshWithCuts(rec, lowBefore, highBefore);
    // The low-pass handle at the chart's right end sits a pixel inside it.
    const QPoint from = chartPoint(chart(), fromHz, 0) - QPoint(fromHz == 20000 ? 1 : 0, 0);
    drag(chart(), from, chartPoint(chart(), toHz, 0));

    // 5 % tolerance, e.g. 15 Hz around 300 but only 1 Hz at 20.
    QVERIFY2(std::abs(rec.lowCut - lowCut) <= lowCut / 20, qPrintable(QString::number(rec.lowCut)));
    QVERIFY2(std::abs(rec.highCut - highCut) <= highCut / 20, qPrintable(QString::number(rec.highCut)));
    // Whatever the drag stored, the sliders and fields must show exactly that.
    QCOMPARE(child<QSlider>("horizontalSlider_Lcut")->value(), rec.lowCut);
    QCOMPARE(child<QSlider>("horizontalSlider_Hcut")->value(), rec.highCut);
    QCOMPARE(child<QLineEdit>("lineEdit_LCut")->text(), QString("%1Hz").arg(rec.lowCut));
    QCOMPARE(child<QLineEdit>("lineEdit_HCut")->text(), QString("%1Hz").arg(rec.highCut));
    const QList<Notice> sent = noticeList(*spy);
    QVERIFY(!sent.isEmpty());
    if (steps)
        QCOMPARE(sent.size(), steps);
    for (const Notice &notice : sent)
        QCOMPARE(notice, (Notice{p.module, param, -1}));
}

// Creates the application and runs every slot once for each of its data rows.
QTEST_MAIN(TestBandEqPages)
#include "tst_bandeqpages.moc"
