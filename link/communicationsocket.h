#pragma once

#include "link/rncommunicationbase.h"

#include <QAbstractSocket>

class QUdpSocket;

// The UDP transport: receives datagrams on a local port and reports them as
// chunks tagged with the sender's IPv4 address. It has no write path; the
// link engine never creates one.
class CommunicationSocket : public RNCommunicationBase
{
    Q_OBJECT
public:
    explicit CommunicationSocket(const QString &typeName, QObject *parent = nullptr);
    ~CommunicationSocket() override;

    bool init(quint16 port);
    void close() override;

protected slots:
    void onReadData();
    void onConnected();
    void onDisconnected();
    void onUdpError(QAbstractSocket::SocketError error);
    void onUdpStateChanged(QAbstractSocket::SocketState state);

private:
    QUdpSocket *socket = nullptr;
};
