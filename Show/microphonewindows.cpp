/*
 * Builds the microphone page on the shared channel page. A seven-band layout, with both cut edits
 * and sliders, goes to setupChannel, and the page adds the MicMF combo, which is stored in the
 * record's micMF byte. The cut handlers pass LowCut or HighCut to the shared cut helpers.
 * refreshOwnRows copies the cuts, the mode and the phase back into the controls.
 */
#include "Show/microphonewindows.h"

#include "share/alldata.h"
#include "share/protocol.h"
#include "ui_microphonewindows.h"

#include <QCoreApplication>

namespace {

constexpr int MicBands = 7;

} // namespace

MicroPhoneWindows::MicroPhoneWindows(QWidget *parent)
    : ChannelPage(parent)
    , ui(new Ui_MicroPhoneWindows)
{
    ui->setupUi(this);

    ChannelLayout layout;
    layout.module = MicrophoneModule;
    layout.bands = MicBands;
    layout.phaseOffText = QStringLiteral("0");
    layout.phaseOnText = QStringLiteral("180");
    layout.phaseLabel = ui->label_Switch;
    layout.lowCutEdit = ui->lineEdit_LCut;
    layout.highCutEdit = ui->lineEdit_HCut;
    layout.lowCutSlider = ui->horizontalSlider_Lcut;
    layout.highCutSlider = ui->horizontalSlider_Hcut;
    setupChannel(layout);
}

MicroPhoneWindows::~MicroPhoneWindows()
{
    releaseFocus();
    delete ui;
}

void MicroPhoneWindows::refreshOwnRows()
{
    refreshCuts();
    // A mode byte outside 0..3 leaves the combo without a current item.
    ui->comboBox_MicMF->setCurrentIndex(record().micMF);
    refreshPhaseSwitch();
}

void MicroPhoneWindows::setText()
{
    setChannelTexts();
    auto translate = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    ui->label_Lcut->setText(translate("麦克风高通"));
    ui->label_Hcut->setText(translate("麦克风低通"));
    ui->label_MicMF->setText(translate("MIC FBX 模式："));
}

void MicroPhoneWindows::on_comboBox_MicMF_currentIndexChanged(int index)
{
    // Index -1 comes from a cleared combo and is ignored rather than stored as 255.
    if (!handlersEnabled || index < 0)
        return;
    ChannelRecord &rec = record();
    // An unchanged mode is neither stored nor announced, so a refresh that sets the same index
    // sends nothing.
    if (rec.micMF == index)
        return;
    rec.micMF = quint8(index);
    emitDataChange(MicrophoneModule, MicModeParam, -1);
}

void MicroPhoneWindows::on_horizontalSlider_Lcut_valueChanged(int position)
{
    cutSliderMoved(LowCut, position);
}

void MicroPhoneWindows::on_lineEdit_LCut_editingFinished()
{
    cutEdited(LowCut);
}

void MicroPhoneWindows::on_horizontalSlider_Hcut_valueChanged(int position)
{
    cutSliderMoved(HighCut, position);
}

void MicroPhoneWindows::on_lineEdit_HCut_editingFinished()
{
    cutEdited(HighCut);
}
