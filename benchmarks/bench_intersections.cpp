// The crossing search of a page, its functions sampled once on a default
// 1000 by 700 plane; one iteration searches every pair for its crossings.
//  - findIntersections: the ten typical functions of a page frame, repeated
//    with shifted constants to 100.
//  - findIntersectionsStacked: level waves that never meet and one line
//    through them all.
// The time of 100 functions over that of 10 shows how the search grows: a
// search that compared every segment of every pair would grow with the
// square of the functions, one that follows the segments that can meet
// grows with the crossings.
#include <QImage>
#include <QPainter>

#include "benchcommon.h"

#include <cmath>

#include "document/pagefunctions.h"
#include "document/pageintersections.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"
#include "plane/uvoplane5.h"

namespace {

const QStringList typical = {"y=x^2-3", "y=sin(x)", "y=1/(x-2)", "y=sqrt(x+4)", "y=2^x",
                             "y=abs(x)-1", "y=x^3/10-x", "y=cos(2x)+1", "y=ln(x)", "y=-x/2+3"};

// The ten typical texts, repeated with shifted constants.
QStringList typicalTexts(int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        const int copy = i / typical.size();
        QString text = typical.at(i % typical.size());
        if (copy > 0)
            text += QStringLiteral("+%1").arg(0.37 * copy);
        texts << text;
    }
    return texts;
}

// Level waves one above the other, none meeting another, and one line
// through all of them: as many crossings as waves.
QStringList stackedTexts(int count)
{
    QStringList texts{QStringLiteral("y=x")};
    for (int i = 1; i < count; ++i) {
        const double c = -9.5 + 19.0 * i / count;
        texts << QStringLiteral("y=0.01sin(x)%1%2").arg(c < 0 ? QStringLiteral("-") : QStringLiteral("+")).arg(std::fabs(c));
    }
    return texts;
}

struct Page
{
    explicit Page(const QStringList &texts) : image(PageRect.size(), QImage::Format_ARGB32_Premultiplied)
    {
        options.setDefaults(0, QStringLiteral("Plane"));
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            plane.setOptionsAndLayout(PageRect, &options, &painter, &boxes);
        }
        for (const QString &text : texts) {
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

void search(benchmark::State &state, const QStringList &texts)
{
    Page page(texts);
    const UvoPageFunctions view = page.view();
    QVector<UvoPointOfInterest> crossings;
    for (auto _ : state) {
        UvoIntersectionSearch(view, &crossings).findIntersections();
        benchmark::DoNotOptimize(crossings.data());
    }
    state.counters["crossings"] = double(crossings.size());
}
// The typical page: with 100 functions the page's 200 crossings are found
// long before the last pair, and the search stops there.
void findIntersections(benchmark::State &state)
{
    search(state, typicalTexts(int(state.range(0))));
}
BENCHMARK(findIntersections)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Curves that mostly do not meet: every pair is looked at, and the cost
// should follow the crossings, not the pairs.
void findIntersectionsStacked(benchmark::State &state)
{
    search(state, stackedTexts(int(state.range(0))));
}
BENCHMARK(findIntersectionsStacked)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

UVO_BENCHMARK_MAIN()
