#include "print/scheduledocument.h"

#include "core/livestandings.h"
#include "core/namelimit.h"
#include "core/resulttexts.h"
#include "core/tournamentrounds.h"
#include "print/captionrun.h"
#include "print/crosstable.h"
#include "print/crosstablepage.h"
#include "print/crosstablescores.h"
#include "print/namerun.h"
#include "print/numberrun.h"
#include "print/pagemetrics.h"
#include "print/pagepart.h"
#include "print/printedwords.h"
#include "print/roundflow.h"
#include "print/standingspages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>

#include <vector>

namespace {

const QColor headerShade(225, 225, 225);
const QColor alternateShade(243, 243, 243);
// A noticeboard's rounds are read from a few steps away.
constexpr qreal noticeboardType = 2;

// The rounds a document draws: its choice within the tournament's rounds.
struct ChosenRounds
{
    ChosenRounds(int competitors, const TournamentPlan &plan, const RoundChoice &choice)
        : rounds(plan.table, competitors, plan.cycles), first(choice.first()),
          last(choice.lastIn(rounds.rounds()))
    {
    }

    int count() const { return std::max(0, last - first + 1); }
    qint64 games() const { return qint64(count()) * rounds.boards(); }
    // Whether a line under each round names the one who sits it out.
    bool withByes() const { return rounds.competitors() % 2 == 1; }

    TournamentRounds rounds;
    int first;
    int last;
};

// When round is played, in the user's words: its date, and the time if set; empty without.
QString whenPlayed(const TournamentPlan &plan, int round)
{
    const QDate date = plan.dateOf(round);
    if (!date.isValid())
        return {};
    const QLocale locale = QLocale::system();
    QString when = locale.toString(date, QLocale::ShortFormat);
    if (plan.startTime.isValid())
        when += u' ' + locale.toString(plan.startTime, QLocale::ShortFormat);
    return when;
}

QString headingOf(const TournamentPlan &plan, int round)
{
    const QString when = whenPlayed(plan, round);
    return when.isEmpty() ? PrintedWords::round(round) : PrintedWords::datedRound(round, when);
}

// The tournament's days and venue for the head of the first page; empty when it has neither.
QString detailsOf(const TournamentPlan &plan, int rounds)
{
    const QLocale locale = QLocale::system();
    const QDate first = plan.dateOf(1);
    const QDate last = plan.dateOf(rounds);
    QString period;
    if (first.isValid() && last.isValid() && first != last)
        period = PrintedWords::period(locale.toString(first, QLocale::ShortFormat),
                                      locale.toString(last, QLocale::ShortFormat));
    else if (first.isValid() || last.isValid())
        period = locale.toString(first.isValid() ? first : last, QLocale::ShortFormat);
    const QString venue = plan.venue.trimmed();
    if (period.isEmpty() || venue.isEmpty())
        return period.isEmpty() ? venue : period;
    return PrintedWords::periodAndVenue(period, venue);
}

PageStyle styleOf(const TournamentPlan &plan, const RoundChoice &choice, const ChosenRounds &chosen,
                  bool withResults)
{
    PageStyle style;
    style.withResults = withResults;
    style.typeScale = choice.onePerPage() ? noticeboardType : 1;
    // The first and last rounds' headings stand for all: their dates have as many digits as
    // any between in a numeric format.
    if (chosen.count() > 0) {
        const QString first = headingOf(plan, chosen.first);
        const QString last = headingOf(plan, chosen.last);
        style.widestHeading = first.size() > last.size() ? first : last;
    }
    style.withDetails = !detailsOf(plan, chosen.rounds.rounds()).isEmpty();
    return style;
}

RoundFlow flowFor(const ChosenRounds &chosen, const RoundChoice &choice, const PageMetrics &metrics)
{
    return RoundFlow(chosen.count(), chosen.rounds.boards(), metrics.columns, metrics.rowsPerColumn,
                     metrics.rowsOnFirstPage, chosen.withByes() ? 1 : 0, choice.onePerPage());
}

// Draws the pages of one document in order, a page at a time.
class PageMaker
{
public:
    PageMaker(QPainter &painter, QPagedPaintDevice &device, const PageMetrics &metrics,
              const ChosenRounds &chosen, const CompetitorNames &names, const TournamentPlan &plan,
              int pages, const ResultTable *results)
        : m_painter(painter), m_device(device), m_metrics(metrics), m_chosen(chosen), m_plan(plan),
          m_tournament(names.tournament()), m_details(detailsOf(plan, chosen.rounds.rounds())),
          m_pages(pages), m_numbers(metrics.numberFont),
          m_names(metrics, names, chosen.rounds.competitors(), device),
          m_captions(metrics.headerFont, device), m_shownNames(names),
          m_withNames(metrics.nameWidth > 0), m_results(results), m_structure(PagePart::of(device))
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
        if (page == 0)
            drawHead();
        return true;
    }

