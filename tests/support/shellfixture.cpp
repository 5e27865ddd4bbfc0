/*
 * Builds a whole MainWindow against a SimulatedUnit. It first resets the global AllData state,
 * gives the unit a patterned dump, and points PortLookup at the unit's port before the window
 * exists. A MessageBoxWatcher answers every box the window raises. The destructor tears down in
 * reverse: window, then a blocking link close, then the watcher, the unit and the port provider.
 * The helpers find actions, menu items, fields and timers by text, position or object name.
 * connectAndSync drives a connection and judges it by the box that follows.
 */
#include "support/shellfixture.h"

#include "link/communicationexecute.h"
#include "mainwindow.h"
#include "share/alldata.h"
#include "share/metatypes.h"
#include "support/messageboxwatcher.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

ShellFixture::ShellFixture()
{
    TestSupport::keepWorkerLinesOffTheTestLog();
    registerLinkTypes();
    // Every global the window reads is reset here, so state left by an earlier case cannot leak
    // in.
    AllData::device = CommunicationType();
    AllData::handshakeArmed = false;
    AllData::factoryResetPending = false;
    AllData::language = 0;
    AllData::param = ParamBlock();
    m_unit.reset(new SimulatedUnit);
    // The dump has to be set before the window is built and can start a connection.
    m_unit->setDump(patternedDump());
    usePorts({m_unit->portEntry()});
    m_window.reset(new MainWindow);
    m_boxes.reset(new MessageBoxWatcher);
}

ShellFixture::~ShellFixture()
{
    m_window.reset();
    // Closes the link on the engine's thread, after the window is gone, and waits for the close to
    // finish before the unit is destroyed.
    QMetaObject::invokeMethod(CommunicationExecute::instance(), "Close", Qt::BlockingQueuedConnection);
    m_boxes.reset();
    m_unit.reset();
    // A default-constructed provider replaces the lambda that holds this fixture's port list.
    PortLookup::setProvider(PortLookup::Provider());
}

void ShellFixture::usePorts(const QList<SerialPortEntry> &ports)
{
    // The list is captured by value, so it stays valid after the caller's copy is gone.
    PortLookup::setProvider([ports] { return ports; });
}

bool ShellFixture::connectAndSync()
{
    // Boxes from earlier steps are counted, so only a box raised by this connection is judged.
    const int shown = m_boxes->seen().size();
    action("连接(&C)")->trigger();
    QElapsedTimer clock;
    clock.start();
    // Waits up to 5000 ms for a new box, spinning the event loop in 10 ms steps.
    while (m_boxes->seen().size() == shown && clock.elapsed() < 5000)
        QTest::qWait(10);
    // True only when exactly one new box appeared and its text matches the expected message; a
    // time-out or any other text gives false.
    return m_boxes->seen().size() == shown + 1 && m_boxes->seen().last().text == "设备连接完成！";
}

QAction *ShellFixture::action(const QString &text) const
{
    // The match is exact, including the ampersand mnemonic. The first match in child order wins,
    // and null comes back when none matches.
    for (QAction *candidate : m_window->findChildren<QAction *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

QAction *ShellFixture::menuItem(int menu, int item) const
{
    // Indices follow the menu bar's order and each menu's order; out-of-range indices are not
    // checked here.
    return m_window->menuBar()->actions().at(menu)->menu()->actions().at(item);
}

QTimer *ShellFixture::heartTimer() const
{
    return m_window->findChild<QTimer *>("heartTimer");
}

QLineEdit *ShellFixture::field(const QString &page, const QString &name) const
{
    // The page is found by object name first, and the field is then found inside it.
    return TestSupport::namedChild<QLineEdit>(TestSupport::namedChild<QWidget>(m_window.data(), page), name);
}

void ShellFixture::chooseTab(int tab) const
{
    TestSupport::namedChild<QTabWidget>(m_window.data(), QStringLiteral("tabWidget"))->setCurrentIndex(tab);
}

QList<QByteArray> ShellFixture::framesFrom(const SimulatedUnit &unit, int first)
{
    QList<QByteArray> result;
    const QList<SimulatedUnit::Frame> frames = unit.frames();
    // A first index at or past the end gives an empty list.
    for (int i = first; i < frames.size(); ++i)
        result.append(frames.at(i).bytes);
    return result;
}

QByteArray ShellFixture::patternedDump()
{
    QByteArray dump(AllData::FullDumpSize, '\0');
    for (int i = 0; i < dump.size(); ++i)
        dump[i] = char((i * 37 + 11) & 0x7F);
    // These two bytes near the end are overwritten after the pattern, so the pattern does not
    // decide them.
    dump[AllData::FullDumpSize - 3] = 0;
    dump[AllData::FullDumpSize - 1] = 3;
    return dump;
}
