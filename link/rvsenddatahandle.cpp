#include "link/rvsenddatahandle.h"

#include "link/communicationexecute.h"
#include "link/linkthread.h"
#include "share/protocol.h"

#include <QDebug>
#include <QMutexLocker>

namespace {

// The module and parameter bytes; a store's mode number and an EQ band
// request's band number (after the EQ switch) extend them.
constexpr int KeySize = FrameParamByte + 1 - FrameModuleByte;
constexpr int StoreModeByte = FrameDataByte;
constexpr int EqBandByte = FrameDataByte + 1;

} // namespace

RVSendDatahandle *RVSendDatahandle::instance()
{
    static RVSendDatahandle *handle = [] {
        auto *created = new RVSendDatahandle;
        connect(created, &RVSendDatahandle::sigUpdateWrite, CommunicationExecute::instance(),
            &CommunicationExecute::onUpdateWrite);
        return created;
    }();
    return handle;
}

RVSendDatahandle::RVSendDatahandle(QObject *parent)
    : QObject(parent)
{
    LinkThread::start(this);
}

QByteArray RVSendDatahandle::mergeKey(const QByteArray &frame)
{
    QByteArray key = frame.mid(FrameModuleByte, KeySize);
    if (key.size() < KeySize)
        return key;
    // Module and parameter alone would let a quick edit of one EQ band, or
    // the store of one mode, replace another that never reaches the unit.
    const bool store = key.at(0) == SystemModule && key.at(1) == StoreCommand;
    if (store)
        key.append(frame.mid(StoreModeByte, 1));
    else if (key.at(1) == EqBandParam)
        key.append(frame.mid(EqBandByte, 1));
    return key;
}

void RVSendDatahandle::onDisposeData(CommunicationType type, SendPack pack)
{
    QMutexLocker lock(&CommunicationExecute::sendMutex);
    qDebug() << "RVSendDatahandle::onDisposeData" << type.type << pack.frame.toHex();
    SendMesStr message;
    message.type = type.type;
    message.address = type.address;
    message.frame = pack.frame;
    message.reply = pack.reply;
    if (message.frame.size() < ShortFrameSize)
        return;
    message.timeout = message.frame.size() == ShortFrameSize ? ShortFrameRewriteMs : FrameRewriteMs;

    const QByteArray key = mergeKey(message.frame);
    const int pending = CommunicationExecute::sendKeys.indexOf(key);
    if (pending < 0) {
        CommunicationExecute::sendList.append(message);
        CommunicationExecute::sendKeys.append(key);
    } else {
        CommunicationExecute::sendList[pending] = message;
    }
    emit sigUpdateWrite();
    qDebug() << "RVSendDatahandle::onDisposeData end";
}
