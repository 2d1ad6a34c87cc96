/*
 * Drives the competitors dialog of a running program and checks what it leaves behind in the
 * pairing window, the names file, the results file and the exports. Each test gets a program
 * started by init and stopped by cleanup; the helpers open the dialog through a list's action,
 * find its controls by object name and fill them. Pressing OK is the step under test: it either
 * closes the dialog and writes competitors.txt, or reports a refusal and leaves everything as it
 * was. Messages and questions land in m_messages, so a test clears that record or queues an answer
 * before the click it wants to judge. Persistence is checked by restarting the program over the
 * same folder and comparing what it reads back.
 */
#include "core/competitorlist.h"
#include "core/roundlinelist.h"
#include "filecontents.h"
#include "formats/resultsfile.h"
#include "pdfwords.h"
#include "programtest.h"
#include "storelook.h"
#include "windows/competitors.h"
#include "windows/competitorsdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// Lets a ResultsSchedule travel through QVariant, which QTest::addColumn and QFETCH need for the
// schedule column of resultsOfTheScheduleBefore. It has to stand at global scope and before the
// first use of the type as a column.
Q_DECLARE_METATYPE(ResultsSchedule)

// "Competitors…" as the user drives it: the dialog, what OK does with the pairing window, the
// names kept across runs, and the names in what the lists hand out while the windows, the text
// file and the store stay as they are.
class TestCompetitors : public ProgramTest
{
    Q_OBJECT

private:
    QListView *list(const QString &which)
    {
        // Only the exact text "pairing" picks the pairing window's list; whatever else is passed
        // gets the draw window's.
        if (which == QLatin1String("pairing"))
            return pairing().findChild<QListView *>("List1");
        return window().findChild<QListView *>("ListKombinacije");
    }
    void trigger(const QString &which, const char *name)
    {
        // The action is looked up as a child of the list by its object name. findChild gives null
        // for an unknown name and the result is used at once, so name must match an action that
        // list holds.
        list(which)->findChild<QAction *>(QLatin1String(name))->trigger();
    }
    // Triggers the action as the menu would and then asks the program for its dialog, so the
    // pointer is the one the program holds. When a dialog is already open, the caller gets that
    // same one back.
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
        // Title and names are the only boxes overwritten here; the plan's boxes go to OK with what
        // the dialog shows in them.
        CompetitorsDialog *dialog = openDialog();
        // A failed QVERIFY in a helper returns from the helper alone: the failure is recorded, but
        // the calling test runs on with its next line.
        QVERIFY(dialog);
        tournamentBox(dialog)->setText(tournament);
        namesBox(dialog)->setPlainText(names);
        dialogButton(dialog, "cmdOK")->click();
        // OK must have been accepted. A refusal or a question answered No leaves the dialog open,
        // so tests that expect one of these click OK themselves instead of calling this helper.
        QVERIFY(!dialog->isVisible());
    }
    static QString numbered(int count)
    {
        // Joined without a final line break: numbered(3) is "Player 1", "Player 2" and "Player 3"
        // on three lines, so the count of lines is the count of names.
        QStringList names;
        for (int k = 1; k <= count; ++k)
            names << QStringLiteral("Player %1").arg(k);
        return names.join(u'\n');
    }
    QString namesFile() const { return m_folder->filePath("competitors.txt"); }
    // Finds a control by both type and object name; null comes back when either does not fit, for
    // example a QLineEdit asked for under the name of a spin box.
    template <typename Control> static Control *control(CompetitorsDialog *dialog, const char *name)
    {
        return dialog->findChild<Control *>(QLatin1String(name));
    }
    // Sets a box of the plan by its name: a line or a list of dates typed, a number, a table.
    static void setPlanBox(CompetitorsDialog *dialog, const QString &name, const QString &text)
    {
        // The box is found as a plain QWidget and its real class then decides how the text is
        // applied, which lets data rows carry every value as text. A spin box clamps a number to
        // its range, and a table name the combo box does not list gives index -1, which clears the
        // choice.
        QWidget *box = dialog->findChild<QWidget *>(name);
        QVERIFY2(box, qPrintable(name));
        if (auto *line = qobject_cast<QLineEdit *>(box))
            line->setText(text);
        else if (auto *list = qobject_cast<QPlainTextEdit *>(box))
            list->setPlainText(text);
        else if (auto *number = qobject_cast<QSpinBox *>(box))
            number->setValue(text.toInt());
        else if (auto *table = qobject_cast<QComboBox *>(box))
            table->setCurrentIndex(table->findText(text));
    }
    // The results of the first rounds' first boards, count of them, typed for schedule.
    bool typeResults(const ResultsSchedule &schedule, int count)
    {
        // The file object is local, so it is destroyed on return, before the test goes on to press
        // OK. The schedule passed must be the one the program has kept, or the results would
        // belong to another.
        ResultsFile results(m_folder->path());
        if (results.open(schedule) != ResultsFile::Opening::opened)
            return false;
        QString error;
        // Four boards fill a round before the next begins: with count 12, k runs from 0 to 11 and
        // covers boards 1 to 4 of rounds 1 to 3; k = 5 is round 2, board 2. Four is the number of
        // games a round has with nine competitors, one of whom sits out.
        for (int k = 0; k < count; ++k)
            if (!results.keep(1 + k / 4, 1 + k % 4, GameResult::draw, &error))
                return false;
        return true;
    }

