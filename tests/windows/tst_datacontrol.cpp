#include "fakemessages.h"
#include "filecontents.h"
#include "store/recordsource.h"
#include "store/storeconnection.h"
#include "storefixture.h"
#include "windows/datacontrol.h"
#include "windows/zrebgridmodel.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Two systems, added out of display order, with two rows that look the same.
const QList<StoredGame> storedRows{{2, 3, 1, 4}, {1, 2, 3, 4}, {1, 1, 6, 6}, {1, 1, 4, 4},
                                   {1, 2, 5, 6}, {1, 2, 3, 4}, {1, 3, 4, 6}};
const QList<StoredGame> displayed{{1, 1, 4, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {2, 3, 1, 4},
                                  {1, 1, 6, 6}, {1, 2, 5, 6}, {1, 3, 4, 6}};

QToolButton *barButton(const DataControl &control, const char *accessibleName)
{
    for (QToolButton *button : control.findChildren<QToolButton *>())
        if (button->accessibleName() == QLatin1String(accessibleName))
            return button;
    return nullptr;
}

} // namespace

// The data control: its standing connection, its record set and its record-moving bar.
class TestDataControl : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A connection removed while a query or a copy still holds it is a fault.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("duplicate connection")));
    }

    void barHasFourButtonsAndACaption()
    {
        FakeMessages messages;
        DataControl control(messages, nullptr);
        QCOMPARE(control.objectName(), QStringLiteral("Data1"));
        QVERIFY(qobject_cast<QHBoxLayout *>(control.layout()));
        const QList<std::pair<const char *, QString>> buttons{{"First record", "|<"},
                                                              {"Previous record", "<"},
                                                              {"Next record", ">"},
                                                              {"Last record", ">|"}};
        for (const auto &[name, caption] : buttons) {
            QToolButton *button = barButton(control, name);
            QVERIFY2(button, name);
            QCOMPARE(button->text(), caption);
            QVERIFY(!button->isEnabled()); // no rows yet
        }
        QVERIFY(control.findChild<QLabel *>());
        QCOMPARE(control.recordCount(), 0);
        QCOMPARE(control.currentRow(), -1);
        QVERIFY(!control.currentRecord());
    }

    void refreshShowsTheSelection_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<RecordSource>("source");
        QTest::addColumn<QList<StoredGame>>("expected");
        QTest::newRow("empty store") << false << RecordSource::allRows() << QList<StoredGame>{};
        QTest::newRow("every row") << true << RecordSource::allRows() << displayed;
        QTest::newRow("round 1 of system 4")
            << true << RecordSource::oneRound(1, 4)
            << QList<StoredGame>{{1, 1, 4, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}};
        QTest::newRow("a system without rows")
            << true << RecordSource::oneRound(1, 14) << QList<StoredGame>{};
    }
    void refreshShowsTheSelection()
    {
        QFETCH(bool, filled);
        QFETCH(RecordSource, source);
        QFETCH(QList<StoredGame>, expected);
        StoreFixture fixture;
        QVERIFY(fixture.problem().isEmpty());
        if (filled)
            QVERIFY(fixture.insert(storedRows));
        FakeMessages messages;
        DataControl control(messages, nullptr);
        QSignalSpy refreshed(&control, &DataControl::refreshed);
        control.setDatabaseName(fixture.path());
        control.setRecordSource(source);
        QVERIFY(control.refresh());
        QCOMPARE(refreshed.count(), 1);
        QVERIFY(messages.informed.isEmpty());

        QCOMPARE(control.recordCount(), expected.size());
        QCOMPARE(control.model()->rowCount(), expected.size());
        QCOMPARE(control.currentRow(), expected.isEmpty() ? -1 : 0);
        QList<StoredGame> rows;
        for (int row = 0; row < control.recordCount(); ++row) {
            control.setCurrentRow(row);
            rows << control.currentRecord()->game;
        }
        QCOMPARE(rows, expected);
    }

    void refreshSeesChangesMadeElsewhere()
    {
        StoreFixture fixture;
        FakeMessages messages;
        DataControl control(messages, nullptr);
        control.setDatabaseName(fixture.path());
        control.setRecordSource(RecordSource::allRows());
        QVERIFY(control.refresh());
        QCOMPARE(control.recordCount(), 0);
        QVERIFY(fixture.insert(storedRows));
        QVERIFY(control.refresh());
        QCOMPARE(control.recordCount(), storedRows.size());
    }

    void moveLastAndBack()
    {
        StoreFixture fixture;
        QVERIFY(fixture.insert(storedRows));
        FakeMessages messages;
        DataControl control(messages, nullptr);
        control.setDatabaseName(fixture.path());
        control.setRecordSource(RecordSource::allRows());
        QVERIFY(control.refresh());
        QSignalSpy moved(&control, &DataControl::currentRowChanged);

        control.moveLast();
        QCOMPARE(control.currentRow(), displayed.size() - 1);
        QCOMPARE(control.currentRecord()->game, displayed.last());
        QVERIFY(!barButton(control, "Last record")->isEnabled());
        control.moveNext(); // already at the end: nothing moves
        barButton(control, "Previous record")->click();
        QCOMPARE(control.currentRecord()->game, displayed.at(displayed.size() - 2));
        barButton(control, "First record")->click();
        QCOMPARE(control.currentRow(), 0);
        control.movePrevious();
        barButton(control, "Next record")->click();
        control.setCurrentRow(1000);
        QCOMPARE(control.currentRow(), displayed.size() - 1);

        QList<int> rows;
        for (const QList<QVariant> &signal : moved)
            rows << signal.first().toInt();
        QCOMPARE(rows, (QList<int>{6, 5, 0, 1, 6}));
    }

    // A screen reader reads the bar's position text in the caption's name.
    void screenReadersReadThePosition_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("no rows") << false << -1 << "Current record: no rows";
        QTest::newRow("the first row") << true << 0 << "Current record: 1 of 7";
        QTest::newRow("the last row") << true << 6 << "Current record: 7 of 7";
    }
    void screenReadersReadThePosition()
    {
        QFETCH(bool, filled);
        QFETCH(int, row);
        QFETCH(QString, name);
        StoreFixture fixture;
        if (filled)
            QVERIFY(fixture.insert(storedRows));
        FakeMessages messages;
        DataControl control(messages, nullptr);
        auto *caption = control.findChild<QLabel *>();
        QVERIFY(caption);
        control.setDatabaseName(fixture.path());
        control.setRecordSource(RecordSource::allRows());
        QVERIFY(control.refresh());
        control.setCurrentRow(row);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(caption);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::StaticText);
        QCOMPARE(read->text(QAccessible::Name), name);
    }

    void refreshFailureIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("old Access-format file") << "data.mdb" << bytesOf(LEGACY_FIXTURE);
        QTest::newRow("a folder that does not exist") << "missing/data.mdb" << QByteArray();
    }
    void refreshFailureIsTold()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        FakeMessages messages;
        DataControl control(messages, nullptr);
        control.setDatabaseName(path);
        control.setRecordSource(RecordSource::allRows());
        QVERIFY(!control.refresh());
        QCOMPARE(messages.informed.size(), 1);
        QVERIFY2(messages.informed.first().contains(QDir::toNativeSeparators(path)),
                 qPrintable(messages.informed.first()));
        QCOMPARE(control.recordCount(), 0);
        QCOMPARE(control.currentRow(), -1);
        QCOMPARE(bytesOf(path), content);
    }

    void refreshWithoutADatabaseIsTold()
    {
        FakeMessages messages;
        DataControl control(messages, nullptr);
        QVERIFY(!control.refresh());
        QCOMPARE(messages.informed.size(), 1);
    }

    // A shown store that stops being readable: the grid empties and the user is told.
    void failedQueryIsTold()
    {
        StoreFixture fixture;
        QVERIFY(fixture.insert(storedRows));
        FakeMessages messages;
        DataControl control(messages, nullptr);
        control.setDatabaseName(fixture.path());
        control.setRecordSource(RecordSource::allRows());
        QVERIFY(control.refresh());
        QVERIFY(fixture.run(QStringLiteral("ALTER TABLE Zreb RENAME TO Zreb2")));
        QVERIFY(!control.refresh());
        QCOMPARE(messages.informed.size(), 1);
        QVERIFY(messages.informed.first().contains(QDir::toNativeSeparators(fixture.path())));
        QCOMPARE(control.recordCount(), 0);
    }

    void changedDatabaseNameOpensTheOtherFile()
    {
        StoreFixture first;
        StoreFixture second;
        QVERIFY(first.insert({{1, 1, 4, 4}}));
        QVERIFY(second.insert(storedRows));
        FakeMessages messages;
        DataControl control(messages, nullptr);
        control.setRecordSource(RecordSource::allRows());
        control.setDatabaseName(first.path());
        QVERIFY(control.refresh());
        QCOMPARE(control.recordCount(), 1);
        control.setDatabaseName(second.path());
        QVERIFY(control.refresh());
        QCOMPARE(control.recordCount(), storedRows.size());
    }

    void refusedEditIsShown()
    {
        StoreFixture fixture;
        QVERIFY(fixture.insert(storedRows));
        const auto before = fixture.table();
        FakeMessages messages;
        DataControl control(messages, nullptr);
        control.setDatabaseName(fixture.path());
        control.setRecordSource(RecordSource::allRows());
        QVERIFY(control.refresh());
        ZrebGridModel *model = control.model();
        QVERIFY(
            !model->setData(model->index(2, ZrebGridModel::WhiteColumn), QStringLiteral("abc")));
        QCOMPARE(messages.informed.size(), 1);
        QVERIFY(messages.informed.first().contains(u"abc") &&
                messages.informed.first().contains(u"is not a whole number"));
        QCOMPARE(fixture.table(), before);
    }

    // An edit that takes the current row out of the round keeps a row current that exists.
    void editKeepsTheCurrentRowInReach()
    {
        StoreFixture fixture;
        QVERIFY(fixture.insert(storedRows));
        FakeMessages messages;
        DataControl control(messages, nullptr);
        control.setDatabaseName(fixture.path());
        control.setRecordSource(RecordSource::oneRound(1, 4));
        QVERIFY(control.refresh());
        control.moveLast();
        QCOMPARE(control.currentRow(), 2);
        QSignalSpy moved(&control, &DataControl::currentRowChanged);
        ZrebGridModel *model = control.model();
        QVERIFY(model->setData(model->index(2, ZrebGridModel::RoundColumn), QStringLiteral("9")));
        QCOMPARE(control.recordCount(), 2);
        QCOMPARE(control.currentRow(), 1);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(control.currentRecord()->game, (StoredGame{1, 2, 3, 4}));
    }

    // The grid over the control, as the draw window shows it, through refreshes, edits and a
    // change of selection; the connection is gone with the control.
    void gridFollowsTheControl()
    {
        StoreFixture fixture;
        QVERIFY(fixture.insert(storedRows));
        FakeMessages messages;
        const int connectionsBefore = StoreConnection::openCount();
        {
            auto control = std::make_unique<DataControl>(messages, nullptr);
            QAbstractItemModelTester tester(control->model(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
            QTableView grid;
            grid.setModel(control->model());
            grid.resize(330, 320);
            grid.show();
            control->setDatabaseName(fixture.path());
            control->setRecordSource(RecordSource::allRows());
            QVERIFY(control->refresh());
            grid.grab();
            QVERIFY(control->model()->setData(control->model()->index(0, 0), QStringLiteral("3")));
            grid.grab();
            control->setRecordSource(RecordSource::oneRound(1, 6));
            QVERIFY(control->refresh());
            QCOMPARE(grid.model()->rowCount(), 3);
            grid.grab();
            QCOMPARE(StoreConnection::openCount(), connectionsBefore + 1);
            control.reset();
        }
        QCOMPARE(StoreConnection::openCount(), connectionsBefore);
        QVERIFY(messages.informed.isEmpty());
    }
};

QTEST_MAIN(TestDataControl)
#include "tst_datacontrol.moc"
