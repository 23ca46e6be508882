// Axis minima, slider ratios, automatic steps and the equation preview.
#include <QImage>
#include <QPainter>

#include <cmath>

#include "common/uvotest.h"
#include "properties/widgets/equationpreview.h"
#include "properties/widgets/quickentrytext.h"

namespace {
// Bounding box of the pixels that are not white.
QRect inkBox(const QImage &image)
{
    // The box starts as a null rectangle, and uniting that with a pixel gives just the pixel. An
    // image that is white all over therefore returns an empty box, which the preview tests rely
    // on.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

// The ratio tested here is minus the minimum divided by the maximum: 10 and -5 give 0.5. Slider
// positions stand for fixed ratios, so a maximum and a position are enough to work out the minimum
// text.
class TestQuickEntryText : public QObject
{
    Q_OBJECT
private slots:
    void minimaFromSliderPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("minimum");
        // With a maximum of 10, position 1 has ratio 1/3 and gives -3.333333, position 2 has ratio
        // 1 and gives -10, and position 4 has ratio 20 and gives -200.
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("1") << 1 << "-3.333333";
        QTest::newRow("2") << 2 << "-10";
        QTest::newRow("4") << 4 << "-200";
    }
    void minimaFromSliderPositions()
    {
        QFETCH(int, position);
        QFETCH(QString, minimum);
        QCOMPARE(minimumText(QStringLiteral("10"), sliderRatio(position)), minimum);
    }

    void ratioPositions_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("position");
        // A loaded ratio seldom equals a slider step, so it is sorted into a range. This is not
        // plain nearest distance: 0.192 is closer to 1/3 than to 0, yet it goes to position 0.
        // Negative ratios go there too.
        QTest::newRow("negative") << -1.0 << 0;
        QTest::newRow("0.192 at 0") << 0.192 << 0;
        QTest::newRow("0.5") << 0.5 << 1;
        QTest::newRow("0.57 at 1") << 0.57 << 1;
        QTest::newRow("1") << 1.0 << 2;
        QTest::newRow("1.732 at 2") << 1.732 << 2;
        QTest::newRow("5.2 at 3") << 5.2 << 3;
        QTest::newRow("10") << 10.0 << 4;
    }
    void ratioPositions()
    {
        QFETCH(double, ratio);
        QFETCH(int, position);
        QCOMPARE(sliderPosition(ratio), position);
    }

    void sliderRatiosAndLoading()
    {
        QCOMPARE(sliderRatio(1), 0.333333333333333);
        // A position outside the tested 0 to 4 falls back to ratio 1, which gives a symmetric
        // axis.
        QCOMPARE(sliderRatio(7), 1.0);
        QCOMPARE(loadedRatio("10", "-5"), 0.5);
        // A maximum of zero cannot be divided by, so loading answers with 10 instead. In the other
        // direction zero gives "0", without a minus sign.
        QCOMPARE(loadedRatio("0", "-5"), 10.0);
        QCOMPARE(minimumText("0", 3.0), QStringLiteral("0"));
        // A maximum that does not read gives no minimum (it gave "0" from
        // sqrt(3) read as 0) and loads as one that reads 0.
        QCOMPARE(minimumText("sqrt(3)", 1.0), QString());
        QCOMPARE(loadedRatio("sqrt(3)", "-5"), 10.0);
        QCOMPARE(minimumText("90`", 1.0), QStringLiteral("-90"));
        // A minimum that does not read gives no ratio, and no ratio gives no
        // minimum (it gave "nan").
        QVERIFY(std::isnan(loadedRatio("10", "sqrt(2)")));
        QCOMPARE(minimumText("12", loadedRatio("10", "sqrt(2)")), QString());
    }

    void steps_data()
    {
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("major");
        QTest::addColumn<QString>("minor");
        // The texts decide the unit: "pi" selects radian steps, while 360 selects degree steps
        // with or without the degree mark. A range from -10 to 10 gets plain number steps of 5 and
        // 1.
        QTest::newRow("radians") << "2pi" << "-2pi" << true << "pi" << "pi/3";
        QTest::newRow("degrees") << "360" << "0" << true << "60" << "30";
        QTest::newRow("numbers") << "10" << "-10" << true << "5" << "1";
        QTest::newRow("small") << "0.001" << "0" << true << "0.0002" << "0.00005";
        QTest::newRow("zero maximum") << "0" << "-10" << false << "old" << "old";
        QTest::newRow("unreadable maximum") << "sqrt(3)" << "-10" << false << "old" << "old";
        QTest::newRow("degree cue") << "360`" << "0" << true << "60" << "30";
        // Beyond the largest practical step each list ends in a sentinel.
        const QString sentinel43 = "1" + QString(43, '0'), sentinel41 = "1" + QString(41, '0');
        // Only the major step runs into the sentinel here. The minor step is still found in the
        // list, so the two are looked up separately.
        QTest::newRow("number sentinel") << "100000000000" << "-100000000000" << true << sentinel43 << "5000000000";
        QTest::newRow("degree sentinel") << "1800" << "-100000" << true << sentinel41 << "360";
        QTest::newRow("radian sentinel") << "100pi" << "-100pi" << true << sentinel41 << "2pi";
        // This range is too large even for the sentinel, so the call reports false and changes
        // neither step.
        QTest::newRow("huge number") << "100000000000000000000000000000000000000000000000" << "0" << false << "old"
                                     << "old";
    }
    void steps()
    {
        QFETCH(QString, maximum);
        QFETCH(QString, minimum);
        QFETCH(bool, changed);
        QFETCH(QString, major);
        QFETCH(QString, minor);
        // Both outputs start with a marker text, so the rows that expect false also prove that a
        // refused call leaves them untouched.
        QString ma = "old", mi = "old";
        QCOMPARE(automaticSteps(maximum, minimum, &ma, &mi), changed);
        QCOMPARE(ma, major);
        QCOMPARE(mi, minor);
    }

    void previewFitsAndCentres()
    {
        QImage image(300, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QRect box(20, 10, 260, 100);
        {
            // The inner scope ends the painter before the pixels are read, so the drawing is
            // finished by then.
            QPainter painter(&image);
            QVERIFY(paintEquationPreview(&painter, box, QStringLiteral("y=sin(x)+x^2")));
        }
        const QRect ink = inkBox(image);
        QVERIFY(!ink.isEmpty());
        // Two pixels of overshoot are allowed on each side. The centre of the box is (149, 59),
        // and the ink may be off by 6 pixels across and 12 down, since the letters of a formula
        // are not evenly tall.
        QVERIFY(box.adjusted(-2, -2, 2, 2).contains(ink));
        QVERIFY(qAbs(ink.center().x() - box.center().x()) <= 6);
        QVERIFY(qAbs(ink.center().y() - box.center().y()) <= 12);
        // at most 30 points: a short text does not fill the height
        QVERIFY(ink.height() < box.height());
    }

    void previewOfNothing()
    {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // An empty rectangle and an empty text are both refused with false. The image must then
        // still be white, and the painter is ended before that is checked.
        QVERIFY(!paintEquationPreview(&painter, QRect(), QStringLiteral("x")));
        QVERIFY(!paintEquationPreview(&painter, QRect(0, 0, 80, 80), QString()));
        painter.end();
        QVERIFY(inkBox(image).isEmpty());
    }
};

UVO_TEST_MAIN(TestQuickEntryText)
#include "tst_quickentrytext.moc"
