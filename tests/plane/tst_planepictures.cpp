// Renders planes of every scale kind and grid form to PNG files under the
// build folder's picture directory, for inspection by eye. Each picture is
// also checked to hold drawing.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <functional>

#include "common/uvotest.h"
#include "plane/uvoplane5.h"
#include "planefixture.h"

namespace {

} // namespace

// A row of render_data pairs a function that edits the options with an image size, and QtTest runs
// render once per row. Since render starts from fresh default options, a row states just what
// differs from them and nothing carries over to the next picture.
class TestPlanePictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void render_data();
    void render();

private:
    // Set once by initTestCase and then read by render; QtTest uses one object for the whole run,
    // so the value lasts across the rows.
    QDir outputDir;
};

void TestPlanePictures::initTestCase()
{
    outputDir = QDir(QStringLiteral(UVO_TEST_OUTPUT_DIR));
    // mkpath also succeeds when the folder exists, so a repeated run passes. It must come before
    // cd, which fails on a folder that is not there.
    QVERIFY(outputDir.mkpath(QStringLiteral("plane")));
    QVERIFY(outputDir.cd(QStringLiteral("plane")));
}

using Setup = std::function<void(UvoOptionPlane5 &)>;
// Lets the QtTest data table hold a Setup, so it has to stand before the first addColumn<Setup>.
Q_DECLARE_METATYPE(Setup)

