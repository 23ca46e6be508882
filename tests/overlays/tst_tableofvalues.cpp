// Tables of values on real functions: entries by kind, undefined values,
// drawing with the equation engine, the clipboard, docked margins and the
// list operations.
#include "common/locales.h"
#include "common/recordingdevice.h"
#include "common/trigclosedforms.h"
#include "common/uvotest.h"
#include "foundation/numbertext.h"
#include "foundation/valuetext.h"
#include "overlays/tabletexts.h"
#include "samplers.h"
#include "testpage.h"

#include <QClipboard>
#include <QLocale>
#include <QMimeData>
#include <QScopeGuard>
#include <QPicture>
#include <QtTest>

namespace {
UvoTableOfValues *addTable(TestPage &page, int function, bool automatic = false)
{
    auto *t = new UvoTableOfValues;
    t->functionIndex = function;
    t->automatic = automatic;
    page.tables.append(t);
    t->recalculate(&page, page.constants());
    return t;
}

// The second column of a table of `function` from start by step, one row
// for each expected value, against those values as the table writes them.
void compareColumn(TestPage &page, int function, const QString &start, const QString &step, const QList<double> &values)
{
    UvoTableOfValues *t = addTable(page, function);
    t->start = start;
    t->increment = step;
    t->count = int(values.size());
    t->recalculate(&page, page.constants());
    QStringList expected;
    for (const double v : values)
        expected << formatNumber(v, 6);
    QCOMPARE(t->secondColumn, expected);
}

void draw(TestPage &page, UvoTableOfValues *t, double scale = 1.0)
{
    QPainter painter(&page.view.image);
    t->draw(&painter, page.plane(), page.constants(), scale, false, false);
}
} // namespace

class TestTableOfValues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tst_tableofvalues"));
        QLocale::setDefault(QLocale::c());
    }
    void entriesOfTypedRange();
    void countWithoutRowsReadsUndefined_data();
    void countWithoutRowsReadsUndefined();
    void columnsByKind();
    void undefinedEntries();
    void decimalPlaces();
    void typedStartsAndSteps_data();
    void typedStartsAndSteps();
    void anglesTableExactly_data();
    void anglesTableExactly();
    void polesWhereRootsOfTwoAndThreeCancel_data();
    void polesWhereRootsOfTwoAndThreeCancel();
    void quotientsByLargeValues_data();
    void quotientsByLargeValues();
    void negativeNumbersInEveryLocale_data();
    void negativeNumbersInEveryLocale();
    void detachedTableIsNotDrawn();
    void tableOfAnUnreadableFunctionIsNotDrawn();
    void drawsWithTheEngine();
    void redrawMatchesDirectPainting();
    void absurdSpacingAndAnchor();
    void paintsOnOtherDevices();
    void clipboard();
    void dockedMargins();
    void flipAndColour();
    void hitAndDrag();
    void copyAndAssign();
    void automaticTableStartsWhereTheAxisDoes_data();
    void automaticTableStartsWhereTheAxisDoes();
    void pointsTableStepsAsThePoints();
};

void TestTableOfValues::entriesOfTypedRange()
{
    TestPage page;
    const int f = page.addFunction("y=2x");
    UvoTableOfValues *t = addTable(page, f);
    QVERIFY(t->valid);
    QCOMPARE(t->firstColumn.size(), 11);
    QCOMPARE(t->firstColumn.first(), QString("-5"));
    QCOMPARE(t->firstColumn.last(), QString("5"));
    QCOMPARE(t->secondColumn.first(), QString("-10"));
    QCOMPARE(t->secondColumn.last(), QString("10"));
    QCOMPARE(t->heading1, QString("x"));
    QCOMPARE(t->heading2, QString("y"));
    // Exact steps stay exact.
    t->start = "0";
    t->increment = "pi/2";
    t->count = 3;
    t->recalculate(&page, page.constants());
    QCOMPARE(t->firstColumn.last(), QString("pi"));
    QVERIFY(closeTo(t->secondColumn.last().toDouble(), 2 * M_PI, 1e-6));
    // Counts are bounded.
    t->count = 5000000;
    t->recalculate(&page, page.constants());
    QCOMPARE(t->firstColumn.size(), UvoTableOfValues::maximumRows);
}

// A stored count that lists no row (an older document's 0 or less) keeps
// the table on the page with one row that reads "Undefined"; it never
// vanishes, and its picture stands where the table is anchored.
void TestTableOfValues::countWithoutRowsReadsUndefined_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("function");
    QTest::newRow("0") << 0 << "y=2x";
    QTest::newRow("-4") << -4 << "y=2x";
    QTest::newRow("parametric 0") << 0 << "x=t;y=t^2";
}

