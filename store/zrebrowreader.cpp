#include "store/zrebrowreader.h"

#include "files/shownpath.h"
#include "store/schema.h"
#include "store/statement.h"
#include "store/storeconnection.h"
#include "store/zrebpagecursor.h"
#include "store/zrebtable.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// The values to seek the row from: its order keys, with the identifier one less, so that the
// rows after them start with the row itself. Nothing when one of them is not a whole number,
// which is found by its position instead.
std::optional<ZrebPageCursor::Keys> fromRowOn(const ZrebPages::Row &row, const QList<int> &keys)
{
    ZrebPageCursor::Keys values;
    for (const int key : keys) {
        if (key == RecordSource::rowIdentifier) {
            if (row.rowid == std::numeric_limits<qint64>::min())
                return std::nullopt;
            values.emplace_back(QVariant(qlonglong(row.rowid - 1)));
            continue;
        }
        const QVariant &field = row.fields[std::size_t(key)];
        if (field.typeId() != QMetaType::LongLong)
            return std::nullopt;
        values.emplace_back(field);
    }
    return values;
}

// Whether the row a page stands on is the row shown: the same identifier and the same four
// fields as the grid shows them, a long value as far as the grid shows it.
bool holds(const Statement &row, const ZrebPages::Row &shown)
{
    if (row.columnInt64(0) != shown.rowid)
        return false;
    for (std::size_t field = 0; field < Schema::FieldCount; ++field) {
        bool cutShort = false;
        const QVariant value = row.valueUpTo(ZrebPageCursor::columnOf(int(field)),
                                             ZrebPages::shownCharacters, &cutShort);
        if (cutShort != shown.cutShort[field] || value != shown.fields[field])
            return false;
    }
    return true;
}

// Whether the rows read, one by one in display order, are the stretch the grid showed: the
// same first and last row, and, where the grid's rows are placed by the row counts, each in
// the round the counts put it in.
class ShownStretch
{
public:
    // counts, when given, placed the grid's rows, and must outlive the check.
    ShownStretch(const ZrebRowReader::Shown &shown, const ZrebRowCounts *counts)
        : m_shown(shown), m_counts(counts)
    {
        if (!counts)
            return;
        m_place = counts->locate(shown.first);
        if (m_place)
            m_leftInRound = m_place->roundRows - m_place->offset;
    }

    // Where the counts place the first row; nothing where they place none.
    const std::optional<ZrebRowCounts::Place> &firstPlace() const { return m_place; }
    qint64 leftInFirstRound() const { return m_leftInRound; }

    // Whether the row the cursor stands on, the handed-th of the stretch (from 0), is the one
    // the grid showed there.
    bool agrees(const ZrebPageCursor &cursor, qint64 handed)
    {
        if (handed == 0 && !holds(cursor.row(), *m_shown.firstRow))
            return false;
        if (m_counts) {
            bool roundStarts = false;
            while (m_place && m_leftInRound == 0) {
                m_place = m_counts->nextRound(*m_place);
                m_leftInRound = m_place ? m_place->roundRows : 0;
                roundStarts = true;
            }
            // Along the index the rows between two rows of one round are of that round too,
            // so the first and the last row of each counted round, and the ends of the
            // stretch, stand for all of them.
            const bool looked =
                roundStarts || m_leftInRound == 1 || handed == 0 || handed == m_shown.count - 1;
            if (!m_place || (looked && !cursor.standsAt(*m_place))) {
                m_countsFoundWrong = true; // more rows, or other rows, than counted
                return false;
            }
            --m_leftInRound;
        }
        return handed < m_shown.count - 1 || holds(cursor.row(), *m_shown.lastRow);
    }

    bool countsFoundWrong() const { return m_countsFoundWrong; }

private:
    const ZrebRowReader::Shown &m_shown;
    const ZrebRowCounts *m_counts;
    std::optional<ZrebRowCounts::Place> m_place;
    qint64 m_leftInRound = 0;
    bool m_countsFoundWrong = false;
};

bool isPlainAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

} // namespace

char *ZrebRowReader::Row::writeWhole(int field, char *at) const
{
    const std::optional<qint64> value = m_statement.whole(ZrebPageCursor::columnOf(field));
    if (!value)
        return nullptr;
    return std::to_chars(at, at + wholeLength, *value).ptr;
}

void ZrebRowReader::Row::appendText(int field, QByteArray *text) const
{
    // The grid shows a field as the Qt driver reads it: a whole number, a real number, text
    // through the engine's UTF-16, or bytes.
    const int column = ZrebPageCursor::columnOf(field);
    switch (m_statement.type(column)) {
    case Statement::Type::Whole: {
        char digits[24];
        const auto written =
            std::to_chars(digits, digits + sizeof digits, m_statement.columnInt64(column));
        text->append(digits, written.ptr - digits);
        return;
    }
    case Statement::Type::Real:
        text->append(
            QString::number(m_statement.columnDouble(column), 'g', QLocale::FloatingPointShortest)
                .toLatin1());
        return;
    case Statement::Type::Empty:
        return;
    case Statement::Type::Text: {
        const QByteArrayView bytes = m_statement.textBytes(column);
        if (isPlainAscii(bytes)) {
            text->append(bytes);
            return;
        }
        // Anything else goes the grid's way, so that bytes that are not UTF-8 come out as
        // the grid shows them.
        text->append(m_statement.textThroughUtf16(column).toUtf8());
        return;
    }
    case Statement::Type::Bytes:
        text->append(QString::fromUtf8(m_statement.bytes(column)).toUtf8());
        return;
    }
}

