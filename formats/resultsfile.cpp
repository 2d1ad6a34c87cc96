#include "formats/resultsfile.h"

#include "core/crc32.h"
#include "core/tournamentrounds.h"
#include "files/buildingfile.h"
#include "files/ownfile.h"
#include "files/shownpath.h"
#include "files/systemproblem.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char mark[8] = {'R', 'R', 'R', 'E', 'S', 'U', 'L', 'T'};
constexpr quint32 shapeVersion = 1;
constexpr qint64 headSize = 32;
constexpr qint64 recordSize = 8;
// Fewer records than this never make the file be written anew, so that a small tournament's
// file is not rewritten every few results.
constexpr qint64 fewestRecordsBeforeRewriting = 4096;
constexpr int largestCompetitors = 9998;

QString tr(const char *text)
{
    return QCoreApplication::translate("ResultsFile", text);
}

QString shown(const QString &path)
{
    return ShownPath::of(path);
}

qint64 gamesOf(const ResultsSchedule &schedule)
{
    const TournamentRounds rounds(schedule.table, schedule.competitors, schedule.cycles);
    return qint64(rounds.rounds()) * rounds.boards();
}

// The results take whole records' room, so that every record lies within one disk sector.
qint64 resultsRoom(qint64 games)
{
    return (games + recordSize - 1) / recordSize * recordSize;
}

qint64 recordsBeforeRewriting(qint64 games)
{
    return std::max(fewestRecordsBeforeRewriting, games / 4);
}

bool validResult(unsigned char value)
{
    return value < gameResultKinds;
}

// A record's checksum, continued from the head's so that a record never fits another file.
quint32 recordCheck(const unsigned char *record, quint32 headCheck)
{
    return Crc32::of(record, 5, headCheck) & 0xFFFFFFu;
}

void makeRecord(unsigned char *record, quint32 game, GameResult result, quint32 headCheck)
{
    qToLittleEndian(game, record);
    record[4] = static_cast<unsigned char>(result);
    const quint32 check = recordCheck(record, headCheck);
    record[5] = static_cast<unsigned char>(check);
    record[6] = static_cast<unsigned char>(check >> 8);
    record[7] = static_cast<unsigned char>(check >> 16);
}

bool recordHolds(const unsigned char *record, quint32 headCheck)
{
    const quint32 stored = record[5] | quint32(record[6]) << 8 | quint32(record[7]) << 16;
    return stored == recordCheck(record, headCheck);
}

bool writeAll(int handle, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(handle, data, std::size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool readAll(int handle, char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t got = ::pread(handle, data, std::size_t(size), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = EIO;
            return false;
        }
        data += got;
        size -= got;
        offset += got;
    }
    return true;
}

// Gives the file at from the name to without taking the name of anything that is there.
bool renameKeeping(const QString &from, const QString &to)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                       QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0;
}

} // namespace

ResultsFile::ResultsFile(const QString &folder) : m_folder(folder) {}

ResultsFile::~ResultsFile()
{
    closeHandle();
}

QString ResultsFile::fileName()
{
    return QStringLiteral("results.dat");
}

QString ResultsFile::path() const
{
    return QDir(m_folder).absoluteFilePath(fileName());
}

void ResultsFile::closeHandle()
{
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
}

void ResultsFile::startEmpty()
{
    closeHandle();
    const TournamentRounds rounds(m_schedule.table, m_schedule.competitors, m_schedule.cycles);
    m_results.emplace(rounds.rounds(), rounds.boards());
    m_fileMade = false;
    m_keeping = true;
    m_records = 0;
    m_goodSize = 0;
}

