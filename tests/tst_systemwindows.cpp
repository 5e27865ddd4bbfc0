/*
 * Tests the volume settings page, whose six slider-and-field rows set the maximum and power-on
 * levels of the music, microphone and effect channels. Each edit writes AllData::param and emits
 * sigDataChange notices and sigSliderValue level signals. init records these as strings in
 * m_events, in the order they are emitted, and record() drains them so each check sees only the
 * events since the previous drain. Lowering a maximum pulls the power-on and current levels down
 * with it. Further tests cover captions after a language change, hidden widgets, the skin, mute
 * and lock buttons, and closing the page while a field is still being edited.
 */
#include "Show/homewindow.h"
#include "Show/systemwindows.h"
#include "share/alldata.h"
#include "share/protocol.h"
#include "support/scopedcatalogue.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Rows 0 to 2 are the maxima and rows 3 to 5 the power-on levels, in the same channel order, so
// row channel + 3 is the power-on row of that channel; the keys form part of the widgets' object
// names.
const char *const RowKeys[6] = {"MusMaxVol", "MicMaxVol", "EffMaxVol", "MusInitVol", "MicInitVol", "EffInitVol"};

// A notice as the event record holds it.
QString noticeEvent(int module, int param, int index = -1)
{
    // The index defaults to -1, the value a notice carries when it names no index, giving strings
    // like "module,param,-1".
    return QStringLiteral("%1,%2,%3").arg(module).arg(param).arg(index);
}

} // namespace

class TestSystemWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loweredMaximumPullsLevelsDown_data();
    void loweredMaximumPullsLevelsDown();
    void faderDragSendsEveryStep();
    void raisedMaximumSendsOnlyMaximum();
    void powerOnAboveMaximumFallsBack_data();
    void powerOnAboveMaximumFallsBack();
    void typedMaximumIsLimited_data();
    void typedMaximumIsLimited();
    void returnWithoutChangeSendsAgain();
    void refreshShowsImageAndEmitsNothing();
    void languageChangeSetsCaptions();
    void hiddenRowsStayHidden();
    void skinButtonWritesSkinKey();
    void muteAndLockButtonsToggleTheirFlags();
    void closingWithFieldInEditIsSafe();

private:
    QSlider *slider(int row) const;
    QLineEdit *field(int row) const;
    void type(int row, const QString &text);
    // Notices and level signals in the order they were emitted.
    QStringList record();

    SystemWindows *m_page = nullptr;
    HomeWindow *m_home = nullptr;
    // Filled by the connections made in init and emptied by record().
    QStringList m_events;
};

void TestSystemWindows::init()
{
    // AllData is global and outlives each test, so it is reset here; every test then starts with
    // maximum 80, power-on 50 and level 60 on all three channels.
    AllData::param = ParamBlock();
    AllData::skin = 1;
    for (int r = 0; r < 3; ++r) {
        AllData::param.channel[r].maxVolume = 80;
        AllData::param.channel[r].powerOnVolume = 50;
        AllData::param.channel[r].volume = 60;
    }
    m_events.clear();
    m_page = new SystemWindows;
    m_home = new HomeWindow;
    // The main window relays the level signal to the home page.
    connect(m_page, &SystemWindows::sigSliderValue, m_home, &HomeWindow::onSliderValue);
    // A notice carrying items fails the test; QCOMPARE returns from the lambda, so that notice is
    // not recorded.
    connect(m_page, &SystemWindows::sigDataChange, this, [this](const MessageCtl &msg) {
        QCOMPARE(msg.items.size(), 0);
        m_events << noticeEvent(msg.module, msg.param, msg.index);
    });
    // Connected after the home page's relay, so the home page has already taken the level when it
    // is recorded.
    connect(m_page, &SystemWindows::sigSliderValue, this,
        [this](int num) { m_events << QStringLiteral("level %1").arg(num); });
    // Tests that compare the whole record expect this entry never to appear: the home page follows
    // without a notice of its own.
    connect(m_home, &HomeWindow::sigDataChange, this, [this] { m_events << QStringLiteral("home notice"); });
    m_home->updateFromData();
    // Both pages are filled from the data before the page is shown; as
    // refreshShowsImageAndEmitsNothing expects, this emits nothing.
    m_page->updateFromData();
    m_page->resize(500, 300);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void TestSystemWindows::cleanup()
{
    // m_page may already be null (closingWithFieldInEditIsSafe sets it), and deleting null does
    // nothing.
    delete m_page;
    delete m_home;
}

QSlider *TestSystemWindows::slider(int row) const
{
    // For row 0 this looks up H_Slider_MusMaxVol; findChild returns null when no such child
    // exists.
    return m_page->findChild<QSlider *>(QStringLiteral("H_Slider_%1").arg(QLatin1String(RowKeys[row])));
}

QLineEdit *TestSystemWindows::field(int row) const
{
    // For row 4 this looks up lineEdit_MicInitVol_V.
    return m_page->findChild<QLineEdit *>(QStringLiteral("lineEdit_%1_V").arg(QLatin1String(RowKeys[row])));
}

void TestSystemWindows::type(int row, const QString &text)
{
    TestSupport::typeInto(field(row), text);
}

QStringList TestSystemWindows::record()
{
    // Hands back everything recorded so far and leaves m_events empty.
    return std::exchange(m_events, {});
}

void TestSystemWindows::loweredMaximumPullsLevelsDown_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("typed");

    for (int channel = 0; channel < 3; ++channel) {
        const QByteArray name = QByteArray(RowKeys[channel]);
        QTest::newRow(name + " typed") << channel << true;
        QTest::newRow(name + " fader") << channel << false;
    }
}

