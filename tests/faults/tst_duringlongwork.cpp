#include "app/program.h"
#include "core/roundlinelist.h"
#include "fakemessages.h"
#include "programtest.h"
#include "schedulerows.h"
#include "store/storefile.h"
#include "storelook.h"
#include "windows/bergerzreb.h"
#include "windows/clearonclicklineedit.h"
#include "windows/longwork.h"
#include "windows/roundrobin.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// A text file of many rounds, written in many steps, each of which reports its progress.
constexpr int textCompetitors = 4000;
} // namespace

// While a long save, deletion or text file lets the windows repaint, the user can still reach
// the pairing window and the draw window's frame: whatever is pressed there meanwhile, the
// command stores, deletes or writes the one schedule it began with, or nothing.
class TestDuringLongWork : public ProgramTest
{
    Q_OBJECT

private:
    // Does what the user does in the middle of the command, once, at the first moment the
    // command lets events through.
    void intrudeDuring(const QString &intrusion, const std::function<void()> &command)
    {
        bool done = false;
        QTimer intruder;
        intruder.setInterval(0);
        connect(&intruder, &QTimer::timeout, this, [&] {
            if (done || button("cmdKreirajSystem")->isEnabled())
                return;
            done = true;
            if (intrusion == QLatin1String("pairing run")) {
                runPairing(QStringLiteral("4"));
            } else if (intrusion == QLatin1String("Return in the pairing box")) {
                pairing().playersBox()->setText(QStringLiteral("6"));
                QTest::keyClick(pairing().playersBox(), Qt::Key_Return);
            } else if (intrusion == QLatin1String("the same command")) {
                for (const char *name : {"cmdKreirajSystem", "cmdIzbrisiSystem", "cmdDelete_all",
                                         "cmdSnimiTekst", "cmdSystemVnosPlus"})
                    button(name)->click();
            } else {
                window().close();
            }
        });
        intruder.start();
        command();
        intruder.stop();
        QVERIFY2(done, "the command let no events through");
    }

private slots:
    void init()
    {
        startProgram();
        runPairing(QStringLiteral("10"));
        QVERIFY(m_program->drawWindow());
        // Every reading of the work's clock is the next moment at which events are let
        // through, so each command lets them through at its first progress step, however
        // fast this machine does the work.
        window().setWorkClock(
            [now = qint64(0)]() mutable { return now += LongWork::eventsEveryMs; });
    }
    void cleanup() { stopProgram(); }

    void intruded_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("intrusion");
        for (const char *command : {"save", "delete", "save text"})
            for (const char *intrusion : {"pairing run", "Return in the pairing box",
                                          "the same command", "closing the draw window"})
                QTest::addRow("%s, %s", command, intrusion) << command << intrusion;
    }
    void intruded()
    {
        QFETCH(QString, command);
        QFETCH(QString, intrusion);
        auto *systemBox = box("txtBrisiSystem");
        const auto save = [&] {
            systemBox->setText(QStringLiteral("998"));
            button("cmdKreirajSystem")->click();
        };
        if (command == QLatin1String("delete")) {
            save();
            QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        }
        if (command == QLatin1String("save text"))
            runPairing(QString::number(textCompetitors));
        const QString storePath = StoreFile::pathIn(m_folder->path());

        m_messages.clear();
        m_messages.answers.enqueue(true);
        intrudeDuring(intrusion, [&] {
            if (command == QLatin1String("save")) {
                save();
            } else if (command == QLatin1String("delete")) {
                systemBox->setText(QStringLiteral("998"));
                button("cmdIzbrisiSystem")->click();
            } else {
                systemBox->setText(QString::number(textCompetitors));
                button("cmdSnimiTekst")->click();
            }
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(pairing().isEnabled());
        QVERIFY(button("cmdKreirajSystem")->isEnabled());

        if (command == QLatin1String("save text")) {
            // The file holds the rounds the list had when the command began, or is absent.
            const QString name = QStringLiteral("Berger%1.txt").arg(textCompetitors);
            QFile file(m_folder->filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                QVERIFY2(!m_messages.informed.contains(QStringLiteral("Saved to filename ") + name),
                         "a text file was reported as saved but is not there");
                return;
            }
            int lines = 0;
            while (!file.atEnd()) {
                const QByteArray read = file.readLine();
                if (read == "\r\n")
                    break;
                ++lines;
                if (lines == 1 || lines % 997 == 0 || lines == textCompetitors - 1)
                    QVERIFY2(read.startsWith("Round (" + QByteArray::number(lines) + ") ") &&
                                 read.count('-') == textCompetitors / 2,
                             qPrintable(QStringLiteral("line %1 is not round %1 of %2: %3")
                                            .arg(lines)
                                            .arg(textCompetitors)
                                            .arg(QString::fromLatin1(read.left(80)))));
            }
            QCOMPARE(lines, textCompetitors - 1);
            qInfo("%s: the text file holds the %d rounds it began with", QTest::currentDataTag(),
                  lines);
            return;
        }
        StoreLook look(storePath);
        const std::vector<StoredGame> stored = look.rowsOf(998);
        QVERIFY2(look.sound(), qPrintable(look.problem()));
        const bool whole = stored == ScheduleRows::of(998);
        QVERIFY2(
            whole || stored.empty(),
            qPrintable(
                QStringLiteral("system 998 holds %1 rows, not its schedule").arg(stored.size())));
        if (command == QLatin1String("save"))
            QVERIFY2(whole || !m_messages.informed.isEmpty(), "a failed save said nothing");
        else
            QVERIFY2(stored.empty() || !m_messages.informed.isEmpty(),
                     "a failed deletion said nothing");
        qInfo("%s: system 998 %s; said: %s", QTest::currentDataTag(),
              whole ? "stored whole" : "not stored",
              qPrintable(m_messages.informed.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TestDuringLongWork)
#include "tst_duringlongwork.moc"
