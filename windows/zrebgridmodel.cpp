#include "windows/zrebgridmodel.h"

#include "core/boxnumber.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

namespace {

const char *const fieldNames[] = {"Kolo", "Bijeli", "Crni", "System"};

// A stored field as a whole number, when it is one that fits.
std::optional<int> wholeNumber(const QVariant &field)
{
    if (field.isNull())
        return std::nullopt;
    bool ok = false;
    const qlonglong value = field.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::optional<Qt::Alignment> alignmentOf(const QVariant &value)
{
    std::optional<Qt::Alignment> alignment;
    if (value.metaType() == QMetaType::fromType<Qt::Alignment>())
        alignment = value.value<Qt::Alignment>();
    else if (value.metaType() == QMetaType::fromType<Qt::AlignmentFlag>())
        alignment = Qt::Alignment(value.value<Qt::AlignmentFlag>());
    else if (bool ok = false; value.isValid()) {
        const int flags = value.toInt(&ok);
        if (ok)
            alignment = Qt::Alignment(flags);
    }
    if (alignment && (*alignment & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)))
        return std::nullopt;
    return alignment;
}

// Why the engine did not store a change, in the program's words.
QString storeRefusal(const QSqlError &error, const QString &fileName)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    const QString file = QDir::toNativeSeparators(fileName);
    if (code == 5 || code == 6) // busy, locked
        return QStringLiteral("The change was not stored: the database \"%1\" is busy, another "
                              "program is writing to it. Try again when it has finished.")
            .arg(file);
    if (code == 8) // read-only
        return QStringLiteral("The change was not stored: the database \"%1\" cannot be written "
                              "to.")
            .arg(file);
    if (code == 13) // full
        return QStringLiteral("The change was not stored: the disk of \"%1\" is full.").arg(file);
    return QStringLiteral("The change was not stored in the database \"%1\": %2")
        .arg(file, error.text());
}

} // namespace

ZrebGridModel::ZrebGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    for (int column = 0; column < ColumnCount; ++column)
        m_captions[column] = QLatin1String(fieldNames[column]);
}

std::optional<int> ZrebGridModel::count(QString *error) const
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    bool counted =
        query.prepare(QStringLiteral("SELECT count(*) FROM Zreb") + m_source.whereClause());
    for (const QVariant &value : m_source.boundValues())
        query.addBindValue(value);
    counted = counted && query.exec() && query.next();
    if (!counted) {
        if (error)
            *error = query.lastError().text();
        return std::nullopt;
    }
    // A view addresses rows by int; a table beyond that shows its first rows.
    return int(std::min<qlonglong>(query.value(0).toLongLong(), std::numeric_limits<int>::max()));
}

bool ZrebGridModel::reload(const QString &connectionName, const QString &fileName,
                           const RecordSource &source, QString *error)
{
    beginResetModel();
    m_connectionName = connectionName;
    m_fileName = fileName;
    m_source = source;
    const std::optional<int> counted = count(error);
    if (!counted)
        m_connectionName.clear();
    m_rowCount = counted.value_or(0);
    m_pages.reset(m_connectionName, m_source, m_rowCount);
    endResetModel();
    return counted.has_value();
}

void ZrebGridModel::clear()
{
    beginResetModel();
    m_connectionName.clear();
    m_rowCount = 0;
    m_pages.reset({}, m_source, 0);
    endResetModel();
}

void ZrebGridModel::showAnew()
{
    // The changed row may now sort elsewhere or have left the selection.
    const std::optional<int> counted = count(nullptr);
    if (counted && *counted == m_rowCount) {
        m_pages.forget();
        if (m_rowCount > 0)
            emit dataChanged(index(0, 0), index(m_rowCount - 1, ColumnCount - 1));
    } else {
        beginResetModel();
        m_rowCount = counted.value_or(0);
        m_pages.reset(m_connectionName, m_source, m_rowCount);
        endResetModel();
    }
    emit rowsReread();
}