void TestSystemWindows::loweredMaximumPullsLevelsDown()
{
    QFETCH(int, channel);
    QFETCH(bool, typed);
    // Relies on the channel module ids following MusicModule in channel order.
    const int module = MusicModule + channel;

    if (typed) {
        type(channel, QStringLiteral("30"));
    } else {
        // Pressing, moving and releasing the slider stands for a drag that ends at 30, one jump
        // down from 80.
        slider(channel)->setSliderDown(true);
        slider(channel)->setSliderPosition(30);
        slider(channel)->setSliderDown(false);
    }

    const ChannelRecord &rec = AllData::param.channel[channel];
    // Lowering the maximum from 80 to 30 pulls the power-on level (50) and the current level (60)
    // down to 30 as well.
    QCOMPARE(int(rec.maxVolume), 30);
    QCOMPARE(int(rec.powerOnVolume), 30);
    QCOMPARE(int(rec.volume), 30);
    QCOMPARE(slider(channel)->value(), 30);
    QCOMPARE(field(channel)->text(), QStringLiteral("30"));
    QCOMPARE(slider(channel + 3)->value(), 30);
    QCOMPARE(field(channel + 3)->text(), QStringLiteral("30"));
    // The expected order is the power-on notice, then the level signal, which carries the channel
    // number, and the maximum notice last.
    QCOMPARE(record(),
        QStringList({noticeEvent(module, PowerOnLevelParam), QStringLiteral("level %1").arg(channel),
            noticeEvent(module, MaxLevelParam)}));

    // The home page's row follows without a notice of its own.
    const char *const rowKeys[3] = {"Mus", "Mic", "Eff"};
    const QString key = QLatin1String(rowKeys[channel]);
    // The home page's row shows 30 through the relay connected in init.
    QCOMPARE(m_home->findChild<QSlider *>(QStringLiteral("Slider_%1Vol").arg(key))->value(), 30);
    QCOMPARE(m_home->findChild<QLineEdit *>(QStringLiteral("lineEdit_%1Vol").arg(key))->text(), QStringLiteral("30"));
    for (int other = 0; other < 3; ++other) {
        if (other != channel)
            QCOMPARE(int(AllData::param.channel[other].maxVolume), 80);
    }
}

void TestSystemWindows::faderDragSendsEveryStep()
{
    slider(0)->setFocus();
    // Fifty single steps take the maximum from 80 down to 30, one notice per step.
    for (int press = 0; press < 50; ++press)
        QTest::keyClick(slider(0), Qt::Key_Left);

    QCOMPARE(int(AllData::param.channel[0].maxVolume), 30);
    QCOMPARE(int(AllData::param.channel[0].powerOnVolume), 30);
    QCOMPARE(int(AllData::param.channel[0].volume), 30);
    const QStringList events = record();
    // Traced: the maximum passes 79 to 30 (50 notices), the level of 60 is pulled down from 59 to
    // 30 (30 signals) and the power-on of 50 from 49 to 30 (20 notices), which makes 100 events in
    // all.
    QCOMPARE(events.count(noticeEvent(MusicModule, MaxLevelParam)), 50);     // 79 .. 30
    QCOMPARE(events.count(QStringLiteral("level 0")), 30);                   // 59 .. 30
    QCOMPARE(events.count(noticeEvent(MusicModule, PowerOnLevelParam)), 20); // 49 .. 30
    QCOMPARE(events.count(), 100);
}

