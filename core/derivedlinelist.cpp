#include "core/derivedlinelist.h"

void DerivedLineList::fillFrom(const LineList *source)
{
    beginResetModel();
    bind(source);
    endResetModel();
}

void DerivedLineList::clear()
{
    fillFrom(nullptr);
}

void DerivedLineList::bind(const LineList *source)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (!source)
        return;
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
            &DerivedLineList::beginResetModel);
    connect(source, &QAbstractItemModel::modelReset, this, &DerivedLineList::endResetModel);
    connect(source, &QObject::destroyed, this, [this] {
        beginResetModel();
        m_source = nullptr;
        endResetModel();
    });
}

int DerivedLineList::lineCount() const
{
    return m_source ? m_source->lineCount() : 0;
}

std::optional<ScheduleLinesInForm> DerivedLineList::scheduleLines() const
{
    if (!m_source)
        return std::nullopt;
    const std::optional<ScheduleLinesInForm> source = m_source->scheduleLines();
    if (!source)
        return std::nullopt;
    const std::optional<ScheduleLines::Form> form = formMadeFrom(source->form);
    if (!form)
        return std::nullopt;
    return ScheduleLinesInForm{source->lines, *form};
}

void DerivedLineList::appendLine(int row, QByteArray &out) const
{
    if (const std::optional<ScheduleLinesInForm> own = scheduleLines()) {
        own->lines->append(own->form, row + 1, out);
        return;
    }
    // Emptied, not cleared, so the buffer of the last line is used again.
    m_sourceLine.resize(0);
    m_source->appendLine(row, m_sourceLine);
    derive(row + 1, m_sourceLine, out);
}
