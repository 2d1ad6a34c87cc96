#include "store/zrebrowreader.h"

#include "files/shownpath.h"
#include "store/schema.h"
#include "store/statement.h"
#include "store/storeconnection.h"
#include "store/zrebtable.h"

#include <QCoreApplication>
#include <QLocale>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

namespace {

// The column of a page statement (rowid, Kolo, Bijeli, Crni, System) that holds an order key.
int columnOf(int key)
{
    return key == RecordSource::rowIdentifier ? 0 : key + 1;
}

// The order keys of the last row of a full page, which the next page starts after.
class EdgeKeys
{
public:
    explicit EdgeKeys(std::vector<int> columns) : m_columns(std::move(columns)) {}
    ~EdgeKeys() { clear(); }
    EdgeKeys(const EdgeKeys &) = delete;
    EdgeKeys &operator=(const EdgeKeys &) = delete;

    // Keeps the keys of the row the statement stands on; none are kept when one of them is
    // empty, since an empty field compares with nothing.
    void keep(sqlite3_stmt *statement)
    {
        clear();
        for (const int column : m_columns)
            if (sqlite3_column_type(statement, column) == SQLITE_NULL)
                return;
        for (const int column : m_columns)
            m_values.push_back(sqlite3_value_dup(sqlite3_column_value(statement, column)));
        if (std::find(m_values.begin(), m_values.end(), nullptr) != m_values.end())
            clear();
    }
    bool kept() const { return !m_values.empty(); }

    // Binds the kept key at index (in the order of the keys) to the placeholder; the engine
    // binds a copy, so the keys can be dropped or kept anew right after.
    bool bind(sqlite3_stmt *statement, int placeholder, std::size_t index) const
    {
        return index < m_values.size() &&
               sqlite3_bind_value(statement, placeholder, m_values[index]) == SQLITE_OK;
    }

    // Takes the keys other kept, which keeps none after.
    void takeFrom(EdgeKeys &other)
    {
        clear();
        m_values.swap(other.m_values);
    }

    void clear()
    {
        for (sqlite3_value *value : m_values)
            sqlite3_value_free(value);
        m_values.clear();
    }

private:
    std::vector<int> m_columns;
    std::vector<sqlite3_value *> m_values;
};

// The values to seek the row from: its order keys, with the identifier one less, so that the
// rows after them start with the row itself. Nothing when one of them is not a whole number,
// which is found by its position instead.
std::optional<QVariantList> fromRowOn(const ZrebPages::Row &row, const QList<int> &keys)
{
    QVariantList values;
    for (const int key : keys) {
        if (key == RecordSource::rowIdentifier) {
            if (row.rowid == std::numeric_limits<qint64>::min())
                return std::nullopt;
            values << QVariant(qlonglong(row.rowid - 1));
            continue;
        }
        const QVariant &field = row.fields[std::size_t(key)];
        if (field.typeId() != QMetaType::LongLong)
            return std::nullopt;
        values << field;
    }
    return values;
}

// Whether the row a page statement stands on is the row shown: the same identifier and the
// same four fields as the grid shows them, a long value as far as the grid shows it.
bool holds(const Statement &statement, const ZrebPages::Row &shown)
{
    if (statement.columnInt64(0) != shown.rowid)
        return false;
    for (std::size_t field = 0; field < Schema::FieldCount; ++field) {
        bool cutShort = false;
        const QVariant value =
            statement.valueUpTo(columnOf(int(field)), ZrebPages::shownCharacters, &cutShort);
        if (cutShort != shown.cutShort[field] || value != shown.fields[field])
            return false;
    }
    return true;
}

// Whether the row a page statement stands on is in the round of the system where the counts
// put it: both fields whole numbers, and the same.
bool standsAt(sqlite3_stmt *statement, const ZrebRowCounts::Place &place)
{
    const auto is = [statement](int field, qint64 value) {
        const int column = columnOf(field);
        return sqlite3_column_type(statement, column) == SQLITE_INTEGER &&
               sqlite3_column_int64(statement, column) == value;
    };
    return is(Schema::System, place.system) && is(Schema::Round, place.round);
}

bool isPlainAscii(const unsigned char *bytes, int size)
{
    return std::all_of(bytes, bytes + size, [](unsigned char byte) { return byte < 0x80; });
}

} // namespace

char *ZrebRowReader::Row::writeWhole(int field, char *at) const
{
    // One look at the engine's value answers both what it holds and its number.
    sqlite3_value *value = sqlite3_column_value(m_statement, field + 1);
    if (sqlite3_value_type(value) != SQLITE_INTEGER)
        return nullptr;
    return std::to_chars(at, at + wholeLength, sqlite3_value_int64(value)).ptr;
}

