#pragma once

#include "share/messagectl.h"

#include <QWidget>

// The home page: the volume rows and the channel tabs. GUI thread.
class HomeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HomeWindow(QWidget *parent = nullptr);

    void updateFromData();

signals:
    void sigDataChange(MessageCtl msg);

public slots:
    void onSliderValue(int num);
};
