// The right-button release: the menu of the object under the pointer, the
// annotation dialog, the table menu, zooming out in zoom mode or the graph
// properties; the two commands that add annotations, and the undoable
// annotation edit.
#include "document/mirluiinterface.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>

#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "document/base/uvoundorecords.h"
#include "document/base/uvoundostack.h"
#include "document/mirluiinterfacehelpers.h"
#include "document/uvodialogopener.h"
#include "document/uvographwidget.h"
#include "overlays/pointofinterestdisplay.h"

namespace {

using Slot = void (MirlUiInterface::*)();

// A menu whose entries name the controller's slots; the chosen entry's slot
// runs after the menu closed.
class SlotMenu
{
public:
    // The action is returned so that addChecked can make it checkable after its slot is
    // registered.
    QAction *add(const QString &text, Slot slot)
    {
        QAction *action = menu.addAction(text);
        entries.insert(action, slot);
        return action;
    }
    // The check mark shows the option's value when the menu is built; changing the option is left
    // to the slot that run() calls.
    void addChecked(const QString &text, Slot slot, bool checked)
    {
        QAction *action = add(text, slot);
        action->setCheckable(true);
        action->setChecked(checked);
    }
    // Runs the menu; false when it was dismissed.
    bool run(MirlUiInterface *controller, QPoint globalPos)
    {
        QAction *chosen = uvoDialogOpener()->runMenu(&menu, globalPos);
        // A dismissed menu gives a null action, which has no entry in the hash, so the lookup
        // falls back to a null slot and nothing is called.
        const Slot slot = entries.value(chosen, nullptr);
        if (!slot)
            return false;
        (controller->*slot)();
        return true;
    }

    // The menu owns the actions that addAction creates, and entries holds bare pointers to them,
    // so the pointers are good for as long as this object lives.
    QMenu menu;
    QHash<QAction *, Slot> entries;
};

} // namespace

// The first case that applies takes the click: an attached hover annotation, then a hit
// annotation, a hit table, zoom mode, and at last the graph properties. The result tells whether
// the chosen command reported a change.
bool MirlUiInterface::rightRelease(QMouseEvent *event, UvoGraphWidget *p, UvoUndoStack *stack,
                                   UvoAnnotation *hover, UvoOptionsAnnotation *defaults)
{
    // Both are stored before any menu opens because the slots take no arguments and find the page
    // and the undo stack here.
    page = p;
    undoStack = stack;
    if (!page || !event)
        return false;
    const UvoPointerPosition position = pointerPosition(event);
    // A zoom of zero or less counts as 1, which keeps the division below defined. At zoom 1.5 a
    // click at page position 300 is stored as 200, with fractions cut off.
    const double z = zoom > 0.0 ? zoom : 1.0;
    menuAnnotationPos = QPoint(int(position.pagePos.x() / z), int(position.pagePos.y() / z));
    menuWorldPoint = position.world;
    // The hit test has to come before the tests below, which read the hit indices of annotations
    // and tables.
    hitTestAll(position);

    if (hover && hover->attached)
        return showFunctionMenu(*hover, position.globalPos);
    if (annotations && selectedAnnotation && *selectedAnnotation != -1)
        return editAnnotation(stack, defaults);
    if (page->selectedTable != -1)
        return showTableMenu(position.globalPos);
    if (mode && *mode == ZoomMode)
        return zoomOut(page, stack, false);
    _editFunctions(0);
    return m_slotChanged;
}

bool MirlUiInterface::showFunctionMenu(const UvoAnnotation &hover, QPoint globalPos)
{
    emit movingFocus();
    // Cleared before the menu runs so that a change reported by an earlier command is not returned
    // for this one.
    m_slotChanged = false;
    if (!page)
        return false;
    // From here on the method reads this copy, not the caller's object. It also becomes the
    // template from which the two add commands take their values.
    const UvoAnnotation copy = hover;
    menuFunction = copy.functionIndex;
    UvoPointOfInterest point;
    poiFromText(point, copy.objectText);
    *templateAnnotation = copy;

    SlotMenu m;
    m.add(tr("Edit Properties..."), &MirlUiInterface::_edit);
    m.add(tr("Add Annotation"), &MirlUiInterface::_addAnnotation);
    m.add(tr("Add Blank Annotation"), &MirlUiInterface::_addBlankAnnotation);
    // A point on one of these four kinds of object gets no function toggles, just the edit and add
    // entries.
    const bool onObject = point.type == UvoPoiType::Intersection || point.type == UvoPoiType::TangentLine
                          || point.type == UvoPoiType::Integral || point.type == UvoPoiType::MarkedPoint;
    // The toggles are offered for the visible functions only, which keeps
    // menuFunction inside the function list.
    if (!onObject && menuFunction >= 0 && menuFunction < page->visibleFunctionCount()) {
        const UvoOptionFunction4 &o = page->functions.at(menuFunction).options;
        m.menu.addSeparator();
        m.addChecked(tr("Domain Marks"), &MirlUiInterface::FlipShowDomain, o.showHigh);
        m.addChecked(tr("Vertical Asymptotes"), &MirlUiInterface::FlipVAsym, o.vAsym);
        m.addChecked(tr("Other Asymptotes"), &MirlUiInterface::FlipHAsym, o.hAsym);
        m.addChecked(tr("Draw Arrows"), &MirlUiInterface::FlipDrawArrows, o.showFunctionArrows);
        m.menu.addSeparator();
        m.addChecked(tr("1st Derivative"), &MirlUiInterface::Flip1stDerivative, o.showFirstDerivative);
        m.addChecked(tr("2nd Derivative"), &MirlUiInterface::Flip2ndDerivative, o.showSecondDerivative);
        m.addChecked(tr("Plot As Points"), &MirlUiInterface::FlipPlotAsPoints, o.plotAsPoints);
    }
    // The flag is read after the slot has run; a dismissed menu returns false without looking at
    // it.
    return m.run(this, globalPos) && m_slotChanged;
}

