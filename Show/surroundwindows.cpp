/*
 * Builds the surround output page on the shared channel page. A five-band layout, with two entries
 * hidden, goes to setupChannel, and the page binds four level rows: three sends and the surround
 * level. Each slider and edit handler forwards its row to the shared level helpers. refreshOwnRows
 * copies the phase and all four rows from the record.
 */
#include "Show/surroundwindows.h"

#include "share/alldata.h"
#include "share/protocol.h"
#include "ui_surroundwindows.h"

#include <QCoreApplication>

namespace {

constexpr int SurroundBands = 5;
// The record holds five entries; the page shows and edits the first three.
constexpr int HiddenEntries = 2;

} // namespace

SurroundWindows::SurroundWindows(QWidget *parent)
    : ChannelPage(parent)
    , ui(new Ui_SurroundWindows)
{
    ui->setupUi(this);

    ChannelLayout layout;
    layout.module = SurroundModule;
    layout.bands = SurroundBands;
    layout.hiddenEntries = HiddenEntries;
    layout.traceQEntry = true;
    layout.phaseOffText = QStringLiteral("0");
    layout.phaseOnText = QStringLiteral("180");
    layout.phaseLabel = ui->label_Switch;
    setupChannel(layout);

    ChannelRecord &rec = record();
    // surroundSend entries 0, 1 and 2 are the music, microphone and effect sends, bound to the
    // form rows Main, MusVol and MicVol in that order.
    m_rows[MusicSend] = {ui->lineEdit_Main, ui->horizontalSlider_Main, &rec.surroundSend[0], MusicSendParam};
    m_rows[MicSend] = {ui->lineEdit_MusVol, ui->horizontalSlider_MusVol, &rec.surroundSend[1], MicSendParam};
    m_rows[EffectSend] = {ui->lineEdit_MicVol, ui->horizontalSlider_MicVol, &rec.surroundSend[2], EffectSendParam};
    m_rows[SurroundLevel] = {ui->lineEdit_SurVol, ui->horizontalSlider_SurVol, &rec.volume, LevelParam};

    ui->widget_6->hide();
    ui->widget_eq4->hide();
    ui->widget_eq5->hide();
}

SurroundWindows::~SurroundWindows()
{
    releaseFocus();
    delete ui;
}

void SurroundWindows::refreshOwnRows()
{
    refreshPhaseSwitch();
    // Rows refresh in Row order, with the surround level last.
    for (const LevelRow &row : m_rows)
        refreshLevelRow(row);
}

void SurroundWindows::setText()
{
    setChannelTexts();
    auto translate = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    ui->label_Main->setText(translate("音乐派送音量："));
    ui->label_MusVol->setText(translate("麦克风派送音量"));
    ui->label_MicVol->setText(translate("效果派送音量："));
    ui->label_SurVol->setText(translate("环绕音量："));
}

void SurroundWindows::on_horizontalSlider_Main_valueChanged(int value)
{
    // The slider and edit of one row share a LevelRow, so both write the same record field.
    levelSliderMoved(m_rows[MusicSend], value);
}

void SurroundWindows::on_lineEdit_Main_editingFinished()
{
    levelEdited(m_rows[MusicSend]);
}

void SurroundWindows::on_horizontalSlider_MusVol_valueChanged(int value)
{
    levelSliderMoved(m_rows[MicSend], value);
}

void SurroundWindows::on_lineEdit_MusVol_editingFinished()
{
    levelEdited(m_rows[MicSend]);
}

void SurroundWindows::on_horizontalSlider_MicVol_valueChanged(int value)
{
    levelSliderMoved(m_rows[EffectSend], value);
}

void SurroundWindows::on_lineEdit_MicVol_editingFinished()
{
    levelEdited(m_rows[EffectSend]);
}

void SurroundWindows::on_horizontalSlider_SurVol_valueChanged(int value)
{
    levelSliderMoved(m_rows[SurroundLevel], value);
}

void SurroundWindows::on_lineEdit_SurVol_editingFinished()
{
    levelEdited(m_rows[SurroundLevel]);
}
