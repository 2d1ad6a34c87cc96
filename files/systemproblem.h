#pragma once

#include <QString>

// Why a call to the system failed, as the end of a sentence for the user: "The disk is full."
// for a disk that filled up, a quota used up or a file at the largest size allowed, the
// system's own text for anything else.
namespace SystemProblem {

QString of(int code);

} // namespace SystemProblem