ZrebRowReader::ZrebRowReader(const ZrebTable &table, const RecordSource &source)
    : m_table(table), m_source(source)
{
}

ZrebRowReader::Reading ZrebRowReader::fail(QString *error) const
{
    if (error) {
        const StoreConnection *connection = m_table.connection();
        const QString reason =
            connection && connection->isOpen()
                ? connection->problem()
                : QCoreApplication::translate("ZrebRowReader", "the database is not open.");
        *error = QCoreApplication::translate("ZrebRowReader",
                                             "The stored rows of \"%1\" could not be read: %2")
                     .arg(ShownPath::of(m_table.path()), reason);
    }
    return Reading::Failed;
}

// Hands over the rows of each page opened on a cursor while they agree with the stretch shown
// and the visit asks for more.
class ZrebRowReader::PageHandOver
{
public:
    PageHandOver(ZrebPageCursor &cursor, ShownStretch &stretch, const Visit &visit)
        : m_cursor(cursor), m_stretch(stretch), m_visit(visit)
    {
    }

    // The rows of the page opened (opened: whether it was), at most wanted: how many, or
    // nothing on an engine error. *filled gets the keys of the row that fills the page.
    std::optional<qint64> page(bool opened, qint64 wanted, ZrebPageCursor::Keys *filled)
    {
        if (!opened)
            return std::nullopt;
        qint64 seen = 0;
        while (m_cursor.next()) {
            if (!m_stretch.agrees(m_cursor, m_handed)) {
                m_changed = m_stopped = true;
                break;
            }
            ++m_handed;
            if (++seen == wanted)
                *filled = m_cursor.keys();
            if (!m_visit(Row(m_cursor.row()))) {
                m_stopped = true;
                break;
            }
        }
        const bool failed = !m_stopped && m_cursor.stepFailed();
        m_cursor.close();
        return failed ? std::nullopt : std::optional<qint64>(seen);
    }

    // Whether the reading is to go no further: a row was not the one shown, or the visit
    // said so.
    bool stopped() const { return m_stopped; }
    // Whether a row was not the one shown.
    bool changed() const { return m_changed; }
    qint64 handed() const { return m_handed; }

private:
    ZrebPageCursor &m_cursor;
    ShownStretch &m_stretch;
    const Visit &m_visit;
    qint64 m_handed = 0;
    bool m_stopped = false;
    bool m_changed = false;
};

ZrebRowReader::Reading ZrebRowReader::read(const Shown &shown, const Visit &visit, QString *error)
{
    m_countsFoundWrong = false;
    StoreConnection *const connection = m_table.connection();
    if (!connection || !connection->isOpen())
        return fail(error);
    ZrebPageCursor cursor(*connection, m_source);
    if (!cursor.prepareAll())
        return fail(error);
    if (shown.count <= 0)
        return Reading::Read;
    if (!shown.firstRow || !shown.lastRow)
        return Reading::Changed;

    // Where the grid's rows are placed by the counts, each row read is to stand in the round
    // of the system they put it in.
    const ZrebRowCounts &counts = m_table.rowCounts();
    const bool placedByCounts = m_source.kind == RecordSource::Kind::AllRows && counts.loaded();
    ShownStretch stretch(shown, placedByCounts ? &counts : nullptr);
    if (placedByCounts && !stretch.firstPlace()) {
        m_countsFoundWrong = counts.foundWrong();
        return Reading::Changed;
    }

    PageHandOver handOver(cursor, stretch, visit);
    const qint64 count = shown.count;
    qint64 done = 0;
    // The keys the next page starts after: those of the first row shown, one before it, then
    // those of the row that filled the page before. None where one of them is not known, and
    // the page is then counted off from the first row.
    ZrebPageCursor::Keys after;
    if (std::optional<ZrebPageCursor::Keys> start =
            fromRowOn(*shown.firstRow, m_source.orderKeys())) {
        after = std::move(*start);
    } else if (placedByCounts) {
        // A first row whose keys are not all whole numbers is found by its position, as the
        // grid found it: from the round the counts place it in, along the index.
        const qint64 wanted = std::max<qint64>(0, std::min(count, stretch.leftInFirstRound()));
        const std::optional<qint64> read =
            handOver.page(cursor.openInRound(*stretch.firstPlace(), wanted), wanted, &after);
        if (!read)
            return fail(error);
        done += *read;
    }

    while (!handOver.stopped() && done < count) {
        const qint64 wanted = std::min<qint64>(pageSize, count - done);
        ZrebPageCursor::Keys filled;
        const bool opened = after.empty() ? cursor.openCounted(shown.first + done, wanted)
                                          : cursor.openAfter(std::move(after), wanted);
        const std::optional<qint64> read = handOver.page(opened, wanted, &filled);
        if (!read)
            return fail(error);
        after = std::move(filled);
        done += *read;
        if (*read < wanted)
            break; // the table holds no more
    }
    m_countsFoundWrong = stretch.countsFoundWrong();
    if (handOver.changed() || (!handOver.stopped() && handOver.handed() < count))
        return Reading::Changed;
    return Reading::Read;
}
