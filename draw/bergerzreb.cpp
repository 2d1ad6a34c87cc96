#include "bergerzreb.h"

#include "messages.h"
#include "pairingaccess.h"
#include "roundlinelist.h"
#include "twips.h"
#include "windowicons.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QListView>
#include <QScreen>

BergerZreb::BergerZreb(const QString &programFolder, Messages &messages, PairingAccess &pairing,
                       QWidget *parent)
    : QWidget(parent, Qt::Window), m_programFolder(programFolder), m_messages(messages),
      m_pairing(pairing), Frame5(new QFrame(this)), ListKombinacije(new RoundLineList(this)),
      m_combinationsView(new QListView(Frame5))
{
    setObjectName(QStringLiteral("BergerZreb"));
    setWindowTitle(
        QStringLiteral("            Entering combinations for the berger system of drawing"));
    setWindowIcon(WindowIcons::draw());
    setAccessibleName(tr("Berger system draws"));
    resize(Twips::toPixels(13920), Twips::toPixels(7980));

    Frame5->setObjectName(QStringLiteral("Frame5"));
    Frame5->setFrameShape(QFrame::Box);
    Frame5->setGeometry(Twips::rect(120, 120, 13695, 7815));

    ListKombinacije->setObjectName(QStringLiteral("ListKombinacije"));
    m_combinationsView->setObjectName(QStringLiteral("ListKombinacije"));
    m_combinationsView->setGeometry(Twips::rect(5400, 1080, 8115, 6105));
    m_combinationsView->setModel(ListKombinacije);
    m_combinationsView->setUniformItemSizes(true);
    m_combinationsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_combinationsView->setBackgroundRole(QPalette::Button);
    m_combinationsView->viewport()->setBackgroundRole(QPalette::Button);
    m_combinationsView->setAccessibleName(tr("Rounds of the current schedule"));

    centreOnScreen();
}

BergerZreb::~BergerZreb() = default;

void BergerZreb::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void BergerZreb::Form_Load()
{
}

void BergerZreb::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit programEndRequested();
}
