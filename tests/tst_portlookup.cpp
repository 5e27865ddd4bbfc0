/*
 * Checks the serial-port lookup used for connecting. presentedDescription turns a port's
 * description and USB vendor and product ids into the text shown. availablePorts lists either the
 * system's ports or those returned by a provider given to setProvider. The provider is set through
 * a static call and lasts past the test that sets it, so that test puts an empty one back before
 * it ends.
 */
#include "link/portlookup.h"

#include <QSerialPortInfo>
#include <QtTest>

// The port lookup: which ports the connect command sees as CH340 adapters
// (their description holds "CH340"); a test's provider replaces the system's
// ports and an empty one restores them.
class PortLookupTest : public QObject
{
    Q_OBJECT
private slots:
    void ch340KnownByNameOrUsbIds_data();
    void ch340KnownByNameOrUsbIds();
    void providerReplacesSystemPorts();
};

// Each row gives a description, vendor and product ids, and the expected shown text; ch340 says
// whether that text holds "CH340". Only the id pair 0x1a86/0x7523 renames a port. Its own
// description then follows in parentheses, or is left out when empty. A description that already
// holds "CH340" is kept as it is.
void PortLookupTest::ch340KnownByNameOrUsbIds_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("ch340");
    QTest::addColumn<QString>("presented");

    QTest::newRow("chip named, no ids") << "USB-SERIAL CH340" << 0 << 0 << true << "USB-SERIAL CH340";
    QTest::newRow("chip named, other ids") << "USB-SERIAL CH340" << 0x0403 << 0x6001 << true << "USB-SERIAL CH340";
    QTest::newRow("chip named, CH340 ids") << "USB-SERIAL CH340" << 0x1a86 << 0x7523 << true << "USB-SERIAL CH340";
    QTest::newRow("CH340 ids, product string")
        << "USB2.0-Serial" << 0x1a86 << 0x7523 << true << "USB-SERIAL CH340 (USB2.0-Serial)";
    QTest::newRow("CH340 ids, no description") << "" << 0x1a86 << 0x7523 << true << "USB-SERIAL CH340";
    QTest::newRow("FTDI adapter") << "FT232R USB UART" << 0x0403 << 0x6001 << false << "FT232R USB UART";
    QTest::newRow("CH340 vendor, other product") << "USB Serial" << 0x1a86 << 0x5523 << false << "USB Serial";
    // The match is case-sensitive, so "ch340" in lower case with other ids is not taken as the
    // chip.
    QTest::newRow("chip named in lower case") << "usb-serial ch340" << 0x0403 << 0x6001 << false << "usb-serial ch340";
}

void PortLookupTest::ch340KnownByNameOrUsbIds()
{
    QFETCH(QString, description);
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(bool, ch340);
    QFETCH(QString, presented);

    const QString seen = PortLookup::presentedDescription(description, quint16(vendor), quint16(product));
    QCOMPARE(seen, presented);
    QCOMPARE(seen.contains("CH340"), ch340);
}

void PortLookupTest::providerReplacesSystemPorts()
{
    // The system ports are counted before any provider is set, so the count after restoring can be
    // checked against the same list.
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
