#include "common/uvotest.h"
#include "foundation/arrowmark.h"
#include "foundation/pointmark.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

const QRgb kBackground = qRgb(255, 255, 255);
const QColor kPenColour(200, 0, 0);
const QColor kFillColour(0, 0, 200);

QImage paint(const std::function<void(QPainter &)> &draw, QRgb background = kBackground)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(background);
    QPainter p(&image);
    draw(p);
    return image;
}

// Bounding box of every pixel that is not the background (null when none).
QRect inkBox(const QImage &image, QRgb background = kBackground)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool near(const QRect &a, const QRect &b, int tolerance)
{
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance
           && qAbs(a.right() - b.right()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

UvoPointMark1 pointMark()
{
    UvoPointMark1 mark;
    mark.pen.setColor(kPenColour);
    mark.pen.setWidthPoints(12); // never reaches the drawing
    mark.pen.setStyle(Qt::DashLine);
    mark.brush = QBrush(kFillColour, Qt::Dense5Pattern);
    return mark;
}

UvoArrowMark1 arrowMark()
{
    UvoArrowMark1 mark;
    UvoPen pen(kPenColour);
    pen.setWidthPoints(0.75); // one pixel
    pen.setStyle(Qt::DotLine);
    mark.setPen(pen);
    mark.setFill(kFillColour, 255);
    return mark;
}


// The marks drawn one by one with the painter's own calls, as the mark's
// table gives them: integer lines for pluses and crosses, an integer
// rectangle, an odd-even polygon, ellipses of the truncated radius about
// the exact centre; each after the pen and brush of its style.
void drawOneByOne(QPainter &p, const UvoPointMark1 &mark, const QList<QPointF> &centres, int style, double size)
{
    QPen pen = mark.pen;
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(1.0); // 0.75 point
    QColor fill = mark.brush.color();
    if (style == 9)
        fill = Qt::white;
    if (style == 10)
        fill = Qt::transparent;
    const double r = size / 5.0;
    for (const QPointF &c : centres) {
        const double x = c.x(), y = c.y();
        if (!(x > 0 && y > 0))
            continue;
        const int cx = int(x), cy = int(y);
        p.setPen(pen);
        p.setBrush(QBrush(fill));
        if (style == 1 || style == 8) {
            p.drawLine(cx, cy, int(x - 3.5 * r), cy);
            p.drawLine(cx, cy, cx, int(y - 3.5 * r));
            p.drawLine(cx, cy, int(x + 3.5 * r), cy);
            p.drawLine(cx, cy, cx, int(y + 3.5 * r));
        }
        if (style == 4 || style == 8) {
            const int o = int(3.0 * r);
            p.drawLine(cx, cy, cx - o, cy - o);
            p.drawLine(cx, cy, cx + o, cy - o);
            p.drawLine(cx, cy, cx + o, cy + o);
            p.drawLine(cx, cy, cx - o, cy + o);
        }
        if (style == 5)
            p.drawRect(int(x - 2.0 * r), int(y - 2.0 * r), int(4.0 * r), int(4.0 * r));
        if (style == 6)
            p.drawPolygon(QPolygonF{QPointF(x - 3 * r, y), QPointF(x, y - 3 * r), QPointF(x + 3 * r, y),
                                    QPointF(x, y + 3 * r)},
                          Qt::OddEvenFill);
        if (style == 2 || style == 3 || style == 7 || style >= 9) {
            const int rr = int((style == 3 || style == 9 || style == 10) ? 4.0 * r : 2.0 * r);
            if (rr >= 1)
                p.drawEllipse(QRectF(x - rr, y - rr, 2.0 * rr, 2.0 * rr));
        }
    }
}

// The number of pixels that differ between two pictures of one size.
int differingPixels(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}


// The largest difference of a colour channel between two pictures.
int largestShadeApart(const QImage &a, const QImage &b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    return most;
}

// 15 000 centres a hundredth of a pixel apart along a slow curve: runs of
// marks far closer than a pixel.
QList<QPointF> denseCentres()
{
    QList<QPointF> centres;
    for (int i = 0; i < 15000; ++i)
        centres << QPointF(20.37 + i * 0.01, 40.61 + 0.0000004 * i * i);
    return centres;
}

} // namespace

class TestMarks : public QObject
{
    Q_OBJECT
private slots:
    void pointMarkExtents_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("size");
        QTest::addColumn<QRect>("box"); // null: nothing drawn
        QTest::addColumn<int>("tolerance");
        QTest::newRow("none") << 0 << 10.0 << QRect() << 0;
        QTest::newRow("plus, arms of 7") << 1 << 10.0 << QRect(QPoint(43, 43), QPoint(57, 57)) << 0;
        QTest::newRow("dot, radius 4") << 2 << 10.0 << QRect(QPoint(46, 46), QPoint(54, 54)) << 1;
        QTest::newRow("circle, radius 8") << 3 << 10.0 << QRect(QPoint(42, 42), QPoint(58, 58)) << 1;
        QTest::newRow("cross, offset 6") << 4 << 10.0 << QRect(QPoint(44, 44), QPoint(56, 56)) << 0;
        QTest::newRow("square, side 8") << 5 << 10.0 << QRect(QPoint(46, 46), QPoint(54, 54)) << 0;
        QTest::newRow("diamond, half diagonal 6") << 6 << 10.0 << QRect(QPoint(44, 44), QPoint(56, 56)) << 1;
        QTest::newRow("dot again") << 7 << 10.0 << QRect(QPoint(46, 46), QPoint(54, 54)) << 1;
        QTest::newRow("plus and cross") << 8 << 10.0 << QRect(QPoint(43, 43), QPoint(57, 57)) << 0;
        QTest::newRow("above 10 is a dot") << 11 << 10.0 << QRect(QPoint(46, 46), QPoint(54, 54)) << 1;
        QTest::newRow("dot too small") << 2 << 2.0 << QRect() << 0;
        QTest::newRow("circle too small") << 3 << 1.2 << QRect() << 0;
        QTest::newRow("negative style") << -1 << 10.0 << QRect() << 0;
    }
    void pointMarkExtents()
    {
        QFETCH(int, style);
        QFETCH(double, size);
        QFETCH(QRect, box);
        QFETCH(int, tolerance);
        UvoPointMark1 mark = pointMark();
        const QImage image = paint([&](QPainter &p) { mark.draw(&p, UvoPoint(50.4, 50.7), style, size); });
        const QRect ink = inkBox(image);
        if (box.isNull()) {
            QVERIFY2(ink.isNull(), qPrintable(describe(ink)));
            return;
        }
        QVERIFY2(near(ink, box, tolerance), qPrintable(describe(ink)));
    }

    void pointMarkColoursAndOutline()
    {
        UvoPointMark1 mark = pointMark();
        QImage image = paint([&](QPainter &p) { mark.draw(&p, UvoPoint(50, 50), 5, 10); });
        QCOMPARE(image.pixel(50, 50), kFillColour.rgb()); // fill is solid
        QCOMPARE(image.pixel(46, 50), kPenColour.rgb());  // outline in the pen's colour
        QCOMPARE(image.pixel(45, 50), kBackground);       // and one pixel wide

        image = paint([&](QPainter &p) { mark.draw(&p, UvoPoint(50, 50), 1, 10); });
        for (int x = 43; x <= 57; ++x) // solid although the pen is dashed
            QCOMPARE(image.pixel(x, 50), kPenColour.rgb());
        QCOMPARE(image.pixel(45, 49), kBackground);
        QCOMPARE(image.pixel(45, 51), kBackground);
    }

    void pointMarkCircleFills()
    {
        const QRgb green = qRgb(0, 160, 0);
        UvoPointMark1 mark = pointMark();
        QImage white = paint([&](QPainter &p) { mark.draw(&p, UvoPoint(50, 50), 9, 10); }, green);
        QCOMPARE(white.pixel(50, 50), qRgb(255, 255, 255));
        QCOMPARE(white.pixel(42, 50), kPenColour.rgb());
        QImage ring = paint([&](QPainter &p) { mark.draw(&p, UvoPoint(50, 50), 10, 10); }, green);
        QCOMPARE(ring.pixel(50, 50), green);
        QCOMPARE(ring.pixel(42, 50), kPenColour.rgb());
        QImage filled = paint([&](QPainter &p) { mark.draw(&p, UvoPoint(50, 50), 3, 10); }, green);
        QCOMPARE(filled.pixel(50, 50), kFillColour.rgb());
    }

    // Many marks drawn at once (a function drawn as points) are, pixel for
    // pixel, the marks drawn one by one, wherever they stand a pixel apart
    // or more: antialiased at fractional centres, and over each other (a
    // white circle hiding the ring of the one before).
    void pointMarksAtOnce_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("spacing");
        for (int style = 0; style <= 11; ++style) {
            QTest::addRow("style %d apart", style) << style << 10.0 << 23.3;
            QTest::addRow("style %d small, apart", style) << style << 5.0 << 17.9;
        }
        QTest::newRow("large circles apart") << 3 << 25.0 << 45.3;
        for (int style : {1, 4, 8, 9})
            QTest::addRow("style %d over each other", style) << style << 10.0 << 2.6;
    }
    void pointMarksAtOnce()
    {
        QFETCH(int, style);
        QFETCH(double, size);
        QFETCH(double, spacing);
        UvoPointMark1 mark = pointMark();
        mark.brush = QBrush(kFillColour);
        // Along a bend, every centre off the pixel grid in its own way,
        // and one off the page that neither draws.
        QList<QPointF> centres;
        for (int i = 0; i * spacing < 160.0; ++i)
            centres << QPointF(20.37 + i * spacing, 40.61 + 0.004 * i * spacing * i * spacing);
        centres.insert(3, QPointF(-5.0, 60.0));
        for (bool antialiased : {true, false}) {
            const QImage oneByOne = paint([&](QPainter &p) {
                p.setRenderHint(QPainter::Antialiasing, antialiased);
                drawOneByOne(p, mark, centres, style, size);
            });
            const QImage atOnce = paint([&](QPainter &p) {
                p.setRenderHint(QPainter::Antialiasing, antialiased);
                mark.drawAll(&p, centres.constData(), int(centres.size()), style, size);
            });
            QCOMPARE(differingPixels(atOnce, oneByOne), 0);
            if (style != 0 && style != 2 && style != 7 && !(style > 10 && size < 10.0))
                QVERIFY(!inkBox(atOnce).isNull());
        }
    }

    // A hundred marks to a pixel along a bend (a function drawn as points
    // at the most a replot draws) cover what they cover drawn one by one,
    // to their last pixel and as deep, in every style: pluses, crosses and
    // squares, whole marks on whole pixels, to a shade or two; the others,
    // a run of them drawn as its first, to a third of the colour's depth
    // at their faintest edge. Without antialiasing, pixel for pixel.
    void pointMarksCloserThanAPixel_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("aa");
        for (int style = 1; style <= 11; ++style) {
            QTest::addRow("style %d", style) << style << true;
            QTest::addRow("style %d without antialiasing", style) << style << false;
        }
    }
    void pointMarksCloserThanAPixel()
    {
        QFETCH(int, style);
        QFETCH(bool, aa);
        UvoPointMark1 mark = pointMark();
        mark.brush = QBrush(kPenColour);
        const QList<QPointF> centres = denseCentres();
        const QImage oneByOne = paint([&](QPainter &p) {
            p.setRenderHint(QPainter::Antialiasing, aa);
            drawOneByOne(p, mark, centres, style, 10.0);
        });
        const QImage atOnce = paint([&](QPainter &p) {
            p.setRenderHint(QPainter::Antialiasing, aa);
            mark.drawAll(&p, centres.constData(), int(centres.size()), style, 10.0);
        });
        QCOMPARE(describe(inkBox(atOnce)), describe(inkBox(oneByOne)));
        if (!aa) {
            QCOMPARE(differingPixels(atOnce, oneByOne), 0);
            return;
        }
        // The pixels of the full colour, a shade or two off at the most.
        auto solid = [](const QImage &image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb p = image.pixel(x, y);
                    n += std::abs(qRed(p) - kPenColour.red()) <= 8 && qGreen(p) <= 8 && qBlue(p) <= 8;
                }
            return n;
        };
        const int solidOneByOne = solid(oneByOne), solidAtOnce = solid(atOnce);
        QVERIFY2(std::abs(solidAtOnce - solidOneByOne) <= solidOneByOne / 20,
                 qPrintable(QStringLiteral("%1 of the full colour, one by one %2").arg(solidAtOnce).arg(solidOneByOne)));
        const int apart = largestShadeApart(atOnce, oneByOne);
        QVERIFY2(apart <= ((style == 1 || style == 4 || style == 5 || style == 8) ? 2 : 80), qPrintable(QString::number(apart)));
    }

    // Under a painter moved and scaled (a page drawn into its place, a
    // film strip's small picture), dense runs lie where their marks drawn
    // one by one lie, as deep.
    void denseRunsFollowThePainter_data()
    {
        QTest::addColumn<QTransform>("transform");
        QTest::newRow("moved") << QTransform::fromTranslate(30.5, -20.25);
        QTest::newRow("scaled") << QTransform::fromScale(0.5, 0.5);
        QTest::newRow("scaled and moved") << QTransform::fromScale(0.75, 0.75) * QTransform::fromTranslate(12.5, 8.75);
    }
    void denseRunsFollowThePainter()
    {
        QFETCH(QTransform, transform);
        UvoPointMark1 mark = pointMark();
        mark.brush = QBrush(kPenColour);
        const QList<QPointF> centres = denseCentres();
        auto drawn = [&](bool atOnce) {
            return paint([&](QPainter &p) {
                p.setRenderHint(QPainter::Antialiasing);
                p.setTransform(transform);
                if (atOnce)
                    mark.drawAll(&p, centres.constData(), int(centres.size()), 3, 10.0);
                else
                    drawOneByOne(p, mark, centres, 3, 10.0);
            });
        };
        const QImage atOnce = drawn(true), oneByOne = drawn(false);
        QVERIFY(!inkBox(oneByOne).isNull());
        QCOMPARE(describe(inkBox(atOnce)), describe(inkBox(oneByOne)));
        QVERIFY2(largestShadeApart(atOnce, oneByOne) <= 80, qPrintable(QString::number(largestShadeApart(atOnce, oneByOne))));
    }

    // The pictures a dense run is laid from are those of the mark drawn
    // now: another colour, size or style after a first drawing draws its
    // own, as the marks drawn one by one do.
    void densePointsFollowTheMark()
    {
        QList<QPointF> centres;
        for (int i = 0; i < 3000; ++i)
            centres << QPointF(30.3 + i * 0.02, 50.45 + 0.00001 * i * i);
        struct Look
        {
            QColor colour;
            int style;
            double size;
        };
        const QList<Look> looks{{kPenColour, 3, 10.0}, {QColor(0, 0, 220), 3, 10.0}, {QColor(0, 0, 220), 3, 20.0},
                                {QColor(0, 0, 220), 6, 20.0}, {QColor(0, 150, 0), 1, 10.0}, {QColor(0, 0, 220), 1, 20.0}};
        for (const Look &look : looks) {
            UvoPointMark1 mark = pointMark();
            mark.pen.setColor(look.colour);
            mark.brush = QBrush(look.colour);
            const QImage oneByOne = paint([&](QPainter &p) {
                p.setRenderHint(QPainter::Antialiasing);
                drawOneByOne(p, mark, centres, look.style, look.size);
            });
            const QImage atOnce = paint([&](QPainter &p) {
                p.setRenderHint(QPainter::Antialiasing);
                mark.drawAll(&p, centres.constData(), int(centres.size()), look.style, look.size);
            });
            const QString what = QStringLiteral("%1 style %2 size %3").arg(look.colour.name()).arg(look.style).arg(look.size);
            QVERIFY2(inkBox(atOnce) == inkBox(oneByOne), qPrintable(what + QStringLiteral(": ") + describe(inkBox(atOnce))
                                                                  + QStringLiteral(" one by one ") + describe(inkBox(oneByOne))));
            QVERIFY2(largestShadeApart(atOnce, oneByOne) <= 80, qPrintable(what));
        }
    }

    // Dense runs laid on the pixels of a premultiplied or RGB image are,
    // byte for byte, the runs the painter lays on a pixmap of the same
    // pixels, over a translucent ground, in a translucent colour, clipped
    // to a box of whole pixels or to one that is not, and moved by whole
    // pixels or by less.
    void denseRunsOnPixels_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("size");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("setting");
        const QColor solid(200, 0, 0), clear(0, 120, 255, 150);
        const int premultiplied = QImage::Format_ARGB32_Premultiplied, rgb = QImage::Format_RGB32;
        const char *settings[] = {"as it is", "clipped to whole pixels", "clipped between pixels",
                                  "moved by whole pixels", "moved by less"};
        for (int setting = 0; setting < 5; ++setting) {
            QTest::addRow("circles, %s", settings[setting]) << 3 << 10.0 << solid << premultiplied << setting;
            QTest::addRow("small diamonds in a clear colour, %s", settings[setting])
                << 6 << 5.0 << clear << premultiplied << setting;
            QTest::addRow("large white circles on RGB, %s", settings[setting]) << 9 << 23.0 << solid << rgb << setting;
            QTest::addRow("pluses in a clear colour on RGB, %s", settings[setting]) << 1 << 10.0 << clear << rgb << setting;
            QTest::addRow("dots, %s", settings[setting]) << 2 << 5.0 << solid << premultiplied << setting;
        }
        QTest::newRow("rings on RGB, moved and clipped") << 10 << 10.0 << clear << rgb << 5;
    }
    void denseRunsOnPixels()
    {
        QFETCH(int, style);
        QFETCH(double, size);
        QFETCH(QColor, colour);
        QFETCH(int, format);
        QFETCH(int, setting);
        UvoPointMark1 mark = pointMark();
        mark.pen.setColor(colour);
        mark.brush = QBrush(colour);
        // A bend that leaves the picture at its top and bottom and
        // crosses the clips' edges, a hundred marks to a pixel.
        QList<QPointF> centres;
        for (int i = 0; i < 16000; ++i)
            centres << QPointF(-4.37 + i * 0.0131, 200.0 - 0.0000021 * (i - 8000.0) * (i - 8000.0) + 5.0 * std::sin(i * 0.002));
        auto laid = [&](QPaintDevice *device) {
            QPainter p(device);
            p.setRenderHint(QPainter::Antialiasing);
            if (setting == 1)
                p.setClipRect(QRect(41, 123, 97, 70));
            if (setting == 2)
                p.setClipRect(QRectF(40.6, 122.3, 97.5, 70.25));
            if (setting == 3 || setting == 5)
                p.translate(3, -2);
            if (setting == 4)
                p.translate(0.5, -0.25);
            if (setting == 5)
                p.setClipRect(QRect(41, 123, 97, 70));
            for (qsizetype i = 0; i < centres.size(); i += 1610)
                mark.drawAll(&p, centres.constData() + i, int(std::min<qsizetype>(1610, centres.size() - i)), style, size);
        };
        QImage ground(200, 210, QImage::Format(format));
        ground.fill(format == QImage::Format_RGB32 ? QColor(250, 240, 230) : QColor(250, 240, 230, 90));
        QPixmap pixmap = QPixmap::fromImage(ground);
        // The pixmap's pixels are those of the image, drawn on by the painter.
        QCOMPARE(int(pixmap.toImage().format()), format);
        QImage image = ground;
        laid(&image);
        laid(&pixmap);
        const QImage byPainter = pixmap.toImage();
        int apart = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                apart += reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]
                         != reinterpret_cast<const QRgb *>(byPainter.constScanLine(y))[x];
        QCOMPARE(apart, 0);
        // The runs were laid, and within the clip only.
        QVERIFY(image != ground);
        if (setting == 1 || setting == 5) {
            const QRect clip = QRect(41, 123, 97, 70).translated(setting == 5 ? QPoint(3, -2) : QPoint());
            QImage outside = image;
            QPainter p(&outside);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(clip.topLeft(), ground.copy(clip));
            p.end();
            QVERIFY(outside == ground);
        }
    }

    // Thousands of short runs in one call (two marks each, a run every
    // seventh of a pixel along a track across or down the picture) are
    // all laid, in their order, byte for byte as the painter lays them.
    void manyRunsInOneCall_data()
    {
        QTest::addColumn<bool>("down");
        QTest::newRow("across") << false;
        QTest::newRow("down") << true;
    }
    void manyRunsInOneCall()
    {
        QFETCH(bool, down);
        UvoPointMark1 mark = pointMark();
        mark.brush = QBrush(kPenColour);
        QList<QPointF> centres;
        for (int i = 0; i < 5000; ++i) {
            const double along = 20.0 + 0.07 * i, across = 100.0 + 60.0 * std::sin(0.0015 * i);
            centres << (down ? QPointF(across, along) : QPointF(along, across));
        }
        auto laid = [&](QPaintDevice *device) {
            QPainter p(device);
            p.setRenderHint(QPainter::Antialiasing);
            mark.drawAll(&p, centres.constData(), int(centres.size()), 3, 10.0);
        };
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(QColor(250, 240, 230));
        QPixmap pixmap = QPixmap::fromImage(image);
        QCOMPARE(int(pixmap.toImage().format()), int(QImage::Format_RGB32));
        laid(&image);
        laid(&pixmap);
        const QImage byPainter = pixmap.toImage();
        // The track's ends and sides (20 to 370 along it, 40 to 160
        // across), the radius of 8 pixels and the outline's shade about
        // them.
        const QRect track(QPoint(20 - 9, 40 - 9), QPoint(370 + 8, 160 + 8));
        const QRect box = down ? QRect(QPoint(track.top(), track.left()), QPoint(track.bottom(), track.right())) : track;
        QCOMPARE(describe(inkBox(image, qRgb(250, 240, 230))), describe(box));
        QCOMPARE(differingPixels(image, byPainter), 0);
        // And each run is where its marks drawn one by one are, as deep.
        QImage oneByOne(image.size(), QImage::Format_RGB32);
        oneByOne.fill(QColor(250, 240, 230));
        {
            QPainter p(&oneByOne);
            p.setRenderHint(QPainter::Antialiasing);
            drawOneByOne(p, mark, centres, 3, 10.0);
        }
        QVERIFY2(largestShadeApart(image, oneByOne) <= 80, qPrintable(QString::number(largestShadeApart(image, oneByOne))));
    }

    void pointMarkOffScreen_data()
    {
        QTest::addColumn<UvoPoint>("centre");
        QTest::newRow("x = 0") << UvoPoint(0, 50);
        QTest::newRow("y = 50000") << UvoPoint(50, 50000);
        QTest::newRow("undefined") << UvoPoint(qQNaN(), 50);
    }
    void pointMarkOffScreen()
    {
        QFETCH(UvoPoint, centre);
        UvoPointMark1 mark = pointMark();
        const QImage image = paint([&](QPainter &p) { mark.draw(&p, centre, 3, 10); });
        QVERIFY(inkBox(image).isNull());
        mark.draw(nullptr, UvoPoint(50, 50), 3, 10);
    }

    void openHead()
    {
        UvoArrowMark1 mark = arrowMark();
        QRect box;
        const QImage image = paint([&](QPainter &p) {
            box = mark.draw(&p, UvoPoint(100, 100), UvoPoint(0, 100), 1, 10, false);
        });
        QCOMPARE(box, QRect(QPoint(90, 90), QPoint(110, 110)));
        const QRect ink = inkBox(image);
        QVERIFY2(near(ink, QRect(QPoint(90, 95), QPoint(100, 105)), 1), qPrintable(describe(ink)));
        QCOMPARE(image.pixel(100, 100), kPenColour.rgb());
        QCOMPARE(image.pixel(90, 100), kBackground); // open: nothing between the lines
        QCOMPARE(image.pixel(95, 100), kBackground);
    }

    void centredHead()
    {
        UvoArrowMark1 mark = arrowMark();
        QRect box;
        const QImage image = paint([&](QPainter &p) {
            box = mark.draw(&p, UvoPoint(100, 100), UvoPoint(0, 100), 1, 10, true);
        });
        QCOMPARE(box, QRect(QPoint(95, 90), QPoint(115, 110)));
        QVERIFY2(near(inkBox(image), QRect(QPoint(95, 95), QPoint(105, 105)), 1),
                 qPrintable(describe(inkBox(image))));
    }

    void arrowShapes_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("size");
        QTest::addColumn<QRect>("ink"); // null: nothing drawn
        QTest::addColumn<QPoint>("filled"); // a pixel of the fill colour, or (-1, -1)
        // tip (100, 100), from (0, 100): the head points right.
        QTest::newRow("triangle") << 2 << 10 << QRect(QPoint(90, 95), QPoint(100, 105)) << QPoint(96, 100);
        QTest::newRow("dart has a notch") << 3 << 10 << QRect(QPoint(90, 95), QPoint(100, 105)) << QPoint(97, 100);
        QTest::newRow("fan behind the tip") << 4 << 10 << QRect(QPoint(90, 95), QPoint(100, 105)) << QPoint(94, 100);
        QTest::newRow("bar across") << 5 << 10 << QRect(QPoint(100, 95), QPoint(100, 105)) << QPoint(-1, -1);
        QTest::newRow("filled circle") << 6 << 10 << QRect(QPoint(90, 90), QPoint(110, 110)) << QPoint(100, 100);
        QTest::newRow("slash leans forward") << 10 << 10 << QRect(QPoint(97, 95), QPoint(103, 105)) << QPoint(-1, -1);
        QTest::newRow("two heads, odd size") << 9 << 7 << QRect(QPoint(90, 96), QPoint(100, 104)) << QPoint(-1, -1);
        QTest::newRow("two triangles") << 13 << 10 << QRect(QPoint(85, 95), QPoint(100, 105)) << QPoint(88, 100);
        QTest::newRow("back to back") << 16 << 10 << QRect(QPoint(85, 95), QPoint(110, 105)) << QPoint(107, 100);
        QTest::newRow("head and bar") << 18 << 10 << QRect(QPoint(90, 95), QPoint(100, 105)) << QPoint(-1, -1);
        QTest::newRow("style 0") << 0 << 10 << QRect() << QPoint(-1, -1);
        QTest::newRow("style 22") << 22 << 10 << QRect() << QPoint(-1, -1);
        QTest::newRow("circle of size 0") << 6 << 0 << QRect() << QPoint(-1, -1);
    }
    void arrowShapes()
    {
        QFETCH(int, style);
        QFETCH(int, size);
        QFETCH(QRect, ink);
        QFETCH(QPoint, filled);
        UvoArrowMark1 mark = arrowMark();
        QRect box;
        const QImage image = paint([&](QPainter &p) {
            box = mark.draw(&p, UvoPoint(100, 100), UvoPoint(0, 100), style, size, false);
        });
        QCOMPARE(box, QRect(QPoint(100 - size, 100 - size), QPoint(100 + size, 100 + size)));
        const QRect drawn = inkBox(image);
        if (ink.isNull()) {
            QVERIFY2(drawn.isNull(), qPrintable(describe(drawn)));
            return;
        }
        QVERIFY2(near(drawn, ink, 1), qPrintable(describe(drawn)));
        if (filled.x() >= 0)
            QCOMPARE(image.pixel(filled), kFillColour.rgb());
    }

    void arrowUsesThePenWidthButAlwaysSolid()
    {
        UvoArrowMark1 mark = arrowMark();
        UvoPen wide(kPenColour);
        wide.setWidthPoints(3); // 4 pixels
        wide.setStyle(Qt::DashLine);
        mark.setPen(wide);
        const QImage image = paint([&](QPainter &p) {
            mark.draw(&p, UvoPoint(100, 100), UvoPoint(0, 100), 5, 20, false);
        });
        for (int y = 91; y <= 109; ++y)
            QCOMPARE(image.pixel(100, y), kPenColour.rgb());
        QCOMPARE(image.pixel(98, 100), kPenColour.rgb()); // 4 pixels wide
        QCOMPARE(image.pixel(95, 100), kBackground);
    }

    void arrowWithoutDirection()
    {
        UvoArrowMark1 mark = arrowMark();
        QRect box;
        const QImage fan = paint([&](QPainter &p) {
            box = mark.draw(&p, UvoPoint(50, 50), UvoPoint(50, 50), 4, 10, true);
        });
        QVERIFY(inkBox(fan).isNull());
        QCOMPARE(box, QRect(QPoint(40, 40), QPoint(60, 60)));
        // Two lines of length 0: at most a dot at the tip.
        const QImage head = paint([&](QPainter &p) { mark.draw(&p, UvoPoint(50, 50), UvoPoint(50, 50), 1, 10, false); });
        const QRect ink = inkBox(head);
        QVERIFY(ink.isNull() || near(ink, QRect(50, 50, 1, 1), 1));
        QCOMPARE(mark.draw(nullptr, UvoPoint(5, 5), UvoPoint(0, 5), 1, 4, false),
                 QRect(QPoint(1, 1), QPoint(9, 9)));
    }

    void arrowGallery()
    {
        // Every style in four directions, for inspection by eye.
        QImage image(22 * 40, 4 * 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            UvoArrowMark1 mark = arrowMark();
            const UvoPoint dirs[] = {UvoPoint(1, 0), UvoPoint(0, -1), UvoPoint(-1, 0), UvoPoint(1, 1)};
            for (int row = 0; row < 4; ++row) {
                for (int style = 0; style <= 21; ++style) {
                    const UvoPoint tip(style * 40 + 20, row * 40 + 20);
                    mark.draw(&p, tip, tip - dirs[row] * 30, style, 10, true);
                }
            }
        }
        QDir().mkpath(QStringLiteral(UVO_TEST_OUTPUT_DIR));
        QVERIFY(image.save(QStringLiteral(UVO_TEST_OUTPUT_DIR "/arrow-marks.png")));
    }
};

UVO_TEST_MAIN(TestMarks)
#include "tst_marks.moc"
