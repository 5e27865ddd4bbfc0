/*
 * The effect page is a ChannelPage whose six EQ bands span two records: bands 0..2 (the echo
 * group) are stored in the effect record and bands 3..5 (the reverb group) in the reverb record.
 * The single chart shows one group at a time, chosen by echoGroupShown, which a mouse press on any
 * watched band or cut widget switches before the chart is reloaded. The page adds four cut
 * filters, stored in the effect record, and EffectParamCount parameter rows, each editing one byte
 * of effectParams. Sliders reach their handlers through QSignalMapper ids and edits through
 * lambdas; each handler checks handlersEnabled, turns it off while it writes widgets back, then
 * announces the change with emitDataChange. The constructor fills the widget vectors after
 * setupChannel because connectRows, setText, hideUnusedRows and watchGroupWidgets all index them.
 */
#include "Show/effectwindows.h"

#include "share/alldata.h"
#include "share/debugline.h"
#include "share/protocol.h"
#include "ui_effectwindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QSignalMapper>
#include <QSlider>

#include <cmath>

namespace {

// Each group has three bands. The page edits both groups, six bands in all, while the chart shows
// one group's three.
constexpr int GroupBands = 3;
constexpr int PageBands = 2 * GroupBands;
// Parameter rows below this index are announced as the echo block; the rest are announced as the
// reverb block.
constexpr int EchoRows = 9;
// Given unchanged to both the hpfSlope and lpfSlope of eqData, whichever group is shown.
constexpr int CutFilterSlope = 6;

// Cuts 0/1 are the reverb pair, 2/3 the echo pair; an even cut is the low cut.
constexpr int ReverbLowCut = 0;
constexpr int EchoLowCut = 2;
constexpr int CutCount = 4;
// These three tables are indexed by cut number. For example, cut 0 is stored in lowCut2 and
// announced as LowCutParam, while cut 2 is stored in lowCut and announced as EchoLowCutParam.
const int CutParams[CutCount] = {LowCutParam, HighCutParam, EchoLowCutParam, EchoHighCutParam};
qint32 ChannelRecord::*const CutFields[CutCount] = {&ChannelRecord::lowCut2, &ChannelRecord::highCut2,
    &ChannelRecord::lowCut, &ChannelRecord::highCut};
const char *const CutTexts[CutCount] = {QT_TRANSLATE_NOOP("QLabel", "混响高通:"),
    QT_TRANSLATE_NOOP("QLabel", "混响低通:"), QT_TRANSLATE_NOOP("QLabel", "回声高通"),
    QT_TRANSLATE_NOOP("QLabel", "回声低通")};

// Pairs are (0,1) and (2,3). The other cut of cut i is therefore i ^ 1: 2 ^ 1 is 3.
bool isLowCut(int i)
{
    return i % 2 == 0;
}

// One parameter row: its label text, the effectParams byte it edits, and whether its strip and
// slider stay visible.
struct ParamRow
{
    const char *text;
    int byte; // index into ChannelRecord::effectParams
    bool shown;
};

// The form's object names do not describe the rows; the labels do.
const ParamRow ParamRows[ChannelRecord::EffectParamCount] = {
    {QT_TRANSLATE_NOOP("QLabel", "回声音量"), 0, true},
    {QT_TRANSLATE_NOOP("QLabel", "回声延时"), 2, true},
    {QT_TRANSLATE_NOOP("QLabel", "回声次数"), 4, true},
    {QT_TRANSLATE_NOOP("QLabel", "回声左延时"), 5, true},
    {QT_TRANSLATE_NOOP("QLabel", "回声右延时"), 6, true},
    {QT_TRANSLATE_NOOP("QLabel", "回声中置延时"), 7, false},
    {QT_TRANSLATE_NOOP("QLabel", "回声中置音量"), 1, false},
    {QT_TRANSLATE_NOOP("QLabel", "回声干声音量"), 3, false},
    {QT_TRANSLATE_NOOP("QLabel", "回声湿声音量"), 8, false},
    {QT_TRANSLATE_NOOP("QLabel", "混响音量"), 9, true},
    {QT_TRANSLATE_NOOP("QLabel", "混响延时"), 10, false},
    {QT_TRANSLATE_NOOP("QLabel", "混响时间"), 11, true},
    {QT_TRANSLATE_NOOP("QLabel", "混响回声延时"), 12, false},
    {QT_TRANSLATE_NOOP("QLabel", "混响回声音量"), 13, false},
    {QT_TRANSLATE_NOOP("QLabel", "混响回声速度"), 14, false},
    {QT_TRANSLATE_NOOP("QLabel", "混响干声音量"), 15, false},
    {QT_TRANSLATE_NOOP("QLabel", "混响湿声音量"), 16, false},
    {QT_TRANSLATE_NOOP("QLabel", "混响前音量"), 17, false},
    {QT_TRANSLATE_NOOP("QLabel", "混响后音量"), 18, false},
    {QT_TRANSLATE_NOOP("QLabel", "混响高频衰减"), 19, true},
    {QT_TRANSLATE_NOOP("QLabel", "混响深度"), 20, false},
    {QT_TRANSLATE_NOOP("QLabel", "混响类型"), 21, true},
};

// Holds the parameter bytes, all four cuts and the EQ switch read by eventFilter. It is also the
// band record of the echo group.
ChannelRecord &effectRecord()
{
    return AllData::param.channel[ParamBlock::EffectRecord];
}

// Uses the same "QLabel" context as the QT_TRANSLATE_NOOP marks, so the marked texts are looked up
// under it.
QString translated(const char *text)
{
    return QCoreApplication::translate("QLabel", text);
}

// Row or cut widget i; another index logs and falls back to the first.
template<typename T>
T *rowWidget(const QVector<T *> &widgets, int i, const char *lookup)
{
    // The unsigned compare rejects negative indices as well as indices past the end. The fallback
    // first() needs a non-empty vector.
    if (uint(i) < uint(widgets.size()))
        return widgets[i];
    DEBUG_LINE << (QByteArray("EffectWindows::") + lookup + " Error:").constData() << i;
    return widgets.first();
}

} // namespace

