#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// One message of the send queue: where it goes, what to write, what
// acknowledges it and how long to wait before writing it again.
struct SendMesStr
{
    QString type;
    QString address;
    QByteArray frame;
    QByteArray reply;
    quint32 timeout = 0;
};

Q_DECLARE_METATYPE(SendMesStr)
