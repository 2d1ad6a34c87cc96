#pragma once

#include "core/progress.h"

#include <QString>

#include <functional>

class LegacyRows;
class Messages;

// Bringing an old Access-format "data.mdb" over into this program's store. The swap is made
// so that at every instant "data.mdb" is either the original or the complete new store, and
// the original is always kept: under its own name, or under a kept name beside the new store.
namespace LegacyConversion {

// The name the original is kept under: the first of "data-access.mdb", "data-access-2.mdb",
// "data-access-3.mdb", … that does not exist in the folder.
QString keptNameIn(const QString &programFolder);

enum class Outcome { converted, convertedByAnotherCopy, cancelled, failed };

// The conversion, reporting its progress to the callback handed in.
using Work = std::function<Outcome(const CancellableProgress &progress)>;
// Runs the work as the window's long work, with its progress and Cancel, and returns how it
// ended.
using LongWorkRunner = std::function<Outcome(const Work &work)>;

// For the draw window's load, before the store is prepared: when "data.mdb" in the folder
// is an Access-format file, asks whether to convert it and converts it on Yes, run by
// runLongWork (without one, with no progress shown). True when the store may now be prepared
// (no such file, or converted); false when it stays unavailable, the user having been told
// why (declined, cancelled, or the conversion failed and changed nothing).
bool offerIfNeeded(const QString &programFolder, Messages &messages,
                   const LongWorkRunner &runLongWork = {});

// Replaces "data.mdb" of the folder by a store of this program's format holding every row of
// source's table Zreb, in the file's order, written in one transaction, and keeps the
// original under the first free kept name, which *keptName receives. The new store is built
// under a name of its own and takes the old file's place only while "data.mdb" is still the
// very file that was read, under a lock that every copy of the program takes for it; when
// another copy has put its converted store there meanwhile, that one is kept. All or nothing:
// on failure *error says why (naming the row when a row does not convert), and the folder is
// as it was. progress hears of every row copied, of the rows the table counts, and is asked
// at least every tenth of a second while the reader is awaited; once it returns false the
// conversion stops and ends cancelled, leaving the folder as it was.
Outcome convert(const QString &programFolder, LegacyRows &source, QString *keptName, QString *error,
                const CancellableProgress &progress = {});

} // namespace LegacyConversion
