#include "app/program.h"
#include "app/qmessageboxmessages.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // A write past the file-size limit then fails as on a full disk and is reported as such;
    // the signal would end the program without a word and lose what it was writing.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Round Robin"));

    QMessageBoxMessages messages;
    Program program(QCoreApplication::applicationDirPath(), messages);
    // The end is immediate: no window is asked first whether it may close.
    QObject::connect(&program, &Program::ended, &application, [] { QCoreApplication::exit(0); });
    program.start();
    return QApplication::exec();
}
