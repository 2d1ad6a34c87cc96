#pragma once

#include "core/keptresults.h"
#include "core/resulttable.h"
#include "formats/resultsschedule.h"

#include <QString>

#include <optional>

// The file in the data folder that keeps a tournament's results, one byte a game, apart from
// the store: every result is on the disk the moment it is kept, so an end of the program at
// any moment, a kill or a power cut, loses at most the one being kept then.
//
// The file holds a head that names the schedule the results were typed for, every result as
// it was when the file was last written whole, and after it one record of eight bytes for
// each result kept since, each with a checksum; a record cut short or spoiled at the very end
// is the one that was being kept, and is dropped. Keeping a result appends its record and puts
// it on the disk; once the records weigh a quarter of the results the file is written anew,
// complete or not at all, so the file stays within a few bytes a game.
class ResultsFile final : public KeptResults
{
public:
    enum class Opening {
        // The results typed for the schedule, none when none were typed yet.
        opened,
        // The file holds results typed for another schedule; they stay until
        // keepAsideAndStartNew(), and nothing can be kept before.
        otherSchedule,
        // The file was not one of this program's, or damaged: it is left as it was under a
        // name of its own (message() says which), and the results start empty.
        setAside,
        // The file could not be read or set aside (message() says why); nothing changed,
        // and nothing can be kept.
        failed,
    };

    // The results kept in folder, the data folder.
    explicit ResultsFile(const QString &folder);
    ~ResultsFile() override;
    ResultsFile(const ResultsFile &) = delete;
    ResultsFile &operator=(const ResultsFile &) = delete;

    // "results.dat".
    static QString fileName();
    QString path() const;

    // Reads the results typed for schedule.
    Opening open(const ResultsSchedule &schedule);

    // The results typed for schedule kept in folder, read without changing anything there;
    // nothing when none were typed for it, when the file is for another schedule, damaged,
    // not one of this program's or cannot be read. For what is handed out, never for keeping.
    static std::optional<ResultTable> typedFor(const QString &folder,
                                               const ResultsSchedule &schedule);
    // The sentence for the user of an opening other than opened, naming the file.
    const QString &message() const { return m_message; }

    // After otherSchedule: how many results were typed for the schedule the file holds, and
    // the question to ask before they are kept aside.
    qsizetype typedForOtherSchedule() const { return m_typedForOther; }
    QString keepAsideQuestion() const;

    // After otherSchedule: gives the file a name of its own beside it, never taking one that is
    // there, and starts the schedule's results empty. On failure false, *error names the file,
    // and nothing changed.
    bool keepAsideAndStartNew(QString *error);

    // The results, after opened or setAside (or a keeping aside).
    const ResultTable &results() const override { return *m_results; }

    // Keeps the result of one game on the disk and in results(). On failure false, *error is a
    // sentence that names the file, and the result kept before stays, in both.
    bool keep(int round, int board, GameResult result, QString *error) override;

private:
    // Reads the open file of size bytes for its schedule; false with *foreign for a file that is
    // not one of this program's, *fault for a damaged one, or message() when it cannot be read.
    bool readable(qint64 size, QString *fault, bool *foreign);
    // Moves the file aside as damaged (fault) or foreign (no fault) and starts empty.
    bool setAside(const QString &fault);
    bool moveAside(const char *kind, QString *aside, QString *error);
    bool append(int round, int board, GameResult result, QString *error);
    bool writeWhole(QString *error);
    void startEmpty();
    void closeHandle();

    QString m_folder;
    ResultsSchedule m_schedule;
    std::optional<ResultTable> m_results;
    QString m_message;
    qsizetype m_typedForOther = 0;
    // The file as read: the schedule it names and where its last whole record ends.
    ResultsSchedule m_fileSchedule;
    qint64 m_goodSize = 0;
    // Whether results may be kept, and whether the file is there to take records.
    bool m_keeping = false;
    bool m_fileMade = false;
    int m_handle = -1;
    quint32 m_headCheck = 0;
    qint64 m_records = 0;
};
