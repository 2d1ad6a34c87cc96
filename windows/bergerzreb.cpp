#include "windows/bergerzreb.h"

#include "core/boxnumber.h"
#include "core/messages.h"
#include "core/previewstops.h"
#include "core/roundlinelist.h"
#include "core/savedomain.h"
#include "core/shownpath.h"
#include "core/systemlimits.h"
#include "core/twips.h"
#include "formats/folderleftovers.h"
#include "formats/legacyconversion.h"
#include "formats/textexport.h"
#include "layout/autoresize.h"
#include "store/drawstore.h"
#include "store/recordsource.h"
#include "store/storefile.h"
#include "windows/aboutprogram.h"
#include "windows/competitors.h"
#include "windows/datacontrol.h"
#include "windows/drawgrid.h"
#include "windows/listcommands.h"
#include "windows/pairingaccess.h"
#include "windows/roundsonpaper.h"
#include "windows/visibletextdelegate.h"
#include "windows/windowicons.h"
#include "windows/zrebgridmodel.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

namespace {

// "MS Sans Serif" of the layout is the platform's sans-serif at the same size.
QFont sansSerif(double points, bool bold = false)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

template <typename Control>
Control *placed(Control *control, const char *name, const QRect &twipsRect)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(
        Twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
    return control;
}

QPushButton *button(const char *name, const QString &caption, const QString &accessibleName,
                    const QRect &twipsRect, QWidget *container)
{
    auto *control = placed(new QPushButton(caption, container), name, twipsRect);
    control->setAccessibleName(accessibleName);
    return control;
}

QPushButton *stepButton(const char *name, const QString &caption, const QString &accessibleName,
                        const QRect &twipsRect, QWidget *container)
{
    QPushButton *control = button(name, caption, accessibleName, twipsRect, container);
    control->setFont(sansSerif(12));
    return control;
}

QLineEdit *numberBox(const char *name, const QString &text, const QString &accessibleName,
                     const QRect &twipsRect, QWidget *container)
{
    auto *box = placed(new QLineEdit(text, container), name, twipsRect);
    box->setAlignment(Qt::AlignCenter);
    box->setAccessibleName(accessibleName);
    return box;
}

QLabel *infoLabel(const char *name, const QString &text, const QRect &twipsRect, QWidget *container)
{
    auto *label = placed(new QLabel(text, container), name, twipsRect);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    label->setPalette(palette);
    // The labels were laid out for a narrower face than the platform's sans-serif: a
    // slightly condensed one keeps their text inside their boxes.
    QFont condensed = label->font();
    condensed.setStretch(88);
    label->setFont(condensed);
    return label;
}

QFrame *boxFrame(const char *name, const QRect &twipsRect, QWidget *container)
{
    auto *frame = placed(new QFrame(container), name, twipsRect);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

BergerZreb::BergerZreb(const QString &programFolder, Messages &messages, PairingAccess &pairing,
                       RoundsOnPaper &paper, Competitors &competitors, QWidget *parent)
    : QWidget(parent, Qt::Window), m_programFolder(programFolder), m_ownFolder(programFolder),
      m_storePath(StoreFile::pathIn(programFolder)), m_messages(messages), m_pairing(pairing),
      m_paper(paper), m_competitors(competitors)
{
    setObjectName(QStringLiteral("BergerZreb"));
    setWindowTitle(
        QStringLiteral("            Entering combinations for the berger system of drawing"));
    setWindowIcon(WindowIcons::draw());
    // A screen reader names the window by its caption, without the blanks that centre it.
    setAccessibleName(windowTitle().trimmed());
    // The window's default font, which every control without a font of its own uses.
    setFont(sansSerif(8.25));
    resize(Twips::toPixels(13920), Twips::toPixels(7980));

    Frame5 = boxFrame("Frame5", {120, 120, 13695, 7815}, this);
    buildPreviewFrame();
    buildCreateFrame();

    ListKombinacije = new RoundLineList(this);
    ListKombinacije->setObjectName(QStringLiteral("ListKombinacije"));
    m_combinationsView = placed(new QListView(Frame5), "ListKombinacije", {5400, 1080, 8115, 6105});
    m_combinationsView->setModel(ListKombinacije);
    m_combinationsView->setItemDelegate(new VisibleTextDelegate(m_combinationsView));
    m_combinationsView->setUniformItemSizes(true);
    m_combinationsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_combinationsView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_combinationsView->viewport()->setBackgroundRole(QPalette::Button);
    m_combinationsView->setAccessibleName(tr("Rounds of the current schedule"));
    ListCommands::attachRoundCommands(
        m_combinationsView,
        {[this] { ListCommands::copyCurrentLine(m_combinationsView); },
         [this] { m_paper.print(*ListKombinacije, Frame5); },
         [this] { m_paper.saveAsPdf(*ListKombinacije, Frame5); },
         [this] { m_paper.saveAsCsv(*ListKombinacije, Frame5); },
         [this] { m_paper.chooseRounds(*ListKombinacije, Frame5); },
         [this] { m_competitors.edit(this); }, [this] { AboutProgram::show(m_messages); }});

    buildGridFrame();
    cmdIzhod = button("cmdIzhod", QStringLiteral("Exit"), tr("Exit the program"),
                      {11640, 7320, 1215, 375}, Frame5);

    setTabOrder(txtKoloVnos, txtSystemVnos);
    setTabOrder(txtSystemVnos, Command1);
    setTabOrder(Command1, cmdKoloVnosMinus);
    setTabOrder(cmdKoloVnosMinus, cmdKoloVnosPlus);
    setTabOrder(cmdKoloVnosPlus, cmdSystemVnosMinus);
    setTabOrder(cmdSystemVnosMinus, cmdSystemVnosPlus);
    setTabOrder(cmdSystemVnosPlus, txtBrisiSystem);
    setTabOrder(txtBrisiSystem, cmdMinus2);
    setTabOrder(cmdMinus2, cmdPlus2);
    setTabOrder(cmdPlus2, cmdKreirajSystem);
    setTabOrder(cmdKreirajSystem, cmdSnimiTekst);
    setTabOrder(cmdSnimiTekst, m_combinationsView);
    setTabOrder(m_combinationsView, DBGrid1);
    setTabOrder(DBGrid1, Data1);
    setTabOrder(Data1, cmdDelete_all);
    setTabOrder(cmdDelete_all, cmdIzbrisiSystem);
    setTabOrder(cmdIzbrisiSystem, cmdIzhod);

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

// The captions of the window's controls are its own in every language; the names a screen
// reader gives them, and everything the window says, are translated.
void BergerZreb::buildPreviewFrame()
{
    Frame6 =
        placed(new QGroupBox(QStringLiteral("Preview"), Frame5), "Frame6", {120, 120, 5175, 1335});
    txtKoloVnos = numberBox("txtKoloVnos", QStringLiteral("1"), tr("Preview round"),
                            {240, 360, 495, 375}, Frame6);
    lblInfo0 = infoLabel("lblInfo(0)", QStringLiteral("round :"), {840, 360, 615, 375}, Frame6);
    txtSystemVnos = numberBox("txtSystemVnos", QStringLiteral("4"), tr("Preview system"),
                              {3600, 360, 495, 375}, Frame6);
    lblInfo1 = infoLabel("lblInfo(1)", QStringLiteral("system :"), {4200, 360, 735, 375}, Frame6);
    Command1 = button("Command1", QStringLiteral("show all"), tr("Show all stored rows"),
                      {1800, 600, 1455, 375}, Frame6);
    cmdKoloVnosMinus = stepButton("cmdKoloVnosMinus", QStringLiteral("-"), tr("Previous round"),
                                  {240, 840, 495, 375}, Frame6);
    cmdKoloVnosPlus = stepButton("cmdKoloVnosPlus", QStringLiteral("+"), tr("Next round"),
                                 {840, 840, 495, 375}, Frame6);
    cmdSystemVnosMinus = stepButton("cmdSystemVnosMinus", QStringLiteral("-"),
                                    tr("Previous system"), {3600, 840, 495, 375}, Frame6);
    cmdSystemVnosPlus = stepButton("cmdSystemVnosPlus", QStringLiteral("+"), tr("Next system"),
                                   {4320, 840, 495, 375}, Frame6);
}

void BergerZreb::buildCreateFrame()
{
    Frame3 = placed(new QGroupBox(QStringLiteral("Create and save"), Frame5), "Frame3",
                    {5400, 120, 8175, 825});
    txtBrisiSystem = numberBox("txtBrisiSystem", QStringLiteral("4"), tr("System number"),
                               {240, 360, 615, 375}, Frame3);
    txtBrisiSystem->setFont(sansSerif(9.75, true));
    cmdMinus2 = stepButton("cmdMinus2", QStringLiteral("-"), tr("System number down by two"),
                           {1080, 360, 495, 375}, Frame3);
    cmdPlus2 = stepButton("cmdPlus2", QStringLiteral("+"), tr("System number up by two"),
                          {1680, 360, 495, 375}, Frame3);
    cmdKreirajSystem =
        button("cmdKreirajSystem", QStringLiteral("Make and save to database"),
               QStringLiteral("Make and save to database"), {2280, 360, 2655, 375}, Frame3);
    cmdSnimiTekst = button("cmdSnimiTekst", QStringLiteral("Save text"),
                           QStringLiteral("Save text"), {6600, 360, 1335, 375}, Frame3);
}

void BergerZreb::buildGridFrame()
{
    Frame4 = boxFrame("Frame4", {120, 1440, 5175, 6375}, Frame5);
    Data1 = placed(new DataControl(m_messages, Frame4), "Data1", {120, 5160, 4935, 375});
    Data1->setAccessibleName(tr("Stored rows navigation"));

    DBGrid1 = placed(new DrawGrid(Frame4), "DBGrid1", {120, 240, 4935, 4815});
    DBGrid1->setModel(Data1->model());
    DBGrid1->setAccessibleName(tr("Stored rows"));
    DBGrid1->setFont(sansSerif(DrawGrid::cellPoints));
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

    Frame2 = boxFrame("Frame2", {120, 5520, 4935, 735}, Frame4);
    cmdDelete_all = button("cmdDelete_all", QStringLiteral("Delete All"),
                           tr("Delete all stored systems"), {360, 240, 1335, 375}, Frame2);
    cmdIzbrisiSystem = button("cmdIzbrisiSystem", QStringLiteral("Delete"), tr("Delete the system"),
                              {2880, 240, 1215, 375}, Frame2);
}

void BergerZreb::connectCommands()
{
    connect(Command1, &QPushButton::clicked, this, &BergerZreb::Command1_Click);
    connect(cmdKoloVnosMinus, &QPushButton::clicked, this, &BergerZreb::cmdKoloVnosMinus_Click);
    connect(cmdKoloVnosPlus, &QPushButton::clicked, this, &BergerZreb::cmdKoloVnosPlus_Click);
    connect(cmdSystemVnosMinus, &QPushButton::clicked, this, &BergerZreb::cmdSystemVnosMinus_Click);
    connect(cmdSystemVnosPlus, &QPushButton::clicked, this, &BergerZreb::cmdSystemVnosPlus_Click);
    connect(cmdMinus2, &QPushButton::clicked, this, &BergerZreb::cmdMinus2_Click);
    connect(cmdPlus2, &QPushButton::clicked, this, &BergerZreb::cmdPlus2_Click);
    connect(cmdKreirajSystem, &QPushButton::clicked, this, &BergerZreb::cmdKreirajSystem_Click);
    connect(cmdDelete_all, &QPushButton::clicked, this, &BergerZreb::cmdDelete_all_Click);
    connect(cmdIzbrisiSystem, &QPushButton::clicked, this, &BergerZreb::cmdIzbrisiSystem_Click);
    connect(cmdSnimiTekst, &QPushButton::clicked, this, &BergerZreb::cmdSnimiTekst_Click);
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
    connect(Data1->model(), &ZrebGridModel::rowCountsFoundWrong, this, &BergerZreb::recountRows);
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
    // What a copy of the program ended midway left half built is of no use to anyone.
    FolderLeftovers::clear(m_programFolder);
    // An old Access-format store is offered for conversion first; when that is declined or
    // fails, the user has been told already.
    const bool told = !LegacyConversion::offerIfNeeded(
        m_programFolder, m_messages, [this](const LegacyConversion::Work &conversion) {
            LongWork work(Frame5, tr("Converting the old database file …"), m_workClock);
            return conversion(work.cancellableCallback());
        });
    if (!prepareStore()) {
        if (!told)
            m_messages.inform(m_store.problem);
        return;
    }
    showAllRows();
}

// Checks the store, or makes it when there is none, and gives it the row counts it lacks;
// false when it is not ready.
bool BergerZreb::prepareStore()
{
    m_store = StoreFile::prepare(m_storePath);
    if (!m_store.ready)
        return false;
    // A store made without the row counts gets them once; the grid needs them to find any
    // row at once however many are stored.
    LongWork work(Frame5, tr("Counting the stored rows …"), m_workClock);
    QString error;
    if (!StoreFile::addRowCounts(m_storePath, work.callback(), &error))
        m_messages.inform(error);
    return true;
}

// The grid shows the rows the plain way already; counted anew, it finds any row at once
// again. Once a run, so that counts another program keeps spoiling cost one count only.
void BergerZreb::recountRows()
{
    if (m_recounted)
        return;
    m_recounted = true;
    QString error;
    {
        LongWork work(Frame5, tr("Counting the stored rows …"), m_workClock);
        if (!StoreFile::recountRows(m_storePath, work.callback(), &error)) {
            m_messages.inform(error);
            return;
        }
    }
    Data1->model()->trustRowCountsAgain();
    Data1->refresh();
}

void BergerZreb::showAllRows()
{
    Data1->setDatabaseName(m_storePath);
    Data1->setRecordSource(RecordSource::allRows());
    Data1->refresh();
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

bool BergerZreb::storeAvailable()
{
    if (m_store.ready)
        return true;
    // A store that was busy, unreadable or not made before may be ready now; then the grid
    // reads it as the load would have. A file that is not this program's store stays so.
    if (!m_store.notTheStore && prepareStore()) {
        Data1->setDatabaseName(m_storePath);
        Data1->setRecordSource(RecordSource::allRows());
        return true;
    }
    m_messages.inform(tr("The database is not available. %1").arg(m_store.problem));
    return false;
}

void BergerZreb::browse(const RecordSource &source)
{
    Data1->setRecordSource(source);
    Data1->refresh();
}

std::optional<qint16> BergerZreb::readBox(const QLineEdit *box, const QString &what)
{
    const std::optional<qint16> value = BoxNumber::read(box->text());
    if (!value)
        m_messages.inform(tr("The %1 must hold a whole number from -32768 to 32767.").arg(what));
    return value;
}

std::optional<qint16> BergerZreb::stepped(qint16 value, int step, const QString &what)
{
    const std::optional<qint16> result = BoxNumber::stepped(value, step);
    if (!result)
        m_messages.inform(
            tr("The %1 cannot be stepped beyond the range from -32768 to 32767.").arg(what));
    return result;
}

void BergerZreb::DBGrid1_RowColChange()
{
    // The system of the grid's current record is the one the commands act on.
    if (const std::optional<StoredRecord> record = Data1->currentRecord())
        txtBrisiSystem->setText(BoxNumber::text(record->game.system));
}

// ---- Preview -----------------------------------------------------------------------------

void BergerZreb::Command1_Click()
{
    if (storeAvailable())
        showAllRows();
}

void BergerZreb::cmdKoloVnosMinus_Click()
{
    if (PreviewStops::atFirstRound(txtKoloVnos->text()))
        return;
    const auto round = readBox(txtKoloVnos, tr("preview round box"));
    if (!round)
        return;
    const auto previous = stepped(*round, -1, tr("preview round box"));
    const auto system = previous ? readBox(txtSystemVnos, tr("preview system box")) : std::nullopt;
    if (!system || !storeAvailable())
        return;
    txtKoloVnos->setText(BoxNumber::text(*previous));
    browse(RecordSource::oneRound(*previous, *system));
}

void BergerZreb::cmdKoloVnosPlus_Click()
{
    if (PreviewStops::atLastRound(txtKoloVnos->text(), txtSystemVnos->text()))
        return;
    const auto round = readBox(txtKoloVnos, tr("preview round box"));
    if (!round)
        return;
    const auto next = stepped(*round, 1, tr("preview round box"));
    const auto system = next ? readBox(txtSystemVnos, tr("preview system box")) : std::nullopt;
    if (!system || !storeAvailable())
        return;
    txtKoloVnos->setText(BoxNumber::text(*next));
    browse(RecordSource::oneRound(*next, *system));
}

void BergerZreb::cmdSystemVnosMinus_Click()
{
    const auto system = readBox(txtSystemVnos, tr("preview system box"));
    if (!system || !SystemLimits::stepsDown(*system))
        return;
    const auto round = readBox(txtKoloVnos, tr("preview round box"));
    if (!round || !storeAvailable())
        return;
    const qint16 previous = *BoxNumber::stepped(*system, -2);
    txtSystemVnos->setText(BoxNumber::text(previous));
    Data1->setDatabaseName(m_storePath);
    browse(RecordSource::oneRound(*round, previous));
}

void BergerZreb::cmdSystemVnosPlus_Click()
{
    const auto system = readBox(txtSystemVnos, tr("preview system box"));
    if (!system || !SystemLimits::previewStepsUp(*system))
        return;
    const auto next = stepped(*system, 2, tr("preview system box"));
    if (!next || !storeAvailable())
        return;
    txtSystemVnos->setText(BoxNumber::text(*next));
    txtBrisiSystem->setText(txtSystemVnos->text());
    txtKoloVnos->setText(QStringLiteral("1"));
    Data1->setDatabaseName(m_storePath);
    browse(RecordSource::oneRound(1, *next));
    ListKombinacije->clear();
}

// ---- Create and save ---------------------------------------------------------------------

void BergerZreb::cmdMinus2_Click()
{
    const auto system = readBox(txtBrisiSystem, tr("system box"));
    if (!system || !SystemLimits::stepsDown(*system))
        return;
    txtBrisiSystem->setText(BoxNumber::text(*BoxNumber::stepped(*system, -2)));
    txtSystemVnos->setText(txtBrisiSystem->text());
}

void BergerZreb::cmdPlus2_Click()
{
    const auto system = readBox(txtBrisiSystem, tr("system box"));
    const auto next = system ? stepped(*system, 2, tr("system box")) : std::nullopt;
    if (!next)
        return;
    txtBrisiSystem->setText(BoxNumber::text(*next));
    txtSystemVnos->setText(txtBrisiSystem->text());
}

void BergerZreb::cmdKreirajSystem_Click()
{
    if (KreirajSystem())
        IzdvojiPoteze2();
}

bool BergerZreb::KreirajSystem()
{
    switch (SaveDomain::check(txtBrisiSystem->text()).verdict) {
    case SaveDomain::Verdict::Saves:
        break;
    case SaveDomain::Verdict::AsksForCompetitors:
        m_messages.inform(tr("Enter the number of competitors for the Berger system !"));
        return false;
    case SaveDomain::Verdict::OutsideRange:
        m_messages.inform(
            tr("The system number must be a whole number from 1 to %1.").arg(SaveDomain::largest));
        return false;
    }
    if (!storeAvailable())
        return false;
    m_pairing.runPairing(txtBrisiSystem->text());
    return true;
}

void BergerZreb::IzdvojiPoteze2()
{
    // KreirajSystem has checked the box.
    const qint16 system = SaveDomain::check(txtBrisiSystem->text()).system;
    DrawStore store(m_storePath);
    QString error;
    const std::optional<bool> stored = store.systemExists(system, &error);
    if (!stored) {
        m_messages.inform(error);
        return;
    }
    if (*stored) {
        m_messages.inform(tr("This system is already entered !"));
        return;
    }
    const int lines = ListKombinacije->lineCount();
    if (lines > 0)
        m_combinationsView->setCurrentIndex(ListKombinacije->index(0));
    bool saved = false;
    {
        LongWork work(Frame5, tr("Saving system %1 …").arg(system), m_workClock);
        saved = store.saveSystem(system, *ListKombinacije, work.callback(), &error);
    }
    if (lines > 0)
        m_combinationsView->setCurrentIndex(ListKombinacije->index(lines - 1));
    if (!saved)
        m_messages.inform(error);
    Data1->setDatabaseName(m_storePath);
    Data1->setRecordSource(RecordSource::allRows());
    Data1->refresh();
    if (saved && lines > 0)
        Data1->moveLast();
}

// ---- Deleting and the text file ----------------------------------------------------------

std::optional<qint16> BergerZreb::existingSystem()
{
    const auto system = readBox(txtBrisiSystem, tr("system box"));
    if (!system || !storeAvailable())
        return std::nullopt;
    QString error;
    const std::optional<bool> stored = DrawStore(m_storePath).systemExists(*system, &error);
    if (!stored) {
        m_messages.inform(error);
        return std::nullopt;
    }
    if (!*stored) {
        m_messages.inform(tr("This system does not exist !"));
        return std::nullopt;
    }
    return system;
}

void BergerZreb::cmdDelete_all_Click()
{
    const auto system = existingSystem();
    if (!system)
        return;
    if (!m_messages.confirm(
            tr("Are you sure you want to delete all data %1 ?").arg(BoxNumber::text(*system))))
        return;
    QString error;
    if (!DrawStore(m_storePath).deleteAll(&error))
        m_messages.inform(error);
    Data1->refresh();
}

void BergerZreb::cmdIzbrisiSystem_Click()
{
    const auto system = existingSystem();
    if (!system)
        return;
    if (!m_messages.confirm(
            tr("Are you sure you want to delete the System %1 ?").arg(BoxNumber::text(*system))))
        return;
    QString error;
    bool deleted = false;
    {
        LongWork work(Frame5, tr("Deleting system %1 …").arg(*system), m_workClock);
        deleted = DrawStore(m_storePath).deleteSystem(*system, work.callback(), &error);
    }
    if (!deleted)
        m_messages.inform(error);
    Data1->refresh();
}

std::optional<qint16> BergerZreb::systemToWrite(const LineList &rounds)
{
    // An empty list writes nothing and says nothing.
    if (rounds.lineCount() == 0)
        return std::nullopt;
    return readBox(txtBrisiSystem, tr("system box"));
}

void BergerZreb::cmdSnimiTekst_Click()
{
    const auto system = systemToWrite(*ListKombinacije);
    if (!system)
        return;
    const QString fileName = TextExport::fileName(*system);
    QString error;
    bool written = false;
    {
        LongWork work(Frame5, tr("Saving %1 …").arg(fileName), m_workClock);
        written = TextExport::write(QDir(m_programFolder).filePath(fileName), *ListKombinacije,
                                    work.callback(), &error);
    }
    if (!written) {
        m_messages.inform(error);
        return;
    }
    QString saved = tr("Saved to filename %1").arg(fileName);
    // Beside the program the user finds the file; elsewhere the message says where it is.
    if (QDir(m_programFolder) != QDir(m_ownFolder))
        saved += QLatin1Char('\n') + tr("in the folder %1").arg(ShownPath::of(m_programFolder));
    m_messages.inform(saved);
}

void BergerZreb::copyGridSelection()
{
    const QItemSelection selection = DBGrid1->selectionModel()->selection();
    if (selection.isEmpty())
        return;
    GridCopy::Result copied;
    {
        LongWork work(Frame5, tr("Copying the selected rows …"), m_workClock);
        copied =
            GridCopy::text(*Data1->model(), selection, work.cancellableCallback(), m_copyLimit);
    }
    switch (copied.outcome) {
    case GridCopy::Outcome::Copied: {
        // The text goes to the clipboard as the UTF-8 it was made in, not copied again.
        auto *clipboardText = new QMimeData;
        clipboardText->setData(QStringLiteral("text/plain"), copied.text);
        QGuiApplication::clipboard()->setMimeData(clipboardText);
        break;
    }
    case GridCopy::Outcome::Cancelled:
        break; // the clipboard keeps what it held
    case GridCopy::Outcome::TooLarge:
    case GridCopy::Outcome::Failed:
    case GridCopy::Outcome::Changed:
        m_messages.inform(copied.message);
        break;
    }
}
