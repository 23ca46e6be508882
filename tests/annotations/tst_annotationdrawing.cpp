// Drawing and hit testing of annotations, checked on the pixels of an image
// and on the geometry the drawing records.
#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "common/uvotest.h"

#include <QImage>
#include <QPainter>
#include <QSettings>

#include <cmath>

namespace {

// Draws annotations onto white images and checks the outcome twice: in the pixels, and in the
// geometry that drawing leaves in the annotation, such as its box and the two ends of its anchor
// line. A test sets up the annotation, draws it, ends the painter and only then reads the image.
// Anchored cases share one helper that puts the anchored point to the lower right of the box. The
// hit tests read the geometry of the last draw, or overwrite it to get exact distances.
QImage whiteImage(int w = 400, int h = 300)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

bool isWhite(const QImage &image, int x, int y)
{
    // The comparison is exact, so even the palest antialiased edge pixel counts as ink.
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

int inkCount(const QImage &image, const QRect &area)
{
    int n = 0;
    // QRect::bottom() and right() name the last row and column inside the area, hence the
    // inclusive loops: a 7 by 7 area gives 49 pixels. The area has to lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!isWhite(image, x, y))
                ++n;
    return n;
}

// A placed annotation with its box at (10, 20), anchored at (200, 200).
void place(UvoAnnotation &a, int anchorType, const QString &text = QStringLiteral("Note"))
{
    a.setPlainText(text);
    a.options.moveWithPoint = false;
    a.anchorPoint = QPointF(200, 200);
    a.hasAnchorObject = true;
    a.options.anchorType = anchorType;
    a.showAnchorMark = true;
    a.setAttached(true);
}

} // namespace

class TestAnnotationDrawing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listedAnnotationBox();
    void hiddenDrawsNothing();
    void emptyTextEmptyBox();
    void oddMarginInset();
    void anchorLineByType_data();
    void anchorLineByType();
    void marksOnlyWhenShown();
    void anchorInsideBox();
    void selectionFrame();
    void zoomDoublesCornerAndGap();
    void hitTestDistance();
    void hitTestBeforeAnyLine();
    void selectIfInside();
};

void TestAnnotationDrawing::initTestCase()
{
    QSettings().clear();
}

void TestAnnotationDrawing::listedAnnotationBox()
{
    UvoAnnotationList list;
    auto *a = new UvoAnnotation;
    a->setPlainText(QStringLiteral("Hello"));
    a->options.rectPen.setWidthPoints(1.0);
    list.append(a);
    QVERIFY(a->shown && a->attached);
    QImage image = whiteImage();
    QPainter p(&image);
    list.draw(&p, 1.0);
    p.end();
    QCOMPARE(a->boxRect.topLeft(), QPointF(10, 20));
    QVERIFY(a->textBox.width > 0 && a->textBox.height > 0);
    // The 14 is the margin of both sides together, 7 pixels each: a text 30 pixels wide gives a
    // box of 44.
    QCOMPARE(a->boxRect.width(), 14.0 + a->textBox.width);
    QCOMPARE(a->boxRect.height(), 14.0 + a->textBox.height);
    // The border runs along the box; the text starts 7 pixels inside.
    QVERIFY(!isWhite(image, 10, 20 + int(a->boxRect.height() / 2)));
    QVERIFY(isWhite(image, 8, 20 + int(a->boxRect.height() / 2)));
    // Columns 11 to 15 lie between the border at x = 10 and the text at x = 17, so ink here means
    // a thick border or a small inset.
    const QRect inner(11, 21, 5, int(a->boxRect.height()) - 2);
    QCOMPARE(inkCount(image, inner), 0);
    QVERIFY(inkCount(image, a->boxRect.toRect().adjusted(7, 7, -7, -7)) > 20);
}

void TestAnnotationDrawing::hiddenDrawsNothing()
{
    UvoAnnotation a;
    a.setPlainText(QStringLiteral("Hidden"));
    QImage image = whiteImage();
    QPainter p(&image);
    // An annotation that was never attached still makes draw() return true and takes over the
    // zoom, but gets no box.
    QVERIFY(a.draw(&p, 3.0));
    p.end();
    QCOMPARE(a.zoom, 3.0);
    QCOMPARE(inkCount(image, image.rect()), 0);
    QVERIFY(a.boxRect.isNull());
}

