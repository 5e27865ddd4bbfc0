#pragma once

#include "Chart/chartview.h"
#include "share/messagectl.h"

#include <QString>
#include <QVector>
#include <QWidget>

class DSlider;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class SwitchButton;
struct ChannelRecord;

// The machinery every channel page with a band EQ editor shares: the guard,
// the band lookups, the text formats, the band, type-button, chart, EQ switch,
// EQ reset, phase and cut-pair handlers, and the refresh from the image. A
// page derives from it, builds its Designer form on itself, then calls
// setupChannel with what sets it apart (ChannelLayout) and adds its own rows
// through refreshOwnRows. The band widgets are found by the object names
// every channel form shares (lineEdit_gainN, verticalSlider_fN, ...).
// GUI thread only.
class ChannelPage : public QWidget
{
    Q_OBJECT

public:
    // Reloads every widget and the chart from the page's record. Emits nothing.
    void updateFromData();

    QLineEdit *numToLineEdit_G(int num) const;
    QLineEdit *numToLineEdit_F(int num) const;
    QLineEdit *numToLineEdit_Q(int num) const;
    DSlider *numToSlider_G(int num) const;
    QToolButton *numToToolBtn_S(int num) const;

signals:
    void sigDataChange(MessageCtl);

public slots:
    void onSelectChang(int num);
    void onLineFinished_G(int num);
    void onLineFinished_F(int num);
    void onLineFinished_Q(int num);
    void onSliderMoved_G(int num);
    void onToolBtnClicked_S(int num);
    void CheckedChanged_slot(bool state);

protected slots:
    void EQ_ValueChange(GEQ_Param Param);

private slots:
    void on_toolButton_reset_clicked();
    void on_toolButton_EqSw_clicked();
    // The page's texts, set again on every language change.
    virtual void setText() = 0;

protected:
    // What one channel page does differently from the others.
    struct ChannelLayout
    {
        int module = 0;        // record = module - 1
        int bands = 0;         // bands the page edits (B); 3 * B type buttons
        int hiddenEntries = 0; // record entries the chart does not show
        QString phaseOffText;
        QString phaseOnText;
        QLabel *phaseLabel = nullptr;
        // The cut pair (high-pass = low cut, low-pass = high cut); a page
        // without cuts leaves the widgets null and the chart hides its handles.
        QLineEdit *lowCutEdit = nullptr;
        QLineEdit *highCutEdit = nullptr;
        QSlider *lowCutSlider = nullptr;
        QSlider *highCutSlider = nullptr;
        int cutMin = 20;
        int cutMax = 20000;
        // The low-pass is drawn at the cut slope whatever the high cut, its
        // slope set by the refresh alone (the subwoofer, whose cuts end at
        // 400 Hz); the other pages draw none while the high cut is at 20 kHz.
        bool fixedLowPassSlope = false;
        // A gain fader moved onto the stored position changes nothing; the
        // music and effect pages store and announce every move.
        bool faderSkipsStoredGain = true;
        // Log each Q entry: the guard and band, then the text and its Q.
        bool traceQEntry = false;
    };

    explicit ChannelPage(QWidget *parent);

    // Run by the page's constructor after its form's setupUi.
    void setupChannel(const ChannelLayout &layout);

    // Run first by the page's destructor: an edit field that loses the focus
    // while the page is torn down must not reach a half-destroyed page.
    void releaseFocus();

    // The page's own widgets, refreshed with the guard off.
    virtual void refreshOwnRows() = 0;

    // Where page band b is stored and which chart band shows it; by default
    // the page's own record, entry b. A page whose bands span two records
    // (the effect page's echo and reverb groups) maps them here.
    virtual ChannelRecord &bandRecord(int band) const;
    virtual int bandEntry(int band) const;
    // The page band a band the chart reports stands for, or -1 for none.
    virtual int chartBandToPage(int index) const;
    // The refresh's chart set-up: the filter handles and eqData's bands,
    // before the chart takes eqData.
    virtual void loadChartData();
    // A filter handle drag on a page without the shared cut pair.
    virtual void ownFilterHandleMoved(int index, int hz);

    ChannelRecord &record() const;
    void emitDataChange(int module, int param, int index);
    // A field's whole number after the filter; text that is no integer gives 0.
    static int typedInt(const QLineEdit *edit);
    int module() const { return m_layout.module; }

    void setGainText(int band, float dB);
    void setFreqText(int band, int hz);
    void setQText(int band, float q);
    void setLCutText(int hz);
    void setHCutText(int hz);
    void setEqSwitchStyle(int on);

    // Cut pair handlers; the page's by-name slots forward to them.
    enum CutSide { LowCut, HighCut };
    void cutEdited(CutSide side);
    void cutSliderMoved(CutSide side, int position);
    void refreshCuts();
    void refreshPhaseSwitch();
    // The captions, the phase label and the two EQ button texts every
    // channel page shares; part of the page's setText.
    void setChannelTexts();

    // A level row: a line edit beside a slider of range 0..80 editing one
    // byte of the image (a send level may live in another channel's record),
    // announced as (module, param, -1). The page's by-name slots forward to
    // levelEdited and levelSliderMoved; refreshOwnRows calls refreshLevelRow.
    struct LevelRow
    {
        QLineEdit *edit = nullptr;
        QSlider *slider = nullptr;
        quint8 *level = nullptr;
        int param = 0;
    };
    void levelEdited(const LevelRow &row);
    void levelSliderMoved(const LevelRow &row, int position);
    void refreshLevelRow(const LevelRow &row);

    void changeEvent(QEvent *event) override;

    Chartview *chart() const { return m_chart; }

    EQ_Data eqData{};
    int selectedBand = -1;
    bool handlersEnabled = true;

private:
    void setupGainScales();
    void connectControls();
    int shownBands() const;
    int shownBands(const ChannelRecord &rec) const;
    int storedCut(CutSide side) const;
    QSlider *cutSlider(CutSide side) const;
    void storeCut(CutSide side, int hz);
    void announceCut(CutSide side);
    void followLowPassSlope(int hz);
    template<typename T>
    T *bandWidget(const QVector<T *> &widgets, int num, const char *lookup) const;

    ChannelLayout m_layout;
    QVector<QLineEdit *> m_gainEdits;
    QVector<QLineEdit *> m_freqEdits;
    QVector<QLineEdit *> m_qEdits;
    QVector<DSlider *> m_faders;
    QVector<QToolButton *> m_typeButtons;
    Chartview *m_chart = nullptr;
    QToolButton *m_eqSwitchButton = nullptr;
    SwitchButton *m_phaseSwitch = nullptr;
};
