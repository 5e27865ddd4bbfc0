/*
 * Shows the home page's three level rows (music, microphone, effect) above the tabs of the channel
 * pages. Each row is a slider and a text field over the volume byte of its module's record. A row
 * handler writes the record and limits it to that record's maxVolume. It then shows the value back
 * with handlersEnabled off, so the widgets' own change signals do nothing, and emits the change as
 * (module, LevelParam, -1). Choosing a tab refreshes that page from the data, and updateFromData
 * refreshes the rows and then the current page.
 */
#include "Show/homewindow.h"

#include "share/alldata.h"
#include "share/debugline.h"
#include "share/protocol.h"
#include "ui_homewindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>

#include <iterator>

namespace {

constexpr int RowCount = 3;
// Typed levels are held to 0..80 before the record's maximum applies.
constexpr int LevelLimit = 80;

// A module numbered n uses record n - 1.
ChannelRecord &recordOf(qint16 module)
{
    return AllData::param.channel[module - 1];
}

} // namespace

HomeWindow::HomeWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_HomeWindow)
    , handlersEnabled(true)
{
    ui->setupUi(this);
    connectPages();
    // The form leaves the last tab current; choosing the first one refreshes
    // the music page through the tab handler.
    ui->tabWidget->setCurrentIndex(0);
    // The music page is refreshed here as well, whether or not the tab change above reached the
    // tab handler.
    ui->widget_Mus->updateFromData();
    ui->tabWidget->setDocumentMode(true);
}

HomeWindow::~HomeWindow()
{
    delete ui;
}

void HomeWindow::updateFromData()
{
    // The guard is off so the row sliders' setValue does not run onRowSlider and emit again. The
    // current page is refreshed inside the same scope.
    const QScopedValueRollback<bool> quiet(handlersEnabled, false);
    for (int num = 0; num < RowCount; ++num)
        showRow(volumeRow(num));
    updatePage(ui->tabWidget->currentIndex());
}

void HomeWindow::onSliderValue(int num)
{
    // Refreshes one row from its record without storing or emitting anything. Row numbers outside
    // 0..2 are ignored.
    if (!handlersEnabled)
        return;
    const QScopedValueRollback<bool> quiet(handlersEnabled, false);
    if (num >= 0 && num < RowCount)
        showRow(volumeRow(num));
}

void HomeWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setText();
}

void HomeWindow::on_Slider_MusVol_valueChanged(int value)
{
    onRowSlider(0, value);
}

void HomeWindow::on_Slider_MicVol_valueChanged(int value)
{
    onRowSlider(1, value);
}

void HomeWindow::on_Slider_EffVol_valueChanged(int value)
{
    onRowSlider(2, value);
}

void HomeWindow::on_lineEdit_MusVol_editingFinished()
{
    onRowText(0);
}

void HomeWindow::on_lineEdit_MicVol_editingFinished()
{
    onRowText(1);
}

void HomeWindow::on_lineEdit_EffVol_editingFinished()
{
    onRowText(2);
}

void HomeWindow::on_tabWidget_currentChanged(int index)
{
    if (!handlersEnabled)
        return;
    DEBUG_LINE << "经过" << index;
    updatePage(index);
}

HomeWindow::VolumeRow HomeWindow::volumeRow(int num) const
{
    switch (num) {
    // Any number other than 1 or 2 falls to the music row.
    case 1: return {ui->Slider_MicVol, ui->lineEdit_MicVol, &HomeWindow::setMicVolText, MicrophoneModule};
    case 2: return {ui->Slider_EffVol, ui->lineEdit_EffVol, &HomeWindow::setEffVolText, EffectModule};
    default: return {ui->Slider_MusVol, ui->lineEdit_MusVol, &HomeWindow::setMusVolText, MusicModule};
    }
}

void HomeWindow::onRowSlider(int num, int value)
{
    if (!handlersEnabled)
        return;
    const VolumeRow row = volumeRow(num);
    ChannelRecord &rec = recordOf(row.module);
    {
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        // A value at or above maxVolume stores the maximum and moves the slider back. For example,
        // with maxVolume 60, dragging to 70 stores 60. The guard keeps that setValue from
        // re-entering this handler.
        if (value < rec.maxVolume) {
            rec.volume = quint8(value);
        } else {
            rec.volume = rec.maxVolume;
            row.slider->setValue(rec.maxVolume);
        }
        (this->*row.showText)(rec.volume);
    }
    // Emitted after the guard is restored, once per accepted move.
    emitDataChange(row.module, LevelParam, -1);
}

