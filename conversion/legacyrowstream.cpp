#include "conversion/legacyrowstream.h"

#include <algorithm>
#include <array>

namespace {

// A message of the reader is shown to the user; a longer one is no message of the reader's.
constexpr qsizetype longestWhy = 2000;

QByteArray encoded(const QString &text)
{
    return QByteArray("=") + text.toUtf8().toPercentEncoding();
}

// The text of an encoded value into *text, which keeps its room from one value to the next;
// false when it is not one.
bool decode(QByteArrayView value, QString *text)
{
    if (!value.startsWith('='))
        return false;
    const QByteArrayView body = value.sliced(1);
    // The common value, a number, is its own encoding: plain ASCII without a "%".
    const bool plain =
        std::all_of(body.begin(), body.end(), [](char byte) { return byte != '%' && byte > 0; });
    if (plain) {
        *text = QLatin1StringView(body.data(), body.size());
        return true;
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(body.toByteArray());
    *text = QString::fromUtf8(bytes);
    return text->toUtf8() == bytes; // else not UTF-8 as the reader writes it
}

// A line cut at each blank, as the reader puts one between the words of a line: at most
// mostWords words, and whether there were more.
constexpr qsizetype mostWords = 5;
struct Words
{
    std::array<QByteArrayView, mostWords> word;
    qsizetype count = 0;
    bool more = false;
};

Words wordsOf(QByteArrayView line)
{
    Words words;
    qsizetype start = 0;
    for (;;) {
        const qsizetype blank = line.indexOf(' ', start);
        const qsizetype end = blank < 0 ? line.size() : blank;
        if (words.count == mostWords) {
            words.more = true;
            return words;
        }
        words.word[std::size_t(words.count++)] = line.sliced(start, end - start);
        if (blank < 0)
            return words;
        start = blank + 1;
    }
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

void parse(QByteArrayView text, Line *line)
{
    line->kind = Line::Kind::malformed;
    if (text.size() > longestLine)
        return;
    const Words words = wordsOf(text);
    if (words.more)
        return;
    const QByteArrayView kind = words.word[0];
    const auto part = [&](qsizetype index) { return words.word[std::size_t(index)]; };
    if (kind == "end" && words.count == 1) {
        line->kind = Line::Kind::end;
    } else if (kind == "table" && words.count == 2) {
        bool number = false;
        const QByteArray digits = part(1).toByteArray();
        const uint rows = digits.toUInt(&number);
        // Only plain digits, as the reader writes them.
        if (number && digits == QByteArray::number(rows)) {
            line->kind = Line::Kind::table;
            line->rows = rows;
        }
    } else if (kind == "row" && words.count == 1 + qsizetype(line->row.size())) {
        for (std::size_t field = 0; field < line->row.size(); ++field)
            if (!decode(part(qsizetype(field) + 1), &line->row[field]))
                return;
        line->kind = Line::Kind::row;
    } else if (kind == "failed" && words.count == 2) {
        if (decode(part(1), &line->why) && !line->why.isEmpty() && line->why.size() <= longestWhy)
            line->kind = Line::Kind::failed;
    }
}

Line parse(QByteArrayView text)
{
    Line line;
    parse(text, &line);
    return line;
}

} // namespace LegacyRowStream
