#include "windows/bergerzreb.h"

#include "core/messages.h"
#include "core/roundlinelist.h"
#include "core/twips.h"
#include "layout/autoresize.h"
#include "windows/aboutprogram.h"
#include "windows/competitors.h"
#include "windows/controlbuilder.h"
#include "windows/datacontrol.h"
#include "windows/drawgrid.h"
#include "windows/drawstoresession.h"
#include "windows/drawwindowcommands.h"
#include "windows/drawwindowtable.h"
#include "windows/gridrecordsync.h"
#include "windows/listcommands.h"
#include "windows/pairingaccess.h"
#include "windows/roundsonpaper.h"
#include "windows/tournamentresults.h"
#include "windows/windowicons.h"
#include "windows/zrebgridmodel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>

BergerZreb::BergerZreb(const QString &programFolder, Messages &messages, PairingAccess &pairing,
                       RoundsOnPaper &paper, Competitors &competitors, TournamentResults &results,
                       QWidget *parent)
    : QWidget(parent, Qt::Window), m_programFolder(programFolder), m_ownFolder(programFolder),
      m_messages(messages), m_pairing(pairing), m_paper(paper), m_competitors(competitors),
      m_results(results)
{
    setObjectName(QStringLiteral("BergerZreb"));
    setWindowTitle(
        QStringLiteral("            Entering combinations for the berger system of drawing"));
    setWindowIcon(WindowIcons::draw());
    // A screen reader names the window by its caption, without the blanks that centre it.
    setAccessibleName(windowTitle().trimmed());
    // The window's default font, which every control without a font of its own uses.
    setFont(ControlBuilder::sansSerif(8.25));
    resize(Twips::toPixels(13920), Twips::toPixels(7980));

    ListKombinacije = new RoundLineList(this);
    ListKombinacije->setObjectName(QStringLiteral("ListKombinacije"));

    const ControlBuilder built(this, DrawWindowTable::rows(m_messages));
    Frame5 = built.control<QFrame>("Frame5");
    m_combinationsView = built.control<QListView>("ListKombinacije");
    Data1 = built.control<DataControl>("Data1");
    DBGrid1 = built.control<DrawGrid>("DBGrid1");

    setUpCombinations();
    setUpGrid();
    connectCommands(built);
    centreOnScreen();

    // The layout control "Resize" keeps every control in proportion to the window's size.
    Q_INIT_RESOURCE(bergerzreb);
    QStringList layoutProblems;
    AutoResize::attachTo(this, QStringLiteral(":/draw/bergerzreb.description"), &layoutProblems);
    if (!layoutProblems.isEmpty())
        m_messages.inform(layoutProblems.join(QLatin1Char('\n')));
}

BergerZreb::~BergerZreb() = default;

void BergerZreb::setUpCombinations()
{
    m_combinationsView->setModel(ListKombinacije);
    m_combinationsView->viewport()->setBackgroundRole(QPalette::Button);
    ListCommands::attachRoundCommands(
        m_combinationsView,
        {[this] { ListCommands::copyCurrentLine(m_combinationsView); },
         [this] { m_paper.print(*ListKombinacije, Frame5); },
         [this] { m_paper.saveAsPdf(*ListKombinacije, Frame5); },
         [this] { m_paper.saveAsCsv(*ListKombinacije, Frame5); },
         [this] { m_paper.saveAsCalendar(*ListKombinacije, Frame5); },
         [this] { m_paper.chooseRounds(*ListKombinacije, Frame5); },
         [this] { m_competitors.edit(this); }, [this] { m_results.open(*ListKombinacije); },
         [this] { AboutProgram::show(m_messages); }});
}

void BergerZreb::setUpGrid()
{
    DBGrid1->setModel(Data1->model());
    // Set once: the model keeps the captions and alignment, the grid the sizes, through every
    // refresh.
    NastavitveGridaZreb();
    // Several rows can be selected, for copying them.
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    DBGrid1->setFrameShape(QFrame::StyledPanel);
    DBGrid1->setFrameShadow(QFrame::Sunken);
    DBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DBGrid1->setWordWrap(false);
    ListCommands::attachCopy(DBGrid1, [this] { m_commands->copyGridSelection(); });
}

void BergerZreb::connectCommands(const ControlBuilder &controls)
{
    m_commands = std::make_unique<DrawWindowCommands>(controls, *ListKombinacije, m_programFolder,
                                                      m_ownFolder, m_messages, m_pairing);
    connect(controls.control<QPushButton>("cmdIzhod"), &QPushButton::clicked, this,
            &BergerZreb::programEndRequested);
    // The window owns it, as it owns the grid and the record bar it joins.
    new GridRecordSync(DBGrid1, Data1, controls.control<QLineEdit>("txtBrisiSystem"), this);
    connect(Data1->model(), &ZrebGridModel::rowCountsFoundWrong, this,
            [this] { m_commands->store().recountRows(); });
}

void BergerZreb::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void BergerZreb::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit programEndRequested();
}

// ---- Load and the grid -------------------------------------------------------------------

void BergerZreb::Form_Load()
{
    m_commands->store().load();
}

void BergerZreb::setWorkClock(LongWork::Clock clock)
{
    m_commands->setWorkClock(std::move(clock));
}

void BergerZreb::setCopyLimit(qint64 bytes)
{
    m_commands->setCopyLimit(bytes);
}

void BergerZreb::NastavitveGridaZreb()
{
    static const QString captions[] = {QStringLiteral("round"), QStringLiteral("white"),
                                       QStringLiteral("black"), QStringLiteral("system")};
    DBGrid1->setRowHeightTwips(250);
    ZrebGridModel *model = Data1->model();
    for (int column = 0; column < 4; ++column) {
        DBGrid1->setColumnWidthTwips(column, 1000);
        model->setHeaderData(column, Qt::Horizontal,
                             QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)),
                             Qt::TextAlignmentRole);
        model->setHeaderData(column, Qt::Horizontal, captions[column], Qt::DisplayRole);
    }
}
