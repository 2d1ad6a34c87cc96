#include "print/scheduledocument.h"

#include "core/schedule.h"
#include "print/crosstable.h"
#include "print/crosstablepage.h"
#include "print/numberrun.h"
#include "print/pagemetrics.h"
#include "print/roundflow.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace {

const QColor headerShade(225, 225, 225);
const QColor alternateShade(243, 243, 243);

RoundFlow flowFor(const Schedule &schedule, const PageMetrics &metrics)
{
    return RoundFlow(schedule.rounds(), schedule.gamesPerRound(), metrics.columns,
                     metrics.rowsPerColumn, metrics.rowsOnFirstPage);
}

// Draws the pages of one document in order, a page at a time.
class PageMaker
{
public:
    PageMaker(QPainter &painter, QPagedPaintDevice &device, const PageMetrics &metrics,
              const Schedule &schedule, int pages)
        : m_painter(painter), m_device(device), m_metrics(metrics), m_schedule(schedule),
          m_pages(pages), m_numbers(metrics.numberFont)
    {
        m_rule.setWidthF(metrics.rowHeight / 24);
    }

    // Starts page (0-based): a new sheet unless it is the first one drawn.
    bool startPage(int page)
    {
        if (m_drawnAny && !m_device.newPage())
            return false;
        m_drawnAny = true;
        m_page = page;
        if (page == 0) {
            m_painter.setFont(m_metrics.titleFont);
            m_painter.drawText(QRectF(0, 0, m_metrics.width, m_metrics.titleHeight),
                               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                               QStringLiteral("Round-robin schedule for %1 competitors")
                                   .arg(m_schedule.competitors()));
        }
        return true;
    }

    // Ends the page that was started: its numbers and its footer.
    void finishPage()
    {
        m_numbers.draw(m_painter);
        m_painter.setFont(m_metrics.bodyFont);
        m_painter.drawText(QRectF(0, m_metrics.height - m_metrics.footerHeight, m_metrics.width,
                                  m_metrics.footerHeight),
                           Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                           QStringLiteral("page %1 of %2").arg(m_page + 1).arg(m_pages));
    }

    void drawPiece(const RoundFlow::Piece &piece)
    {
        const qreal left = m_metrics.columnLeft(piece.column);
        const qreal top = m_metrics.rowTop(piece.page, piece.topRow);
        const qreal row = m_metrics.rowHeight;
        const qreal cell = m_metrics.cellWidth;

        m_painter.setFont(m_metrics.headingFont);
        const QString heading = piece.continued
                                    ? QStringLiteral("Round %1 (continued)").arg(piece.round)
                                    : QStringLiteral("Round %1").arg(piece.round);
        m_painter.drawText(QRectF(left, top, m_metrics.width - left, 2 * row),
                           Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, heading);

        const qreal headerTop = top + 2 * row;
        m_painter.fillRect(QRectF(left, headerTop, m_metrics.tableWidth, row), headerShade);
        m_painter.setFont(m_metrics.headerFont);
        static const QString captions[] = {QStringLiteral("Board"), QStringLiteral("White"),
                                           QStringLiteral("Black")};
        for (int c = 0; c < 3; ++c)
            m_painter.drawText(QRectF(left + c * cell, headerTop, cell, row),
                               Qt::AlignCenter | Qt::TextSingleLine, captions[c]);

        const qreal gamesTop = headerTop + row;
        for (int i = 1; i < piece.games; i += 2)
            m_painter.fillRect(QRectF(left, gamesTop + i * row, m_metrics.tableWidth, row),
                               alternateShade);
        for (int i = 0; i < piece.games; ++i) {
            const int board = piece.firstGame + i;
            const Game game = m_schedule.game(piece.round, board);
            const qreal baseline = m_metrics.baselineIn(gamesTop + i * row);
            const qreal right = left + cell - m_metrics.cellPadding;
            m_numbers.add(board + 1, right, baseline);
            m_numbers.add(game.white, right + cell, baseline);
            m_numbers.add(game.black, right + 2 * cell, baseline);
        }

        // The table's frame and the lines between its cells.
        m_painter.setPen(m_rule);
        const qreal bottom = gamesTop + piece.games * row;
        m_painter.drawRect(QRectF(left, headerTop, m_metrics.tableWidth, bottom - headerTop));
        m_painter.drawLine(QPointF(left, gamesTop), QPointF(left + m_metrics.tableWidth, gamesTop));
        for (int c = 1; c < 3; ++c)
            m_painter.drawLine(QPointF(left + c * cell, headerTop),
                               QPointF(left + c * cell, bottom));
        m_painter.setPen(QPen());
    }

private:
    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    const PageMetrics &m_metrics;
    const Schedule &m_schedule;
    int m_pages;
    NumberRun m_numbers;
    QPen m_rule;
    bool m_drawnAny = false;
    int m_page = 0;
};

