/*
 * Builds the centre output page on top of the shared channel page. The constructor describes a
 * five-band layout with two hidden entries and fixed phase texts, then binds four level rows, so
 * it must run after setupUi and before any slot can fire. Three of those rows write centerSend
 * bytes in the records of channels 0, 1 and 2; only the centre level writes this page's own
 * record. Every slider and edit slot only forwards its row to the shared level handlers.
 */
#include "Show/centerwindows.h"

#include "share/alldata.h"
#include "share/protocol.h"
#include "ui_centerwindows.h"

#include <QCoreApplication>

namespace {

// setupChannel looks up the band widgets numbered 1 up to this count, so the form holds all five
// bands although two are hidden below.
constexpr int CentreBands = 5;
// The record holds five entries; the page shows and edits the first three.
constexpr int HiddenEntries = 2;

} // namespace

CenterWindows::CenterWindows(QWidget *parent)
    : ChannelPage(parent)
    , ui(new Ui_CenterWindows)
{
    ui->setupUi(this);

    ChannelLayout layout;
    layout.module = CentreModule;
    layout.bands = CentreBands;
    layout.hiddenEntries = HiddenEntries;
    // Makes onLineFinished_Q log each call, including calls it then ignores.
    layout.traceQEntry = true;
    layout.phaseOffText = QStringLiteral("0°");
    layout.phaseOnText = QStringLiteral("180°");
    layout.phaseLabel = ui->label_Phase;
    setupChannel(layout);

    // Each send row points at a source channel's record, but its change is still announced with
    // this page's module and the row's parameter.
    ChannelRecord *channel = AllData::param.channel;
    m_rows[MusicSend] = {ui->lineEdit_CenToMus, ui->horizontalSlider_CenToMus, &channel[0].centerSend, MusicSendParam};
    m_rows[MicSend] = {ui->lineEdit_CenToMic, ui->horizontalSlider_CenToMic, &channel[1].centerSend, MicSendParam};
    m_rows[EffectSend] = {ui->lineEdit_CenToEff, ui->horizontalSlider_CenToEff, &channel[2].centerSend,
        EffectSendParam};
    m_rows[CentreLevel] = {ui->lineEdit_Cen, ui->horizontalSlider_Cen, &record().volume, LevelParam};

    // The phase switch stays bound and refreshed from the record while hidden.
    ui->label_Phase->hide();
    ui->widget_Switch->hide();
    ui->widget_eq4->hide();
    ui->widget_eq5->hide();
}

CenterWindows::~CenterWindows()
{
    // Handlers are switched off before focus is cleared, so an editingFinished raised by the
    // focused edit losing focus writes nothing during teardown.
    releaseFocus();
    delete ui;
}

void CenterWindows::refreshOwnRows()
{
    for (const LevelRow &row : m_rows)
        refreshLevelRow(row);
    // The phase switch follows the record even though it is not shown.
    refreshPhaseSwitch();
}

void CenterWindows::setText()
{
    setChannelTexts();
    auto translate = [](const char *text) { return QCoreApplication::translate("QLabel", text); };
    ui->label_CenToMus->setText(translate("派送到音乐音量："));
    ui->label_CenToMic->setText(translate("派送到麦克风音量："));
    ui->label_CenToEff->setText(translate("派送到效果音量："));
    ui->label_Cen->setText(translate("中置音量："));
}

void CenterWindows::on_horizontalSlider_CenToMus_valueChanged(int position)
{
    levelSliderMoved(m_rows[MusicSend], position);
}

void CenterWindows::on_horizontalSlider_CenToMic_valueChanged(int position)
{
    levelSliderMoved(m_rows[MicSend], position);
}

void CenterWindows::on_horizontalSlider_CenToEff_valueChanged(int position)
{
    levelSliderMoved(m_rows[EffectSend], position);
}

void CenterWindows::on_lineEdit_CenToMus_editingFinished()
{
    levelEdited(m_rows[MusicSend]);
}

void CenterWindows::on_lineEdit_CenToMic_editingFinished()
{
    levelEdited(m_rows[MicSend]);
}

void CenterWindows::on_lineEdit_CenToEff_editingFinished()
{
    levelEdited(m_rows[EffectSend]);
}

void CenterWindows::on_horizontalSlider_Cen_valueChanged(int value)
{
    levelSliderMoved(m_rows[CentreLevel], value);
}

void CenterWindows::on_lineEdit_Cen_editingFinished()
{
    levelEdited(m_rows[CentreLevel]);
}
