/*
 * Tests the effect page, EffectWindows, against the echo and reverb records in AllData::param. Its
 * six bands split into two groups, page bands 0..2 in the echo record and 3..5 in the reverb
 * record, sharing one chart that a press on a group's widget loads; both cut pairs and the 22
 * parameter rows are kept in the echo record. Each case starts from resetEffectRecords and a fresh
 * page from PageFixture, then checks the stored bytes, the chart and the notices seen by the
 * fixture's spy, often building the request for a notice to see which bytes it carries.
 */
#include "Chart/chartview.h"
#include "Show/effectwindows.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/pagefixture.h"
#include "support/scopedcatalogue.h"
#include "widgets/dslider.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <memory>

using TestSupport::paramImage;
using TestSupport::recordFields;
using TestSupport::Notice;
using TestSupport::noticeList;
using TestSupport::typeInto;

namespace {

// Index in AllData::param.channel of the record that holds the echo bands, both cut pairs, the
// shared EQ switch and every parameter row byte.
constexpr int EchoRecord = 2;
// Index of the record that holds the reverb group's bands; the page's cuts and switch are kept in
// the echo record instead.
constexpr int ReverbRecord = 5;

ChannelRecord &echo()
{
    return AllData::param.channel[EchoRecord];
}

ChannelRecord &reverb()
{
    return AllData::param.channel[ReverbRecord];
}

// The two effect records as the tests expect them before each case: the
// groups differ in every band value so a mixed-up group shows.
void resetEffectRecords()
{
    // Start from a default block so nothing a previous case edited survives.
    AllData::param = ParamBlock();
    const int echoFreqs[3] = {200, 1000, 5000};
    const int reverbFreqs[3] = {300, 2000, 8000};
    // Echo bands sit at gain position 90 and Q byte 7, reverb bands at 100 and 20; frequencies
    // differ per band and per group.
    for (int g = 0; g < 3; ++g) {
        echo().gain[g] = 90;
        echo().q[g] = 7;
        echo().freq[g] = echoFreqs[g];
        reverb().gain[g] = 100;
        reverb().q[g] = 20;
        reverb().freq[g] = reverbFreqs[g];
    }
    echo().bandCount = 3;
    reverb().bandCount = 3;
    // The reverb group's cut pair lives in the echo record's second cut fields, 3000..5000; the
    // echo pair is 20..4567, a value whose kilohertz text 4.6KHZ does not read back to it.
    echo().lowCut2 = 3000;
    echo().highCut2 = 5000;
    echo().lowCut = 20;
    echo().highCut = 4567;
}

} // namespace

// Gets page, spy, child() and openPage/closePage from PageFixture; each case runs on a page of its
// own.
class TestEffectWindows : public QObject, public PageFixture<EffectWindows>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bandEditLandsInItsGroup_data();
    void bandEditLandsInItsGroup();
    void pressLoadsGroupIntoChart_data();
    void pressLoadsGroupIntoChart();
    void cutEditClampsAndKeepsPairOrder_data();
    void cutEditClampsAndKeepsPairOrder();
    void cutTextShowsHertzOrKilohertz_data();
    void cutTextShowsHertzOrKilohertz();
    void paramRowStoresItsByte_data();
    void paramRowStoresItsByte();
    void hidesUnusedRows();
    void eqSwitchServesBothGroups();
    void refreshShowsOwnRowsAndEmitsNothing();
    void textsFollowLanguageChange();

private:
    Chartview *chart() { return child<Chartview>("widget_EQ_View"); }
    // A click on a watched widget, as the user starts an edit with the mouse.
    // A slider takes the right button, which does not move it.
    void press(QWidget *w)
    {
        const Qt::MouseButton button = qobject_cast<QAbstractSlider *>(w) ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseClick(w, button, {}, QPoint(2, 2));
    }
};

void TestEffectWindows::init()
{
    // The chart's selected handle is static, so it is reset before each page opens; several cases
    // check it.
    Chartview::selectIndex = -1;
    resetEffectRecords();
    // Parentless page at the given size; init fails when openPage reports failure.
    QVERIFY(openPage(new EffectWindows(nullptr), {1646, 558}));
}

