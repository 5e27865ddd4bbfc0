/*
 * Runs the send side of the link: one queued message at a time becomes current, is written to the
 * serial port and is rewritten each time its single-shot timer fires, up to ten writes. Received
 * chunks are gathered per source and offered to the installed matcher together with the current
 * message's expected reply. A match stops the timer and starts the next message; a spent budget
 * reports a time-out and drops the whole queue. The queue is filled from another thread, so
 * sendList and sendKeys are only touched under sendMutex.
 */
#include "link/communicationexecute.h"

#include "link/communicationserialport.h"
#include "link/linkthread.h"
#include "share/protocol.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSerialPort>
#include <QTimer>

namespace {

constexpr qint32 WriteBudget = 10;
constexpr quint32 MinimumInterval = 10;
// Far more than the longest reply (283 bytes). While nothing is in flight the
// matcher keeps what arrives; bytes beyond this are noise and only the newest
// are kept, so a chattering line cannot grow a buffer without bound.
constexpr int MaxBufferedBytes = 4096;

// Example: type "S" with address "COM3" gives the key "S:COM3"; without an address the type alone
// is the key.
QString sourceKey(const CommunicationType &type)
{
    if (type.address.isEmpty())
        return type.type;
    return type.type + QLatin1Char(':') + type.address;
}

} // namespace

QList<SendMesStr> CommunicationExecute::sendList;
QList<QByteArray> CommunicationExecute::sendKeys;
QMutex CommunicationExecute::sendMutex;

CommunicationExecute *CommunicationExecute::instance()
{
    // Created on the first call and never deleted.
    static CommunicationExecute *engine = new CommunicationExecute;
    return engine;
}

CommunicationExecute::CommunicationExecute()
{
    QThread *thread = LinkThread::start(this);
    // The timer is made here and then moved, so the timer and its timeout slot both run on the
    // link thread.
    rewriteTimer = new QTimer;
    rewriteTimer->moveToThread(thread);
    rewriteTimer->setSingleShot(true);
    connect(rewriteTimer, &QTimer::timeout, this, &CommunicationExecute::onTimeoutRewrite);
}

SendMesStr CommunicationExecute::takeFirstMessage()
{
    QMutexLocker lock(&sendMutex);
    // An empty queue yields a default message, whose empty frame takeNextMessage treats as nothing
    // to send.
    if (sendList.isEmpty())
        return SendMesStr();
    sendKeys.removeFirst();
    return sendList.takeFirst();
}

void CommunicationExecute::clearMessages()
{
    QMutexLocker lock(&sendMutex);
    sendList.clear();
    sendKeys.clear();
}

// Nothing received before a request is written can be its reply: a late
// duplicate answer to an earlier request with the same pattern would
// otherwise count as this one's, and a lost write would go unnoticed.
void CommunicationExecute::takeNextMessage()
{
    current = takeFirstMessage();
    // Ten writes in all: the first write and up to nine rewrites.
    rewriteCount = WriteBudget;
    if (current.frame.isEmpty() || current.type.isEmpty() || current.timeout < MinimumInterval)
        rewriteCount = 0;
    else
        readBuffers.clear();
}

bool CommunicationExecute::nextWrite(SendMesStr &message)
{
    if (rewriteCount <= 0)
        return false;
    --rewriteCount;
    message = current;
    return true;
}

void CommunicationExecute::sendMessage(const SendMesStr &message)
{
    if (message.timeout <= MinimumInterval)
        return;
    writeMessage(message);
    // Each write restarts the single-shot timer, so the timeout counts from the latest write.
    rewriteTimer->start(int(message.timeout));
}

void CommunicationExecute::writeMessage(const SendMesStr &message)
{
    // Only serial messages are written. When the port is missing or closed nothing goes out, but
    // the caller still starts the timer, so the write counts against the budget.
    if (message.type != SerialPortKind)
        return;
    auto *serial = qobject_cast<CommunicationSerialPort *>(device);
    if (!serial || !serial->serialPort() || !serial->serialPort()->isOpen())
        return;
    serial->serialPort()->write(message.frame);
}

void CommunicationExecute::onUpdateWrite()
{
    qDebug() << "CommunicationExecute::onUpdateWrite()" << (rewriteCount <= 0);
    // A message still has writes left, so the queue change waits until its reply or its time-out.
    if (rewriteCount > 0)
        return;
    takeNextMessage();
    qDebug() << "发送数据2 write" << (rewriteCount > 0) << current.frame.toHex();
    SendMesStr message;
    if (nextWrite(message))
        sendMessage(message);
}

void CommunicationExecute::onTimeoutRewrite()
{
    qDebug() << "CommunicationExecute::onTimeoutRewrite()" << (rewriteCount <= 0);
    SendMesStr message;
    // Once the budget is spent, rewriteCount is already 0, so the next queue signal starts afresh
    // from the emptied queue.
    if (nextWrite(message)) {
        sendMessage(message);
        return;
    }
    emit sigWriteTimeout(SendMesStr());
    clearMessages();
}

void CommunicationExecute::onReadData(CommunicationType type, QByteArray data)
{
    if (type.type.isEmpty())
        return;
    const QString key = sourceKey(type);
    QByteArray buffer = readBuffers.value(key) + data;
    if (buffer.isEmpty())
        return;
    const AnalysisFunc matcher = analysisFunc.load(std::memory_order_acquire);
    // Without a matcher the gathered bytes are passed on as they are, and the stored buffer is
    // left unchanged.
    if (!matcher) {
        emit sigReadyRead(type, buffer);
        return;
    }
    QByteArray packet;
    // The matcher may cut what it used out of buffer. With nothing in flight, current.reply is
    // empty.
    const bool matched = matcher(current.reply, buffer, packet);
    // The buffer is trimmed only after matching, so a reply at the end of a long burst is still
    // found.
    if (buffer.size() > MaxBufferedBytes)
        buffer = buffer.right(MaxBufferedBytes);
    readBuffers.insert(key, buffer);
    if (!matched)
        return;
    qDebug() << "数据解析成功" << packet.toHex();
    if (!packet.isEmpty())
        emit sigReadyRead(type, packet);
    // A matched reply ends the current message even when the packet it yields is empty.
    rewriteTimer->stop();
    takeNextMessage();
    SendMesStr message;
    if (nextWrite(message))
        sendMessage(message);
}

void CommunicationExecute::onDeviceInit(QString Port, int Rate)
{
    // The transport is made once per opening cycle. Close deletes it, and the next init makes a
    // fresh one.
    if (!device) {
        auto *serial = new CommunicationSerialPort(SerialPortKind);
        device = serial;
        connect(serial, &RNCommunicationBase::sigReadyRead, this, &CommunicationExecute::onReadData);
        connect(serial, &RNCommunicationBase::sigCommunicationError, this, &CommunicationExecute::sigDeviceStatus);
    }
    const bool opened = static_cast<CommunicationSerialPort *>(device)->init(Port, Rate);
    // The status is tagged with the requested port, whatever the outcome.
    emit sigDeviceStatus({SerialPortKind, Port}, opened ? InitDoneStatus : InitErrorStatus);
}

void CommunicationExecute::Close()
{
    if (device) {
        device->close();
        delete device;
        device = nullptr;
    }
    clearMessages();
    // With zero writes left, the next queue signal can take a message again.
    rewriteCount = 0;
    rewriteTimer->stop();
}
