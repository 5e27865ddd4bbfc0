#include "share/metatypes.h"

#include "share/communicationtype.h"
#include "share/messagectl.h"
#include "share/sendmesstr.h"
#include "share/sendpack.h"

void registerLinkTypes()
{
    qRegisterMetaType<MessageCtl>("MessageCtl");
    qRegisterMetaType<SendPack>("SendPack");
    // MainWindow::sigDisposeData names its argument "SendPack&"; a queued
    // delivery looks the type up by that spelling.
    qRegisterMetaType<SendPack>("SendPack&");
    qRegisterMetaType<CommunicationType>("CommunicationType");
    qRegisterMetaType<SendMesStr>("SendMesStr");
}
