#include "windows/visibletextdelegate.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyle>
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

// The first and the end character of the stretch of a line to paint, the whole words from
// the one that starts before the shown part to the one that ends after it, and the advance
// at its first character.
struct Stretch
{
    qsizetype first = 0;
    qsizetype end = 0;
    double firstAdvance = 0;
};

// The stretch of text, which advances covers, shown between the advances shownFrom and
// shownTo.
Stretch stretchShown(QStringView text, const TextAdvances &advances, double shownFrom,
                     double shownTo)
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

const TextAdvances *VisibleTextDelegate::measurable(const QStyleOptionViewItem &item) const
{
    const Qt::Alignment horizontal = item.displayAlignment & Qt::AlignHorizontal_Mask;
    const bool leftAligned = horizontal == Qt::AlignLeft || horizontal == Qt::AlignLeading;
    const QStyleOptionViewItem::ViewItemFeatures others = QStyleOptionViewItem::WrapText |
                                                          QStyleOptionViewItem::HasCheckIndicator |
                                                          QStyleOptionViewItem::HasDecoration;
    // Any character the advances do not cover, even one beyond the part shown, may have the
    // font's layout place the whole line otherwise.
    if (item.direction != Qt::LeftToRight || !leftAligned || (item.features & others) ||
        !TextAdvances::covers(item.text))
        return nullptr;
    if (!m_advances || m_advances->font() != item.font)
        m_advances.emplace(item.font);
    return &*m_advances;
}

void VisibleTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle *style = styleOf(item);
    const TextAdvances *advances = measurable(item);
    if (!advances) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        return;
    }

    // The text starts a margin inside the item; a word either side of the shown part is
    // painted too, for glyphs that reach beyond their own advance.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QRect shown = shownPart(item);
    const double slack = 2 * QFontMetricsF(item.font).height();
    const double textLeft = item.rect.left() + margin;
    const QString line = item.text;
    const Stretch stretch = stretchShown(line, *advances, shown.left() - textLeft - slack,
                                         shown.right() + 1 - textLeft + slack);
    if (stretch.first == 0) {
        item.text = line.left(stretch.end);
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        return;
    }
    // The item without its text (background, selection, focus), then the stretch where the
    // whole line would have put it.
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    QStyleOptionViewItem part = item;
    part.text = line.mid(stretch.first, stretch.end - stretch.first);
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

QSize VisibleTextDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const TextAdvances *advances = measurable(item);
    if (!advances)
        return QStyledItemDelegate::sizeHint(option, index);
    // The style's size of the line's first character, widened by what the rest of the line
    // adds.
    const QString line = item.text;
    item.text = line.left(1);
    const QSize start =
        styleOf(item)->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget);
    const double rest =
        std::ceil(advances->advance(line)) - std::ceil(advances->advance(item.text));
    return {start.width() + int(rest), start.height()};
}
