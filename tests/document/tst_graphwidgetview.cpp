// The page's view, recalculation and painting: boundary half-planes, work
// only on a change, curves that follow sliders and animation, millimetre
// sizes and rectangle changes, the painting order, the page's own axis
// notation flag.
#include "common/uvotest.h"
#include "document/mirluiinterface.h"
#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "document/orderdevice.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalues.h"
#include "overlays/uvotangentline.h"
#include "document/pagewidgetfixture.h"

#include <QKeyEvent>
#include <QPicture>
#include <QSignalSpy>

// Checks a graph page by driving it as the application would and reading back its flags, fields
// and pixels. Every test builds its own PageWidgetFixture, so no page state passes from one to the
// next. setTexts fills the functions and drawImage paints into an image; painting lays out the
// plane, recalculates if something is marked as changed, and leaves the change flags clear. Tests
// that edit functions or options behind the page's back must therefore call SetAllChange before
// the next paint, while values of constants are picked up without any flag.
class TestGraphWidgetView : public QObject
{
    Q_OBJECT
private slots:
    void boundaryFunctions();
    void noWorkWithoutChange();
    void sliderMovesCurve();
    void sliderMovesRestriction();
    void animationTickMovesCurve();
    void millimetreSizeAndRectChange();
    void paintOrder();
    void complexPagesOnlyGetComplexNotation();
    void valuesAtOrdersByValue();
    void thumbnailOfEmptyPage();
    void repaintFromPictureMatchesPainting();
    // Qt Test pairs this slot with the one of the same name without _data and runs that test once
    // per row, so the two names have to change together.
    void pictureFollowsEditsSizesAndRatios_data();
    void pictureFollowsEditsSizesAndRatios();
    void dockedTableKeepsPageRectangle();
    void flatRectangleDrawnTenHigh();
    void keyZoomsLeaveNoRoundingNoise_data();
    void keyZoomsLeaveNoRoundingNoise();
};

// An inequality needs limits at the edges of the view, so a paint appends four automatic
// half-planes just inside -10 to 10. They take part as compiled, visible functions but must stay
// out of the stored and visible counts.
void TestGraphWidgetView::boundaryFunctions()
{
    PageWidgetFixture f;
    f.setTexts({"y>x"});
    f.drawImage();
    // A reference to the page's own vector, so the removal further down edits the page itself and
    // later paints show through it.
    QVector<UvoFunction5> &fns = f.page.functions;
    QCOMPARE(fns.size(), 5);
    const QStringList expected = {"x>-9.9998", "x<9.99986", "y>-9.99988", "y<9.99983"};
    // The page's own inequality keeps index 0 and the half-planes follow from 1, hence the offset.
    // Indexes held by overlays stay valid because the automatic ones come last.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(fns[i + 1].options.equationText, expected[i]);
        QVERIFY(fns[i + 1].automaticBoundary);
        QVERIFY(fns[i + 1].compiled);
        QVERIFY(fns[i + 1].options.visible);
    }
    QVERIFY(!fns[0].automaticBoundary);
    QCOMPARE(f.page.storedFunctionCount(), 1);
    QCOMPARE(f.page.visibleFunctionCount(), 1);

    // With the last inequality gone nothing needs the half-planes, and the next recalculation must
    // take all four away. Removing from the vector sets no flag, so the change has to be announced
    // by hand.
    fns.remove(0);
    f.page.SetAllChange(true);
    f.drawImage();
    QCOMPARE(f.page.functions.size(), 0);
}

// The return value of recalculate tells whether there was work to do: true the first time, false
// until something changes. The steps build on one another, as each starts from the clean state the
// last one left.
void TestGraphWidgetView::noWorkWithoutChange()
{
    PageWidgetFixture f;
    f.setTexts({"y=x^2", "y>x"});
    QVERIFY(f.page.recalculate());
    f.drawImage();
    QVERIFY(!f.page.recalculate());
    // A redraw into the same rectangle neither lays out nor recalculates.
    f.drawImage();
    QVERIFY(!f.page.viewChanged && !f.page.dataChanged);
    QVERIFY(!f.page.recalculate());
    // No painter, or one not painting: nothing is drawn and nothing breaks.
    f.page.draw(nullptr, QRect(0, 0, 600, 600));
    QPainter idle;
    f.page.draw(&idle, QRect(0, 0, 600, 600));
    // Everything is marked changed while the painter is still idle, so the true returned below can
    // only come from the calculation and not from drawing.
    f.page.SetAllChange(true);
    // An inactive painter still recalculates.
    QVERIFY(f.page.paintContents(&idle, 1, false));
    QVERIFY(!f.page.recalculate());
    // A new rectangle recalculates once.
    f.drawImage(QSize(500, 400));
    QVERIFY(!f.page.recalculate());
}

