/*
 * Covers a two-dimensional point type with its geometry helpers, scaling by device resolution,
 * guarded ellipse drawing, light tints and a few defaults. Directions are measured for a screen
 * whose y axis points down, so up is a positive angle. Points compare equal within a small
 * tolerance, and a vector of no length has the direction 1000. The scaling test writes
 * program-wide variables and sets them to 0 at its end, so that later tests don't see its values.
 */
#include "common/uvotest.h"
#include "foundation/painthelpers.h"
#include "foundation/programstate.h"
#include "foundation/uvopoint.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

class TestUvoPoint : public QObject
{
    Q_OBJECT
private slots:
    void arithmeticAndCopies()
    {
        const UvoPoint sum = UvoPoint(1, 2) + UvoPoint(3, 4);
        UvoPoint copy = sum;
        copy.x = 10; // a copy owns its coordinates
        QCOMPARE(sum.x, 4.0);
        QCOMPARE(sum.y, 6.0);
        QCOMPARE(copy.x, 10.0);
        const UvoPoint diff = UvoPoint(1, 2).minus(UvoPoint(3, 5));
        QCOMPARE(diff.x, -2.0);
        QCOMPARE(diff.y, -3.0);
    }

    void nearEquality()
    {
        // The tolerance applies to each coordinate: a difference of 1e-8 still counts as equal,
        // 2e-8 does not. The operators == and != follow the same rule.
        QVERIFY(pointsNearlyEqual(UvoPoint(0, 0), UvoPoint(1e-8, -1e-8)));
        QVERIFY(!pointsNearlyEqual(UvoPoint(0, 0), UvoPoint(2e-8, 0)));
        QVERIFY(!(UvoPoint(0, 0) != UvoPoint(1e-8, 0)));
        QVERIFY(UvoPoint(0, 0) != UvoPoint(0, 2e-8));
        QVERIFY(UvoPoint(5, 5) == UvoPoint(5, 5 + 1e-9));
    }

