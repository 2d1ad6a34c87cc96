// The old store's reader, "roundrobin-legacy-reader <file>": reads the table Zreb of an
// Access-format file with the library that knows the format and writes its rows to standard
// output as the lines of LegacyRowStream. The program starts it as a process of its own, so a
// damaged file that makes the library crash or hang ends or holds only this process.

#include "conversion/legacyaccessfile.h"
#include "conversion/legacyrowstream.h"
#include "translations/programtranslations.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

bool put(const QByteArray &line)
{
    return std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout) ==
           std::size_t(line.size());
}

} // namespace

int main(int argc, char *argv[])
{
    // What went wrong reaches the user as the reader words it, in the user's language; so does
    // how it is called, for whoever starts it by hand.
    const QCoreApplication application(argc, argv);
    const ProgramTranslations translations;
    if (argc != 2) {
        const QString usage = QCoreApplication::translate(
            "LegacyReader", "usage: roundrobin-legacy-reader <Access-format file>\n");
        std::fputs(usage.toLocal8Bit().constData(), stderr);
        return 2;
    }
    LegacyAccessFile file;
    QString error;
    if (!file.open(QFile::decodeName(argv[1]), &error))
        return put(LegacyRowStream::failedLine(error)) && std::fflush(stdout) == 0 ? 0 : 1;
    bool written = put(LegacyRowStream::tableLine(file.rowCount()));
    LegacyRows::Row row;
    for (bool reading = true; reading && written;) {
        switch (file.readRow(&row, &error)) {
        case LegacyRows::Read::row:
            written = put(LegacyRowStream::rowLine(row));
            break;
        case LegacyRows::Read::end:
            written = put(LegacyRowStream::endLine());
            reading = false;
            break;
        case LegacyRows::Read::failed:
            written = put(LegacyRowStream::failedLine(error));
            reading = false;
            break;
        }
    }
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
