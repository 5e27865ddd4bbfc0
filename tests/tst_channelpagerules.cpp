#include "Chart/chartview.h"
#include "Show/centerwindows.h"
#include "Show/effectwindows.h"
#include "Show/mainoutwindows.h"
#include "Show/microphonewindows.h"
#include "Show/musicwindows.h"
#include "Show/subwooferwindows.h"
#include "Show/surroundwindows.h"
#include "share/alldata.h"
#include "support/testsupport.h"
#include "widgets/dslider.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>
#include <new>

using TestSupport::namedChild;
using TestSupport::notices;
using TestSupport::setFlatBands;

// What the pages built on the shared channel machinery each do their own way:
// the gain fader's rule and the chart data of a page that has no cuts.

namespace {

// Builds a page into memory it is given (nullptr: its own).
using PageMaker = std::function<ChannelPage *(void *memory)>;

template<typename Page>
PageMaker maker()
{
    return [](void *memory) -> ChannelPage * {
        return memory ? new (memory) Page(nullptr) : new Page(nullptr);
    };
}

// Every record with flat bands; the band counts of the defaults.
void resetImage()
{
    AllData::param = ParamBlock();
    static constexpr qint32 BandCounts[ParamBlock::ChannelCount] = {7, 7, 3, 5, 3, 3, 5, 5};
    for (int r = 0; r < ParamBlock::ChannelCount; ++r) {
        ChannelRecord &rec = AllData::param.channel[r];
        setFlatBands(rec, {100, 200, 500, 1000, 2000, 5000, 10000});
        rec.bandCount = BandCounts[r];
        rec.lowCut = r == 4 ? 50 : 100;
        rec.highCut = r == 4 ? 300 : 10000;
    }
}

} // namespace

Q_DECLARE_METATYPE(PageMaker)

class TestChannelPageRules : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void faderOntoStoredGain_data();
    void faderOntoStoredGain();
    void freshPageShowsNoCutCorners_data();
    void freshPageShowsNoCutCorners();
};

void TestChannelPageRules::init()
{
    Chartview::selectIndex = -1;
    resetImage();
}

// The image holds a gain the fader does not show yet (device data came in
// while another tab was current); the user moves the fader onto it.
void TestChannelPageRules::faderOntoStoredGain_data()
{
    QTest::addColumn<PageMaker>("make");
    QTest::addColumn<QString>("fader");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("notice"); // empty: nothing stored or announced

    QTest::newRow("microphone") << maker<MicroPhoneWindows>() << "verticalSlider_f2" << 1 << 1 << "";
    QTest::newRow("centre") << maker<CenterWindows>() << "verticalSlider_f2" << 3 << 1 << "";
    QTest::newRow("subwoofer") << maker<SubwooferWindows>() << "verticalSlider_f3" << 4 << 2 << "";
    QTest::newRow("surround") << maker<SurroundWindows>() << "verticalSlider_f1" << 6 << 0 << "";
    QTest::newRow("main out") << maker<MainOutWindows>() << "verticalSlider_f5" << 7 << 4 << "";
    QTest::newRow("music announces every move") << maker<MusicWindows>() << "verticalSlider_f2" << 0 << 1
                                                << "1,4,1";
    QTest::newRow("effect announces every move") << maker<EffectWindows>() << "verticalSlider_f2" << 2 << 1
                                                 << "3,4,1";
}

void TestChannelPageRules::faderOntoStoredGain()
{
    QFETCH(PageMaker, make);
    QFETCH(QString, fader);
    QFETCH(int, record);
    QFETCH(int, entry);
    QFETCH(QString, notice);

    std::unique_ptr<ChannelPage> page(make(nullptr));
    page->updateFromData();
    DSlider *slider = namedChild<DSlider>(page.get(), fader);
    const int band = fader.right(1).toInt() - 1;
    QLineEdit *gainText = page->numToLineEdit_G(band);
    QCOMPARE(slider->value(), 90);
    AllData::param.channel[record].gain[entry] = 91;
    QSignalSpy spy(page.get(), &ChannelPage::sigDataChange);

    QTest::keyClick(slider, Qt::Key_Up);

    QCOMPARE(slider->value(), 91);
    QCOMPARE(int(AllData::param.channel[record].gain[entry]), 91);
    QCOMPARE(notices(spy), notice.isEmpty() ? QStringList() : QStringList{notice});
    QCOMPARE(gainText->text(), notice.isEmpty() ? QString("+0.0dB") : QString("+0.2dB"));
}

// A page is built into memory full of stale bytes: what it hands the chart
// must not carry them.
void TestChannelPageRules::freshPageShowsNoCutCorners_data()
{
    QTest::addColumn<PageMaker>("make");
    QTest::addColumn<int>("size");

    QTest::newRow("centre") << maker<CenterWindows>() << int(sizeof(CenterWindows));
    QTest::newRow("surround") << maker<SurroundWindows>() << int(sizeof(SurroundWindows));
    QTest::newRow("main out") << maker<MainOutWindows>() << int(sizeof(MainOutWindows));
}

void TestChannelPageRules::freshPageShowsNoCutCorners()
{
    QFETCH(PageMaker, make);
    QFETCH(int, size);

    void *memory = ::operator new(std::size_t(size));
    std::memset(memory, 0x5A, std::size_t(size));
    ChannelPage *page = make(memory);
    page->updateFromData();
    const EQ_Data data = namedChild<Chartview>(page, "widget_EQ_View")->eqData();
    page->~ChannelPage();
    ::operator delete(memory);

    QCOMPARE(data.hpfFreq, 0.0f);
    QCOMPARE(data.lpfFreq, 0.0f);
    QCOMPARE(data.hpfSlope, 0);
    QCOMPARE(data.lpfSlope, 0);
    // No record holds more than seven entries.
    for (int band = 7; band < EqBandSlots; ++band) {
        QCOMPARE(data.freq[band], 0.0f);
        QCOMPARE(data.type[band], 0);
    }
}

QTEST_MAIN(TestChannelPageRules)
#include "tst_channelpagerules.moc"
