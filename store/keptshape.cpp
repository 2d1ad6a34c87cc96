#include "store/keptshape.h"

#include "store/schema.h"
#include "store/statement.h"

#include <sqlite3.h>

#include <array>
#include <optional>
#include <span>

namespace KeptShape {

namespace {

bool runAll(sqlite3 *db, std::span<const char *const> statements)
{
    for (const char *statement : statements)
        if (sqlite3_exec(db, statement, nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    return true;
}

// The first column of a statement's one row, as 1 or 0; nothing when the engine refused.
std::optional<bool> yes(sqlite3 *db, const char *sql)
{
    Statement question(db, sql);
    if (question.step() != SQLITE_ROW)
        return std::nullopt;
    return question.columnInt(0) == 1;
}

} // namespace

bool inPlace(sqlite3 *db)
{
    return yes(db, Schema::keptShapeInPlace).value_or(false);
}

bool make(sqlite3 *db)
{
    // An index another program made serves as well as the program's own, which would only
    // double it, at the cost of seconds for millions of rows.
    bool indexed = false;
    {
        Statement shape(db, Schema::keptShapeInPlace);
        if (shape.step() != SQLITE_ROW)
            return false;
        indexed = shape.columnInt(1) == 1;
    }
    if (!indexed && !runAll(db, std::array{Schema::createIndex}))
        return false;
    if (!runAll(db, Schema::beginRowCounts))
        return false;
    const std::optional<bool> wholeNumbers = yes(db, Schema::fieldsHoldWholeNumbers);
    if (!wholeNumbers)
        return false;
    return runAll(db, std::array{*wholeNumbers ? Schema::countEveryRound
                                               : Schema::countEveryRoundByRow}) &&
           runAll(db, Schema::endRowCounts);
}

bool makeNewStore(sqlite3 *db)
{
    return runAll(db, std::array{Schema::createTable}) && make(db);
}

} // namespace KeptShape
