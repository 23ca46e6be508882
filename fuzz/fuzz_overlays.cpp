// Arbitrary bytes to the readers of the overlay records, current and raw
// layouts, and to the point-of-interest text reader: a corrupt document
// must never crash, hang or ask for a huge allocation. Choices 16 and 17
// take the bytes as a function text and two bounds, one a line, and work
// out the exact integral against the x axis or the y axis on a plane in
// degrees or radians: no crash, no hang, every integral within its budget
// (a run over 2 s aborts).
#include "foundation/programstate.h"
#include "foundation/undefinedvalues.h"
#include "foundation/valuetext.h"
#include "function/uvoalgebrabridge.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"
#include "fuzzcommon.h"
#include "overlays/exactintegral.h"
#include "overlays/integralmethods.h"
#include "plane/uvoplane5.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvooptionpoi.h"
#include "overlays/uvotableofvalueslist.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

namespace {

template <typename Read>
void readFrom(const QByteArray &bytes, Read read)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    read(in);
}

// With UVO_FUZZ_SEEDS set to a folder, one written record of each list
// (with one item) goes there first, so a run starts from real layouts.
void writeSeeds(const QString &folder)
{
    const auto seed = [&](const QString &name, char choice, auto write) {
        QByteArray bytes(1, choice);
        QDataStream out(&bytes, QIODevice::Append);
        out.setVersion(QDataStream::Qt_4_8);
        write(out);
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    seed(QStringLiteral("tangents"), 0, [](QDataStream &out) {
        UvoDerivativeList l;
        l.append(new UvoTangentLine);
        out << l;
    });
    seed(QStringLiteral("integrals"), 3, [](QDataStream &out) {
        UvoIntegralList l;
        l.append(new UvoIntegralFunction);
        out << l;
    });
    seed(QStringLiteral("points"), 6, [](QDataStream &out) {
        UvoMarkedPointList l;
        l.append(new UvoMarkedPoint);
        out << l;
    });
    seed(QStringLiteral("tables"), 8, [](QDataStream &out) {
        UvoTableOfValuesList l;
        l.append(new UvoTableOfValues);
        out << l;
    });
    seed(QStringLiteral("poi"), 12, [](QDataStream &out) {
        UvoPointOfInterest p;
        p.type = 14;
        out.writeRawData(poiToText(p).toUtf8().constData(), int(poiToText(p).toUtf8().size()));
    });
}

// A compiled function read as the integral reads it.
class FunctionSampler : public UvoIntegralSampler
{
public:
    explicit FunctionSampler(const UvoFunction5 &f) : m_f(f) {}
    double f(double x) const override { return m_f.evaluate(x, UvoNoValue).y; }
    double g(double) const override { return 0.0; }
    bool hasSecondFunction() const override { return false; }
    QPointF toScreen(double x, double y) const override { return QPointF(x, y); }
    double evaluationCost() const override
    {
        return 8.0 + (m_f.currentCode ? m_f.currentCode->size() : 0);
    }

private:
    const UvoFunction5 &m_f;
};

void exactIntegral(const QByteArray &bytes, int choice)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 3 || lines[0].size() > UvoFunction5::MaximumCompiledLength + 100)
        return;
    static QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
    static UvoConstantSet constants;
    UvoOptionPlane5 options;
    options.setDefaults(0, QStringLiteral("Plane"));
    options.AngleSystem = (choice / 2) % 2;
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
    QPainter painter(&image);
    plane.setOptionsAndLayout(QRect(0, 0, 320, 240), &options, &painter, &boxes);
    UvoFunction5 f(&plane);
    f.options.constants = &constants;
    f.options.equationText = QString::fromUtf8(lines[0]);
    f.compile();
    if (!f.compiled || !f.currentCode)
        return;
    const double a = valueTextToDouble(QString::fromUtf8(lines[1]), &constants);
    const double b = valueTextToDouble(QString::fromUtf8(lines[2]), &constants);
    FunctionSampler sampler(f);
    QElapsedTimer timer;
    timer.start();
    const UvoExactFigures r = computeExactFigures(sampler, choice % 2 == 1, a, b);
    if (timer.elapsed() > 2000)
        abort();
    if (r.exists && !(r.area >= 0.0))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startOffscreenApplication(argc, argv);
    UvoAlgebraBridge::instance().setTimeout(1000);
    const QString seeds = qEnvironmentVariable("UVO_FUZZ_SEEDS");
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int choice = data[0] % 18;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    switch (choice) {
    case 0: readFrom(bytes, [](QDataStream &s) { UvoDerivativeList l; s >> l; }); break;
    case 1: readFrom(bytes, [](QDataStream &s) { UvoDerivativeList l; l.readLegacy(s); }); break;
    case 2: readFrom(bytes, [](QDataStream &s) { UvoDerivativeList l; l.readOldest(s); }); break;
    case 3: readFrom(bytes, [](QDataStream &s) { UvoIntegralList l; s >> l; }); break;
    case 4: readFrom(bytes, [](QDataStream &s) { UvoIntegralList l; l.readLegacy(s); }); break;
    case 5: readFrom(bytes, [](QDataStream &s) { UvoIntegralList l; l.readOldest(s); }); break;
    case 6: readFrom(bytes, [](QDataStream &s) { UvoMarkedPointList l; s >> l; }); break;
    case 7: readFrom(bytes, [](QDataStream &s) { UvoMarkedPointList l; l.readLegacy(s); }); break;
    case 8: readFrom(bytes, [](QDataStream &s) { UvoTableOfValuesList l; s >> l; }); break;
    case 9: readFrom(bytes, [](QDataStream &s) { UvoTableOfValuesList l; l.readLegacy(s); }); break;
    case 10: readFrom(bytes, [](QDataStream &s) { UvoOptionIntegral o; s >> o; o.readLegacy(s); }); break;
    case 11: readFrom(bytes, [](QDataStream &s) { UvoOptionPOI o; s >> o; o.readLegacy(s); o.readOldest(s); }); break;
    case 16:
    case 17: exactIntegral(bytes, choice + (data[0] / 18) * 18); break;
    default: {
        // A stored point of interest, labelled in every angle system.
        UvoPointOfInterest p;
        if (poiFromText(p, QString::fromUtf8(bytes))) {
            const UvoOptionPOI decimals;
            for (int system = 0; system < 3; ++system)
                poiLabelText(p, decimals, system, choice % 2 == 0);
        }
        break;
    }
    }
    return 0;
}