void TestTableOfValues::countWithoutRowsReadsUndefined()
{
    QFETCH(int, count);
    QFETCH(QString, function);
    TestPage page;
    UvoTableOfValues *t = addTable(page, page.addFunction(function));
    t->automatic = false;
    t->count = count;
    t->anchor = QPoint(300, 200);
    t->recalculate(&page, page.constants());
    QVERIFY(t->valid);
    QCOMPARE(t->firstColumn, QStringList{"Undefined"});
    QCOMPARE(t->secondColumn, QStringList{"Undefined"});
    QCOMPARE(t->thirdColumn, function.contains(';') ? QStringList{"Undefined"} : QStringList());
    page.clearImage();
    draw(page, t);
    // The table's text stands in its rectangle beside its anchor.
    QRect ink;
    for (int y = 0; y < page.view.image.height(); ++y)
        for (int x = 0; x < page.view.image.width(); ++x)
            if (qGray(page.view.image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty() && ink.width() > 20);
    QVERIFY(t->screenRect.adjusted(-3, -3, 3, 3).contains(ink));
    QVERIFY(t->screenRect.intersects(QRect(t->anchor - QPoint(150, 150), QSize(300, 300))));
}

void TestTableOfValues::columnsByKind()
{
    TestPage page;
    const int xOfY = page.addFunction("x=2y");
    UvoTableOfValues *t = addTable(page, xOfY);
    QCOMPARE(t->secondColumn.first(), QString("-5")); // the inputs
    QCOMPARE(t->firstColumn.first(), QString("-10"));
    const int param = page.addFunction("x=t;y=t^2");
    UvoTableOfValues *p = addTable(page, param);
    QCOMPARE(p->heading1, QString("t"));
    QCOMPARE(p->heading2, QString("x"));
    QCOMPARE(p->heading3, QString("y"));
    QCOMPARE(p->thirdColumn.first(), QString("25"));
    // Another kind keeps heading 3 and empties the third column.
    p->functionIndex = xOfY;
    p->recalculate(&page, page.constants());
    QCOMPARE(p->heading3, QString("y"));
    QVERIFY(p->thirdColumn.isEmpty());
}

void TestTableOfValues::undefinedEntries()
{
    TestPage page;
    const int f = page.addFunction("y=sqrt(x)");
    UvoTableOfValues *t = addTable(page, f);
    QCOMPARE(t->secondColumn.first(), QString("Undefined"));
    QCOMPARE(t->secondColumn.last(), formatNumber(std::sqrt(5.0), 6));
}

void TestTableOfValues::decimalPlaces()
{
    TestPage page;
    const int f = page.addFunction("y=x/3");
    UvoTableOfValues *t = addTable(page, f);
    t->options.decimalPlaces = 2;
    t->start = "1";
    t->recalculate(&page, page.constants());
    QCOMPARE(t->secondColumn.first(), QString("0.33"));
    QCOMPARE(t->secondColumn.at(2), QString("1"));
    t->options.decimalPlaces = 400;
    t->recalculate(&page, page.constants());
    QCOMPARE(t->secondColumn.first(), QString("0.3333333333"));
}

// A start and a step are read as the numbers they say. One the value-text
// reader cannot read gives no input and no value: its cells, and those the
// steps would lead to from it, read "Undefined" (the start sqrt(2) was read
// as 0, and the next input cell was left empty). A slider's letter is the
// slider's value. Both angle units alike: a value text holds no angle.
void TestTableOfValues::typedStartsAndSteps_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QList<double>>("values");  // of y = 2x; NaN: "Undefined"
    const double none = qQNaN();
    const QList<double> none3 = {none, none, none};
    for (const char *start : {"sqrt(2)", "3^(1/2)", "e^2", "ln(2)", "sin(30)", "2/3pi"})
        QTest::newRow(start) << start << "1" << QStringList{start, "Undefined", "Undefined"} << none3;
    for (const char *step : {"sqrt(3)", "3^(1/2)", "e^2", "ln(2)", "sin(30)"})
        QTest::addRow("step %s", step) << "1" << step << QStringList{"1", "Undefined", "Undefined"}
                                       << QList<double>{2.0, none, none};
    QTest::newRow("pi/3") << "pi/3" << "pi/3" << QStringList{"pi/3", "2pi/3", "pi"}
                          << QList<double>{2 * M_PI / 3, 4 * M_PI / 3, 2 * M_PI};
    QTest::newRow("2pi, -pi/2") << "2pi" << "-pi/2" << QStringList{"2pi", "3pi/2", "pi"}
                                << QList<double>{4 * M_PI, 3 * M_PI, 2 * M_PI};
    QTest::newRow("-1.5, 3/4") << "-1.5" << "3/4" << QStringList{"-1.5", "-0.75", "0"}
                               << QList<double>{-3.0, -1.5, 0.0};
    QTest::newRow("a at 2.5") << "a" << "a" << QStringList{"a", "2a", "3a"} << QList<double>{5.0, 10.0, 15.0};
    QTest::newRow("1, a at 2.5") << "1" << "a" << QStringList{"1", "3.5", "6"} << QList<double>{2.0, 7.0, 12.0};
    QTest::newRow("e") << "e" << "e" << QStringList{"e", "2e", "3e"}
                       << QList<double>{2 * M_E, 4 * M_E, 6 * M_E};
    // Every start and step the dialog takes is added to (the second row
    // once read "Undefined").
    // Each input is shown as it is read: "2 pi" is 2π, "3 / 4" is ¾.
    QTest::newRow("+2") << "+2" << "1" << QStringList{"2", "3", "4"} << QList<double>{4.0, 6.0, 8.0};
    QTest::newRow("PI, PI/2") << "PI" << "PI/2" << QStringList{"pi", "3pi/2", "2pi"}
                              << QList<double>{2 * M_PI, 3 * M_PI, 4 * M_PI};
    QTest::newRow("blank 2, 0,5") << " 2" << "0,5" << QStringList{"2", "2.5", "3"}
                                  << QList<double>{4.0, 5.0, 6.0};
    QTest::newRow("2 pi, - pi / 2") << "2 pi" << "- pi / 2" << QStringList{"2pi", "3pi/2", "pi"}
                                    << QList<double>{4 * M_PI, 3 * M_PI, 2 * M_PI};
    // Angles in degrees, which a page in radians or gradians reads in its
    // own unit (the values are those of a page in degrees).
    QTest::newRow("degrees") << "45\u00b0" << "15`" << QStringList{"45\u00b0", "60\u00b0", "75\u00b0"}
                             << QList<double>{90.0, 120.0, 150.0};
    QTest::newRow("3 / 4") << "3 / 4" << "1 / 4" << QStringList{"3/4", "1", "5/4"}
                           << QList<double>{1.5, 2.0, 2.5};
    QTest::newRow("minus sign") << "\u22121,5" << "3 / 4" << QStringList{"-1.5", "-0.75", "0"}
                                << QList<double>{-3.0, -1.5, 0.0};
    QTest::newRow("1e3") << "1e3" << "1" << QStringList{"1e3", "Undefined", "Undefined"} << none3;
    QTest::newRow("step -") << "1" << "-" << QStringList{"1", "Undefined", "Undefined"}
                            << QList<double>{2.0, none, none};
}

