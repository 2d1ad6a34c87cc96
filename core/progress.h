#pragma once

#include <QtGlobal>
#include <functional>

// How far a long command has got: done of total steps. May be empty; a command calls it
// between steps, so it can let the window repaint.
using Progress = std::function<void(qint64 done, qint64 total)>;
