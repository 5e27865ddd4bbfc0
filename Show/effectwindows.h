#pragma once

#include "share/messagectl.h"

#include <QWidget>

// The effect page of the home page's tabs, in its least form until the page
// itself is built. GUI thread only.
class EffectWindows : public QWidget
{
    Q_OBJECT

public:
    explicit EffectWindows(QWidget *parent);

    void updateFromData();

signals:
    void sigDataChange(MessageCtl msg);
};
