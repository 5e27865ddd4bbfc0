/*
 * Turns a fuzzer's raw bytes into a list of received chunks, each paired with the reply pattern
 * that would be in flight when it arrives, and turns such a list back into bytes. patterns()
 * builds the distinct replies once and caches them, with the empty reply at index 0. decode and
 * encode read and write the header layout described in the header.
 */
#include "replyinput.h"

#include "share/alldata.h"
#include "share/protocol.h"

namespace {

constexpr int MaxChunks = 16;

// A level, an EQ band and an EQ reset of every channel, every system
// command and the heartbeat: one of each kind of reply, long and short.
QList<QByteArray> buildPatterns()
{
    // Index 0 is the empty reply, and duplicates are skipped, so every index names a distinct
    // pattern.
    QList<QByteArray> patterns{QByteArray()};
    auto add = [&patterns](int module, int param) {
        const QByteArray reply = AllData::buildSendPack(module, param, 1).reply;
        if (!patterns.contains(reply))
            patterns.append(reply);
    };
    for (int module = MusicModule; module <= MainOutModule; ++module) {
        for (int param : {LevelParam, EqBandParam, EqResetParam})
            add(module, param);
    }
    for (int command = ConnectCommand; command <= LockCommand; ++command)
        add(SystemModule, command);
    add(HeartbeatModule, -1);
    return patterns;
}

} // namespace

const QList<QByteArray> &ReplyInput::patterns()
{
    static const QList<QByteArray> all = buildPatterns();
    return all;
}

// Returns -1 when the built reply is not among the patterns.
int ReplyInput::patternOf(int module, int param)
{
    return patterns().indexOf(AllData::buildSendPack(module, param, 1).reply);
}

QList<ReplyInput::Chunk> ReplyInput::decode(const QByteArray &input)
{
    int at = 0;
    // Reads past the end yield 0, so a short input still decodes: an empty input gives one chunk
    // with pattern 0 and no bytes.
    auto next = [&input, &at] { return at < input.size() ? quint8(input[at++]) : 0; };
    // Example: header bytes 01 03 02 05 then "abcd" give a count of 2. Chunk 0 takes pattern 3
    // (modulo the pattern count) and length 2, chunk 1 takes pattern 5, so chunk 0 gets "ab" and
    // chunk 1 gets "cd".
    const int count = next() % MaxChunks + 1;
    QList<Chunk> chunks;
    QList<int> lengths;
    for (int i = 0; i < count; ++i) {
        Chunk chunk;
        chunk.pattern = next() % patterns().size();
        chunks.append(chunk);
        if (i + 1 < count)
            lengths.append(next());
    }
    for (int i = 0; i < count; ++i) {
        // The last chunk asks for input.size() bytes, which is at least what remains, so it takes
        // everything left. An earlier chunk gets fewer bytes than its length byte says when the
        // input runs out.
        const int length = i + 1 < count ? lengths[i] : input.size();
        chunks[i].bytes = input.mid(at, length);
        at += chunks[i].bytes.size();
    }
    return chunks;
}

QByteArray ReplyInput::encode(const QList<Chunk> &chunks)
{
    QByteArray header;
    QByteArray bytes;
    header.append(char(chunks.size() - 1));
    for (int i = 0; i < chunks.size(); ++i) {
        header.append(char(chunks[i].pattern));
        if (i + 1 < chunks.size())
            header.append(char(chunks[i].bytes.size()));
        bytes.append(chunks[i].bytes);
    }
    return header + bytes;
}
