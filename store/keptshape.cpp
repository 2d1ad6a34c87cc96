#include "store/keptshape.h"

#include "store/schema.h"
#include "store/statement.h"

#include <sqlite3.h>

namespace KeptShape {

bool inPlace(sqlite3 *db)
{
    Statement shape(db, Schema::keptShapeInPlace);
    return shape.step() == SQLITE_ROW && shape.columnInt(0) == 1;
}

bool make(sqlite3 *db)
{
    // An index another program made serves as well as the program's own, which would only
    // double it, at the cost of seconds for millions of rows.
    Statement shape(db, Schema::keptShapeInPlace);
    const int looked = shape.step();
    if (looked != SQLITE_ROW)
        return false;
    const bool indexed = shape.columnInt(1) == 1;
    shape.reset();
    if (!indexed &&
        sqlite3_exec(db, Schema::createIndex().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    for (const QByteArray &statement : Schema::addRowCounts())
        if (sqlite3_exec(db, statement.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    return true;
}

} // namespace KeptShape
