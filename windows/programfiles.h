#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// The files the program keeps and runs from: in its data folder the store "data.mdb", the files
// the database engine keeps beside it, the competitors' names "competitors.txt", the
// tournament's results "results.dat" and the note of the files it is building
// "building-files"; in its own folder the program itself and its reader of old files. A file the
// user asks to be saved is never written over one of them, by whatever path it names it, nor under
// a name the program builds the store or the names under (the name, a dot and more:
// "data.mdb.new-…"), which a running copy may be building or the next start clears away.
class ProgramFiles
{
    Q_DECLARE_TR_FUNCTIONS(ProgramFiles)

public:
    // dataFolder: where the store and the names live; programFolder: where the program lies.
    ProgramFiles(const QString &dataFolder, const QString &programFolder);

    // Empty when a file may be saved at target; otherwise the message that says which of the
    // program's files target is, and that nothing was saved.
    QString refusal(const QString &target) const;

private:
    struct File
    {
        QString path;
        const char *what;     // the file, as the middle of the message
        const char *building; // the same for a name it is built under, or null
    };

    QList<File> m_files;
};
