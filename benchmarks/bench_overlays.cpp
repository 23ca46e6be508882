// Overlays on a 1000 by 700 plane: recalculating ten integrals (the exact
// method with nothing changed, the exact method with its bounds moved at
// every step as a drag moves them, and Simpson's rule with 100 strips); the
// hardest exact integrals of the closed-form table one by one; a slider step
// with ten exact integrals of functions that use the slider, and with ten
// exact integrals of 3000-character functions that cannot settle, whose
// slider is not used and is used; redrawing a 13-row table of values
// that has been drawn before (its typeset cells are kept); and ten tangents
// whose touch points move at every step, as a slider moves them.
#include <QImage>
#include <QPainter>
#include <QVector>

#include <cmath>

#include "benchcommon.h"
#include "document/base/uvooptionderivative.h"
#include "document/base/uvooptionmarkedpoint.h"
#include "document/base/uvooptiontableofvalues.h"
#include "document/base/uvooverlaypage.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvooptionpoi.h"
#include "overlays/uvotableofvalueslist.h"
#include "plane/uvoplane5.h"

namespace {

// A default plane laid out on an image with functions compiled on it, seen
// through the page interface.
class Page : public UvoOverlayPage
{
public:
    Page() : image(PageRect.size(), QImage::Format_ARGB32_Premultiplied)
    {
        options.setDefaults(0, QStringLiteral("Plane"));
        image.fill(Qt::white);
        QPainter painter(&image);
        view.setOptionsAndLayout(PageRect, &options, &painter, &boxes);
    }
    int add(const QString &text)
    {
        UvoFunction5 f(&view);
        f.options.constants = &set;
        f.options.equationText = text;
        f.compile();
        functions.append(f);
        return int(functions.size()) - 1;
    }

    int functionCount() const override { return int(functions.size()); }
    UvoFunction5 *functionAt(int i) override
    {
        return i >= 0 && i < functions.size() ? &functions[i] : nullptr;
    }
    QVector<UvoFunction5> *functionList() override { return &functions; }
    UvoPlane5 *pagePlane() override { return &view; }
    UvoPlaneMapping *planeMapping() override { return &view; }
    UvoConstantSet *pageConstants() override { return &set; }
    UvoOptionDerivative *derivativeDefaults() override { return &derivative; }
    UvoOptionIntegral *integralDefaults() override { return &integral; }
    UvoOptionMarkedPoint *markedPointDefaults() override { return &marked; }
    UvoOptionTableOfValues *tableDefaults() override { return &table; }
    UvoOptionPOI *poiDecimals() override { return &poi; }
    bool findExactValues() const override { return false; }
    int areaDecimals() const override { return 4; }
    UvoDerivativeList *derivativeList() override { return &tangents; }
    UvoIntegralList *integralList() override { return &integrals; }
    UvoMarkedPointList *markedPointList() override { return &points; }
    UvoTableOfValuesList *tableList() override { return &tables; }
    UvoAnnotationList *annotationList() override { return nullptr; }
    UvoOptionsAnnotation *defaultAnnotationOptions() override { return nullptr; }
    int selectedTangentIndex() const override { return -1; }
    int selectedIntegralIndex() const override { return -1; }
    int selectedMarkedPointIndex() const override { return -1; }
    int selectedTableIndex() const override { return -1; }
    double viewZoom() const override { return 1.0; }
    double outputScale() const override { return 1.0; }
    UvoUndoStack *pageUndoStack() override { return nullptr; }
    void setAllChange() override {}
    void requestRepaint() override {}

