#pragma once

#include <QList>
#include <QWidget>

class ClearOnClickLineEdit;
class CodeLineList;
struct ControlRow;
class DrawWindowAccess;
class Messages;
class NumberedCodeLineList;
class QListView;
class QPushButton;
class RoundLineList;

// The pairing window: the number of competitors in, the round lines of its schedule out,
// here and in the draw window.
class RoundRobin final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxCompetitors = 6550;

    RoundRobin(Messages &messages, DrawWindowAccess &drawWindow, QWidget *parent = nullptr);
    ~RoundRobin() override;

    QPushButton *goButton() const { return cmdGo; }
    ClearOnClickLineEdit *playersBox() const { return txtPlayers; }

    const CodeLineList &codeLines() const { return *lstMatch; }
    const NumberedCodeLineList &numberedCodeLines() const { return *ListKonacno; }
    const RoundLineList &roundLines() const { return *List1; }

private:
    QList<ControlRow> controlTable();
    void cmdGo_Click();
    void cmdCal_Click();
    void cmdPrepisi_Click();
    void cmdIzdvoji_Click();
    void centreOnScreen();

    Messages &m_messages;
    DrawWindowAccess &m_drawWindow;
    // The count typed for the lists' schedule before an odd one was raised to even.
    int m_typed = 0;

    ClearOnClickLineEdit *txtPlayers;
    QPushButton *cmdGo;
    QListView *m_list1View;

    CodeLineList *lstMatch;
    NumberedCodeLineList *ListKonacno;
    RoundLineList *List1;

    QPushButton *cmdCal;
    QPushButton *cmdPrepisi;
    QPushButton *cmdIzdvoji;
};
