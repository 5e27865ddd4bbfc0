#pragma once

#include "link/portlookup.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

// The processor at the far end of a pseudo-terminal: parses the request
// frames the program writes to the slave side and answers each as the unit
// does, its bytes paced as a 115200-baud line would carry them. Its I/O runs
// on a thread of its own; the API is called from the test's thread.
class SimulatedUnit : public QObject
{
    Q_OBJECT
public:
    // A frame on the line, with the time its last byte arrived there.
    struct Frame
    {
        QByteArray bytes;
        qint64 timeNs = 0;
    };

    static constexpr int DumpSize = 276;
    static constexpr qint64 ByteNs = 86806; // ten bits at 115200 baud

    explicit SimulatedUnit(QObject *parent = nullptr);
    ~SimulatedUnit() override;

    // The pseudo-terminal pair was created.
    bool isOpen() const;
    // The slave's path, to hand to the port lookup.
    QString portName() const;
    // This port as the lookup of a CH340 adapter presents it.
    SerialPortEntry portEntry() const;

    // Its own parameter dump (276 bytes, zero at start). Store (06 04 m)
    // keeps a copy as mode m; recall (06 03 m) makes that copy current and
    // marks m as the current mode; download (06 05) replaces it; factory
    // reset (06 06) restores the factory dump (the starting dump unless set).
    QByteArray dump() const;
    void setDump(const QByteArray &dump);
    void setFactoryDump(const QByteArray &dump);
    QByteArray storedMode(int mode) const;

    // Behaviour; each applies to the replies scheduled after the call.
    void setSilent(bool silent);
    void setReplyDelay(int ms);
    // Each reply in `count` pieces, `gapMs` apart.
    void setFragments(int count, int gapMs = 80);
    // A frame is answered from its k-th write in a row on (1: every write).
    void setAnswerFromWrite(int k);
    // Bytes sent ahead of every reply.
    void setNoise(const QByteArray &noise);
    // Closes the master side, as an adapter pulled out; returns once done.
    void vanish();

    // Every frame received, in order; every reply sent, with the time of its last byte.
    QList<Frame> frames() const;
    int frameCount() const;
    Frame frame(int index) const;
    QList<Frame> replies() const;
    // Runs the caller's event loop until `count` frames have arrived.
    bool waitForFrames(int count, int timeoutMs = 5000);

    // The clock of the recorded times (monotonic, nanoseconds).
    static qint64 clockNs();

signals:
    // Emitted on the unit's thread; queued to receivers on other threads.
    void frameReceived(int index);

private:
    struct Outgoing
    {
        QByteArray bytes;
        qint64 startNs = 0;
        QByteArray reply; // the whole reply, on its last piece only
    };

    void run();
    void wake();
    void receive(const char *data, int size);
    void handleFrame(const QByteArray &frame, qint64 endNs);
    QByteArray replyTo(const QByteArray &frame);
    void schedule(const QByteArray &reply, qint64 afterNs);
    void writeDue();
    qint64 nextDueNs() const;

    int masterFd = -1;
    int slaveFd = -1;
    int wakeFd = -1;
    QString slavePath;

    mutable std::mutex mutex;
    QByteArray unitDump;
    QByteArray factoryDump;
    QMap<int, QByteArray> modes;
    bool silent = false;
    int replyDelayMs = 0;
    int fragmentCount = 1;
    int fragmentGapMs = 80;
    int answerFrom = 1;
    QByteArray noise;
    QList<Frame> received;
    QList<Frame> sent;

    // Touched by the unit's thread only.
    QByteArray inBuffer;
    qint64 inLineFreeNs = 0;
    qint64 outLineFreeNs = 0;
    QByteArray lastFrame;
    int repeats = 0;
    std::deque<Outgoing> outgoing;
    int outPos = 0;

    std::atomic<bool> stopRequested{false};
    std::atomic<bool> vanishRequested{false};
    std::atomic<bool> vanished{false};
    std::thread worker;
};
