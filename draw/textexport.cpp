#include "textexport.h"

#include "linelist.h"

#include <QDir>
#include <QSaveFile>

namespace TextExport {

namespace {

// Lines gather in a buffer of about this size before it goes to the file.
constexpr qsizetype flushAt = 1 << 20;

bool fail(QString *error, const QString &path, const QString &reason)
{
    if (error)
        *error = QStringLiteral("The text file \"%1\" was not written: %2.")
                     .arg(QDir::toNativeSeparators(path), reason);
    return false;
}

// Why a write or the final commit failed; a short write sets no error of its own.
QString writeProblem(const QSaveFile &file)
{
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return QStringLiteral("only part of it could be written; the disk may be full");
}

bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size();
}

} // namespace

QString fileName(qint16 system)
{
    return QStringLiteral("Berger%1.txt").arg(system);
}

bool write(const QString &path, const LineList &lines, const Progress &progress, QString *error)
{
    QSaveFile file(path);
    // The buffer below already batches the writes; a second buffer would only copy.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, path, file.errorString());

    const int count = lines.lineCount();
    QByteArray buffer;
    buffer.reserve(flushAt + flushAt / 4);
    for (int row = 0; row < count; ++row) {
        lines.appendLine(row, buffer);
        buffer.append("\r\n", 2);
        if (buffer.size() >= flushAt) {
            if (!writeAll(file, buffer))
                return fail(error, path, writeProblem(file));
            buffer.resize(0); // keeps the capacity for the next batch
            if (progress)
                progress(row + 1, count);
        }
    }
    buffer.append("\r\n\r\n\r\n", 6);
    if (!writeAll(file, buffer))
        return fail(error, path, writeProblem(file));
    if (!file.commit())
        return fail(error, path, writeProblem(file));
    if (progress)
        progress(count, count);
    return true;
}

} // namespace TextExport
