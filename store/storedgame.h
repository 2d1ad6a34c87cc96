#pragma once

#include <QtGlobal>

#include <compare>

// One stored game: a row of Zreb as the program reads it (Kolo, Bijeli, Crni, System).
struct StoredGame
{
    int round = 0;
    int white = 0;
    int black = 0;
    int system = 0;
    friend auto operator<=>(const StoredGame &, const StoredGame &) = default;
};

// A stored game with the identifier of its row in the table.
struct StoredRecord
{
    qint64 rowid = 0;
    StoredGame game;
    friend auto operator<=>(const StoredRecord &, const StoredRecord &) = default;
};
