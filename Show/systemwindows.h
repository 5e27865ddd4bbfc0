#pragma once

#include "share/messagectl.h"

#include <QWidget>

// The volume-settings page: maximum and power-on levels. GUI thread.
class SystemWindows : public QWidget
{
    Q_OBJECT

public:
    explicit SystemWindows(QWidget *parent = nullptr);

    void updateFromData();

signals:
    void sigSliderValue(int num);
    void sigDataChange(MessageCtl msg);
};
