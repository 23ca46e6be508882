#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "function/tokenizer.h"
#include "function/uvoalgebrabridge.h"
#include "function/uvofunction5.h"
#include "function/functiontextcheck.h"
#include "function/uvoconstantset.h"
#include "testfunctions.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

// The value of section i at x (a function of one variable).
double valueAt(UvoFunction5 &f, int section, double x)
{
    f.selectSection(section, false);
    return f.evaluate(x, UvoNoValue).y;
}

// Expected values written as "x:value" pairs per section, sections
// separated by "|": "4:2|4:-2".
bool valuesMatch(UvoFunction5 &f, const QString &expected, QString &why)
{
    if (expected.isEmpty())
        return true;
    const QStringList sections = expected.split('|');
    for (int s = 0; s < sections.size(); ++s) {
        for (const QString &pair : sections.at(s).split(' ', Qt::SkipEmptyParts)) {
            const double x = pair.section(':', 0, 0).toDouble();
            const double want = pair.section(':', 1, 1).toDouble();
            const double got = valueAt(f, s, x);
            if (std::abs(got - want) > 1e-9) {
                why = QString("section %1 at %2: %3, expected %4").arg(s).arg(x).arg(got).arg(want);
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Compiling typed functions into sections, kinds, relations and ranges.
class TestFunctionCompile : public QObject
{
    Q_OBJECT

private slots:
    void init() { UvoAlgebraBridge::instance().setProgram("mathomatic"); }
    void cleanupTestCase() { UvoAlgebraBridge::instance().setProgram("mathomatic"); }

    void kinds_data();
    void kinds();
    void parametricSectionsGiveXThenY();
    void unparsablePartIsNotDrawn_data();
    void unparsablePartIsNotDrawn();
    void complexNumber();
    void modulusRelation();
    void denominator();
    void solvedUnderDecimalComma();
    void minusSignsInEveryLocale_data();
    void minusSignsInEveryLocale();
    void withoutAlgebraProgram();
    void unchangedTextKeepsItsCompile_data();
    void unchangedTextKeepsItsCompile();
    void compileWithoutProgramIsRedone();
    void lineWithoutAValueIsProbedAgainInANewView_data();
    void lineWithoutAValueIsProbedAgainInANewView();
    void ranges_data();
    void ranges();
    void pairsKeepTheirOrder();
    void tokenRewrites();
    void copiesPointIntoThemselves();
    void selectSection();
    void usesConstant();
};

void TestFunctionCompile::kinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("relation");
    QTest::addColumn<bool>("signBranches");
    QTest::addColumn<QString>("values");
    QTest::newRow("y of x") << "y=x^2" << 1 << 1 << 43 << false << "3:9 -2:4";
    QTest::newRow("bare expression") << "x^2+1" << 1 << 1 << 43 << false << "2:5";
    QTest::newRow("plus-minus") << QString("y=\u00b1sqrt(x)") << 1 << 2 << 43 << true << "4:2|4:-2";
    QTest::newRow("solved circle") << "x^2+y^2=1" << 1 << 2 << 43 << true << "0.6:0.8|0.6:-0.8";
    QTest::newRow("solved for y") << "x*y=2" << 1 << 1 << 43 << false << "4:0.5";
    QTest::newRow("inequality") << "y>x" << 1 << 1 << 49 << false << "";
    QTest::newRow("inequality typed as two characters") << "y>=x+1" << 1 << 1 << 50 << false
                                                        << "2:3";
    QTest::newRow("x of y") << "x=y^2+1" << 2 << 1 << 43 << false << "3:10";
    QTest::newRow("polar") << "r=2sin(q)" << 3 << 1 << 43 << false << "0:0";
    QTest::newRow("points") << "(1,2)" << 6 << 1 << 43 << false << "";
    QTest::newRow("polar points") << "p(2,30)" << 7 << 1 << 43 << false << "";
    QTest::newRow("slope field") << "y'=x*y" << 11 << 1 << 43 << false << "";
    QTest::newRow("implicit, not solvable") << "sin(x)+sin(y)=1" << 8 << 1 << 43 << false << "";
    QTest::newRow("y on both sides, solved for x") << "y=x+y" << 2 << 1 << 43 << false << "5:0";
    QTest::newRow("mixed variables") << "x+y+t=1" << 12 << 1 << 43 << false << "";
    QTest::newRow("four signs unsolved") << QString("y=\u00b1x\u00b1x\u00b1x\u00b1x") << 12 << 0
                                         << 43 << false << "";
    QTest::newRow("four signs solved") << "(((y^2-1)^2-1)^2-1)^2=x" << 8 << 1 << 43 << false << "";
    QTest::newRow("three signs solved") << "((y^2-1)^2-1)^2=x" << 1 << 8 << 43 << true
                                        << "0:1.4142135623730951|0:1.4142135623730951|0:0";
    QTest::newRow("three signs") << QString("y=\u00b1x\u00b1x\u00b1x") << 1 << 8 << 43 << true
                                 << "1:3|1:1|1:1|1:-1|1:1|1:-1|1:-1|1:-3";
    QTest::newRow("domain in brackets") << "y=x^2[0,1]" << 1 << 1 << 43 << false << "";
    QTest::newRow("domain in parentheses") << "y=x^2(0,1)" << 1 << 1 << 43 << false << "";
    // Keystroke forms that the equation engine rewrites first.
    QTest::newRow("typed plus-minus") << "y=+-sqrt(x)" << 1 << 2 << 43 << true << "9:3|9:-3";
    // "+-" is the sign "±" however it stands; a plus where an operand is due
    // changes nothing (3-+x was not drawn; x+-+2 gave x+2 and 2-x).
    QTest::newRow("plus-minus between terms") << "y=x+-2" << 1 << 2 << 43 << true << "1:3 3:5|1:-1 3:1";
    QTest::newRow("plus-minus before a variable") << "y=2+-x" << 1 << 2 << 43 << true << "1:3 3:5|1:1 3:-1";
    QTest::newRow("minus then plus") << "y=3-+x" << 1 << 1 << 43 << false << "1:2 3:0";
    QTest::newRow("minus then plus before a number") << "y=x-+2" << 1 << 1 << 43 << false << "1:-1 3:1";
    QTest::newRow("plus-minus then plus") << "y=x+-+2" << 1 << 2 << 43 << true << "1:3 3:5|1:-1 3:1";
    QTest::newRow("minus then plus-minus") << "y=5-+-x" << 1 << 2 << 43 << true << "1:4 3:2|1:6 3:8";
    QTest::newRow("times then plus") << "y=x*+x" << 1 << 1 << 43 << false << "3:9";
    QTest::newRow("times then plus-minus") << "y=2*+-x" << 1 << 2 << 43 << true << "3:6|3:-6";
    QTest::newRow("plus after the relation") << "y=+x" << 1 << 1 << 43 << false << "3:3";
    QTest::newRow("plus after a bracket") << "y=(+x)-1" << 1 << 1 << 43 << false << "3:2";
    QTest::newRow("function notation") << "f(x)=x^2+1" << 1 << 1 << 43 << false << "2:5";
    QTest::newRow("typed theta") << "r=2sin th" << 3 << 1 << 43 << false << "1.5707963267948966:2";
    QTest::newRow("typed greater or equal") << "y>=x" << 1 << 1 << 50 << false << "1:1";
    QTest::newRow("signed exponent") << "y=2^-x" << 1 << 1 << 43 << false << "3:0.125 -1:2";
    QTest::newRow("fraction over a bracketed fraction") << "y=(x/2)/4" << 1 << 1 << 43 << false << "16:2";
    QTest::newRow("root under a fraction bar") << "y=1/sqrt(x)" << 1 << 1 << 43 << false << "4:0.5 0.25:2";
    QTest::newRow("two intervals") << "y=x[0,1][2,3]" << 12 << 0 << 43 << false << "";
}

void TestFunctionCompile::kinds()
{
    QFETCH(QString, text);
    UvoFunction5 f = compiled(text);
    QTEST(f.kind(), "kind");
    QTEST(int(f.sections.size()), "sections");
    QTEST(f.relation, "relation");
    QTEST(f.signBranches, "signBranches");
    QFETCH(int, kind);
    if (kind != 12)
        QVERIFY(f.compiled);
    QFETCH(QString, values);
    QString why;
    QVERIFY2(valuesMatch(f, values, why), qPrintable(why));
}

void TestFunctionCompile::unparsablePartIsNotDrawn_data()
{
    // A part that does not compile would evaluate as 0 everywhere.
    QTest::addColumn<QString>("text");
    QTest::newRow("explicit") << "y=x@";
    QTest::newRow("first part of a curve") << "x=t@;y=sin(t)";
    QTest::newRow("second part of a curve") << "x=cos(t);y=t@";
    QTest::newRow("second part nested too deeply")
        << "x=t;y=" + QString(300, '(') + "t" + QString(300, ')');
    QTest::newRow("left side of a relation") << "sin(x@)+y=1";
    QTest::newRow("right side of a relation") << "sin(x)+y=1@";
    QTest::newRow("complex number") << "z=3+4i@";
    // Far longer than any function: not compiled rather than minutes of work.
    QTest::newRow("overlong sum") << "y=" + QStringLiteral("x+").repeated(8000) + "1";
}

void TestFunctionCompile::unparsablePartIsNotDrawn()
{
    QFETCH(QString, text);
    ViewPlane plane;
    const UvoFunction5 f = plotted(&plane, text);
    QVERIFY(!f.compiled);
    QVERIFY(f.sampledSections.empty());
    QCOMPARE(f.options.equationText, text); // the text is kept as typed
}

void TestFunctionCompile::parametricSectionsGiveXThenY()
{
    UvoFunction5 f = compiled("x=cos(t);y=sin(t)");
    QCOMPARE(f.kind(), 5);
    QCOMPARE(int(f.sections.size()), 2);
    QVERIFY(f.sections[0].enabled);
    QVERIFY(!f.sections[1].enabled);
    QCOMPARE(f.currentCode, &f.sections[0]);
    QString why;
    QVERIFY2(valuesMatch(f, "0:1 3.141592653589793:-1|1.5707963267948966:1", why), qPrintable(why));
    // Parametric curves with an angle function run once round the circle;
    // radians without a plane.
    QCOMPARE(f.rangeStart(), 0.0);
    QCOMPARE(f.rangeEnd(), 6.2832);
    QCOMPARE(f.startKind(), 0);

    // Typed y first, the x part still comes first: the sampler reads the
    // first section as x(t) (it was sin, which drew the curve with its
    // coordinates exchanged).
    UvoFunction5 g = compiled("y=sin(t);x=cos(t)");
    QCOMPARE(g.kind(), 5);
    QCOMPARE(int(g.sections.size()), 2);
    QVERIFY(g.sections[0].enabled);
    QVERIFY(!g.sections[1].enabled);
    QVERIFY2(valuesMatch(g, "0:1 3.141592653589793:-1|1.5707963267948966:1", why), qPrintable(why));

    // A sign branch of either part is drawn with the other part: pairs of
    // x(t), enabled, then y(t).
    UvoFunction5 s = compiled(QString("x=\u00b1t;y=t^2"));
    QCOMPARE(s.kind(), 5);
    QVERIFY(s.compiled);
    QCOMPARE(int(s.sections.size()), 4);
    QVERIFY(s.sections[0].enabled && !s.sections[1].enabled && s.sections[2].enabled && !s.sections[3].enabled);
    QVERIFY2(valuesMatch(s, "2:2|2:4|2:-2|2:4", why), qPrintable(why));

    UvoFunction5 h = compiled("x=t;y=t^2;0<t<3");
    QCOMPARE(h.kind(), 5);
    QCOMPARE(h.rangeStart(), 0.0);
    QCOMPARE(h.rangeEnd(), 3.0);
    QVERIFY2(valuesMatch(h, "2:2|2:4", why), qPrintable(why));
}

void TestFunctionCompile::complexNumber()
{
    UvoFunction5 f = compiled("z=3+4i");
    QCOMPARE(f.kind(), 9);
    QVERIFY(f.compiled);
    QCOMPARE(int(f.sections.size()), 5);
    QVERIFY(f.sections[0].enabled);
    for (int i = 1; i < 5; ++i)
        QVERIFY(!f.sections[i].enabled);
    QCOMPARE(f.currentCode, nullptr);
    // Exponent, real part, imaginary part, shift real part, shift imaginary part.
    QString why;
    QVERIFY2(valuesMatch(f, "0:1|0:3|0:4|0:0|0:0", why), qPrintable(why));

    // Polar form: the argument is read in the plane's angle unit, and the
    // library gets its numbers with a decimal point whatever the locale.
    ViewPlane degrees(UvoDegrees);
    for (const char *locale : {"C", "de_DE"}) {
        QLocale::setDefault(QLocale(locale));
        UvoFunction5 p = compiled("z=2*(cis(30))", &degrees);
        QCOMPARE(p.kind(), 10);
        QVERIFY2(p.compiled, locale);
        QCOMPARE(valueAt(p, 0, 0), 1.0);
        QVERIFY(std::abs(valueAt(p, 1, 0) - std::sqrt(3.0)) < 1e-7);
        QVERIFY(std::abs(valueAt(p, 2, 0) - 1.0) < 1e-7);
    }
    QLocale::setDefault(QLocale::c());

    UvoFunction5 roots = compiled("z^3=8");
    QVERIFY(roots.compiled);
    QVERIFY2(valuesMatch(roots, "0:3|0:8|0:0", why), qPrintable(why));
}

void TestFunctionCompile::modulusRelation()
{
    // |z-3|<2 becomes a disc about (3, 0) with radius 2.
    UvoFunction5 f = compiled("|z-3|<2");
    QVERIFY(f.convertedFromComplex);
    QVERIFY(f.compiled);
    QCOMPARE(f.compiledRelation, 51);
    f.currentCode = &f.leftSide;
    QCOMPARE(f.evaluate(3, 0).y, 0.0);
    QCOMPARE(f.evaluate(5, 0).y, 4.0);
    f.currentCode = &f.rightSide;
    QCOMPARE(f.evaluate(0, 0).y, 4.0);

    UvoFunction5 plain = compiled("y<x+1");
    QVERIFY(!plain.convertedFromComplex);
}

void TestFunctionCompile::denominator()
{
    // The right side already has the form (numerator)/(denominator): its
    // denominator is compiled without asking the library.
    UvoAlgebraBridge::instance().setProgram(QString());
    UvoFunction5 f = compiled("y=(x^2-1)/(x-1)");
    QCOMPARE(f.kind(), 1);
    QVERIFY(!f.denominatorCode.isEmpty());
    f.currentCode = &f.denominatorCode;
    QCOMPARE(f.evaluate(3, UvoNoValue).y, 2.0);

    // Otherwise the library's denominator, x(x-1), stands beside the
    // divisors as typed, x^2-1 and x: the library cancels x+1, whose zero
    // is a hole of the function.
    UvoAlgebraBridge::instance().setProgram("mathomatic");
    UvoFunction5 g = compiled("y=(x+1)/(x^2-1)+1/x");
    QVERIFY(!g.denominatorCode.isEmpty());
    g.currentCode = &g.denominatorCode;
    QCOMPARE(g.evaluate(3, UvoNoValue).y, 6.0 * 8.0 * 3.0);
    QCOMPARE(g.evaluate(-1, UvoNoValue).y, 0.0);
    QVERIFY(compiled("y=x^2").denominatorCode.isEmpty());
    // Sign branches have no denominator.
    QVERIFY(compiled("x^2+y^2=1").denominatorCode.isEmpty());
}

void TestFunctionCompile::solvedUnderDecimalComma()
{
    QLocale::setDefault(QLocale("de_DE"));
    UvoFunction5 f = compiled("x^2+y^2=2,25");
    QLocale::setDefault(QLocale::c());
    QCOMPARE(f.kind(), 1);
    QCOMPARE(int(f.sections.size()), 2);
    QString why;
    QVERIFY2(valuesMatch(f, "0:1.5|0:-1.5", why), qPrintable(why));
}

// A compile writes the numbers of a text out and reads them back: in
// Swedish, whose minus sign is U+2212, a negated term was written with it
// and the line was not drawn (y = -x, y = -1). In English, German and
// Swedish.
void TestFunctionCompile::minusSignsInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("values");
    for (const char *locale : {"en_US", "de_DE", "sv_SE"}) {
        QTest::addRow("y=-x %s", locale) << locale << "y=-x" << "2:-2 -3:3";
        QTest::addRow("y=-1 %s", locale) << locale << "y=-1" << "0:-1 5:-1";
        QTest::addRow("y=-(x-1)^2 %s", locale) << locale << "y=-(x-1)^2" << "3:-4";
        QTest::addRow("x+y=-1 %s", locale) << locale << "x+y=-1" << "2:-3";
    }
}

void TestFunctionCompile::minusSignsInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, values);
    QLocale::setDefault(QLocale(locale));
    UvoFunction5 f = compiled(text);
    QLocale::setDefault(QLocale::c());
    QVERIFY(f.compiled);
    QString why;
    QVERIFY2(valuesMatch(f, values, why), qPrintable(why));
}

