#include "store/rowcounttriggersoff.h"

#include "store/rowcountschema.h"
#include "store/schema.h"
#include "store/storeconnection.h"

RowCountTriggersOff::RowCountTriggersOff(StoreConnection &connection) : m_connection(connection)
{
    m_off = (RowCountSchema::isCurrent(connection) || RowCountSchema::make(connection)) &&
            connection.run(Schema::dropRowCountTriggers);
}

bool RowCountTriggersOff::turnOn()
{
    if (!m_off)
        return false;
    m_off = !m_connection.run(Schema::createRowCountTriggers);
    return !m_off;
}
