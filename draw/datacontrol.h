#pragma once

#include "recordsource.h"
#include "zrebrow.h"

#include <QWidget>
#include <optional>

class Messages;
class QLabel;
class QToolButton;
class ZrebGridModel;

// The data control: one standing connection to the store for its life, the selection it
// shows (its record source), the current record, and the bar that moves it.
class DataControl final : public QWidget
{
    Q_OBJECT

public:
    DataControl(Messages &messages, QWidget *parent = nullptr);
    ~DataControl() override;

    void setDatabaseName(const QString &path);
    void setRecordSource(const RecordSource &source);
    const RecordSource &recordSource() const { return m_source; }

    // Runs the record source against the store's current contents; the first row becomes
    // the current record. On failure tells the user, shows no rows and returns false.
    bool refresh();

    ZrebGridModel *model() const { return m_model; }

    int recordCount() const;
    int currentRow() const { return m_currentRow; }
    std::optional<ZrebRow> currentRecord() const;

    void setCurrentRow(int row);
    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

signals:
    // The current record was moved to row (by the bar, the grid or code).
    void currentRowChanged(int row);
    // A refresh has run; the current record is the first row, or none.
    void refreshed();

private:
    bool ensureConnection();
    void closeConnection();
    void updateCaption();

    Messages &m_messages;
    QString m_connectionName;
    QString m_databaseName;
    QString m_openDatabaseName;
    RecordSource m_source;
    ZrebGridModel *m_model;
    int m_currentRow = -1;
    QLabel *m_caption;
    QToolButton *m_first;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_last;
};
