#pragma once

#include "Show/channelpage.h"

class Ui_MicroPhoneWindows;

// The microphone input page (module 2, tab 1 of the home page): seven EQ
// bands with their chart, the high-pass and low-pass cuts, the feedback mode,
// phase, EQ switch and reset. The shared channel machinery does the editing;
// this class adds the form, the mode combo and the texts. GUI thread only.
class MicroPhoneWindows : public ChannelPage
{
    Q_OBJECT

public:
    explicit MicroPhoneWindows(QWidget *parent);
    ~MicroPhoneWindows() override;

protected:
    void refreshOwnRows() override;

private slots:
    void setText() override;
    void on_comboBox_MicMF_currentIndexChanged(int index);
    void on_horizontalSlider_Lcut_valueChanged(int position);
    void on_lineEdit_LCut_editingFinished();
    void on_horizontalSlider_Hcut_valueChanged(int position);
    void on_lineEdit_HCut_editingFinished();

private:
    Ui_MicroPhoneWindows *ui;
};
