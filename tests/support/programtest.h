#pragma once

#include "app/program.h"
#include "fakemessages.h"
#include "fakeprintdialog.h"
#include "fakesavedialog.h"
#include "store/storefile.h"
#include "windows/bergerzreb.h"
#include "windows/clearonclicklineedit.h"
#include "windows/roundrobin.h"

#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

// What the window tests share: the program in a folder of its own with scripted message
// boxes, print and save dialogs, and the user's ways of driving its two windows.
class ProgramTest : public QObject
{
protected:
    // The program in a new empty folder, its pairing window open, no message said yet.
    void startProgram()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_messages.clear();
        startProgramIn(m_folder->path());
    }
    // The program started again in its folder, as a user starts it after it ended: what it
    // left there is found, and the scripted answers not yet given are still to come.
    void restartProgram() { startProgramIn(m_folder->path()); }
    // The program in the given folder, its pairing window open; a running one ends first.
    void startProgramIn(const QString &folder)
    {
        quietOffscreenRaise();
        m_program.reset();
        m_printDialog.clear();
        m_saveDialog.clear();
        m_printDialog.outputFile = QDir(folder).filePath(QStringLiteral("printed.pdf"));
        m_program = std::make_unique<Program>(folder, m_messages, m_printDialog, m_saveDialog);
        m_program->start();
    }
    // Ends the program, then removes its folder.
    void stopProgram()
    {
        m_program.reset();
        m_folder.reset();
    }

    // Every run raises the draw window; the offscreen platform has no stacking of windows and
    // says so each time, which tells nothing about the program. Every other message goes on.
    static void quietOffscreenRaise()
    {
        static QtMessageHandler passOn = nullptr;
        static const bool installed = [] {
            passOn = qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                    if (message != QLatin1String("This plugin does not support raise()"))
                        passOn(type, context, message);
                });
            return true;
        }();
        Q_UNUSED(installed);
    }

    BergerZreb &window() { return *m_program->drawWindow(); }
    RoundRobin &pairing() { return m_program->pairingWindow(); }
    // The pairing window for "pairing", else the draw window, and the round list of each.
    QWidget *windowCalled(const QString &which)
    {
        if (which == QLatin1String("pairing"))
            return &pairing();
        return &window();
    }
    QListView *roundList(const QString &which)
    {
        return windowCalled(which)->findChild<QListView *>(
            which == QLatin1String("pairing") ? "List1" : "ListKombinacije");
    }
    QString storePath() const { return StoreFile::pathIn(m_folder->path()); }

    // A text box or a button of the draw window, by its name.
    QLineEdit *box(const char *name) { return window().findChild<QLineEdit *>(name); }
    QPushButton *button(const char *name) { return window().findChild<QPushButton *>(name); }
    void press(const char *name) { button(name)->click(); }

    // Types count into the pairing window and presses "Create Pairings".
    void runPairing(const QString &count)
    {
        pairing().playersBox()->setText(count);
        pairing().goButton()->click();
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    FakeMessages m_messages;
    FakePrintDialog m_printDialog;
    FakeSaveDialog m_saveDialog;
    std::unique_ptr<Program> m_program;
};
