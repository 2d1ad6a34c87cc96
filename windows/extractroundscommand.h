#pragma once

#include "windows/drawcommand.h"

class DerivedLineList;
class DrawWindowAccess;
class LineList;

// "Izdvoji", the run's last step: the round lines of the numbered list in the pairing
// window's list and in the draw window's, which it shows.
class ExtractRoundsCommand final : public DrawCommand
{
public:
    ExtractRoundsCommand(const LineList &numbered, DerivedLineList &rounds,
                         DrawWindowAccess &drawWindow)
        : m_numbered(numbered), m_rounds(rounds), m_drawWindow(drawWindow)
    {
    }

    void run(CommandContext &context) override;

private:
    const LineList &m_numbered;
    DerivedLineList &m_rounds;
    DrawWindowAccess &m_drawWindow;
};
