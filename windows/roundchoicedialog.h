#pragma once

#include "print/roundchoice.h"

#include <QDialog>
#include <functional>

class Messages;
class QCheckBox;
class QLineEdit;
class QPushButton;

// "Rounds on paper": which rounds Print… and Save as PDF… put on paper ("3", "3-5" or "all")
// and whether each round takes a page of its own in large type, for a noticeboard. OK keeps
// the choice; a choice of rounds this schedule does not have is refused by a message that
// names what was typed, and the dialog stays open. Cancel leaves the choice as it was.
class RoundChoiceDialog final : public QDialog
{
    Q_OBJECT

public:
    // Shows choice; rounds is the number of rounds the schedule has, keep what OK does with a
    // choice that reads.
    RoundChoiceDialog(const RoundChoice &choice, int rounds,
                      std::function<void(const RoundChoice &)> keep, Messages &messages,
                      QWidget *parent);

private:
    void ok();

    int m_rounds;
    std::function<void(const RoundChoice &)> m_keep;
    Messages &m_messages;
    QLineEdit *m_roundsBox;
    QCheckBox *m_onePerPage;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
