#pragma once

#include <QLatin1String>
#include <QString>

#include <array>
#include <functional>

// A file the program builds beside the file it is to become: "<name>.new-XXXXXX" in the same
// folder, always a new name, so two copies of the program never build into one file. While
// the object lives, this copy of the program holds the file, so another copy starting meanwhile
// leaves it alone; unless it was put in place, it is removed again at the end. Whatever a copy
// killed midway left behind is removed by clearLeftovers() at the next start.
class BuildingFile
{
public:
    enum class Placing { replace, keepExisting };

    // Makes the new file for target with the given permissions (the process's umask applies).
    explicit BuildingFile(const QString &target, unsigned int permissions = 0666);
    ~BuildingFile();
    BuildingFile(const BuildingFile &) = delete;
    BuildingFile &operator=(const BuildingFile &) = delete;

    // Whether the file was made; if not, problem() says why.
    bool isMade() const { return m_handle >= 0; }
    const QString &problem() const { return m_problem; }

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

    // Whether the program builds files for a target of this name (a bare file name).
    using BuiltHere = std::function<bool(const QString &targetName)>;

    // Removes from the folder every file of a building name for a target that builtHere
    // accepts and that no running copy holds, with the engine's files beside it, and the
    // engine's files beside such a building name whose file is gone. Every other file stays,
    // whatever its name looks like: a user's "notes.new-draft1" is no file of the program's.
    static void clearLeftovers(const QString &folder, const BuiltHere &builtHere);

private:
    void release();

    QString m_target;
    QString m_path;
    QString m_problem;
    int m_handle = -1;
};
