/*
 * Shared machinery for a channel's EQ page: band edits, gain faders, type buttons, the chart, the
 * EQ switch, optional low and high cuts and the level rows. setupChannel must follow setupUi,
 * because it finds the widgets by object name and then wires them. Each handler writes bytes of a
 * ChannelRecord in AllData::param, updates its widgets and the chart, and emits sigDataChange with
 * the module, a parameter id and a band or -1. Chart drags come back through EQ_ValueChange, and
 * updateFromData reloads every widget from the record. The handlersEnabled flag stops the signals
 * raised by these programmatic widget updates from writing back or emitting twice.
 */
#include "Show/channelpage.h"

#include "share/alldata.h"
#include "share/debugline.h"
#include "share/protocol.h"
#include "widgets/dslider.h"
#include "widgets/switchbutton.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace {

// Slope values sent to the chart: 0 turns a cut off, and 6 is used for any cut away from its end
// stop.
constexpr int NoFilterSlope = 0;
constexpr int CutFilterSlope = 6;
// Upper bound of every level row; levels are kept in 0..80.
constexpr int MaxLevel = 80;

// The chosen and idle type styles differ only in the background alpha, 255 against 100.
const char *const ChosenTypeStyle =
    "QToolButton{    background-color: rgb(138, 177, 62 , 255);    border: 0px;    border-radius:5px;}";
const char *const IdleTypeStyle =
    "QToolButton{    background-color: rgb(138, 177, 62 , 100);    border: 0px;    border-radius:5px;}";
// Applied when eqSwitch is 1; any other value gets the off style.
const char *const BypassOnStyle =
    "QToolButton {    border:1px solid rgb(41, 41, 252);    border-radius:2px;    background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(199, 199, 252, 255), stop:0.460674 "
    "rgba(132, 132, 248, 255), stop:0.47191 rgba(93, 93, 247, 255), stop:1 rgba(196, 196, 252, 255));}"
    "QToolButton:hover {    border-radius:2px;    background-color: qlineargradient(spread:pad, x1:0, y1:0, "
    "x2:0, y2:1, stop:0 rgba(204, 204, 255, 255), stop:0.460674 rgba(145, 145, 255, 255), stop:0.47191 "
    "rgba(105, 105, 255, 255), stop:1 rgba(202, 202, 255, 255));}";
const char *const BypassOffStyle =
    "QToolButton {    border:1px solid rgb(184, 183, 201);    border-radius:2px;    background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(229, 229, 236, 255), stop:0.460674 "
    "rgba(203, 202, 216, 255), stop:0.47191 rgba(184, 183, 201, 255), stop:1 rgba(229, 229, 236, 255));}"
    "QToolButton:hover{    border-radius:2px;    background-color: qlineargradient(spread:pad, x1:0, y1:0, "
    "x2:0, y2:1, stop:0 rgba(247, 247, 255, 255), stop:0.460674 rgba(203, 202, 216, 255), stop:0.47191 "
    "rgba(184, 183, 201, 255), stop:1 rgba(247, 247, 255, 255));}";

// A typed number after the filter; text that does not read as one counts as 0.
float typedFloat(const QLineEdit *edit)
{
    bool ok = false;
    const float value = AllData::filterNumber(edit->text()).toFloat(&ok);
    // A value that is not finite counts as 0 as well, so the gain and Q limits only ever see
    // finite numbers.
    return ok && std::isfinite(value) ? value : 0.0f;
}

// Q × 10 as a real number, snapped to the whole tenth it stands for when the
// decimal text of a one-decimal Q is held a little off it in binary.
double tenthsOf(float q)
{
    // Example: 1.3f is held as 1.2999999523, so tenths is 12.9999995; that lies within 1e-3 of 13,
    // so 13 is returned. For 1.25 the tenths stay 12.5.
    const double tenths = 10.0 * double(q);
    const double nearest = std::round(tenths);
    return std::fabs(tenths - nearest) < 1e-3 ? nearest : tenths;
}

