#include "windows/listcommands.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

void ListCommands::add(QAbstractItemView *view, const char *name, const QString &text,
                       const QKeySequence &shortcut, const Command &command,
                       Qt::ShortcutContext context)
{
    auto *action = new QAction(text, view);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(context);
    QObject::connect(action, &QAction::triggered, view, command);
    view->addAction(action);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ListCommands::attachCopy(QAbstractItemView *view, const Command &copy)
{
    // Only while the view has the focus: each list, the grid and every text box copy what they
    // show.
    add(view, "copyAction", tr("Copy"), QKeySequence::Copy, copy, Qt::WidgetShortcut);
}

void ListCommands::attachRoundCommands(QAbstractItemView *view, const RoundCommands &commands)
{
    attachCopy(view, commands.copy);
    // Each window has one round list: its paper and its names are the window's, wherever the
    // keyboard is in it.
    add(view, "printAction", tr("Print…"), QKeySequence::Print, commands.print, Qt::WindowShortcut);
    add(view, "saveAsPdfAction", tr("Save as PDF…"), QKeySequence(tr("Ctrl+Shift+S")),
        commands.saveAsPdf, Qt::WindowShortcut);
    add(view, "saveAsCsvAction", tr("Save as CSV…"), QKeySequence(), commands.saveAsCsv,
        Qt::WindowShortcut);
    add(view, "saveAsCalendarAction", tr("Save as calendar…"), QKeySequence(),
        commands.saveAsCalendar, Qt::WindowShortcut);
    add(view, "roundsOnPaperAction", tr("Rounds on paper…"), QKeySequence(), commands.roundsOnPaper,
        Qt::WindowShortcut);
    add(view, "competitorsAction", tr("Competitors…"), QKeySequence(tr("Ctrl+Shift+N")),
        commands.competitors, Qt::WindowShortcut);
    add(view, "resultsAction", tr("Results…"), QKeySequence(tr("Ctrl+R")), commands.results,
        Qt::WindowShortcut);
    add(view, "aboutAction", tr("About Round Robin…"), QKeySequence(Qt::Key_F1), commands.about,
        Qt::WindowShortcut);
}

void ListCommands::copyCurrentLine(const QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    QGuiApplication::clipboard()->setText(current.data(Qt::DisplayRole).toString());
}