namespace {

// What a compile leaves that the page and the samplers read.
QString compileState(const UvoFunction5 &f)
{
    QStringList parts = {QString::number(f.kind()), QString::number(f.compiled),
                         QString::number(f.currentSection), QString::number(f.currentCode != nullptr),
                         QString::number(f.signBranches), QString::number(f.relation),
                         QString::number(f.rangeStart()), QString::number(f.rangeEnd()),
                         QString::number(f.startKind()), QString::number(f.endKind()),
                         f.options.rightText, f.leftSide.text(), f.rightSide.text(),
                         f.denominatorCode.text(), QString::number(f.usesA), QString::number(f.usesTrig)};
    for (const UvoExecArray &s : f.sections)
        parts << s.text() << QString::number(s.enabled) << QString::number(s.sampleBufferIndex);
    if (f.currentCode)
        parts << QString::number(f.currentCode - f.sections.data());
    return parts.join('|');
}

} // namespace

void TestFunctionCompile::unchangedTextKeepsItsCompile_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("explicit") << "y=x^2+1/x";
    QTest::newRow("solved relation") << "x^2+y^2=1";
    QTest::newRow("sign branches") << QString("y=\u00b1sqrt(x)");
    QTest::newRow("parametric") << "x=cos(t);y=sin(t)";
    QTest::newRow("point") << "(1,2)";
    QTest::newRow("complex") << "z=3+4i";
    QTest::newRow("restricted by a constant") << "y=x^2[0,a]";
    QTest::newRow("inequality") << "y>x";
}

