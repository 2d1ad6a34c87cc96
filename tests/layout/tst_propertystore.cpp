/*
 * Tests settings kept as lines of text, first in the store alone, then through a layout control
 * that reads its six settings from a store and writes them back. The store is told each default by
 * its caller, while the control brings its own. Bad lines and values come back as problem texts
 * and do not stop the rest from being read. The control tests mostly load or change settings on a
 * window that is never shown, then compare them by getter or by property name.
 */
#include "core/twips.h"
#include "layout/autoresize.h"
#include "layout/propertystore.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The stored description and the layout control's settings: defaults, conversion of stored
// text, what is written back, and how a bad description is reported.
class TestPropertyStore : public QObject
{
    Q_OBJECT

private:
    // A window of the given outer size (not shown, so outer = client) carrying a control.
    struct Host
    {
        // At 15 twips to the pixel the default size is 600 by 400 pixels, a height-to-width ratio
        // of about 0.667.
        explicit Host(int widthTwips = 9000, int heightTwips = 6000)
        {
            window.resize(Twips::toPixels(widthTwips), Twips::toPixels(heightTwips));
            // The window owns the control as its child and deletes it, so Host needs no destructor
            // and the pointer is good as long as the Host lives.
            control = new AutoResize(&window);
        }
        QWidget window;
        AutoResize *control;
    };

    // A failed QCOMPARE leaves just this function: the test is marked as failed, but the slot that
    // called it carries on with its next line.
    static void compareDefaults(const AutoResize &control)
    {
        QCOMPARE(control.Enabled(), true);
        QCOMPARE(control.FontResizable(), true);
        QCOMPARE(control.KeepAspectRatio(), false);
        QCOMPARE(control.AspectRatioValue(), 0.0);
        QCOMPARE(control.HMin(), 3000);
        QCOMPARE(control.WMin(), 4800);
    }

private slots:
    void readAndWriteWithDefaults()
    {
        PropertyStore store;
        QCOMPARE(store.read("HMin", 3000), QVariant(3000));

        store.write("HMin", 2000, 3000);
        QCOMPARE(store.read("HMin", 3000), QVariant(2000));
        // Back at the default, nothing is stored, and the older value is gone.
        store.write("HMin", 3000, 3000);
        // Reading would give 3000 whether the entry was dropped or stored as 3000, so contains is
        // what shows that it is gone.
        QVERIFY(!store.contains("HMin"));
        QCOMPARE(store.read("HMin", 3000), QVariant(3000));

        // Without a default the value is stored whatever it is.
        store.write("AspectRatioValue", 0.0);
        QCOMPARE(store.keys(), QStringList{"AspectRatioValue"});
        QCOMPARE(store.toText(), QString("AspectRatioValue = 0\n"));
    }

