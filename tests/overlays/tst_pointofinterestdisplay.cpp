// Names, labels and stored texts of points of interest, and the decimal
// places record with its settings and document records.
#include "common/uvotest.h"
#include "foundation/recordstream.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvooptionpoi.h"
#include "rawbytes.h"

#include <QBuffer>
#include <QLocale>
#include <QSettings>
#include <QtTest>

namespace {
UvoPointOfInterest poi(int type, double x, double y, double parameter = 0.0)
{
    UvoPointOfInterest p;
    p.type = type;
    p.px = x;
    p.py = y;
    p.parameter = parameter;
    return p;
}

// Runs the body with the default locale set to German (decimal comma).
struct CommaLocale
{
    CommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~CommaLocale() { QLocale::setDefault(QLocale::c()); }
};

} // namespace

class TestPointOfInterestDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tst_pointofinterestdisplay"));
        QLocale::setDefault(QLocale::c());
    }
    void names_data();
    void names();
    void labels_data();
    void labels();
    void labelWithDecimalComma();
    void exactValues();
    void normalizeAngle_data();
    void normalizeAngle();
    void hugeAngleReturnsAtOnce();
    void poi4RoundTrip();
    void poi4Rejects_data();
    void poi4Rejects();
    void sortsByKind();
    void settingsAreClamped();
    void records();
    void legacyRecords();
};

void TestPointOfInterestDisplay::names_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "y Intercept";
    QTest::newRow("11") << 11 << "x Intercept";
    QTest::newRow("5") << 5 << "POI_NONEFOUND";
    QTest::newRow("13") << 13 << "";
    QTest::newRow("24 point on the curve") << 24 << "Point on Function";
    QTest::newRow("30 first derivative") << 30 << "Point on First Derivative";
    QTest::newRow("31 second derivative") << 31 << "Point on Second Derivative";
    QTest::newRow("28") << 28 << "Oblique Asymptote";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("32") << 32 << "";
}

void TestPointOfInterestDisplay::names()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QCOMPARE(poiTypeName(kind), name);
}

void TestPointOfInterestDisplay::labels_data()
{
    QTest::addColumn<UvoPointOfInterest>("point");
    QTest::addColumn<int>("angleSystem");
    QTest::addColumn<QString>("label");
    QTest::newRow("local maximum") << poi(6, 1.5, 2) << 0 << "( 1.5 , 2 )";
    QTest::newRow("4 decimals") << poi(6, 1.0 / 3, 2) << 0 << "( 0.3333 , 2 )";
    QTest::newRow("y intercept 8 decimals") << poi(1, 0, 1.0 / 3) << 0 << "( 0 , 0.33333333 )";
    QTest::newRow("near zero") << poi(2, 0.0004, 0) << 0 << "( 0 , 0 )";
    QTest::newRow("vertical asymptote") << poi(26, 2, 5) << 0 << "x = 2";
    QTest::newRow("horizontal asymptote") << poi(27, 2, -1.25) << 0 << "y = -1.25";
    QTest::newRow("oblique 2 decimals") << poi(28, 0, -1.23456, 0.5) << 0 << "y = 0.5x + -1.23";
    QTest::newRow("complex") << poi(22, 1, 2) << 0 << "1 + 2i ";
    QTest::newRow("polar turning point") << poi(14, 30, -2) << 0 << QString("( 2 , 210%1 )").arg(QChar(0xB0));
    QTest::newRow("polar of a point, small radius") << poi(21, 0.0004, 0) << 0
                                                    << QString("( 0.0004 , 0%1 )").arg(QChar(0xB0));
    QTest::newRow("polar at the origin") << poi(21, 0, 0) << 0 << QString("( 0 , 0%1 )").arg(QChar(0xB0));
    QTest::newRow("cis") << poi(23, 0, 2) << 0 << QString("2 cis 90%1").arg(QChar(0xB0));
    QTest::newRow("cis in gradians") << poi(23, 0, 2) << 2 << "2 cis 100^g";
    QTest::newRow("point on a curve") << poi(24, 1, 2) << 0 << "( 1 , 2 )";
    QTest::newRow("point on a derivative") << poi(30, 1, 2) << 0 << "( 1 , 2 )";
    QTest::newRow("tangent line under the pointer") << poi(17, 1, 2) << 0 << "(?\?,?\?)";
    QTest::newRow("kind 15") << poi(15, 1, 2) << 0 << "(?\?,?\?)";
    QTest::newRow("kind 40") << poi(40, 1, 2) << 0 << "(?\?,?\?)";
}

void TestPointOfInterestDisplay::labels()
{
    QFETCH(UvoPointOfInterest, point);
    QFETCH(int, angleSystem);
    QFETCH(QString, label);
    QCOMPARE(poiLabelText(point, UvoOptionPOI(), angleSystem, false), label);
}

