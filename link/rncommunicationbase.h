#pragma once

#include "share/communicationtype.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The abstract transport: knows its kind name, reports received bytes and
// device errors tagged with a CommunicationType. Lives on the link thread.
class RNCommunicationBase : public QObject
{
    Q_OBJECT
public:
    explicit RNCommunicationBase(const QString &typeName, QObject *parent = nullptr);

public slots:
    virtual void close() = 0;

signals:
    void sigReadyRead(CommunicationType type, QByteArray data);
    void sigCommunicationError(CommunicationType type, QString error);
    void sigInitError(CommunicationType type, QString error);

protected:
    QString typeName;
};
