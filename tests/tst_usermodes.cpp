/*
 * Tests storing and recalling user modes end to end, both on the simulated unit over the link and
 * in .vl files. Each case drives the main window's menu actions through a ShellFixture, lets a
 * FileDialogDriver answer file dialogs, and reads the message boxes the fixture records. The
 * shared data image lives in AllData::param and its packed full dump. Cases compare that image,
 * the frames the unit received and the text fields shown on the home and music pages. init makes a
 * temporary directory with a "data" folder the working directory before it builds the fixture, and
 * cleanup tears everything down in reverse order.
 */
#include "Show/homewindow.h"
#include "mainwindow.h"
#include "share/alldata.h"
#include "support/filedialogdriver.h"
#include "support/linkharness.h"
#include "support/messageboxwatcher.h"
#include "support/shellfixture.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::hex;

// User modes in the unit and mode files on the computer, end to end with the
// simulated unit. Each case runs in a fresh working directory with its
// "data" folder, the dialogs' start folder.
class TestUserModes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void storesAndRecallsAModeThroughTheUnit();
    void doesNotReportAStoreThatTimesOut();
    void savesAndLoadsAModeFile();
    void refusesAModeFileOfTheWrongSize_data();
    void refusesAModeFileOfTheWrongSize();
    void reportsAFailedSave();
    void refusesEveryItemWhileNotConnected_data();
    void refusesEveryItemWhileNotConnected();

private:
    // Menu indexes for f->menuItem; items 0 to 7 in each menu stand for modes M1 to M8.
    static constexpr int StoreMenu = 1;
    static constexpr int RecallMenu = 2;
    // The file item comes after the eight mode items.
    static constexpr int FileItem = 8;

    QString dataPath(const QString &name) const;
    static void changeImage();
    // Changes every field of the image and shows it on the home page.
    void changeShownImage() const;
    // The music level and the music page's low cut as shown, and as the image holds them.
    QStringList shownMusic() const;
    static QStringList musicOfImage();

    // Working directory to return to in cleanup.
    QString m_startDir;
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ShellFixture> f;
    QScopedPointer<FileDialogDriver> m_dialogs;
};

void TestUserModes::init()
{
    m_startDir = QDir::currentPath();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(QDir().mkpath("data"));
    // The fixture and dialog driver are built after the directory change, so the dialogs start in
    // this case's "data" folder.
    f.reset(new ShellFixture);
    m_dialogs.reset(new FileDialogDriver);
}

void TestUserModes::cleanup()
{
    // Fixture and driver go first, and the old directory is restored before the temporary
    // directory is deleted, so nothing still works inside it when it is removed.
    m_dialogs.reset();
    f.reset();
    QDir::setCurrent(m_startDir);
    m_dir.reset();
}

void TestUserModes::changeShownImage() const
{
    changeImage();
    // Refreshes the home page from the changed image, and the comparison then proves the page
    // shows it.
    TestSupport::namedChild<HomeWindow>(&f->window(), "HomeWindow")->updateFromData();
    QCOMPARE(shownMusic(), musicOfImage());
}

QStringList TestUserModes::shownMusic() const
{
    return {f->field("HomeWindow", "lineEdit_MusVol")->text(), f->field("widget_Mus", "lineEdit_LCut")->text()};
}

QStringList TestUserModes::musicOfImage()
{
    // The low cut is shown with an "Hz" suffix; for example, a lowCut of 80 is expected as "80Hz".
    return {QString::number(AllData::param.channel[0].volume), QString("%1Hz").arg(AllData::param.channel[0].lowCut)};
}

QString TestUserModes::dataPath(const QString &name) const
{
    // Absolute path inside this case's data folder.
    return m_dir->path() + "/data/" + name;
}

// Every field of the dump changes, the nine volumes included.
void TestUserModes::changeImage()
{
    QByteArray dump = AllData::packFullDump();
    for (char &byte : dump)
        byte = char((quint8(byte) + 5) & 0x7F);
    dump[AllData::FullDumpSize - 3] = 0;
    AllData::unpackFullDump(dump);
}