bool MirlUiInterface::showTableMenu(QPoint globalPos)
{
    emit movingFocus();
    m_slotChanged = false;
    SlotMenu m;
    m.add(tr("Edit Table Properties..."), &MirlUiInterface::_editTable);
    m.add(tr("Copy Data to Clipboard"), &MirlUiInterface::_copyTableToClipboard);
    m.add(tr("Change Orientation"), &MirlUiInterface::_flipTableOrientation);
    return m.run(this, globalPos) && m_slotChanged;
}

// ---------------------------------------------------------------------------
// Annotations

bool MirlUiInterface::editAnnotation(UvoUndoStack *stack, UvoOptionsAnnotation *defaults)
{
    emit movingFocus();
    if (!annotations || !defaults || !selectedAnnotation || !page)
        return false;
    const int index = *selectedAnnotation;
    if (index < 0 || index >= annotations->count())
        return false;
    UvoAnnotation *annotation = annotations->at(index);
    if (!annotation)
        return false;
    undoStack = stack;
    // The bytes and the undo record are both taken before the dialog opens, since the dialog works
    // on the annotation itself.
    const QByteArray before = MirlUi::annotationBytes(*annotation);
    auto *record = new UvoUndoEdit<UvoAnnotation>(annotation);
    const bool accepted = uvoDialogOpener()->editAnnotation(page, index, defaults);
    // The dialog may have replaced nothing but the options it saved as
    // the page's defaults: that is no change of the document.
    const bool changed = MirlUi::annotationBytes(*annotation) != before;
    return recordIfChanged(record, accepted, changed);
}

// Takes over the annotation. With a list it is appended there; without one it is handed out by
// reference through the signal and then deleted, so a directly connected receiver must copy what
// it wants to keep.
void MirlUiInterface::appendAnnotation(UvoAnnotation *annotation)
{
    if (annotations) {
        // If the stack does not take the record, the annotation is still appended, just without an
        // undo step.
        MirlUi::recordStep(undoStack,
                           {new UvoUndoCreate<UvoAnnotation, UvoAnnotationList>(annotations, annotation)});
        const int index = annotations->append(annotation);
        if (selectedAnnotation)
            *selectedAnnotation = index;
        annotations->deselectAll();
    } else {
        emit addAnnotation(*annotation);
        delete annotation;
    }
    // Both ways count as a change; showFunctionMenu returns this flag once the slot is done.
    m_slotChanged = true;
}

void MirlUiInterface::_addAnnotation()
{
    if (!page)
        return;
    auto *annotation = new UvoAnnotation(page->annotationDefaults);
    // Copied after construction, so the template's properties replace the page defaults wherever
    // both set the same one.
    annotation->copyPropertiesFrom(*templateAnnotation);
    appendAnnotation(annotation);
}

void MirlUiInterface::_addBlankAnnotation()
{
    if (!page)
        return;
    auto *annotation = new UvoAnnotation(page->annotationDefaults);
    annotation->boxRect = templateAnnotation->boxRect;
    // The place of the click, which rightRelease stored with the zoom divided out; the anchor
    // below gets the same click in world coordinates.
    annotation->position = UvoPoint(menuAnnotationPos.x(), menuAnnotationPos.y());
    annotation->anchorWorldPoint = menuWorldPoint;
    annotation->objectKind = 8;
    annotation->options.anchorType = 8;
    // Without an anchor object, followAnnotations passes this annotation over, so it stays as it
    // is when functions are removed or reordered.
    annotation->hasAnchorObject = false;
    annotation->options.moveWithPoint = false;
    annotation->attached = true;
    annotation->setPlainText(tr("Right Click to Edit"));
    appendAnnotation(annotation);
}