namespace {

// Red ink around a page pixel.
bool inkNear(const QImage &image, QPoint p, const QColor &colour)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (!image.rect().contains(q))
                continue;
            const QColor c = image.pixelColor(q);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40
                && std::abs(c.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

} // namespace

// Uses two points that each lie on only one of the two lines: (5, 5) on y=x and (2.5, 7.5) on
// y=3x. At x=2.5 the first line is at 2.5, five units below the second point, so the small search
// window cannot confuse them.
void TestGraphWidgetView::sliderMovesCurve()
{
    PageWidgetFixture f;
    f.setTexts({"y=a*x"});
    f.page.constants->constant(0)->value = 1.0;
    QImage before = f.drawImage();
    const QColor pen = f.page.functions[0].options.pen.color();
    QVERIFY(inkNear(before, f.screen(5, 5), pen));
    QVERIFY(!inkNear(before, f.screen(2.5, 7.5), pen));
    // The panel writes the value and repaints: no change flag is set, and
    // the plane is not laid out again.
    f.page.constants->constant(0)->value = 3.0;
    {
        QImage scratch(600, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        // The rectangle has to be the one drawn before; another size would itself set viewChanged
        // and hide what is tested here.
        f.page.prepareView(&painter, 1, true, QRect(0, 0, 600, 600));
        QVERIFY(!f.page.viewChanged && !f.page.contentChanged);
    }
    const QImage after = f.drawImage();
    QVERIFY(inkNear(after, f.screen(2.5, 7.5), pen));
    // The old line has to be gone as well: at x=5 the new one is at 15, above the view, so ink at
    // (5, 5) could only be left over from the earlier picture.
    QVERIFY(!inkNear(after, f.screen(5, 5), pen));
}

// The end of the interval is itself an expression in a, so a new value must move the limit of the
// domain and not only the shape of the curve.
void TestGraphWidgetView::sliderMovesRestriction()
{
    PageWidgetFixture f;
    f.setTexts({"y=x;[0,a]"});
    f.page.constants->constant(0)->value = 2.0;
    f.drawImage();
    QVERIFY(std::abs(f.page.functions[0].rangeEnd() - 2.0) < 1e-9);
    f.page.constants->constant(0)->value = 5.0;
    const QImage image = f.drawImage();
    QVERIFY(std::abs(f.page.functions[0].rangeEnd() - 5.0) < 1e-9);
    // The point (4, 4) is beyond the old end at 2 and inside the new one at 5, so ink there shows
    // that the added stretch was really drawn.
    QVERIFY(inkNear(image, f.screen(4, 4), f.page.functions[0].options.pen.color()));
}

void TestGraphWidgetView::animationTickMovesCurve()
{
    PageWidgetFixture f;
    f.setTexts({"y=x+b"});
    // Constants are found by position: index 0 is a, as in the tests above, and index 1 is b.
    UvoConstant *b = f.page.constants->constant(1);
    b->setDelta(1.0);
    // Animation is switched on before the first image, and that image still shows the start value
    // because only a tick moves it.
    f.page.constants->toggleAnimation(1);
    const QImage before = f.drawImage();
    const double start = b->value;
    // One tick of the timer, then the repaint it asks for.
    f.page.constants->animateTimer();
    const double ticked = b->value;
    // At x=0 the curve y=x+b is at b. In a view 20 units high and 600 pixels tall, half a unit is
    // 15 pixels, so the old and the new position are well outside each other's search window.
    QVERIFY(std::abs(ticked - start) > 0.5);
    const QImage after = f.drawImage();
    QVERIFY(inkNear(after, f.screen(0, ticked), f.page.functions[0].options.pen.color()));
    QVERIFY(!inkNear(after, f.screen(0, start), f.page.functions[0].options.pen.color()));
    // A second toggle switches the animation off again before the remaining checks.
    f.page.constants->toggleAnimation(1);
    QVERIFY(before != after);
    const QColor pen = f.page.functions[0].options.pen.color();
    QVERIFY(inkNear(before, f.screen(0, start), pen));
    QVERIFY(!inkNear(before, f.screen(0, start + 2.5), pen));
}

// At 96 pixels to the inch, 378 pixels are 100.01 mm and 189 are 50.006 mm, which the text gives
// as whole millimetres. The spy shows that the signal follows a different rectangle and not each
// paint: the second paint at the same size adds nothing.
void TestGraphWidgetView::millimetreSizeAndRectChange()
{
    PageWidgetFixture f;
    QSignalSpy spy(&f.page, &UvoGraphWidget::rectChanged);
    f.drawImage(QSize(378, 189));
    QCOMPARE(f.page.sizeText(), QStringLiteral("100mm x 50mm"));
    QCOMPARE(spy.count(), 1);
    f.drawImage(QSize(378, 189));
    QCOMPARE(spy.count(), 1);
    f.drawImage(QSize(378, 378));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(f.page.sizeText(), QStringLiteral("100mm x 100mm"));
}

// Paints onto a device that records each drawing step with its kind, pen and brush, then compares
// the positions of the first step of every layer. Each layer has a colour or style of its own,
// because the record does not say which object a step belongs to.
void TestGraphWidgetView::paintOrder()
{
    PageWidgetFixture f;
    f.page.options.FRSolid = true;
    f.page.options.planeOptions.FillBackground = true;
    f.page.options.planeOptions.BackgroundColor = QColor(250, 250, 200);
    f.page.options.planeOptions.x.AxisPen.setColor(QColor(1, 2, 3));
    f.page.setOptions(&f.page.options);
    // The parabola ends at (1, 1) and the constant starts at (1, 3), so the two domains meet at
    // x=1 with a jump. That jump is what the dotted grey join, looked for below, connects.
    f.setTexts({"y>x", "y=x^2;[0,1]", "y=3;[1,2]"});
    const QColor curve(200, 0, 0);
    for (UvoFunction5 &fn : f.page.functions)
        fn.options.pen.setColor(curve);
    // One object of each overlay kind, each in a colour of its own, and an
    // annotation.
    auto *integral = new UvoIntegralFunction(f.page.options.integralOptions);
    // Index 1 is the parabola on [0, 1]. The integral limits 0 and 1 and the tangent at 0.5 all
    // lie in that domain; outside it there would be nothing to draw and no step to find.
    integral->functionIndex = 1;
    integral->secondFunctionIndex = -1;
    integral->fromText = "0";
    integral->toText = "1";
    integral->brush = QBrush(QColor(0, 0, 201, 60));
    QCOMPARE(f.page.addIntegral(integral), 0);
    auto *tangent = new UvoTangentLine(f.page.options.derivativeOptions);
    tangent->functionIndex = 1;
    tangent->xText = "0.5";
    tangent->pen.setColor(QColor(0, 202, 0));
    QCOMPARE(f.page.addTangent(tangent), 0);
    auto *point = new UvoMarkedPoint(f.page.options.markedPointOptions);
    point->functionIndex = -1;
    point->xText = "-5";
    point->yText = "5";
    point->options.colour = QColor(203, 0, 203);
    QCOMPARE(f.page.addMarkedPoint(point), 0);
    auto *table = new UvoTableOfValues(f.page.options.tableOptions);
    table->functionIndex = 1;
    table->anchor = QPoint(300, 300);
    table->options.colorFromFunction = false;
    table->options.pen.setColor(QColor(204, 204, 0));
    QCOMPARE(f.page.addTable(table), 0);
    f.page.annotations = new UvoAnnotationList;
    f.page.ownsAnnotations = true;
    auto *note = new UvoAnnotation;
    note->position = UvoPoint(50, 50);
    note->options.rectPen.setColor(QColor(0, 205, 205));
    note->setPlainText("note");
    f.page.annotations->append(note);
    OrderDevice device(600, 600);
    QPainter painter(&device);
    f.page.draw(&painter, QRect(0, 0, 600, 600));
    painter.end();
    const OrderEngine &e = device.engine;

    // The integral's brush has alpha 60 too and could match here if the half-plane shading were
    // absent. The checks at the end would still fail then, since one step cannot come both before
    // and after the background.
    const int shading = e.find([](const PaintStep &s) {
        return s.kind == "polygon" && s.pen.style() == Qt::NoPen && s.brush.color().alpha() == 60;
    });
    const int background = e.find([](const PaintStep &s) {
        return s.kind == "rect" && s.brush.color() == QColor(250, 250, 200);
    });
    const int axis = e.find([](const PaintStep &s) {
        return s.kind == "line" && s.pen.color() == QColor(1, 2, 3);
    });
    const int curves = e.find([&](const PaintStep &s) {
        return s.kind == "polyline" && s.pen.color() == curve;
    });
    // The join has to follow every curve, so it is compared with the last curve step, while the
    // table only has to precede the first.
    const int lastCurve = e.findLast([&](const PaintStep &s) {
        return s.kind == "polyline" && s.pen.color() == curve;
    });
    const int join = e.find([](const PaintStep &s) {
        return s.kind == "line" && s.pen.style() == Qt::DotLine
               && s.pen.color() == QColor(128, 128, 128);
    });
    // A pen keeps its colour even when its style is NoPen, so the style is tested too; otherwise a
    // step that draws no outline could count.
    auto byPen = [&](const QColor &c) {
        return e.find([&](const PaintStep &s) { return s.pen.style() != Qt::NoPen && s.pen.color() == c; });
    };
    // Lines are left out because a brush stays set on the painter while lines are drawn, although
    // it fills nothing in them.
    const int integralStep = e.find([](const PaintStep &s) {
        return s.brush.color() == QColor(0, 0, 201, 60) && s.kind != "line";
    });
    const int tangentStep = byPen(QColor(0, 202, 0));
    const int pointStep = e.find([](const PaintStep &s) {
        return (s.pen.color() == QColor(203, 0, 203) || s.brush.color() == QColor(203, 0, 203))
               && s.kind != "text";
    });
    const int tableStep = byPen(QColor(204, 204, 0));
    const int noteStep = byPen(QColor(0, 205, 205));
    // Only the first index needs a test for not found. Each later one must be greater than an
    // index already known to be zero or more, so a layer that was never painted, at -1, fails its
    // own check.
    QVERIFY(shading >= 0);
    QVERIFY(background > shading);
    QVERIFY(integralStep > background);
    QVERIFY(tangentStep > integralStep);
    QVERIFY(pointStep > tangentStep);
    QVERIFY(axis > pointStep);
    QVERIFY(tableStep > axis);
    QVERIFY(curves > tableStep);
    QVERIFY(join > lastCurve);
    QVERIFY(noteStep > join);
}

// The flag belongs to the page and not to the program. Two live pages are painted in turn, since a
// shared flag would only show once the complex page was painted last and the plain one
// recalculated after it.
void TestGraphWidgetView::complexPagesOnlyGetComplexNotation()
{
    PageWidgetFixture complexPage;
    complexPage.setTexts({"z=1+2i"});
    complexPage.drawImage();
    QVERIFY(complexPage.page.alternateAxisNotation);
    PageWidgetFixture plain;
    plain.setTexts({"y=x"});
    plain.drawImage();
    QVERIFY(!plain.page.alternateAxisNotation);
    // Drawing the complex page again does not leak its flag to the other.
    complexPage.drawImage();
    // Without this the plain page would have nothing to recalculate, and its flag would merely
    // keep the earlier value.
    plain.page.SetAllChange(true);
    plain.drawImage();
    QVERIFY(!plain.page.alternateAxisNotation);
}

// At x=0 the functions give 3, undefined, 0 and 3. Sorted by value that is index 2, then 0 and 3,
// which tie and keep their order, with the second marked as equal to the one before. The undefined
// 1/x is not dropped but comes last.
void TestGraphWidgetView::valuesAtOrdersByValue()
{
    PageWidgetFixture f;
    f.setTexts({"y=x+3", "y=1/x", "y=x*2", "y=x+3"});
    f.drawImage();
    const QVector<UvoGraphWidget::FunctionValue> v = f.page.valuesAt(0.0);
    QCOMPARE(v.size(), 4);
    QCOMPARE(v[0].index, 2);
    QCOMPARE(v[1].index, 0);
    QCOMPARE(v[2].index, 3);
    QVERIFY(v[2].equalsPrevious);
    QCOMPARE(v[3].index, 1);
}

// A page without functions that was never painted has nothing to scale, so the whole cell takes
// the given colour, right to its last pixel.
void TestGraphWidgetView::thumbnailOfEmptyPage()
{
    PageWidgetFixture f;
    QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    f.page.drawThumbnail(&painter, QColor(10, 20, 30), 0, 0, 100, 80);
    painter.end();
    QCOMPARE(image.pixelColor(50, 40), QColor(10, 20, 30));
    QCOMPARE(image.pixelColor(99, 79), QColor(10, 20, 30));

    // A drawn page is scaled into the cell, centred, its aspect kept: a
    // 600 by 300 page in a 100 by 80 cell is 100 by 50, 15 pixels down.
    f.setTexts({"y=x"});
    f.drawImage(QSize(600, 300));
    QImage cell(100, 80, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::black);
    QPainter thumb(&cell);
    f.page.drawThumbnail(&thumb, QColor(10, 20, 30), 0, 0, 100, 80);
    thumb.end();
    // The scaled page covers rows 15 to 64, so rows 5 and 75 are in the bands above and below it
    // and must show the fill colour.
    QCOMPARE(cell.pixelColor(50, 5), QColor(10, 20, 30));
    QCOMPARE(cell.pixelColor(50, 75), QColor(10, 20, 30));
    QVERIFY(cell.pixelColor(50, 40) != QColor(10, 20, 30));
    // Drawing the small copy must not change the page's own rectangle or its size text, or the
    // next normal paint would start from the cell's size.
    QCOMPARE(f.page.pageRect, QRect(0, 0, 600, 300));
    QCOMPARE(f.page.sizeText(), QStringLiteral("158mm x 79mm"));
}

// A repeated paint must match the first exactly. Against the recorded painting a small difference
// is allowed, since drawing commands replayed later need not round every edge pixel alike.
void TestGraphWidgetView::repaintFromPictureMatchesPainting()
{
    PageWidgetFixture f;
    f.setTexts({"y>x", "y=sin(x)*3", "y=1/(x-2)"});
    const QImage first = f.drawImage();
    const QImage again = f.drawImage();
    QCOMPARE(again, first);
    // The same page painted through a picture (never cached).
    QPicture picture;
    {
        QPainter painter(&picture);
        f.page.draw(&painter, QRect(0, 0, 600, 600));
    }
    QImage direct(600, 600, QImage::Format_ARGB32_Premultiplied);
    direct.fill(Qt::white);
    {
        QPainter painter(&direct);
        picture.play(&painter);
    }
    int differing = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x) {
            const QColor a = first.pixelColor(x, y), b = direct.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) > 3 || std::abs(a.green() - b.green()) > 3
                || std::abs(a.blue() - b.blue()) > 3)
                ++differing;
        }
    // Fewer than 600 of the 360000 pixels may differ by more than 3 in a channel, which is less
    // than one in 600. A missing or shifted curve would cost far more.
    QVERIFY2(differing < 600, qPrintable(QString::number(differing)));
    // An edit (a new pen, then the change flags) is not served from the
    // picture of the last paint.
    const QImage before = f.drawImage();
    QCOMPARE(before, first);
    f.page.functions[1].options.pen.setColor(QColor(0, 160, 0));
    f.page.SetAllChange(true);
    const QImage edited = f.drawImage();
    QVERIFY(edited != before);
    // sin in degrees: the curve passes (5, 3 sin 5°).
    QVERIFY(inkNear(edited, f.screen(5, 3 * std::sin(5 * M_PI / 180)), QColor(0, 160, 0)));
}

