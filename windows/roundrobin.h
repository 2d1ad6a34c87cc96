#pragma once

#include "windows/createpairingscommand.h"

#include <QWidget>
#include <memory>

class ClearOnClickLineEdit;
class CodeLineList;
class ControlBuilder;
class DrawCommandRunner;
class DrawWindowAccess;
class Messages;
class NumberedCodeLineList;
class QListView;
class QPushButton;
class RoundLineList;

// The pairing window: the number of competitors in, the round lines of its schedule out,
// here and in the draw window. Its controls come from its table (PairingWindowTable), its
// presses are command classes run by its command runner.
class RoundRobin final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxCompetitors = CreatePairingsCommand::maxCompetitors;

    RoundRobin(Messages &messages, DrawWindowAccess &drawWindow, QWidget *parent = nullptr);
    ~RoundRobin() override;

    QPushButton *goButton() const { return cmdGo; }
    ClearOnClickLineEdit *playersBox() const { return txtPlayers; }

    const CodeLineList &codeLines() const { return *lstMatch; }
    const NumberedCodeLineList &numberedCodeLines() const { return *ListKonacno; }
    const RoundLineList &roundLines() const { return *List1; }

private:
    void bindCommands(const ControlBuilder &controls);
    void centreOnScreen();

    Messages &m_messages;
    DrawWindowAccess &m_drawWindow;
    std::unique_ptr<DrawCommandRunner> m_commands;
    // The count typed for the lists' schedule before an odd one was raised to even.
    int m_typed = 0;

    ClearOnClickLineEdit *txtPlayers;
    QPushButton *cmdGo;
    QListView *m_list1View;

    CodeLineList *lstMatch;
    NumberedCodeLineList *ListKonacno;
    RoundLineList *List1;
};
