/*
 * Reads the grid's selection model afresh at each call, since a view can be given another one; a
 * copy takes its text from the grid model handed over at construction.
 */
#include "windows/drawgridselection.h"

#include "windows/drawgrid.h"

#include <QItemSelectionModel>

bool DrawGridSelection::isEmpty() const
{
    return m_grid->selectionModel()->selection().isEmpty();
}

GridCopy::Outcome DrawGridSelection::copy(const CancellableProgress &progress, QByteArray *copied,
                                          QString *error)
{
    return GridCopy::text(m_model, m_grid->selectionModel()->selection(), copied, error, progress,
                          m_limit);
}
