// The document collection: "BaseDoc" settings with their limits, the page
// list and its selection, and rendering by index and for output.
#include "common/uvotest.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "document/selectionfixture.h"
#include "foundation/programstate.h"

namespace {

// Three pages owned by the test, as the main window owns them.
struct ThreePages
{
    // Declared first, so it is destroyed after `pages`; adding a page hands the collection a
    // pointer while the test stays the owner.
    UvoGraphCollection collection;
    QVector<UvoGraphWidget *> pages;
    explicit ThreePages(int n = 3)
    {
        for (int i = 0; i < n; ++i) {
            pages.append(new UvoGraphWidget);
            // Each added page becomes the selected one, so with n pages the collection starts with
            // selection n - 1.
            collection.addGraphic(pages.last());
        }
    }
    // The destructor body runs before the members are destroyed, so the pages go while the
    // collection still exists. A page taken out with deleteWidget is still in `pages` and is
    // deleted here once.
    ~ThreePages() { qDeleteAll(pages); }
};

// The selection fixture's page in a collection at zoom 1, drawn once, with
// its objects and the label of the vertex.
struct LabelledPage
{
    // The third argument asks for the annotation list that addLabel appends to. Being declared
    // before the collection, the page outlives it.
    std::unique_ptr<UvoGraphWidget> page = std::make_unique<UvoGraphWidget>(nullptr, true, true, 1.0);
    UvoGraphCollection collection;
    UvoAnnotation *label = nullptr;
    LabelledPage()
    {
        collection.addGraphic(page.get());
        collection.setZoom(1.0);
        collection.resize(600, 450);
        SelectionFixture::addObjects(*page);
        // Grabbing paints the page. addLabel looks up the vertex through the plane's pixel
        // mapping, so this drawing has to come between addObjects and addLabel.
        collection.grab();
        // Null when the page finds no vertex at (0, -4); the tests check this before they use the
        // label.
        label = SelectionFixture::addLabel(*page);
    }
};

} // namespace

class TstCollection : public QObject
{
    Q_OBJECT

private slots:
    // Settings of its own, apart from test programs running beside it.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_collection")); }
    // QtTest calls init before each test function and each data row, so a value stored by one row
    // cannot reach the next.
    void init() { QSettings().clear(); }

    void defaultsWithoutSettings()
    {
        UvoGraphCollection c;
        QCOMPARE(c.copyResolution, 300);
        QCOMPARE(c.exportResolution, 300);
        QCOMPARE(c.oleResolution, 300);
        QCOMPARE(c.cropMargin, 5);
        QVERIFY(c.transparentPNG);
        QCOMPARE(c.viewZoom, 1.5);
        QVERIFY(!c.interviewed);
        QVERIFY(c.fixedScale);
        QCOMPARE(c.selected, -1);
        QCOMPARE(c.currentGraphic(), nullptr);
    }

