#include "windows/gridcopy.h"

#include <QAbstractItemModel>
#include <QItemSelection>

#include <algorithm>
#include <vector>

namespace GridCopy {

namespace {

// One selected row and, as bits, its selected columns.
struct SelectedRow
{
    int row;
    quint64 columns;
};

} // namespace

QString text(const QAbstractItemModel &model, const QItemSelection &selection,
             const Progress &progress)
{
    // The ranges are walked row by row, never cell by cell into indexes: a selection of a
    // million rows costs a few bytes a row.
    constexpr int widest = 64;
    std::vector<SelectedRow> rows;
    quint64 columns = 0;
    for (const QItemSelectionRange &range : selection) {
        quint64 bits = 0;
        for (int column = range.left(); column <= std::min(range.right(), widest - 1); ++column)
            bits |= quint64(1) << column;
        columns |= bits;
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back({row, bits});
    }
    if (rows.empty())
        return QString();
    std::sort(rows.begin(), rows.end(),
              [](const SelectedRow &a, const SelectedRow &b) { return a.row < b.row; });

    QString out;
    const auto line = [&](const auto &cell, quint64 shown) {
        bool first = true;
        for (int column = 0; column < widest; ++column) {
            if (!(columns & (quint64(1) << column)))
                continue;
            if (!first)
                out += QLatin1Char('\t');
            first = false;
            if (shown & (quint64(1) << column))
                out += cell(column);
        }
        out += QLatin1Char('\n');
    };
    line([&](int column) { return model.headerData(column, Qt::Horizontal).toString(); }, columns);
    const qint64 total = qint64(rows.size());
    qint64 written = 0;
    for (std::size_t i = 0; i < rows.size();) {
        const int row = rows[i].row;
        quint64 shown = 0;
        for (; i < rows.size() && rows[i].row == row; ++i)
            shown |= rows[i].columns;
        line([&](int column) { return model.index(row, column).data().toString(); }, shown);
        if (progress && ++written % 4096 == 0)
            progress(qint64(i), total);
    }
    return out;
}

} // namespace GridCopy