    // Ends the page that was started: its numbers and its footer, at the foot of a page of
    // metrics (the one of the rounds unless given).
    void finishPage(const PageMetrics *on = nullptr)
    {
        const PageMetrics &metrics = on ? *on : m_metrics;
        m_numbers.draw(m_painter);
        m_names.draw(m_painter);
        m_painter.setFont(metrics.bodyFont);
        m_painter.drawText(
            QRectF(0, metrics.height - metrics.footerHeight, metrics.width, metrics.footerHeight),
            Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
            PrintedWords::page(m_page + 1, m_pages));
    }

    void drawPiece(const RoundFlow::Piece &piece)
    {
        const int round = m_chosen.first + piece.round - 1;
        const qreal left = m_metrics.columnLeft(piece.column);
        const qreal top = m_metrics.rowTop(piece.page, piece.topRow);
        const qreal row = m_metrics.rowHeight;
        const qreal cell = m_metrics.cellWidth;
        const qreal player = m_metrics.playerWidth;

        m_painter.setFont(m_metrics.headingFont);
        const QString heading = piece.continued
                                    ? PrintedWords::continuedRound(QString::number(round))
                                    : headingOf(m_plan, round);
        {
            const PagePart part(m_structure, PageStructure::Part::Heading);
            m_painter.drawText(QRectF(left, top, m_metrics.width - left, 2 * row),
                               Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, heading);
        }

        const PagePart table(m_structure, PageStructure::Part::Table);
        const qreal headerTop = top + 2 * row;
        m_painter.fillRect(QRectF(left, headerTop, m_metrics.tableWidth, row), headerShade);
        const qreal gamesTop = headerTop + row;
        // Every other row shaded, in one go: a column holds hundreds.
        m_shades.resize(0);
        for (int i = 1; i < piece.games; i += 2)
            m_shades.append(QRectF(left, gamesTop + i * row, m_metrics.tableWidth, row));
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(alternateShade);
        m_painter.drawRects(m_shades);
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(QPen());
        drawHeaderRow(left, headerTop);

        const qreal resultLeft = left + cell + 2 * player;
        if (m_results)
            m_painter.setFont(m_metrics.bodyFont);
        const std::vector<Game> &games = gamesOf(round);
        for (int i = 0; i < piece.games; ++i) {
            const PagePart gameRow(m_structure, PageStructure::Part::Row);
            const int board = piece.firstGame + i;
            const Game &game = games[std::size_t(board)];
            const qreal baseline = m_metrics.baselineIn(gamesTop + i * row);
            {
                const PagePart part(m_structure, PageStructure::Part::Cell);
                m_numbers.add(board + 1, left + cell - m_metrics.cellPadding, baseline);
                drawCellOnStructure();
            }
            addPlayer(game.white, left + cell, baseline);
            addPlayer(game.black, left + cell + player, baseline);
            if (m_results) {
                const PagePart part(m_structure, PageStructure::Part::Cell);
                m_painter.drawText(
                    QRectF(resultLeft, gamesTop + i * row, m_metrics.resultWidth, row),
                    Qt::AlignCenter | Qt::TextSingleLine,
                    ResultTexts::shown(m_results->result(round, board + 1)));
            }
        }

        // The table's frame and the lines between its cells.
        m_painter.setPen(m_rule);
        const qreal bottom = gamesTop + piece.games * row;
        m_painter.drawRect(QRectF(left, headerTop, m_metrics.tableWidth, bottom - headerTop));
        m_painter.drawLine(QPointF(left, gamesTop), QPointF(left + m_metrics.tableWidth, gamesTop));
        for (int c = 0; c < (m_results ? 3 : 2); ++c)
            m_painter.drawLine(QPointF(left + cell + c * player, headerTop),
                               QPointF(left + cell + c * player, bottom));
        m_painter.setPen(QPen());

        if (m_chosen.withByes() && piece.firstGame + piece.games == m_chosen.rounds.boards())
            drawBye(round, left, bottom);
    }

private:
    // The captions over a round's games: Board, White, Black and, with results, Result.
    void drawHeaderRow(qreal left, qreal top)
    {
        const PagePart headerRow(m_structure, PageStructure::Part::Row);
        const qreal row = m_metrics.rowHeight;
        const qreal cell = m_metrics.cellWidth;
        const qreal player = m_metrics.playerWidth;
        const auto caption = [&](qreal x, qreal width, const QString &text) {
            const PagePart part(m_structure, PageStructure::Part::HeaderCell);
            m_captions.drawCentred(m_painter, QRectF(x, top, width, row), text);
        };
        caption(left, cell, PrintedWords::board());
        caption(left + cell, player, PrintedWords::white());
        caption(left + cell + player, player, PrintedWords::black());
        if (m_results)
            caption(left + cell + 2 * player, m_metrics.resultWidth, PrintedWords::result());
    }