void TestFunctionCompile::unchangedTextKeepsItsCompile()
{
    // A second compile of an unchanged function leaves it as a first one
    // does, even after the cursors and the range were moved in between.
    QFETCH(QString, text);
    UvoConstantSet constants;
    constants.constant(0)->value = 2;
    ViewPlane plane;
    UvoFunction5 f(&plane);
    f.options.constants = &constants;
    f.options.equationText = text;
    f.compile();
    const QString first = compileState(f);
    f.replot(0);
    f.selectSection(int(f.sections.size()) - 1, true);
    f.domain = UvoDomain();
    f.options.rightText = "moved";
    f.compile();
    QCOMPARE(compileState(f), first);

    // A new value of a constant the text uses is read again.
    constants.constant(0)->value = 3;
    f.compile();
    UvoFunction5 fresh(&plane);
    fresh.options.constants = &constants;
    fresh.options.equationText = text;
    fresh.compile();
    QCOMPARE(compileState(f), compileState(fresh));
    if (text.contains("[0,a]"))
        QCOMPARE(f.rangeEnd(), 3.0);
    // A changed text is compiled afresh.
    f.options.equationText = "y=5";
    f.compile();
    QCOMPARE(f.sections.front().text(), QString("5"));
}

void TestFunctionCompile::compileWithoutProgramIsRedone()
{
    // Compiled while the algebra program could not be reached, a relation
    // is drawn as it stands; once the program answers, the same text is
    // solved.
    UvoAlgebraBridge::instance().setProgram(QString());
    UvoFunction5 f = compiled("x^2+y^2=4");
    QCOMPARE(f.kind(), 8);
    UvoAlgebraBridge::instance().setProgram("mathomatic");
    f.compile();
    QCOMPARE(f.kind(), 1);
    QVERIFY(f.signBranches);
    QCOMPARE(int(f.sections.size()), 2);
}

