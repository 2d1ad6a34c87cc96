/*
 * Makes a ScriptedUser when Qt asks for that key, in upper or lower case.
 */
#include "scripteduserplugin.h"

#include "scripteduser.h"

QObject *ScriptedUserPlugin::create(const QString &name, const QString &)
{
    if (name.compare(QLatin1String("scripteduser"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new ScriptedUser;
}
