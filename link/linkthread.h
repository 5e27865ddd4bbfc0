#pragma once

class QObject;
class QThread;

// The worker threads of the two link singletons.
namespace LinkThread {

// Creates a thread without a parent, moves `object` onto it and starts it
// with the creating thread's priority. The thread runs until the
// application object is destroyed, which stops it, so no thread is still
// dispatching while the process tears down.
QThread *start(QObject *object);

} // namespace LinkThread