void TestEffectWindows::cleanup()
{
    closePage();
}

void TestEffectWindows::bandEditLandsInItsGroup_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed"); // empty: a click (button) or one Up key (fader)
    QTest::addColumn<int>("band");      // page band 0..5, the notice's index
    QTest::addColumn<QString>("field"); // gain, freq, q or type
    QTest::addColumn<int>("stored");

    // Typed gain is stored as a fader position, 3 dB giving 105 and -3 dB giving 75; Q is stored
    // in tenths with the rest dropped, so 0.75 gives 7.
    QTest::newRow("echo gain") << "lineEdit_gain2"
                               << "3" << 1 << "gain" << 105;
    QTest::newRow("reverb gain") << "lineEdit_gain5"
                                 << "-3dB" << 4 << "gain" << 75;
    QTest::newRow("echo frequency") << "lineEdit_f3"
                                    << "7000" << 2 << "freq" << 7000;
    QTest::newRow("reverb frequency") << "lineEdit_f6"
                                      << "2500Hz" << 5 << "freq" << 2500;
    QTest::newRow("echo Q") << "lineEdit_q1"
                            << "1.3" << 0 << "q" << 13;
    QTest::newRow("reverb Q finer than a tenth") << "lineEdit_q4"
                                                 << "0.75" << 3 << "q" << 7;
    // A fader takes one Up key from its preset, 90 to 91 for echo and 100 to 101 for reverb; a
    // type button is clicked by press() alone.
    QTest::newRow("echo fader") << "verticalSlider_f3"
                                << "" << 2 << "gain" << 91;
    QTest::newRow("reverb fader") << "verticalSlider_f6"
                                  << "" << 5 << "gain" << 101;
    QTest::newRow("echo type") << "toolButton_LS2"
                               << "" << 1 << "type" << 1;
    QTest::newRow("reverb type") << "toolButton_HS4"
                                 << "" << 3 << "type" << 2;
}

void TestEffectWindows::bandEditLandsInItsGroup()
{
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(int, band);
    QFETCH(QString, field);
    QFETCH(int, stored);

    // Page bands 0..2 are the echo group and 3..5 the reverb group; entry is the index inside the
    // group, so band 4 is reverb entry 1.
    const bool echoBand = band < 3;
    const int entry = band % 3;
    ChannelRecord &rec = echoBand ? echo() : reverb();
    // Snapshot of the other group's record, to show the edit did not leak into it.
    const QByteArray otherBefore = recordFields(echoBand ? reverb() : echo());

    QWidget *w = child<QWidget>(widget);
    // The press loads the group into the chart and, for a button, is the edit itself.
    press(w);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        typeInto(edit, typed);
    else if (auto *fader = qobject_cast<DSlider *>(w))
        QTest::keyClick(fader, Qt::Key_Up);

    int value = 0;
    if (field == "gain")
        value = rec.gain[entry];
    else if (field == "freq")
        value = rec.freq[entry];
    else if (field == "q")
        value = rec.q[entry];
    else
        value = rec.type[entry];
    QCOMPARE(value, stored);
    QCOMPARE(recordFields(echoBand ? reverb() : echo()), otherBefore);

    const QList<Notice> sent = noticeList(*spy);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].module, int(EffectModule));
    QCOMPARE(sent[0].param, int(EqBandParam));
    // The notice carries the page band 0..5, not the entry inside the group.
    QCOMPARE(sent[0].index, band);
    // The request built for that notice carries the edited band.
    const QByteArray payload = AllData::buildPayload(EffectModule, EqBandParam, band);
    // Bytes 4, 5 and 6 of the band payload hold the entry's type, gain position and Q byte, so
    // band 4's payload must read reverb entry 1.
    QCOMPARE(int(quint8(payload.at(4))), int(rec.type[entry]));
    QCOMPARE(int(quint8(payload.at(5))), int(rec.gain[entry]));
    QCOMPARE(int(quint8(payload.at(6))), int(rec.q[entry]));

    // The press put the edited group into the chart, which shows the edit.
    const EQ_Data &shown = chart()->eqData();
    // The high-pass corner tells the groups apart: echo shows lowCut and reverb lowCut2, both from
    // the echo record.
    QCOMPARE(shown.hpfFreq, float(echoBand ? echo().lowCut : echo().lowCut2));
    QCOMPARE(shown.freq[entry], float(rec.freq[entry]));
    QCOMPARE(shown.gain[entry], AllData::posToGain(rec.gain[entry]));
    QCOMPARE(shown.type[entry], int(rec.type[entry]));
    // The chart keeps the typed Q, so 0.75 shows as 0.75 while the stored byte is 7.
    if (field == "q")
        QCOMPARE(shown.q[entry], typed.toFloat());
}

