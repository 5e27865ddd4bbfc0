// Measures the device link against the simulated unit at 115200 baud: a
// fader dragged at 200 edits per second for 5 s, and a full synchronisation.
#include "share/alldata.h"
#include "share/metatypes.h"
#include "share/protocol.h"
#include "support/linkharness.h"
#include "support/simulatedunit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <vector>

namespace {

// At 115200 baud with ten bits on the wire per byte, 11520 bytes a second, or 11.52 per ms; the
// wire-time bounds divide a byte count by this.
constexpr double BytesPerMs = 11.52;
// 1000 edits 5 ms apart make the 5 s drag at 200 edits a second.
constexpr int EditCount = 1000;
constexpr int EditIntervalMs = 5;

// Spins the event loop in slices of up to 1 ms until done holds. Because done is tested before the
// clock, a condition that is already true returns at once; otherwise the result is false once
// timeoutMs has passed.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

bool hasPacket(const LinkHarness &link, const QByteArray &head)
{
    return std::any_of(link.packets.begin(), link.packets.end(),
        [&head](const LinkHarness::Packet &p) { return p.data.startsWith(head); });
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// Takes the vector by value, so sorting leaves the caller's copy alone. The index is the share of
// the last index, rounded: for 1000 latencies, 0.99 * 999 + 0.5 gives 989. An empty list gives 0.
double percentile(std::vector<qint64> sorted, double share)
{
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    const size_t at = std::min(sorted.size() - 1, size_t(share * double(sorted.size() - 1) + 0.5));
    return ms(sorted[at]);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules("default.debug=false");
    registerLinkTypes();

    SimulatedUnit unit;
    if (!unit.isOpen()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    LinkHarness link;
    LinkHarness::installMatcher();
    link.open(unit.portName());
    // The link counts as open only if some status arrives within 2 s and the first one is
    // InitDoneStatus.
    if (!waitUntil([&] { return !link.statuses.isEmpty(); }, 2000) || link.statuses.first().text != InitDoneStatus) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(unit.portName()));
        return 1;
    }

    // Full synchronisation: handshake, read all, the 283-byte reply.
    const qint64 syncStart = SimulatedUnit::clockNs();
    link.send(unit.portName(), SystemModule, ConnectCommand, 127);
    waitUntil([&] { return hasPacket(link, QByteArray::fromHex("0601")); }, 5000);
    link.send(unit.portName(), SystemModule, ReadAllCommand, -1);
    const bool synced = waitUntil([&] { return hasPacket(link, QByteArray::fromHex("0602")); }, 5000);
    const qint64 syncNs = SimulatedUnit::clockNs() - syncStart;
    // 305 bytes in all, so the wire-time bound is 305 / 11.52, about 26.5 ms.
    const int syncBytes = 8 + 7 + 7 + 283;

    // Fader drag: the music level, one edit every 5 ms.
    const int firstFrame = unit.frameCount();
    std::vector<qint64> editTimes;
    editTimes.reserve(EditCount);
    QTimer fader;
    fader.setTimerType(Qt::PreciseTimer);
    fader.setInterval(EditIntervalMs);
    QObject::connect(&fader, &QTimer::timeout, [&] {
        // Edit n carries the value n mod 256, so a frame on the wire can be traced back to the
        // edits that held its value.
        AllData::param.channel[0].volume = quint8(editTimes.size() % 256);
        editTimes.push_back(SimulatedUnit::clockNs());
        link.send(unit.portName(), MusicModule, LevelParam, -1);
        if (editTimes.size() == EditCount)
            fader.stop();
    });
    fader.start();
    waitUntil([&] { return editTimes.size() == size_t(EditCount); }, 20000);
    // After the last edit, waits for the harness queue to drain, then a fixed second, since a
    // condition that is always false lets waitUntil run until it times out, so the last frames can
    // reach the unit.
    waitUntil([&] { return LinkHarness::queuedCount() == 0; }, 5000);
    waitUntil([] { return false; }, 1000);

    std::vector<qint64> latencies;
    std::set<size_t> reached;
    const QList<SimulatedUnit::Frame> frames = unit.frames();
    for (int f = firstFrame; f < frames.size(); ++f) {
        const SimulatedUnit::Frame &frame = frames.at(f);
        // Only frames of at least 8 bytes with bytes 4 and 5 equal to 1 are counted, and byte 6 is
        // read as the value.
        if (frame.bytes.size() < 8 || frame.bytes.at(4) != 1 || frame.bytes.at(5) != 1)
            continue;
        const int value = quint8(frame.bytes.at(6));
        // The latest edit that carried this value before the frame arrived.
        for (size_t e = editTimes.size(); e-- > 0;) {
            if (int(e % 256) == value && editTimes[e] <= frame.timeNs) {
                if (reached.insert(e).second)
                    latencies.push_back(frame.timeNs - editTimes[e]);
                break;
            }
        }
    }

    std::printf("fader drag: %d edits in %.0f ms, %zu reached the unit\n", EditCount,
        ms(editTimes.back() - editTimes.front()), reached.size());
    std::printf("  edit to frame on the wire: median %.2f ms, 99th percentile %.2f ms"
                " (wire-time bound of the 8-byte frame %.2f ms)\n",
        percentile(latencies, 0.5), percentile(latencies, 0.99), 8 / BytesPerMs);
    std::printf("full synchronisation: %s%.2f ms (wire-time bound of its %d bytes %.2f ms)\n",
        synced ? "" : "FAILED after ", ms(syncNs), syncBytes, syncBytes / BytesPerMs);
    // The exit code reflects only the synchronisation; the fader figures are only reported.
    return synced ? 0 : 1;
}
