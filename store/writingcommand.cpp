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
    m_triggersOff.emplace(*m_connection);
    if (!m_triggersOff->areOff())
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
    return m_triggersOff->turnOn() && m_transaction->commit();
}
