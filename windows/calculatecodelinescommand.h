#pragma once

#include "windows/drawcommand.h"

class CodeLineList;
class QLineEdit;

// "Calculate", the run's first step: the code lines of the schedule for the number in the
// competitor box, which the run has checked and evened before.
class CalculateCodeLinesCommand final : public DrawCommand
{
public:
    CalculateCodeLinesCommand(const QLineEdit *playersBox, CodeLineList &codeLines)
        : m_playersBox(playersBox), m_codeLines(codeLines)
    {
    }

    void run(CommandContext &context) override;

private:
    const QLineEdit *m_playersBox;
    CodeLineList &m_codeLines;
};
