#pragma once

#include "share/messagectl.h"

#include <QWidget>

// The subwoofer page of the home page's tabs, in its least form until the page
// itself is built. GUI thread only.
class SubwooferWindows : public QWidget
{
    Q_OBJECT

public:
    explicit SubwooferWindows(QWidget *parent);

    void updateFromData();

signals:
    void sigDataChange(MessageCtl msg);
};