void HomeWindow::onRowText(int num)
{
    if (!handlersEnabled)
        return;
    const VolumeRow row = volumeRow(num);
    ChannelRecord &rec = recordOf(row.module);
    // Text that is not a number reads as 0, so such text sets level 0.
    const int typed = row.field->text().toInt(nullptr, 10);
    // The value is clamped to 0..80 and then to maxVolume. For example, typing 95 with maxVolume
    // 60 gives 80 and then stores 60.
    rec.volume = quint8(qMin(qBound(0, typed, LevelLimit), int(rec.maxVolume)));
    if (row.module != MusicModule)
        DEBUG_LINE << "测试数据" << typed << rec.volume << rec.maxVolume;
    {
        const QScopedValueRollback<bool> quiet(handlersEnabled, false);
        // Shows the corrected level back in both the slider and the field.
        showRow(row);
    }
    emitDataChange(row.module, LevelParam, -1);
}

void HomeWindow::showRow(const VolumeRow &row)
{
    const quint8 level = recordOf(row.module).volume;
    row.slider->setValue(level);
    (this->*row.showText)(level);
}

void HomeWindow::emitDataChange(qint16 module, qint8 param, qint32 index)
{
    emit sigDataChange(MessageCtl{module, param, index, {}});
}

void HomeWindow::setMusVolText(int value)
{
    ui->lineEdit_MusVol->setText(QString::number(value));
}

void HomeWindow::setMicVolText(int value)
{
    ui->lineEdit_MicVol->setText(QString::number(value));
}

void HomeWindow::setEffVolText(int value)
{
    ui->lineEdit_EffVol->setText(QString::number(value));
}

void HomeWindow::connectPages()
{
    // Each page's notice is passed on unchanged through this page's own signal.
    connect(ui->widget_Mus, &MusicWindows::sigDataChange, this, &HomeWindow::sigDataChange);
    connect(ui->widget_Mic, &MicroPhoneWindows::sigDataChange, this, &HomeWindow::sigDataChange);
    connect(ui->widget_Eff, &EffectWindows::sigDataChange, this, &HomeWindow::sigDataChange);
    connect(ui->widget_Cen, &CenterWindows::sigDataChange, this, &HomeWindow::sigDataChange);
    connect(ui->widget_Sub, &SubwooferWindows::sigDataChange, this, &HomeWindow::sigDataChange);
    connect(ui->widget_Sur, &SurroundWindows::sigDataChange, this, &HomeWindow::sigDataChange);
    connect(ui->widget_Main, &MainOutWindows::sigDataChange, this, &HomeWindow::sigDataChange);
}

void HomeWindow::updatePage(int tab)
{
    // Tabs in order are music, microphone, effect, center, subwoofer, surround and main output.
    // Any other index refreshes nothing.
    switch (tab) {
    case 0: ui->widget_Mus->updateFromData(); break;
    case 1: ui->widget_Mic->updateFromData(); break;
    case 2: ui->widget_Eff->updateFromData(); break;
    case 3: ui->widget_Cen->updateFromData(); break;
    case 4: ui->widget_Sub->updateFromData(); break;
    case 5: ui->widget_Sur->updateFromData(); break;
    case 6: ui->widget_Main->updateFromData(); break;
    default: break;
    }
}

void HomeWindow::setText()
{
    // Uses the same "QLabel" context as the channel pages' marked texts.
    auto text = [](const char *source) { return QCoreApplication::translate("QLabel", source); };
    ui->label_MusVol->setText(text("音乐"));
    ui->label_MicVol->setText(text("麦克风"));
    ui->label_EffVol->setText(text("效果"));
    // The tab texts are listed in tab order, matching updatePage's indices.
    const char *const tabTexts[] = {"音乐", "麦克风", "效果", "中置", "超低", "环绕", "主输出"};
    for (int tab = 0; tab < int(std::size(tabTexts)); ++tab)
        ui->tabWidget->setTabText(tab, text(tabTexts[tab]));
}
