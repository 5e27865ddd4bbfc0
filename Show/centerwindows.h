#pragma once

#include "Show/channelpage.h"

class Ui_CenterWindows;

// The centre output page (module 4, tab 3 of the home page): three EQ bands
// shown of the record's five, with their chart, EQ switch and reset; the
// centre level and the music, microphone and effect sends into the centre,
// which are kept in the source channels' records. The phase switch follows
// the record but stays hidden. The shared channel machinery does the EQ
// editing; this class adds the form, the level rows and the texts. GUI
// thread only.
class CenterWindows : public ChannelPage
{
    Q_OBJECT

public:
    explicit CenterWindows(QWidget *parent);
    ~CenterWindows() override;

protected:
    void refreshOwnRows() override;

private slots:
    void setText() override;
    void on_horizontalSlider_CenToMus_valueChanged(int position);
    void on_horizontalSlider_CenToMic_valueChanged(int position);
    void on_horizontalSlider_CenToEff_valueChanged(int position);
    void on_lineEdit_CenToMus_editingFinished();
    void on_lineEdit_CenToMic_editingFinished();
    void on_lineEdit_CenToEff_editingFinished();
    void on_horizontalSlider_Cen_valueChanged(int value);
    void on_lineEdit_Cen_editingFinished();

private:
    enum Row { MusicSend, MicSend, EffectSend, CentreLevel, RowCount };

    Ui_CenterWindows *ui;
    LevelRow m_rows[RowCount];
};
