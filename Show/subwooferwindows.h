#pragma once

#include "Show/channelpage.h"

class Ui_SubwooferWindows;

// The subwoofer output page (module 5, tab 4 of the home page): three EQ bands
// with their chart, the low and high cuts (20..400 Hz, also dragged as the
// chart's handles), the subwoofer level, the delay and the phase. The form's
// microphone-level row is kept hidden. The shared channel machinery does the
// band editing. GUI thread only.
class SubwooferWindows : public ChannelPage
{
    Q_OBJECT

public:
    explicit SubwooferWindows(QWidget *parent);
    ~SubwooferWindows() override;

protected:
    void refreshOwnRows() override;

private slots:
    void setText() override;
    void on_horizontalSlider_SubVol_valueChanged(int value);
    void on_lineEdit_SubVol_editingFinished();
    void on_horizontalSlider_MicVol_valueChanged(int value);
    void on_lineEdit_MicVol_editingFinished();
    void on_horizontalSlider_Lcut_valueChanged(int value);
    void on_lineEdit_Lcut_editingFinished();
    void on_horizontalSlider_Hcut_valueChanged(int value);
    void on_lineEdit_Hcut_editingFinished();
    void on_horizontalSlider_Delay_valueChanged(int value);
    void on_lineEdit_Delay_editingFinished();

private:
    void setDelayText(int delay);
    void delayChanged(int delay);

    enum Row { SubLevel, MicLevel, RowCount };

    Ui_SubwooferWindows *ui;
    LevelRow m_rows[RowCount];
};
