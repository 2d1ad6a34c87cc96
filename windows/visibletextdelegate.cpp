#include "windows/visibletextdelegate.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QStyle>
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

bool VisibleTextDelegate::ShownStretch::isFor(const QString &itemText, const QFont &itemFont,
                                              double from, double to) const
{
    return line.constData() == itemText.constData() && line.size() == itemText.size() &&
           shownFrom == from && shownTo == to && font == itemFont;
}

bool VisibleTextDelegate::laidOutAsMeasured(const QStyleOptionViewItem &item)
{
    const Qt::Alignment horizontal = item.displayAlignment & Qt::AlignHorizontal_Mask;
    const bool leftAligned = horizontal == Qt::AlignLeft || horizontal == Qt::AlignLeading;
    const QStyleOptionViewItem::ViewItemFeatures others = QStyleOptionViewItem::WrapText |
                                                          QStyleOptionViewItem::HasCheckIndicator |
                                                          QStyleOptionViewItem::HasDecoration;
    return item.direction == Qt::LeftToRight && leftAligned && !(item.features & others);
}

const TextAdvances &VisibleTextDelegate::advancesIn(const QFont &font) const
{
    if (!m_advances || m_advances->font() != font)
        m_advances.emplace(font);
    return *m_advances;
}

VisibleTextDelegate::ShownStretch
VisibleTextDelegate::shownStretch(int row, const QStyleOptionViewItem &item, double from,
                                  double to) const
{
    if (const ShownStretch *kept = m_shown.object(row);
        kept && kept->isFor(item.text, item.font, from, to))
        return *kept;
    ShownStretch shown{item.text, item.font, from, to, std::nullopt, QString()};
    // Any character the advances do not cover, even one beyond the part shown, may have the
    // font's layout place the whole line otherwise.
    if (TextAdvances::covers(item.text)) {
        const Stretch stretch = stretchShown(item.text, advancesIn(item.font), from, to);
        shown.stretch = stretch;
        shown.text = item.text.mid(stretch.first, stretch.end - stretch.first);
    }
    // A line longer than all that is kept is not kept, and is found again at every paint.
    m_shown.insert(row, new ShownStretch(shown), std::max<qsizetype>(1, item.text.size()));
    return shown;
}

void VisibleTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle *style = styleOf(item);
    if (!laidOutAsMeasured(item)) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        return;
    }

    // The text starts a margin inside the item; a word either side of the shown part is
    // painted too, for glyphs that reach beyond their own advance.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QRect shown = shownPart(item);
    const double slack = 2 * QFontMetricsF(item.font).height();
    const double textLeft = item.rect.left() + margin;
    const ShownStretch found = shownStretch(index.row(), item, shown.left() - textLeft - slack,
                                            shown.right() + 1 - textLeft + slack);
    if (!found.stretch) {
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        return;
    }
    const Stretch stretch = *found.stretch;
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

QSize VisibleTextDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!laidOutAsMeasured(item) || !TextAdvances::covers(item.text))
        return QStyledItemDelegate::sizeHint(option, index);
    const TextAdvances &advances = advancesIn(item.font);
    // The style's size of the line's first character, widened by what the rest of the line
    // adds.
    const QString line = item.text;
    item.text = line.left(1);
    const QSize start =
        styleOf(item)->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget);
    const double rest = std::ceil(advances.advance(line)) - std::ceil(advances.advance(item.text));
    return {start.width() + int(rest), start.height()};
}
