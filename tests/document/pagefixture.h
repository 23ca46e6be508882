#pragma once
// Functions of a graph page on a linear plane whose pixels a test can work
// out by hand, with the page's automatic boundary half-planes appended the
// way a full recalculation appends them, and the crossing search run.
#include "document/pagefunctions.h"
#include "document/pageintersections.h"
#include "function/uvoconstantset.h"
#include "function/uvofunction5.h"
#include "function/viewplane.h"

#include <QStringList>

struct PageFixture
{
    // -10 .. 10 by -5 .. 5 in a plot of 400 by 200 pixels (20 per unit).
    PageFixture()
    {
        plane.setView(-10, 10, -5, 5);
        plane.rect = QRect(QPoint(0, 0), QPoint(400, 200));
    }

    UvoFunction5 make(const QString &text)
    {
        UvoFunction5 f(&plane);
        f.options.constants = &constants;
        f.options.equationText = text;
        f.compile();
        f.replot(0);
        return f;
    }

    // The functions of the texts; the four boundaries follow when any is
    // an inequality that reads (or when asked). Runs the crossing search.
    void setTexts(const QStringList &texts, bool forceBoundaries = false)
    {
        functions.clear();
        bool inequality = false;
        for (const QString &t : texts) {
            functions.append(make(t));
            const UvoFunction5 &f = functions.last();
            inequality = inequality || (f.compiled && f.relation >= UvoOp::Greater && f.relation <= UvoOp::LessEqual);
        }
        if (inequality || forceBoundaries)
            for (const QString &t : boundaryTexts(plane)) {
                functions.append(make(t));
                functions.last().automaticBoundary = true;
            }
        UvoIntersectionSearch(view(), &crossings).findIntersections();
    }

    UvoPageFunctions view()
    {
        UvoPageFunctions v;
        v.functions = &functions;
        v.plane = &plane;
        return v;
    }

    ViewPlane plane;
    UvoConstantSet constants;
    QVector<UvoFunction5> functions;
    QVector<UvoPointOfInterest> crossings;
};
