#pragma once

#include "store/recordsource.h"
#include "store/storedgame.h"

#include <QWidget>
#include <optional>

class Messages;
class QLabel;
class QToolButton;
class ZrebGridModel;

// The data control: the store file and the selection it shows (its record source), the
// current record, and the bar that moves it. The grid is a view on model(), which keeps the
// store file open for the control's life; failures are told to the user through the messages
// it was given.
class DataControl final : public QWidget
{
    Q_OBJECT

public:
    explicit DataControl(Messages &messages, QWidget *parent = nullptr);

    // The store file the next refresh reads; a changed name is opened anew then.
    void setDatabaseName(const QString &path);
    const QString &databaseName() const { return m_databaseName; }
    void setRecordSource(const RecordSource &source);
    const RecordSource &recordSource() const { return m_source; }

    // Runs the record source against the store's current contents; the first row becomes
    // the current record. On failure tells the user, shows no rows and returns false.
    bool refresh();

    ZrebGridModel *model() const { return m_model; }

    int recordCount() const;
    // The current record's position, -1 when there are no rows.
    int currentRow() const { return m_currentRow; }
    // The current record's fields; nothing when there are no rows or the row's fields are
    // not all whole numbers.
    std::optional<StoredRecord> currentRecord() const;

    // Moves the current record to row, held within the rows there are.
    void setCurrentRow(int row);
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

signals:
    // The current record was moved to row (by the bar, the grid, code, or a cell edit that
    // made the rows be read anew); not sent by a refresh.
    void currentRowChanged(int row);
    // A refresh has run; the current record is the first row, or none.
    void refreshed();

private:
    void keepCurrentRow();
    void updateBar();

    Messages &m_messages;
    QString m_databaseName;
    RecordSource m_source;
    ZrebGridModel *m_model;
    int m_currentRow = -1;
    QToolButton *m_first;
    QToolButton *m_previous;
    QLabel *m_caption;
    QToolButton *m_next;
    QToolButton *m_last;
};
