#pragma once

#include <QByteArrayView>
#include <QtEndian>

// One table of a font file, read as the big-endian numbers it is made of. A read that would
// pass the table's end gives 0, so a damaged font can never make us read beyond it; whoever
// must tell a damaged table from a real 0 asks covers() first.
class FontTable
{
public:
    explicit FontTable(QByteArrayView bytes) : m_bytes(bytes) {}
    // The table only looks at the bytes, so they must outlive it: no temporary.
    explicit FontTable(QByteArray &&) = delete;

    qint64 size() const { return m_bytes.size(); }

    // True when the table holds the length bytes from offset on.
    bool covers(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
    }

    quint16 u16(qint64 offset) const
    {
        return covers(offset, 2) ? qFromBigEndian<quint16>(m_bytes.data() + offset) : 0;
    }
    qint16 i16(qint64 offset) const { return static_cast<qint16>(u16(offset)); }
    quint32 u32(qint64 offset) const
    {
        return covers(offset, 4) ? qFromBigEndian<quint32>(m_bytes.data() + offset) : 0;
    }

    QByteArrayView bytes(qint64 offset, qint64 length) const
    {
        return covers(offset, length) ? m_bytes.sliced(offset, length) : QByteArrayView();
    }

private:
    QByteArrayView m_bytes;
};
