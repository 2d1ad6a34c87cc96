#include "windows/previewsystemupcommand.h"

#include "core/boxnumber.h"
#include "core/systemlimits.h"
#include "store/recordsource.h"
#include "windows/boxreading.h"
#include "windows/commandcontext.h"
#include "windows/commandstore.h"
#include "windows/shownrounds.h"
#include "windows/shownrows.h"

#include <QLineEdit>

void PreviewSystemUpCommand::run(CommandContext &context)
{
    const BoxReading boxes(context.messages());
    const auto system = boxes.read(m_boxes.previewSystem->text(), tr("preview system box"));
    if (!system || !SystemLimits::previewStepsUp(*system))
        return;
    const auto next = boxes.stepped(*system, 2, tr("preview system box"));
    if (!next || !m_store.available())
        return;
    m_boxes.previewSystem->setText(BoxNumber::text(*next));
    m_boxes.system->setText(m_boxes.previewSystem->text());
    m_boxes.previewRound->setText(QStringLiteral("1"));
    m_rows.select(RecordSource::oneRound(1, *next));
    m_rounds.clear();
}
