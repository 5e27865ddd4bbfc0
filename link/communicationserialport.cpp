/*
 * Wraps one serial port for the link engine. init (re)opens it at the given baud rate with 8 data
 * bits, no parity, one stop bit and no flow control. readData drains everything available and
 * emits it as one chunk tagged with the port name, and SerialError turns port errors into status
 * text. The same QSerialPort object is reused across init calls and deleted only by close or the
 * destructor.
 */
#include "link/communicationserialport.h"

#include "share/protocol.h"

#include <QDebug>
#include <QThread>

namespace {

constexpr int ReadPauseMs = 50;

// Errors after which the port delivers nothing more: the device is gone (a
// pulled adapter, the far end of a pseudo-terminal closed), and every further
// read notification fails again at once.
bool isHangUp(QSerialPort::SerialPortError error)
{
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
}

} // namespace

CommunicationSerialPort::CommunicationSerialPort(const QString &typeName, QObject *parent)
    : RNCommunicationBase(typeName, parent)
{
}

CommunicationSerialPort::~CommunicationSerialPort()
{
    delete port;
}

bool CommunicationSerialPort::init(const QString &name, int baudRate)
{
    qDebug() << "CommunicationSerialPort::init";
    portName = name;
    // Reopening reuses the object and its signal connections, so the connections are made only
    // once.
    if (port) {
        if (port->isOpen())
            port->close();
        port->setPortName(name);
    } else {
        port = new QSerialPort;
        port->setPortName(name);
        connect(port, &QSerialPort::readyRead, this, &CommunicationSerialPort::readData);
        connect(port, &QSerialPort::errorOccurred, this, &CommunicationSerialPort::SerialError);
    }
    errorReported = false;
    // On failure the line settings are not applied, and false goes back to the caller.
    if (!port->open(QIODevice::ReadWrite))
        return false;
    port->setBaudRate(baudRate, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

void CommunicationSerialPort::readData()
{
    const CommunicationType type{typeName, portName};
    QByteArray data;
    while (port && port->bytesAvailable() > 0)
        data.append(port->readAll());
    // Blocks the link thread for 50 ms before emitting. The chunk is emitted even when it is
    // empty.
    QThread::msleep(ReadPauseMs);
    emit sigReadyRead(type, data);
}

void CommunicationSerialPort::SerialError(QSerialPort::SerialPortError error)
{
    // NoError also arrives through this signal and is not treated as an error.
    if (error == QSerialPort::NoError)
        return;
    // Example: a ResourceError on an open port closes the port and is reported even after an
    // earlier error. A second ResourceError finds the port already closed, so it is no longer a
    // hang-up and is dropped.
    const bool hangUp = isHangUp(error) && port->isOpen();
    if (hangUp)
        port->close();
    if (errorReported && !hangUp)
        return;
    errorReported = true;
    emit sigCommunicationError({typeName, portName}, PortErrorStatus + QString::number(int(error)));
}

void CommunicationSerialPort::close()
{
    if (!port)
        return;
    if (port->isOpen())
        port->close();
    delete port;
    port = nullptr;
}