void TestFunctionCompile::lineWithoutAValueIsProbedAgainInANewView_data()
{
    // Circles and half circles of radius r about c, far from 0 on x or on
    // y: c lies midway between two places the probe tries away from the
    // view (a thousand a decade), and r is a fifth of their distance, so
    // that typed on the default view each is named as having no value.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("alongY"); // the centre lies on the y axis
    QTest::addColumn<QString>("why");
    auto centre = [](int k) { return std::pow(10.0, (k + 0.5) / 1000.0); };
    const QString none = QStringLiteral("it has no value for any %1");
    QTest::newRow("half circle at 1001.5") << "y=sqrt(0.25-(x-1001.5)^2)" << 1001.5 << 0.5 << false << none.arg("x");
    QTest::newRow("circle at 3003.5") << "(x-3003.5)^2+y^2=1" << 3003.5 << 1.0 << false << none.arg("x");
    QRandomGenerator rng(2718);
    for (int i = 0; i < 6; ++i) {
        const double c = centre(2700 + rng.bounded(900));
        const double r = c * std::log(10.0) / 1000.0 / 5.0;
        const QString cs = QString::number(c, 'g', 17), rs = QString::number(r * r, 'g', 17);
        QTest::addRow("half circle %d", i) << QStringLiteral("y=sqrt(%1-(x-%2)^2)").arg(rs, cs) << c << r << false
                                          << none.arg("x");
        QTest::addRow("circle %d", i) << QStringLiteral("(x-%2)^2+y^2=%1").arg(rs, cs) << c << r << false
                                     << none.arg("x");
        QTest::addRow("line in y %d", i) << QStringLiteral("x=sqrt(%1-(y-%2)^2)").arg(rs, cs) << c << r << true
                                        << none.arg("y");
        QTest::addRow("below a half circle %d", i) << QStringLiteral("y<sqrt(%1-(x-%2)^2)").arg(rs, cs) << c
                                                  << r << false << QStringLiteral("it holds at no point");
    }
}

