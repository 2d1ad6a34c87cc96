#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>

// What the data control shows: every stored row, or the rows of one round of one system.
// A selection is a fixed statement with bound whole numbers, never text typed by a user.
struct RecordSource
{
    enum class Kind { AllRows, OneRound };

    static RecordSource allRows() { return {}; }
    static RecordSource oneRound(qint16 round, qint16 system)
    {
        return {Kind::OneRound, round, system};
    }

    // "… FROM Zreb [WHERE …]": the part that counting and reading share.
    QString fromClause() const;
    // The display order, or its reverse for reading from the end.
    QString orderClause(bool reversed) const;
    // The values for the placeholders of fromClause(), in order.
    QVariantList boundValues() const;

    Kind kind = Kind::AllRows;
    qint16 round = 0;
    qint16 system = 0;
};
