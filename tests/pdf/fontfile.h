#pragma once

#include <QByteArray>
#include <QRawFont>

// The bytes of a font file, with its tables found by tag, to look into a font we made and to
// damage a copy of a real one on purpose.
class FontFile
{
public:
    explicit FontFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    static FontFile read(const QString &fileName);

    const QByteArray &bytes() const { return m_bytes; }
    QRawFont load() const { return QRawFont(m_bytes, 100); }

    QList<QByteArray> tags() const;
    // Where the table's record lies in the table directory, -1 when there is none.
    qint64 record(const char *tag) const;
    quint32 offset(const char *tag) const { return u32(record(tag) + 8); }
    quint32 length(const char *tag) const { return u32(record(tag) + 12); }

    quint16 u16(qint64 at) const;
    quint32 u32(qint64 at) const;
    void setU16(qint64 at, quint16 value);
    void setU32(qint64 at, quint32 value);
    void renameTable(const char *tag, const char *newTag);
    // Puts table in place of the one with the tag, at the end of the file.
    void replaceTable(const char *tag, const QByteArray &table);

private:
    QByteArray m_bytes;
};
