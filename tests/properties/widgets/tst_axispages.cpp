// The Axes, Scales, Grid and Axes preferences pages on a real plane record.
#include <QCheckBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "common/uvotest.h"
#include "properties/namedchild.h"
#include "plane/uvooptionplane5.h"
#include "properties/widgets/uvoaaxespage.h"
#include "properties/widgets/uvoagridpage.h"
#include "properties/widgets/uvoascalespage.h"
#include "properties/widgets/uvoaxespreferencespage.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
// Returned by value, so each test edits a plane of its own and nothing carries over to the next.
// Expected values that a test never sets itself, such as the 1000 behind the x scale text "10",
// come from these defaults.
UvoOptionPlane5 standardPlane()
{
    UvoOptionPlane5 plane;
    plane.setDefaults(0, QStringLiteral("Plane"));
    return plane;
}

// Sets a combo's edit text the way a user typing into it would.
void typeInto(QComboBox *combo, const QString &text)
{
    // This needs an editable combo. Qt ignores setEditText() on one without an edit field, so the
    // test would then go on with the old text.
    combo->setEditText(text);
}
} // namespace

// Most tests follow one path: change the record, build the page on its address, let
// updateWidgets() copy record to widgets, change a widget, then let update() copy back. The page
// keeps the pointer, so the plane is declared first and outlives it. Widgets are looked up by
// object name, so renaming one in a page breaks the test that uses it.
class TestAxisPages : public QObject
{
    Q_OBJECT
private slots:
    // Each page must be constructible without a record and must survive both copy directions in
    // that state. The object name is checked at the end to show that construction still ran its
    // setup.
    void nullRecordDoesNothing()
    {
        UvoAAxesPage axes(nullptr);
        UvoAScalesPage scales(nullptr);
        UvoAGridPage grid(nullptr);
        UvoAxesPreferencesPage preferences(nullptr);
        // The list type is spelled out because the four pointers have different types, and a bare
        // braced list could not be deduced to the common base.
        for (UvoPropertiesPage *page : std::initializer_list<UvoPropertiesPage *>{&axes, &scales, &grid, &preferences}) {
            page->updateWidgets();
            page->update();
        }
        QCOMPARE(axes.objectName(), QStringLiteral("UvoAAxesPage"));
    }

    // --- Axes
    void axesWidthAndSharedArrows()
    {
        UvoOptionPlane5 plane = standardPlane();
        // The y axis starts with arrow settings unlike those of x. After update() they match x,
        // which shows that one set of arrow widgets is loaded from x and written to both axes.
        plane.y.ArrowType = 3;
        plane.y.ShowNegativeArrow = false;
        plane.x.ShowPositiveArrow = false;
        UvoAAxesPage page(&plane);
        page.updateWidgets();
        QCOMPARE(child<QComboBox>(&page, "xLineWidth")->currentText(), plane.x.AxisPen.widthText());
        // One inch is 25.4 mm or 72 points, so 2 mm is 2 * 72 / 25.4 = 5.669291 points. The axis
        // pen stores the width as points text, not as the unit typed.
        typeInto(child<QComboBox>(&page, "xLineWidth"), QStringLiteral("2mm"));
        showComboData(child<QComboBox>(&page, "yLineStyle"), Qt::DashLine);
        page.update();
        QCOMPARE(plane.x.AxisPen.widthText(), QStringLiteral("5.669291pt"));
        QVERIFY(qAbs(plane.x.AxisPen.widthPoints() - 5.669291) < 1e-5);
        QCOMPARE(plane.y.AxisPen.style(), Qt::DashLine);
        QCOMPARE(plane.y.ArrowType, plane.x.ArrowType);
        QCOMPARE(plane.y.ShowNegativeArrow, true);
        QCOMPARE(plane.y.ShowPositiveArrow, false);
        // The test does not call updateWidgets() again, so update() itself must put the converted
        // width back into the combo.
        QCOMPARE(child<QComboBox>(&page, "xLineWidth")->currentText(), QStringLiteral("5.669291pt"));
    }

