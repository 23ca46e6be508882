/*
 * Translates between the graph options and the yes/no fields of a wizard, in both directions.
 * Presetting reads one sample, the first function style and the x axis; applying writes the
 * answers to every function style and to both axes. Each question is a group of fields of which at
 * most one should be on. A stored value that matches no choice leaves its group all off, and
 * applying such a group leaves the options as they are.
 */
#include "properties/setupwizardanswers.h"

#include <QWizard>

#include "document/uvooptiongraph4.h"

namespace {
// Index k in these tables belongs to the field numbered k + 1, and both directions use them, so a
// changed entry stays consistent. The stored values need not follow the order of the choices:
// "broken1" stands for 1 and "broken2" for 0.
constexpr int DomainSizes[3] = {3, 5, 8};
constexpr int OriginStyles[3] = {0, 1, 4};
constexpr int BreakTypes[3] = {1, 0, 4};

bool on(const QWizard *wizard, const char *field)
{
    // QWizard gives an invalid QVariant for a field name it does not know, and toBool() turns that
    // into false, so a misspelt name reads as a choice that is off.
    return wizard->field(QLatin1String(field)).toBool();
}
} // namespace

// Call this once the wizard's pages have registered their fields, since setField() cannot set an
// unknown one. An end circle size of 5 turns on "domainSize2" alone; a size of 6 turns on none of
// the three. An axis that expands for a negative arrow only likewise matches none of the arrow
// choices.
void presetSetupWizardFields(QWizard *wizard, const UvoOptionGraph4 &o)
{
    const UvoOptionFunction4 &style = o.functionOptions[0];
    const UvoAxisOptions &x = o.planeOptions.x;
    auto set = [wizard](const char *field, bool value) { wizard->setField(QLatin1String(field), value); };
    set("shadeAgree", o.FRAgree);
    set("shadeNotAgree", !o.FRAgree);
    set("domainJoin", o.JoinDomainJumps);
    set("domainNotJoin", !o.JoinDomainJumps);
    set("domainSize1", style.endCircleSize == DomainSizes[0]);
    set("domainSize2", style.endCircleSize == DomainSizes[1]);
    set("domainSize3", style.endCircleSize == DomainSizes[2]);
    set("outOfRangeOn", style.showFunctionArrows);
    set("outOfRangeOff", !style.showFunctionArrows);
    set("vertAsymptotesOn", style.vAsym);
    set("vertAsymptotesOff", !style.vAsym);
    set("otherAsymptotesOn", style.hAsym);
    set("otherAsymptotesOff", !style.hAsym);
    set("feasibleRegionOn", o.FROnly);
    set("feasibleRegionOff", !o.FROnly);
    set("arrowsBoth", x.ShowPositiveArrow && x.ShowNegativeArrow && x.ExpandScaleForArrows);
    set("arrowsPositive", x.ShowPositiveArrow && x.ExpandScaleForArrows && !x.ShowNegativeArrow);
    set("arrowsNone", !x.ExpandScaleForArrows);
    set("gridEdgeOn", x.LargeGrid);
    set("gridEdgeOff", !x.LargeGrid);
    set("origin1", o.planeOptions.ShowOriginStyle == OriginStyles[0]);
    set("origin2", o.planeOptions.ShowOriginStyle == OriginStyles[1]);
    set("origin3", o.planeOptions.ShowOriginStyle == OriginStyles[2]);
    set("brokenNone", !x.AllowBreakScale);
    set("broken1", x.AllowBreakScale && x.BreakType == BreakTypes[0]);
    set("broken2", x.AllowBreakScale && x.BreakType == BreakTypes[1]);
    set("broken3", x.AllowBreakScale && x.BreakType == BreakTypes[2]);
}

void applySetupWizardFields(const QWizard *wizard, UvoOptionGraph4 &o)
{
    // Both fields of a pair are tested because "off" alone cannot tell a No from a question
    // without an answer.
    if (on(wizard, "shadeAgree") || on(wizard, "shadeNotAgree"))
        o.FRAgree = on(wizard, "shadeAgree");
    if (on(wizard, "domainJoin") || on(wizard, "domainNotJoin"))
        o.JoinDomainJumps = on(wizard, "domainJoin");
    if (on(wizard, "feasibleRegionOn") || on(wizard, "feasibleRegionOff"))
        o.FROnly = on(wizard, "feasibleRegionOn");
    int size = 0; // no size picked: the sizes stay
    const char *sizeFields[3] = {"domainSize1", "domainSize2", "domainSize3"};
    for (int k = 0; k < 3; ++k)
        if (on(wizard, sizeFields[k]))
            size = DomainSizes[k];
    const bool vertical = on(wizard, "vertAsymptotesOn") || on(wizard, "vertAsymptotesOff");
    const bool other = on(wizard, "otherAsymptotesOn") || on(wizard, "otherAsymptotesOff");
    const bool outOfRange = on(wizard, "outOfRangeOn") || on(wizard, "outOfRangeOff");
    // One answer goes to all the styles, replacing differences between them. The chosen size sets
    // the end circles and the point discontinuities alike, though the preset looks only at the end
    // circles.
    for (UvoOptionFunction4 &style : o.functionOptions) {
        if (size > 0) {
            style.endCircleSize = size;
            style.pointDiscontinuitySize = size;
        }
        if (vertical)
            style.vAsym = on(wizard, "vertAsymptotesOn");
        if (other)
            style.hAsym = on(wizard, "otherAsymptotesOn");
        if (outOfRange)
            style.showFunctionArrows = on(wizard, "outOfRangeOn");
    }
    UvoOptionPlane5 &plane = o.planeOptions;
    for (UvoAxisOptions *axis : {&plane.x, &plane.y}) {
        if (on(wizard, "arrowsBoth")) {
            axis->ShowNegativeArrow = true;
            axis->ShowPositiveArrow = true;
            axis->ExpandScaleForArrows = true;
        }
        if (on(wizard, "arrowsPositive")) {
            axis->ShowNegativeArrow = false;
            axis->ShowPositiveArrow = true;
            axis->ExpandScaleForArrows = true;
        }
        // Only the expansion is switched off; the two arrow flags keep their values, and the
        // preset recognises this choice by the expansion alone.
        if (on(wizard, "arrowsNone"))
            axis->ExpandScaleForArrows = false;
        if (on(wizard, "gridEdgeOn") || on(wizard, "gridEdgeOff"))
            axis->LargeGrid = on(wizard, "gridEdgeOn");
    }
    const char *originFields[3] = {"origin1", "origin2", "origin3"};
    // With "origin3" on, the style becomes 4; with none on, it stays.
    for (int k = 0; k < 3; ++k)
        if (on(wizard, originFields[k]))
            plane.ShowOriginStyle = OriginStyles[k];
    const char *brokenFields[3] = {"broken1", "broken2", "broken3"};
    for (UvoAxisOptions *axis : {&plane.x, &plane.y}) {
        // The break type is kept while breaks are off. Choosing "broken3" instead allows breaks
        // and sets type 4 on both axes.
        if (on(wizard, "brokenNone"))
            axis->AllowBreakScale = false;
        for (int k = 0; k < 3; ++k) {
            if (on(wizard, brokenFields[k])) {
                axis->AllowBreakScale = true;
                axis->BreakType = BreakTypes[k];
            }
        }
    }
}
