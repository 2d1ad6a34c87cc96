/*
 * Carries one prepared SQLite statement through its life: the constructor prepares it, bind()
 * fills the placeholders, step(), next() or run() execute it, and the column readers look at the
 * current row. When preparing failed, m_statement stays null, and binding or stepping then fails
 * without reaching the engine. Failures to prepare, bind or step a prepared statement go through
 * recordRefusal(), which has the connection note the error before a later call replaces it.
 * Columns count from 0, placeholders from 1.
 */
#include "store/statement.h"

#include "store/storeconnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <utility>

Statement::Statement(StoreConnection &connection, const char *sql) : m_connection(connection)
{
    sqlite3 *const db = connection.handle();
    if (!db || sqlite3_prepare_v3(db, sql, int(std::strlen(sql)), SQLITE_PREPARE_PERSISTENT,
                                  &m_statement, nullptr) != SQLITE_OK) {
        recordRefusal();
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

Statement::KeptValue::~KeptValue()
{
    sqlite3_value_free(m_value);
}

Statement::KeptValue::KeptValue(KeptValue &&other) noexcept
    : m_value(std::exchange(other.m_value, nullptr))
{
}

// After the swap, other holds the value this object had and frees it when destroyed, so nothing
// leaks and self-assignment changes nothing.
Statement::KeptValue &Statement::KeptValue::operator=(KeptValue &&other) noexcept
{
    std::swap(m_value, other.m_value);
    return *this;
}

// A failed prepare or bind raises the flag too, not just a failed step, so stepFailed() tells a
// real end of rows from any of them.
bool Statement::recordRefusal()
{
    m_stepFailed = true;
    return m_connection.recordRefusal();
}

bool Statement::bind(int index, qint64 value)
{
    return (m_statement && sqlite3_bind_int64(m_statement, index, value) == SQLITE_OK) ||
           recordRefusal();
}

bool Statement::bind(int index, const QVariant &value)
{
    if (!m_statement)
        return recordRefusal();
    int bound = SQLITE_OK;
    if (value.isNull()) {
        bound = sqlite3_bind_null(m_statement, index);
    } else {
        // The type picks the storage class: true is bound as the integer 1, 2.5 as a real, and a
        // type without a case here as the text that toString() gives.
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            bound = sqlite3_bind_int64(m_statement, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            bound = sqlite3_bind_double(m_statement, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes the engine copy the data during the call, as bytes is
            // destroyed at the end of this block, before the statement steps.
            bound = sqlite3_bind_blob64(m_statement, index, bytes.constData(),
                                        sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            bound = sqlite3_bind_text64(m_statement, index, text.constData(),
                                        sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    return bound == SQLITE_OK || recordRefusal();
}

// A value that was never kept, or was moved away, has a null m_value and is refused instead of
// being bound as NULL.
bool Statement::bind(int index, const KeptValue &value)
{
    return (m_statement && value.m_value &&
            sqlite3_bind_value(m_statement, index, value.m_value) == SQLITE_OK) ||
           recordRefusal();
}

int Statement::step()
{
    if (!m_statement)
        return SQLITE_MISUSE;
    const int stepped = sqlite3_step(m_statement);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE)
        recordRefusal();
    return stepped;
}

bool Statement::next()
{
    return step() == SQLITE_ROW;
}

// Takes a single step, so a statement that gives a row makes this false. step() records an error
// before reset() clears m_stepFailed, so afterwards the failure shows in the return value and the
// connection's problem(), not in stepFailed().
bool Statement::run()
{
    const int stepped = step();
    reset();
    return stepped == SQLITE_DONE;
}

void Statement::reset()
{
    // A statement that was never prepared keeps its failed flag, as a reset cannot make it usable.
    // Bound values survive the reset.
    if (m_statement)
        m_stepFailed = false;
    sqlite3_reset(m_statement);
}

Statement::Type Statement::type(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return Type::Whole;
    case SQLITE_FLOAT:
        return Type::Real;
    case SQLITE_TEXT:
        return Type::Text;
    case SQLITE_BLOB:
        return Type::Bytes;
    default:
        return Type::Empty;
    }
}

double Statement::columnDouble(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

std::optional<qint64> Statement::whole(int column) const
{
    sqlite3_value *const value = sqlite3_column_value(m_statement, column);
    if (sqlite3_value_type(value) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_value_int64(value);
}

QByteArrayView Statement::textBytes(int column) const
{
    // The text is fetched before its length: the first call may convert the column to UTF-8, and
    // the length then counts the bytes of that form.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return {text, sqlite3_column_bytes(m_statement, column)};
}

QString Statement::textThroughUtf16(int column) const
{
    const auto *wide = static_cast<const QChar *>(sqlite3_column_text16(m_statement, column));
    return QString(wide, sqlite3_column_bytes16(m_statement, column) / int(sizeof(QChar)));
}

QByteArrayView Statement::bytes(int column) const
{
    const auto *start = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
    return {start, sqlite3_column_bytes(m_statement, column)};
}

Statement::KeptValue Statement::keep(int column) const
{
    KeptValue kept;
    kept.m_value = sqlite3_value_dup(sqlite3_column_value(m_statement, column));
    return kept;
}

qint64 Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

int Statement::columnInt(int column) const
{
    return sqlite3_column_int(m_statement, column);
}

QString Statement::columnText(int column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
}

QVariant Statement::value(int column) const
{
    // The storage class is read before any call that may convert the column. NULL becomes an
    // invalid QVariant, which bind() turns back into NULL.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_TEXT:
        return QVariant(columnText(column));
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(m_statement, column)));
    }
    default:
        return QVariant();
    }
}

QVariant Statement::valueUpTo(int column, qsizetype characters, bool *cutShort) const
{
    *cutShort = false;
    const int type = sqlite3_column_type(m_statement, column);
    if (type != SQLITE_TEXT && type != SQLITE_BLOB)
        return value(column);
    const auto *start =
        type == SQLITE_TEXT
            ? reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column))
            : static_cast<const char *>(sqlite3_column_blob(m_statement, column));
    const qsizetype bytes = sqlite3_column_bytes(m_statement, column);
    // No character takes more than four bytes, and none less than one unit: the first
    // characters units lie within four times as many bytes.
    const qsizetype read = std::min(bytes, 4 * characters);
    QString text = QString::fromUtf8(start, read);
    // The whole column was read and fits, so value() gives it in its own type, a blob as bytes.
    // With a limit of 3, "abc" goes this way, while "abcd" is cut to "abc".
    if (read == bytes && text.size() <= characters)
        return value(column);
    text.truncate(characters);
    // The limit can fall inside a surrogate pair. With a limit of 3, "ab" followed by a four-byte
    // character is truncated to a, b and a high surrogate, which is dropped to leave "ab".
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    *cutShort = true;
    return text;
}
