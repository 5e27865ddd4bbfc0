/*
 * Receives UDP datagrams for the link on a port bound on every address. init binds once, and
 * onReadData reads every pending datagram, joins them into one chunk and emits it tagged with the
 * sender's IPv4 address. The remaining slots only log socket events. close leaves the socket null,
 * so a later init binds a new one.
 */
#include "link/communicationsocket.h"

#include <QDebug>
#include <QHostAddress>
#include <QUdpSocket>

CommunicationSocket::CommunicationSocket(const QString &typeName, QObject *parent)
    : RNCommunicationBase(typeName, parent)
{
}

CommunicationSocket::~CommunicationSocket()
{
    delete socket;
}

bool CommunicationSocket::init(quint16 port)
{
    // An existing socket means init already ran, and that socket is kept as it is.
    if (socket)
        return true;
    socket = new QUdpSocket;
    if (!socket->bind(QHostAddress::Any, port))
        return false;
    connect(socket, &QUdpSocket::readyRead, this, &CommunicationSocket::onReadData);
    connect(socket, &QUdpSocket::hostFound, this, &CommunicationSocket::onReadData);
    connect(socket, &QUdpSocket::connected, this, &CommunicationSocket::onConnected);
    connect(socket, &QUdpSocket::disconnected, this, &CommunicationSocket::onDisconnected);
    connect(socket, &QUdpSocket::stateChanged, this, &CommunicationSocket::onUdpStateChanged);
    connect(socket, &QUdpSocket::errorOccurred, this, &CommunicationSocket::onUdpError);
    return true;
}

void CommunicationSocket::onReadData()
{
    CommunicationType type{typeName, QString()};
    QByteArray data;
    // Datagram boundaries are lost: all pending datagrams go out as one chunk, tagged with the
    // last sender read.
    while (socket && socket->hasPendingDatagrams()) {
        // -1 when the datagram went missing between the two calls.
        const qint64 size = socket->pendingDatagramSize();
        if (size < 0)
            break;
        // The buffer is sized to the pending datagram and then trimmed to what was actually read.
        QByteArray datagram(int(size), Qt::Uninitialized);
        QHostAddress sender;
        const qint64 read = socket->readDatagram(datagram.data(), datagram.size(), &sender);
        if (read < 0)
            break;
        datagram.resize(int(read));
        // An IPv6 sender that is no mapped IPv4 address reads as 0.0.0.0.
        type.address = QHostAddress(sender.toIPv4Address()).toString();
        data.append(datagram);
    }
    // Emitted even when nothing was read, in which case the address is empty.
    emit sigReadyRead(type, data);
}

void CommunicationSocket::close()
{
    if (!socket)
        return;
    socket->close();
    delete socket;
    socket = nullptr;
}

void CommunicationSocket::onConnected()
{
    qDebug() << "CommunicationSocket::onConnected";
}

void CommunicationSocket::onDisconnected()
{
    qDebug() << "CommunicationSocket::onDisconnected";
}

void CommunicationSocket::onUdpError(QAbstractSocket::SocketError error)
{
    qDebug() << "CommunicationSocket::udpError" << error;
}

void CommunicationSocket::onUdpStateChanged(QAbstractSocket::SocketState state)
{
    qDebug() << "CommunicationSocket::udpStateChanged" << state;
}