EffectWindows::EffectWindows(QWidget *parent)
    : ChannelPage(parent)
    , ui(new Ui_EffectWindows)
{
    ui->setupUi(this);

    ChannelLayout layout;
    layout.module = EffectModule;
    layout.bands = PageBands;
    // Every gain fader move is stored and announced, even a move onto the stored position.
    layout.faderSkipsStoredGain = false;
    setupChannel(layout);

    // The cut vectors follow cut numbering: reverb low, reverb high, echo low, echo high.
    m_cutSliders = {ui->H_Slider_Rev_LCut, ui->H_Slider_Rev_HCut, ui->H_Slider_Echo_LCut, ui->H_Slider_Echo_HCut};
    m_cutEdits = {ui->lineEdit_Rev_LCut_V, ui->lineEdit_Rev_HCut_V, ui->lineEdit_Echo_LCut_V, ui->lineEdit_Echo_HCut_V};
    m_cutLabels = {ui->label_Rev_LCut_N, ui->label_Rev_HCut_N, ui->label_Echo_LCut_N, ui->label_Echo_HCut_N};
    // Entry r of the labels, edits, sliders and strips all belong to ParamRows row r. That shared
    // order is what lets setText and hideUnusedRows work by index.
    m_paramLabels = {ui->label_Echo_A_Rep_N, ui->label_Echo_A_Dly_N, ui->label_Echo_A_Vol_N, ui->label_Echo_B_Vol_N,
        ui->label_Echo_B_HCut_N, ui->label_Echo_B_LR_N, ui->label_Echo_B_Rep_N, ui->label_Echo_B_Dly_N,
        ui->label_Echo_Cen, ui->label_Echo_Rep_N, ui->label_Echo_Dly_N, ui->label_Echo_Vol_N, ui->label_Rev_Vol_N,
        ui->label_Rev_1_Time_N, ui->label_Rev_2_Time_N, ui->label_Rev_3_Time_N, ui->label_Rev_Dly_N,
        ui->label_Rev_HCut1_N, ui->label_Rev_HCut2_N, ui->label_Rev_Delay, ui->label_Rev_Vol_2, ui->label_Rev_Speed};
    m_paramEdits = {ui->lineEdit_Echo_A_Rep_V, ui->lineEdit_Echo_A_Dly_V, ui->lineEdit_Echo_A_Vol_V,
        ui->lineEdit_Echo_B_Vol_V, ui->lineEdit_Echo_B_HCut_V, ui->lineEdit_Echo_B_LR_V, ui->lineEdit_Echo_B_Rep_V,
        ui->lineEdit_Echo_B_Dly_V, ui->lineEdit_Echo_Cen, ui->lineEdit_Echo_Rep_V, ui->lineEdit_Echo_Dly_V,
        ui->lineEdit_Echo_Vol_V, ui->lineEdit_Rev_Vol_V, ui->lineEdit_Rev_1_Time_V, ui->lineEdit_Rev_2_Time_V,
        ui->lineEdit_Rev_3_Time_V, ui->lineEdit_Rev_Dly_V, ui->lineEdit_Rev_HCut1_V, ui->lineEdit_Rev_HCut2_V,
        ui->lineEdit_Rev_Delay, ui->lineEdit_Rev_Vol, ui->lineEdit_Rev_Speed};
    m_paramSliders = {ui->H_Slider_Echo_A_Rep, ui->H_Slider_Echo_A_Dly, ui->H_Slider_Echo_A_Vol,
        ui->H_Slider_Echo_B_Vol, ui->H_Slider_Echo_B_HCut, ui->H_Slider_Echo_B_LR, ui->H_Slider_Echo_B_Rep,
        ui->H_Slider_Echo_B_Dly, ui->H_Slider_Echo_Cen, ui->H_Slider_Echo_Rep, ui->H_Slider_Echo_Dly,
        ui->H_Slider_Echo_Vol, ui->H_Slider_Rev_Vol, ui->H_Slider_Rev_1_Time, ui->H_Slider_Rev_2_Time,
        ui->H_Slider_Rev_3_Time, ui->H_Slider_Rev_Dly, ui->H_Slider_Rev_HCut1, ui->H_Slider_Rev_HCut2,
        ui->H_Slider_Rev_Delay, ui->H_Slider_Rev_Vol_2, ui->H_Slider_Rev_Speed};
    m_paramStrips = {ui->widget_17, ui->widget_18, ui->widget_19, ui->widget_20, ui->widget_21, ui->widget_22,
        ui->widget_23, ui->widget_24, ui->widget_25, ui->widget_2, ui->widget_3, ui->widget_5, ui->widget_6,
        ui->widget_7, ui->widget_8, ui->widget_9, ui->widget_10, ui->widget_11, ui->widget_12, ui->widget_29,
        ui->widget_28, ui->widget_27};

    // Both mappers are parented to the page, and connectRows needs them to exist before it runs.
    cutMapper = new QSignalMapper(this);
    paramMapper = new QSignalMapper(this);
    connectRows();
    setText();
    hideUnusedRows();
    watchGroupWidgets();
}

