#pragma once

#include "windows/drawcommand.h"

#include <QCoreApplication>
#include <QList>

class QAbstractButton;
class QLineEdit;

// "Create Pairings": checks the number of competitors typed, raises an odd one by one and
// presses the run's steps in their order. The count as typed is kept for the round list's
// commands, which hand out the count asked for.
class CreatePairingsCommand final : public DrawCommand
{
    Q_DECLARE_TR_FUNCTIONS(RoundRobin)

public:
    static constexpr int maxCompetitors = 6550;

    CreatePairingsCommand(QLineEdit *playersBox, int &typed, QList<QAbstractButton *> steps)
        : m_playersBox(playersBox), m_typed(typed), m_steps(std::move(steps))
    {
    }

    void run(CommandContext &context) override;

private:
    QLineEdit *m_playersBox;
    int &m_typed;
    QList<QAbstractButton *> m_steps;
};
