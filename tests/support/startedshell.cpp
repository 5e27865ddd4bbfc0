/*
 * The temporary directory becomes current before the fixture is built, then catalogue 0 is
 * installed through the window's translator; the destructor unwinds in reverse order.
 */
#include "support/startedshell.h"

#include "mainwindow.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

StartedShell::StartedShell()
    : m_startDir(QDir::currentPath())
{
    const bool inDir = m_dir.isValid() && QDir::setCurrent(m_dir.path());
    m_fixture.reset(new ShellFixture);
    m_translator = new QTranslator(qApp);
    m_fixture->window().setTranslator(m_translator, 0);
    // Not ready if the directory could not be made or entered, or the catalogue failed to install.
    m_ready = Startup::installCatalogue(m_translator, Startup::cataloguePath(0)) && inDir;
}

StartedShell::~StartedShell()
{
    m_fixture.reset();
    QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
    QDir::setCurrent(m_startDir);
}
