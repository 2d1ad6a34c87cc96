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

// Inserts rows as system with their counts on a BareStoreConnection of its own, opened and
// closed again.
void bareInsert(const QString &path, int system, const std::vector<std::array<int, 3>> &rows);
// Deletes the rows of system with their counts likewise.
void bareDelete(const QString &path, int system);