// The stored Q byte of a Q: its tenths, finer fractions dropped.
quint8 storedQ(float q)
{
    // Example: 1.25 gives 12 and 25 is first bounded to 20, giving 200, so stored bytes run from 4
    // to 200.
    return quint8(std::trunc(tenthsOf(qBound(0.4f, q, 20.0f))));
}

int filterSlope(int hz, int endStop)
{
    // A cut sitting at its end stop is off. For example, a low cut equal to ChartMinFreq gets
    // slope 0.
    return hz == endStop ? NoFilterSlope : CutFilterSlope;
}

} // namespace

// Text that does not read as a decimal integer after filterNumber counts as 0; the callers'
// frequency limits then bound it.
int ChannelPage::typedInt(const QLineEdit *edit)
{
    bool ok = false;
    const int value = AllData::filterNumber(edit->text()).toInt(&ok, 10);
    return ok ? value : 0;
}

ChannelPage::ChannelPage(QWidget *parent)
    : QWidget(parent)
{
}

void ChannelPage::releaseFocus()
{
    // The flag is left off for good, so this belongs only to teardown. Clearing focus can make a
    // QLineEdit emit editingFinished, and that then reaches handlers that return at once.
    handlersEnabled = false;
    QWidget *focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused))
        focused->clearFocus();
}

// Per band the widgets are appended in a fixed order, and each band adds three type buttons (p,
// LS, HS), so button n belongs to band n / 3 with type n % 3.
void ChannelPage::setupChannel(const ChannelLayout &layout)
{
    m_layout = layout;
    for (int n = 1; n <= m_layout.bands; ++n) {
        m_gainEdits.append(findChild<QLineEdit *>(QStringLiteral("lineEdit_gain%1").arg(n)));
        m_freqEdits.append(findChild<QLineEdit *>(QStringLiteral("lineEdit_f%1").arg(n)));
        m_qEdits.append(findChild<QLineEdit *>(QStringLiteral("lineEdit_q%1").arg(n)));
        m_faders.append(findChild<DSlider *>(QStringLiteral("verticalSlider_f%1").arg(n)));
        m_typeButtons.append(findChild<QToolButton *>(QStringLiteral("toolButton_p%1").arg(n)));
        m_typeButtons.append(findChild<QToolButton *>(QStringLiteral("toolButton_LS%1").arg(n)));
        m_typeButtons.append(findChild<QToolButton *>(QStringLiteral("toolButton_HS%1").arg(n)));
    }
    m_chart = findChild<Chartview *>(QStringLiteral("widget_EQ_View"));
    m_eqSwitchButton = findChild<QToolButton *>(QStringLiteral("toolButton_EqSw"));
    m_phaseSwitch = findChild<SwitchButton *>(QStringLiteral("widget_Switch"));

    // The ranges are set before any connection exists, so a value clamped by setRange reaches no
    // handler.
    setupGainScales();
    handlersEnabled = true;
    // -1 means no band is selected.
    selectedBand = -1;
    if (m_phaseSwitch)
        m_phaseSwitch->setText(m_layout.phaseOffText, m_layout.phaseOnText);
    // Connecting comes last, once every widget list and the flag are ready.
    connectControls();
}

void ChannelPage::setupGainScales()
{
    // Fader positions run 0..180, and the ticks mark every 30 positions as 6 dB, with 90 as 0 dB.
    const QVector<int> values{180, 150, 120, 90, 60, 30, 0};
    const QVector<QString> labels{"18", "12", "6", "0", "-6", "-12", "-18"};
    for (DSlider *fader : qAsConst(m_faders)) {
        fader->setRange(0, 180);
        fader->tickValues = values;
        fader->tickLabels = labels;
    }
}

