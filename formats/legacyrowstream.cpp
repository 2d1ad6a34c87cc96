#include "formats/legacyrowstream.h"

#include <QList>

#include <optional>

namespace {

// A message of the reader is shown to the user; a longer one is no message of the reader's.
constexpr qsizetype longestWhy = 2000;

QByteArray encoded(const QString &text)
{
    return QByteArray("=") + text.toUtf8().toPercentEncoding();
}

// The text of an encoded value, or nothing when it is not one.
std::optional<QString> decoded(const QByteArray &value)
{
    if (!value.startsWith('='))
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromPercentEncoding(value.mid(1));
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes) // not UTF-8 as the reader writes it
        return std::nullopt;
    return text;
}

} // namespace

namespace LegacyRowStream {

QByteArray tableLine(quint32 rows)
{
    return QByteArray("table ") + QByteArray::number(rows) + '\n';
}

QByteArray rowLine(const LegacyRows::Row &row)
{
    QByteArray line("row");
    for (const QString &value : row)
        line += ' ' + encoded(value);
    return line + '\n';
}

QByteArray endLine()
{
    return QByteArrayLiteral("end\n");
}

QByteArray failedLine(const QString &why)
{
    return QByteArray("failed ") + encoded(why.left(longestWhy)) + '\n';
}

Line parse(const QByteArray &text)
{
    Line line;
    if (text.size() > longestLine)
        return line;
    const QList<QByteArray> parts = text.split(' ');
    const QByteArray &kind = parts.first();
    if (kind == "end" && parts.size() == 1) {
        line.kind = Line::Kind::end;
    } else if (kind == "table" && parts.size() == 2) {
        bool number = false;
        const uint rows = parts[1].toUInt(&number);
        // Only plain digits, as the reader writes them.
        if (number && parts[1] == QByteArray::number(rows)) {
            line.kind = Line::Kind::table;
            line.rows = rows;
        }
    } else if (kind == "row" && parts.size() == 1 + qsizetype(line.row.size())) {
        for (std::size_t field = 0; field < line.row.size(); ++field) {
            const std::optional<QString> value = decoded(parts[qsizetype(field) + 1]);
            if (!value)
                return Line();
            line.row[field] = *value;
        }
        line.kind = Line::Kind::row;
    } else if (kind == "failed" && parts.size() == 2) {
        const std::optional<QString> why = decoded(parts[1]);
        if (why && !why->isEmpty() && why->size() <= longestWhy) {
            line.kind = Line::Kind::failed;
            line.why = *why;
        }
    }
    return line;
}

} // namespace LegacyRowStream
