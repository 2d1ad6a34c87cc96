#pragma once

#include <QtGlobal>
#include <functional>

// How far a long command has got: done of total steps. May be empty; a command calls it
// between steps, so it can let the window repaint.
using Progress = std::function<void(qint64 done, qint64 total)>;

// The same for a command that can be cancelled: returns false once the user has cancelled,
// and the command then stops and leaves nothing behind.
using CancellableProgress = std::function<bool(qint64 done, qint64 total)>;
