#include "windows/competitors.h"

#include "core/competitorlist.h"
#include "core/evencount.h"
#include "core/messages.h"
#include "formats/namesfile.h"
#include "windows/competitorsdialog.h"

#include <QWidget>

Competitors::Competitors(const QString &dataFolder, Messages &messages, PairedCompetitors paired,
                         Pairing pair)
    : m_dataFolder(dataFolder), m_messages(messages), m_paired(std::move(paired)),
      m_pair(std::move(pair)), m_lots(QRandomGenerator::securelySeeded())
{
}

Competitors::~Competitors()
{
    delete m_dialog;
}

void Competitors::load()
{
    QString error;
    if (const auto kept = NamesFile::read(m_dataFolder, &error))
        m_names = *kept;
    else
        m_messages.inform(error);
}

void Competitors::edit(QWidget *parent)
{
    // A dialog just closed is deleted only later.
    if (m_dialog && m_dialog->isVisible()) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = new CompetitorsDialog(
        m_names, m_lots, [this](const CompetitorNames &names) { return keep(names); }, m_messages,
        parent ? parent->window() : nullptr);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    QObject::connect(m_dialog, &QDialog::accepted, m_dialog, [this] { pairIfNeeded(); });
    m_dialog->show();
}

bool Competitors::keep(const CompetitorNames &names)
{
    if (names.count() > CompetitorList::largest) {
        m_messages.inform(tr("There are %n names; a schedule takes at most %2 competitors.",
                             nullptr, int(names.count()))
                              .arg(CompetitorList::largest));
        return false;
    }
    QString error;
    if (!NamesFile::write(m_dataFolder, names, &error)) {
        m_messages.inform(error);
        return false;
    }
    m_names = names;
    return true;
}

void Competitors::pairIfNeeded()
{
    const int count = m_names.count();
    if (count > 0 && EvenCount::of(count) != m_paired())
        m_pair(count);
}

bool Competitors::keepPlan(const TournamentPlan &plan)
{
    m_plan = plan;
    return true;
}
