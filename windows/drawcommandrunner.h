#pragma once

#include "windows/commandcontext.h"
#include "windows/longwork.h"

#include <functional>
#include <memory>
#include <vector>

class DrawCommand;
class QAbstractButton;
class QWidget;

// Runs a window's commands (the draw window's, and the steps of the pairing window's run): it
// keeps them, runs each at its button's press, tells the user through the window's messages,
// and runs their long work, which holds back the commands' frame and the program's other
// windows, shows the progress box and gives the keyboard back to the widget that had it once
// the work is over.
class DrawCommandRunner final : public CommandContext
{
public:
    DrawCommandRunner(QWidget *commands, Messages &messages);
    ~DrawCommandRunner() override;
    DrawCommandRunner(const DrawCommandRunner &) = delete;
    DrawCommandRunner &operator=(const DrawCommandRunner &) = delete;

    // The clock long work reads, in place of the steady one: a test sets each moment with it.
    void setClock(LongWork::Clock clock) { m_clock = std::move(clock); }

    // Runs the command at every press of the button.
    void bind(QAbstractButton *button, std::unique_ptr<DrawCommand> command);

    // Keeps a command that is run by other means than a button (a shortcut, a menu entry):
    // the function returned runs it.
    std::function<void()> keep(std::unique_ptr<DrawCommand> command);

    Messages &messages() override { return m_messages; }
    void work(const QString &label, const std::function<void(const Progress &)> &work) override;
    void cancellableWork(const QString &label,
                         const std::function<void(const CancellableProgress &)> &work) override;

private:
    QWidget *m_commandFrame;
    Messages &m_messages;
    LongWork::Clock m_clock;
    std::vector<std::unique_ptr<DrawCommand>> m_commands;
};
