#pragma once

#include <QString>

#include <array>
#include <vector>

// The bare SQLite side of the store benchmarks: store files made as the program makes them,
// and the same saving and deleting done straight through the SQLite C API, as their floor:
// the same rows stored or removed and the same row counts left, by the tightest program.

// Removes a store file with its write-ahead log and shared memory.
void removeStore(const QString &path);
// A fresh, empty store file named name in the scratch folder, with the table and its index.
QString freshStore(const QString &name);
// Copies a store file and puts the copy on the disk, so no timed commit flushes it.
void copyDurably(const QString &from, const QString &to);

// The rows of a system, Kolo, Bijeli, Crni, made before a bare insert is timed.
std::vector<std::array<int, 3>> rowsOf(int competitors);

// Inserts rows as system in one transaction on a connection set up as the store's own (WAL,
// synchronous=FULL, a busy timeout), with their counts.
void bareInsert(const QString &path, int system, const std::vector<std::array<int, 3>> &rows);
// Deletes the rows of system on such a connection, with their counts; the floor knows they
// are all counted.
void bareDelete(const QString &path, int system);
