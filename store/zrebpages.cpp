#include "store/zrebpages.h"

#include "store/schema.h"
#include "store/statement.h"
#include "store/zrebpagecursor.h"
#include "store/zrebrowcounts.h"

#include <algorithm>

namespace {

// The value of an order key in a row that has been read.
QVariant keyValue(const ZrebPages::Row &row, int key)
{
    if (key == RecordSource::rowIdentifier)
        return QVariant(row.rowid);
    return row.fields[std::size_t(key)];
}

// The row a page stands on: the identifier, then the four fields.
ZrebPages::Row rowAt(const Statement &query)
{
    ZrebPages::Row row;
    row.rowid = query.columnInt64(0);
    for (std::size_t field = 0; field < Schema::FieldCount; ++field)
        row.fields[field] = query.valueUpTo(ZrebPageCursor::columnOf(int(field)),
                                            ZrebPages::shownCharacters, &row.cutShort[field]);
    return row;
}

} // namespace

void ZrebPages::reset(StoreConnection *connection, const RecordSource &source, int rowCount,
                      const ZrebRowCounts *counts)
{
    m_connection = connection;
    m_source = source;
    m_rowCount = rowCount;
    m_counts = source.kind == RecordSource::Kind::AllRows ? counts : nullptr;
    m_countsFoundWrong = false;
    forget();
}

void ZrebPages::forget()
{
    m_pages.clear();
}

ZrebPages::Page *ZrebPages::find(int number)
{
    const auto found = std::find_if(m_pages.begin(), m_pages.end(),
                                    [number](const Page &page) { return page.number == number; });
    return found == m_pages.end() ? nullptr : &*found;
}

const ZrebPages::Row *ZrebPages::row(int position)
{
    if (!m_connection || position < 0 || position >= m_rowCount)
        return nullptr;
    const int number = position / pageSize;
    Page *page = find(number);
    if (!page) {
        QList<Row> rows;
        if (!read(number, &rows))
            return nullptr;
        if (int(m_pages.size()) >= pagesKept)
            m_pages.erase(
                std::min_element(m_pages.begin(), m_pages.end(), [](const Page &a, const Page &b) {
                    return a.lastUse < b.lastUse;
                }));
        m_pages.push_back({number, 0, std::move(rows)});
        page = &m_pages.back();
    }
    page->lastUse = ++m_uses;
    const int inPage = position % pageSize;
    return inPage < page->rows.size() ? &page->rows.at(inPage) : nullptr;
}

bool ZrebPages::readCounted(int first, int wanted, QList<Row> *rows)
{
    std::optional<ZrebRowCounts::Place> place = m_counts->locate(first);
    if (!place)
        return false;
    ZrebPageCursor cursor(*m_connection, m_source);
    if (!cursor.openFromRound(*place, wanted))
        return false;
    rows->reserve(wanted);
    qint64 leftInRound = place->roundRows - place->offset;
    while (cursor.next()) {
        while (place && leftInRound == 0) {
            place = m_counts->nextRound(*place);
            leftInRound = place ? place->roundRows : 0;
        }
        if (!place || !cursor.standsAt(*place)) {
            m_countsFoundWrong = true; // more rows, or other rows, than counted
            return false;
        }
        rows->append(rowAt(cursor.row()));
        --leftInRound;
    }
    if (cursor.stepFailed())
        return false;
    if (rows->size() < wanted)
        m_countsFoundWrong = true; // fewer rows than counted
    return rows->size() == wanted;
}

bool ZrebPages::read(int number, QList<Row> *rows)
{
    if (m_counts && m_counts->loaded() && !m_countsFoundWrong) {
        const int first = number * pageSize;
        if (readCounted(first, std::min(pageSize, m_rowCount - first), rows))
            return true;
        if (m_counts->foundWrong())
            m_countsFoundWrong = true;
        if (!m_countsFoundWrong)
            return false;
        rows->clear();
    }
    return readPlain(number, rows);
}

bool ZrebPages::readPlain(int number, QList<Row> *rows)
{
    const int first = number * pageSize;
    const int wanted = std::min(pageSize, m_rowCount - first);
    const QList<int> keys = m_source.orderKeys();

    // Where the page starts: after the last row of the page before it, before the first row
    // of the page after it, or a number of rows from the nearer end. A neighbour's edge row
    // serves only when each of its keys is held whole and none is empty, since an empty field
    // compares with nothing.
    const Row *after = nullptr;
    const Row *before = nullptr;
    const auto usable = [&keys](const Row &edge) {
        return std::none_of(keys.begin(), keys.end(), [&edge](int key) {
            return keyValue(edge, key).isNull() ||
                   (key != RecordSource::rowIdentifier && edge.cutShort[std::size_t(key)]);
        });
    };
    if (const Page *previous = find(number - 1);
        previous && previous->rows.size() == pageSize && usable(previous->rows.last()))
        after = &previous->rows.last();
    else if (const Page *next = find(number + 1);
             next && !next->rows.isEmpty() && usable(next->rows.first()))
        before = &next->rows.first();
    // Counted off from the end only while the number of rows can be relied on.
    const int fromEnd = m_rowCount - (first + wanted);
    const bool descending = before || (!after && !m_countsFoundWrong && fromEnd < first);

    ZrebPageCursor cursor(*m_connection, m_source);
    ZrebPageCursor::Keys edgeKeys;
    if (const Row *edge = after ? after : before)
        for (const int key : keys)
            edgeKeys.emplace_back(keyValue(*edge, key));
    const bool opened = after        ? cursor.openAfter(std::move(edgeKeys), wanted)
                        : before     ? cursor.openBefore(std::move(edgeKeys), wanted)
                        : descending ? cursor.openCountedFromEnd(fromEnd, wanted)
                                     : cursor.openCounted(first, wanted);
    if (!opened)
        return false;
    rows->reserve(wanted);
    while (cursor.next())
        rows->append(rowAt(cursor.row()));
    if (cursor.stepFailed())
        return false;
    if (descending)
        std::reverse(rows->begin(), rows->end());
    return true;
}
