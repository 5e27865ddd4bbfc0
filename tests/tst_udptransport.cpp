/*
 * Checks the UDP transport through its sigReadyRead signal, recorded by a QSignalSpy whose
 * argument 0 is a CommunicationType (type and sender address) and argument 1 the received bytes.
 * Most cases find a free port by binding a probe socket to port 0 and closing it, then init the
 * transport on that port and send datagrams from local QUdpSocket senders. registerLinkTypes runs
 * once before any case, and each case closes its transport so the port is released for the next.
 */
#include "link/communicationsocket.h"
#include "share/metatypes.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

// The UDP transport: datagrams in, chunks tagged with the sender out.
class UdpTransportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void joinsPendingDatagramsTaggedWithLastSender();
    void tagsSenderAsIPv4_data();
    void tagsSenderAsIPv4();
    void emitsEmptyChunkWithoutDatagram();
    void closeReleasesThePort();
};

void UdpTransportTest::initTestCase()
{
    // Runs once, before the first case and so before any spy records a CommunicationType argument.
    registerLinkTypes();
}

void UdpTransportTest::joinsPendingDatagramsTaggedWithLastSender()
{
    // Binding to port 0 lets the system pick a free port, and closing the probe leaves that port
    // for the transport.
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress(QHostAddress::Any), 0));
    const quint16 port = probe.localPort();
    probe.close();

    CommunicationSocket transport("UDP");
    QSignalSpy chunks(&transport, &RNCommunicationBase::sigReadyRead);
    QVERIFY(transport.init(port));
    // A second init on the same port must succeed as well.
    QVERIFY(transport.init(port));

    QUdpSocket first;
    QUdpSocket second;
    // Two senders on different loopback addresses show which sender's address ends up on the
    // chunk.
    QVERIFY(first.bind(QHostAddress("127.0.0.1"), 0));
    QVERIFY(second.bind(QHostAddress("127.0.0.2"), 0));
    first.writeDatagram(QByteArray("\xBD\xA5", 2), QHostAddress::LocalHost, port);
    second.writeDatagram(QByteArray("\x00\x01", 2), QHostAddress::LocalHost, port);

    // Both datagrams are pending before the first notification.
    QTRY_VERIFY(!chunks.isEmpty());
    // The 20 ms wait gives a second emission time to arrive, so a count of 1 proves both datagrams
    // were joined into one chunk, "\xBD\xA5" followed by "\x00\x01", tagged with the last sender,
    // 127.0.0.2.
    QTest::qWait(20);
    QCOMPARE(chunks.count(), 1);
    QCOMPARE(chunks.at(0).at(1).toByteArray(), QByteArray("\xBD\xA5\x00\x01", 4));
    const auto type = chunks.last().at(0).value<CommunicationType>();
    QCOMPARE(type.type, QString("UDP"));
    QCOMPARE(type.address, QString("127.0.0.2"));
    transport.close();
}

void UdpTransportTest::tagsSenderAsIPv4_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("address");

    QTest::newRow("IPv4 sender") << "127.0.0.1" << QByteArray("\xBD\xA5", 2) << "127.0.0.1";
    QTest::newRow("IPv6 sender") << "::1" << QByteArray("\xBD\xA5", 2) << "0.0.0.0";
    // A zero-length datagram still produces a chunk, tagged with its sender.
    QTest::newRow("empty datagram") << "127.0.0.1" << QByteArray() << "127.0.0.1";
}

void UdpTransportTest::tagsSenderAsIPv4()
{
    QFETCH(QString, sender);
    QFETCH(QByteArray, datagram);
    QFETCH(QString, address);

    CommunicationSocket transport("UDP");
    QSignalSpy chunks(&transport, &RNCommunicationBase::sigReadyRead);
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress(QHostAddress::Any), 0));
    const quint16 port = probe.localPort();
    probe.close();
    QVERIFY(transport.init(port));

    QUdpSocket from;
    // Skips rows whose sender address cannot be bound on this host, such as ::1 without IPv6.
    if (!from.bind(QHostAddress(sender), 0))
        QSKIP("no such loopback address here");
    // writeDatagram returns the bytes sent, which is 0 for the empty datagram.
    QCOMPARE(from.writeDatagram(datagram, QHostAddress(sender), port), qint64(datagram.size()));
    QTRY_VERIFY(!chunks.isEmpty());
    QCOMPARE(chunks.at(0).at(1).toByteArray(), datagram);
    QCOMPARE(chunks.at(0).at(0).value<CommunicationType>().address, address);
    transport.close();
}

void UdpTransportTest::emitsEmptyChunkWithoutDatagram()
{
    CommunicationSocket transport("UDP");
    QVERIFY(transport.init(0));
    // The spy is created after init, so only the direct call below is counted.
    QSignalSpy chunks(&transport, &RNCommunicationBase::sigReadyRead);
    // Calls the read slot with no datagram pending; it must still emit exactly one chunk with
    // empty bytes and an empty address.
    QVERIFY(QMetaObject::invokeMethod(&transport, "onReadData"));
    QCOMPARE(chunks.count(), 1);
    QVERIFY(chunks.at(0).at(1).toByteArray().isEmpty());
    QVERIFY(chunks.at(0).at(0).value<CommunicationType>().address.isEmpty());
}

void UdpTransportTest::closeReleasesThePort()
{
    // A socket that does not share its address binds only a free port.
    QUdpSocket probe;
    // DontShareAddress makes this bind fail whenever the port is still held, which is what the
    // checks below rely on.
    QVERIFY(probe.bind(QHostAddress(QHostAddress::Any), 0, QUdpSocket::DontShareAddress));
    const quint16 port = probe.localPort();
    probe.close();

    CommunicationSocket transport("UDP");
    transport.close(); // before any init: harmless
    QVERIFY(transport.init(port));
    // The bind fails while the transport holds the port.
    QVERIFY(!probe.bind(QHostAddress(QHostAddress::Any), port, QUdpSocket::DontShareAddress));
    probe.close();

    transport.close();
    // A second close in a row must not fail.
    transport.close();
    // After close, the port can be bound again.
    QVERIFY(probe.bind(QHostAddress(QHostAddress::Any), port, QUdpSocket::DontShareAddress));
    probe.close();

    // The closed transport opens again on the same port.
    QVERIFY(transport.init(port));
    transport.close();
}

QTEST_GUILESS_MAIN(UdpTransportTest)
#include "tst_udptransport.moc"
