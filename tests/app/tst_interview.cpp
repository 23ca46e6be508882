// The set-up wizard run by the window: which pictures a run shows checked,
// and what Finish stores in the current page, the other pages and the
// saved defaults.
#include "common/uvotest.h"
#include "linksfixture.h"

#include <QRadioButton>
#include <QWizard>

namespace {

bool field(const Mirell &w, const char *name)
{
    return w.interviewWizard.field(QLatin1String(name)).toBool();
}

// The picture button of a field, as the user sees it.
bool pictureChecked(Mirell &w, const char *name)
{
    auto *button = w.interviewWizard.findChild<QRadioButton *>(QLatin1String(name));
    return button && button->isChecked();
}

// Clicks through every page to the last one, as the user does.
void walkToTheEnd(Mirell &w)
{
    while (w.interviewWizard.currentId() != w.interviewWizard.pageIds().last())
        w.interviewWizard.next();
}

QVariant setting(const QString &key)
{
    return QSettings().value(key);
}

} // namespace

class TestInterview : public QObject, public LinksFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(app);
        setUp();
    }
    void init() { clearSettings(); }

    // A rerun shows the current page's answers, not the previous run's:
    // a page whose options match no picture shows none checked, and Finish
    // then leaves those options as they are.
    void rerunShowsTheCurrentAnswers()
    {
        auto w = window();
        w->runInterview();
        walkToTheEnd(*w);
        for (const char *name : {"origin3", "broken2", "domainSize3", "arrowsPositive"})
            w->interviewWizard.setField(QLatin1String(name), true);
        w->interviewWizard.accept();
        UvoOptionGraph4 &o = w->currentPage()->options;
        QCOMPARE(o.planeOptions.ShowOriginStyle, 4);
        QCOMPARE(o.functionOptions[0].endCircleSize, 8);

        // The teacher changes the page to answers no picture shows.
        o.planeOptions.ShowOriginStyle = 2;
        o.planeOptions.x.ExpandScaleForArrows = true;
        o.planeOptions.x.ShowPositiveArrow = false;
        for (UvoOptionFunction4 &style : o.functionOptions)
            style.endCircleSize = 4;
        o.planeOptions.x.AllowBreakScale = false;
        w->rerunInterview();
        QVERIFY(w->interviewWizard.isVisible());
        QVERIFY(w->collection->interviewed);
        walkToTheEnd(*w);
        for (const char *name : {"origin1", "origin2", "origin3", "domainSize1", "domainSize2", "domainSize3",
                                 "arrowsBoth", "arrowsPositive", "arrowsNone", "broken1", "broken2", "broken3"}) {
            QVERIFY2(!field(*w, name), name);
            QVERIFY2(!pictureChecked(*w, name), name);
        }
        QVERIFY(field(*w, "brokenNone") && pictureChecked(*w, "brokenNone"));

        w->interviewWizard.accept();
        QCOMPARE(o.planeOptions.ShowOriginStyle, 2);
        QVERIFY(!o.planeOptions.x.AllowBreakScale && !o.planeOptions.y.AllowBreakScale);
        QVERIFY(!o.planeOptions.x.ShowPositiveArrow);
        // No size picked: the smallest marks, in every style.
        for (const UvoOptionFunction4 &style : o.functionOptions) {
            QCOMPARE(style.endCircleSize, 3);
            QCOMPARE(style.pointDiscontinuitySize, 3);
        }
        QCOMPARE(setting("UvoG-Functions-9/EndCircleSize").toInt(), 3);
        QCOMPARE(setting("UvoG-Axes/ShowOriginStyle").toInt(), 2);
        w->interviewWizard.hide();
    }

    // Finish: the answers go into the current page and the saved defaults;
    // every other page takes only the preferences among them.
    void finishStoresTheAnswers()
    {
        auto w = window();
        UvoGraphWidget *first = w->currentPage();
        addFunction(first, "y=1/x");
        w->newGraphic();
        UvoGraphWidget *current = w->currentPage();
        QVERIFY(current && current != first);
        QVERIFY(!w->collection->interviewed);
        const UvoOptionGraph4 before = first->options;
        const quint64 recalculations = first->recalculationCount;

        w->runInterview();
        for (const char *name : {"shadeAgree", "domainNotJoin", "domainSize3", "outOfRangeOff", "vertAsymptotesOff",
                                 "otherAsymptotesOn", "feasibleRegionOff", "arrowsNone", "gridEdgeOn", "origin3",
                                 "broken3"})
            w->interviewWizard.setField(QLatin1String(name), true);
        w->interviewWizard.accept();

        QVERIFY(w->collection->interviewed);
        QCOMPARE(setting("BaseDoc/interviewed").toBool(), true);
        const UvoOptionGraph4 &o = current->options;
        QVERIFY(o.FRAgree && !o.JoinDomainJumps && !o.FROnly);
        QVERIFY(!o.functionOptions[5].showFunctionArrows && !o.functionOptions[5].vAsym && o.functionOptions[5].hAsym);
        QCOMPARE(o.functionOptions[5].pointDiscontinuitySize, 8);
        QVERIFY(!o.planeOptions.y.ExpandScaleForArrows && o.planeOptions.y.LargeGrid);
        QCOMPARE(o.planeOptions.ShowOriginStyle, 4);
        QCOMPARE(o.planeOptions.y.BreakType, 4);
        // saved as the defaults
        QCOMPARE(setting("UvoG/FRAgree").toBool(), true);
        QCOMPARE(setting("UvoG/FROnly").toBool(), false);
        QCOMPARE(setting("UvoG-Functions-0/EndCircleSize").toInt(), 8);
        QCOMPARE(setting("UvoG-Functions-0/VAsym").toBool(), false);
        QCOMPARE(setting("UvoG-Axes-x/LargeGrid").toBool(), true);
        QCOMPARE(setting("UvoG-Axes/ShowOriginStyle").toInt(), 4);

        // The other page: the shading side, the joins, the sizes, the grid
        // edge and the space for arrows; its own choices stay.
        const UvoOptionGraph4 &other = first->options;
        QVERIFY(other.FRAgree && !other.JoinDomainJumps);
        QCOMPARE(other.functionOptions[5].endCircleSize, 8);
        QCOMPARE(first->functions[0].options.endCircleSize, 8);
        QVERIFY(other.planeOptions.x.LargeGrid && !other.planeOptions.x.ExpandScaleForArrows);
        QCOMPARE(other.FROnly, before.FROnly);
        QCOMPARE(other.functionOptions[5].vAsym, before.functionOptions[5].vAsym);
        QCOMPARE(other.functionOptions[5].hAsym, before.functionOptions[5].hAsym);
        QCOMPARE(other.functionOptions[5].showFunctionArrows, before.functionOptions[5].showFunctionArrows);
        QCOMPARE(first->functions[0].options.vAsym, before.functionOptions[0].vAsym);
        QCOMPARE(other.planeOptions.ShowOriginStyle, before.planeOptions.ShowOriginStyle);
        QCOMPARE(other.planeOptions.x.AllowBreakScale, before.planeOptions.x.AllowBreakScale);
        QCOMPARE(other.planeOptions.x.BreakType, before.planeOptions.x.BreakType);
        // and it repaints with them
        QVERIFY(first->contentChanged || first->recalculationCount > recalculations);
        w->interviewWizard.hide();
    }
};

UVO_TEST_MAIN(TestInterview)
#include "tst_interview.moc"
