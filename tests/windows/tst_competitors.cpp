#include "core/competitorlist.h"
#include "core/roundlinelist.h"
#include "filecontents.h"
#include "pdfwords.h"
#include "programtest.h"
#include "storelook.h"
#include "windows/competitors.h"
#include "windows/competitorsdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

// "Competitors…" as the user drives it: the dialog, what OK does with the pairing window, the
// names kept across runs, and the names in what the lists hand out while the windows, the text
// file and the store stay as they are.
class TestCompetitors : public ProgramTest
{
    Q_OBJECT

private:
    QListView *list(const QString &which)
    {
        if (which == QLatin1String("pairing"))
            return pairing().findChild<QListView *>("List1");
        return window().findChild<QListView *>("ListKombinacije");
    }
    void trigger(const QString &which, const char *name)
    {
        list(which)->findChild<QAction *>(QLatin1String(name))->trigger();
    }
    CompetitorsDialog *openDialog(const QString &which = QStringLiteral("pairing"))
    {
        trigger(which, "competitorsAction");
        return m_program->competitors().dialog();
    }
    static QPlainTextEdit *namesBox(CompetitorsDialog *dialog)
    {
        return dialog->findChild<QPlainTextEdit *>("txtNames");
    }
    static QLineEdit *tournamentBox(CompetitorsDialog *dialog)
    {
        return dialog->findChild<QLineEdit *>("txtTournament");
    }
    static QPushButton *dialogButton(CompetitorsDialog *dialog, const char *name)
    {
        return dialog->findChild<QPushButton *>(name);
    }
    static QString summary(CompetitorsDialog *dialog)
    {
        return dialog->findChild<QLabel *>("lblSummary")->text();
    }
    // Opens the dialog, fills it and presses OK.
    void enterNames(const QString &tournament, const QString &names)
    {
        CompetitorsDialog *dialog = openDialog();
        QVERIFY(dialog);
        tournamentBox(dialog)->setText(tournament);
        namesBox(dialog)->setPlainText(names);
        dialogButton(dialog, "cmdOK")->click();
        QVERIFY(!dialog->isVisible());
    }
    static QString numbered(int count)
    {
        QStringList names;
        for (int k = 1; k <= count; ++k)
            names << QStringLiteral("Player %1").arg(k);
        return names.join(u'\n');
    }
    QString namesFile() const { return m_folder->filePath("competitors.txt"); }

private slots:
    void init() { startProgram(); }
    void cleanup()
    {
        if (m_program && m_program->competitors().dialog())
            m_program->competitors().dialog()->close();
        stopProgram();
    }

