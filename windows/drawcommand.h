#pragma once

class CommandContext;

// One press of one of a window's commands, run by the window's command runner. The commands
// speak in their window's words: their texts are translated as the window's own
// (Q_DECLARE_TR_FUNCTIONS(BergerZreb) or (RoundRobin)).
class DrawCommand
{
public:
    virtual ~DrawCommand() = default;

    virtual void run(CommandContext &context) = 0;
};
