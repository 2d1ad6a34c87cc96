#pragma once

#include <QByteArray>

// Where a copy puts its text.
class ClipboardText
{
public:
    virtual ~ClipboardText() = default;

    // Puts the UTF-8 text on the clipboard in place of what it held.
    virtual void setUtf8(const QByteArray &text) = 0;
};
