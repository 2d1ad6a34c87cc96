#include "windows/roundrobin.h"

#include "core/boxnumber.h"
#include "core/codelinelist.h"
#include "core/evencount.h"
#include "core/messages.h"
#include "core/numberedcodelinelist.h"
#include "core/roundlinelist.h"
#include "core/twips.h"
#include "windows/aboutprogram.h"
#include "windows/clearonclicklineedit.h"
#include "windows/controlbuilder.h"
#include "windows/drawwindowaccess.h"
#include "windows/listcommands.h"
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

    const ControlBuilder built(this, controlTable());
    txtPlayers = built.control<ClearOnClickLineEdit>("txtPlayers");
    cmdGo = built.control<QPushButton>("cmdGo");
    m_list1View = built.control<QListView>("List1");
    cmdCal = built.control<QPushButton>("cmdCal");
    cmdPrepisi = built.control<QPushButton>("cmdPrepisi");
    cmdIzdvoji = built.control<QPushButton>("cmdIzdvoji");

    lstMatch = new CodeLineList(this);
    lstMatch->setObjectName(QStringLiteral("lstMatch"));
    ListKonacno = new NumberedCodeLineList(this);
    ListKonacno->setObjectName(QStringLiteral("ListKonacno"));
    List1 = new RoundLineList(this);
    List1->setObjectName(QStringLiteral("List1"));

    cmdGo->setDefault(true);
    m_list1View->setModel(List1);
    ListCommands::attachRoundCommands(
        m_list1View,
        {[this] { ListCommands::copyCurrentLine(m_list1View); },
         [this] { m_drawWindow.printRounds(*List1, m_typed, this); },
         [this] { m_drawWindow.saveRoundsAsPdf(*List1, m_typed, this); },
         [this] { m_drawWindow.saveRoundsAsCsv(*List1, m_typed, this); },
         [this] { m_drawWindow.saveRoundsAsCalendar(*List1, m_typed, this); },
         [this] { m_drawWindow.chooseRoundsOnPaper(*List1, this); },
         [this] { m_drawWindow.editCompetitors(this); },
         [this] { m_drawWindow.openResults(*List1); }, [this] { AboutProgram::show(m_messages); }});
    txtPlayers->setFocus();

    connect(cmdGo, &QPushButton::clicked, this, &RoundRobin::cmdGo_Click);
    connect(txtPlayers, &QLineEdit::returnPressed, cmdGo, &QPushButton::click);
    connect(cmdCal, &QPushButton::clicked, this, &RoundRobin::cmdCal_Click);
    connect(cmdPrepisi, &QPushButton::clicked, this, &RoundRobin::cmdPrepisi_Click);
    connect(cmdIzdvoji, &QPushButton::clicked, this, &RoundRobin::cmdIzdvoji_Click);

    centreOnScreen();
}

RoundRobin::~RoundRobin() = default;

// The window's controls in the order Tab walks them. The captions are the window's own in
// every language; the names a screen reader gives its controls are translated.
QList<ControlRow> RoundRobin::controlTable()
{
    using Kind = ControlRow::Kind;
    return {
        {"txtPlayers", Kind::ClearingNumberBox, nullptr, QRect(120, 120, 1695, 285),
         QStringLiteral("10"), tr("Number of competitors")},
        {"cmdGo", Kind::Button, nullptr, QRect(120, 480, 1695, 495),
         QStringLiteral("Create Pairings"), QStringLiteral("Create Pairings")},
        {"List1", Kind::RoundList, nullptr, QRect(1920, 120, 8895, 6690), QString(), tr("Rounds")},
        // The steps of the run, which only the run itself presses.
        {"cmdCal", Kind::HiddenButton, nullptr, QRect(), QStringLiteral("Calculate")},
        {"cmdPrepisi", Kind::HiddenButton, nullptr, QRect(), QStringLiteral("Prepiši")},
        {"cmdIzdvoji", Kind::HiddenButton, nullptr, QRect(), QStringLiteral("Izdvoji")},
    };
}

void RoundRobin::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void RoundRobin::cmdGo_Click()
{
    const std::optional<qint16> typed = BoxNumber::read(txtPlayers->text());
    if (!typed || *typed < 1 || *typed > maxCompetitors) {
        m_messages.inform(tr("The number of competitors must be a whole number from 1 to %1.")
                              .arg(maxCompetitors));
        return;
    }
    m_typed = *typed;
    const int competitors = EvenCount::of(*typed);
    if (competitors != *typed)
        txtPlayers->setText(BoxNumber::text(competitors));
    cmdCal->click();
    cmdPrepisi->click();
    cmdIzdvoji->click();
}

void RoundRobin::cmdCal_Click()
{
    // The run has checked and evened the count before this step.
    lstMatch->fill(*BoxNumber::read(txtPlayers->text()));
}

void RoundRobin::cmdPrepisi_Click()
{
    ListKonacno->fillFrom(lstMatch);
}

void RoundRobin::cmdIzdvoji_Click()
{
    List1->clear();
    DerivedLineList &combinations = m_drawWindow.combinations();
    combinations.clear();
    m_drawWindow.showDrawWindow();
    List1->fillFrom(ListKonacno);
    combinations.fillFrom(ListKonacno);
}
