#pragma once

#include "windows/savedialog.h"

#include <QList>
#include <QQueue>
#include <QString>

// Save dialogs for tests: never modal. Records every request and answers from a script: a path
// for a file chosen, an empty text for Cancel; once the script is used up, the suggested path,
// as a user who presses Save at once.
class FakeSaveDialog final : public SaveDialog
{
public:
    QString chooseFile(const Request &request, QWidget *) override
    {
        requests << request;
        return answers.isEmpty() ? request.suggestedPath : answers.dequeue();
    }

    void clear()
    {
        requests.clear();
        answers.clear();
    }

    QList<Request> requests;
    QQueue<QString> answers;
};