void TestSystemWindows::raisedMaximumSendsOnlyMaximum()
{
    AllData::param.channel[1].maxVolume = 40;
    AllData::param.channel[1].powerOnVolume = 35;
    AllData::param.channel[1].volume = 38;
    // Shows the changed microphone values before the edit.
    m_page->updateFromData();

    // Raising the maximum to 70 leaves the lower power-on (35) and current (38) levels alone and
    // sends only the maximum notice.
    type(1, QStringLiteral("70"));

    QCOMPARE(int(AllData::param.channel[1].maxVolume), 70);
    QCOMPARE(int(AllData::param.channel[1].powerOnVolume), 35);
    QCOMPARE(int(AllData::param.channel[1].volume), 38);
    QCOMPARE(record(), QStringList{noticeEvent(MicrophoneModule, MaxLevelParam)});
}

void TestSystemWindows::powerOnAboveMaximumFallsBack_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");

    // With maximum 45, a power-on value above it (70, or 500 beyond the field's range) is stored
    // and shown as 45; values below it (20, 12) are kept as given.
    QTest::newRow("music fader above") << 0 << false << 70 << 45;
    QTest::newRow("microphone typed above") << 1 << true << 70 << 45;
    QTest::newRow("effect typed beyond range") << 2 << true << 500 << 45;
    QTest::newRow("music typed below") << 0 << true << 20 << 20;
    QTest::newRow("effect fader below") << 2 << false << 12 << 12;
}

void TestSystemWindows::powerOnAboveMaximumFallsBack()
{
    QFETCH(int, channel);
    QFETCH(bool, typed);
    QFETCH(int, value);
    QFETCH(int, stored);
    AllData::param.channel[channel].maxVolume = 45;
    AllData::param.channel[channel].powerOnVolume = 30;
    m_page->updateFromData();

    if (typed) {
        type(channel + 3, QString::number(value));
    } else {
        slider(channel + 3)->setSliderDown(true);
        slider(channel + 3)->setSliderPosition(value);
        slider(channel + 3)->setSliderDown(false);
    }

    QCOMPARE(int(AllData::param.channel[channel].powerOnVolume), stored);
    QCOMPARE(slider(channel + 3)->value(), stored);
    QCOMPARE(field(channel + 3)->text(), QString::number(stored));
    QCOMPARE(int(AllData::param.channel[channel].maxVolume), 45);
    // Exactly one power-on notice is sent, even when the value was replaced by the maximum.
    QCOMPARE(record(), QStringList{noticeEvent(MusicModule + channel, PowerOnLevelParam)});
}

void TestSystemWindows::typedMaximumIsLimited_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Typed maxima are limited to the range 0 to 80, lose leading zeros and drop letters, so "6a5"
    // becomes 65.
    QTest::newRow("above range") << "150"
                                 << "80";
    QTest::newRow("leading zeros") << "0075"
                                   << "75";
    QTest::newRow("letters are kept out") << "6a5"
                                          << "65";
    QTest::newRow("zero") << "0"
                          << "0";
}

void TestSystemWindows::typedMaximumIsLimited()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    type(2, typed);

    QCOMPARE(field(2)->text(), shown);
    QCOMPARE(slider(2)->value(), shown.toInt());
    QCOMPARE(int(AllData::param.channel[2].maxVolume), shown.toInt());
    // Only the last event is checked, because a lower maximum may first pull levels down; the
    // maximum notice always comes last.
    QCOMPARE(record().last(), noticeEvent(EffectModule, MaxLevelParam));
}