    void directions_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("angle");
        // 1000 lies far outside the range of -pi to pi, so callers can tell "no direction" from a
        // real angle. Tiny vectors count as null too.
        QTest::newRow("null") << 0.0 << 0.0 << 1000.0;
        QTest::newRow("nearly null") << 1e-9 << -1e-9 << 1000.0;
        QTest::newRow("right") << 1.0 << 0.0 << 0.0;
        QTest::newRow("screen down") << 0.0 << 1.0 << -M_PI / 2;
        QTest::newRow("screen up") << 0.0 << -1.0 << M_PI / 2;
    }
    void directions()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, angle);
        QCOMPARE(directionAngle(UvoPoint(x, y)), angle);
    }

    void angleToTurnsCounterClockwise_data()
    {
        QTest::addColumn<UvoPoint>("from");
        QTest::addColumn<UvoPoint>("to");
        QTest::addColumn<double>("angle");
        QTest::newRow("right to screen up") << UvoPoint(1, 0) << UvoPoint(0, -1) << 1.5707963267948966;
        // Equal directions give a full turn, not 0. The constant is 2 pi cut after nine decimals,
        // which is within the 1e-9 tolerance of the test.
        QTest::newRow("same direction is a full turn") << UvoPoint(1, 0) << UvoPoint(1, 0) << 6.283185307;
        // Turning counter-clockwise from right to down takes three quarters of a turn, about
        // 4.712.
        QTest::newRow("right to screen down") << UvoPoint(1, 0) << UvoPoint(0, 1) << 6.283185307 - M_PI / 2;
        QTest::newRow("down to up") << UvoPoint(0, 1) << UvoPoint(0, -1) << M_PI;
        QTest::newRow("up to left") << UvoPoint(0, -1) << UvoPoint(-1, 0) << M_PI / 2;
    }
    void angleToTurnsCounterClockwise()
    {
        QFETCH(UvoPoint, from);
        QFETCH(UvoPoint, to);
        QFETCH(double, angle);
        QVERIFY2(std::fabs(from.angleTo(to) - angle) < 1e-9, qPrintable(QString::number(from.angleTo(to))));
    }

    void vectorOperations()
    {
        UvoPoint v(3, 4);
        v.normalize();
        QCOMPARE(v.x, 0.6);
        QCOMPARE(v.y, 0.8);
        UvoPoint zero;
        // A null vector has no direction to scale, so normalize and setLength leave it at zero;
        // dividing by its length would give NaN.
        zero.normalize();
        QCOMPARE(zero.x, 0.0);
        zero.setLength(5);
        QCOMPARE(zero.y, 0.0);
        UvoPoint w(3, 4);
        w.setLength(10);
        QCOMPARE(w.x, 6.0);
        QCOMPARE(w.y, 8.0);

        UvoPoint r(1, 0);
        // The arguments are the cosine and the sine, not an angle: 0 and 1 turn (1, 0) into (0,
        // 1).
        r.rotate(0.0, 1.0);
        QVERIFY(std::fabs(r.x) < 1e-15);
        QCOMPARE(r.y, 1.0);
        UvoPoint s(1, 0);
        // With the sine left out, it is taken as the positive root: sqrt(1 - 0.36) = 0.8.
        s.rotate(0.6); // sine not given: 0.8
        QVERIFY(std::fabs(s.x - 0.6) < 1e-12 && std::fabs(s.y - 0.8) < 1e-12);

        // The polar form puts the length in x and the angle in y, in degrees for false and radians
        // for true. Unlike directionAngle, it does not flip the y axis: (0, 2) gives +90 degrees
        // here.
        const UvoPoint polar = UvoPoint(0, 2).toPolar(false);
        QCOMPARE(polar.x, 2.0);
        QVERIFY(std::fabs(polar.y - 90.0) < 1e-6);
        QCOMPARE(UvoPoint(0, 2).toPolar(true).y, M_PI / 2);
        QCOMPARE(UvoPoint(0, 0).toPolar(true).y, 1000.0);
        // Coordinates are cut towards zero; rounding would give (3, -4).
        QCOMPARE(UvoPoint(2.9, -3.9).toPoint(), QPoint(2, -3));
    }

    void segments_data()
    {
        QTest::addColumn<UvoPoint>("a1");
        QTest::addColumn<UvoPoint>("a2");
        QTest::addColumn<UvoPoint>("b1");
        QTest::addColumn<UvoPoint>("b2");
        QTest::addColumn<bool>("crossing");
        QTest::newRow("cross") << UvoPoint(0, 0) << UvoPoint(2, 2) << UvoPoint(0, 2) << UvoPoint(2, 0) << true;
        // All four points lie on one line, so testing on which side each end lies cannot separate
        // these segments; their extents have to be compared as well.
        QTest::newRow("collinear apart") << UvoPoint(0, 0) << UvoPoint(1, 0) << UvoPoint(2, 0) << UvoPoint(3, 0) << false;
        // Touching at a common end counts as crossing.
        QTest::newRow("shared end") << UvoPoint(0, 0) << UvoPoint(1, 1) << UvoPoint(1, 1) << UvoPoint(5, 0) << true;
        // The full lines meet at (1.5, 1.5), which is past the end of the first segment at (1, 1).
        QTest::newRow("lines cross beyond the ends") << UvoPoint(0, 0) << UvoPoint(1, 1) << UvoPoint(3, 0) << UvoPoint(2, 1) << false;
        QTest::newRow("parallel") << UvoPoint(0, 0) << UvoPoint(4, 0) << UvoPoint(0, 1) << UvoPoint(4, 1) << false;
    }
    void segments()
    {
        QFETCH(UvoPoint, a1);
        QFETCH(UvoPoint, a2);
        QFETCH(UvoPoint, b1);
        QFETCH(UvoPoint, b2);
        QFETCH(bool, crossing);
        QCOMPARE(segmentsIntersect(a1, a2, b1, b2), crossing);
    }

    void footAndArea()
    {
        // The line is given by slope and intercept, here y = x, and the foot of (0, 2) on it is
        // (1, 1).
        const UvoPoint foot = perpendicularFoot(UvoPoint(0, 2), 1, 0);
        QCOMPARE(foot.x, 1.0);
        QCOMPARE(foot.y, 1.0);
        QCOMPARE(triangleArea(3, 4, 5), 6.0);
        // No triangle has sides 1, 1 and 5: the half perimeter is 3.5, so the product under the
        // root is negative and the area is NaN.
        QVERIFY(std::isnan(triangleArea(1, 1, 5)));
    }

    void dpiScaling()
    {
        deviceResolution = 0;
        // Without a known resolution the result is an empty size.
        QCOMPARE(dpiScaledSize(100, 50), QSize(0, 0));
        deviceResolution = 144;
        // Sizes scale by 144 / 96 = 1.5 and are cut to whole pixels: 51 gives 76.5 and then 76.
        QCOMPARE(dpiScaledSize(100, 51), QSize(150, 76));
        QCOMPARE(logicalDpi, 144); // the same value under the page's name
        deviceResolution = 0;
        documentGeneration = 4;
        QCOMPARE(documentFileVersion, 4);
        documentGeneration = 0;
    }

    void guardedEllipses_data()
    {
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("cy");
        QTest::addColumn<int>("rx");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("inside") << 10.0 << 10.0 << 4 << true;
        QTest::newRow("zero radius") << 10.0 << 10.0 << 0 << false;
        QTest::newRow("negative centre") << -1.0 << 10.0 << 4 << false;
        // Comparisons such as cx < 0 are false for NaN, so a range check alone can let it through.
        QTest::newRow("undefined centre") << std::numeric_limits<double>::quiet_NaN() << 10.0 << 4 << false;
        QTest::newRow("far away") << 2e6 << 10.0 << 4 << false;
    }
    void guardedEllipses()
    {
        QFETCH(double, cx);
        QFETCH(double, cy);
        QFETCH(int, rx);
        QFETCH(bool, drawn);
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is read.
            QPainter p(&image);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            drawEllipseAt(&p, cx, cy, rx, rx);
        }
        QCOMPARE(image.pixel(10, 10) == qRgb(0, 0, 0), drawn);
    }

    void ellipseInRect()
    {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        drawEllipseInRect(&p, 5, 5, 0, 10); // no width: nothing
        drawEllipseInRect(&p, -1, 5, 10, 10);
        QCOMPARE(image.pixel(10, 10), qRgb(255, 255, 255));
        drawEllipseInRect(&p, 5, 5, 10, 10);
        p.end();
        QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 0));
        // A null painter is accepted; the test passes simply by returning.
        drawEllipseInRect(nullptr, 5, 5, 10, 10);
    }

    void lightTints_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("level");
        QTest::addColumn<QColor>("tint");
        // The weakest channel rises to level * 255, cut to a whole number (0.9 gives 229), and the
        // strongest goes to 255. A level of 1.5 gives the same result as 0.9.
        QTest::newRow("red") << QColor(255, 0, 0) << 0.9 << QColor(255, 229, 229);
        QTest::newRow("level out of range") << QColor(255, 0, 0) << 1.5 << QColor(255, 229, 229);
        // Grey has no strongest channel, so all three end at the level itself: 0.5 * 255 = 127.
        QTest::newRow("grey") << QColor(128, 128, 128) << 0.5 << QColor(127, 127, 127);
        QTest::newRow("green") << QColor(0, 200, 0) << 0.5 << QColor(127, 255, 127);
        QTest::newRow("blue") << QColor(0, 0, 255) << 0.9 << QColor(229, 229, 255);
        // 128 lies about halfway between the weakest and strongest channel and stays there:
        // halfway between 127 and 255 is 191.
        QTest::newRow("orange keeps its hue") << QColor(255, 128, 0) << 0.5 << QColor(255, 191, 127);
    }
    void lightTints()
    {
        QFETCH(QColor, colour);
        QFETCH(double, level);
        QFETCH(QColor, tint);
        QCOMPARE(lightTint(colour, level), tint);
    }

    void defaults()
    {
        const QFont f = defaultFont();
        // QFont returns the requested family, so this holds even where the font is not installed.
        QCOMPARE(f.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(f.pointSize(), 12);
        QVERIFY(!f.italic());
        // These checks need Shift and Control to be up while the test runs.
        QVERIFY(!isShiftPressed());
        QVERIFY(!isControlPressed());
    }
};

UVO_TEST_MAIN(TestUvoPoint)
#include "tst_uvopoint.moc"
