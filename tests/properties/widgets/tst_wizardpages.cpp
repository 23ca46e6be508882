// The twelve set-up wizard pages: order, titles, field names, pictures.
#include <QRadioButton>
#include <QWizard>

#include "common/uvotest.h"
#include "properties/widgets/uvowizardpages.h"

// Checks the set-up wizard pages from outside, through the QWizard that hosts them and through the
// radio buttons found by object name. Two tests add the pages from makeSetupWizardPages to a fresh
// wizard, which makes their registered fields reachable by name; the last builds single pages with
// no wizard. Each test creates its own objects, so no state passes between them and their order is
// free.
class TestWizardPages : public QObject
{
    Q_OBJECT
private slots:
    void pagesInOrder()
    {
        QWizard wizard;
        for (QWizardPage *page : makeSetupWizardPages())
            wizard.addPage(page);
        const QStringList titles = {"Initial Preference Selection",
                                    "Inequation Shading",
                                    "Piecewise Defined Functions",
                                    "Domains and Point Discontinuities",
                                    "Out of Range Arrows",
                                    "Vertical Asymptotes",
                                    "Horizontal and Oblique Asymptotes",
                                    "Systems of Inequations",
                                    "Axis Arrows",
                                    "Grid",
                                    "Origin Marking",
                                    "Broken Scales"};
        // Row i belongs to titles[i]. The empty first row asserts that the opening page holds no
        // radio buttons at all.
        const QList<QStringList> fields = {
            {},
            {"shadeAgree", "shadeNotAgree"},
            {"domainJoin", "domainNotJoin"},
            {"domainSize1", "domainSize2", "domainSize3"},
            {"outOfRangeOn", "outOfRangeOff"},
            {"vertAsymptotesOn", "vertAsymptotesOff"},
            {"otherAsymptotesOn", "otherAsymptotesOff"},
            {"feasibleRegionOn", "feasibleRegionOff"},
            {"arrowsBoth", "arrowsPositive", "arrowsNone"},
            {"gridEdgeOff", "gridEdgeOn"},
            {"origin1", "origin2", "origin3"},
            {"brokenNone", "broken1", "broken2", "broken3"},
        };
        // addPage gives each page an id above the highest so far, and pageIds returns them sorted,
        // so index i follows the order of the factory's list.
        const QList<int> ids = wizard.pageIds();
        // A failed QCOMPARE leaves the test function, so the fixed bound of 12 below cannot index
        // past the end of ids.
        QCOMPARE(ids.size(), 12);
        for (int i = 0; i < 12; ++i) {
            QWizardPage *page = wizard.page(ids[i]);
            QCOMPARE(page->title(), titles[i]);
            const QList<QRadioButton *> buttons = page->findChildren<QRadioButton *>();
            // Equal counts plus a successful lookup of each name mean a page has exactly the
            // listed buttons; their order within the page is not checked.
            QCOMPARE(buttons.size(), fields[i].size());
            for (const QString &field : fields[i]) {
                // An unregistered name yields an invalid QVariant, which differs from false, so
                // this proves registration as well as the unchecked start.
                QCOMPARE(wizard.field(field), QVariant(false));
                auto *button = page->findChild<QRadioButton *>(field);
                QVERIFY2(button, qPrintable(field));
                QVERIFY2(!button->icon().isNull(), qPrintable(field));
            }
        }
        QVERIFY(wizard.page(ids[0])->styleSheet().isEmpty());
        QVERIFY(wizard.page(ids[1])->styleSheet().contains("220,255,220"));
    }

    void fieldsAreExclusivePerPage()
    {
        QWizard wizard;
        for (QWizardPage *page : makeSetupWizardPages())
            wizard.addPage(page);
        wizard.setField("origin3", true);
        QCOMPARE(wizard.field("origin3"), QVariant(true));
        wizard.setField("origin1", true);
        QCOMPARE(wizard.field("origin3"), QVariant(false));
        QCOMPARE(wizard.field("shadeAgree"), QVariant(false));
        // A field set false unchecks its picture, so a page can show none
        // checked; the others keep their exclusivity.
        wizard.setField("origin1", false);
        QCOMPARE(wizard.field("origin1"), QVariant(false));
        QVERIFY(!wizard.findChild<QRadioButton *>("origin1")->isChecked());
        wizard.setField("origin2", true);
        wizard.setField("origin3", true);
        QCOMPARE(wizard.field("origin2"), QVariant(false));
        // and a restart clears the pages it went through
        wizard.restart();
        // Restart resets only visited pages, so the wizard must step onto the shading page before
        // its field is set.
        wizard.next();
        wizard.setField("shadeAgree", true);
        wizard.restart();
        QCOMPARE(wizard.field("shadeAgree"), QVariant(false));
    }

    void gridPositionsAndIconSizes()
    {
        UvoAWizardPageBrokenScales broken;
        auto *grid = broken.findChild<QRadioButton *>("broken2");
        QCOMPARE(grid->iconSize(), QSize(240, 240));
        UvoAWizardPageOrigin origin;
        QCOMPARE(origin.button("origin1")->iconSize(), QSize(160, 160));
        // An unknown name must give null rather than some default button.
        QCOMPARE(origin.button("nothing"), nullptr);
    }
};

UVO_TEST_MAIN(TestWizardPages)
#include "tst_wizardpages.moc"
