// The reply matcher fed the way the link engine feeds it: a source's chunks,
// cut at any place, each appended to what the source left buffered, one
// matcher call per chunk, the buffer then held to the engine's cap. Checks
// after every call that the buffer is what is left of the bytes given and
// that a packet handed on is the whole reply, taken from its pattern on.
#include "fuzzcheck.h"
#include "replyinput.h"

#include "share/alldata.h"
#include "share/protocol.h"

#include <cstddef>
#include <cstdint>

namespace {

// As link/communicationexecute.cpp.
constexpr int MaxBufferedBytes = 4096;

// Payload and checksum byte of the frame a pattern begins, by its length field.
int packetSize(const QByteArray &reply)
{
    return framePayloadLength(reply) + FrameChecksumSize;
}

void checkCall(const QByteArray &reply, const QByteArray &given, bool matched, const QByteArray &buffer,
    const QByteArray &packet)
{
    fuzzCheck(given.endsWith(buffer), "the buffer keeps a suffix of the bytes given");
    if (reply.isEmpty()) {
        fuzzCheck(matched && packet.isEmpty(), "with nothing in flight the matcher hands nothing on");
        fuzzCheck(buffer == (given.size() >= 2 ? given : QByteArray()), "with nothing in flight bytes wait");
        return;
    }
    const int found = given.indexOf(reply);
    if (matched) {
        fuzzCheck(found >= 0, "a match has its pattern in the bytes given");
        const int size = packetSize(reply);
        fuzzCheck(packet.startsWith(reply.mid(FrameHeaderSize)), "the packet begins with the pattern");
        fuzzCheck(packet == given.mid(found + FrameHeaderSize, size) && packet.size() == size,
            "the packet is the whole frame after its header");
        fuzzCheck(buffer == given.mid(found + FrameHeaderSize + size), "the buffer keeps what follows the frame");
        return;
    }
    fuzzCheck(packet.isEmpty(), "no packet without a match");
    if (found >= 0) {
        fuzzCheck(buffer == given.mid(found), "a begun frame waits from its first byte");
        fuzzCheck(given.size() - found < FrameHeaderSize + packetSize(reply), "only an incomplete frame waits");
    } else {
        fuzzCheck(buffer.size() < reply.size() && reply.startsWith(buffer),
            "without the pattern only its beginning is kept");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const QList<QByteArray> &patterns = ReplyInput::patterns();
    QByteArray buffer;
    for (const ReplyInput::Chunk &chunk : ReplyInput::decode(input)) {
        const QByteArray &reply = patterns[chunk.pattern];
        const QByteArray given = buffer + chunk.bytes;
        if (given.isEmpty())
            continue; // the engine does not call the matcher for nothing
        buffer = given;
        QByteArray packet;
        const bool matched = AllData::setAnalysisFuncData(reply, buffer, packet);
        checkCall(reply, given, matched, buffer, packet);
        if (buffer.size() > MaxBufferedBytes)
            buffer = buffer.right(MaxBufferedBytes);
    }
    return 0;
}
