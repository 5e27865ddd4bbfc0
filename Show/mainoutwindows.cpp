/*
 * Builds the main output page on the shared channel page. The constructor hands a five-band layout
 * to setupChannel, then binds four level rows, each tying a line edit and a slider to a field of
 * the record and a parameter id. Every slider and edit handler forwards its row to the shared
 * level helpers, so both controls of a row write one field. refreshOwnRows pushes the record back
 * into the phase switch, the two mute switches and the four rows. The mute slots write the record
 * themselves and announce the change, but only while handlersEnabled is set.
 */
#include "Show/mainoutwindows.h"

#include "share/alldata.h"
#include "share/debugline.h"
#include "share/protocol.h"
#include "ui_mainoutwindows.h"
#include "widgets/switchbutton.h"

#include <QCoreApplication>

namespace {

constexpr int MainOutBands = 5;
// Byte written for a checked mute switch; Open (0) is written for an unchecked one.
constexpr quint8 Muted = 127;
constexpr quint8 Open = 0;

} // namespace

MainOutWindows::MainOutWindows(QWidget *parent)
    : ChannelPage(parent)
    , ui(new Ui_MainOutWindows)
{
    ui->setupUi(this);

    ChannelLayout layout;
    layout.module = MainOutModule;
    layout.bands = MainOutBands;
    layout.phaseOffText = QStringLiteral("0");
    layout.phaseOnText = QStringLiteral("180");
    layout.phaseLabel = ui->label_Switch;
    setupChannel(layout);

    ui->widget_Switch_LeftMute->setText(QStringLiteral("OFF"), QStringLiteral("NO"));
    ui->widget_Switch_RightMute->setText(QStringLiteral("OFF"), QStringLiteral("NO"));
    connect(ui->widget_Switch_LeftMute, &SwitchButton::checkedChanged, this, &MainOutWindows::CheckedLeftMute_slot);
    connect(ui->widget_Switch_RightMute, &SwitchButton::checkedChanged, this, &MainOutWindows::CheckedRightMute_slot);

    // The rows keep pointers into this record, so the record must outlive them; the array indexes
    // follow the Row enum.
    ChannelRecord &rec = record();
    m_rows[MainLevel] = {ui->lineEdit_Main, ui->horizontalSlider_Main, &rec.mainVolume, LevelParam};
    // mainSend entries 0, 1 and 2 are the music, microphone and effect sends, each paired with its
    // own parameter id.
    m_rows[MusicSend] = {ui->lineEdit_MusVol, ui->horizontalSlider_MusVol, &rec.mainSend[0], MusicSendParam};
    m_rows[MicSend] = {ui->lineEdit_MicVol, ui->horizontalSlider_MicVol, &rec.mainSend[1], MicSendParam};
    m_rows[EffectSend] = {ui->lineEdit_EffVol, ui->horizontalSlider_EffVol, &rec.mainSend[2], EffectSendParam};

    ui->widget_6->hide();
    ui->widget_10->hide();
    ui->widget_11->hide();
}

MainOutWindows::~MainOutWindows()
{
    releaseFocus();
    delete ui;
}

void MainOutWindows::refreshOwnRows()
{
    refreshPhaseSwitch();
    const ChannelRecord &rec = record();
    ui->widget_Switch_LeftMute->ChangeBug();
    // Any nonzero byte reads as muted, not only 127.
    ui->widget_Switch_LeftMute->setChecked(rec.leftMute != 0);
    ui->widget_Switch_RightMute->ChangeBug();
    ui->widget_Switch_RightMute->setChecked(rec.rightMute != 0);
    // Rows refresh in Row order: the main level first, then the music, microphone and effect
    // sends.
    for (const LevelRow &row : m_rows)
        refreshLevelRow(row);
}

void MainOutWindows::setText()
{
    setChannelTexts();
    auto translate = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    ui->label_Main->setText(translate("主输出音量："));
    ui->label_MusVol->setText(translate("音乐派送音量"));
    ui->label_MicVol->setText(translate("麦克风派送音量："));
    ui->label_EffVol->setText(translate("效果派送音量："));
    ui->label_Switch_LeftMute->setText(translate("左静音"));
    ui->label_Switch_RightMute->setText(translate("右静音"));
}

// The mute handlers store and announce whatever state arrives.
void MainOutWindows::CheckedLeftMute_slot(bool state)
{
    // While handlersEnabled is false the switch change is dropped: the record keeps its byte and
    // nothing is emitted.
    if (!handlersEnabled)
        return;
    record().leftMute = state ? Muted : Open;
    emitDataChange(MainOutModule, LeftMuteParam, -1);
}

void MainOutWindows::CheckedRightMute_slot(bool state)
{
    if (!handlersEnabled)
        return;
    DEBUG_LINE << "测试数据" << state;
    record().rightMute = state ? Muted : Open;
    emitDataChange(MainOutModule, RightMuteParam, -1);
}

void MainOutWindows::on_horizontalSlider_Main_valueChanged(int value)
{
    levelSliderMoved(m_rows[MainLevel], value);
}

void MainOutWindows::on_lineEdit_Main_editingFinished()
{
    levelEdited(m_rows[MainLevel]);
}

void MainOutWindows::on_horizontalSlider_MusVol_valueChanged(int value)
{
    levelSliderMoved(m_rows[MusicSend], value);
}

void MainOutWindows::on_lineEdit_MusVol_editingFinished()
{
    levelEdited(m_rows[MusicSend]);
}

void MainOutWindows::on_horizontalSlider_MicVol_valueChanged(int value)
{
    levelSliderMoved(m_rows[MicSend], value);
}

void MainOutWindows::on_lineEdit_MicVol_editingFinished()
{
    levelEdited(m_rows[MicSend]);
}

void MainOutWindows::on_horizontalSlider_EffVol_valueChanged(int value)
{
    levelSliderMoved(m_rows[EffectSend], value);
}

void MainOutWindows::on_lineEdit_EffVol_editingFinished()
{
    levelEdited(m_rows[EffectSend]);
}