EffectWindows::~EffectWindows()
{
    releaseFocus();
    delete ui;
}

void EffectWindows::mapSlider(QSlider *slider, QSignalMapper *mapper, int id)
{
    // valueChanged also fires on a programmatic setValue. The mapped slots therefore rely on
    // handlersEnabled being off during refreshes and write-backs.
    mapper->setMapping(slider, id);
    connect(slider, &QSlider::valueChanged, mapper, qOverload<>(&QSignalMapper::map));
}

void EffectWindows::connectRows()
{
    for (int i = 0; i < CutCount; ++i) {
        mapSlider(getQSliderCutObj(i), cutMapper, i);
        QLineEdit *edit = getCutEditObj(i);
        // A direct connection with the edit as context: the lambda runs inside editingFinished
        // itself and is dropped when the edit is destroyed.
        connect(
            edit, &QLineEdit::editingFinished, edit, [this, i] { onCutEditValue(i); }, Qt::DirectConnection);
    }
    for (int r = 0; r < ChannelRecord::EffectParamCount; ++r) {
        mapSlider(getQSliderParamObj(r), paramMapper, r);
        QLineEdit *edit = getLineEditObj(r);
        connect(
            edit, &QLineEdit::editingFinished, edit, [this, r] { onLineEditValue(r); }, Qt::DirectConnection);
    }
    // mappedInt carries the id given in mapSlider: a cut number for cutMapper, a parameter row for
    // paramMapper.
    connect(cutMapper, &QSignalMapper::mappedInt, this, &EffectWindows::all_Slider_Cut_slot);
    connect(paramMapper, &QSignalMapper::mappedInt, this, &EffectWindows::all_Slider_Param_slot);
}

