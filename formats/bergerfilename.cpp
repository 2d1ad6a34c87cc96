#include "formats/bergerfilename.h"

#include "core/boxnumber.h"

namespace {

const QString &lead()
{
    static const QString text = QStringLiteral("Berger");
    return text;
}

} // namespace

namespace BergerFileName {

QString forSystem(qint16 system, QLatin1String extension)
{
    return lead() + BoxNumber::text(system) + QLatin1Char('.') + extension;
}

bool isOne(const QString &name)
{
    for (const QLatin1String extension : {textExtension, pdfExtension, csvExtension}) {
        const qsizetype numberLength = name.size() - lead().size() - 1 - extension.size();
        if (numberLength <= 0 || !name.startsWith(lead()))
            continue;
        // Only the number's own text, as the program writes it, makes the name one of these.
        const std::optional<qint16> system = BoxNumber::read(name.mid(lead().size(), numberLength));
        if (system && forSystem(*system, extension) == name)
            return true;
    }
    return false;
}

} // namespace BergerFileName
