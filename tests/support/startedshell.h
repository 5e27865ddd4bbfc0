#pragma once

#include "support/shellfixture.h"

#include <QScopedPointer>
#include <QString>
#include <QTemporaryDir>

class QTranslator;

// The shell as main() starts it without a settings file: a fresh working
// directory, where the settings file goes, the shell fixture, and the
// Chinese catalogue installed through the translator the window switches
// languages with. Construct it in a test's init() and drop it in cleanup().
class StartedShell
{
public:
    StartedShell();
    ~StartedShell();

    // The working directory was set and the catalogue installed.
    bool isReady() const { return m_ready; }
    ShellFixture &fixture() const { return *m_fixture; }
    QTranslator *translator() const { return m_translator; }

private:
    QString m_startDir;
    QTemporaryDir m_dir;
    QScopedPointer<ShellFixture> m_fixture;
    QTranslator *m_translator;
    bool m_ready = false;
};
