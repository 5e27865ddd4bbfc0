// Writes the seed corpus of the fuzz targets from the store's own builders:
// real replies of the unit, whole, in pieces and among noise, dumps, mode
// files and every channel's EQ block. Usage: fuzz_corpus <folder>; the
// committed corpus is fuzz/corpus.
#include "imagefields.h"
#include "replyinput.h"

#include "share/alldata.h"
#include "share/channeleqblock.h"
#include "share/protocol.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// A channel whose EQ block goes into the corpus: its module, the name used in file names, and the
// band count written into its record.
struct Channel
{
    int module;
    const char *name;
    int bandCount;
};

const Channel Channels[] = {
    {MusicModule, "music", 7},
    {MicrophoneModule, "microphone", 7},
    {EffectModule, "effect", 0},
    {CentreModule, "centre", 5},
    {SubwooferModule, "subwoofer", 3},
    {SurroundModule, "surround", 5},
    {MainOutModule, "main-out", 5},
};

// Creates the folder if needed, and returns true only when the file opens and every byte is
// written.
bool write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An image with a value in every field and each channel's usual band count.
void prepareImage()
{
    // A fixed seed, so that every run writes the same corpus. The band counts then overwrite the
    // filled bytes of record module - 1.
    ImageFields::fill(0x35);
    for (const Channel &c : Channels)
        AllData::param.channel[c.module - 1].bandCount = c.bandCount;
}

QByteArray frame(const QByteArray &head, const QByteArray &data = QByteArray())
{
    return AllData::buildFrame(head + data);
}

QByteArray head(int module, int sub)
{
    QByteArray bytes;
    bytes.append(char(module));
    bytes.append(char(sub));
    return bytes;
}

// Packs from the current image, so it depends on prepareImage having run.
QByteArray eqBlockReply(int module)
{
    return frame(head(module, EqBlockTag), ChannelEqBlock::pack(module));
}

// The bytes in pieces of the given lengths, the last taking the rest, all
// arriving while `pattern` is in flight.
QList<ReplyInput::Chunk> pieces(int pattern, const QByteArray &bytes, std::initializer_list<int> lengths)
{
    // Lengths {100, 100} give the bytes 0-99, 100-199 and the rest as three chunks; an empty list
    // gives one chunk holding everything. A chunk that starts past the end is empty.
    QList<ReplyInput::Chunk> chunks;
    int at = 0;
    for (int length : lengths) {
        chunks.append({pattern, bytes.mid(at, length)});
        at += length;
    }
    chunks.append({pattern, bytes.mid(at)});
    return chunks;
}

bool writeReplies(const QString &folder)
{
    const QByteArray dump = AllData::packFullDump();
    const QByteArray allData = frame(head(SystemModule, ReadAllCommand), dump);
    const QByteArray recall = frame(head(SystemModule, RecallCommand), dump);
    const QByteArray levelAck = frame(head(MusicModule, LevelParam));
    const QByteArray heartbeat = AllData::buildSendPack(HeartbeatModule, -1, -1).frame;
    const QByteArray noise = QByteArray::fromHex("00ffbda5bd0102a5");
    const int level = ReplyInput::patternOf(MusicModule, LevelParam);
    const int beat = ReplyInput::patternOf(HeartbeatModule, -1);
    const int readAll = ReplyInput::patternOf(SystemModule, ReadAllCommand);
    const int recallMode = ReplyInput::patternOf(SystemModule, RecallCommand);

    // The && chain stops at the first failed write and leaves later files unwritten.
    bool ok = write(folder, "ack-level", ReplyInput::encode(pieces(level, levelAck, {})))
        && write(folder, "ack-handshake",
            ReplyInput::encode(pieces(ReplyInput::patternOf(SystemModule, ConnectCommand),
                frame(head(SystemModule, ConnectCommand)), {})))
        && write(folder, "heartbeat-echo", ReplyInput::encode(pieces(beat, heartbeat, {})))
        && write(folder, "all-data", ReplyInput::encode(pieces(readAll, allData, {})))
        && write(folder, "all-data-in-three-pieces", ReplyInput::encode(pieces(readAll, allData, {100, 100})))
        && write(folder, "recall-cut-in-its-header", ReplyInput::encode(pieces(recallMode, recall, {3})))
        && write(folder, "noise-then-ack", ReplyInput::encode(pieces(level, noise + levelAck, {})))
        && write(folder, "ack-cut-in-its-pattern", ReplyInput::encode(pieces(level, levelAck, {5})))
        && write(folder, "nothing-in-flight", ReplyInput::encode(pieces(0, noise, {1})));
    // An acknowledgement and the heartbeat echo in one chunk; the echo is taken
    // on the next call, with the heartbeat in flight.
    ok = ok
        && write(folder, "ack-and-echo-in-one-chunk",
            ReplyInput::encode({{level, levelAck + heartbeat}, {beat, QByteArray()}}));
    // Each channel's block reply is fed while that module's EqResetParam pattern is in flight,
    // once whole and once cut at 4 and 11 bytes.
    for (const Channel &c : Channels) {
        const QByteArray reply = eqBlockReply(c.module);
        const int reset = ReplyInput::patternOf(c.module, EqResetParam);
        ok = ok
            && write(folder, QStringLiteral("eq-block-%1").arg(c.name), ReplyInput::encode(pieces(reset, reply, {})))
            && write(folder, QStringLiteral("eq-block-%1-in-pieces").arg(c.name),
                ReplyInput::encode(pieces(reset, reply, {4, 7})));
    }
    return ok;
}

