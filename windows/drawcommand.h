#pragma once

class CommandContext;

// One press of one of the draw window's commands, run by the window's command runner.
class DrawCommand
{
public:
    virtual ~DrawCommand() = default;

    virtual void run(CommandContext &context) = 0;
};