    void conversion_data()
    {
        QTest::addColumn<QString>("text");
        // The type of the default decides what the text is converted to, and a text that does not
        // convert gives the default itself.
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("converts");

        QTest::newRow("True") << "True" << QVariant(false) << QVariant(true) << true;
        QTest::newRow("false, any case") << "false" << QVariant(true) << QVariant(false) << true;
        QTest::newRow("zero is False") << "0" << QVariant(true) << QVariant(false) << true;
        QTest::newRow("non-zero is True") << "-1" << QVariant(false) << QVariant(true) << true;
        QTest::newRow("not a Boolean") << "yes" << QVariant(true) << QVariant(true) << false;
        QTest::newRow("whole number") << "-250" << QVariant(3000) << QVariant(-250) << true;
        QTest::newRow("letters for a number") << "abc" << QVariant(3000) << QVariant(3000) << false;
        QTest::newRow("fraction for a whole number")
            << "12.5" << QVariant(4800) << QVariant(4800) << false;
        // The largest 32-bit int is 2147483647, so this is the first value too big, and it must
        // not wrap round to a negative number.
        QTest::newRow("beyond 32 bits")
            << "2147483648" << QVariant(3000) << QVariant(3000) << false;
        QTest::newRow("empty for a number") << "" << QVariant(3000) << QVariant(3000) << false;
        QTest::newRow("ratio") << "0.5" << QVariant(0.0) << QVariant(0.5) << true;
        QTest::newRow("ratio with exponent") << "2.5e-1" << QVariant(0.0) << QVariant(0.25) << true;
        QTest::newRow("infinite ratio") << "inf" << QVariant(0.0) << QVariant(0.0) << false;
        QTest::newRow("undefined ratio") << "nan" << QVariant(0.0) << QVariant(0.0) << false;
    }
    void conversion()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, expected);
        QFETCH(bool, converts);

        // An empty text makes a line with nothing after the equals sign. It still has to count as
        // a setting, so that read can report the empty value under its key.
        const PropertyStore store = PropertyStore::fromText("Key = " + text + "\n");
        QString problem;
        const QVariant value = store.read("Key", defaultValue, &problem);
        // In Qt 6 an int and a double QVariant of equal value compare as equal, so comparing the
        // values alone would not notice a wrong type.
        QCOMPARE(value.typeId(), defaultValue.typeId());
        QCOMPARE(value, expected);
        QCOMPARE(problem.isEmpty(), converts);
        if (!converts) {
            QVERIFY2(problem.contains("\"Key\"") && problem.contains('"' + text + '"'),
                     qPrintable(problem));
        }
    }

    void linesThatAreNotSettings()
    {
        QStringList problems;
        const PropertyStore store = PropertyStore::fromText(
            "# comment\n\nHMin = 100\njust words\n= 5\nHMin = 200\r\nWMin=7\n", &problems);
        QCOMPARE(store.keys(), (QStringList{"HMin", "WMin"}));
        QCOMPARE(store.read("HMin", 0), QVariant(200));
        QCOMPARE(store.read("WMin", 0), QVariant(7));
        QCOMPARE(problems.size(), 3);
        QVERIFY2(problems.at(0).contains("Line 4") && problems.at(0).contains("just words"),
                 qPrintable(problems.at(0)));
        QVERIFY2(problems.at(1).contains("Line 5"), qPrintable(problems.at(1)));
        QVERIFY2(problems.at(2).contains("\"HMin\"") && problems.at(2).contains("line 6"),
                 qPrintable(problems.at(2)));
    }

    void fileRoundTripAndFailures()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PropertyStore store;
        store.write("KeepAspectRatio", true, false);
        store.write("AspectRatioValue", 0.1);
        const QString path = folder.filePath("window.description");
        QString error;
        QVERIFY2(store.save(path, &error), qPrintable(error));

        QStringList problems;
        const std::optional<PropertyStore> loaded = PropertyStore::load(path, &problems);
        QVERIFY(loaded);
        QVERIFY(problems.isEmpty());
        // Settings come out in the order they were written, not by alphabet, and 0.1 in its short
        // form, which reads back as the same double.
        QCOMPARE(loaded->toText(), QString("KeepAspectRatio = True\nAspectRatioValue = 0.1\n"));
        QCOMPARE(loaded->read("AspectRatioValue", 0.0), QVariant(0.1));

        const QString missing = folder.filePath("missing.description");
        QVERIFY(!PropertyStore::load(missing, &problems));
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.at(0).contains(missing), qPrintable(problems.at(0)));

        const QString unwritable = folder.filePath("no such folder/window.description");
        QVERIFY(!store.save(unwritable, &error));
        QVERIFY2(error.contains(unwritable), qPrintable(error));
    }

    void newControl()
    {
        QWidget window;
        // Declared after the window, the control is destroyed first and takes itself out of the
        // window's children. The other way round the window would delete an object on the stack.
        AutoResize control(&window);
        QCOMPARE(control.objectName(), QString("Resize"));
        QCOMPARE(control.property("Tag"), QVariant(QString("NO")));
        compareDefaults(control);
        // Being created inside a window is not enough: it is ReadProperties or attachTo that sets
        // ParentForm.
        QVERIFY(!control.ParentForm());

        // Whatever size it is given, it stays at 400 by 400 twips: 26.7 pixels, shown as 27.
        const QSize fixed(27, 27);
        control.resize(300, 20);
        QCOMPARE(control.size(), fixed);
        control.setGeometry(5, 5, 1, 1000);
        QCOMPARE(control.size(), fixed);

        // The six settings in their order, with their types.
        const QMetaObject *meta = control.metaObject();
        // The count for QWidget includes what it inherits, so the control's declared properties
        // begin at this index. Tag is not one of them, which makes it a dynamic property.
        const int first = QWidget::staticMetaObject.propertyCount();
        QCOMPARE(meta->propertyCount() - first, 6);
        const QStringList names = {"Enabled",          "FontResizable", "KeepAspectRatio",
                                   "AspectRatioValue", "HMin",          "WMin"};
        const QList<int> types = {QMetaType::Bool,   QMetaType::Bool, QMetaType::Bool,
                                  QMetaType::Double, QMetaType::Int,  QMetaType::Int};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(QString(meta->property(first + i).name()), names.at(i));
            QCOMPARE(meta->property(first + i).typeId(), types.at(i));
        }
    }

    void initPropertiesRestoresDefaults()
    {
        Host host;
        host.control->setObjectName("Other");
        host.control->setProperty("Tag", "x");
        host.control->setEnabledSetting(false);
        host.control->setFontResizable(false);
        // This also derives a ratio from the window, 400 / 600, so that the ratio too is away from
        // its default before the reset.
        host.control->setKeepAspectRatio(true);
        host.control->setHMin(1);
        host.control->setWMin(2);
        QSignalSpy changed(host.control, &AutoResize::propertyChanged);

        host.control->InitProperties();
        compareDefaults(*host.control);
        QCOMPARE(host.control->objectName(), QString("Resize"));
        QCOMPARE(host.control->property("Tag"), QVariant(QString("NO")));
        // All six settings go back to their defaults, but a signal is expected for KeepAspectRatio
        // alone. The spy was created after the setters, so their signals are not in the count.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0), QVariant(QString("KeepAspectRatio")));
    }

    void emptyDescriptionGivesDefaultsAndHooksTheWindow()
    {
        Host host;
        QVERIFY(host.control->ReadProperties(PropertyStore()).isEmpty());
        compareDefaults(*host.control);
        QCOMPARE(host.control->ParentForm(), &host.window);
    }

    void descriptionRoundTrip_data()
    {
        QTest::addColumn<bool>("allDefaults");
        QTest::newRow("all defaults") << true;
        QTest::newRow("every setting changed, minimums zero and negative") << false;
    }
    void descriptionRoundTrip()
    {
        QFETCH(bool, allDefaults);
        Host host;
        if (!allDefaults) {
            host.control->setEnabledSetting(false);
            host.control->setFontResizable(false);
            host.control->setKeepAspectRatio(true);
            // This must follow setKeepAspectRatio(true), which would overwrite the ratio with the
            // window's own 400 / 600.
            host.control->setAspectRatioValue(0.75);
            host.control->setHMin(0);
            host.control->setWMin(-120);
        }
        PropertyStore store;
        host.control->WriteProperties(store);
        // A setting at its default is left out, except the ratio, which is written whatever it is;
        // hence one line here and six keys for the changed control.
        if (allDefaults)
            QCOMPARE(store.toText(), QString("AspectRatioValue = 0\n"));
        else
            QCOMPARE(store.keys().size(), 6);

        // This window is 200 by 600 pixels, ratio 3, so a ratio worked out from the window instead
        // of read from the text would differ from 0 and 0.75 alike.
        Host other(3000, 9000);
        QVERIFY(other.control->ReadProperties(PropertyStore::fromText(store.toText())).isEmpty());
        for (const char *name :
             {"Enabled", "FontResizable", "KeepAspectRatio", "AspectRatioValue", "HMin", "WMin"})
            QCOMPARE(other.control->property(name), host.control->property(name));
    }

    void storedRatio_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<double>("ratio");
        QTest::newRow("kept with its ratio") << "KeepAspectRatio = True\nAspectRatioValue = 0.5\n"
                                             << 0.5;
        QTest::newRow("kept without a ratio") << "KeepAspectRatio = True\n" << 0.0;
    }
    void storedRatio()
    {
        QFETCH(QString, description);
        QFETCH(double, ratio);
        // The window's own ratio (3) must not be what is in force.
        Host host(3000, 9000);
        // Unlike setKeepAspectRatio(true), which would give 600 / 200 = 3, reading takes the ratio
        // from the text or leaves it at 0, even with KeepAspectRatio on.
        QVERIFY(host.control->ReadProperties(PropertyStore::fromText(description)).isEmpty());
        QCOMPARE(host.control->KeepAspectRatio(), true);
        QCOMPARE(host.control->AspectRatioValue(), ratio);
    }

    void badValuesAreReported_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::newRow("HMin not a number") << "HMin = abc"
                                           << "HMin" << QVariant(3000);
        QTest::newRow("WMin a fraction") << "WMin = 12.5"
                                         << "WMin" << QVariant(4800);
        QTest::newRow("Enabled not a Boolean") << "Enabled = maybe"
                                               << "Enabled" << QVariant(true);
        QTest::newRow("ratio not a number") << "AspectRatioValue = half"
                                            << "AspectRatioValue" << QVariant(0.0);
        // Names are case-sensitive, so Hmin is an unknown setting. The invalid QVariant marks that
        // there is no property of this name to compare; the test then checks that HMin has kept
        // 3000.
        QTest::newRow("setting name in the wrong case") << "Hmin = 200"
                                                        << "Hmin" << QVariant();
    }
    void badValuesAreReported()
    {
        QFETCH(QString, description);
        QFETCH(QString, setting);
        QFETCH(QVariant, defaultValue);
        Host host;
        // FontResizable is given as False because its default is True: the last check cannot pass
        // unless the value was really read.
        const QStringList problems = host.control->ReadProperties(
            PropertyStore::fromText(description + "\nFontResizable = False\n"));
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.at(0).contains('"' + setting + '"'), qPrintable(problems.at(0)));
        if (defaultValue.isValid())
            QCOMPARE(host.control->property(qPrintable(setting)), defaultValue);
        else
            QCOMPARE(host.control->HMin(), 3000);
        // The good setting beside the bad one is still taken.
        QCOMPARE(host.control->FontResizable(), false);
    }

    void switchingTheRatioOnAndOff()
    {
        Host host(9000, 4500); // 600 by 300 pixels
        QSignalSpy changed(host.control, &AutoResize::propertyChanged);
        host.control->setKeepAspectRatio(true);
        // The ratio is height over width, 300 / 600.
        QCOMPARE(host.control->AspectRatioValue(), 0.5);
        host.control->setKeepAspectRatio(false);
        QCOMPARE(host.control->AspectRatioValue(), 0.0);
        // One signal for each switch: the ratio changes along with it both times without a signal
        // of its own.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(1).at(0), QVariant(QString("KeepAspectRatio")));

        // Without a window, or with one of no width, the ratio stays as it was.
        AutoResize alone;
        alone.setAspectRatioValue(0.25);
        alone.setKeepAspectRatio(true);
        QCOMPARE(alone.AspectRatioValue(), 0.25);
        // At a width of 0 the ratio would need a division by zero, so the value set before is
        // kept.
        Host flat(0, 5000);
        flat.control->setAspectRatioValue(0.25);
        flat.control->setKeepAspectRatio(true);
        QCOMPARE(flat.control->AspectRatioValue(), 0.25);
    }

    void attachToAWindow()
    {
        QWidget window;
        QStringList problems;
        AutoResize *control =
            AutoResize::attachTo(&window, ":/layouttest/keepratio.description", &problems);
        QVERIFY(control);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(control->parent(), &window);
        QCOMPARE(control->ParentForm(), &window);
        QCOMPARE(window.findChild<AutoResize *>("Resize"), control);
        QCOMPARE(control->KeepAspectRatio(), true);
        QCOMPARE(control->AspectRatioValue(), 0.5);
        QCOMPARE(control->HMin(), 1500);
        QCOMPARE(control->WMin(), 4800);

        // A description that cannot be read leaves the defaults, and says so.
        QWidget other;
        // Even when the description cannot be read, attachTo returns a control hooked to its
        // window. It adds to problems without clearing the list, so the count goes from 0 to 1
        // here and to 2 with the null window, which gives no control.
        AutoResize *fallback = AutoResize::attachTo(&other, ":/layouttest/missing", &problems);
        QVERIFY(fallback);
        compareDefaults(*fallback);
        QCOMPARE(fallback->ParentForm(), &other);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.at(0).contains(":/layouttest/missing"), qPrintable(problems.at(0)));

        QVERIFY(!AutoResize::attachTo(nullptr, ":/layouttest/keepratio.description", &problems));
        QCOMPARE(problems.size(), 2);
    }

    void drawWindowDescription()
    {
        // The draw window's control: all defaults, the ratio stored as 0.
        QWidget window;
        QStringList problems;
        const AutoResize *control =
            AutoResize::attachTo(&window, ":/layouttest/bergerzreb.description", &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        compareDefaults(*control);
        PropertyStore written;
        control->WriteProperties(written);
        // Reading this description and writing it back yields the one line that a control at its
        // defaults writes.
        QCOMPARE(written.toText(), QString("AspectRatioValue = 0\n"));
    }
};

QTEST_MAIN(TestPropertyStore)
#include "tst_propertystore.moc"
