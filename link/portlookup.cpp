/*
 * Lists serial ports for the connect command, either from the system through QSerialPortInfo or
 * from an installed provider. It also rewrites the descriptions of ports whose USB ids match the
 * fixed vendor and product pair, so they carry the chip name the connect command looks for.
 */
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
        const quint16 vendor = info.hasVendorIdentifier() ? info.vendorIdentifier() : 0;
        const quint16 product = info.hasProductIdentifier() ? info.productIdentifier() : 0;
        ports.append({info.portName(), PortLookup::presentedDescription(info.description(), vendor, product)});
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
    // An empty std::function converts to false, so a default or cleared provider falls back to the
    // system list.
    return provider() ? provider()() : systemPorts();
}

QString PortLookup::presentedDescription(const QString &description, quint16 vendorId, quint16 productId)
{
    const bool ch340 = vendorId == Ch340Vendor && productId == Ch340Product;
    if (!ch340 || description.contains(QLatin1String("CH340")))
        return description;
    if (description.isEmpty())
        return Ch340Description;
    // Example: the matching ids with the description "USB Serial" give Ch340Description followed
    // by " (USB Serial)".
    return Ch340Description + QStringLiteral(" (") + description + QLatin1Char(')');
}

void PortLookup::setProvider(Provider replacement)
{
    provider() = std::move(replacement);
}
