#pragma once

#include "link/rncommunicationbase.h"

#include <QSerialPort>

// The serial transport: opens one port at a fixed 8N1 line without flow
// control, reads everything it delivers and reports port errors as text.
// Created and used on the link thread.
class CommunicationSerialPort : public RNCommunicationBase
{
    Q_OBJECT
public:
    explicit CommunicationSerialPort(const QString &typeName, QObject *parent = nullptr);
    ~CommunicationSerialPort() override;

    bool init(const QString &portName, int baudRate);
    void close() override;

    // The port object the link engine writes to; null before init and after close.
    QSerialPort *serialPort() const { return port; }

protected slots:
    void readData();
    void SerialError(QSerialPort::SerialPortError error);

private:
    QSerialPort *port = nullptr;
    QString portName;
    // A vanished port repeats its error endlessly: each opening reports its
    // first error once, and a hang-up once more when it closes the port.
    bool errorReported = false;
};
