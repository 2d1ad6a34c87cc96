#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>

// A test function that reads a PDF skips, saying why, where pdftotext is not installed
// (scripts/test installs it with the other test tools).
#define SKIP_WITHOUT_PDFTOTEXT()                                                                   \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())                 \
            QSKIP("pdftotext (Debian's poppler-utils) is not installed");                          \
    } while (false)

// What poppler's pdftotext reads out of a PDF: its pages, each a list of words with their
// boxes, and the rounds' tables read back out of those words.
struct PdfWord
{
    QString text;
    QRectF box;
};

struct PdfPage
{
    QSizeF size; // in points
    QList<PdfWord> words;

    // The words of the page as lines of text, top to bottom, each line's words left to right.
    QStringList lines() const
    {
        std::map<int, QList<PdfWord>> byTop;
        for (const PdfWord &word : words)
            byTop[qRound(word.box.bottom() * 4)].append(word);
        QStringList result;
        for (auto &[top, line] : byTop) {
            std::sort(line.begin(), line.end(), [](const PdfWord &a, const PdfWord &b) {
                return a.box.left() < b.box.left();
            });
            QStringList texts;
            for (const PdfWord &word : line)
                texts << word.text;
            result << texts.join(u' ');
        }
        return result;
    }

    // The first two words of one line that overlap, "" when none do.
    QString overlap() const
    {
        std::map<int, QList<PdfWord>> byBottom;
        for (const PdfWord &word : words)
            byBottom[qRound(word.box.bottom() * 4)].append(word);
        for (auto &[bottom, line] : byBottom) {
            std::sort(line.begin(), line.end(), [](const PdfWord &a, const PdfWord &b) {
                return a.box.left() < b.box.left();
            });
            for (qsizetype i = 1; i < line.size(); ++i)
                if (line[i].box.left() < line[i - 1].box.right() - 0.1)
                    return line[i - 1].text + QLatin1String(" / ") + line[i].text;
        }
        return {};
    }

    bool holds(const QString &text) const
    {
        const QStringList all = lines();
        return std::any_of(all.cbegin(), all.cend(),
                           [&](const QString &line) { return line.contains(text); });
    }
};

// The pages of the PDF at path, or none when pdftotext could not read it (*problem says why).
inline QList<PdfPage> readPdfWords(const QString &path, QString *problem)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                     QStringLiteral("-")});
    if (!pdftotext.waitForFinished(600000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0) {
        *problem = QStringLiteral("pdftotext failed: %1 %2")
                       .arg(pdftotext.errorString(),
                            QString::fromLocal8Bit(pdftotext.readAllStandardError()));
        return {};
    }
    QList<PdfPage> pages;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append(PdfPage());
            pages.last().size = QSizeF(xml.attributes().value(QLatin1String("width")).toDouble(),
                                       xml.attributes().value(QLatin1String("height")).toDouble());
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QXmlStreamAttributes a = xml.attributes();
            const QRectF box(QPointF(a.value(QLatin1String("xMin")).toDouble(),
                                     a.value(QLatin1String("yMin")).toDouble()),
                             QPointF(a.value(QLatin1String("xMax")).toDouble(),
                                     a.value(QLatin1String("yMax")).toDouble()));
            pages.last().words.append({xml.readElementText(), box});
        }
    }
    if (xml.hasError())
        *problem = xml.errorString();
    return pages;
}

// The games of every round as the tables of the document show them, read column by column
// (a column starts at each table header's "Board"), page by page: for round k, its rows as
// "board white black", or with names any line that starts with a board number, as
// "board white name black name". Lines that are not headings or rows end up in *others, in the
// order of the document (so a round's "Bye: …" line comes after those of the rounds before).
inline std::map<int, QStringList> roundTables(const QList<PdfPage> &pages, QStringList *others,
                                              bool named = false)
{
    std::map<int, QStringList> rounds;
    int round = 0;
    for (const PdfPage &page : pages) {
        QList<qreal> columnLefts;
        for (const PdfWord &word : page.words)
            if (word.text == QLatin1String("Board"))
                columnLefts.append(word.box.left());
        std::sort(columnLefts.begin(), columnLefts.end());
        columnLefts.erase(std::unique(columnLefts.begin(), columnLefts.end(),
                                      [](qreal a, qreal b) { return b - a < 2; }),
                          columnLefts.end());
        // A word belongs to the last column that starts left of it (headings start a little
        // left of their table's "Board").
        QList<PdfPage> columns(std::max<qsizetype>(1, columnLefts.size()));
        PdfPage rest;
        for (const PdfWord &word : page.words) {
            qsizetype column = -1;
            for (qsizetype c = 0; c < columnLefts.size(); ++c)
                if (word.box.left() >= columnLefts[c] - 12)
                    column = c;
            if (column < 0)
                rest.words.append(word);
            else
                columns[column].words.append(word);
        }
        *others << rest.lines();
        for (const PdfPage &column : columns) {
            for (const QString &line : column.lines()) {
                const QStringList parts = line.split(u' ');
                // A heading with its date has a comma after the round's number.
                const bool dated = parts.size() > 2 && parts[1].endsWith(u',');
                const QString number = dated ? parts[1].chopped(1) : parts.value(1);
                if (parts.size() >= 2 && parts[0] == QLatin1String("Round") && number.toInt() > 0 &&
                    (parts.size() == 2 || dated || line.endsWith(QLatin1String("(continued)"))))
                    round = number.toInt();
                else if (line == QLatin1String("Board White Black"))
                    continue;
                else if (named && round > 0 && parts.size() >= 3 && parts[0].toInt() > 0)
                    rounds[round] << line;
                else if (parts.size() == 3 && round > 0 &&
                         std::all_of(parts.begin(), parts.end(),
                                     [](const QString &p) { return p.toInt() > 0; }))
                    rounds[round] << line;
                else
                    *others << line;
            }
        }
    }
    return rounds;
}
