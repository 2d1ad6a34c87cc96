#pragma once

#include <QString>
#include <QStringList>

// How a window talks to the user in modal boxes: an OK box for information, a Yes/No box
// for a confirmation, a box of several answers for a choice. Windows get one handed in, so a test
// can answer without a modal wait.
class Messages
{
public:
    virtual ~Messages() = default;

    // Shows text with an OK button and returns once it is answered.
    virtual void inform(const QString &text) = 0;

    // Shows text with Yes and No buttons; true only for Yes.
    virtual bool confirm(const QString &text) = 0;

    // Shows text with one button an answer, in the order given, and returns the index of the
    // answer chosen. The last answer is the cautious one: the default, and what Escape or
    // closing the box gives.
    virtual int choose(const QString &text, const QStringList &answers) = 0;
};
