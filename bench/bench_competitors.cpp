// The "Competitors" dialog with 6550 names, on the offscreen platform: opened from the names
// kept in the data folder until it is shown and the program is idle, all it had to paint
// painted, then closed with Cancel, and with OK, which keeps the names and the plan on the disk,
// until the dialog is gone. Beside each its floor: a bare QPlainTextEdit given the same text,
// shown to idle and closed; for OK also the names file's bytes written by a plain QSaveFile,
// which puts them on the disk. The figures are the shortest iteration.

#include "benchmessages.h"
#include "formats/namesfile.h"
#include "idleloop.h"
#include "iterationtimer.h"
#include "ratioreport.h"
#include "runbenchmarks.h"
#include "scratchfolder.h"
#include "sizehintnotes.h"
#include "windows/competitors.h"
#include "windows/competitorsdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int largestCompetitors = 6550;
RatioReport g_ratios;

QString dataFolder()
{
    const QString folder = QDir(scratchFolder().path()).absoluteFilePath(QStringLiteral("data"));
    QDir().mkpath(folder);
    return folder;
}

// 6550 names of a usual length, a dated plan, kept once in the data folder.
const NamesFile::Contents &kept()
{
    static const NamesFile::Contents contents = [] {
        QStringList names;
        for (int k = 1; k <= largestCompetitors; ++k)
            names << QStringLiteral("Competitor Number %1 Müller").arg(k);
        NamesFile::Contents made{CompetitorNames(QStringLiteral("Spring Open 2027"), names),
                                 TournamentPlan()};
        made.plan.cycles = 2;
        made.plan.firstDate = QDate(2027, 4, 3);
        made.plan.startTime = QTime(18, 30);
        made.plan.venue = QStringLiteral("Club house");
        QString error;
        if (!NamesFile::write(dataFolder(), made.names, made.plan, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        return made;
    }();
    return contents;
}

// Deletes what was closed, as the event loop does once the command that closed it returns.
void deleteClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void dialogClosedBy(benchmark::State &state, const char *button, const char *name)
{
    kept();
    BenchMessages messages(BenchMessages::Echo::printed);
    Competitors competitors(
        dataFolder(), messages, [] { return largestCompetitors; }, [](int) {});
    competitors.load();
    if (!(competitors.names() == kept().names)) {
        state.SkipWithError("the kept names did not read back");
        return;
    }
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        competitors.edit(nullptr);
        CompetitorsDialog *dialog = competitors.dialog();
        runToIdle();
        dialog->findChild<QPushButton *>(QLatin1String(button))->click();
        runToIdle();
        deleteClosed();
        timer.stop();
        if (competitors.dialog() || messages.told() > 0) {
            state.SkipWithError("the dialog did not close as asked");
            break;
        }
    }
    g_ratios.keepShortest(name, state, timer);
}

void dialogCancel(benchmark::State &state)
{
    dialogClosedBy(state, "cmdCancel", "dialog, Cancel");
}

void dialogOk(benchmark::State &state)
{
    dialogClosedBy(state, "cmdOK", "dialog, OK");
}

void bareEdit(benchmark::State &state, bool write, const char *name)
{
    const QString text = kept().names.names().join(u'\n');
    const QByteArray bytes = NamesFile::bytes(kept().names, kept().plan);
    const QString path = QDir(dataFolder()).absoluteFilePath(QStringLiteral("bare.txt"));
    IterationTimer timer(state);
    for (auto _ : state) {
        timer.start();
        auto *edit = new QPlainTextEdit;
        edit->setPlainText(text);
        edit->resize(440, 420);
        edit->show();
        runToIdle();
        bool written = true;
        if (write) {
            QSaveFile file(path);
            written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                      file.commit();
        }
        edit->close();
        edit->deleteLater();
        runToIdle();
        deleteClosed();
        timer.stop();
        if (!written) {
            state.SkipWithError("the bare file could not be written");
            break;
        }
    }
    g_ratios.keepShortest(name, state, timer);
}

void bareEditClosed(benchmark::State &state)
{
    bareEdit(state, false, "bare edit");
}

void bareEditWritten(benchmark::State &state)
{
    bareEdit(state, true, "bare edit and file");
}

void printRatios()
{
    g_ratios.printTimeRatio("the dialog of 6550 names opened and closed with Cancel, against a "
                            "bare text edit",
                            "dialog, Cancel", "bare edit");
    g_ratios.printTimeRatio("the dialog of 6550 names opened and closed with OK, against a bare "
                            "text edit and a plain write of the names file",
                            "dialog, OK", "bare edit and file");
}

} // namespace

BENCHMARK(dialogCancel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(bareEditClosed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(dialogOk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(bareEditWritten)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    leaveOutSizeHintNotes();
    return runBenchmarks(argc, argv, BenchApplication::widgets, printRatios);
}
