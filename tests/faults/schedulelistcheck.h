#pragma once

#include <QRandomGenerator>
#include <QString>

class LineList;

// Whether a list of round lines holds exactly the schedule of one even number of competitors,
// or nothing.
namespace ScheduleListCheck {

// Empty when it does; otherwise what is wrong. Short lists are checked whole, each round
// against the circle method and the schedule as a whole for every pair meeting once; long
// ones at their ends and at a few lines picked with random.
QString problem(const LineList &list, QRandomGenerator &random);

} // namespace ScheduleListCheck