void TestEffectWindows::pressLoadsGroupIntoChart_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("echoGroup");
    QTest::addColumn<int>("selected");

    // A band control selects its entry within the group (lineEdit_q5 is band 4, entry 1); a cut
    // control selects the chart's high- or low-pass handle.
    QTest::newRow("reverb Q field") << "lineEdit_q5" << false << 1;
    QTest::newRow("echo gain fader") << "verticalSlider_f1" << true << 0;
    QTest::newRow("reverb type button") << "toolButton_p6" << false << 2;
    QTest::newRow("echo high-cut slider") << "H_Slider_Echo_HCut" << true << int(Chartview::LpfHandle);
    QTest::newRow("reverb low-cut field") << "lineEdit_Rev_LCut_V" << false << int(Chartview::HpfHandle);
    QTest::newRow("echo low-cut field") << "lineEdit_Echo_LCut_V" << true << int(Chartview::HpfHandle);
}

void TestEffectWindows::pressLoadsGroupIntoChart()
{
    QFETCH(QString, widget);
    QFETCH(bool, echoGroup);
    QFETCH(int, selected);

    // Start from the other group, so the press has to switch.
    press(child<QWidget>(echoGroup ? "lineEdit_gain4" : "lineEdit_gain1"));
    press(child<QWidget>(widget));

    const ChannelRecord &group = echoGroup ? echo() : reverb();
    const EQ_Data &shown = chart()->eqData();
    QCOMPARE(shown.bandCount, 3);
    for (int g = 0; g < 3; ++g) {
        QCOMPARE(shown.freq[g], float(group.freq[g]));
        QCOMPARE(shown.gain[g], AllData::posToGain(group.gain[g]));
        // The chart takes Q as the stored byte in tenths: 7 gives 0.7.
        QCOMPARE(shown.q[g], group.q[g] / 10.0f);
    }
    QCOMPARE(shown.hpfFreq, float(echoGroup ? echo().lowCut : echo().lowCut2));
    QCOMPARE(shown.lpfFreq, float(echoGroup ? echo().highCut : echo().highCut2));
    QCOMPARE(shown.hpfSlope, 6);
    QCOMPARE(shown.lpfSlope, 6);
    QCOMPARE(Chartview::selectIndex, selected);

    // A press on the chart itself keeps the group; a refresh reloads it.
    QTest::mouseClick(chart(), Qt::LeftButton, {}, QPoint(5, 5));
    // After the refresh the chart still shows the pressed group, and no handle is selected.
    page->updateFromData();
    QCOMPARE(chart()->eqData().freq[0], float(group.freq[0]));
    QCOMPARE(Chartview::selectIndex, -1);
}

