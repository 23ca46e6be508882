// The table of values properties dialog: the table's fields, live
// application at style and Automatic clicks, Cancel putting the table
// back, bounded count and decimals, Set As Default and the sample preview.
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>

#include "common/uvotest.h"
#include "foundation/valuetext.h"
#include "dialogpage.h"
#include "foundation/numbertext.h"
#include "samplers.h"
#include "overlays/uvoderivativeproperties.h"
#include "overlays/uvointegralproperties.h"
#include "overlays/uvomarkedpointproperties.h"
#include "overlays/uvotableproperties.h"
#include "properties/widgets/uvocolorbutton.h"

class tst_TableProperties : public QObject
{
    Q_OBJECT

    // A page with y = 2x and one default table of it, selected.
    static UvoTableOfValues *setUp(DialogPage &page)
    {
        page.addFunction(QStringLiteral("y = 2x"));
        auto *table = new UvoTableOfValues(page.tableOptions);
        table->start = QStringLiteral("-5");
        table->increment = QStringLiteral("1");
        table->functionIndex = 0;
        page.tables.append(table);
        page.table = 0;
        return table;
    }

    static bool isRulingPen(QRgb c)
    {
        // The default pen, rgb(134, 185, 92), drawn half a point wide.
        const QColor pen(134, 185, 92);
        const int dr = qRed(c) - pen.red(), dg = qGreen(c) - pen.green(), db = qBlue(c) - pen.blue();
        return qGreen(c) > qRed(c) + 20 && qGreen(c) > qBlue(c) + 20 && dr * dr + dg * dg + db * db < 3 * 60 * 60;
    }

