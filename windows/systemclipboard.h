#pragma once

#include "windows/clipboardtext.h"

// The clipboard of the desktop.
class SystemClipboard final : public ClipboardText
{
public:
    void setUtf8(const QByteArray &text) override;
};
