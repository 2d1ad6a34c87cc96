#include "windows/gridcopy.h"

#include "core/growingtext.h"
#include "store/zrebrowreader.h"
#include "windows/zrebgridmodel.h"

#include <QCoreApplication>
#include <QItemSelection>
#include <QLocale>

#include <algorithm>
#include <array>
#include <vector>

namespace GridCopy {

namespace {

constexpr int widest = 64;
// Rows between two reports of progress.
constexpr qint64 progressEvery = 4096;

quint64 columnsOf(const QItemSelectionRange &range)
{
    quint64 bits = 0;
    for (int column = std::max(0, range.left()); column <= std::min(range.right(), widest - 1);
         ++column)
        bits |= quint64(1) << column;
    return bits;
}

// Rows next to each other that have the same columns selected.
struct Stretch
{
    int first = 0;
    int count = 0;
    quint64 columns = 0;
};

// The selection as stretches of rows in the grid's order; a row that several ranges select
// has the columns of them all. Ranges are walked by their edges, never row by row, so a
// selection of millions of rows costs a few bytes a range.
std::vector<Stretch> stretchesOf(const QItemSelection &selection)
{
    struct Edge
    {
        int row;
        quint64 columns;
        bool opens;
    };
    std::vector<Edge> edges;
    for (const QItemSelectionRange &range : selection) {
        const quint64 columns = columnsOf(range);
        if (!range.isValid() || columns == 0)
            continue;
        edges.push_back({range.top(), columns, true});
        edges.push_back({range.bottom() + 1, columns, false});
    }
    std::sort(edges.begin(), edges.end(),
              [](const Edge &a, const Edge &b) { return a.row < b.row; });

    std::array<int, widest> covering{};
    std::vector<Stretch> stretches;
    for (std::size_t edge = 0; edge < edges.size();) {
        const int row = edges[edge].row;
        for (; edge < edges.size() && edges[edge].row == row; ++edge)
            for (int column = 0; column < widest; ++column)
                if (edges[edge].columns & (quint64(1) << column))
                    covering[std::size_t(column)] += edges[edge].opens ? 1 : -1;
        quint64 open = 0;
        for (int column = 0; column < widest; ++column)
            if (covering[std::size_t(column)] > 0)
                open |= quint64(1) << column;
        if (open == 0 || edge == edges.size())
            continue;
        const int end = edges[edge].row;
        if (!stretches.empty() && stretches.back().first + stretches.back().count == row &&
            stretches.back().columns == open)
            stretches.back().count += end - row;
        else
            stretches.push_back({row, end - row, open});
    }
    return stretches;
}

// The columns of a line: every column selected anywhere, and whether this stretch shows it.
struct LineColumn
{
    int column;
    bool shown;
};

std::vector<LineColumn> lineColumns(quint64 columns, quint64 shown)
{
    std::vector<LineColumn> line;
    for (int column = 0; column < widest; ++column)
        if (columns & (quint64(1) << column))
            line.push_back({column, (shown & (quint64(1) << column)) != 0});
    return line;
}

Outcome nothingCopied(Outcome outcome, QString *error, const QString &sentence)
{
    *error = sentence;
    return outcome;
}

} // namespace

Outcome text(ZrebGridModel &model, const QItemSelection &selection, QByteArray *copied,
             QString *error, const CancellableProgress &progress, qint64 limit)
{
    const std::vector<Stretch> stretches = stretchesOf(selection);
    quint64 columns = 0;
    qint64 total = 0;
    for (const Stretch &stretch : stretches) {
        columns |= stretch.columns;
        total += stretch.count;
    }
    if (stretches.empty()) {
        copied->clear();
        return Outcome::Copied;
    }

    GrowingText text;
    QByteArray captions;
    for (const LineColumn &caption : lineColumns(columns, columns))
        captions += (captions.isEmpty() ? "" : "\t") +
                    model.headerData(caption.column, Qt::Horizontal).toString().toUtf8();
    text.array() += captions + '\n';
    text.appended();

    ZrebRowReader reader(model.table(), model.source());
    qint64 done = 0;
    bool tooLarge = text.size() > limit;
    bool cancelled = false;
    for (const Stretch &stretch : stretches) {
        if (tooLarge)
            break;
        const std::vector<LineColumn> line = lineColumns(columns, stretch.columns);
        const qsizetype lineRoom = qsizetype(line.size()) * (ZrebRowReader::Row::wholeLength + 1);
        const auto addRow = [&](const ZrebRowReader::Row &row) {
            // Whole numbers are written straight into the text; a cell that holds anything
            // else is appended after what the line has so far.
            char *at = text.room(lineRoom);
            for (std::size_t cell = 0; cell < line.size(); ++cell) {
                if (cell > 0)
                    *at++ = '\t';
                if (!line[cell].shown)
                    continue;
                if (char *end = row.writeWhole(line[cell].column, at)) {
                    at = end;
                    continue;
                }
                text.endAt(at);
                row.appendText(line[cell].column, &text.array());
                text.appended();
                at = text.room(lineRoom);
            }
            *at++ = '\n';
            text.endAt(at);
            if (text.size() > limit) {
                tooLarge = true;
                return false;
            }
            if (progress && ++done % progressEvery == 0 && !progress(done, total)) {
                cancelled = true;
                return false;
            }
            return true;
        };
        // The rows are read by what identifies the ends the grid shows, never by position alone.
        const int last = stretch.first + stretch.count - 1;
        const ZrebRowReader::Shown shown{stretch.first, stretch.count,
                                         model.shownRow(stretch.first), model.shownRow(last)};
        QString problem;
        switch (reader.read(shown, addRow, &problem)) {
        case ZrebRowReader::Reading::Read:
            break;
        case ZrebRowReader::Reading::Failed:
            return nothingCopied(
                Outcome::Failed, error,
                problem + QCoreApplication::translate("GridCopy", " Nothing was copied."));
        case ZrebRowReader::Reading::Changed:
            if (reader.countsFoundWrong())
                model.leaveCountsAside();
            return nothingCopied(
                Outcome::Changed, error,
                QCoreApplication::translate("GridCopy",
                                            "The rows shown have changed in the database; press "
                                            "\"show all\" and select again."));
        }
        if (cancelled)
            return Outcome::Cancelled;
    }
    if (tooLarge)
        return nothingCopied(
            Outcome::TooLarge, error,
            QCoreApplication::translate(
                "GridCopy", "The selected rows make more than %1 of text, more than can be copied "
                            "at once, so nothing was copied. To keep a system's rounds in a file, "
                            "use \"Save text\".")
                .arg(QLocale::c().formattedDataSize(limit, 0, QLocale::DataSizeSIFormat)));
    *copied = text.take();
    return Outcome::Copied;
}

} // namespace GridCopy
