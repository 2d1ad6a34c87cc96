#include "windows/drawstoresession.h"

#include "conversion/legacyconversion.h"
#include "core/messages.h"
#include "files/folderleftovers.h"
#include "store/drawstore.h"
#include "store/recordsource.h"
#include "windows/commandcontext.h"
#include "windows/datacontrol.h"
#include "windows/zrebgridmodel.h"

DrawStoreSession::DrawStoreSession(const QString &programFolder, CommandContext &context,
                                   DataControl &rows)
    : m_programFolder(programFolder), m_storePath(StoreFile::pathIn(programFolder)),
      m_context(context), m_rows(rows)
{
}

void DrawStoreSession::load()
{
    // What a copy of the program ended midway left half built is of no use to anyone.
    FolderLeftovers::clear(m_programFolder);
    // An old Access-format store is offered for conversion first; when that is declined or
    // fails, the user has been told already.
    const bool told = !LegacyConversion::offerIfNeeded(
        m_programFolder, m_context.messages(), [this](const LegacyConversion::Work &conversion) {
            LegacyConversion::Outcome outcome = LegacyConversion::Outcome::failed;
            m_context.cancellableWork(
                tr("Converting the old database file …"),
                [&](const CancellableProgress &progress) { outcome = conversion(progress); });
            return outcome;
        });
    if (!prepare()) {
        if (!told)
            m_context.messages().inform(m_problem);
        return;
    }
    pointRowsAtStore();
    m_rows.refresh();
}

// Checks the store, or makes it when there is none, and gives it the row counts it lacks;
// false when it is not ready.
bool DrawStoreSession::prepare()
{
    m_problem.clear();
    m_preparation = StoreFile::prepare(m_storePath, &m_problem);
    if (m_preparation != StoreFile::Preparation::Ready)
        return false;
    // A store made without the row counts gets them once; the grid needs them to find any
    // row at once however many are stored.
    count(&StoreFile::addRowCounts);
    return true;
}

void DrawStoreSession::recountRows()
{
    if (m_recounted)
        return;
    m_recounted = true;
    if (!count(&StoreFile::recountRows))
        return;
    m_rows.model()->trustRowCountsAgain();
    m_rows.refresh();
}

bool DrawStoreSession::count(bool (*counting)(const QString &, const Progress &, QString *))
{
    bool counted = false;
    QString error;
    m_context.work(tr("Counting the stored rows …"), [&](const Progress &progress) {
        counted = counting(m_storePath, progress, &error);
    });
    if (!counted)
        m_context.messages().inform(error);
    return counted;
}

void DrawStoreSession::pointRowsAtStore()
{
    m_rows.setDatabaseName(m_storePath);
    m_rows.setRecordSource(RecordSource::allRows());
}

bool DrawStoreSession::available()
{
    if (m_preparation == StoreFile::Preparation::Ready)
        return true;
    // A store that was busy, unreadable or not made before may be ready now; then the grid
    // reads it as the load would have. A file that is not this program's store stays so.
    if (m_preparation != StoreFile::Preparation::NotTheStore && prepare()) {
        pointRowsAtStore();
        return true;
    }
    m_context.messages().inform(tr("The database is not available. %1").arg(m_problem));
    return false;
}

std::optional<bool> DrawStoreSession::systemExists(qint16 system, QString *error)
{
    return DrawStore(m_storePath).systemExists(system, error);
}

bool DrawStoreSession::saveSystem(qint16 system, const LineList &roundLines,
                                  const Progress &progress, QString *error)
{
    return DrawStore(m_storePath).saveSystem(system, roundLines, progress, error);
}

bool DrawStoreSession::deleteSystem(qint16 system, const Progress &progress, QString *error)
{
    return DrawStore(m_storePath).deleteSystem(system, progress, error);
}

bool DrawStoreSession::deleteAll(QString *error)
{
    return DrawStore(m_storePath).deleteAll(error);
}