void TestEffectWindows::cutEditClampsAndKeepsPairOrder_data()
{
    QTest::addColumn<int>("cut"); // 0 reverb low, 1 reverb high, 2 echo low, 3 echo high
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("chartCorner"); // -1: the page leaves the chart's corner alone

    // Before each case: reverb 3000..5000, echo 20..4567.
    QTest::newRow("echo low typed") << 2 << "type"
                                    << "500" << 500 << "500HZ" << -1;
    // Typed values are clamped to 20..20000 and then to their pair: a low of 9000 stops at the
    // high 5000, a high of 500 at the low 3000.
    QTest::newRow("reverb high typed above range") << 1 << "type"
                                                   << "30000" << 20000 << "20.0KHZ" << -1;
    QTest::newRow("reverb low typed past its pair") << 0 << "type"
                                                    << "9000" << 5000 << "5.0KHZ" << -1;
    QTest::newRow("reverb high typed below its pair") << 1 << "type"
                                                      << "500" << 3000 << "3.0KHZ" << -1;
    QTest::newRow("echo high typed no number") << 3 << "type"
                                               << "abc" << 4000 << "4.0KHZ" << -1;
    // A k multiplies by 1000; Return on the unedited 4.6KHZ keeps 4567 rather than reading the
    // text back.
    QTest::newRow("echo high typed in kilohertz") << 3 << "type"
                                                  << "4.5k" << 4500 << "4.5KHZ" << -1;
    QTest::newRow("kilohertz text left as shown") << 3 << "finish"
                                                  << "" << 4567 << "4.6KHZ" << -1;
    // The slider keys go to the slider's own ends, held to the pair; the echo low slider stops at
    // 1001.
    QTest::newRow("reverb high slider below its pair") << 1 << "key"
                                                       << "home" << 3000 << "3.0KHZ" << 3000;
    QTest::newRow("reverb low slider past its pair") << 0 << "key"
                                                     << "end" << 5000 << "5.0KHZ" << 5000;
    QTest::newRow("echo low slider to its end") << 2 << "key"
                                                << "end" << 1001 << "1.0KHZ" << 1001;
    // A drag is clamped like the slider: 1500 on the echo high-pass handle becomes 1001, and the
    // reverb handles stop at the other corner.
    QTest::newRow("echo high-pass handle past range") << 2 << "drag"
                                                      << "1500" << 1001 << "1.0KHZ" << 1001;
    QTest::newRow("echo low-pass handle inside range") << 3 << "drag"
                                                       << "9000" << 9000 << "9.0KHZ" << -1;
    QTest::newRow("reverb low-pass handle onto low cut") << 1 << "drag"
                                                         << "2500" << 3000 << "3.0KHZ" << 3000;
    QTest::newRow("reverb high-pass handle past high cut") << 0 << "drag"
                                                           << "6000" << 5000 << "5.0KHZ" << 5000;
    QTest::newRow("reverb high-pass handle at its maximum past high cut") << 0 << "drag"
                                                                          << "8000" << 5000 << "5.0KHZ" << 5000;
}

void TestEffectWindows::cutEditClampsAndKeepsPairOrder()
{
    QFETCH(int, cut);
    QFETCH(QString, action);
    QFETCH(QString, input);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, chartCorner);

    const char *const sliders[4] = {"H_Slider_Rev_LCut", "H_Slider_Rev_HCut", "H_Slider_Echo_LCut",
        "H_Slider_Echo_HCut"};
    const char *const fields[4] = {"lineEdit_Rev_LCut_V", "lineEdit_Rev_HCut_V", "lineEdit_Echo_LCut_V",
        "lineEdit_Echo_HCut_V"};
    // All four cut values live in the echo record, indexed like the sliders and fields.
    qint32 *const values[4] = {&echo().lowCut2, &echo().highCut2, &echo().lowCut, &echo().highCut};
    const int params[4] = {LowCutParam, HighCutParam, EchoLowCutParam, EchoHighCutParam};
    const bool low = cut % 2 == 0;
    // Taken before the edit, for the rows where the chart's corner must stay.
    const float cornerBefore = float(*values[cut]);

    QSlider *slider = child<QSlider>(sliders[cut]);
    QLineEdit *field = child<QLineEdit>(fields[cut]);
    press(field); // shows the cut's group in the chart
    if (action == "type") {
        typeInto(field, input);
    } else if (action == "finish") {
        QTest::keyClick(field, Qt::Key_Return);
    } else if (action == "key") {
        QTest::keyClick(slider, input == "home" ? Qt::Key_Home : Qt::Key_End);
    } else {
        // A drag arrives as the chart's valueChange with the dragged frequency and the handle's
        // index; the other fields stay zero.
        GEQ_Param drag{};
        drag.freq = qint16(input.toInt());
        drag.index = qint16(low ? Chartview::HpfHandle : Chartview::LpfHandle);
        emit chart()->valueChange(drag);
    }

    QCOMPARE(*values[cut], stored);
    QCOMPARE(slider->value(), stored);
    QCOMPARE(field->text(), shown);
    const int lowOfPair = cut < 2 ? echo().lowCut2 : echo().lowCut;
    const int highOfPair = cut < 2 ? echo().highCut2 : echo().highCut;
    // Whatever the input, a pair's low cut never ends above its high cut.
    QVERIFY(lowOfPair <= highOfPair);

    const EQ_Data &chartData = chart()->eqData();
    const float corner = low ? chartData.hpfFreq : chartData.lpfFreq;
    // Typing never moves the chart's corner, slider keys set it, and a drag sets it only when the
    // page clamped the dragged value; otherwise it keeps cornerBefore.
    QCOMPARE(corner, chartCorner < 0 ? cornerBefore : float(chartCorner));

    const QList<Notice> sent = noticeList(*spy);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].module, int(EffectModule));
    QCOMPARE(sent[0].param, params[cut]);
    // Cut notices name no band, so their index is -1.
    QCOMPARE(sent[0].index, -1);
}

