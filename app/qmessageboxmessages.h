#pragma once

#include "core/messages.h"

class QWidget;

// The real message boxes, titled with the program's name.
class QMessageBoxMessages final : public Messages
{
public:
    void inform(const QString &text) override;
    bool confirm(const QString &text) override;
    int choose(const QString &text, const QStringList &answers) override;

private:
    static QWidget *activeParent();
};
