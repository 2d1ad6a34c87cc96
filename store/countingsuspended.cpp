#include "store/countingsuspended.h"

#include "store/keptshape.h"
#include "store/schema.h"
#include "store/storeconnection.h"

#include <span>

namespace {

bool runAll(StoreConnection &connection, std::span<const char *const> statements)
{
    for (const char *statement : statements)
        if (!connection.run(statement))
            return false;
    return true;
}

} // namespace

CountingSuspended::CountingSuspended(StoreConnection &connection) : m_connection(connection)
{
    m_suspended = (KeptShape::inPlace(connection) || KeptShape::make(connection)) &&
                  runAll(connection, Schema::dropRowCountTriggers);
}

bool CountingSuspended::resume()
{
    if (!m_suspended)
        return false;
    m_suspended = !runAll(m_connection, Schema::createRowCountTriggers);
    return !m_suspended;
}
