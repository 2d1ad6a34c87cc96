// Writes the program's icon as a PNG of each given size, for the desktop's icon theme: the very
// drawing the pairing window shows, so that there is only one.
//   appicon <folder> <size>… makes <folder>/<size>x<size>/apps/<name>.png

#include "windows/windowicons.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: appicon <folder> <size>…\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool isNumber = false;
        const int size = QByteArray(argv[i]).toInt(&isNumber);
        if (!isNumber || size < 1 || size > 1024) {
            std::fprintf(stderr, "appicon: %s is not a size in pixels\n", argv[i]);
            return 2;
        }
        const QString sizeFolder =
            QStringLiteral("%1/%2x%2/apps").arg(folder, QString::number(size));
        const QString path = sizeFolder + QStringLiteral("/" RR_APPLICATION_ID ".png");
        if (!QDir().mkpath(sizeFolder) || !WindowIcons::programImage(size).save(path, "PNG")) {
            std::fprintf(stderr, "appicon: %s could not be written\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