void TestGraphWidgetView::pictureFollowsEditsSizesAndRatios_data()
{
    QTest::addColumn<QSize>("firstSize");
    QTest::addColumn<double>("firstRatio");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("edit");
    QTest::newRow("an edit, same size") << QSize(600, 600) << 1.0 << QSize(600, 600) << 1.0 << true;
    QTest::newRow("an edit at ratio 2") << QSize(300, 200) << 2.0 << QSize(300, 200) << 2.0 << true;
    QTest::newRow("smaller") << QSize(600, 600) << 1.0 << QSize(400, 300) << 1.0 << false;
    QTest::newRow("larger, with an edit") << QSize(400, 300) << 1.0 << QSize(600, 600) << 1.0 << true;
    // The logical size stays the same in these last two rows and only the ratio changes, so
    // comparing rectangles alone would wrongly reuse the old picture.
    QTest::newRow("ratio 1 to 2") << QSize(300, 300) << 1.0 << QSize(300, 300) << 2.0 << false;
    QTest::newRow("ratio 2 to 1") << QSize(300, 300) << 2.0 << QSize(300, 300) << 1.0 << false;
}

void TestGraphWidgetView::pictureFollowsEditsSizesAndRatios()
{
    // The picture of the layers is kept from paint to paint: after an
    // edit, a new size or a new pixel ratio the page looks exactly as a page
    // painted for the first time, with nothing left of the last picture.
    QFETCH(QSize, firstSize);
    QFETCH(double, firstRatio);
    QFETCH(QSize, size);
    QFETCH(double, ratio);
    QFETCH(bool, edit);
    const QStringList before{"y=x^2-4", "y<2-x", "y=sin(x)*3"};
    // The edit also takes away the inequality, so shading or boundary lines left over from the old
    // picture would show up in the comparison.
    const QStringList after = edit ? QStringList{"y=x^2-4", "y=2x"} : before;
    PageWidgetFixture f;
    f.setTexts(before);
    f.drawImage(firstSize, firstRatio);
    // The second paint repeats the first with nothing changed, so the page is already working from
    // its kept picture when the edit or the new size arrives.
    f.drawImage(firstSize, firstRatio);
    if (edit)
        f.setTexts(after);
    const QImage kept = f.drawImage(size, ratio);
    PageWidgetFixture fresh;
    fresh.setTexts(after);
    QCOMPARE(kept, fresh.drawImage(size, ratio));
    // The kept picture is measured in device pixels: 300 by 200 at ratio 2 is stored as 600 by
    // 400.
    QCOMPARE(f.page.layerCache.size(), size * ratio);
    QCOMPARE(f.page.layerCache.devicePixelRatio(), ratio);
}

