#include "windows/existingsystem.h"

#include "core/messages.h"
#include "windows/boxreading.h"
#include "windows/commandcontext.h"
#include "windows/commandstore.h"

std::optional<qint16> ExistingSystem::find(const QString &boxText, CommandStore &store,
                                           CommandContext &context)
{
    const auto system = BoxReading(context.messages()).read(boxText, tr("system box"));
    if (!system || !store.available())
        return std::nullopt;
    QString error;
    const std::optional<bool> stored = store.systemExists(*system, &error);
    if (!stored) {
        context.messages().inform(error);
        return std::nullopt;
    }
    if (!*stored) {
        context.messages().inform(tr("This system does not exist !"));
        return std::nullopt;
    }
    return system;
}
