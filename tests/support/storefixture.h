#pragma once

#include "store/storefile.h"
#include "storelook.h"

#include <QTemporaryDir>

// A store file in a folder of its own, prepared as the program prepares it, and a look of
// the test's own to fill it and to look into it behind the grid's back.
class StoreFixture
{
public:
    StoreFixture() : m_path(StoreFile::pathIn(m_folder.path())), m_look(m_path) {}

    // Empty when the file is ready and the look open.
    const QString &problem() const { return m_look.problem(); }
    const QString &path() const { return m_path; }
    QString folder() const { return m_folder.path(); }

    bool run(const QString &sql) { return m_look.run(sql); }
    // Adds the games in the order given, in one transaction.
    bool insert(const QList<StoredGame> &games) { return m_look.insert(games); }
    // Every row with its identifier, in the order of the identifiers.
    QList<StoredRecord> table() { return m_look.table(); }

private:
    QTemporaryDir m_folder;
    QString m_path;
    StoreLook m_look;
};
