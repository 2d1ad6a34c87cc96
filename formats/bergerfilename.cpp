#include "formats/bergerfilename.h"

namespace BergerFileName {

QString forSystem(qint16 system, QLatin1String extension)
{
    return QStringLiteral("Berger%1.").arg(system) + extension;
}

} // namespace BergerFileName