void ChannelPage::connectControls()
{
    for (int b = 0; b < m_layout.bands; ++b) {
        QLineEdit *gain = numToLineEdit_G(b);
        QLineEdit *freq = numToLineEdit_F(b);
        QLineEdit *q = numToLineEdit_Q(b);
        DSlider *fader = numToSlider_G(b);
        // Each lambda captures its band index and uses the widget itself as context, so the
        // connection goes away with that widget.
        connect(
            gain, &QLineEdit::editingFinished, gain, [this, b] { onLineFinished_G(b); }, Qt::DirectConnection);
        connect(
            freq, &QLineEdit::editingFinished, freq, [this, b] { onLineFinished_F(b); }, Qt::DirectConnection);
        connect(
            q, &QLineEdit::editingFinished, q, [this, b] { onLineFinished_Q(b); }, Qt::DirectConnection);
        connect(
            fader, &QAbstractSlider::valueChanged, fader, [this, b] { onSliderMoved_G(b); }, Qt::DirectConnection);
    }
    // The button index n captured here is band * 3 + type, which onToolBtnClicked_S splits again.
    for (int n = 0; n < m_typeButtons.size(); ++n) {
        QToolButton *button = numToToolBtn_S(n);
        connect(
            button, &QToolButton::clicked, button, [this, n] { onToolBtnClicked_S(n); }, Qt::DirectConnection);
    }
    if (m_phaseSwitch)
        connect(m_phaseSwitch, &SwitchButton::checkedChanged, this, &ChannelPage::CheckedChanged_slot);
    connect(m_chart, &Chartview::valueChange, this, &ChannelPage::EQ_ValueChange);
    connect(m_chart, &Chartview::selectChang, this, &ChannelPage::onSelectChang);
}

ChannelRecord &ChannelPage::record() const
{
    // Modules are 1-based: module 4 reads channel[3].
    return AllData::param.channel[m_layout.module - 1];
}

ChannelRecord &ChannelPage::bandRecord(int) const
{
    // By default band b is entry b of the page's own record.
    return record();
}

int ChannelPage::bandEntry(int band) const
{
    return band;
}

int ChannelPage::chartBandToPage(int index) const
{
    // Chart indices outside the page's bands, including the filter handles, map to -1.
    return index >= 0 && index < m_layout.bands ? index : -1;
}

void ChannelPage::ownFilterHandleMoved(int, int)
{
}

void ChannelPage::emitDataChange(int module, int param, int index)
{
    // Non-band parameters pass -1 as the index.
    emit sigDataChange(MessageCtl{qint16(module), qint8(param), index, {}});
}

template<typename T>
T *ChannelPage::bandWidget(const QVector<T *> &widgets, int num, const char *lookup) const
{
    // The unsigned compare also rejects negative indices; any index that fails is logged and
    // answered with the first widget of the list.
    if (uint(num) < uint(widgets.size()))
        return widgets[num];
    const QByteArray error = QByteArray(metaObject()->className()) + "::" + lookup + " Error:";
    DEBUG_LINE << error.constData() << num;
    return widgets.first();
}

QLineEdit *ChannelPage::numToLineEdit_G(int num) const
{
    return bandWidget(m_gainEdits, num, "numToLineEdit_G");
}

QLineEdit *ChannelPage::numToLineEdit_F(int num) const
{
    return bandWidget(m_freqEdits, num, "numToLineEdit_F");
}

QLineEdit *ChannelPage::numToLineEdit_Q(int num) const
{
    return bandWidget(m_qEdits, num, "numToLineEdit_Q");
}

DSlider *ChannelPage::numToSlider_G(int num) const
{
    return bandWidget(m_faders, num, "numToSlider_G");
}

QToolButton *ChannelPage::numToToolBtn_S(int num) const
{
    return bandWidget(m_typeButtons, num, "numToToolBtn_S");
}

void ChannelPage::setGainText(int band, float dB)
{
    // Examples: 3.5 shows "+3.5dB", 0 shows "+0.0dB" and -6 shows "-6.0dB".
    const QString sign = dB >= 0 ? QStringLiteral("+") : QString();
    numToLineEdit_G(band)->setText(sign + QString::number(double(dB), 'f', 1) + QStringLiteral("dB"));
}

void ChannelPage::setFreqText(int band, int hz)
{
    numToLineEdit_F(band)->setText(QString::number(hz) + QStringLiteral("Hz"));
}

void ChannelPage::setQText(int band, float q)
{
    // Up to six significant digits, so 1.3 shows "1.3" and 1.25 shows "1.25".
    numToLineEdit_Q(band)->setText(QString::number(double(q), 'g', 6));
}

