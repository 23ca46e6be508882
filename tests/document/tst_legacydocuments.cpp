// Documents of the two older single-page layouts, from hand-made fixtures
// in tests/data (written by legacydocuments.h; run with UVO_WRITE_FIXTURES
// set to write them again): one page, selected, its options, functions and
// annotation style; truncated copies load nothing and crash nothing.
#include "common/uvotest.h"

#include <QFile>
#include <QSettings>

#include "document/legacydocuments.h"
#include "documentfixture.h"
#include "foundation/programstate.h"

namespace {

// The directory macro has to be a string literal, because it is joined to the slash at compile
// time.
QString fixturePath(const char *name)
{
    return QStringLiteral(UVO_TEST_DATA_DIR "/") + QLatin1String(name);
}

// Gives an empty array when the file cannot be opened, so a missing fixture fails the byte
// comparison instead of stopping the program.
QByteArray fixture(const char *name)
{
    QFile file(fixturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// These lists serve both for writing the fixtures and for the expected bytes. After changing one,
// the files have to be written again or fixturesAreTheLayouts fails.
const QList<QByteArray> FuncGraph4Functions{"y=x^2-2", "y=sin(x)"};
const QList<QByteArray> GraphData3Functions{"y=2x+1", "y=3-x"};

} // namespace

// Loads each body with readCollection into a fresh OwnedCollection and checks the page that comes
// out. The file version and the tagged-form flag are globals that the reader sets, so they outlive
// a test and are checked after the load.
class TstLegacyDocuments : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so fixtures written here are read back and compared in the
    // same run. The application name gives the test its own settings, which init then clears.
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tst_legacydocuments"));
        if (qEnvironmentVariableIsSet("UVO_WRITE_FIXTURES")) {
            for (auto [name, bytes] : {std::pair{"funcgraph4.uvogbody", legacy::funcGraph4(FuncGraph4Functions)},
                                       std::pair{"graphdata3.uvogbody", legacy::graphData3(GraphData3Functions)}}) {
                QFile file(fixturePath(name));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(bytes);
            }
        }
    }
    // Runs before each test and each data row, so no stored setting can stand in for a default the
    // page should have.
    void init() { QSettings().clear(); }

    void fixturesAreTheLayouts()
    {
        QCOMPARE(fixture("funcgraph4.uvogbody"), legacy::funcGraph4(FuncGraph4Functions));
        QCOMPARE(fixture("graphdata3.uvogbody"), legacy::graphData3(GraphData3Functions));
    }

    void funcGraph4Page()
    {
        OwnedCollection c;
        // Preset to another version, so the 4 checked below can only come from the reader.
        documentFileVersion = 5;
        readCollection(fixture("funcgraph4.uvogbody"), c.collection);
        QCOMPARE(c.collection.count(), 1);
        QCOMPARE(c.collection.selected, 0);
        QCOMPARE(documentFileVersion, 4);
        QVERIFY(!documentTaggedForm);
        UvoGraphWidget *p = c.page(0);
        QVERIFY(p->showAllDerivatives);
        QCOMPARE(p->functions.size(), 2);
        QCOMPARE(p->functions[1].options.equationText, QStringLiteral("y=sin(x)"));
        // The function must point at the plane of the page that holds it. The cast brings both
        // sides to the same pointer type, which QCOMPARE needs.
        QCOMPARE(p->functions[0].plane, static_cast<UvoPlaneMapping *>(&p->plane));
        const UvoOptionGraph4 &o = p->options;
        QCOMPARE(o.FRDivisions, 150);
        QVERIFY(!o.FROnly);
        QVERIFY(o.FRAgree);
        QVERIFY(!o.FRSolid);
        QVERIFY(!o.JoinDomainJumps);
        QVERIFY(o.findExactValues);  // not in this layout: the default stays
        QCOMPARE(o.DPArea, 3);
        QCOMPARE(o.derivativeOptions.Style, 1);
        QCOMPARE(o.integralOptions.renderType, 3);
        QCOMPARE(o.markedPointOptions.size, 8);
        QVERIFY(o.markedPointOptions.showConstruction);
        QCOMPARE(o.tableOptions.decimalPlaces, 4);
        QCOMPARE(o.tableOptions.marginTop, 3);
        QCOMPARE(o.poiDecimals.DPyInt, 5);
        QCOMPARE(o.planeOptions.x.Max, QStringLiteral("7"));
        // Read from the plane and not from the page's options: the loaded limits have to reach
        // both.
        QCOMPARE(p->plane.options.y.Min, QStringLiteral("-3"));
        QVERIFY(p->contentChanged);
    }

