#include "windows/bergerzreb.h"

#include "conversion/legacyconversion.h"
#include "core/boxnumber.h"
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
#include "windows/listcommands.h"
#include "windows/pairingaccess.h"
#include "windows/roundsonpaper.h"
#include "windows/tournamentresults.h"
#include "windows/windowicons.h"
#include "windows/zrebgridmodel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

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

    const ControlBuilder built(this, controlTable());
    Frame5 = built.control<QFrame>("Frame5");
    Frame6 = built.control<QGroupBox>("Frame6");
    txtKoloVnos = built.control<QLineEdit>("txtKoloVnos");
    lblInfo0 = built.control<QLabel>("lblInfo(0)");
    txtSystemVnos = built.control<QLineEdit>("txtSystemVnos");
    lblInfo1 = built.control<QLabel>("lblInfo(1)");
    Command1 = built.control<QPushButton>("Command1");
    cmdKoloVnosMinus = built.control<QPushButton>("cmdKoloVnosMinus");
    cmdKoloVnosPlus = built.control<QPushButton>("cmdKoloVnosPlus");
    cmdSystemVnosMinus = built.control<QPushButton>("cmdSystemVnosMinus");
    cmdSystemVnosPlus = built.control<QPushButton>("cmdSystemVnosPlus");
    Frame3 = built.control<QGroupBox>("Frame3");
    txtBrisiSystem = built.control<QLineEdit>("txtBrisiSystem");
    cmdMinus2 = built.control<QPushButton>("cmdMinus2");
    cmdPlus2 = built.control<QPushButton>("cmdPlus2");
    cmdKreirajSystem = built.control<QPushButton>("cmdKreirajSystem");
    cmdSnimiTekst = built.control<QPushButton>("cmdSnimiTekst");
    m_combinationsView = built.control<QListView>("ListKombinacije");
    Frame4 = built.control<QFrame>("Frame4");
    Data1 = built.control<DataControl>("Data1");
    DBGrid1 = built.control<DrawGrid>("DBGrid1");
    Frame2 = built.control<QFrame>("Frame2");
    cmdDelete_all = built.control<QPushButton>("cmdDelete_all");
    cmdIzbrisiSystem = built.control<QPushButton>("cmdIzbrisiSystem");
    cmdIzhod = built.control<QPushButton>("cmdIzhod");

    setUpCombinations();
    setUpGrid();
    connectCommands();
    centreOnScreen();

    // The layout control "Resize" keeps every control in proportion to the window's size.
    Q_INIT_RESOURCE(bergerzreb);
    QStringList layoutProblems;
    AutoResize::attachTo(this, QStringLiteral(":/draw/bergerzreb.description"), &layoutProblems);
    if (!layoutProblems.isEmpty())
        m_messages.inform(layoutProblems.join(QLatin1Char('\n')));
}

BergerZreb::~BergerZreb() = default;

