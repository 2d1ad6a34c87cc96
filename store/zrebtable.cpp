#include "store/zrebtable.h"

#include "files/shownpath.h"
#include "store/statement.h"
#include "store/storeconnection.h"
#include "store/storefile.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

ZrebTable::ZrebTable() = default;
ZrebTable::~ZrebTable() = default;

bool ZrebTable::open(const QString &path, QString *error)
{
    if (m_connection && m_path == path && m_connection->isOpen())
        return true;
    close();
    if (StoreFile::prepare(path, error) != StoreFile::Preparation::Ready)
        return false;
    m_connection = StoreFile::open(path, error);
    if (!m_connection)
        return false;
    m_path = path;
    return true;
}

void ZrebTable::close()
{
    m_rowCounts.clear();
    m_countsDistrusted = false;
    m_countsFoundWrong = false;
    m_connection.reset();
    m_path.clear();
}

bool ZrebTable::isOpen() const
{
    return m_connection && m_connection->isOpen();
}

std::optional<int> ZrebTable::count(const RecordSource &source, QString *error)
{
    const auto fail = [&](const QString &reason) -> std::optional<int> {
        if (error)
            *error = QCoreApplication::translate("ZrebTable",
                                                 "The stored rows of \"%1\" could not be read: %2")
                         .arg(ShownPath::of(m_path), reason);
        return std::nullopt;
    };
    if (!m_connection)
        return fail(QCoreApplication::translate("ZrebTable", "the database is not open."));
    m_rowCounts.clear();
    if (source.kind == RecordSource::Kind::AllRows && !m_countsDistrusted) {
        switch (m_rowCounts.load(*m_connection)) {
        case ZrebRowCounts::Reading::Loaded:
            // A view addresses rows by int; a table beyond that shows its first rows.
            return int(std::min<qint64>(m_rowCounts.total(), std::numeric_limits<int>::max()));
        case ZrebRowCounts::Reading::Wrong:
            distrustCounts();
            break;
        case ZrebRowCounts::Reading::None:
            break;
        }
    }
    Statement query(*m_connection, source.countStatement());
    const QVariantList values = source.boundValues();
    for (int value = 0; value < values.size(); ++value)
        if (!query.bind(value + 1, values.at(value)))
            return fail(m_connection->problem());
    if (!query.next())
        return fail(m_connection->problem());
    // A view addresses rows by int; a table beyond that shows its first rows.
    return int(std::min<qint64>(query.columnInt64(0), std::numeric_limits<int>::max()));
}

void ZrebTable::distrustCounts()
{
    m_rowCounts.clear();
    m_countsDistrusted = true;
    m_countsFoundWrong = true;
}

CellWrite::Outcome ZrebTable::write(qint64 rowid, const std::array<QVariant, 4> &shown, int field,
                                    qint16 value, QString *error)
{
    if (!m_connection) {
        *error = QCoreApplication::translate("ZrebTable",
                                             "The change was not stored: no database is open.");
        return CellWrite::Outcome::Refused;
    }
    return CellWrite::write(*m_connection, m_path, rowid, shown, field, value, error);
}
