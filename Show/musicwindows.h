#pragma once

#include "Show/channelpage.h"

class Ui_MusicWindows;

// The music input page (module 1, tab 0 of the home page): seven EQ bands
// with their chart, the high-pass and low-pass cuts, phase, EQ switch and
// reset, and the music input source (the input gain is kept hidden). The
// shared channel machinery does the editing; this class adds the form, the
// input combos and the texts. GUI thread only.
class MusicWindows : public ChannelPage
{
    Q_OBJECT

public:
    explicit MusicWindows(QWidget *parent);
    ~MusicWindows() override;

protected:
    void refreshOwnRows() override;

private slots:
    void setText() override;
    void on_comboBox_MusInput_currentIndexChanged(int index);
    void on_comboBox_MusInputGain_currentIndexChanged(int index);
    void on_horizontalSlider_Lcut_valueChanged(int position);
    void on_horizontalSlider_Hcut_valueChanged(int position);
    void on_lineEdit_LCut_editingFinished();
    void on_lineEdit_HCut_editingFinished();

private:
    Ui_MusicWindows *ui;
};
