#pragma once

#include <QString>
#include <QtGlobal>

class StoreConnection;

// One cell of the grid written into its row of Zreb.
namespace CellWrite {

enum class Outcome {
    Stored,
    RowGone, // no row matched: another command changed or removed it since it was read
    Refused, // the engine did not store it
};

struct Result
{
    Outcome outcome = Outcome::Refused;
    QString message; // for the user, naming the file, when not stored
};

// Sets the field (a Schema::Field) of the row whose identifier is rowid to value.
Result write(StoreConnection &connection, const QString &fileName, qint64 rowid, int field,
             qint16 value);

} // namespace CellWrite
