// The marked point properties dialog: the point is written only at OK,
// Set As Default changes the page's defaults and the settings, never the
// point.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>

#include "common/uvotest.h"
#include "dialogpage.h"
#include "overlays/uvomarkedpointproperties.h"
#include "properties/widgets/uvocolorbutton.h"

// The tests build a DialogPage of their own, open the dialog on it, reach the widgets by object
// name, and compare the point, the page defaults or the settings after accept(), reject() or Set
// As Default.
class tst_MarkedPointProperties : public QObject
{
    Q_OBJECT

    static UvoMarkedPoint *addPoint(DialogPage &page)
    {
        auto *point = new UvoMarkedPoint;
        point->options.style = 4;
        point->options.size = 40;  // beyond the slider, as settings or a document may hold
        point->options.colour = QColor(10, 20, 30);
        point->options.showConstruction = true;
        page.points.append(point);
        // Index 0 names the point just appended, which holds only while the helper is called once
        // on a fresh page.
        page.marked = 0;
        return point;
    }

private slots:
    void initTestCase()
    {
        // The name comes first because a default-constructed QSettings picks its store from it.
        // Clearing then removes defaults saved by an earlier run.
        QCoreApplication::setApplicationName(QStringLiteral("tst_markedpointproperties"));
        QSettings().clear();
    }

    void okWritesTheWidgets()
    {
        DialogPage page;
        UvoMarkedPoint *point = addPoint(page);
        UvoMarkedPointProperties dialog(&page);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Marked Point Properties"));
        auto *size = child<QSlider>(&dialog, "PointSize");
        // QSlider keeps its value within its range, so the stored 40 shows as 30.
        QCOMPARE(size->value(), 30);
        QCOMPARE(child<QComboBox>(&dialog, "PointStyle")->currentData().toInt(), 4);
        QCOMPARE(child<UvoColorButton>(&dialog, "PointColor")->color(), QColor(10, 20, 30));
        auto *construction = child<QCheckBox>(&dialog, "showConstructionLines");
        QVERIFY(construction->isChecked());

        construction->setChecked(false);
        QVERIFY(point->options.showConstruction);  // nothing before OK
        dialog.accept();
        // The slider was not moved, yet 40 becomes 30: OK writes what the widget holds.
        QCOMPARE(point->options.size, 30);
        QVERIFY(!point->options.showConstruction);
        QCOMPARE(point->options.style, 4);
        QCOMPARE(point->options.colour, QColor(10, 20, 30));
    }

    void cancelKeepsThePoint()
    {
        DialogPage page;
        UvoMarkedPoint *point = addPoint(page);
        UvoMarkedPointProperties dialog(&page);
        child<QSlider>(&dialog, "PointSize")->setValue(12);
        dialog.reject();
        // Neither 12 from the slider nor the limited 30 may reach the point.
        QCOMPARE(point->options.size, 40);
        QVERIFY(point->options.showConstruction);
    }

    void unlistedStyleSurvives()
    {
        DialogPage page;
        UvoMarkedPoint *point = addPoint(page);
        point->options.style = 7;  // not offered by the combo
        UvoMarkedPointProperties dialog(&page);
        // With index -1 the combo has no current data, and converting that to int would give 0. OK
        // must therefore keep the old 7.
        QCOMPARE(child<QComboBox>(&dialog, "PointStyle")->currentIndex(), -1);
        dialog.accept();
        QCOMPARE(point->options.style, 7);
    }

    void setAsDefaultLeavesThePoint()
    {
        DialogPage page;
        UvoMarkedPoint *point = addPoint(page);
        UvoMarkedPointProperties dialog(&page);
        child<UvoColorButton>(&dialog, "PointColor")->setColor(QColor(250, 100, 0));
        BeepCounter beeps;
        child<QPushButton>(&dialog, "setAsDefault")->click();
        QCOMPARE(BeepCounter::count(), 1);
        // Cancelling afterwards does not undo the new defaults, which the checks below still find.
        dialog.reject();

        QCOMPARE(point->options.colour, QColor(10, 20, 30));
        QCOMPARE(page.markedOptions.colour, QColor(250, 100, 0));
        // The defaults take the slider's 30, not the point's 40.
        QCOMPARE(page.markedOptions.size, 30);
        QCOMPARE(page.markedOptions.style, 4);
        const UvoMarkedPoint fresh(*page.markedPointDefaults());
        QCOMPARE(fresh.options.colour, QColor(250, 100, 0));
        // Reading into a separate object proves that the values reached the settings, not just the
        // page.
        UvoOptionMarkedPoint saved;
        saved.readSettings(QStringLiteral("UvoG-MarkedPoint"));
        QCOMPARE(saved.colour, QColor(250, 100, 0));
        QCOMPARE(saved.size, 30);
        QVERIFY(saved.showConstruction);
    }

    void withoutAPointShowsTheDefaults()
    {
        DialogPage page;
        page.markedOptions.size = 9;
        UvoMarkedPointProperties dialog(&page);
        // Without addPoint() there is no point to edit, so the widgets start from
        // page.markedOptions and OK must cope with a null point.
        QVERIFY(!dialog.point());
        QCOMPARE(child<QSlider>(&dialog, "PointSize")->value(), 9);
        dialog.accept();  // nothing to write into
    }
};

UVO_TEST_MAIN(tst_MarkedPointProperties)
#include "tst_markedpointproperties.moc"
