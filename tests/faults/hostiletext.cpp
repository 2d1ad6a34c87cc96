#include "hostiletext.h"

#include <QStringList>

QString HostileText::number()
{
    const int kind = below(1000);
    if (kind < 700)
        return QString::number(below(41)); // the systems and rounds people use
    if (kind < 800)
        return QString::number(41 + below(160));
    if (kind < 803)
        return QString::number(201 + below(798)); // up to the largest system that can be saved
    if (kind < 808)
        return QString::number(999 + below(6550 - 998)); // as many competitors as are paired
    if (kind < 850)
        return QString::number(-below(40000));
    if (kind < 880)
        return QString::number(32760 + below(20)); // around the end of 16 bits
    if (kind < 900)
        return QString::number(-32770 + below(20));
    if (kind < 930)
        return QString(1 + below(3), u'0') + QString::number(below(41)); // leading zeros
    if (kind < 960)
        return QStringLiteral("99999999999999999999999999999");
    return QString::number(m_random.generate64());
}

QString HostileText::garbage()
{
    static const QStringList samples{
        QString(),
        QStringLiteral(" "),
        QStringLiteral("  4"),
        QStringLiteral("4 "),
        QStringLiteral("+4"),
        QStringLiteral("-"),
        QStringLiteral("--4"),
        QStringLiteral("4-"),
        QStringLiteral("4.0"),
        QStringLiteral("4,5"),
        QStringLiteral("1e3"),
        QStringLiteral("0x10"),
        QStringLiteral("ten"),
        QStringLiteral("IV"),
        QStringLiteral("\t6"),
        QStringLiteral("6\n"),
        QString::fromUtf8("\u0664"),             // Arabic-Indic four
        QString::fromUtf8("\uff14"),             // fullwidth four
        QString::fromUtf8("\u00b2"),             // superscript two
        QString::fromUtf8("\u010d\u0161\u017e"), // Central European letters
        QString::fromUtf8("\U0001F3C6"),         // outside the basic plane
        QString(QChar(0)) + QStringLiteral("4"),
        QStringLiteral("4'; DELETE FROM Zreb; --"),
        QStringLiteral("%"),
        QStringLiteral("_"),
        QStringLiteral("*"),
    };
    const int kind = below(10);
    if (kind < 7)
        return samples.at(below(int(samples.size())));
    if (kind < 8)
        return QString(1000 + below(20000), QChar(u'0' + below(10))); // a long run of one digit
    // Any characters at all, a few of them.
    QString text;
    for (int i = below(8); i >= 0; --i)
        text += QChar(char16_t(1 + below(0xd7ff)));
    return text;
}

QString HostileText::next()
{
    return below(100) < 75 ? number() : garbage();
}
