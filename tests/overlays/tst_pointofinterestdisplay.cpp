// Names, labels and stored texts of points of interest, and the decimal
// places record with its settings and document records.
#include "common/exactformvalue.h"
#include "common/uvotest.h"
#include "foundation/numbertext.h"
#include "foundation/recordstream.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvooptionpoi.h"
#include "rawbytes.h"
#include "testpage.h"

#include <QBuffer>
#include <QLocale>
#include <QSettings>
#include <QtTest>

namespace {
// Only kind, place and parameter are set; fn, fn2 and id keep the defaults of UvoPointOfInterest.
// poi4RoundTrip and poi4Rejects count on those being -1.
UvoPointOfInterest poi(int type, double x, double y, double parameter = 0.0)
{
    UvoPointOfInterest p;
    p.type = type;
    p.px = x;
    p.py = y;
    p.parameter = parameter;
    return p;
}

// Runs the body with the default locale set to German (decimal comma).
struct CommaLocale
{
    // The default locale is shared by the whole process, so it has to be put back however the test
    // ends. A failing QCOMPARE or QVERIFY returns from the test function, and the destructor still
    // runs. It puts back the C locale, not the one found on entry, which matches initTestCase but
    // means these objects must not be nested.
    CommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~CommaLocale() { QLocale::setDefault(QLocale::c()); }
};

// Runs the body in the named locale ("sv_SE": decimal comma, U+2212 minus).
struct NamedLocale
{
    explicit NamedLocale(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~NamedLocale() { QLocale::setDefault(QLocale::c()); }
};

// A page of the view in the angle system, 1000 by 700 pixels.
UvoOptionPlane5 pageOptions(int angleSystem, const QString &xMin, const QString &xMax, const QString &yMin,
                            const QString &yMax)
{
    // The system numbers are those the rows below use: 0 for degrees, 1 for radians, 2 for
    // gradians.
    UvoOptionPlane5 o = viewOptions(xMin, xMax, yMin, yMax);
    o.AngleSystem = angleSystem;
    return o;
}

// The two coordinate texts of a pair label "( a , b )" or "( a ; b )".
QStringList labelParts(const QString &label)
{
    // "( 1,5 ; 2 )" has 11 characters; mid(2, 7) leaves "1,5 ; 2", which splits into "1,5" and
    // "2". A label that is no pair, such as "x = 2", comes back as a list of one, and callers skip
    // it by testing for a size of 2.
    QString inner = label.trimmed();
    if (inner.startsWith(QLatin1String("( ")) && inner.endsWith(QLatin1String(" )")))
        inner = inner.mid(2, inner.size() - 4);
    // The semicolon is looked for first because it marks a label written with decimal commas. The
    // blanks belong to the separator, so a decimal comma inside a number does not split it.
    const QString separator = inner.contains(QLatin1String(" ; ")) ? QStringLiteral(" ; ") : QStringLiteral(" , ");
    return inner.split(separator);
}

} // namespace

// Qt Test calls each private slot as a test of its own, and runs a slot ending in _data first to
// fill the table for the test of the same name. Tests share no members; what they do share is the
// process-wide default locale and the stored settings. The tests go from plain texts, through
// points worked out by a page, to the storage of points and of the decimal places.
class TestPointOfInterestDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A QSettings made without arguments finds its storage by the application name, so the
        // name must be set before settingsAreClamped writes its groups.
        QCoreApplication::setApplicationName(QStringLiteral("tst_pointofinterestdisplay"));
        // The expected texts with a decimal point hold only under this locale. Tests that need
        // another one set it through CommaLocale or NamedLocale, which come back to this.
        QLocale::setDefault(QLocale::c());
    }
    void names_data();
    void names();
    void labels_data();
    void labels();
    void labelWithDecimalComma();
    void exactValues();
    void exactValuesInLocales_data();
    void exactValuesInLocales();
    void exactLabelsOfComputedPoints_data();
    void exactLabelsOfComputedPoints();
    void exactLabelsOfCloseTurns_data();
    void exactLabelsOfCloseTurns();
    void quadraticLabelsAreTheirNumbers_data();
    void quadraticLabelsAreTheirNumbers();
    void cubicLabelsAreTheirNumbers();
    void normalizeAngle_data();
    void normalizeAngle();
    void hugeAngleReturnsAtOnce();
    void poi4RoundTrip();
    void poi4Rejects_data();
    void poi4Rejects();
    void sortsByKind();
    void settingsAreClamped();
    void records();
    void legacyRecords();
};

void TestPointOfInterestDisplay::names_data()
{
    // An empty name is expected for numbers outside the kinds (0 and 32) and also for 13 between
    // them, so a caller has to cope with an empty name.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "y Intercept";
    QTest::newRow("11") << 11 << "x Intercept";
    QTest::newRow("5") << 5 << "POI_NONEFOUND";
    QTest::newRow("13") << 13 << "";
    QTest::newRow("24 point on the curve") << 24 << "Point on Function";
    QTest::newRow("30 first derivative") << 30 << "Point on First Derivative";
    QTest::newRow("31 second derivative") << 31 << "Point on Second Derivative";
    QTest::newRow("28") << 28 << "Oblique Asymptote";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("32") << 32 << "";
}

void TestPointOfInterestDisplay::names()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QCOMPARE(poiTypeName(kind), name);
}