void TestTableOfValues::typedStartsAndSteps()
{
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QStringList, inputs);
    QFETCH(QList<double>, values);
    for (const int system : {0, 1, 2}) {
        UvoOptionPlane5 options = viewOptions("-10", "10", "-10", "10");
        options.AngleSystem = system;
        TestPage page(options, QSize(1000, 700));
        page.constants()->constant(0)->value = 2.5;
        UvoTableOfValues *t = addTable(page, page.addFunction("y=2x"));
        t->start = start;
        t->increment = step;
        t->count = 3;
        t->recalculate(&page, page.constants());
        QCOMPARE(t->firstColumn, inputs);
        QStringList expected;
        for (double v : values)
            expected << (std::isnan(v) ? QString("Undefined") : formatNumber(inAngleSystem(start, v, system), 6));
        QCOMPARE(t->secondColumn, expected);
    }
}

namespace {
// sin of a whole number of eighths of a turn, from its closed form: 0,
// sqrt(2)/2, 1 and their negatives.
double sineOfEighths(int eighths)
{
    static const double quarter[] = {0.0, std::sqrt(2.0) / 2, 1.0, std::sqrt(2.0) / 2};
    const int k = ((eighths % 8) + 8) % 8;
    return k < 4 ? quarter[k] : -quarter[k - 4];
}

// sin of a whole number of twelfths of a turn: 0, 1/2, sqrt(3)/2, 1 and
// their negatives.
double sineOfTwelfths(int twelfths)
{
    static const double quarter[] = {0.0, 0.5, std::sqrt(3.0) / 2, 1.0, std::sqrt(3.0) / 2, 0.5};
    const int k = ((twelfths % 12) + 12) % 12;
    return k < 6 ? quarter[k] : -quarter[k - 6];
}
} // namespace

// A table at 10 decimals of sin and cos over a whole turn, in degrees in
// steps of 30 and in gradians in steps of 50, reads the closed forms
// exactly: 0.5, 0 and -0.5, not 0.4999999999, -0.0000000002 and
// -0.5000000002. So do tables over two turns of every trig function,
// reciprocal and quotient, in steps of 15 degrees, 50 and 100/3 gradians
// and pi/12 (typed so): "Undefined" at the poles of 1/cos, sin/cos and
// ln(cos), where a square root's operand is negative, and where 2sin(x)-1,
// 2cos(x)+1 or tan(x)-1 are 0 (not -9007199254740992 at 30 degrees), 0
// where sqrt(sin) meets the roots of sin; also in Swedish, with a decimal
// comma and U+2212 for minus. In radians a whole number keeps its own
// value: 1/sin(165707065) is about -1.155e8 and cot(411557987) about
// 3.94e8, not "Undefined".
void TestTableOfValues::anglesTableExactly_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("expected");
    const QLocale english = QLocale::c();
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    // The cells as the locale writes them.
    auto cells = [](const QLocale &locale, const QList<double> &values) {
        QLocale::setDefault(locale);
        QStringList t;
        for (const double v : values)
            t << (std::isnan(v) ? QStringLiteral("Undefined") : formatNumber(v, 10));
        QLocale::setDefault(QLocale::c());
        return t;
    };
    auto table = [&](int parts, int stepParts, int phase, double (*sine)(int)) {
        QList<double> t;
        for (int k = 0; k * stepParts <= parts; ++k)
            t << sine(k * stepParts + phase);
        return cells(english, t);
    };
    QTest::newRow("sin, degrees") << "C" << 0 << "y=sin(x)" << "0" << "30" << table(12, 1, 0, sineOfTwelfths);
    QTest::newRow("cos, degrees") << "C" << 0 << "y=cos(x)" << "0" << "30" << table(12, 1, 3, sineOfTwelfths);
    QTest::newRow("sin 2x, degrees") << "C" << 0 << "y=sin(2x)" << "0" << "15" << table(24, 1, 0, sineOfTwelfths);
    QTest::newRow("sin, gradians") << "C" << 2 << "y=sin(x)" << "0" << "50" << table(8, 1, 0, sineOfEighths);
    QTest::newRow("cos, gradians") << "C" << 2 << "y=cos(x)" << "0" << "50" << table(8, 1, 2, sineOfEighths);

    struct Unit
    {
        int system;
        const char *name, *start, *step;
        int stride; // twenty-fourths of a turn in a step
    };
    const Unit units[] = {{UvoDegrees, "degrees", "-360", "15", 1},
                          {UvoGradians, "gradians", "-400", "50", 3},
                          {UvoGradians, "gradians in thirds", "-400", "100/3", 2},
                          {UvoRadians, "radians", "-2pi", "pi/12", 1}};
    const std::vector<TrigClosedForms::Function> &functions = TrigClosedForms::functions();
    for (const Unit &u : units) {
        for (size_t i = 0; i < functions.size(); ++i) {
            const TrigClosedForms::Function &f = functions[i];
            QList<double> values;
            for (int j = -24; j <= 24; j += u.stride)
                values << f.value(TrigClosedForms::sine(j), TrigClosedForms::cosine(j));
            QTest::addRow("%s over two turns, %s", f.typed, u.name)
                << "C" << u.system << QString::fromLatin1(f.typed) << QString::fromLatin1(u.start)
                << QString::fromLatin1(u.step) << cells(english, values);
            // The functions that take a half or 1 away, in Swedish too.
            if (QByteArray(f.expression).startsWith("1/(")) {
                QTest::addRow("%s over two turns, %s, Swedish", f.typed, u.name)
                    << "sv_SE" << u.system << QString::fromLatin1(f.typed) << QString::fromLatin1(u.start)
                    << QString::fromLatin1(u.step) << cells(swedish, values);
            }
        }
    }
    // Whole numbers within 1e-8 of a multiple of pi, pi/2 and pi/6.
    const struct
    {
        const char *function;
        double (*value)(double);
        double start;
    } whole[] = {{"y=1/(sin(x))", [](double x) { return 1 / std::sin(x); }, 165707064},
                 {"y=1/(sin(x))", [](double x) { return 1 / std::sin(x); }, -411557988},
                 {"y=1/(cos(x))", [](double x) { return 1 / std::cos(x); }, 122925460},
                 {"y=1/(2sin(x)-1)", [](double x) { return 1 / (2 * std::sin(x) - 1); }, 96210841},
                 {"y=1/(tan(x)+1)", [](double x) { return 1 / (std::tan(x) + 1); }, 21390801},
                 {"y=cot(x)", [](double x) { return std::cos(x) / std::sin(x); }, 411557986},
                 {"y=cot(x)", [](double x) { return std::cos(x) / std::sin(x); }, -165707066},
                 {"y=tan(x)", [](double x) { return std::sin(x) / std::cos(x); }, 122925460},
                 {"y=1/(tan(x))", [](double x) { return std::cos(x) / std::sin(x); }, 165707064},
                 {"y=(cos(x))/(sin(x))", [](double x) { return std::cos(x) / std::sin(x); }, 411557986}};
    for (const auto &w : whole) {
        const QList<double> values = {w.value(w.start), w.value(w.start + 1), w.value(w.start + 2)};
        for (const QLocale &locale : {english, swedish})
            QTest::addRow("%s at %.0f, radians, %s", w.function, w.start + 1, qPrintable(locale.name()))
                << locale.name() << int(UvoRadians) << QString::fromLatin1(w.function)
                << QString::number(w.start, 'f', 0) << "1" << cells(locale, values);
    }
}

