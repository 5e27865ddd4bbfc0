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
        while (keep > 0 && !buffer.endsWith(reply.left(keep)))
            --keep;
        buffer = buffer.right(keep);
        return false;
    }
    buffer.remove(0, found);
    const QByteArray &frame = buffer;

    const bool longReply = frame.size() >= 6 && reply.size() == 6
        && ((frame[4] == SystemModule && (frame[5] == ReadAllCommand || frame[5] == RecallCommand))
            || (frame[5] == EqBlockTag && reply[5] == EqBlockTag));
    if (longReply) {
        const int len = quint8(frame[2]) * 256 + quint8(frame[3]);
        if (frame[5] == EqBlockTag)
            DEBUG_LINE << "解析数据1" << len << frame.size() - 4;
        if (frame.size() - 4 < len + 1) // the payload and its checksum byte
            return false;
        packet = frame.mid(4, len + 1);
        buffer.remove(0, len + 5);
        return true;
    }
    if (frame.size() >= 2) {
        packet = reply.mid(4);
        buffer.remove(0, reply.size());
        return true;
    }
    buffer.remove(0, 4);
    return true;
}
