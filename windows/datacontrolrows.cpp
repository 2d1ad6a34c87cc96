/*
 * Passes each request on the shown rows to the data control; selecting also refreshes it at once.
 */
#include "windows/datacontrolrows.h"

#include "windows/datacontrol.h"

void DataControlRows::select(const RecordSource &source)
{
    m_control.setRecordSource(source);
    m_control.refresh();
}

void DataControlRows::refresh()
{
    m_control.refresh();
}

void DataControlRows::moveLast()
{
    m_control.moveLast();
}
