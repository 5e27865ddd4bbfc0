/*
 * Tests the start-up steps that main() takes. Startup::readLanguage reads the language setting
 * from translations/user.ini under the working directory, and cataloguePath chooses a catalogue
 * for it. installCatalogue loads that catalogue into a QTranslator, and placeWindow sizes and
 * centres the main window. init switches into a fresh temporary directory and creates a translator
 * parented to qApp. cleanup removes and deletes the translator and returns to the starting
 * directory before the temporary one goes. The data-driven case checks the translated menus, the
 * window title and the first recall item, and that start-up leaves the settings file byte for byte
 * unchanged.
 */
#include "mainwindow.h"
#include "share/alldata.h"
#include "share/metatypes.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Start-up as main() runs it: the language setting, the catalogue, the main
// window's texts and its place on the screen. Each case runs in a fresh
// working directory, where the settings file lives.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void installsTheCatalogueOfTheSetting_data();
    void installsTheCatalogueOfTheSetting();
    void placesTheWindowOnItsScreen();

private:
    static QStringList menuTitles(MainWindow &window);
    static QString firstRecallItem(MainWindow &window);

    QString m_startDir;
    QScopedPointer<QTemporaryDir> m_dir;
    QTranslator *m_translator = nullptr;
};

void TestStartup::initTestCase()
{
    registerLinkTypes();
    // Recorded once, so that every cleanup can return here.
    m_startDir = QDir::currentPath();
}

void TestStartup::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The settings file is looked up relative to the working directory, so each case starts
    // without one.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_translator = new QTranslator(qApp);
}

void TestStartup::cleanup()
{
    // The translator is removed from the application before deletion, so no language lookup
    // reaches a deleted object.
    QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
    m_translator = nullptr;
    // Leaves the temporary directory before removing it.
    QDir::setCurrent(m_startDir);
    m_dir.reset();
}

QStringList TestStartup::menuTitles(MainWindow &window)
{
    QStringList titles;
    // Collects the menu bar's top-level titles in order.
    for (QAction *action : window.menuBar()->actions())
        titles.append(action->text());
    return titles;
}

QString TestStartup::firstRecallItem(MainWindow &window)
{
    const QList<QAction *> bar = window.menuBar()->actions();
    // The third menu bar entry must have a submenu with at least one action, and its first item is
    // returned.
    return bar.at(2)->menu()->actions().first()->text();
}

void TestStartup::installsTheCatalogueOfTheSetting_data()
{
    QTest::addColumn<bool>("writeSetting");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("catalogueLanguage");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QString>("recallItem");

    const QStringList chinese{"设备(&E)", "存储(&M)", "调用(&T)", "语言(&L)", "设置(&S)", "帮助(&A)"};
    const QStringList english{"Device(&E)", "Storage(&M)", "Call(&T)", "Language(&L)", "Setting(&S)", "About(&A)"};
    // With no file, an empty value or a non-numeric value, the language is 0 and the zh_CN
    // catalogue is installed.
    QTest::newRow("no settings file") << false << QString() << 0 << "zh_CN" << chinese << "Cantavox  V1.0.1(未连接)"
                                      << "M1";
    QTest::newRow("0") << true << "0" << 0 << "zh_CN" << chinese << "Cantavox  V1.0.1(未连接)"
                       << "M1";
    QTest::newRow("1") << true << "1" << 1 << "en_US" << english << "Cantavox  V1.0.1(Disconnected)"
                       << "M1";
    QTest::newRow("empty") << true << "" << 0 << "zh_CN" << chinese << "Cantavox  V1.0.1(未连接)"
                           << "M1";
    QTest::newRow("abc") << true << "abc" << 0 << "zh_CN" << chinese << "Cantavox  V1.0.1(未连接)"
                         << "M1";
    // No catalogue: the construction texts stay, the title has no state.
    QTest::newRow("7") << true << "7" << 7 << QString() << chinese << "Cantavox  V1.0.1"
                       << "1";
}

void TestStartup::installsTheCatalogueOfTheSetting()
{
    QFETCH(bool, writeSetting);
    QFETCH(QString, setting);
    QFETCH(int, language);
    QFETCH(QString, catalogueLanguage);
    QFETCH(QStringList, titles);
    QFETCH(QString, windowTitle);
    QFETCH(QString, recallItem);

    const QString settingsFile = QStringLiteral("translations/user.ini");
    if (writeSetting) {
        QVERIFY(QDir().mkpath("translations"));
        // The setting is written through the same writer the application uses, so readLanguage
        // reads a genuine file.
        QVERIFY(AllData::writeConfig("./" + settingsFile, "language", setting));
    }
    // The bytes before start-up, compared at the end to show that start-up only reads the file.
    const QByteArray before = writeSetting ? [&] {
        QFile file(settingsFile);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }() : QByteArray();

    const int read = Startup::readLanguage();
    QCOMPARE(read, language);
    const QString catalogue = Startup::cataloguePath(read);
    MainWindow window;
    // The window learns the translator and language before the catalogue is installed, and the
    // language is then expected in AllData::language.
    window.setTranslator(m_translator, read);
    QCOMPARE(AllData::language, language);
    // The install result is true exactly when the row expects a catalogue language.
    QCOMPARE(Startup::installCatalogue(m_translator, catalogue), !catalogueLanguage.isEmpty());
    QCOMPARE(m_translator->language(), catalogueLanguage);
    // The install posts the language change to every window.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(menuTitles(window), titles);
    QCOMPARE(window.windowTitle(), windowTitle);
    QCOMPARE(firstRecallItem(window), recallItem);

    // Start-up only reads the settings file.
    QCOMPARE(QFile::exists(settingsFile), writeSetting);
    // The file's bytes must match what was written before start-up.
    if (writeSetting) {
        QFile file(settingsFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

void TestStartup::placesTheWindowOnItsScreen()
{
    MainWindow window;
    // Starts smaller than the minimum, so placeWindow has to grow the window to at least 1200 by
    // 700.
    window.resize(300, 200);
    Startup::placeWindow(&window);
    QVERIFY(window.width() >= 1200);
    QVERIFY(window.height() >= 700);
    const QRect screen = window.screen()->geometry();
    // The expected position centres the window using the screen's size. A 1920x1080 screen with a
    // 1200x700 window gives (360, 190).
    QCOMPARE(window.pos(), QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2));
}

// A full QApplication, because the cases build widgets.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
