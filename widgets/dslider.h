#pragma once

#include <QSlider>

// The fader of the channel pages and the volume-settings page. GUI thread only.
class DSlider : public QSlider
{
    Q_OBJECT

public:
    explicit DSlider(QWidget *parent = nullptr);
};
