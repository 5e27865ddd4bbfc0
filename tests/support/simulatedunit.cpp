/*
 * A pseudo-terminal pair stands in for the serial adapter. The constructor opens it, makes the
 * slave raw and starts a worker thread running run(), which polls the master side and an eventfd
 * that other threads use to interrupt it. Bytes read pass through receive(), which cuts them into
 * frames (two sync bytes, a 16-bit length, the payload, one trailing byte). handleFrame() logs
 * each frame, asks replyTo() for the answer and hands it to schedule(), which queues timed pieces
 * that writeDue() writes only as the simulated line clock lets them out. The mutex guards the
 * dump, modes, settings and logs shared with the test thread; the queue and line clocks belong to
 * the worker alone.
 */
#include "support/simulatedunit.h"

#include "share/protocol.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Every frame opens with these two bytes; receive() drops leading bytes until they line up.
constexpr quint8 Sync1 = 0xBD;
constexpr quint8 Sync2 = 0xA5;
// The header counts the two sync bytes and the two length bytes.
constexpr int HeaderSize = 4;
constexpr int MaxPayload = 4096;
// The last dump index, where recall writes the mode number it made current; a dump of 275 bytes or
// fewer is left unmarked.
constexpr int CurrentModeByte = 275;

// First dump index and band count of a module's EQ runs, 5 bytes per band, as replyTo() sends 5 *
// bands bytes.
struct EqSection
{
    int offset;
    int bands;
};

// Where the dump holds a module's EQ runs (types, gains, Qs, 16-bit
// frequencies), in the order the channel EQ block carries them; the effect
// module's echo and reverb groups already lie interleaved by field.
bool eqSection(int module, EqSection &section)
{
    switch (module) {
    // Example: the music module's EQ reply carries dump bytes 6 to 40, 7 bands times 5 bytes.
    case MusicModule: section = {6, 7}; return true;
    case MicrophoneModule: section = {47, 7}; return true;
    case EffectModule: section = {114, 6}; return true;
    case CentreModule: section = {147, 5}; return true;
    case SubwooferModule: section = {248, 3}; return true;
    case SurroundModule: section = {178, 5}; return true;
    case MainOutModule: section = {209, 5}; return true;
    // Other modules, the system module among them, have no EQ block and get a plain
    // acknowledgement.
    default: return false;
    }
}

// Sync pair, big-endian payload length, payload, then the NOT of the 8-bit sum of the payload:
// payload 01 02 gives length 00 02 and trailing byte ~03 = FC.
QByteArray wrap(const QByteArray &payload)
{
    QByteArray frame;
    frame.append(char(Sync1));
    frame.append(char(Sync2));
    frame.append(char(payload.size() >> 8));
    frame.append(char(payload.size() & 0xFF));
    frame.append(payload);
    quint8 sum = 0;
    for (char b : payload)
        sum = quint8(sum + quint8(b));
    frame.append(char(~sum));
    return frame;
}

// The plain answer: the request's module and parameter echoed back with no data.
QByteArray acknowledge(quint8 module, quint8 param)
{
    QByteArray payload;
    payload.append(char(module));
    payload.append(char(param));
    return wrap(payload);
}

QByteArray withHead(quint8 module, quint8 param, const QByteArray &data)
{
    QByteArray payload;
    payload.append(char(module));
    payload.append(char(param));
    return wrap(payload + data);
}

// Widens before multiplying, so a delay of a few seconds does not overflow int.
qint64 msToNs(int ms)
{
    return qint64(ms) * 1000000;
}

} // namespace

// factoryDump copies unitDump, which is declared and so initialised first, so the factory dump
// starts equal to the starting dump.
SimulatedUnit::SimulatedUnit(QObject *parent)
    : QObject(parent)
    , unitDump(DumpSize, '\0')
    , factoryDump(unitDump)
{
    char name[256] = {};
    // On failure both descriptors stay -1, slavePath stays empty and no thread starts, so isOpen()
    // reports false.
    if (openpty(&masterFd, &slaveFd, name, nullptr, nullptr) != 0) {
        masterFd = slaveFd = -1;
        return;
    }
    slavePath = QString::fromLocal8Bit(name);
    // No echo, no line discipline: the line carries bytes as they are.
    termios raw{};
    tcgetattr(slaveFd, &raw);
    cfmakeraw(&raw);
    tcsetattr(slaveFd, TCSANOW, &raw);
    // A nonblocking master keeps the worker's reads and writes from stalling; ppoll decides when
    // to touch it.
    fcntl(masterFd, F_SETFL, fcntl(masterFd, F_GETFL) | O_NONBLOCK);
    wakeFd = eventfd(0, EFD_NONBLOCK);
    // The thread starts last, once every descriptor it polls exists.
    worker = std::thread([this] { run(); });
}

