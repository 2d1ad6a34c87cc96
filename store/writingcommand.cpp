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
    m_counting.emplace(*m_connection);
    if (!m_counting->suspended())
        return;
    m_counts.emplace(*m_connection);
    m_ready = true;
}

QString WritingCommand::problem() const
{
    return m_connection ? m_connection->problem() : m_opening;
}

bool WritingCommand::commit()
{
    return m_counting->resume() && m_transaction->commit();
}
