#include "windows/datacontrol.h"

#include "core/messages.h"
#include "windows/zrebgridmodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

QToolButton *moveButton(const char *name, const QString &caption, const QString &accessibleName,
                        QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return button;
}

} // namespace

DataControl::DataControl(Messages &messages, QWidget *parent)
    : QWidget(parent), m_messages(messages), m_model(new ZrebGridModel(this)),
      m_first(moveButton("first", QStringLiteral("|<"), tr("First record"), this)),
      m_previous(moveButton("previous", QStringLiteral("<"), tr("Previous record"), this)),
      m_caption(new QLabel(this)),
      m_next(moveButton("next", QStringLiteral(">"), tr("Next record"), this)),
      m_last(moveButton("last", QStringLiteral(">|"), tr("Last record"), this))
{
    setObjectName(QStringLiteral("Data1"));
    auto *bar = new QHBoxLayout(this);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_caption, 1);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameShape(QFrame::Panel);
    m_caption->setFrameShadow(QFrame::Sunken);

    connect(m_first, &QToolButton::clicked, this, &DataControl::moveFirst);
    connect(m_previous, &QToolButton::clicked, this, &DataControl::movePrevious);
    connect(m_next, &QToolButton::clicked, this, &DataControl::moveNext);
    connect(m_last, &QToolButton::clicked, this, &DataControl::moveLast);
    connect(m_model, &ZrebGridModel::editRefused, this,
            [this](const QString &message) { m_messages.inform(message); });
    connect(m_model, &ZrebGridModel::rowsReread, this, &DataControl::keepCurrentRow);
    updateBar();
}

void DataControl::setDatabaseName(const QString &path)
{
    m_databaseName = path;
}

void DataControl::setRecordSource(const RecordSource &source)
{
    m_source = source;
}

bool DataControl::refresh()
{
    bool shown = false;
    if (m_databaseName.isEmpty()) {
        m_model->clear();
        m_messages.inform(tr("The grid has no database file to show."));
    } else {
        QString problem;
        shown = m_model->reload(m_databaseName, m_source, &problem);
        if (!shown)
            m_messages.inform(problem);
    }
    m_currentRow = recordCount() > 0 ? 0 : -1;
    updateBar();
    emit refreshed();
    return shown;
}

int DataControl::recordCount() const
{
    return m_model->rowCount();
}

std::optional<StoredRecord> DataControl::currentRecord() const
{
    return m_model->row(m_currentRow);
}

void DataControl::setCurrentRow(int row)
{
    row = recordCount() > 0 ? qBound(0, row, recordCount() - 1) : -1;
    if (row == m_currentRow)
        return;
    m_currentRow = row;
    updateBar();
    emit currentRowChanged(row);
}

void DataControl::keepCurrentRow()
{
    // The same position stays current as far as the rows still reach; it is announced
    // again, since another record may stand there now.
    const int kept = qMin(m_currentRow, recordCount() - 1);
    m_currentRow = -2;
    setCurrentRow(kept);
}

void DataControl::moveFirst()
{
    setCurrentRow(0);
}

void DataControl::movePrevious()
{
    setCurrentRow(m_currentRow - 1);
}

void DataControl::moveNext()
{
    setCurrentRow(m_currentRow + 1);
}

void DataControl::moveLast()
{
    setCurrentRow(recordCount() - 1);
}

void DataControl::updateBar()
{
    const int count = recordCount();
    const QString position =
        count == 0 ? tr("no rows") : tr("%1 of %2").arg(m_currentRow + 1).arg(count);
    m_caption->setText(position);
    // A screen reader reads the position in the caption's name, and is told when it changes.
    m_caption->setAccessibleName(tr("Current record: %1").arg(position));
    m_first->setEnabled(m_currentRow > 0);
    m_previous->setEnabled(m_currentRow > 0);
    m_next->setEnabled(m_currentRow >= 0 && m_currentRow < count - 1);
    m_last->setEnabled(m_currentRow >= 0 && m_currentRow < count - 1);
}
