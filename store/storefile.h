#pragma once

#include "core/progress.h"

#include <QString>

#include <memory>

class StoreConnection;

// The store's one file, "data.mdb" in the program's folder: an SQLite database holding the
// table Zreb (Kolo, Bijeli, Crni, System). A file that is not such a database is reported
// and never changed.
namespace StoreFile {

QString fileName(); // "data.mdb"

// How long every connection opened from now on waits for another program's lock before a
// statement fails as busy: a few seconds, unless set otherwise here, as tests of the locks
// do, which need not wait as long as a user would.
void setBusyTimeout(int milliseconds);
QString pathIn(const QString &programFolder);

// What prepare() found.
enum class Preparation {
    Ready,
    // The file is there but is not this program's store, so a later try cannot find it ready.
    NotTheStore,
    // Busy, unreadable or not made: a later try may find it ready.
    NotReady,
};

// Creates the file with the table and its index when it is absent; checks that a present
// file is an SQLite database whose Zreb has the four fields. Never writes to a file that
// fails the check. When not ready, sets *error (unless null) to a sentence for the user that
// names the file.
Preparation prepare(const QString &path, QString *error);

std::unique_ptr<StoreConnection> open(const QString &path, QString *error);

// Adds the row counts (their tables, the triggers that keep them and the index they follow)
// to a prepared store that lacks them, counting what it holds, in one transaction, with
// progress; and counts them again where their figure of the rows left out no longer holds
// (RowCountSchema::uncountedRowsAgree). A store whose counts hold that far, or that this program
// may only read, is left as it is, its rows then found the plain way. On failure nothing is added
// and *error says why.
bool addRowCounts(const QString &path, const Progress &progress, QString *error);
// Counts the rows of a prepared store anew, as addRowCounts() adds them, also where the store
// has counts: for counts found wrong. A store this program may only read is left as it is.
bool recountRows(const QString &path, const Progress &progress, QString *error);

} // namespace StoreFile
