#pragma once

#include <QRandomGenerator>
#include <QString>

// Text a user might type into a box, good and bad: mostly small numbers, now and then large,
// negative or huge ones, signs, blanks, letters, digits of other scripts, long runs, nothing.
class HostileText
{
public:
    explicit HostileText(QRandomGenerator &random) : m_random(random) {}

    QString next();

private:
    int below(int bound) { return int(m_random.bounded(bound)); }
    QString number();
    QString garbage();

    QRandomGenerator &m_random;
};
