#pragma once

#include "share/messagectl.h"

#include <QWidget>

// The centre page of the home page's tabs, in its least form until the page
// itself is built. GUI thread only.
class CenterWindows : public QWidget
{
    Q_OBJECT

public:
    explicit CenterWindows(QWidget *parent);

    void updateFromData();

signals:
    void sigDataChange(MessageCtl msg);
};
