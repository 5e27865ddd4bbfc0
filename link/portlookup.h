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

    // The description the connect command sees for a port the system lists
    // with `description` and the USB ids (0 when it has none). Linux reports
    // the adapter's USB product string, which may lack the chip name the
    // connect command looks for: a port with the CH340's ids gets it.
    static QString presentedDescription(const QString &description, quint16 vendorId, quint16 productId);

private:
    static Provider &provider();
};
