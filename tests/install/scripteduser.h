#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// A user inside the real program, for a test of the program as installed: makes the schedule
// of 6, saves system 6, saves its text and presses "Exit", answering every message box with
// its first button. Says on standard error every message it answered ("message: <text>") and
// what went wrong; the program ends with 2 when a window or control is missing and with 3 when
// the steps do not end in time.
class ScriptedUser final : public QObject
{
    Q_OBJECT

public:
    explicit ScriptedUser(QObject *parent = nullptr);

private:
    void run();
    void answerMessageBox();
    QWidget *window(const char *name);
    bool type(QWidget *window, const char *box, const char *text);
    bool press(QWidget *window, const char *button);
    void fail(const QString &what, int exitCode);

    QTimer m_messageWatch;
    QTimer m_deadline;
};
