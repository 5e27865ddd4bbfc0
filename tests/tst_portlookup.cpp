#include "link/portlookup.h"

#include <QSerialPortInfo>
#include <QtTest>

// The port lookup: a test's provider replaces the system's ports and an
// empty one restores them.
class PortLookupTest : public QObject
{
    Q_OBJECT
private slots:
    void providerReplacesSystemPorts();
};

void PortLookupTest::providerReplacesSystemPorts()
{
    const int systemCount = QSerialPortInfo::availablePorts().size();
    QCOMPARE(PortLookup::availablePorts().size(), systemCount);

    PortLookup::setProvider([] {
        return QList<SerialPortEntry>{{"/dev/pts/90", "USB-SERIAL CH340"}, {"ttyS0", "Serial"}};
    });
    const QList<SerialPortEntry> ports = PortLookup::availablePorts();
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports.at(0).portName, QString("/dev/pts/90"));
    QCOMPARE(ports.at(1).description, QString("Serial"));

    PortLookup::setProvider({});
    QCOMPARE(PortLookup::availablePorts().size(), systemCount);
}

QTEST_GUILESS_MAIN(PortLookupTest)
#include "tst_portlookup.moc"
