#include "conversion/legacyreaderprocess.h"

#include "conversion/legacyrowstream.h"
#include "core/savedomain.h"
#include "files/shownpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace {

const char readerName[] = "roundrobin-legacy-reader";

QString &setProgramPath()
{
    static QString path;
    return path;
}

} // namespace

LegacyReaderProcess::LegacyReaderProcess(int silenceMs) : m_silenceMs(silenceMs) {}

LegacyReaderProcess::~LegacyReaderProcess()
{
    close();
}

QString LegacyReaderProcess::program()
{
    if (!setProgramPath().isEmpty())
        return setProgramPath();
    return programFor(QCoreApplication::applicationDirPath());
}

QString LegacyReaderProcess::programFor(const QString &programFolder)
{
    const QDir folder(programFolder);
    const QString beside = folder.filePath(QLatin1String(readerName));
    const QString installed = QDir::cleanPath(
        folder.filePath(QStringLiteral(RR_READER_FROM_PROGRAM "/") + QLatin1String(readerName)));
    if (!QFileInfo(beside).isExecutable() && QFileInfo(installed).isExecutable())
        return installed;
    return beside;
}

void LegacyReaderProcess::setProgram(const QString &path)
{
    setProgramPath() = path;
}

bool LegacyReaderProcess::open(const QString &path, QString *error)
{
    close();
    m_path = path;
    m_process = std::make_unique<QProcess>();
    // What the reader says on its error channel is for whoever looks at the program's own.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setInputChannelMode(QProcess::ManagedInputChannel);
    m_process->start(program(), {path}, QIODevice::ReadOnly);
    if (!m_process->waitForStarted(m_silenceMs)) {
        *error = QCoreApplication::translate(
                     "LegacyReaderProcess",
                     "The reader of old database files \"%1\" could not be started: "
                     "%2.")
                     .arg(ShownPath::of(program()), m_process->errorString());
        close();
        return false;
    }
    QByteArrayView first;
    const Next next = nextLine(&first);
    if (next == Next::unwanted) {
        unwanted(error);
        return false;
    }
    const LegacyRowStream::Line line =
        next == Next::line ? LegacyRowStream::parse(first) : LegacyRowStream::Line();
    // A store holds each system once: a table of more rows than all of them together is the
    // reading of a damaged file, however long its rows would keep coming.
    if (line.kind == LegacyRowStream::Line::Kind::table &&
        line.rows <= SaveDomain::rowsOfEverySystem()) {
        m_rows = line.rows;
        m_read = 0;
        return true;
    }
    if (line.kind == LegacyRowStream::Line::Kind::failed) {
        *error = line.why;
        close();
        return false;
    }
    damaged(error);
    return false;
}

LegacyRows::Read LegacyReaderProcess::readRow(Row *row, QString *error)
{
    if (!m_process) {
        *error = QCoreApplication::translate("LegacyReaderProcess",
                                             "The old database file is not open.");
        return Read::failed;
    }
    QByteArrayView text;
    const Next next = nextLine(&text);
    if (next == Next::unwanted)
        return unwanted(error);
    if (next == Next::broken)
        return damaged(error);
    LegacyRowStream::Line &line = m_parsed;
    LegacyRowStream::parse(text, &line);
    switch (line.kind) {
    case LegacyRowStream::Line::Kind::row:
        // More rows than the table counts: the reader is going round in circles.
        if (m_read == m_rows)
            return damaged(error);
        ++m_read;
        // The caller's row and this one trade their texts, so both keep their room.
        std::swap(*row, line.row);
        return Read::row;
    case LegacyRowStream::Line::Kind::end: {
        // Only a reader that read every row, said nothing more and ended well has read the
        // whole file.
        const bool whole = m_read == m_rows && m_process->waitForFinished(m_silenceMs) &&
                           m_process->exitStatus() == QProcess::NormalExit &&
                           m_process->exitCode() == 0 && m_process->readAll().isEmpty();
        if (!whole)
            return damaged(error);
        close();
        return Read::end;
    }
    case LegacyRowStream::Line::Kind::failed:
        *error = line.why;
        close();
        return Read::failed;
    case LegacyRowStream::Line::Kind::table:
    case LegacyRowStream::Line::Kind::malformed:
        break;
    }
    return damaged(error);
}

void LegacyReaderProcess::close()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(-1);
    }
    m_process.reset();
    m_rows = 0;
    m_read = 0;
}

void LegacyReaderProcess::setStillWanted(StillWanted stillWanted)
{
    m_stillWanted = std::move(stillWanted);
}

LegacyReaderProcess::Next LegacyReaderProcess::nextLine(QByteArrayView *line)
{
    // The reader writes ahead: most lines are there already, and need no clock.
    QElapsedTimer silence;
    qint64 available = 0;
    if (!m_process->canReadLine()) {
        silence.start();
        available = m_process->bytesAvailable();
    }
    while (!m_process->canReadLine()) {
        if (available > LegacyRowStream::longestLine)
            return Next::broken;
        if (m_process->state() == QProcess::NotRunning)
            return Next::broken; // ended without finishing its line
        const qint64 left = m_silenceMs - silence.elapsed();
        if (left <= 0)
            return Next::broken;
        // Waited on in short stretches, so that the rows can stop being wanted meanwhile.
        m_process->waitForReadyRead(int(std::min<qint64>(left, askEveryMs)));
        if (m_stillWanted && !m_stillWanted())
            return Next::unwanted;
        if (m_process->bytesAvailable() > available) {
            available = m_process->bytesAvailable();
            silence.restart();
        }
    }
    // The longest line, its line end and readLine()'s closing zero.
    m_line.resize(LegacyRowStream::longestLine + 2);
    const qint64 read = m_process->readLine(m_line.data(), m_line.size());
    if (read <= 0 || m_line[read - 1] != '\n')
        return Next::broken;
    *line = QByteArrayView(m_line.constData(), read - 1);
    return Next::line;
}

LegacyRows::Read LegacyReaderProcess::unwanted(QString *error)
{
    *error = QCoreApplication::translate("LegacyReaderProcess",
                                         "The reading of the file \"%1\" was stopped.")
                 .arg(ShownPath::of(m_path));
    close();
    return Read::failed;
}

LegacyRows::Read LegacyReaderProcess::damaged(QString *error)
{
    *error = QCoreApplication::translate("LegacyReaderProcess",
                                         "The file \"%1\" could not be read; it may be damaged.")
                 .arg(ShownPath::of(m_path));
    close();
    return Read::failed;
}
