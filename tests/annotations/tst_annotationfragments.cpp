// The texts that the annotation dialog's equation helpers insert: wizard
// fragments, bracketed lists, scientific notation, font size steps and the
// menu tables of the helper row.
#include "annotations/equationtoolbar.h"
#include "annotations/fragments.h"
#include "common/uvotest.h"

#include <QLocale>
#include <QSet>

// Pins the exact texts that the equation helpers produce, down to double spaces and brackets. The
// wizard, scientific and font size checks are tables: a _data function fills the rows, and Qt Test
// runs the function of the same name once for each row. Other checks walk the menu tables of the
// helper row and look at the pixels of drawn icons.
class TestAnnotationFragments : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well as each plain test, so a machine whose locale has a
    // decimal comma gets the same default as any other.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void listItems()
    {
        QCOMPARE(listItem(QString(), QLatin1Char(','), true), QString());
        QCOMPARE(listItem(QStringLiteral("x"), QLatin1Char(','), false), QStringLiteral("(x)"));
        QCOMPARE(listItem(QStringLiteral("x"), QLatin1Char(';'), true), QStringLiteral(";(x)"));
        QCOMPARE(listSeparatorFor(QLocale(QLocale::English)), QLatin1Char(','));
        // German writes the decimal sign as a comma, so lists there need another separator: 1,5;2
        // stays two items.
        QCOMPARE(listSeparatorFor(QLocale(QLocale::German)), QLatin1Char(';'));
    }

    void wizardFragments_data()
    {
        QTest::addColumn<int>("wizard");
        QTest::addColumn<QStringList>("fields");  // name, text, name, text ...
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("fragment");
        const QChar comma(QLatin1Char(',')), semicolon(QLatin1Char(';'));
        auto row = [&](const char *name, UvoEquationWizard w, QStringList f, QChar sep, const char *out) {
            QTest::newRow(name) << int(w) << f << sep << QString::fromUtf8(out);
        };
        row("root", UvoEquationWizard::Root, {"root", "3", "subject", "x"}, comma, "(3)root(x)");
        row("limit", UvoEquationWizard::Limit, {"variable", "x", "limit", "0"}, comma, "lim(x->0)");
        row("integral", UvoEquationWizard::Integral, {"lower", "0", "upper", "1"}, comma, "int(0,1)");
        // The separator passed in does not reach the bounds of an integral.
        row("integral keeps its comma", UvoEquationWizard::Integral, {"lower", "0", "upper", "1"}, semicolon,
            "int(0,1)");
        row("bounds", UvoEquationWizard::Bounds, {"subject", "x^2", "lower", "0", "upper", "1"}, comma,
            "[x^2]0,1");
        row("derivative", UvoEquationWizard::DerivativeAtPoint, {"function", "x^2", "point", "x=3"}, comma,
            "d/dx x^2 @(x=3)");
        row("sum", UvoEquationWizard::Sum, {"lower", "i=1", "upper", "10"}, comma, "sigma(i=1,10)");
        row("product", UvoEquationWizard::Product, {"lower", "i=1", "upper", "10"}, comma, "product(i=1,10)");
        row("empty fields stay empty", UvoEquationWizard::Limit, {}, comma, "lim(->)");
        // The first digit of a box name is the row and the second the column, so a vector uses
        // c00, c10, c20.
        row("vector", UvoEquationWizard::ColumnVector, {"c00", "1", "c10", "2", "c20", "3"}, comma,
            "((1),(2),(3)  )");
        // The filled block starts at the first box with text; a box left
        // empty inside it keeps its place.
        row("vector with gaps", UvoEquationWizard::ColumnVector, {"c20", "5", "c40", "7"}, comma, "((5),(),(7)  )");
        row("vector decimal comma", UvoEquationWizard::ColumnVector, {"c00", "1", "c10", "2"}, semicolon,
            "((1);(2)  )");
        row("empty vector", UvoEquationWizard::ColumnVector, {}, comma, "()");
        // Entries come out column by column: c00 and c10 make the first group, (1),(3), and c01
        // and c11 the second, (2),(4).
        row("matrix", UvoEquationWizard::Matrix, {"c00", "1", "c01", "2", "c10", "3", "c11", "4"}, comma,
            "[(1),(3)  (2),(4)  ]");
        // Only the filled block counts, not its place in the grid, so c67 alone is a matrix of one
        // entry. A group of one entry gets (!!) as its second.
        row("matrix corner", UvoEquationWizard::Matrix, {"c67", "z"}, comma, "[(z),(!!)  ]");
        row("empty matrix", UvoEquationWizard::Matrix, {}, comma, "[]");
        // f1 and f2 form the first group, and their domains f1_2 and f2_2 the second, as two
        // columns of a matrix do.
        row("piecewise", UvoEquationWizard::Piecewise, {"f1", "x", "f2", "-x", "f1_2", "x>=0", "f2_2", "x<0"},
            comma, "{  (x),(-x)  (x>=0),(x<0)  #");
        // With both domains empty the second group is left out altogether.
        row("piecewise decimal comma", UvoEquationWizard::Piecewise, {"f1", "x", "f2", "-x"}, semicolon,
            "{  (x);(-x)  #");
        row("empty piecewise", UvoEquationWizard::Piecewise, {}, comma, "{  #");
        // The shapes the dialog asks for with '&': one row of a matrix, an
        // empty box inside the block, one entry, one piece.
        const QChar stacked = StackedEntrySeparator;
        row("matrix of one row", UvoEquationWizard::Matrix, {"c00", "1", "c01", "2", "c02", "3"}, stacked,
            "[(1)&(!!)  (2)&(!!)  (3)&(!!)  ]");
        // Row 3 becomes the first row; c32 lies between filled boxes and stays as (), while (!!)
        // fills out each group of one.
        row("matrix row away from the corner", UvoEquationWizard::Matrix, {"c31", "a", "c33", "b"}, stacked,
            "[(a)&(!!)  ()&(!!)  (b)&(!!)  ]");
        row("matrix with an empty box", UvoEquationWizard::Matrix, {"c00", "1", "c01", "2", "c11", "4"}, stacked,
            "[(1)&()  (2)&(4)  ]");
        // The block runs from the first to the last filled row and column, here 0 to 2 both ways,
        // so the blank row 1 and column 1 are kept and the matrix is 3 by 3.
        row("matrix with an empty row and column", UvoEquationWizard::Matrix,
            {"c00", "1", "c02", "3", "c20", "7", "c22", "9"}, stacked, "[(1)&()&(7)  ()&()&()  (3)&()&(9)  ]");
        row("full matrix", UvoEquationWizard::Matrix, {"c00", "1", "c01", "2", "c10", "3", "c11", "4"}, stacked,
            "[(1)&(3)  (2)&(4)  ]");
        row("vector with an empty row", UvoEquationWizard::ColumnVector, {"c00", "1", "c20", "3"}, stacked,
            "((1)&()&(3)  )");
        row("vector of one entry", UvoEquationWizard::ColumnVector, {"c30", "5"}, stacked, "((5)&(!!)  )");
        row("full vector", UvoEquationWizard::ColumnVector, {"c00", "1", "c10", "2", "c20", "3"}, stacked,
            "((1)&(2)&(3)  )");
        row("piecewise of one piece", UvoEquationWizard::Piecewise, {"f1", "x^2", "f1_2", "x>0"}, stacked,
            "{  (x^2)&(!!)  (x>0)&(!!)  #");
        // One domain is enough to keep the second group; the missing one becomes () so that x<0
        // stays with the second piece.
        row("piecewise without its first domain", UvoEquationWizard::Piecewise,
            {"f1", "x", "f2", "-x", "f2_2", "x<0"}, stacked, "{  (x)&(-x)  ()&(x<0)  #");
        row("piecewise of two pieces", UvoEquationWizard::Piecewise,
            {"f1", "x", "f2", "-x", "f1_2", "x>=0", "f2_2", "x<0"}, stacked, "{  (x)&(-x)  (x>=0)&(x<0)  #");
    }

    void wizardFragments()
    {
        QFETCH(int, wizard);
        QFETCH(QStringList, fields);
        QFETCH(QChar, separator);
        QFETCH(QString, fragment);
        UvoWizardFields map;
        // Takes the list in pairs. The bound i + 1 < size() keeps at() in range for an empty list
        // and drops a name without a text.
        for (int i = 0; i + 1 < fields.size(); i += 2)
            map.insert(fields.at(i), fields.at(i + 1));
        QCOMPARE(wizardFragment(UvoEquationWizard(wizard), map, separator), fragment);
    }

    void scientific_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("mantissa");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<bool>("inserts");
        QTest::addColumn<QString>("text");
        QTest::newRow("1500") << "" << "" << "" << "1500" << true << "1.5E3";
        QTest::newRow("0.00025") << "" << "" << "" << "0.00025" << true << "2.5E-4";
        // The mantissa is rounded to six decimals: 1.2345678 becomes 1.234568.
        QTest::newRow("12345678") << "" << "" << "" << "12345678" << true << "1.234568E7";
        QTest::newRow("700") << "700" << "" << "" << "700" << true << "7E2";
        // A power of ten sits on the edge between two exponents: taking the lower one would give
        // 10E2.
        QTest::newRow("1000 exactly") << "" << "" << "" << "1000" << true << "1E3";
        // 9.9999999 rounds to 10 at six decimals, so the carry has to move into the exponent,
        // giving 1E7 rather than 10E6.
        QTest::newRow("rounds up to the next power") << "" << "" << "" << "9999999.9" << true << "1E7";
        QTest::newRow("negative keeps its sign") << "" << "" << "" << "-1500" << true << "-1.5E3";
        QTest::newRow("negative small") << "" << "" << "" << "-0.002" << true << "-2E-3";
        QTest::newRow("mantissa and exponent win") << "700" << "2.3" << "3" << "700" << true << "2.3E3";
        QTest::newRow("exponent alone") << "" << "" << "4" << "" << true << "E4";
        QTest::newRow("all empty: sample replaces the selection") << "700" << "" << "" << "" << true << "1.2E5";
        QTest::newRow("nothing selected, all empty") << "" << "" << "" << "" << true << "1.2E5";
        // Zero has no leading digit to scale, so no power of ten fits; the selected text comes
        // back and still counts as an insertion.
        QTest::newRow("zero gives the selection back") << "0" << "" << "" << "0" << true << "0";
        QTest::newRow("unreadable leaves the editor alone") << "abc" << "" << "" << "abc" << false << "";
        // The number is read as a whole or not at all: 12q is refused instead of being cut to 12.
        QTest::newRow("unreadable after digits") << "" << "" << "" << "12q" << false << "";
    }

    void scientific()
    {
        QFETCH(QString, selected);
        QFETCH(QString, mantissa);
        QFETCH(QString, exponent);
        QFETCH(QString, decimal);
        QFETCH(bool, inserts);
        QFETCH(QString, text);
        // The marker shows that a refused input returns false without writing to the output
        // string; the text column plays no part in those rows.
        QString result = QStringLiteral("untouched");
        QCOMPARE(scientificFragment(selected, mantissa, exponent, decimal, &result), inserts);
        QCOMPARE(result, inserts ? text : QStringLiteral("untouched"));
    }

    void fontSteps_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("up");
        QTest::addColumn<double>("down");
        // A step down from 0.5 would go below zero, so the size stays, while 1 may still go down
        // to 0.
        QTest::newRow("0.5") << 0.5 << 1.5 << 0.5;
        QTest::newRow("1") << 1.0 << 2.0 << 0.0;
        QTest::newRow("11") << 11.0 << 12.0 << 10.0;
        // At 12 the step changes from one to two: up gives 14, down gives 11. From 13 the way down
        // stops at 12, so a step of two does not jump over the boundary.
        QTest::newRow("12") << 12.0 << 14.0 << 11.0;
        QTest::newRow("13") << 13.0 << 15.0 << 12.0;
        QTest::newRow("14") << 14.0 << 16.0 << 12.0;
        QTest::newRow("34") << 34.0 << 36.0 << 32.0;
        // From 36 the sizes climb a coarse ladder of 48, 72, 96 and 120; the way down from 36 goes
        // to 32, four points rather than two.
        QTest::newRow("36") << 36.0 << 48.0 << 32.0;
        QTest::newRow("48") << 48.0 << 72.0 << 36.0;
        QTest::newRow("72") << 72.0 << 96.0 << 48.0;
        QTest::newRow("96") << 96.0 << 120.0 << 72.0;
    }

    void fontSteps()
    {
        QFETCH(double, size);
        QFETCH(double, up);
        QFETCH(double, down);
        QCOMPARE(increasedFontSize(size), up);
        QCOMPARE(decreasedFontSize(size), down);
    }

    void menuTables()
    {
        const QList<UvoToolMenu> &menus = equationToolMenus();
        QStringList buttons;
        int entries = 0;
        QSet<QString> icons;
        for (const UvoToolMenu &menu : menus) {
            buttons << QLatin1String(menu.button);
            for (const UvoToolEntry &e : menu.entries) {
                ++entries;
                // Exactly one of a word or a slot, and a glyph to draw.
                QVERIFY2((e.word == nullptr) != (e.slot == nullptr), e.text);
                QVERIFY2(e.glyph && e.glyph[0], e.text);
                icons.insert(QLatin1String(e.icon));
            }
        }
        QCOMPARE(buttons, QStringList({"symbols", "greekLetters", "UCGreekLetters", "equationNumbers",
                                       "equationTools", "wizards", "grids"}));
        QCOMPARE(entries, 97);
        // As many distinct icon names as entries means that no icon is used twice; the menu sizes
        // below add up to the same 97.
        QCOMPARE(icons.size(), 97);
        QCOMPARE(menus.at(0).entries.size(), 29);
        QCOMPARE(menus.at(1).entries.size(), 23);
        QCOMPARE(menus.at(2).entries.size(), 11);
        QCOMPARE(menus.at(3).entries.size(), 10);
        QCOMPARE(QLatin1String(menus.at(3).entries.first().text), QLatin1String("Equation 1 (1)"));
        QCOMPARE(QLatin1String(menus.at(3).entries.last().text), QLatin1String("Equation 0 (0)"));
        QCOMPARE(menus.at(4).entries.size(), 13);
        QCOMPARE(menus.at(5).entries.size(), 8);
        QCOMPARE(menus.at(6).entries.size(), 3);
    }

    void drawnPictures()
    {
        // A glyph picture has ink near its middle; the alignment pictures
        // put their lines against the named side.
        const QImage glyph = annotationPicture(QStringLiteral(":/Greek/pi.png"), QStringLiteral("\u03c0"))
                                 .pixmap(24, 24)
                                 .toImage();
        QCOMPARE(glyph.size(), QSize(24, 24));
        int ink = 0;
        // Looks at the middle 12 by 12 pixels only. Ink is judged by alpha, not colour, and more
        // than 5 of the 144 have to be covered.
        for (int y = 6; y < 18; ++y)
            for (int x = 6; x < 18; ++x)
                ink += qAlpha(glyph.pixel(x, y)) > 0;
        QVERIFY(ink > 5);

        auto firstInk = [](const QImage &image, int row) {
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, row)) > 0)
                    return x;
            return -1;
        };
        const QImage left = annotationPicture(QStringLiteral(":/UvoFontCombo/justifyLeft.png"), QString(),
                                              UvoPictureAlignLeft)
                                .pixmap(24, 24)
                                .toImage();
        const QImage right = annotationPicture(QStringLiteral(":/UvoFontCombo/justifyRight.png"), QString(),
                                               UvoPictureAlignRight)
                                 .pixmap(24, 24)
                                 .toImage();
        // Row 9 holds the second (shorter) line.
        QCOMPARE(firstInk(left, 9), 2);
        // The line is 14 pixels long and ends 2 pixels short of the right edge: 24 - 2 - 14 = 8.
        QCOMPARE(firstInk(right, 9), 24 - 2 - 14);
        QVERIFY(!buttonGlyph(QStringLiteral(":/ToolButtons/toolsGreek.png")).isEmpty());
    }
};

UVO_TEST_MAIN(TestAnnotationFragments)
#include "tst_annotationfragments.moc"