void TestPlanePictures::render_data()
{
    // Column names and types must match the QFETCH lines in render.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QSize>("size");

    // The row name becomes the PNG's file name, so it must be unique and usable in a path; a
    // second row of the same name would overwrite the picture.
    QTest::newRow("linear") << Setup([](UvoOptionPlane5 &) {}) << QSize(700, 500);
    QTest::newRow("linear-square") << Setup([](UvoOptionPlane5 &o) { o.setAxesSquare(); }) << QSize(700, 500);
    QTest::newRow("square-widened") << Setup([](UvoOptionPlane5 &o) {
        o.setAxesSquare();
        o.RectBias = true;
    }) << QSize(700, 500);
    QTest::newRow("fixed-measurement") << Setup([](UvoOptionPlane5 &o) {
        o.ScaleRestriction = 2;
        o.xScaleMeasurement = 300;
        o.yScaleMeasurement = 500;
    }) << QSize(700, 500);
    // Limits that have no logarithm: x starts at 0, and y runs through zero from -1000 to 1000.
    QTest::newRow("log") << Setup([](UvoOptionPlane5 &o) {
        o.x.LogScale = true;
        o.x.Min = QStringLiteral("0");
        o.x.Max = QStringLiteral("10000");
        o.y.LogScale = true;
        o.y.Min = QStringLiteral("-1000");
        o.y.Max = QStringLiteral("1000");
    }) << QSize(700, 500);
    // Both ranges are short and lie far from zero: x covers 10 units starting at 100, y 10 units
    // starting at 50.
    QTest::newRow("broken") << Setup([](UvoOptionPlane5 &o) {
        o.x.Min = QStringLiteral("100");
        o.x.Max = QStringLiteral("110");
        o.y.Min = QStringLiteral("50");
        o.y.Max = QStringLiteral("60");
        o.x.BreakType = 0;
    }) << QSize(700, 500);
    // The row above mirrored below zero, with BreakType left at its default.
    QTest::newRow("broken-negative") << Setup([](UvoOptionPlane5 &o) {
        o.x.Min = QStringLiteral("-110");
        o.x.Max = QStringLiteral("-100");
        o.y.Min = QStringLiteral("-60");
        o.y.Max = QStringLiteral("-50");
    }) << QSize(700, 500);
    // x gives its own steps, so the automatic ones are off: 24 with a major step of 4 makes 6
    // intervals of 4 minor steps.
    QTest::newRow("time") << Setup([](UvoOptionPlane5 &o) {
        o.x.Min = QStringLiteral("0");
        o.x.Max = QStringLiteral("24");
        o.x.AutoMajor = o.x.AutoMinor = false;
        o.x.Major = QStringLiteral("4");
        o.x.Minor = QStringLiteral("1");
        o.x.ShowAsTime = true;
        o.x.Use24HourTime = true;
        o.x.NotateEnd = QStringLiteral("time");
        o.y.Min = QStringLiteral("0");
        o.y.Max = QStringLiteral("30");
    }) << QSize(700, 500);
    QTest::newRow("category") << Setup([](UvoOptionPlane5 &o) {
        o.x.labels = QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
        o.x.NotateEnd = QStringLiteral("month");
        o.x.NotateMid = QStringLiteral("Rainfall by month");
        o.y.Min = QStringLiteral("0");
        o.y.Max = QStringLiteral("120");
        o.y.NotateMid = QStringLiteral("millimetres");
    }) << QSize(700, 500);
    // Twelve labels share at most 700 pixels, about 58 each, which leaves long words little room
    // side by side.
    QTest::newRow("category-turned") << Setup([](UvoOptionPlane5 &o) {
        o.x.labels = QStringList{"Mathematics", "Chemistry", "Geography", "Literature", "Economics",
                                 "Engineering", "Music", "Architecture", "Philosophy", "Astronomy",
                                 "Biology", "Physics"};
        o.y.labels = QStringList{"low", "middle", "high"};
    }) << QSize(700, 500);
    QTest::newRow("polar-grid") << Setup([](UvoOptionPlane5 &o) {
        o.grid.UsePolarGrid = true;
        o.ScaleRestriction = 1;
    }) << QSize(700, 500);
    QTest::newRow("dotted-grid") << Setup([](UvoOptionPlane5 &o) {
        o.grid.ShowGridDots = true;
    }) << QSize(700, 500);
    QTest::newRow("polar-dots") << Setup([](UvoOptionPlane5 &o) {
        o.grid.ShowGridDots = true;
        o.grid.UsePolarGrid = true;
        o.grid.PolarRays = 12;
        o.ScaleRestriction = 1;
    }) << QSize(700, 500);
    QTest::newRow("degrees") << Setup([](UvoOptionPlane5 &o) {
        o.AngleSystem = 0;
        o.setAxesTrig();
    }) << QSize(700, 500);
    QTest::newRow("radians") << Setup([](UvoOptionPlane5 &o) {
        o.AngleSystem = 1;
        o.setAxesTrig();
    }) << QSize(700, 500);
    QTest::newRow("background-origin-offset") << Setup([](UvoOptionPlane5 &o) {
        o.FillBackground = true;
        o.BackgroundColor = QColor(255, 250, 230);
        o.ShowOriginStyle = 4;
        o.x.NotateMid = QStringLiteral("distance");
        o.y.NotateMid = QStringLiteral("height");
        o.x.TickStyle = 1;
        o.y.TickStyle = 2;
    }) << QSize(700, 500);
    // setDefaults runs first so that it cannot overwrite the two limits set after it.
    QTest::newRow("three-axes") << Setup([](UvoOptionPlane5 &o) {
        o.setDefaults(5, QStringLiteral("Plane"));
        o.x.Max = QStringLiteral("10");
        o.s.Max = QStringLiteral("100");
    }) << QSize(700, 500);
    // The image is twice 700 by 500 in both directions, in step with scaleFactor 2.
    QTest::newRow("drawing-scale-2") << Setup([](UvoOptionPlane5 &o) {
        o.scaleFactor = 2;
        o.x.NotateEndEqn = true;
        o.x.NotateEnd = QStringLiteral("th");
    }) << QSize(1400, 1000);
    QTest::newRow("small") << Setup([](UvoOptionPlane5 &) {}) << QSize(220, 160);
}

void TestPlanePictures::render()
{
    QFETCH(Setup, setup);
    QFETCH(QSize, size);
    UvoOptionPlane5 options = defaultPlaneOptions();
    setup(options);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill, the count of dark pixels below would
    // mean nothing.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved and read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        UvoPlane5 plane;
        UvoLayoutBoxes boxes;
        plane.setOptionsAndLayout(QRect(QPoint(0, 0), size), &options, &painter, &boxes);
        // Drawn after the layout and before the axes, so that a filled background cannot cover
        // them.
        plane.drawBackgroundAndGrid(&painter);
        plane.drawAxes(&painter, false, false);
    }
    const QString file = outputDir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png");
    // Saved ahead of the pixel check, so the picture can be looked at even when that check fails.
    QVERIFY(image.save(file));
    // Something was drawn: dark pixels of the axes.
    int dark = 0;
    // The limit of 100 lies far below white and pale fills: the background colour (255, 250, 230)
    // has a qGray of 248, so a fill alone adds nothing to the count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ++dark;
    QVERIFY(dark > 100);
}

UVO_TEST_MAIN(TestPlanePictures)
#include "tst_planepictures.moc"
