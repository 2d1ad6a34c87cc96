#pragma once

#include <QString>

// How a window talks to the user in modal boxes: an OK box for information, a Yes/No box
// for a confirmation. Windows get one handed in, so a test can answer without a modal wait.
class Messages
{
public:
    virtual ~Messages() = default;

    // Shows text with an OK button and returns once it is answered.
    virtual void inform(const QString &text) = 0;

    // Shows text with Yes and No buttons; true only for Yes.
    virtual bool confirm(const QString &text) = 0;
};
