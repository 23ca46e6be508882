// The plane options as defaults in the settings file: groups, round trip,
// defaults for missing keys and the limits applied when reading.
#include "common/uvotest.h"

#include <QDataStream>
#include <QSettings>

#include "foundation/recordstream.h"
#include "plane/uvooptionplane5.h"
#include "planefixture.h"

namespace {

// A suffix is joined on without a slash, so PlaneTest-Axes-x is a top-level group beside
// PlaneTest-Axes and not a child of it. That is why roundTrip() can look for the names in
// childGroups().
const QString Prefix = QStringLiteral("PlaneTest-Axes");
// init() clears just the groups named here. A group added to the settings format has to be listed
// too, or its values would pass from one test into the next.
const QStringList Suffixes = {QString(), QStringLiteral("-x"), QStringLiteral("-y"),
                              QStringLiteral("-s"), QStringLiteral("-Grid")};

// The numeric fields that the limits table below reads back.
double field(const UvoOptionPlane5 &p, const QString &suffix, const QString &key)
{
    // The empty suffix and -Grid also end at the x axis; the keys of their rows name fields of p
    // or p.grid, so the choice does not matter there.
    const UvoAxisOptions &a = suffix == QLatin1String("-y") ? p.y
                            : suffix == QLatin1String("-s") ? p.s
                                                            : p.x;
    const QHash<QString, double> values = {
        {QStringLiteral("KeyZoomRatio"), p.KeyZoomRatio},
        {QStringLiteral("xScaleMeasurement"), p.xScaleMeasurement},
        {QStringLiteral("ShowOriginStyle"), p.ShowOriginStyle},
        {QStringLiteral("ShowOriginRadius"), p.ShowOriginRadius},
        {QStringLiteral("AngleSystem"), p.AngleSystem},
        {QStringLiteral("PolarRays"), p.grid.PolarRays},
        {QStringLiteral("MajorDotSize"), p.grid.MajorDotSize},
        {QStringLiteral("ArrowRatio"), a.ArrowRatio},
        {QStringLiteral("AxisPipSize"), a.AxisPipSize},
        {QStringLiteral("ArrowType"), a.ArrowType},
        {QStringLiteral("TickStyle"), a.TickStyle},
        {QStringLiteral("AxisType"), a.AxisType},
        {QStringLiteral("LabelTickLocation"), a.LabelTickLocation},
        {QStringLiteral("ShowTickAtZero"), a.ShowTickAtZero},
    };
    // value() answers 0.0 for an unlisted key, and a row that expects 0.0 would then pass without
    // testing anything. A new key in limits_data() needs an entry above.
    Q_ASSERT(values.contains(key));
    return values.value(key);
}

} // namespace

class TestPlaneOptionsSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a row of limits() finds
    // no key left by the row before it.
    void init();
    void cleanupTestCase() { init(); }
    void roundTrip();
    void missingKeysGiveDefaults();
    void limits_data();
    void limits();
};

void TestPlaneOptionsSettings::init()
{
    QSettings settings;
    for (const QString &suffix : Suffixes)
        settings.remove(Prefix + suffix);
    settings.sync();
}

void TestPlaneOptionsSettings::roundTrip()
{
    UvoOptionPlane5 source = defaultPlaneOptions();
    source.x.NotateEnd = QStringLiteral("t");
    source.x.NotateMidEqn = true;
    source.x.Max = QStringLiteral("2pi");
    source.x.AutoMinor = false;
    source.x.ArrowRatio = 2.5;           // a ratio with a fraction
    source.x.AxisPen.setWidthPoints(1.25);
    source.x.MajorTickPen.setColor(Qt::red);
    source.x.ScaleFont = QFont(QStringLiteral("Arial"), 9);
    source.x.ScaleFont.setBold(true);
    source.y.LabelTickLocation = false;  // written, so it must come back
    source.y.NotateEndFont.setItalic(false);
    source.y.AxisType = 3;
    source.s.ShowAsTime = true;
    source.s.BreakWidth = 12;
    source.grid.PolarRays = 36;
    source.grid.MinorDotColor = QColor(1, 2, 3);
    source.grid.yGridMajorPen.setStyle(Qt::DashLine);
    source.ShowOriginStyle = UvoOptionPlane5::Originx;
    source.ShowOriginPen.setWidthPoints(2.0);
    source.AngleSystem = 2;
    source.yScaleMeasurement = 250.5;
    source.KeyZoomRatio = 1.5;
    source.BackgroundColor = QColor(Qt::yellow);
    source.TriGraph_C = QStringLiteral("Gamma");
    source.writeSettings(Prefix);

    // No sync is needed in between: QSettings objects of one process that refer to the same store
    // see each other's changes at once.
    QSettings settings;
    const QStringList groups = settings.childGroups();
    for (const QString &suffix : Suffixes)
        QVERIFY2(groups.contains(Prefix + suffix), qPrintable(Prefix + suffix));
    QCOMPARE(settings.value(Prefix + QStringLiteral("/KeyZoomRatio")).toDouble(), 1.5);
    QCOMPARE(settings.value(Prefix + QStringLiteral("-x/Max")).toString(), QStringLiteral("2pi"));

    // Reading starts from fresh defaults and not from a copy of source. Some keys keep the present
    // value when they are missing, so a copy would hide a key that was never written.
    UvoOptionPlane5 read = defaultPlaneOptions();
    read.readSettings(Prefix);
    QCOMPARE(read.x.ArrowRatio, 2.5);
    QVERIFY(!read.y.LabelTickLocation);
    QCOMPARE(read.x.ScaleFont.family(), QStringLiteral("Arial"));
    QVERIFY(read.x.ScaleFont.bold());
    QCOMPARE(read.x.AxisPen.widthPoints(), 1.25);
    QCOMPARE(read.x.MajorTickPen.color(), QColor(Qt::red));
    QCOMPARE(read.grid.yGridMajorPen.style(), Qt::DashLine);
    QCOMPARE(read.grid.MinorDotColor, QColor(1, 2, 3));
    QCOMPARE(read.ShowOriginStyle, int(UvoOptionPlane5::Originx));
    QCOMPARE(read.KeyZoomRatio, 1.5);
    QCOMPARE(read.TriGraph_C, QStringLiteral("Gamma"));
    // Everything the settings hold comes back as it was written.
    QCOMPARE(streamed(read), streamed(source));
}

