#include "Show/homewindow.h"
#include "mainwindow.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/shellfixture.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using TestSupport::hex;

// Page edits end to end: a user's edit on the home page, the volume-settings
// page or a channel page, through the main window and the device link, to
// the frame the simulated unit receives. Every case starts from the image
// presetImage() writes; the expected frames are written out from those
// values and the edit.

namespace {

enum class Gesture { Type, Key, Click };

struct Edit
{
    const char *name;
    const char *page; // object the widget is looked up under
    int tab;          // channel tab to show, -1 to keep the current one
    const char *widget;
    Gesture gesture;
    const char *text; // typed, for Gesture::Type
    Qt::Key key;      // pressed, for Gesture::Key
    QList<const char *> frames;
};

const QList<Edit> &edits()
{
    static const QList<Edit> list = {
        {"home music level slid", "widget_vol", -1, "Slider_MusVol", Gesture::Key, "", Qt::Key_Up,
            {"BD A5 00 03 01 01 29 D4"}},
        {"home microphone level typed", "widget_vol", -1, "lineEdit_MicVol", Gesture::Type, "55", Qt::Key_unknown,
            {"BD A5 00 03 02 01 37 C5"}},
        {"home effect level typed past its maximum", "widget_vol", -1, "lineEdit_EffVol", Gesture::Type, "95",
            Qt::Key_unknown, {"BD A5 00 03 03 01 46 B5"}},
        {"music band gain typed", "widget_Mus", 0, "lineEdit_gain3", Gesture::Type, "+6", Qt::Key_unknown,
            {"BD A5 00 09 01 04 00 02 00 78 0A 03 E8 8B"}},
        {"music EQ switch goes as band 0", "widget_Mus", 0, "toolButton_EqSw", Gesture::Click, "", Qt::Key_unknown,
            {"BD A5 00 09 01 04 01 00 00 5A 0A 03 E8 AA"}},
        {"microphone gain fader", "widget_Mic", 1, "verticalSlider_f2", Gesture::Key, "", Qt::Key_Up,
            {"BD A5 00 09 02 04 00 01 00 5B 0B 03 E8 A7"}},
        {"effect echo band type", "widget_Eff", 2, "toolButton_LS2", Gesture::Click, "", Qt::Key_unknown,
            {"BD A5 00 09 03 04 00 01 01 5A 0C 03 E8 A5"}},
        {"effect reverb band from record 5", "widget_Eff", 2, "lineEdit_f5", Gesture::Type, "2000", Qt::Key_unknown,
            {"BD A5 00 09 03 04 00 04 00 5A 0F 07 D0 B4"}},
        {"effect echo row sends the echo block", "widget_Eff", 2, "lineEdit_Echo_B_Vol_V", Gesture::Type, "40",
            Qt::Key_unknown, {"BD A5 00 0B 03 21 14 16 18 28 1A 1B 15 17 1C F4"}},
        {"effect reverb row sends the reverb block", "widget_Eff", 2, "lineEdit_Rev_Speed", Gesture::Type, "12",
            Qt::Key_unknown, {"BD A5 00 0F 03 22 1D 1E 1F 20 21 22 23 24 25 26 27 28 04 38"}},
        {"centre microphone send", "widget_Cen", 3, "lineEdit_CenToMic", Gesture::Type, "33", Qt::Key_unknown,
            {"BD A5 00 03 04 06 21 D4"}},
        {"subwoofer high cut in 16 bits", "widget_Sub", 4, "lineEdit_Hcut", Gesture::Type, "390", Qt::Key_unknown,
            {"BD A5 00 04 05 06 01 86 6D"}},
        {"surround microphone send slid", "widget_Sur", 5, "horizontalSlider_MusVol", Gesture::Key, "", Qt::Key_Up,
            {"BD A5 00 03 07 06 0B E7"}},
        {"main-out level", "widget_Main", 6, "lineEdit_Main", Gesture::Type, "66", Qt::Key_unknown,
            {"BD A5 00 03 08 01 42 B4"}},
        // Power-on 30 and live 40 follow the new maximum 25; the live level
        // is not sent, the power-on level goes before the maximum.
        {"music maximum below the live level", "SystemWindows", -1, "lineEdit_MusMaxVol_V", Gesture::Type, "25",
            Qt::Key_unknown, {"BD A5 00 03 01 02 19 E3", "BD A5 00 03 01 03 19 E2"}},
    };
    return list;
}

// Known values in every field the edits touch or their frames carry.
void presetImage()
{
    static constexpr qint32 BandCounts[ParamBlock::ChannelCount] = {7, 7, 3, 5, 3, 3, 5, 5};
    AllData::param = ParamBlock();
    for (int r = 0; r < ParamBlock::ChannelCount; ++r) {
        ChannelRecord &rec = AllData::param.channel[r];
        rec.volume = 40;
        rec.maxVolume = r == 2 ? 70 : 80;
        rec.powerOnVolume = 30;
        rec.inputSource = 1;
        rec.bandCount = BandCounts[r];
        for (int b = 0; b < rec.bandCount; ++b) {
            rec.gain[b] = 90;
            rec.q[b] = quint8(10 + r); // tells the records apart in a band frame
            rec.freq[b] = 1000;
            rec.type[b] = 0;
        }
        // The reverb group's own switch byte is never sent: record 2's is.
        rec.eqSwitch = r == 5 ? 1 : 0;
        rec.lowCut = rec.lowCut2 = r == 4 ? 50 : 100;
        rec.highCut = rec.highCut2 = r == 4 ? 300 : 10000;
        rec.centerSend = 10;
        rec.mainVolume = 40;
        for (int s = 0; s < 3; ++s)
            rec.mainSend[s] = rec.surroundSend[s] = 10;
        rec.delay = 20;
    }
    for (int i = 0; i < ChannelRecord::EffectParamCount; ++i)
        AllData::param.channel[2].effectParams[i] = quint8(20 + i);
}

QList<QByteArray> framesOf(const Edit &edit)
{
    QList<QByteArray> frames;
    for (const char *frame : edit.frames)
        frames.append(hex(frame));
    return frames;
}

const QByteArray Heartbeat = hex("BD A5 00 01 FA 05");

} // namespace

