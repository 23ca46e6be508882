// Breaks of a curve as the page draws and lists them in views of every
// size: jumps keep their end marks and a dotted riser whatever the slopes
// beside them, poles get their dashed line on their place (one-sided ones
// too, and two poles closer than a pixel both), and a tall smooth peak
// gets none.
#include "common/uvotest.h"
#include "document/pagewidgetfixture.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// A number as a line's text writes it.
QString written(double v)
{
    return QString::number(v, 'g', 12);
}
// x - c as typed: "x-1.5" or "x+1.5".
QString shifted(double c)
{
    return c < 0 ? "x+" + written(-c) : c > 0 ? "x-" + written(c) : QStringLiteral("x");
}

// A page on the view, in the angle unit, without grid, its first line
// in red.
struct BreaksPage : PageWidgetFixture
{
    BreaksPage(const QStringList &view, int angles, const QString &text, QSize size = QSize(600, 600))
        : PageWidgetFixture(view[0], view[1], view[2], view[3])
    {
        page.options.planeOptions.AngleSystem = angles;
        page.options.planeOptions.grid.ShowGrid = false;
        page.options.functionOptions[0].pen.setColor(QColor(255, 0, 0));
        page.setOptions(&page.options);
        setTexts({text});
        image = drawImage(size);
        PageWidgetFixture::save(image, QStringLiteral("breaks-%1").arg(QTest::currentDataTag())
                                           .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                                    QStringLiteral("-")));
        const UvoAxisView yv = page.plane.yAxisView();
        top = screen(0, yv.maximum).y() + 1;
        bottom = screen(0, yv.minimum).y() - 1;
    }
    // The line's red (the curve, its marks and its dashed lines).
    bool red(int x, int y) const
    {
        if (!image.rect().contains(x, y))
            return false;
        const QColor c = image.pixelColor(x, y);
        return c.red() > 160 && c.green() < 140 && c.blue() < 140;
    }
    // Rows of the plot from y0 to y1 with red in the pixel column x.
    int inkRows(int x, int y0, int y1) const
    {
        int n = 0;
        for (int y = std::max(y0, top); y <= std::min(y1, bottom); ++y)
            n += red(x, y);
        return n;
    }
    // A dashed line down the plot at the pixel column, between rows y0
    // and y1: red over a good part of them.
    bool dashedAt(int x, int y0, int y1) const
    {
        return inkRows(x, y0, y1) > (std::min(y1, bottom) - std::max(y0, top)) / 4;
    }
    bool dashedAt(int x) const { return dashedAt(x, top, bottom); }
    // Dashes down the whole plot at the pixel column: ink that starts and
    // stops many times, as a curve crossing the column does not.
    bool dashesAt(int x) const
    {
        int starts = 0;
        for (int y = top + 1; y <= bottom; ++y)
            starts += red(x, y) && !red(x, y - 1);
        return dashedAt(x) && starts > 10;
    }
    // The columns near the place's with a dashed line below the x axis
    // (where a curve above it never is), as offsets.
    QList<int> dashedBelowNear(double place, int reach) const
    {
        QList<int> found;
        const int sx = screen(place, 0).x();
        for (int dx = -reach; dx <= reach; ++dx)
            if (dashedAt(sx + dx, screen(place, 0).y() + 3, bottom))
                found.append(dx);
        return found;
    }
    QList<double> listed(int type) const
    {
        QList<double> places;
        for (const UvoPointOfInterest &p : page.functions.first().pointsOfInterest)
            if (p.type == type)
                places.append(p.px);
        return places;
    }
    // A mark's ring has red; inside an open one it is white.
    int ringInk(QPoint c) const
    {
        int n = 0;
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                n += red(c.x() + dx, c.y() + dy);
        return n;
    }
    bool openAt(QPoint c) const { return image.pixelColor(c) == QColor(Qt::white) && ringInk(c) > 8; }
    QImage image;
    int top = 0, bottom = 0;
};

QString unitName(int angles)
{
    return angles == UvoDegrees ? QStringLiteral("degrees") : QStringLiteral("radians");
}

} // namespace

class TestPageBreaks : public QObject
{
    Q_OBJECT

private slots:
    void jumpKeepsItsMarksAndDottedRiser_data();
    void jumpKeepsItsMarksAndDottedRiser();
    void oneSidedPoleStandsOnItsPlace_data();
    void oneSidedPoleStandsOnItsPlace();
    void closePolesBothDrawn_data();
    void closePolesBothDrawn();
    void poleOnFastWave_data();
    void poleOnFastWave();
    void tallPeakIsNoAsymptote_data();
    void tallPeakIsNoAsymptote();
};

