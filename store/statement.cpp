#include "store/statement.h"

#include <sqlite3.h>

Statement::Statement(sqlite3 *db, const QByteArray &sql)
{
    if (!db || sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                  &m_statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

bool Statement::bind(int index, qint64 value)
{
    return m_statement && sqlite3_bind_int64(m_statement, index, value) == SQLITE_OK;
}

int Statement::step()
{
    return m_statement ? sqlite3_step(m_statement) : SQLITE_MISUSE;
}

bool Statement::run()
{
    const int stepped = step();
    reset();
    return stepped == SQLITE_DONE;
}

void Statement::reset()
{
    sqlite3_reset(m_statement);
}

qint64 Statement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

int Statement::columnInt(int column) const
{
    return sqlite3_column_int(m_statement, column);
}
