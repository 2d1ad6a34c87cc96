#pragma once

#include <QtGlobal>

// One stored game: its row in the table and its four fields.
struct ZrebRow
{
    qint64 rowid = 0;
    int kolo = 0;
    int bijeli = 0;
    int crni = 0;
    int system = 0;
};