void TestPointOfInterestDisplay::labels_data()
{
    // A column of this type works only while UvoPointOfInterest is known to Qt's meta-type system.
    QTest::addColumn<UvoPointOfInterest>("point");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QString>("label");
    QTest::newRow("local maximum") << poi(6, 1.5, 2) << 0 << "( 1.5 , 2 )";
    // With a default UvoOptionPOI the decimals depend on the kind: 1/3 reads 0.3333 at a local
    // maximum and 0.33333333 at a y intercept. Trailing zeros are dropped, so 2 stays "2".
    QTest::newRow("4 decimals") << poi(6, 1.0 / 3, 2) << 0 << "( 0.3333 , 2 )";
    QTest::newRow("y intercept 8 decimals") << poi(1, 0, 1.0 / 3) << 0 << "( 0 , 0.33333333 )";
    QTest::newRow("near zero") << poi(2, 0.0004, 0) << 0 << "( 0.0004 , 0 )";
    QTest::newRow("vertical asymptote") << poi(26, 2, 5) << 0 << "x = 2";
    QTest::newRow("horizontal asymptote") << poi(27, 2, -1.25) << 0 << "y = -1.25";
    // The parameter is the slope and py the intercept, rounded from -1.23456 to two decimals. The
    // plus sign is part of the text, so a negative intercept reads "+ -1.23".
    QTest::newRow("oblique 2 decimals") << poi(28, 0, -1.23456, 0.5) << 0 << "y = 0.5x + -1.23";
    QTest::newRow("complex") << poi(22, 1, 2) << 0 << "1 + 2i ";
    // Kind 14 holds its angle in px and its radius in py. The negative radius -2 is written as 2
    // and the angle gains a half turn: 30 + 180 = 210.
    QTest::newRow("polar turning point") << poi(14, 30, -2) << 0 << QString("( 2 , 210%1 )").arg(QChar(0xB0));
    QTest::newRow("polar of a point, small radius") << poi(21, 0.0004, 0) << 0
                                                    << QString("( 0.0004 , 0%1 )").arg(QChar(0xB0));
    // At the origin no direction is defined; the label has to give radius 0 and angle 0 there.
    QTest::newRow("polar at the origin") << poi(21, 0, 0) << 0 << QString("( 0 , 0%1 )").arg(QChar(0xB0));
    // For kind 23 the pair is the real and the imaginary part. 0 + 2i has modulus 2 and lies a
    // quarter turn round: 90 in degrees, and 100 in gradians in the next row.
    QTest::newRow("cis") << poi(23, 0, 2) << 0 << QString("2 cis 90%1").arg(QChar(0xB0));
    QTest::newRow("cis in gradians") << poi(23, 0, 2) << 2 << "2 cis 100^g";
    QTest::newRow("point on a curve") << poi(24, 1, 2) << 0 << "( 1 , 2 )";
    QTest::newRow("point on a derivative") << poi(30, 1, 2) << 0 << "( 1 , 2 )";
    QTest::newRow("tangent line under the pointer") << poi(17, 1, 2) << 0 << "(?\?,?\?)";
    QTest::newRow("kind 15") << poi(15, 1, 2) << 0 << "(?\?,?\?)";
    QTest::newRow("kind 40") << poi(40, 1, 2) << 0 << "(?\?,?\?)";
}

void TestPointOfInterestDisplay::labels()
{
    QFETCH(UvoPointOfInterest, point);
    QFETCH(int, angleSystem);
    QFETCH(QString, label);
    // The last argument chooses the form of the numbers: false asks for rounded decimals, as here,
    // and true for exact forms such as sr(2) or (pi)/2.
    QCOMPARE(poiLabelText(point, UvoOptionPOI(), angleSystem, false), label);
}

void TestPointOfInterestDisplay::labelWithDecimalComma()
{
    CommaLocale comma;
    // Once the comma is the decimal sign it can no longer part the coordinates, so the separator
    // changes to a semicolon. The template has to change with it.
    QCOMPARE(poiLabelText(poi(6, 1.5, 2), UvoOptionPOI(), 0, false), QString("( 1,5 ; 2 )"));
    QCOMPARE(coordinateTemplate(), QString("( %1 ; %2 )"));
}

void TestPointOfInterestDisplay::exactValues()
{
    // Even a single numerator stands in brackets: 0.5 reads (1)/2.
    const QString label = poiLabelText(poi(6, 0.5, 2), UvoOptionPOI(), 0, true);
    QVERIFY2(label.startsWith("( (1)/2 , 2 )"), qPrintable(label));
    // A unit factor before pi or a root is not written for negative values
    // either; other numerators and decimal exponents stay.
    const double pi = 3.14159265358979;
    QCOMPARE(poiLabelText(poi(6, -pi, 0), UvoOptionPOI(), 0, true), QString("( -pi , 0 )"));
    QCOMPARE(poiLabelText(poi(6, -pi / 2, -1), UvoOptionPOI(), 0, true), QString("( (-pi)/2 , -1 )"));
    // The place is root 2 rounded to ten decimals, about 2.7e-11 off. That is still near enough
    // for the root form, so a form does not need the last digit of a double.
    QCOMPARE(poiLabelText(poi(6, -1.4142135624, pi), UvoOptionPOI(), 0, true), QString("( -sr(2) , pi )"));
    QCOMPARE(poiLabelText(poi(6, -2 * pi, 0), UvoOptionPOI(), 0, true), QString("( -2pi , 0 )"));
    QCOMPARE(poiLabelText(poi(6, -2.718281828459045, 0), UvoOptionPOI(), 0, true), QString("( -e , 0 )"));
}