void TestEffectWindows::cutTextShowsHertzOrKilohertz_data()
{
    QTest::addColumn<int>("hz");
    QTest::addColumn<QString>("text");
    // Below 1000 the text is whole hertz; from 1000 up it is kilohertz to one decimal, so 1001
    // shows as 1.0KHZ.
    QTest::newRow("20") << 20 << "20HZ";
    QTest::newRow("999") << 999 << "999HZ";
    QTest::newRow("1000") << 1000 << "1.0KHZ";
    QTest::newRow("1001") << 1001 << "1.0KHZ";
    QTest::newRow("4500") << 4500 << "4.5KHZ";
    QTest::newRow("18000") << 18000 << "18.0KHZ";
}

void TestEffectWindows::cutTextShowsHertzOrKilohertz()
{
    QFETCH(int, hz);
    QFETCH(QString, text);
    QCOMPARE(EffectWindows::formatCutFreq(hz), text);
}

namespace {

// The 22 parameter rows: the byte of the echo record each one edits, its own
// field and slider, and the range its slider gives.
struct ParamRow
{
    // Index into the echo record's effectParams; rows are not in byte order, for example row 1
    // edits byte 2 and row 6 byte 1.
    int byte;
    const char *field;
    const char *slider;
    int minimum;
    int maximum;
    // A read-only field ignores typing; its slider still edits the byte.
    bool readOnly;
};

const ParamRow ParamRows[ChannelRecord::EffectParamCount] = {
    {0, "lineEdit_Echo_A_Rep_V", "H_Slider_Echo_A_Rep", 0, 100, false},
    {2, "lineEdit_Echo_A_Dly_V", "H_Slider_Echo_A_Dly", 1, 100, true},
    {4, "lineEdit_Echo_A_Vol_V", "H_Slider_Echo_A_Vol", 0, 100, false},
    {5, "lineEdit_Echo_B_Vol_V", "H_Slider_Echo_B_Vol", 0, 100, false},
    {6, "lineEdit_Echo_B_HCut_V", "H_Slider_Echo_B_HCut", 0, 100, false},
    {7, "lineEdit_Echo_B_LR_V", "H_Slider_Echo_B_LR", 0, 100, false},
    {1, "lineEdit_Echo_B_Rep_V", "H_Slider_Echo_B_Rep", 0, 100, false},
    {3, "lineEdit_Echo_B_Dly_V", "H_Slider_Echo_B_Dly", 0, 100, false},
    {8, "lineEdit_Echo_Cen", "H_Slider_Echo_Cen", 0, 100, false},
    {9, "lineEdit_Echo_Rep_V", "H_Slider_Echo_Rep", 0, 100, false},
    {10, "lineEdit_Echo_Dly_V", "H_Slider_Echo_Dly", 0, 100, true},
    {11, "lineEdit_Echo_Vol_V", "H_Slider_Echo_Vol", 0, 100, false},
    {12, "lineEdit_Rev_Vol_V", "H_Slider_Rev_Vol", 0, 100, false},
    {13, "lineEdit_Rev_1_Time_V", "H_Slider_Rev_1_Time", 0, 100, false},
    {14, "lineEdit_Rev_2_Time_V", "H_Slider_Rev_2_Time", 0, 100, false},
    {15, "lineEdit_Rev_3_Time_V", "H_Slider_Rev_3_Time", 0, 100, false},
    {16, "lineEdit_Rev_Dly_V", "H_Slider_Rev_Dly", 0, 100, false},
    {17, "lineEdit_Rev_HCut1_V", "H_Slider_Rev_HCut1", 0, 100, false},
    {18, "lineEdit_Rev_HCut2_V", "H_Slider_Rev_HCut2", 0, 100, false},
    {19, "lineEdit_Rev_Delay", "H_Slider_Rev_Delay", 0, 100, false},
    {20, "lineEdit_Rev_Vol", "H_Slider_Rev_Vol_2", 0, 5, false},
    {21, "lineEdit_Rev_Speed", "H_Slider_Rev_Speed", 0, 4, false},
};

// Rows 0..8 make the echo block, rows 9..21 the reverb block.
constexpr int EchoRows = 9;

// Every byte starts with a value of its own, so a row that edits, or a
// request that carries, the wrong byte shows.
int presetByte(int byte)
{
    // Preset bytes run from 30 to 51; the test values 60..81 and the small maxima of rows 20 and
    // 21 stay clear of them.
    return 30 + byte;
}

// The block request of a row's group as the unit takes it: rows 0..8 go as
// the echo block, the rest as the reverb block, each in row order, with the
// edited row holding `value` and the others their preset bytes.
QByteArray expectedBlockFrame(int row, int value)
{
    const bool echoRow = row < EchoRows;
    QByteArray payload;
    payload.append(char(EffectModule));
    // 0x21 heads the echo block and 0x22 the reverb block, after the module byte.
    payload.append(char(echoRow ? 0x21 : 0x22));
    for (int r = echoRow ? 0 : EchoRows; r < (echoRow ? EchoRows : ChannelRecord::EffectParamCount); ++r)
        payload.append(char(r == row ? value : presetByte(ParamRows[r].byte)));
    // The length byte is the payload's size before withChecksum: 2 + 9 = 11 for an echo row, 2 +
    // 13 = 15 for a reverb row.
    return TestSupport::hex("BD A5 00") + char(payload.size()) + TestSupport::withChecksum(payload);
}

} // namespace

