/*
 * Drives the program's window by its box and buttons while folder permissions or a limit on file
 * size keep its writes from succeeding. The larger test fills a folder with two stored systems and
 * a text file, ends the program, records what is there, takes the write access away and starts the
 * program again for a single command. It then checks the message and the grid, and after giving
 * the access back compares store, text and file names with the record. Both tests leave their
 * results in the folder and message members inherited from the base class, which the helpers read
 * as well, so a folder must exist before the program is started.
 */
#include "app/program.h"
#include "childrun.h"
#include "fakemessages.h"
#include "filecontents.h"
#include "filesizelimit.h"
#include "gridrows.h"
#include "programtest.h"
#include "store/storefile.h"
#include "storelook.h"
#include "windows/bergerzreb.h"
#include "windows/datacontrol.h"
#include "windows/roundrobin.h"
#include "windows/zrebgridmodel.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther;
// Octal 0755 becomes 0555: the folder can still be listed and its files opened, but no entry can
// be created, renamed or removed in it.
constexpr QFile::Permissions readOnlyFolder = writable & ~QFile::Permissions(QFile::WriteOwner);
constexpr QFile::Permissions readOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

} // namespace

// A store or a text file that cannot be written, or a disk that fills up: the program starts
// and shows what is stored, every writing command says that it cannot write, and nothing that
// was stored or written before is lost.
class TestUnwritableFiles : public ProgramTest
{
    Q_OBJECT

private:
    QString textPath(const char *name) const { return m_folder->filePath(QLatin1String(name)); }
    void setSystemBox(const QString &text) { box("txtBrisiSystem")->setText(text); }

    void startProgram(const QString &competitors)
    {
        restartProgram();
        runPairing(competitors);
    }

    // The leading :: reaches the free function; without it the name would find this member, which
    // takes no argument.
    int gridRowsRead() { return ::gridRowsRead(*window().dataControl().model()); }

    // The files of the folder but the store's log and its index, which a connection that
    // cannot write leaves behind empty.
    QStringList keptFiles()
    {
        QStringList files = QDir(m_folder->path()).entryList(QDir::Files);
        files.removeIf([](const QString &name) {
            return name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm"));
        });
        return files;
    }

    void run(const QString &command, const QString &system)
    {
        // Messages of the start or of an earlier command go first, so what the callers find
        // afterwards belongs to this command. One Yes is queued for a command that asks before it
        // acts.
        m_messages.clear();
        m_messages.answers.enqueue(true);
        if (command == QLatin1String("edit a cell")) {
            ZrebGridModel *model = window().dataControl().model();
            // The result of setData is not looked at; the callers judge the refusal by the message
            // and the grid. The system number plays no part in this command.
            model->setData(model->index(6, ZrebGridModel::WhiteColumn), QStringLiteral("9"));
            return;
        }
        setSystemBox(system);
        if (command == QLatin1String("save"))
            press("cmdKreirajSystem");
        else if (command == QLatin1String("delete"))
            press("cmdIzbrisiSystem");
        else if (command == QLatin1String("delete all"))
            press("cmdDelete_all");
        else
            press("cmdSnimiTekst");
    }

private slots:
    void cleanup()
    {
        // Runs after a failed test too, when the folder may still be read-only, and a read-only
        // folder could not be emptied and removed. Setting permissions on a file that does not
        // exist just returns false, which is ignored here. Berger998.txt needs no entry, since
        // only the text file of 4 is made read-only.
        if (m_folder) {
            QFile::setPermissions(m_folder->path(), writable);
            QFile::setPermissions(storePath(), writable);
            QFile::setPermissions(textPath("Berger4.txt"), writable);
        }
        stopProgram();
    }

