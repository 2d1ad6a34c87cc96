#include "windows/systemnumberstepcommand.h"

#include "core/boxnumber.h"
#include "core/systemlimits.h"
#include "windows/boxreading.h"
#include "windows/commandcontext.h"

#include <QLineEdit>

void SystemNumberStepCommand::run(CommandContext &context)
{
    const BoxReading boxes(context.messages());
    const auto system = boxes.read(m_systemBox->text(), tr("system box"));
    if (!system)
        return;
    std::optional<qint16> next;
    if (m_direction == Direction::Up)
        next = boxes.stepped(*system, 2, tr("system box"));
    else if (SystemLimits::stepsDown(*system)) // below the smallest system it says nothing
        next = BoxNumber::stepped(*system, -2);
    if (!next)
        return;
    m_systemBox->setText(BoxNumber::text(*next));
    m_previewSystemBox->setText(m_systemBox->text());
}
