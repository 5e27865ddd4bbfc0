#pragma once

#include <QByteArray>
#include <QtGlobal>

// Reads bytes and 16-bit big-endian words from the front of a reply (a
// channel EQ block, a full dump); bytes missing at the end read as 0. The
// block must outlive the reader.
class BlockReader
{
public:
    explicit BlockReader(const QByteArray &block)
        : m_block(block)
    {
    }

    quint8 byte()
    {
        const int at = m_pos++;
        return at < m_block.size() ? quint8(m_block[at]) : 0;
    }

    qint32 word()
    {
        const int high = byte();
        return high * 256 + byte();
    }

    template<typename T>
    void bytes(T *fields, int count)
    {
        for (int i = 0; i < count; ++i)
            fields[i] = byte();
    }

    void words(qint32 *fields, int count)
    {
        for (int i = 0; i < count; ++i)
            fields[i] = word();
    }

    int position() const { return m_pos; }

private:
    const QByteArray &m_block;
    int m_pos = 0;
};