    // On a device that records the page's structure, a cell's numbers and names are drawn
    // within the cell; elsewhere a page's are gathered and drawn at once when it ends.
    void drawCellOnStructure()
    {
        if (!m_structure)
            return;
        m_numbers.draw(m_painter);
        m_names.draw(m_painter);
    }

    // The head of the first page: the tournament, its days and venue, and the title.
    void drawHead()
    {
        const qreal width = m_metrics.width;
        qreal top = 0;
        if (!m_tournament.isEmpty()) {
            const PagePart part(m_structure, PageStructure::Part::Title);
            m_painter.setFont(m_metrics.titleFont);
            drawOwnText(QRectF(0, top, width, m_metrics.tournamentHeight), m_tournament,
                        m_metrics.titleFont);
            top += m_metrics.tournamentHeight;
        }
        if (m_metrics.detailsHeight > 0) {
            const PagePart part(m_structure, PageStructure::Part::Paragraph);
            m_painter.setFont(m_metrics.headingFont);
            drawOwnText(QRectF(0, top, width, m_metrics.detailsHeight), m_details,
                        m_metrics.headingFont);
            top += m_metrics.detailsHeight;
        }
        const PagePart part(m_structure, PageStructure::Part::Title);
        m_painter.setFont(m_metrics.titleFont);
        m_painter.drawText(QRectF(0, top, width, m_metrics.titleHeight),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                           PrintedWords::title(m_chosen.rounds.competitors()));
    }