// A docked table makes the plot smaller than the page. The two rectangles must stay apart, because
// taking the reduced plot for the page would take the table's height off again at every paint.
void TestGraphWidgetView::dockedTableKeepsPageRectangle()
{
    PageWidgetFixture f;
    f.setTexts({"y=x"});
    auto *table = new UvoTableOfValues(f.page.options.tableOptions);
    table->functionIndex = 0;
    // Two pixels from the top edge is close enough for the table to dock there instead of floating
    // over the plot.
    table->anchor = QPoint(300, 2);
    f.page.addTable(table);
    f.drawImage();
    // A full recalculation and a second paint let the layout settle with the table's size known
    // before the plot is measured.
    f.page.SetAllChange(true);
    f.drawImage();
    QVERIFY(table->screenRect.isValid());
    const QRect plot = f.page.plane.plotRect();
    // The horizontal table at the top takes its height off the plot.
    QVERIFY(f.page.plotTarget.top() > table->screenRect.bottom());
    QVERIFY(plot.top() > table->screenRect.bottom());
    // Drawn again and again into the same rectangle: the page keeps it, the
    // plot keeps its docked size and nothing is recalculated.
    for (int i = 0; i < 3; ++i) {
        f.drawImage();
        QCOMPARE(f.page.pageRect, QRect(0, 0, 600, 600));
        QCOMPARE(f.page.plane.plotRect(), plot);
        QVERIFY(!f.page.recalculate());
    }
    // The whole page, not the docked plot, is what a picture of it covers.
    QCOMPARE(f.page.contentRect(), QRect(0, 0, 600, 600));
}

