/*
 * Builds the music input page on the shared channel page. A seven-band layout with both cuts goes
 * to setupChannel, and the page adds two combos for the input source and the input gain, with the
 * gain label and combo hidden. Cut handlers forward LowCut or HighCut to the shared cut helpers.
 * The combo handlers write the record and announce a change only when the value differs.
 * refreshOwnRows copies the cuts, the combos and the phase from the record.
 */
#include "Show/musicwindows.h"

#include "share/alldata.h"
#include "share/protocol.h"
#include "ui_musicwindows.h"

#include <QCoreApplication>

namespace {

constexpr int MusicBands = 7;

} // namespace

MusicWindows::MusicWindows(QWidget *parent)
    : ChannelPage(parent)
    , ui(new Ui_MusicWindows)
{
    ui->setupUi(this);

    ChannelLayout layout;
    layout.module = MusicModule;
    layout.bands = MusicBands;
    layout.phaseOffText = QStringLiteral("0");
    layout.phaseOnText = QStringLiteral("180");
    layout.phaseLabel = ui->label_Loudne;
    layout.lowCutEdit = ui->lineEdit_LCut;
    layout.highCutEdit = ui->lineEdit_HCut;
    layout.lowCutSlider = ui->horizontalSlider_Lcut;
    layout.highCutSlider = ui->horizontalSlider_Hcut;
    layout.faderSkipsStoredGain = false;
    setupChannel(layout);

    ui->label_MusInputGain->hide();
    ui->comboBox_MusInputGain->hide();
}

MusicWindows::~MusicWindows()
{
    releaseFocus();
    delete ui;
}

void MusicWindows::refreshOwnRows()
{
    refreshCuts();
    const ChannelRecord &rec = record();
    // The record's source is one-based and the combo is zero-based: source 1 selects item 0, and
    // source 0 gives -1, which clears the selection.
    ui->comboBox_MusInput->setCurrentIndex(rec.inputSource - 1);
    ui->comboBox_MusInputGain->setCurrentIndex(rec.inputGain);
    refreshPhaseSwitch();
}

void MusicWindows::setText()
{
    setChannelTexts();
    auto translate = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    ui->label_MusInput->setText(translate("音乐输入口："));
    ui->label_MusInputGain->setText(translate("音乐输入增益："));
    ui->label_Lcut->setText(translate("音乐高通"));
    ui->label_Hcut->setText(translate("音乐低通"));
    ui->groupBox_MusInput->setTitle(translate("音乐输入"));
}

void MusicWindows::on_comboBox_MusInput_currentIndexChanged(int index)
{
    if (!handlersEnabled || index < 0)
        return;
    ChannelRecord &rec = record();
    // Item 2 means source 3. A matching value returns early, so a refresh that sets the same item
    // emits nothing.
    if (rec.inputSource == index + 1)
        return;
    rec.inputSource = quint8(index + 1);
    emitDataChange(MusicModule, InputSourceParam, -1);
}

void MusicWindows::on_comboBox_MusInputGain_currentIndexChanged(int index)
{
    // Same guards as the source combo, but with no offset: item n is stored as gain n.
    if (!handlersEnabled || index < 0)
        return;
    ChannelRecord &rec = record();
    if (rec.inputGain == index)
        return;
    rec.inputGain = quint8(index);
    emitDataChange(MusicModule, InputGainParam, -1);
}

void MusicWindows::on_horizontalSlider_Lcut_valueChanged(int position)
{
    cutSliderMoved(LowCut, position);
}

void MusicWindows::on_horizontalSlider_Hcut_valueChanged(int position)
{
    cutSliderMoved(HighCut, position);
}

void MusicWindows::on_lineEdit_LCut_editingFinished()
{
    cutEdited(LowCut);
}

void MusicWindows::on_lineEdit_HCut_editingFinished()
{
    cutEdited(HighCut);
}
