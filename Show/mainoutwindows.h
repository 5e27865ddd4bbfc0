#pragma once

#include "Show/channelpage.h"

class Ui_MainOutWindows;

// The main output page (module 8, tab 6 of the home page): five EQ bands with
// their chart, the main output level and the music, microphone and effect
// send levels into the main output. The phase and the left and right mute
// switches follow the record but stay hidden. The shared channel machinery
// does the band editing. GUI thread only.
class MainOutWindows : public ChannelPage
{
    Q_OBJECT

public:
    explicit MainOutWindows(QWidget *parent);
    ~MainOutWindows() override;

public slots:
    void CheckedLeftMute_slot(bool state);
    void CheckedRightMute_slot(bool state);

protected:
    void refreshOwnRows() override;

private slots:
    void setText() override;
    void on_horizontalSlider_Main_valueChanged(int value);
    void on_lineEdit_Main_editingFinished();
    void on_horizontalSlider_MusVol_valueChanged(int value);
    void on_lineEdit_MusVol_editingFinished();
    void on_horizontalSlider_MicVol_valueChanged(int value);
    void on_lineEdit_MicVol_editingFinished();
    void on_horizontalSlider_EffVol_valueChanged(int value);
    void on_lineEdit_EffVol_editingFinished();

private:
    enum Row { MainLevel, MusicSend, MicSend, EffectSend, RowCount };

    Ui_MainOutWindows *ui;
    LevelRow m_rows[RowCount];
};
