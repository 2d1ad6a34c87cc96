/*
 * Works the program's windows from timers in its own event loop, finding windows and controls by
 * object name. The constructor only starts the timers; run then goes through the steps in order,
 * and a press that opens a message box returns once answerMessageBox has closed it from the box's
 * nested loop. A step that finds no target calls fail and returns false or null, which stops run.
 */
#include "scripteduser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

constexpr int watchIntervalMs = 20;
// Shorter than the 90 seconds the installed-program test waits, so a stuck run ends with its own
// message and exit code.
constexpr int deadlineMs = 60000;

void say(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}

} // namespace

ScriptedUser::ScriptedUser(QObject *parent) : QObject(parent)
{
    // A message box runs its own event loop inside the press that opened it; the watch keeps
    // running there.
    m_messageWatch.setInterval(watchIntervalMs);
    connect(&m_messageWatch, &QTimer::timeout, this, &ScriptedUser::answerMessageBox);
    m_messageWatch.start();
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("the steps did not end in time"), 3); });
    m_deadline.start(deadlineMs);
    // Qt loads generic plug-ins while the application object is being built, before the program
    // can have windows, so the steps wait for the event loop.
    QTimer::singleShot(0, this, &ScriptedUser::run);
}

void ScriptedUser::run()
{
    QWidget *pairing = window("RoundRobin");
    if (!pairing || !type(pairing, "txtPlayers", "6") || !press(pairing, "cmdGo"))
        return;
    QWidget *draw = window("BergerZreb");
    if (!draw || !type(draw, "txtBrisiSystem", "6") || !press(draw, "cmdKreirajSystem") ||
        !press(draw, "cmdSnimiTekst"))
        return;
    // Said before the last press, as that one ends the program.
    say(QStringLiteral("steps: done"));
    press(draw, "cmdIzhod");
}

void ScriptedUser::answerMessageBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A box already closing is left alone, so it is not answered twice.
    if (!box || !box->isVisible())
        return;
    const QList<QAbstractButton *> buttons = box->buttons();
    // One line per message: a line break inside it is written as "\n".
    say(QStringLiteral("message: ") + QString(box->text()).replace(u'\n', QStringLiteral("\\n")));
    if (buttons.isEmpty()) {
        fail(QStringLiteral("a message box without buttons"), 2);
        return;
    }
    buttons.first()->click();
}

QWidget *ScriptedUser::window(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return widget;
    fail(QStringLiteral("no window %1 is open").arg(QLatin1String(name)), 2);
    return nullptr;
}

bool ScriptedUser::type(QWidget *window, const char *box, const char *text)
{
    auto *edit = window->findChild<QLineEdit *>(QLatin1String(box));
    if (!edit) {
        fail(QStringLiteral("no box %1").arg(QLatin1String(box)), 2);
        return false;
    }
    edit->setText(QLatin1String(text));
    return true;
}

bool ScriptedUser::press(QWidget *window, const char *button)
{
    auto *push = window->findChild<QPushButton *>(QLatin1String(button));
    if (!push) {
        fail(QStringLiteral("no button %1").arg(QLatin1String(button)), 2);
        return false;
    }
    push->click();
    return true;
}

void ScriptedUser::fail(const QString &what, int exitCode)
{
    say(QStringLiteral("scripted user: ") + what);
    // This only asks the event loop to end; code after it still runs, so callers must return by
    // themselves.
    QCoreApplication::exit(exitCode);
}
