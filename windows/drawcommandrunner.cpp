/*
 * Keeps the commands it is given and hands itself to each as its context, so a command's messages
 * and long work come back through the same object.
 */
#include "windows/drawcommandrunner.h"

#include "windows/drawcommand.h"

#include <QAbstractButton>

DrawCommandRunner::DrawCommandRunner(QWidget *commands, Messages &messages)
    : m_commandFrame(commands), m_messages(messages)
{
}

DrawCommandRunner::~DrawCommandRunner() = default;

void DrawCommandRunner::bind(QAbstractButton *button, std::unique_ptr<DrawCommand> command)
{
    QObject::connect(button, &QAbstractButton::clicked, button, keep(std::move(command)));
}

std::function<void()> DrawCommandRunner::keep(std::unique_ptr<DrawCommand> command)
{
    // Taken before the move empties command. The vector may grow later, but that moves only the
    // owning pointers, so kept still points at the same command.
    DrawCommand *kept = command.get();
    m_commands.push_back(std::move(command));
    return [this, kept] { kept->run(*this); };
}

void DrawCommandRunner::work(const QString &label,
                             const std::function<void(const Progress &)> &work)
{
    // Lives for this one call, so the work must be finished when it returns.
    LongWork longWork(m_commandFrame, label, m_clock);
    work(longWork.callback());
}

void DrawCommandRunner::cancellableWork(
    const QString &label, const std::function<void(const CancellableProgress &)> &work)
{
    LongWork longWork(m_commandFrame, label, m_clock);
    work(longWork.cancellableCallback());
}
