#pragma once

#include <QList>
#include <QVariantList>
#include <QtGlobal>

// What the data control shows: every stored row, or the rows of one round of one system.
// A selection is a fixed statement with bound whole numbers, never text typed by a user.
struct RecordSource
{
    enum class Kind { AllRows, OneRound };

    // Every row, the four fields in display order: system, round, white, black.
    static RecordSource allRows() { return {}; }
    // The rows whose Kolo is round and whose System is system, in the same order.
    static RecordSource oneRound(qint16 round, qint16 system)
    {
        return {Kind::OneRound, round, system};
    }

    // The statement that counts the selected rows (see Schema); it takes boundValues().
    const char *countStatement() const;
    // The values of the selection, in order.
    QVariantList boundValues() const;

    // The rows' identifier among the order keys.
    static constexpr int rowIdentifier = -1;
    // The fields (Schema::Field) that put the selected rows in display order, ending with the
    // rows' identifier so that equal rows keep one place; fields the selection fixes are
    // left out.
    QList<int> orderKeys() const;

    bool operator==(const RecordSource &) const = default;

    Kind kind = Kind::AllRows;
    qint16 round = 0;
    qint16 system = 0;
};
