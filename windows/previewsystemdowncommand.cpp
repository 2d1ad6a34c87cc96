#include "windows/previewsystemdowncommand.h"

#include "core/boxnumber.h"
#include "core/systemlimits.h"
#include "store/recordsource.h"
#include "windows/boxreading.h"
#include "windows/commandcontext.h"
#include "windows/commandstore.h"
#include "windows/shownrows.h"

#include <QLineEdit>

void PreviewSystemDownCommand::run(CommandContext &context)
{
    const BoxReading boxes(context.messages());
    const auto system = boxes.read(m_systemBox->text(), tr("preview system box"));
    if (!system || !SystemLimits::stepsDown(*system))
        return;
    const auto round = boxes.read(m_roundBox->text(), tr("preview round box"));
    if (!round || !m_store.available())
        return;
    const qint16 previous = *BoxNumber::stepped(*system, -2);
    m_systemBox->setText(BoxNumber::text(previous));
    m_rows.select(RecordSource::oneRound(*round, previous));
}
