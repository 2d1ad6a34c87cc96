#pragma once

#include "core/progress.h"

#include <QString>
#include <functional>

class Messages;

// What a window's command may ask of whoever runs it: the boxes that talk to the
// user, and long work, which holds the window back, shows its progress once it lasts and
// gives the keyboard back when it ends.
class CommandContext
{
public:
    virtual ~CommandContext() = default;

    virtual Messages &messages() = 0;

    // Runs work as long work whose progress box says label; returns when the work has ended.
    virtual void work(const QString &label, const std::function<void(const Progress &)> &work) = 0;

    // The same for work the user may stop with the progress box's Cancel.
    virtual void cancellableWork(const QString &label,
                                 const std::function<void(const CancellableProgress &)> &work) = 0;
};
