#include "windows/systemclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void SystemClipboard::setUtf8(const QByteArray &text)
{
    // The text goes to the clipboard as the UTF-8 it was made in, not copied again.
    auto *clipboardText = new QMimeData;
    clipboardText->setData(QStringLiteral("text/plain"), text);
    QGuiApplication::clipboard()->setMimeData(clipboardText);
}
