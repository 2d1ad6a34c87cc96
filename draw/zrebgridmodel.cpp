#include "zrebgridmodel.h"

#include "boxnumber.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const char *const fieldNames[] = {"Kolo", "Bijeli", "Crni", "System"};

int field(const ZrebRow &row, int column)
{
    switch (column) {
    case ZrebGridModel::KoloColumn:
        return row.kolo;
    case ZrebGridModel::BijeliColumn:
        return row.bijeli;
    case ZrebGridModel::CrniColumn:
        return row.crni;
    default:
        return row.system;
    }
}

void bindAll(QSqlQuery &query, const QVariantList &values)
{
    for (const QVariant &value : values)
        query.addBindValue(value);
}

} // namespace

ZrebGridModel::ZrebGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    for (int column = 0; column < ColumnCount; ++column) {
        m_captions[column] = QLatin1String(fieldNames[column]);
        m_alignments[column] = Qt::AlignLeft | Qt::AlignVCenter;
    }
}

bool ZrebGridModel::count(QString *error)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT count(*)") + m_source.fromClause());
    bindAll(query, m_source.boundValues());
    if (!query.exec() || !query.next()) {
        if (error)
            *error = query.lastError().text();
        m_rowCount = 0;
        return false;
    }
    m_rowCount = query.value(0).toInt();
    return true;
}

bool ZrebGridModel::reload(const QString &connectionName, const RecordSource &source,
                           QString *error)
{
    beginResetModel();
    m_connectionName = connectionName;
    m_source = source;
    m_pages.clear();
    m_pageUse.clear();
    const bool counted = count(error);
    endResetModel();
    return counted;
}

void ZrebGridModel::clear()
{
    beginResetModel();
    m_rowCount = 0;
    m_pages.clear();
    m_pageUse.clear();
    endResetModel();
}

const QList<ZrebRow> *ZrebGridModel::page(int pageNumber) const
{
    if (auto found = m_pages.constFind(pageNumber); found != m_pages.constEnd()) {
        m_pageUse.removeOne(pageNumber);
        m_pageUse.append(pageNumber);
        return &*found;
    }
    const int first = pageNumber * pageSize;
    const int end = qMin(m_rowCount, first + pageSize);
    // Pages past the middle are read from the end, so the last row is as near as the first.
    const bool fromEnd = first > m_rowCount / 2;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT rowid, Kolo, Bijeli, Crni, System") +
                  m_source.fromClause() + m_source.orderClause(fromEnd) +
                  QStringLiteral(" LIMIT ? OFFSET ?"));
    bindAll(query, m_source.boundValues());
    query.addBindValue(end - first);
    query.addBindValue(fromEnd ? m_rowCount - end : first);
    if (!query.exec())
        return nullptr;
    QList<ZrebRow> rows;
    rows.reserve(end - first);
    while (query.next())
        rows.append({query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt(),
                     query.value(3).toInt(), query.value(4).toInt()});
    if (fromEnd)
        std::reverse(rows.begin(), rows.end());
    if (m_pageUse.size() >= pagesKept)
        m_pages.remove(m_pageUse.takeFirst());
    m_pageUse.append(pageNumber);
    return &*m_pages.insert(pageNumber, rows);
}

std::optional<ZrebRow> ZrebGridModel::row(int row) const
{
    if (row < 0 || row >= m_rowCount)
        return std::nullopt;
    const QList<ZrebRow> *rows = page(row / pageSize);
    const int inPage = row % pageSize;
    if (!rows || inPage >= rows->size())
        return std::nullopt;
    return rows->at(inPage);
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
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_alignments[index.column()]);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const std::optional<ZrebRow> stored = row(index.row());
    if (!stored)
        return {};
    return BoxNumber::text(field(*stored, index.column()));
}

Qt::ItemFlags ZrebGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ZrebGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    const std::optional<ZrebRow> stored = row(index.row());
    if (!stored)
        return false;
    const QString text = value.toString();
    const std::optional<qint16> number = BoxNumber::read(text);
    if (!number) {
        emit editRefused(tr("\"%1\" is not a whole number from -32768 to 32767; the row keeps "
                            "its values.")
                             .arg(text));
        return false;
    }
    if (*number == field(*stored, index.column()))
        return true;
    QSqlQuery update(QSqlDatabase::database(m_connectionName, false));
    update.prepare(QStringLiteral("UPDATE Zreb SET %1 = ? WHERE rowid = ?")
                       .arg(QLatin1String(fieldNames[index.column()])));
    update.addBindValue(int(*number));
    update.addBindValue(stored->rowid);
    if (!update.exec()) {
        emit editRefused(tr("The change was not stored: %1").arg(update.lastError().text()));
        return false;
    }
    // The row may now sort elsewhere, or leave the selection: read it all anew.
    beginResetModel();
    m_pages.clear();
    m_pageUse.clear();
    count(nullptr);
    endResetModel();
    emit edited();
    return true;
}

QVariant ZrebGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole && section >= 0 && section < m_rowCount)
            return QString();
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return m_captions[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_alignments[section]);
    return {};
}

bool ZrebGridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                  int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        m_captions[section] = value.toString();
    else if (role == Qt::TextAlignmentRole)
        m_alignments[section] = value.value<Qt::Alignment>();
    else
        return false;
    emit headerDataChanged(Qt::Horizontal, section, section);
    if (m_rowCount > 0 && role == Qt::TextAlignmentRole)
        emit dataChanged(index(0, section), index(m_rowCount - 1, section),
                         {Qt::TextAlignmentRole});
    return true;
}
