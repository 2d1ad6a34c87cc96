#include "windows/previewroundstepcommand.h"

#include "core/boxnumber.h"
#include "core/previewstops.h"
#include "store/recordsource.h"
#include "windows/boxreading.h"
#include "windows/commandcontext.h"
#include "windows/commandstore.h"
#include "windows/shownrows.h"

#include <QLineEdit>

void PreviewRoundStepCommand::run(CommandContext &context)
{
    if (atStop())
        return;
    const BoxReading boxes(context.messages());
    const auto round = boxes.read(m_roundBox->text(), tr("preview round box"));
    if (!round)
        return;
    const int step = m_direction == Direction::Previous ? -1 : 1;
    const auto stepped = boxes.stepped(*round, step, tr("preview round box"));
    const auto system =
        stepped ? boxes.read(m_systemBox->text(), tr("preview system box")) : std::nullopt;
    if (!system || !m_store.available())
        return;
    m_roundBox->setText(BoxNumber::text(*stepped));
    m_rows.select(RecordSource::oneRound(*stepped, *system));
}

bool PreviewRoundStepCommand::atStop() const
{
    if (m_direction == Direction::Previous)
        return PreviewStops::atFirstRound(m_roundBox->text());
    return PreviewStops::atLastRound(m_roundBox->text(), m_systemBox->text());
}