// A rectangle without height is raised to 10 pixels, which gives the plane something to divide by.
void TestGraphWidgetView::flatRectangleDrawnTenHigh()
{
    PageWidgetFixture f;
    f.setTexts({"y=x"});
    QImage image(300, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    f.page.draw(&painter, QRect(0, 0, 300, 0));
    QCOMPARE(f.page.pageRect.height(), 10);
    // The same flat rectangle again must count as unchanged, although the page stores height 10
    // and is handed 0; otherwise every paint would lay out and calculate anew.
    f.page.draw(&painter, QRect(0, 0, 300, 0));
    QVERIFY(!f.page.viewRectChanged);
    QVERIFY(!f.page.recalculate());
}

// Zooming in and out again with the keys returns the limits it started
// from, with no rounding noise kept in them: PageDown, Left, PageUp, Home
// gives x from -10 to 10, not to 10.0000000001, and a table that follows
// the view starts at -10.
void TestGraphWidgetView::keyZoomsLeaveNoRoundingNoise_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("limits"); // x Min, x Max, y Min, y Max
    const QStringList standard = {"-10", "10", "-10", "10"};
    QTest::newRow("in, left, out, home") << "D<UH" << standard;
    QTest::newRow("in, out") << "DU" << standard;
    QTest::newRow("in four times, out four times") << "DDDDUUUU" << standard;
    QTest::newRow("in, up, right, out, home") << "D^>UH" << standard;
    // Without Home the shift stays: the width is back at 20 but the centre is at -2.5, which gives
    // -12.5 to 7.5. The y limits return to where they were.
    QTest::newRow("in, left, out") << "D<U" << QStringList{"-12.5", "7.5", "-10", "10"};
    QTest::newRow("out, in") << "UD" << standard;
    QTest::newRow("right twice, home") << ">>H" << standard;
}