void TestTableOfValues::anglesTableExactly()
{
    QFETCH(QString, locale);
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QStringList, expected);
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    UvoOptionPlane5 options = viewOptions("-10", "400", "-2", "2");
    options.AngleSystem = system;
    TestPage page(options, QSize(1000, 700));
    QCOMPARE(page.plane()->angleSystem(), system);
    const int f = page.addFunction(function);
    UvoTableOfValues *t = addTable(page, f);
    t->options.decimalPlaces = 10;
    t->start = start;
    t->increment = step;
    t->count = int(expected.size());
    t->recalculate(&page, page.constants());
    QCOMPARE(t->secondColumn, expected);
}

// Where a root of 2 or 3 takes a sine, cosine or tangent's value away, the
// divisor as worked out keeps a last digit or two (sqrt(2)cos(45) - 1 in
// degrees is 2.2e-16), so that the quotient is 4503599627370496 where the
// page draws an asymptote: those cells read "Undefined", as the cells of
// 1/(2sin(x)-1) at 30 degrees do, in every unit and in Swedish; so do the
// cells of a logarithm of such a divisor. Every other cell reads its value.
void TestTableOfValues::polesWhereRootsOfTwoAndThreeCancel_data()
{
    using namespace TrigClosedForms;
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("expected");
    const struct
    {
        const char *typed;
        double (*value)(int j); // at j twenty-fourths of a turn; NaN at a pole
    } functions[] = {
        {"y=1/(sqrt(2)cos(x)-1)",
         [](int j) { return (j % 24 + 24) % 24 == 3 || (j % 24 + 24) % 24 == 21 ? none : 1 / (std::sqrt(2.0) * cosine(j) - 1); }},
        {"y=1/(2sin(x)-sqrt(3))",
         [](int j) { return (j % 24 + 24) % 24 == 4 || (j % 24 + 24) % 24 == 8 ? none : 1 / (2 * sine(j) - std::sqrt(3.0)); }},
        {"y=1/(sqrt(3)tan(x)-1)",
         [](int j) {
             const int k = (j % 24 + 24) % 24;
             return k % 12 == 2 || k % 12 == 6 ? none : 1 / (std::sqrt(3.0) * sine(j) / cosine(j) - 1);
         }},
        {"y=ln(abs(sqrt(2)sin(x)-1))",
         [](int j) { return (j % 24 + 24) % 24 == 3 || (j % 24 + 24) % 24 == 9 ? none : std::log(std::fabs(std::sqrt(2.0) * sine(j) - 1)); }},
    };
    const struct
    {
        int system;
        const char *name, *start, *step;
    } units[] = {{UvoDegrees, "degrees", "-360", "15"}, {UvoRadians, "radians", "-2pi", "pi/12"},
                 {UvoGradians, "gradians", "-400", "50/3"}};
    auto cells = [](const QString &locale, const QList<double> &values) {
        const DefaultLocale inLocale(locale);
        QStringList t;
        for (const double v : values)
            t << (std::isnan(v) ? QStringLiteral("Undefined") : formatNumber(v, 6));
        return t;
    };
    for (const auto &f : functions)
        for (const auto &u : units) {
            QList<double> values;
            for (int j = -24; j <= 24; ++j)
                values << f.value(j);
            const QStringList locales = QString::fromLatin1(f.typed).contains("cos") && u.system == UvoDegrees
                                            ? QStringList{"C", "sv_SE"}
                                            : QStringList{"C"};
            for (const QString &locale : locales)
                QTest::addRow("%s, %s, %s", f.typed, u.name, qPrintable(locale))
                    << locale << u.system << QString::fromLatin1(f.typed) << QString::fromLatin1(u.start)
                    << QString::fromLatin1(u.step) << cells(locale, values);
        }
}

