#include "print/roundchoice.h"

#include "core/usertext.h"

#include <QRegularExpression>

std::optional<RoundChoice> RoundChoice::read(const QString &typed, int rounds, bool onePerPage,
                                             QString *problem)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0 ||
        trimmed == tr("all"))
        return RoundChoice(1, 0, onePerPage);
    // Digits only, so that a sign, a decimal point or a digit of another script is refused
    // rather than read as something the user did not mean.
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{1,6})(?:\\s*[-\u2013]\\s*([0-9]{1,6}))?$"));
    const QRegularExpressionMatch match = form.match(trimmed);
    const QString shown = UserText::isolated(trimmed);
    const auto refuse = [&](const QString &why) -> std::optional<RoundChoice> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    if (!match.hasMatch())
        return refuse(tr("\"%1\" is not a choice of rounds: type a round (\"3\"), two rounds "
                         "joined by a dash (\"3-5\") or \"all\".")
                          .arg(shown));
    const int first = match.captured(1).toInt();
    const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
    if (first < 1 || last < 1)
        return refuse(tr("\"%1\" holds round 0: the rounds are numbered from 1.").arg(shown));
    if (first > last)
        return refuse(
            tr("\"%1\" runs backwards: the first round must come before the last.").arg(shown));
    if (last > rounds)
        return refuse(tr("\"%1\" goes past the last round of this schedule, round %2.")
                          .arg(shown)
                          .arg(rounds));
    // The last round chosen as the last of the schedule stays "through the last".
    return RoundChoice(first, last == rounds && first == 1 ? 0 : last, onePerPage);
}

QString RoundChoice::text() const
{
    if (isWhole())
        return tr("all");
    if (m_last == m_first)
        return QString::number(m_first);
    return QStringLiteral("%1-%2").arg(m_first).arg(m_last);
}