void TestFunctionCompile::lineWithoutAValueIsProbedAgainInANewView()
{
    // Named on the default view, such a line stayed named and undrawn when
    // the view moved onto its values, though typed in that view it draws.
    // Moved to another view without its values it stays named; moved onto
    // them it reads and its samples lie on its circle (within a 20th of a
    // pixel).
    QFETCH(QString, text);
    QFETCH(double, c);
    QFETCH(double, r);
    QFETCH(bool, alongY);
    QFETCH(QString, why);
    for (const int system : {int(UvoDegrees), int(UvoRadians)}) {
        ViewPlane plane(system);
        plane.setView(-10, 10, -10, 10);
        UvoFunction5 f(&plane);
        f.options.equationText = text;
        f.compile();
        QCOMPARE(UvoFunctionTextCheck::problem(f), why);
        QCOMPARE(f.compileProblem(), why);
        QVERIFY(!f.compiled);
        auto moveTo = [&](double centre) {
            if (alongY)
                plane.setView(-10, 10, centre - 10, centre + 10);
            else
                plane.setView(centre - 10, centre + 10, -10, 10);
            f.compile();
            f.replot(0);
        };
        moveTo(c + 100);
        QCOMPARE(f.compileProblem(), why);
        QVERIFY(!f.compiled);
        moveTo(c + 3);
        QCOMPARE(f.compileProblem(), QString());
        QCOMPARE(UvoFunctionTextCheck::problem(f), QString());
        QVERIFY(f.compiled);
        int onCurve = 0;
        for (const UvoSampleBuffer &buffer : f.sampledSections)
            for (const UvoCurveSample &sample : buffer.samples) {
                const UvoPoint p = sample.point;
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || isUndefinedValue(p.x) || isUndefinedValue(p.y))
                    continue;
                const double distance = alongY ? std::hypot(p.x, p.y - c) : std::hypot(p.x - c, p.y);
                QVERIFY2(std::abs(distance - r) < 0.0025, qPrintable(QStringLiteral("%1, %2").arg(p.x).arg(p.y)));
                ++onCurve;
            }
        QVERIFY(onCurve > 0);
    }
}