void ChannelPage::setLCutText(int hz)
{
    // Only usable on a layout that has cut edits.
    m_layout.lowCutEdit->setText(QString::number(hz) + QStringLiteral("Hz"));
}

void ChannelPage::setHCutText(int hz)
{
    m_layout.highCutEdit->setText(QString::number(hz) + QStringLiteral("Hz"));
}

void ChannelPage::setEqSwitchStyle(int on)
{
    m_eqSwitchButton->setStyleSheet(QString::fromLatin1(on == 1 ? BypassOnStyle : BypassOffStyle));
}

// A band handler reached with a band the page does not edit leaves the image
// alone: the record's arrays are indexed by it.
void ChannelPage::onLineFinished_G(int num)
{
    if (!handlersEnabled || uint(num) >= uint(m_layout.bands))
        return;
    QLineEdit *edit = numToLineEdit_G(num);
    DEBUG_LINE << "测试数据" << edit->text();
    const float gain = AllData::limitGain(typedFloat(edit));
    const int entry = bandEntry(num);
    // The band is marked selected even when its value has not changed, so a later chart selection
    // report for it is not echoed back.
    selectedBand = entry;
    const int position = AllData::gainToPos(gain);
    ChannelRecord &rec = bandRecord(num);
    // An unchanged stored position sends no message.
    if (rec.gain[entry] == position)
        return;
    {
        // The flag is off until the end of this block, so the fader's valueChanged reaches
        // onSliderMoved_G and returns there without storing or emitting a second time.
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        rec.gain[entry] = quint8(position);
        setGainText(num, gain);
        numToSlider_G(num)->setValue(position);
    }
    m_chart->setSelectIndex(entry);
    m_chart->setGain(gain);
    // The message carries the page band, while the record was written at its entry.
    emitDataChange(module(), EqBandParam, num);
}

void ChannelPage::onLineFinished_F(int num)
{
    if (!handlersEnabled || uint(num) >= uint(m_layout.bands))
        return;
    const int hz = AllData::limitFreq(typedInt(numToLineEdit_F(num)));
    const int entry = bandEntry(num);
    selectedBand = entry;
    ChannelRecord &rec = bandRecord(num);
    // As with the gain, an unchanged stored frequency sends no message.
    if (rec.freq[entry] == hz)
        return;
    {
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        rec.freq[entry] = hz;
        setFreqText(num, hz);
    }
    m_chart->setSelectIndex(entry);
    m_chart->setFreq(float(hz));
    emitDataChange(module(), EqBandParam, num);
}

void ChannelPage::onLineFinished_Q(int num)
{
    // This logs before the enabled check, so suppressed calls are traced as well.
    if (m_layout.traceQEntry)
        DEBUG_LINE << "onLineFinished_Q" << handlersEnabled << num;
    if (!handlersEnabled || uint(num) >= uint(m_layout.bands))
        return;
    const float q = AllData::limitQ(typedFloat(numToLineEdit_Q(num)));
    if (m_layout.traceQEntry) {
        const QLineEdit *edit = numToLineEdit_Q(num);
        DEBUG_LINE << "onLineFinished_Q" << edit->text() << q << AllData::limitQ(typedFloat(edit));
    }
    const int entry = bandEntry(num);
    ChannelRecord &rec = bandRecord(num);
    // A Q finer than a tenth never equals the stored byte.
    if (tenthsOf(q) == double(rec.q[entry]))
        return;
    {
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        // Example: a typed 1.25 does not match byte 13. It is stored as 12, while the edit and the
        // chart keep 1.25.
        rec.q[entry] = storedQ(q);
        setQText(num, q);
    }
    m_chart->setSelectIndex(entry);
    m_chart->setQ(q);
    emitDataChange(module(), EqBandParam, num);
}

