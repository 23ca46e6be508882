// The page base: a new page, rendering at a resolution, the thumbnail
// cache, the icon, and undo and redo steps with their beep.
#include "common/uvotest.h"

#include <QPainter>
#include <QSignalSpy>

#include "document/base/uvobeep.h"
#include "document/base/uvoundorecords.h"
#include "document/base/uvoundostack.h"
#include "document/uvographicbase.h"
#include "foundation/programstate.h"

namespace {

// A page that draws a black square in the middle of its rectangle.
class SquarePage : public UvoGraphicBase
{
public:
    // Left empty because these tests reach the thumbnail through thumbnail(), which draws with
    // draw().
    void drawThumbnail(QPainter *, QColor, int, int, int, int) override {}
    void draw(QPainter *p, QRect r) override
    {
        ++draws;
        // For a 400 x 300 page the centre is (199, 149), so the square covers x 179 to 218 and y
        // 129 to 168. The sample points in the rendering tests rely on this.
        p->fillRect(QRect(r.center() - QPoint(20, 20), QSize(40, 40)), Qt::black);
    }
    void selectAll() override {}
    // Counts draw calls, which shows whether a picture came from the cache or was refused before
    // any drawing.
    int draws = 0;
};

int beeps = 0;
// The hook is given as a plain function's address, so the count lives at file level and not in the
// test object.
void countBeep() { ++beeps; }

} // namespace

class TstGraphicBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUvoBeepHook(&countBeep); }
    void init()
    {
        beeps = 0;
        // Set again before each test, because one test puts this global to 0.
        logicalDpi = 96;
    }

    void newPage()
    {
        SquarePage page;
        // Width and height of -1 make an invalid rectangle: a new page has no content yet.
        QCOMPARE(page.contentRect(), QRect(0, 0, -1, -1));
        QCOMPARE(page.zoom, 1.5);
        QCOMPARE(page.scale, 1.0);
        QVERIFY(!page.isModified());
        QCOMPARE(page.undoStack, nullptr);
        QCOMPARE(screenDpi, 96);
    }

    void renderAtResolution_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("dotsPerMetre");
        // Sizes and densities are cut to whole numbers, not rounded: 400 * 300 / 96 = 1250, 300 *
        // 300 / 96 = 937.5 gives 937, and 96 / 0.0254 = 3779.5 gives 3779.
        QTest::newRow("300 dpi opaque") << 300 << true << QSize(1250, 937) << 11811;
        QTest::newRow("300 dpi transparent") << 300 << false << QSize(1250, 937) << 11811;
        QTest::newRow("96 dpi") << 96 << true << QSize(400, 300) << 3779;
    }
    void renderAtResolution()
    {
        QFETCH(int, dpi);
        QFETCH(bool, opaque);
        QFETCH(QSize, size);
        QFETCH(int, dotsPerMetre);
        SquarePage page;
        page.pageRect = QRect(0, 0, 400, 300);
        // The caller owns the returned image, hence the scoped pointer. The arguments are
        // resolution, margin, opaque background and cropping to the content.
        QScopedPointer<QImage> image(page.renderImage(dpi, 5, opaque, false));
        QCOMPARE(image->size(), size);
        QCOMPARE(image->dotsPerMeterX(), dotsPerMetre);
        QCOMPARE(image->dotsPerMeterY(), dotsPerMetre);
        QCOMPARE(image->pixel(1, 1), opaque ? 0xFFFFFFFFu : 0u);
        // The square sits in the middle, scaled with the page.
        const double f = dpi / 96.0;
        // At 300 dpi f is 3.125, so (200, 150) maps to (625, 468), inside the scaled square. The
        // sample at x 468 below lies left of its edge near 559 and shows the background.
        QCOMPARE(qAlpha(image->pixel(int(200 * f), int(150 * f))), 255);
        QCOMPARE(QColor(image->pixel(int(200 * f), int(150 * f))), QColor(Qt::black));
        QCOMPARE(image->pixel(int(150 * f), int(150 * f)), opaque ? 0xFFFFFFFFu : 0u);
    }

    void renderBeforeAnyPaintUsesScreenDpi()
    {
        logicalDpi = 0;  // nothing painted yet (a start from the command line)
        SquarePage page;
        page.pageRect = QRect(0, 0, 400, 300);
        QScopedPointer<QImage> image(page.renderImage(300, 5, true, false));
        // With logicalDpi at 0 the page is measured in screenDpi, which is 96, so the size equals
        // that of the ordinary 300 dpi case.
        QCOMPARE(image->size(), QSize(1250, 937));
    }

    void renderCropsToContent()
    {
        SquarePage page;
        page.pageRect = QRect(0, 0, 400, 300);
        QScopedPointer<QImage> image(page.renderImage(96, 5, true, true));
        QCOMPARE(image->size(), QSize(50, 50));  // the 40 px square and 5 px on each side
    }

    void emptyOrHugePageGivesNullImage()
    {
        SquarePage page;
        QScopedPointer<QImage> empty(page.renderImage(300, 5, true, false));
        // A failure is a null image behind a valid pointer, so callers test isNull() and still
        // delete the object.
        QVERIFY(empty->isNull());
        page.pageRect = QRect(0, 0, 400, 300);
        // 400 * 2000000000 / 96 is about 8.3 billion pixels, more than a 32-bit int can hold, so
        // the size has to be checked before it is narrowed.
        QScopedPointer<QImage> huge(page.renderImage(2000000000, 5, true, false));
        QVERIFY(huge->isNull());
        QCOMPARE(page.draws, 0);
    }

    // A picture may take at most 400 MB (4 bytes a pixel) and 32767 pixels
    // a side; one that would take more is refused before any pixel is made,
    // and the largest resolution that fits is known.
    void renderMemoryBound_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("largest");
        // At 971 dpi the page is 12946 x 8091 pixels, or 418984344 bytes, and fits. At 972 it is
        // 12960 x 8100, or 419904000 bytes, and does not.
        QTest::newRow("16000 x 10000, 640 MB") << QSize(1280, 800) << 1200 << false << 971;
        QTest::newRow("12946 x 8091, just fits") << QSize(1280, 800) << 971 << true << 971;
        QTest::newRow("30000 x 30000") << QSize(2400, 2400) << 1200 << false << 409;
        // Here the side length decides, not the memory: 4000 * 786 / 96 = 32750 is within 32767,
        // while 787 dpi gives 32791.
        QTest::newRow("33333 pixels wide") << QSize(4000, 10) << 800 << false << 786;
        QTest::newRow("a small page") << QSize(400, 300) << 300 << true << 2837;
    }
    void renderMemoryBound()
    {
        QFETCH(QSize, page);
        QFETCH(int, dpi);
        QFETCH(bool, fits);
        QFETCH(int, largest);
        SquarePage p;
        p.pageRect = QRect(QPoint(0, 0), page);
        QCOMPARE(p.renderFits(dpi), fits);
        QCOMPARE(p.largestRenderResolution(), largest);
        QVERIFY(p.renderFits(largest));
        // The next resolution must fail, which shows that the result is the exact limit and not
        // merely one that fits.
        QVERIFY(!p.renderFits(largest + 1));
        const QSize at = p.renderSize(largest);
        // The product is formed in 64 bits, so a size far over the limit cannot wrap round and
        // pass.
        QVERIFY(qint64(at.width()) * at.height() * 4 <= UvoGraphicBase::renderMemoryLimit);
        if (!fits) {
            QScopedPointer<QImage> image(p.renderImage(dpi, 5, true, false));
            QVERIFY(image->isNull());
            QCOMPARE(p.draws, 0);
        }
    }

    void thumbnailIsCached()
    {
        SquarePage page;
        page.pageRect = QRect(0, 0, 400, 200);
        QImage *first = page.thumbnail(100, 100);
        QCOMPARE(first->size(), QSize(100, 100));
        // Scaled by 0.25 and centred vertically: the content starts at y 25.
        QCOMPARE(qAlpha(first->pixel(50, 50)), 255);
        QCOMPARE(first->pixel(50, 10), 0u);
        // While a thumbnail is cached the requested size is ignored: asking for 300 x 50 returns
        // the same 100 x 100 image. A new size takes effect after clearImageCache().
        QCOMPARE(page.thumbnail(300, 50), first);
        QCOMPARE(page.draws, 1);
        page.clearImageCache();
        QCOMPARE(page.thumbnail(300, 50)->size(), QSize(300, 50));
        QSignalSpy updates(&page, &UvoGraphicBase::needUpdate);
        // updateAll() asks for a repaint and also drops the cached thumbnail, so the next request
        // draws the page afresh.
        page.updateAll();
        QCOMPARE(updates.count(), 1);
        QCOMPARE(page.thumbnailImage, nullptr);
    }

    void iconIsThirtyPixels()
    {
        SquarePage page;
        page.pageRect = QRect(0, 0, 400, 300);
        const QImage icon = page.iconImage();
        QCOMPARE(icon.size(), QSize(30, 30));
        QCOMPARE(page.cachedIcon.size(), QSize(30, 30));
        // A change to the page blanks the cached icon, so that an old picture is not taken for the
        // current one.
        page.setModified(true);
        QVERIFY(page.isModified());
        QCOMPARE(page.cachedIcon.pixel(15, 15), 0u);  // blanked
    }

    void undoAndRedoSteps()
    {
        SquarePage page;
        page.undo();  // no stack: nothing at all
        QCOMPARE(beeps, 0);
        page.createUndoStack();
        QVERIFY(page.hasOwnUndoStack);
        QSignalSpy state(&page, &UvoGraphicBase::stateChanged);
        // An empty stack beeps and sends no stateChanged, unlike a page without a stack, which
        // stays silent.
        page.undo();
        QCOMPARE(beeps, 1);
        QCOMPARE(state.count(), 0);

        int value = 1;
        // The record is made while value is still 1 and keeps that as the old value. Made after
        // the change, it would have nothing to restore.
        auto *record = new UvoUndoEdit<int>(&value);
        value = 2;
        page.undoStack->beginGroup();
        page.undoStack->add(record);
        page.undoStack->endGroup();
        page.undo();
        QCOMPARE(value, 1);
        QCOMPARE(state.count(), 1);
        page.redo();
        QCOMPARE(value, 2);
        QCOMPARE(state.count(), 2);
        // Nothing is left to redo, so this step beeps like the empty undo above.
        page.redo();
        QCOMPARE(beeps, 2);
    }
};

UVO_TEST_MAIN(TstGraphicBase)
#include "tst_graphicbase.moc"
