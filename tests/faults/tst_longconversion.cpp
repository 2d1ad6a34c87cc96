#include "conversion/legacyconversion.h"
#include "conversion/legacyreaderprocess.h"
#include "fakemessages.h"
#include "filecontents.h"
#include "programtest.h"
#include "stepwatchdog.h"
#include "store/storefile.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Every system from 1 to 998 as a save stores it, an odd one with the schedule of the next
// even count: twice the games of each even N from 2 to 998, 2 · Σ N(N − 1)/2.
constexpr qint64 rowsOfEverySystem = 165917500;

// How long the user lets the conversion run before pressing Cancel.
constexpr qint64 cancelAfterMs = 300;

} // namespace

// Converting an old Access-format "data.mdb" is long work like saving: progress once it lasts,
// Cancel, and on Cancel the old file as it was and nothing of the conversion left, however
// many rows the reader announces and however slowly they come.
class TestLongConversion : public ProgramTest
{
    Q_OBJECT

private:
    void readerBehaves(const char *how)
    {
        LegacyReaderProcess::setProgram(QStringLiteral(FAKE_READER));
        qputenv("RR_FAKE_READER", how);
    }

private slots:
    void initTestCase() { m_fixture = bytesOf(QStringLiteral(LEGACY_FIXTURE)); }
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(writeFile(storePath(), m_fixture));
        m_messages.clear();
    }
    void cleanup()
    {
        m_program.reset();
        qunsetenv("RR_FAKE_READER");
        LegacyReaderProcess::setProgram(QStringLiteral(LEGACY_READER));
    }

    // Cancel stops the conversion at once, whether the rows stream in without end or the
    // reader has gone silent, long before the reader would be given up for its silence.
    void cancelStopsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("how");
        QTest::addColumn<qint64>("announced");
        QTest::newRow("rows of every system, streaming")
            << QByteArray("announces every system's rows") << rowsOfEverySystem;
        QTest::newRow("reader silent after two rows") << QByteArray("hang") << qint64(6);
    }
    void cancelStopsAtOnce()
    {
        QFETCH(QByteArray, how);
        QFETCH(qint64, announced);
        readerBehaves(how.constData());
        StepWatchdog watchdog(60);
        watchdog.stepBegins(QString::fromLatin1(how));

        QElapsedTimer running;
        running.start();
        qint64 lastDone = -1;
        qint64 total = -1;
        const CancellableProgress progress = [&](qint64 done, qint64 of) {
            lastDone = done;
            total = of;
            return running.elapsed() < cancelAfterMs;
        };
        LegacyReaderProcess reader;
        QString kept;
        QString error;
        QCOMPARE(LegacyConversion::convert(m_folder->path(), reader, &kept, &error, progress),
                 LegacyConversion::Outcome::cancelled);
        QVERIFY2(running.elapsed() < LegacyReaderProcess::defaultSilenceMs,
                 qPrintable(QStringLiteral("stopped after %1 ms").arg(running.elapsed())));
        QCOMPARE(total, announced);
        QVERIFY(lastDone >= 2);
        QCOMPARE(namesIn(m_folder->path()), QStringList{StoreFile::fileName()});
        QCOMPARE(bytesOf(storePath()), m_fixture);
        qInfo("%s: cancelled after %lld of %lld rows, %lld ms", how.constData(), lastDone,
              announced, running.elapsed());
    }

    // Through the draw window's load: past half a second the progress box is there with its
    // Cancel; pressing it, closing the box or closing the pairing window to end the program
    // leaves the old file as it was and says that the stored systems cannot be used, as
    // declining does.
    void cancelledInTheWindow_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("Cancel pressed") << "Cancel";
        QTest::newRow("progress box closed") << "close the box";
        QTest::newRow("pairing window closed") << "close the pairing window";
    }
    void cancelledInTheWindow()
    {
        QFETCH(QString, stop);
        readerBehaves("announces every system's rows");
        StepWatchdog watchdog(60);
        watchdog.stepBegins(QString::fromLatin1(QTest::currentDataTag()));

        QString label;
        bool cancelOffered = false;
        QTimer user;
        user.setInterval(20);
        connect(&user, &QTimer::timeout, this, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QProgressDialog *>(widget);
                if (!box || !box->isVisible() || !label.isEmpty())
                    continue;
                label = box->labelText();
                auto *cancel = box->findChild<QPushButton *>();
                cancelOffered = cancel && cancel->isVisible();
                if (stop == u"close the box")
                    box->close();
                else if (stop == u"close the pairing window")
                    pairing().close();
                else if (cancel)
                    cancel->click();
            }
        });
        user.start();
        m_messages.answers << true;
        startProgramIn(m_folder->path());
        runPairing(QStringLiteral("6"));
        user.stop();

        QCOMPARE(label, QStringLiteral("Converting the old database file …"));
        QVERIFY(cancelOffered);
        QCOMPARE(m_messages.asked.size(), 1);
        QString problem;
        StoreFile::prepare(storePath(), &problem);
        QCOMPARE(m_messages.informed, QStringList{problem});
        QCOMPARE(namesIn(m_folder->path()), QStringList{StoreFile::fileName()});
        QCOMPARE(bytesOf(storePath()), m_fixture);
        QVERIFY(pairing().isEnabled());
        QCOMPARE(pairing().isVisible(), stop != u"close the pairing window");
        QVERIFY(button("cmdKreirajSystem")->isEnabled());
    }

private:
    QByteArray m_fixture;
};

QTEST_MAIN(TestLongConversion)
#include "tst_longconversion.moc"