void TestFunctionCompile::withoutAlgebraProgram()
{
    UvoAlgebraBridge::instance().setProgram(QString());
    // A relation that cannot be solved is drawn as an implicit relation.
    UvoFunction5 f = compiled("x^2+y^2=1");
    QCOMPARE(f.kind(), 8);
    QVERIFY(f.compiled);
    QVERIFY(!f.signBranches);
    f.currentCode = &f.leftSide;
    QCOMPARE(f.evaluate(1, 2).y, 5.0);
    // A complex number needs the library.
    QVERIFY(!compiled("z=3+4i").compiled);
    // Explicit functions need nothing of it.
    QVERIFY(compiled("y=x^2").compiled);
}

void TestFunctionCompile::ranges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("endText");
    QTest::addColumn<int>("startKind");
    QTest::addColumn<int>("endKind");
    QTest::newRow("y of x") << "y=x" << 1 << -100000.0 << 100000.0 << "-100000" << "100000" << 1 << 1;
    QTest::newRow("polar degrees") << "r=q" << 0 << 0.0 << 360.0 << "0" << "360" << 0 << 0;
    QTest::newRow("polar radians") << "r=q" << 1 << 0.0 << 6.2832 << "0" << "2pi" << 0 << 0;
    QTest::newRow("polar gradians") << "r=q" << 2 << 0.0 << 400.0 << "0" << "" << 0 << 0;
    QTest::newRow("angle of r") << "q=r" << 0 << 0.0 << 10.0 << "0" << "10" << 0 << 0;
    QTest::newRow("parametric") << "x=t;y=t^2" << 0 << 0.0 << 20.0 << "0" << "20" << 0 << 0;
    QTest::newRow("parametric trig") << "x=cos(t);y=t" << 0 << 0.0 << 360.0 << "0" << "360" << 0 << 0;
    QTest::newRow("interval") << "y=x[0,5)" << 0 << 0.0 << 5.0 << "0" << "5" << 6 << 7;
    QTest::newRow("domain in parentheses") << "y=x^2(0,1)" << 0 << 0.0 << 1.0 << "0" << "1" << 7 << 7;
    QTest::newRow("reversed interval") << "y=x[5,1]" << 0 << 1.0 << 5.0 << "1" << "5" << 6 << 6;
    QTest::newRow("polar interval") << "r=q[0,90]" << 0 << 0.0 << 90.0 << "0" << "90" << 0 << 0;
}

