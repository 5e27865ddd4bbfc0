#pragma once

#include <QMetaType>
#include <QString>

// Which transport and which device a request or a received chunk belongs to.
// An empty `type` means "no device".
struct CommunicationType
{
    QString type;
    QString address;
};

Q_DECLARE_METATYPE(CommunicationType)