class TestEditsOnTheWire : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void editPutsItsFrameOnTheWire_data();
    void editPutsItsFrameOnTheWire();
    void editIsPostedBeforeItsHandlerReturns_data();
    void editIsPostedBeforeItsHandlerReturns();
    void sendsNothingWhileNoUnitIsConnected_data();
    void sendsNothingWhileNoUnitIsConnected();

private:
    void editTable();
    void connectOnce();
    void perform(const Edit &edit);

    // One main window and unit per test function, shared by its rows.
    QScopedPointer<ShellFixture> f;
    QByteArray fixtureFor;
    // Every frame the main window posted to the link, recorded on the spot.
    QList<QByteArray> posted;
};

void TestEditsOnTheWire::init()
{
    if (fixtureFor == QTest::currentTestFunction())
        return;
    f.reset();
    f.reset(new ShellFixture);
    QVERIFY(f->unit().isOpen());
    fixtureFor = QTest::currentTestFunction();
    connect(
        &f->window(), &MainWindow::sigDisposeData, this,
        [this](CommunicationType, SendPack &pack) { posted.append(pack.frame); }, Qt::DirectConnection);
    f->window().resize(1560, 900);
    f->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f->window()));
}

void TestEditsOnTheWire::cleanupTestCase()
{
    f.reset();
}

void TestEditsOnTheWire::editTable()
{
    QTest::addColumn<int>("edit");
    for (int i = 0; i < edits().size(); ++i)
        QTest::newRow(edits().at(i).name) << i;
}

// Connects on a function's first row; the heartbeat is stopped so that its
// frames do not mingle with the edits'.
void TestEditsOnTheWire::connectOnce()
{
    if (!AllData::device.type.isEmpty())
        return;
    QVERIFY(f->connectAndSync());
    f->heartTimer()->stop();
}

