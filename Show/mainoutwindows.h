#pragma once

#include "share/messagectl.h"

#include <QWidget>

// The main-out page of the home page's tabs, in its least form until the page
// itself is built. GUI thread only.
class MainOutWindows : public QWidget
{
    Q_OBJECT

public:
    explicit MainOutWindows(QWidget *parent);

    void updateFromData();

signals:
    void sigDataChange(MessageCtl msg);
};