void TestUserModes::storesAndRecallsAModeThroughTheUnit()
{
    QVERIFY(f->connectAndSync());
    // Takes the unit's dump and its frame count, so frame(sent) is the first frame the store
    // sends.
    const QByteArray stored = f->unit().dump();
    int sent = f->unit().frameCount();

    // Item 2 stores to M3, so storedMode(3) must then hold the snapshot, and only item 2 stays
    // checked.
    f->menuItem(StoreMenu, 2)->trigger();
    QTRY_COMPARE(f->boxes().texts().last(), QString("保存完成!"));
    QCOMPARE(f->boxes().seen().last().title, QString("Cantavox "));
    QCOMPARE(f->unit().frame(sent).bytes, hex("BD A5 00 03 06 04 03 F2"));
    QCOMPARE(f->unit().storedMode(3), stored);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(f->menuItem(StoreMenu, i)->isChecked(), i == 2);

    // The unit moves on; recalling M3 brings the stored settings back.
    QByteArray other = stored;
    // The unit's dump and the local image both move away from the stored mode, so the recall has
    // to restore both.
    other[0] = char(0x55);
    other[100] = char(0x22);
    f->unit().setDump(other);
    changeShownImage();
    const QStringList shownBefore = shownMusic();
    sent = f->unit().frameCount();
    f->menuItem(RecallMenu, 2)->trigger();
    QTRY_COMPARE(f->boxes().texts().last(), QString("调用模式完成！"));
    QCOMPARE(f->boxes().seen().last().title, QString("提示"));
    QCOMPARE(f->unit().frame(sent).bytes, hex("BD A5 00 03 06 03 03 F3"));
    // The image now matches the stored snapshot, not the unit's changed dump.
    QCOMPARE(AllData::packFullDump(), stored);
    QCOMPARE(shownMusic(), musicOfImage());
    // The shown fields differ from before the recall, which proves the pages were refreshed.
    QVERIFY(shownMusic() != shownBefore);
    // Recall item 2 sets current mode 3; item i stands for mode i+1.
    QCOMPARE(int(AllData::param.currentMode), 3);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(f->menuItem(RecallMenu, i)->isChecked(), i == 2);
}

void TestUserModes::doesNotReportAStoreThatTimesOut()
{
    QVERIFY(f->connectAndSync());
    // With the unit silent no reply arrives, so the store can end only by timing out, within the
    // 10 s limit below.
    f->unit().setSilent(true);
    f->menuItem(StoreMenu, 0)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(f->boxes().texts().contains("连接超时"), 10000);
    QVERIFY(!f->boxes().texts().contains("保存完成!"));
}

void TestUserModes::savesAndLoadsAModeFile()
{
    QVERIFY(f->connectAndSync());
    const QByteArray saved = AllData::packFullDump();
    const QString path = dataPath("mode.vl");

    // The driver answers the next file dialog with this path.
    m_dialogs->setPath(path);
    f->menuItem(StoreMenu, FileItem)->trigger();
    QCOMPARE(m_dialogs->seen().size(), 1);
    QCOMPARE(m_dialogs->seen().first().caption, QString("保存数据"));
    QCOMPARE(m_dialogs->seen().first().directory, QDir(m_dir->path() + "/data").absolutePath());
    QCOMPARE(m_dialogs->seen().first().filters, QStringList{"Velmora Files(*.vl)"});
    QCOMPARE(f->boxes().texts().last(), QString("数据保存完成!"));
    QCOMPARE(f->boxes().seen().last().title, QString("Cantavox "));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The saved file holds exactly the packed full dump.
    QCOMPARE(file.readAll(), saved);
    file.close();

    // Builds the image expected after loading: everything from the saved file except the nine
    // volumes and current mode 5, which come from the changed image.
    changeImage();
    AllData::param.currentMode = 5;
    const QByteArray changed = AllData::packFullDump();
    const QByteArray volumes = AllData::packSystemVolumes();
    // Everything but the nine volumes and the current mode comes from the file.
    QByteArray work = saved;
    AllData::unpackFullDump(work);
    AllData::unpackSystemVolumes(volumes);
    AllData::param.currentMode = 5;
    const QByteArray expected = AllData::packFullDump();
    // The expected image must differ from the file, or the check would not tell the kept volumes
    // and mode apart.
    QVERIFY(expected != saved);
    // Puts the changed image back as the state the load starts from.
    work = changed;
    AllData::unpackFullDump(work);
    QCOMPARE(AllData::packFullDump(), changed);
    TestSupport::namedChild<HomeWindow>(&f->window(), "HomeWindow")->updateFromData();
    const QString lowCutBefore = f->field("widget_Mus", "lineEdit_LCut")->text();
    const int sent = f->unit().frameCount();

    f->menuItem(RecallMenu, FileItem)->trigger();
    QCOMPARE(m_dialogs->seen().last().caption, QString("打开数据"));
    QCOMPARE(m_dialogs->seen().last().filters, QStringList{"Velmora Files(*.vl)"});
    // The image is already updated when the dialog returns, before the unit replies.
    QCOMPARE(AllData::packFullDump(), expected);
    QCOMPARE(shownMusic(), musicOfImage());
    // The music page's low cut text changed, so the music page was refreshed as well as the home
    // page.
    QVERIFY(f->field("widget_Mus", "lineEdit_LCut")->text() != lowCutBefore);

    QTRY_COMPARE(f->boxes().texts().last(), QString("数据更新完成！"));
    QCOMPARE(AllData::packFullDump(), expected);
    QCOMPARE(AllData::packSystemVolumes(), volumes);
    const QByteArray download = f->unit().frame(sent).bytes;
    // The download frame holds four leading bytes, the two bytes 06 05, the whole expected dump
    // and one trailing byte.
    QCOMPARE(download.size(), 4 + 2 + AllData::FullDumpSize + 1);
    QCOMPARE(download.mid(4, 2), hex("06 05"));
    QCOMPARE(download.mid(6, AllData::FullDumpSize), expected);
    QCOMPARE(f->unit().dump(), expected);
}