void TestPageBreaks::jumpKeepsItsMarksAndDottedRiser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<double>("extent");
    QTest::addColumn<double>("place");
    QTest::addColumn<double>("low");  // the values of the jump's two ends
    QTest::addColumn<double>("high");
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = ", " + unitName(angles);
        for (const double extent : {3.0, 5.0}) {
            const QString view = QStringLiteral(", view %1").arg(extent);
            QTest::newRow(qPrintable("(x^2-1)/(abs(x-1))" + view + unit))
                << "y=(x^2-1)/(abs(x-1))" << angles << extent << 1.0 << -2.0 << 2.0;
            QTest::newRow(qPrintable("(abs(x+1))/(x+1)*x" + view + unit))
                << "y=(abs(x+1))/(x+1)*x" << angles << extent << -1.0 << -1.0 << 1.0;
            QTest::newRow(qPrintable("x^2*(abs(x-1))/(x-1)" + view + unit))
                << "y=x^2*(abs(x-1))/(x-1)" << angles << extent << 1.0 << -1.0 << 1.0;
        }
        // p(x) |x - c| / (x - c) with p a random polynomial of degree 1 to
        // 3: -p(c) on the left, p(c) on the right.
        QRandomGenerator rng(angles == UvoDegrees ? 4711 : 1147);
        for (int m = 0; m < 6;) {
            const double c = std::round((rng.generateDouble() * 4 - 2) * 10) / 10;
            const int degree = 1 + int(rng.bounded(3));
            QList<double> k;
            for (int j = 0; j <= degree; ++j)
                k.append(std::round((rng.generateDouble() * 2 - 1) * 10) / 10);
            QString p;
            double pc = 0.0;
            for (int j = degree; j >= 0; --j) {
                if (k[j] == 0.0)
                    continue;
                const QString term = j == 0 ? written(std::fabs(k[j]))
                                            : written(std::fabs(k[j])) + (j == 1 ? "x" : "x^" + QString::number(j));
                p += (k[j] < 0 ? "-" : p.isEmpty() ? "" : "+") + term;
                pc += k[j] * std::pow(c, j);
            }
            const double extent = m % 2 ? 5.0 : 3.0;
            // Ends far enough apart to see a riser, inside the view.
            if (p.isEmpty() || std::fabs(pc) < 0.5 || std::fabs(pc) > 0.8 * extent)
                continue;
            const QString text = QStringLiteral("y=(%1)*(abs(%2))/(%2)").arg(p, shifted(c));
            QTest::newRow(qPrintable(QStringLiteral("%1, view %2, member %3").arg(text).arg(extent).arg(m) + unit))
                << text << angles << extent << c << -pc << pc;
            ++m;
        }
    }
}

void TestPageBreaks::jumpKeepsItsMarksAndDottedRiser()
{
    // A jump is drawn as two end marks joined by a dotted riser, never by
    // a solid line: the function takes no value between its ends.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(double, extent);
    QFETCH(double, place);
    QFETCH(double, low);
    QFETCH(double, high);
    const QString e = written(extent);
    BreaksPage f({"-" + e, e, "-" + e, e}, angles, text);
    const QPoint a = f.screen(place, std::min(low, high)), b = f.screen(place, std::max(low, high));
    // Both ends are marked, open: the function has no value at the place.
    QVERIFY2(f.openAt(a), qPrintable(QStringLiteral("no open mark at (%1, %2)").arg(place).arg(std::min(low, high))));
    QVERIFY2(f.openAt(b), qPrintable(QStringLiteral("no open mark at (%1, %2)").arg(place).arg(std::max(low, high))));
    // Between the marks the column is inked with gaps every few rows, as
    // a dotted line is; a solid one has none.
    int rows = 0, inked = 0;
    for (int y = b.y() + 9; y <= a.y() - 9; ++y) {
        ++rows;
        inked += f.red(a.x() - 1, y) || f.red(a.x(), y) || f.red(a.x() + 1, y);
    }
    QVERIFY(rows > 10);
    QVERIFY2(inked > rows / 2, "no riser");
    QVERIFY2(rows - inked >= rows / 10, qPrintable(QStringLiteral("a solid riser: %1 of %2 rows").arg(inked).arg(rows)));
    // And no dashed line of an asymptote there.
    QVERIFY(f.listed(UvoPoiType::VerticalAsymptote).isEmpty());
}

