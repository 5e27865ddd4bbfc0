#pragma once

#include "Chart/eqdata.h"
#include "Chart/eqresponse.h"
#include "Chart/geqparam.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVariant>
#include <QWidget>

class QPainter;
class QTimer;
class QVariantAnimation;

// The EQ response chart of a channel page: gain against a logarithmic
// frequency axis, each band as a filled curve with a marker, the HPF and LPF
// handles on the 0 dB line and the summed response. Bands and handles are
// selected by a press and dragged; each step is reported by valueChange.
// The picture is built from cached layers so that a drag repaints only the
// selected band, the sum and the markers. GUI thread only.
class Chartview : public QWidget
{
    Q_OBJECT

public:
    explicit Chartview(QWidget *parent = nullptr);

    // The filter handles' indices in selectIndex and GEQ_Param::index.
    static constexpr int HpfHandle = 100;
    static constexpr int LpfHandle = 200;

    // Selection shared by every chart: -1 nothing, 0..30 a band,
    // HpfHandle or LpfHandle.
    static int selectIndex;

    void setEqData(EQ_Data data);
    void setSelectIndex(int index);
    void setFreq(float hz);
    void setGain(float db);
    void setQ(float q);
    void setType(int band, int type);
    void setFilterFreq(int which, int hz);
    void setHpfSlope(int slope);
    void setLpfSlope(int slope);
    void setFilterSelectable(bool on);
    void setHpfVisible(bool on);
    void setLpfVisible(bool on);
    void setHpfRange(int lo, int hi);
    void setLpfRange(int lo, int hi);
    void setFilterLimits(int hpfMin, int hpfMax, int lpfMin, int lpfMax);
    void setFilterLimitsEnabled(bool on);
    void setEqEnabled(bool on);

    // The chart's copy of the band set and its axis mappings.
    const EQ_Data &eqData() const { return eq; }
    float freqToX(float hz) const;
    float gainToY(float db) const;

    // The font of the band numbers and handle names, and the box a handle's
    // name is centred in around the handle at `centre`.
    QFont markerFont() const;
    static QRectF handleNameBox(QPointF centre);

signals:
    void valueChange(GEQ_Param param);
    void RangeChange();
    void selectChang(int index);
    void sizeChange();

public slots:
    void updateRadius(QVariant radius);
    void ontimeout();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool bandSelected() const;
    bool handleSelected() const;
    bool bandInUse(int band) const;
    int bandsInUse() const;
    void redraw();
    void restartRadiusAnimation();
    void buildOthersPixmap();

    void setBandFreq(int band, int hz);
    void clampFilterFreq(int which, int hz);
    void clampFilterFreqLimited(int which, int hz);
    void storeFilterFreq(int which, int hz, int hpfLo, int hpfHi, int lpfLo, int lpfHi);
    void calcLayout();

    void applySlope(int slope, int which);
    float filterGain(float f) const;
    float bandGainAt(int band, float f, float a) const;
    void calcBandCurve(int band);
    void calcSumCurve();

    void drawAll();
    void drawSelected();
    void drawBackground();
    void drawBandFill(QPainter &painter);
    void drawSumCurve(QPainter &painter);
    void drawMarker(QPainter &painter, int band);
    void drawFilterHandle(QPainter &painter, int which);
    void drawBypassText(QPainter &painter);
    void drawRing(QPainter &painter, QPointF centre, bool selected, const QColor &ringColour, qreal outlineWidth);
    void initColors();

    int hitTest(QPointF point);
    void uniteRect(QRectF &area, QRectF box);
    void dragHandle(int px);
    void dragBand(int px, int py);
    void dragQ(int px);
    int freqFromX(int px) const;

    QPixmap bgPixmap;
    QPixmap othersPixmap;
    QPixmap viewPixmap;
    int plotBottom = 0;
    int plotRight = 0;
    int maxFreq = ChartMaxFreq, minFreq = ChartMinFreq;
    int lpfRangeMin = ChartMinFreq, lpfRangeMax = ChartMaxFreq;
    int hpfRangeMax = ChartMaxFreq, hpfRangeMin = ChartMinFreq;
    bool hpfVisible = true, lpfVisible = true;
    float zeroY = 0;
    float pressQ = 0;
    QColor bandColours[16];
    int pressX = 0, pressY = 0;
    QRectF hitBoxes[EqBandSlots];
    QRectF hpfBox, lpfBox;
    QRectF hitArea;
    bool dragging = false;
    bool buttonDown = false;
    bool eqEnabled = false;
    bool filterSelectable = true;
    QList<int> candidates;
    int dbMax = 18, dbMin = -18;
    float viewHeight = -1, viewWidth = -1;
    float plotX = 0, plotY = 0;
    float plotWidth = 0, plotHeight = 0;
    int labelFontSize = 8;
    int labelWidth = 20;
    float leftMargin = 20, rightMargin = 10, bottomMargin = 15, topMargin = 10;
    float dbStep = 0;
    float logScale = 0;
    float hpfSectionQ[EqResponse::FilterSections] = {};
    float lpfSectionQ[EqResponse::FilterSections] = {};
    float cursorX = -1, cursorY = -1;
    QList<QPointF> sumPoints, bandPoints;
    QPolygonF segment;
    QVariantAnimation *radiusAnimation = nullptr;
    float radiusScale = 1.0f;
    QTimer *blinkTimer = nullptr;
    int hpfMin = ChartMinFreq, hpfMax = ChartMaxFreq, lpfMin = ChartMinFreq, lpfMax = ChartMaxFreq;
    bool limitsEnabled = false;
    EQ_Data eq;
};
