#pragma once

#include "core/messages.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Message boxes for tests: records every text and answers confirmations and choices from a
// script (No, or a choice's last answer, once the script is used up), so no test ever waits on
// a modal box.
class FakeMessages final : public Messages
{
public:
    void inform(const QString &text) override { informed << text; }

    bool confirm(const QString &text) override
    {
        asked << text;
        return answers.isEmpty() ? false : answers.dequeue();
    }

    int choose(const QString &text, const QStringList &offered) override
    {
        asked << text;
        offers << offered;
        const int last = int(offered.size()) - 1;
        return choices.isEmpty() ? last : qBound(0, choices.dequeue(), last);
    }

    void clear()
    {
        informed.clear();
        asked.clear();
        answers.clear();
        offers.clear();
        choices.clear();
    }

    QStringList informed;
    QStringList asked;
    QQueue<bool> answers;
    // The answers each choice offered, in order.
    QList<QStringList> offers;
    // The index of the answer each choice gets.
    QQueue<int> choices;
};