void TestPageBreaks::oneSidedPoleStandsOnItsPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<double>("place");
    QTest::addColumn<double>("settled"); // the side's value beside the place
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = ", " + unitName(angles);
        QTest::newRow(qPrintable("e^(1/x), view 0.1" + unit))
            << "y=e^(1/x)" << angles << QStringList{"-0.1", "0.1", "-0.4", "0.4"} << 0.0 << 0.0;
        QTest::newRow(qPrintable("e^(1/(x-1)), view 0.5..1.5" + unit))
            << "y=e^(1/(x-1))" << angles << QStringList{"0.5", "1.5", "-0.5", "3"} << 1.0 << 0.0;
        // e^(1/(x-c)) and e^(-1/(x-c)) in views from +-0.01 to +-10^4
        // around c, the values from 0 to half the width.
        QRandomGenerator rng(angles == UvoDegrees ? 2718 : 8172);
        for (int m = 0; m < 7; ++m) {
            const double c = std::round((rng.generateDouble() * 10 - 5) * 100) / 100;
            const double w = std::pow(10.0, m - 2);
            const bool minus = rng.bounded(2);
            const QString text = QStringLiteral("y=e^(%1/(%2))").arg(minus ? "-1" : "1", shifted(c));
            const QStringList view{written(c - w), written(c + w), written(-w / 4), written(w / 2)};
            QTest::newRow(qPrintable(QStringLiteral("%1, view %2").arg(text).arg(w) + unit))
                << text << angles << view << c << 0.0;
        }
    }
}

void TestPageBreaks::oneSidedPoleStandsOnItsPlace()
{
    // The dashed line stands on the place, where the list puts it (seen
    // below the x axis, away from the curve, which lies above it); the
    // side that settles ends in an open mark, as the function has no value
    // there.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    QFETCH(double, place);
    QFETCH(double, settled);
    BreaksPage f(view, angles, text);
    const double width = view[1].toDouble() - view[0].toDouble();
    const QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    QString places;
    for (const double x : listed)
        places += QString::number(x, 'g', 12) + " ";
    QVERIFY2(listed.size() == 1, qPrintable(QStringLiteral("listed at %1").arg(places)));
    QVERIFY2(std::fabs(listed.first() - place) <= 1e-6 * width,
             qPrintable(QStringLiteral("listed at %1").arg(listed.first(), 0, 'g', 12)));
    const QList<int> dashed = f.dashedBelowNear(place, 12);
    QVERIFY2(!dashed.isEmpty(), "no dashed line");
    for (const int dx : dashed)
        QVERIFY2(std::abs(dx) <= 1, qPrintable(QStringLiteral("a dashed line %1 px off").arg(dx)));
    QVERIFY2(f.openAt(f.screen(place, settled)), "no open mark where the side settles");
}

void TestPageBreaks::closePolesBothDrawn_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<double>("extent");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = ", " + unitName(angles);
        QTest::newRow(qPrintable("-3 and 3, view 10000" + unit)) << angles << 10000.0 << -3.0 << 3.0;
        QRandomGenerator rng(angles == UvoDegrees ? 31 : 13);
        for (int m = 0; m < 4; ++m) {
            const double extent = std::pow(10.0, 2 + int(rng.bounded(3)));
            const double a = std::round((rng.generateDouble() - 0.5) * extent) / 10;
            // Apart by a fifth of a pixel to a few pixels.
            const double pixel = 2 * extent / 600;
            const double b = a + std::round(pixel * (0.05 + rng.generateDouble()) * 100) / 100;
            QTest::newRow(qPrintable(QStringLiteral("%1 and %2, view %3").arg(a).arg(b).arg(extent) + unit))
                << angles << extent << a << b;
        }
    }
}

void TestPageBreaks::closePolesBothDrawn()
{
    // Both poles are listed, each on its place, and the spikes between and
    // beside them reach the top and the bottom of the plot.
    QFETCH(int, angles);
    QFETCH(double, extent);
    QFETCH(double, a);
    QFETCH(double, b);
    const QString e = written(extent);
    const QString text = QStringLiteral("y=1/(%1)+1/(%2)").arg(shifted(a), shifted(b));
    BreaksPage f({"-" + e, e, "-" + e, e}, angles, text);
    QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed.size(), 2);
    QVERIFY2(std::fabs(listed[0] - a) <= 1e-9 * extent && std::fabs(listed[1] - b) <= 1e-9 * extent,
             qPrintable(QStringLiteral("listed at %1, %2").arg(listed[0]).arg(listed[1])));
    // Red at the top and the bottom rows near the poles' columns.
    auto reaches = [&](int y) {
        for (int x = f.screen(a, 0).x() - 2; x <= f.screen(b, 0).x() + 2; ++x)
            for (int dy = 0; dy <= 3; ++dy)
                if (f.red(x, y == f.top ? y + dy : y - dy))
                    return true;
        return false;
    };
    QVERIFY2(reaches(f.top), "no spike to the top");
    QVERIFY2(reaches(f.bottom), "no spike to the bottom");
}