void TestAnnotationDrawing::emptyTextEmptyBox()
{
    UvoAnnotation a;
    a.setAttached(true);
    a.options.rectPen.setWidthPoints(1.0);
    QImage image = whiteImage();
    QPainter p(&image);
    a.draw(&p, 1.0);
    p.end();
    QCOMPARE(a.boxRect, QRectF(10, 20, 14, 14));
    QCOMPARE(a.textBox.width, 0);
}

void TestAnnotationDrawing::oddMarginInset()
{
    UvoAnnotation a;
    a.setPlainText(QStringLiteral("M"));
    // Half the margin goes on each side: the text begins about 7 pixels inside the box, near x =
    // 17, where the full 15 would give 25.
    a.margin = 15;
    // With a visible border, the scan below would meet its ink at x = 10 first.
    a.options.rectPen.setWidthPoints(0.0);
    a.setAttached(true);
    QImage image = whiteImage();
    QPainter p(&image);
    a.draw(&p, 1.0);
    p.end();
    int firstInk = -1;
    // Goes column by column; break leaves the inner loop and the test on firstInk ends the outer
    // one. Without any ink the value stays -1 and fails the range check.
    for (int x = 0; x < 100 && firstInk < 0; ++x)
        for (int y = 0; y < 100; ++y)
            if (!isWhite(image, x, y)) {
                firstInk = x;
                break;
            }
    // "M" has next to no side bearing: its ink starts at the text's left edge.
    QVERIFY2(firstInk >= 16 && firstInk <= 19, qPrintable(QString::number(firstInk)));
}

void TestAnnotationDrawing::anchorLineByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("line");
    QTest::newRow("0 unselected") << 0 << false << false;
    QTest::newRow("0 selected") << 0 << true << true;
    QTest::newRow("1 unselected") << 1 << false << false;
    QTest::newRow("2") << 2 << false << true;
    QTest::newRow("5") << 5 << false << true;
    QTest::newRow("8 selected") << 8 << true << false;
}

void TestAnnotationDrawing::anchorLineByType()
{
    QFETCH(int, type);
    QFETCH(bool, selected);
    QFETCH(bool, line);
    UvoAnnotation a;
    place(a, type);
    a.selected = selected;
    a.options.anchorPen.setWidthPoints(2.0);
    QImage image = whiteImage();
    QPainter p(&image);
    a.draw(&p, 1.0);
    p.end();
    // Ink halfway between the anchored point and the box.
    const QPointF mid = (QPointF(200, 200) + a.boxRect.center()) / 2;
    const int ink = inkCount(image, QRect(mid.toPoint() - QPoint(3, 3), QSize(7, 7)));
    QCOMPARE(ink > 0, line);
    if (line) {
        const UvoPoint end = a.anchorLineEnd;
        QVERIFY(!a.boxRect.contains(end.toPointF()));
        // Just outside the box, on the way from the anchored point.
        const double dx = qMax(0.0, end.x - a.boxRect.right());
        // The anchored point is right of and below the box, so only those two edges matter. A box
        // ending at (54, 50) and a line ending at (57, 54) give 3 and 4, a distance of 5.
        const double dy = qMax(0.0, end.y - a.boxRect.bottom());
        QVERIFY(std::hypot(dx, dy) > 0 && std::hypot(dx, dy) < 12);
        const double gap = std::hypot(a.anchorLineStart.x - 200, a.anchorLineStart.y - 200);
        QCOMPARE(qRound(gap), type >= 5 ? 10 : 0);
    } else {
        QCOMPARE(a.anchorLineEnd.x, 0.0);
    }
}

void TestAnnotationDrawing::marksOnlyWhenShown()
{
    for (bool show : {true, false}) {
        UvoAnnotation a;
        place(a, 3);
        a.showAnchorMark = show;
        QImage image = whiteImage();
        QPainter p(&image);
        a.draw(&p, 1.0);
        p.end();
        // Beside the anchored point, off the line towards the box.
        const int ink = inkCount(image, QRect(201, 194, 5, 4));
        QCOMPARE(ink > 0, show);
    }
    UvoAnnotation arrow;
    place(arrow, 4);
    QImage image = whiteImage();
    QPainter p(&image);
    arrow.draw(&p, 1.0);
    p.end();
    QVERIFY(inkCount(image, QRect(194, 194, 13, 13)) > 8);
}

void TestAnnotationDrawing::anchorInsideBox()
{
    UvoAnnotation a;
    place(a, 2);
    // Inside the box whatever the text measures: the margins alone make it reach from (10, 20) to
    // (24, 34).
    a.anchorPoint = QPointF(20, 25);
    QImage image = whiteImage();
    QPainter p(&image);
    a.draw(&p, 1.0);
    p.end();
    const double length = std::hypot(a.anchorLineEnd.x - a.anchorLineStart.x,
                                      a.anchorLineEnd.y - a.anchorLineStart.y);
    QVERIFY(length <= 1.0);
}