void ChannelPage::onSliderMoved_G(int num)
{
    qDebug() << "经过" << handlersEnabled;
    if (!handlersEnabled || uint(num) >= uint(m_layout.bands))
        return;
    const int position = numToSlider_G(num)->value();
    const int entry = bandEntry(num);
    ChannelRecord &rec = bandRecord(num);
    // With this option set, a move onto the stored position is silent; without it, every enabled
    // move stores the position and emits.
    if (m_layout.faderSkipsStoredGain && rec.gain[entry] == position)
        return;
    const float gain = AllData::posToGain(position);
    {
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        selectedBand = entry;
        qDebug() << "经过";
        // Positions from the 0..180 fader range fit the byte.
        rec.gain[entry] = quint8(position);
        qDebug() << "经过";
        setGainText(num, gain);
    }
    qDebug() << "经过";
    m_chart->setSelectIndex(entry);
    m_chart->setGain(gain);
    emitDataChange(module(), EqBandParam, num);
}

void ChannelPage::onToolBtnClicked_S(int num)
{
    if (uint(num) >= uint(m_typeButtons.size()))
        return;
    // Example: button 7 is band 2 with type 1, the low-shelf button of that band.
    const int band = num / 3;
    const int type = num % 3;
    const int entry = bandEntry(band);
    ChannelRecord &rec = bandRecord(band);
    if (rec.type[entry] == type)
        return;
    rec.type[entry] = quint8(type);
    // Only the three buttons of this band are restyled.
    for (int t = 0; t < 3; ++t)
        numToToolBtn_S(band * 3 + t)->setStyleSheet(QString::fromLatin1(t == type ? ChosenTypeStyle : IdleTypeStyle));
    m_chart->setType(entry, type);
    emitDataChange(module(), EqBandParam, band);
}

void ChannelPage::onSelectChang(int num)
{
    // Comparing against selectedBand keeps a selection the page itself just made from being sent
    // back to the chart.
    if (num == selectedBand)
        return;
    selectedBand = num;
    m_chart->setSelectIndex(num);
}

void ChannelPage::CheckedChanged_slot(bool state)
{
    if (!handlersEnabled)
        return;
    DEBUG_LINE << "测试数据" << state;
    // The phase is stored as 1 or 0 and sent without a band index.
    record().phase = state ? 1 : 0;
    emitDataChange(module(), PhaseParam, -1);
}

void ChannelPage::EQ_ValueChange(GEQ_Param Param)
{
    const int index = Param.index;
    ChannelRecord &rec = record();
    const bool hasCuts = m_layout.lowCutEdit != nullptr;
    // The record arrays are indexed with the chart index, which chartBandToPage leaves unchanged
    // when it is valid.
    const int band = chartBandToPage(index);
    if (band >= 0) {
        // The chart keeps its reports in range; the bounds only guard the bytes.
        ChannelRecord &bandRec = bandRecord(band);
        bandRec.gain[index] = quint8(AllData::gainToPos(AllData::limitGain(Param.gain)));
        bandRec.freq[index] = AllData::limitFreq(Param.freq);
        bandRec.q[index] = storedQ(Param.q);
        {
            const QScopedValueRollback<bool> quiet(handlersEnabled, false);
            numToSlider_G(band)->setValue(bandRec.gain[index]);
            // The texts show the reported values, while the bytes hold their limited and stored
            // forms.
            setGainText(band, Param.gain);
            setFreqText(band, Param.freq);
            setQText(band, Param.q);
        }
        emitDataChange(module(), EqBandParam, band);
    } else if (!hasCuts && (index == Chartview::HpfHandle || index == Chartview::LpfHandle)) {
        // Pages without cut edits pass handle drags to ownFilterHandleMoved, which does nothing by
        // default.
        ownFilterHandleMoved(index, Param.freq);
    } else if (hasCuts && index == Chartview::HpfHandle) {
        const int hz = qBound(m_layout.cutMin, int(Param.freq), m_layout.cutMax);
        // The slope is judged on the unbounded reported frequency.
        m_chart->setHpfSlope(filterSlope(Param.freq, ChartMinFreq));
        // Example: with highCut 5000 a drag to 6000 stores lowCut 5000 and moves the chart handle
        // back to 5000. A drag exactly onto highCut takes the same branch.
        if (hz < rec.highCut) {
            rec.lowCut = hz;
        } else {
            rec.lowCut = rec.highCut;
            m_chart->setSelectIndex(Chartview::HpfHandle);
            m_chart->setFilterFreq(0, rec.lowCut);
        }
        {
            const QScopedValueRollback<bool> quiet(handlersEnabled, false);
            m_layout.lowCutSlider->setValue(rec.lowCut);
            setLCutText(rec.lowCut);
        }
        emitDataChange(module(), LowCutParam, -1);
    } else if (hasCuts && index == Chartview::LpfHandle) {
        const int hz = qBound(m_layout.cutMin, int(Param.freq), m_layout.cutMax);
        // The low-pass path mirrors the high-pass one, with the roles of the two cuts swapped.
        followLowPassSlope(Param.freq);
        if (hz > rec.lowCut) {
            rec.highCut = hz;
        } else {
            rec.highCut = rec.lowCut;
            m_chart->setSelectIndex(Chartview::LpfHandle);
            m_chart->setFilterFreq(1, rec.highCut);
        }
        {
            const QScopedValueRollback<bool> quiet(handlersEnabled, false);
            m_layout.highCutSlider->setValue(rec.highCut);
            setHCutText(rec.highCut);
        }
        emitDataChange(module(), HighCutParam, -1);
    }
}