void TestTableOfValues::polesWhereRootsOfTwoAndThreeCancel()
{
    QFETCH(QString, locale);
    QFETCH(int, system);
    QFETCH(QString, function);
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QStringList, expected);
    const DefaultLocale inLocale(locale);
    UvoOptionPlane5 options = viewOptions("-10", "400", "-2", "2");
    options.AngleSystem = system;
    TestPage page(options, QSize(1000, 700));
    const int f = page.addFunction(function);
    UvoTableOfValues *t = addTable(page, f);
    t->start = start;
    t->increment = step;
    t->count = int(expected.size());
    t->recalculate(&page, page.constants());
    QCOMPARE(t->secondColumn, expected);
    if (QTest::currentTestFailed() || locale != QLatin1String("C"))
        return;

    // The same as either coordinate of a parametric function.
    const QString x = QStringLiteral("x=") + function.mid(2).replace(QLatin1Char('x'), QLatin1Char('t'));
    const int parametric = page.addFunction(x + QStringLiteral(";y=") + function.mid(2).replace(QLatin1Char('x'), QLatin1Char('t')));
    t = addTable(page, parametric);
    t->start = start;
    t->increment = step;
    t->count = int(expected.size());
    t->recalculate(&page, page.constants());
    QCOMPARE(t->secondColumn, expected);
    QCOMPARE(t->thirdColumn, expected);
}

// A quotient by a large ordinary number has its value: the cells of x^3/x^2
// past x = 1e6, of e^x/e^(x-1) past x = 27.6 and of 1e15/e^x read the
// quotient, not "Undefined" (every divisor from 1000000000001.1 on was
// taken for one of the marks of no value). English and Swedish.
void TestTableOfValues::quotientsByLargeValues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QList<double>>("values");
    const struct
    {
        const char *function, *start, *step;
        double (*value)(double);
        double first, stride;
    } rows[] = {
        {"y=(x^3)/(x^2)", "1000000", "1000000", [](double x) { return x; }, 1e6, 1e6},
        {"y=(e^x)/(e^(x-1))", "0", "25", [](double) { return M_E; }, 0, 25},
        {"y=1000000000000000/(e^x)", "30", "2", [](double x) { return 1e15 / std::exp(x); }, 30, 2},
        {"y=(x^2-1)/(e^x)", "0", "25", [](double x) { return (x * x - 1) / std::exp(x); }, 0, 25},
    };
    for (const char *locale : {"C", "sv_SE"})
        for (const auto &r : rows) {
            QList<double> values;
            for (int i = 0; i < 4; ++i)
                values << r.value(r.first + i * r.stride);
            QTest::addRow("%s, %s", r.function, locale) << locale << r.function << r.start << r.step << values;
        }
}

void TestTableOfValues::quotientsByLargeValues()
{
    QFETCH(QString, locale);
    QFETCH(QString, function);
    QFETCH(QString, start);
    QFETCH(QString, step);
    QFETCH(QList<double>, values);
    const DefaultLocale inLocale(locale);
    TestPage page;
    compareColumn(page, page.addFunction(function), start, step, values);
}

// Lines with a negative number or a negated term, in English, German and
// Swedish (a decimal comma, and U+2212 for the minus the program writes):
// each draws through its own points and lists its values.
void TestTableOfValues::negativeNumbersInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("function"); // typed with the locale's decimal point
    QTest::addColumn<QList<double>>("values"); // at x = -2, -1, 0, 1, 2
    const struct
    {
        const char *function;
        double (*value)(double);
    } rows[] = {{"y=-x", [](double x) { return -x; }},
                {"y=e^(-x)", [](double x) { return std::exp(-x); }},
                {"y=-1.5x+2.25", [](double x) { return -1.5 * x + 2.25; }},
                {"y=3+10^(-9)x", [](double x) { return 3 + 1e-9 * x; }}};
    for (const char *locale : {"C", "de_DE", "sv_SE"})
        for (const auto &r : rows) {
            QList<double> values;
            for (int x = -2; x <= 2; ++x)
                values << r.value(x);
            QTest::addRow("%s, %s", r.function, locale) << locale << r.function << values;
        }
}

void TestTableOfValues::negativeNumbersInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, function);
    QFETCH(QList<double>, values);
    const DefaultLocale inLocale(locale);
    function.replace(QLatin1Char('.'), QLocale().decimalPoint());
    TestPage page;
    const int f = page.addFunction(function);
    QVERIFY(page.functions[f].compiled);
    compareColumn(page, f, "-2", "1", values);
    if (QTest::currentTestFailed())
        return;

    // The line passes through each of these points, and not 40 pixels
    // above or below them.
    UvoFunction5 &line = page.functions[f];
    line.options.setPenColor(Qt::red);
    page.clearImage();
    page.view.draw(line);
    for (int i = 0; i < values.size(); ++i) {
        const UvoPoint p = page.screen(i - 2, values.at(i));
        const QRect at(int(p.x) - 2, int(p.y) - 2, 5, 5);
        QVERIFY2(page.view.countColour(Qt::red, at) > 0, qPrintable(QString::number(i - 2)));
        QCOMPARE(page.view.countColour(Qt::red, at.translated(0, -40)), 0);
        QCOMPARE(page.view.countColour(Qt::red, at.translated(0, 40)), 0);
    }
}

