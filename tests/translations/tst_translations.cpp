#include "app/program.h"
#include "app/qtprintdialog.h"
#include "core/competitorlist.h"
#include "pdfwords.h"
#include "programtest.h"
#include "translations/programtranslations.h"
#include "windows/aboutprogram.h"
#include "windows/competitorsdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QListView>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <map>
#include <memory>
#include <set>

namespace {

// The texts of a window and everything in it a user or a screen reader meets: its title, the
// captions of its controls, their names and tooltips, and the commands of its menus, each under
// a key that finds the same text again in the same window built in another language.
using WindowTexts = std::map<QString, QString>;

void addTexts(QWidget *window, WindowTexts *texts)
{
    QList<QObject *> objects{window};
    for (QObject *child : window->findChildren<QObject *>())
        objects << child;
    std::map<QString, int> seen;
    for (QObject *object : objects) {
        const QString base = window->objectName() + u'/' +
                             QLatin1String(object->metaObject()->className()) + u'/' +
                             object->objectName();
        const QString key = base + u'#' + QString::number(seen[base]++);
        const auto add = [&](const char *what, const QString &text) {
            if (!text.isEmpty())
                texts->emplace(key + u'.' + QLatin1String(what), text);
        };
        if (auto *action = qobject_cast<QAction *>(object)) {
            add("text", action->text());
            continue;
        }
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget)
            continue;
        if (widget->isWindow())
            add("title", widget->windowTitle());
        add("accessibleName", widget->accessibleName());
        add("accessibleDescription", widget->accessibleDescription());
        add("toolTip", widget->toolTip());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add("caption", button->text());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add("caption", label->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add("caption", group->title());
    }
}

// The words of the document, letters only: numbers and names are no language's.
std::set<QString> wordsOf(const QList<PdfPage> &pages)
{
    static const QRegularExpression letters(QStringLiteral("\\p{L}{2,}"));
    std::set<QString> words;
    for (const PdfPage &page : pages)
        for (const PdfWord &word : page.words)
            for (auto it = letters.globalMatch(word.text); it.hasNext();)
                words.insert(it.next().captured());
    return words;
}

// The competitors' names, which are no language's.
const QStringList names{"Ann", "Bob", "Carla", "Dan", "Eve", "Fay", "Gus", "Hal", "Ida"};

// The captions of the two windows' controls and their titles (without the blanks that centre
// them), the same in every language.
const QStringList fixedTexts{
    QStringLiteral("Round Robin"),
    QStringLiteral("Entering combinations for the berger system of drawing"),
    QStringLiteral("Create Pairings"),
    QStringLiteral("Calculate"),
    QStringLiteral("Prepiši"),
    QStringLiteral("Izdvoji"),
    QStringLiteral("Exit"),
    QStringLiteral("Preview"),
    QStringLiteral("round :"),
    QStringLiteral("system :"),
    QStringLiteral("show all"),
    QStringLiteral("Create and save"),
    QStringLiteral("Make and save to database"),
    QStringLiteral("Save text"),
    QStringLiteral("Delete All"),
    QStringLiteral("Delete"),
    QStringLiteral("-"),
    QStringLiteral("+"),
    QStringLiteral("|<"),
    QStringLiteral("<"),
    QStringLiteral(">"),
    QStringLiteral(">|"),
};

} // namespace

// The program in German and in Croatian: every window, dialog, message and printed word in
// the language, but the windows' own captions, names and numbers; the language taken from the
// user's locale, and without a translation every text as written.
class TestTranslations : public ProgramTest
{
    Q_OBJECT

private:
    void trigger(const char *list, const char *action)
    {
        roundList(list)->findChild<QAction *>(QLatin1String(action))->trigger();
    }

