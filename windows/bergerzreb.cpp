#include "windows/bergerzreb.h"

#include "core/boxnumber.h"
#include "core/messages.h"
#include "core/roundlinelist.h"
#include "core/twips.h"
#include "layout/autoresize.h"
#include "windows/aboutprogram.h"
#include "windows/competitors.h"
#include "windows/datacontrol.h"
#include "windows/drawgrid.h"
#include "windows/drawstoresession.h"
#include "windows/drawwindowcommands.h"
#include "windows/listcommands.h"
#include "windows/pairingaccess.h"
#include "windows/roundsonpaper.h"
#include "windows/visibletextdelegate.h"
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
      m_messages(messages), m_pairing(pairing), m_paper(paper), m_competitors(competitors)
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
