#include "store/cellwrite.h"

#include "store/engineproblem.h"
#include "store/schema.h"
#include "store/statement.h"
#include "store/storeconnection.h"

#include <QDir>

#include <sqlite3.h>

namespace CellWrite {

Result write(StoreConnection &connection, const QString &fileName, qint64 rowid, int field,
             qint16 value)
{
    const QString file = QDir::toNativeSeparators(fileName);
    sqlite3 *const db = connection.handle();
    if (!db)
        return {Outcome::Refused,
                QStringLiteral("The change was not stored: the database \"%1\" is not open.")
                    .arg(file)};
    // The field comes from the fixed list of four, never from the edit.
    Statement update(db, Schema::updateField(field));
    if (!update.bind(1, value) || !update.bind(2, rowid) || update.step() != SQLITE_DONE)
        // Read while the statement still stands: finalizing it may clear the system's error.
        return {Outcome::Refused,
                QStringLiteral("The change was not stored in the database \"%1\". %2")
                    .arg(file, EngineProblem::of(db))};
    if (sqlite3_changes64(db) != 1)
        return {Outcome::RowGone,
                QStringLiteral("The row is no longer in the database \"%1\", so the change was "
                               "not stored. The grid now shows the rows as they are.")
                    .arg(file)};
    return {Outcome::Stored, {}};
}

} // namespace CellWrite
