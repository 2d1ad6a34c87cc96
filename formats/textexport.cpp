#include "formats/textexport.h"

#include "core/bergerfilename.h"
#include "core/linelist.h"
#include "files/replacingfile.h"
#include "formats/batchwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace TextExport {

namespace {

bool fail(QString *error, const QString &path, const QString &reason)
{
    if (error)
        *error =
            QCoreApplication::translate("TextExport", "The text file \"%1\" was not written: %2.")
                .arg(QDir::toNativeSeparators(path), reason);
    return false;
}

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
    batch.reserve(BatchWriter::batchCapacity);
    for (int row = 0; row < count; ++row) {
        lines.appendLine(row, batch);
        batch.append("\r\n", 2);
        if (batch.size() >= BatchWriter::batchSize) {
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
