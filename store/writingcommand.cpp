#include "store/writingcommand.h"

#include "store/storefile.h"

WritingCommand::WritingCommand(const QString &storePath)
    : m_connection(StoreFile::open(storePath, &m_opening))
{
    if (!m_connection)
        return;
    m_transaction.emplace(*m_connection);
    if (!m_transaction->begun())
        return;
    m_counts.emplace(*m_connection);
    m_ready = m_counts->ready();
}

QString WritingCommand::problem() const
{
    return m_connection ? m_connection->problem() : m_opening;
}

bool WritingCommand::commit()
{
    return m_counts->finish() && m_transaction->commit();
}
