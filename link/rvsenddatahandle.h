#pragma once

#include "share/communicationtype.h"
#include "share/sendpack.h"

#include <QObject>

// The send queue's writer: a singleton on the request thread that turns each
// request into a queued message, merging it into a pending message of the
// same key, and tells the link engine that the queue changed.
class RVSendDatahandle : public QObject
{
    Q_OBJECT
public:
    static RVSendDatahandle *instance();

    // The merge key of a frame: its module and parameter bytes, and for an
    // EQ band request the band, for the store command the mode.
    static QByteArray mergeKey(const QByteArray &frame);

public slots:
    void onDisposeData(CommunicationType type, SendPack pack);

signals:
    void sigUpdateWrite();

private:
    explicit RVSendDatahandle(QObject *parent = nullptr);
};
