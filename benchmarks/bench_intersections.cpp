// The crossing search of a page: the ten typical functions of a page frame,
// repeated with shifted constants to 100, each sampled once on a default
// 1000 by 700 plane; one iteration searches every pair for its crossings.
// The time of 100 functions over that of 10 shows how the search grows: a
// search that compared every segment of every pair would grow with the
// square of the functions, one that follows the segments that can meet
// grows with the crossings.
#include <QImage>
#include <QPainter>

#include "benchcommon.h"
#include "document/pagefunctions.h"
#include "document/pageintersections.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"
#include "plane/uvoplane5.h"

namespace {

const QStringList typical = {"y=x^2-3", "y=sin(x)", "y=1/(x-2)", "y=sqrt(x+4)", "y=2^x",
                             "y=abs(x)-1", "y=x^3/10-x", "y=cos(2x)+1", "y=ln(x)", "y=-x/2+3"};

struct Page
{
    explicit Page(int count) : image(PageRect.size(), QImage::Format_ARGB32_Premultiplied)
    {
        options.setDefaults(0, QStringLiteral("Plane"));
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            plane.setOptionsAndLayout(PageRect, &options, &painter, &boxes);
        }
        for (int i = 0; i < count; ++i) {
            const int copy = i / typical.size();
            QString text = typical.at(i % typical.size());
            if (copy > 0)
                text += QStringLiteral("+%1").arg(0.37 * copy);
            UvoFunction5 f(&plane);
            f.options.constants = &constants;
            f.options.equationText = text;
            f.compile();
            f.replot(0);
            functions.append(f);
        }
    }
    UvoPageFunctions view()
    {
        UvoPageFunctions v;
        v.functions = &functions;
        v.plane = &plane;
        return v;
    }
    UvoOptionPlane5 options;
    QImage image;
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
    UvoConstantSet constants;
    QVector<UvoFunction5> functions;
};

void findIntersections(benchmark::State &state)
{
    Page page(int(state.range(0)));
    const UvoPageFunctions view = page.view();
    QVector<UvoPointOfInterest> crossings;
    for (auto _ : state) {
        UvoIntersectionSearch(view, &crossings).findIntersections();
        benchmark::DoNotOptimize(crossings.data());
    }
    state.counters["crossings"] = double(crossings.size());
}
BENCHMARK(findIntersections)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

UVO_BENCHMARK_MAIN()