    void graphData3Page()
    {
        OwnedCollection c;
        readCollection(fixture("graphdata3.uvogbody"), c.collection);
        QCOMPARE(c.collection.count(), 1);
        QCOMPARE(c.collection.selected, 0);
        QCOMPARE(documentFileVersion, 3);
        QVERIFY(!documentTaggedForm);
        UvoGraphWidget *p = c.page(0);
        // Ten slots in the layout; only the used ones become functions.
        QCOMPARE(p->functions.size(), 2);
        QCOMPARE(p->functions[0].options.equationText, QStringLiteral("y=2x+1"));
        QCOMPARE(p->options.FRDivisions, 250);
        QCOMPARE(p->options.DPArea, 5);
        QVERIFY(!p->options.RightClickOnAxes);
        QCOMPARE(p->options.poiDecimals.DPVAsym, 2);
        QCOMPARE(p->options.planeOptions.x.Max, QStringLiteral("4"));
        // The annotation defaults come from the options record.
        QCOMPARE(p->annotationDefaults.anchorType, 3);
        QCOMPARE(p->annotationDefaults.anchorPen.color(), QColor(0, 160, 0));
        QCOMPARE(p->annotationDefaults.rectPen.color(), QColor(Qt::red));
    }

    void bodyAfterOtherBytesIsFound()
    {
        OwnedCollection c;
        // The length is given because the text contains a zero byte, where the array would
        // otherwise end: 12 letters and spaces plus 3 bytes make 15.
        readCollection(QByteArray("leading junk\0\1\2", 15) + fixture("funcgraph4.uvogbody"), c.collection);
        QCOMPARE(c.collection.count(), 1);
    }

    void truncatedCopiesLoadNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const char *name : {"funcgraph4.uvogbody", "graphdata3.uvogbody"}) {
            const QByteArray whole = fixture(name);
            // In the first fixture the function count occupies bytes 17 to 20, so a cut at 20
            // leaves three of its four bytes. The last cut drops a single byte, and even then no
            // page may be kept.
            for (int cut : {20, int(whole.size()) / 3, int(whole.size()) / 2, int(whole.size()) - 20,
                            int(whole.size()) - 1})
                QTest::addRow("%s cut at %d", name, cut) << whole.left(cut);
        }
    }
    void truncatedCopiesLoadNothing()
    {
        QFETCH(QByteArray, bytes);
        OwnedCollection c;
        readCollection(bytes, c.collection);
        QCOMPARE(c.collection.count(), 0);
        QCOMPARE(c.collection.selected, -1);
    }

    // Every cut of both bodies, for crashes and hangs only.
    void everyCutIsSafe()
    {
        for (const char *name : {"funcgraph4.uvogbody", "graphdata3.uvogbody"}) {
            const QByteArray whole = fixture(name);
            // Starts with empty input. A step of 7 shares no factor with fields of 2, 4 or 8
            // bytes, so the cuts fall at varying places inside them.
            for (int cut = 0; cut < whole.size(); cut += 7) {
                OwnedCollection c;
                readCollection(whole.left(cut), c.collection);
                QVERIFY(c.collection.count() <= 1);
            }
        }
    }

    void hugeFunctionCountAllocatesNothing()
    {
        QByteArray bytes = legacy::funcGraph4(FuncGraph4Functions);
        const int countAt = 1 + 13 + 2 + 1;  // after the tag, the version and ShowAllDeriv
        // Stored low byte first, these four bytes read as 2147483647, the largest signed 32-bit
        // number. It is positive, so a test for negative counts alone would let it through; the
        // reader has to refuse it before making room for that many functions.
        bytes[countAt] = char(0xff);
        bytes[countAt + 1] = char(0xff);
        bytes[countAt + 2] = char(0xff);
        bytes[countAt + 3] = char(0x7f);
        OwnedCollection c;
        readCollection(bytes, c.collection);
        QCOMPARE(c.collection.count(), 0);
    }
};

UVO_TEST_MAIN(TstLegacyDocuments)
#include "tst_legacydocuments.moc"