    // What the program shows and says in one language (none: as written) in a fresh folder:
    // its windows with a schedule of 10, the Competitors dialog, then nine names given, the about
    // box, the save dialog's title and filter, the messages of a few refusals and failures, and the
    // words of the printout.
    struct Seen
    {
        WindowTexts texts;
        QStringList messages;
        QString about;
        QString saveTitle;
        QString saveFilter;
        std::set<QString> printedWords;
        QStringList shortcuts;
    };
    Seen seenIn(const QString &language)
    {
        std::unique_ptr<ProgramTranslations> translations;
        if (!language.isEmpty())
            translations = std::make_unique<ProgramTranslations>(QLocale(language));
        Seen seen;
        startProgram();
        runPairing(QStringLiteral("10"));
        trigger("pairing", "competitorsAction");
        CompetitorsDialog *dialog = m_program->competitors().dialog();
        if (!dialog)
            return seen;
        addTexts(&pairing(), &seen.texts);
        addTexts(&window(), &seen.texts);
        addTexts(dialog, &seen.texts);
        for (const char *list : {"pairing", "draw"})
            for (const QAction *action : roundList(list)->findChildren<QAction *>())
                seen.shortcuts << action->shortcut().toString(QKeySequence::PortableText);
        // Nine names: a schedule of ten, whose number ten is the bye.
        dialog->findChild<QPlainTextEdit *>("txtNames")->setPlainText(names.join(u'\n'));
        dialog->findChild<QPushButton *>("cmdOK")->click();
        seen.about = AboutProgram::text();

        trigger("pairing", "printAction");
        QString problem;
        seen.printedWords = wordsOf(readPdfWords(m_printDialog.outputFile, &problem));

        runPairing(QStringLiteral("ten"));
        box("txtBrisiSystem")->clear();
        press("cmdKreirajSystem");
        box("txtBrisiSystem")->setText(QStringLiteral("8"));
        press("cmdIzbrisiSystem");
        QDir(m_folder->path()).mkdir(QStringLiteral("Berger10.pdf"));
        trigger("pairing", "saveAsPdfAction");
        if (!m_saveDialog.requests.isEmpty()) {
            seen.saveTitle = m_saveDialog.requests.constFirst().title;
            seen.saveFilter = m_saveDialog.requests.constFirst().filter;
        }
        seen.messages = m_messages.informed;
        stopProgram();
        return seen;
    }

