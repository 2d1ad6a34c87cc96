#include "app/datafolder.h"
#include "app/program.h"
#include "app/qmessageboxmessages.h"

#include <QApplication>
#include <QStandardPaths>

#include <csignal>

int main(int argc, char *argv[])
{
    // A write past the file-size limit then fails as on a full disk and is reported as such;
    // the signal would end the program without a word and lose what it was writing.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Round Robin"));
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RR_APPLICATION_ID));

    QMessageBoxMessages messages;
    // A portable copy keeps its store and text files beside itself, and saves its PDFs there
    // until the user chooses another folder; an installed program keeps them in the user's
    // data folder, and saves into the user's documents folder.
    const QString ownFolder = QCoreApplication::applicationDirPath();
    const QString dataFolder = DataFolder::choose(ownFolder, DataFolder::userFolder());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const bool portable = dataFolder == ownFolder || documents.isEmpty();
    Program program(dataFolder, portable ? dataFolder : documents, messages);
    program.setOwnFolder(ownFolder);
    // The end is immediate: no window is asked first whether it may close.
    QObject::connect(&program, &Program::ended, &application, [] { QCoreApplication::exit(0); });
    program.start();
    return QApplication::exec();
}
