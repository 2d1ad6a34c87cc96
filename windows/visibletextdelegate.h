#pragma once

#include "windows/textadvances.h"

#include <QStyledItemDelegate>
#include <optional>

// Paints a list's lines as the standard delegate does, but lays out and draws only the
// stretch of each line that the view shows: a round line of 6550 competitors is some 33,000
// characters, of which about a hundred fit. The model still holds every whole line, and the
// picture, the size and the selection are the standard delegate's to the pixel. Lines the
// shortcut cannot measure (other text, other alignment, wrapping, icons) are painted whole.
class VisibleTextDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // Whether the item's text can be cut to what is seen; the text's advances when it can.
    const TextAdvances *measurable(const QStyleOptionViewItem &item) const;

    mutable std::optional<TextAdvances> m_advances;
};