    void axesUnreadableWidthFollowsThePenRule()
    {
        UvoOptionPlane5 plane = standardPlane();
        UvoAAxesPage page(&plane);
        page.updateWidgets();
        // An empty width does not keep the old value, as an unreadable font size does: the pen
        // falls back to 0.25 points.
        typeInto(child<QComboBox>(&page, "yLineWidth"), QString());
        page.update();
        QCOMPARE(plane.y.AxisPen.widthPoints(), 0.25);
    }

    void axesOriginMark()
    {
        UvoOptionPlane5 plane = standardPlane();
        plane.ShowOriginStyle = 3;
        UvoAAxesPage page(&plane);
        page.updateWidgets();
        QVERIFY(child<QRadioButton>(&page, "Originy")->isChecked());
        plane.ShowOriginStyle = 7; // no button: the last choice stays
        page.updateWidgets();
        QVERIFY(child<QRadioButton>(&page, "Originy")->isChecked());
        // Saving reads the checked button, so the 7 in the record is replaced by 3. The arrow
        // combo behaves differently: a value it does not list survives saving.
        page.update();
        QCOMPARE(plane.ShowOriginStyle, 3);
    }

    void axesLabelFontKeepsFractionalSizeAndFamily()
    {
        UvoOptionPlane5 plane = standardPlane();
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(10.5);
        // Black is heavier than bold, yet the bold button must show as checked. Unchecking it
        // brings the weight down to Normal, while size and family stay as they were.
        font.setWeight(QFont::Black);
        plane.x.NotateEndFont = font;
        plane.x.NotateEnd = QStringLiteral("t");
        UvoAAxesPage page(&plane);
        page.updateWidgets();
        QCOMPARE(child<QComboBox>(&page, "xFontSize")->currentText(), QStringLiteral("10.5"));
        QVERIFY(child<QPushButton>(&page, "xBold")->isChecked());
        child<QPushButton>(&page, "xBold")->setChecked(false);
        child<QLineEdit>(&page, "yNotate")->setText(QStringLiteral("f(x)"));
        child<QCheckBox>(&page, "yEqn")->setChecked(true);
        page.update();
        QCOMPARE(plane.x.NotateEndFont.pointSizeF(), 10.5);
        QCOMPARE(plane.x.NotateEndFont.family(), QStringLiteral("Times New Roman"));
        QCOMPARE(plane.x.NotateEndFont.weight(), QFont::Normal);
        QCOMPARE(plane.x.NotateEnd, QStringLiteral("t"));
        QCOMPARE(plane.y.NotateEnd, QStringLiteral("f(x)"));
        QVERIFY(plane.y.NotateEndEqn);

        // A size that cannot be read leaves the font alone, so the 10.5 saved above is still
        // there.
        typeInto(child<QComboBox>(&page, "xFontSize"), QStringLiteral("huge"));
        page.update();
        QCOMPARE(plane.x.NotateEndFont.pointSizeF(), 10.5);
    }

    void axesArrowStyleNotListedKeepsIt()
    {
        UvoOptionPlane5 plane = standardPlane();
        // The arrow combo offers 1 to 4, so 0 selects no entry and the index is -1. Saving must
        // then keep the 0 of x and still pass it on to y.
        plane.x.ArrowType = 0;
        UvoAAxesPage page(&plane);
        page.updateWidgets();
        QCOMPARE(child<QComboBox>(&page, "arrow")->currentIndex(), -1);
        page.update();
        QCOMPARE(plane.x.ArrowType, 0);
        QCOMPARE(plane.y.ArrowType, 0);
    }

