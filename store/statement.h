#pragma once

#include <QByteArrayView>
#include <QVariant>
#include <QtGlobal>

#include <optional>

class StoreConnection;
struct sqlite3_stmt;
struct sqlite3_value;

// One prepared statement on a connection, finalized when it goes out of scope. Every call
// that fails records the engine's refusal on the connection at once (see
// StoreConnection::problem()).
class Statement
{
public:
    // A column's value as the engine holds it, byte for byte, kept past its row so that it can
    // be bound again unchanged (text that is no UTF-8 too).
    class KeptValue
    {
    public:
        KeptValue() = default;
        ~KeptValue();
        KeptValue(KeptValue &&other) noexcept;
        KeptValue &operator=(KeptValue &&other) noexcept;
        KeptValue(const KeptValue &) = delete;
        KeptValue &operator=(const KeptValue &) = delete;

        bool isKept() const { return m_value != nullptr; }

    private:
        friend class Statement;
        sqlite3_value *m_value = nullptr;
    };

    // What a column holds.
    enum class Type { Empty, Whole, Real, Text, Bytes };

    Statement(StoreConnection &connection, const char *sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool prepared() const { return m_statement != nullptr; }
    sqlite3_stmt *get() const { return m_statement; }

    // Binds a whole number to the placeholder ?index (from 1); false when the engine refused.
    bool bind(int index, qint64 value);
    // Binds a value as it was read: empty, a whole number, a real number, text or bytes.
    bool bind(int index, const QVariant &value);
    // Binds a value kept from a row, as the engine held it.
    bool bind(int index, const KeptValue &value);
    // One step: SQLITE_ROW, SQLITE_DONE or the engine's error code.
    int step();
    // Steps to the next row: true on one, false at the end or on a refusal (see stepFailed()).
    bool next();
    // Whether a step failed since the statement was prepared or reset.
    bool stepFailed() const { return m_stepFailed; }
    // Runs the statement to its end, ready to run again; false on any error.
    bool run();
    void reset();

    Type type(int column) const;
    qint64 columnInt64(int column) const;
    double columnDouble(int column) const;
    // The column's number where it holds a whole number, found in one look at the engine.
    std::optional<qint64> whole(int column) const;
    // The column's text as the file holds it, in UTF-8, and as the engine turns it into
    // UTF-16; its bytes. Each is valid until the statement steps on.
    QByteArrayView textBytes(int column) const;
    QString textThroughUtf16(int column) const;
    QByteArrayView bytes(int column) const;
    // The column's value, kept past the row; not kept where the engine had no memory for it.
    KeptValue keep(int column) const;
    int columnInt(int column) const;
    QString columnText(int column) const;
    // The column as the file holds it: empty, a whole number, a real number, text or bytes.
    QVariant value(int column) const;
    // The column as value() gives it, except text or bytes (these read as UTF-8) of more than
    // characters UTF-16 units: of those only the text of the first characters units, no
    // character cut in half, with *cutShort set. The rest is neither converted nor kept.
    QVariant valueUpTo(int column, qsizetype characters, bool *cutShort) const;

private:
    // Records the engine's refusal on the connection; false, for returning.
    bool recordRefusal();

    StoreConnection &m_connection;
    sqlite3_stmt *m_statement = nullptr;
    bool m_stepFailed = false;
};