void TestSystemWindows::returnWithoutChangeSendsAgain()
{
    field(4)->setFocus();
    // Return in the microphone power-on field sends its notice even though the text is unchanged.
    QTest::keyClick(field(4), Qt::Key_Return);
    // Moving focus away finishes the power-on field a second time, so its notice appears twice
    // before the music maximum notice.
    field(0)->setFocus();
    QTest::keyClick(field(0), Qt::Key_Return);

    // Leaving the power-on field finishes it a second time.
    const QString micPowerOn = noticeEvent(MicrophoneModule, PowerOnLevelParam);
    QCOMPARE(record(), QStringList({micPowerOn, micPowerOn, noticeEvent(MusicModule, MaxLevelParam)}));
    QCOMPARE(int(AllData::param.channel[1].powerOnVolume), 50);
    QCOMPARE(int(AllData::param.channel[0].maxVolume), 80);
}

void TestSystemWindows::refreshShowsImageAndEmitsNothing()
{
    // A maximum of 90 lies above the slider's top of 80: the field shows 90, the slider stops at
    // 80 and the data keeps 90.
    const int maxima[3] = {70, 55, 90};
    const int powerOn[3] = {20, 0, 40};
    for (int c = 0; c < 3; ++c) {
        AllData::param.channel[c].maxVolume = quint8(maxima[c]);
        AllData::param.channel[c].powerOnVolume = quint8(powerOn[c]);
    }

    m_page->updateFromData();

    // A refresh from the data sends no notice and no level signal.
    QVERIFY(record().isEmpty());
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(field(c)->text(), QString::number(maxima[c]));
        QCOMPARE(slider(c)->value(), qMin(maxima[c], 80));
        QCOMPARE(field(c + 3)->text(), QString::number(powerOn[c]));
        QCOMPARE(slider(c + 3)->value(), powerOn[c]);
        QCOMPARE(int(AllData::param.channel[c].maxVolume), maxima[c]);
    }
}

void TestSystemWindows::languageChangeSetsCaptions()
{
    auto label = [this](const char *name) { return m_page->findChild<QLabel *>(QLatin1String(name))->text(); };
    // Before any catalogue is loaded, the caption is the form's own Chinese text.
    QCOMPARE(label("label_MusMaxVol_N"), QStringLiteral("音乐最大音量:"));
    slider(1)->setValue(33);
    // Drains the events of the slider change so that only the language change is checked below.
    record();

    {
        // The English catalogue is loaded only for this block.
        ScopedCatalogue english(QStringLiteral(":/language/en.qm"));
        QVERIFY(english.isLoaded());

        QCOMPARE(label("label_Vol"), QStringLiteral("Manage Vol"));
        QCOMPARE(label("label_MusMaxVol_N"), QStringLiteral("Mus Max Vol:"));
        QCOMPARE(label("label_MicMaxVol_N"), QStringLiteral("Mic Max Vol:"));
        QCOMPARE(label("label_EffMaxVol_N"), QStringLiteral("Eff Max Vol:"));
        QCOMPARE(label("label_MusInitVol_N"), QStringLiteral("Mus Init Vol:"));
        QCOMPARE(label("label_MicInitVol_N"), QStringLiteral("Mic Init Vol:"));
        QCOMPARE(label("label_EffInitVol_N"), QStringLiteral("Eff Init Vol:"));
        QCOMPARE(label("label_set"), QStringLiteral("Setting"));
        auto button = [this](
                          const char *name) { return m_page->findChild<QToolButton *>(QLatin1String(name))->text(); };
        QCOMPARE(button("toolButton_RestoreFactory"), QStringLiteral("Restore Factory"));
        // These two buttons keep their Chinese captions even with the English catalogue loaded.
        QCOMPARE(button("toolButton_mute"), QStringLiteral("静音"));
        QCOMPARE(button("toolButton_Skin"), QStringLiteral("夜间"));
        // Changing the language keeps the values on screen and sends nothing.
        QCOMPARE(slider(1)->value(), 33);
        QCOMPARE(field(1)->text(), QStringLiteral("33"));
        QVERIFY(record().isEmpty());
    }
}

void TestSystemWindows::hiddenRowsStayHidden()
{
    // These widgets must stay hidden within the page, while the last power-on row stays visible.
    for (const char *name : {"widget_System", "widget_Skin", "toolButton_lock"})
        QVERIFY2(!m_page->findChild<QWidget *>(QLatin1String(name))->isVisibleTo(m_page), name);
    QVERIFY(slider(5)->isVisible());

    // The restore factory button sends no notice.
    m_page->findChild<QToolButton *>(QStringLiteral("toolButton_RestoreFactory"))->click();
    QVERIFY(record().isEmpty());
}

