/*
 * Passes the clearing of a folder's leftovers on to BuildingFile.
 */
#include "files/folderleftovers.h"

#include "files/buildingfile.h"

namespace FolderLeftovers {

void clear(const QString &folder)
{
    BuildingFile::clearLeftovers(folder);
}

} // namespace FolderLeftovers
