#pragma once

#include "core/messages.h"

#include <QStringList>

// Messages nobody answers, for the benchmarks: a benchmark that is told or asked something
// has left the path it measures. Every text is kept in the order it came, and "No" is the
// answer to every question, the last (cautious) answer to every choice; what the benchmark is
// told is also printed on the standard error where it is made to echo it.
class BenchMessages final : public Messages
{
public:
    enum class Echo { kept, printed };

    explicit BenchMessages(Echo echo = Echo::kept);

    void inform(const QString &text) override;
    bool confirm(const QString &text) override;
    int choose(const QString &text, const QStringList &answers) override;

    // Every text told and asked, in order.
    const QStringList &texts() const { return m_texts; }
    // How many texts it was told, questions apart.
    int told() const { return m_told; }

private:
    Echo m_echo;
    QStringList m_texts;
    int m_told = 0;
};
