/*
 * Finds the expected reply pattern in the receive buffer, cuts the matching reply out of it and
 * returns true when one is taken.
 */
#include "share/alldata.h"

#include "share/debugline.h"
#include "share/protocol.h"

bool AllData::setAnalysisFuncData(QByteArray reply, QByteArray &buffer, QByteArray &packet)
{
    DEBUG_LINE << "setAnalysisFuncData" << reply.toHex() << buffer.toHex();

    const int found = buffer.indexOf(reply);
    if (found < 0) {
        // Keep the longest tail that may still grow into the reply, so a
        // reply split across two chunks is not lost.
        int keep = qMin(reply.size() - 1, buffer.size());
        // A tail of at most reply.size() - 1 bytes is kept only if it equals the start of the
        // reply: with the pattern BD A5 00 02 and a buffer ending in BD A5, two bytes are kept.
        while (keep > 0 && !buffer.endsWith(reply.left(keep)))
            --keep;
        buffer = buffer.right(keep);
        return false;
    }
    // Bytes before the match are dropped.
    buffer.remove(0, found);
    const QByteArray &frame = buffer;

    // A long reply is taken only for a six-byte pattern, the size buildSendPack gives for all
    // data, recall and the EQ block; its length is read from the matched header.
    const bool longReply = frame.size() >= LongReplyPatternSize && reply.size() == LongReplyPatternSize
        && ((frame[FrameModuleByte] == SystemModule
                && (frame[FrameParamByte] == ReadAllCommand || frame[FrameParamByte] == RecallCommand))
            || (frame[FrameParamByte] == EqBlockTag && reply[FrameParamByte] == EqBlockTag));
    if (longReply) {
        const int len = framePayloadLength(frame);
        if (frame[FrameParamByte] == EqBlockTag)
            DEBUG_LINE << "解析数据1" << len << frame.size() - FrameHeaderSize;
        const int packetSize = len + FrameChecksumSize;
        // If incomplete, it returns false with the buffer now starting at the match, so the next
        // chunk can complete it.
        if (frame.size() - FrameHeaderSize < packetSize)
            return false;
        // The packet is the payload plus the checksum byte, without sync bytes or length.
        packet = frame.mid(FrameHeaderSize, packetSize);
        buffer.remove(0, FrameHeaderSize + packetSize);
        return true;
    }
    if (frame.size() >= 2) {
        // For a short reply the packet is copied from the pattern, whose bytes equal the matched
        // ones, and the whole pattern is removed.
        packet = reply.mid(FrameHeaderSize);
        buffer.remove(0, reply.size());
        return true;
    }
    buffer.remove(0, FrameHeaderSize);
    return true;
}
