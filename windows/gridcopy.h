#pragma once

#include "core/progress.h"

#include <QByteArray>
#include <QString>

class QItemSelection;
class ZrebGridModel;

// The selected cells of the grid as text to paste elsewhere: the captions of the selected
// columns, then every row that holds a selected cell, its cells separated by tabs, each line
// ended by a line feed. A cell of such a row that is not selected stays empty. The rows are
// read from the store a page at a time and the text is made once, in UTF-8, so a copy of
// millions of rows takes about the memory of its text.
namespace GridCopy {

// The most text a copy makes: 1 GB, more than a clipboard is made to carry.
inline constexpr qint64 textLimit = 1'000'000'000;

enum class Outcome { Copied, Cancelled, TooLarge, Failed, Changed };

// The text of the cells selected in the model's grid, of the very rows it shows: where the
// store no longer holds them as shown, nothing is copied (Changed), and counts found wrong on
// the way are left aside by the model. The progress counts rows, and the copy stops, with
// nothing made, once it says so or the text would pass limit bytes. When Copied, *copied is the
// text; when too large, the rows could not be read or have changed, *error is a sentence for
// the user.
Outcome text(ZrebGridModel &model, const QItemSelection &selection, QByteArray *copied,
             QString *error, const CancellableProgress &progress = {}, qint64 limit = textLimit);

} // namespace GridCopy
