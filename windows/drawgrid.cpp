#include "windows/drawgrid.h"

#include "core/twips.h"

#include <QEvent>
#include <QHeaderView>

DrawGrid::DrawGrid(QWidget *parent) : QTableView(parent)
{
    QFont cells = font();
    cells.setPointSizeF(cellPoints);
    setFont(cells);
}

double DrawGrid::scale() const
{
    return font().pointSizeF() > 0 ? font().pointSizeF() / cellPoints : 1.0;
}

void DrawGrid::setRowHeightTwips(int twips)
{
    m_rowHeightTwips = twips;
    applySizes();
}

void DrawGrid::setColumnWidthTwips(int column, int twips)
{
    m_columnWidthTwips.insert(column, twips);
    applySizes();
}

void DrawGrid::applySizes()
{
    const double factor = scale();
    if (m_rowHeightTwips > 0)
        verticalHeader()->setDefaultSectionSize(
            qMax(1, Twips::toPixels(m_rowHeightTwips * factor)));
    for (auto column = m_columnWidthTwips.cbegin(); column != m_columnWidthTwips.cend(); ++column)
        horizontalHeader()->resizeSection(column.key(),
                                          qMax(1, Twips::toPixels(column.value() * factor)));
}

void DrawGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    QFont header = horizontalHeader()->font();
    header.setPointSizeF(headerPoints * scale());
    horizontalHeader()->setFont(header);
    applySizes();
}
