#pragma once

#include <QList>
#include <QMetaType>
#include <QtGlobal>

// A parameter-change notice from a page to the main window. The values to
// send are read from the image when the request is built; `items` is only
// carried along and stays empty.
struct MessageCtl
{
    qint16 module = 0;
    qint8 param = 0;
    qint32 index = 0;
    QList<quint16> items;
};

Q_DECLARE_METATYPE(MessageCtl)
