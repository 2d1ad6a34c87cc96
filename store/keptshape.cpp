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
    for (const QByteArray &statement : Schema::addRowCounts())
        if (sqlite3_exec(db, statement.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    return true;
}

} // namespace KeptShape