SimulatedUnit::~SimulatedUnit()
{
    // The thread is stopped before the descriptors it may still be polling are closed; the wake
    // ends a ppoll that could otherwise wait with no timeout.
    if (worker.joinable()) {
        stopRequested = true;
        wake();
        worker.join();
    }
    for (int fd : {masterFd, slaveFd, wakeFd}) {
        if (fd >= 0)
            ::close(fd);
    }
}

bool SimulatedUnit::isOpen() const
{
    return worker.joinable();
}

QString SimulatedUnit::portName() const
{
    return slavePath;
}

SerialPortEntry SimulatedUnit::portEntry() const
{
    return {slavePath, QStringLiteral("USB-SERIAL CH340")};
}

QByteArray SimulatedUnit::dump() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return unitDump;
}

void SimulatedUnit::setDump(const QByteArray &dump)
{
    std::lock_guard<std::mutex> lock(mutex);
    unitDump = dump;
}

void SimulatedUnit::setFactoryDump(const QByteArray &dump)
{
    std::lock_guard<std::mutex> lock(mutex);
    factoryDump = dump;
}

QByteArray SimulatedUnit::storedMode(int mode) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return modes.value(mode);
}

void SimulatedUnit::setSilent(bool value)
{
    std::lock_guard<std::mutex> lock(mutex);
    silent = value;
}

void SimulatedUnit::setReplyDelay(int ms)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Negative delays count as zero.
    replyDelayMs = qMax(0, ms);
}

void SimulatedUnit::setFragments(int count, int gapMs)
{
    std::lock_guard<std::mutex> lock(mutex);
    // At least one piece; schedule() further caps the count at the reply's length.
    fragmentCount = qMax(1, count);
    fragmentGapMs = qMax(0, gapMs);
}

void SimulatedUnit::setAnswerFromWrite(int k)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Values below 1 become 1, so every write is answered.
    answerFrom = qMax(1, k);
}

void SimulatedUnit::setNoise(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    noise = bytes;
}

// The worker owns masterFd and does the closing; this spins in 1 ms steps until it confirms, so
// the port is gone when the call returns.
void SimulatedUnit::vanish()
{
    if (!isOpen())
        return;
    vanishRequested = true;
    wake();
    while (!vanished)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

QList<SimulatedUnit::Frame> SimulatedUnit::frames() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

int SimulatedUnit::frameCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received.size();
}

SimulatedUnit::Frame SimulatedUnit::frame(int index) const
{
    std::lock_guard<std::mutex> lock(mutex);
    // An index out of range gives a default Frame: empty bytes, time 0.
    return received.value(index);
}

QList<SimulatedUnit::Frame> SimulatedUnit::replies() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return sent;
}

