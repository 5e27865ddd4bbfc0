#pragma once

#include <QByteArray>
#include <QMetaType>

// A request frame together with the leading bytes of the reply that
// acknowledges it. Only AllData::buildSendPack makes one.
struct SendPack
{
    QByteArray frame;
    QByteArray reply;
};

Q_DECLARE_METATYPE(SendPack)
