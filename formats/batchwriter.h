#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <future>

// Writes the batches of one file while the next batch is being made: one batch in flight,
// on a thread of its own, so memory stays at two batches; the written bytes go to the disk
// on a further thread meanwhile. Only this writer touches the file until finish().
class BatchWriter
{
public:
    // Lines gather in a batch of about this size before it goes to the file.
    static constexpr qsizetype batchSize = 1 << 20;
    // Room for a batch and the line that takes it past batchSize.
    static constexpr qsizetype batchCapacity = batchSize + batchSize / 4;

    explicit BatchWriter(QFile &file);
    ~BatchWriter();
    BatchWriter(const BatchWriter &) = delete;
    BatchWriter &operator=(const BatchWriter &) = delete;

    // Takes the bytes of batch, which comes back empty with room for the next one; first
    // waits for the batch before. False once any write has failed.
    bool hand(QByteArray &batch);

    // Waits until everything handed over is written and the last sync is done; false if
    // any of it failed.
    bool finish();

    // Why the writing failed, once finish() has said so.
    QString problem() const;

private:
    bool waitForWrite();
    bool writeInFlight();

    QFile &m_file;
    QByteArray m_inFlight;
    std::future<bool> m_writing;
    std::future<bool> m_syncing;
    qint64 m_unsynced = 0;
    bool m_failed = false;
    QString m_problem;
};