void TestEffectWindows::paramRowStoresItsByte_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("action"); // "type" into the field, "slide" the slider
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("stored");

    // Each row slid and typed, to values no preset byte holds. A read-only
    // field takes no typing: its byte keeps its preset.
    for (int r = 0; r < ChannelRecord::EffectParamCount; ++r) {
        const ParamRow &row = ParamRows[r];
        // 60 + r for rows that range to 100, one below the maximum otherwise, so every value is
        // new and in range.
        const int value = row.maximum == 100 ? 60 + r : row.maximum - 1;
        QTest::addRow("row %d slid", r) << r << "slide" << QString::number(value) << value;
        QTest::addRow("row %d typed", r) << r << "type" << QString::number(value)
                                         << (row.readOnly ? presetByte(row.byte) : value);
    }
    // Out-of-range or unreadable text is clamped to the row's range: 150 gives 100, x gives 0, and
    // 12 on row 21 gives its maximum 4.
    QTest::newRow("row 0 typed above range") << 0 << "type"
                                             << "150" << 100;
    QTest::newRow("row 4 typed no number") << 4 << "type"
                                           << "x" << 0;
    QTest::newRow("row 21 typed above range") << 21 << "type"
                                              << "12" << 4;
}

void TestEffectWindows::paramRowStoresItsByte()
{
    QFETCH(int, row);
    QFETCH(QString, action);
    QFETCH(QString, input);
    QFETCH(int, stored);
    const ParamRow &spec = ParamRows[row];

    for (int b = 0; b < ChannelRecord::EffectParamCount; ++b)
        echo().effectParams[b] = quint8(presetByte(b));
    // Refresh so fields and sliders show the presets, then clear the spy so only the edit's
    // notices count.
    page->updateFromData();
    spy->clear();
    const QByteArray before = paramImage();

    QLineEdit *field = child<QLineEdit>(spec.field);
    QSlider *slider = child<QSlider>(spec.slider);
    QCOMPARE(field->isReadOnly(), spec.readOnly);
    QCOMPARE(slider->minimum(), spec.minimum);
    QCOMPARE(slider->maximum(), spec.maximum);
    if (action == "slide") {
        // A programmatic setValue is an edit too: it stores and announces once.
        slider->setValue(input.toInt());
    } else if (spec.readOnly) {
        // Raw keys and Return on a read-only field; its byte must keep its preset, yet one notice
        // is still expected.
        QTest::keyClicks(field, input);
        QTest::keyClick(field, Qt::Key_Return);
    } else {
        typeInto(field, input);
    }

    QCOMPARE(int(echo().effectParams[spec.byte]), stored);
    QCOMPARE(field->text(), QString::number(stored));
    // The slider is held to its own range, so row 1's slider never shows below 1.
    QCOMPARE(slider->value(), qBound(spec.minimum, stored, spec.maximum));
    // Nothing but that byte changed.
    echo().effectParams[spec.byte] = quint8(presetByte(spec.byte));
    QCOMPARE(paramImage(), before);
    echo().effectParams[spec.byte] = quint8(stored);

    const QList<Notice> sent = noticeList(*spy);
    QCOMPARE(sent.size(), 1);
    const QByteArray frame = AllData::buildSendPack(sent[0].module, sent[0].param, sent[0].index).frame;
    // Compared as spaced hex so that a mismatch prints readably.
    QCOMPARE(frame.toHex(' '), expectedBlockFrame(row, stored).toHex(' '));

    // Finishing the edit again stores and announces once more.
    if (action == "type") {
        QTest::keyClick(field, Qt::Key_Return);
        // Each Return counts, even with unchanged text: two notices now.
        QCOMPARE(spy->size(), 2);
        QCOMPARE(int(echo().effectParams[spec.byte]), stored);
    }
}