// A unit factor before a root, pi or e is dropped in every locale: the
// minus of a Swedish label is U+2212, and the label read "−1sr(2)" there.
void TestPointOfInterestDisplay::exactValuesInLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<UvoPointOfInterest>("point");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QString>("label");
    const double pi = 3.141592653589793;
    const double root2 = std::sqrt(2.0);
    const QString minus = QString(QChar(0x2212));
    // The same minimum in three units: sin x + cos x is lowest at five eighths of a turn, which is
    // 225 degrees, 5pi/4 or 250 gradians, with the value -root 2. Its height must read the same in
    // each of them.
    const struct
    {
        const char *name;
        int system;
        double x;
    } minima[] = {{"degrees", 0, 225.0}, {"radians", 1, 5 * pi / 4}, {"gradians", 2, 250.0}};
    for (const auto &m : minima) {
        // This runs under the C locale, since the data function is called before the test sets its
        // own. That does no harm here: 225 and 250 are whole and contain no decimal sign.
        const QString x = m.system == 1 ? QStringLiteral("(5pi)/4") : formatNumber(m.x);
        QTest::newRow(qPrintable(QString("-root 2, %1, English").arg(m.name)))
            << "en_GB" << poi(7, m.x, -root2) << m.system << QString("( %1 , -sr(2) )").arg(x);
        QTest::newRow(qPrintable(QString("-root 2, %1, Swedish").arg(m.name)))
            << "sv_SE" << poi(7, m.x, -root2) << m.system << QString("( %1 ; %2sr(2) )").arg(x, minus);
    }
    QTest::newRow("-pi, Swedish") << "sv_SE" << poi(6, -pi, 0) << 1 << "( " + minus + "pi ; 0 )";
    QTest::newRow("-pi/2, Swedish") << "sv_SE" << poi(6, -pi / 2, -1) << 1 << "( (" + minus + "pi)/2 ; " + minus + "1 )";
    QTest::newRow("-e, Swedish") << "sv_SE" << poi(6, -2.718281828459045, 0) << 1 << "( " + minus + "e ; 0 )";
    QTest::newRow("-2pi, Swedish") << "sv_SE" << poi(6, -2 * pi, 0) << 1 << "( " + minus + "2pi ; 0 )";
    QTest::newRow("-root 2 / 2, Swedish") << "sv_SE" << poi(6, -root2 / 2, 0) << 1 << "( (" + minus + "sr(2))/2 ; 0 )";
    QTest::newRow("-1, Swedish") << "sv_SE" << poi(6, -1, 0) << 1 << "( " + minus + "1 ; 0 )";
    // German has the decimal comma, and so the semicolon, but the plain hyphen as minus. The row
    // shows that separator and minus sign come from the locale independently of each other.
    QTest::newRow("-root 2, German") << "de_DE" << poi(6, -root2, 0) << 1 << QString("( -sr(2) ; 0 )");
}

void TestPointOfInterestDisplay::exactValuesInLocales()
{
    QFETCH(QString, locale);
    QFETCH(UvoPointOfInterest, point);
    QFETCH(int, angleSystem);
    QFETCH(QString, label);
    // The locale is set after the data is fetched and just before the label is made, so it acts on
    // the label alone.
    NamedLocale in(locale);
    QCOMPARE(poiLabelText(point, UvoOptionPOI(), angleSystem, true), label);
}

