#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;
class QTimer;

// A two-state switch drawn as a track with a sliding knob and a state text.
// A press toggles it and reports the new state; the knob glides to its end on
// a 5 ms timer. GUI thread only.
class SwitchButton : public QWidget
{
    Q_OBJECT

public:
    enum ButtonStyle {
        StyleRect = 0,
        StyleCircleIn = 1,
        StyleCircleOut = 2,
    };
    Q_ENUM(ButtonStyle)

    explicit SwitchButton(QWidget *parent = nullptr);

    bool isChecked() const { return checked; }
    // True while the knob is still on its way to the end of a new state.
    bool isGliding() const;

signals:
    void checkedChanged(bool checked);

public slots:
    void setChecked(bool checked);
    void setButtonStyle(SwitchButton::ButtonStyle buttonStyle);
    void setBgColor(QColor bgColorOff, QColor bgColorOn);
    void setSliderColor(QColor sliderColorOff, QColor sliderColorOn);
    void setTextColor(QColor textColorOff, QColor textColorOn);
    void setText(QString textOff, QString textOn);
    void setSpace(int space);
    void setRectRadius(int rectRadius);
    // Makes every later setChecked glide instead of jumping; for good.
    void ChangeBug();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateValue();

private:
    int onEnd() const;
    int stepFor(int width) const;
    void startGlide();
    void drawBg(QPainter &painter);
    void drawSlider(QPainter &painter);
    void drawText(QPainter &painter);

    bool checked = false;
    ButtonStyle buttonStyle = StyleRect;
    QColor bgColorOff, bgColorOn;
    QColor sliderColorOff, sliderColorOn;
    QColor textColorOff, textColorOn;
    QString textOff, textOn;
    int space = 2;
    int rectRadius = 5;
    int step = 1;
    int knobX = 0;
    int targetX = 0;
    QTimer *animTimer = nullptr;
    bool setCheckedAnimated = false;
};
