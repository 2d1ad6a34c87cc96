#include "benchmessages.h"

#include <cstdio>

BenchMessages::BenchMessages(Echo echo) : m_echo(echo) {}

void BenchMessages::inform(const QString &text)
{
    m_texts << text;
    ++m_told;
    if (m_echo == Echo::printed)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

bool BenchMessages::confirm(const QString &text)
{
    m_texts << text;
    return false;
}

int BenchMessages::choose(const QString &text, const QStringList &answers)
{
    m_texts << text;
    return int(answers.size()) - 1;
}