ScheduleDocument::Outcome fail(QString *problem, const QString &reason)
{
    if (problem)
        *problem = reason;
    return ScheduleDocument::Outcome::Failed;
}

} // namespace

ScheduleDocument::ScheduleDocument(int competitors) : m_competitors(competitors) {}

QString ScheduleDocument::title() const
{
    return QStringLiteral("Round-robin schedule for %1 competitors").arg(m_competitors);
}

bool ScheduleDocument::hasCrossTable() const
{
    return m_competitors <= CrossTable::largestCompetitors;
}

int ScheduleDocument::pageCount(const QPaintDevice &device) const
{
    const PageMetrics metrics(device);
    return flowFor(Schedule(m_competitors), metrics).pageCount() + (hasCrossTable() ? 1 : 0);
}

ScheduleDocument::Outcome ScheduleDocument::paint(QPagedPaintDevice &device,
                                                  const CancellableProgress &progress,
                                                  QString *problem, int firstPage,
                                                  int lastPage) const
{
    const Schedule schedule(m_competitors);
    const PageMetrics metrics(device);
    const RoundFlow flow = flowFor(schedule, metrics);
    if (!flow.fits())
        return fail(problem, QStringLiteral("the page is too small for the tables of the rounds"));
    const int roundPages = flow.pageCount();
    const int pages = roundPages + (hasCrossTable() ? 1 : 0);
    const int first = std::max(1, firstPage) - 1;
    const int last = (lastPage <= 0 ? pages : std::min(lastPage, pages)) - 1;

    QPainter painter;
    if (!painter.begin(&device))
        return fail(problem, QStringLiteral("the pages could not be started"));
    PageMaker maker(painter, device, metrics, schedule, pages);
    if (!NumberRun(metrics.numberFont).isValid())
        return fail(problem, QStringLiteral("no font with digits was found"));

    const qint64 total = qint64(schedule.rounds()) * schedule.gamesPerRound();
    qint64 done = 0;
    int page = -1;
    bool stopped = false;
    bool broken = false;
    flow.walk([&](const RoundFlow::Piece &piece) {
        if (piece.page > last)
            return false;
        if (piece.page != page) {
            if (page >= first) {
                maker.finishPage();
                if (progress && !progress(done, total)) {
                    stopped = true;
                    return false;
                }
            }
            page = piece.page;
            if (page >= first && !maker.startPage(page)) {
                broken = true;
                return false;
            }
        }
        done += piece.games;
        if (page >= first)
            maker.drawPiece(piece);
        return true;
    });
    if (!stopped && !broken && page >= first && page <= last)
        maker.finishPage();
    if (!stopped && !broken && hasCrossTable() && roundPages >= first && roundPages <= last) {
        if (!maker.startPage(roundPages))
            broken = true;
        else {
            CrossTablePage::draw(painter, metrics, CrossTable(schedule));
            maker.finishPage();
        }
    }
    if (!stopped && !broken && progress && !progress(total, total))
        stopped = true;
    painter.end();
    if (broken)
        return fail(problem, QStringLiteral("a new page could not be started"));
    return stopped ? Outcome::Cancelled : Outcome::Made;
}