ResultsFile::Opening ResultsFile::open(const ResultsSchedule &schedule)
{
    Q_ASSERT(schedule.competitors >= 2 && schedule.competitors <= largestCompetitors);
    Q_ASSERT(schedule.cycles == 1 || schedule.cycles == 2);
    closeHandle();
    m_schedule = schedule;
    m_results.reset();
    m_message.clear();
    m_typedForOther = 0;
    m_keeping = false;
    m_fileMade = false;
    const QString file = path();
    if (const QString refusal = OwnFile::refusal(file); !refusal.isEmpty()) {
        m_message = tr("The results file \"%1\" is not used: %2.").arg(shown(file), refusal);
        return Opening::failed;
    }
    const int handle = ::open(QFile::encodeName(file).constData(),
                              O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0 && errno == ENOENT) {
        startEmpty();
        return Opening::opened;
    }
    if (handle < 0) {
        m_message = tr("The results file \"%1\" could not be opened: %2")
                        .arg(shown(file), SystemProblem::of(errno));
        return Opening::failed;
    }
    m_handle = handle;
    struct stat status;
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        closeHandle();
        m_message =
            tr("The results file \"%1\" is not used: it is not a regular file.").arg(shown(file));
        return Opening::failed;
    }
    QString fault;
    bool foreign = false;
    if (!readable(status.st_size, &fault, &foreign)) {
        if (!m_message.isEmpty()) {
            closeHandle();
            return Opening::failed;
        }
        return setAside(foreign ? QString() : fault) ? Opening::setAside : Opening::failed;
    }
    if (!(m_fileSchedule == schedule)) {
        closeHandle();
        return Opening::otherSchedule;
    }
    // A record cut short or spoiled at the end is the one being kept when the program ended:
    // the file is ours, and the next record goes where it began.
    if (m_goodSize < status.st_size &&
        (::ftruncate(handle, m_goodSize) != 0 || ::fdatasync(handle) != 0)) {
        m_message = tr("The results file \"%1\" could not be written: %2")
                        .arg(shown(file), SystemProblem::of(errno));
        closeHandle();
        m_results.reset();
        return Opening::failed;
    }
    m_fileMade = true;
    m_keeping = true;
    return Opening::opened;
}