    UvoOptionPlane5 options;
    QImage image;
    UvoPlane5 view;
    UvoLayoutBoxes boxes;
    UvoConstantSet set;
    QVector<UvoFunction5> functions;
    UvoOptionDerivative derivative;
    UvoOptionIntegral integral;
    UvoOptionMarkedPoint marked;
    UvoOptionTableOfValues table;
    UvoOptionPOI poi;
    UvoDerivativeList tangents;
    UvoIntegralList integrals;
    UvoMarkedPointList points;
    UvoTableOfValuesList tables;
};

// Ten integrals of a curve over a quarter to a half of the plot's width;
// with boundsMoving the upper bounds move at every step, so that nothing
// worked out before can be used again.
void recalculateIntegrals(benchmark::State &state, int method, bool boundsMoving = false)
{
    Page page;
    const int f = page.add(QStringLiteral("y=sin(x)+x/2"));
    for (int i = 0; i < 10; ++i) {
        auto *integral = new UvoIntegralFunction(page.integral);
        integral->functionIndex = f;
        integral->fromText = QString::number(-3 - i * 0.2);
        integral->toText = QString::number(3 + i * 0.3);
        integral->renderType = method;
        integral->divisions = QStringLiteral("100");
        page.integrals.append(integral);
    }
    int step = 0;
    for (auto _ : state) {
        if (boundsMoving) {
            ++step;
            for (int i = 0; i < 10; ++i)
                page.integrals.integral(i)->toText = QString::number(3 + i * 0.3 + (step % 100) * 0.01);
        }
        page.integrals.recalculateAll(&page, page.constants());
        benchmark::DoNotOptimize(page.integrals.integral(9)->integralValue);
    }
}

void BM_TenExactIntegrals(benchmark::State &state)
{
    recalculateIntegrals(state, 0);
}
BENCHMARK(BM_TenExactIntegrals)->Unit(benchmark::kMicrosecond);

// The figures worked out anew at every step.
void BM_TenExactIntegralsBoundsMoving(benchmark::State &state)
{
    recalculateIntegrals(state, 0, true);
}
BENCHMARK(BM_TenExactIntegralsBoundsMoving)->Unit(benchmark::kMicrosecond);

void BM_TenSimpsonIntegrals100Strips(benchmark::State &state)
{
    recalculateIntegrals(state, 2);
}
BENCHMARK(BM_TenSimpsonIntegrals100Strips)->Unit(benchmark::kMicrosecond);

// The hardest integrals of the closed-form table, one at a time, worked
// out anew at every step (goal each under 50 ms).
void BM_HardExactIntegral(benchmark::State &state)
{
    struct Case
    {
        const char *function, *from, *to;
        int angle;
    };
    static const Case cases[] = {
        {"y=sin(37.3x)", "0", "4826.0596", 0},     // a thousand roots, degrees
        {"y=sin(x)", "0", "1000", 1},               // 318 roots, radians
        {"y=1/abs(x)^0.9", "-1", "2", 1},          // a singularity inside
        {"y=(x-1)^(-0.6)", "0", "3", 1},           // the same with a sign change
        {"y=x^(-0.9)", "0", "1", 1},               // where the evaluator gives up
        {"y=1/sqrt(1-x^2)", "-1", "1", 1},         // at both bounds
        {"y=1/abs(x+2.5)^1.5", "-3.5", "-1.5", 1}, // no integral
        {"y=e^(-x^2)", "-10000", "10000", 0},      // a narrow peak between the first nodes
        {"y=1/(abs(x+1.458)^0.42)+1/(abs(x-1.33)^0.42)", "-3", "3", 0}, // two singularities
        {"y=10^(x^2)", "0", "20", 0},              // overflow: "Undefined"
    };
    const Case &c = cases[state.range(0)];
    Page page;
    page.view.options.AngleSystem = c.angle;
    const int f = page.add(QString::fromLatin1(c.function));
    auto *integral = new UvoIntegralFunction(page.integral);
    integral->functionIndex = f;
    integral->fromText = QString::fromLatin1(c.from);
    integral->toText = QString::fromLatin1(c.to);
    page.integrals.append(integral);
    int step = 0;
    for (auto _ : state) {
        // A bound a hair away at every step, so that nothing is kept.
        integral->toText = QString::number(QByteArray(c.to).toDouble() + (++step % 2) * 1e-9, 'g', 17);
        integral->recalculate(&page, page.constants());
        benchmark::DoNotOptimize(integral->integralValue);
    }
    state.SetLabel(c.function);
}
BENCHMARK(BM_HardExactIntegral)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// One slider step: a moves, and ten exact integrals of functions of a are
// worked out again (goal under 16.7 ms).
void BM_SliderStepTenExactIntegrals(benchmark::State &state)
{
    Page page;
    for (int i = 0; i < 10; ++i) {
        const int f = page.add(QStringLiteral("y=a*sin(x)+x^2/%1").arg(i + 2));
        auto *integral = new UvoIntegralFunction(page.integral);
        integral->functionIndex = f;
        integral->fromText = QString::number(-3 - i * 0.2);
        integral->toText = QString::number(3 + i * 0.3);
        page.integrals.append(integral);
    }
    int step = 0;
    for (auto _ : state) {
        page.set.constant(0)->value = 1 + (++step % 100) * 0.01;
        page.integrals.recalculateAll(&page, page.constants());
        benchmark::DoNotOptimize(page.integrals.integral(9)->integralValue);
    }
}
BENCHMARK(BM_SliderStepTenExactIntegrals)->Unit(benchmark::kMillisecond);

// Ten exact integrals of functions of about 3000 characters that cannot
// settle (sin(1/x) from 0), each of which runs out of its budget: one step
// of the slider b, which the functions do not use (nothing is worked out
// again), and of a, which they use (all ten are; goal under 1 s).
void sliderStepLongFunctions(benchmark::State &state, bool used)
{
    Page page;
    QString text = QStringLiteral("y=sin(a/x)");
    while (text.size() < 2980)
        text += QStringLiteral("+sin(a/x)");
    for (int i = 0; i < 10; ++i) {
        const int f = page.add(text);
        auto *integral = new UvoIntegralFunction(page.integral);
        integral->functionIndex = f;
        integral->fromText = QStringLiteral("0");
        integral->toText = QString::number(1 + i * 0.1);
        page.integrals.append(integral);
    }
    page.integrals.recalculateAll(&page, page.constants());
    int step = 0;
    for (auto _ : state) {
        page.set.constant(used ? 0 : 1)->value = 1 + (++step % 100) * 0.01;
        page.integrals.recalculateAll(&page, page.constants());
        benchmark::DoNotOptimize(page.integrals.integral(9)->integralValue);
    }
    state.SetLabel(QByteArray::number(text.size()).toStdString() + " characters, "
                   + (std::isnan(page.integrals.integral(0)->integralValue) ? "Undefined" : "settled"));
}
void BM_SliderStepTenLongUnsettledUnused(benchmark::State &state)
{
    sliderStepLongFunctions(state, false);
}
BENCHMARK(BM_SliderStepTenLongUnsettledUnused)->Unit(benchmark::kMillisecond);
void BM_SliderStepTenLongUnsettledUsed(benchmark::State &state)
{
    sliderStepLongFunctions(state, true);
}
BENCHMARK(BM_SliderStepTenLongUnsettledUsed)->Unit(benchmark::kMillisecond)->Iterations(3);

// A table of 13 rows of sin(x) from 0 by the step typed, on the page.
UvoTableOfValues *addTable13Rows(Page &page, const QString &increment)
{
    const int f = page.add(QStringLiteral("y=sin(x)"));
    auto *t = new UvoTableOfValues(page.table);
    t->functionIndex = f;
    t->automatic = false;
    t->start = QStringLiteral("0");
    t->increment = increment;
    t->count = 13;
    page.tables.append(t);
    return t;
}

// A vertical grid table of 13 rows redrawn after its first draw.
void BM_RedrawTable13Rows(benchmark::State &state)
{
    Page page;
    UvoTableOfValues *t = addTable13Rows(page, QStringLiteral("pi/6"));
    t->options.style = 3;
    t->anchor = QPoint(100, 40);
    t->recalculate(&page, page.constants());
    QPainter painter(&page.image);
    t->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
    for (auto _ : state) {
        t->draw(&painter, page.plane(), page.constants(), 1.0, false, false);
        benchmark::DoNotOptimize(t->screenRect);
    }
}
BENCHMARK(BM_RedrawTable13Rows)->Unit(benchmark::kMicrosecond);

// A table of 13 rows worked out again: each row's input is read from its
// value text and the step added to it, exactly (pi/6) or in decimals (0.25).
void BM_RecalculateTable13Rows(benchmark::State &state)
{
    Page page;
    UvoTableOfValues *t = addTable13Rows(page, state.range(0) == 0 ? QStringLiteral("pi/6") : QStringLiteral("0.25"));
    for (auto _ : state) {
        t->recalculate(&page, page.constants());
        benchmark::DoNotOptimize(t->secondColumn);
    }
}
BENCHMARK(BM_RecalculateTable13Rows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

UVO_BENCHMARK_MAIN()

// Ten tangents on ten typical functions, smooth, steep, near a pole, at a
// corner and at a vertical tangent, their touch points moved at every step
// (goal under 1 ms: a slider step of 16.7 ms has room for them).
void BM_TenTangentsMoving(benchmark::State &state)
{
    Page page;
    const char *texts[] = {"y=x^2",      "y=sin(x)", "y=e^x",   "y=ln(x)",    "y=x^3-2x",
                           "y=tan(x)",   "y=sqrt(x)", "y=1/x", "y=abs(x-1)", "y=x^(1/3)"};
    for (int i = 0; i < 10; ++i) {
        auto *line = new UvoTangentLine(page.derivative);
        line->functionIndex = page.add(QString::fromLatin1(texts[i]));
        page.tangents.append(line);
    }
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < 10; ++i)
            page.tangents.line(i)->xText = QString::number(0.5 + i * 0.05 + (step % 100) * 0.01);
        page.tangents.recalculateAll(&page, page.constants());
        benchmark::DoNotOptimize(page.tangents.line(9)->slope);
    }
}
BENCHMARK(BM_TenTangentsMoving)->Unit(benchmark::kMicrosecond);
