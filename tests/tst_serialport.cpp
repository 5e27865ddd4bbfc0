/*
 * Tests CommunicationSerialPort against a SimulatedUnit reached over a pseudo-terminal, with
 * QSignalSpy objects on sigReadyRead and sigCommunicationError. Each case builds its own unit and
 * transport, writes straight to the transport's QSerialPort, and reads the unit's answers back as
 * sigReadyRead chunks that joined() concatenates. The cases cover several behaviours: the line
 * settings init applies, reuse of the port object across failed and repeated inits, a single error
 * per hang-up, an empty chunk from readData, and release of the port by close.
 */
#include "link/communicationserialport.h"
#include "share/metatypes.h"
#include "share/protocol.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QSignalSpy>
#include <QtTest>

// The serial transport on its own, over a pseudo-terminal.
class SerialPortTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensAtFixedLineSettings();
    void reusesPortObjectAfterFailedOpen();
    void reportsHangUpOnceAndClosesPort();
    void keepsPortOpenAfterHarmlessError();
    void emitsEmptyChunkWhenNothingArrived();
    void closeReleasesPortObject();
};

namespace {

// The transport reads, pauses and emits what it read, so a reply paced at
// line speed may arrive in more than one chunk.
QByteArray joined(const QSignalSpy &chunks)
{
    QByteArray bytes;
    // Argument 0 of each emission is the CommunicationType and argument 1 the bytes, so this
    // concatenates the bytes in emission order.
    for (const QList<QVariant> &chunk : chunks)
        bytes += chunk.at(1).toByteArray();
    return bytes;
}

} // namespace

void SerialPortTest::initTestCase()
{
    // Registers the link metatypes once, before any spy is made that stores CommunicationType
    // arguments.
    registerLinkTypes();
}

void SerialPortTest::opensAtFixedLineSettings()
{
    SimulatedUnit unit;
    // Checked first so that a pseudo-terminal that failed to open is not blamed on the transport.
    QVERIFY(unit.isOpen());
    CommunicationSerialPort transport(SerialPortKind);
    QSignalSpy chunks(&transport, &RNCommunicationBase::sigReadyRead);
    QVERIFY(transport.init(unit.portName(), 115200));
    // Besides the baud rate passed in, init is expected to leave 8 data bits, no parity, one stop
    // bit and no flow control.
    QSerialPort *port = transport.serialPort();
    QCOMPARE(port->baudRate(), 115200);
    QCOMPARE(port->dataBits(), QSerialPort::Data8);
    QCOMPARE(port->parity(), QSerialPort::NoParity);
    QCOMPARE(port->stopBits(), QSerialPort::OneStop);
    QCOMPARE(port->flowControl(), QSerialPort::NoFlowControl);

    // The request goes out on the transport's own port, and the unit's answer may come back split
    // over several chunks, hence QTRY on the joined bytes.
    port->write(TestSupport::hex("BD A5 00 03 01 01 28 D5"));
    QTRY_COMPARE(joined(chunks), TestSupport::hex("BD A5 00 02 01 01 FD"));
    // The first chunk's CommunicationType names this transport's kind and the unit's port name as
    // its address.
    const auto type = chunks.at(0).at(0).value<CommunicationType>();
    QCOMPARE(type.type, SerialPortKind);
    QCOMPARE(type.address, unit.portName());
    // frame(0) is the first frame the unit recorded, which shows that the request crossed the line
    // unchanged.
    QCOMPARE(unit.frame(0).bytes, TestSupport::hex("BD A5 00 03 01 01 28 D5"));
}