std::optional<ResultTable> ResultsFile::typedFor(const QString &folder,
                                                 const ResultsSchedule &schedule)
{
    ResultsFile reading(folder);
    reading.m_schedule = schedule;
    const QString file = reading.path();
    if (!OwnFile::refusal(file).isEmpty())
        return std::nullopt;
    // Read only: a damaged file or one of another schedule is the Results window's to set aside.
    reading.m_handle =
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (reading.m_handle < 0)
        return std::nullopt;
    struct stat status;
    if (::fstat(reading.m_handle, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    QString fault;
    bool foreign = false;
    if (!reading.readable(status.st_size, &fault, &foreign) || !reading.m_results)
        return std::nullopt;
    const ResultTable &results = *reading.m_results;
    if (std::all_of(results.data(), results.data() + results.games(),
                    [](GameResult result) { return result == GameResult::none; }))
        return std::nullopt;
    return std::move(reading.m_results);
}

bool ResultsFile::readable(qint64 size, QString *fault, bool *foreign)
{
    const QString file = path();
    char head[headSize];
    const qint64 markRead = std::min<qint64>(size, headSize);
    if (!readAll(m_handle, head, markRead, 0)) {
        m_message = tr("The results file \"%1\" could not be read: %2")
                        .arg(shown(file), SystemProblem::of(errno));
        return false;
    }
    if (size < qint64(sizeof mark) || std::memcmp(head, mark, sizeof mark) != 0) {
        *foreign = true;
        return false;
    }
    if (size < headSize) {
        *fault = tr("it is cut short");
        return false;
    }
    const auto field = [&](int at) { return qFromLittleEndian<quint32>(head + at); };
    m_headCheck = field(28);
    if (Crc32::of(head, 28) != m_headCheck) {
        *fault = tr("its head does not match its checksum");
        return false;
    }
    if (field(8) != shapeVersion) {
        *fault = tr("it is of a kind this version of the program does not read");
        return false;
    }
    const quint32 table = field(12);
    const quint32 competitors = field(16);
    const quint32 cycles = field(20);
    if (table > 1 || competitors < 2 || competitors > largestCompetitors || cycles < 1 ||
        cycles > 2) {
        *fault = tr("it names no schedule of this program");
        return false;
    }
    m_fileSchedule = {table == 0 ? PairingTable::asListed : PairingTable::fideBerger,
                      int(competitors), int(cycles)};
    const qint64 games = gamesOf(m_fileSchedule);
    const qint64 room = resultsRoom(games);
    const qint64 largest = headSize + room + (recordsBeforeRewriting(games) + 1) * recordSize;
    if (size < headSize + room) {
        *fault = tr("it is cut short");
        return false;
    }
    if (size > largest) {
        *fault = tr("it is larger than the results of its schedule take");
        return false;
    }
    QByteArray rest(size - headSize, Qt::Uninitialized);
    if (!readAll(m_handle, rest.data(), rest.size(), headSize)) {
        m_message = tr("The results file \"%1\" could not be read: %2")
                        .arg(shown(file), SystemProblem::of(errno));
        return false;
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(rest.constData());
    if (Crc32::of(bytes, room) != field(24)) {
        *fault = tr("its results do not match their checksum");
        return false;
    }
    if (!std::all_of(bytes, bytes + games, validResult) ||
        !std::all_of(bytes + games, bytes + room, [](unsigned char b) { return b == 0; })) {
        *fault = tr("it holds a result of no kind this program knows");
        return false;
    }
    const TournamentRounds rounds(m_fileSchedule.table, m_fileSchedule.competitors,
                                  m_fileSchedule.cycles);
    ResultTable results(rounds.rounds(), rounds.boards());
    const int boards = rounds.boards();
    const unsigned char *next = bytes;
    for (int round = 1; round <= rounds.rounds(); ++round)
        for (int board = 1; board <= boards; ++board)
            results.setResult(round, board, GameResult(*next++));
    const qint64 whole = (size - headSize - room) / recordSize;
    const bool cutRecord = (size - headSize - room) % recordSize != 0;
    qint64 kept = 0;
    for (qint64 i = 0; i < whole; ++i) {
        const unsigned char *record = bytes + room + i * recordSize;
        const quint32 game = qFromLittleEndian<quint32>(record);
        if (!recordHolds(record, m_headCheck) || game >= games || !validResult(record[4])) {
            if (i == whole - 1 && !cutRecord)
                break;
            *fault = tr("a result kept after it was last written whole does not match its "
                        "checksum");
            return false;
        }
        results.setResult(int(game / boards) + 1, int(game % boards) + 1, GameResult(record[4]));
        ++kept;
    }
    m_records = kept;
    m_goodSize = headSize + room + kept * recordSize;
    m_typedForOther = 0;
    if (!(m_fileSchedule == m_schedule)) {
        m_typedForOther = std::count_if(results.data(), results.data() + games,
                                        [](GameResult r) { return r != GameResult::none; });
        return true;
    }
    m_results.emplace(std::move(results));
    return true;
}

bool ResultsFile::moveAside(const char *kind, QString *aside, QString *error)
{
    closeHandle();
    const QString file = path();
    for (int number = 1;; ++number) {
        *aside = QDir(m_folder).absoluteFilePath(
            QStringLiteral("results %1 %2.dat").arg(QLatin1String(kind)).arg(number));
        if (renameKeeping(file, *aside)) {
            OwnFile::syncFolderOf(file);
            return true;
        }
        if (errno != EEXIST) {
            *error = SystemProblem::of(errno);
            return false;
        }
    }
}

bool ResultsFile::setAside(const QString &fault)
{
    const QString file = path();
    QString aside;
    QString error;
    if (!moveAside("set aside", &aside, &error)) {
        m_message = tr("The results file \"%1\" could not be read, and could not be set aside: "
                       "%2")
                        .arg(shown(file), error);
        return false;
    }
    if (fault.isEmpty())
        m_message = tr("\"%1\" is not a results file of this program. It is kept as it was, "
                       "set aside as \"%2\", and the results of this schedule start empty.")
                        .arg(shown(file), shown(aside));
    else
        m_message = tr("The results file \"%1\" is damaged: %2. It is kept as it was, set aside "
                       "as \"%3\", and the results of this schedule start empty.")
                        .arg(shown(file), fault, shown(aside));
    startEmpty();
    return true;
}

QString ResultsFile::keepAsideQuestion() const
{
    return QCoreApplication::translate("ResultsFile",
                                       "%n results were typed for this schedule. Keep them "
                                       "aside and start a new one?",
                                       nullptr, int(m_typedForOther));
}

bool ResultsFile::keepAsideAndStartNew(QString *error)
{
    Q_ASSERT(!m_keeping && !m_results);
    QString aside;
    QString why;
    if (!moveAside("kept", &aside, &why)) {
        *error = tr("The results in \"%1\" could not be kept aside: %2").arg(shown(path()), why);
        return false;
    }
    startEmpty();
    return true;
}

bool ResultsFile::keep(int round, int board, GameResult result, QString *error)
{
    if (!m_keeping) {
        *error = tr("The results file \"%1\" is not open for this schedule.").arg(shown(path()));
        return false;
    }
    const GameResult before = m_results->result(round, board);
    if (before == result)
        return true;
    m_results->setResult(round, board, result);
    const bool kept = !m_fileMade || m_records >= recordsBeforeRewriting(m_results->games())
                          ? writeWhole(error)
                          : append(round, board, result, error);
    if (!kept)
        m_results->setResult(round, board, before);
    return kept;
}

bool ResultsFile::append(int round, int board, GameResult result, QString *error)
{
    const QString file = path();
    if (!OwnFile::isNamed(m_handle, file)) {
        *error = tr("The result could not be kept: \"%1\" was moved or replaced by another "
                    "program.")
                     .arg(shown(file));
        return false;
    }
    unsigned char record[recordSize];
    const quint32 game = quint32(qint64(round - 1) * m_results->boardsPerRound() + (board - 1));
    makeRecord(record, game, result, m_headCheck);
    if (!writeAll(m_handle, reinterpret_cast<const char *>(record), recordSize) ||
        ::fdatasync(m_handle) != 0) {
        const int code = errno;
        // What went down of it must not stand in the way of the next record.
        if (::ftruncate(m_handle, m_goodSize) == 0)
            ::fdatasync(m_handle);
        *error = tr("The result could not be kept in \"%1\": %2")
                     .arg(shown(file), SystemProblem::of(code));
        return false;
    }
    m_goodSize += recordSize;
    ++m_records;
    return true;
}

bool ResultsFile::writeWhole(QString *error)
{
    const QString file = path();
    // Only the file this program made and still holds open is replaced; a file put in its
    // place meanwhile, or in the place of none, is another program's.
    if (m_fileMade && !OwnFile::isNamed(m_handle, file)) {
        *error = tr("The result could not be kept: \"%1\" was moved or replaced by another "
                    "program.")
                     .arg(shown(file));
        return false;
    }
    const qint64 games = m_results->games();
    const qint64 room = resultsRoom(games);
    QByteArray bytes(headSize + room, '\0');
    char *head = bytes.data();
    std::memcpy(head, mark, sizeof mark);
    qToLittleEndian(shapeVersion, head + 8);
    qToLittleEndian(quint32(m_schedule.table == PairingTable::asListed ? 0 : 1), head + 12);
    qToLittleEndian(quint32(m_schedule.competitors), head + 16);
    qToLittleEndian(quint32(m_schedule.cycles), head + 20);
    std::memcpy(head + headSize, m_results->data(), std::size_t(games));
    qToLittleEndian(Crc32::of(head + headSize, room), head + 24);
    const quint32 headCheck = Crc32::of(head, 28);
    qToLittleEndian(headCheck, head + 28);
    BuildingFile building(file, 0666, BuildingFile::Naming::unnamedWherePossible);
    QString why = building.problem();
    bool placed = building.isMade();
    if (placed && !writeAll(building.handle(), bytes.constData(), bytes.size())) {
        why = SystemProblem::of(errno);
        placed = false;
    }
    if (placed)
        placed = building.place(m_fileMade ? BuildingFile::Placing::replace
                                           : BuildingFile::Placing::keepExisting,
                                &why);
    if (!placed) {
        *error = tr("The result could not be kept in \"%1\": %2").arg(shown(file), why);
        return false;
    }
    closeHandle();
    m_handle =
        ::open(QFile::encodeName(file).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    m_fileMade = true;
    m_headCheck = headCheck;
    m_records = 0;
    m_goodSize = bytes.size();
    if (m_handle < 0) {
        // The result is on the disk; the next one finds the file gone from the program's hold.
        m_fileMade = false;
        m_keeping = false;
        *error = tr("The results file \"%1\" could not be opened again: %2")
                     .arg(shown(file), SystemProblem::of(errno));
        return false;
    }
    return true;
}
