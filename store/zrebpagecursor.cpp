#include "store/zrebpagecursor.h"

#include "store/schema.h"

#include <algorithm>

namespace {

// The parts of a page after a row of every row, in order, and how many of the row's order keys
// (system, round, white, black, identifier) each starts after.
struct Part
{
    const char *sql;
    std::size_t keys;
};
constexpr Part partsAfter[] = {
    {Schema::restOfRound, 5}, {Schema::restOfSystem, 2}, {Schema::laterSystems, 1}};
constexpr int partCount = int(std::size(partsAfter));

} // namespace

ZrebPageCursor::ZrebPageCursor(StoreConnection &connection, const RecordSource &source)
    : m_connection(connection), m_source(source)
{
}

int ZrebPageCursor::columnOf(int key)
{
    return key == RecordSource::rowIdentifier ? 0 : key + 1;
}

Statement &ZrebPageCursor::statement(const char *sql)
{
    const auto held = std::find_if(m_statements.begin(), m_statements.end(),
                                   [sql](const auto &statement) { return statement.first == sql; });
    if (held != m_statements.end())
        return *held->second;
    m_statements.emplace_back(sql, std::make_unique<Statement>(m_connection, sql));
    return *m_statements.back().second;
}

bool ZrebPageCursor::prepareAll()
{
    const bool oneRound = m_source.kind == RecordSource::Kind::OneRound;
    std::vector<const char *> statements{
        oneRound ? Schema::oneRoundCounted : Schema::allRowsCounted,
        oneRound ? Schema::oneRoundCountedFromEnd : Schema::allRowsCountedFromEnd,
        oneRound ? Schema::oneRoundBefore : Schema::allRowsBefore, Schema::pageFromRound,
        Schema::roundPage};
    if (oneRound)
        statements.push_back(Schema::oneRoundAfter);
    else
        for (const Part &part : partsAfter)
            statements.push_back(part.sql);
    return std::all_of(statements.begin(), statements.end(),
                       [this](const char *sql) { return statement(sql).prepared(); });
}

void ZrebPageCursor::close()
{
    if (m_current)
        m_current->reset();
    m_current = nullptr;
    m_part = 0;
    m_keys.clear();
    m_stepFailed = false;
}

bool ZrebPageCursor::open(const char *sql, const QVariantList &before, std::size_t keys,
                          const QVariantList &after)
{
    if (m_current)
        m_current->reset();
    m_current = &statement(sql);
    m_current->reset();
    m_stepFailed = false;
    int placeholder = 0;
    const auto bind = [this, &placeholder](const auto &value) {
        return m_current->bind(++placeholder, value);
    };
    return std::all_of(before.begin(), before.end(), bind) &&
           std::all_of(m_keys.begin(), m_keys.begin() + qsizetype(std::min(keys, m_keys.size())),
                       [&bind](const Key &key) { return std::visit(bind, key); }) &&
           std::all_of(after.begin(), after.end(), bind);
}

bool ZrebPageCursor::openCounted(qint64 first, qint64 rows)
{
    close();
    const bool oneRound = m_source.kind == RecordSource::Kind::OneRound;
    return open(oneRound ? Schema::oneRoundCounted : Schema::allRowsCounted, m_source.boundValues(),
                0, {rows, first});
}

bool ZrebPageCursor::openCountedFromEnd(qint64 fromEnd, qint64 rows)
{
    close();
    const bool oneRound = m_source.kind == RecordSource::Kind::OneRound;
    return open(oneRound ? Schema::oneRoundCountedFromEnd : Schema::allRowsCountedFromEnd,
                m_source.boundValues(), 0, {rows, fromEnd});
}

bool ZrebPageCursor::openBefore(Keys keys, qint64 rows)
{
    close();
    m_keys = std::move(keys);
    const bool oneRound = m_source.kind == RecordSource::Kind::OneRound;
    return open(oneRound ? Schema::oneRoundBefore : Schema::allRowsBefore, m_source.boundValues(),
                m_keys.size(), {rows, 0});
}

bool ZrebPageCursor::openAfter(Keys keys, qint64 rows)
{
    close();
    m_keys = std::move(keys);
    if (m_source.kind == RecordSource::Kind::OneRound)
        return open(Schema::oneRoundAfter, m_source.boundValues(), m_keys.size(), {rows, 0});
    m_wanted = rows;
    m_read = 0;
    return openPart();
}

bool ZrebPageCursor::openPart()
{
    const Part &part = partsAfter[m_part++];
    return open(part.sql, {}, part.keys, {m_wanted - m_read});
}

bool ZrebPageCursor::openFromRound(const ZrebRowCounts::Place &place, qint64 rows)
{
    close();
    return open(Schema::pageFromRound, {place.system, place.round}, 0, {rows, place.offset});
}

bool ZrebPageCursor::openInRound(const ZrebRowCounts::Place &place, qint64 rows)
{
    close();
    return open(Schema::roundPage, {place.system, place.round}, 0, {rows, place.offset});
}

ZrebPageCursor::Keys ZrebPageCursor::keys() const
{
    const QList<int> keys = m_source.orderKeys();
    if (std::any_of(keys.begin(), keys.end(), [this](int key) {
            return m_current->type(columnOf(key)) == Statement::Type::Empty;
        }))
        return {};
    Keys kept;
    for (const int key : keys) {
        Statement::KeptValue value = m_current->keep(columnOf(key));
        if (!value.isKept())
            return {};
        kept.emplace_back(std::move(value));
    }
    return kept;
}

bool ZrebPageCursor::standsAt(const ZrebRowCounts::Place &place) const
{
    return m_current->whole(columnOf(Schema::System)) == place.system &&
           m_current->whole(columnOf(Schema::Round)) == place.round;
}

bool ZrebPageCursor::next()
{
    while (m_current) {
        if (m_current->next()) {
            ++m_read;
            return true;
        }
        if (m_current->stepFailed()) {
            m_stepFailed = true;
            return false;
        }
        if (m_part == 0 || m_part == partCount || m_read >= m_wanted)
            return false;
        if (!openPart()) {
            m_stepFailed = true;
            return false;
        }
    }
    return false;
}