void ZrebRowReader::Row::appendText(int field, QByteArray *text) const
{
    // The grid shows a field as the Qt driver reads it: a whole number, a real number, text
    // through the engine's UTF-16, or bytes.
    const int column = field + 1;
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits,
                                           sqlite3_column_int64(m_statement, column));
        text->append(digits, written.ptr - digits);
        return;
    }
    case SQLITE_FLOAT:
        text->append(QString::number(sqlite3_column_double(m_statement, column), 'g',
                                     QLocale::FloatingPointShortest)
                         .toLatin1());
        return;
    case SQLITE_NULL:
        return;
    case SQLITE_TEXT: {
        const unsigned char *bytes = sqlite3_column_text(m_statement, column);
        const int size = sqlite3_column_bytes(m_statement, column);
        if (isPlainAscii(bytes, size)) {
            text->append(reinterpret_cast<const char *>(bytes), size);
            return;
        }
        // Anything else goes the grid's way, so that bytes that are not UTF-8 come out as
        // the grid shows them.
        const auto *wide = static_cast<const QChar *>(sqlite3_column_text16(m_statement, column));
        const int units = sqlite3_column_bytes16(m_statement, column) / int(sizeof(QChar));
        text->append(QString(wide, units).toUtf8());
        return;
    }
    default:
        text->append(
            QString::fromUtf8(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                              sqlite3_column_bytes(m_statement, column))
                .toUtf8());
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

