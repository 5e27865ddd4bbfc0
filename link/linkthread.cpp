/*
 * Starts the worker threads the link objects live on. A routine registered with the application on
 * the first start quits and waits for each thread when the application object is destroyed.
 */
#include "link/linkthread.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>

namespace {

QList<QThread *> &threads()
{
    static QList<QThread *> list;
    return list;
}

void stopThreads()
{
    for (QThread *thread : threads()) {
        thread->quit();
        thread->wait();
    }
}

} // namespace

namespace LinkThread {

QThread *start(QObject *object)
{
    auto *thread = new QThread;
    object->moveToThread(thread);
    // Registered only once, however many threads start.
    if (threads().isEmpty())
        qAddPostRoutine(stopThreads);
    threads().append(thread);
    thread->start();
    return thread;
}

} // namespace LinkThread