void EffectWindows::hideUnusedRows()
{
    // A hidden row keeps its byte. refreshOwnRows still refreshes it, and its hidden slider stays
    // connected.
    for (int r = 0; r < ChannelRecord::EffectParamCount; ++r) {
        if (!ParamRows[r].shown) {
            m_paramStrips[r]->hide();
            m_paramSliders[r]->hide();
        }
    }
}

void EffectWindows::watch(QObject *widget, bool echoGroup, int chartIndex)
{
    m_watched.insert(widget, Watched{echoGroup, chartIndex});
    widget->installEventFilter(this);
}

void EffectWindows::watchGroupWidgets()
{
    // Each band widget records its group and its chart band. For example, page band 4 is in the
    // reverb group at chart entry 1, and owns type buttons 12..14.
    for (int b = 0; b < PageBands; ++b) {
        const bool echo = b < GroupBands;
        const int entry = bandEntry(b);
        watch(numToLineEdit_G(b), echo, entry);
        watch(numToLineEdit_Q(b), echo, entry);
        watch(numToLineEdit_F(b), echo, entry);
        watch(numToSlider_G(b), echo, entry);
        for (int t = 0; t < 3; ++t)
            watch(numToToolBtn_S(3 * b + t), echo, entry);
    }
    for (int i = 0; i < CutCount; ++i) {
        const bool echo = i >= EchoLowCut;
        // A cut widget selects the chart's HPF handle for a low cut and its LPF handle for a high
        // cut, not a band index.
        const int handle = isLowCut(i) ? Chartview::HpfHandle : Chartview::LpfHandle;
        watch(getQSliderCutObj(i), echo, handle);
        watch(getCutEditObj(i), echo, handle);
    }
}

// A widget that was never watched gives chart index 0.
int EffectWindows::bandOfWidget(QObject *watched) const
{
    const auto it = m_watched.constFind(watched);
    return it == m_watched.constEnd() ? 0 : it->chartIndex;
}

// A press on a band or cut widget shows that widget's group in the chart
// before the widget handles the press itself.
bool EffectWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto it = m_watched.constFind(watched);
        if (it != m_watched.constEnd()) {
            // The group is switched first so that loadChartData, and the selection below, read the
            // new group's record and cuts.
            echoGroupShown = it->echoGroup;
            loadChartData();
            // For both groups, the chart's EQ is enabled when the effect record's eqSwitch is 0.
            chart()->setEqEnabled(effectRecord().eqSwitch == 0);
            chart()->setEqData(eqData);
            chart()->setSelectIndex(bandOfWidget(watched));
        }
    }
    // Every event, including the handled press, is passed on to ChannelPage::eventFilter rather
    // than consumed here.
    return ChannelPage::eventFilter(watched, event);
}

