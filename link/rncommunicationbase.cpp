/*
 * Stores the transport's kind name, which subclasses use to tag every received chunk and error.
 */
#include "link/rncommunicationbase.h"

RNCommunicationBase::RNCommunicationBase(const QString &typeName, QObject *parent)
    : QObject(parent)
    , typeName(typeName)
{
}
