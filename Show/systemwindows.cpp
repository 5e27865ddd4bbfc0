/*
 * Manages the volume limits page. Six rows, each a slider and a line edit, hold the maximum levels
 * (rows 0..2) and power-on levels (rows 3..5) of channels 0..2. Sliders reach all_Slider_slot
 * through a QSignalMapper, and edits reach onLineEditValue through lambdas. Both funnel into
 * applyRow, which raises busy so the control updates it makes do not re-enter. updateFromData
 * fills every row from AllData::param.channel under the same guard. The mute and lock buttons
 * toggle global flags and restyle themselves by skin, and the skin button swaps skins 0 and 1 and
 * saves the choice.
 */
#include "Show/systemwindows.h"

#include "share/alldata.h"
#include "share/protocol.h"
#include "ui_systemwindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIntValidator>
#include <QScopedValueRollback>
#include <QSignalMapper>
#include <QSlider>

namespace {

// A row r below ChannelCount is channel r's maximum; a row r from 3 on is channel r - 3's power-on
// level. A channel's module number is its index plus 1.
constexpr int ChannelCount = 3;
constexpr int RowCount = 6;
// Typed levels are clamped to 0..80; slider values are passed on unclamped.
constexpr int LevelLimit = 80;
// toggledFlag turns 0 into 0xFF and any other value into 0.
constexpr quint8 FlagOn = 0xFF;

const char *const SettingsFile = "./translations/user.ini";

const char *const BlueStyle =
    "QToolButton {    border:1px solid rgb(41, 41, 252);    border-radius:2px;    background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(199, 199, 252, 255), stop:0.460674 "
    "rgba(132, 132, 248, 255), stop:0.47191 rgba(93, 93, 247, 255), stop:1 rgba(196, 196, 252, 255));}"
    "QToolButton:hover {    border-radius:2px;    background-color: qlineargradient(spread:pad, x1:0, "
    "y1:0, x2:0, y2:1, stop:0 rgba(204, 204, 255, 255), stop:0.460674 rgba(145, 145, 255, 255), "
    "stop:0.47191 rgba(105, 105, 255, 255), stop:1 rgba(202, 202, 255, 255));}";
const char *const GreyStyle =
    "QToolButton {    border:1px solid rgb(184, 183, 201);    border-radius:2px;    background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(229, 229, 236, 255), stop:0.460674 "
    "rgba(203, 202, 216, 255), stop:0.47191 rgba(184, 183, 201, 255), stop:1 rgba(229, 229, 236, 255));}"
    "QToolButton:hover{    border-radius:2px;    background-color: qlineargradient(spread:pad, x1:0, "
    "y1:0, x2:0, y2:1, stop:0 rgba(247, 247, 255, 255), stop:0.460674 rgba(203, 202, 216, 255), "
    "stop:0.47191 rgba(184, 183, 201, 255), stop:1 rgba(247, 247, 255, 255));}";
const char *const GoldStyle =
    "QToolButton {    border:1px solid rgb(155, 133, 21);    border-radius:2px;    background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(73, 61, 2, 255), stop:0.460674 "
    "rgba(137, 116, 4, 255), stop:0.47191 rgba(155, 133, 21, 255), stop:1 rgba(73, 61, 2, 255));}"
    "QToolButton:hover{    border-radius:2px;    background-color: qlineargradient(spread:pad, x1:0, "
    "y1:0, x2:0, y2:1, stop:0 rgba(93, 81, 22, 255), stop:0.460674 rgba(137, 116, 4, 255), "
    "stop:0.47191 rgba(155, 133, 21, 255), stop:1 rgba(93, 81, 22, 255));}";
const char *const DarkStyle =
    "QToolButton {    border:1px solid rgb(58, 53, 50);    border-radius:2px;    background-color: "
    "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(34, 29, 26, 255), stop:0.460674 "
    "rgba(60, 57, 48, 255), stop:0.47191 rgba(69, 67, 55, 255), stop:1 rgba(34, 29, 26, 255));}"
    "QToolButton:hover{    border-radius:2px;    background-color: qlineargradient(spread:pad, x1:0, "
    "y1:0, x2:0, y2:1, stop:0 rgba(54, 49, 46, 255), stop:0.460674 rgba(60, 57, 48, 255), "
    "stop:0.47191 rgba(69, 67, 55, 255), stop:1 rgba(54, 49, 46, 255));}";

// channel must be 0..2; every caller here stays in that range.
ChannelRecord &recordOf(int channel)
{
    return AllData::param.channel[channel];
}

quint8 toggledFlag(quint8 flag)
{
    return flag == 0 ? FlagOn : 0;
}

// The style of a hidden system button by the skin: `litStyles` holds the
// styles of skins 0 and 1 for a lit button, `dimStyles` for a dim one. Any
// other skin keeps the button's style.
void styleButton(QToolButton *button, bool lit, const char *const litStyles[2], const char *const dimStyles[2])
{
    if (AllData::skin != 0 && AllData::skin != 1)
        return;
    button->setStyleSheet(QString::fromLatin1((lit ? litStyles : dimStyles)[AllData::skin]));
}

QString labelText(const char *source)
{
    return QCoreApplication::translate("QLabel", source);
}

} // namespace

