#include "formats/namesfile.h"

#include "core/competitorlist.h"
#include "core/namelimit.h"
#include "files/ownfile.h"
#include "files/replacingfile.h"
#include "files/shownpath.h"
#include "files/writeproblem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NamesFile {

namespace {

constexpr char signatureLine[] = "Round Robin competitors";
const QByteArray signature = QByteArray(signatureLine);

// The largest file a list within the bounds makes: its first line, the title and every name at
// their longest, each line ended as a file edited by hand may end it, CR LF. The reading and the
// writing both hold to it, so a file the program writes always reads back.
constexpr qint64 largestLineEnd = 2;
constexpr qint64 largestFile =
    qint64(sizeof signatureLine - 1) + largestLineEnd +
    (1 + qint64(CompetitorList::largest)) * (NameLimit::longestUtf8 + largestLineEnd);

const QString tooLarge = QCoreApplication::translate(
    "NamesFile", "it is larger than any list of competitors this program keeps");

QString systemProblem()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString sentence(const char *what, const QString &path, const QString &reason)
{
    return QString::fromLatin1(what).arg(ShownPath::of(path), reason);
}

// What stands in the list's place: nothing, the bytes of a regular file, or a reason it could
// not be read (a link, anything but a regular file, a file far too large, a failed read).
enum class Found { Nothing, Bytes, Unreadable };

Found contentAt(const QString &path, QByteArray *content, QString *reason)
{
    if (const QString refusal = OwnFile::refusal(path); !refusal.isEmpty()) {
        *reason = refusal;
        return Found::Unreadable;
    }
    // Opened without following a link and without waiting on anything that is no file.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Found::Nothing;
        *reason = systemProblem();
        return Found::Unreadable;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *reason = QCoreApplication::translate("NamesFile", "it is not a list of competitors");
        return Found::Unreadable;
    }
    if (info.st_size > largestFile) {
        ::close(fd);
        *reason = tooLarge;
        return Found::Unreadable;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *reason = file.errorString();
        return Found::Unreadable;
    }
    *content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return Found::Unreadable;
    }
    return Found::Bytes;
}

bool isOurs(const QByteArray &bytes)
{
    const qsizetype firstEnd = bytes.indexOf('\n');
    return firstEnd >= 0 && bytes.left(firstEnd).trimmed() == signature;
}

const QString notOurs = QCoreApplication::translate(
    "NamesFile", "it is not a list of competitors kept by this program");

// The reason a line of the file (1-based) breaks the name limit.
QString breachReason(int line, NameLimit::Breach breach)
{
    if (breach == NameLimit::Breach::TooManyMarks)
        return QCoreApplication::translate("NamesFile",
                                           "line %1 has more than %2 marks on one letter")
            .arg(line)
            .arg(NameLimit::mostMarks);
    return QCoreApplication::translate("NamesFile", "line %1 is longer than %2 characters")
        .arg(line)
        .arg(NameLimit::longest);
}

} // namespace

QString fileName()
{
    return QStringLiteral("competitors.txt");
}

QString pathIn(const QString &folder)
{
    return QDir(folder).filePath(fileName());
}

QByteArray bytes(const CompetitorNames &names)
{
    QByteArray out = signature;
    out += '\n';
    out += names.tournament().toUtf8();
    out += '\n';
    for (const QString &name : names.names()) {
        out += name.toUtf8();
        out += '\n';
    }
    return out;
}

std::optional<CompetitorNames> fromBytes(const QByteArray &bytes, QString *problem)
{
    if (bytes.size() > largestFile) {
        *problem = tooLarge;
        return std::nullopt;
    }
    if (!isOurs(bytes)) {
        *problem = notOurs;
        return std::nullopt;
    }
    const qsizetype firstEnd = bytes.indexOf('\n');
    const qsizetype secondEnd = bytes.indexOf('\n', firstEnd + 1);
    const QByteArray title =
        secondEnd < 0 ? bytes.mid(firstEnd + 1) : bytes.mid(firstEnd + 1, secondEnd - firstEnd - 1);
    const QString tournament = CompetitorList::cleanLine(QString::fromUtf8(title));
    if (const NameLimit::Breach breach = NameLimit::breachOf(tournament);
        breach != NameLimit::Breach::None) {
        *problem = breachReason(2, breach);
        return std::nullopt;
    }
    const QString listed = secondEnd < 0 ? QString() : QString::fromUtf8(bytes.mid(secondEnd + 1));
    if (const CompetitorList::LineBreach found = CompetitorList::firstBreach(listed);
        found.breach != NameLimit::Breach::None) {
        *problem = breachReason(2 + found.line, found.breach);
        return std::nullopt;
    }
    const QStringList names = CompetitorList::parse(listed);
    if (names.size() > CompetitorList::largest) {
        *problem = QCoreApplication::translate("NamesFile", "it holds %n names, more than %2",
                                               nullptr, int(names.size()))
                       .arg(CompetitorList::largest);
        return std::nullopt;
    }
    return CompetitorNames(tournament, names);
}

std::optional<CompetitorNames> read(const QString &folder, QString *error)
{
    const QString path = pathIn(folder);
    const char *what = "The competitors' names in \"%1\" could not be read: %2.";
    QByteArray content;
    QString problem;
    switch (contentAt(path, &content, &problem)) {
    case Found::Nothing:
        return CompetitorNames();
    case Found::Unreadable:
        *error = sentence(what, path, problem);
        return std::nullopt;
    case Found::Bytes:
        break;
    }
    std::optional<CompetitorNames> names = fromBytes(content, &problem);
    if (!names)
        *error = sentence(what, path, problem);
    return names;
}

bool write(const QString &folder, const CompetitorNames &names, QString *error)
{
    const QString path = pathIn(folder);
    const char *what = "The competitors' names were not kept in \"%1\": %2.";
    // A file of that name the program did not make is neither replaced nor removed.
    QByteArray present;
    QString reason;
    switch (contentAt(path, &present, &reason)) {
    case Found::Nothing:
        break;
    case Found::Unreadable:
        *error = sentence(what, path, reason);
        return false;
    case Found::Bytes:
        if (!isOurs(present)) {
            *error = sentence(what, path, notOurs);
            return false;
        }
        break;
    }
    if (names.isEmpty()) {
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
            *error = sentence(what, path, systemProblem());
            return false;
        }
        return true;
    }
    // Only what reads back is written.
    const QByteArray content = bytes(names);
    if (!fromBytes(content, &reason)) {
        *error = sentence(what, path, reason);
        return false;
    }
    ReplacingFile file(path);
    if (!file.open(&reason)) {
        *error = sentence(what, path, reason);
        return false;
    }
    if (file.file().write(content) != content.size()) {
        *error = sentence(what, path, WriteProblem::of(file.file()));
        return false;
    }
    if (!file.commit(&reason)) {
        *error = sentence(what, path, reason);
        return false;
    }
    return true;
}

} // namespace NamesFile
