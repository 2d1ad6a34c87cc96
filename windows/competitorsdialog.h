#pragma once

#include "core/competitornames.h"
#include "core/planentry.h"
#include "core/tournamentplan.h"

#include <QDialog>
#include <functional>

class Messages;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRandomGenerator;
class QSpinBox;

// "Competitors": the tournament's settings. Its title and the competitors' names, one a line as
// typed or pasted from a spreadsheet, a line saying what OK will do, "Draw lots" to put the names
// in a new order; beside them the plan: the pairing table of what is handed out with a line
// saying so, the cycles, the first round's date and start time, the days between rounds or each
// round's own date, and the venue; OK and Cancel. Cancel leaves everything as it was, the lots
// drawn included. A name or the title past the name limit is refused on OK by a message that
// names its line, and a date, a time or a venue that cannot be kept by one that names its box.
class CompetitorsDialog final : public QDialog
{
    Q_OBJECT

public:
    // What OK does with the names and the plan given; the dialog closes only when it returns
    // true.
    using Keep = std::function<bool(const CompetitorNames &, const TournamentPlan &)>;

    // Takes the names and the plan as they stand, names within the bounds of a kept list. The lots
    // are drawn from lots; a refusal is told through messages.
    CompetitorsDialog(const CompetitorNames &names, const TournamentPlan &plan,
                      QRandomGenerator &lots, Keep keep, Messages &messages, QWidget *parent);

    // The names as the boxes hold them now.
    CompetitorNames names() const;
    // The plan's settings as the boxes hold them now.
    PlanEntry planEntry() const;

private:
    QFormLayout *planForm();
    void updateSummary();
    void showSummary(const QString &summary);
    void updateTableUse();
    void drawLots();
    void ok();

    QRandomGenerator &m_lots;
    Keep m_keep;
    Messages &m_messages;
    // What the dialog does not show (points, tie-breaks) comes back as it was.
    TournamentPlan m_plan;
    QLineEdit *m_tournament;
    QPlainTextEdit *m_names;
    QLabel *m_summary;
    QComboBox *m_table;
    QLabel *m_tableUse;
    QSpinBox *m_cycles;
    QLineEdit *m_firstDate;
    QLineEdit *m_startTime;
    QSpinBox *m_daysBetween;
    QPlainTextEdit *m_roundDates;
    QLineEdit *m_venue;
    QPushButton *m_drawLots;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
