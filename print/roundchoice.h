#pragma once

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <optional>

// Which rounds go on paper and how: every round, one round ("3") or a stretch of them ("3-5"),
// and either as many to a page as fit or one round a page in large type, for a noticeboard.
// The crosstable belongs to the whole schedule alone.
class RoundChoice
{
    Q_DECLARE_TR_FUNCTIONS(RoundChoice)

public:
    // Every round, as many to a page as fit.
    RoundChoice() = default;

    // What the user typed: "all" (or nothing), a round, or two rounds joined by "-", each from
    // 1 to rounds, the first no later than the last. Blanks around the numbers and the dash are
    // allowed. Anything else gives none, and *problem says why, naming what was typed.
    static std::optional<RoundChoice> read(const QString &typed, int rounds, bool onePerPage,
                                           QString *problem);

    // The first round chosen, from 1.
    int first() const { return m_first; }
    // The last round chosen in a schedule of rounds: rounds itself for "all".
    int lastIn(int rounds) const { return m_last == 0 ? rounds : std::min(m_last, rounds); }
    // Every round of any schedule.
    bool isWhole() const { return m_first == 1 && m_last == 0; }
    // Whether the chosen rounds all lie within a schedule of rounds.
    bool fitsIn(int rounds) const { return m_first <= rounds && m_last <= rounds; }
    bool onePerPage() const { return m_onePerPage; }

    // As the user would type it: "all", "3" or "3-5".
    QString text() const;

    friend bool operator==(const RoundChoice &, const RoundChoice &) = default;

private:
    RoundChoice(int first, int last, bool onePerPage)
        : m_first(first), m_last(last), m_onePerPage(onePerPage)
    {
    }

    int m_first = 1;
    int m_last = 0; // 0: through the last round
    bool m_onePerPage = false;
};
