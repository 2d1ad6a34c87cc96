#include "windows/visibletextdelegate.h"

#include "core/linelist.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

const QStyle *styleOf(const QStyleOptionViewItem &item)
{
    return item.widget ? item.widget->style() : QApplication::style();
}

// The part of the view's viewport that item covers; all of item when the view is unknown.
QRect shownPart(const QStyleOptionViewItem &item)
{
    if (const auto *view = qobject_cast<const QAbstractScrollArea *>(item.widget))
        return item.rect.intersected(view->viewport()->rect());
    return item.rect;
}

using Stretch = VisibleTextDelegate::Stretch;

// The colour the style writes an item's text in.
QColor textColour(const QStyleOptionViewItem &item)
{
    QPalette::ColorGroup group =
        item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text);
}

// Text shaped once as the style lays out an item's text in a text area width wide: on one
// line, elided as the item's mode has it when it is wider, and centred by its height.
struct ShapedText
{
    QStaticText glyphs;
    int height = 0;
};

// How high the style lays out a line of covered text in font: the same for any such line.
int laidOutHeight(const QFont &font)
{
    QTextLayout layout(QStringLiteral("0"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.boundingRect().size().toSize().height();
}

// text being covered by advances, which measure it as the style's layout would.
ShapedText shapedAsTheStyleLaysOut(const QString &text, const TextAdvances &advances,
                                   const QStyleOptionViewItem &item, int width, int height)
{
    const bool elided =
        item.textElideMode != Qt::ElideNone && advances.advance(text) > double(width);
    ShapedText shaped;
    shaped.glyphs.setTextFormat(Qt::PlainText);
    shaped.glyphs.setText(
        elided ? QFontMetrics(item.font).elidedText(text, item.textElideMode, width) : text);
    shaped.glyphs.prepare(QTransform(), item.font);
    shaped.height = height;
    return shaped;
}

// The stretch of text, which advances covers, shown between the advances shownFrom and
// shownTo.
template <typename Text>
Stretch stretchShown(Text text, const TextAdvances &advances, double shownFrom, double shownTo)
{
    // The advance before character i, in whole units, and the bounds rounded so that the
    // comparisons in units are those in pixels.
    const qint64 from = qint64(std::ceil(shownFrom * TextAdvances::unitsPerPixel));
    const qint64 to = qint64(std::floor(shownTo * TextAdvances::unitsPerPixel));
    Stretch stretch;
    stretch.end = text.size();
    qint64 x = 0;
    const qsizetype last = text.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const bool space = text[i] == QLatin1Char(' ');
        if (space && x > to) {
            stretch.end = i + 1;
            return stretch;
        }
        x += i < last ? advances.step(text[i], text[i + 1]) : advances.single(text[i]);
        if (space && x < from) {
            stretch.first = i + 1;
            stretch.firstAdvance = double(x) / TextAdvances::unitsPerPixel;
        }
    }
    return stretch;
}

} // namespace

bool VisibleTextDelegate::ShownStretch::isFor(const LineList *lines,
                                              const QStyleOptionViewItem &item, double from,
                                              double to) const
{
    const bool sameLine = lines ? linesVersion == lines->linesVersion()
                                : linesVersion == 0 && line.constData() == item.text.constData() &&
                                      line.size() == item.text.size();
    return sameLine && itemWidth == item.rect.width() && elideMode == item.textElideMode &&
           shownFrom == from && shownTo == to && font == item.font;
}

const LineList *VisibleTextDelegate::lineListOf(const QModelIndex &index)
{
    return qobject_cast<const LineList *>(index.model());
}

void VisibleTextDelegate::setUp(QStyleOptionViewItem &item, const QModelIndex &index,
                                const LineList *lines) const
{
    if (!lines) {
        initStyleOption(&item, index);
        return;
    }
    // A list of lines answers no role but its text, so the standard set-up of an index that
    // answers nothing is its set-up, less the text.
    initStyleOption(&item, QModelIndex());
    item.index = index;
    item.features |= QStyleOptionViewItem::HasDisplay;
}

void VisibleTextDelegate::paintWhole(QPainter *painter, QStyleOptionViewItem &item,
                                     const LineList *lines, int row)
{
    if (lines)
        item.text = lines->line(row);
    styleOf(item)->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
}

QLatin1String VisibleTextDelegate::lineBytes(const LineList &lines, int row) const
{
    m_lineBytes.resize(0);
    lines.appendLine(row, m_lineBytes);
    return QLatin1String(m_lineBytes);
}

bool VisibleTextDelegate::laidOutAsMeasured(const QStyleOptionViewItem &item)
{
    const Qt::Alignment horizontal = item.displayAlignment & Qt::AlignHorizontal_Mask;
    const bool leftAligned = horizontal == Qt::AlignLeft || horizontal == Qt::AlignLeading;
    const QStyleOptionViewItem::ViewItemFeatures others = QStyleOptionViewItem::WrapText |
                                                          QStyleOptionViewItem::HasCheckIndicator |
                                                          QStyleOptionViewItem::HasDecoration;
    return item.direction == Qt::LeftToRight && leftAligned && !(item.features & others) &&
           !(item.state & QStyle::State_Editing);
}

const TextAdvances &VisibleTextDelegate::advancesIn(const QFont &font) const
{
    if (!m_advances || m_advances->font() != font) {
        m_advances.emplace(font);
        m_lineHeight = laidOutHeight(font);
    }
    return *m_advances;
}

