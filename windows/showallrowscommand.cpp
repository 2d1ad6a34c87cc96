/*
 * Selects all stored rows for the grid, but only while the store is available.
 */
#include "windows/showallrowscommand.h"

#include "store/recordsource.h"
#include "windows/commandstore.h"
#include "windows/shownrows.h"

void ShowAllRowsCommand::run(CommandContext &)
{
    if (m_store.available())
        m_rows.select(RecordSource::allRows());
}
