/*
 * Builds the subwoofer page on the shared channel page. A three-band layout with cuts limited to
 * 20..400 and fixedLowPassSlope set goes to setupChannel, and the page binds two level rows for
 * the subwoofer and microphone levels. The record keeps the delay in tenths of a millisecond. The
 * delay slider and line edit both reach delayChanged, which stores the value, syncs both controls
 * with handlersEnabled cleared, and then announces the change. refreshOwnRows copies the cuts,
 * levels, delay and phase back from the record.
 */
#include "Show/subwooferwindows.h"

#include "share/alldata.h"
#include "share/debugline.h"
#include "share/protocol.h"
#include "ui_subwooferwindows.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <cmath>

namespace {

constexpr int SubwooferBands = 3;
constexpr int CutMin = 20;
constexpr int CutMax = 400;
// Upper bound of the delay in tenths of a millisecond: 100 is 10.0 ms.
constexpr double MaxDelay = 100.0;

// A typed number of milliseconds in whole tenths, finer digits dropped; text
// that does not read as a number counts as 0.
double typedTenths(const QString &text)
{
    bool ok = false;
    const double ms = AllData::filterNumber(text).toDouble(&ok);
    // Example: 2.57 becomes 25.7 and truncates to 25; -0.35 truncates to -3, which the caller
    // clamps to 0; NaN and infinity give 0.
    return ok && std::isfinite(ms) ? std::trunc(ms * 10.0) : 0.0;
}

} // namespace

SubwooferWindows::SubwooferWindows(QWidget *parent)
    : ChannelPage(parent)
    , ui(new Ui_SubwooferWindows)
{
    ui->setupUi(this);

    ChannelLayout layout;
    layout.module = SubwooferModule;
    layout.bands = SubwooferBands;
    layout.phaseOffText = QStringLiteral("0°");
    layout.phaseOnText = QStringLiteral("180°");
    layout.phaseLabel = ui->label_Phase;
    layout.lowCutEdit = ui->lineEdit_Lcut;
    layout.highCutEdit = ui->lineEdit_Hcut;
    layout.lowCutSlider = ui->horizontalSlider_Lcut;
    layout.highCutSlider = ui->horizontalSlider_Hcut;
    layout.cutMin = CutMin;
    layout.cutMax = CutMax;
    layout.fixedLowPassSlope = true;
    setupChannel(layout);

    ChannelRecord &rec = record();
    m_rows[SubLevel] = {ui->lineEdit_SubVol, ui->horizontalSlider_SubVol, &rec.volume, LevelParam};
    m_rows[MicLevel] = {ui->lineEdit_MicVol, ui->horizontalSlider_MicVol, &rec.subMicVolume, SubMicLevelParam};

    ui->horizontalSlider_MicVol->hide();
    ui->widget_3->hide();
}

SubwooferWindows::~SubwooferWindows()
{
    releaseFocus();
    delete ui;
}

void SubwooferWindows::refreshOwnRows()
{
    refreshCuts();
    const ChannelRecord &rec = record();
    for (const LevelRow &row : m_rows)
        refreshLevelRow(row);
    // Any valueChanged fired here is dropped by the slider handler whenever handlersEnabled is
    // false.
    ui->horizontalSlider_Delay->setValue(rec.delay);
    setDelayText(rec.delay);
    refreshPhaseSwitch();
}

void SubwooferWindows::setText()
{
    setChannelTexts();
    auto translate = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    ui->label_Lcut->setText(translate("超低低切："));
    ui->label_Hcut->setText(translate("超低高切："));
    ui->label_SubVol->setText(translate("超低音量："));
    ui->label_MicVol->setText(translate("麦克风音量："));
    ui->label_Delay->setText(translate("延时："));
}

void SubwooferWindows::setDelayText(int delay)
{
    // Tenths are shown with one decimal: 25 reads as "2.5ms".
    ui->lineEdit_Delay->setText(QString::number(delay / 10.0, 'f', 1) + QStringLiteral("ms"));
}

// Every finished delay edit is stored and announced, changed or not.
void SubwooferWindows::delayChanged(int delay)
{
    // Narrowed to quint16; the callers pass either a clamped 0..100 or the slider's own value.
    record().delay = quint16(delay);
    {
        // Cleared so the slider's valueChanged does not re-enter delayChanged. The rollback
        // restores the earlier value when the block ends, before the notice goes out.
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        ui->horizontalSlider_Delay->setValue(delay);
        setDelayText(delay);
    }
    emitDataChange(SubwooferModule, DelayParam, -1);
}

void SubwooferWindows::on_horizontalSlider_SubVol_valueChanged(int value)
{
    levelSliderMoved(m_rows[SubLevel], value);
}

void SubwooferWindows::on_lineEdit_SubVol_editingFinished()
{
    levelEdited(m_rows[SubLevel]);
}

void SubwooferWindows::on_horizontalSlider_MicVol_valueChanged(int value)
{
    levelSliderMoved(m_rows[MicLevel], value);
}

void SubwooferWindows::on_lineEdit_MicVol_editingFinished()
{
    levelEdited(m_rows[MicLevel]);
}

void SubwooferWindows::on_horizontalSlider_Lcut_valueChanged(int value)
{
    if (handlersEnabled)
        DEBUG_LINE << "测试数据" << handlersEnabled;
    cutSliderMoved(LowCut, value);
}

void SubwooferWindows::on_lineEdit_Lcut_editingFinished()
{
    if (handlersEnabled)
        DEBUG_LINE << "测试数据" << handlersEnabled << typedInt(ui->lineEdit_Lcut);
    cutEdited(LowCut);
}

void SubwooferWindows::on_horizontalSlider_Hcut_valueChanged(int value)
{
    if (handlersEnabled)
        DEBUG_LINE << "测试数据" << handlersEnabled;
    cutSliderMoved(HighCut, value);
}

void SubwooferWindows::on_lineEdit_Hcut_editingFinished()
{
    if (handlersEnabled)
        DEBUG_LINE << "测试数据" << handlersEnabled << typedInt(ui->lineEdit_Hcut);
    cutEdited(HighCut);
}

void SubwooferWindows::on_horizontalSlider_Delay_valueChanged(int value)
{
    // This check also skips the call that delayChanged's own setValue triggers.
    if (!handlersEnabled)
        return;
    DEBUG_LINE << "测试数据" << handlersEnabled;
    delayChanged(value);
}

void SubwooferWindows::on_lineEdit_Delay_editingFinished()
{
    if (!handlersEnabled)
        return;
    const double tenths = typedTenths(ui->lineEdit_Delay->text());
    DEBUG_LINE << "测试数据" << handlersEnabled << tenths;
    // Clamped to 0..100 tenths: typing 12.5 gives 125, which is stored as 100 (10.0 ms);
    // unreadable text gives 0.
    delayChanged(int(qBound(0.0, tenths, MaxDelay)));
}
