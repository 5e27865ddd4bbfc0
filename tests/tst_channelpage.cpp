/*
 * Builds each of seven channel pages, types into one of its line edits and deletes the page while
 * that field still has the focus. It then checks that the parameter image is unchanged byte for
 * byte and that sigDataChange was never emitted. Each data row carries a PageMaker that builds one
 * page type, so a single test body covers them all through the ChannelPage base.
 */
#include "Show/centerwindows.h"
#include "Show/effectwindows.h"
#include "Show/mainoutwindows.h"
#include "Show/microphonewindows.h"
#include "Show/musicwindows.h"
#include "Show/subwooferwindows.h"
#include "Show/surroundwindows.h"
#include "share/alldata.h"
#include "support/testsupport.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <functional>

// What every channel page shares through its base: here, tearing a page down
// while one of its fields is in edit.
class TestChannelPage : public QObject
{
    Q_OBJECT

private slots:
    void pageClosedWithAFieldInEditStoresNothing_data();
    void pageClosedWithAFieldInEditStoresNothing();
};

namespace {

using PageMaker = std::function<ChannelPage *()>;

QByteArray image()
{
    // The whole image as raw bytes, so any byte a page writes, fields and padding alike, shows in
    // the comparison.
    return QByteArray(reinterpret_cast<const char *>(&AllData::param), sizeof(ParamBlock));
}

} // namespace

Q_DECLARE_METATYPE(PageMaker)

void TestChannelPage::pageClosedWithAFieldInEditStoresNothing_data()
{
    QTest::addColumn<PageMaker>("make");
    QTest::addColumn<QString>("field");

    QTest::newRow("music gain") << PageMaker([] { return new MusicWindows(nullptr); }) << "lineEdit_gain1";
    QTest::newRow("microphone frequency") << PageMaker([] { return new MicroPhoneWindows(nullptr); })
                                          << "lineEdit_f2";
    QTest::newRow("effect Q") << PageMaker([] { return new EffectWindows(nullptr); }) << "lineEdit_q1";
    QTest::newRow("centre gain") << PageMaker([] { return new CenterWindows(nullptr); }) << "lineEdit_gain2";
    QTest::newRow("subwoofer frequency") << PageMaker([] { return new SubwooferWindows(nullptr); })
                                         << "lineEdit_f1";
    QTest::newRow("surround gain") << PageMaker([] { return new SurroundWindows(nullptr); }) << "lineEdit_gain1";
    QTest::newRow("main out Q") << PageMaker([] { return new MainOutWindows(nullptr); }) << "lineEdit_q2";
}

// The field loses the focus as the page is torn down, which finishes its
// edit; a half-destroyed page must neither store nor announce it.
void TestChannelPage::pageClosedWithAFieldInEditStoresNothing()
{
    QFETCH(PageMaker, make);
    QFETCH(QString, field);
    // A default image with flat bands in every record gives updateFromData defined values to put
    // into the fields.
    AllData::param = ParamBlock();
    for (ChannelRecord &rec : AllData::param.channel)
        TestSupport::setFlatBands(rec, {100, 1000, 5000});

    ChannelPage *page = make();
    page->show();
    // The field can only take the keyboard focus in an active window, and without the focus the
    // teardown would not finish an edit.
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    page->updateFromData();
    // The baseline is taken after updateFromData, so only what happens from the keystroke on is
    // compared.
    const QByteArray before = image();
    QSignalSpy notices(page, &ChannelPage::sigDataChange);

    QLineEdit *edit = TestSupport::namedChild<QLineEdit>(page, field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("7"));
    // The field must still be in edit when the page is deleted, or the focus loss under test would
    // not happen.
    QVERIFY(edit->hasFocus());

    delete page;

    QCOMPARE(image(), before);
    QVERIFY(notices.isEmpty());
}

// The pages are widgets, so the test needs a full application with windows.
QTEST_MAIN(TestChannelPage)
#include "tst_channelpage.moc"