// The labels of points the page finds, as a teacher meets them: a root
// that is no simple form reads as its decimal, a form only where it is the
// number.
void TestPointOfInterestDisplay::exactLabelsOfComputedPoints_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    // Where a curve has several points of the kind, this number chooses among them. It needs to be
    // only closer to the wanted point than to the next one.
    QTest::addColumn<double>("near");
    QTest::addColumn<QString>("label");
    const QString minus = QString(QChar(0x2212));
    // The rows pass plain literals; Qt Test stores a const char * as a QString, which is what the
    // text columns expect.
    auto row = [](const char *name, const char *locale, int system, const char *text, int kind, double near,
                  const QString &label) {
        QTest::newRow(name) << locale << system << text << kind << near << label;
    };
    // The root is (-5 + sqrt(13)) / 2 = -0.697224. In this table roots without a form show up to
    // six decimals, turning points four and the inflection three, as the default options set them
    // by kind.
    row("root of x^2+5x+3", "en_GB", 1, "y=x^2+5x+3", 2, -0.7, "( -0.697224 , 0 )");
    row("root of x^2+5x+3, Swedish", "sv_SE", 1, "y=x^2+5x+3", 2, -0.7, "( " + minus + "0,697224 ; 0 )");
    row("root of x^2-3x-3", "en_GB", 1, "y=x^2-3x-3", 2, 3.79, "( 3.791288 , 0 )");
    // 3cos(2x) = -1 gives x = 0.955317, and the root near 5.33 is 2pi - 0.955317 = 5.327869. The
    // rows in degrees and gradians take the first root, 54.735610 and 60.817345; the zero at the
    // end of the former is dropped.
    row("root of 3cos(2x)+1", "en_GB", 1, "y=3cos(2x)+1", 2, 5.33, "( 5.327869 , 0 )");
    row("root of 3cos(2x)+1, degrees", "en_GB", 0, "y=3cos(2x)+1", 2, 54.7, "( 54.73561 , 0 )");
    row("root of 3cos(2x)+1, gradians", "en_GB", 2, "y=3cos(2x)+1", 2, 60.8, "( 60.817345 , 0 )");
    row("root of 3cos(2x)+1, gradians, Swedish", "sv_SE", 2, "y=3cos(2x)+1", 2, 60.8, "( 60,817345 ; 0 )");
    row("root of cosh(x)-5", "en_GB", 1, "y=cosh(x)-5", 2, 2.29, "( 2.292432 , 0 )");
    row("root of x^2-2", "en_GB", 1, "y=x^2-2", 2, 1.41, "( sr(2) , 0 )");
    row("root of x^2-2, Swedish", "sv_SE", 1, "y=x^2-2", 2, -1.41, QString("( %1sr(2) ; 0 )").arg(minus));
    row("maximum of sin", "en_GB", 1, "y=sin(x)", 6, 1.57, "( (pi)/2 , 1 )");
    // 1 + cos x is 0 in doubles within 1.5e-8 of pi: the root the curve
    // touches there lies 7e-13 off pi.
    row("touching root of cos(x)+1", "en_GB", 1, "y=cos(x)+1", 2, 3.14, "( pi , 0 )");
    row("touching root of cos(x)+1 at -3pi", "en_GB", 1, "y=cos(x)+1", 2, -9.42, "( -3pi , 0 )");
    row("touching root of cos(x)+1, degrees", "en_GB", 0, "y=cos(x)+1", 2, 180, "( 180 , 0 )");
    row("touching root of cos(x)+1, gradians", "en_GB", 2, "y=cos(x)+1", 2, 200, "( 200 , 0 )");
    row("touching root of (x-e)^2", "en_GB", 1, "y=(x-e)^2", 2, 2.72, "( e , 0 )");
    row("minimum of sin(x)+cos(x), degrees", "en_GB", 0, "y=sin(x)+cos(x)", 7, 225, "( 225 , -sr(2) )");
    row("minimum of sin(x)+cos(x), degrees, Swedish", "sv_SE", 0, "y=sin(x)+cos(x)", 7, 225,
        QString("( 225 ; %1sr(2) )").arg(minus));
    row("minimum of sin(x)+cos(x), radians", "en_GB", 1, "y=sin(x)+cos(x)", 7, 3.93, "( (5pi)/4 , -sr(2) )");
    row("minimum of sin(x)+cos(x), radians, Swedish", "sv_SE", 1, "y=sin(x)+cos(x)", 7, 3.93,
        QString("( (5pi)/4 ; %1sr(2) )").arg(minus));
    row("minimum of sin(x)+cos(x), gradians", "en_GB", 2, "y=sin(x)+cos(x)", 7, 250, "( 250 , -sr(2) )");
    row("minimum of sin(x)+cos(x), gradians, Swedish", "sv_SE", 2, "y=sin(x)+cos(x)", 7, 250,
        QString("( 250 ; %1sr(2) )").arg(minus));
    // The maximum lies at -sqrt(6)/3 and its height is 4 sqrt(6)/9. The label writes root 6 as
    // sr(2)sr(3) and leaves the fraction unreduced: 12/27 is the same number as 4/9.
    row("maximum of x^3-2x", "en_GB", 1, "y=x^3-2x", 6, -0.82, "( (-sr(2)sr(3))/3 , (12sr(2)sr(3))/27 )");
    // The inflection search ends 8e-8 off 1/sqrt(3) on this page, and its
    // value 7e-8 off -5/9: near enough for the root form of its place, but
    // a ninth that far off is as likely another number (one in some ten
    // thousand lies so near a form), so the value reads as its decimal.
    row("inflection of x^4-2x^2", "en_GB", 1, "y=x^4-2x^2", 12, 0.58, "( (sr(3))/3 , -0.556 )");
    // A turning point's search tells how far off the turn it may have
    // ended (some eleven digits here, the lean of a cubic's more): a form
    // within that reach is taken, and one merely near the place is not.
    row("maximum of sin, degrees", "en_GB", 0, "y=sin(x)", 6, 90, "( 90 , 1 )");
    row("maximum of sin, gradians", "en_GB", 2, "y=sin(x)", 6, 100, "( 100 , 1 )");
    row("maximum of sin, gradians, Swedish", "sv_SE", 2, "y=sin(x)", 6, 100, "( 100 ; 1 )");
    row("maximum of x^3-3x", "en_GB", 1, "y=x^3-3x", 6, -1, "( -1 , 2 )");
    row("minimum of x^3-3x, Swedish", "sv_SE", 1, "y=x^3-3x", 7, 1, "( 1 ; " + minus + "2 )");
    // Both coordinates take a form: x = -5/2 and y = 3 - 25/4 = -13/4. The sign goes inside the
    // brackets of the numerator.
    row("vertex of x^2+5x+3", "en_GB", 1, "y=x^2+5x+3", 7, -2.5, "( (-5)/2 , (-13)/4 )");
    row("maximum of x^3-3x, gradians", "en_GB", 2, "y=x^3-3x", 7, 1, "( 1 , -2 )");
    // cos(100x) + |x - 7.3|^-0.3 turns 7.7e-7 off -3pi, a place its
    // search settles to some eleven digits.
    row("maximum of cos(100x)+abs(x-7.3)^(-0.3) near -3pi", "en_GB", 1, "y=cos(100x)+abs(x-7.3)^(-0.3)", 6,
        -9.4247771903, "( -9.4248 , 1.4295 )");
}

void TestPointOfInterestDisplay::exactLabelsOfComputedPoints()
{
    QFETCH(QString, locale);
    QFETCH(int, angleSystem);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(double, near);
    QFETCH(QString, label);
    const bool degrees = angleSystem == 0, gradians = angleSystem == 2;
    // Degrees and gradians get one full turn from 0 on, 360 or 400 wide, and radians -10 to 10.
    // Each row's point must lie inside its view to be found. The page is built and searched while
    // the C locale is still in force.
    TestPage page(pageOptions(angleSystem, degrees ? "0" : gradians ? "0" : "-10", degrees ? "360" : gradians ? "400" : "10",
                              "-10", "10"),
                  QSize(1000, 700));
    page.addFunction(text);
    const UvoPointOfInterest *found = nullptr;
    // Takes the point of the kind whose x is nearest to the row's; of two equally near, the first
    // stays. The loop variable has to be a reference, because found points into the page's own
    // list and would dangle if it pointed at a copy. For the same reason the page must not change
    // before the label is made.
    for (const UvoPointOfInterest &p : page.functions[0].pointsOfInterest)
        if (p.type == kind && (!found || std::fabs(p.px - near) < std::fabs(found->px - near)))
            found = &p;
    // Returns from the test when no such point exists, so the dereference below does not meet a
    // null pointer.
    QVERIFY(found);
    NamedLocale in(locale);
    QCOMPARE(poiLabelText(*found, UvoOptionPOI(), angleSystem, true), label);
}

