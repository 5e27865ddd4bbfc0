/*
 * Loads a catalogue into an owned translator, installs it for the object's lifetime, and flushes
 * the resulting language-change events at once.
 */
#include "support/scopedcatalogue.h"

#include <QCoreApplication>
#include <QEvent>

ScopedCatalogue::ScopedCatalogue(const QString &file)
    : m_loaded(m_translator.load(file))
{
    QCoreApplication::installTranslator(&m_translator);
    // Delivers the LanguageChange events that installation posted, so widgets are retranslated
    // before the constructor returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

ScopedCatalogue::~ScopedCatalogue()
{
    QCoreApplication::removeTranslator(&m_translator);
}