void TestUserModes::refusesAModeFileOfTheWrongSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("unreadable");
    // Sizes just below and just above a dump, zero, and a hundred times 276, each filled with 0x21
    // bytes.
    QTest::newRow("275 bytes") << 275 << QString();
    QTest::newRow("277 bytes") << 277 << QString();
    QTest::newRow("empty") << 0 << QString();
    QTest::newRow("many times a dump") << 276 * 100 << QString();
    // Opens, but every read fails, for root too.
    QTest::newRow("unreadable") << 0 << QStringLiteral("/proc/self/mem");
}

void TestUserModes::refusesAModeFileOfTheWrongSize()
{
    QFETCH(int, size);
    QFETCH(QString, unreadable);

    // An empty "unreadable" column means a file of the given size is written to the data folder.
    QString path = unreadable;
    if (path.isEmpty()) {
        path = dataPath("wrong.vl");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(size, char(0x21))), qint64(size));
    }

    QVERIFY(f->connectAndSync());
    const QByteArray before = AllData::packFullDump();
    const int sent = f->unit().frameCount();
    m_dialogs->setPath(path);
    f->menuItem(RecallMenu, FileItem)->trigger();
    QCOMPARE(f->boxes().texts().last(), QString("数据错误，请核对数据!"));
    QCOMPARE(f->boxes().seen().last().title, QString("Cantavox "));
    // A refused file leaves the image untouched, and once the link is flushed no frame has gone to
    // the unit.
    QCOMPARE(AllData::packFullDump(), before);
    LinkHarness::flush();
    QCOMPARE(f->unit().frameCount(), sent);
}

void TestUserModes::reportsAFailedSave()
{
    QVERIFY(f->connectAndSync());
    // Nothing can be created in /proc, not even by root.
    m_dialogs->setPath(QStringLiteral("/proc/velmora-mode.vl"));
    f->menuItem(StoreMenu, FileItem)->trigger();
    QCOMPARE(m_dialogs->seen().size(), 1);
    // An uncreatable path must give the unknown-error box and never the success box.
    QCOMPARE(f->boxes().texts().last(), QString("数据保存中，出现未知错误!"));
    QCOMPARE(f->boxes().seen().last().title, QString("Cantavox "));
    QVERIFY(!f->boxes().texts().contains("数据保存完成!"));
}

void TestUserModes::refusesEveryItemWhileNotConnected_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("item");
    // One row each for storing to the unit, saving a file, recalling from the unit and loading a
    // file.
    QTest::newRow("store M1") << int(StoreMenu) << 0;
    QTest::newRow("store to a file") << int(StoreMenu) << int(FileItem);
    QTest::newRow("recall M2") << int(RecallMenu) << 1;
    QTest::newRow("load a file") << int(RecallMenu) << int(FileItem);
}

void TestUserModes::refusesEveryItemWhileNotConnected()
{
    QFETCH(int, menu);
    QFETCH(int, item);
    // No connectAndSync runs, so the link is not connected.
    const QByteArray before = AllData::packFullDump();
    m_dialogs->setPath(dataPath("never.vl"));
    f->menuItem(menu, item)->trigger();
    // The only box is the not-connected warning, with its own title.
    QCOMPARE(f->boxes().texts(), QStringList{"网络未连接!"});
    QCOMPARE(f->boxes().seen().first().title, QString("Korvel-3"));
    // No file dialog opens and the item is not checked.
    QVERIFY(m_dialogs->seen().isEmpty());
    QVERIFY(!f->menuItem(menu, item)->isChecked());
    QCOMPARE(AllData::packFullDump(), before);
    // The current mode keeps its starting value 0.
    QCOMPARE(int(AllData::param.currentMode), 0);
    // Flushing first ensures any queued frame would have reached the unit before the count is
    // checked.
    LinkHarness::flush();
    QCOMPARE(f->unit().frameCount(), 0);
}

QTEST_MAIN(TestUserModes)
#include "tst_usermodes.moc"
