#pragma once

#include "windows/textadvances.h"

#include <QCache>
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

    // The first and the end character of the stretch of a line to paint, the whole words from
    // the one that starts before the shown part to the one that ends after it, and the advance
    // at its first character.
    struct Stretch
    {
        qsizetype first = 0;
        qsizetype end = 0;
        double firstAdvance = 0;
    };

private:
    // The stretch of one row's line found for one font and one shown part, or that the line
    // cannot be measured. It holds a share of the very text it was found in: while it does,
    // no other text can have that text's characters, so the same characters mean the same
    // line, and a repaint finds its stretch without reading the line again.
    struct ShownStretch
    {
        QString line;
        QFont font;
        double shownFrom = 0;
        double shownTo = 0;
        std::optional<Stretch> stretch;
        QString text;

        bool isFor(const QString &itemText, const QFont &itemFont, double from, double to) const;
    };

    // Whether the item is laid out as the advances measure it: left to right, left aligned,
    // on one line, with nothing but text.
    static bool laidOutAsMeasured(const QStyleOptionViewItem &item);
    const TextAdvances &advancesIn(const QFont &font) const;
    // The stretch of row's line, item's text, shown between the advances from and to, none
    // when the text is not all characters the advances cover.
    ShownStretch shownStretch(int row, const QStyleOptionViewItem &item, double from,
                              double to) const;

    // How many characters of lines the kept stretches share at most: the rows a maximised
    // list shows of the longest schedule.
    static constexpr qsizetype keptCharacters = qsizetype(4) << 20;

    mutable std::optional<TextAdvances> m_advances;
    mutable QCache<int, ShownStretch> m_shown{keptCharacters};
};