void TestTableOfValues::detachedTableIsNotDrawn()
{
    TestPage page;
    const int f = page.addFunction("y=2x");
    UvoTableOfValues *t = addTable(page, f);
    t->anchor = QPoint(100, 100);
    t->detach();
    t->recalculate(&page, page.constants());
    QVERIFY(!t->valid);
    draw(page, t);
    QVERIFY(!t->screenRect.isValid());
    QCOMPARE(page.view.image.pixelColor(110, 110), QColor(Qt::white));
}

// A function that cannot be read has no values to show: its table is
// not drawn (and so cannot be hit or copied) rather than listing zeros.
void TestTableOfValues::tableOfAnUnreadableFunctionIsNotDrawn()
{
    TestPage page;
    const int f = page.addFunction("y=x^^2");
    UvoTableOfValues *t = addTable(page, f);
    t->anchor = QPoint(100, 100);
    QVERIFY(!t->valid);
    draw(page, t);
    QVERIFY(!t->screenRect.isValid());
    QCOMPARE(page.view.image.pixelColor(110, 110), QColor(Qt::white));
}

void TestTableOfValues::drawsWithTheEngine()
{
    TestPage page;
    const int f = page.addFunction("y=2x");
    UvoTableOfValues *t = addTable(page, f);
    t->options.style = 3; // vertical grid
    t->anchor = QPoint(200, 50);
    t->options.backgroundBrush = QBrush(QColor(200, 255, 200));
    page.clearImage();
    draw(page, t);
    const QRect r = t->screenRect;
    QVERIFY(r.isValid());
    QCOMPARE(r.top(), 50);
    QVERIFY(r.left() < 200 && r.right() > 200);
    QCOMPARE(t->offsets.size(), 12);
    // Rows are at least as tall as their text; the table grows with them.
    QVERIFY(t->offsets.last() >= 11 * 5);
    QCOMPARE(r.height(), t->headingExtent + 6 + t->offsets.last() + 11 * 6);
    // Background inside, white outside.
    QCOMPARE(page.view.image.pixelColor(r.left() + 2, r.top() + 2 + t->headingExtent + 6 + 2).green(), 255);
    QCOMPARE(page.view.image.pixelColor(r.right() + 5, r.top() + 5), QColor(Qt::white));
    // Text pixels: something dark inside the first row of entries.
    bool ink = false;
    for (int y = r.top(); y < r.bottom() && !ink; ++y)
        for (int x = r.left(); x < r.right() && !ink; ++x)
            ink = page.view.image.pixelColor(x, y).lightness() < 100;
    QVERIFY(ink);
    // A second draw lays out the same table again from the kept cells.
    const QRect first = t->screenRect;
    draw(page, t);
    QCOMPARE(t->screenRect, first);
    // At scale 2 the anchor doubles.
    draw(page, t, 2.0);
    QCOMPARE(t->scaledAnchor, QPoint(400, 100));
    QCOMPARE(t->screenScale, 2.0);
}

void TestTableOfValues::redrawMatchesDirectPainting()
{
    TestPage page;
    const int f = page.addFunction("y=x/3");
    UvoTableOfValues *t = addTable(page, f);
    t->options.style = 2;
    t->anchor = QPoint(300, 40);
    page.clearImage();
    draw(page, t);
    const QImage first = page.view.image.copy();
    page.clearImage();
    draw(page, t); // from the kept picture
    QCOMPARE(page.view.image, first);
    // Painted afresh through a recording device, replayed onto an image.
    QPicture picture;
    {
        QPainter p(&picture);
        t->draw(&p, page.plane(), page.constants(), 1.0, false, false);
    }
    page.clearImage();
    {
        QPainter p(&page.view.image);
        picture.play(&p);
    }
    int differing = 0;
    for (int y = t->screenRect.top() - 3; y <= t->screenRect.bottom() + 3; ++y)
        for (int x = t->screenRect.left() - 3; x <= t->screenRect.right() + 3; ++x) {
            const QColor a = first.pixelColor(x, y), b = page.view.image.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60)
                ++differing;
        }
    QVERIFY2(differing < t->screenRect.width() * t->screenRect.height() / 100, qPrintable(QString::number(differing)));
    // A new text colour changes the picture.
    t->options.fontColor = Qt::red;
    page.clearImage();
    draw(page, t);
    int red = 0;
    for (int y = t->screenRect.top(); y <= t->screenRect.bottom(); ++y)
        for (int x = t->screenRect.left(); x <= t->screenRect.right(); ++x) {
            const QColor c = page.view.image.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    QVERIFY(red > 0);
    // Selecting it changes the picture: a thick outline around the table.
    t->selected = true;
    page.clearImage();
    draw(page, t);
    QVERIFY(page.view.image != first);
    const QColor edge = page.view.image.pixelColor(t->screenRect.left() - 1, t->screenRect.center().y());
    QVERIFY(edge != QColor(Qt::white));
}