// Turning points near a simple form, in views where they show: the form is
// written only where the search's reach takes it in.
void TestPointOfInterestDisplay::exactLabelsOfCloseTurns_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("near");
    // Half the width of the view. These turns are shallow or close to the origin, so each row
    // picks a view small enough for them.
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QString>("label");
    const QString minus = QString(QChar(0x2212));
    auto row = [](const char *name, const char *locale, int system, const char *text, int kind, double near,
                  double xMax, const QString &label) {
        QTest::newRow(name) << locale << system << text << kind << near << xMax << label;
    };
    // (1 - cos x)(x - 0.25) turns 4e-8 off 1/6 in degrees and gradians.
    row("(1-cos(x))*(x-0.25) near 1/6, degrees", "en_GB", 0, "y=(1-cos(x))*(x-0.25)", 7, 0.1667, 6, "( 0.1667 , 0 )");
    // For small x, 1 - cos x grows like x^2, and x^2(x - 0.25) turns at 2 * 0.25 / 3 = 1/6. The
    // true turn is therefore close to 1/6 without being it, and the label must show the decimal.
    // The height there is about -3.5e-7 in degrees, which four decimals write as 0.
    row("(1-cos(x))*(x-0.25) near 1/6, degrees, Swedish", "sv_SE", 0, "y=(1-cos(x))*(x-0.25)", 7, 0.1667, 6,
        "( 0,1667 ; 0 )");
    row("(1-cos(x))*(x-0.25) near 1/6, gradians", "en_GB", 2, "y=(1-cos(x))*(x-0.25)", 7, 0.1667, 6,
        "( 0.1667 , 0 )");
    // The same search at true forms: x^3 - x/12 turns at 1/6, in every unit
    // (its value -1/108 has no denominator of the list).
    row("x^3-x/12 at 1/6, degrees", "en_GB", 0, "y=x^3-x/12", 7, 0.1667, 1, "( (1)/6 , -0.0093 )");
    // The slope 3x^2 - 1/12 is 0 at x = 1/6 and x = -1/6. The height at 1/6 is 1/216 - 1/72 =
    // -1/108, about -0.0093; at -1/6, the maximum of the next row, it is the same with a plus.
    row("x^3-x/12 at 1/6, radians", "en_GB", 1, "y=x^3-x/12", 7, 0.1667, 1, "( (1)/6 , -0.0093 )");
    row("x^3-x/12 at -1/6, gradians, Swedish", "sv_SE", 2, "y=x^3-x/12", 6, -0.1667, 1,
        "( (" + minus + "1)/6 ; 0,0093 )");
}

void TestPointOfInterestDisplay::exactLabelsOfCloseTurns()
{
    QFETCH(QString, locale);
    QFETCH(int, angleSystem);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(double, near);
    QFETCH(double, xMax);
    QFETCH(QString, label);
    // QString::number writes with a decimal point whatever the default locale is. The view is
    // square, from -xMax to xMax on both axes.
    const QString x = QString::number(xMax);
    TestPage page(pageOptions(angleSystem, "-" + x, x, "-" + x, x), QSize(1000, 700));
    page.addFunction(text);
    const UvoPointOfInterest *found = nullptr;
    for (const UvoPointOfInterest &p : page.functions[0].pointsOfInterest)
        if (p.type == kind && (!found || std::fabs(p.px - near) < std::fabs(found->px - near)))
            found = &p;
    QVERIFY(found);
    // The search above accepts any distance, so this makes sure that the point is the turn meant
    // by the row. The bound leaves room for the row giving 1/6 as 0.1667, about 3.3e-5 off.
    QVERIFY(std::fabs(found->px - near) < 1e-3);
    NamedLocale in(locale);
    QCOMPARE(poiLabelText(*found, UvoOptionPOI(), angleSystem, true), label);
}

// Every exact form on a label of a monic quadratic x^2 + bx + c with whole
// b and c (its roots, its vertex, its y intercept) is the number it stands
// for: held against the closed form of the point to the digits of a double.
void TestPointOfInterestDisplay::quadraticLabelsAreTheirNumbers_data()
{
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QString>("locale");
    QTest::newRow("radians") << 1 << "en_GB";
    QTest::newRow("degrees") << 0 << "en_GB";
    QTest::newRow("gradians") << 2 << "en_GB";
    QTest::newRow("degrees, Swedish") << 0 << "sv_SE";
}

void TestPointOfInterestDisplay::quadraticLabelsAreTheirNumbers()
{
    QFETCH(int, angleSystem);
    QFETCH(QString, locale);
    // Mismatches are gathered and reported together at the end, since a check inside the loops
    // would stop at the first one and hide the rest.
    QStringList wrong;
    int forms = 0;
    // 17 values each for b and c make 289 quadratics, and as many pages, for every row of the
    // table.
    for (int b = -8; b <= 8; ++b)
        for (int c = -8; c <= 8; ++c) {
            TestPage page(pageOptions(angleSystem, "-10", "10", "-20", "20"), QSize(1000, 700));
            // A negative number brings its own sign, so a plus is added only from 0 up: b = -5, c
            // = 3 gives "y=x^2-5x+3". A zero is written out as "+0x", so the term stays in the
            // text.
            const QString text = QString("y=x^2%1%2x%3%4").arg(b < 0 ? "" : "+").arg(b).arg(c < 0 ? "" : "+").arg(c);
            page.addFunction(text);
            // The coordinates a point of the curve can have: the y intercept c, the vertex (-b/2,
            // c - b^2/4) and the 0 of an intercept; the roots follow if they are real. The cast is
            // needed because a braced list refuses the narrowing from an int variable. For b = 5
            // and c = 3 the vertex is (-2.5, -3.25).
            QVector<long double> ideal = {(long double)(c), -b / 2.0L, c - b * b / 4.0L, 0.0L};
            const long double disc = (long double)(b) * b - 4.0L * c;
            if (disc >= 0)
                ideal << (-b - std::sqrt(disc)) / 2 << (-b + std::sqrt(disc)) / 2;
            NamedLocale in(locale);
            for (const UvoPointOfInterest &p : page.functions[0].pointsOfInterest) {
                const QString label = poiLabelText(p, UvoOptionPOI(), angleSystem, true);
                // The separator depends on the locale, so the label is split again by labelParts.
                // Entries that stand for no found point, and labels that are no pair, carry
                // nothing to compare.
                const QStringList parts = labelParts(label);
                if (p.type == UvoPoiType::NoneFound || parts.size() != 2)
                    continue;
                const double values[2] = {p.px, p.py};
                for (int k = 0; k < 2; ++k) {
                    long double form = 0;
                    // Only parts that exactFormValue can turn into a number are counted and
                    // checked; a plain 0 is left out beforehand.
                    if (parts[k] == "0" || !exactFormValue(parts[k], &form))
                        continue;
                    ++forms;
                    // The ideal number is chosen by the point's own coordinate and not by the form
                    // on the label. Otherwise a wrong form that happened to equal another entry of
                    // the list would pass.
                    long double closest = ideal[0];
                    for (long double v : ideal)
                        if (std::fabs(v - values[k]) < std::fabs(closest - values[k]))
                            closest = v;
                    // Two conditions: the coordinate lies within 1e-6 of its ideal number, and the
                    // form equals that number to 1e-14, relative above 1 and absolute below. For
                    // -3.25 that allows 3.25e-14. The condition is written as a negation so that a
                    // NaN counts as wrong, since every comparison with NaN is false.
                    if (!(std::fabs(double(closest - values[k])) < 1e-6
                          && std::fabs(double(form - closest)) <= 1e-14 * std::max(1.0, std::fabs(double(closest)))))
                        wrong << QString("%1: %2 %3 at (%4, %5)").arg(text, poiTypeName(p), label)
                                     .arg(p.px, 0, 'g', 17).arg(p.py, 0, 'g', 17);
                }
            }
        }
    QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 of %2 forms:\n").arg(wrong.size()).arg(forms) + wrong.join('\n')));
    // Without a lower bound the test would also pass if the labels held no forms at all, because
    // nothing would then be compared.
    QVERIFY(forms > 200);
}