    // The user's text on a line of its own, in its own writing direction, cut short to it.
    void drawOwnText(const QRectF &box, const QString &text, const QFont &font)
    {
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignBottom);
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        const QFontMetricsF metrics(font, &m_device);
        m_painter.drawText(box, metrics.elidedText(text, Qt::ElideRight, box.width()), option);
    }

    // "Bye: 4 Dan Ray" on the row under the round's table.
    void drawBye(int round, qreal left, qreal top)
    {
        const int sitsOut = m_chosen.rounds.bye(round);
        if (sitsOut == 0)
            return;
        const QString name = m_shownNames.nameOf(sitsOut);
        const QString who =
            name.isEmpty() ? QString::number(sitsOut) : QString::number(sitsOut) + u' ' + name;
        const PagePart part(m_structure, PageStructure::Part::Paragraph);
        m_painter.setFont(m_metrics.bodyFont);
        const QRectF box(left + m_metrics.cellPadding, top, m_metrics.tableWidth,
                         m_metrics.rowHeight);
        drawOwnText(box, PrintedWords::bye(who), m_metrics.bodyFont);
    }

    // The games of round on its boards, walked once for all the pieces it is drawn in.
    const std::vector<Game> &gamesOf(int round)
    {
        if (m_gamesRound != round) {
            m_games.clear();
            m_games.reserve(std::size_t(m_chosen.rounds.boards()));
            m_chosen.rounds.forEachGame(round, [this](int, int white, int black) {
                m_games.push_back({qint16(white), qint16(black)});
            });
            m_gamesRound = round;
        }
        return m_games;
    }

    // A competitor in the cell that starts at left: the number at the cell's right without
    // names; with them the number in a slot of its own and the name after it.
    void addPlayer(int competitor, qreal left, qreal baseline)
    {
        const PagePart part(m_structure, PageStructure::Part::Cell);
        const qreal padding = m_metrics.cellPadding;
        if (!m_withNames) {
            m_numbers.add(competitor, left + m_metrics.playerWidth - padding, baseline);
        } else {
            m_numbers.add(competitor, left + padding + m_metrics.numberWidth, baseline);
            m_names.add(competitor, left + 2 * padding + m_metrics.numberWidth, baseline);
        }
        drawCellOnStructure();
    }

    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    const PageMetrics &m_metrics;
    const ChosenRounds &m_chosen;
    const TournamentPlan &m_plan;
    QString m_tournament;
    QString m_details;
    int m_pages;
    NumberRun m_numbers;
    NameRun m_names;
    CaptionRun m_captions;
    const CompetitorNames &m_shownNames;
    bool m_withNames;
    const ResultTable *m_results;
    // Where the device records what the page is made of; none on paper.
    PageStructure *m_structure;
    QPen m_rule;
    QList<QRectF> m_shades; // kept from column to column
    bool m_drawnAny = false;
    int m_page = 0;
    int m_gamesRound = 0;
    std::vector<Game> m_games;
};

// The names as paper shows them: each within the name limit.
CompetitorNames fitted(const CompetitorNames &names)
{
    QStringList shown;
    shown.reserve(names.count());
    for (const QString &name : names.names())
        shown << NameLimit::fitted(name);
    return CompetitorNames(NameLimit::fitted(names.tournament()), shown);
}

// The page metrics of a document: while its names are measured, progress hears that none of
// the games are drawn yet.
PageMetrics metricsOf(const QPaintDevice &device, const CompetitorNames &names,
                      const ChosenRounds &chosen, const PageStyle &style,
                      const CancellableProgress &progress)
{
    const qint64 total = chosen.games();
    return PageMetrics(
        device, names, chosen.rounds.competitors(), [&] { return !progress || progress(0, total); },
        style);
}

ScheduleDocument::Outcome fail(QString *problem, const QString &reason)
{
    if (problem)
        *problem = reason;
    return ScheduleDocument::Outcome::Failed;
}

// Keeps a device's orientation across a drawing that turns the crosstable's page on its side,
// so that the next drawing on it (a preview's, say) starts as this one did.
class OrientationKept
{
public:
    explicit OrientationKept(QPagedPaintDevice &device)
        : m_device(device), m_orientation(device.pageLayout().orientation())
    {
    }
    ~OrientationKept() { m_device.setPageOrientation(m_orientation); }
    OrientationKept(const OrientationKept &) = delete;
    OrientationKept &operator=(const OrientationKept &) = delete;

private:
    QPagedPaintDevice &m_device;
    QPageLayout::Orientation m_orientation;
};

} // namespace

ScheduleDocument::ScheduleDocument(int competitors, const CompetitorNames &names,
                                   const TournamentPlan &plan, const RoundChoice &choice,
                                   std::optional<ResultTable> results)
    : m_competitors(competitors), m_names(fitted(names)), m_plan(plan), m_choice(choice),
      m_results(std::move(results))
{
}

QString ScheduleDocument::title() const
{
    return PrintedWords::title(m_competitors);
}

int ScheduleDocument::standingsPagesOn(const PageMetrics &metrics) const
{
    return m_results ? StandingsPages(metrics, m_competitors).pageCount() : 0;
}

bool ScheduleDocument::hasCrossTable() const
{
    return m_choice.isWhole() && m_competitors <= CrossTable::largestCompetitors;
}

std::optional<int> ScheduleDocument::pageCount(const QPaintDevice &device,
                                               const CancellableProgress &progress) const
{
    const ChosenRounds chosen(m_competitors, m_plan, m_choice);
    const PageMetrics metrics =
        metricsOf(device, m_names, chosen, styleOf(m_plan, m_choice, chosen, m_results.has_value()),
                  progress);
    if (!metrics.complete)
        return std::nullopt;
    return flowFor(chosen, m_choice, metrics).pageCount() + standingsPagesOn(metrics) +
           (hasCrossTable() ? 1 : 0);
}

