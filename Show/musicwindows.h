#pragma once

#include "share/messagectl.h"

#include <QWidget>

// The music page of the home page's tabs, in its least form until the page
// itself is built. GUI thread only.
class MusicWindows : public QWidget
{
    Q_OBJECT

public:
    explicit MusicWindows(QWidget *parent);

    void updateFromData();

signals:
    void sigDataChange(MessageCtl msg);
};
