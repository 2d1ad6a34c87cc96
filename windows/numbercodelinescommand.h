#pragma once

#include "windows/drawcommand.h"

class LineList;
class NumberedCodeLineList;

// "Prepiši", the run's second step: the code lines copied into the numbered list.
class NumberCodeLinesCommand final : public DrawCommand
{
public:
    NumberCodeLinesCommand(const LineList &codeLines, NumberedCodeLineList &numbered)
        : m_codeLines(codeLines), m_numbered(numbered)
    {
    }

    void run(CommandContext &context) override;

private:
    const LineList &m_codeLines;
    NumberedCodeLineList &m_numbered;
};
