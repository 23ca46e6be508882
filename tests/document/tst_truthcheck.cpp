// Every statement a graph page makes about a function, held against the
// function itself over a fixed sample of generated textbook functions,
// views, pages and angle units (common/truthcheck.h): the points it lists,
// its asymptotes, circles, risers and strokes, and a table's cells, and
// the poles, roots, jumps and holes it must not leave unsaid.
//
// One test function a family, one data row a case: run one family by its
// name, one case by its data tag ("tst_truthcheck rationals:rationals 17")
// or by UVO_TRUTH_CASE="rationals 17". A case stops at its first finding;
// UVO_TRUTH_ALL=1 lists every finding of every case run. UVO_TRUTH_COUNT
// sets how many cases of each family run (a larger sample than CI's),
// counted from case UVO_TRUTH_FROM on (0 unless set), so that a range
// beyond those already looked at can be run alone; UVO_TRUTH_PICTURES names a folder for the pictures of the pages with
// findings.
#include "common/truthcheck.h"
#include "common/uvotest.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Findings the check still makes, with their cause: the case's data tag,
// the starts of the page's statements, and why the page says them. Such
// findings make an expected failure; any other finding of the case fails,
// and so does the case once none of its listed findings is made any more
// (then its line goes).
// A tag ending in " *" stands for every case of its family: such a line
// excuses the findings it names wherever they are made, and is not missed
// where they are not (it goes when the mend lands). A start beginning
// "but: " is held against what the function does rather than against the
// page's statement ("but: the exact form is").
struct Known
{
    const char *tag;
    const char *statements; // their starts, joined by " | "
    const char *cause;
};

const Known knownFindings[] = {
    // y=(e^(x+1))/(e^(x+2))
    {"namedCases 214", "a jump's riser from",
     "a riser where both parts of a quotient leave the doubles and their quotient is read from their last digits"},
    // y=gint(x-0.5)*x in degrees on +-10000, 25 to a pixel
    {"cornersAndSteps 900911", "Local Minimum ( 1.4499",
     "the step at 0 on [0.5, 1.5) is taken for the lowest, as the values below it (-x on [-0.5, 0.5)) lie within its "
     "pixel: an extreme on a middle step"},

    // --- Flat places ---------------------------------------------------------
    // y=arccos(cos(x)) in degrees on +-720 and in gradians on +-800
    // y=x^3-6x^2+12x-8 and the other (x-a)^3 typed expanded, in degrees
    // y=x^4+5x^3+6x^2-4x-8, y=x^5+9x^4+23x^3-9x^2-108x-108
    // y=x^4-8x^3+24x^2-32x+15 and the (x-a)^4 typed expanded
    // y=x^4+4.8x^3+1.34x^2-10.608x+4.3065 in radians
    // y=0.5x^5+2.45x^4-2.19x^3-25.442x^2-29.8844x+3.2448 on x -2.61 .. -2.59
    // y=arccos(cos(x)), y=arccos(sin(x)) on a turn each way, degrees and gradians
    // In Swedish: y=x^3-6x^2+12x-8 in degrees, y=arccos(cos(x)) on +-360

    // Powers of degree 8 to 12 (left: the flat-place rule finds these
    // stretches, but the searches end elsewhere or the check cannot tell)
    {"flatProducts 1278", "Local Minimum ( -2.54 | no x intercept at x = -2.5",
     "the smooth turn of (x+3)^11 (x+2.5) written out lies in the rounding of terms near 4e6, level over 0.13: "
     "the label shows digits the stretch does not fix, the simple root at -2.5 beside it goes unstated"},
    {"flatProducts 1453", "Local Minimum ( -2.54 | no x intercept at x = -2.5",
     "the smooth turn of (x+3)^11 (x+2.5) written out lies in the rounding of terms near 4e6, level over 0.13: "
     "the label shows digits the stretch does not fix, the simple root at -2.5 beside it goes unstated"},

    // --- A jump seen zoomed ----------------------------------------------------
    // y=(x^2-1)/(abs(x-1)) on x 0.999 .. 1.001 in radians and degrees

    // y=sgn(x-0.001)+x in gradians on 0.0008 .. 0.0028: an open circle at
    // the dot's place

    // --- Restrictions at their ends ---------------------------------------------
    // y=0.5x^2-3;x>1 and ;3<x<4, y=0.2x^3-x^2+1.5;[-2,3], y=sqrt(x+6), as points
    // y=x-1;x>=1, y=x^2-4;[2,5], y=-x^2+4;x<=2
    // y=(1)/(x-2);x<0.5 on +-1000
    // y=3tan(x/2)-1;y<0 in gradians, x -6716 .. -4716

    // --- Views dense with poles -------------------------------------------------
    // y=1/(cos(6x+45))+1/(sin(93x))-tan(88x)+... in gradians on +-100000
    // y=1/(sin(x)*sin(2x)*...*sin(10x)) in degrees on +-100000, 480x360
};

