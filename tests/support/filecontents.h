#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

// The file's bytes, to show that a refused file stays exactly as it was; empty when the file
// cannot be read.
inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every name in a folder, hidden ones, folders and SQLite's journals included, to show that
// nothing was left beside a file.
inline QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
