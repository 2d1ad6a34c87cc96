#include "core/usertext.h"

namespace {

constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar popDirectionalIsolate(0x2069);

bool opensIsolate(QChar c)
{
    // Left-to-right, right-to-left and first strong isolate.
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

} // namespace

namespace UserText {

QString isolated(const QString &text)
{
    QString inner;
    inner.reserve(text.size());
    int open = 0;
    int unopenedEnds = 0;
    for (const QChar c : text) {
        if (opensIsolate(c))
            ++open;
        else if (c == popDirectionalIsolate && open > 0)
            --open;
        else if (c == popDirectionalIsolate)
            ++unopenedEnds;
        inner += c.direction() == QChar::DirB ? QChar(u' ') : c;
    }
    // An end without its beginning gets one of its own, so it cannot end the isolate around
    // the text; one left open is ended before it.
    return firstStrongIsolate + QString(unopenedEnds, firstStrongIsolate) + inner +
           QString(open, popDirectionalIsolate) + popDirectionalIsolate;
}

} // namespace UserText
