#pragma once

#include <QString>

#include <array>
#include <vector>

struct sqlite3;

// A bare SQLite connection to a store file, set up as the store's own (WAL, synchronous=FULL,
// a busy timeout), that saves and deletes a system by the tightest program for what the
// program leaves in the file: the same rows stored or removed and the same row counts, in one
// transaction each, committed on the disk. Its page cache holds a whole transaction of the
// largest system, and it inserts many rows to a statement. It may stay open from one
// command to the next, as a program that keeps its connection would.
class BareStoreConnection
{
public:
    explicit BareStoreConnection(const QString &path);
    ~BareStoreConnection();
    BareStoreConnection(const BareStoreConnection &) = delete;
    BareStoreConnection &operator=(const BareStoreConnection &) = delete;

    // Inserts rows, Kolo, Bijeli, Crni, as system, with their counts.
    void insert(int system, const std::vector<std::array<int, 3>> &rows);
    // Deletes the rows of system with their counts; it knows they are all counted.
    void remove(int system);

private:
    sqlite3 *m_db = nullptr;
};