void ChannelPage::on_toolButton_reset_clicked()
{
    // Reset only sends the message; this page changes neither the record nor its widgets here.
    emitDataChange(module(), EqResetParam, -1);
}

void ChannelPage::on_toolButton_EqSw_clicked()
{
    ChannelRecord &rec = record();
    // The switch toggles between 0 and 1, and the chart shows the EQ as active only while it is 0.
    rec.eqSwitch = rec.eqSwitch != 0 ? 0 : 1;
    setEqSwitchStyle(rec.eqSwitch);
    m_chart->setEqEnabled(rec.eqSwitch == 0);
    // The switch change is sent as an EQ band message for band 0.
    emitDataChange(module(), EqBandParam, 0);
}

int ChannelPage::storedCut(CutSide side) const
{
    const ChannelRecord &rec = record();
    return side == LowCut ? rec.lowCut : rec.highCut;
}

QSlider *ChannelPage::cutSlider(CutSide side) const
{
    return side == LowCut ? m_layout.lowCutSlider : m_layout.highCutSlider;
}

// The two cuts never cross: a cut moved past the other stops at it.
void ChannelPage::storeCut(CutSide side, int hz)
{
    ChannelRecord &rec = record();
    if (side == LowCut) {
        // Example: with highCut 5000, storing 8000 on the low side keeps 5000.
        rec.lowCut = qMin(hz, rec.highCut);
        setLCutText(rec.lowCut);
    } else {
        rec.highCut = qMax(hz, rec.lowCut);
        setHCutText(rec.highCut);
    }
}

void ChannelPage::announceCut(CutSide side)
{
    const int hz = storedCut(side);
    // Filter 0 is the high-pass, the low cut; filter 1 is the low-pass, the high cut.
    if (side == LowCut)
        m_chart->setHpfSlope(filterSlope(hz, ChartMinFreq));
    else
        followLowPassSlope(hz);
    m_chart->setSelectIndex(side == LowCut ? Chartview::HpfHandle : Chartview::LpfHandle);
    m_chart->setFilterFreq(side == LowCut ? 0 : 1, hz);
    emitDataChange(module(), side == LowCut ? LowCutParam : HighCutParam, -1);
}

void ChannelPage::followLowPassSlope(int hz)
{
    // With a fixed low-pass slope the chart keeps the slope it was loaded with, CutFilterSlope.
    if (!m_layout.fixedLowPassSlope)
        m_chart->setLpfSlope(filterSlope(hz, ChartMaxFreq));
}

void ChannelPage::cutEdited(CutSide side)
{
    if (!handlersEnabled)
        return;
    QLineEdit *edit = side == LowCut ? m_layout.lowCutEdit : m_layout.highCutEdit;
    // Text that does not read as a number counts as 0 and is raised by the limits, first limitFreq
    // and then cutMin..cutMax.
    const int hz = qBound(m_layout.cutMin, AllData::limitFreq(typedInt(edit)), m_layout.cutMax);
    if (hz == storedCut(side))
        return;
    {
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        storeCut(side, hz);
        // The slider takes the stored value, which differs from hz when storeCut stopped the cut
        // at the other one.
        cutSlider(side)->setValue(storedCut(side));
    }
    announceCut(side);
}