void TestEffectWindows::hidesUnusedRows()
{
    // Only these rows are visible, together with their containers and sliders; the other thirteen
    // are hidden.
    const QList<int> shown{0, 1, 2, 3, 4, 9, 11, 19, 21};
    for (int r = 0; r < ChannelRecord::EffectParamCount; ++r) {
        QLineEdit *field = page->getLineEditObj(r);
        QCOMPARE(field->isVisible(), shown.contains(r));
        QCOMPARE(field->parentWidget()->isVisible(), shown.contains(r));
        QCOMPARE(page->getQSliderParamObj(r)->isVisible(), shown.contains(r));
    }
    for (int i = 0; i < 4; ++i)
        QVERIFY(page->getCutEditObj(i)->isVisible());
    QLineEdit *delay = child<QLineEdit>("lineEdit_Echo_A_Dly_V");
    QVERIFY(delay->isReadOnly());
    QCOMPARE(delay->focusPolicy(), Qt::NoFocus);
    QCOMPARE(child<QSlider>("H_Slider_Echo_A_Dly")->minimum(), 1);
    QCOMPARE(child<QSlider>("H_Slider_Rev_Speed")->maximum(), 4);

    // Hidden rows are refreshed like shown ones.
    echo().effectParams[12] = 66;
    page->updateFromData();
    QCOMPARE(page->getLineEditObj(12)->text(), QString("66"));
    QVERIFY(spy->isEmpty());
}

// One switch for both groups: the echo record's byte, sent in the request of
// band 0, whichever group the chart shows.
void TestEffectWindows::eqSwitchServesBothGroups()
{
    // The chart shows the reverb group first, yet the click writes the echo record's switch and
    // reports band 0, whose payload carries the switch at byte 2.
    press(child<QWidget>("lineEdit_gain4"));
    QTest::mouseClick(child<QToolButton>("toolButton_EqSw"), Qt::LeftButton);
    QCOMPARE(int(echo().eqSwitch), 1);
    QCOMPARE(int(reverb().eqSwitch), 0);
    QCOMPARE(noticeList(*spy), (QList<Notice>{{EffectModule, EqBandParam, 0}}));
    QCOMPARE(int(AllData::buildPayload(EffectModule, EqBandParam, 0).at(2)), 1);
}

