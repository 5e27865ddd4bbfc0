/*
 * Plays the main window's part towards the CommunicationExecute and RVSendDatahandle singletons.
 * Its three signals drive opening, closing and sending, and its slots append what the link reports
 * to the public lists: status texts, received packets stamped with SimulatedUnit::clockNs(), and a
 * count and time of write time-outs. A test opens a port, sends requests built from the AllData
 * image and closes. flush() blocks until both singletons' threads have drained what was posted to
 * them. installMatcher and removeMatcher swap the parse function the engine reads through an
 * atomic pointer.
 */
#include "support/linkharness.h"

#include "link/communicationexecute.h"
#include "link/rvsenddatahandle.h"
#include "share/alldata.h"
#include "share/metatypes.h"
#include "share/protocol.h"
#include "support/simulatedunit.h"
#include "support/testsupport.h"

#include <QMutexLocker>

LinkHarness::LinkHarness()
{
    // Set up before any connection, so worker output stays out of the test log from the start.
    TestSupport::keepWorkerLinesOffTheTestLog();
    // Registers the link types that the queued connections between this thread and the worker
    // threads pass by value.
    registerLinkTypes();
    CommunicationExecute *engine = CommunicationExecute::instance();
    RVSendDatahandle *handle = RVSendDatahandle::instance();
    connect(this, &LinkHarness::sigDeviceInit, engine, &CommunicationExecute::onDeviceInit);
    connect(this, &LinkHarness::sigCloseDevice, engine, &CommunicationExecute::Close);
    connect(this, &LinkHarness::sigDisposeData, handle, &RVSendDatahandle::onDisposeData);
    connect(engine, &CommunicationExecute::sigDeviceStatus, this, &LinkHarness::onDeviceStatus);
    connect(engine, &CommunicationExecute::sigReadyRead, this, &LinkHarness::onReadyRead);
    connect(engine, &CommunicationExecute::sigWriteTimeout, this, &LinkHarness::onTimeroutHandle);
}

LinkHarness::~LinkHarness()
{
    close();
}

void LinkHarness::open(const QString &port)
{
    // The rate is fixed at 115200 for every port opened through the harness.
    emit sigDeviceInit(port, 115200);
}

void LinkHarness::send(const QString &port, int module, int param, int index)
{
    // The pack is built from the current AllData image, so set the records before calling.
    SendPack pack = AllData::buildSendPack(module, param, index);
    emit sigDisposeData({SerialPortKind, port}, pack);
}

void LinkHarness::close()
{
    emit sigCloseDevice();
    flush();
}

void LinkHarness::installMatcher()
{
    // Release order publishes the function pointer to the link thread that reads it.
    CommunicationExecute::instance()->analysisFunc.store(&AllData::setAnalysisFuncData, std::memory_order_release);
}

void LinkHarness::removeMatcher()
{
    CommunicationExecute::instance()->analysisFunc.store(nullptr, std::memory_order_release);
}

void LinkHarness::flush()
{
    // Each empty lambda returns only after everything queued before it on that object's thread has
    // run. The request thread goes first, so anything it forwarded to the engine is drained by the
    // second wait. This must not be called from either of those threads, because a blocking queued
    // call to one's own thread deadlocks.
    QMetaObject::invokeMethod(
        RVSendDatahandle::instance(), [] {}, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(
        CommunicationExecute::instance(), [] {}, Qt::BlockingQueuedConnection);
}

int LinkHarness::queuedCount()
{
    // sendList is shared with the link thread, so its size is read under the same mutex.
    QMutexLocker lock(&CommunicationExecute::sendMutex);
    return CommunicationExecute::sendList.size();
}

void LinkHarness::onDeviceStatus(CommunicationType source, QString text)
{
    statuses.append({source, text});
}

void LinkHarness::onReadyRead(CommunicationType source, QByteArray data)
{
    packets.append({source, data, SimulatedUnit::clockNs()});
}

void LinkHarness::onTimeroutHandle(SendMesStr)
{
    ++timeouts;
    timedOutNs = SimulatedUnit::clockNs();
}
