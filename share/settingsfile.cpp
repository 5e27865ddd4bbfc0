/*
 * Reads and writes single string values under the config group of an INI file through QSettings.
 */
#include "share/alldata.h"

#include <QSettings>

bool AllData::readConfig(const QString &file, const QString &key, QString &value)
{
    // Cleared first, so a rejected call leaves value empty; a missing key also reads as empty and
    // still returns true.
    value.clear();
    if (file.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    value = settings.value(QStringLiteral("config/") + key).toString();
    return true;
}

bool AllData::writeConfig(const QString &file, const QString &key, const QString &value)
{
    if (file.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("config"));
    settings.setValue(key, value);
    settings.endGroup();
    return true;
}