void TestFunctionCompile::ranges()
{
    QFETCH(QString, text);
    QFETCH(int, angleSystem);
    ViewPlane plane(angleSystem);
    UvoFunction5 f = compiled(text, &plane);
    QTEST(f.rangeStart(), "start");
    QTEST(f.rangeEnd(), "end");
    QTEST(f.domain.startText, "startText");
    QTEST(f.domain.endText, "endText");
    QTEST(f.startKind(), "startKind");
    QTEST(f.endKind(), "endKind");
}

void TestFunctionCompile::pairsKeepTheirOrder()
{
    UvoFunction5 f;
    const UvoDomain pair = f.applyPair("(5,1)");
    QCOMPARE(pair.start, 5.0);
    QCOMPARE(pair.end, 1.0);
    QCOMPARE(f.rangeStart(), 5.0);
    const UvoDomain domain = f.applyDomain("(5,1)");
    QCOMPARE(domain.start, 1.0);
    QCOMPARE(domain.end, 5.0);
    QVERIFY(!f.applyDomain("x<y").valid);
    QVERIFY(!f.domain.valid);
}

void TestFunctionCompile::tokenRewrites()
{
    UvoFunction5 f;
    UvoExecArray a;
    UvoTokenizer::tokenize("f*(x)=x^2", a);
    f.replaceFunctionNotation(a);
    QCOMPARE(a.text(), QString("y=x^2"));
    UvoTokenizer::tokenize("t=f*(x)", a);
    f.replaceFunctionNotation(a);
    QCOMPARE(a.text(), QString("t=f*(x)"));

    UvoTokenizer::tokenize("r=2*sin(q)", a);
    f.classifyVariables(a);
    QCOMPARE(a.text(), QString("y=2*sin(x)"));
    QVERIFY(f.components.polarForm);
    QCOMPARE(f.findRelation(a), 1);
    QVERIFY(f.components.explicitForm && f.components.valid);

    f.components.clearFlags();
    UvoTokenizer::tokenize("s>x", a);
    QCOMPARE(f.findRelation(a), 1);
    QVERIFY(!f.components.valid);
    QCOMPARE(f.relation, 49);

    f.components.clearFlags();
    UvoTokenizer::tokenize("z=3+4*i", a);
    f.classifyVariables(a);
    QCOMPARE(a.text(), QString("y=3+4*i"));
    QVERIFY(f.components.complexForm && f.components.valid && !f.components.polarForm);
}