// Presets the image, shows the edit's page refreshed from it, and edits.
void TestEditsOnTheWire::perform(const Edit &edit)
{
    presetImage();
    auto *home = f->window().findChild<HomeWindow *>();
    QVERIFY(home);
    if (qstrcmp(edit.page, "SystemWindows") == 0) {
        f->action("音量设置(&S)")->trigger();
    } else {
        if (edit.tab >= 0)
            home->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(edit.tab);
        home->updateFromData();
    }
    QWidget *page = f->window().findChild<QWidget *>(edit.page);
    QVERIFY(page);
    QWidget *widget = page->findChild<QWidget *>(edit.widget);
    QVERIFY2(widget, edit.widget);
    QVERIFY2(widget->isVisible(), edit.widget);

    posted.clear();
    switch (edit.gesture) {
    case Gesture::Type: TestSupport::typeInto(qobject_cast<QLineEdit *>(widget), edit.text); break;
    case Gesture::Key: QTest::keyClick(widget, edit.key); break;
    case Gesture::Click: QTest::mouseClick(widget, Qt::LeftButton); break;
    }
}

void TestEditsOnTheWire::editPutsItsFrameOnTheWire_data()
{
    editTable();
}

void TestEditsOnTheWire::editPutsItsFrameOnTheWire()
{
    QFETCH(int, edit);
    connectOnce();
    if (QTest::currentTestFailed())
        return;
    const int before = f->unit().frameCount();
    perform(edits().at(edit));
    if (QTest::currentTestFailed())
        return;
    // A heartbeat posted after the edit comes next on the wire once
    // everything the edit posted has gone before it.
    f->window().onMessageHandle(MessageCtl{HeartbeatModule, -1, -1, {}});

    QList<QByteArray> expected = framesOf(edits().at(edit));
    expected.append(Heartbeat);
    QVERIFY(f->unit().waitForFrames(before + expected.size()));
    QCOMPARE(ShellFixture::framesFrom(f->unit(), before), expected);
}

void TestEditsOnTheWire::editIsPostedBeforeItsHandlerReturns_data()
{
    editTable();
}

void TestEditsOnTheWire::editIsPostedBeforeItsHandlerReturns()
{
    QFETCH(int, edit);
    connectOnce();
    if (QTest::currentTestFailed())
        return;
    perform(edits().at(edit));
    if (QTest::currentTestFailed())
        return;
    // No event loop ran since the gesture: the page's notice went through
    // the home page to the main window, which built and posted the request.
    QCOMPARE(posted, framesOf(edits().at(edit)));
}

void TestEditsOnTheWire::sendsNothingWhileNoUnitIsConnected_data()
{
    QTest::addColumn<bool>("disconnected");
    // The first row leaves the unit connected for the second, which
    // disconnects; the port stays open then.
    QTest::newRow("never connected") << false;
    QTest::newRow("after disconnecting") << true;
}

void TestEditsOnTheWire::sendsNothingWhileNoUnitIsConnected()
{
    QFETCH(bool, disconnected);
    if (disconnected) {
        if (AllData::device.type.isEmpty())
            QVERIFY(f->connectAndSync());
        f->action("断开(&D)")->trigger();
        QTRY_VERIFY(AllData::device.type.isEmpty());
    }
    const int before = f->unit().frameCount();

    for (const Edit &edit : edits()) {
        perform(edit);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(posted.isEmpty(), edit.name);
        // The page took the edit all the same.
        const QByteArray edited = AllData::packFullDump();
        presetImage();
        QVERIFY2(AllData::packFullDump() != edited, edit.name);
    }

    // Anything an edit had left in the link would reach the unit before the
    // handshake of the next connection.
    QVERIFY(f->connectAndSync());
    const QList<QByteArray> frames = ShellFixture::framesFrom(f->unit(), before);
    QVERIFY(frames.size() >= 2);
    QCOMPARE(frames.at(0), hex("BD A5 00 03 06 01 7F 79"));
    QCOMPARE(frames.at(1), hex("BD A5 00 02 06 02 F7"));
}

QTEST_MAIN(TestEditsOnTheWire)
#include "tst_editsonthewire.moc"