ScheduleDocument::Outcome ScheduleDocument::paint(QPagedPaintDevice &device,
                                                  const CancellableProgress &progress,
                                                  QString *problem, int firstPage,
                                                  int lastPage) const
{
    const ChosenRounds chosen(m_competitors, m_plan, m_choice);
    const PageMetrics metrics =
        metricsOf(device, m_names, chosen, styleOf(m_plan, m_choice, chosen, m_results.has_value()),
                  progress);
    if (!metrics.complete)
        return Outcome::Cancelled;
    const RoundFlow flow = flowFor(chosen, m_choice, metrics);
    if (!flow.fits())
        return fail(problem,
                    QCoreApplication::translate(
                        "ScheduleDocument", "the page is too small for the tables of the rounds"));
    const int roundPages = flow.pageCount();
    const StandingsPages standingsPages(metrics, m_competitors);
    const int standingsCount = standingsPagesOn(metrics);
    const int tablePage = roundPages + standingsCount;
    const int pages = tablePage + (hasCrossTable() ? 1 : 0);
    const int first = std::max(1, firstPage) - 1;
    const int last = (lastPage <= 0 ? pages : std::min(lastPage, pages)) - 1;

    std::optional<CrossTable> table;
    bool landscapeTable = false;
    if (hasCrossTable()) {
        table.emplace(chosen.rounds);
        landscapeTable = CrossTablePage::needsLandscape(metrics, *table);
    }
    const OrientationKept kept(device);
    // A crosstable drawn alone starts the drawing on its side: a page's layout can change only
    // before it is begun.
    const bool tableAlone = table && first == tablePage;
    if (tableAlone && landscapeTable)
        device.setPageOrientation(QPageLayout::Landscape);

    QPainter painter;
    if (!painter.begin(&device))
        return fail(problem, QCoreApplication::translate("ScheduleDocument",
                                                         "the pages could not be started"));
    PageMaker maker(painter, device, metrics, chosen, m_names, m_plan, pages,
                    m_results ? &*m_results : nullptr);
    if (!NumberRun(metrics.numberFont).isValid())
        return fail(problem, QCoreApplication::translate("ScheduleDocument",
                                                         "no font with digits was found"));

    const qint64 total = chosen.games();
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
    // The standings of the results, counted once for their pages and the crosstable's.
    std::optional<LiveStandings> standings;
    const auto standingsRows = [&]() -> const std::vector<StandingsRow> & {
        if (!standings)
            standings.emplace(chosen.rounds, *m_results, m_plan.points, m_plan.tieBreaks);
        return standings->rows();
    };
    for (int sheet = std::max(first, roundPages); sheet <= std::min(last, tablePage - 1); ++sheet) {
        if (stopped || broken)
            break;
        if (!maker.startPage(sheet)) {
            broken = true;
            break;
        }
        standingsPages.draw(painter, sheet - roundPages, standingsRows(), m_plan.tieBreaks,
                            m_names);
        maker.finishPage();
    }
    if (!stopped && !broken && table && tablePage >= first && tablePage <= last) {
        if (landscapeTable && !tableAlone)
            device.setPageOrientation(QPageLayout::Landscape);
        if (!maker.startPage(tablePage)) {
            broken = true;
        } else {
            PageMetrics turned = metrics;
            turned.width = device.width();
            turned.height = device.height();
            std::optional<CrossTableScores> scores;
            if (m_results)
                scores.emplace(chosen.rounds, *m_results, standingsRows(), m_plan.tieBreaks);
            CrossTablePage::draw(painter, turned, *table, m_names, scores ? &*scores : nullptr);
            maker.finishPage(&turned);
        }
    }
    if (!stopped && !broken && progress && !progress(total, total))
        stopped = true;
    painter.end();
    if (broken)
        return fail(problem, QCoreApplication::translate("ScheduleDocument",
                                                         "a new page could not be started"));
    return stopped ? Outcome::Cancelled : Outcome::Made;
}