void TestFunctionCompile::copiesPointIntoThemselves()
{
    UvoFunction5 f = compiled(QString("y=\u00b1sqrt(x)"));
    f.sampledSections.resize(2);
    f.sections[0].sampleBufferIndex = 1;
    f.usesTrig = true;
    f.selectSection(0, true);

    UvoFunction5 copy(f);
    QVERIFY(copy.compiled);
    QCOMPARE(copy.currentCode, &copy.sections[0]);
    QCOMPARE(copy.currentSamples, &copy.sampledSections[1]);
    QVERIFY(copy.usesTrig);
    QCOMPARE(copy.evaluate(4, UvoNoValue).y, 2.0);

    UvoFunction5 target;
    target.usesTrig = false;
    target = f;
    QCOMPARE(target.currentCode, &target.sections[0]);
    QVERIFY(!target.usesTrig);
    QCOMPARE(int(target.sections.size()), 2);
    QCOMPARE(target.sections[0].sampleBufferIndex, 1);

    // A first section without a sample buffer leaves no current buffer.
    f.sections[0].sampleBufferIndex = 7;
    target = f;
    QCOMPARE(target.currentSamples, nullptr);
}

void TestFunctionCompile::selectSection()
{
    UvoFunction5 f = compiled(QString("y=\u00b1x"));
    f.sampledSections.resize(1);
    f.sections[1].sampleBufferIndex = 0;
    f.selectSection(1, true);
    QCOMPARE(f.currentCode, &f.sections[1]);
    QCOMPARE(f.currentSamples, &f.sampledSections[0]);
    // A valid section whose buffer index is out of range keeps the buffer.
    f.selectSection(0, true);
    QCOMPARE(f.currentSection, 0);
    QCOMPARE(f.currentSamples, &f.sampledSections[0]);
    f.selectSection(5, true);
    QCOMPARE(f.currentCode, nullptr);
    QCOMPARE(f.currentSamples, nullptr);
    QCOMPARE(f.evaluate(1, UvoNoValue).y, 0.0);

    UvoFunction5 fresh;
    QCOMPARE(fresh.kind(), 0);
    QVERIFY(fresh.sections.empty());
    QCOMPARE(fresh.currentCode, nullptr);
    QCOMPARE(fresh.evaluate(2, UvoNoValue).y, 0.0);
}

void TestFunctionCompile::usesConstant()
{
    UvoFunction5 f = compiled("y=a*x");
    QVERIFY(f.usesA);
    QVERIFY(f.usesConstant(7));
    QVERIFY(!f.usesConstant(8));
    f.options.pointStepText = "b";
    QVERIFY(f.usesConstant(8));
    UvoFunction5 g = compiled("y=x");
    QVERIFY(!g.usesConstant(0));
    g.options.pointStepText = "m/2";
    QVERIFY(g.usesConstant(0));
}

UVO_TEST_MAIN(TestFunctionCompile)
#include "tst_functioncompile.moc"
