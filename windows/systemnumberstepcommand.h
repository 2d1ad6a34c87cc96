#pragma once

#include "windows/drawcommand.h"

#include <QCoreApplication>

class QLineEdit;

// "-" or "+" beside the system box of "Create and save": the system number two below
// (down to the smallest system) or above, which the preview's system box follows.
class SystemNumberStepCommand final : public DrawCommand
{
    Q_DECLARE_TR_FUNCTIONS(BergerZreb)

public:
    enum class Direction { Down, Up };

    SystemNumberStepCommand(Direction direction, QLineEdit *systemBox, QLineEdit *previewSystemBox)
        : m_direction(direction), m_systemBox(systemBox), m_previewSystemBox(previewSystemBox)
    {
    }

    void run(CommandContext &context) override;

private:
    Direction m_direction;
    QLineEdit *m_systemBox;
    QLineEdit *m_previewSystemBox;
};
