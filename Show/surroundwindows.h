#pragma once

#include "share/messagectl.h"

#include <QWidget>

// The surround page of the home page's tabs, in its least form until the page
// itself is built. GUI thread only.
class SurroundWindows : public QWidget
{
    Q_OBJECT

public:
    explicit SurroundWindows(QWidget *parent);

    void updateFromData();

signals:
    void sigDataChange(MessageCtl msg);
};