SystemWindows::SystemWindows(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_SystemWindows)
{
    ui->setupUi(this);
    // Starts false so user edits are handled; updateFromData and applyRow raise it only for their
    // own duration.
    busy = false;
    ui->toolButton_lock->hide();
    sliderMapper = new QSignalMapper(this);
    for (int i = 0; i < RowCount; ++i) {
        // setMapping ties the slider to its row, so map() then emits mappedInt with that row,
        // which reaches all_Slider_slot.
        mapSlider(sliderAt(i), sliderMapper, i);
        connect(lineEditAt(i), &QLineEdit::editingFinished, this, [this, i] { onLineEditValue(i); });
    }
    connect(sliderMapper, &QSignalMapper::mappedInt, this, &SystemWindows::all_Slider_slot);
    // One validator, owned by the page, serves all six edits. It admits values up to 99999, so
    // larger typed levels still reach onLineEditValue and are clamped there.
    auto *validator = new QIntValidator(0, 99999, this);
    for (int i = 0; i < RowCount; ++i)
        lineEditAt(i)->setValidator(validator);
    ui->widget_System->hide();
    ui->widget_Skin->hide();
}

SystemWindows::~SystemWindows()
{
    // Tearing the page down moves the focus out of a field, which finishes
    // it; the half-destroyed page must not handle that.
    for (int i = 0; i < RowCount; ++i)
        disconnect(lineEditAt(i), nullptr, this, nullptr);
    delete ui;
}

void SystemWindows::updateFromData()
{
    // With busy raised, the valueChanged signals from these setValue calls are dropped in
    // all_Slider_slot, so a refresh never writes the record or emits.
    const QScopedValueRollback<bool> quiet(busy, true);
    for (int c = 0; c < ChannelCount; ++c)
        sliderAt(c)->setValue(recordOf(c).maxVolume);
    for (int c = 0; c < ChannelCount; ++c)
        sliderAt(c + ChannelCount)->setValue(recordOf(c).powerOnVolume);
    for (int c = 0; c < ChannelCount; ++c)
        lineEditAt(c)->setText(QString::number(recordOf(c).maxVolume));
    for (int c = 0; c < ChannelCount; ++c)
        lineEditAt(c + ChannelCount)->setText(QString::number(recordOf(c).powerOnVolume));
}

void SystemWindows::onLineEditValue(int num)
{
    if (busy)
        return;
    // toInt gives 0 for text it cannot read, and the result is clamped: 95 becomes 80.
    applyRow(num, qBound(0, lineEditAt(num)->text().toInt(nullptr, 10), LevelLimit));
}

void SystemWindows::all_Slider_slot(int num)
{
    if (busy)
        return;
    applyRow(num, sliderAt(num)->value());
}

void SystemWindows::applyRow(int num, int value)
{
    // Held through the whole update because setMaximum and setPowerOn move sliders whose
    // valueChanged would otherwise call all_Slider_slot again.
    const QScopedValueRollback<bool> quiet(busy, true);
    // Rows outside 0..5 are ignored.
    if (num >= 0 && num < ChannelCount)
        setMaximum(num, value);
    else if (num >= ChannelCount && num < RowCount)
        setPowerOn(num - ChannelCount, value);
}

// The power-on and live levels follow a lowered maximum; the power-on notice
// goes first, and the maximum's notice is sent whatever else followed.
void SystemWindows::setMaximum(int channel, int value)
{
    ChannelRecord &rec = recordOf(channel);
    const int module = channel + 1;
    // Typed input arrives here already clamped to 0..80, so it fits this narrowing.
    rec.maxVolume = quint8(value);
    lineEditAt(channel)->setText(QString::number(value));
    sliderAt(channel)->setValue(value);
    // Example: lowering the maximum to 30 with power-on 45 and live level 50 sets both to 30. It
    // emits the power-on notice, then sigSliderValue, then the maximum notice.
    if (rec.powerOnVolume > value) {
        rec.powerOnVolume = quint8(value);
        sliderAt(channel + ChannelCount)->setValue(value);
        lineEditAt(channel + ChannelCount)->setText(QString::number(value));
        emitDataChange(module, PowerOnLevelParam, -1);
    }
    if (rec.volume > value) {
        rec.volume = quint8(value);
        // The live level goes out as sigSliderValue with only the channel index, not as a data
        // change.
        emit sigSliderValue(channel);
    }
    emitDataChange(module, MaxLevelParam, -1);
}

