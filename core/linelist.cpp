#include "core/linelist.h"

#include <atomic>

namespace {

// The last version any list's lines took.
std::atomic<quint64> g_lastLinesVersion{0};

} // namespace

LineList::LineList(QObject *parent) : QAbstractListModel(parent)
{
    takeNewVersion();
    // Every change of the lines is a reset.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, &LineList::takeNewVersion);
    connect(this, &QAbstractItemModel::modelReset, this, &LineList::takeNewVersion);
}

void LineList::takeNewVersion()
{
    m_linesVersion = ++g_lastLinesVersion;
}

QString LineList::line(int row) const
{
    QByteArray text;
    appendLine(row, text);
    return QString::fromLatin1(text);
}

int LineList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : lineCount();
}

QModelIndex LineList::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column != 0 || parent.isValid() || row >= lineCount())
        return {};
    return createIndex(row, column);
}

QVariant LineList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    m_lineBytes.resize(0);
    appendLine(index.row(), m_lineBytes);
    return QString::fromLatin1(m_lineBytes);
}
