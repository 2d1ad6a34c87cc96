#include "app/program.h"
#include "app/qmessageboxmessages.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Round Robin"));

    QMessageBoxMessages messages;
    Program program(QCoreApplication::applicationDirPath(), messages);
    // The end is immediate: no window is asked first whether it may close.
    QObject::connect(&program, &Program::ended, &application, [] { QCoreApplication::exit(0); });
    program.start();
    return QApplication::exec();
}
