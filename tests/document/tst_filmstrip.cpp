// The film strip and its picture area: drawing positions, selection by
// click, scrolling by drag and buttons, and deletion with confirmation.
#include "common/uvotest.h"
#include "document/uvofilmstrip.h"
#include "document/uvographicbase.h"
#include "document/uvographiccollection.h"
#include "document/uvographicthumbnails.h"
#include "foundation/programstate.h"

#include <QTemporaryDir>

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// A page that records where it was asked to draw its picture.
class BoxPage : public UvoGraphicBase
{
public:
    // One rectangle is added per drawThumbnail call, so an empty list means the page was never
    // asked to draw. Showing the strip can paint before the test does, so positions are read with
    // last().
    QVector<QRect> boxes;
    QVector<QEvent::Type> events;
    // Set by presses alone, in the coordinates the event arrives with and with no zoom applied.
    QPoint lastPosition;
    void drawThumbnail(QPainter *painter, QColor background, int x, int y, int w, int h) override
    {
        boxes << QRect(x, y, w, h);
        painter->fillRect(QRect(x, y, w, h), background);
    }
    void draw(QPainter *painter, QRect r) override { painter->fillRect(r, Qt::blue); }
    void selectAll() override {}

protected:
    // The input handlers record the event type and do not call the base class, so the list shows
    // exactly what was forwarded and in which order.
    void mousePressEvent(QMouseEvent *e) override
    {
        events << e->type();
        lastPosition = e->position().toPoint();
    }
    void mouseReleaseEvent(QMouseEvent *e) override { events << e->type(); }
    void mouseMoveEvent(QMouseEvent *e) override { events << e->type(); }
    void keyPressEvent(QKeyEvent *e) override { events << e->type(); }
};

// The strip together with the pages it shows. The pages belong to this struct: a page deleted in
// the strip leaves the strip's own list but stays in this one, and the destructor frees it. Code
// that handles deleteWidget in these tests must therefore not delete the page as well.
struct Strip
{
    UvoFilmStrip strip;
    QVector<BoxPage *> pages;
    // Pages are added one by one, so the last one ends up selected. With n = 0 the strip stays
    // empty, which the button test uses.
    explicit Strip(int n)
    {
        for (int i = 0; i < n; ++i) {
            pages << new BoxPage;
            strip.addGraphic(pages.last());
        }
        strip.resize(800, 80);
    }
    ~Strip() { qDeleteAll(pages); }
    UvoGraphicThumbnails *thumbs() { return strip.thumbnails(); }
};

} // namespace

class TestFilmStrip : public QObject
{
    Q_OBJECT

    bool answer = true;
    // Counts how often the confirmer was asked. init() resets this but not answer, so a test that
    // depends on the answer has to set it itself.
    int questions = 0;

private slots:
    // QSignalSpy stores signal arguments as QVariant, so the pointer type is registered before any
    // spy reads a page back with value<UvoGraphicBase *>().
    void initTestCase() { qRegisterMetaType<UvoGraphicBase *>(); }

    void init()
    {
        questions = 0;
        // The confirmer is static and stands in for the question to the user. It reads answer when
        // it is called, so a test may set answer after init() has run.
        UvoGraphicThumbnails::setDeleteConfirmer([this](QWidget *) {
            ++questions;
            return answer;
        });
    }
    // The lambda holds this, so it is taken out after each test and does not outlive the test
    // object.
    void cleanup() { UvoGraphicThumbnails::setDeleteConfirmer({}); }

    void addSelectsTheNewPicture()
    {
        Strip s(3);
        // Adding moves the selection to the new page, index 2 of three, but leaves the scroll
        // position at 0.
        QCOMPARE(s.thumbs()->selected, 2);
        QCOMPARE(s.thumbs()->scroll, 0.0);
        QSignalSpy changed(&s.strip, &UvoFilmStrip::selectionChanged);
        s.strip.selectGraphic(s.pages[1]);
        QCOMPARE(s.thumbs()->selected, 1);
        // Selecting a page scrolls it to the left edge: index 1 times the picture width of 112 is
        // 112.
        QCOMPARE(s.thumbs()->scroll, 112.0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<UvoGraphicBase *>(), s.pages[1]);
        // A null page is ignored, so the count from the earlier selection stays at 1.
        s.strip.selectGraphic(nullptr);
        QCOMPARE(changed.count(), 1);
    }