// The window's controls, each container before what it holds, in the order Tab walks them.
// The captions of the controls are the window's own in every language; the names a screen
// reader gives them are translated.
QList<ControlRow> BergerZreb::controlTable()
{
    using Kind = ControlRow::Kind;
    const auto dataControl = [this](QWidget *container) {
        return new DataControl(m_messages, container);
    };
    return {
        {"Frame5", Kind::Frame, nullptr, QRect(120, 120, 13695, 7815)},

        {"Frame6", Kind::GroupBox, "Frame5", QRect(120, 120, 5175, 1335),
         QStringLiteral("Preview")},
        {"txtKoloVnos", Kind::NumberBox, "Frame6", QRect(240, 360, 495, 375), QStringLiteral("1"),
         tr("Preview round")},
        {"lblInfo(0)", Kind::InfoLabel, "Frame6", QRect(840, 360, 615, 375),
         QStringLiteral("round :")},
        {"txtSystemVnos", Kind::NumberBox, "Frame6", QRect(3600, 360, 495, 375),
         QStringLiteral("4"), tr("Preview system")},
        {"lblInfo(1)", Kind::InfoLabel, "Frame6", QRect(4200, 360, 735, 375),
         QStringLiteral("system :")},
        {"Command1", Kind::Button, "Frame6", QRect(1800, 600, 1455, 375),
         QStringLiteral("show all"), tr("Show all stored rows")},
        {"cmdKoloVnosMinus", Kind::Button, "Frame6", QRect(240, 840, 495, 375), QStringLiteral("-"),
         tr("Previous round"), 12},
        {"cmdKoloVnosPlus", Kind::Button, "Frame6", QRect(840, 840, 495, 375), QStringLiteral("+"),
         tr("Next round"), 12},
        {"cmdSystemVnosMinus", Kind::Button, "Frame6", QRect(3600, 840, 495, 375),
         QStringLiteral("-"), tr("Previous system"), 12},
        {"cmdSystemVnosPlus", Kind::Button, "Frame6", QRect(4320, 840, 495, 375),
         QStringLiteral("+"), tr("Next system"), 12},

        {"Frame3", Kind::GroupBox, "Frame5", QRect(5400, 120, 8175, 825),
         QStringLiteral("Create and save")},
        {"txtBrisiSystem", Kind::NumberBox, "Frame3", QRect(240, 360, 615, 375),
         QStringLiteral("4"), tr("System number"), 9.75, true},
        {"cmdMinus2", Kind::Button, "Frame3", QRect(1080, 360, 495, 375), QStringLiteral("-"),
         tr("System number down by two"), 12},
        {"cmdPlus2", Kind::Button, "Frame3", QRect(1680, 360, 495, 375), QStringLiteral("+"),
         tr("System number up by two"), 12},
        {"cmdKreirajSystem", Kind::Button, "Frame3", QRect(2280, 360, 2655, 375),
         QStringLiteral("Make and save to database"), QStringLiteral("Make and save to database")},
        {"cmdSnimiTekst", Kind::Button, "Frame3", QRect(6600, 360, 1335, 375),
         QStringLiteral("Save text"), QStringLiteral("Save text")},

        {"ListKombinacije", Kind::RoundList, "Frame5", QRect(5400, 1080, 8115, 6105), QString(),
         tr("Rounds of the current schedule")},

        {"Frame4", Kind::Frame, "Frame5", QRect(120, 1440, 5175, 6375)},
        // The record bar under the grid takes no keyboard focus: Tab goes from the grid to
        // "Delete All".
        {"Data1", Kind::Own, "Frame4", QRect(120, 5160, 4935, 375), QString(),
         tr("Stored rows navigation"), 0, false, dataControl},
        {"DBGrid1", Kind::Grid, "Frame4", QRect(120, 240, 4935, 4815), QString(), tr("Stored rows"),
         DrawGrid::cellPoints},
        {"Frame2", Kind::Frame, "Frame4", QRect(120, 5520, 4935, 735)},
        {"cmdDelete_all", Kind::Button, "Frame2", QRect(360, 240, 1335, 375),
         QStringLiteral("Delete All"), tr("Delete all stored systems")},
        {"cmdIzbrisiSystem", Kind::Button, "Frame2", QRect(2880, 240, 1215, 375),
         QStringLiteral("Delete"), tr("Delete the system")},

        {"cmdIzhod", Kind::Button, "Frame5", QRect(11640, 7320, 1215, 375), QStringLiteral("Exit"),
         tr("Exit the program")},
    };
}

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
    ListCommands::attachCopy(DBGrid1, [this] { copyGridSelection(); });
}

void BergerZreb::connectCommands()
{
    m_commands = std::make_unique<DrawWindowCommands>(
        DrawWindowCommands::Buttons{Command1, cmdKoloVnosMinus, cmdKoloVnosPlus, cmdSystemVnosMinus,
                                    cmdSystemVnosPlus, cmdMinus2, cmdPlus2, cmdKreirajSystem,
                                    cmdDelete_all, cmdIzbrisiSystem, cmdSnimiTekst},
        DrawWindowCommands::Controls{Frame5, txtKoloVnos, txtSystemVnos, txtBrisiSystem,
                                     ListKombinacije, m_combinationsView, DBGrid1, Data1},
        m_programFolder, m_ownFolder, m_messages, m_pairing);
    connect(cmdIzhod, &QPushButton::clicked, this, &BergerZreb::programEndRequested);

    // The grid's current row and the data control's current record move together; only a
    // move, not a refresh, hands the record's system to the system box.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_showingRecord && current.isValid())
                    Data1->setCurrentRow(current.row());
            });
    connect(Data1, &DataControl::currentRowChanged, this, [this](int row) {
        showRecordInGrid(row);
        DBGrid1_RowColChange();
    });
    connect(Data1, &DataControl::refreshed, this,
            [this] { showRecordInGrid(Data1->currentRow()); });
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

void BergerZreb::showRecordInGrid(int row)
{
    const QModelIndex current = DBGrid1->currentIndex();
    if (row < 0 || (current.isValid() && current.row() == row))
        return;
    const QModelIndex target = Data1->model()->index(row, current.isValid() ? current.column() : 0);
    m_showingRecord = true;
    DBGrid1->setCurrentIndex(target);
    DBGrid1->scrollTo(target);
    m_showingRecord = false;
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

void BergerZreb::copyGridSelection()
{
    m_commands->copyGridSelection();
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

void BergerZreb::DBGrid1_RowColChange()
{
    // The system of the grid's current record is the one the commands act on.
    if (const std::optional<StoredRecord> record = Data1->currentRecord())
        txtBrisiSystem->setText(BoxNumber::text(record->game.system));
}