// init() has emptied the store, so readSettings() finds no key. The fields are first set to
// unusual values, which shows for each checked one whether it was kept (Max stays 42) or replaced
// (KeyZoomRatio goes from 4.0 to 1.33).
void TestPlaneOptionsSettings::missingKeysGiveDefaults()
{
    UvoOptionPlane5 p = defaultPlaneOptions();
    p.x.Max = QStringLiteral("42");
    p.x.NotateEnd = QStringLiteral("q");
    p.x.LabelTickLocation = false;
    p.ShowOriginStyle = 3;
    p.KeyZoomRatio = 4.0;
    p.grid.MajorDotSize = 9;
    p.readSettings(Prefix);

    // Keys read with the present value as their default keep it.
    QCOMPARE(p.x.Max, QStringLiteral("42"));
    QCOMPARE(p.x.NotateEnd, QStringLiteral("q"));
    QVERIFY(!p.x.LabelTickLocation);
    // The others take the settings defaults, which differ from the factory
    // defaults in places.
    QCOMPARE(p.ShowOriginStyle, 1);
    QCOMPARE(p.KeyZoomRatio, 1.33);
    QVERIFY(p.x.ShowTickAtZero);
    QCOMPARE(p.x.AxisPen.widthPoints(), 0.5);
    QVERIFY(!p.x.NotateEndFont.italic());
    QCOMPARE(p.grid.MajorDotSize, 3);
    QCOMPARE(p.grid.MinorDotColor, QColor(200, 200, 200));
    QCOMPARE(p.ShowOriginPen.widthPoints(), 0.5);
    QCOMPARE(p.BackgroundColor, QColor(Qt::white));
    QCOMPARE(p.TriGraph_A, QStringLiteral("A"));
}

void TestPlaneOptionsSettings::limits_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("expected");
    QTest::newRow("zoom ratio above") << "" << "KeyZoomRatio" << "50" << 10.0;
    QTest::newRow("zoom ratio below") << "" << "KeyZoomRatio" << "1" << 1.01;
    // Text that is no number ends at the lower limit 1.01, not at the 1.33 that a missing key
    // gives.
    QTest::newRow("zoom ratio unreadable") << "" << "KeyZoomRatio" << "fast" << 1.01;
    // Qt parses "inf" as a number, and plain clamping would turn it into 10. The row demands the
    // lower limit instead.
    QTest::newRow("zoom ratio not finite") << "" << "KeyZoomRatio" << "inf" << 1.01;
    QTest::newRow("scale measurement") << "" << "xScaleMeasurement" << "0" << 1e-12;
    QTest::newRow("origin style") << "" << "ShowOriginStyle" << "9" << 4.0;
    // 1e12 does not fit into a 32-bit int, so the limit has to be applied before the value is
    // narrowed.
    QTest::newRow("origin radius") << "" << "ShowOriginRadius" << "1e12" << 50.0;
    QTest::newRow("angle system") << "" << "AngleSystem" << "-1" << 0.0;
    QTest::newRow("whole arrow ratio") << "-x" << "ArrowRatio" << "3" << 3.0;
    QTest::newRow("arrow ratio with fraction") << "-x" << "ArrowRatio" << "2.75" << 2.75;
    QTest::newRow("arrow ratio above") << "-x" << "ArrowRatio" << "12" << 5.0;
    QTest::newRow("pip size") << "-y" << "AxisPipSize" << "31" << 30.0;
    QTest::newRow("arrow type unreadable") << "-y" << "ArrowType" << "abc" << 0.0;
    // QString::toInt() fails on "3.0"; an integer field therefore has to be read by way of a real
    // number.
    QTest::newRow("tick style as real") << "-x" << "TickStyle" << "3.0" << 3.0;
    QTest::newRow("axis type") << "-s" << "AxisType" << "7" << 6.0;
    QTest::newRow("label tick location") << "-x" << "LabelTickLocation" << "false" << 0.0;
    // QVariant would convert "maybe" to true, as it does any text but an empty one, "0" and
    // "false". The expected 0 rules that conversion out, and also the default true of a missing
    // key.
    QTest::newRow("unreadable flag") << "-x" << "ShowTickAtZero" << "maybe" << 0.0;
    QTest::newRow("polar rays") << "-Grid" << "PolarRays" << "100000" << 72.0;
    QTest::newRow("dot size") << "-Grid" << "MajorDotSize" << "-2" << 0.0;
}

void TestPlaneOptionsSettings::limits()
{
    QFETCH(QString, suffix);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    {
        QSettings settings;
        settings.setValue(Prefix + suffix + QLatin1Char('/') + key, stored);
        settings.sync();
    }
    UvoOptionPlane5 p = defaultPlaneOptions();
    p.readSettings(Prefix);
    // Doubles are compared with a relative tolerance, so the expected 1e-12 is still told apart
    // from 0.
    QTEST(field(p, suffix, key), "expected");
}

UVO_TEST_MAIN(TestPlaneOptionsSettings)
#include "tst_planeoptionssettings.moc"
