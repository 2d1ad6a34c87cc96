#pragma once

#include <QString>
#include <QStringList>

// The competitors' names and the tournament's title, as the user gave them: name k belongs to
// competitor k. They only label what the program hands out (printout, PDF, CSV); the schedule
// itself is numbers.
class CompetitorNames
{
public:
    CompetitorNames() = default;
    CompetitorNames(const QString &tournament, const QStringList &names)
        : m_tournament(tournament), m_names(names)
    {
    }

    const QString &tournament() const { return m_tournament; }
    const QStringList &names() const { return m_names; }
    int count() const { return int(m_names.size()); }

    // Neither a name nor a title.
    bool isEmpty() const { return m_names.isEmpty() && m_tournament.isEmpty(); }

    // The name of competitor number (1-based); empty when no name covers it.
    QString nameOf(int number) const { return m_names.value(number - 1); }

    // The competitor who stands for the bye in a schedule of competitors: an odd list of
    // names paired on its own schedule (raised to even) leaves its last number, count + 1,
    // without a competitor. 0 when there is none: an even list, or a schedule of another size,
    // whose numbers beyond the list are competitors without a known name.
    int byeIn(int competitors) const
    {
        return m_names.size() % 2 == 1 && competitors == count() + 1 ? competitors : 0;
    }

    friend bool operator==(const CompetitorNames &, const CompetitorNames &) = default;

private:
    QString m_tournament;
    QStringList m_names;
};
