#include "formats/namesfile.h"

#include "core/competitorlist.h"
#include "core/namelimit.h"
#include "files/ownfile.h"
#include "files/replacingfile.h"
#include "files/shownpath.h"
#include "files/writeproblem.h"
#include "formats/settingslines.h"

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

// The first line of a file that keeps the plan, and that of one written before it was kept.
constexpr char signatureLine[] = "Round Robin tournament";
constexpr char namesOnlyLine[] = "Round Robin competitors";
const QByteArray signature = QByteArray(signatureLine);
const QByteArray namesOnly = QByteArray(namesOnlyLine);
// The line after which the names come, one a line.
const QByteArray namesLine = QByteArrayLiteral("Names:");

// The largest file a list within the bounds makes: its first line, the settings and every name
// at their longest, each line ended as a file edited by hand may end it, CR LF. The reading and
// the writing both hold to it, so a file the program writes always reads back.
constexpr qint64 largestLineEnd = 2;
qint64 largestFile()
{
    return qint64(sizeof signatureLine - 1) + largestLineEnd + SettingsLines::largestSize() +
           namesLine.size() + largestLineEnd +
           qint64(CompetitorList::largest) * (NameLimit::longestUtf8 + largestLineEnd);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("NamesFile", text);
}

QString tooLarge()
{
    return tr("it is larger than any list of competitors this program keeps");
}

QString systemProblem()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString sentence(const QString &what, const QString &path, const QString &reason)
{
    return what.arg(ShownPath::of(path), reason);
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
        *reason = tr("it is not a list of competitors");
        return Found::Unreadable;
    }
    if (info.st_size > largestFile()) {
        ::close(fd);
        *reason = tooLarge();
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

QByteArray firstLine(const QByteArray &bytes)
{
    const qsizetype firstEnd = bytes.indexOf('\n');
    return firstEnd < 0 ? QByteArray() : bytes.left(firstEnd).trimmed();
}

bool isOurs(const QByteArray &bytes)
{
    const QByteArray first = firstLine(bytes);
    return first == signature || first == namesOnly;
}

QString notOurs()
{
    return tr("it is not a list of competitors kept by this program");
}

// The names of the text from the file's line firstLine on, or none (*problem says why).
std::optional<QStringList> namesFrom(const QString &listed, int firstLine, QString *problem)
{
    if (const CompetitorList::LineBreach found = CompetitorList::firstBreach(listed);
        found.breach != NameLimit::Breach::None) {
        *problem = SettingsLines::breachReason(firstLine - 1 + found.line, found.breach);
        return std::nullopt;
    }
    QStringList names = CompetitorList::parse(listed);
    if (names.size() > CompetitorList::largest) {
        *problem = QCoreApplication::translate("NamesFile", "it holds %n names, more than %2",
                                               nullptr, int(names.size()))
                       .arg(CompetitorList::largest);
        return std::nullopt;
    }
    return names;
}

// A file written before the plan was kept: the title on line 2, then the names.
std::optional<Contents> namesOnlyFrom(const QByteArray &bytes, QString *problem)
{
    const qsizetype firstEnd = bytes.indexOf('\n');
    const qsizetype secondEnd = bytes.indexOf('\n', firstEnd + 1);
    const QByteArray title =
        secondEnd < 0 ? bytes.mid(firstEnd + 1) : bytes.mid(firstEnd + 1, secondEnd - firstEnd - 1);
    const QString tournament = CompetitorList::cleanLine(QString::fromUtf8(title));
    if (const NameLimit::Breach breach = NameLimit::breachOf(tournament);
        breach != NameLimit::Breach::None) {
        *problem = SettingsLines::breachReason(2, breach);
        return std::nullopt;
    }
    const QString listed = secondEnd < 0 ? QString() : QString::fromUtf8(bytes.mid(secondEnd + 1));
    const std::optional<QStringList> names = namesFrom(listed, 3, problem);
    if (!names)
        return std::nullopt;
    return Contents{CompetitorNames(tournament, *names), TournamentPlan()};
}

// A file with the settings, one a line up to "Names:", then the names.
std::optional<Contents> withPlanFrom(const QByteArray &bytes, QString *problem)
{
    SettingsLines::Reader settings;
    qsizetype start = bytes.indexOf('\n') + 1;
    for (int number = 2;; ++number) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            *problem = tr("it has no line \"Names:\"");
            return std::nullopt;
        }
        const QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        if (line.trimmed() == namesLine) {
            if (!settings.finish(problem))
                return std::nullopt;
            const std::optional<QStringList> names =
                namesFrom(QString::fromUtf8(bytes.mid(start)), number + 1, problem);
            if (!names)
                return std::nullopt;
            return Contents{CompetitorNames(settings.title(), *names), settings.plan()};
        }
        if (!settings.take(number, line, problem))
            return std::nullopt;
    }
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

QByteArray bytes(const CompetitorNames &names, const TournamentPlan &plan)
{
    QByteArray out = signature;
    out += '\n';
    out += SettingsLines::bytes(names.tournament(), plan);
    out += namesLine;
    out += '\n';
    for (const QString &name : names.names()) {
        out += name.toUtf8();
        out += '\n';
    }
    return out;
}

std::optional<Contents> fromBytes(const QByteArray &bytes, QString *problem)
{
    if (bytes.size() > largestFile()) {
        *problem = tooLarge();
        return std::nullopt;
    }
    if (!isOurs(bytes)) {
        *problem = notOurs();
        return std::nullopt;
    }
    return firstLine(bytes) == namesOnly ? namesOnlyFrom(bytes, problem)
                                         : withPlanFrom(bytes, problem);
}

std::optional<Contents> read(const QString &folder, QString *error)
{
    const QString path = pathIn(folder);
    const QString what = tr("The competitors' names in \"%1\" could not be read: %2.");
    QByteArray content;
    QString problem;
    switch (contentAt(path, &content, &problem)) {
    case Found::Nothing:
        return Contents();
    case Found::Unreadable:
        *error = sentence(what, path, problem);
        return std::nullopt;
    case Found::Bytes:
        break;
    }
    std::optional<Contents> contents = fromBytes(content, &problem);
    if (!contents)
        *error = sentence(what, path, problem);
    return contents;
}

bool write(const QString &folder, const CompetitorNames &names, QString *error)
{
    return write(folder, names, TournamentPlan(), error);
}

bool write(const QString &folder, const CompetitorNames &names, const TournamentPlan &plan,
           QString *error)
{
    const QString path = pathIn(folder);
    const QString what = tr("The competitors' names were not kept in \"%1\": %2.");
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
            *error = sentence(what, path, notOurs());
            return false;
        }
        break;
    }
    // Nothing to keep: no file, as before anything was kept.
    if (names.isEmpty() && plan == TournamentPlan()) {
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
            *error = sentence(what, path, systemProblem());
            return false;
        }
        return true;
    }
    // Only what reads back is written.
    const QByteArray content = bytes(names, plan);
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
