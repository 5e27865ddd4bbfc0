#include "Chart/chartview.h"
#include "Show/centerwindows.h"
#include "Show/mainoutwindows.h"
#include "Show/surroundwindows.h"
#include "share/alldata.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cstring>
#include <functional>
#include <new>

using TestSupport::namedChild;
using TestSupport::setFlatBands;

// The chart data of a channel page that has no cuts, on a page built into
// memory full of stale bytes. What every band-EQ page does alike, and the
// gain fader's rule that differs by page, are in tst_bandeqpages.

namespace {

// Builds a page into memory it is given.
using PageMaker = std::function<ChannelPage *(void *memory)>;

template<typename Page>
PageMaker maker()
{
    return [](void *memory) -> ChannelPage * { return new (memory) Page(nullptr); };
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

    void freshPageShowsNoCutCorners_data();
    void freshPageShowsNoCutCorners();
};

void TestChannelPageRules::init()
{
    Chartview::selectIndex = -1;
    resetImage();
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