ChannelRecord &EffectWindows::bandRecord(int band) const
{
    // Bands 0..2 live in the effect record and bands 3..5 in the reverb record.
    return AllData::param.channel[band < GroupBands ? ParamBlock::EffectRecord : ParamBlock::ReverbRecord];
}

int EffectWindows::bandEntry(int band) const
{
    // Both groups store their bands at entries 0..2 of their own record, so band 5 is entry 2.
    return band % GroupBands;
}

int EffectWindows::chartBandToPage(int index) const
{
    // With the reverb group shown, chart band 1 is page band 4. Chart indices outside 0..2, such
    // as the filter handles, map to no band.
    if (index < 0 || index >= GroupBands)
        return -1;
    return echoGroupShown ? index : index + GroupBands;
}

// The group echoGroupShown names: its handles, limits, corners and bands.
void EffectWindows::loadChartData()
{
    Chartview *view = chart();
    view->setFilterSelectable(true);
    view->setLpfVisible(true);
    view->setHpfVisible(true);
    // The HPF range spans the whole chart. The group's cut sliders below supply the limits
    // actually passed for both handles.
    view->setHpfRange(ChartMinFreq, ChartMaxFreq);
    const int lowCut = echoGroupShown ? EchoLowCut : ReverbLowCut;
    const QSlider *low = getQSliderCutObj(lowCut);
    const QSlider *high = getQSliderCutObj(lowCut + 1);
    // Uses the slider ranges of the shown group's low and high cut, so the handles get the same
    // limits as the sliders.
    view->setFilterLimits(low->minimum(), low->maximum(), high->minimum(), high->maximum());
    view->setFilterLimitsEnabled(true);

    eqData.hpfSlope = CutFilterSlope;
    eqData.lpfSlope = CutFilterSlope;
    // Both groups take their corners from the effect record: cuts 0 and 1 for reverb, cuts 2 and 3
    // for echo.
    eqData.hpfFreq = float(cutValue(lowCut));
    eqData.lpfFreq = float(cutValue(lowCut + 1));

    // bandRecord(0) is the effect record and bandRecord(GroupBands) is the reverb record.
    const ChannelRecord &rec = bandRecord(echoGroupShown ? 0 : GroupBands);
    // A stored bandCount outside 0..MaxBands is clamped so the loop stays inside the arrays.
    // eqData entries past it keep their earlier values, but bandCount hides them.
    const int bands = qBound(0, rec.bandCount, ChannelRecord::MaxBands);
    for (int g = 0; g < bands; ++g) {
        eqData.gain[g] = AllData::posToGain(rec.gain[g]);
        // Q is stored in tenths, so a stored 7 becomes 0.7.
        eqData.q[g] = rec.q[g] / 10.0f;
        eqData.freq[g] = float(rec.freq[g]);
        eqData.type[g] = rec.type[g];
        if (echoGroupShown)
            DEBUG_LINE << "经过" << g << eqData.gain[g] << eqData.q[g] << eqData.freq[g] << eqData.type[g];
    }
    eqData.bandCount = bands;
}

void EffectWindows::refreshOwnRows()
{
    // showCut and setParamSlider call setValue, which fires the mapped slots. Those slots return
    // at once because this refresh runs with the guard off.
    for (int i = 0; i < CutCount; ++i)
        showCut(i);
    for (int r = 0; r < ChannelRecord::EffectParamCount; ++r) {
        setParamText(r);
        setParamSlider(r);
    }
}

void EffectWindows::setText()
{
    setChannelTexts();
    ui->label_gain_2->setText(translated("增益："));
    ui->label_type_2->setText(translated("类型："));
    ui->label_freq_2->setText(translated("频率："));
    ui->label_Q_2->setText(translated("Q值："));
    for (int r = 0; r < ChannelRecord::EffectParamCount; ++r)
        m_paramLabels[r]->setText(translated(ParamRows[r].text));
    for (int i = 0; i < CutCount; ++i)
        m_cutLabels[i]->setText(translated(CutTexts[i]));
}

