#include "windows/zrebgridmodel.h"

#include "core/boxnumber.h"
#include "core/usertext.h"
#include "files/shownpath.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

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

// The first field of a row that the page holds only cut short.
std::optional<int> firstCutShort(const ZrebPages::Row &row)
{
    const auto cut = std::find(row.cutShort.begin(), row.cutShort.end(), true);
    if (cut == row.cutShort.end())
        return std::nullopt;
    return int(cut - row.cutShort.begin());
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

} // namespace

ZrebGridModel::ZrebGridModel(QObject *parent) : QAbstractTableModel(parent)
{
    for (int column = 0; column < ColumnCount; ++column)
        m_captions[column] = QLatin1String(Schema::fieldNames.at(std::size_t(column)));
}

bool ZrebGridModel::reload(const QString &storePath, const RecordSource &source, QString *error)
{
    beginResetModel();
    m_source = source;
    std::optional<int> counted;
    if (m_table.open(storePath, error))
        counted = m_table.count(m_source, error);
    m_rowCount = counted.value_or(0);
    m_pages.reset(counted ? m_table.connection() : nullptr, m_source, m_rowCount,
                  &m_table.rowCounts());
    endResetModel();
    if (m_table.takeCountsFoundWrong())
        tellCountsWrong();
    return counted.has_value();
}

void ZrebGridModel::clear()
{
    beginResetModel();
    m_rowCount = 0;
    m_pages.reset({}, m_source, 0);
    m_table.close();
    endResetModel();
}

void ZrebGridModel::showAnew()
{
    // The changed row may now sort elsewhere or have left the selection.
    const std::optional<int> counted = m_table.count(m_source, nullptr);
    if (counted && *counted == m_rowCount) {
        m_pages.forget();
        if (m_rowCount > 0)
            emit dataChanged(index(0, 0), index(m_rowCount - 1, ColumnCount - 1));
    } else {
        beginResetModel();
        m_rowCount = counted.value_or(0);
        m_pages.reset(m_table.connection(), m_source, m_rowCount, &m_table.rowCounts());
        endResetModel();
    }
    if (m_table.takeCountsFoundWrong())
        tellCountsWrong();
    emit rowsReread();
}

const ZrebPages::Row *ZrebGridModel::stored(int position) const
{
    const ZrebPages::Row *row = m_pages.row(position);
    if (m_pages.countsFoundWrong() && !m_countingPlainly) {
        // The number of rows shown came from the counts too; it is counted again once the
        // view has finished asking, as a reset in the middle of its reading would confuse it.
        m_countingPlainly = true;
        QMetaObject::invokeMethod(const_cast<ZrebGridModel *>(this), &ZrebGridModel::countPlainly,
                                  Qt::QueuedConnection);
    }
    return row;
}

void ZrebGridModel::countPlainly()
{
    m_countingPlainly = false;
    if (!m_pages.countsFoundWrong())
        return; // reloaded since
    leaveCountsAside();
}

void ZrebGridModel::leaveCountsAside()
{
    m_table.distrustCounts();
    beginResetModel();
    m_rowCount = m_table.count(m_source, nullptr).value_or(0);
    m_pages.reset(m_table.connection(), m_source, m_rowCount, &m_table.rowCounts());
    endResetModel();
    if (m_table.takeCountsFoundWrong())
        tellCountsWrong();
}

void ZrebGridModel::tellCountsWrong()
{
    QMetaObject::invokeMethod(
        this, [this] { emit rowCountsFoundWrong(); }, Qt::QueuedConnection);
}

std::optional<StoredRecord> ZrebGridModel::row(int row) const
{
    const ZrebPages::Row *stored = this->stored(row);
    if (!stored)
        return std::nullopt;
    const auto round = wholeNumber(stored->fields[RoundColumn]);
    const auto white = wholeNumber(stored->fields[WhiteColumn]);
    const auto black = wholeNumber(stored->fields[BlackColumn]);
    const auto system = wholeNumber(stored->fields[SystemColumn]);
    if (!round || !white || !black || !system)
        return std::nullopt;
    return StoredRecord{stored->rowid, {*round, *white, *black, *system}};
}

std::optional<ZrebPages::Row> ZrebGridModel::shownRow(int position) const
{
    if (const ZrebPages::Row *shown = stored(position))
        return *shown;
    return std::nullopt;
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
    const ZrebPages::Row *stored = this->stored(index.row());
    if (!stored)
        return {};
    const QVariant &field = stored->fields[std::size_t(index.column())];
    if (field.isNull())
        return role == Qt::EditRole ? QVariant(QString()) : QVariant();
    // Text, so an editor takes any typing and the refusal of bad text is ours.
    if (stored->cutShort[std::size_t(index.column())])
        return QString(field.toString() + u'…');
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
        return QCoreApplication::translate(
                   "ZrebGridModel",
                   "A cell of %1 cannot be left empty: it takes a whole number from "
                   "-32768 to 32767. The row keeps its values.")
            .arg(what);
    return QCoreApplication::translate(
               "ZrebGridModel",
               "\"%1\" is not a whole number from -32768 to 32767, so it cannot be "
               "stored as %2. The row keeps its values.")
        .arg(UserText::isolated(text), what);
}

bool ZrebGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() ||
        !checkIndex(index, CheckIndexOption::ParentIsInvalid))
        return false;
    const int column = index.column();
    const ZrebPages::Row *stored = this->stored(index.row());
    // The row is written only while it holds what was read of it, and of a value cut short
    // not all was read.
    if (const std::optional<int> cut = stored ? firstCutShort(*stored) : std::nullopt) {
        emit editRefused(tr("The value of %1 in this row is too long to edit here, so the row "
                            "cannot be changed in the grid. The row keeps its values.")
                             .arg(m_captions[*cut]));
        return false;
    }
    const QString text = value.toString();
    const std::optional<qint16> number = BoxNumber::read(text);
    if (!number) {
        emit editRefused(cellRefusal(column, text));
        return false;
    }
    if (!stored) {
        emit editRefused(
            QCoreApplication::translate("ZrebGridModel",
                                        "The row could not be read from the database \"%1\", so "
                                        "the change was not stored.")
                .arg(ShownPath::of(m_table.path())));
        return false;
    }
    if (wholeNumber(stored->fields[std::size_t(column)]) == int(*number))
        return true;
    QString error;
    const CellWrite::Outcome written =
        m_table.write(stored->rowid, stored->fields, column, *number, &error);
    if (written == CellWrite::Outcome::Refused) {
        emit editRefused(error);
        return false;
    }
    // The changed row may now sort elsewhere or have left the selection; a row found changed
    // since it was read leaves the rows shown as they are now.
    showAnew();
    if (written == CellWrite::Outcome::Changed) {
        emit editRefused(error);
        return false;
    }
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