std::optional<ZrebRow> ZrebGridModel::row(int row) const
{
    const ZrebPages::Row *stored = m_pages.row(row);
    if (!stored)
        return std::nullopt;
    const auto kolo = wholeNumber(stored->fields[KoloColumn]);
    const auto bijeli = wholeNumber(stored->fields[BijeliColumn]);
    const auto crni = wholeNumber(stored->fields[CrniColumn]);
    const auto system = wholeNumber(stored->fields[SystemColumn]);
    if (!kolo || !bijeli || !crni || !system)
        return std::nullopt;
    return ZrebRow{stored->rowid, *kolo, *bijeli, *crni, *system};
}

int ZrebGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int ZrebGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ZrebGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::TextAlignmentRole) {
        const auto &alignment = m_alignments[index.column()];
        return alignment ? QVariant(int(*alignment)) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const ZrebPages::Row *stored = m_pages.row(index.row());
    if (!stored)
        return {};
    const QVariant &field = stored->fields[std::size_t(index.column())];
    if (field.isNull())
        return role == Qt::EditRole ? QVariant(QString()) : QVariant();
    // Text, so an editor takes any typing and the refusal of bad text is ours.
    return field.toString();
}

Qt::ItemFlags ZrebGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QString ZrebGridModel::cellRefusal(int column, const QString &text) const
{
    const QString what = m_captions[column];
    if (text.isEmpty())
        return QStringLiteral("A cell of %1 cannot be left empty: it takes a whole number from "
                              "-32768 to 32767. The row keeps its values.")
            .arg(what);
    return QStringLiteral("\"%1\" is not a whole number from -32768 to 32767, so it cannot be "
                          "stored as %2. The row keeps its values.")
        .arg(text, what);
}

bool ZrebGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() ||
        !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return false;
    const int column = index.column();
    const QString text = value.toString();
    const std::optional<qint16> number = BoxNumber::read(text);
    if (!number) {
        emit editRefused(cellRefusal(column, text));
        return false;
    }
    const ZrebPages::Row *stored = m_pages.row(index.row());
    if (!stored) {
        emit editRefused(QStringLiteral("The row could not be read from the database \"%1\", so "
                                        "the change was not stored.")
                             .arg(QDir::toNativeSeparators(m_fileName)));
        return false;
    }
    if (wholeNumber(stored->fields[std::size_t(column)]) == int(*number))
        return true;
    const qint64 rowid = stored->rowid;

    QSqlQuery update(QSqlDatabase::database(m_connectionName, false));
    // The field name comes from the fixed list of four, never from the edit.
    const bool prepared = update.prepare(QStringLiteral("UPDATE Zreb SET %1 = ? WHERE rowid = ?")
                                             .arg(QLatin1String(fieldNames[column])));
    update.addBindValue(int(*number));
    update.addBindValue(rowid);
    if (!prepared || !update.exec()) {
        const QSqlError error = update.lastError();
        update = QSqlQuery();
        emit editRefused(storeRefusal(error, m_fileName));
        return false;
    }
    const int changed = update.numRowsAffected();
    update = QSqlQuery();
    if (changed != 1) {
        // Another command removed the row since the grid read it.
        showAnew();
        emit editRefused(QStringLiteral("The row is no longer in the database \"%1\", so the "
                                        "change was not stored. The grid now shows the rows as "
                                        "they are.")
                             .arg(QDir::toNativeSeparators(m_fileName)));
        return false;
    }
    showAnew();
    return true;
}

QVariant ZrebGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // The record selectors: a plain box before every row, no numbers.
        if (role == Qt::DisplayRole && section >= 0 && section < m_rowCount)
            return QString();
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return m_captions[section];
    if (role == Qt::TextAlignmentRole && m_alignments[section])
        return int(*m_alignments[section]);
    return {};
}

bool ZrebGridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                  int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        m_captions[section] = value.toString();
        emit headerDataChanged(Qt::Horizontal, section, section);
        return true;
    }
    if (role != Qt::TextAlignmentRole)
        return false;
    const std::optional<Qt::Alignment> alignment = alignmentOf(value);
    if (!alignment)
        return false;
    m_alignments[section] = alignment;
    emit headerDataChanged(Qt::Horizontal, section, section);
    if (m_rowCount > 0)
        emit dataChanged(index(0, section), index(m_rowCount - 1, section),
                         {Qt::TextAlignmentRole});
    return true;
}