    // No store yet in a folder that cannot be written: the load says the store cannot be made,
    // every command that needs it says it is not there, and the folder stays empty.
    void readOnlyFolderWithoutAStore()
    {
        RR_RUN_AGAIN_AS_CHILD();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        QVERIFY(QFile::setPermissions(m_folder->path(), readOnlyFolder));
        startProgram(QStringLiteral("4"));
        QVERIFY(m_program->drawWindow());
        QVERIFY2(m_messages.informed.size() == 1 &&
                     m_messages.informed.first().contains(u"could not be created"),
                 qPrintable(m_messages.informed.join(u'\n')));
        QCOMPARE(gridRowsRead(), 0);
        // Each pass expects exactly one message, which works because run() clears those of the
        // pass before.
        for (const char *command : {"save", "delete", "delete all", "save text"}) {
            run(QLatin1String(command), QStringLiteral("4"));
            QVERIFY2(m_messages.informed.size() == 1 &&
                         (m_messages.informed.first().contains(u"not available") ||
                          m_messages.informed.first().contains(u"was not written")),
                     qPrintable(QString::fromLatin1(command) + QStringLiteral(": ") +
                                m_messages.informed.join(u'\n')));
        }
        QVERIFY(
            QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void writingCommandRefused_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("saying");
        // Systems 4 and 6 are stored beforehand, so saving uses 8, which is not there yet, while
        // deleting uses 4, which is. qstrcmp returns 0 for equal strings.
        for (const char *command : {"save", "delete", "delete all", "edit a cell"})
            QTest::addRow("read-only folder, %s", command)
                << "folder" << command << (qstrcmp(command, "save") == 0 ? "8" : "4")
                << "cannot be written";
        QTest::newRow("read-only folder, save text") << "folder"
                                                     << "save text"
                                                     << "4"
                                                     << "was not written";
        for (const char *command : {"save", "delete", "delete all", "edit a cell"})
            QTest::addRow("read-only store file, %s", command)
                << "store file" << command << (qstrcmp(command, "save") == 0 ? "8" : "4")
                << "cannot be written";
        QTest::newRow("read-only text file") << "text file"
                                             << "save text"
                                             << "4"
                                             << "not writable";
        // 998 competitors make 997 rounds of 499 games, 497503 rows, which cannot fit in the
        // 262144 bytes the limit allows.
        QTest::newRow("full disk, save") << "full disk"
                                         << "save"
                                         << "998"
                                         << "disk is full";
        QTest::newRow("full disk, save text") << "full disk"
                                              << "save text"
                                              << "998"
                                              << "disk may be full";
    }
    void writingCommandRefused()
    {
        // The parent only repeats this function with the same data row in a child process and
        // takes over its verdict; everything after this block runs in the child.
        if (!ChildRun::isChild()) {
            QString output;
            const bool passed =
                ChildRun::runAgain(QTest::currentTestFunction(), QTest::currentDataTag(), &output);
            QVERIFY2(passed, qPrintable(output));
            // Passes on the child's notes without their prefix: the text after the first ") ",
            // which closes the function name and data tag, so data tags must not contain those two
            // characters. Without them indexOf gives -1 and only the first character is dropped.
            for (const QString &line : output.split(u'\n'))
                if (line.startsWith(QLatin1String("QINFO")))
                    qInfo("%s", qPrintable(line.mid(line.indexOf(QLatin1String(") ")) + 2)));
            return;
        }
        QFETCH(QString, situation);
        QFETCH(QString, command);
        QFETCH(QString, system);
        QFETCH(QString, saying);

        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        QVERIFY(QFile::setPermissions(m_folder->path(), writable));
        const bool large = system == QLatin1String("998");
        startProgram(large ? QStringLiteral("998") : QStringLiteral("4"));
        for (const char *stored : {"4", "6"}) {
            setSystemBox(QLatin1String(stored));
            press("cmdKreirajSystem");
        }
        setSystemBox(system);
        press("cmdSnimiTekst");
        QCOMPARE(m_messages.informed.size(), 1); // "Saved to filename …"
        m_messages.clear();
        // Ended before the permissions change, because a file already open for writing stays
        // writable whatever its permissions become.
        m_program.reset();
        const auto rowsBefore = StoreLook(storePath()).allRows();
        // System 4 has 3 rounds of 2 games and system 6 has 5 rounds of 3, so 6 + 15 = 21 rows.
        QCOMPARE(rowsBefore.size(), std::size_t(21));
        const QString text = textPath(large ? "Berger998.txt" : "Berger4.txt");
        const QByteArray textBefore = bytesOf(text);
        const QStringList filesBefore = keptFiles();

        if (situation == QLatin1String("folder"))
            QVERIFY(QFile::setPermissions(m_folder->path(), readOnlyFolder));
        else if (situation == QLatin1String("store file"))
            QVERIFY(QFile::setPermissions(storePath(), readOnlyFile));
        else if (situation == QLatin1String("text file"))
            QVERIFY(QFile::setPermissions(text, readOnlyFile));
        {
            // Optional because only the full disk needs it, and declared in this block so that it
            // is gone before the results are read.
            std::optional<FileSizeLimit> limit;
            if (situation == QLatin1String("full disk")) {
                limit.emplace(256 * 1024);
                QVERIFY(limit->set());
            }

            startProgram(large ? QStringLiteral("998") : QStringLiteral("4"));
            QVERIFY(m_program->drawWindow());
            QCOMPARE(gridRowsRead(), 21);
            // A message at the start is allowed and only logged; run() clears it before the
            // command.
            if (!m_messages.informed.isEmpty())
                qInfo("at the start: %s", qPrintable(m_messages.informed.join(u'\n')));

            run(command, system);
            QVERIFY2(!m_messages.informed.isEmpty() && m_messages.informed.last().contains(saying),
                     qPrintable(m_messages.informed.join(u'\n')));
            qInfo("%s: %s", qPrintable(command), qPrintable(m_messages.informed.last()));
            // A refused edit or deletion must not take rows out of the grid either.
            QCOMPARE(gridRowsRead(), 21);
            // The program closes while the obstacle is still in place, so nothing it does on
            // closing can succeed just because access has come back.
            m_program.reset();
        }

        QVERIFY(QFile::setPermissions(m_folder->path(), writable));
        QVERIFY(QFile::setPermissions(storePath(), writable));
        QCOMPARE(StoreLook(storePath()).allRows(), rowsBefore);
        QCOMPARE(bytesOf(text), textBefore);
        // The same names as before also mean that no half-written file was left beside the real
        // ones.
        QCOMPARE(keptFiles(), filesBefore);
    }
};

QTEST_MAIN(TestUnwritableFiles)
#include "tst_unwritablefiles.moc"