QSlider *EffectWindows::getQSliderCutObj(int i) const
{
    return rowWidget(m_cutSliders, i, "getQSliderCutObj");
}

QLineEdit *EffectWindows::getCutEditObj(int i) const
{
    return rowWidget(m_cutEdits, i, "getCutEditObj");
}

QLineEdit *EffectWindows::getLineEditObj(int r) const
{
    return rowWidget(m_paramEdits, r, "getLineEditObj");
}

QSlider *EffectWindows::getQSliderParamObj(int r) const
{
    return rowWidget(m_paramSliders, r, "getQSliderParamObj");
}

// ---- parameter rows --------------------------------------------------------

quint8 &EffectWindows::paramByte(int r) const
{
    // The row's ParamRows byte, not the row number, picks the byte. For example, row 1 edits
    // effectParams[2].
    return effectRecord().effectParams[ParamRows[r].byte];
}

void EffectWindows::setParamText(int r)
{
    getLineEditObj(r)->setText(QStringLiteral("%1").arg(uint(paramByte(r))));
}

void EffectWindows::setParamSlider(int r)
{
    // setValue clamps the byte to the slider's range and emits valueChanged only if the position
    // changes.
    getQSliderParamObj(r)->setValue(paramByte(r));
}

void EffectWindows::all_Slider_Param_slot(int r)
{
    // With the guard off the event is a refresh or a handler's own write-back. A row id outside
    // the table is ignored.
    if (!handlersEnabled || uint(r) >= uint(ChannelRecord::EffectParamCount))
        return;
    // The slider position is stored truncated to one byte.
    paramByte(r) = quint8(getQSliderParamObj(r)->value());
    // Row 8 announces the echo block and row 9 the reverb block. The parameter is the whole block,
    // with index -1.
    emitDataChange(EffectModule, r < EchoRows ? EchoBlockParam : ReverbBlockParam, -1);
    setParamText(r);
}

void EffectWindows::onLineEditValue(int r)
{
    if (!handlersEnabled || uint(r) >= uint(ChannelRecord::EffectParamCount))
        return;
    const QSlider *slider = getQSliderParamObj(r);
    // The typed value is clamped to the slider's range. Text with no integer reads as 0 and so
    // becomes the slider's minimum.
    const int value = qBound(slider->minimum(), typedInt(getLineEditObj(r)), slider->maximum());
    DEBUG_LINE << "测试数据" << r << value;
    paramByte(r) = quint8(value);
    {
        // The guard stays off while writing back, so the valueChanged from setParamSlider does not
        // store and announce a second time.
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        setParamSlider(r);
        setParamText(r);
    }
    emitDataChange(EffectModule, r < EchoRows ? EchoBlockParam : ReverbBlockParam, -1);
}

// ---- cut filters -----------------------------------------------------------

QString EffectWindows::formatCutFreq(int hz)
{
    // Below 1000 Hz the value is shown in whole hertz, otherwise in kilohertz to one decimal. For
    // example, 999 gives "999HZ", 4500 gives "4.5KHZ" and 12000 gives "12.0KHZ".
    if (hz < 1000)
        return QString::number(hz) + QStringLiteral("HZ");
    return QString::number(double(float(hz) / 1000.0f), 'f', 1) + QStringLiteral("KHZ");
}

qint32 &EffectWindows::cutValue(int i) const
{
    // The pointer to member picks cut i's field in the effect record.
    return effectRecord().*CutFields[i];
}

// Stores cut i within its slider's range and at or on the right side of the
// other cut of its pair; returns the stored value.
int EffectWindows::storeCut(int i, int hz)
{
    const QSlider *slider = getQSliderCutObj(i);
    const int inRange = qBound(slider->minimum(), hz, slider->maximum());
    const int other = cutValue(i ^ 1);
    // For example, typing 9000 for the echo low cut while the echo high cut is at 8000 stores
    // 8000, assuming the slider accepts 9000. A low cut never ends above its high cut, and a high
    // cut never ends below its low cut.
    cutValue(i) = isLowCut(i) ? qMin(inRange, other) : qMax(inRange, other);
    return cutValue(i);
}

