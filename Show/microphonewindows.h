#pragma once

#include "share/messagectl.h"

#include <QWidget>

// The microphone page of the home page's tabs, in its least form until the page
// itself is built. GUI thread only.
class MicroPhoneWindows : public QWidget
{
    Q_OBJECT

public:
    explicit MicroPhoneWindows(QWidget *parent);

    void updateFromData();

signals:
    void sigDataChange(MessageCtl msg);
};
