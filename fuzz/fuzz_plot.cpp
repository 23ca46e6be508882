// Arbitrary function texts compiled on a real plane, sampled, searched for
// points of interest, drawn, hit-tested and given table texts: the work a
// page does for a typed function. The first byte picks the plane: square,
// trig in degrees or radians, log axes, polar grid with dots, or a zoomed
// view. Nothing may crash, hang or write past a buffer.
#include "function/uvoalgebrabridge.h"
#include "function/uvoconstantset.h"
#include "function/uvocurvemark.h"
#include "function/uvofunction5.h"
#include "plane/uvoplane5.h"
#include "fuzzcommon.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

namespace {

const QRect PageRect(0, 0, 320, 240);

void choosePlane(UvoOptionPlane5 &options, int choice)
{
    options.setDefaults(0, QStringLiteral("Plane"));
    switch (choice % 6) {
    case 0:
        options.setAxesSquare();
        break;
    case 1:
    case 2:
        options.AngleSystem = choice % 6 == 1 ? 0 : 1;
        options.setAxesTrig();
        break;
    case 3:
        options.x.LogScale = true;
        options.y.LogScale = true;
        break;
    case 4:
        options.grid.UsePolarGrid = true;
        options.grid.ShowGridDots = true;
        break;
    case 5:
        options.x.Min = QStringLiteral("1000000");
        options.x.Max = QStringLiteral("1000000.001");
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startOffscreenApplication(argc, argv);
    UvoAlgebraBridge::instance().setTimeout(1000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Texts up to a little past the longest the compiler takes (3000).
    if (size < 1 || size > UvoFunction5::MaximumCompiledLength + 101)
        return 0;
    static QImage image(PageRect.size(), QImage::Format_ARGB32_Premultiplied);
    static UvoConstantSet constants;

    UvoOptionPlane5 options;
    choosePlane(options, data[0]);
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
    QPainter painter(&image);
    plane.setOptionsAndLayout(PageRect, &options, &painter, &boxes);
    plane.drawBackgroundAndGrid(&painter);
    plane.drawAxes(&painter, false, false);

    UvoFunction5 f(&plane);
    f.options.constants = &constants;
    f.options.showFirstDerivative = data[0] & 8;
    f.options.showSecondDerivative = data[0] & 16;
    f.options.plotAsPoints = data[0] & 32;
    f.options.equationText = QString::fromUtf8(reinterpret_cast<const char *>(data + 1),
                                               qsizetype(size - 1));
    f.compile();
    f.replot(0);
    QVector<UvoCurveMark> marks;
    f.draw(&painter, &marks, 255, f.options.pen.widthPoints(), 1.0, false);
    for (const UvoCurveMark &m : std::as_const(marks))
        m.draw(&painter, 1.0);

    UvoPoint world, screen;
    int section = 0;
    double parameter = 0.0;
    for (const QPointF mouse : {QPointF(160, 120), QPointF(0, 0), QPointF(319, 239)})
        f.hitTest(mouse, &world, &screen, &section, &parameter);
    f.yAt(1.5);
    QVector<UvoPointOfInterest> near;
    f.pointsOfInterestNear(160, 120, &near, 0);
    f.tableStartText();
    f.tableStepText();
    f.tableRowCount();
    return 0;
}
