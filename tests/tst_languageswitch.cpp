/*
 * Drives the shell's language menu in a started window and checks everything a switch changes.
 * Each case gets a fresh StartedShell from init, so it begins in Chinese with no language stored.
 * choose finds a menu action by its text, triggers it and flushes posted events, so any
 * retranslation has run before the checks. menuTitles, homeTab and settingsLanguage then read back
 * the menu bar, the first tab of the home sub-window and the stored language key.
 */
#include "mainwindow.h"
#include "share/alldata.h"
#include "startup.h"
#include "support/startedshell.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

// The language switch through the one translator: menus, title, the home
// page's texts, the check marks and the settings file. Runs in a fresh
// working directory, where the settings file is written.
class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void switchesToEnglishAndBack();
    void reloadsTheCheckedLanguage();
    void showsTheConnectedStateInTheNewLanguage();

private:
    void choose(const QString &item);
    QStringList menuTitles() const;
    QString homeTab(int index) const;
    static QString settingsLanguage();

    QScopedPointer<StartedShell> m_shell;
    // Borrowed from m_shell and valid only while the shell lives; cleanup clears it before
    // resetting the shell.
    ShellFixture *f = nullptr;
};

void TestLanguageSwitch::init()
{
    // Start-up as main() does it, with no settings file.
    m_shell.reset(new StartedShell);
    QVERIFY(m_shell->isReady());
    f = &m_shell->fixture();
    // Delivers events posted during start-up so the window's texts are settled before a case reads
    // them.
    QCoreApplication::sendPostedEvents();
}

void TestLanguageSwitch::cleanup()
{
    f = nullptr;
    m_shell.reset();
}

void TestLanguageSwitch::choose(const QString &item)
{
    QAction *action = f->action(item);
    // On a missing action QVERIFY2 fails the case with the item text as message, but returns only
    // from choose, so the caller goes on.
    QVERIFY2(action, qPrintable(item));
    action->trigger();
    // Lets any work the trigger posted run before the caller reads texts back.
    QCoreApplication::sendPostedEvents();
}

QStringList TestLanguageSwitch::menuTitles() const
{
    QStringList titles;
    for (QAction *action : f->window().menuBar()->actions())
        titles.append(action->text());
    return titles;
}

QString TestLanguageSwitch::homeTab(int index) const
{
    auto *area = qobject_cast<QMdiArea *>(f->window().centralWidget());
    // Needs at least one sub-window in the central MDI area; yields an empty string when that
    // sub-window holds no tab widget.
    auto *tabs = area->subWindowList().first()->widget()->findChild<QTabWidget *>();
    return tabs ? tabs->tabText(index) : QString();
}

QString TestLanguageSwitch::settingsLanguage()
{
    QString value;
    AllData::readConfig(Startup::SettingsFile, QStringLiteral("language"), value);
    return value;
}

void TestLanguageSwitch::switchesToEnglishAndBack()
{
    const QStringList chinese{"设备(&E)", "存储(&M)", "调用(&T)", "语言(&L)", "设置(&S)", "帮助(&A)"};
    QCOMPARE(menuTitles(), chinese);
    QVERIFY(f->action("中文(&C)")->isChecked());
    // At start-up nothing is written yet, so the language key reads back empty.
    QVERIFY(settingsLanguage().isEmpty());

    choose("英文(&E)");
    QCOMPARE(menuTitles(),
        (QStringList{"Device(&E)", "Storage(&M)", "Call(&T)", "Language(&L)", "Setting(&S)", "About(&A)"}));
    for (const char *item : {"Connect(&C)", "Disconnect(&D)", "Computer...", "PC", "Chinese(&C)", "English(&E)",
             "Restore Factory(&R)", "Setting Vol(&S)", "Panel Lock(&L)", "ON", "OFF", "M1", "M8"})
        QVERIFY2(f->action(item), item);
    QCOMPARE(f->window().windowTitle(), QString("Cantavox  V1.0.1(Disconnected)"));
    QVERIFY(f->action("English(&E)")->isChecked());
    QVERIFY(!f->action("Chinese(&C)")->isChecked());
    QCOMPARE(homeTab(0), QString("MUSIC"));
    // English is stored as 1, and AllData::language holds the same value; Chinese is stored as 0.
    QCOMPARE(settingsLanguage(), QString("1"));
    QCOMPARE(AllData::language, 1);

    choose("Chinese(&C)");
    QCOMPARE(menuTitles(), chinese);
    QVERIFY(f->action("连接(&C)"));
    QCOMPARE(f->window().windowTitle(), QString("Cantavox  V1.0.1(未连接)"));
    QVERIFY(f->action("中文(&C)")->isChecked());
    QVERIFY(!f->action("英文(&E)")->isChecked());
    QCOMPARE(homeTab(0), QString("音乐"));
    QCOMPARE(settingsLanguage(), QString("0"));
}

void TestLanguageSwitch::reloadsTheCheckedLanguage()
{
    // Choosing the language already checked still reloads the zh_CN catalogue, keeps the marks and
    // writes 0.
    choose("中文(&C)");
    QVERIFY(f->action("中文(&C)")->isChecked());
    QVERIFY(!f->action("英文(&E)")->isChecked());
    QCOMPARE(m_shell->translator()->language(), QString("zh_CN"));
    QCOMPARE(settingsLanguage(), QString("0"));
}

void TestLanguageSwitch::showsTheConnectedStateInTheNewLanguage()
{
    // The title's state suffix follows the connection and is retranslated by the switch, as
    // lowercase "connected" in English.
    QVERIFY(f->connectAndSync());
    QCOMPARE(f->window().windowTitle(), QString("Cantavox  V1.0.1(已连接)"));
    choose("英文(&E)");
    QCOMPARE(f->window().windowTitle(), QString("Cantavox  V1.0.1(connected)"));
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
