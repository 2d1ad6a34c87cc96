#pragma once

#include "windows/textadvances.h"

#include <QByteArray>
#include <QCache>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <optional>

class LineList;

// Paints a list's lines as the standard delegate does, but lays out and draws only the
// stretch of each line that the view shows: a round line of 6550 competitors is some 33,000
// characters, of which about a hundred fit. Each shown row's stretch is shaped once and kept,
// so a repaint with nothing new (an expose, a change of selection) only draws its glyphs; the
// focused row, whose focus the style draws over the text, is painted by the style. The model
// still gives every whole line, and the picture, the size and the selection are the standard
// delegate's to the pixel. Lines the shortcut cannot measure (other text, other alignment,
// wrapping, icons) are painted whole. Over a list of lines (LineList) it never takes a whole
// line as text: it reads the line's bytes into one buffer it keeps, and holds only the stretch
// it paints.
class VisibleTextDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The standard delegate's text for value; a line of covered characters needs nothing
    // replaced, and one found so before is not read through again.
    QString displayText(const QVariant &value, const QLocale &locale) const override;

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
    // The stretch of one row's line found for one font, one width and eliding of the item and
    // one shown part, shaped as the style would lay it out, or that the line cannot be measured.
    // It knows its line by the version of the lines of a list of lines, or else by a share of
    // the very text it was found in: while it holds it, no other text can have that text's
    // characters, so the same characters mean the same line. A repaint draws the shaped
    // stretch without reading, measuring or laying out the line again.
    struct ShownStretch
    {
        quint64 linesVersion = 0;
        QString line;
        QFont font;
        int itemWidth = 0;
        Qt::TextElideMode elideMode = Qt::ElideNone;
        double shownFrom = 0;
        double shownTo = 0;
        std::optional<Stretch> stretch;
        QString text;
        // The stretch's glyphs, elided where the style would elide them, and the height by
        // which the style centres them in the item.
        QStaticText glyphs;
        int height = 0;

        bool isFor(const LineList *lines, const QStyleOptionViewItem &item, double from,
                   double to) const;
    };

    // The list of lines index is of, if it is one.
    static const LineList *lineListOf(const QModelIndex &index);
    // item as the standard delegate sets it up for index, but for a list of lines without its
    // text, which is made only where it is needed.
    void setUp(QStyleOptionViewItem &item, const QModelIndex &index, const LineList *lines) const;
    // item painted whole by the style, a list's line given it as its text.
    static void paintWhole(QPainter *painter, QStyleOptionViewItem &item, const LineList *lines,
                           int row);

    // Whether the item is laid out as the advances measure it: left to right, left aligned,
    // on one line, with nothing but text, not being edited.
    static bool laidOutAsMeasured(const QStyleOptionViewItem &item);
    const TextAdvances &advancesIn(const QFont &font) const;
    // The item painted by the style, with found's stretch for the whole line.
    static void paintByStyle(QPainter *painter, QStyleOptionViewItem &item,
                             const ShownStretch &found);
    // The stretch of row's line, of lines or else item's text, shown between the advances from
    // and to of the text, which starts margin inside the item; no stretch when the text is not
    // all characters the advances cover.
    ShownStretch shownStretch(int row, const LineList *lines, const QStyleOptionViewItem &item,
                              int margin, double from, double to) const;
    // The bytes of row's line of lines, in m_lineBytes.
    QLatin1String lineBytes(const LineList &lines, int row) const;

    // How many characters of lines the kept stretches share at most: the rows a maximised
    // list shows of the longest schedule.
    static constexpr qsizetype keptCharacters = qsizetype(4) << 20;

    mutable std::optional<TextAdvances> m_advances;
    // The height of a line the style lays out in the advances' font.
    mutable int m_lineHeight = 0;
    mutable QCache<int, ShownStretch> m_shown{keptCharacters};
    // The bytes of the line of a list of lines being measured, its storage kept for the next.
    mutable QByteArray m_lineBytes;
    // Whether every character of text is one the advances cover, found once for a text.
    bool isCovered(const QString &text) const;

    // Texts found covered, by their characters, each holding a share of them so that no other
    // text can have them meanwhile.
    mutable QCache<const QChar *, QString> m_covered{keptCharacters};
};
