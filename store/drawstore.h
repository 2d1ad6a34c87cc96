#pragma once

#include "core/progress.h"

#include <QString>
#include <QtGlobal>
#include <optional>

class LineList;

// The commands' own route to the store: every call opens its own connection to the file,
// does its work in one transaction and closes the connection before it returns. Failures
// come back as a sentence for the user that names the file; nothing half done is left.
class DrawStore
{
public:
    explicit DrawStore(QString storePath);

    const QString &storePath() const { return m_storePath; }

    // Whether Zreb holds any row of the system; nothing (and *error set) when the file
    // cannot be read.
    std::optional<bool> systemExists(qint16 system, QString *error) const;

    // Stores every game of the round lines as a row of the system, line k (from 1) as round
    // k. All or nothing: on any failure no row of the system is written and *error says why.
    // Refuses a system that already has rows and a list without lines.
    bool saveSystem(qint16 system, const LineList &roundLines, const Progress &progress,
                    QString *error) const;

    // Removes every row of the system, in one transaction; progress is told between chunks.
    bool deleteSystem(qint16 system, const Progress &progress, QString *error) const;

    // Removes every row of every system.
    bool deleteAll(QString *error) const;

private:
    QString m_storePath;
};
