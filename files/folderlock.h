#pragma once

#include <QString>

// A lock on a folder that every copy of the program respects, held while the object lives:
// for a change of the folder's files that must not interleave with the same change by another
// copy, such as putting a converted store in the place of the old one. It locks the folder
// itself, so no file is made for it and none can be left behind.
class FolderLock
{
public:
    // Waits up to waitMs for the lock; held() says whether it was got, problem() why not.
    FolderLock(const QString &folder, int waitMs);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return m_handle >= 0; }
    const QString &problem() const { return m_problem; }

private:
    int m_handle = -1;
    QString m_problem;
};