private slots:
    // No pairing is run here, so a test that needs a schedule in the lists calls runPairing
    // itself.
    void init() { startProgram(); }
    void cleanup()
    {
        // Runs after a failed test as well, when a dialog may still be open; it is closed before
        // the program under it stops. m_program can be null here, as textFileAndStoreUnchanged
        // releases it before it ends.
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
        // Four competitors give both lists a schedule, so the action is triggered from a filled
        // list in either row.
        runPairing("4");
        CompetitorsDialog *dialog = openDialog(which);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Competitors"));
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QCOMPARE(tournamentBox(dialog)->accessibleName(), QStringLiteral("Tournament"));
        QCOMPARE(namesBox(dialog)->accessibleName(), QStringLiteral("Names"));
        QStringList buttons;
        // Each button's visible text and accessible name are joined with a bar, so one comparison
        // covers both and shows which of them differs.
        for (const char *name : {"cmdDrawLots", "cmdOK", "cmdCancel"})
            buttons << dialogButton(dialog, name)->text() + u'|' +
                           dialogButton(dialog, name)->accessibleName();
        QCOMPARE(buttons, (QStringList{"Draw lots|Draw lots", "OK|OK", "Cancel|Cancel"}));
        QCOMPARE(summary(dialog), QStringLiteral("No names: the schedule shows numbers only"));
        // Empty lines and lines of blanks count as no name, and a tab inside a line does not split
        // it, so five lines and a final break make three names. An odd count is raised by one,
        // hence 4 competitors with number 4 as the bye.
        namesBox(dialog)->setPlainText("Ann\tSmith\n\nBob\tJones\n  \nCarla\n");
        QCOMPARE(summary(dialog),
                 QStringLiteral("3 names: a schedule for 4 competitors, number 4 is a bye"));
        // One dialog at a time.
        trigger(which, "competitorsAction");
        QCOMPARE(m_program->competitors().dialog(), dialog);
        dialogButton(dialog, "cmdCancel")->click();
        // Three names were typed above, so an empty list here shows that Cancel dropped them.
        QVERIFY(m_program->competitors().names().isEmpty());
    }

    // Alt+T and Alt+N take the keyboard to the boxes their labels name. The names box carries
    // the summary line as it changes, so a screen reader reads it with the box.
    void labelsAndSummaryServeTheKeyboardAndScreenReaders()
    {
        CompetitorsDialog *dialog = openDialog();
        // Shortcuts and focus work only in an active window, so the keys wait until the window
        // system has activated the dialog.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // N goes before T so that the second key has to move the focus back out of the names box.
        QTest::keyClick(dialog, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(dialog->focusWidget(), namesBox(dialog));
        QTest::keyClick(dialog, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(dialog->focusWidget(), tournamentBox(dialog));
        // Collects each label that has a buddy as "text>box"; labels without one, such as the
        // summary, are passed over. The list is sorted so that the order in which findChildren
        // meets the labels does not matter, and '&' sorts before the letters.
        QStringList labelled;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (label->buddy())
                labelled << label->text() + u'>' + label->buddy()->objectName();
        labelled.sort();
        QCOMPARE(labelled, (QStringList{"&Days between rounds>spnDaysBetween",
                                        "&First round's date>txtFirstDate", "&Names>txtNames",
                                        "&Pairing table>cboTable", "&Round dates>txtRoundDates",
                                        "&Tournament>txtTournament", "&Venue>txtVenue",
                                        "C&ycles>spnCycles", "Start ti&me>txtStartTime"}));

        // Only the start is compared, which lets the description say more after the summary.
        QVERIFY(namesBox(dialog)->accessibleDescription().startsWith(
            QStringLiteral("No names: the schedule shows numbers only")));
        // The text changes in two ways, set at once and then typed key by key, and the description
        // must follow both. setPlainText leaves the cursor at the start, so it is moved to the end
        // first; otherwise Return and "Carla" would go in before "Ann".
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

    // The plan's controls: each named for screen readers, reached by Tab in the order of the
    // form, down the names first, then the plan, then the buttons; a new tournament's plan as
    // TournamentPlan has it, and a line that says which table the paper uses.
    void planControls()
    {
        CompetitorsDialog *dialog = openDialog();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The walk starts from a known box, because the expected list begins there.
        tournamentBox(dialog)->setFocus();
        QStringList reached;
        // Each step notes the focused control and then sends it Tab, so twelve steps record twelve
        // controls. The names and the round dates are text boxes that could take Tab as a
        // character; finding the next control after each of them shows that Tab moves on instead.
        for (int k = 0; k < 12; ++k) {
            QWidget *focus = dialog->focusWidget();
            reached << focus->objectName() + u'|' + focus->accessibleName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(reached, (QStringList{"txtTournament|Tournament", "txtNames|Names",
                                       "cboTable|Pairing table", "spnCycles|Cycles",
                                       "txtFirstDate|First round's date", "txtStartTime|Start time",
                                       "spnDaysBetween|Days between rounds",
                                       "txtRoundDates|Round dates", "txtVenue|Venue",
                                       "cmdDrawLots|Draw lots", "cmdOK|OK", "cmdCancel|Cancel"}));
        // The twelfth Tab, sent from Cancel, must come round to the first box, so the dialog has
        // no further stop that the list above would miss.
        QCOMPARE(dialog->focusWidget(), tournamentBox(dialog));

        auto *table = control<QComboBox>(dialog, "cboTable");
        // The default is the second entry: "As listed" stands at index 0, which is why choosing
        // index 0 below changes the table.
        QCOMPARE(table->currentText(), QStringLiteral("FIDE Berger tables"));
        QCOMPARE(table->count(), 2);
        QCOMPARE(table->itemText(0), QStringLiteral("As listed"));
        QCOMPARE(control<QSpinBox>(dialog, "spnCycles")->value(), 1);
        // The same limit holds for the kept file, where "Cycles: 3" is reported as damaged.
        QCOMPARE(control<QSpinBox>(dialog, "spnCycles")->maximum(), 2);
        QCOMPARE(control<QSpinBox>(dialog, "spnDaysBetween")->value(), 7);
        for (const char *empty : {"txtFirstDate", "txtStartTime", "txtVenue"})
            QVERIFY(control<QLineEdit>(dialog, empty)->text().isEmpty());
        QVERIFY(control<QPlainTextEdit>(dialog, "txtRoundDates")->toPlainText().isEmpty());
        auto *tableUse = control<QLabel>(dialog, "lblTableUse");
        QCOMPARE(tableUse->text(), QStringLiteral("The printout, PDF, CSV and calendar pair by "
                                                  "FIDE's Berger tables; the round lists keep "
                                                  "their own order."));
        QVERIFY(!tableUse->accessibleName().isEmpty());
        // The line must follow the choice at once, before OK is pressed.
        table->setCurrentIndex(0);
        QCOMPARE(tableUse->text(),
                 QStringLiteral("The printout, PDF, CSV and calendar pair as the round lists do."));
        dialogButton(dialog, "cmdCancel")->click();
    }

    // Each mnemonic takes the keyboard to the box its label names.
    void mnemonicsReachTheirBoxes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("box");
        // Each key is the letter after '&' in the label, which need not be its first: "C&ycles"
        // answers to Y and "Start ti&me" to M. A changed label needs its row changed here and its
        // entry in the sorted list of labels above.
        QTest::newRow("Alt+P") << int(Qt::Key_P) << "cboTable";
        QTest::newRow("Alt+Y") << int(Qt::Key_Y) << "spnCycles";
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "txtFirstDate";
        QTest::newRow("Alt+M") << int(Qt::Key_M) << "txtStartTime";
        QTest::newRow("Alt+D") << int(Qt::Key_D) << "spnDaysBetween";
        QTest::newRow("Alt+R") << int(Qt::Key_R) << "txtRoundDates";
        QTest::newRow("Alt+V") << int(Qt::Key_V) << "txtVenue";
    }
    void mnemonicsReachTheirBoxes()
    {
        QFETCH(int, key);
        QFETCH(QString, box);
        CompetitorsDialog *dialog = openDialog();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key(key), Qt::AltModifier);
        QVERIFY(dialog->focusWidget());
        // A spin box's focus is on its line.
        QWidget *focus = dialog->focusWidget();
        // For other boxes the parent is no spin box, the cast gives null and focus stays as it is,
        // so one comparison of object names serves every row.
        if (qobject_cast<QSpinBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        QCOMPARE(focus->objectName(), box);
        dialogButton(dialog, "cmdCancel")->click();
    }

    // The plan set in the dialog is kept with the names, in words a person reads, read back
    // across a restart and shown again; Cancel after changes keeps none of them.
    void planKeptAcrossARestart()
    {
        runPairing("4");
        CompetitorsDialog *dialog = openDialog();
        tournamentBox(dialog)->setText(QStringLiteral("Spring Open"));
        namesBox(dialog)->setPlainText(QStringLiteral("Ann\nBob\nCy"));
        // Each value set from here on differs from a new tournament's plan, so a setting that was
        // not kept would show up as its default after the restart.
        setPlanBox(dialog, "cboTable", "As listed");
        setPlanBox(dialog, "spnCycles", "2");
        // Typed loosely on purpose: the blanks around the date are dropped and "9:30" comes back
        // as "09:30" in both the file and the box.
        setPlanBox(dialog, "txtFirstDate", " 2027-04-03 ");
        setPlanBox(dialog, "txtStartTime", "9:30");
        setPlanBox(dialog, "spnDaysBetween", "2");
        setPlanBox(dialog, "txtRoundDates", "\n2027-04-06\n\n2027-04-20\n\n");
        setPlanBox(dialog, "txtVenue", "Club house");
        dialogButton(dialog, "cmdOK")->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(m_messages.informed.isEmpty());
        // The whole file is compared byte by byte, so a change in wording, order or number format
        // fails here. Rounds without a date of their own get no line; points and tie-breaks are
        // written with their defaults, although nothing was set for them in the dialog.
        const QByteArray kept = "Round Robin tournament\n"
                                "Tournament: Spring Open\n"
                                "Pairing table: As listed\n"
                                "Cycles: 2\n"
                                "First round: 2027-04-03\n"
                                "Start time: 09:30\n"
                                "Days between rounds: 2\n"
                                "Round 2: 2027-04-06\n"
                                "Round 4: 2027-04-20\n"
                                "Venue: Club house\n"
                                "Points for a win: 1\n"
                                "Points for a draw: 0.5\n"
                                "Tie-breaks: direct encounter, Sonneborn-Berger, wins, Koya\n"
                                "Names:\n"
                                "Ann\nBob\nCy\n";
        QCOMPARE(bytesOf(namesFile()), kept);

        TournamentPlan plan;
        plan.table = PairingTable::asListed;
        plan.cycles = 2;
        plan.firstDate = QDate(2027, 4, 3);
        plan.startTime = QTime(9, 30);
        plan.daysBetween = 2;
        // Entry n - 1 belongs to round n, and a null QDate marks a round with no date of its own.
        // The vector ends at the last date given, so it has four entries.
        plan.roundDates = {QDate(), QDate(2027, 4, 6), QDate(), QDate(2027, 4, 20)};
        plan.venue = QStringLiteral("Club house");
        restartProgram();
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QVERIFY(m_program->competitors().plan() == plan);
        QCOMPARE(m_program->competitors().names(),
                 CompetitorNames("Spring Open", {"Ann", "Bob", "Cy"}));

        dialog = openDialog();
        QCOMPARE(control<QComboBox>(dialog, "cboTable")->currentText(),
                 QStringLiteral("As listed"));
        QCOMPARE(control<QSpinBox>(dialog, "spnCycles")->value(), 2);
        QCOMPARE(control<QLineEdit>(dialog, "txtFirstDate")->text(), QStringLiteral("2027-04-03"));
        QCOMPARE(control<QLineEdit>(dialog, "txtStartTime")->text(), QStringLiteral("09:30"));
        QCOMPARE(control<QSpinBox>(dialog, "spnDaysBetween")->value(), 2);
        // Shown again, the empty lines before a date remain, since they say which round it is for;
        // those at the end are gone.
        QCOMPARE(control<QPlainTextEdit>(dialog, "txtRoundDates")->toPlainText(),
                 QStringLiteral("\n2027-04-06\n\n2027-04-20"));
        QCOMPARE(control<QLineEdit>(dialog, "txtVenue")->text(), QStringLiteral("Club house"));
        // Four boxes are changed before Cancel, so an unchanged plan and file show that edits stay
        // in the dialog until OK.
        setPlanBox(dialog, "cboTable", "FIDE Berger tables");
        setPlanBox(dialog, "spnCycles", "1");
        setPlanBox(dialog, "txtFirstDate", "");
        setPlanBox(dialog, "txtVenue", "Elsewhere");
        dialogButton(dialog, "cmdCancel")->click();
        QVERIFY(m_program->competitors().plan() == plan);
        QCOMPARE(bytesOf(namesFile()), kept);
    }

    // keepPlan keeps a changed plan beside the names as they are, points and tie-breaks too.
    void keepPlanKeepsTheNames()
    {
        runPairing("4");
        enterNames("Open", "Ann\nBob");
        // A copy is changed and handed back whole, so everything not touched here goes back as it
        // was kept.
        TournamentPlan plan = m_program->competitors().plan();
        // Points and tie-breaks have no box in the dialog, so they are set on the plan directly.
        // The league points are the 3 for a win and 1 for a draw looked for in the file below.
        plan.points = GamePoints::league();
        plan.tieBreaks = {TieBreak::wins};
        QVERIFY(m_program->competitors().keepPlan(plan));
        QVERIFY(m_messages.informed.isEmpty());
        restartProgram();
        QVERIFY(m_program->competitors().plan() == plan);
        QCOMPARE(m_program->competitors().names(), CompetitorNames("Open", {"Ann", "Bob"}));
        QVERIFY(bytesOf(namesFile())
                    .contains("Points for a win: 3\nPoints for a draw: 1\n"
                              "Tie-breaks: wins\nNames:\nAnn\nBob\n"));
    }

    // What is no date, no time, dates out of order or a venue too long: a message that names
    // the box, the dialog stays, and nothing is kept.
    void badPlanInput_data()
    {
        // Each row types one bad value into one box. The rows about order count on badPlanInput
        // having kept 2027-04-03 as the first date, with the default of 7 days between rounds.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        // The shape is right but February has no 30th, so the calendar is checked as well as the
        // form; the next row has a real day in the wrong shape.
        QTest::newRow("a first date that is none")
            << "txtFirstDate"
            << "2027-02-30"
            << "The first round's date \"2027-02-30\" is not a date such as 2027-04-03.";
        QTest::newRow("a first date in another shape")
            << "txtFirstDate"
            << "3.4.2027"
            << "The first round's date \"3.4.2027\" is not a date such as 2027-04-03.";
        QTest::newRow("a time that is none")
            << "txtStartTime"
            << "24:00"
            << "The start time \"24:00\" is not a time such as 18:30.";
        QTest::newRow("a round's date that is none")
            << "txtRoundDates"
            << "\n\nnext Friday"
            << "The date of round 3, \"next Friday\", is not a date such as 2027-04-03.";
        QTest::newRow("a round dated before the first")
            << "txtRoundDates"
            << "\n2027-04-02"
            << "The date of round 2 is before the first round's.";
        QTest::newRow("a round dated before the one it follows")
            << "txtRoundDates"
            << "\n\n2027-05-01\n2027-04-30"
            << "The date of round 4 is before that of round 3.";
        // Round 3 has no date of its own and is counted on from the first: 3 April, then 10 April,
        // then 17 April. The 16 April given for round 4 is a day earlier, so it is refused.
        QTest::newRow("a round dated before one counted on")
            << "txtRoundDates"
            << "\n\n\n2027-04-16"
            << "The date of round 4 is before that of round 3.";
        // The limit is the longest schedule there can be: 6550 competitors play 6549 rounds, and
        // two cycles make 13098. Each line repeats the first round's own date, which is not before
        // any other, so the count is the reason for the refusal.
        QTest::newRow("more dates than any schedule has rounds")
            << "txtRoundDates" << QStringLiteral("2027-04-03\n").repeated(13099)
            << "The round dates list 13099 rounds; a schedule has at most 13098.";
        QTest::newRow("a venue too long")
            << "txtVenue" << QString(101, u'v') << "The venue is longer than 100 characters.";
    }
    void badPlanInput()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        runPairing("4");
        CompetitorsDialog *dialog = openDialog();
        // A first, valid OK gives the test something to lose: three names, a first date and a
        // file. Without it, an unchanged state could not be told from an empty one.
        namesBox(dialog)->setPlainText(QStringLiteral("Ann\nBob\nCy"));
        setPlanBox(dialog, "txtFirstDate", "2027-04-03");
        dialogButton(dialog, "cmdOK")->click();
        const QByteArray before = bytesOf(namesFile());
        const TournamentPlan planBefore = m_program->competitors().plan();

        dialog = openDialog();
        // Five good names go in with the bad value. Had they been taken, the count would be 5 and
        // the schedule for 6 would have 5 rounds, not the 3 checked below.
        namesBox(dialog)->setPlainText(QStringLiteral("Ann\nBob\nCy\nDan\nEve"));
        setPlanBox(dialog, box, typed);
        m_messages.clear();
        dialogButton(dialog, "cmdOK")->click();
        // The whole list is compared, so a second message would fail as well.
        QCOMPARE(m_messages.informed, QStringList{refusal});
        QVERIFY(dialog->isVisible());
        QCOMPARE(bytesOf(namesFile()), before);
        QVERIFY(m_program->competitors().plan() == planBefore);
        QCOMPARE(m_program->competitors().names().count(), 3);
        QCOMPARE(pairing().roundLines().lineCount(), 3);
        dialogButton(dialog, "cmdCancel")->click();
    }

    // A names file written before the plan was kept reads with the default plan; one whose
    // setting is damaged is reported at the start by its path and line, the start goes on
    // without names, and the file stays until the user keeps other names.
    void keptFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("written before the plan")
            << QByteArray("Round Robin competitors\nOpen\nAnn\nBob\n") << "";
        QTest::newRow("a damaged setting")
            << QByteArray("Round Robin tournament\nTournament: Open\nCycles: 3\nNames:\nAnn\n")
            << "line 3 is not a setting of the tournament as this program keeps it";
    }
    void keptFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        // The file is put in place behind the running program's back; the restart is what makes
        // the program read it.
        QVERIFY(writeFile(namesFile(), bytes));
        restartProgram();
        // Holds for both rows: a damaged file gives the default plan as a whole, not the settings
        // that could be read before the bad line.
        QVERIFY(m_program->competitors().plan() == TournamentPlan());
        if (problem.isEmpty()) {
            QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
            QCOMPARE(m_program->competitors().names(), CompetitorNames("Open", {"Ann", "Bob"}));
            return;
        }
        QCOMPARE(m_messages.informed.size(), 1);
        QVERIFY2(m_messages.informed.first().contains(namesFile()) &&
                     m_messages.informed.first().contains(problem),
                 qPrintable(m_messages.informed.first()));
        QVERIFY(m_program->competitors().names().isEmpty());
        // The start only reports the damage; the file keeps its bytes, so the user can still mend
        // it by hand.
        QCOMPARE(bytesOf(namesFile()), bytes);
    }

    // Results typed for the schedule before: OK with another count, table or cycles asks
    // first. No is Cancel: nothing kept, the dialog stays, the results as they were; Yes keeps
    // them aside under a name of their own and keeps the new settings. A change that leaves
    // the schedule as it was asks nothing.
    void resultsOfTheScheduleBefore_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asks");
        // What the settings kept are a schedule of.
        QTest::addColumn<ResultsSchedule>("schedule");
        // The members are the table, the count of names and the cycles. The count is that of the
        // names, 9, and not the 10 it is raised to for pairing.
        const ResultsSchedule before{PairingTable::fideBerger, 9, 1};
        // Nine and ten names are both paired as ten, yet they are different schedules for the
        // results: number 10 is a bye in one and a competitor in the other.
        const ResultsSchedule tenNames{PairingTable::fideBerger, 10, 1};
        const ResultsSchedule listed{PairingTable::asListed, 9, 1};
        const ResultsSchedule twoCycles{PairingTable::fideBerger, 9, 2};
        QTest::newRow("another count, No") << "txtNames" << numbered(10) << false << true << before;
        QTest::newRow("another count, Yes")
            << "txtNames" << numbered(10) << true << true << tenNames;
        QTest::newRow("another table, No") << "cboTable"
                                           << "As listed" << false << true << before;
        QTest::newRow("another table, Yes") << "cboTable"
                                            << "As listed" << true << true << listed;
        QTest::newRow("two cycles, No") << "spnCycles"
                                        << "2" << false << true << before;
        QTest::newRow("two cycles, Yes") << "spnCycles"
                                         << "2" << true << true << twoCycles;
        // The venue is no part of a schedule, so nothing is asked and the queued answer stays
        // unused. The value true only sends this row down the path on which the dialog closes.
        QTest::newRow("the venue alone") << "txtVenue"
                                         << "Hall" << true << false << before;
    }
    void resultsOfTheScheduleBefore()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(bool, yes);
        QFETCH(bool, asks);
        QFETCH(ResultsSchedule, schedule);
        // Must stay equal to the schedule of the same name in the data function, since the results
        // are typed for it and the No rows expect it.
        const ResultsSchedule before{PairingTable::fideBerger, 9, 1};
        runPairing("4");
        enterNames("Open", numbered(9));
        QVERIFY(typeResults(before, 12));
        // The state before OK is read into memory in full, so the No rows can show that names,
        // plan and results are all unchanged, and the Yes rows that the results moved without
        // loss.
        const QString resultsPath = m_folder->filePath(ResultsFile::fileName());
        const QString keptAside = m_folder->filePath("results kept 1.dat");
        const QByteArray results = bytesOf(resultsPath);
        const QByteArray names = bytesOf(namesFile());
        const TournamentPlan plan = m_program->competitors().plan();

        CompetitorsDialog *dialog = openDialog();
        if (box == QLatin1String("txtNames"))
            namesBox(dialog)->setPlainText(value);
        else
            setPlanBox(dialog, box, value);
        m_messages.clear();
        // Queued before the click, because the question comes up and has to be answered while OK
        // is being handled.
        m_messages.answers.enqueue(yes);
        dialogButton(dialog, "cmdOK")->click();
        QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
        QCOMPARE(m_messages.asked,
                 asks ? QStringList{"12 results were typed for this schedule. Keep them aside and "
                                    "start a new one?"}
                      : QStringList());
        if (!yes) {
            QVERIFY(dialog->isVisible());
            QCOMPARE(bytesOf(namesFile()), names);
            QVERIFY(m_program->competitors().plan() == plan);
            QCOMPARE(m_program->competitors().names().count(), 9);
            QCOMPARE(bytesOf(resultsPath), results);
            QVERIFY(!QFileInfo::exists(keptAside));
            dialogButton(dialog, "cmdCancel")->click();
            return;
        }
        QVERIFY(!dialog->isVisible());
        // True for the venue row as well, since the venue is a line of the names file.
        QVERIFY(bytesOf(namesFile()) != names);
        const TournamentPlan &kept = m_program->competitors().plan();
        // The schedule is put together again from what the program kept and compared with the
        // row's, so the one setting that changed and the two that did not are checked together.
        QCOMPARE(
            (ResultsSchedule{kept.table, m_program->competitors().names().count(), kept.cycles}),
            schedule);
        // Nothing was asked, so the results must still be in their own file, with none set aside.
        if (!asks) {
            QCOMPARE(bytesOf(resultsPath), results);
            QVERIFY(!QFileInfo::exists(keptAside));
            return;
        }
        QCOMPARE(bytesOf(keptAside), results);
        // Opened for the new schedule, the results file must start empty: typeResults had put a
        // draw on round 1, board 1, and that game now has no result.
        ResultsFile reopened(m_folder->path());
        QCOMPARE(reopened.open(schedule), ResultsFile::Opening::opened);
        QCOMPARE(reopened.results().result(1, 1), GameResult::none);
    }

    // Nine names and OK: the names kept and the pairing window pairs 9, raised to 10, as if
    // typed; both lists hold the schedule of 10.
    void okPairsTheCount()
    {
        // Four competitors first, so the lists hold 3 rounds and the 9 found below can only come
        // from OK.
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
        // The spy is connected after runPairing, so the reset of that run is not counted; a reset
        // counted later means the list was built again.
        QSignalSpy resets(&pairing().roundLines(), &QAbstractItemModel::modelReset);
        enterNames("", numbered(10));
        // Nine names are raised to the ten already paired, so this too leaves the list alone,
        // while the names kept change from ten to nine.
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
        // One name over the limit. The summary says so while the text is being edited, before OK
        // refuses it with a message of its own.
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
        // The file still ends with the last of the three names kept before, so the refused list
        // was not written.
        QVERIFY(bytesOf(namesFile()).endsWith("Player 3\n"));
        dialogButton(dialog, "cmdCancel")->click();
    }

    // A name or a title of the longest is kept and read back after a restart; one past the
    // limit is refused on OK by a message that names its line, also said under the box, and
    // the dialog stays with nothing changed.
    void nameLimit_data()
    {
        // A combining accent: it joins the letter before it instead of standing as a letter, so
        // repeating it piles marks on one letter.
        const QString acute(QChar(0x0301));
        const QString longest(100, u'n');
        QTest::addColumn<QString>("tournament");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        // Both limits are met exactly. The name has 100 characters once the blanks around it are
        // dropped, and the Z carries the 4 marks allowed.
        QTest::newRow("the longest name and title")
            << longest << "Ann\n  " + longest + "  \nZ" + acute.repeated(4) << "";
        QTest::newRow("a name one character too long")
            << ""
            << "Ann\n\nBob\n" + longest + u'n'
            << "The name on line 4 is longer than 100 characters.";
        QTest::newRow("a name of 10,300 characters")
            << "" << QString(10300, u'x') << "The name on line 1 is longer than 100 characters.";
        // This line is also far more than 100 characters long, yet the refusal is about the marks
        // and not the length.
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
            // The expected names go through the same parse as the box's text, so the blanks around
            // the long name are already gone from what is compared.
            const CompetitorNames kept(tournament, CompetitorList::parse(typed));
            QCOMPARE(m_program->competitors().names(), kept);
            restartProgram();
            QVERIFY2(m_messages.informed.isEmpty(), qPrintable(m_messages.informed.join(u'\n')));
            QCOMPARE(m_program->competitors().names(), kept);
            return;
        }
        QCOMPARE(m_messages.informed, QStringList{refusal});
        // The line under the box repeats the message word for word, for the title as well as for
        // the names.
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
        // A fixed seed makes the draws repeatable. With twelve names the test relies on this seed
        // giving an order other than the one typed, and a second order other than the first.
        m_program->competitors().setLots(QRandomGenerator(11));
        CompetitorsDialog *dialog = openDialog();
        const QString before = namesBox(dialog)->toPlainText();
        dialogButton(dialog, "cmdDrawLots")->click();
        const QString first = namesBox(dialog)->toPlainText();
        dialogButton(dialog, "cmdDrawLots")->click();
        const QString second = namesBox(dialog)->toPlainText();
        QVERIFY(first != before);
        QVERIFY(second != first);
        // Both lists are sorted before comparing, so the order drops out and a lost or doubled
        // name would show.
        QStringList drawn = first.split(u'\n');
        std::sort(drawn.begin(), drawn.end());
        QStringList all = before.split(u'\n');
        std::sort(all.begin(), all.end());
        QCOMPARE(drawn, all);
        dialogButton(dialog, "cmdCancel")->click();
        QCOMPARE(m_program->competitors().names().names().join(u'\n'), before);

        // The two presses above moved the generator on, so it is seeded again. With the same seed
        // and, after Cancel, the same order to start from, the first draw must come out as before.
        m_program->competitors().setLots(QRandomGenerator(11));
        dialog = openDialog();
        dialogButton(dialog, "cmdDrawLots")->click();
        QCOMPARE(namesBox(dialog)->toPlainText(), first);
        dialogButton(dialog, "cmdOK")->click();
        // With OK the drawn order becomes the order of the names kept, and with it each
        // competitor's number.
        QCOMPARE(m_program->competitors().names().names().join(u'\n'), first);
    }

    // Kept across a restart; emptied and OK, forgotten, file and all.
    void keptAndForgotten()
    {
        runPairing("4");
        // Letters outside ASCII must survive the file, and the line break at the end must not add
        // an empty third name.
        enterNames("Spring Open", "Zoë Müller\nAnn Smith\n");
        restartProgram();
        QCOMPARE(m_program->competitors().names(),
                 CompetitorNames("Spring Open", {"Zoë Müller", "Ann Smith"}));
        QVERIFY(m_messages.informed.isEmpty());
        runPairing("2");
        CompetitorsDialog *dialog = openDialog();
        QCOMPARE(tournamentBox(dialog)->text(), QStringLiteral("Spring Open"));
        QCOMPARE(namesBox(dialog)->toPlainText(), QStringLiteral("Zoë Müller\nAnn Smith"));
        // The dialog opened above is still up, and enterNames gets that same one. A line of blanks
        // is no name, so with an empty title there is nothing to keep and the file is removed
        // instead of written empty.
        enterNames("", "  \n");
        QVERIFY(!QFileInfo::exists(namesFile()));
        restartProgram();
        QVERIFY(m_program->competitors().names().isEmpty());
    }

    // A kept file that cannot be read is reported by its path at the start, which goes on
    // without names; the file stays until the user keeps other names.
    void unreadableFileIsReported()
    {
        // The first line is neither of the headings a kept file can have, so nothing in it is
        // taken for a name.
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
        // Drops the report made at the start, so the check after OK sees only what OK itself says.
        m_messages.clear();
        enterNames("Open", "Ann\nBob");
        QVERIFY(m_messages.informed.isEmpty());
        // The file had the older heading; once replaced it has the newer one, with the settings
        // between title and names.
        QVERIFY(bytesOf(namesFile()).startsWith("Round Robin tournament\nTournament: Open\n"));
        QVERIFY(bytesOf(namesFile()).endsWith("\nNames:\nAnn\nBob\n"));
        enterNames("", "");
        QVERIFY(!QFileInfo::exists(namesFile()));
    }

    // With names, the printout and "Save as CSV…" carry them; the lists, Copy, the text file
    // and the store stay exactly as without.
    void namesInWhatIsHandedOut()
    {
        runPairing("4");
        // The names are chosen for the exports: one has a comma, which CSV must quote, and one
        // begins with '=', which a spreadsheet would read as a formula. Three names also make
        // number 4 a bye.
        enterNames("Club night", "Ann Smith\nBob, Jones\n=Cy");
        // The list still shows numbers, with the bye as an ordinary 4. In the exports, 1-4 becomes
        // Ann Smith's bye and 2-3 the only board of the round.
        QCOMPARE(window().combinations().line(0), QStringLiteral("Round (1) 1-4 2-3 "));

        trigger("draw", "saveAsCsvAction");
        QCOMPARE(m_saveDialog.requests.size(), 1);
        QCOMPARE(m_saveDialog.requests[0].title, QStringLiteral("Save as CSV"));
        // The file is named after the tournament.
        QCOMPARE(m_saveDialog.requests[0].suggestedPath, m_folder->filePath("Club night.csv"));
        QCOMPARE(m_saveDialog.requests[0].suffix, QStringLiteral("csv"));
        // The pairing 2-3 comes first as board 1, and the bye follows with no board number and no
        // number for the opponent. The comma puts Bob's name in quotes, '=Cy' gets an apostrophe
        // in front so that it stays text, and lines end in CR LF.
        QVERIFY(bytesOf(m_folder->filePath("Club night.csv"))
                    .startsWith("Round,Board,White,White name,Black,Black name\r\n"
                                "1,1,2,\"Bob, Jones\",3,'=Cy\r\n1,,1,Ann Smith,,bye\r\n"));

        QListView *view = list("pairing");
        view->setCurrentIndex(view->model()->index(0, 0));
        // Cleared first, so the text found afterwards must come from this Copy.
        QApplication::clipboard()->clear();
        trigger("pairing", "copyAction");
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Round (1) 1-4 2-3 "));

        // The PDF checks stand last, so on a machine without the tool the test has already checked
        // the lists, the CSV and Copy before it is skipped.
        SKIP_WITHOUT_PDFTOTEXT();
        trigger("pairing", "printAction");
        QString problem;
        const QList<PdfPage> pages = readPdfWords(m_printDialog.outputFile, &problem);
        QVERIFY2(!pages.isEmpty(), qPrintable(problem));
        QCOMPARE(pages.first().lines().value(0), QStringLiteral("Club night"));
        // The bye is no competitor on a board.
        QVERIFY(!pages.first().holds(QStringLiteral("bye")));
        // On paper the name is printed as typed, without the apostrophe the CSV adds.
        QVERIFY(pages.first().holds(QStringLiteral("2 Bob, Jones 3 =Cy")));
    }

    // The text file and the store, byte for byte, as a copy of the program without names
    // makes them.
    void textFileAndStoreUnchanged()
    {
        // One set of steps for both runs, so that the names are the only difference between them.
        const auto make = [this] {
            runPairing("10");
            box("txtBrisiSystem")->setText("10");
            press("cmdKreirajSystem");
            press("cmdSnimiTekst");
        };
        make();
        // The file and the rows are read into memory before the program stops, as the second run
        // is compared with these copies.
        const QByteArray plainText = bytesOf(m_folder->filePath("Berger10.txt"));
        const QList<StoredRecord> plainRows =
            StoreLook(storePath(), StoreLook::Opening::ReadOnly).table();
        stopProgram();

        startProgram();
        // Names "Zoë 1" to "Zoë 10" and a title, in place before the text file and the store are
        // made. The count is the 10 that make pairs, so the schedule is the same in both runs.
        enterNames("Spring Open", numbered(10).replace("Player", "Zoë"));
        make();
        QCOMPARE(bytesOf(m_folder->filePath("Berger10.txt")), plainText);
        QCOMPARE(StoreLook(storePath(), StoreLook::Opening::ReadOnly).table(), plainRows);
        // The program is released before the store is read as raw bytes, so they are taken from a
        // file it no longer works on.
        m_program.reset();
        const QByteArray store = bytesOf(storePath());
        // An absent or empty file would pass the two checks that follow, so it is ruled out first.
        QVERIFY(!store.isEmpty());
        QVERIFY(!store.contains(QStringLiteral("Zoë").toUtf8()));
        QVERIFY(!store.contains("Spring Open"));
    }
};

// Writes a main that makes a QApplication and runs each private slot as a test. The include after
// it brings in the meta-object code, needed because the class with Q_OBJECT is declared in a
// source file and not in a header.
QTEST_MAIN(TestCompetitors)
#include "tst_competitors.moc"