    // Pen-coloured pixels along a vertical or horizontal line of the area.
    static int penRun(const QImage &image, const QRect &area, bool vertical, int at)
    {
        int n = 0;
        if (vertical) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                n += isRulingPen(image.pixel(at, y)) ? 1 : 0;
        } else {
            for (int x = area.left(); x <= area.right(); ++x)
                n += isRulingPen(image.pixel(x, at)) ? 1 : 0;
        }
        return n;
    }
    // The most pen pixels found on any column (or row) of the band.
    static int strongestLine(const QImage &image, const QRect &area, bool vertical, int from, int to)
    {
        int best = 0;
        for (int at = from; at <= to; ++at)
            best = std::max(best, penRun(image, area, vertical, at));
        return best;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tst_tableproperties"));
        QSettings().clear();
    }

    // A start and a step are taken only as the numbers they say: one the
    // table could not read is refused where it is typed, with a message
    // saying what may be typed and the table as it was after Cancel; one it
    // can read lists its true inputs. In every angle unit.
    void typedStartAndStepAreReadOrRefused_data() { addTypedValueRows(); }
    void typedStartAndStepAreReadOrRefused()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(double, value);
        const DefaultLocale inLocale(locale);
        const struct
        {
            const char *field;
            const char *name;
        } fields[] = {{"startFrom", "Start From"}, {"increment", "Increment"}};
        for (const int system : {0, 1, 2}) {
            UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
            options.AngleSystem = system;
            for (const auto &field : fields) {
                DialogPage page(options, QSize(600, 400));
                page.constants()->constant(0)->value = TypedA;
                UvoTableOfValues *table = setUp(page);
                table->automatic = false;
                table->count = 2;
                UvoTableProperties dialog(&page);
                dialog.show();
                const QString message = typeAndPressOk(dialog, field.field, typed);
                const bool start = QByteArray(field.field) == "startFrom";
                if (std::isnan(value)) {
                    QVERIFY2(saysWhatMayBeTyped(message, typed, field.name), qPrintable(message));
                    dialog.reject();
                    QCOMPARE(table->start, QStringLiteral("-5"));
                    QCOMPARE(table->increment, QStringLiteral("1"));
                    continue;
                }
                QVERIFY2(message.isEmpty(), qPrintable(message));
                QCOMPARE(start ? table->start : table->increment, typed);
                // An angle in degrees is read in the page's unit.
                const double read = inAngleSystem(typed, value, system);
                table->recalculate(&page, page.constants());
                // A sum of an exact and a decimal text is written with six
                // decimals.
                const double second = start ? read + 1 : -5 + read;
                QCOMPARE(table->secondColumn.size(), 2);
                QCOMPARE(table->secondColumn.at(0), formatNumber(start ? 2 * read : -10, 6));
                QVERIFY2(closeTo(valueTextToDouble(table->secondColumn.at(1)), 2 * second, 2e-6),
                         qPrintable(table->secondColumn.at(1)));
            }
        }
    }

    void showsTheDefaults()
    {
        DialogPage page;
        setUp(page);
        UvoTableProperties dialog(&page);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Table of Values Properties"));
        QVERIFY(child<QRadioButton>(&dialog, "grid_2")->isChecked());
        QVERIFY(!child<QRadioButton>(&dialog, "grid")->isChecked());
        QVERIFY(child<QCheckBox>(&dialog, "Automatic")->isChecked());
        for (const char *name : {"startFrom", "increment", "count"})
            QVERIFY2(!child<QLineEdit>(&dialog, name)->isEnabled(), name);
        QCOMPARE(child<QLineEdit>(&dialog, "decimalPlace")->text(), QStringLiteral("6"));
        QCOMPARE(child<QLineEdit>(&dialog, "count")->text(), QStringLiteral("11"));
        QCOMPARE(child<QSlider>(&dialog, "ShadeOpacity")->value(), 240);
        QCOMPARE(child<QComboBox>(&dialog, "FontSize")->currentText(), QStringLiteral("8"));
        QVERIFY(child<QCheckBox>(&dialog, "setColorFromFunction")->isChecked());

        // OK with nothing changed keeps the requested families, not their
        // installed stand-ins.
        dialog.accept();
        UvoTableOfValues *table = page.tables.table(0);
        QCOMPARE(table->options.headerFont.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(table->options.headerFont.pointSizeF(), 8.0);
        QCOMPARE(table->options.font.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(table->options.style, 7);
        QCOMPARE(table->count, 11);
    }

    void automaticAppliesTheFieldsAtOnce()
    {
        DialogPage page;
        UvoTableOfValues *table = setUp(page);
        UvoTableProperties dialog(&page);
        child<QLineEdit>(&dialog, "decimalPlace")->setText(QStringLiteral("2"));
        child<QComboBox>(&dialog, "FontSize")->setEditText(QStringLiteral("5mm"));
        QCOMPARE(table->options.decimalPlaces, 6);  // not yet
        child<QCheckBox>(&dialog, "Automatic")->click();
        QVERIFY(!table->automatic);
        QCOMPARE(table->options.decimalPlaces, 2);
        QVERIFY(qAbs(table->options.headerFont.pointSizeF() - 14.1732) < 0.01);
        for (const char *name : {"startFrom", "increment", "count"})
            QVERIFY2(child<QLineEdit>(&dialog, name)->isEnabled(), name);

        child<QRadioButton>(&dialog, "ladder")->click();
        QCOMPARE(table->options.style, 2);

        // Cancel puts the table back as it was.
        dialog.reject();
        QVERIFY(table->automatic);
        QCOMPARE(table->options.style, 7);
        QCOMPARE(table->options.decimalPlaces, 6);
        QCOMPARE(table->options.headerFont.pointSizeF(), 8.0);
    }

    void decimals_data()
    {
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<int>("places");
        QTest::newRow("plain") << "3" << 3;
        QTest::newRow("unreadable") << "abc" << 6;
        QTest::newRow("fraction") << "2.5" << 2;
        QTest::newRow("negative") << "-20" << -10;
        QTest::newRow("huge") << "99" << 10;
    }
    void decimals()
    {
        QFETCH(QString, decimals);
        QFETCH(int, places);
        DialogPage page;
        UvoTableOfValues *table = setUp(page);
        table->automatic = false;
        UvoTableProperties dialog(&page);
        child<QLineEdit>(&dialog, "count")->setText("4");
        child<QLineEdit>(&dialog, "decimalPlace")->setText(decimals);
        dialog.accept();
        QCOMPARE(table->count, 4);
        QCOMPARE(table->options.decimalPlaces, places);
    }

    // The count is the whole part of what the text reads as, from 1 to
    // the most a table lists: 4.9 gives 4 rows, as it gives 4 strips. A
    // text that does not read (it read 1e1 as 29 rows and sqrt(2) as none,
    // and the table vanished) or gives no row is refused where it is
    // typed, with the largest count in the message. Until then a click that
    // applies the dialog keeps the table's count and rows. In English and
    // with a decimal comma.
    void typedCountsAreTakenOrRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rows"); // 0: refused
        for (const char *text : {"1e1", "2e1", "sqrt(2)", "0", "0.5", "-3", "1001", "5000", "abc", "",
                                 "a", "2a"})
            QTest::newRow(*text ? text : "empty") << QString::fromLatin1(text) << 0;
        QTest::newRow("4.9") << "4.9" << 4;
        QTest::newRow("2,5") << "2,5" << 2;
        QTest::newRow("pi") << "pi" << 3;
        QTest::newRow("7/2") << "7/2" << 3;
        QTest::newRow("1000.5") << "1000.5" << 1000;
        QTest::newRow("4") << "4" << 4;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("10/2") << "10/2" << 5;
        QTest::newRow("largest") << "1000" << 1000;
    }
    void typedCountsAreTakenOrRefused()
    {
        QFETCH(QString, typed);
        QFETCH(int, rows);
        for (const QLocale &locale : {QLocale(QLocale::English), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
            QLocale::setDefault(locale);
            DialogPage page;
            UvoTableOfValues *table = setUp(page);
            table->automatic = false;
            table->recalculate(&page, page.pageConstants());
            UvoTableProperties dialog(&page);
            dialog.show();
            auto *count = child<QLineEdit>(&dialog, "count");
            count->selectAll();
            QTest::keyClicks(count, typed.isEmpty() ? QStringLiteral("x") : typed);
            if (typed.isEmpty())
                QTest::keyClick(count, Qt::Key_Backspace);
            QCOMPARE(count->text(), typed);
            // A style click applies every field at once.
            child<QRadioButton>(&dialog, "ladder")->click();
            QCOMPARE(table->count, rows ? rows : 11);
            const QString message = typeAndPressOk(dialog, "count", typed);
            table->recalculate(&page, page.pageConstants());
            if (rows == 0) {
                QVERIFY2(message.startsWith(QLatin1Char('"') + typed + QStringLiteral("\" in \"Count\" cannot be used"))
                             && message.contains(QStringLiteral("from 1 to 1000")),
                         qPrintable(message));
                QCOMPARE(table->count, 11);
                QCOMPARE(int(table->firstColumn.size()), 11);
                dialog.reject();
                continue;
            }
            QVERIFY2(message.isEmpty(), qPrintable(message));
            QCOMPARE(table->count, rows);
            QCOMPARE(int(table->firstColumn.size()), rows);
            QCOMPARE(table->firstColumn.last(), QString::number(rows - 6));
        }
        QLocale::setDefault(QLocale::c());
    }

    void teePreviewDrawsSeparatorAndHeadingLine()
    {
        DialogPage page;
        setUp(page);
        UvoTableProperties dialog(&page);
        child<QRadioButton>(&dialog, "tee")->click();
        QCOMPARE(page.tables.table(0)->options.style, 1);
        const QImage picture = dialogPicture(&dialog, QSize(560, 640));
        const QRect frame = child<QFrame>(&dialog, "frame")->geometry();
        const QRect table = dialog.previewRect();
        QVERIFY(!table.isNull());
        // The sample lies inside the frame, first column included.
        QVERIFY(frame.contains(table));
        const UvoTableOfValues *sample = dialog.previewTable();
        QCOMPARE(sample->firstColumn.size(), 2);

        // A column separator over the whole height, a heading line over the
        // whole width, no border and no line between the rows.
        const int h = table.height();
        const int w = table.width();
        const int separator = table.left() + (sample->scaledAnchor.x() - sample->screenRect.left());
        QVERIFY(strongestLine(picture, table, true, separator - 1, separator + 1) >= h - 3);
        const int headingLine = table.top() + sample->headingBox1.height() + 6;
        QVERIFY(strongestLine(picture, table, false, headingLine - 1, headingLine + 1) >= w - 3);
        QVERIFY(strongestLine(picture, table, true, table.left(), table.left() + 1) < h / 2);
        QVERIFY(strongestLine(picture, table, true, table.right() - 1, table.right()) < h / 2);
        QVERIFY(strongestLine(picture, table, false, table.bottom() - 1, table.bottom()) < w / 2);
        const int rowLine = headingLine + sample->offsets.value(1) + 6;
        QVERIFY(strongestLine(picture, table, false, rowLine - 1, rowLine + 1) < w / 2);
        // Nothing of the sample outside the frame.
        const QRect left(0, frame.top(), frame.left(), frame.height());
        QCOMPARE(penRun(picture, left, false, frame.center().y()), 0);

        // Grid adds the border.
        child<QRadioButton>(&dialog, "grid")->click();
        const QImage grid = dialogPicture(&dialog, QSize(560, 640));
        const QRect gridTable = dialog.previewRect();
        QVERIFY(strongestLine(grid, gridTable, true, gridTable.left(), gridTable.left() + 1)
                >= gridTable.height() - 3);
    }

    void setAsDefaultSavesTheFields()
    {
        DialogPage page;
        UvoTableOfValues *table = setUp(page);
        UvoTableProperties dialog(&page);
        child<QRadioButton>(&dialog, "line")->setChecked(true);
        child<QSlider>(&dialog, "ShadeOpacity")->setValue(100);
        child<QComboBox>(&dialog, "FontSize_2")->setEditText(QStringLiteral("12"));
        child<QCheckBox>(&dialog, "setColorFromFunction")->setChecked(false);
        BeepCounter beeps;
        child<QPushButton>(&dialog, "setAsDefault")->click();
        QCOMPARE(BeepCounter::count(), 1);
        QCOMPARE(table->options.style, 0);

        const UvoOptionTableOfValues &defaults = page.tableOptions;
        QCOMPARE(defaults.style, 0);
        QCOMPARE(defaults.backgroundBrush.color().alpha(), 100);
        QCOMPARE(defaults.font.pointSizeF(), 12.0);
        QVERIFY(!defaults.colorFromFunction);
        UvoOptionTableOfValues saved;
        saved.readSettings(QStringLiteral("UvoG-TableOfValues"));
        QCOMPARE(saved.style, 0);
        QCOMPARE(saved.font.pointSizeF(), 12.0);
        QVERIFY(!saved.colorFromFunction);
        QCOMPARE(saved.backgroundBrush.color().alpha(), 100);

        dialog.reject();
        QCOMPARE(table->options.style, 7);
        QCOMPARE(page.tableOptions.style, 0);
    }

    void withoutATable()
    {
        DialogPage page;
        page.tableOptions.style = 2;
        UvoTableProperties dialog(&page);
        QVERIFY(!dialog.table());
        QVERIFY(child<QRadioButton>(&dialog, "ladder")->isChecked());
        dialogPicture(&dialog);
        QVERIFY(!dialog.previewRect().isNull());
        child<QRadioButton>(&dialog, "tee_2")->setChecked(true);
        BeepCounter beeps;
        child<QPushButton>(&dialog, "setAsDefault")->click();
        QCOMPARE(page.tableOptions.style, 5);
        dialog.accept();
        QCOMPARE(page.tables.items.size(), 0);
    }

    void withoutAPage()
    {
        // The dialogs show defaults and write nothing without a page: no
        // default reaches the settings, and nothing beeps as a stored
        // default would.
        QSettings().clear();
        BeepCounter beeps;
        UvoTableProperties table(nullptr);
        dialogPicture(&table);
        child<QPushButton>(&table, "setAsDefault")->click();
        table.accept();
        UvoDerivativeProperties tangent(nullptr);
        dialogPicture(&tangent);
        child<QPushButton>(&tangent, "setAsDefault")->click();
        tangent.reject();
        UvoIntegralProperties integral(nullptr);
        dialogPicture(&integral);
        child<QPushButton>(&integral, "swapFunctions")->click();
        integral.accept();
        UvoMarkedPointProperties point(nullptr);
        child<QPushButton>(&point, "setAsDefault")->click();
        point.accept();
        QCOMPARE(QSettings().allKeys(), QStringList());
        QCOMPARE(BeepCounter::count(), 0);
    }
};

UVO_TEST_MAIN(tst_TableProperties)
#include "tst_tableproperties.moc"