void TestAnnotationDrawing::selectionFrame()
{
    UvoAnnotation a;
    place(a, 8);
    a.options.rectPen.setColor(QColor(250, 240, 230));
    a.options.rectPen.setWidthPoints(0.0);
    a.selected = true;
    QImage image = whiteImage();
    QPainter p(&image);
    a.draw(&p, 1.0);
    p.end();
    QCOMPARE(QColor(image.pixel(10, 30)), QColor(QStringLiteral("lightgrey")));
    // Four points wide: more than five pixels.
    QCOMPARE(QColor(image.pixel(8, 30)), QColor(QStringLiteral("lightgrey")));
    QCOMPARE(QColor(image.pixel(12, 30)), QColor(QStringLiteral("lightgrey")));
}

void TestAnnotationDrawing::zoomDoublesCornerAndGap()
{
    // The second 1.0 would fail if drawing at 2.0 left a changed scale behind for later
    // annotations.
    for (double zoom : {1.0, 2.0, 1.0}) {
        UvoAnnotation a;
        place(a, 5);
        QImage image = whiteImage(800, 600);
        QPainter p(&image);
        a.draw(&p, zoom);
        p.end();
        QCOMPARE(a.boxRect.topLeft(), QPointF(10 * zoom, 20 * zoom));
        const double gap = std::hypot(a.gapPoint.x - 200 * zoom, a.gapPoint.y - 200 * zoom);
        QCOMPARE(qRound(gap), qRound(10 * zoom));
    }
}

void TestAnnotationDrawing::hitTestDistance()
{
    UvoAnnotation a;
    place(a, 2);
    QImage image = whiteImage();
    QPainter p(&image);
    a.draw(&p, 1.0);
    p.end();
    // The drawn line passes the test points on its way to the box.
    QVERIFY(a.hitTest(int(a.anchorLineStart.x), int(a.anchorLineStart.y)));
    // With an empty box only the distance to the line decides, and the ends set here make it
    // exact.
    a.boxRect = QRectF();
    a.anchorLineStart = UvoPoint(50, 100.1);
    a.anchorLineEnd = UvoPoint(250, 100.1);
    QVERIFY(a.hitTest(100, 110));   // 9.9 pixels away
    QVERIFY(!a.hitTest(100, 90));   // 10.1
    a.anchorLineStart = UvoPoint(50, 100);
    a.anchorLineEnd = UvoPoint(250, 100);
    QVERIFY(!a.hitTest(100, 110));  // exactly 10
    // The distance is to the segment: (280, 100) is on the line's extension but 30 pixels past its
    // end.
    QVERIFY(!a.hitTest(280, 100));  // beyond the end
    a.position = UvoPoint(1, 2);
    // A miss, far from the line, yet it still copies the position into dragStart.
    a.hitTest(300, 10);
    QCOMPARE(a.dragStart.x, 1.0);
    a.boxRect = QRectF(10, 20, 30, 30);
    QVERIFY(a.hitTest(15, 25));     // in the box
}

void TestAnnotationDrawing::hitTestBeforeAnyLine()
{
    UvoAnnotation a;
    place(a, 8);
    QImage image = whiteImage();
    QPainter p(&image);
    a.draw(&p, 1.0);
    p.end();
    // This type records no line, and (3, 3) is only about 4 pixels from the origin, so a line left
    // at zero must not count as a hit.
    QVERIFY(!a.hitTest(3, 3));
    QVERIFY(a.hitTest(12, 22));
}

void TestAnnotationDrawing::selectIfInside()
{
    UvoAnnotation a;
    a.boxRect = QRectF(10.7, 20.2, 50.5, 30.9);
    // The box reaches from (10.7, 20.2) to (61.2, 51.1), and this area, 10 to 62 by 20 to 52,
    // holds all of it.
    a.selectIfInside(QRect(10, 20, 52, 32));
    QVERIFY(a.selected);
    // Now the area stops short of the box's far edges, and the call also has to clear the earlier
    // selection.
    a.selectIfInside(QRect(10, 20, 30, 30));
    QVERIFY(!a.selected);
}

UVO_TEST_MAIN(TestAnnotationDrawing)
#include "tst_annotationdrawing.moc"