void TestPointOfInterestDisplay::labelWithDecimalComma()
{
    CommaLocale comma;
    QCOMPARE(poiLabelText(poi(6, 1.5, 2), UvoOptionPOI(), 0, false), QString("( 1,5 ; 2 )"));
    QCOMPARE(coordinateTemplate(), QString("( %1 ; %2 )"));
}

void TestPointOfInterestDisplay::exactValues()
{
    const QString label = poiLabelText(poi(6, 0.5, 2), UvoOptionPOI(), 0, true);
    QVERIFY2(label.startsWith("( (1)/2 , 2 )"), qPrintable(label));
    // A unit factor before pi or a root is not written for negative values
    // either; other numerators and decimal exponents stay.
    const double pi = 3.14159265358979;
    QCOMPARE(poiLabelText(poi(6, -pi, 0), UvoOptionPOI(), 0, true), QString("( -pi , 0 )"));
    QCOMPARE(poiLabelText(poi(6, -pi / 2, -1), UvoOptionPOI(), 0, true), QString("( (-pi)/2 , -1 )"));
    QCOMPARE(poiLabelText(poi(6, -1.4142135624, pi), UvoOptionPOI(), 0, true), QString("( -sr(2) , pi )"));
    QCOMPARE(poiLabelText(poi(6, -2 * pi, 0), UvoOptionPOI(), 0, true), QString("( -2pi , 0 )"));
    QCOMPARE(poiLabelText(poi(6, -2.718281828459045, 0), UvoOptionPOI(), 0, true), QString("( -e , 0 )"));
}

void TestPointOfInterestDisplay::normalizeAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("system");
    QTest::addColumn<bool>("halfTurn");
    QTest::addColumn<double>("expected");
    QTest::newRow("full turn stays") << 6.283185307 << 1 << false << 6.283185307;
    QTest::newRow("zero stays") << 0.0 << 1 << false << 0.0;
    QTest::newRow("negative radians") << -1.0 << 1 << false << 6.283185307 - 1.0;
    QTest::newRow("three turns and one") << 3 * 6.283185307 + 1.0 << 1 << false << 1.0;
    QTest::newRow("half turn in degrees") << 30.0 << 0 << true << 210.0;
    QTest::newRow("1000 degrees") << 1000.0 << 0 << false << 280.0;
    QTest::newRow("-90 degrees") << -90.0 << 0 << false << 270.0;
    QTest::newRow("500 gradians") << 500.0 << 2 << false << 100.0;
}

void TestPointOfInterestDisplay::normalizeAngle()
{
    QFETCH(double, angle);
    QFETCH(int, system);
    QFETCH(bool, halfTurn);
    QFETCH(double, expected);
    ::normalizeAngle(angle, system, halfTurn);
    QVERIFY2(std::fabs(angle - expected) < 1e-6, qPrintable(QString::number(angle, 'g', 17)));
}

void TestPointOfInterestDisplay::hugeAngleReturnsAtOnce()
{
    double angle = 1e300;
    ::normalizeAngle(angle, 0, false);
    QVERIFY(angle >= 0 && angle <= 360.0);
    angle = -1e18;
    ::normalizeAngle(angle, 1, true);
    QVERIFY(angle >= 0 && angle <= 6.283185307);
    angle = std::nan("");
    ::normalizeAngle(angle, 1, false);
    QCOMPARE(angle, 0.0);
    // A stored polar point with an absurd angle still labels at once.
    QVERIFY(!poiLabelText(poi(14, 1e300, 1), UvoOptionPOI(), 0, false).isEmpty());
}

void TestPointOfInterestDisplay::poi4RoundTrip()
{
    UvoPointOfInterest p = poi(6, 1.5, 2.25);
    p.fn = 0;
    const QString text = poiToText(p);
    QCOMPARE(text, QString("*PST*:POI4;px:1.5;py:2.25;type:6;fn:0;fn2:-1;id:-1;parameter:0"));
    UvoPointOfInterest back;
    QVERIFY(poiFromText(back, text));
    QCOMPARE(back.px, 1.5);
    QCOMPARE(back.py, 2.25);
    QCOMPARE(back.type, 6);
    QCOMPARE(back.fn, qint16(0));
    QCOMPARE(back.fn2, qint16(-1));
    QCOMPARE(back.id, qint16(-1));
    {
        CommaLocale comma; // written "1,5", read back with its decimal comma
        const QString commaText = poiToText(p);
        QVERIFY(commaText.contains("px:1,5"));
        UvoPointOfInterest c;
        QVERIFY(poiFromText(c, commaText));
        QCOMPARE(c.px, 1.5);
    }
}