void TestGraphWidgetView::keyZoomsLeaveNoRoundingNoise()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, limits);
    PageWidgetFixture f;
    f.setTexts({"y=sin(x)"});
    auto *table = new UvoTableOfValues(f.page.options.tableOptions);
    table->functionIndex = 0;
    table->automatic = true;
    table->anchor = QPoint(300, 300);
    f.page.addTable(table);
    f.drawImage();
    for (QChar key : keys) {
        const Qt::Key k = key == 'D' ? Qt::Key_PageDown
                        : key == 'U' ? Qt::Key_PageUp
                        : key == '<' ? Qt::Key_Left
                        : key == '>' ? Qt::Key_Right
                        : key == '^' ? Qt::Key_Up
                                     : Qt::Key_Home;
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        // sendEvent delivers the key at once and without keyboard focus. The check on acceptance
        // catches a key the page ignores, which could otherwise pass in rows that end where they
        // began.
        QCoreApplication::sendEvent(&f.page, &press);
        QVERIFY(press.isAccepted());
        // Painting after each key applies its limits, so the next key starts from the view the
        // last one made.
        f.drawImage();
    }
    const UvoOptionPlane5 &o = f.page.options.planeOptions;
    // The limits are compared as text, which shows any stray digit, while a comparison of doubles
    // allows a tiny relative difference. The extra parentheses keep the macro from splitting the
    // list at its commas.
    QCOMPARE((QStringList{o.x.Min, o.x.Max, o.y.Min, o.y.Max}), limits);
    QCOMPARE(f.page.plane.xAxisView().maximum, limits.at(1).toDouble());
    QCOMPARE(f.page.plane.xAxisView().minimum, limits.at(0).toDouble());
    QVERIFY(!table->firstColumn.isEmpty());
    // The automatic table takes its first x from the left limit, so noise there would be visible
    // to the user in the first cell.
    QCOMPARE(table->firstColumn.first(), limits.at(0));
}

UVO_TEST_MAIN(TestGraphWidgetView)
#include "tst_graphwidgetview.moc"
