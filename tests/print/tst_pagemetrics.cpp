/*
 * Builds the page metrics for a PDF writer at four pairs of paper and resolution and checks that
 * text and tables fit. Lengths are compared in the writer's own dots, so the same checks serve 150
 * and 1200 dots per inch.
 */
#include "print/pagemetrics.h"
#include "print/paperformat.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPdfWriter>
#include <QTest>

// The sizes of the schedule's pages on the papers and resolutions it is made for: every
// column's table and its widest heading within the printable width, none reaching into the
// next column, the largest numbers within their cells.
class TestPageMetrics : public QObject
{
    Q_OBJECT

private slots:
    void columnsFitThePage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("resolution");
        const QLocale germany(QLocale::German, QLocale::Germany);
        const QLocale unitedStates(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("A4, the PDF's resolution") << germany << 600;
        QTest::newRow("Letter, the PDF's resolution") << unitedStates << 600;
        QTest::newRow("A4, a coarse printer") << germany << 150;
        QTest::newRow("Letter, a fine printer") << unitedStates << 1200;
    }
    void columnsFitThePage()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, resolution);
        // The writer writes to this buffer until it is destroyed, so the buffer is declared first
        // and outlives it.
        QBuffer output;
        QVERIFY(output.open(QIODevice::WriteOnly));
        QPdfWriter writer(&output);
        writer.setResolution(resolution);
        writer.setPageLayout(PaperFormat::forLocale(locale));
        const PageMetrics metrics(writer);

        // With a single column the check for a gap between neighbours would have nothing to
        // compare.
        QVERIFY(metrics.columns > 1);
        // Without the writer as device the widths would be in screen pixels and not comparable
        // with the metrics.
        const QFontMetricsF heading(metrics.headingFont, &writer);
        QVERIFY(heading.horizontalAdvance(QStringLiteral("Round 9997 (continued)")) <=
                metrics.headingWidth);
        const QFontMetricsF body(metrics.bodyFont, &writer);
        QVERIFY(body.horizontalAdvance(QStringLiteral("9998")) + 2 * metrics.cellPadding <=
                metrics.cellWidth);
        QCOMPARE(metrics.columnLeft(0), 0.0);
        for (int column = 0; column < metrics.columns; ++column) {
            const qreal left = metrics.columnLeft(column);
            // Half a dot of leeway allows for rounding in the column positions.
            QVERIFY2(left + metrics.headingWidth <= metrics.width + 0.5,
                     qPrintable(QStringLiteral("column %1").arg(column)));
            if (column + 1 < metrics.columns)
                QVERIFY2(left + metrics.headingWidth < metrics.columnLeft(column + 1),
                         qPrintable(QStringLiteral("column %1").arg(column)));
        }
        QVERIFY(metrics.rowsOnFirstPage > 3);
        // The top of row n, counted from 0, is where a column of n rows ends; the footer still has
        // to fit below it.
        QVERIFY(metrics.rowTop(1, metrics.rowsPerColumn) + metrics.footerHeight <= metrics.height);
        QVERIFY(metrics.rowTop(0, metrics.rowsOnFirstPage) + metrics.footerHeight <=
                metrics.height);
    }
};

QTEST_MAIN(TestPageMetrics)
#include "tst_pagemetrics.moc"