// The bands' refresh is the band-EQ pages' own (tst_bandeqpages).
void TestEffectWindows::refreshShowsOwnRowsAndEmitsNothing()
{
    echo().lowCut = 999;
    echo().highCut = 18000;
    // Byte 2 set to 0 shows as 0 in row 1's field while its slider stays at its minimum 1.
    echo().effectParams[2] = 0; // row 1's slider starts at 1
    echo().effectParams[21] = 3;
    const QByteArray before = paramImage();
    page->updateFromData();

    QCOMPARE(child<QLineEdit>("lineEdit_Echo_LCut_V")->text(), QString("999HZ"));
    QCOMPARE(child<QSlider>("H_Slider_Echo_HCut")->value(), 18000);
    // The reverb pair's high cut from resetEffectRecords, 5000 Hz.
    QCOMPARE(child<QLineEdit>("lineEdit_Rev_HCut_V")->text(), QString("5.0KHZ"));
    QCOMPARE(child<QLineEdit>("lineEdit_Echo_A_Dly_V")->text(), QString("0"));
    QCOMPARE(child<QSlider>("H_Slider_Echo_A_Dly")->value(), 1);
    QCOMPARE(child<QLineEdit>("lineEdit_Rev_Speed")->text(), QString("3"));
    // With nothing pressed, the refresh gives the chart the echo group's corner, and no handle is
    // selected.
    QCOMPARE(chart()->eqData().hpfFreq, 999.0f);
    QCOMPARE(Chartview::selectIndex, -1);

    QVERIFY(spy->isEmpty());
    // The refresh neither emits nor changes any stored byte.
    QCOMPARE(paramImage(), before);
}

void TestEffectWindows::textsFollowLanguageChange()
{
    // The page's own texts stand from construction.
    QCOMPARE(child<QLabel>("label_Echo_A_Rep_N")->text(), QString("回声音量"));
    QCOMPARE(child<QLabel>("label_Echo_Rep_N")->text(), QString("混响音量"));
    QCOMPARE(child<QToolButton>("toolButton_EqSw")->text(), QString("EQ-直通"));

    {
        // The English catalogue is installed only for this block.
        ScopedCatalogue english(":/language/en.qm");
        QVERIFY(english.isLoaded());
        QCOMPARE(child<QLabel>("label_Echo_A_Rep_N")->text(), QString("Echo Vol"));
        QCOMPARE(child<QLabel>("label_Echo_A_Vol_N")->text(), QString("Echo Rep"));
        QCOMPARE(child<QLabel>("label_Echo_Rep_N")->text(), QString("REV Vol"));
        QCOMPARE(child<QLabel>("label_Rev_Speed")->text(), QString("Rev MatType"));
        QCOMPARE(child<QLabel>("label_Rev_Vol_2")->text(), QString("Rev Density"));
        QCOMPARE(child<QLabel>("label_Rev_LCut_N")->text(), QString("REV-HP:"));
        QCOMPARE(child<QLabel>("label_Echo_HCut_N")->text(), QString("Echo-LP:"));
        QCOMPARE(child<QLabel>("label_gain_2")->text(), QString("Gain:"));
        QCOMPARE(child<QLabel>("label_Q")->text(), QString("Q:"));
        QCOMPARE(child<QToolButton>("toolButton_reset")->text(), QString("EQ-Reset"));
        QCOMPARE(child<QToolButton>("toolButton_EqSw")->text(), QString("EQ-BYPASS"));
        QCOMPARE(child<QToolButton>("toolButton_LS5")->text(), QString("LS"));
    }
    // Once the block has closed, one pass of the event loop lets the page take its own language
    // back.
    QCoreApplication::processEvents();
    QCOMPARE(child<QLabel>("label_Rev_HCut_N")->text(), QString("混响低通:"));
}

QTEST_MAIN(TestEffectWindows)
#include "tst_effectwindows.moc"
