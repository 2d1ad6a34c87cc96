#pragma once

#include "core/progress.h"

#include <QString>

class QAbstractItemModel;
class QItemSelection;

// The selected cells of a grid as text to paste elsewhere: the captions of the selected
// columns, then every row that holds a selected cell, its cells separated by tabs, each line
// ended by a line feed. A cell of such a row that is not selected stays empty.
namespace GridCopy {

QString text(const QAbstractItemModel &model, const QItemSelection &selection,
             const Progress &progress = {});

} // namespace GridCopy
