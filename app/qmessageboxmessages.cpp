#include "app/qmessageboxmessages.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QString title = QStringLiteral("Round Robin");
}

QWidget *QMessageBoxMessages::activeParent()
{
    return QApplication::activeWindow();
}

void QMessageBoxMessages::inform(const QString &text)
{
    QMessageBox::information(activeParent(), title, text, QMessageBox::Ok);
}

bool QMessageBoxMessages::confirm(const QString &text)
{
    return QMessageBox::question(activeParent(), title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

int QMessageBoxMessages::choose(const QString &text, const QStringList &answers)
{
    Q_ASSERT(!answers.isEmpty());
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, activeParent());
    QList<QPushButton *> buttons;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const bool cautious = i == answers.size() - 1;
        buttons << box.addButton(answers[i],
                                 cautious ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    }
    box.setDefaultButton(buttons.last());
    box.setEscapeButton(buttons.last());
    box.exec();
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return int(chosen < 0 ? answers.size() - 1 : chosen);
}