    // From either list: the dialog with its controls, named for screen readers as they read,
    // modal for the whole program, the names and title as they stand.
    void dialogFromEitherList_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("pairing list") << "pairing";
        QTest::newRow("draw list") << "draw";
    }
    void dialogFromEitherList()
    {
        QFETCH(QString, which);
        runPairing("4");
        CompetitorsDialog *dialog = openDialog(which);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Competitors"));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QCOMPARE(tournamentBox(dialog)->accessibleName(), QStringLiteral("Tournament"));
        QCOMPARE(namesBox(dialog)->accessibleName(), QStringLiteral("Names"));
        QStringList buttons;
        for (const char *name : {"cmdDrawLots", "cmdOK", "cmdCancel"})
            buttons << dialogButton(dialog, name)->text() + u'|' +
                           dialogButton(dialog, name)->accessibleName();
        QCOMPARE(buttons, (QStringList{"Draw lots|Draw lots", "OK|OK", "Cancel|Cancel"}));
        QCOMPARE(summary(dialog), QStringLiteral("No names: the schedule shows numbers only"));
        namesBox(dialog)->setPlainText("Ann\tSmith\n\nBob\tJones\n  \nCarla\n");
        QCOMPARE(summary(dialog),
                 QStringLiteral("3 names: a schedule for 4 competitors, number 4 is a bye"));
        // One dialog at a time.
        trigger(which, "competitorsAction");
        QCOMPARE(m_program->competitors().dialog(), dialog);
        dialogButton(dialog, "cmdCancel")->click();
        QVERIFY(m_program->competitors().names().isEmpty());
    }

    // Alt+T and Alt+N take the keyboard to the boxes their labels name. The names box carries
    // the summary line as it changes, so a screen reader reads it with the box.
    void labelsAndSummaryServeTheKeyboardAndScreenReaders()
    {
        CompetitorsDialog *dialog = openDialog();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(dialog->focusWidget(), namesBox(dialog));
        QTest::keyClick(dialog, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(dialog->focusWidget(), tournamentBox(dialog));
        QStringList labelled;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (label->buddy())
                labelled << label->text() + u'>' + label->buddy()->objectName();
        labelled.sort();
        QCOMPARE(labelled, (QStringList{"&Names>txtNames", "&Tournament>txtTournament"}));

        QVERIFY(namesBox(dialog)->accessibleDescription().startsWith(
            QStringLiteral("No names: the schedule shows numbers only")));
        namesBox(dialog)->setPlainText(QStringLiteral("Ann\nBob"));
        namesBox(dialog)->moveCursor(QTextCursor::End);
        QTest::keyClick(namesBox(dialog), Qt::Key_Return);
        QTest::keyClicks(namesBox(dialog), QStringLiteral("Carla"));
        QVERIFY2(namesBox(dialog)->accessibleDescription().startsWith(summary(dialog)),
                 qPrintable(namesBox(dialog)->accessibleDescription()));
        QCOMPARE(summary(dialog),
                 QStringLiteral("3 names: a schedule for 4 competitors, number 4 is a bye"));
        dialogButton(dialog, "cmdCancel")->click();
    }

    // Nine names and OK: the names kept and the pairing window pairs 9, raised to 10, as if
    // typed; both lists hold the schedule of 10.
    void okPairsTheCount()
    {
        runPairing("4");
        enterNames("Club night", numbered(9));
        QCOMPARE(m_program->competitors().names().count(), 9);
        QCOMPARE(m_program->competitors().names().tournament(), QStringLiteral("Club night"));
        QCOMPARE(pairing().playersBox()->text(), QStringLiteral("10"));
        QCOMPARE(pairing().roundLines().lineCount(), 9);
        QCOMPARE(window().combinations().lineCount(), 9);
        QVERIFY(m_messages.informed.isEmpty());
    }

    // A count whose schedule the pairing window holds already pairs nothing again.
    void okWithTheSameCountPairsNothing()
    {
        runPairing("10");
        QSignalSpy resets(&pairing().roundLines(), &QAbstractItemModel::modelReset);
        enterNames("", numbered(10));
        enterNames("", numbered(9));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(m_program->competitors().names().count(), 9);
    }

    // More than 6550 names: a message, the dialog stays, nothing changes.
    void tooManyNames()
    {
        runPairing("4");
        enterNames("", numbered(3));
        CompetitorsDialog *dialog = openDialog();
        namesBox(dialog)->setPlainText(numbered(6551));
        QCOMPARE(summary(dialog),
                 QStringLiteral("6551 names: more than 6550, too many for a schedule"));
        m_messages.clear();
        dialogButton(dialog, "cmdOK")->click();
        QCOMPARE(m_messages.informed,
                 QStringList{"There are 6551 names; a schedule takes at most 6550 competitors."});
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_program->competitors().names().count(), 3);
        QCOMPARE(pairing().roundLines().lineCount(), 3);
        QVERIFY(bytesOf(namesFile()).endsWith("Player 3\n"));
        dialogButton(dialog, "cmdCancel")->click();
    }

    // A name or a title of the longest is kept and read back after a restart; one past the
    // limit is refused on OK by a message that names its line, also said under the box, and
    // the dialog stays with nothing changed.
    void nameLimit_data()
    {
        const QString acute(QChar(0x0301));
        const QString longest(100, u'n');
        QTest::addColumn<QString>("tournament");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the longest name and title")
            << longest << "Ann\n  " + longest + "  \nZ" + acute.repeated(4) << "";
        QTest::newRow("a name one character too long")
            << ""
            << "Ann\n\nBob\n" + longest + u'n'
            << "The name on line 4 is longer than 100 characters.";
        QTest::newRow("a name of 10,300 characters")
            << "" << QString(10300, u'x') << "The name on line 1 is longer than 100 characters.";
        QTest::newRow("too many marks on a letter")
            << ""
            << "Ann\nZ" + acute.repeated(2000)
            << "The name on line 2 has more than 4 marks on one letter.";
        QTest::newRow("a title too long") << longest + u'n' << "Ann"
                                          << "The tournament is longer than 100 characters.";
    }
    void nameLimit()
    {
        QFETCH(QString, tournament);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        runPairing("4");
        enterNames("", numbered(3));
        const QByteArray fileBefore = bytesOf(namesFile());
        CompetitorsDialog *dialog = openDialog();
        tournamentBox(dialog)->setText(tournament);
        namesBox(dialog)->setPlainText(typed);
        m_messages.clear();
        dialogButton(dialog, "cmdOK")->click();
        if (refusal.isEmpty()) {
            QVERIFY(m_messages.informed.isEmpty());
            QVERIFY(!dialog->isVisible());
            const CompetitorNames kept(tournament, CompetitorList::parse(typed));
            QCOMPARE(m_program->competitors().names(), kept);
            restartProgram();
            QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
            QCOMPARE(m_program->competitors().names(), kept);
            return;
        }
        QCOMPARE(m_messages.informed, QStringList{refusal});
        QCOMPARE(summary(dialog), refusal);
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_program->competitors().names().count(), 3);
        QCOMPARE(pairing().roundLines().lineCount(), 3);
        QCOMPARE(bytesOf(namesFile()), fileBefore);
        dialogButton(dialog, "cmdCancel")->click();
    }

    // Draw lots: a new order at each press from the seeded generator, the same names; Cancel
    // undoes it.
    void drawLots()
    {
        runPairing("4");
        enterNames("", numbered(12));
        m_program->competitors().setLots(QRandomGenerator(11));
        CompetitorsDialog *dialog = openDialog();
        const QString before = namesBox(dialog)->toPlainText();
        dialogButton(dialog, "cmdDrawLots")->click();
        const QString first = namesBox(dialog)->toPlainText();
        dialogButton(dialog, "cmdDrawLots")->click();
        const QString second = namesBox(dialog)->toPlainText();
        QVERIFY(first != before);
        QVERIFY(second != first);
        QStringList drawn = first.split(u'\n');
        std::sort(drawn.begin(), drawn.end());
        QStringList all = before.split(u'\n');
        std::sort(all.begin(), all.end());
        QCOMPARE(drawn, all);
        dialogButton(dialog, "cmdCancel")->click();
        QCOMPARE(m_program->competitors().names().names().join(u'\n'), before);

        m_program->competitors().setLots(QRandomGenerator(11));
        dialog = openDialog();
        dialogButton(dialog, "cmdDrawLots")->click();
        QCOMPARE(namesBox(dialog)->toPlainText(), first);
        dialogButton(dialog, "cmdOK")->click();
        QCOMPARE(m_program->competitors().names().names().join(u'\n'), first);
    }

    // Kept across a restart; emptied and OK, forgotten, file and all.
    void keptAndForgotten()
    {
        runPairing("4");
        enterNames("Spring Open", "Zoë Müller\nAnn Smith\n");
        restartProgram();
        QCOMPARE(m_program->competitors().names(),
                 CompetitorNames("Spring Open", {"Zoë Müller", "Ann Smith"}));
        QVERIFY(m_messages.informed.isEmpty());
        runPairing("2");
        CompetitorsDialog *dialog = openDialog();
        QCOMPARE(tournamentBox(dialog)->text(), QStringLiteral("Spring Open"));
        QCOMPARE(namesBox(dialog)->toPlainText(), QStringLiteral("Zoë Müller\nAnn Smith"));
        enterNames("", "  \n");
        QVERIFY(!QFileInfo::exists(namesFile()));
        restartProgram();
        QVERIFY(m_program->competitors().names().isEmpty());
    }

    // A kept file that cannot be read is reported by its path at the start, which goes on
    // without names; the file stays until the user keeps other names.
    void unreadableFileIsReported()
    {
        QVERIFY(writeFile(namesFile(), "not a list of competitors"));
        restartProgram();
        QCOMPARE(m_messages.informed.size(), 1);
        QVERIFY2(m_messages.informed.first().contains(namesFile()),
                 qPrintable(m_messages.informed.first()));
        QVERIFY(m_program->competitors().names().isEmpty());
        QCOMPARE(bytesOf(namesFile()), QByteArray("not a list of competitors"));
    }

    // A kept list with a name past the limit (as kept before there was one) is reported at the
    // start by its line, and the start goes on without names; the list is the program's, so
    // OK replaces it and an empty box forgets it.
    void keptNamePastTheLimit()
    {
        QVERIFY(writeFile(namesFile(),
                          "Round Robin competitors\nOpen\n" + QByteArray(10300, 'x') + "\nBob\n"));
        restartProgram();
        QCOMPARE(m_messages.informed.size(), 1);
        QVERIFY2(m_messages.informed.first().contains(namesFile()) &&
                     m_messages.informed.first().contains(
                         QStringLiteral("line 3 is longer than 100 characters")),
                 qPrintable(m_messages.informed.first()));
        QVERIFY(m_program->competitors().names().isEmpty());
        runPairing("4");
        m_messages.clear();
        enterNames("Open", "Ann\nBob");
        QVERIFY(m_messages.informed.isEmpty());
        QCOMPARE(bytesOf(namesFile()), QByteArray("Round Robin competitors\nOpen\nAnn\nBob\n"));
        enterNames("", "");
        QVERIFY(!QFileInfo::exists(namesFile()));
    }

    // With names, the printout and "Save as CSV…" carry them; the lists, Copy, the text file
    // and the store stay exactly as without.
    void namesInWhatIsHandedOut()
    {
        runPairing("4");
        enterNames("Club night", "Ann Smith\nBob, Jones\n=Cy");
        QCOMPARE(window().combinations().line(0), QStringLiteral("Round (1) 1-4 2-3 "));

        trigger("draw", "saveAsCsvAction");
        QCOMPARE(m_saveDialog.requests.size(), 1);
        QCOMPARE(m_saveDialog.requests[0].title, QStringLiteral("Save as CSV"));
        // The file is named after the tournament.
        QCOMPARE(m_saveDialog.requests[0].suggestedPath, m_folder->filePath("Club night.csv"));
        QCOMPARE(m_saveDialog.requests[0].suffix, QStringLiteral("csv"));
        QVERIFY(bytesOf(m_folder->filePath("Club night.csv"))
                    .startsWith("Round,Board,White,White name,Black,Black name\r\n"
                                "1,1,1,Ann Smith,4,bye\r\n1,2,2,\"Bob, Jones\",3,'=Cy\r\n"));

        QListView *view = list("pairing");
        view->setCurrentIndex(view->model()->index(0, 0));
        QApplication::clipboard()->clear();
        trigger("pairing", "copyAction");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Round (1) 1-4 2-3 "));

        SKIP_WITHOUT_PDFTOTEXT();
        trigger("pairing", "printAction");
        QString problem;
        const QList<PdfPage> pages = readPdfWords(m_printDialog.outputFile, &problem);
        QVERIFY2(!pages.isEmpty(), qPrintable(problem));
        QCOMPARE(pages.first().lines().value(0), QStringLiteral("Club night"));
        // The bye is no competitor on a board.
        QVERIFY(!pages.first().holds(QStringLiteral("bye")));
        QVERIFY(pages.first().holds(QStringLiteral("2 Bob, Jones 3 =Cy")));
    }

    // The text file and the store, byte for byte, as a copy of the program without names
    // makes them.
    void textFileAndStoreUnchanged()
    {
        const auto make = [this] {
            runPairing("10");
            box("txtBrisiSystem")->setText("10");
            press("cmdKreirajSystem");
            press("cmdSnimiTekst");
        };
        make();
        const QByteArray plainText = bytesOf(m_folder->filePath("Berger10.txt"));
        const QList<StoredRecord> plainRows =
            StoreLook(storePath(), StoreLook::Opening::ReadOnly).table();
        stopProgram();

        startProgram();
        enterNames("Spring Open", numbered(10).replace("Player", "Zoë"));
        make();
        QCOMPARE(bytesOf(m_folder->filePath("Berger10.txt")), plainText);
        QCOMPARE(StoreLook(storePath(), StoreLook::Opening::ReadOnly).table(), plainRows);
        m_program.reset();
        const QByteArray store = bytesOf(storePath());
        QVERIFY(!store.isEmpty());
        QVERIFY(!store.contains(QStringLiteral("Zoë").toUtf8()));
        QVERIFY(!store.contains("Spring Open"));
    }
};

QTEST_MAIN(TestCompetitors)
#include "tst_competitors.moc"