void TestTableOfValues::absurdSpacingAndAnchor()
{
    TestPage page;
    const int f = page.addFunction("y=x");
    UvoTableOfValues *t = addTable(page, f);
    t->anchor = QPoint(2000000000, -2000000000);
    t->options.gutter = 2000000000;
    t->options.marginLeft = -2000000000;
    draw(page, t, 1000.0);
    draw(page, t, 3.0);
    QVERIFY(std::abs(t->scaledAnchor.x()) <= 1000000);
    QVERIFY(t->screenRect.width() < 100000);
}

void TestTableOfValues::paintsOnOtherDevices()
{
    // A device that is not a raster image gets the table painted afresh:
    // every heading and entry as text, the style's lines with the pen.
    TestPage page;
    const int f = page.addFunction("y=2x");
    UvoTableOfValues *t = addTable(page, f);
    t->options.style = 1; // vertical tee
    t->options.pen.setColor(Qt::darkGreen);
    t->anchor = QPoint(100, 20);
    RecordingDevice device;
    {
        QPainter painter(&device);
        t->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
    }
    // The engine sets minus signs as dashes.
    const QString all = device.textList().join(QString()).replace(QChar(0x2013), QLatin1Char('-'));
    for (const char *piece : {"x", "y", "-5", "-10", "10"})
        QVERIFY2(all.contains(QLatin1String(piece)), qPrintable(all));
    QCOMPARE(device.engine.lines.size(), 2); // the heading line and the separator
    for (const RecordedLine &l : device.engine.lines)
        QCOMPARE(l.pen.color(), QColor(Qt::darkGreen));
    const QLineF separator = device.engine.lines.at(0).line;
    QCOMPARE(separator.x1(), 100.0); // gutter 0: at the anchor
    QCOMPARE(separator.y1(), 20.0);
}

void TestTableOfValues::clipboard()
{
    TestPage page;
    auto *t = new UvoTableOfValues;
    page.tables.append(t);
    t->heading1 = "x";
    t->heading2 = "y";
    t->firstColumn = {"1", "3"};
    t->secondColumn = {"2", "4"};
    t->options.style = 0;
    page.tables.copyToClipboard(0);
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QCOMPARE(mime->text(), QString("x\ty\r\n1\t2\r\n3\t4\r\n"));
    QVERIFY(mime->html().startsWith("<html><body>"));
    QVERIFY(mime->html().contains("<td>3</td><td>4</td>"));
    QVERIFY(t->clipboardHtml().startsWith("Version:0.9"));
    QVERIFY(t->clipboardHtml().contains("EndHTML:00000274"));
    QVERIFY(t->clipboardHtml().contains("EndFragment:00000238"));
    t->heading1 = "a<b";
    page.tables.copyToClipboard(0);
    QVERIFY(QApplication::clipboard()->mimeData()->html().contains("<td>a&lt;b</td>"));
    page.tables.flipOrientation(0);
    t->heading1 = "x";
    page.tables.copyToClipboard(0);
    QCOMPARE(QApplication::clipboard()->mimeData()->text(), QString("x\t1\t3\r\ny\t2\t4\r\n"));
    QVERIFY(QApplication::clipboard()->mimeData()->html().startsWith("<table>"));
    t->options.style = 9;
    page.tables.copyToClipboard(0);
    QVERIFY(QApplication::clipboard()->mimeData()->text().isEmpty());
    page.tables.copyToClipboard(5); // nothing happens
}

void TestTableOfValues::dockedMargins()
{
    UvoTableOfValuesList list;
    auto addDrawn = [&list](QRect r, int style, double scale) {
        auto *t = new UvoTableOfValues;
        t->options.style = style;
        t->screenRect = r;
        t->screenScale = scale;
        t->functionIndex = 0;
        t->valid = true;
        list.append(t);
        return t;
    };
    const QRect plot(0, 0, 1000, 700);
    addDrawn(QRect(890, 10, 120, 50), 0, 1.0);
    addDrawn(QRect(930, 100, 80, 50), 1, 1.0);
    QRect r = plot;
    QVERIFY(list.dockedMargins(r, 1));
    QCOMPARE(r.right(), plot.right() - 130);
    QCOMPARE(r.left(), plot.left());
    // A horizontal table at the bottom takes its height.
    UvoTableOfValues *bottom = addDrawn(QRect(300, 670, 200, 40), 5, 2.0);
    r = plot;
    list.dockedMargins(r, 1);
    QCOMPARE(r.bottom(), plot.bottom() - 30);
    // Hidden, or of a function the page does not have: it takes nothing.
    bottom->valid = false;
    r = plot;
    list.dockedMargins(r, 1);
    QCOMPARE(r.bottom(), plot.bottom());
    bottom->valid = true;
    bottom->functionIndex = 1;
    r = plot;
    list.dockedMargins(r, 1);
    QCOMPARE(r.bottom(), plot.bottom());
    r = plot;
    list.dockedMargins(r, 2);
    QCOMPARE(r.bottom(), plot.bottom() - 30);
    // A table never drawn takes nothing.
    UvoTableOfValuesList fresh;
    auto *t = new UvoTableOfValues;
    t->screenScale = 0.0;
    t->functionIndex = 0;
    t->valid = true;
    fresh.append(t);
    r = plot;
    QVERIFY(!fresh.dockedMargins(r, 1));
    QCOMPARE(r, plot);
}

