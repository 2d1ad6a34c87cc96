#include "windows/drawgridselection.h"

#include "windows/drawgrid.h"

#include <QItemSelectionModel>

bool DrawGridSelection::isEmpty() const
{
    return m_grid->selectionModel()->selection().isEmpty();
}

GridCopy::Result DrawGridSelection::copy(const CancellableProgress &progress)
{
    return GridCopy::text(m_model, m_grid->selectionModel()->selection(), progress, m_limit);
}
