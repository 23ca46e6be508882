// Which typed function texts can be read: a text whose brackets do not
// pair up, or with an operator that lacks an operand, is kept as typed but
// not drawn, and the check says why; every other text draws as before.
#include "common/uvotest.h"
#include "foundation/undefinedvalues.h"
#include "function/functiontextcheck.h"
#include "function/uvoalgebrabridge.h"
#include "function/uvoconstantset.h"
#include "testfunctions.h"

#include <QLocale>
#include <algorithm>
#include <QRandomGenerator>

class TestFunctionTextCheck : public QObject
{
    Q_OBJECT

private slots:
    void init() { UvoAlgebraBridge::instance().setProgram("mathomatic"); }

    void mistypedTextIsNotDrawn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        const QString open = "a bracket is opened but never closed";
        const QString closed = "a bracket is closed that was never opened";
        QTest::newRow("sine without its bracket closed") << "y=sin(" << open;
        QTest::newRow("root without its bracket closed") << "y=sqrt(x" << open;
        QTest::newRow("brackets the wrong way round") << "y=)x(" << closed;
        QTest::newRow("brace") << "y=x{" << "a brace is opened but never closed";
        QTest::newRow("power twice") << "y=x^^2" << "\"^\" is missing an operand";
        QTest::newRow("product without its right side") << "y=2*" << "\"*\" is missing an operand";
        QTest::newRow("sum without its right side") << "y=x+" << "\"+\" is missing an operand";
        QTest::newRow("product without its left side") << "y=*x" << "\"*\" is missing an operand";
        QTest::newRow("quotient of nothing") << "y=x/" << "\"/\" is missing an operand";
        QTest::newRow("sine of nothing") << "y=sin()" << "\"sin\" is missing an operand";
        QTest::newRow("nothing after the equals sign") << "y=" << "\"=\" is missing an operand";
        QTest::newRow("second part of a curve") << "x=cos(t);y=t*" << "\"*\" is missing an operand";
        QTest::newRow("inequality") << "y<x^" << "\"^\" is missing an operand";
        // Pieces the evaluator cannot read: a minus with nothing to act on,
        // and words that are read letter by letter, some of which are
        // neither variables nor constants; named as typed.
        const QString minus = "\"-\" is missing an operand";
        QTest::newRow("difference without its right side") << "y=x^2-" << minus;
        QTest::newRow("difference before a bracket") << "y=(x-)*2" << minus;
        QTest::newRow("difference before a relation") << "y-<x" << minus;
        const QString unknown = "\"%1\" is not a function, variable or constant";
        QTest::newRow("floor") << "y=floor(x)" << unknown.arg("floor");
        QTest::newRow("round") << "y=round(x)" << unknown.arg("round");
        QTest::newRow("unknown word in a sum") << "y=2x+ceil(x)" << unknown.arg("ceil");
        QTest::newRow("unknown word in an inequality") << "y>floor(x)" << unknown.arg("floor");
        QTest::newRow("unknown word after a known one") << "y=sin(x)*xyz+gcd" << unknown.arg("gcd");
        QTest::newRow("long unknown word") << "y=roundtowardszero(x)" << unknown.arg(QString::fromUtf8("roundto\u2026rdszero"));
        QTest::newRow("unknown word in a curve's second part") << "x=cos(t);y=round(t)" << unknown.arg("round");
        // "=/", "<>" and "!=" are typed forms of the relation "not equal",
        // which is no curve: y=/x (for y=1/x) once drew the line x = 0.
        const QString notEqual = QString::fromUtf8("the relation \"\u2260\" cannot be drawn");
        QTest::newRow("not equal typed =/") << "y=/x" << notEqual;
        QTest::newRow("not equal typed <>") << "y<>x" << notEqual;
        QTest::newRow("not equal typed !=") << "y!=x" << notEqual;
        QTest::newRow("not equal sign") << QString::fromUtf8("y\u2260x") << notEqual;
        QTest::newRow("not equal in a relation in x and y") << "x^2+y^2=/4" << notEqual;
        QTest::newRow("not equal alone") << "x=/2" << notEqual;
        QTest::newRow("not equal without its left side") << "=/x" << notEqual;
        QTest::newRow("not equal in a curve's second part") << "x=cos(t);y=/t" << notEqual;
        QTest::newRow("almost equal") << QString::fromUtf8("y\u2248x")
                                      << QString::fromUtf8("the relation \"\u2248\" cannot be drawn");
        QTest::newRow("identical") << QString::fromUtf8("y\u2261x")
                                   << QString::fromUtf8("the relation \"\u2261\" cannot be drawn");
        QTest::newRow("proportional") << QString::fromUtf8("y\u221dx")
                                      << QString::fromUtf8("the relation \"\u221d\" cannot be drawn");
        QTest::newRow("double equals") << "y==x" << "the relation \"==\" cannot be drawn";
        QTest::newRow("arrow typed =>") << "y=>x" << "the relation \"=>\" cannot be drawn";
        // A line draws one relation: a chain such as 1<x<2 once drew only
        // its last link, the line x = 2 shaded on one side. The reason
        // names each link as the teacher typed it.
        const QString chain = QStringLiteral("split the chain into lines %1");
        QTest::newRow("chain in x") << "1<x<2" << chain.arg("\"1<x\" and \"x<2\"");
        QTest::newRow("chain in y") << "-2<y<3" << chain.arg("\"-2<y\" and \"y<3\"");
        QTest::newRow("chain with <=") << "1<=x<=2" << chain.arg("\"1<=x\" and \"x<=2\"");
        QTest::newRow("chain with signs") << QString::fromUtf8("1\u2264x\u22642")
                                          << chain.arg(QString::fromUtf8("\"1\u2264x\" and \"x\u22642\""));
        QTest::newRow("chain downwards") << "2>x>=1" << chain.arg("\"2>x\" and \"x>=1\"");
        QTest::newRow("chain both ways") << "1<x>2" << chain.arg("\"1<x\" and \"x>2\"");
        QTest::newRow("chain of equals") << "y=x=2" << chain.arg("\"y=x\" and \"x=2\"");
        QTest::newRow("equation and inequality") << "y=x^2<4" << chain.arg("\"y=x^2\" and \"x^2<4\"");
        QTest::newRow("three links, spaced") << "1 < x < y <= 3"
                                             << chain.arg("\"1<x\", \"x<y\" and \"y<=3\"");
        QTest::newRow("chain in a complex number") << "z=3+4i=5" << chain.arg("\"z=3+4i\" and \"3+4i=5\"");
        QTest::newRow("chain in a curve's second part") << "x=cos(t);y=sin(t)=t"
                                                        << chain.arg("\"y=sin(t)\" and \"sin(t)=t\"");
        QTest::newRow("relation in brackets") << "y=(x<2)" << "a chain of relations cannot be drawn";
        // Typed as a relation of its own, a chain that holds nowhere is a
        // chain all the same.
        QTest::newRow("chain that holds nowhere") << "2<x<1" << chain.arg("\"2<x\" and \"x<1\"");
        // So is a chain before a restriction, whether or not the
        // restriction holds anywhere.
        QTest::newRow("chain before a restriction") << "1<y<0;0<x<1" << chain.arg("\"1<y\" and \"y<0\"");
        QTest::newRow("chain before a restriction that holds nowhere")
            << "1<y<0;2<x<1" << chain.arg("\"1<y\" and \"y<0\"");
        QTest::newRow("chain in x before a restriction in y") << "2>x>3;0<y<1" << chain.arg("\"2>x\" and \"x>3\"");
        // A message quotes a long side by its start and its end, and of a
        // long chain the first two links and the last, so that it fits the
        // page and the status bar.
        QTest::newRow("chain of long sides")
            << "0<" + QString("x^2+").repeated(22) + "x<5"
            << chain.arg(QString::fromUtf8("\"0<x^2+x^2…2+x^2+x\" and \"x^2+x^2…2+x^2+x<5\""));
        QTest::newRow("chain of four links")
            << "0<x<y<z<1" << chain.arg(QString::fromUtf8("\"0<x\", \"x<y\", … and \"z<1\""));
        QTest::newRow("chain of 1499 links")
            << QStringList(1500, "x").join('<') << chain.arg(QString::fromUtf8("\"x<x\", \"x<x\", … and \"x<x\""));
        QTest::newRow("long run of relation signs")
            << "y" + QString(40, '=') + "x" << QString::fromUtf8("the relation \"=======…=======\" cannot be drawn");
        // The compile reads at most 3000 characters of a line.
        const QString tooLong = QStringLiteral("it has 4001 characters, more than the 3000 a line can hold");
        QTest::newRow("line longer than a line holds") << "y=" + QString("x+").repeated(1999) + "x" << tooLong;
        QTest::newRow("chain longer than a line holds") << QStringList(2001, "x").join('<') << tooLong;
        // A restriction on a variable the line does not have is never
        // taken as one on another variable (t<3 of y = x^2 restricted x).
        const QString noSuchVariable = "the restriction \"%1\" is on %2, a variable this line does not have";
        QTest::newRow("t of a curve in x") << "y=x^2;t<3" << noSuchVariable.arg("t<3", "t");
        QTest::newRow("r of a curve in x") << "y=x^2;0<r<3" << noSuchVariable.arg("0<r<3", "r");
        QTest::newRow("angle of a curve in y") << "x=y^2;q<3" << noSuchVariable.arg("q<3", QString(QChar(0x03B8)));
        QTest::newRow("t of an inequality") << "y>x^2;t>0" << noSuchVariable.arg("t>0", "t");
        QTest::newRow("t of a relation") << "x^2+y^2=4;t>0" << noSuchVariable.arg("t>0", "t");
        QTest::newRow("r of a relation") << "x^2+y^2=4;r<1" << noSuchVariable.arg("r<1", "r");
        QTest::newRow("t of a polar curve") << "r=2;0<t<1" << noSuchVariable.arg("0<t<1", "t");
        QTest::newRow("r of a parametric curve") << "x=cos(t);y=sin(t);r<1" << noSuchVariable.arg("r<1", "r");
        QTest::newRow("angle of a parametric curve") << "x=cos(t);y=sin(t);q<1"
                                                     << noSuchVariable.arg("q<1", QString(QChar(0x03B8)));
        QTest::newRow("t of a slope field") << "y'=x;t>0" << noSuchVariable.arg("t>0", "t");
    }
    void mistypedTextIsNotDrawn()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        ViewPlane plane;
        const UvoFunction5 f = plotted(&plane, text);
        QVERIFY(!f.compiled);
        QVERIFY(f.sampledSections.empty());
        QCOMPARE(f.options.equationText, text); // kept as typed
        QCOMPARE(UvoFunctionTextCheck::problem(f), why);
    }

    // Lines that read word by word yet drew nothing and said nothing: each
    // says why, in both angle units, and is kept as typed but not drawn.
    void linesThatDrawNothingSayWhy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        const QString word = QStringLiteral("\"%1\" is not a function, variable or constant");
        const QString xy = QStringLiteral("\"%1\" is not a variable of a curve in x and y");
        const QString polar = QStringLiteral("\"%1\" is not a variable of a polar curve in r and q");
        const QString inT = QStringLiteral("\"%1\" is not a variable of a curve in t");
        const QString slope = QStringLiteral("\"%1\" is not a variable of a slope field in x and y");
        const QString half = QString::fromUtf8("a curve in t needs both parts, \"x=\u2026;y=\u2026\"");
        const QString comma = QStringLiteral("\"%1\": use a point for decimals");
        QTest::newRow("decimal comma") << "y=2,5x" << comma.arg("2,5");
        QTest::newRow("decimal comma alone") << "y=2,5" << comma.arg("2,5");
        QTest::newRow("decimal comma in a sum") << "y=x^2+0,75" << comma.arg("0,75");
        QTest::newRow("decimal comma in a relation") << "x^2+y^2=2,25" << comma.arg("2,25");
        QTest::newRow("comma outside brackets") << "y=x,3"
                                                << "\",\" separates only the items of a point or an interval in brackets";
        QTest::newRow("cube root typed cbrt") << "y=cbrt(x)" << word.arg("cbrt");
        QTest::newRow("cube root in a quotient") << "y=1/cbrt(x)" << word.arg("cbrt");
        QTest::newRow("a word of letters before a bracket") << "y=max(x,2)" << word.arg("max");
        QTest::newRow("t in a line in x") << "y=t*x" << xy.arg("t");
        QTest::newRow("r in a line in x") << "y=r*x" << xy.arg("r");
        QTest::newRow("q in a line in x") << "y=q*x" << xy.arg("q");
        QTest::newRow("theta in a line in x") << QString::fromUtf8("y=\u03b8") << xy.arg(QString::fromUtf8("\u03b8"));
        QTest::newRow("s in a line in x") << "y=s*x" << xy.arg("s");
        QTest::newRow("z in a line in x") << "y=z*x" << xy.arg("z");
        QTest::newRow("t in a line in y") << "x=t*y" << xy.arg("t");
        QTest::newRow("t in an inequality") << "y>t*x" << xy.arg("t");
        QTest::newRow("q in a relation in x and y") << "x^2+y^2=q" << xy.arg("q");
        QTest::newRow("t beside x and y") << "x+y+t=1" << xy.arg("t");
        QTest::newRow("x in a polar curve") << "r=x*q" << polar.arg("x");
        QTest::newRow("t in a polar curve") << "r=2sin(3t)" << polar.arg("t");
        QTest::newRow("r on both sides of a polar curve") << "r=r*q" << polar.arg("r");
        QTest::newRow("q in a curve in t") << "x=cos(t);y=q*t" << inT.arg("q");
        QTest::newRow("x in a curve in t") << "x=t^2;y=x" << inT.arg("x");
        QTest::newRow("t in a slope field") << "y'=t*x" << slope.arg("t");
        QTest::newRow("one coordinate in t") << "x=cos(t)" << half;
        QTest::newRow("the other coordinate in t") << "y=sin(t)" << half;
        QTest::newRow("t alone") << "t^2" << half;
        QTest::newRow("both parts give y") << "y=t;y=2t" << half;
        QTest::newRow("both parts give x") << "x=cos(t);x=t;0<t<3" << half;
        QTest::newRow("imaginary unit in a line in x")
            << "y=e^(i*x)" << "\"i\" is the imaginary unit of complex numbers, not of a curve in x and y";
        QTest::newRow("imaginary unit in a polar curve")
            << "r=2i+a" << "\"i\" is the imaginary unit of complex numbers, not of a polar curve in r and q";
        QTest::newRow("f outside f(x)=") << "y=f*x" << word.arg("f");
        QTest::newRow("a number that does not exist") << "y=1/0" << "it has no value";
        QTest::newRow("a number past the largest") << "y=10^400" << "it has no value";
        QTest::newRow("a root of a negative number") << "x=sqrt(-1)" << "it has no value";
        QTest::newRow("a radius that does not exist") << "r=ln(0)" << "it has no value";
        QTest::newRow("a half-plane below no number") << "y<1/0" << "it has no value";
        // Lines that read but have no value wherever they are probed, far
        // outside the view too; the algebra writes the branches of
        // x^2+y^2=-1 with the imaginary unit.
        const QString nowhere = QStringLiteral("it has no value for any %1");
        const QString nowhereHolds = QStringLiteral("it holds at no point");
        QTest::newRow("root of a negative everywhere") << "y=sqrt(-1-x^2)" << nowhere.arg("x");
        QTest::newRow("logarithm of a negative everywhere") << "y=ln(-x^2-1)" << nowhere.arg("x");
        QTest::newRow("arcsine beyond 1 everywhere") << "y=asin(x^2+2)" << nowhere.arg("x");
        QTest::newRow("a circle of negative square radius") << "x^2+y^2=-1" << nowhere.arg("x");
        QTest::newRow("a line in y without a value") << "x=sqrt(-1-y^2)" << nowhere.arg("y");
        QTest::newRow("a polar curve without a value") << "r=sqrt(-1-q^2)" << nowhere.arg("q");
        QTest::newRow("a polar curve in r without a value") << "q=sqrt(-1-r^2)" << nowhere.arg("r");
        QTest::newRow("below a curve without a value") << "y<sqrt(-1-x^2)" << nowhereHolds;
        QTest::newRow("inside a circle of negative square radius") << "x^2+y^2<-1" << nowhereHolds;
        QTest::newRow("a square below a negative number") << "x^2<-1" << nowhereHolds;
        QTest::newRow("below a quotient by 0") << "y<1/(x-x)" << nowhereHolds;
        QTest::newRow("above a logarithm of 0") << "y>ln(x-x)" << nowhereHolds;
        // y=f(x) reads f(x)= as y=, so it is y=y.
        const QString same = QStringLiteral("both sides are the same");
        QTest::newRow("y=y") << "y=y" << same;
        QTest::newRow("x=x") << "x=x" << same;
        QTest::newRow("y=f(x)") << "y=f(x)" << same;
        QTest::newRow("a relation with the same sides") << "x+y=x+y" << same;
        QTest::newRow("an inequality with the same sides") << "x+y<x+y" << same;
        QTest::newRow("y below or on itself") << "y<=y" << same;
        QTest::newRow("two restrictions") << "y=x;x>1;x<3" << "a line takes one restriction";
        QTest::newRow("two intervals") << "y=x;[0,1];[2,3]" << "a line takes one restriction";
        QTest::newRow("four signs") << QString::fromUtf8("y=\u00b1x\u00b11\u00b12\u00b13")
                                    << QString::fromUtf8("it has more than three \"\u00b1\" signs");
        QTest::newRow("four signs typed as +-") << "y=x+-1+-2+-3+-4"
                                                << QString::fromUtf8("it has more than three \"\u00b1\" signs");
        QTest::newRow("four parts") << "y=a;b;c;d" << "it has more than three parts separated by \";\"";
        QTest::newRow("slope alone") << "s=2" << "it is no curve, point or relation that can be drawn";
    }
    void linesThatDrawNothingSayWhy()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        for (const int system : {int(UvoDegrees), int(UvoRadians)}) {
            ViewPlane plane(system);
            const UvoFunction5 f = plotted(&plane, text);
            QVERIFY(!f.compiled);
            QVERIFY(f.sampledSections.empty());
            QCOMPARE(f.options.equationText, text);
            QCOMPARE(UvoFunctionTextCheck::problem(f), why);
        }
    }

    // A seeded family: lines in x and y, polar curves and curves in t, each
    // with one letter of another kind of curve at a random place, are named
    // by that letter; the same lines without it read and draw.
    void strayLettersAreNamed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mended");
        QTest::addColumn<QString>("why");
        struct Kind
        {
            const char *name;
            QStringList templates; // %1 the stray letter, %2 and %3 numbers
            QStringList letters;
        };
        const QList<Kind> kinds{
            {"a curve in x and y",
             {"y=%2x+%1", "y=%1*sin(x)+%3", "y>%2x^2-%1", "x=%1+%2y^2", "x^2+y^2=%3+%1", "y=(x-%2)/(%1+%3)"},
             {"t", "r", "q", "s", "z"}},
            {"a polar curve in r and q", {"r=%2+%1*sin(q)", "r=%2q+%3%1"}, {"x", "y", "t", "s", "z"}},
            {"a curve in t", {"x=cos(t);y=%2t+%1", "x=%3t+%1;y=t^2"}, {"x", "y", "r", "q", "s", "z"}},
        };
        QRandomGenerator rng(12345);
        for (const Kind &kind : kinds) {
            for (int k = 0; k < 12; ++k) {
                const QString pattern = kind.templates.at(rng.bounded(int(kind.templates.size())));
                const QString letter = kind.letters.at(rng.bounded(int(kind.letters.size())));
                const QString two = QString::number(rng.bounded(1, 9)), three = QString::number(rng.bounded(1, 9));
                const QString text = pattern.arg(letter, two, three);
                QTest::addRow("%s, member %d: %s", kind.name, k, qPrintable(text))
                    << text << pattern.arg("1", two, three)
                    << QStringLiteral("\"%1\" is not a variable of %2").arg(letter, kind.name);
            }
        }
    }
    void strayLettersAreNamed()
    {
        QFETCH(QString, text);
        QFETCH(QString, mended);
        QFETCH(QString, why);
        for (const int system : {int(UvoDegrees), int(UvoRadians)}) {
            ViewPlane plane(system);
            const UvoFunction5 f = plotted(&plane, text);
            QVERIFY(!f.compiled);
            QCOMPARE(UvoFunctionTextCheck::problem(f), why);
            const UvoFunction5 g = plotted(&plane, mended);
            QCOMPARE(UvoFunctionTextCheck::problem(g), QString());
            QVERIFY(g.compiled);
        }
    }

    // Where the comma is the decimal point (and ";" separates items), a
    // number typed with it reads, and a point reads as before.
    void decimalCommaReadsWhereItIsTheDecimalPoint()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ViewPlane plane;
        const UvoFunction5 comma = plotted(&plane, QStringLiteral("y=2,5x"));
        const UvoFunction5 point = plotted(&plane, QStringLiteral("y=2.5x"));
        QLocale::setDefault(QLocale::c());
        for (const UvoFunction5 *f : {&comma, &point}) {
            QCOMPARE(UvoFunctionTextCheck::problem(*f), QString());
            QVERIFY(f->compiled);
            QCOMPARE(f->evaluate(2.0, UvoNoValue).y, 5.0);
        }
    }

    // A restriction follows the part separator of the locale: ";" where
    // the decimal point is a point, ":" where it is a comma. Typed after
    // ";" where that separates items, it is refused with the separator it
    // wants named; in every angle unit.
    void restrictionSeparatorOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        const QString items = QStringLiteral("\"%1\" separates only the items of a point or an interval in brackets");
        const QString named = items.arg(";") + QStringLiteral("; \":\" separates a restriction");
        QTest::newRow("English, restricted") << "en_US" << "y=x+1;x>2" << QString();
        QTest::newRow("Swedish, restricted") << "sv_SE" << "y=x+1:x>2" << QString();
        QTest::newRow("Swedish, restricted as in English") << "sv_SE" << "y=x+1;x>2" << named;
        QTest::newRow("Swedish, an interval after the separator of items") << "sv_SE" << "y=x^2;[0;5]" << named;
        QTest::newRow("English, comma outside brackets") << "en_US" << "y=x,3" << items.arg(",");
        QTest::newRow("Swedish, semicolon outside brackets") << "sv_SE" << "y=x;3" << named;
    }
    void restrictionSeparatorOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, why);
        QLocale::setDefault(QLocale(locale));
        for (const int system : {int(UvoDegrees), int(UvoRadians), int(UvoGradians)}) {
            ViewPlane plane(system);
            const UvoFunction5 f = plotted(&plane, text);
            const QString problem = UvoFunctionTextCheck::problem(f);
            QLocale::setDefault(QLocale::c());
            QCOMPARE(problem, why);
            QCOMPARE(f.compiled, why.isEmpty());
            if (f.compiled) {
                QCOMPARE(f.evaluate(3.0, UvoNoValue).y, 4.0);
                QCOMPARE(f.rangeStart(), 2.0); // drawn right of 2 only
            }
            QLocale::setDefault(QLocale(locale));
        }
        QLocale::setDefault(QLocale::c());
    }

    // A line that cannot be read uses no slider, though its letters are
    // those of the constants ("round" holds a "d"); the lines that read
    // keep theirs.
    void unreadableLineUsesNoSlider_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("constants"); // the sliders it uses
        QTest::newRow("round") << "y=round(x)" << "";
        QTest::newRow("word of constants and other letters") << "y=x+bandcm" << "";
        QTest::newRow("word beside a constant") << "y=a*x+floor(x)" << "";
        QTest::newRow("operand missing") << "y=a*x+" << "";
        QTest::newRow("line") << "y=a*x+b" << "ab";
        QTest::newRow("constants in a product") << "y=dmx" << "dm";
    }
    void unreadableLineUsesNoSlider()
    {
        QFETCH(QString, text);
        QFETCH(QString, constants);
        UvoConstantSet set;
        ViewPlane plane;
        UvoFunction5 f(&plane);
        f.options.equationText = text;
        f.options.constants = &set;
        f.compile();
        QCOMPARE(f.compiled, !constants.isEmpty());
        QString used;
        const QString names = "abcdm";
        for (int i = 0; i < names.size(); ++i)
            if (f.usesConstant(UvoOp::ConstA + i))
                used += names.at(i);
        QCOMPARE(used, constants);
    }

    // Texts that read fully: signs in front, products without a sign,
    // intervals that mix brackets, points, curves, relations, restrictions
    // that leave out a value ("=/" is "not equal") and restrictions typed
    // as chains.
    void readableTextDrawsAsBefore_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"y=x^2", "y=-x+3", "q=2", "y'=x*y", "x=t;y=t^2;t>0", "r^2=4cos(2q)", "(1,2),(3,4)",
                                 "<1,2>", "y=x;(1,2)", "y=3.5x", "y=x;[0,1]", "f(x)=x^2", "f'(x)=x", "z=3+4i", "|z-1|=2", "y=+x", "y=2^-x", "y=x*-2", "y=(x)(x)", "y=2x", "y=|x|",
                                 "y=x!", "y=sin x", "y=\u00b1sqrt(x)", "x^2+y^2=9", "y'=x+y", "x=cos(t);y=sin(t)",
                                 "y=x;[0,1)", "y=x;(0,1]", "(1,2)", "y<a", "y>2", "r=2sin(2q)", "y=(x^2-1)/(x-1)",
                                 "y=e^(-x^2)", "y>=x", "y<=x", "y\u2265x", "y\u2264x",
                                 "y=x^2;x=/2", "y=x;x<>2", "y=x;x\u22602", "y=x^2;1<x<2", "y=x^2;2>=x>-1",
                                 "y=x^2;1\u2264x\u22642", "x=cos(t);y=sin(t);0<t<pi", "r=2;0<=q<=pi",
                                 "y=1/sqrt(x)", "y=1/sqrt x", "y=1/sin(x)", "y=2/ln x",
                                 // Restrictions on a coordinate of the points.
                                 "y=x^2;y<4", "x=y^2;x<4", "x^2+y^2=4;y>0", "x^2+y^2<4;y>0", "y>x;y<2",
                                 "r=2;y>0", "r=2sin(2q);x>0", "r=q;r<3", "q=r;0<r<5", "q=r;q<1",
                                 "x=cos(t);y=sin(t);x>0", "x=cos(t);y=sin(t);-0.5<y<0.5", "y'=x;y>0",
                                 // Values only far outside the view, or only near 0.
                                 "x^2+y^2>-1", "x+y<=x+y", "y=sqrt(x-90000)", "y=ln(-x-50000)", "y=sqrt(0.000001-x^2)", "y=1/x", "y=x;x>2000"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    // A seeded family with closed-form answers: sqrt(-(x-c)^2-k), with
    // k > 0, has no value for any x and is named, in both angle units;
    // sqrt(k-(x-c)^2) has values on [c-sqrt(k), c+sqrt(k)], far outside
    // the view too, and is not. The same in y, and as polar curves.
    void lineWithoutAValueAnywhereIsNamed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why"); // empty: it draws
        QRandomGenerator rng(12345);
        for (int i = 0; i < 12; ++i) {
            const double k = 1.0 + rng.bounded(8.0);
            const double c = (rng.bounded(2) ? 1.0 : -1.0) * (20.0 + rng.bounded(480.0));
            const double near = rng.bounded(16.0) - 8.0;
            const double angle = 1.0 + rng.bounded(4.0); // inside the angles of either unit
            const QString ks = QString::number(k, 'f', 3), cs = QString::number(c, 'f', 3),
                          ns = QString::number(near, 'f', 3), ps = QString::number(angle, 'f', 3);
            QTest::addRow("none %d", i) << QStringLiteral("y=sqrt(-(x-(%1))^2-%2)").arg(ns, ks)
                                        << QStringLiteral("it has no value for any x");
            QTest::addRow("none far %d", i) << QStringLiteral("y=sqrt(-(x-(%1))^2-%2)").arg(cs, ks)
                                            << QStringLiteral("it has no value for any x");
            QTest::addRow("none in y %d", i) << QStringLiteral("x=ln(-(y-(%1))^2-%2)").arg(cs, ks)
                                             << QStringLiteral("it has no value for any y");
            QTest::addRow("none polar %d", i) << QStringLiteral("r=sqrt(-(q-%1)^2-%2)").arg(ps, ks)
                                              << QStringLiteral("it has no value for any q");
            QTest::addRow("outside the view %d", i) << QStringLiteral("y=sqrt(%2-(x-(%1))^2)").arg(cs, ks) << QString();
            QTest::addRow("in y outside the view %d", i) << QStringLiteral("x=ln(%2-(y-(%1))^2)").arg(cs, ks) << QString();
            QTest::addRow("polar %d", i) << QStringLiteral("r=sqrt(%2-(q-%1)^2)").arg(ps, ks) << QString();
        }
    }
    void lineWithoutAValueAnywhereIsNamed()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        for (const int system : {int(UvoDegrees), int(UvoRadians)}) {
            ViewPlane plane(system);
            const UvoFunction5 f = plotted(&plane, text);
            QCOMPARE(UvoFunctionTextCheck::problem(f), why);
            QCOMPARE(f.compiled, why.isEmpty());
        }
    }

    // A line of a slider whose value leaves it without a value keeps its
    // slider and is not named: y=1/(a-3) at a = 3, sqrt(a-4-x^2) at a = 3,
    // and a line whose restriction on a slider leaves it none (ln(x)
    // between -5 and -1), which moving the slider back brings back.
    void sliderLineWithoutAValueIsNotNamed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::newRow("a number of a slider") << "y=1/(a-3)" << 3.0 << 1.0;
        QTest::newRow("a curve of a slider") << "y=sqrt(a-4-x^2)" << 3.0 << 1.0;
        QTest::newRow("a logarithm between sliders") << "y=ln(x);a<x<b" << -5.0 << -1.0;
        QTest::newRow("a half circle right of a slider") << "y=sqrt(4-x^2);x>a" << 5.0 << 1.0;
        QTest::newRow("an interval of sliders") << "y=sqrt(-x);[a,b]" << 2.0 << 9.0;
        QTest::newRow("a line in y below a slider") << "x=ln(y);y<a" << -3.0 << 1.0;
        QTest::newRow("an inequality between sliders") << "y<sqrt(x);a<x<b" << -9.0 << -2.0;
    }
    void sliderLineWithoutAValueIsNotNamed()
    {
        QFETCH(QString, text);
        QFETCH(double, a);
        QFETCH(double, b);
        for (const int system : {int(UvoDegrees), int(UvoRadians)}) {
            UvoConstantSet constants;
            constants.constant(0)->value = a;
            constants.constant(1)->value = b;
            ViewPlane plane(system);
            UvoFunction5 f(&plane);
            f.options.equationText = text;
            f.options.constants = &constants;
            f.compile();
            QCOMPARE(UvoFunctionTextCheck::problem(f), QString());
            QVERIFY(f.usesConstant(UvoOp::ConstA));
            QCOMPARE(f.usesConstant(UvoOp::ConstB), text.contains(u'b'));
        }
    }

    void readableTextDrawsAsBefore()
    {
        QFETCH(QString, text);
        ViewPlane plane;
        const UvoFunction5 f = plotted(&plane, text);
        QCOMPARE(UvoFunctionTextCheck::problem(f), QString());
        QVERIFY(f.compiled);
    }

    // A restriction whose bounds stand the wrong way round holds for no
    // value: the line draws nothing, as it always did, and is no chain to
    // split (a = 3 and b = 1 here).
    void restrictionHoldingNowhereIsNoChain_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"y=x^2;2<x<1", "y=x^2;a<x<b", "y=x^2;2>=x>3", "r=2;2<q<1", "y>x^2;2<x<1",
                                 "x=cos(t);y=sin(t);2<t<1", "y=x^2;1<x<1", "y=x^2;1<=x<1", "y=x^2;1>x>=1",
                                 "y>x^2;1<x<1", "y=x^2;b<x<b"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void restrictionHoldingNowhereIsNoChain()
    {
        QFETCH(QString, text);
        UvoConstantSet constants;
        constants.constant(0)->value = 3.0; // a
        constants.constant(1)->value = 1.0; // b
        ViewPlane plane;
        UvoFunction5 f(&plane);
        f.options.equationText = text;
        f.options.constants = &constants;
        f.compile();
        f.replot(0);
        QCOMPARE(UvoFunctionTextCheck::problem(f), QString());
        // Not drawn (the page's pictures show it changes no pixel).
        QVERIFY(!f.compiled);
    }

    // Bounds from sliders: the line draws from the moment they stand the
    // right way round, and stops again when they turn.
    void restrictionFromSlidersFollowsThem()
    {
        UvoConstantSet constants;
        ViewPlane plane;
        UvoFunction5 f(&plane);
        f.options.equationText = QStringLiteral("y=x^2;a<x<b");
        f.options.constants = &constants;
        for (const double a : {3.0, 0.0, 3.0}) {
            constants.constant(0)->value = a;
            constants.constant(1)->value = 1.0;
            f.compile();
            QCOMPARE(f.compiled, a < 1.0);
        }
    }

    // A restriction "not equal" leaves the value out of the curve, as before.
    void notEqualRestrictsTheCurve()
    {
        ViewPlane plane;
        const UvoFunction5 f = plotted(&plane, QStringLiteral("y=x^2;x=/2"));
        QVERIFY(f.compiled);
        QVERIFY(f.domain.excludesValue);
        QCOMPARE(f.domain.excludedValue, 2.0);
    }

    // A chain in a restriction is an interval: the curve keeps to it.
    void chainInARestrictionRestrictsTheCurve()
    {
        ViewPlane plane;
        const UvoFunction5 f = plotted(&plane, QStringLiteral("y=x^2;1<x<=2"));
        QVERIFY(f.compiled);
        QCOMPARE(f.domain.start, 1.0);
        QCOMPARE(f.domain.end, 2.0);
        QCOMPARE(f.domain.startKind, 7);
        QCOMPARE(f.domain.endKind, 6);
        QVERIFY(!f.sampledSections.empty());
        int drawn = 0;
        for (const UvoCurveSample &s : f.sampledSections.front().samples) {
            if (!s.visible)
                continue;
            ++drawn;
            QVERIFY2(s.point.x >= 1.0 && s.point.x <= 2.0, qPrintable(QString::number(s.point.x)));
        }
        QVERIFY(drawn > 0);
    }

    // A typed value (a marked point's coordinate) reads what a function text
    // would read, with the slider constants (a = 3, m = 2 here); plain
    // numbers and the typed forms read as they always did. A value that
    // cannot be read says why and gives no number at all.
    void readValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("angleUnits");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("why");
        const double radians = 1.0;
        const QString notANumber = "it is not a number";
        QTest::newRow("number") << "2" << radians << 2.0 << "";
        QTest::newRow("decimal comma") << "-3,5" << radians << -3.5 << "";
        QTest::newRow("multiple of pi") << "2pi" << radians << 2 * M_PI << "";
        QTest::newRow("fraction") << "1/3" << radians << 1.0 / 3 << "";
        QTest::newRow("fraction of pi") << "-pi/2" << radians << -M_PI / 2 << "";
        QTest::newRow("constant after its factor") << "7a" << radians << 21.0 << "";
        QTest::newRow("constant before its factor") << "a*7" << radians << 21.0 << "";
        QTest::newRow("constant in a sum") << "a/2+1" << radians << 2.5 << "";
        QTest::newRow("constant m") << "2m" << radians << 4.0 << "";
        QTest::newRow("function of a constant") << "sqrt(a+1)" << radians << 2.0 << "";
        QTest::newRow("angle in degrees") << "sin(90)" << 180.0 / M_PI << 1.0 << "";
        QTest::newRow("letters") << "zz" << radians << 0.0 << notANumber;
        QTest::newRow("variable") << "x" << radians << 0.0 << notANumber;
        QTest::newRow("relation") << "y=2" << radians << 0.0 << notANumber;
        QTest::newRow("empty") << "" << radians << 0.0 << notANumber;
        QTest::newRow("operator twice") << "a**7" << radians << 0.0 << "\"*\" is missing an operand";
        QTest::newRow("bracket left open") << "(a+1" << radians << 0.0 << "a bracket is opened but never closed";
        QTest::newRow("division by zero") << "1/(a-3)" << radians << 0.0 << "it has no value";
        QTest::newRow("root of a negative") << "sqrt(-a)" << radians << 0.0 << "it has no value";
    }
    void readValue()
    {
        QFETCH(QString, text);
        QFETCH(double, angleUnits);
        QFETCH(QString, why);
        UvoConstantSet constants;
        constants.constant(0)->value = 3.0; // a
        constants.constant(4)->value = 2.0; // m
        QString reason = QStringLiteral("unchanged");
        const std::optional<double> v = UvoFunctionTextCheck::readValue(text, &constants, angleUnits, &reason);
        if (why.isEmpty()) {
            QVERIFY2(v.has_value(), qPrintable(reason));
            QTEST(*v, "value");
        } else {
            QVERIFY(!v.has_value());
            QCOMPARE(reason, why);
        }
    }

    void lineMessageNamesTheLine()
    {
        QCOMPARE(UvoFunctionTextCheck::lineMessage(1, "a bracket is opened but never closed"),
                 QStringLiteral("Line 2 cannot be read: a bracket is opened but never closed."));
    }

    // Beside the preview the first three lines are named with their
    // reasons, then how many more; the status bar names a single line with
    // its reason, and several by their numbers only, the first four.
    void messagesOfSeveralLines_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QList<int>>("notDrawn");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("status");
        const QString open = QStringLiteral("Line %1 cannot be read: a bracket is opened but never closed.");
        QTest::newRow("none") << QList<int>() << QList<int>() << QStringList() << QString();
        QTest::newRow("one") << QList<int>{1} << QList<int>() << QStringList{open.arg(2)} << open.arg(2);
        QTest::newRow("three") << QList<int>{1, 2, 4} << QList<int>() << QStringList{open.arg(2), open.arg(3), open.arg(5)}
                               << "Lines 2, 3, 5 cannot be read";
        QTest::newRow("four") << QList<int>{1, 2, 4, 5} << QList<int>()
                              << QStringList{open.arg(2), open.arg(3), open.arg(5), "and 1 more line cannot be read"}
                              << "Lines 2, 3, 5, 6 cannot be read";
        QTest::newRow("seven") << QList<int>{1, 2, 4, 5, 6, 7, 11} << QList<int>()
                               << QStringList{open.arg(2), open.arg(3), open.arg(5), "and 4 more lines cannot be read"}
                               << "Lines 2, 3, 5, 6 \u2026 cannot be read";
        // Lines that read but ask for more points than a view draws say
        // so in a sentence of their own.
        const QString points = QStringLiteral("Line %1: Too many points to draw: the point step is too small for "
                                              "this view.");
        QTest::newRow("one not drawn") << QList<int>() << QList<int>{1} << QStringList{points.arg(2)} << points.arg(2);
        QTest::newRow("read and not drawn")
            << QList<int>{0} << QList<int>{2, 3} << QStringList{open.arg(1), points.arg(3), points.arg(4)}
            << open.arg(1) + "  Lines 3, 4 draw too many points for this view";
        QTest::newRow("several of each")
            << QList<int>{0, 5} << QList<int>{2} << QStringList{open.arg(1), points.arg(3), open.arg(6)}
            << "Lines 1, 6 cannot be read  " + points.arg(3);
    }
    void messagesOfSeveralLines()
    {
        QFETCH(QList<int>, lines);
        QFETCH(QList<int>, notDrawn);
        QFETCH(QStringList, shown);
        QFETCH(QString, status);
        QList<UvoFunctionTextCheck::UnreadableLine> unreadable;
        for (int line : lines)
            unreadable.append({line, QStringLiteral("a bracket is opened but never closed")});
        for (int line : notDrawn)
            unreadable.append({line, UvoFunctionTextCheck::tooManyPoints(), true});
        std::sort(unreadable.begin(), unreadable.end(),
                  [](const auto &a, const auto &b) { return a.line < b.line; });
        QCOMPARE(UvoFunctionTextCheck::linesMessage(unreadable), shown.join('\n'));
        QCOMPARE(UvoFunctionTextCheck::shortLinesMessage(unreadable), status);
    }
};

UVO_TEST_MAIN(TestFunctionTextCheck)
#include "tst_functiontextcheck.moc"