void SystemWindows::setPowerOn(int channel, int value)
{
    ChannelRecord &rec = recordOf(channel);
    // Capped at the channel's current maximum: 70 with a maximum of 50 stores 50, and both
    // controls then show 50.
    rec.powerOnVolume = quint8(qMin(value, int(rec.maxVolume)));
    lineEditAt(channel + ChannelCount)->setText(QString::number(rec.powerOnVolume));
    sliderAt(channel + ChannelCount)->setValue(rec.powerOnVolume);
    emitDataChange(channel + 1, PowerOnLevelParam, -1);
}

void SystemWindows::on_toolButton_mute_clicked()
{
    // Only the shared flag and the button's style change; no data change is emitted.
    quint8 &flag = AllData::param.muteFlag;
    flag = toggledFlag(flag);
    const char *const lit[2] = {BlueStyle, GoldStyle};
    const char *const dim[2] = {GreyStyle, DarkStyle};
    styleButton(ui->toolButton_mute, flag == FlagOn, lit, dim);
}

void SystemWindows::on_toolButton_lock_clicked()
{
    quint8 &flag = AllData::param.lockFlag;
    flag = toggledFlag(flag);
    // A locked panel shows the dim style.
    const char *const lit[2] = {BlueStyle, GoldStyle};
    const char *const dim[2] = {GreyStyle, DarkStyle};
    styleButton(ui->toolButton_lock, flag == 0, lit, dim);
}

void SystemWindows::setText()
{
    ui->label_Vol->setText(labelText("音量管理"));
    ui->label_MusMaxVol_N->setText(labelText("音乐最大音量:"));
    ui->label_MicMaxVol_N->setText(labelText("话筒最大音量:"));
    ui->label_EffMaxVol_N->setText(labelText("效果最大音量:"));
    ui->label_MusInitVol_N->setText(labelText("音乐开机音量:"));
    ui->label_MicInitVol_N->setText(labelText("话筒开机音量:"));
    ui->label_EffInitVol_N->setText(labelText("效果开机音量:"));
    ui->label_set->setText(labelText("设置"));
    ui->toolButton_mute->setText(labelText("静音"));
    ui->toolButton_lock->setText(labelText("面板锁"));
    ui->label_Skin->setText(labelText("皮肤切换"));
    ui->toolButton_RestoreFactory->setText(labelText("恢复出厂设置"));
    // Any other skin leaves the button's text as it was.
    if (AllData::skin == 0)
        ui->toolButton_Skin->setText(labelText("日间"));
    else if (AllData::skin == 1)
        ui->toolButton_Skin->setText(labelText("夜间"));
}

void SystemWindows::on_toolButton_RestoreFactory_clicked()
{
}

void SystemWindows::on_toolButton_Skin_clicked()
{
    // Only skins 0 and 1 swap; any other value is saved unchanged and still triggers sigUpSkin.
    if (AllData::skin == 0)
        AllData::skin = 1;
    else if (AllData::skin == 1)
        AllData::skin = 0;
    // Saved as "0" followed by the skin in hex: skin 1 becomes "01".
    AllData::writeConfig(QString::fromLatin1(SettingsFile), QStringLiteral("SKIN"),
        QStringLiteral("0%1").arg(AllData::skin, 0, 16));
    emit sigUpSkin();
}

void SystemWindows::changeEvent(QEvent *event)
{
    // Only language changes are acted on; they retranslate every label.
    if (event->type() == QEvent::LanguageChange)
        setText();
}

void SystemWindows::emitDataChange(int module, int param, int index)
{
    // The message carries module, parameter and index with its last member left empty; every
    // caller here passes -1 as the index.
    emit sigDataChange(MessageCtl{qint16(module), qint8(param), index, {}});
}

QSlider *SystemWindows::sliderAt(int i) const
{
    // Maps a row to its slider; 0 and any index outside 1..5 give the music maximum slider.
    switch (i) {
    case 1: return ui->H_Slider_MicMaxVol;
    case 2: return ui->H_Slider_EffMaxVol;
    case 3: return ui->H_Slider_MusInitVol;
    case 4: return ui->H_Slider_MicInitVol;
    case 5: return ui->H_Slider_EffInitVol;
    default: return ui->H_Slider_MusMaxVol;
    }
}

QLineEdit *SystemWindows::lineEditAt(int i) const
{
    // Uses the same row order as sliderAt, so row i pairs one slider with one edit.
    switch (i) {
    case 1: return ui->lineEdit_MicMaxVol_V;
    case 2: return ui->lineEdit_EffMaxVol_V;
    case 3: return ui->lineEdit_MusInitVol_V;
    case 4: return ui->lineEdit_MicInitVol_V;
    case 5: return ui->lineEdit_EffInitVol_V;
    default: return ui->lineEdit_MusMaxVol_V;
    }
}

void SystemWindows::mapSlider(QSlider *slider, QSignalMapper *mapper, int id)
{
    mapper->setMapping(slider, id);
    // qOverload<> picks the parameterless map() slot, which looks up the sender's mapping.
    connect(slider, &QSlider::valueChanged, mapper, qOverload<>(&QSignalMapper::map));
}