// Four hundred cases a family, two hundred of the fast waves, whose pages
// state hundreds of points each, a hundred of the functions drawn as up to
// 100 000 points, each of which is held against the function, and sixteen
// of the views dense with poles, which take most of a second each: about
// 7000 cases in a minute and a half of one core. Of the flat powers and
// products two thousand, and of the turns in wide views twelve hundred, a
// few thousandths of a second each, and as many of the cubics and quartics
// zoomed onto their inflections; of the steps in wide views, hundreds of
// steps a page, five hundred: another minute and a quarter.
int casesPerFamily(const QString &family)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("UVO_TRUTH_COUNT", &ok);
    if (ok && n > 0)
        return n;
    if (family == QLatin1String("densePoles"))
        return 16;
    if (family == QLatin1String("manyPoints"))
        return 100;
    if (family == QLatin1String("wideSteps"))
        return 500;
    if (family == QLatin1String("wideTurns") || family == QLatin1String("zoomedBends"))
        return 1200;
    if (family == QLatin1String("flatPowers") || family == QLatin1String("flatProducts"))
        return 2000;
    return family == QLatin1String("fastWaves") ? 200 : 400;
}

void addRows(const QString &family)
{
    QTest::addColumn<quint64>("index");
    const QString only = qEnvironmentVariable("UVO_TRUTH_CASE");
    const bool named = family == QLatin1String("namedCases");
    // UVO_TRUTH_COUNT cases from UVO_TRUTH_FROM on: a count, not an end.
    const quint64 from = named ? 0 : std::max(0, qEnvironmentVariableIntValue("UVO_TRUTH_FROM"));
    const quint64 end = named ? truth::namedCases().size() : from + casesPerFamily(family);
    for (quint64 i = from; i < end; ++i) {
        const QString name = QStringLiteral("%1 %2").arg(family).arg(i);
        if (only.isEmpty() || only == name)
            QTest::newRow(qPrintable(name)) << i;
    }
}

void runCase(const QString &family)
{
    if (!QTest::currentDataTag())
        QSKIP(qEnvironmentVariableIsSet("UVO_TRUTH_CASE") ? "UVO_TRUTH_CASE names a case of another family"
                                                          : "no case of this family in the range asked");
    QFETCH(quint64, index);
    const truth::Outcome o = truth::check(truth::makeCase(family, index), qEnvironmentVariable("UVO_TRUTH_PICTURES"));
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    std::vector<const Known *> known;
    bool demanded = false; // a line of this very case, which must still be made
    for (const Known &k : knownFindings) {
        const QString t = QLatin1String(k.tag);
        const bool wide = t.endsWith(QLatin1String(" *"));
        if (wide ? tag.startsWith(t.chopped(1)) : tag == t) {
            known.push_back(&k);
            demanded = demanded || !wide;
        }
    }
    if (!o.findings.empty() && qEnvironmentVariableIsSet("UVO_TRUTH_ALL")) {
        for (const truth::Finding &f : o.findings)
            qWarning().noquote() << "finding:" << o.describe(f);
        qWarning().noquote() << "the page said:" << o.statements.join(QStringLiteral("; "));
    }
    const Known *excused = nullptr;
    for (const truth::Finding &f : o.findings) {
        const auto listed = std::find_if(known.begin(), known.end(), [&](const Known *k) {
            const QStringList starts = QString::fromLatin1(k->statements).split(QStringLiteral(" | "));
            return std::any_of(starts.begin(), starts.end(), [&](const QString &start) {
                return start.startsWith(QLatin1String("but: ")) ? f.truth.startsWith(start.mid(5))
                                                                  : f.statement.startsWith(start);
            });
        });
        if (listed == known.end())
            QFAIL(qPrintable(o.describe(f)));
        excused = *listed;
    }
    if (demanded && !excused)
        QFAIL(qPrintable(QStringLiteral("the listed finding \"%1\" is no longer made: take its line off the list")
                             .arg(QLatin1String(known.front()->statements))));
    if (excused) {
        QEXPECT_FAIL("", excused->cause, Continue);
        QVERIFY2(false, qPrintable(o.describe(o.findings.front())));
    }
}

} // namespace