void TestTableOfValues::flipAndColour()
{
    UvoTableOfValues t;
    for (int style = 0; style < 8; ++style) {
        t.options.style = style;
        t.flipOrientation();
        QCOMPARE(t.options.style, (style + 4) % 8);
        t.flipOrientation();
        QCOMPARE(t.options.style, style);
    }
    t.options.style = 9;
    t.flipOrientation();
    QCOMPARE(t.options.style, 9);
    t.setColorFromFunction(Qt::red);
    QCOMPARE(t.options.pen.color(), QColor(Qt::red));
    QCOMPARE(t.options.backgroundBrush.color().alpha(), 255);
    QCOMPARE(t.options.backgroundBrush.color().red(), 255);
    t.options.colorFromFunction = false;
    t.setColorFromFunction(Qt::blue);
    QCOMPARE(t.options.pen.color(), QColor(Qt::red));
}

void TestTableOfValues::hitAndDrag()
{
    UvoTableOfValues t;
    t.screenRect = QRect(100, 100, 50, 40);
    t.scaledAnchor = QPoint(120, 100);
    UvoPointerPosition p;
    p.pagePos = QPoint(130, 110);
    QVERIFY(t.hitTest(&p, nullptr));
    QCOMPARE(t.grabOffset.x, 10.0);
    UvoPointerPosition edge;
    edge.pagePos = QPoint(149, 139);
    QVERIFY(t.hitTest(&edge, nullptr));
    p.pagePos = QPoint(130, 110);
    t.hitTest(&p, nullptr);
    UvoPointerPosition to;
    to.pagePos = QPoint(300, 200);
    t.dragTo(UvoPointerPosition(), to, 1.0);
    QCOMPARE(t.anchor, QPoint(290, 190));
    QVERIFY(t.selectInRect(QRect(90, 90, 20, 20)));
    QVERIFY(!t.selectInRect(QRect(101, 101, 20, 20)));
}

void TestTableOfValues::copyAndAssign()
{
    UvoTableOfValuesList list;
    auto *a = new UvoTableOfValues;
    a->start = "2";
    a->valid = true;
    a->selected = true;
    list.append(a);
    auto *b = new UvoTableOfValues;
    b->start = "3";
    list.removed.append(b);
    UvoTableOfValuesList copy;
    copy.copyFrom(list);
    QCOMPARE(copy.count(), 1);
    QCOMPARE(copy.removed.size(), 1);
    QCOMPARE(copy.table(0)->start, QString("2"));
    QVERIFY(copy.table(0)->valid);
    QVERIFY(!copy.table(0)->selected);
    QCOMPARE(static_cast<UvoTableOfValues *>(copy.removed.first())->start, QString("3"));
}

UVO_TEST_MAIN(TestTableOfValues)

// An automatic table reads the axis limits as the axis does: a minimum
// that reads no number (empty, 1e3, a slider letter) is 0, where the axis
// draws from, not a first row "Undefined"; a degree sign is no part of an
// axis number on a page in any unit.
void TestTableOfValues::automaticTableStartsWhereTheAxisDoes_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("first");
    for (const int system : {0, 1, 2}) {
        QTest::addRow("empty, unit %d", system) << system << "" << "0";
        QTest::addRow("1e3, unit %d", system) << system << "1e3" << "0";
        QTest::addRow("5a, unit %d", system) << system << "5a" << "0";
        QTest::addRow("- 2, unit %d", system) << system << "- 2" << "-2";
        QTest::addRow("-2 degrees, unit %d", system) << system << "-2\u00b0" << "-2";
    }
}

void TestTableOfValues::automaticTableStartsWhereTheAxisDoes()
{
    QFETCH(int, system);
    QFETCH(QString, minimum);
    QFETCH(QString, first);
    UvoOptionPlane5 options = viewOptions(minimum, "10", "-10", "10");
    options.AngleSystem = system;
    options.x.AutoMajor = false;
    options.x.Major = QStringLiteral("1");
    TestPage page(options, QSize(1000, 700));
    UvoTableOfValues *t = addTable(page, page.addFunction("y=2x"), true);
    QVERIFY(t->valid);
    QCOMPARE(t->firstColumn.first(), first);
    const double start = valueTextToDouble(first);
    QCOMPARE(t->firstColumn.size(), int(10 - start) + 1);
    for (int i = 0; i < t->firstColumn.size(); ++i) {
        QCOMPARE(valueTextToDouble(t->firstColumn.at(i)), start + i);
        QCOMPARE(t->secondColumn.at(i), formatNumber(2 * (start + i), 6));
    }
}

// The automatic table of a function drawn as points steps as its points
// do: with the step 1e3 the points stand every 1000, and the table read
// "Undefined" after its first row.
void TestTableOfValues::pointsTableStepsAsThePoints()
{
    for (const int system : {0, 1, 2}) {
        UvoOptionPlane5 options = viewOptions("-10000", "10000", "-10000", "10000");
        options.AngleSystem = system;
        TestPage page(options, QSize(1000, 700));
        const int f = page.addFunction("y=x/2");
        page.functions[f].options.plotAsPoints = true;
        page.functions[f].options.pointStepText = QStringLiteral("1e3");
        page.functions[f].replot(0);
        UvoTableOfValues *t = addTable(page, f, true);
        QVERIFY(t->valid);
        QVERIFY2(t->firstColumn.size() >= 19, qPrintable(QString::number(t->firstColumn.size())));
        for (int i = 0; i < t->firstColumn.size(); ++i) {
            const double x = valueTextToDouble(t->firstColumn.at(i));
            QVERIFY2(std::isfinite(x), qPrintable(t->firstColumn.at(i)));
            QCOMPARE(std::fmod(x, 1000.0), 0.0);
            if (i > 0)
                QCOMPARE(x - valueTextToDouble(t->firstColumn.at(i - 1)), 1000.0);
            QCOMPARE(t->secondColumn.at(i), formatNumber(x / 2, 6));
        }
    }
}

#include "tst_tableofvalues.moc"
