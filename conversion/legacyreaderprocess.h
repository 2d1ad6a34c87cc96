#pragma once

#include "conversion/legacyrows.h"
#include "conversion/legacyrowstream.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

class QProcess;

// The old store's rows read in a process of its own, the reader "roundrobin-legacy-reader",
// which streams them back (see LegacyRowStream). A damaged file may make the library that
// reads the format crash or hang; then only the reader ends or is ended, and reading fails
// with the message that the file could not be read and may be damaged. So does any output of
// the reader that is not a whole, well-formed stream of the rows the table counts, and a count
// of more rows than every system from 1 to 998 together, which no store of systems holds.
class LegacyReaderProcess final : public LegacyRows
{
public:
    // How long the reader may stay silent before it is taken to hang.
    static constexpr int defaultSilenceMs = 10000;

    explicit LegacyReaderProcess(int silenceMs = defaultSilenceMs);
    ~LegacyReaderProcess() override;

    // The reader's executable: the one set, else the one for this program's folder.
    static QString program();
    // The reader for a program in programFolder: the one beside it, as in the build folder,
    // else the one in the installed program's libexec folder.
    static QString programFor(const QString &programFolder);
    // Sets where the reader is, for programs that do not live beside it (tests).
    static void setProgram(const QString &path);

    bool open(const QString &path, QString *error) override;
    Read readRow(Row *row, QString *error) override;
    void close() override;
    quint32 rowCount() const override { return m_rows; }
    // Asked at least every askEveryMs while the reader is awaited.
    void setStillWanted(StillWanted stillWanted) override;

    // How often the waiting for the reader asks whether its rows are still wanted.
    static constexpr int askEveryMs = 50;

private:
    enum class Next {
        line,    // a whole line came
        broken,  // the reader ended, hung or wrote no line
        unwanted // the rows are no longer wanted
    };
    // The next line of the reader without its end into *line, which stays valid until the
    // next line is read.
    Next nextLine(QByteArrayView *line);
    // Fails the reading as the reading of a damaged file.
    Read damaged(QString *error);
    // Fails the reading for the rows that are no longer wanted.
    Read unwanted(QString *error);

    const int m_silenceMs;
    std::unique_ptr<QProcess> m_process;
    QString m_path;
    // The line being read, room for the longest one made once: a buffer of that size made
    // for every line would cost a mapping of memory, and its release, per row.
    QByteArray m_line;
    // What the line said, its texts kept from one row to the next.
    LegacyRowStream::Line m_parsed;
    quint32 m_rows = 0;
    quint32 m_read = 0;
    StillWanted m_stillWanted;
};
