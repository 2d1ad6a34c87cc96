#include "store/countingsuspended.h"

#include "store/rowcountschema.h"
#include "store/schema.h"
#include "store/storeconnection.h"

CountingSuspended::CountingSuspended(StoreConnection &connection) : m_connection(connection)
{
    m_suspended = (RowCountSchema::isCurrent(connection) || RowCountSchema::make(connection)) &&
                  connection.run(Schema::dropRowCountTriggers);
}

bool CountingSuspended::resume()
{
    if (!m_suspended)
        return false;
    m_suspended = !m_connection.run(Schema::createRowCountTriggers);
    return !m_suspended;
}