void ChannelPage::cutSliderMoved(CutSide side, int position)
{
    // The position is not bounded here; the slider's own range does that.
    if (!handlersEnabled || position == storedCut(side))
        return;
    {
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        storeCut(side, position);
        // The slider is moved back only when storeCut clamped the value. For example, a low cut
        // dragged to 8000 against a high cut of 5000 returns the slider to 5000.
        if (storedCut(side) != position)
            cutSlider(side)->setValue(storedCut(side));
    }
    announceCut(side);
}

int ChannelPage::shownBands() const
{
    return shownBands(record());
}

int ChannelPage::shownBands(const ChannelRecord &rec) const
{
    // Example: a centre record with bandCount 5 and two hidden entries shows 3 bands, and a count
    // below the hidden entries shows 0.
    return qMax(0, qBound(0, rec.bandCount, ChannelRecord::MaxBands) - m_layout.hiddenEntries);
}

void ChannelPage::loadChartData()
{
    const ChannelRecord &rec = record();
    const bool hasCuts = m_layout.lowCutEdit != nullptr;

    // Pages without cut edits hide both filter handles and give zero slopes.
    m_chart->setFilterSelectable(hasCuts);
    m_chart->setLpfVisible(hasCuts);
    m_chart->setHpfVisible(hasCuts);
    if (hasCuts) {
        m_chart->setHpfRange(m_layout.cutMin, m_layout.cutMax);
        m_chart->setLpfRange(m_layout.cutMin, m_layout.cutMax);
        eqData.hpfFreq = float(rec.lowCut);
        eqData.lpfFreq = float(rec.highCut);
        DEBUG_LINE << "测试数据" << rec.lowCut << rec.highCut;
        eqData.hpfSlope = filterSlope(rec.lowCut, ChartMinFreq);
        eqData.lpfSlope = m_layout.fixedLowPassSlope ? CutFilterSlope : filterSlope(rec.highCut, ChartMaxFreq);
    } else {
        eqData.hpfSlope = NoFilterSlope;
        eqData.lpfSlope = NoFilterSlope;
    }

    // Every entry the record holds is copied, hidden ones included; bandCount below limits what is
    // counted as shown.
    const int entries = qBound(0, rec.bandCount, ChannelRecord::MaxBands);
    for (int i = 0; i < entries; ++i) {
        eqData.gain[i] = AllData::posToGain(rec.gain[i]);
        // Example: Q byte 13 becomes 1.3.
        eqData.q[i] = rec.q[i] / 10.0f;
        eqData.freq[i] = float(rec.freq[i]);
        eqData.type[i] = rec.type[i];
        DEBUG_LINE << "测试数据" << eqData.gain[i] << eqData.q[i] << eqData.freq[i] << eqData.type[i] << rec.bandCount
                   << i;
    }
    eqData.bandCount = shownBands();
}

void ChannelPage::updateFromData()
{
    // Handlers stay off for the whole reload, so none of the widget updates below writes back or
    // emits.
    const QScopedValueRollback<bool> quiet(handlersEnabled, false);
    const ChannelRecord &rec = record();
    loadChartData();
    m_chart->setEqEnabled(rec.eqSwitch == 0);
    m_chart->setEqData(eqData);
    m_chart->setSelectIndex(-1);
    selectedBand = -1;

    for (int b = 0; b < m_layout.bands; ++b) {
        const ChannelRecord &bandRec = bandRecord(b);
        const int entry = bandEntry(b);
        // Bands beyond the shown count keep whatever their widgets held before.
        if (entry >= shownBands(bandRec))
            continue;
        setGainText(b, AllData::posToGain(bandRec.gain[entry]));
        numToSlider_G(b)->setValue(bandRec.gain[entry]);
        setQText(b, AllData::posToQ(bandRec.q[entry]));
        setFreqText(b, bandRec.freq[entry]);
    }

    setEqSwitchStyle(rec.eqSwitch);
    // All buttons are first set idle, so a band whose type is out of range ends with none marked.
    for (QToolButton *button : qAsConst(m_typeButtons))
        button->setStyleSheet(QString::fromLatin1(IdleTypeStyle));
    for (int b = 0; b < m_layout.bands; ++b) {
        const ChannelRecord &bandRec = bandRecord(b);
        const int entry = bandEntry(b);
        // A type byte the unit sent outside 0..2 marks no button.
        if (entry < shownBands(bandRec) && bandRec.type[entry] < 3)
            numToToolBtn_S(b * 3 + bandRec.type[entry])->setStyleSheet(QString::fromLatin1(ChosenTypeStyle));
    }

    // Page-specific rows are refreshed last, still with handlers off.
    refreshOwnRows();
}

