#pragma once

#include <QSlider>
#include <QString>
#include <QVector>

class QStyleOptionSlider;

// The fader of the channel pages and the volume-settings page: a QSlider that
// draws its own dB scale beside a vertical groove (when its tick position is
// both sides), moves one step per wheel event and lets presses reach its
// parent. GUI thread only.
class DSlider : public QSlider
{
    Q_OBJECT

public:
    explicit DSlider(QWidget *parent = nullptr);

    // Scale marks: entry i of tickLabels labels the mark at tickValues[i].
    QVector<int> tickValues;
    QVector<QString> tickLabels;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int pixelFromValue(const QStyleOptionSlider &option, int value) const;
};