void TestPointOfInterestDisplay::poi4Rejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("other kind") << "*PST*:POI3;px:1;py:2;type:6;fn:0;fn2:-1;id:-1;parameter:0";
    QTest::newRow("empty") << "";
    QTest::newRow("missing type") << "*PST*:POI4;px:1;py:2;fn:0;fn2:-1;id:-1;parameter:0";
    QTest::newRow("unreadable x") << "*PST*:POI4;px:z;py:2;type:6;fn:0;fn2:-1;id:-1;parameter:0";
    QTest::newRow("fn beyond 16 bits") << "*PST*:POI4;px:1;py:2;type:6;fn:70000;fn2:-1;id:-1;parameter:0";
    QTest::newRow("type beyond 32 bits") << "*PST*:POI4;px:1;py:2;type:99999999999;fn:0;fn2:-1;id:-1;parameter:0";
}

void TestPointOfInterestDisplay::poi4Rejects()
{
    QFETCH(QString, text);
    UvoPointOfInterest p = poi(7, 3, 4);
    QVERIFY(!poiFromText(p, text));
    QCOMPARE(p.type, 7);
    QCOMPARE(p.px, 3.0);
    QCOMPARE(p.fn, qint16(-1));
}

void TestPointOfInterestDisplay::sortsByKind()
{
    QVector<UvoPointOfInterest> list{poi(7, 0, 0), poi(2, 0, 0), poi(6, 0, 0)};
    std::sort(list.begin(), list.end(), poiTypeLessThan);
    QCOMPARE(list.at(0).type, 2);
    QCOMPARE(list.at(2).type, 7);
}

void TestPointOfInterestDisplay::settingsAreClamped()
{
    {
        QSettings s;
        s.remove("Test-POI");
        s.beginGroup("Test-POI");
        s.setValue("DPyInt", 25);
        s.setValue("DPxInt", -3);
        s.setValue("DPHAsym", "junk");
    }
    UvoOptionPOI o;
    o.readSettings("Test-POI");
    QCOMPARE(o.DPyInt, 10);
    QCOMPARE(o.DPxInt, 0);
    QCOMPARE(o.DPHAsym, 0);
    QCOMPARE(o.DPVAsym, 4); // missing: the default
    o.DPLocalMax = 7;
    o.writeSettings("Test-POI2");
    UvoOptionPOI back;
    back.readSettings("Test-POI2");
    QVERIFY(back == o);
}

void TestPointOfInterestDisplay::records()
{
    UvoOptionPOI o;
    o.DPPolarTurn = 9;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        out << o << o;
    }
    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoOptionPOI back;
    in >> back;
    QVERIFY(back == o);
    // Version 1 leaves the record as it was; values beyond 10 are limited.
    QByteArray old;
    {
        QDataStream out(&old, QIODevice::WriteOnly);
        prepareRecordStream(out);
        writeRecordStart(out, "UvoOptionPOI", 1);
        writeRecordStart(out, "UvoOptionPOI", 2);
        for (int i = 0; i < 12; ++i)
            out << qint32(i == 0 ? 5000 : 1);
        writeRecordEnd(out, "UvoOptionPOI");
    }
    QDataStream in2(old);
    prepareRecordStream(in2);
    UvoOptionPOI first;
    in2 >> first;
    QVERIFY(first == UvoOptionPOI());
    in2 >> first;
    QCOMPARE(first.DPyInt, 10);
    QCOMPARE(first.DPVAsym, 1);
}

void TestPointOfInterestDisplay::legacyRecords()
{
    RawWriter raw;
    raw.string("UvoOptionPOI");
    raw.int16(1);
    for (int i = 0; i < 12; ++i)
        raw.int32(i + 1);
    raw.string("/UvoOptionPOI/");
    QDataStream in(raw.bytes);
    UvoOptionPOI o;
    QVERIFY(o.readLegacy(in));
    QCOMPARE(o.DPyInt, 1);
    QCOMPARE(o.DPVAsym, 10); // 12, limited

    RawWriter oldest;
    oldest.string("UvoOptionPOI");
    oldest.int16(1);
    for (int i = 0; i < 12; ++i) {
        oldest.string(UvoOptionPOI::key(i).toLatin1());
        oldest.int32(2);
    }
    oldest.string("/UvoOptionPOI/");
    QDataStream in2(oldest.bytes);
    UvoOptionPOI o2;
    QVERIFY(o2.readOldest(in2));
    QCOMPARE(o2.DPHAsym, 2);

    RawWriter wrong;
    wrong.string("UvoOptionPOI");
    wrong.int16(0);
    QDataStream in3(wrong.bytes);
    QVERIFY(!UvoOptionPOI().readLegacy(in3));
}

UVO_TEST_MAIN(TestPointOfInterestDisplay)
#include "tst_pointofinterestdisplay.moc"
