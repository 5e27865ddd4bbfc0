#pragma once

#include "Show/channelpage.h"

#include <QHash>
#include <QVector>

class QSignalMapper;
class Ui_EffectWindows;

// The effect page (module 3, tab 2 of the home page): the echo EQ group
// (bands 1-3, the effect record) and the reverb EQ group (bands 4-6, record
// 5) sharing one chart that shows one group at a time, one EQ switch for
// both, the EQ reset, the four cut filters of the two groups and the 22 echo
// and reverb parameter rows. The shared channel machinery edits the bands;
// this class maps them onto the two groups and adds the cuts and the rows.
// GUI thread only.
class EffectWindows : public ChannelPage
{
    Q_OBJECT

public:
    explicit EffectWindows(QWidget *parent);
    ~EffectWindows() override;

    QSlider *getQSliderCutObj(int i) const;
    QLineEdit *getCutEditObj(int i) const;
    QLineEdit *getLineEditObj(int r) const;
    QSlider *getQSliderParamObj(int r) const;

    // A cut frequency as its field shows it: "999HZ", "4.5KHZ".
    static QString formatCutFreq(int hz);

public slots:
    void all_Slider_Cut_slot(int i);
    void all_Slider_Param_slot(int r);
    void onLineEditValue(int r);
    void onCutEditValue(int i);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    void refreshOwnRows() override;
    ChannelRecord &bandRecord(int band) const override;
    int bandEntry(int band) const override;
    int chartBandToPage(int index) const override;
    void loadChartData() override;
    void ownFilterHandleMoved(int index, int hz) override;

private slots:
    void setText() override;

private:
    // What a press on a watched widget loads into the chart and selects.
    struct Watched
    {
        bool echoGroup;
        int chartIndex;
    };

    void connectRows();
    void hideUnusedRows();
    void watchGroupWidgets();
    void watch(QObject *widget, bool echoGroup, int chartIndex);
    int bandOfWidget(QObject *watched) const;
    static void mapSlider(QSlider *slider, QSignalMapper *mapper, int id);

    void setParamText(int r);
    void setParamSlider(int r);
    quint8 &paramByte(int r) const;

    qint32 &cutValue(int i) const;
    int storeCut(int i, int hz);
    void showCut(int i);
    int typedCut(int i) const;

    Ui_EffectWindows *ui;
    QSignalMapper *cutMapper = nullptr;
    QSignalMapper *paramMapper = nullptr;
    bool echoGroupShown = true;
    QVector<QSlider *> m_cutSliders;
    QVector<QLineEdit *> m_cutEdits;
    QVector<QLabel *> m_cutLabels;
    QVector<QLabel *> m_paramLabels;
    QVector<QLineEdit *> m_paramEdits;
    QVector<QSlider *> m_paramSliders;
    QVector<QWidget *> m_paramStrips;
    QHash<QObject *, Watched> m_watched;
};
