#include "Chart/chartview.h"
#include "Show/channelpage.h"
#include "share/alldata.h"
#include "widgets/dslider.h"
#include "widgets/switchbutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// A page as an output channel builds it: three bands shown of five record
// entries, no cut pair. Its widgets carry the names every channel form uses.
class OutputLikePage : public ChannelPage
{
    Q_OBJECT

public:
    OutputLikePage()
        : ChannelPage(nullptr)
    {
        for (int n = 1; n <= 5; ++n) {
            for (const char *name : {"lineEdit_gain%1", "lineEdit_f%1", "lineEdit_q%1"})
                (new QLineEdit(this))->setObjectName(QString(name).arg(n));
            (new DSlider(this))->setObjectName(QString("verticalSlider_f%1").arg(n));
            for (const char *name : {"toolButton_p%1", "toolButton_LS%1", "toolButton_HS%1"})
                (new QToolButton(this))->setObjectName(QString(name).arg(n));
        }
        (new Chartview(this))->setObjectName("widget_EQ_View");
        (new QToolButton(this))->setObjectName("toolButton_EqSw");
        (new SwitchButton(this))->setObjectName("widget_Switch");
        ChannelLayout layout;
        layout.module = 4;
        layout.bands = 5;
        layout.hiddenEntries = 2;
        layout.phaseOffText = "0°";
        layout.phaseOnText = "180°";
        setupChannel(layout);
    }
    ~OutputLikePage() override { releaseFocus(); }

protected:
    void refreshOwnRows() override { refreshPhaseSwitch(); }

private slots:
    void setText() override {}
};

} // namespace

class TestChannelPage : public QObject
{
    Q_OBJECT

private slots:
    void pageWithoutCutsShowsFewerBandsAndNoHandles();
};

void TestChannelPage::pageWithoutCutsShowsFewerBandsAndNoHandles()
{
    ChannelRecord &rec = AllData::param.channel[3];
    rec = ChannelRecord();
    rec.bandCount = 5;
    for (int b = 0; b < 5; ++b) {
        rec.gain[b] = quint8(100 + b);
        rec.q[b] = 10;
        rec.freq[b] = 100 * (b + 1);
        rec.type[b] = 2;
    }
    rec.phase = 1;

    OutputLikePage page;
    QSignalSpy spy(&page, &ChannelPage::sigDataChange);
    page.updateFromData();

    auto *chart = page.findChild<Chartview *>("widget_EQ_View");
    QCOMPARE(chart->eqData().bandCount, 3);
    QCOMPARE(chart->eqData().hpfSlope, 0);
    QCOMPARE(chart->eqData().lpfSlope, 0);
    QCOMPARE(page.findChild<QLineEdit *>("lineEdit_gain3")->text(), QString("+2.4dB"));
    QVERIFY(page.findChild<QLineEdit *>("lineEdit_gain4")->text().isEmpty());
    QVERIFY(page.findChild<QToolButton *>("toolButton_HS3")->styleSheet().contains("62 , 255"));
    QVERIFY(page.findChild<QToolButton *>("toolButton_HS4")->styleSheet().contains("62 , 100"));
    QVERIFY(page.findChild<SwitchButton *>("widget_Switch")->isChecked());
    QVERIFY(spy.isEmpty());

    // Handle reports mean nothing to a page without cuts.
    GEQ_Param handle;
    handle.freq = 500;
    handle.index = 100;
    emit chart->valueChange(handle);
    QVERIFY(spy.isEmpty());

    // Edits announce the page's own module.
    QLineEdit *freq = page.findChild<QLineEdit *>("lineEdit_f2");
    freq->clear();
    QTest::keyClicks(freq, "750");
    QTest::keyClick(freq, Qt::Key_Return);
    QCOMPARE(rec.freq[1], 750);
    QCOMPARE(spy.size(), 1);
    const MessageCtl sent = spy.at(0).at(0).value<MessageCtl>();
    QCOMPARE(int(sent.module), 4);
    QCOMPARE(int(sent.param), 4);
    QCOMPARE(sent.index, 1);
}

QTEST_MAIN(TestChannelPage)
#include "tst_channelpage.moc"