VisibleTextDelegate::ShownStretch
VisibleTextDelegate::shownStretch(int row, const LineList *lines, const QStyleOptionViewItem &item,
                                  int margin, double from, double to) const
{
    if (const ShownStretch *kept = m_shown.object(row); kept && kept->isFor(lines, item, from, to))
        return *kept;
    ShownStretch shown;
    if (lines)
        shown.linesVersion = lines->linesVersion();
    else
        shown.line = item.text;
    shown.font = item.font;
    shown.itemWidth = item.rect.width();
    shown.elideMode = item.textElideMode;
    shown.shownFrom = from;
    shown.shownTo = to;
    // Any character the advances do not cover, even one beyond the part shown, may have the
    // font's layout place the whole line otherwise.
    const auto findStretch = [&](auto text) {
        const TextAdvances &advances = advancesIn(item.font);
        const Stretch stretch = stretchShown(text, advances, from, to);
        shown.stretch = stretch;
        shown.text = text.mid(stretch.first, stretch.end - stretch.first).toString();
        const ShapedText shaped = shapedAsTheStyleLaysOut(
            shown.text, advances, item,
            item.rect.width() - int(std::floor(stretch.firstAdvance)) - 2 * margin, m_lineHeight);
        shown.glyphs = shaped.glyphs;
        shown.height = shaped.height;
    };
    if (lines) {
        if (const QLatin1String bytes = lineBytes(*lines, row); TextAdvances::covers(bytes))
            findStretch(bytes);
    } else if (isCovered(item.text)) {
        findStretch(QStringView(item.text));
    }
    // What a stretch keeps of a list of lines is its own text; a line of other text longer than
    // all that is kept is not kept, and is found again at every paint.
    const qsizetype cost = lines ? shown.text.size() : item.text.size();
    m_shown.insert(row, new ShownStretch(shown), std::max<qsizetype>(1, cost));
    return shown;
}

void VisibleTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    const LineList *lines = lineListOf(index);
    setUp(item, index, lines);
    const QStyle *style = styleOf(item);
    if (!laidOutAsMeasured(item)) {
        paintWhole(painter, item, lines, index.row());
        return;
    }

    // The text starts a margin inside the item; a word either side of the shown part is
    // painted too, for glyphs that reach beyond their own advance.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QRect shown = shownPart(item);
    const double slack = QFontMetricsF(item.font).height();
    const double textLeft = item.rect.left() + margin;
    const ShownStretch found =
        shownStretch(index.row(), lines, item, margin, shown.left() - textLeft - slack,
                     shown.right() + 1 - textLeft + slack);
    if (!found.stretch) {
        paintWhole(painter, item, lines, index.row());
        return;
    }
    // The style draws the focus over the text.
    if (item.state & QStyle::State_HasFocus) {
        paintByStyle(painter, item, found);
        return;
    }
    // The item without its text (background, selection) as the style paints it, then the
    // stretch's glyphs where the style would have put the whole line's, in its colour, inside
    // the item.
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    painter->save();
    painter->setClipRect(item.rect, Qt::IntersectClip);
    painter->setFont(item.font);
    painter->setPen(textColour(item));
    const int top = item.rect.top() + (item.rect.height() - found.height) / 2;
    painter->drawStaticText(QPointF(textLeft + found.stretch->firstAdvance, top), found.glyphs);
    painter->restore();
}

void VisibleTextDelegate::paintByStyle(QPainter *painter, QStyleOptionViewItem &item,
                                       const ShownStretch &found)
{
    const QStyle *style = styleOf(item);
    const Stretch &stretch = *found.stretch;
    if (stretch.first == 0) {
        item.text = found.text;
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        return;
    }
    // The item without its text (background, selection, focus), then the stretch where the
    // whole line would have put it.
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    QStyleOptionViewItem part = item;
    part.text = found.text;
    // The background is painted already, and a selection's highlight may be see-through.
    part.state &= ~QStyle::State_HasFocus;
    part.backgroundBrush = QBrush();
    part.palette.setBrush(QPalette::Highlight, Qt::transparent);
    const int wholePixels = int(std::floor(stretch.firstAdvance));
    part.rect.setWidth(item.rect.width() - wholePixels);
    painter->save();
    painter->translate(stretch.firstAdvance, 0);
    style->drawControl(QStyle::CE_ItemViewItem, &part, painter, item.widget);
    painter->restore();
}

bool VisibleTextDelegate::isCovered(const QString &text) const
{
    if (const QString *kept = m_covered.object(text.constData());
        kept && kept->size() == text.size())
        return true;
    if (!TextAdvances::covers(text))
        return false;
    m_covered.insert(text.constData(), new QString(text), std::max<qsizetype>(1, text.size()));
    return true;
}

QString VisibleTextDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // The standard delegate only puts line separators in place of line breaks, and covered
    // text holds none.
    if (value.userType() == QMetaType::QString) {
        QString text = value.toString();
        if (isCovered(text))
            return text;
    }
    return QStyledItemDelegate::displayText(value, locale);
}

QSize VisibleTextDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    const LineList *lines = lineListOf(index);
    setUp(item, index, lines);
    if (!laidOutAsMeasured(item))
        return QStyledItemDelegate::sizeHint(option, index);
    // The style's size of the line's first character, widened by what the rest of the line
    // adds: the whole line's advance, so the list scrolls across all of it.
    const auto widened = [&](auto line) {
        const TextAdvances &advances = advancesIn(item.font);
        item.text = line.left(1).toString();
        const QSize start =
            styleOf(item)->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget);
        const double rest =
            std::ceil(advances.advance(line)) - std::ceil(advances.advance(item.text));
        return QSize(start.width() + int(rest), start.height());
    };
    if (lines) {
        if (const QLatin1String bytes = lineBytes(*lines, index.row()); TextAdvances::covers(bytes))
            return widened(bytes);
        return QStyledItemDelegate::sizeHint(option, index);
    }
    if (!isCovered(item.text))
        return QStyledItemDelegate::sizeHint(option, index);
    return widened(QStringView(item.text));
}
