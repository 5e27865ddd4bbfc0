#pragma once

#include <QList>
#include <QString>

#include <functional>

// One serial port as the connect command sees it.
struct SerialPortEntry
{
    QString portName;
    QString description;
};

// The serial ports the connect command chooses from: the system's, or those
// of a provider a test installed. GUI thread.
class PortLookup
{
public:
    using Provider = std::function<QList<SerialPortEntry>()>;

    // The ports of the system (QSerialPortInfo::availablePorts), or of the provider a test installed.
    static QList<SerialPortEntry> availablePorts();
    static void setProvider(Provider provider); // tests only; an empty provider restores the system lookup

private:
    static Provider &provider();
};
