#pragma once
// A page of y = x^2 - 4 with one object of each kind a teacher selects (a
// tangent line, an integral, a marked point, a table of values and the
// label of the vertex made as "Add Annotation" makes it), and the marks the
// screen shows while the teacher works on it: everything selected, the
// label under the pointer, a selection band and a tangent's placement
// preview.
#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "document/mirluiinterface.h"
#include "document/uvographwidget.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalues.h"
#include "overlays/uvotableofvalueslist.h"
#include "overlays/uvotangentline.h"

#include <QPainter>
#include <QSvgRenderer>

namespace SelectionFixture {

// The function and the four overlays.
inline void addObjects(UvoGraphWidget &page)
{
    UvoFunction5 f(&page.plane);
    f.options = page.options.functionOptions[0];
    f.options.equationText = QStringLiteral("y=x^2-4");
    f.options.constants = page.constants;
    page.functions.append(f);
    page.SetAllChange(true);

    auto *tangent = new UvoTangentLine(page.options.derivativeOptions);
    tangent->functionIndex = 0;
    tangent->xText = QStringLiteral("1");
    page.addTangent(tangent);
    auto *integral = new UvoIntegralFunction(page.options.integralOptions);
    integral->functionIndex = 0;
    integral->secondFunctionIndex = -1;
    integral->fromText = QStringLiteral("0");
    integral->toText = QStringLiteral("2");
    page.addIntegral(integral);
    auto *point = new UvoMarkedPoint(page.options.markedPointOptions);
    point->functionIndex = 0;
    point->xText = QStringLiteral("-3");
    point->yText = QStringLiteral("5");
    point->options.showConstruction = true;
    page.addMarkedPoint(point);
    auto *table = new UvoTableOfValues(page.options.tableOptions);
    table->functionIndex = 0;
    table->automatic = false;
    table->start = QStringLiteral("-1");
    table->increment = QStringLiteral("1");
    table->count = 3;
    table->anchor = QPoint(40, 40);
    page.addTable(table);
}

inline UvoPointerPosition at(UvoGraphWidget &page, double x, double y)
{
    UvoPointerPosition p;
    p.world = UvoPoint(x, y);
    p.pagePos = page.plane.worldToScreen(p.world).toPoint();
    return p;
}

// The label of the vertex; the page must have been drawn once.
inline UvoAnnotation *addLabel(UvoGraphWidget &page)
{
    auto *label = new UvoAnnotation(page.annotationDefaults);
    if (!page.automaticAnnotation(label, at(page, 0, -4))) {
        delete label;
        return nullptr;
    }
    label->setAttached(true);
    page.annotations->append(label);
    return label;
}

// Everything selected, the label of the root (2, 0) under the pointer, a
// band being dragged and a tangent being placed at x = -2.
inline void showScreenMarks(UvoGraphWidget &page)
{
    page.selectAll();
    page.automaticAnnotation(&page.hoverAnnotation, at(page, 2, 0));
    page.hoverAnnotation.setAttached(true);
    MirlUiInterface *c = page.controller;
    c->page = &page;  // as after any gesture on the page
    c->band = QRect(page.plane.worldToScreen(UvoPoint(-9, -2)).toPoint(),
                    page.plane.worldToScreen(UvoPoint(-5, -8)).toPoint());
    c->bandActive = true;
    c->tangentPreview->functionIndex = 0;
    c->tangentPreview->xText = QStringLiteral("-2");
    c->tangentPreview->recalculate(&page, page.constants);
    c->showTangentPreview = true;
}

// What the page shows once the pointer has left and a click on empty space
// has ended the selection.
inline void clearScreenMarks(UvoGraphWidget &page)
{
    for (UvoGraphOverlayList *list : {static_cast<UvoGraphOverlayList *>(page.tangents),
                                      static_cast<UvoGraphOverlayList *>(page.integrals),
                                      static_cast<UvoGraphOverlayList *>(page.markedPoints),
                                      static_cast<UvoGraphOverlayList *>(page.tables)})
        list->deselectAll();
    page.annotations->deselectAll();
    page.hoverAnnotation = UvoAnnotation();
    page.controller->bandActive = false;
    page.controller->showTangentPreview = false;
}

// Every object still selected and the screen's marks still there.
inline bool screenMarksKept(UvoGraphWidget &page)
{
    bool all = page.tangents->count() == 1 && page.integrals->count() == 1 && page.markedPoints->count() == 1
               && page.tables->count() == 1 && page.annotations->count() == 1;
    for (UvoGraphOverlayList *list : {static_cast<UvoGraphOverlayList *>(page.tangents),
                                      static_cast<UvoGraphOverlayList *>(page.integrals),
                                      static_cast<UvoGraphOverlayList *>(page.markedPoints),
                                      static_cast<UvoGraphOverlayList *>(page.tables)})
        for (const UvoGraphOverlay *o : std::as_const(list->items))
            all = all && o->selected;
    all = all && page.annotations->at(0)->selected;
    return all && page.hoverAnnotation.attached && page.controller->bandActive
           && page.controller->showTangentPreview;
}

// An SVG file drawn on white at twice its size, to be compared pixel by
// pixel with another such picture.
inline QImage svgPicture(const QString &path)
{
    QSvgRenderer svg(path);
    QImage image(svg.defaultSize() * 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

} // namespace SelectionFixture
