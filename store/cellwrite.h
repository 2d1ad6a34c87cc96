#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <array>

class StoreConnection;

// One cell of the grid written into its row of Zreb.
namespace CellWrite {

enum class Outcome {
    Stored,
    Changed, // the row no longer holds what was shown: changed or removed since it was read
    Refused, // the engine, or something in the database, did not take the change
};

// Sets the field (a Schema::Field) to value in the row whose identifier is rowid, only while
// that row still holds the four fields shown (Kolo, Bijeli, Crni, System as they were read):
// another copy of the program may have removed the row and stored others under the same
// identifier since. When not stored, sets *error to a sentence for the user that names the
// file.
Outcome write(StoreConnection &connection, const QString &fileName, qint64 rowid,
              const std::array<QVariant, 4> &shown, int field, qint16 value, QString *error);

} // namespace CellWrite
