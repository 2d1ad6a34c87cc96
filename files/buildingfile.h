#pragma once

#include <QLatin1String>
#include <QString>

#include <array>
#include <memory>

class BuildingRecord;

// A file the program builds for the file it is to become, in the same folder, given the target's
// name only once it is complete, so that whatever ends the program midway leaves nothing the
// user must clean up, and no file of the user's is ever taken for a leftover.
//
// Where the file system has unnamed files (ext4, XFS, Btrfs, tmpfs and others) and the file is
// written through its handle, it has no name at all until it is placed; if the program ends
// before, it is gone with it. Otherwise (FAT, many FUSE and network file systems, or the
// database engine, which opens files by name) it is built under "<name>.new-XXXXXX", always a
// new name, noted in the program's book of files being built (BuildingRecord) before the name
// is made; clearLeftovers() removes the very files noted by copies no longer running.
class BuildingFile
{
public:
    enum class Placing { replace, keepExisting };
    // unnamedWherePossible for a file written through handle(); named for one opened by path().
    enum class Naming { unnamedWherePossible, named };

    // Makes the new file for target with the given permissions (the process's umask applies).
    explicit BuildingFile(const QString &target, unsigned int permissions = 0666,
                          Naming naming = Naming::named);
    ~BuildingFile();
    BuildingFile(const BuildingFile &) = delete;
    BuildingFile &operator=(const BuildingFile &) = delete;

    // Whether the file was made; if not, problem() says why.
    bool isMade() const { return m_handle >= 0; }
    const QString &problem() const { return m_problem; }

    // The file's name while it is built; empty for a file without one.
    const QString &path() const { return m_path; }
    const QString &target() const { return m_target; }

    // The open file, for writing it; -1 when it was not made or is placed.
    int handle() const { return m_handle; }

    // Gives the built file the target's name and makes the new name last. replace takes the
    // place of whatever has the name (the name itself: a link there is replaced, never
    // followed); keepExisting fails when the name is taken. On failure returns false, sets
    // *error to why, and the built file stays to be placed again or removed.
    bool place(Placing placing, QString *error);

    // Removes the file at once, with the files the database engine keeps beside one.
    void remove();

    // The ends of the names of the files the database engine keeps beside a database while it
    // works on it ("-journal", "-wal", "-shm").
    static const std::array<QLatin1String, 3> &engineSuffixes();

    // Where the book of files being built is kept: the program's own folder, which the
    // program sets for as long as it runs. Unless set (or set empty), the book of a file is
    // kept in the file's folder.
    static void keepRecordsIn(const QString &folder);

    // Builds every file under a noted name, as on a file system without unnamed files: to try
    // that way on one that has them.
    static void setUnnamedFilesRefused(bool refused);

    // Removes what copies no longer running noted in the book in folder: each file noted, where
    // it is still the very file noted (a name noted before its file was made, only while that
    // file is empty), with the engine's files beside it. Every other file stays, whatever its
    // name: a user's "data.mdb.new-backup" is no file of the program's.
    static void clearLeftovers(const QString &folder);

private:
    // False when the file system has no unnamed files; true when it has made one or failed.
    bool makeUnnamed(unsigned int permissions);
    void makeNamed(unsigned int permissions);
    bool placeUnnamed(Placing placing, QString *error);
    QString replaceThroughMomentaryName(int folder, const QByteArray &name);
    bool placeNamed(Placing placing, QString *error);
    void release();

    QString m_target;
    QString m_path;
    QString m_problem;
    int m_handle = -1;
    std::unique_ptr<BuildingRecord> m_record;
};
