#include "core/linelist.h"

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
    return line(index.row());
}
