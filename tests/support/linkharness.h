#pragma once

#include "share/communicationtype.h"
#include "share/sendmesstr.h"
#include "share/sendpack.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// Stands where the main window stands: wires the two link singletons with
// the same signals and connections, and records what the link reports.
// Lives on the test's thread.
class LinkHarness : public QObject
{
    Q_OBJECT
public:
    struct Status
    {
        CommunicationType source;
        QString text;
    };
    struct Packet
    {
        CommunicationType source;
        QByteArray data;
        // When it reached this thread, on SimulatedUnit::clockNs().
        qint64 timeNs = 0;
    };

    LinkHarness();
    ~LinkHarness() override;

    void open(const QString &port);
    // The request the store builds from the image, sent to `port`.
    void send(const QString &port, int module, int param, int index);
    // Closes the link and waits until the link thread has done so.
    void close();

    static void installMatcher();
    static void removeMatcher();
    // Waits until the request and link threads have handled what was posted so far.
    static void flush();
    static int queuedCount();

    QList<Status> statuses;
    QList<Packet> packets;
    int timeouts = 0;
    // When the last time-out reached this thread, on SimulatedUnit::clockNs().
    qint64 timedOutNs = 0;

signals:
    void sigDeviceInit(QString port, int rate);
    void sigCloseDevice();
    void sigDisposeData(CommunicationType type, SendPack &pack);

private slots:
    void onDeviceStatus(CommunicationType source, QString text);
    void onReadyRead(CommunicationType source, QByteArray data);
    void onTimeroutHandle(SendMesStr message);
};
