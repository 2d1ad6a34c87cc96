#include "store/rowcountschema.h"

#include "store/schema.h"
#include "store/statement.h"
#include "store/storeconnection.h"

#include <optional>

namespace RowCountSchema {

namespace {

// The first column of a statement's one row, as 1 or 0; nothing when the engine refused.
std::optional<bool> yes(StoreConnection &connection, const char *sql)
{
    Statement question(connection, sql);
    if (!question.next())
        return std::nullopt;
    return question.columnInt(0) == 1;
}

} // namespace

bool isCurrent(StoreConnection &connection)
{
    return yes(connection, Schema::rowCountSchemaIsCurrent).value_or(false);
}

bool uncountedRowsAgree(StoreConnection &connection)
{
    return yes(connection, Schema::uncountedRowsAgree).value_or(false);
}

bool make(StoreConnection &connection, Fields fields)
{
    // An index another program made serves as well as the program's own, which would only
    // double it, at the cost of seconds for millions of rows.
    bool indexed = false;
    {
        Statement shape(connection, Schema::rowCountSchemaIsCurrent);
        if (!shape.next())
            return false;
        indexed = shape.columnInt(1) == 1;
    }
    if (!indexed && !connection.run(Schema::createIndex))
        return false;
    if (!connection.run(Schema::beginRowCounts))
        return false;
    std::optional<bool> wholeNumbers = true;
    if (fields == Fields::asFound)
        wholeNumbers = yes(connection, Schema::fieldsHoldWholeNumbers);
    return wholeNumbers &&
           connection.run(*wholeNumbers ? Schema::countEveryRound : Schema::countEveryRoundByRow) &&
           connection.run(Schema::endRowCounts);
}

bool makeNewStore(StoreConnection &connection)
{
    return connection.run(Schema::createTable) && make(connection);
}

} // namespace RowCountSchema
