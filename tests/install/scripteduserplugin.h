#pragma once

#include <QGenericPlugin>

// Brings the scripted user into a program that Qt starts with this plug-in named in
// QT_QPA_GENERIC_PLUGINS, as it brings input devices: the program itself stays as installed.
class ScriptedUserPlugin final : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "scripteduser.json")

public:
    QObject *create(const QString &name, const QString &spec) override;
};