void TestPageBreaks::poleOnFastWave_data()
{
    QTest::addColumn<int>("angles");
    QTest::addColumn<double>("place");
    QTest::addColumn<int>("order");
    for (const int angles : {int(UvoDegrees), int(UvoRadians)})
        for (const double place : {-7.3, 8.45})
            for (const int order : {1, 2})
                QTest::newRow(qPrintable(QStringLiteral("pole of order %1 at %2, ").arg(order).arg(place) + unitName(angles)))
                    << angles << place << order;
}

void TestPageBreaks::poleOnFastWave()
{
    // A wave faster than the samples makes every pair of them worth a
    // look; past what the searches may spend there, a pole late in the
    // view is still found and drawn.
    QFETCH(int, angles);
    QFETCH(double, place);
    QFETCH(int, order);
    const QString text = QStringLiteral("y=sin(%1x)+1/(%2)^%3")
                             .arg(angles == UvoDegrees ? "5730" : "100", shifted(place)).arg(order);
    BreaksPage f({"-10", "10", "-10", "10"}, angles, text);
    const QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    QCOMPARE(listed.size(), 1);
    QVERIFY2(std::fabs(listed.first() - place) <= 1e-9, qPrintable(QString::number(listed.first(), 'g', 12)));
    QVERIFY(f.dashedAt(f.screen(place, 0).x()) || f.dashedAt(f.screen(place, 0).x() + 1)
            || f.dashedAt(f.screen(place, 0).x() - 1));
}

void TestPageBreaks::tallPeakIsNoAsymptote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QStringList>("view");
    for (const int angles : {int(UvoDegrees), int(UvoRadians)}) {
        const QString unit = ", " + unitName(angles);
        QTest::newRow(qPrintable("1/(x^2+0.0001)" + unit))
            << "y=1/(x^2+0.0001)" << angles << QStringList{"-10", "10", "-10", "10"};
        QTest::newRow(qPrintable("x/(x^2+0.0001)" + unit))
            << "y=x/(x^2+0.0001)" << angles << QStringList{"-1", "1", "-10", "10"};
        // h / ((x - c)^2 + w), tall and narrow against the view.
        QRandomGenerator rng(angles == UvoDegrees ? 577 : 775);
        for (int m = 0; m < 6; ++m) {
            const double c = std::round((rng.generateDouble() * 8 - 4) * 100) / 100;
            // Written out in decimals: 2e-9 would read as 2e - 9.
            const double w = std::round(std::pow(10.0, 8.0 - rng.generateDouble() * 7)) / 1e9;
            const double h = std::round((rng.generateDouble() * 2 - 1) * 100) / 10;
            const QString text = QStringLiteral("y=%1/((%2)^2+%3)").arg(written(h == 0 ? 1 : h), shifted(c),
                                                                       QString::number(w, 'f', 9));
            const QString extent = m % 2 ? "10" : "5";
            QTest::newRow(qPrintable(text + unit)) << text << angles
                                                   << QStringList{"-" + extent, extent, "-" + extent, extent};
        }
    }
}

void TestPageBreaks::tallPeakIsNoAsymptote()
{
    // However tall or steep, a bounded peak or dip is listed and drawn
    // without a vertical asymptote.
    QFETCH(QString, text);
    QFETCH(int, angles);
    QFETCH(QStringList, view);
    BreaksPage f(view, angles, text, QSize(1000, 700));
    const QList<double> listed = f.listed(UvoPoiType::VerticalAsymptote);
    QVERIFY2(listed.isEmpty(), qPrintable(QStringLiteral("listed at %1").arg(listed.value(0))));
    // Nor drawn: no column of the plot has dashes down it.
    for (int x = f.screen(f.page.plane.xAxisView().minimum, 0).x() + 2;
         x < f.screen(f.page.plane.xAxisView().maximum, 0).x() - 2; ++x)
        QVERIFY2(!f.dashesAt(x), qPrintable(QStringLiteral("a dashed line at pixel %1").arg(x)));
}

UVO_TEST_MAIN(TestPageBreaks)
#include "tst_pagebreaks.moc"
