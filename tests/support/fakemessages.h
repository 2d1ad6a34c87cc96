#pragma once

#include "core/messages.h"

#include <QQueue>
#include <QStringList>

// Message boxes for tests: records every text and answers confirmations from a script
// (No once the script is used up), so no test ever waits on a modal box.
class FakeMessages final : public Messages
{
public:
    void inform(const QString &text) override { informed << text; }

    bool confirm(const QString &text) override
    {
        asked << text;
        return answers.isEmpty() ? false : answers.dequeue();
    }

    void clear()
    {
        informed.clear();
        asked.clear();
        answers.clear();
    }

    QStringList informed;
    QStringList asked;
    QQueue<bool> answers;
};
