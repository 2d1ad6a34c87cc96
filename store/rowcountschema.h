#pragma once

class StoreConnection;

// The schema the program keeps beside Zreb: the row counts' tables, their triggers and an
// index in display order, versioned together by the file's user_version (see
// Schema::rowCountSchemaIsCurrent).
namespace RowCountSchema {

// Whether every part of it is there, in the current version; false also when it cannot be
// read.
bool isCurrent(StoreConnection &connection);

// Whether the figure of the rows left out of the counts holds, counting them where it says
// some are; false also when it cannot be read. The triggers keep it, but they never hear of
// a row another program replaces, or deletes with them off.
bool uncountedRowsAgree(StoreConnection &connection);

// What the rows' fields are known to hold: whatever another program put there, which is
// looked at before the rows are counted, or the whole numbers alone of a table the program
// filled itself from checked numbers, which need no look.
enum class Fields { asFound, wholeNumbers };

// Makes the schema anew, in the transaction open on the connection: the parts that are
// missing, every row counted again, the triggers as defined now and the version. False when
// the engine refused; the connection's problem() says why.
bool make(StoreConnection &connection, Fields fields = Fields::asFound);

// Makes Zreb in an empty file, then the schema beside it, in the transaction open on it.
bool makeNewStore(StoreConnection &connection);

} // namespace RowCountSchema
