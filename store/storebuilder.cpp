#include "store/storebuilder.h"

#include "store/batchedinsert.h"
#include "store/rowcountschema.h"
#include "store/schema.h"
#include "store/statement.h"
#include "store/storeconnection.h"

#include <sqlite3.h>

StoreBuilder::StoreBuilder(const QString &path)
    : m_connection(
          std::make_unique<StoreConnection>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
{
    if (!m_connection->isOpen()) {
        m_problem = m_connection->problem();
        return;
    }
    {
        Statement journal(*m_connection, Schema::useRollbackJournal);
        if (!journal.next() || journal.columnText(0).compare(u"delete", Qt::CaseInsensitive) != 0) {
            recordRefusal();
            return;
        }
    }
    if (!m_connection->run(Schema::commitToDisk) || !m_connection->run(Schema::roomToBuild) ||
        !m_connection->run(Schema::begin) || !m_connection->run(Schema::createTable)) {
        recordRefusal();
        return;
    }
    m_insert.emplace(*m_connection);
    if (!m_insert->prepared()) {
        recordRefusal();
        return;
    }
    m_ready = true;
}

StoreBuilder::~StoreBuilder()
{
    m_insert.reset();
    if (!m_finished)
        m_connection->rollbackKeepingProblem();
}

bool StoreBuilder::recordRefusal()
{
    m_problem = m_connection->problem();
    return false;
}

bool StoreBuilder::add(const StoredGame &game)
{
    if (!m_ready)
        return false;
    return m_insert->add(game) || recordRefusal();
}

bool StoreBuilder::finish()
{
    if (!m_ready)
        return false;
    m_ready = false;
    if (!m_insert->flush())
        return recordRefusal();
    m_insert.reset();
    // Every game came in as whole numbers, so the counts need no look at the fields first.
    if (!RowCountSchema::make(*m_connection, RowCountSchema::Fields::wholeNumbers) ||
        !m_connection->run(Schema::commit))
        return recordRefusal();
    m_finished = true;
    return true;
}
