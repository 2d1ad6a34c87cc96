#include "formats/textexport.h"

#include "core/linelist.h"
#include "core/replacingfile.h"
#include "formats/bergerfilename.h"

#include <QDir>
#include <QFile>

#include <future>
#include <unistd.h>

namespace TextExport {

namespace {

// Lines gather in a batch of about this size before it goes to the file.
constexpr qsizetype batchSize = 1 << 20;
// The written bytes are put on the disk every so often, not only at the end, so that
// wait overlaps the making of the lines.
constexpr qint64 syncEvery = 32 << 20;

bool fail(QString *error, const QString &path, const QString &reason)
{
    if (error)
        *error = QStringLiteral("The text file \"%1\" was not written: %2.")
                     .arg(QDir::toNativeSeparators(path), reason);
    return false;
}

// Writes the batches of one file while the next batch is being made: one batch in flight,
// on a thread of its own, so memory stays at two batches; the written bytes go to the disk
// on a further thread meanwhile. Only this writer touches the file until finish().
class BatchWriter
{
public:
    explicit BatchWriter(QFile &file) : m_file(file)
    {
        m_inFlight.reserve(batchSize + batchSize / 4);
    }
    ~BatchWriter() { finish(); }
    BatchWriter(const BatchWriter &) = delete;
    BatchWriter &operator=(const BatchWriter &) = delete;

    // Takes the bytes of batch, which comes back empty with room for the next one; first
    // waits for the batch before. False once any write has failed.
    bool hand(QByteArray &batch)
    {
        if (!waitForWrite())
            return false;
        m_inFlight.swap(batch);
        batch.resize(0); // keeps the capacity
        // With launch::deferred as well, a thread that cannot start means writing in finish().
        m_writing = std::async(std::launch::async | std::launch::deferred,
                               [this] { return writeInFlight(); });
        return true;
    }

    // Waits until everything handed over is written and the last sync is done; false if
    // any of it failed.
    bool finish()
    {
        waitForWrite();
        if (m_syncing.valid() && !m_syncing.get())
            m_failed = true;
        return !m_failed;
    }

    // Why the writing failed, once finish() has said so.
    QString problem() const
    {
        if (!m_problem.isEmpty())
            return m_problem;
        if (m_file.error() != QFileDevice::NoError)
            return m_file.errorString();
        // A short write sets no error of its own.
        return QStringLiteral("only part of it could be written; the disk may be full");
    }

private:
    bool waitForWrite()
    {
        if (m_writing.valid() && !m_writing.get())
            m_failed = true;
        return !m_failed;
    }

    // Runs on the writing thread; the writes of one file follow each other, never overlap.
    bool writeInFlight()
    {
        if (m_file.write(m_inFlight) != m_inFlight.size())
            return false;
        m_unsynced += m_inFlight.size();
        if (m_unsynced < syncEvery)
            return true;
        m_unsynced = 0;
        // The sync runs beside the following writes; only one sync at a time.
        if (m_syncing.valid() && !m_syncing.get())
            return false;
        const int fd = m_file.handle();
        m_syncing = std::async(std::launch::async | std::launch::deferred, [this, fd] {
            if (::fdatasync(fd) == 0)
                return true;
            m_problem = QStringLiteral("it could not be put on the disk");
            return false;
        });
        return true;
    }

    QFile &m_file;
    QByteArray m_inFlight;
    std::future<bool> m_writing;
    std::future<bool> m_syncing;
    qint64 m_unsynced = 0;
    bool m_failed = false;
    QString m_problem;
};

} // namespace

QString fileName(qint16 system)
{
    return BergerFileName::forSystem(system, BergerFileName::textExtension);
}

bool write(const QString &path, const LineList &lines, const Progress &progress, QString *error)
{
    ReplacingFile file(path);
    QString reason;
    // The batches are already large; the file has no second buffer that would only copy them.
    if (!file.open(&reason))
        return fail(error, path, reason);

    BatchWriter writer(file.file());
    const int count = lines.lineCount();
    QByteArray batch;
    batch.reserve(batchSize + batchSize / 4);
    for (int row = 0; row < count; ++row) {
        lines.appendLine(row, batch);
        batch.append("\r\n", 2);
        if (batch.size() >= batchSize) {
            if (!writer.hand(batch))
                return fail(error, path, writer.problem());
            if (progress)
                progress(row + 1, count);
        }
    }
    batch.append("\r\n\r\n\r\n", 6);
    if (!writer.hand(batch) || !writer.finish())
        return fail(error, path, writer.problem());
    if (!file.commit(&reason))
        return fail(error, path, reason);
    if (progress)
        progress(count, count);
    return true;
}

} // namespace TextExport
