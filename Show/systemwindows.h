#pragma once

#include "share/messagectl.h"

#include <QWidget>

class QEvent;
class QLineEdit;
class QSignalMapper;
class QSlider;
class Ui_SystemWindows;

// The volume-settings page: the maximum and power-on levels of the music,
// microphone and effect channels, written into the image and announced one
// change at a time. The system and skin rows of its form stay hidden. GUI
// thread only.
class SystemWindows : public QWidget
{
    Q_OBJECT

public:
    explicit SystemWindows(QWidget *parent = nullptr);
    ~SystemWindows() override;

    void updateFromData();

signals:
    void sigSliderValue(int num);
    void sigDataChange(MessageCtl msg);
    void sigUpSkin();

private slots:
    void onLineEditValue(int num);
    void all_Slider_slot(int num);
    void on_toolButton_mute_clicked();
    void on_toolButton_lock_clicked();
    void setText();
    void on_toolButton_RestoreFactory_clicked();
    void on_toolButton_Skin_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void emitDataChange(int module, int param, int index);
    QSlider *sliderAt(int i) const;
    QLineEdit *lineEditAt(int i) const;
    static void mapSlider(QSlider *slider, QSignalMapper *mapper, int id);

    void applyRow(int num, int value);
    void setMaximum(int channel, int value);
    void setPowerOn(int channel, int value);

    Ui_SystemWindows *ui;
    bool busy;
    QSignalMapper *sliderMapper;
};
