#pragma once

#include "Show/channelpage.h"

class Ui_SurroundWindows;

// The surround output page (module 7, tab 5 of the home page): three EQ
// bands shown of the record's five, with their chart, EQ switch and reset;
// the surround level and the music, microphone and effect sends into the
// surround output. The phase switch follows the record but stays hidden. The
// form's row names do not follow their roles: row Main is the music send,
// MusVol the microphone send, MicVol the effect send. GUI thread only.
class SurroundWindows : public ChannelPage
{
    Q_OBJECT

public:
    explicit SurroundWindows(QWidget *parent);
    ~SurroundWindows() override;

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
    void on_horizontalSlider_SurVol_valueChanged(int value);
    void on_lineEdit_SurVol_editingFinished();

private:
    enum Row { MusicSend, MicSend, EffectSend, SurroundLevel, RowCount };

    Ui_SurroundWindows *ui;
    LevelRow m_rows[RowCount];
};
