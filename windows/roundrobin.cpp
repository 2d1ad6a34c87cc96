#include "windows/roundrobin.h"

#include "core/codelinelist.h"
#include "core/numberedcodelinelist.h"
#include "core/roundlinelist.h"
#include "core/twips.h"
#include "windows/aboutprogram.h"
#include "windows/calculatecodelinescommand.h"
#include "windows/clearonclicklineedit.h"
#include "windows/controlbuilder.h"
#include "windows/drawcommandrunner.h"
#include "windows/drawwindowaccess.h"
#include "windows/extractroundscommand.h"
#include "windows/listcommands.h"
#include "windows/numbercodelinescommand.h"
#include "windows/pairingwindowtable.h"
#include "windows/windowicons.h"

#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QScreen>

RoundRobin::RoundRobin(Messages &messages, DrawWindowAccess &drawWindow, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_messages(messages), m_drawWindow(drawWindow)
{
    setObjectName(QStringLiteral("RoundRobin"));
    setWindowTitle(QStringLiteral(" Round Robin"));
    setWindowIcon(WindowIcons::pairing());
    // A screen reader names the window by its caption, without the blank that centres it.
    setAccessibleName(windowTitle().trimmed());
    resize(Twips::toPixels(11010), Twips::toPixels(6960));

    const ControlBuilder built(this, PairingWindowTable::rows());
    txtPlayers = built.control<ClearOnClickLineEdit>("txtPlayers");
    cmdGo = built.control<QPushButton>("cmdGo");
    m_list1View = built.control<QListView>("List1");

    lstMatch = new CodeLineList(this);
    lstMatch->setObjectName(QStringLiteral("lstMatch"));
    ListKonacno = new NumberedCodeLineList(this);
    ListKonacno->setObjectName(QStringLiteral("ListKonacno"));
    List1 = new RoundLineList(this);
    List1->setObjectName(QStringLiteral("List1"));

    cmdGo->setDefault(true);
    m_list1View->setModel(List1);
    ListCommands::attachRoundCommands(
        m_list1View, {[this] { ListCommands::copyCurrentLine(m_list1View); },
                      [this] { m_drawWindow.printRounds(*List1, m_typed, this); },
                      [this] { m_drawWindow.saveRoundsAsPdf(*List1, m_typed, this); },
                      [this] { m_drawWindow.saveRoundsAsCsv(*List1, m_typed, this); },
                      [this] { m_drawWindow.saveRoundsAsCalendar(*List1, m_typed, this); },
                      [this] { m_drawWindow.chooseRoundsOnPaper(*List1, this); },
                      [this] { m_drawWindow.editCompetitors(this); },
                      [this] { m_drawWindow.openResults(*List1, m_typed); },
                      [this] { AboutProgram::show(m_messages); }});
    txtPlayers->setFocus();

    bindCommands(built);
    connect(txtPlayers, &QLineEdit::returnPressed, cmdGo, &QPushButton::click);

    centreOnScreen();
}

RoundRobin::~RoundRobin() = default;

void RoundRobin::bindCommands(const ControlBuilder &controls)
{
    m_commands = std::make_unique<DrawCommandRunner>(this, m_messages);
    const auto button = [&controls](const char *name) {
        return controls.control<QPushButton>(name);
    };
    m_commands->bind(cmdGo, std::make_unique<CreatePairingsCommand>(
                                txtPlayers, m_typed,
                                QList<QAbstractButton *>{button("cmdCal"), button("cmdPrepisi"),
                                                         button("cmdIzdvoji")}));
    m_commands->bind(button("cmdCal"),
                     std::make_unique<CalculateCodeLinesCommand>(txtPlayers, *lstMatch));
    m_commands->bind(button("cmdPrepisi"),
                     std::make_unique<NumberCodeLinesCommand>(*lstMatch, *ListKonacno));
    m_commands->bind(button("cmdIzdvoji"),
                     std::make_unique<ExtractRoundsCommand>(*ListKonacno, *List1, m_drawWindow));
}

void RoundRobin::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