void ChannelPage::refreshCuts()
{
    const ChannelRecord &rec = record();
    // When a slider handler is reached from here, the position already equals the stored cut, so
    // the handler returns.
    m_layout.lowCutSlider->setValue(rec.lowCut);
    setLCutText(rec.lowCut);
    m_layout.highCutSlider->setValue(rec.highCut);
    setHCutText(rec.highCut);
}

void ChannelPage::refreshPhaseSwitch()
{
    // When reached from updateFromData, handlers are off, so a checkedChanged raised by setChecked
    // stores nothing.
    m_phaseSwitch->ChangeBug();
    m_phaseSwitch->setChecked(record().phase != 0);
}

void ChannelPage::setChannelTexts()
{
    auto translate = [](const char *text) { return QApplication::translate("QLabel", text); };
    // The labels are looked up by name on every call, so the form must keep these object names.
    findChild<QLabel *>(QStringLiteral("label_gain"))->setText(translate("增益："));
    findChild<QLabel *>(QStringLiteral("label_type"))->setText(translate("类型："));
    findChild<QLabel *>(QStringLiteral("label_freq"))->setText(translate("频率："));
    findChild<QLabel *>(QStringLiteral("label_Q"))->setText(translate("Q值："));
    if (m_layout.phaseLabel)
        m_layout.phaseLabel->setText(translate("相位"));
    findChild<QToolButton *>(QStringLiteral("toolButton_reset"))->setText(translate("EQ-复位"));
    m_eqSwitchButton->setText(translate("EQ-直通"));
}

// A level is typed as a plain decimal integer; anything else counts as 0.
void ChannelPage::levelEdited(const LevelRow &row)
{
    if (!handlersEnabled)
        return;
    bool ok = false;
    // Unlike the band edits, the text goes straight to toInt without filterNumber. For example,
    // "95" gives 80 and "abc" gives 0, and the edit is then rewritten to the result.
    const int typed = row.edit->text().toInt(&ok, 10);
    const int level = ok ? qBound(0, typed, MaxLevel) : 0;
    if (level == *row.level)
        return;
    *row.level = quint8(level);
    {
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        row.slider->setValue(level);
        row.edit->setText(QString::number(level));
    }
    emitDataChange(module(), row.param, -1);
}

void ChannelPage::levelSliderMoved(const LevelRow &row, int position)
{
    // A position above 80 stores 80; the slider itself is not moved back.
    const int level = qBound(0, position, MaxLevel);
    if (!handlersEnabled || level == *row.level)
        return;
    *row.level = quint8(level);
    {
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        row.edit->setText(QString::number(level));
    }
    emitDataChange(module(), row.param, -1);
}

// A stored level above the slider's range shows as its own number.
void ChannelPage::refreshLevelRow(const LevelRow &row)
{
    // When called from updateFromData, handlers are off, so the slider's valueChanged writes
    // nothing.
    row.slider->setValue(*row.level);
    row.edit->setText(QString::number(*row.level));
}

void ChannelPage::changeEvent(QEvent *event)
{
    // A language change is consumed here by refreshing the texts; every other event goes to
    // QWidget.
    if (event->type() == QEvent::LanguageChange)
        setText();
    else
        QWidget::changeEvent(event);
}
