#include "formats/settingslines.h"

#include "core/competitorlist.h"
#include "core/namelimit.h"
#include "core/plandates.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace SettingsLines {

namespace {

// The words of the file: its own, never translated, so a file reads the same in any language.
const QString titleKey = QStringLiteral("Tournament");
const QString tableKey = QStringLiteral("Pairing table");
const QString cyclesKey = QStringLiteral("Cycles");
const QString firstDateKey = QStringLiteral("First round");
const QString startTimeKey = QStringLiteral("Start time");
const QString daysKey = QStringLiteral("Days between rounds");
const QString roundKey = QStringLiteral("Round");
const QString venueKey = QStringLiteral("Venue");
const QString winKey = QStringLiteral("Points for a win");
const QString drawKey = QStringLiteral("Points for a draw");
const QString tieBreaksKey = QStringLiteral("Tie-breaks");

const std::array<std::pair<PairingTable, QString>, 2> tables{{
    {PairingTable::asListed, QStringLiteral("As listed")},
    {PairingTable::fideBerger, QStringLiteral("FIDE Berger tables")},
}};

const std::array<std::pair<TieBreak, QString>, 4> tieBreakWords{{
    {TieBreak::directEncounter, QStringLiteral("direct encounter")},
    {TieBreak::sonnebornBerger, QStringLiteral("Sonneborn-Berger")},
    {TieBreak::wins, QStringLiteral("wins")},
    {TieBreak::koya, QStringLiteral("Koya")},
}};

const QString listSeparator = QStringLiteral(", ");

template <typename Value, std::size_t size>
QString wordOf(const std::array<std::pair<Value, QString>, size> &words, Value value)
{
    for (const auto &[known, word] : words)
        if (known == value)
            return word;
    return QString();
}

template <typename Value, std::size_t size>
bool valueOf(const std::array<std::pair<Value, QString>, size> &words, const QString &word,
             Value *value)
{
    for (const auto &[known, known_word] : words)
        if (known_word == word) {
            *value = known;
            return true;
        }
    return false;
}

// Half-points as a person writes points: "1", "0.5", "3".
QString pointsText(int halfPoints)
{
    return QString::number(halfPoints / 2) + (halfPoints % 2 ? QStringLiteral(".5") : QString());
}

bool halfPointsOf(const QString &text, int *halfPoints)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,3})(\\.5|\\.0)?$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return false;
    *halfPoints = 2 * match.captured(1).toInt() + (match.captured(2) == u".5" ? 1 : 0);
    return *halfPoints <= GamePoints::largestWin;
}

bool wholeNumberOf(const QString &text, int least, int most, int *number)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,6}$"));
    if (!digits.match(text).hasMatch())
        return false;
    *number = text.toInt();
    return *number >= least && *number <= most;
}

QByteArray line(const QString &key, const QString &value)
{
    return (value.isEmpty() ? key + u':' : key + QStringLiteral(": ") + value).toUtf8() + '\n';
}

QString damaged(int number)
{
    return QCoreApplication::translate(
               "NamesFile", "line %1 is not a setting of the tournament as this program keeps it")
        .arg(number);
}

} // namespace

QString breachReason(int number, NameLimit::Breach breach)
{
    if (breach == NameLimit::Breach::TooManyMarks)
        return QCoreApplication::translate("NamesFile",
                                           "line %1 has more than %2 marks on one letter")
            .arg(number)
            .arg(NameLimit::mostMarks);
    return QCoreApplication::translate("NamesFile", "line %1 is longer than %2 characters")
        .arg(number)
        .arg(NameLimit::longest);
}

QByteArray bytes(const QString &title, const TournamentPlan &plan)
{
    QByteArray out = line(titleKey, title);
    out += line(tableKey, wordOf(tables, plan.table));
    out += line(cyclesKey, QString::number(plan.cycles));
    out += line(firstDateKey, PlanDates::text(plan.firstDate));
    out += line(startTimeKey, PlanDates::text(plan.startTime));
    out += line(daysKey, QString::number(plan.daysBetween));
    for (qsizetype round = 0; round < plan.roundDates.size(); ++round)
        if (plan.roundDates[round].isValid())
            out += line(roundKey + u' ' + QString::number(round + 1),
                        PlanDates::text(plan.roundDates[round]));
    out += line(venueKey, plan.venue);
    out += line(winKey, pointsText(plan.points.win));
    out += line(drawKey, pointsText(plan.points.draw));
    QStringList tieBreaks;
    for (const TieBreak tieBreak : plan.tieBreaks)
        tieBreaks << wordOf(tieBreakWords, tieBreak);
    out += line(tieBreaksKey, tieBreaks.join(listSeparator));
    return out;
}

