#pragma once

#include <QString>

#include <array>
#include <memory>

// A draw store left by the old program: an Access-format (Jet or ACE) file whose table Zreb
// holds the fields Kolo, Bijeli, Crni and System. Read only, row by row in the file's own
// order, every value as the text the file holds.
class LegacyAccessFile
{
public:
    // One row's values in the order Kolo, Bijeli, Crni, System; empty where the row has none.
    using Row = std::array<QString, 4>;

    enum class Read { row, end, failed };

    LegacyAccessFile();
    virtual ~LegacyAccessFile();
    LegacyAccessFile(const LegacyAccessFile &) = delete;
    LegacyAccessFile &operator=(const LegacyAccessFile &) = delete;

    // The field names of Zreb, in the order of a Row.
    static const std::array<const char *, 4> &fieldNames();

    // Whether the file starts like an Access-format database (00 01 00 00, then
    // "Standard Jet DB" or "Standard ACE DB"); false for any other or unreadable file.
    static bool hasAccessHeader(const QString &path);

    // Opens the file and its table Zreb, which must have the four fields, each holding whole
    // numbers or text. On failure returns false and sets *error to a sentence for the user.
    virtual bool open(const QString &path, QString *error);

    // The next row into *row; end after the last one; failed (and *error set) when the file
    // cannot be read on, including when fewer rows come back than the table counts.
    virtual Read readRow(Row *row, QString *error);

    // Releases the file; open() may be called again afterwards.
    void close();

private:
    struct Opened;
    std::unique_ptr<Opened> m_opened;
};