ZrebRowReader::Reading ZrebRowReader::read(const Shown &shown, const Visit &visit, QString *error)
{
    m_countsFoundWrong = false;
    StoreConnection *const connection = m_table.connection();
    if (!connection || !connection->isOpen())
        return fail(error);
    Statement round(*connection, Schema::roundPage);
    Statement counted(*connection, m_source.pageStatement(RecordSource::PageStart::Counted));
    Statement after(*connection, m_source.pageStatement(RecordSource::PageStart::After));
    Statement restOfRound(*connection, Schema::restOfRound);
    Statement restOfSystem(*connection, Schema::restOfSystem);
    Statement laterSystems(*connection, Schema::laterSystems);
    if (!round.prepared() || !counted.prepared() || !after.prepared() || !restOfRound.prepared() ||
        !restOfSystem.prepared() || !laterSystems.prepared())
        return fail(error);
    if (shown.count <= 0)
        return Reading::Read;
    if (!shown.firstRow || !shown.lastRow)
        return Reading::Changed;

    const bool everyRow = m_source.kind == RecordSource::Kind::AllRows;
    const QList<int> keys = m_source.orderKeys();
    std::vector<int> keyColumns;
    for (const int key : keys)
        keyColumns.push_back(columnOf(key));
    // The keys of the last row of the page read last, and of the page being read.
    EdgeKeys edge(keyColumns);
    EdgeKeys next(keyColumns);
    const std::optional<QVariantList> startKeys = fromRowOn(*shown.firstRow, keys);

    // Where the grid's rows are placed by the counts, each row read is to stand in the round
    // of the system they put it in.
    const ZrebRowCounts &counts = m_table.rowCounts();
    const bool placedByCounts = everyRow && counts.loaded();
    std::optional<ZrebRowCounts::Place> place;
    qint64 leftInRound = 0;
    if (placedByCounts) {
        place = counts.locate(shown.first);
        if (!place) {
            m_countsFoundWrong = counts.foundWrong();
            return Reading::Changed;
        }
        leftInRound = place->roundRows - place->offset;
    }
    qint64 handed = 0;
    const auto agrees = [&](const Statement &statement) {
        if (handed == 0 && !holds(statement, *shown.firstRow))
            return false;
        if (placedByCounts) {
            bool roundStarts = false;
            while (place && leftInRound == 0) {
                place = counts.nextRound(*place);
                leftInRound = place ? place->roundRows : 0;
                roundStarts = true;
            }
            // Along the index the rows between two rows of one round are of that round too,
            // so the first and the last row of each counted round, and the ends of the
            // stretch, stand for all of them.
            const bool looked =
                roundStarts || leftInRound == 1 || handed == 0 || handed == shown.count - 1;
            if (!place || (looked && !standsAt(statement.get(), *place))) {
                m_countsFoundWrong = true; // more rows, or other rows, than counted
                return false;
            }
            --leftInRound;
        }
        return handed < shown.count - 1 || holds(statement, *shown.lastRow);
    };

    // Runs a bound statement through at most wanted rows, keeping the keys of the row that
    // fills the page; how many rows it handed over, or nothing on an engine error.
    bool stopped = false;
    bool changed = false;
    const auto run = [&](Statement &statement, qint64 wanted) -> std::optional<qint64> {
        qint64 seen = 0;
        int stepped = SQLITE_DONE;
        while ((stepped = statement.step()) == SQLITE_ROW) {
            if (!agrees(statement)) {
                changed = stopped = true;
                break;
            }
            ++handed;
            if (++seen == wanted)
                next.keep(statement.get());
            if (!visit(Row(statement.get()))) {
                stopped = true;
                break;
            }
        }
        const bool failed = !stopped && stepped != SQLITE_DONE;
        statement.reset();
        return failed ? std::nullopt : std::optional<qint64>(seen);
    };
    // Binds the order keys at the given indexes to the placeholders from ?1 on: those of the
    // first row shown for the first page, then those of the last row read.
    bool firstPage = true;
    const auto bindKey = [&](Statement &statement, int placeholder, std::size_t index) {
        if (firstPage)
            return statement.bind(placeholder, startKeys->at(qsizetype(index)));
        return edge.bind(statement.get(), placeholder, index);
    };
    const auto bindKeys = [&](Statement &statement, std::initializer_list<std::size_t> indexes) {
        int placeholder = 0;
        for (const std::size_t index : indexes)
            if (!bindKey(statement, ++placeholder, index))
                return false;
        return true;
    };

    const qint64 count = shown.count;
    qint64 done = 0;
    if (!startKeys) {
        // A first row whose keys are not all whole numbers is found by its position, as the
        // grid found it: from the round the counts place it in, along the index, or counted
        // off from the first row.
        firstPage = false;
        if (placedByCounts) {
            const qint64 wanted = std::max<qint64>(0, std::min(count, leftInRound));
            if (!round.bind(1, place->system) || !round.bind(2, place->round) ||
                !round.bind(3, wanted) || !round.bind(4, place->offset))
                return fail(error);
            const std::optional<qint64> read = run(round, wanted);
            if (!read)
                return fail(error);
            done += *read;
        }
    }

    const QVariantList bound = m_source.boundValues();
    while (!stopped && done < count) {
        const qint64 wanted = std::min<qint64>(pageSize, count - done);
        edge.takeFrom(next);
        qint64 read = 0;
        // Each part of a page reads on from where the one before it ended.
        const auto part = [&](Statement &statement, bool ready) {
            if (!ready) {
                connection->failed(); // a binding the engine refused
                return false;
            }
            const std::optional<qint64> rows = run(statement, wanted - read);
            read += rows.value_or(0);
            return rows.has_value();
        };
        bool sound = true;
        if (!firstPage && !edge.kept()) {
            // Counted off from the first row: none read yet, the first being found by its
            // position, or the last one read has an empty key, which compares with nothing.
            int placeholder = 1;
            bool bindable = true;
            for (const QVariant &value : bound)
                bindable = bindable && counted.bind(placeholder++, value);
            sound = part(counted, bindable && counted.bind(placeholder, wanted) &&
                                      counted.bind(placeholder + 1, shown.first + done));
        } else if (!everyRow) {
            int placeholder = 1;
            bool bindable = true;
            for (const QVariant &value : bound)
                bindable = bindable && after.bind(placeholder++, value);
            for (std::size_t key = 0; key < std::size_t(keys.size()); ++key)
                bindable = bindable && bindKey(after, placeholder++, key);
            sound = part(after, bindable && after.bind(placeholder, wanted) &&
                                    after.bind(placeholder + 1, 0));
        } else {
            // Every row in display order, the keys system, round, white, black, identifier:
            // the rest of the last row's round, then of its system, then the systems after it,
            // each a plain run along the index.
            sound = part(restOfRound,
                         bindKeys(restOfRound, {0, 1, 2, 3, 4}) && restOfRound.bind(6, wanted));
            if (sound && !stopped && read < wanted)
                sound = part(restOfSystem,
                             bindKeys(restOfSystem, {0, 1}) && restOfSystem.bind(3, wanted - read));
            if (sound && !stopped && read < wanted)
                sound = part(laterSystems,
                             bindKeys(laterSystems, {0}) && laterSystems.bind(2, wanted - read));
        }
        firstPage = false;
        if (!sound)
            return fail(error);
        done += read;
        if (read < wanted)
            break; // the table holds no more
    }
    if (changed || (!stopped && handed < count))
        return Reading::Changed;
    return Reading::Read;
}
