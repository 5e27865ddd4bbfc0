#pragma once

#include "share/blockreader.h"
#include "share/channelrecord.h"

#include <QByteArray>

// Writes or reads image fields in one pass over a field list, so the packer
// and the reader of a block (the full dump, a channel EQ block) cannot drift
// apart. Bytes carry the low 8 bits of a field, words the low 16 bits, high
// byte first.
class FieldWalker
{
public:
    explicit FieldWalker(QByteArray *out)
        : m_out(out)
    {
    }
    explicit FieldWalker(const QByteArray &in)
        : m_in(in)
    {
    }

    template<typename T>
    void byte(T &field)
    {
        if (m_out)
            m_out->append(char(field & 0xFF));
        else
            field = T(m_reader.byte());
    }

    void word(qint32 &field)
    {
        if (m_out) {
            m_out->append(char((field >> 8) & 0xFF));
            m_out->append(char(field & 0xFF));
        } else {
            field = m_reader.word();
        }
    }

    template<typename T>
    void bytes(T *fields, int count)
    {
        for (int i = 0; i < count; ++i)
            byte(fields[i]);
    }

    void words(qint32 *fields, int count)
    {
        for (int i = 0; i < count; ++i)
            word(fields[i]);
    }

    // Type, gain, Q and frequency runs of `count` bands.
    void eqRuns(ChannelRecord &rec, int count)
    {
        bytes(rec.type, count);
        bytes(rec.gain, count);
        bytes(rec.q, count);
        words(rec.freq, count);
    }

    // The effect module's echo and reverb groups of three bands, interleaved
    // by field, echo first in every pair.
    void effectGroupRuns(ChannelRecord &echo, ChannelRecord &reverb)
    {
        constexpr int GroupBands = 3;
        bytes(echo.type, GroupBands);
        bytes(reverb.type, GroupBands);
        bytes(echo.gain, GroupBands);
        bytes(reverb.gain, GroupBands);
        bytes(echo.q, GroupBands);
        bytes(reverb.q, GroupBands);
        words(echo.freq, GroupBands);
        words(reverb.freq, GroupBands);
    }

    int position() const { return m_reader.position(); }

private:
    QByteArray *m_out = nullptr;
    QByteArray m_in;
    BlockReader m_reader{m_in};
};