// The same for the monic cubics x^3 + bx^2 + cx + d with whole b, c and d,
// whose turning points and inflection come from searches known to some
// eight digits: a form there is the closed form of the point, or the label
// reads the decimal. The simple forms of the places stay (the inflection
// at -b/3, the turning points of x^3 + cx at sr(-3c)/3).
void TestPointOfInterestDisplay::cubicLabelsAreTheirNumbers()
{
    QStringList wrong;
    // forms counts each form checked. The other two cover only the inflections with b not
    // divisible by 3: inflections counts their labels, inflectionForms those whose x reads as a
    // form. They are compared at the end.
    int forms = 0, inflectionForms = 0, inflections = 0;
    for (int b = -4; b <= 4; ++b)
        for (int c = -4; c <= 4; ++c)
            for (int d = -3; d <= 3; ++d) {
                TestPage page(pageOptions(1, "-10", "10", "-20", "20"), QSize(1000, 700));
                // The counterpart of the sign handling for quadratics, with sign and number in one
                // text: 2 gives "+2", -3 gives "-3".
                auto sign = [](int v) { return QString(v < 0 ? "" : "+") + QString::number(v); };
                const QString text = QString("y=x^3%1x^2%2x%3").arg(sign(b), sign(c), sign(d));
                page.addFunction(text);
                // The cubic and its derivative in Horner form. As x is a long double, the whole
                // sum is worked out in that precision, finer than a double wherever the platform's
                // long double is wider.
                auto f = [&](long double x) { return ((x + b) * x + c) * x + d; };
                auto slope = [&](long double x) { return (3 * x + 2 * b) * x + c; };
                for (const UvoPointOfInterest &p : page.functions[0].pointsOfInterest) {
                    long double x = 0;
                    switch (p.type) {
                    case UvoPoiType::YIntercept: x = 0; break;
                    case UvoPoiType::XIntercept:
                        // A whole root (a double one among them, which
                        // Newton's steps come to no nearer than the
                        // rounding), or Newton's steps from the place.
                        x = std::round((long double)(p.px));
                        if (f(x) != 0 || std::fabs(x - p.px) > 1e-6) {
                            x = p.px;
                            // The steps stop when the slope is 0, which would otherwise divide by
                            // zero. Near a simple root each step about doubles the correct digits,
                            // so eight are ample from a place already found by the page.
                            for (int k = 0; k < 8 && slope(x) != 0; ++k)
                                x -= f(x) / slope(x);
                        }
                        break;
                    case UvoPoiType::LocalMaximum:
                    case UvoPoiType::LocalMinimum: {
                        // The turns are the zeros of 3x^2 + 2bx + c, that is (-b ± r) / 3. For b =
                        // 0 and c = -3, r is 3 and they lie at -1 and 1. The root is real here,
                        // since a cubic with a maximum or minimum has b^2 - 3c above 0.
                        const long double r = std::sqrt((long double)(b * b - 3 * c));
                        const long double x1 = (-b - r) / 3, x2 = (-b + r) / 3;
                        // Chosen by distance alone; the kind of the point does not enter into it.
                        x = std::fabs(x1 - p.px) < std::fabs(x2 - p.px) ? x1 : x2;
                        break;
                    }
                    // The divisor must be a long double: with a whole 3 the division would cut
                    // -1/3 to 0.
                    case UvoPoiType::Inflection: x = -b / 3.0L; break;
                    // This continues the loop over the points, not the switch, so kinds without a
                    // closed form here are passed over.
                    default: continue;
                    }
                    // The height of a root is set to 0 outright, since f at a rounded root would
                    // leave a tiny remainder instead.
                    const long double ideal[2] = {x, p.type == UvoPoiType::XIntercept ? 0.0L : f(x)};
                    const QString label = poiLabelText(p, UvoOptionPOI(), 1, true);
                    const QStringList parts = labelParts(label);
                    if (parts.size() != 2)
                        continue;
                    // Counted before the parts are looked at, so an inflection that reads as a
                    // decimal still raises this number and makes the final comparison fail. With b
                    // = -3, 0 or 3 the place -b/3 is whole, and for b = 0 it reads "0", which is
                    // skipped below; those are left out.
                    inflections += p.type == UvoPoiType::Inflection && b % 3 != 0;
                    for (int k = 0; k < 2; ++k) {
                        long double form = 0;
                        if (parts[k] == "0" || !exactFormValue(parts[k], &form))
                            continue;
                        ++forms;
                        inflectionForms += k == 0 && p.type == UvoPoiType::Inflection && b % 3 != 0;
                        // Unlike in the quadratic test, the ideal number is already fixed by the
                        // kind of the point, so the form is held directly against it. A NaN counts
                        // as wrong here too.
                        if (!(std::fabs(double(form - ideal[k])) <= 1e-14 * std::max(1.0, std::fabs(double(ideal[k])))))
                            wrong << QString("%1: %2 %3 at (%4, %5)").arg(text, poiTypeName(p), label)
                                         .arg(p.px, 0, 'g', 17).arg(p.py, 0, 'g', 17);
                    }
                }
            }
    QVERIFY2(wrong.isEmpty(), qPrintable(QString("%1 of %2 forms:\n").arg(wrong.size()).arg(forms) + wrong.join('\n')));
    // Each inflection at a third must read as a form, and more than 100 must have been met, so
    // that the equality cannot hold merely because both counts are 0.
    QVERIFY(inflectionForms == inflections && inflections > 100);
}

