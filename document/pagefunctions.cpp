// The page's view of its functions.
#include "document/pagefunctions.h"

#include "foundation/numbertext.h"
#include "function/planemapping.h"
#include "function/uvoexec.h"
#include "function/uvofunction5.h"

int UvoPageFunctions::count() const
{
    return functions ? int(functions->size()) : 0;
}

UvoFunction5 &UvoPageFunctions::at(int index) const
{
    return (*functions)[index];
}

bool UvoPageFunctions::isBoundary(int index) const
{
    return index >= 0 && index < count() && at(index).automaticBoundary;
}

bool UvoPageFunctions::isEquation(int index) const
{
    return index >= 0 && index < count() && at(index).relation == UvoOp::Equals;
}

bool UvoPageFunctions::isInequality(int index) const
{
    if (index < 0 || index >= count())
        return false;
    const int r = at(index).relation;
    return r >= UvoOp::Greater && r <= UvoOp::LessEqual;
}

bool isExplicitCurve(const UvoFunctionComponents &c)
{
    return c.valid && !c.notPlottable && !c.complexForm && (c.explicitForm || c.polarForm)
           && !c.pointForm && !c.hasXOfT && !c.hasYOfT;
}

int branchSectionCount(const UvoFunction5 &f)
{
    return f.signBranches && f.sections.size() > 1 ? int(f.sections.size()) : 1;
}

QStringList boundaryTexts(const UvoPlaneMapping &plane)
{
    const UvoAxisView x = plane.xAxisView();
    const UvoAxisView y = plane.yAxisView();
    return {QStringLiteral("x>%1").arg(formatNumber(x.minimum + 0.0002)),
            QStringLiteral("x<%1").arg(formatNumber(x.maximum - 0.00014)),
            QStringLiteral("y>%1").arg(formatNumber(y.minimum + 0.00012)),
            QStringLiteral("y<%1").arg(formatNumber(y.maximum - 0.00017))};
}