qint64 largestSize()
{
    // Every line at its longest: the title and the venue of the longest name, the rounds'
    // dates of the largest schedule, and the fixed settings far within 80 bytes each.
    constexpr qint64 lineEnd = 2;
    constexpr qint64 fixedLine = 80;
    constexpr qint64 fixedLines = 9;
    const qint64 named =
        qint64(titleKey.size() + venueKey.size()) + 2 * (2 + NameLimit::longestUtf8 + lineEnd);
    const qint64 roundLine =
        roundKey.size() + 1 + QString::number(PlanDates::mostRounds).size() + 2 + 10 + lineEnd;
    return fixedLines * fixedLine + named + qint64(PlanDates::mostRounds) * roundLine;
}

bool Reader::take(int number, const QByteArray &bytes, QString *problem)
{
    QByteArray text = bytes;
    if (text.endsWith('\r'))
        text.chop(1);
    const QString whole = QString::fromUtf8(text);
    const qsizetype colon = whole.indexOf(u':');
    if (colon < 0) {
        *problem = damaged(number);
        return false;
    }
    const QString key = whole.left(colon).trimmed();
    const QString value = whole.mid(colon + 1).trimmed();
    if (m_seen.contains(key)) {
        *problem = QCoreApplication::translate("NamesFile", "line %1 repeats the setting \"%2\"")
                       .arg(number)
                       .arg(NameLimit::fitted(key));
        return false;
    }
    if (!takeValue(key, value)) {
        *problem = damaged(number);
        return false;
    }
    m_seen.insert(key);
    const QString *named = key == titleKey ? &m_title : key == venueKey ? &m_plan.venue : nullptr;
    if (named)
        if (const NameLimit::Breach breach = NameLimit::breachOf(*named);
            breach != NameLimit::Breach::None) {
            *problem = breachReason(number, breach);
            return false;
        }
    return true;
}

bool Reader::takeValue(const QString &key, const QString &value)
{
    if (key == titleKey) {
        m_title = CompetitorList::cleanLine(value);
        return true;
    }
    if (key == tableKey)
        return valueOf(tables, value, &m_plan.table);
    if (key == cyclesKey)
        return wholeNumberOf(value, 1, 2, &m_plan.cycles);
    if (key == firstDateKey) {
        m_plan.firstDate = PlanDates::date(value);
        return value.isEmpty() || m_plan.firstDate.isValid();
    }
    if (key == startTimeKey) {
        m_plan.startTime = PlanDates::time(value);
        return value.isEmpty() || m_plan.startTime.isValid();
    }
    if (key == daysKey)
        return wholeNumberOf(value, 1, PlanDates::mostDaysBetween, &m_plan.daysBetween);
    if (key == venueKey) {
        m_plan.venue = CompetitorList::cleanLine(value);
        return true;
    }
    if (key == winKey)
        return halfPointsOf(value, &m_plan.points.win) && m_plan.points.win > 0;
    if (key == drawKey)
        return halfPointsOf(value, &m_plan.points.draw);
    if (key == tieBreaksKey) {
        m_plan.tieBreaks.clear();
        if (value.isEmpty())
            return true;
        for (const QString &word : value.split(u',')) {
            TieBreak tieBreak;
            if (!valueOf(tieBreakWords, word.trimmed(), &tieBreak) ||
                m_plan.tieBreaks.contains(tieBreak))
                return false;
            m_plan.tieBreaks << tieBreak;
        }
        return true;
    }
    // "Round 3": the rounds' own dates, in the order of their rounds.
    if (!key.startsWith(roundKey + u' '))
        return false;
    int round = 0;
    if (!wholeNumberOf(key.mid(roundKey.size() + 1), m_lastRound + 1, PlanDates::mostRounds,
                       &round))
        return false;
    const QDate date = PlanDates::date(value);
    if (!date.isValid())
        return false;
    m_plan.roundDates.resize(round - 1);
    m_plan.roundDates << date;
    m_lastRound = round;
    return true;
}

bool Reader::finish(QString *problem) const
{
    if (!m_plan.points.valid()) {
        *problem =
            QCoreApplication::translate("NamesFile", "it gives a draw more points than a win");
        return false;
    }
    return true;
}

} // namespace SettingsLines
