#include "sqlitecheck.h"

#include <QtGlobal>

#include <sqlite3.h>

void checkSqlite(int result, sqlite3 *db, const char *what)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        qFatal("%s: %s", what, sqlite3_errmsg(db));
}
