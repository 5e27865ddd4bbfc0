/*
 * Defines the storage for AllData's statics; skin starts at 1, while device starts with an empty
 * type, meaning no device.
 */
#include "share/alldata.h"

ParamBlock AllData::param;
CommunicationType AllData::device;
QString AllData::version;
QString AllData::modelName;
QString AllData::releaseDate;
bool AllData::handshakeArmed = false;
bool AllData::factoryResetPending = false;
qint32 AllData::skin = 1;
qint32 AllData::language = 0;
QByteArray AllData::fileData;