bool writeDumps(const QString &folder)
{
    const QByteArray dump = AllData::packFullDump();
    // Cutting the framed reply's first LongReplyPatternSize bytes leaves the dump plus the bytes
    // after it, which the full-dump target requires the reader to leave alone.
    return write(folder, "dump", dump)
        && write(folder, "dump-and-checksum", frame(head(SystemModule, ReadAllCommand), dump).mid(LongReplyPatternSize))
        && write(folder, "one-byte-short", dump.left(dump.size() - 1));
}

bool writeModeFiles(const QString &folder)
{
    const QByteArray dump = AllData::packFullDump();
    // Files of exactly one dump's size and one byte short or over, so the target starts on both
    // sides of its size check.
    return write(folder, "mode-file", dump) && write(folder, "one-byte-short", dump.left(dump.size() - 1))
        && write(folder, "one-byte-over", dump + '\0');
}

// Module byte, band count byte, then the block with the reply's checksum byte.
QByteArray eqInput(int module, int bandCount, const QByteArray &block)
{
    QByteArray input;
    input.append(char(module));
    input.append(char(bandCount));
    return input + block;
}

bool writeEqBlocks(const QString &folder)
{
    bool ok = true;
    for (const Channel &c : Channels) {
        // Strips only the reply pattern, so the block still ends with the reply's checksum byte.
        const QByteArray block = eqBlockReply(c.module).mid(LongReplyPatternSize);
        ok = ok && write(folder, c.name, eqInput(c.module, c.bandCount, block));
    }
    const QByteArray music = eqBlockReply(MusicModule).mid(LongReplyPatternSize);
    // Edge inputs: a block cut to 20 bytes, a band count of 40 with five music blocks behind it,
    // no band in use, and the system module.
    return ok && write(folder, "short-block", eqInput(MusicModule, 7, music.left(20)))
        && write(folder, "band-count-over-the-arrays", eqInput(CentreModule, 40, music + music + music + music + music))
        && write(folder, "no-band-in-use", eqInput(MainOutModule, 0, music))
        && write(folder, "system-module", eqInput(SystemModule, 7, music));
}

} // namespace

int main(int argc, char **argv)
{
    // A wrong argument count exits with 2, which keeps it apart from a failed write, which exits
    // with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // Must run before any writer, since every reply, dump and block is packed from the image.
    prepareImage();
    const bool ok = writeReplies(root + QStringLiteral("/fuzz_replies"))
        && writeDumps(root + QStringLiteral("/fuzz_fulldump"))
        && writeModeFiles(root + QStringLiteral("/fuzz_modefile"))
        && writeEqBlocks(root + QStringLiteral("/fuzz_eqblock"));
    if (!ok)
        std::fprintf(stderr, "could not write the corpus below %s\n", argv[1]);
    return ok ? 0 : 1;
}
