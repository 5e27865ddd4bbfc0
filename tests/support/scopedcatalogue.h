#pragma once

#include <QString>
#include <QTranslator>

// A compiled catalogue installed for the life of the object; the widgets
// retranslate as it is installed. GUI thread.
class ScopedCatalogue
{
public:
    explicit ScopedCatalogue(const QString &file);
    ~ScopedCatalogue();
    ScopedCatalogue(const ScopedCatalogue &) = delete;
    ScopedCatalogue &operator=(const ScopedCatalogue &) = delete;

    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded;
};