bool SimulatedUnit::waitForFrames(int count, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (true) {
        // A fresh loop is connected before the count is checked, so a frame arriving between the
        // check and exec() still quits it through the queued signal; the single-shot timer caps
        // the wait at the time left.
        QEventLoop loop;
        connect(this, &SimulatedUnit::frameReceived, &loop, &QEventLoop::quit);
        if (frameCount() >= count)
            return true;
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        QTimer::singleShot(int(left), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

qint64 SimulatedUnit::clockNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Adds 1 to the eventfd counter, which makes the worker's ppoll return.
void SimulatedUnit::wake()
{
    const quint64 one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeFd, &one, sizeof one);
}

void SimulatedUnit::run()
{
    // Each pass handles a pending vanish, writes what the line clock has let out, then sleeps in
    // ppoll until an fd is readable or the next byte is due.
    while (!stopRequested) {
        if (vanishRequested && masterFd >= 0) {
            ::close(masterFd);
            masterFd = -1;
            // Pending output is dropped, since there is no line left to carry it.
            outgoing.clear();
            vanished = true;
        }
        writeDue();

        pollfd fds[2] = {{wakeFd, POLLIN, 0}, {masterFd, POLLIN, 0}};
        // With the master closed only the wake fd is polled, so a stop request still gets through.
        const int fdCount = masterFd >= 0 ? 2 : 1;
        const qint64 due = nextDueNs();
        timespec wait{};
        timespec *timeout = nullptr;
        // With nothing to send, due is -1 and the timeout stays null, so ppoll waits until woken;
        // a late byte gives a zero wait.
        if (due >= 0) {
            const qint64 left = qMax<qint64>(0, due - clockNs());
            // Example: 1,500,000,000 ns left splits into 1 s and 500,000,000 ns.
            wait.tv_sec = left / 1000000000;
            wait.tv_nsec = left % 1000000000;
            timeout = &wait;
        }
        // Timeouts and errors just go round again, where writeDue() sends what has become due.
        if (ppoll(fds, nfds_t(fdCount), timeout, nullptr) <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            quint64 count = 0;
            // Reading drains the counter, so the next ppoll blocks again.
            [[maybe_unused]] const ssize_t read = ::read(wakeFd, &count, sizeof count);
        }
        if (fdCount == 2 && (fds[1].revents & POLLIN)) {
            char data[4096];
            const ssize_t size = ::read(masterFd, data, sizeof data);
            if (size > 0)
                receive(data, int(size));
        }
    }
}

// Each byte takes its place on the incoming line; a frame counts as received
// when its last byte has crossed it.
void SimulatedUnit::receive(const char *data, int size)
{
    const qint64 now = clockNs();
    for (int i = 0; i < size; ++i) {
        // One byte per ByteNs, none before the previous one has finished: 10 bytes read at t on an
        // idle line end at t + 10 * ByteNs.
        inLineFreeNs = qMax(now, inLineFreeNs) + ByteNs;
        inBuffer.append(data[i]);
        // Parsing after every byte gives each frame the time of its own last byte, even when
        // several frames arrive in one read.
        while (!inBuffer.isEmpty()) {
            // Any leading byte that is not BD, or BD followed by something other than A5, is
            // dropped one at a time; a lone BD waits for the next byte.
            if (quint8(inBuffer[0]) != Sync1 || (inBuffer.size() > 1 && quint8(inBuffer[1]) != Sync2)) {
                inBuffer.remove(0, 1);
                continue;
            }
            if (inBuffer.size() < HeaderSize)
                break;
            // Big-endian: length bytes 00 02 mean a frame of 4 + 2 + 1 = 7 bytes.
            const int length = quint8(inBuffer[2]) * 256 + quint8(inBuffer[3]);
            // Too long to be real, so the sync pair was data; dropping one byte lets the scan look
            // for the next one.
            if (length > MaxPayload) {
                inBuffer.remove(0, 1);
                continue;
            }
            if (inBuffer.size() < HeaderSize + length + 1)
                break;
            const QByteArray frame = inBuffer.left(HeaderSize + length + 1);
            inBuffer.remove(0, frame.size());
            handleFrame(frame, inLineFreeNs);
        }
    }
}

void SimulatedUnit::handleFrame(const QByteArray &frame, qint64 endNs)
{
    int index = 0;
    bool answer = false;
    QByteArray reply;
    qint64 replyAt = endNs;
    {
        // The frame is logged and its reply computed under one lock; the signal and scheduling
        // happen outside it.
        std::lock_guard<std::mutex> lock(mutex);
        received.append({frame, endNs});
        index = received.size() - 1;
        // Identical frames in a row raise repeats, any other resets it to 1: with answerFrom 3 the
        // first two writes go unanswered and the third and later ones are answered.
        repeats = frame == lastFrame ? repeats + 1 : 1;
        lastFrame = frame;
        // A silent unit still logs every frame.
        answer = !silent && repeats >= answerFrom;
        if (answer)
            reply = replyTo(frame);
        replyAt += msToNs(replyDelayMs);
    }
    emit frameReceived(index);
    // No reply (silent, too few repeats, or replyTo() returning nothing) schedules nothing.
    if (!reply.isEmpty())
        schedule(reply, replyAt);
}

// The unit's answer to one request frame; called with the mutex held.
QByteArray SimulatedUnit::replyTo(const QByteArray &frame)
{
    // The payload without the four header bytes and the trailing byte.
    const QByteArray payload = frame.mid(HeaderSize, frame.size() - HeaderSize - 1);
    // A heartbeat payload holds only the module byte, and the unit echoes the whole frame back.
    if (payload.size() == 1 && quint8(payload[0]) == HeartbeatModule)
        return frame;
    if (payload.size() < 2)
        return QByteArray();
    const quint8 module = quint8(payload[0]);
    const quint8 param = quint8(payload[1]);
    const QByteArray data = payload.mid(2);

    if (module == SystemModule) {
        switch (param) {
        case ReadAllCommand: return withHead(module, param, unitDump);
        case RecallCommand: {
            // No data byte means mode 0; an unstored mode leaves the dump as it is but still
            // writes its number into byte 275.
            const int mode = data.isEmpty() ? 0 : quint8(data[0]);
            if (modes.contains(mode))
                unitDump = modes.value(mode);
            if (unitDump.size() > CurrentModeByte)
                unitDump[CurrentModeByte] = char(mode);
            return withHead(module, param, unitDump);
        }
        case StoreCommand:
            if (!data.isEmpty())
                modes.insert(quint8(data[0]), unitDump);
            break;
        case DownloadCommand:
            // A download of any other length changes nothing, yet is still acknowledged.
            if (data.size() == DumpSize)
                unitDump = data;
            break;
        case FactoryResetCommand: unitDump = factoryDump; break;
        default: break;
        }
        return acknowledge(module, param);
    }
    EqSection section{};
    // An EQ reset answers with the module's bands read from the current dump, which it leaves
    // unchanged.
    if (param == EqResetParam && eqSection(module, section))
        return withHead(module, param, unitDump.mid(section.offset, 5 * section.bands));
    return acknowledge(module, param);
}

void SimulatedUnit::schedule(const QByteArray &reply, qint64 afterNs)
{
    int pieces = 1;
    qint64 gapNs = 0;
    QByteArray bytes = reply;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The pieces are capped at the reply's size, noise not counted.
        pieces = qMin(fragmentCount, reply.size());
        gapNs = msToNs(fragmentGapMs);
        bytes.prepend(noise);
    }
    // Ceiling division: 11 bytes in 3 pieces gives pieceSize 4, so pieces of 4, 4 and 3.
    const int pieceSize = (bytes.size() + pieces - 1) / pieces;
    qint64 start = afterNs;
    for (int offset = 0; offset < bytes.size(); offset += pieceSize) {
        Outgoing piece;
        piece.bytes = bytes.mid(offset, pieceSize);
        // A reply scheduled while an earlier one is still leaving queues behind it on the line.
        piece.startNs = qMax(start, outLineFreeNs);
        // Only the last piece carries the whole reply, so replies() logs it once, when its final
        // byte is out.
        if (offset + pieceSize >= bytes.size())
            piece.reply = reply;
        outLineFreeNs = piece.startNs + piece.bytes.size() * ByteNs;
        start = outLineFreeNs + gapNs;
        outgoing.push_back(piece);
    }
}

// The time the next byte of the line has fully left, or -1 with nothing to send.
qint64 SimulatedUnit::nextDueNs() const
{
    if (outgoing.empty())
        return -1;
    // outPos bytes of the front piece are already out, so the next byte is number outPos + 1.
    return outgoing.front().startNs + (outPos + 1) * ByteNs;
}

void SimulatedUnit::writeDue()
{
    const qint64 now = clockNs();
    while (!outgoing.empty() && masterFd >= 0) {
        Outgoing &piece = outgoing.front();
        const qint64 sinceStart = now - piece.startNs;
        // Example: 200,000 ns after startNs, 2 bytes are due; a piece not yet started gives zero
        // or less, which the check below stops at.
        const int dueBytes = qMin(piece.bytes.size(), int(sinceStart / ByteNs));
        if (dueBytes <= outPos)
            return;
        const ssize_t written = ::write(masterFd, piece.bytes.constData() + outPos, size_t(dueBytes - outPos));
        // A full or failing write keeps outPos, and the bytes go out on a later pass.
        if (written <= 0)
            return;
        outPos += int(written);
        // Returning with bytes still to come lets ppoll sleep until nextDueNs().
        if (outPos < piece.bytes.size())
            return;
        if (!piece.reply.isEmpty()) {
            std::lock_guard<std::mutex> lock(mutex);
            sent.append({piece.reply, now});
        }
        outgoing.pop_front();
        outPos = 0;
    }
}