    // The program's help as the real program prints it in the environment given.
    static QString helpIn(const QStringList &environment)
    {
        QProcess program;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            variables.remove(QLatin1String(name));
        for (const QString &setting : environment)
            variables.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        program.setProcessEnvironment(variables);
        program.start(QStringLiteral(ROUNDROBIN_PROGRAM), {QStringLiteral("--help")});
        if (!program.waitForFinished(30000))
            return QStringLiteral("(did not end)");
        return QString::fromUtf8(program.readAllStandardOutput());
    }

private slots:
    // Every text of the windows, the dialog and the messages differs from the English one, but
    // the windows' own captions; the printout holds none of the English printout's words.
    void everythingTranslated_data()
    {
        QTest::addColumn<QString>("language");
        // Words the language writes as English does.
        QTest::addColumn<QStringList>("shared");
        // Words the printout must show.
        QTest::addColumn<QStringList>("printed");
        // The bye sits out on no board: a schedule of ten for nine names has none.
        QTest::newRow("German") << "de" << QStringList{"OK", "in"}
                                << QStringList{"Brett",        "Weiß",  "Schwarz", "Runde",
                                               "Kreuztabelle", "Seite", "von"};
        QTest::newRow("Croatian") << "hr" << QStringList{}
                                  << QStringList{"Ploča",  "Bijeli",  "Crni",     "kolo",
                                                 "Križna", "tablica", "stranica", "od"};
    }
    void everythingTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, shared);
        QFETCH(QStringList, printed);
        SKIP_WITHOUT_PDFTOTEXT();
        const Seen english = seenIn(QString());
        const Seen translated = seenIn(language);

        QVERIFY(english.texts.size() > 40);
        QCOMPARE(translated.texts.size(), english.texts.size());
        QStringList untranslated;
        for (const auto &[key, text] : english.texts) {
            const bool fixed = fixedTexts.contains(text.trimmed()) || shared.contains(text);
            const auto found = translated.texts.find(key);
            if (found == translated.texts.end())
                untranslated << key + QLatin1String(": missing");
            else if ((found->second == text) != fixed)
                untranslated << key + QLatin1String(": ") + found->second;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));

        // The keys stay the same keys, whatever the language calls them.
        QCOMPARE(translated.shortcuts, english.shortcuts);
        QVERIFY(english.shortcuts.contains(QStringLiteral("Ctrl+Shift+S")));

        QCOMPARE(translated.messages.size(), english.messages.size());
        QCOMPARE(english.messages.size(), 4);
        for (qsizetype index = 0; index < english.messages.size(); ++index) {
            const QString first = english.messages[index].section(u' ', 0, 2);
            QVERIFY2(!translated.messages[index].contains(first),
                     qPrintable(translated.messages[index]));
        }
        QVERIFY(translated.about.contains(QStringLiteral("Round Robin ")));
        QVERIFY(!translated.about.contains(QStringLiteral("Free software")));
        QVERIFY(translated.saveTitle != english.saveTitle && !translated.saveTitle.isEmpty());
        QVERIFY(translated.saveFilter.endsWith(QStringLiteral("(*.pdf)")));
        QVERIFY(translated.saveFilter != english.saveFilter);

        QVERIFY(english.printedWords.count(QStringLiteral("Board")));
        QStringList englishLeft;
        for (const QString &word : english.printedWords)
            if (translated.printedWords.count(word) && !shared.contains(word) &&
                !names.contains(word))
                englishLeft << word;
        QVERIFY2(englishLeft.isEmpty(), qPrintable(englishLeft.join(u' ')));
        for (const QString &word : printed)
            QVERIFY2(translated.printedWords.count(word), qPrintable(word));
    }

    // A count takes the form its language gives it: German one for 1 and one for the rest,
    // Croatian one for 1, 21, 31 …, one for 2 to 4, 22 to 24 …, and one for the rest.
    void countedForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("names");
        QTest::newRow("as written, 1") << "" << 1 << "1 name";
        QTest::newRow("as written, 21") << "" << 21 << "21 names";
        QTest::newRow("German, 1") << "de" << 1 << "1 Name";
        QTest::newRow("German, 2") << "de" << 2 << "2 Namen";
        QTest::newRow("German, 21") << "de" << 21 << "21 Namen";
        QTest::newRow("Croatian, 1") << "hr" << 1 << "1 ime";
        QTest::newRow("Croatian, 3") << "hr" << 3 << "3 imena";
        QTest::newRow("Croatian, 11") << "hr" << 11 << "11 imena";
        QTest::newRow("Croatian, 21") << "hr" << 21 << "21 ime";
        QTest::newRow("Croatian, 24") << "hr" << 24 << "24 imena";
        QTest::newRow("Croatian, 25") << "hr" << 25 << "25 imena";
    }
    void countedForms()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, names);
        std::unique_ptr<ProgramTranslations> translations;
        if (!language.isEmpty())
            translations = std::make_unique<ProgramTranslations>(QLocale(language));
        QCOMPARE(CompetitorList::summary(count).section(u':', 0, 0), names);
    }

    // Qt's own preview in the language: its Print and Page setup still answer the keys the
    // program gives them, with Qt's translations installed and without them (then the
    // program's translation gives the texts of the preview it looks up).
    void previewKeysInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withQt");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("pageSetup");
        QTest::newRow("German") << "de" << true << "Drucken"
                                << "Seite einrichten";
        QTest::newRow("Croatian") << "hr" << true << "Ispiši"
                                  << "Postavke stranice";
        QTest::newRow("German, no Qt") << "de" << false << "Drucken"
                                       << "Seite einrichten";
        QTest::newRow("Croatian, no Qt") << "hr" << false << "Ispiši"
                                         << "Postavke stranice";
    }
    void previewKeysInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, withQt);
        QFETCH(QString, print);
        QFETCH(QString, pageSetup);
        std::unique_ptr<ProgramTranslations> translations;
        QTranslator programOnly;
        if (withQt) {
            if (!QFile::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                   .filePath(QStringLiteral("qtbase_%1.qm").arg(language))))
                QSKIP("Qt's translations (Debian's qt6-translations-l10n) are not installed");
            translations = std::make_unique<ProgramTranslations>(QLocale(language));
        } else {
            QVERIFY(
                programOnly.load(QStringLiteral(":/translations/roundrobin_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&programOnly);
        }
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        QStringList answering;
        QTimer::singleShot(0, this, [&] {
            QWidget *preview = QApplication::activeModalWidget();
            QVERIFY(preview);
            for (const QKeySequence &keys :
                 {QKeySequence(QKeySequence::Print), QKeySequence(QStringLiteral("Ctrl+Shift+P"))})
                for (const QAction *action : preview->findChildren<QAction *>())
                    if (action->shortcut() == keys && action->isEnabled())
                        answering << action->text();
            preview->close();
        });
        QtPrintDialog().preview(
            printer, [](QPrinter &) {}, nullptr);
        QCOMPARE(answering, (QStringList{print, pageSetup}));
    }

    // The program takes its language from the user's locale, as gettext's programs do; for a
    // language it has no translation for, and for the C locale, it speaks as written.
    void languageFromLocale_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("LANGUAGE=de")
            << QStringList{"LANGUAGE=de", "LANG=C"} << "Aufruf: roundrobin [--help | --version]";
        QTest::newRow("LANGUAGE=hr")
            << QStringList{"LANGUAGE=hr"} << "Uporaba: roundrobin [--help | --version]";
        QTest::newRow("LANGUAGE list")
            << QStringList{"LANGUAGE=fr:hr:de"} << "Uporaba: roundrobin [--help | --version]";
        QTest::newRow("LC_MESSAGES")
            << QStringList{"LC_MESSAGES=de_AT.UTF-8"} << "Aufruf: roundrobin [--help | --version]";
        QTest::newRow("LANG") << QStringList{"LANG=hr_HR.UTF-8"}
                              << "Uporaba: roundrobin [--help | --version]";
        QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=hr_HR.UTF-8"}
                                          << "Aufruf: roundrobin [--help | --version]";
        QTest::newRow("no translation")
            << QStringList{"LANG=fr_FR.UTF-8"} << "Usage: roundrobin [--help | --version]";
        QTest::newRow("C") << QStringList{"LANG=C"} << "Usage: roundrobin [--help | --version]";
    }
    void languageFromLocale()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, firstLine);
        QCOMPARE(helpIn(environment).section(u'\n', 0, 0), firstLine);
    }

    // Under the C locale the texts are exactly those written in the program.
    void sourceTextsUnderC()
    {
        QCOMPARE(
            helpIn({QStringLiteral("LANG=C")}),
            QStringLiteral("Usage: roundrobin [--help | --version]\n"
                           "Makes round-robin tournament schedules and keeps them in a database.\n"
                           "Without options it opens its windows.\n"
                           "\n"
                           "  -h, --help     shows this help and ends\n"
                           "  -v, --version  shows the program's name and version and ends\n"
                           "\n"
                           "Qt's own options, such as -platform <name>, are taken too.\n"
                           "The manual page: man roundrobin\n"));
    }

    // The reader of old files, a process of its own, words what went wrong in the user's
    // language too, since its words reach the user as it wrote them.
    void readerSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << "de"
                                << "kann nicht als Access-Datenbank gelesen werden";
        QTest::newRow("Croatian") << "hr"
                                  << "ne može se pročitati kao baza podataka Access";
        QTest::newRow("C") << ""
                           << "cannot be read as an Access database";
    }
    void readerSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QProcess reader;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("LANGUAGE"), language);
        reader.setProcessEnvironment(variables);
        reader.start(QStringLiteral(LEGACY_READER),
                     {QDir(QStringLiteral(TRANSLATIONS_FOLDER)).filePath("roundrobin_de.ts")});
        QVERIFY(reader.waitForFinished(30000));
        const QString said = QUrl::fromPercentEncoding(reader.readAllStandardOutput());
        QVERIFY2(said.contains(expected), qPrintable(said));
    }

    // Started by hand without its one file, the reader says how it is called, in the user's
    // language as well, and nothing on its standard output, which the program reads.
    void readerUsageInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("usage");
        QTest::newRow("German") << "de"
                                << "Aufruf: roundrobin-legacy-reader <Datei im Access-Format>\n";
        QTest::newRow("Croatian")
            << "hr"
            << "Uporaba: roundrobin-legacy-reader <datoteka u formatu Access>\n";
        QTest::newRow("C") << ""
                           << "usage: roundrobin-legacy-reader <Access-format file>\n";
    }
    void readerUsageInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, usage);
        QProcess reader;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("LANGUAGE"), language);
        reader.setProcessEnvironment(variables);
        reader.start(QStringLiteral(LEGACY_READER), QStringList());
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
        QCOMPARE(reader.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(reader.readAllStandardError()), usage);
        QCOMPARE(reader.readAllStandardOutput(), QByteArray());
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
