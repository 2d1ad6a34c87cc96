#pragma once

#include <QCoreApplication>
#include <functional>

class QAbstractItemView;
class QAction;

// The commands of a list or grid in its context menu, each with its shortcut: Copy while the
// view has the focus, a round list's other commands anywhere in its window. They need no
// control of their own.
class ListCommands
{
    Q_DECLARE_TR_FUNCTIONS(ListCommands)

public:
    using Command = std::function<void()>;

    // Copy (Ctrl+C) with copy, and no other command.
    static void attachCopy(QAbstractItemView *view, const Command &copy);

    // The commands of a round list.
    struct RoundCommands
    {
        Command copy;
        Command print;
        Command saveAsPdf;
        Command saveAsCsv;
        Command saveAsCalendar;
        Command roundsOnPaper;
        Command competitors;
        Command results;
        Command about;
    };

    // Copy (Ctrl+C), Print… (Ctrl+P), Save as PDF… (Ctrl+Shift+S), Save as CSV…, Save as
    // calendar…, Rounds on paper…, Competitors… (Ctrl+Shift+N), Results… (Ctrl+R) and About
    // Round Robin… (F1) of a round list, in that order.
    static void attachRoundCommands(QAbstractItemView *view, const RoundCommands &commands);

    // Puts the text of the view's current line on the clipboard; nothing without one.
    static void copyCurrentLine(const QAbstractItemView *view);

private:
    static void add(QAbstractItemView *view, const char *name, const QString &text,
                    const QKeySequence &shortcut, const Command &command,
                    Qt::ShortcutContext context);
};
