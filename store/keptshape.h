#pragma once

struct sqlite3;

// What the program keeps beside Zreb, the row counts' tables, their triggers and an index in
// display order, as one whole of a version of its own (see Schema::keptShapeInPlace).
namespace KeptShape {

// Whether the whole is there, in the current version; false also when it cannot be read.
bool inPlace(sqlite3 *db);

// Makes the whole anew, in the transaction open on db: the parts that are missing, every
// row counted again, the triggers as defined now and the version. False when the engine
// refused; its error is then on db.
bool make(sqlite3 *db);

// Makes Zreb in an empty file, then the whole beside it, in the transaction open on db.
bool makeNewStore(sqlite3 *db);

} // namespace KeptShape
