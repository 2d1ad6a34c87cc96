#include "app/qmessageboxmessages.h"

#include <QApplication>
#include <QMessageBox>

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
