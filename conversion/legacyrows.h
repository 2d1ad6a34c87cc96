#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>

// The rows of the table Zreb of a draw store left by the old program, an Access-format (Jet or
// ACE) file whose Zreb holds the fields Kolo, Bijeli, Crni and System: read one by one in the
// file's own order, every value as the text the file holds.
class LegacyRows
{
public:
    // One row's values in the order Kolo, Bijeli, Crni, System; empty where the row has none.
    using Row = std::array<QString, 4>;

    enum class Read { row, end, failed };

    LegacyRows() = default;
    virtual ~LegacyRows() = default;
    LegacyRows(const LegacyRows &) = delete;
    LegacyRows &operator=(const LegacyRows &) = delete;

    // Whether the file starts like an Access-format database (00 01 00 00, then
    // "Standard Jet DB" or "Standard ACE DB"); false for any other or unreadable file, and for
    // a link or anything but a regular file, which is not even opened.
    static bool hasAccessHeader(const QString &path);

    // Opens the file and its table Zreb, which must have the four fields, each holding whole
    // numbers or text. On failure returns false and sets *error to a sentence for the user.
    virtual bool open(const QString &path, QString *error) = 0;

    // The next row into *row; end after the last one; failed (and *error set) when the file
    // cannot be read on, including when fewer rows come back than the table counts.
    virtual Read readRow(Row *row, QString *error) = 0;

    // Releases the file; open() may be called again afterwards.
    virtual void close() = 0;

    // The rows the open table counts.
    virtual quint32 rowCount() const = 0;

    // Asked, while the file is opened and while a row is awaited, whether it is still wanted;
    // false makes the open() or readRow() under way fail at once. Empty: always wanted.
    using StillWanted = std::function<bool()>;
    // A source that waits on nothing but the file itself does not ask.
    virtual void setStillWanted(StillWanted) {}
};