void SerialPortTest::reusesPortObjectAfterFailedOpen()
{
    SimulatedUnit unit;
    CommunicationSerialPort transport(SerialPortKind);
    QSignalSpy errors(&transport, &RNCommunicationBase::sigCommunicationError);
    QSignalSpy chunks(&transport, &RNCommunicationBase::sigReadyRead);

    // A failed open returns false and emits one error whose text is "ERROR:" followed by the
    // numeric QSerialPort error code.
    QVERIFY(!transport.init("/dev/velmora-no-such-port", 115200));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(1).toString(), "ERROR:" + QString::number(QSerialPort::DeviceNotFoundError));
    // The failed init still leaves a QSerialPort object behind, and the later inits must reuse it.
    QSerialPort *first = transport.serialPort();
    QVERIFY(first);

    QVERIFY(transport.init(unit.portName(), 115200));
    QCOMPARE(transport.serialPort(), first);
    // A second successful init on the same object must not add a second set of signal connections.
    QVERIFY(transport.init(unit.portName(), 115200));
    QCOMPARE(transport.serialPort(), first);
    first->write(TestSupport::hex("BD A5 00 01 FA 05"));
    // One set of connections: the echo arrives once.
    QTRY_COMPARE(joined(chunks), TestSupport::hex("BD A5 00 01 FA 05"));
    // The extra 100 ms gives a duplicate connection time to deliver the echo twice before the
    // bytes are compared again.
    QTest::qWait(100);
    QCOMPARE(joined(chunks), TestSupport::hex("BD A5 00 01 FA 05"));
    // Only the failed open counted as an error; successful inits add none.
    QCOMPARE(errors.count(), 1);
}

void SerialPortTest::reportsHangUpOnceAndClosesPort()
{
    SimulatedUnit unit;
    CommunicationSerialPort transport(SerialPortKind);
    QSignalSpy errors(&transport, &RNCommunicationBase::sigCommunicationError);
    QVERIFY(transport.init(unit.portName(), 115200));

    // vanish makes the peer disappear, so the transport sees a hang-up error.
    unit.vanish();
    QTRY_COMPARE(errors.count(), 1);
    // Waiting 200 ms more shows that the hang-up is reported once rather than on every later read
    // attempt.
    QTest::qWait(200);
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.at(0).at(1).toString().startsWith("ERROR:"));
    // After a hang-up the port object stays in place but closed, whereas close() releases it.
    QVERIFY(!transport.serialPort()->isOpen());
}

void SerialPortTest::keepsPortOpenAfterHarmlessError()
{
    SimulatedUnit unit;
    CommunicationSerialPort transport(SerialPortKind);
    QSignalSpy errors(&transport, &RNCommunicationBase::sigCommunicationError);
    QSignalSpy chunks(&transport, &RNCommunicationBase::sigReadyRead);
    QVERIFY(transport.init(unit.portName(), 115200));

    // A pseudo-terminal has no modem lines.
    transport.serialPort()->setDataTerminalReady(true);
    transport.serialPort()->setRequestToSend(true);
    // Together the two modem-line calls yield exactly one reported error, and unlike a hang-up
    // they leave the port open.
    QCOMPARE(errors.count(), 1);
    QVERIFY(transport.serialPort()->isOpen());

    // The port still carries data after the error.
    transport.serialPort()->write(TestSupport::hex("BD A5 00 01 FA 05"));
    QTRY_COMPARE(joined(chunks), TestSupport::hex("BD A5 00 01 FA 05"));
}

void SerialPortTest::emitsEmptyChunkWhenNothingArrived()
{
    SimulatedUnit unit;
    CommunicationSerialPort transport(SerialPortKind);
    QSignalSpy chunks(&transport, &RNCommunicationBase::sigReadyRead);
    QVERIFY(transport.init(unit.portName(), 115200));
    // readData is called by name through the meta-object, synchronously on this thread, with
    // nothing waiting on the line.
    QVERIFY(QMetaObject::invokeMethod(&transport, "readData"));
    QCOMPARE(chunks.count(), 1);
    // Even with no input, one chunk is emitted and its bytes are empty.
    QVERIFY(chunks.at(0).at(1).toByteArray().isEmpty());
}

void SerialPortTest::closeReleasesPortObject()
{
    SimulatedUnit unit;
    CommunicationSerialPort transport(SerialPortKind);
    QSignalSpy errors(&transport, &RNCommunicationBase::sigCommunicationError);
    QVERIFY(transport.init(unit.portName(), 115200));
    // close() releases the port object, so serialPort() returns null afterwards.
    transport.close();
    QVERIFY(!transport.serialPort());
    // A second close with no port object must be harmless.
    transport.close();
    QVERIFY(!transport.serialPort());
    // init after close builds a fresh, open port, and none of these steps emits an error.
    QVERIFY(transport.init(unit.portName(), 115200));
    QVERIFY(transport.serialPort()->isOpen());
    QCOMPARE(errors.count(), 0);
}

// Needs a core application and event loop for the signals and the QTRY waits, but no widgets.
QTEST_GUILESS_MAIN(SerialPortTest)
#include "tst_serialport.moc"
