#pragma once

#include "core/progress.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class LineList;

// The store as the draw window's commands use it. Failures come back as a sentence for the
// user that names the file, and leave the store as it was.
class CommandStore
{
public:
    virtual ~CommandStore() = default;

    // Whether the store can be used now; when not, the user has been told why.
    virtual bool available() = 0;

    // Whether any row of the system is stored; nothing (and *error set) when the file cannot
    // be read.
    virtual std::optional<bool> systemExists(qint16 system, QString *error) = 0;

    // Stores every game of the round lines as rows of the system, all or nothing.
    virtual bool saveSystem(qint16 system, const LineList &roundLines, const Progress &progress,
                            QString *error) = 0;

    virtual bool deleteSystem(qint16 system, const Progress &progress, QString *error) = 0;

    // Removes every row of every system.
    virtual bool deleteAll(QString *error) = 0;
};
