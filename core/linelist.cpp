#include "core/linelist.h"

#include <algorithm>

LineList::LineList(QObject *parent) : QAbstractListModel(parent)
{
    // Every change of the lines is a reset.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_madeLines.clear(); });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_madeLines.clear(); });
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

QVariant LineList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (const QString *made = m_madeLines.object(index.row()))
        return *made;
    const QString text = line(index.row());
    m_madeLines.insert(index.row(), new QString(text), std::max<qsizetype>(1, text.size()));
    return text;
}
