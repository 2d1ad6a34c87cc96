#include "windows/gridrecordsync.h"

#include "core/boxnumber.h"
#include "windows/datacontrol.h"
#include "windows/drawgrid.h"
#include "windows/zrebgridmodel.h"

#include <QItemSelectionModel>
#include <QLineEdit>

GridRecordSync::GridRecordSync(DrawGrid *grid, DataControl *data, QLineEdit *systemBox,
                               QObject *parent)
    : QObject(parent), m_grid(grid), m_data(data), m_systemBox(systemBox)
{
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_showingRecord && current.isValid())
                    m_data->setCurrentRow(current.row());
            });
    connect(m_data, &DataControl::currentRowChanged, this, [this](int row) {
        showRecordInGrid(row);
        DBGrid1_RowColChange();
    });
    connect(m_data, &DataControl::refreshed, this,
            [this] { showRecordInGrid(m_data->currentRow()); });
}

void GridRecordSync::showRecordInGrid(int row)
{
    const QModelIndex current = m_grid->currentIndex();
    if (row < 0 || (current.isValid() && current.row() == row))
        return;
    const QModelIndex target =
        m_data->model()->index(row, current.isValid() ? current.column() : 0);
    m_showingRecord = true;
    m_grid->setCurrentIndex(target);
    m_grid->scrollTo(target);
    m_showingRecord = false;
}

void GridRecordSync::DBGrid1_RowColChange()
{
    if (const std::optional<StoredRecord> record = m_data->currentRecord())
        m_systemBox->setText(BoxNumber::text(record->game.system));
}
