#include "files/shownpath.h"

#include <QDir>
#include <QFileInfo>

namespace ShownPath {

QString of(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString home = QDir::cleanPath(QDir::homePath());
    // A home at the root would make every path one inside it.
    if (!home.isEmpty() && home != QDir::rootPath()) {
        if (absolute == home)
            return QStringLiteral("~");
        if (absolute.startsWith(home + QLatin1Char('/')))
            return QDir::toNativeSeparators(QLatin1Char('~') + absolute.mid(home.size()));
    }
    return QDir::toNativeSeparators(absolute);
}

} // namespace ShownPath