class TestTruthCheck : public QObject
{
    Q_OBJECT

private slots:
    void namedCases_data() { addRows(QStringLiteral("namedCases")); }
    void namedCases() { runCase(QStringLiteral("namedCases")); }
    void polynomials_data() { addRows(QStringLiteral("polynomials")); }
    void polynomials() { runCase(QStringLiteral("polynomials")); }
    void rationals_data() { addRows(QStringLiteral("rationals")); }
    void rationals() { runCase(QStringLiteral("rationals")); }
    void roots_data() { addRows(QStringLiteral("roots")); }
    void roots() { runCase(QStringLiteral("roots")); }
    void cornersAndSteps_data() { addRows(QStringLiteral("cornersAndSteps")); }
    void cornersAndSteps() { runCase(QStringLiteral("cornersAndSteps")); }
    void exponentials_data() { addRows(QStringLiteral("exponentials")); }
    void exponentials() { runCase(QStringLiteral("exponentials")); }
    void logarithms_data() { addRows(QStringLiteral("logarithms")); }
    void logarithms() { runCase(QStringLiteral("logarithms")); }
    void trigonometry_data() { addRows(QStringLiteral("trigonometry")); }
    void trigonometry() { runCase(QStringLiteral("trigonometry")); }
    void fastWaves_data() { addRows(QStringLiteral("fastWaves")); }
    void fastWaves() { runCase(QStringLiteral("fastWaves")); }
    void productsAndQuotients_data() { addRows(QStringLiteral("productsAndQuotients")); }
    void productsAndQuotients() { runCase(QStringLiteral("productsAndQuotients")); }
    void textbookPolynomials_data() { addRows(QStringLiteral("textbookPolynomials")); }
    void textbookPolynomials() { runCase(QStringLiteral("textbookPolynomials")); }
    void inverseTrig_data() { addRows(QStringLiteral("inverseTrig")); }
    void inverseTrig() { runCase(QStringLiteral("inverseTrig")); }
    void restricted_data() { addRows(QStringLiteral("restricted")); }
    void restricted() { runCase(QStringLiteral("restricted")); }
    void pointsMode_data() { addRows(QStringLiteral("pointsMode")); }
    void pointsMode() { runCase(QStringLiteral("pointsMode")); }
    void flatPolynomials_data() { addRows(QStringLiteral("flatPolynomials")); }
    void flatPolynomials() { runCase(QStringLiteral("flatPolynomials")); }
    void inverseTrigTurns_data() { addRows(QStringLiteral("inverseTrigTurns")); }
    void inverseTrigTurns() { runCase(QStringLiteral("inverseTrigTurns")); }
    void pointsAtEnds_data() { addRows(QStringLiteral("pointsAtEnds")); }
    void pointsAtEnds() { runCase(QStringLiteral("pointsAtEnds")); }
    void zoomedJumps_data() { addRows(QStringLiteral("zoomedJumps")); }
    void zoomedJumps() { runCase(QStringLiteral("zoomedJumps")); }
    void densePoles_data() { addRows(QStringLiteral("densePoles")); }
    void densePoles() { runCase(QStringLiteral("densePoles")); }
    void manyPoints_data() { addRows(QStringLiteral("manyPoints")); }
    void manyPoints() { runCase(QStringLiteral("manyPoints")); }
    void flatPowers_data() { addRows(QStringLiteral("flatPowers")); }
    void flatPowers() { runCase(QStringLiteral("flatPowers")); }
    void flatProducts_data() { addRows(QStringLiteral("flatProducts")); }
    void flatProducts() { runCase(QStringLiteral("flatProducts")); }
    void wideTurns_data() { addRows(QStringLiteral("wideTurns")); }
    void wideTurns() { runCase(QStringLiteral("wideTurns")); }
    void wideSteps_data() { addRows(QStringLiteral("wideSteps")); }
    void wideSteps() { runCase(QStringLiteral("wideSteps")); }
    void zoomedBends_data() { addRows(QStringLiteral("zoomedBends")); }
    void zoomedBends() { runCase(QStringLiteral("zoomedBends")); }
};

UVO_TEST_MAIN(TestTruthCheck)
#include "tst_truthcheck.moc"