    // --- Scales
    void scalesMeasurement_data()
    {
        // The field shows a hundredth of the stored measurement: 1000 appears as "10" and "12.5"
        // is stored as 1250. Both decimal signs are read. Empty, zero and too long entries leave
        // the stored 1000 untouched instead of being moved to a limit.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::newRow("12.5") << "12.5" << 1250.0;
        QTest::newRow("decimal comma") << "2,5" << 250.0;
        QTest::newRow("empty keeps") << "" << 1000.0;
        QTest::newRow("zero keeps") << "0" << 1000.0;
        QTest::newRow("too long keeps") << "20000" << 1000.0;
    }
    void scalesMeasurement()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        UvoOptionPlane5 plane = standardPlane();
        UvoAScalesPage page(&plane);
        page.updateWidgets();
        QCOMPARE(child<QLineEdit>(&page, "xScale")->text(), QStringLiteral("10"));
        child<QLineEdit>(&page, "xScale")->setText(typed);
        page.update();
        QCOMPARE(plane.xScaleMeasurement, stored);
    }

    void scalesEnablingFollowsClicks()
    {
        UvoOptionPlane5 plane = standardPlane();
        // Only the major step of x is taken off automatic, so its field can be edited while the
        // minor one stays disabled. With free scales the range fields are open and the measurement
        // fields are closed.
        plane.x.AutoMajor = false;
        UvoAScalesPage page(&plane);
        page.updateWidgets();
        QVERIFY(child<QLineEdit>(&page, "xMin")->isEnabled());
        QVERIFY(!child<QLineEdit>(&page, "xScale")->isEnabled());
        QVERIFY(child<QLineEdit>(&page, "xMajor")->isEnabled());
        QVERIFY(!child<QLineEdit>(&page, "xMinor")->isEnabled());
        // No update() follows this edit. The click on the next line has to store both the new
        // restriction and the text typed before it, or the typed maximum would be lost.
        child<QLineEdit>(&page, "xMax")->setText(QStringLiteral("2pi"));
        child<QRadioButton>(&page, "scalesFixed")->click();
        QCOMPARE(plane.ScaleRestriction, 2);
        QCOMPARE(plane.x.Max, QStringLiteral("2pi"));
        for (const char *name : {"xMin", "xMax", "yMin", "yMax"})
            QVERIFY2(!child<QLineEdit>(&page, name)->isEnabled(), name);
        QVERIFY(child<QLineEdit>(&page, "xScale")->isEnabled());
        QVERIFY(child<QLineEdit>(&page, "yScale")->isEnabled());
        QVERIFY(child<QLineEdit>(&page, "xMajor")->isEnabled());
        // Free scaling has to come back first, because fixed scales disable all four range fields.
        // Only then does the automatic minimum show its own effect: yMin closes and yMax stays
        // open.
        child<QRadioButton>(&page, "scalesFree")->click();
        child<QCheckBox>(&page, "yAutoMin")->click();
        QVERIFY(plane.y.AutoMin);
        QVERIFY(!child<QLineEdit>(&page, "yMin")->isEnabled());
        QVERIFY(child<QLineEdit>(&page, "yMax")->isEnabled());
    }

    void scalesFontAndBreaksGoToBothAxes()
    {
        // The two axes are given different values on purpose. The page loads those of x, and
        // update() writes them to y even though no widget was touched: break type 4 becomes 2.
        UvoOptionPlane5 plane = standardPlane();
        plane.x.ScaleFont.setPointSizeF(9.5);
        plane.x.ScaleFontColor = Qt::red;
        plane.y.BreakType = 4;
        plane.x.BreakType = 2;
        plane.y.AllowBreakScale = false;
        UvoAScalesPage page(&plane);
        page.updateWidgets();
        QCOMPARE(child<QComboBox>(&page, "FontSize")->currentText(), QStringLiteral("9.5"));
        page.update();
        QCOMPARE(plane.y.ScaleFont.pointSizeF(), 9.5);
        QCOMPARE(plane.y.ScaleFontColor, QColor(Qt::red));
        QCOMPARE(plane.y.BreakType, 2);
        QVERIFY(plane.y.AllowBreakScale);
    }

    // --- Grid
    void gridEnabling()
    {
        UvoOptionPlane5 plane = standardPlane();
        UvoAGridPage page(&plane);
        page.updateWidgets();
        QCOMPARE(child<QLineEdit>(&page, "polarRays")->text().trimmed(), QStringLiteral("24"));
        // The click also stores its result, so ShowGrid is already false without a call to
        // update(). Line and point widgets are disabled with the grid, but the point size slider
        // stays enabled.
        child<QCheckBox>(&page, "showGrid")->click();
        QVERIFY(!plane.grid.ShowGrid);
        for (const char *name : {"xMajorLineStyle", "yMinorLineWidth", "PointStyleMajor", "PointStyleMinor"})
            QVERIFY2(!child<QWidget>(&page, name)->isEnabled(), name);
        QVERIFY(!child<UvoColorButton>(&page, "PointColorMajor")->isEnabled());
        QVERIFY(!child<UvoColorButton>(&page, "xMajorColor")->isEnabled());
        QVERIFY(!child<QLineEdit>(&page, "polarRays")->isEnabled());
        QVERIFY(child<QSlider>(&page, "PointSizeMajor")->isEnabled());

        // The grid is switched on again before polar is chosen, since a hidden grid would keep the
        // widgets disabled. A polar grid uses the x line settings and the ray count, so the y
        // settings are closed.
        child<QCheckBox>(&page, "showGrid")->click();
        child<QCheckBox>(&page, "polarGrid")->click();
        QVERIFY(plane.grid.UsePolarGrid);
        QVERIFY(child<QWidget>(&page, "xMajorLineStyle")->isEnabled());
        QVERIFY(child<QWidget>(&page, "xMinorColor")->isEnabled());
        QVERIFY(!child<QWidget>(&page, "yMajorLineStyle")->isEnabled());
        QVERIFY(!child<QWidget>(&page, "yMinorColor")->isEnabled());
        QVERIFY(child<QLineEdit>(&page, "polarRays")->isEnabled());

        // Dots and lines exclude each other: choosing points closes the line styles and opens the
        // point styles.
        child<QRadioButton>(&page, "points")->click();
        QVERIFY(plane.grid.ShowGridDots);
        QVERIFY(!child<QWidget>(&page, "xMajorLineStyle")->isEnabled());
        QVERIFY(child<QWidget>(&page, "PointStyleMinor")->isEnabled());
    }

    void gridSizesRaysAndWidths()
    {
        UvoOptionPlane5 plane = standardPlane();
        // Each value lies outside what its widget offers. The sliders pull 40 down to 30 and 0 up
        // to 1, and saving writes these back. Dot style 7 is missing from the combo and is kept.
        plane.grid.MajorDotSize = 40;
        plane.grid.MinorDotSize = 0;
        plane.grid.MajorDot = 7;
        UvoAGridPage page(&plane);
        page.updateWidgets();
        QCOMPARE(child<QSlider>(&page, "PointSizeMajor")->value(), 30);
        typeInto(child<QComboBox>(&page, "xMinorLineWidth"), QStringLiteral("1mm"));
        child<QLineEdit>(&page, "polarRays")->setText(QStringLiteral("7"));
        page.update();
        QCOMPARE(plane.grid.MajorDotSize, 30);
        QCOMPARE(plane.grid.MinorDotSize, 1);
        QCOMPARE(plane.grid.MajorDot, 7); // not offered: kept
        QCOMPARE(plane.grid.PolarRays, 7);
        // Unlike the axis pens, a grid pen keeps the text as typed. Its width still reads as
        // points: 72 / 25.4 = 2.8346 for 1 mm.
        QCOMPARE(plane.grid.xGridMinorPen.widthText(), QStringLiteral("1mm"));
        QVERIFY(qAbs(plane.grid.xGridMinorPen.widthPoints() - 2.8346) < 1e-3);

        // An empty ray count is stored as 0 and does not keep the previous 7. Large counts are cut
        // to 72.
        child<QLineEdit>(&page, "polarRays")->setText(QString());
        page.update();
        QCOMPARE(plane.grid.PolarRays, 0);
        child<QLineEdit>(&page, "polarRays")->setText(QStringLiteral("500"));
        page.update();
        QCOMPARE(plane.grid.PolarRays, 72);
    }

    // --- Axes preferences
    void preferencesTickStyles_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("storedX");
        QTest::addColumn<int>("storedY");
        // The two tick styles are shown as one choice. The pairs 1/2 and 2/1 have a button each
        // and are saved unchanged. The pairs 0/2 and 2/0 both check "bothSides", so saving turns
        // them into 0/0 even without a click.
        QTest::newRow("below right") << 1 << 2 << "belowRight" << 1 << 2;
        QTest::newRow("both from 0/2") << 0 << 2 << "bothSides" << 0 << 0;
        QTest::newRow("above left") << 2 << 1 << "aboveLeft" << 2 << 1;
        QTest::newRow("x 2 y 0") << 2 << 0 << "bothSides" << 0 << 0;
    }
    void preferencesTickStyles()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, button);
        QFETCH(int, storedX);
        QFETCH(int, storedY);
        UvoOptionPlane5 plane = standardPlane();
        plane.x.TickStyle = x;
        plane.y.TickStyle = y;
        UvoAxesPreferencesPage page(&plane);
        page.updateWidgets();
        QVERIFY(page.findChild<QRadioButton *>(button)->isChecked());
        page.update();
        QCOMPARE(plane.x.TickStyle, storedX);
        QCOMPARE(plane.y.TickStyle, storedY);
    }

    void preferencesUnknownPairKeepsIt()
    {
        UvoOptionPlane5 plane = standardPlane();
        // No button stands for 4/3, so saving must leave both numbers alone and not write the pair
        // of some default button.
        plane.x.TickStyle = 4;
        plane.y.TickStyle = 3;
        UvoAxesPreferencesPage page(&plane);
        page.updateWidgets();
        page.update();
        QCOMPARE(plane.x.TickStyle, 4);
        QCOMPARE(plane.y.TickStyle, 3);
    }

    void preferencesSizes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        // Sizes are evaluated and then truncated: 7.9 gives 7 and 3/2 = 1.5 gives 1. Results above
        // 1000 are cut to 1000, while text that does not read keeps the 10 set by the test.
        QTest::newRow("7.9") << "7.9" << 7;
        QTest::newRow("3/2") << "3/2" << 1;
        QTest::newRow("empty keeps") << "" << 10;
        QTest::newRow("garbage keeps") << "big" << 10;
        QTest::newRow("e is a factor, bounded") << "1e300" << 1000;
        QTest::newRow("above bound") << "5000" << 1000;
    }
    void preferencesSizes()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        UvoOptionPlane5 plane = standardPlane();
        plane.x.ArrowSize = 10;
        // This value differs from the break width of x, so the last check proves that y was
        // overwritten from x although only the arrow size was edited.
        plane.y.BreakWidth = 9;
        UvoAxesPreferencesPage page(&plane);
        page.updateWidgets();
        page.findChild<QLineEdit *>("arrowSize")->setText(typed);
        page.update();
        QCOMPARE(plane.x.ArrowSize, stored);
        QCOMPARE(plane.y.ArrowSize, stored);
        QCOMPARE(plane.y.BreakWidth, plane.x.BreakWidth);
    }

    void preferencesSwitchesGoToBothAxes()
    {
        UvoOptionPlane5 plane = standardPlane();
        // Only y has the large grid set. The page does not take the switch from y, so saving
        // clears it there along with storing the two boxes checked below.
        plane.y.LargeGrid = true;
        UvoAxesPreferencesPage page(&plane);
        page.updateWidgets();
        page.findChild<QCheckBox *>("blankUnderScale")->setChecked(true);
        page.findChild<QCheckBox *>("fillBackground")->setChecked(true);
        page.update();
        QVERIFY(plane.FillBackground);
        QVERIFY(plane.y.BlankUnderScale);
        QVERIFY(!plane.y.LargeGrid);
    }
};

// The moc file included after this line holds the meta-object code. A Q_OBJECT class defined in a
// .cpp file needs it there, or the test will not link.
UVO_TEST_MAIN(TestAxisPages)
#include "tst_axispages.moc"
