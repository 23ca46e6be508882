// The steps of the search for the ends of a curve's domain, each tried
// alone over the probe of a plotted function: the halving that finds an
// end between a place with a value and one without, and the halving onto
// the view's edge where the values run off.
#include "common/uvotest.h"
#include "function/domainends.h"
#include "testfunctions.h"

#include <cmath>

class TestDomainEnds : public QObject
{
    Q_OBJECT
private slots:
    void halveToEnd_data();
    void halveToEnd();
    void edgeBetween_data();
    void edgeBetween();
};

void TestDomainEnds::halveToEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<double>("from"); // a place with a value
    QTest::addColumn<double>("to");   // one without
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("within");
    for (const int angles : {int(UvoRadians), int(UvoDegrees), int(UvoGradians)}) {
        const QString unit = angles == UvoRadians ? "radians" : angles == UvoDegrees ? "degrees" : "gradians";
        QTest::newRow(qPrintable("a circle's edge from the left, " + unit))
            << "y=sqrt(9-x^2)" << angles << 2.5 << 3.5 << 3.0 << 1e-14;
        QTest::newRow(qPrintable("a circle's edge from the right, " + unit))
            << "y=sqrt(9-x^2)" << angles << -2.5 << -3.5 << -3.0 << 1e-14;
        QTest::newRow(qPrintable("a logarithm's pole, " + unit)) << "y=ln(x)" << angles << 0.5 << -0.5 << 0.0 << 1e-14;
    }
    // The end of a polar curve lies at an angle of the unit's own.
    QTest::newRow("a lemniscate's end, radians") << "r=sqrt(cos(2q))" << int(UvoRadians) << 0.7 << 0.9 << M_PI / 4.0
                                                 << 1e-14;
    QTest::newRow("a lemniscate's end, degrees") << "r=sqrt(cos(2q))" << int(UvoDegrees) << 40.0 << 50.0 << 45.0
                                                 << 1e-12;
    QTest::newRow("a lemniscate's end, gradians") << "r=sqrt(cos(2q))" << int(UvoGradians) << 40.0 << 60.0 << 50.0
                                                  << 1e-12;
}

void TestDomainEnds::halveToEnd()
{
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, end);
    QFETCH(double, within);
    ViewPlane plane(angles);
    UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    f.selectSection(0, true);
    const std::optional<domainends::EndProbe> probe = domainends::probeOf(f);
    QVERIFY(probe);
    double a = from, u = to;
    domainends::halveToEnd(*probe, a, u);
    // The place kept has a value, the other none, and both lie at the end.
    QVERIFY(domainends::defined(*probe, domainends::pointAt(*probe, a)));
    QVERIFY(!domainends::defined(*probe, domainends::pointAt(*probe, u)));
    QVERIFY2(std::fabs(a - end) <= within && std::fabs(u - end) <= within,
             qPrintable(QString::number(a, 'g', 17) + " " + QString::number(u, 'g', 17)));
}

void TestDomainEnds::edgeBetween_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("inside");
    QTest::addColumn<double>("outside");
    QTest::addColumn<double>("edge"); // the value the place found takes
    // ln(x) runs off below -10 a little above 0; 1/x^2 above 10 either side.
    QTest::newRow("runs off below") << "y=ln(x)" << 0.5 << 1e-10 << -10.0;
    QTest::newRow("runs off above, left") << "y=1/x^2" << -1.0 << -1e-3 << 10.0;
    QTest::newRow("runs off above, right") << "y=1/x^2" << 1.0 << 1e-3 << 10.0;
}

void TestDomainEnds::edgeBetween()
{
    QFETCH(QString, text);
    QFETCH(double, inside);
    QFETCH(double, outside);
    QFETCH(double, edge);
    ViewPlane plane;
    UvoFunction5 f = plotted(&plane, text);
    QVERIFY(f.compiled);
    f.selectSection(0, true);
    const std::optional<domainends::EndProbe> probe = domainends::probeOf(f);
    QVERIFY(probe);
    const double p = domainends::edgeBetween(*probe, inside, outside);
    const double v = domainends::valueAt(*probe, p);
    // Inside the view, on its edge to the rounding.
    QVERIFY(domainends::inView(*probe, domainends::pointAt(*probe, p)));
    QVERIFY2(std::fabs(v - edge) < 1e-9, qPrintable(QString::number(v, 'g', 17)));
}

UVO_TEST_MAIN(TestDomainEnds)
#include "tst_domainends.moc"
