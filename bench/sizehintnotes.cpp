#include "sizehintnotes.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

QtMessageHandler g_otherMessages = nullptr;

void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (g_otherMessages)
        g_otherMessages(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

void leaveOutSizeHintNotes()
{
    g_otherMessages = qInstallMessageHandler(withoutSizeHintNotes);
}
