#pragma once

#include <QByteArray>
#include <QList>

// An input of the reply fuzzer: the chunks a source delivers to the link, each
// with the reply pattern in flight when it arrives. As bytes: the number of
// chunks less one (modulo 16); for every chunk but the last a pattern byte and
// a length byte; the last chunk's pattern byte; then the received bytes, cut
// into the chunks in order, the last taking the rest.
struct ReplyInput
{
    struct Chunk
    {
        int pattern = 0; // an index into patterns(), modulo their number
        QByteArray bytes;
    };

    // Every reply pattern the store builds, the empty one (nothing in flight) first.
    static const QList<QByteArray> &patterns();
    static int patternOf(int module, int param);

    static QList<Chunk> decode(const QByteArray &input);
    // Chunks but the last longer than 255 bytes do not fit.
    static QByteArray encode(const QList<Chunk> &chunks);
};
