#pragma once

#include "link/portlookup.h"

#include <QByteArray>
#include <QList>
#include <QScopedPointer>
#include <QString>

class MainWindow;
class MessageBoxWatcher;
class QAction;
class QLineEdit;
class QTimer;
class SimulatedUnit;

// The program's main window with the device link and a simulated unit that
// the port lookup presents as a CH340 adapter, for the end-to-end tests of
// the shell. Construct it in a test's init() and drop it in cleanup(): it
// resets the shared statics of the store and closes the link on the way out.
class ShellFixture
{
public:
    ShellFixture();
    ~ShellFixture();

    SimulatedUnit &unit() const { return *m_unit; }
    MainWindow &window() const { return *m_window; }
    MessageBoxWatcher &boxes() const { return *m_boxes; }

    static void usePorts(const QList<SerialPortEntry> &ports);

    // Connects through the menu and waits for "设备连接完成！".
    bool connectAndSync();

    // The action of this text anywhere in the menus, or null.
    QAction *action(const QString &text) const;
    // Item `item` of the menu at `menu` on the menu bar.
    QAction *menuItem(int menu, int item) const;
    QTimer *heartTimer() const;
    // The field of this name on the page of this object name ("widget_Mus",
    // "SystemWindows", "HomeWindow" for the level rows); a missing one ends the run.
    QLineEdit *field(const QString &page, const QString &name) const;
    // Chooses tab `tab` of the home page, as a click on it does.
    void chooseTab(int tab) const;

    static QList<QByteArray> framesFrom(const SimulatedUnit &unit, int first);

    // A dump in which every byte differs from the defaults, unlocked, mode 3.
    static QByteArray patternedDump();

private:
    QScopedPointer<SimulatedUnit> m_unit;
    QScopedPointer<MainWindow> m_window;
    QScopedPointer<MessageBoxWatcher> m_boxes;
};
