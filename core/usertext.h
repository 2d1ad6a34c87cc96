#pragma once

#include <QString>

// Text of the user's, typed or read from a file, inside a sentence of the program's.
namespace UserText {

// text set apart as a directional isolate (U+2068 … U+2069): whatever direction controls it
// holds act only inside it, so they cannot turn the sentence around it, and its own direction
// does not decide the sentence's. Its isolate marks are balanced first, so that none of them
// ends the isolate early or leaves it open; a line or paragraph break in it, which would end
// the isolate with its paragraph, becomes a blank.
QString isolated(const QString &text);

} // namespace UserText