void TestPointOfInterestDisplay::normalizeAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("system");
    QTest::addColumn<bool>("halfTurn");
    QTest::addColumn<double>("expected");
    // The upper end belongs to the range: a full turn is not brought back to 0, and 0 is not
    // raised to a full turn.
    QTest::newRow("full turn stays") << 6.283185307 << 1 << false << 6.283185307;
    QTest::newRow("zero stays") << 0.0 << 1 << false << 0.0;
    QTest::newRow("negative radians") << -1.0 << 1 << false << 6.283185307 - 1.0;
    QTest::newRow("three turns and one") << 3 * 6.283185307 + 1.0 << 1 << false << 1.0;
    // The flag adds half a turn, 30 + 180 = 210. The rows after it take off whole turns: 1000 - 2
    // * 360 = 280, and 500 - 400 = 100 in gradians.
    QTest::newRow("half turn in degrees") << 30.0 << 0 << true << 210.0;
    QTest::newRow("1000 degrees") << 1000.0 << 0 << false << 280.0;
    QTest::newRow("-90 degrees") << -90.0 << 0 << false << 270.0;
    QTest::newRow("500 gradians") << 500.0 << 2 << false << 100.0;
}

void TestPointOfInterestDisplay::normalizeAngle()
{
    // The function changes its first argument in place, so the fetched value is both input and
    // result. The call needs the leading :: because the slot of the same name hides the free
    // function inside this class.
    QFETCH(double, angle);
    QFETCH(int, system);
    QFETCH(bool, halfTurn);
    QFETCH(double, expected);
    ::normalizeAngle(angle, system, halfTurn);
    QVERIFY2(std::fabs(angle - expected) < 1e-6, qPrintable(QString::number(angle, 'g', 17)));
}

void TestPointOfInterestDisplay::hugeAngleReturnsAtOnce()
{
    // Near 1e300 neighbouring doubles lie far more than 360 apart, so taking off one turn at a
    // time would leave the value unchanged and a loop would not end. Only the range is checked,
    // because an angle that coarse has no meaningful position within the turn.
    double angle = 1e300;
    ::normalizeAngle(angle, 0, false);
    QVERIFY(angle >= 0 && angle <= 360.0);
    angle = -1e18;
    ::normalizeAngle(angle, 1, true);
    QVERIFY(angle >= 0 && angle <= 6.283185307);
    // A NaN has to come out as 0, a usable angle, and not be passed on.
    angle = std::nan("");
    ::normalizeAngle(angle, 1, false);
    QCOMPARE(angle, 0.0);
    // A stored polar point with an absurd angle still labels at once.
    QVERIFY(!poiLabelText(poi(14, 1e300, 1), UvoOptionPOI(), 0, false).isEmpty());
}

void TestPointOfInterestDisplay::poi4RoundTrip()
{
    UvoPointOfInterest p = poi(6, 1.5, 2.25);
    // Set to 0 so that it differs from fn2 and id, which stay at -1; mixing up the three fields
    // would show in the text.
    p.fn = 0;
    const QString text = poiToText(p);
    QCOMPARE(text, QString("*PST*:POI4;px:1.5;py:2.25;type:6;fn:0;fn2:-1;id:-1;parameter:0"));
    UvoPointOfInterest back;
    QVERIFY(poiFromText(back, text));
    QCOMPARE(back.px, 1.5);
    QCOMPARE(back.py, 2.25);
    QCOMPARE(back.type, 6);
    QCOMPARE(back.fn, qint16(0));
    // QCOMPARE wants both sides of one type, hence the casts to the 16-bit type of these fields.
    QCOMPARE(back.fn2, qint16(-1));
    QCOMPARE(back.id, qint16(-1));
    {
        CommaLocale comma; // written "1,5", read back with its decimal comma
        const QString commaText = poiToText(p);
        // The comma does not clash with the layout of the text, since fields are parted by
        // semicolons.
        QVERIFY(commaText.contains("px:1,5"));
        UvoPointOfInterest c;
        QVERIFY(poiFromText(c, commaText));
        QCOMPARE(c.px, 1.5);
    }
}

void TestPointOfInterestDisplay::poi4Rejects_data()
{
    QTest::addColumn<QString>("text");
    // Each row breaks one thing: the tag, the presence of any text, a required field, a number, or
    // the size of a number. 70000 does not fit 16 bits and would turn into 4464 if it were cut
    // down, so it must be refused instead.
    QTest::newRow("other kind") << "*PST*:POI3;px:1;py:2;type:6;fn:0;fn2:-1;id:-1;parameter:0";
    QTest::newRow("empty") << "";
    QTest::newRow("missing type") << "*PST*:POI4;px:1;py:2;fn:0;fn2:-1;id:-1;parameter:0";
    QTest::newRow("unreadable x") << "*PST*:POI4;px:z;py:2;type:6;fn:0;fn2:-1;id:-1;parameter:0";
    QTest::newRow("fn beyond 16 bits") << "*PST*:POI4;px:1;py:2;type:6;fn:70000;fn2:-1;id:-1;parameter:0";
    QTest::newRow("type beyond 32 bits") << "*PST*:POI4;px:1;py:2;type:99999999999;fn:0;fn2:-1;id:-1;parameter:0";
}

