#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A test function that reads a PDF with poppler's pdfinfo or pdffonts skips, saying why, where
// they are not installed (scripts/test installs them with pdftotext).
#define SKIP_WITHOUT_POPPLER()                                                                     \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||                 \
            QStandardPaths::findExecutable(QStringLiteral("pdffonts")).isEmpty())                  \
            QSKIP("pdfinfo and pdffonts (Debian's poppler-utils) are not installed");              \
    } while (false)

// What a poppler tool prints about the PDF at path, as lines; none when it failed.
inline QStringList popplerSays(const QString &tool, QStringList arguments, const QString &path)
{
    QProcess process;
    arguments << path;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    lines.removeAll(QString());
    return lines;
}

// The page content streams of the PDF bytes, inflated: every deflated stream that is neither
// an object stream, a cross-reference stream, a font program nor a character map. Read with
// our own reading of the file, so a test sees what was written, operator by operator.
inline QList<QByteArray> pageContents(const QByteArray &pdf)
{
    QList<QByteArray> contents;
    static const QRegularExpression streamHead(
        QStringLiteral(R"(\d+ 0 obj\n<<([^\n]*?)/Length (\d+)>>stream\n)"));
    qsizetype from = 0;
    const QString text = QString::fromLatin1(pdf);
    for (;;) {
        const QRegularExpressionMatch match = streamHead.match(text, from);
        if (!match.hasMatch())
            break;
        const QString entries = match.captured(1);
        const qsizetype length = match.captured(2).toLongLong();
        const qsizetype start = match.capturedEnd();
        from = start + length;
        if (entries.contains(QLatin1String("/Type")) || entries.contains(QLatin1String("Length1")))
            continue;
        QByteArray zlib(4, '\0');
        // qUncompress reads the size it expects first; a large guess lets it grow.
        zlib[0] = char(0x01);
        zlib.append(pdf.mid(start, length));
        const QByteArray inflated = qUncompress(zlib);
        if (inflated.startsWith("/CIDInit"))
            continue;
        contents << inflated;
    }
    return contents;
}
