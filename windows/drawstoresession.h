#pragma once

#include "store/storefile.h"
#include "windows/commandstore.h"

#include <QCoreApplication>

class CommandContext;
class DataControl;

// The store file as the draw window keeps it: at the load, the leftovers of a copy ended
// midway cleared, an old Access-format file offered for conversion, the store checked or
// made and given the row counts it lacks; later, made ready again when it was not, and
// counted anew once a run when its counts are found wrong. The data control is pointed at it
// once it is ready.
class DrawStoreSession final : public CommandStore
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    DrawStoreSession(const QString &programFolder, CommandContext &context, DataControl &rows);

    // The window's load: opens the store and shows every stored row.
    void load();

    // The grid shows the rows the plain way already; counted anew, it finds any row at once
    // again. Once a run, so that counts another program keeps spoiling cost one count only.
    void recountRows();

    bool available() override;
    std::optional<bool> systemExists(qint16 system, QString *error) override;
    bool saveSystem(qint16 system, const LineList &roundLines, const Progress &progress,
                    QString *error) override;
    bool deleteSystem(qint16 system, const Progress &progress, QString *error) override;
    bool deleteAll(QString *error) override;

private:
    bool prepare();
    void pointRowsAtStore();
    // Runs a count of the stored rows as long work; false, the user told why, on failure.
    bool count(bool (*counting)(const QString &, const Progress &, QString *));

    QString m_programFolder;
    QString m_storePath;
    StoreFile::Preparation m_preparation = StoreFile::Preparation::NotReady;
    QString m_problem; // why the store is not ready
    bool m_recounted = false;
    CommandContext &m_context;
    DataControl &m_rows;
};
