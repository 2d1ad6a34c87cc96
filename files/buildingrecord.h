#pragma once

#include <QString>

#include <functional>

// The program's note of a file it builds under a name, kept while the file has that name in a
// book of its own, "building-files" in the program's folder, and put on the disk before the
// name is made. A copy ended midway leaves its note behind, and the next start removes the very
// file noted and nothing else: a file of that name that is not the one noted is the user's. A
// running copy holds its notes locked, so no other copy takes them for left behind. The book
// is there only while a note is in it.
class BuildingRecord
{
public:
    // The book's name in its folder.
    static QString bookName();

    // The file noted: its path and, once it was made, which file it is: its device and inode
    // where the file system keeps inode numbers on the disk (not FAT or exFAT: 0 there), and
    // where it keeps it, the moment it was made (in nanoseconds), which tells it from a later
    // file that got the same inode.
    struct Note
    {
        QString path;
        bool made = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 birth = -1;
    };

    // A note of the open file handle under path, which file it is included; false when the
    // file could not be looked at.
    static bool identify(int handle, const QString &path, Note *note);

    // Whether the file at the note's path is the very file noted; for a name noted before its
    // file was made, whether it is a regular file still empty, as nothing was written into it
    // before the note said which file it is.
    static bool isNoted(const Note &note);

    // Takes a free place for a note in the book in folder, making the book if need be.
    explicit BuildingRecord(const QString &folder);
    // Forgets the note.
    ~BuildingRecord();
    BuildingRecord(const BuildingRecord &) = delete;
    BuildingRecord &operator=(const BuildingRecord &) = delete;

    // Whether a place was got; if not, problem() says why.
    bool isHeld() const { return m_book >= 0; }
    const QString &problem() const { return m_problem; }

    // Notes the file, on the disk, before its name is made: a path alone for a name about to be
    // made, identify() for a file made. False, with *problem, when the note could not be kept.
    bool note(const Note &note, QString *problem);

    // Takes in turn the notes that copies no longer running left in the book in folder, and
    // forgets each once leftBehind has seen it; the book goes when no note is left.
    static void takeLeftNotes(const QString &folder,
                              const std::function<void(const Note &)> &leftBehind);

private:
    void forget();

    QString m_bookPath;
    QString m_problem;
    int m_book = -1;
    qint64 m_place = 0;
};
