#include "scratchfolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtGlobal>

const QTemporaryDir &scratchFolder()
{
    static const QTemporaryDir folder(
        QStringLiteral("/tmp/%1-XXXXXX").arg(QCoreApplication::applicationName()));
    if (!folder.isValid())
        qFatal("the folder %s could not be made: %s", qPrintable(folder.path()),
               qPrintable(folder.errorString()));
    return folder;
}
