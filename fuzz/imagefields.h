#pragma once

#include "share/paramblock.h"

#include <QByteArray>
#include <vector>

// Which bytes of the parameter image a reader owns, that is may change, and
// comparisons of image snapshots on or off those bytes.
class ImageFields
{
public:
    ImageFields();

    template<typename T>
    void add(const T &field, int count = 1)
    {
        mark(&field, int(sizeof(T)) * count);
    }

    // Type, gain, Q and frequency entries 0 to bands - 1 of a record.
    void addBands(const ChannelRecord &rec, int bands);

    // The fields of the 276-byte full dump, listed apart from the dump's own
    // field list so that the check cannot share a mistake with the reader.
    static ImageFields fullDump();

    // Two snapshots agree on every byte this set does not own / does own.
    bool sameOutside(const QByteArray &a, const QByteArray &b) const;
    bool sameInside(const QByteArray &a, const QByteArray &b) const;

    static QByteArray snapshot();
    // Every byte of the image set from its position and the seed, so a stray
    // write of almost any value shows.
    static void fill(int seed);

private:
    void mark(const void *field, int size);
    bool same(const QByteArray &a, const QByteArray &b, bool owned) const;

    std::vector<char> m_owned;
};
