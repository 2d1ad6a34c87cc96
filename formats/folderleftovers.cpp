#include "formats/folderleftovers.h"

#include "core/buildingfile.h"
#include "core/ownfile.h"
#include "formats/bergerfilename.h"
#include "formats/namesfile.h"
#include "store/storefile.h"

#include <QDir>

namespace FolderLeftovers {

bool builtHere(const QString &targetName)
{
    return targetName == StoreFile::fileName() || targetName == NamesFile::fileName() ||
           BergerFileName::isOne(targetName);
}

void clear(const QString &folder)
{
    BuildingFile::clearLeftovers(folder, builtHere);
    // Earlier versions built a converted store under this one name, without a lock, and
    // cleared it when they next converted; none of them can still be running it.
    const QString earlierBuilding =
        QDir(folder).filePath(StoreFile::fileName() + QStringLiteral(".converting"));
    for (const QLatin1String &suffix : BuildingFile::engineSuffixes())
        OwnFile::removeIfRegular(earlierBuilding + suffix);
    OwnFile::removeIfRegular(earlierBuilding);
}

} // namespace FolderLeftovers
