#include "core/roundlinescan.h"

namespace RoundLineScan {

bool scan(QByteArrayView line, const GameFound &gameFound)
{
    const qsizetype length = line.size();
    const char *text = line.data();
    // True when position p (0-based) is inside the line and holds c.
    const auto holds = [&](qsizetype p, char c) { return p < length && text[p] == c; };

    QByteArrayView white;
    bool open = false;
    for (qsizetype j = 0; j < length; ++j) {
        const char c = text[j];
        if (c == ' ') {
            // All three tests run; the last that holds decides what the open game's white is.
            for (qsizetype width = 3; width >= 1; --width) {
                if (holds(j + width + 1, '-')) {
                    white = line.sliced(j + 1, width);
                    open = true;
                }
            }
        } else if (c == '-') {
            for (qsizetype width = 3; width >= 1; --width) {
                if (holds(j + width + 1, ' ') && open) {
                    open = false;
                    if (!gameFound(white, line.sliced(j + 1, width)))
                        return false;
                }
            }
        }
    }
    return true;
}

} // namespace RoundLineScan
