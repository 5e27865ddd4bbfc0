#include "link/portlookup.h"

#include <QSerialPortInfo>

namespace {

constexpr quint16 Ch340Vendor = 0x1a86;
constexpr quint16 Ch340Product = 0x7523;
const QString Ch340Description = QStringLiteral("USB-SERIAL CH340");

QList<SerialPortEntry> systemPorts()
{
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        SerialPortEntry entry{info.portName(), info.description()};
        // Linux reports the adapter's USB product string, which may lack the
        // chip name the connect command looks for.
        const bool ch340 = info.hasVendorIdentifier() && info.hasProductIdentifier()
            && info.vendorIdentifier() == Ch340Vendor && info.productIdentifier() == Ch340Product;
        if (ch340 && !entry.description.contains(QLatin1String("CH340"))) {
            entry.description = entry.description.isEmpty()
                ? Ch340Description
                : Ch340Description + QStringLiteral(" (") + entry.description + QLatin1Char(')');
        }
        ports.append(entry);
    }
    return ports;
}

} // namespace

PortLookup::Provider &PortLookup::provider()
{
    static Provider installed;
    return installed;
}

QList<SerialPortEntry> PortLookup::availablePorts()
{
    return provider() ? provider()() : systemPorts();
}

void PortLookup::setProvider(Provider replacement)
{
    provider() = std::move(replacement);
}