    void clickSelectsThePictureUnderThePointer_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("index");
        // With scroll at 0 the index is x / 112: 10 gives 0 and 230 gives 2. 500 would give 4,
        // past the three pages, and falls back to the last one.
        QTest::newRow("first") << 10 << 0;
        QTest::newRow("x 230") << 230 << 2;
        QTest::newRow("beyond the last") << 500 << 2;
    }
    void clickSelectsThePictureUnderThePointer()
    {
        QFETCH(int, x);
        QFETCH(int, index);
        Strip s(3);
        s.strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.strip));
        QSignalSpy changed(&s.strip, &UvoFilmStrip::selectionChanged);
        // y = 30 lies below the delete cross, which spans y 9 to 14, so the click selects and does
        // not ask to delete.
        QTest::mouseClick(s.thumbs(), Qt::LeftButton, {}, QPoint(x, 30));
        QCOMPARE(s.thumbs()->selected, index);
        // Page 2 is already selected after the adds, so two of the rows click the current page.
        // The signal is still sent once for them.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().value<UvoGraphicBase *>(), s.pages[index]);
    }

    void paintingPlacesThePictures()
    {
        Strip s(20);
        // Scroll is set before the strip is shown. A first paint at scroll 0 would draw page 0 and
        // give it a box, and the check that it has none would fail.
        s.thumbs()->scroll = 112;
        s.strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.strip));
        // repaint() draws at once, where update() would wait for the event loop, so the boxes can
        // be read on the next line.
        s.thumbs()->repaint();
        QCOMPARE(s.pages[0]->boxes.size(), 0);  // x = -112: off to the left
        QVERIFY(!s.pages[1]->boxes.isEmpty());
        QCOMPARE(s.pages[1]->boxes.last(), QRect(0, 0, 112, 75));
        QCOMPARE(s.pages[3]->boxes.last(), QRect(224, 0, 112, 75));
        // Only pictures left of 112 + 1500 are drawn: x = 16 * 112 - 112 =
        // 1680 is beyond, x = 1568 is not.
        QCOMPARE(s.pages[16]->boxes.size(), 0);
        QVERIFY(!s.pages[15]->boxes.isEmpty());
        // The cross sits at the selected picture's right edge.
        s.thumbs()->selected = 2;
        s.thumbs()->repaint();
        // Page 2 ends at 3 * 112 - 112 = 224, so the cross runs from x 209 to 214. A QRect made
        // from two corners includes both, which makes it 6 by 6 pixels.
        QCOMPARE(s.thumbs()->closeBox, QRect(QPoint(3 * 112 - 112 - 15, 9), QPoint(3 * 112 - 112 - 10, 14)));
    }

    void dragScrolls()
    {
        Strip s(5);
        s.strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.strip));
        UvoGraphicThumbnails *t = s.thumbs();
        QSignalSpy changed(&s.strip, &UvoFilmStrip::selectionChanged);
        QTest::mousePress(t, Qt::LeftButton, {}, QPoint(300, 30));
        // A move made by hand: no button changed, so button() is NoButton, while buttons() says
        // that the left one is still held.
        QMouseEvent move(QEvent::MouseMove, QPointF(250, 30), t->mapToGlobal(QPointF(250, 30)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t, &move);
        // The offset is pointer minus press point, 250 - 300 = -50. Until the release it is kept
        // apart from scroll.
        QCOMPARE(t->dragOffset, -50);
        QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(250, 30));
        // The release subtracts the offset from scroll, 0 - (-50) = 50, and clears it for the next
        // drag.
        QCOMPARE(t->scroll, 50.0);
        QCOMPARE(t->dragOffset, 0);
        QCOMPARE(changed.count(), 0);  // a drag selects nothing

        t->scroll = 0;
        // Dragging right by 60 from scroll 0 would give -60; the strip stops at 0.
        QTest::mousePress(t, Qt::LeftButton, {}, QPoint(100, 30));
        QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(160, 30));
        QCOMPARE(t->scroll, 0.0);
        // Never beyond the last picture.
        t->scroll = 4 * 112 - 10;
        // From 438 a drag of 100 to the left would give 538, but the limit is 448, where the last
        // of five pictures stands at the left edge. No move event is sent here: the release works
        // out the distance from the press by itself.
        QTest::mousePress(t, Qt::LeftButton, {}, QPoint(300, 30));
        QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(200, 30));
        QCOMPARE(t->scroll, 4 * 112.0);
    }

    void buttonsStepThroughThePages()
    {
        Strip s(3);
        UvoGraphicThumbnails *t = s.thumbs();
        // Adding three pages left index 2 selected, so the walk is put back to the first page.
        t->selected = 0;
        QSignalSpy changed(&s.strip, &UvoFilmStrip::selectionChanged);
        // Emitting pressed() runs the connected step directly, so the strip need not be shown.
        emit s.strip.rightButton()->pressed();
        QCOMPARE(t->scroll, 112.0);
        QCOMPARE(t->selected, 1);
        emit s.strip.rightButton()->pressed();
        // A press on the last page, which stays at index 2 and scroll 2 * 112 = 224.
        emit s.strip.rightButton()->pressed();
        QCOMPARE(t->scroll, 224.0);
        QCOMPARE(t->selected, 2);
        emit s.strip.leftButton()->pressed();
        QCOMPARE(t->scroll, 112.0);
        QCOMPARE(t->selected, 1);
        // Three steps right and one left. The press that could not move further also announced the
        // selection, so it counts.
        QCOMPARE(changed.count(), 4);

        Strip empty(0);
        QSignalSpy none(&empty.strip, &UvoFilmStrip::selectionChanged);
        // Without pages there is nothing to select, and the step must end without a signal.
        emit empty.strip.rightButton()->pressed();
        QCOMPARE(none.count(), 0);
    }

    void rightClickAsksToEdit()
    {
        Strip s(3);
        s.strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.strip));
        QSignalSpy edited(&s.strip, &UvoFilmStrip::selectionEdited);
        // 130 / 112 gives index 1. The right button first selects that page, then asks to edit it.
        QTest::mouseClick(s.thumbs(), Qt::RightButton, {}, QPoint(130, 30));
        QCOMPARE(s.thumbs()->selected, 1);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.first().first().value<UvoGraphicBase *>(), s.pages[1]);
    }

    // After a deletion the selection moves one page back but not below 0: index 2 becomes 1, and
    // index 0 stays 0 and now means the page that followed. With no page left it is -1. A refusal
    // leaves it as it was.
    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("first of four") << 4 << 0 << true << 0;
        QTest::newRow("third of four") << 4 << 2 << true << 1;
        QTest::newRow("the only page") << 1 << 0 << true << -1;
        QTest::newRow("answered No") << 4 << 2 << false << 2;
    }
    void deleteAsksFirst()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(bool, yes);
        QFETCH(int, selectedAfter);
        answer = yes;
        Strip s(count);
        s.strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.strip));
        UvoGraphicThumbnails *t = s.thumbs();
        t->scroll = 0;
        t->selected = selected;
        // Painting places closeBox beside the selected picture, so a repaint has to come between
        // setting selected and reading the box. For index 2 at scroll 0 the centre is (323, 11).
        t->repaint();
        QSignalSpy changed(&s.strip, &UvoFilmStrip::selectionChanged);
        QSignalSpy deleted(t, &UvoGraphicThumbnails::deleteWidget);
        // Taken from the struct's own list before the click, because the indices in t->pages shift
        // once the page is removed.
        UvoGraphicBase *victim = s.pages[selected];
        QTest::mouseClick(t, Qt::LeftButton, {}, t->closeBox.center());
        QCOMPARE(questions, 1);
        QCOMPARE(t->selected, selectedAfter);
        if (!yes) {
            QCOMPARE(deleted.count(), 0);
            QCOMPARE(t->pages.size(), count);
            return;
        }
        QCOMPARE(t->pages.size(), count - 1);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first().first().value<UvoGraphicBase *>(), victim);
        // When the last page goes there is no new selection to announce, so the signal is expected
        // only while pages remain.
        QCOMPARE(changed.count(), selectedAfter == -1 ? 0 : 1);
        if (selectedAfter >= 0)
            QCOMPARE(changed.first().first().value<UvoGraphicBase *>(), t->pages[selectedAfter]);
    }

    void collectionPaintsTheSelectedPageAtTheViewZoom()
    {
        UvoGraphCollection collection;
        collection.setZoom(2.0);
        collection.resize(200, 100);
        BoxPage page;
        collection.addGraphic(&page);
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        collection.render(&image);
        // The page fills the view rectangle (100 x 50 page pixels at zoom 2).
        QCOMPARE(collection.viewRect(), QRect(0, 0, 100, 50));
        // The page fills the rectangle it is given with blue over a red image, so blue in both
        // opposite corners shows that the view is covered to its edges.
        QCOMPARE(image.pixelColor(199, 99), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));
        // The page is a local declared after the collection and is destroyed before it, so it is
        // taken out first and the collection keeps no pointer to it.
        collection.deleteWidget(&page);
    }

    void collectionForwardsInputToTheSelectedPage()
    {
        UvoGraphCollection collection;
        collection.resize(200, 100);
        collection.show();
        QVERIFY(QTest::qWaitForWindowExposed(&collection));
        QTest::mouseClick(&collection, Qt::LeftButton, {}, QPoint(5, 5));  // no page: nothing happens
        BoxPage a, b;
        collection.addGraphic(&a);
        collection.addGraphic(&b);
        // b was added last and is therefore selected, so it alone should receive the press, the
        // release and the key.
        QTest::mousePress(&collection, Qt::LeftButton, {}, QPoint(101, 51));
        QTest::mouseRelease(&collection, Qt::LeftButton, {}, QPoint(101, 51));
        QTest::keyClick(&collection, Qt::Key_Right);
        QCOMPARE(b.events, (QVector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                   QEvent::KeyPress}));
        QCOMPARE(b.lastPosition, QPoint(101, 51));  // unchanged: the page converts by its zoom
        QVERIFY(a.events.isEmpty());
        collection.deleteWidget(&a);
        collection.deleteWidget(&b);
    }

    void exportsNeedAPage()
    {
        QTemporaryDir dir;
        UvoGraphCollection collection;
        const QString svg = dir.filePath(QStringLiteral("a.svg"));
        // Without a page the export returns false before it creates the file.
        QVERIFY(!collection.exportSvg(svg));
        QVERIFY(!QFile::exists(svg));
        QVERIFY(!collection.exportBitmap(dir.filePath(QStringLiteral("a.png")), QStringLiteral("PNG"), true, false));

        BoxPage page;
        page.pageRect = QRect(0, 0, 40, 30);
        collection.addGraphic(&page);
        // An empty path is refused even when there is a page to export.
        QVERIFY(!collection.exportSvg(QString()));
        QVERIFY(collection.exportSvg(svg));
        QFile f(svg);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("<title>Rederu</title>"));
        // The bitmap grows by exportResolution / logicalDpi = 192 / 96 = 2, so the 40 x 30 page
        // becomes 80 x 60 pixels.
        collection.exportResolution = 192;
        logicalDpi = 96;
        const QString png = dir.filePath(QStringLiteral("a.png"));
        QVERIFY(collection.exportBitmap(png, QStringLiteral("PNG"), true, false));
        QCOMPARE(QImage(png).size(), QSize(80, 60));
        collection.deleteWidget(&page);
    }

    void clipboardPicturesMatchOnlyCloseIcons()
    {
        UvoGraphCollection collection;
        BoxPage a, b;
        a.pageRect = b.pageRect = QRect(0, 0, 60, 60);
        collection.addGraphic(&a);
        collection.addGraphic(&b);
        // Every page draws blue: a blue picture matches the first.
        QImage blue(90, 90, QImage::Format_ARGB32_Premultiplied);
        blue.fill(Qt::blue);
        // Starts on the second page, so that a match with the first shows as a change of
        // selection.
        collection.setSelection(1);
        QVERIFY(collection.selectMatchingImage(&blue));
        QCOMPARE(collection.selected, 0);
        // The comparison shrinks the caller's own picture to the icon size of 30 x 30, so a caller
        // that still needs the original must pass a copy.
        QCOMPARE(blue.size(), QSize(30, 30));
        // An unrelated picture selects nothing.
        QImage yellow(90, 90, QImage::Format_ARGB32_Premultiplied);
        yellow.fill(Qt::yellow);
        collection.setSelection(1);
        QVERIFY(!collection.selectMatchingImage(&yellow));
        QCOMPARE(collection.selected, 1);
        // A null pointer and an image without pixels both count as no match.
        QVERIFY(!collection.selectMatchingImage(nullptr));
        QImage null;
        QVERIFY(!collection.selectMatchingImage(&null));
        collection.deleteWidget(&a);
        collection.deleteWidget(&b);
    }
};

UVO_TEST_MAIN(TestFilmStrip)
#include "tst_filmstrip.moc"