void TestSystemWindows::skinButtonWritesSkinKey()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    // The settings file is written to the relative path translations/user.ini, so the test works
    // in a fresh current directory that has that folder.
    QVERIFY(QDir::setCurrent(dir.path()));
    QVERIFY(QDir().mkdir(QStringLiteral("translations")));
    auto *skinButton = m_page->findChild<QToolButton *>(QStringLiteral("toolButton_Skin"));
    QSignalSpy skinChanges(m_page, &SystemWindows::sigUpSkin);

    // Traced: the skin goes from 1 to 0, then back to 1; a skin of 12 stays 12. Each click stores
    // the skin as two hex digits ("00", "01", "0c").
    skinButton->click();
    QCOMPARE(AllData::skin, 0);
    QCOMPARE(QSettings(QStringLiteral("translations/user.ini"), QSettings::IniFormat).value("config/SKIN").toString(),
        QStringLiteral("00"));
    skinButton->click();
    QCOMPARE(AllData::skin, 1);
    QCOMPARE(QSettings(QStringLiteral("translations/user.ini"), QSettings::IniFormat).value("config/SKIN").toString(),
        QStringLiteral("01"));
    AllData::skin = 12;
    skinButton->click();
    QCOMPARE(AllData::skin, 12);
    QCOMPARE(QSettings(QStringLiteral("translations/user.ini"), QSettings::IniFormat).value("config/SKIN").toString(),
        QStringLiteral("0c"));

    // sigUpSkin is emitted once for each of the three clicks.
    QCOMPARE(skinChanges.count(), 3);
    // The button's text follows at the next language change only.
    QCOMPARE(skinButton->text(), QStringLiteral("日间"));
    QVERIFY(record().isEmpty());
    QVERIFY(QDir::setCurrent(previous));
}

void TestSystemWindows::muteAndLockButtonsToggleTheirFlags()
{
    auto *mute = m_page->findChild<QToolButton *>(QStringLiteral("toolButton_mute"));
    auto *lock = m_page->findChild<QToolButton *>(QStringLiteral("toolButton_lock"));

    mute->click();
    // From 0 the first click sets the flag to 0xFF.
    QCOMPARE(int(AllData::param.muteFlag), 0xFF);
    const QString muteOn = mute->styleSheet();
    lock->click();
    QCOMPARE(int(AllData::param.lockFlag), 0xFF);
    // A muted channel and an unlocked panel share the lit look.
    QVERIFY(!muteOn.isEmpty());
    QVERIFY(lock->styleSheet() != muteOn);
    lock->click();
    // The second click on lock clears its flag and gives it the same look as the muted button.
    QCOMPARE(int(AllData::param.lockFlag), 0);
    QCOMPARE(lock->styleSheet(), muteOn);

    // Under skin 0 the unmuted button loses the lit look.
    AllData::skin = 0;
    mute->click();
    QCOMPARE(int(AllData::param.muteFlag), 0);
    QVERIFY(mute->styleSheet() != muteOn);
    const QString muteOffDaySkin = mute->styleSheet();

    // Under skin 5 a muted button takes the same style sheet that skin 0 gives an unmuted one.
    AllData::skin = 5;
    mute->click();
    QCOMPARE(int(AllData::param.muteFlag), 0xFF);
    QCOMPARE(mute->styleSheet(), muteOffDaySkin);
    QVERIFY(record().isEmpty());
}

void TestSystemWindows::closingWithFieldInEditIsSafe()
{
    field(1)->setFocus();
    // Typing "5" leaves the field focused, so its edit is not yet finished.
    QTest::keyClicks(field(1), QStringLiteral("5"));
    QVERIFY(field(1)->hasFocus());

    // Deleting the page mid-edit must send no notice and leave the maximum at 80; m_page is nulled
    // so that cleanup deletes nothing twice.
    delete m_page;
    m_page = nullptr;

    QVERIFY(record().isEmpty());
    QCOMPARE(int(AllData::param.channel[1].maxVolume), 80);
}

QTEST_MAIN(TestSystemWindows)
#include "tst_systemwindows.moc"
