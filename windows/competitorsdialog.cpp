#include "windows/competitorsdialog.h"

#include "core/competitorlist.h"
#include "core/messages.h"
#include "core/plandates.h"
#include "windows/namesedit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QPushButton *namedButton(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    button->setAutoDefault(false);
    return button;
}

// A control of the plan's form, named for tests and screen readers.
template <typename Control>
Control *named(const char *name, const QString &accessible, Control *made)
{
    made->setObjectName(QLatin1String(name));
    made->setAccessibleName(accessible);
    return made;
}

} // namespace

CompetitorsDialog::CompetitorsDialog(const CompetitorNames &names, const TournamentPlan &plan,
                                     QRandomGenerator &lots, Keep keep, Messages &messages,
                                     QWidget *parent)
    : QDialog(parent), m_lots(lots), m_keep(std::move(keep)), m_messages(messages), m_plan(plan),
      m_tournament(new QLineEdit(this)), m_names(new NamesEdit(this)), m_summary(new QLabel(this)),
      m_table(named("cboTable", tr("Pairing table"), new QComboBox(this))),
      m_tableUse(named("lblTableUse", tr("Table of what is handed out"), new QLabel(this))),
      m_cycles(named("spnCycles", tr("Cycles"), new QSpinBox(this))),
      m_firstDate(named("txtFirstDate", tr("First round's date"), new QLineEdit(this))),
      m_startTime(named("txtStartTime", tr("Start time"), new QLineEdit(this))),
      m_daysBetween(named("spnDaysBetween", tr("Days between rounds"), new QSpinBox(this))),
      m_roundDates(named("txtRoundDates", tr("Round dates"), new QPlainTextEdit(this))),
      m_venue(named("txtVenue", tr("Venue"), new QLineEdit(this))),
      m_drawLots(namedButton("cmdDrawLots", tr("Draw lots"), this)),
      m_ok(namedButton("cmdOK", tr("OK"), this)),
      m_cancel(namedButton("cmdCancel", tr("Cancel"), this))
{
    setObjectName(QStringLiteral("Competitors"));
    setWindowTitle(tr("Competitors"));
    setAccessibleName(tr("Competitors"));

    m_tournament->setObjectName(QStringLiteral("txtTournament"));
    m_tournament->setAccessibleName(tr("Tournament"));
    m_tournament->setText(names.tournament());
    m_names->setObjectName(QStringLiteral("txtNames"));
    m_names->setAccessibleName(tr("Names"));
    m_names->setTabChangesFocus(true);
    m_names->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_names->setPlainText(names.names().join(QLatin1Char('\n')));
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_ok->setDefault(true);

    // Alt+T and Alt+N move to the boxes the labels name.
    auto *tournamentLabel = new QLabel(tr("&Tournament"), this);
    tournamentLabel->setBuddy(m_tournament);
    auto *namesLabel = new QLabel(tr("&Names"), this);
    namesLabel->setBuddy(m_names);

    auto *namesColumn = new QVBoxLayout;
    namesColumn->addWidget(tournamentLabel);
    namesColumn->addWidget(m_tournament);
    namesColumn->addWidget(namesLabel);
    namesColumn->addWidget(m_names, 1);
    namesColumn->addWidget(m_summary);
    auto *columns = new QHBoxLayout;
    columns->addLayout(namesColumn, 4);
    columns->addLayout(planForm(), 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_drawLots);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    resize(820, 520);

    // The keyboard goes down the names first, then down the plan, then to the buttons.
    QWidget *order[] = {m_tournament,  m_names,      m_table, m_cycles,   m_firstDate, m_startTime,
                        m_daysBetween, m_roundDates, m_venue, m_drawLots, m_ok,        m_cancel};
    for (std::size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    connect(m_tournament, &QLineEdit::textChanged, this, &CompetitorsDialog::updateSummary);
    connect(m_names, &QPlainTextEdit::textChanged, this, &CompetitorsDialog::updateSummary);
    connect(m_table, &QComboBox::currentIndexChanged, this, &CompetitorsDialog::updateTableUse);
    connect(m_drawLots, &QPushButton::clicked, this, &CompetitorsDialog::drawLots);
    connect(m_ok, &QPushButton::clicked, this, &CompetitorsDialog::ok);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The names handed in are a kept list, within the bounds: what OK does with them needs no
    // new reading of the text, which for the largest list costs more than the rest of opening.
    showSummary(CompetitorList::summary(names.count()));
    updateTableUse();
}

QFormLayout *CompetitorsDialog::planForm()
{
    const PlanEntry entry = PlanEntry::of(m_plan);
    m_table->addItem(tr("As listed"), int(PairingTable::asListed));
    m_table->addItem(tr("FIDE Berger tables"), int(PairingTable::fideBerger));
    m_table->setCurrentIndex(m_table->findData(int(entry.table)));
    m_tableUse->setWordWrap(true);
    m_cycles->setRange(1, 2);
    m_cycles->setValue(entry.cycles);
    m_firstDate->setText(entry.firstDate);
    m_firstDate->setPlaceholderText(tr("e.g. 2027-04-03, or none"));
    m_startTime->setText(entry.startTime);
    m_startTime->setPlaceholderText(tr("e.g. 18:30, or none"));
    m_daysBetween->setRange(1, PlanDates::mostDaysBetween);
    m_daysBetween->setValue(entry.daysBetween);
    m_roundDates->setPlainText(entry.roundDates);
    m_roundDates->setTabChangesFocus(true);
    m_roundDates->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QString roundDatesHelp =
        tr("One date a line, line k for round k; an empty line counts on from the first round");
    m_roundDates->setPlaceholderText(roundDatesHelp);
    m_roundDates->setAccessibleDescription(roundDatesHelp);
    m_venue->setText(entry.venue);

    auto *form = new QFormLayout;
    form->addRow(tr("&Pairing table"), m_table);
    form->addRow(m_tableUse);
    form->addRow(tr("C&ycles"), m_cycles);
    form->addRow(tr("&First round's date"), m_firstDate);
    form->addRow(tr("Start ti&me"), m_startTime);
    form->addRow(tr("&Days between rounds"), m_daysBetween);
    form->addRow(tr("&Round dates"), m_roundDates);
    form->addRow(tr("&Venue"), m_venue);
    return form;
}

CompetitorNames CompetitorsDialog::names() const
{
    return CompetitorNames(CompetitorList::cleanLine(m_tournament->text()),
                           CompetitorList::parse(m_names->toPlainText()));
}

PlanEntry CompetitorsDialog::planEntry() const
{
    return {PairingTable(m_table->currentData().toInt()),
            m_cycles->value(),
            m_firstDate->text(),
            m_startTime->text(),
            m_daysBetween->value(),
            m_roundDates->toPlainText(),
            m_venue->text()};
}

void CompetitorsDialog::updateTableUse()
{
    m_tableUse->setText(PairingTable(m_table->currentData().toInt()) == PairingTable::fideBerger
                            ? tr("The printout, PDF, CSV and calendar pair by FIDE's Berger "
                                 "tables; the round lists keep their own order.")
                            : tr("The printout, PDF, CSV and calendar pair as the round lists "
                                 "do."));
}

void CompetitorsDialog::updateSummary()
{
    const QString typed = m_names->toPlainText();
    // Why OK cannot keep the names, as soon as it is so.
    const QString refusal = CompetitorList::refusal(m_tournament->text(), typed);
    showSummary(refusal.isEmpty()
                    ? CompetitorList::summary(int(CompetitorList::parse(typed).size()))
                    : refusal);
}

void CompetitorsDialog::showSummary(const QString &summary)
{
    if (summary == m_summary->text())
        return;
    m_summary->setText(summary);
    // The box says it too, so a screen reader reads it with the box and announces each change
    // while the user types there.
    m_names->setAccessibleDescription(
        tr("%1. One competitor a line; line k is competitor k").arg(summary));
}

void CompetitorsDialog::drawLots()
{
    m_names->setPlainText(
        CompetitorList::drawnByLot(CompetitorList::parse(m_names->toPlainText()), m_lots)
            .join(QLatin1Char('\n')));
}

void CompetitorsDialog::ok()
{
    if (const QString refusal =
            CompetitorList::refusal(m_tournament->text(), m_names->toPlainText());
        !refusal.isEmpty()) {
        m_messages.inform(refusal);
        return;
    }
    QString refusal;
    const std::optional<TournamentPlan> plan = planEntry().plan(m_plan, &refusal);
    if (!plan) {
        m_messages.inform(refusal);
        return;
    }
    if (m_keep(names(), *plan))
        accept();
}