void TestPointOfInterestDisplay::poi4Rejects()
{
    QFETCH(QString, text);
    // The point starts with values that differ from those in the rows. A reader that stored px = 1
    // and only then met the bad fn would leave a half-changed point, which the checks below would
    // catch.
    UvoPointOfInterest p = poi(7, 3, 4);
    QVERIFY(!poiFromText(p, text));
    QCOMPARE(p.type, 7);
    QCOMPARE(p.px, 3.0);
    QCOMPARE(p.fn, qint16(-1));
}

void TestPointOfInterestDisplay::sortsByKind()
{
    // The places are all the same, so the kind alone decides the order 2, 6, 7. std::sort does not
    // keep the order of points of equal kind.
    QVector<UvoPointOfInterest> list{poi(7, 0, 0), poi(2, 0, 0), poi(6, 0, 0)};
    std::sort(list.begin(), list.end(), poiTypeLessThan);
    QCOMPARE(list.at(0).type, 2);
    QCOMPARE(list.at(2).type, 7);
}

void TestPointOfInterestDisplay::settingsAreClamped()
{
    {
        // The block ends the life of this object before the options are read; QSettings writes
        // pending changes out at the latest when it is destroyed.
        QSettings s;
        // Clears what an earlier run may have left, so that DPVAsym is really missing for the
        // check of its default.
        s.remove("Test-POI");
        s.beginGroup("Test-POI");
        s.setValue("DPyInt", 25);
        s.setValue("DPxInt", -3);
        s.setValue("DPHAsym", "junk");
    }
    UvoOptionPOI o;
    o.readSettings("Test-POI");
    // Values are limited to 0 to 10: 25 becomes 10 and -3 becomes 0. A text that is no number
    // counts as 0 and not as the default, which applies only to a missing key.
    QCOMPARE(o.DPyInt, 10);
    QCOMPARE(o.DPxInt, 0);
    QCOMPARE(o.DPHAsym, 0);
    QCOMPARE(o.DPVAsym, 4); // missing: the default
    // Differs from the default of 4, so the comparison after reading back cannot succeed on
    // untouched defaults.
    o.DPLocalMax = 7;
    o.writeSettings("Test-POI2");
    UvoOptionPOI back;
    back.readSettings("Test-POI2");
    QVERIFY(back == o);
}

void TestPointOfInterestDisplay::records()
{
    UvoOptionPOI o;
    o.DPPolarTurn = 9;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Writer and reader both have to prepare their stream in this way, so that they agree on
        // how values are laid out.
        prepareRecordStream(out);
        out << o << o;
    }
    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoOptionPOI back;
    in >> back;
    QVERIFY(back == o);
    // Version 1 leaves the record as it was; values beyond 10 are limited.
    QByteArray old;
    {
        QDataStream out(&old, QIODevice::WriteOnly);
        prepareRecordStream(out);
        // The version 1 record is a bare start, with no values and no end, and the version 2
        // record follows at once. The first read must therefore take the start and nothing more,
        // or the second would begin in the wrong place.
        writeRecordStart(out, "UvoOptionPOI", 1);
        writeRecordStart(out, "UvoOptionPOI", 2);
        // The version 2 record holds twelve 32-bit numbers. The first, 5000, lands in DPyInt and
        // is limited to 10; the others are 1, which differs from the default 4 of DPVAsym and so
        // proves that the value was read.
        for (int i = 0; i < 12; ++i)
            out << qint32(i == 0 ? 5000 : 1);
        writeRecordEnd(out, "UvoOptionPOI");
    }
    QDataStream in2(old);
    prepareRecordStream(in2);
    UvoOptionPOI first;
    in2 >> first;
    QVERIFY(first == UvoOptionPOI());
    in2 >> first;
    QCOMPARE(first.DPyInt, 10);
    QCOMPARE(first.DPVAsym, 1);
}

void TestPointOfInterestDisplay::legacyRecords()
{
    RawWriter raw;
    raw.string("UvoOptionPOI");
    raw.int16(1);
    // Every field gets a number of its own, so an exchanged order would show. The first is DPyInt
    // with 1 and the last DPVAsym with 12.
    for (int i = 0; i < 12; ++i)
        raw.int32(i + 1);
    raw.string("/UvoOptionPOI/");
    QDataStream in(raw.bytes);
    UvoOptionPOI o;
    QVERIFY(o.readLegacy(in));
    QCOMPARE(o.DPyInt, 1);
    QCOMPARE(o.DPVAsym, 10); // 12, limited

    RawWriter oldest;
    oldest.string("UvoOptionPOI");
    oldest.int16(1);
    // In this layout each number comes after its key as text, in the order key(i) gives. The
    // values are all 2, within the limits, so they come back unchanged.
    for (int i = 0; i < 12; ++i) {
        oldest.string(UvoOptionPOI::key(i).toLatin1());
        oldest.int32(2);
    }
    oldest.string("/UvoOptionPOI/");
    QDataStream in2(oldest.bytes);
    UvoOptionPOI o2;
    QVERIFY(o2.readOldest(in2));
    QCOMPARE(o2.DPHAsym, 2);

    RawWriter wrong;
    wrong.string("UvoOptionPOI");
    // Version 0 is refused. Only the returned false is checked, on a temporary object, so the test
    // says nothing about the fields after a refusal.
    wrong.int16(0);
    QDataStream in3(wrong.bytes);
    QVERIFY(!UvoOptionPOI().readLegacy(in3));
}

// The .moc file is included at the end because the class with Q_OBJECT is declared in this source
// file and not in a header; its generated code needs the full declaration above it.
UVO_TEST_MAIN(TestPointOfInterestDisplay)
#include "tst_pointofinterestdisplay.moc"
