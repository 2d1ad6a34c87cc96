/*
 * Opens an Access database through libmdb, finds the table named by Schema::table() and hands out
 * its rows as text, one at a time. Opening binds a buffer to each schema field; every later fetch
 * refills those same buffers, and readRow turns them into strings in schema order, whatever the
 * column order in the file. A row can be read only after a successful open, and closing releases
 * the table and buffers together. Failures are reported through the error text and the return
 * value.
 */
#include "conversion/legacyaccessfile.h"

#include "files/shownpath.h"
#include "store/schema.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <vector>

#include <glib.h>
#include <mdbtools.h>

namespace {

// Field types whose values come back as plain text that can be checked as a number. Long
// text (memo) is left out: libmdb would cut a long value to its buffer without saying so.
bool readableType(int type)
{
    return type == MDB_BYTE || type == MDB_INT || type == MDB_LONGINT || type == MDB_TEXT;
}

} // namespace

// What an open file holds on to: the library's handle, the table and one buffer per field.
struct LegacyAccessFile::Opened
{
    // Runs for half-opened files too, so either pointer may still be null. The table goes first
    // because it refers to the handle.
    ~Opened()
    {
        if (table)
            mdb_free_tabledef(table);
        if (handle)
            mdb_close(handle);
    }

    QString path;
    MdbHandle *handle = nullptr;
    MdbTableDef *table = nullptr;
    // libmdb keeps the addresses of these buffers and of the lengths once they are bound, so
    // neither may be resized or moved while the table is in use. Moving the unique_ptr to Opened
    // leaves them where they are.
    std::array<std::vector<char>, 4> values;
    std::array<int, 4> lengths{};
    unsigned int rowsRead = 0;
};

LegacyAccessFile::LegacyAccessFile() = default;

// Defined here, where Opened is complete, because unique_ptr needs the full type to delete it.
LegacyAccessFile::~LegacyAccessFile() = default;

bool LegacyAccessFile::open(const QString &path, QString *error)
{
    close();
    // Stays local until every step has succeeded, so each early return frees what was opened so
    // far and leaves m_opened empty.
    auto opened = std::make_unique<Opened>();
    opened->path = path;
    const QByteArray localPath = QFile::encodeName(path);
    opened->handle = mdb_open(localPath.constData(), MDB_NOFLAGS);
    if (!opened->handle || !mdb_read_catalog(opened->handle, MDB_TABLE)) {
        *error = QCoreApplication::translate(
                     "LegacyAccessFile", "The file \"%1\" cannot be read as an Access database.")
                     .arg(ShownPath::of(path));
        return false;
    }

    MdbCatalogEntry *zreb = nullptr;
    for (unsigned int i = 0; i < opened->handle->num_catalog && !zreb; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(opened->handle->catalog, i));
        if (entry->object_type == MDB_TABLE &&
            g_ascii_strcasecmp(entry->object_name, Schema::table().constData()) == 0)
            zreb = entry;
    }
    if (!zreb) {
        *error =
            QCoreApplication::translate("LegacyAccessFile", "The file \"%1\" has no table Zreb.")
                .arg(ShownPath::of(path));
        return false;
    }
    opened->table = mdb_read_table(zreb);
    if (!opened->table || !mdb_read_columns(opened->table)) {
        *error = QCoreApplication::translate("LegacyAccessFile",
                                             "The table Zreb of the file \"%1\" cannot be read.")
                     .arg(ShownPath::of(path));
        return false;
    }

    for (std::size_t field = 0; field < Schema::fieldNames.size(); ++field) {
        int number = 0;
        const MdbColumn *column = nullptr;
        for (unsigned int i = 0; i < opened->table->num_cols && !column; ++i) {
            auto *candidate =
                static_cast<MdbColumn *>(g_ptr_array_index(opened->table->columns, i));
            if (g_ascii_strcasecmp(candidate->name, Schema::fieldNames[field]) == 0) {
                column = candidate;
                // libmdb counts bound columns from 1, so the column at index 0 is bound as number
                // 1.
                number = static_cast<int>(i) + 1;
            }
        }
        if (!column) {
            *error = QCoreApplication::translate(
                         "LegacyAccessFile", "The table Zreb of the file \"%1\" has no field %2.")
                         .arg(ShownPath::of(path), QLatin1String(Schema::fieldNames[field]));
            return false;
        }
        if (!readableType(column->col_type)) {
            *error =
                QCoreApplication::translate(
                    "LegacyAccessFile", "The field %1 of the table Zreb in the file \"%2\" holds "
                                        "neither whole numbers nor short text.")
                    .arg(QLatin1String(Schema::fieldNames[field]), ShownPath::of(path));
            return false;
        }
        opened->values[field].assign(opened->handle->bind_size, '\0');
        if (mdb_bind_column(opened->table, number, opened->values[field].data(),
                            &opened->lengths[field]) < 0) {
            *error =
                QCoreApplication::translate(
                    "LegacyAccessFile", "The field %1 of the table Zreb in the file \"%2\" cannot "
                                        "be read.")
                    .arg(QLatin1String(Schema::fieldNames[field]), ShownPath::of(path));
            return false;
        }
    }
    // Puts the table back before its first row, so the first readRow fetches that one.
    mdb_rewind_table(opened->table);
    m_opened = std::move(opened);
    return true;
}

LegacyAccessFile::Read LegacyAccessFile::readRow(Row *row, QString *error)
{
    if (!m_opened) {
        *error =
            QCoreApplication::translate("LegacyAccessFile", "The old database file is not open.");
        return Read::failed;
    }
    // A successful fetch has already written the new row into the bound buffers.
    if (!mdb_fetch_row(m_opened->table)) {
        // The library tells the end of the rows and a page it cannot read apart only by
        // the count the table keeps.
        if (m_opened->rowsRead == m_opened->table->num_rows)
            return Read::end;
        *error =
            QCoreApplication::translate(
                "LegacyAccessFile",
                "Only %1 of the %n rows of the table Zreb in the file \"%3\" could be read; the "
                "file may be damaged.",
                nullptr, int(m_opened->table->num_rows))
                .arg(m_opened->rowsRead)
                .arg(ShownPath::of(m_opened->path));
        return Read::failed;
    }
    // Counts fetched rows only: with 5 rows in the table, a fetch that fails after 3 is a failure,
    // after 5 the end.
    ++m_opened->rowsRead;
    // The length is kept from going below zero because fromUtf8 takes a negative size as a request
    // to search for a terminating null. A length of 0 gives an empty string, which rowValues
    // reports as a missing value.
    for (std::size_t field = 0; field < row->size(); ++field)
        (*row)[field] =
            QString::fromUtf8(m_opened->values[field].data(), qMax(0, m_opened->lengths[field]));
    return Read::row;
}

quint32 LegacyAccessFile::rowCount() const
{
    // This is the table's own total, not the rows read so far, so convert can use it as the goal
    // of its progress.
    return m_opened ? m_opened->table->num_rows : 0;
}

void LegacyAccessFile::close()
{
    m_opened.reset();
}
