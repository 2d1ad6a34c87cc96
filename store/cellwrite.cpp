#include "store/cellwrite.h"

#include "files/shownpath.h"
#include "store/schema.h"
#include "store/statement.h"
#include "store/storeconnection.h"

#include <QCoreApplication>

namespace CellWrite {

namespace {

QString refusal(const QString &file, const QString &reason)
{
    return QCoreApplication::translate("CellWrite",
                                       "The change was not stored in the database \"%1\". %2")
        .arg(file, reason);
}

Outcome refused(QString *error, const QString &sentence)
{
    *error = sentence;
    return Outcome::Refused;
}

// Binds the identifier and the four shown fields from placeholder first on.
bool bindShownRow(Statement &statement, int first, qint64 rowid,
                  const std::array<QVariant, 4> &shown)
{
    bool bound = statement.bind(first, rowid);
    for (int field = 0; field < Schema::FieldCount; ++field)
        bound = bound && statement.bind(first + 1 + field, shown[std::size_t(field)]);
    return bound;
}

} // namespace

Outcome write(StoreConnection &connection, const QString &fileName, qint64 rowid,
              const std::array<QVariant, 4> &shown, int field, qint16 value, QString *error)
{
    const QString file = ShownPath::of(fileName);
    if (!connection.isOpen())
        return refused(error, refusal(file, QCoreApplication::translate(
                                                "CellWrite", "The database is not open.")));

    // The field comes from the fixed list of four, never from the edit.
    Statement update(connection, Schema::updateShownRow.at(std::size_t(field)));
    if (!update.bind(1, value) || !bindShownRow(update, 2, rowid, shown) || !update.run())
        return refused(error, refusal(file, connection.problem()));
    if (connection.changes() == 1)
        return Outcome::Stored;

    // Nothing changed: either the row is no longer as shown, or it is, and something in the
    // database (a trigger) kept it as it was.
    Statement find(connection, Schema::findShownRow);
    if (!bindShownRow(find, 1, rowid, shown))
        return refused(error, refusal(file, connection.problem()));
    const bool found = find.next();
    if (find.stepFailed())
        return refused(error, refusal(file, connection.problem()));
    if (found)
        return refused(
            error, refusal(file, QCoreApplication::translate(
                                     "CellWrite", "Something in the database, such as a trigger, "
                                                  "kept the row as it was.")));
    *error = QCoreApplication::translate(
                 "CellWrite", "The row has changed since it was shown: another program changed or "
                              "removed it in the database \"%1\". The change was not stored; the "
                              "grid now shows the rows as they are.")
                 .arg(file);
    return Outcome::Changed;
}

} // namespace CellWrite
