#pragma once

#include "share/communicationtype.h"
#include "share/sendmesstr.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class QTimer;
class RNCommunicationBase;

// The reply matcher: (expected reply, receive buffer, packet) -> reply taken.
using AnalysisFunc = bool (*)(QByteArray reply, QByteArray &buffer, QByteArray &packet);

// The link engine: a singleton on the link thread that owns the serial
// transport, keeps one message of the send queue in flight, rewrites it on a
// single-shot timer until its reply arrives or its budget is spent, and hands
// matched replies, port status and time-outs back as queued signals.
class CommunicationExecute : public QObject
{
    Q_OBJECT
public:
    static CommunicationExecute *instance();

    // The send queue, filled by RVSendDatahandle on the request thread and
    // emptied here; both lists change together under sendMutex.
    static QList<SendMesStr> sendList;
    static QList<QByteArray> sendKeys;
    static QMutex sendMutex;

    // Stored by the main window with release ordering, loaded here with
    // acquire ordering for every received chunk.
    std::atomic<AnalysisFunc> analysisFunc{nullptr};

public slots:
    void onUpdateWrite();
    void Close();
    void onReadData(CommunicationType type, QByteArray data);
    void onTimeoutRewrite();
    void onDeviceInit(QString Port, int Rate);

signals:
    void sigReadyRead(CommunicationType type, QByteArray data);
    void sigDeviceStatus(CommunicationType type, QString status);
    void sigWriteTimeout(SendMesStr message);

private:
    CommunicationExecute();

    SendMesStr takeFirstMessage();
    void clearMessages();
    void takeNextMessage();
    bool nextWrite(SendMesStr &message);
    void sendMessage(const SendMesStr &message);
    void writeMessage(const SendMesStr &message);

    SendMesStr current;
    qint32 rewriteCount = 0;
    RNCommunicationBase *device = nullptr;
    QTimer *rewriteTimer = nullptr;
    QHash<QString, QByteArray> readBuffers;
};