void EffectWindows::showCut(int i)
{
    // setValue fires the cut mapper, so each caller holds the guard off around this call.
    getQSliderCutObj(i)->setValue(cutValue(i));
    getCutEditObj(i)->setText(formatCutFreq(cutValue(i)));
}

// Whole hertz as typed. The field shows cuts from 1000 Hz in kilohertz; that
// text left as shown reads back as the stored cut, and an edited kilohertz
// text ("4.5k") as its hertz.
int EffectWindows::typedCut(int i) const
{
    const QLineEdit *edit = getCutEditObj(i);
    const QString text = edit->text();
    if (text == formatCutFreq(cutValue(i)))
        return cutValue(i);
    bool ok = false;
    const QString number = AllData::filterNumber(text);
    // Filtered text that reads as a decimal integer is taken as whole hertz.
    const int hz = number.toInt(&ok, 10);
    if (ok)
        return hz;
    // Text containing a k that is not an integer is read as kilohertz: multiplied by 1000, clamped
    // to 0..ChartMaxFreq and rounded.
    if (text.contains(QLatin1Char('k'), Qt::CaseInsensitive)) {
        const double khz = number.toDouble(&ok);
        if (ok && std::isfinite(khz))
            return int(std::lround(qBound(0.0, khz * 1000.0, double(ChartMaxFreq))));
    }
    // Any other text gives 0. storeCut then raises that to the slider's minimum, and for a high
    // cut no lower than its low cut.
    return 0;
}

void EffectWindows::all_Slider_Cut_slot(int i)
{
    if (!handlersEnabled || uint(i) >= uint(CutCount))
        return;
    // The position is read before the guard drops. storeCut may move it back inside the pair's
    // order, and showCut then resets the slider to the stored value.
    const int position = getQSliderCutObj(i)->value();
    const QScopedValueRollback<bool> quiet(handlersEnabled, false);
    const int stored = storeCut(i, position);
    showCut(i);
    // The matching handle is selected before it is moved. setFilterFreq takes 0 for the high-pass
    // and 1 for the low-pass.
    chart()->setSelectIndex(isLowCut(i) ? Chartview::HpfHandle : Chartview::LpfHandle);
    chart()->setFilterFreq(isLowCut(i) ? 0 : 1, stored);
    emitDataChange(EffectModule, CutParams[i], -1);
}

void EffectWindows::onCutEditValue(int i)
{
    if (!handlersEnabled || uint(i) >= uint(CutCount))
        return;
    const int hz = typedCut(i);
    const QScopedValueRollback<bool> quiet(handlersEnabled, false);
    // The chart handle is not moved here. The chart picks up the stored cut the next time
    // loadChartData runs.
    storeCut(i, hz);
    showCut(i);
    emitDataChange(EffectModule, CutParams[i], -1);
}

void EffectWindows::ownFilterHandleMoved(int index, int hz)
{
    // The handle maps to a cut of the shown group. For example, the LPF handle with the reverb
    // group shown is cut 1, and with the echo group shown it is cut 3.
    const int i = (echoGroupShown ? EchoLowCut : ReverbLowCut) + (index == Chartview::LpfHandle ? 1 : 0);
    const int stored = storeCut(i, hz);
    // The handle is put back at the stored value only when the range or pair rule changed the
    // dragged value.
    if (stored != hz) {
        chart()->setSelectIndex(index);
        chart()->setFilterFreq(index == Chartview::HpfHandle ? 0 : 1, stored);
    }
    {
        // Quiet so the slider setValue inside showCut does not run all_Slider_Cut_slot and
        // announce a second time.
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        showCut(i);
    }
    emitDataChange(EffectModule, CutParams[i], -1);
}
