/*
 * Finds and edits tables through the directory at the start of a font file: 12 bytes of header,
 * then a 16-byte record for each table.
 */
#include "fontfile.h"

#include <QFile>
#include <QtEndian>

FontFile FontFile::read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    return FontFile(file.readAll());
}

QList<QByteArray> FontFile::tags() const
{
    QList<QByteArray> tags;
    for (int index = 0; index < u16(4); ++index)
        tags.append(m_bytes.mid(12 + index * 16, 4));
    return tags;
}

qint64 FontFile::record(const char *tag) const
{
    const QList<QByteArray> all = tags();
    const qsizetype index = all.indexOf(QByteArray(tag));
    return index < 0 ? -1 : 12 + index * 16;
}

quint16 FontFile::u16(qint64 at) const
{
    Q_ASSERT(at >= 0 && at + 2 <= m_bytes.size());
    return qFromBigEndian<quint16>(m_bytes.constData() + at);
}

quint32 FontFile::u32(qint64 at) const
{
    Q_ASSERT(at >= 0 && at + 4 <= m_bytes.size());
    return qFromBigEndian<quint32>(m_bytes.constData() + at);
}

void FontFile::setU16(qint64 at, quint16 value)
{
    qToBigEndian(value, m_bytes.data() + at);
}

void FontFile::setU32(qint64 at, quint32 value)
{
    qToBigEndian(value, m_bytes.data() + at);
}

void FontFile::renameTable(const char *tag, const char *newTag)
{
    // The tag must be present and newTag four bytes long, or the records behind it would shift.
    m_bytes.replace(record(tag), 4, newTag, 4);
}

void FontFile::replaceTable(const char *tag, const QByteArray &table)
{
    // Tables start at multiples of four: a file of 10 bytes gets two zeros, one of 12 none. The
    // new offset is the padded size, so it must be stored before the table is appended.
    m_bytes.append((4 - m_bytes.size() % 4) % 4, '\0');
    setU32(record(tag) + 8, quint32(m_bytes.size()));
    setU32(record(tag) + 12, quint32(table.size()));
    m_bytes.append(table);
}
