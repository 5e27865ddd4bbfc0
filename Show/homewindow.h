#pragma once

#include "share/messagectl.h"

#include <QWidget>

class QEvent;
class QLineEdit;
class QSlider;
class Ui_HomeWindow;

// The home page: the music, microphone and effect level rows above the tabs
// of the seven channel pages. Relays every page's change notice through its
// own sigDataChange and refreshes a page when its tab is chosen. GUI thread
// only.
class HomeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HomeWindow(QWidget *parent = nullptr);
    ~HomeWindow() override;

    void updateFromData();

signals:
    void sigDataChange(MessageCtl msg);

public slots:
    void onSliderValue(int num);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_Slider_MusVol_valueChanged(int value);
    void on_Slider_MicVol_valueChanged(int value);
    void on_Slider_EffVol_valueChanged(int value);
    void on_lineEdit_MusVol_editingFinished();
    void on_lineEdit_MicVol_editingFinished();
    void on_lineEdit_EffVol_editingFinished();
    void on_tabWidget_currentChanged(int index);

private:
    // The widgets and the module of one level row (0 music, 1 microphone,
    // 2 effect); the module's record holds the level and its maximum.
    struct VolumeRow
    {
        QSlider *slider;
        QLineEdit *field;
        void (HomeWindow::*showText)(int);
        qint16 module;
    };

    VolumeRow volumeRow(int num) const;
    void onRowSlider(int num, int value);
    void onRowText(int num);
    void showRow(const VolumeRow &row);

    void emitDataChange(qint16 module, qint8 param, qint32 index);
    void setMusVolText(int value);
    void setMicVolText(int value);
    void setEffVolText(int value);
    void connectPages();
    void updatePage(int tab);
    void setText();

    Ui_HomeWindow *ui;
    bool handlersEnabled;
};
