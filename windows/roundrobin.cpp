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
#include "windows/drawwindowaccess.h"
#include "windows/listcommands.h"
#include "windows/visibletextdelegate.h"
#include "windows/windowicons.h"

#include <QGuiApplication>
#include <QListView>
#include <QPushButton>
#include <QScreen>

namespace {

QPushButton *stepButton(const char *name, const QString &caption, QWidget *parent)
{
    // A step of the run that only the run itself presses; it is never shown.
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setVisible(false);
    return button;
}

} // namespace

RoundRobin::RoundRobin(Messages &messages, DrawWindowAccess &drawWindow, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_messages(messages), m_drawWindow(drawWindow), txtPlayers(new ClearOnClickLineEdit(this)),
      cmdGo(new QPushButton(QStringLiteral("Create Pairings"), this)),
      m_list1View(new QListView(this)), lstMatch(new CodeLineList(this)),
      ListKonacno(new NumberedCodeLineList(this)), List1(new RoundLineList(this)),
      cmdCal(stepButton("cmdCal", QStringLiteral("Calculate"), this)),
      cmdPrepisi(stepButton("cmdPrepisi", QStringLiteral("Prepiši"), this)),
      cmdIzdvoji(stepButton("cmdIzdvoji", QStringLiteral("Izdvoji"), this))
{
    // The window's caption and its buttons' captions are its own in every language; what it
    // says, and the names a screen reader gives its lists, are translated.
    setObjectName(QStringLiteral("RoundRobin"));
    setWindowTitle(QStringLiteral(" Round Robin"));
    setWindowIcon(WindowIcons::pairing());
    // A screen reader names the window by its caption, without the blank that centres it.
    setAccessibleName(windowTitle().trimmed());
    resize(Twips::toPixels(11010), Twips::toPixels(6960));

    txtPlayers->setObjectName(QStringLiteral("txtPlayers"));
    txtPlayers->setGeometry(Twips::rect(120, 120, 1695, 285));
    txtPlayers->setAlignment(Qt::AlignCenter);
    txtPlayers->setText(QStringLiteral("10"));
    txtPlayers->setAccessibleName(tr("Number of competitors"));

    cmdGo->setObjectName(QStringLiteral("cmdGo"));
    cmdGo->setGeometry(Twips::rect(120, 480, 1695, 495));
    cmdGo->setAccessibleName(cmdGo->text());
    cmdGo->setDefault(true);

    lstMatch->setObjectName(QStringLiteral("lstMatch"));
    ListKonacno->setObjectName(QStringLiteral("ListKonacno"));
    List1->setObjectName(QStringLiteral("List1"));
    m_list1View->setObjectName(QStringLiteral("List1"));
    m_list1View->setGeometry(Twips::rect(1920, 120, 8895, 6690));
    m_list1View->setModel(List1);
    m_list1View->setItemDelegate(new VisibleTextDelegate(m_list1View));
    m_list1View->setUniformItemSizes(true);
    m_list1View->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list1View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list1View->setAccessibleName(tr("Rounds"));
    ListCommands::attachRoundCommands(m_list1View,
                                      {[this] { ListCommands::copyCurrentLine(m_list1View); },
                                       [this] { m_drawWindow.printRounds(*List1, this); },
                                       [this] { m_drawWindow.saveRoundsAsPdf(*List1, this); },
                                       [this] { m_drawWindow.saveRoundsAsCsv(*List1, this); },
                                       [this] { m_drawWindow.chooseRoundsOnPaper(*List1, this); },
                                       [this] { m_drawWindow.editCompetitors(this); },
                                       [this] { AboutProgram::show(m_messages); }});

    setTabOrder(txtPlayers, cmdGo);
    setTabOrder(cmdGo, m_list1View);
    txtPlayers->setFocus();

    connect(cmdGo, &QPushButton::clicked, this, &RoundRobin::cmdGo_Click);
    connect(txtPlayers, &QLineEdit::returnPressed, cmdGo, &QPushButton::click);
    connect(cmdCal, &QPushButton::clicked, this, &RoundRobin::cmdCal_Click);
    connect(cmdPrepisi, &QPushButton::clicked, this, &RoundRobin::cmdPrepisi_Click);
    connect(cmdIzdvoji, &QPushButton::clicked, this, &RoundRobin::cmdIzdvoji_Click);

    centreOnScreen();
}

RoundRobin::~RoundRobin() = default;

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