    // The rows show the limits: resolutions are held to 36 .. 1200 and the crop margin to 0 ..
    // 1000. Text that is no number gives the default 300, not the 36 that reading it as 0 would
    // give.
    void settingsLimits_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("copy low") << "copyResolution" << QVariant(20) << 36;
        QTest::newRow("copy high") << "copyResolution" << QVariant(5000) << 1200;
        QTest::newRow("export high") << "exportResolution" << QVariant(9999) << 1200;
        QTest::newRow("ole low") << "oleResolution" << QVariant(0) << 36;
        QTest::newRow("crop low") << "cropMargin" << QVariant(-3) << 0;
        QTest::newRow("crop high") << "cropMargin" << QVariant(5000) << 1000;
        QTest::newRow("garbage") << "copyResolution" << QVariant("lots") << 300;
    }
    void settingsLimits()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(int, read);
        // Stored before the collection is made, because the settings are read while it is
        // constructed.
        QSettings().setValue("BaseDoc/" + key, stored);
        UvoGraphCollection c;
        // Keyed by setting name, so that one test body can check whichever field the row is about.
        const QHash<QString, int> values{{"copyResolution", c.copyResolution},
                                         {"exportResolution", c.exportResolution},
                                         {"oleResolution", c.oleResolution},
                                         {"cropMargin", c.cropMargin}};
        QCOMPARE(values.value(key), read);
    }

    // The inner block ends the first collection before the second is made, so the values checked
    // at the end can have come only through the stored settings.
    void settingsRoundTripAndZoom()
    {
        {
            ThreePages t(2);
            t.collection.copyResolution = 600;
            t.collection.transparentPNG = false;
            t.collection.interviewed = true;
            t.collection.setZoom(2.0);
            // The zoom reaches the pages too, not just the collection's own viewZoom.
            QCOMPARE(t.pages[1]->zoom, 2.0);
            t.collection.writeSettings();
        }
        UvoGraphCollection c;
        QCOMPARE(c.copyResolution, 600);
        QVERIFY(!c.transparentPNG);
        QVERIFY(c.interviewed);
        QCOMPARE(c.viewZoom, 2.0);
        c.setScale(7.0);
        QCOMPARE(c.outputScale, 1.0);  // fixed scale
    }

    void addSelectsAndOwnsNothing()
    {
        ThreePages t;
        // The spy is attached after the three pages were added, so the two signals counted below
        // come from the two setSelection calls and not from the adding.
        QSignalSpy spy(&t.collection, &UvoGraphicCollection::updateSelection);
        QCOMPARE(t.collection.selected, 2);
        QCOMPARE(t.pages[0]->collection, &t.collection);
        // Index 7 is outside 0 .. 2, so the selection stays where it was.
        t.collection.setSelection(7);
        QCOMPARE(t.collection.selected, 2);
        t.collection.setSelection(0);
        QCOMPARE(t.collection.currentGraphic(), t.pages[0]);
        QCOMPARE(spy.count(), 2);
        UvoGraphWidget stranger;
        // A page that is not in the list clears the selection instead of leaving the old one.
        t.collection.changeSelection(&stranger);
        QCOMPARE(t.collection.selected, -1);
        t.collection.changeSelection(t.pages[1]);
        QCOMPARE(t.collection.selected, 1);
    }

    // Deleting the selected page 2 selects the one before it, 1. Deleting page 0 moves the
    // selected page from index 2 to 1, so the same page stays selected. Deleting a later page
    // changes nothing, and deleting the last one left gives -1.
    void deleteMovesSelection_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("after");
        QTest::newRow("selected of four") << 4 << 2 << 2 << 1;
        QTest::newRow("before selected") << 4 << 2 << 0 << 1;
        QTest::newRow("after selected") << 4 << 1 << 3 << 1;
        QTest::newRow("only page") << 1 << 0 << 0 << -1;
    }
    void deleteMovesSelection()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, deleted);
        QFETCH(int, after);
        ThreePages t(count);
        t.collection.setSelection(selected);
        t.collection.deleteWidget(t.pages[deleted]);
        QCOMPARE(t.collection.count(), count - 1);
        QCOMPARE(t.collection.selected, after);
        // The pointer is still valid because the fixture owns the page; a second delete must leave
        // the list alone.
        t.collection.deleteWidget(t.pages[deleted]);  // no longer there
        QCOMPARE(t.collection.count(), count - 1);
    }

    void modifiedAndRendering()
    {
        // The expected size rests on this value: a page of 96 by 48 at 96 dpi, rendered at 192
        // dpi, doubles to 192 by 96.
        logicalDpi = 96;
        ThreePages t(2);
        QVERIFY(!t.collection.isModified());
        t.pages[1]->setModified(true);
        QVERIFY(t.collection.isModified());
        t.pages[0]->pageRect = QRect(0, 0, 96, 48);
        // With two pages the valid indexes are 0 and 1; one past the end and -1 both give null.
        QCOMPARE(t.collection.renderImage(2, 300, true, false), nullptr);
        QCOMPARE(t.collection.renderImage(-1, 300, true, false), nullptr);
        // The caller owns the returned image, hence the scoped pointer.
        QScopedPointer<QImage> image(t.collection.renderImage(0, 192, true, false));
        QCOMPARE(image->size(), QSize(192, 96));
        t.collection.selected = -1;
        QCOMPARE(t.collection.renderSelectedImage(300, true, false), nullptr);
    }

    // A picture that leaves the program shows the page without what is
    // selected on it or the marks of the pointer's gestures, pixel for
    // pixel as with nothing selected; the screen keeps all of it.
    void outputLeavesTheSelectionOut_data()
    {
        QTest::addColumn<QString>("output");
        // The row name is also the value `take` switches on, so a new output needs a branch there
        // as well, or it falls through to the bitmap rendering.
        for (const char *output : {"bitmap", "cropped transparent bitmap", "bitmap file", "SVG file", "icon"})
            QTest::newRow(output) << QString::fromLatin1(output);
    }
    void outputLeavesTheSelectionOut()
    {
        QFETCH(QString, output);
        QTemporaryDir dir;
        LabelledPage labelled;
        QVERIFY(labelled.label);
        auto &page = labelled.page;
        UvoGraphCollection &collection = labelled.collection;
        // Makes the picture by the row's route. A failed export comes back as a null image, which
        // the caller has to check.
        const auto take = [&]() -> QImage {
            if (output == QLatin1String("icon"))
                return page->iconImage();
            if (output == QLatin1String("bitmap file")) {
                const QString path = dir.filePath(QStringLiteral("page.png"));
                return collection.exportBitmap(path, QStringLiteral("PNG"), true, false) ? QImage(path) : QImage();
            }
            if (output == QLatin1String("SVG file")) {
                const QString path = dir.filePath(QStringLiteral("page.svg"));
                if (!collection.exportSvg(path))
                    return QImage();
                return SelectionFixture::svgPicture(path);
            }
            // The plain bitmap is opaque and uncropped; the other row that gets here is
            // transparent and cropped, so the two flags are opposites.
            const bool opaque = output == QLatin1String("bitmap");
            std::unique_ptr<QImage> image(collection.renderSelectedImage(144, opaque, !opaque));
            return image ? *image : QImage();
        };
        const QImage plainScreen = collection.grab().toImage();
        const QImage plain = take();
        // Two null images compare equal, so without this check an output that failed both times
        // would pass.
        QVERIFY(!plain.isNull());

        SelectionFixture::showScreenMarks(*page);
        // Clears the flag after the marks are set up, so that the checks at the end see only what
        // the output itself does to the page.
        page->setModified(false);
        QSignalSpy changes(page.get(), &UvoGraphicBase::stateChanged);
        const QImage screen = collection.grab().toImage();
        // Shows that the marks are visible on the screen; otherwise the next comparison would
        // prove nothing.
        QVERIFY(screen != plainScreen);
        QCOMPARE(take(), plain);
        // The screen and the page keep their selection and marks.
        QVERIFY(SelectionFixture::screenMarksKept(*page));
        QCOMPARE(collection.grab().toImage(), screen);
        QVERIFY(!page->isModified());
        QCOMPARE(changes.count(), 0);
    }

    // A selected label whose point an output drawing finds gone is hidden
    // and left unselected, as the screen would leave it: nothing unseen
    // stays selected for a Delete.
    void outputLeavesAHiddenLabelUnselected()
    {
        LabelledPage labelled;
        auto &page = labelled.page;
        UvoAnnotation *label = labelled.label;
        QVERIFY(label);
        label->selected = true;
        // A straight line has no vertex, so the point the label is attached to is gone. The page
        // is not drawn on the screen in between: it is the output drawing that discovers this.
        page->functions[0].options.equationText = QStringLiteral("y=2x");
        page->SetAllChange(true);
        std::unique_ptr<QImage> image(labelled.collection.renderSelectedImage(96, true, false));
        QVERIFY(image);
        QVERIFY(label->hidden);
        QVERIFY(!label->selected);
    }
};

UVO_TEST_MAIN(TstCollection)
#include "tst_collection.moc"
