#include "formats/namesfile.h"

#include "core/competitorlist.h"
#include "core/ownfile.h"
#include "core/replacingfile.h"
#include "core/shownpath.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NamesFile {

namespace {

const QByteArray signature = QByteArrayLiteral("Round Robin competitors");

// No list of 6550 names comes near it; a larger file is not one of ours.
constexpr qint64 largestFile = 64 << 20;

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
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > largestFile) {
        ::close(fd);
        *reason = QStringLiteral("it is not a list of competitors");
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

const QString notOurs = QStringLiteral("it is not a list of competitors kept by this program");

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
    if (!isOurs(bytes)) {
        *problem = notOurs;
        return std::nullopt;
    }
    const qsizetype firstEnd = bytes.indexOf('\n');
    const qsizetype secondEnd = bytes.indexOf('\n', firstEnd + 1);
    const QByteArray title =
        secondEnd < 0 ? bytes.mid(firstEnd + 1) : bytes.mid(firstEnd + 1, secondEnd - firstEnd - 1);
    const QString tournament = CompetitorList::cleanLine(QString::fromUtf8(title));
    const QStringList names =
        secondEnd < 0 ? QStringList()
                      : CompetitorList::parse(QString::fromUtf8(bytes.mid(secondEnd + 1)));
    if (names.size() > CompetitorList::largest) {
        *problem = QStringLiteral("it holds %1 names, more than %2")
                       .arg(names.size())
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
    ReplacingFile file(path);
    if (!file.open(&reason)) {
        *error = sentence(what, path, reason);
        return false;
    }
    const QByteArray content = bytes(names);
    if (file.file().write(content) != content.size()) {
        *error = sentence(what, path, file.file().errorString());
        return false;
    }
    if (!file.commit(&reason)) {
        *error = sentence(what, path, reason);
        return false;
    }
    return true;
}

} // namespace NamesFile
