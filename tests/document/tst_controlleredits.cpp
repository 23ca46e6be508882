// The controller's zoom gestures, context menus, annotation commands and
// dialog edits with undo, driven by mouse events with a scripted dialog
// opener.
#include "common/uvotest.h"
#include "document/base/uvoundorecords.h"
#include "document/controllerfixture.h"
#include "overlays/pointofinterestdisplay.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"

#include <QSignalSpy>
#include <QTextDocument>

namespace {

// The menu without the function toggles, offered where the click does not settle on the first
// function alone.
const QStringList plainEntries = {"Edit Properties...", "Add Annotation", "Add Blank Annotation"};

// Annotation text is stored as HTML, so it goes through a document before it is compared with
// plain words.
QString plainText(const UvoAnnotation &a)
{
    QTextDocument d;
    d.setHtml(a.text);
    return d.toPlainText();
}

// Adds a tangent to function 0 at the given x and draws, so that the line is on the page before a
// test clicks it. The returned pointer is the page's own object, which tests change and read
// directly.
UvoTangentLine *addTangent(ControllerFixture &f, const QString &x)
{
    auto *line = new UvoTangentLine(f.page.options.derivativeOptions);
    line->functionIndex = 0;
    line->xText = x;
    f.page.addTangent(line);
    f.draw();
    return line;
}

} // namespace

// Each test builds its own ControllerFixture, so no page or undo history carries over. Where a
// click may open something, a ScriptedDialogs is set up first: `pick` names the menu entry to
// choose, `change` stands for the user's edits, `accept` for the closing button, and `opened`,
// `entries` and `checked` record what was shown. The checks then cover the page, the number of
// undo steps and the modified flag.
class TestControllerEdits : public QObject
{
    Q_OBJECT
private slots:
    void zoomClick();
    void zoomBandEitherWay_data();
    void zoomBandEitherWay();
    void rightButtonZoomsOut();
    void curveMenu_data();
    void curveMenu();
    void plainMenus_data();
    void plainMenus();
    void tableMenu();
    void blankAnnotation();
    void addAnnotationFromHover();
    void domainMarksToggleUndoesAsOne();
    void eachToggleFlipsItsFlag_data();
    void eachToggleFlipsItsFlag();
    void cancelledDialogsLeaveNoStep_data();
    void cancelledDialogsLeaveNoStep();
    void acceptedTangentDialogUndoes();
    void acceptedWithoutChangeLeavesNoStep();
    void refusedCreationBeeps_data();
    void refusedCreationBeeps();
    void liveAnnotationsFollowDeletedOverlays_data();
    void liveAnnotationsFollowDeletedOverlays();
};

// A click halves the view and keeps the clicked point at the same place on the screen. For x the
// new minimum is 3 - (3 + 10) / 2 = -3.5 and the width falls from 20 to 10, giving 6.5. For y it
// is 1 - (1 + 5) / 2 = -2, and half of 10 on top gives 3.
void TestControllerEdits::zoomClick()
{
    ControllerFixture f(1.0, -10, 10, -5, 5, 20, 20);
    f.page.setMode(MirlUiInterface::ZoomMode);
    // The limits below are worked out from (3, 1) itself; a pixel that stood for a slightly
    // different point would shift them.
    QVERIFY(f.exact(3, 1));
    f.click(f.pixel(3, 1));
    QCOMPARE(f.xMin(), -3.5);
    QCOMPARE(f.xMax(), 6.5);
    QCOMPARE(f.yMin(), -2.0);
    QCOMPARE(f.yMax(), 3.0);
    QCOMPARE(f.undoSteps(), 1);
    QVERIFY(f.page.isModified());
}

void TestControllerEdits::zoomBandEitherWay_data()
{
    QTest::addColumn<bool>("upLeft");
    QTest::newRow("lower left to upper right") << false;
    QTest::newRow("upper right to lower left") << true;
}

void TestControllerEdits::zoomBandEitherWay()
{
    QFETCH(bool, upLeft);
    ControllerFixture f;
    f.page.setMode(MirlUiInterface::ZoomMode);
    // Opposite corners of the band. Both directions must give 1 .. 5 by 1 .. 3, so the limits have
    // to be put in order whichever corner the drag starts from.
    const QPoint a = f.pixel(1, 1), b = f.pixel(5, 3);
    if (upLeft)
        f.drag(b, {a});
    else
        f.drag(a, {b});
    QCOMPARE(f.xMin(), 1.0);
    QCOMPARE(f.xMax(), 5.0);
    QCOMPARE(f.yMin(), 1.0);
    QCOMPARE(f.yMax(), 3.0);
}

// Zooming out doubles the limits about the origin, not about the pointer: 5 .. 15 becomes 10 .. 30
// and -5 becomes -10. Keeping (8, 3) in place would have given 2 .. 22 for x.
void TestControllerEdits::rightButtonZoomsOut()
{
    ControllerFixture f(1.0, 5, 15, -5, 5, 20, 20);
    f.page.setMode(MirlUiInterface::ZoomMode);
    // Set up only to show that in zoom mode the right button opens no menu.
    ScriptedDialogs dialogs;
    f.rightClick(f.pixel(8, 3));
    QCOMPARE(f.xMin(), 10.0);
    QCOMPARE(f.xMax(), 30.0);
    QCOMPARE(f.yMin(), -10.0);
    QCOMPARE(f.undoSteps(), 1);
    QVERIFY(f.page.isModified());
    QVERIFY(dialogs.opened.isEmpty());
}

// All four combinations are needed because one menu entry stands for two flags, and the middle
// rows tell which of them sets its check mark.
void TestControllerEdits::curveMenu_data()
{
    QTest::addColumn<bool>("showLow");
    QTest::addColumn<bool>("showHigh");
    QTest::newRow("neither") << false << false;
    QTest::newRow("low only") << true << false;
    QTest::newRow("high only") << false << true;
    QTest::newRow("both") << true << true;
}

void TestControllerEdits::curveMenu()
{
    QFETCH(bool, showLow);
    QFETCH(bool, showHigh);
    ControllerFixture f;
    f.setTexts({"y=x^2"});
    UvoOptionFunction4 &o = f.page.functions[0].options;
    o.showLow = showLow;
    o.showHigh = showHigh;
    // Set so that one other toggle is known to be checked, while the first derivative serves as an
    // unchecked one.
    o.vAsym = true;
    ScriptedDialogs dialogs;
    // The point (2, 4) lies on y = x^2, so the menu is the one for that curve.
    f.rightClick(f.pixel(2, 4));
    QCOMPARE(dialogs.opened, QStringList{"menu"});
    QCOMPARE(dialogs.entries,
             QStringList({"Edit Properties...", "Add Annotation", "Add Blank Annotation", "Domain Marks",
                          "Vertical Asymptotes", "Other Asymptotes", "Draw Arrows", "1st Derivative",
                          "2nd Derivative", "Plot As Points"}));
    // The check mark follows showHigh alone: with the low mark only, the entry is shown unchecked.
    QCOMPARE(dialogs.checked.contains("Domain Marks"), showHigh);
    QVERIFY(dialogs.checked.contains("Vertical Asymptotes"));
    QVERIFY(!dialogs.checked.contains("1st Derivative"));
    // Dismissing the menu changes nothing and does not mark the document.
    QVERIFY(!f.page.isModified());
    QCOMPARE(f.undoSteps(), 0);
}

void TestControllerEdits::plainMenus_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("firstVisible");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // At (1, 1) both lines pass under the pointer, so there is no single function for the toggles
    // to act on.
    QTest::newRow("intersection") << QStringList{"y=x", "y=2-x"} << true << 1.0 << 1.0;
    // The first line is hidden and (3, 3) lies on the second, so just one curve is under the
    // pointer, and the menu still has no toggles.
    QTest::newRow("second of two, only it visible") << QStringList{"y=-x", "y=x"} << false << 3.0 << 3.0;
}

void TestControllerEdits::plainMenus()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, firstVisible);
    QFETCH(double, x);
    QFETCH(double, y);
    ControllerFixture f;
    f.setTexts(texts);
    f.page.functions[0].options.visible = firstVisible;
    // The visibility was changed directly in the options, so the page is recalculated and drawn
    // again before the click.
    f.page.SetAllChange(true);
    f.draw();
    ScriptedDialogs dialogs;
    f.rightClick(f.pixel(x, y));
    QCOMPARE(dialogs.opened, QStringList{"menu"});
    QCOMPARE(dialogs.entries, plainEntries);
}

void TestControllerEdits::tableMenu()
{
    ControllerFixture f;
    f.setTexts({"y=x"});
    UvoTableOfValues *t = f.addTable(-8, -2);
    ScriptedDialogs dialogs;
    dialogs.pick = QStringLiteral("Change Orientation");
    // Kept as a value because the entry changes the table in place; after undo the same pointer
    // must show the old style again.
    const int style = t->options.style;
    f.rightClick(t->screenRect.center());
    QCOMPARE(dialogs.entries,
             QStringList({"Edit Table Properties...", "Copy Data to Clipboard", "Change Orientation"}));
    QVERIFY(t->options.style != style);
    QCOMPARE(f.undoSteps(), 1);
    QVERIFY(f.page.isModified());
    f.page.undo();
    QCOMPARE(t->options.style, style);

    dialogs.pick = QStringLiteral("Edit Table Properties...");
    f.rightClick(t->screenRect.center());
    // Choosing the entry opens two things in turn, the menu and then the dialog, so the last one
    // recorded is compared. The number is the table's index on the page.
    QCOMPARE(dialogs.opened.last(), QStringLiteral("table 0"));
}

void TestControllerEdits::blankAnnotation()
{
    // At the factor 2.0 the click at widget pixel (200, 100) falls on page position (100, 50),
    // which is why the line is laid through that position.
    ControllerFixture f(2.0);
    // A horizontal line through the page position (100, 50).
    const UvoPoint w = f.page.plane.screenToWorld(QPointF(100, 50), false, false);
    // The horizontal line gives the click a curve to hit and makes the expected anchor height
    // known: it is w.y wherever along the line the point is taken.
    f.setTexts({QStringLiteral("y=%1").arg(w.y)});
    ScriptedDialogs dialogs;
    dialogs.pick = QStringLiteral("Add Blank Annotation");
    f.rightClick(QPoint(200, 100));
    QCOMPARE(dialogs.opened, QStringList{"menu"});
    QCOMPARE(f.page.annotations->count(), 1);
    const UvoAnnotation *a = f.page.annotations->at(0);
    QCOMPARE(a->position.x, 50.0);
    QCOMPARE(a->position.y, 25.0);
    QCOMPARE(plainText(*a), QStringLiteral("Right Click to Edit"));
    QCOMPARE(a->objectKind, 8);
    QCOMPARE(a->anchorWorldPoint.y, w.y);
    QVERIFY(f.page.isModified());
    QCOMPARE(f.undoSteps(), 1);
    f.page.undo();
    QCOMPARE(f.page.annotations->count(), 0);
}

void TestControllerEdits::addAnnotationFromHover()
{
    ControllerFixture f;
    f.setTexts({"y=x", "y=2-x"});
    ScriptedDialogs dialogs;
    dialogs.pick = QStringLiteral("Add Annotation");
    // The lines y = x and y = 2 - x cross at (1, 1), so the object under the pointer is an
    // intersection and not a plain curve point.
    f.rightClick(f.pixel(1, 1));
    QCOMPARE(f.page.annotations->count(), 1);
    const UvoAnnotation *a = f.page.annotations->at(0);
    QCOMPARE(a->objectKind, qint32(UvoPoiType::Intersection));
    // The new annotation names the same object as the one shown under the pointer, and it is left
    // selected at index 0.
    QCOMPARE(a->objectText, f.page.hoverAnnotation.objectText);
    QCOMPARE(f.page.selectedAnnotation, 0);
    QCOMPARE(f.undoSteps(), 1);

    // Without an annotation list the annotation leaves through the signal.
    UvoGraphWidget bare(nullptr, true, false, 1.0);
    bare.functions = f.page.functions;
    bare.options = f.page.options;
    bare.setOptions(&bare.options);
    bare.SetAllChange(true);
    QImage image(f.size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Drawn at the fixture's own size, so that the pixel worked out from the first page points at
    // the same crossing here.
    bare.draw(&painter, QRect(QPoint(0, 0), f.size));
    QSignalSpy spy(bare.controller, &MirlUiInterface::addAnnotation);
    const QPoint p = f.pixel(1, 1);
    // mouseClick sends a press and a release but no move, so the move is sent by hand first to
    // bring the crossing under the pointer.
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(bare.mapToGlobal(p)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bare, &move);
    QTest::mouseClick(&bare, Qt::RightButton, Qt::NoModifier, p);
    // The scripted choice made above serves this page's menu too. The signal goes out once, and
    // the page records no undo step because nothing on it has changed.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(bare.undoStack->canUndo(), 0);
}

void TestControllerEdits::domainMarksToggleUndoesAsOne()
{
    ControllerFixture f;
    f.setTexts({"y=x^2"});
    UvoOptionFunction4 *o = &f.page.functions[0].options;
    // The two flags start out different on purpose. The toggle sets both, and undo must give each
    // its own earlier value back; clearing both would fail the check on showLow.
    o->showLow = true;
    o->showHigh = false;
    ScriptedDialogs dialogs;
    dialogs.pick = QStringLiteral("Domain Marks");
    f.rightClick(f.pixel(2, 4));
    // Fetched again after each step, since a change to the function list can move its elements and
    // leave an older pointer dangling.
    o = &f.page.functions[0].options;
    QVERIFY(o->showLow && o->showHigh);
    QCOMPARE(f.undoSteps(), 1);
    QVERIFY(f.page.isModified());
    // The function list grows in between: the toggle still finds its flags.
    f.page.functions.append(f.page.functions.first());
    f.page.undo();
    o = &f.page.functions[0].options;
    QVERIFY(o->showLow);
    QVERIFY(!o->showHigh);
    f.page.redo();
    o = &f.page.functions[0].options;
    QVERIFY(o->showLow && o->showHigh);
}

// Entries that stand for one flag each; Domain Marks changes two and has a test of its own. The
// flag travels as an int and is cast back in the test.
void TestControllerEdits::eachToggleFlipsItsFlag_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("flag");
    QTest::newRow("vertical asymptotes") << "Vertical Asymptotes" << int(UvoFunctionFlag::VerticalAsymptotes);
    QTest::newRow("other asymptotes") << "Other Asymptotes" << int(UvoFunctionFlag::OtherAsymptotes);
    QTest::newRow("arrows") << "Draw Arrows" << int(UvoFunctionFlag::Arrows);
    QTest::newRow("1st derivative") << "1st Derivative" << int(UvoFunctionFlag::FirstDerivative);
    QTest::newRow("2nd derivative") << "2nd Derivative" << int(UvoFunctionFlag::SecondDerivative);
    QTest::newRow("plot as points") << "Plot As Points" << int(UvoFunctionFlag::PlotAsPoints);
}

void TestControllerEdits::eachToggleFlipsItsFlag()
{
    QFETCH(QString, entry);
    QFETCH(int, flag);
    ControllerFixture f;
    f.setTexts({"y=x^2"});
    // Copied as a value before the click; functionFlag is asked again at each later check instead
    // of keeping its pointer.
    const bool before = *functionFlag(f.page.functions[0], UvoFunctionFlag(flag));
    ScriptedDialogs dialogs;
    dialogs.pick = entry;
    f.rightClick(f.pixel(2, 4));
    // The check marks are recorded as the menu opens, before the choice takes effect, so they show
    // the old state.
    QCOMPARE(dialogs.checked.contains(entry), before);
    QCOMPARE(*functionFlag(f.page.functions[0], UvoFunctionFlag(flag)), !before);
    QCOMPARE(f.undoSteps(), 1);
    f.page.undo();
    QCOMPARE(*functionFlag(f.page.functions[0], UvoFunctionFlag(flag)), before);
}

void TestControllerEdits::cancelledDialogsLeaveNoStep_data()
{
    // The text is the name the scripted opener records for the dialog, with the index of the
    // object after it; the test also uses it to decide where to click.
    QTest::addColumn<QString>("what");
    QTest::newRow("graph properties") << "graph";
    QTest::newRow("tangent line") << "tangent 0";
    QTest::newRow("annotation") << "annotation 0";
}

// A dialog works on the live page, so cancelling has to undo its edits without leaving an undo
// step or marking the page modified.
void TestControllerEdits::cancelledDialogsLeaveNoStep()
{
    QFETCH(QString, what);
    ControllerFixture f;
    f.setTexts({"y=x^2"});
    UvoTangentLine *line = addTangent(f, "1");
    auto *note = new UvoAnnotation(f.page.annotationDefaults);
    note->setPlainText(QStringLiteral("note"));
    note->position = UvoPoint(40, 40);
    f.page.annotations->append(note);
    f.draw();
    ScriptedDialogs dialogs;
    dialogs.accept = false;
    // The "dialog" edits the live page before it is cancelled.
    dialogs.change = [&] {
        f.page.options.planeOptions.x.Max = QStringLiteral("99");
        line->xText = QStringLiteral("5");
        note->position = UvoPoint(0, 0);
    };
    QPoint where;
    // The click positions lead to different dialogs. The tangent at x = 1 has slope 2 and passes
    // through (4, 7), where the curve is at 16, so the line is hit and not the parabola. Only the
    // tangent needs a menu choice; the other two set none.
    if (what == "graph") {
        where = f.pixel(-7, -8);  // empty space
    } else if (what.startsWith("tangent")) {
        where = f.pixel(4, 7);   // on the tangent y = 2x - 1, away from the curve
        dialogs.pick = QStringLiteral("Edit Properties...");
    } else {
        where = note->boxRect.center().toPoint();
    }
    f.rightClick(where);
    // On failure the message lists what was opened instead, which tells a missed click from a
    // wrong dialog.
    QVERIFY2(dialogs.opened.contains(what), qPrintable(dialogs.opened.join(',')));
    QCOMPARE(f.undoSteps(), 0);
    QVERIFY(!f.page.isModified());
    if (what == "graph")
        QCOMPARE(f.page.options.planeOptions.x.Max, QStringLiteral("10"));  // put back
}

void TestControllerEdits::acceptedTangentDialogUndoes()
{
    ControllerFixture f;
    f.setTexts({"y=x^2"});
    UvoTangentLine *line = addTangent(f, "1");
    ScriptedDialogs dialogs;
    dialogs.accept = true;
    dialogs.pick = QStringLiteral("Edit Properties...");
    // Two fields change in one dialog, and a single undo must bring both back: x to 1 and the
    // style to 0.
    dialogs.change = [&] {
        line->xText = QStringLiteral("2");
        line->style = 1;
    };
    f.rightClick(f.pixel(4, 7));
    QVERIFY(dialogs.opened.contains("tangent 0"));
    QCOMPARE(line->xText, QStringLiteral("2"));
    QCOMPARE(f.undoSteps(), 1);
    QVERIFY(f.page.isModified());
    f.page.undo();
    QCOMPARE(line->xText, QStringLiteral("1"));
    QCOMPARE(line->style, 0);
}

// Calls the controller directly, without the mouse, because the return value matters here: false
// when an accepted dialog has changed nothing, true when there is a step to undo.
void TestControllerEdits::acceptedWithoutChangeLeavesNoStep()
{
    ControllerFixture f;
    f.setTexts({"y=x^2"});
    ScriptedDialogs dialogs;
    dialogs.accept = true;
    QVERIFY(!f.page.controller->editFunctions(&f.page, f.page.undoStack, 0));
    QCOMPARE(dialogs.opened, QStringList{"graph"});
    QCOMPARE(f.undoSteps(), 0);
    // The script is filled in between the two calls, so the first dialog is accepted untouched and
    // the second with a new equation.
    dialogs.change = [&] { f.page.functions[0].options.equationText = QStringLiteral("y=x^3"); };
    QVERIFY(f.page.controller->editFunctions(&f.page, f.page.undoStack, 0));
    QCOMPARE(f.undoSteps(), 1);
    f.page.undo();
    QCOMPARE(f.page.functions[0].options.equationText, QStringLiteral("y=x^2"));
}

void TestControllerEdits::refusedCreationBeeps_data()
{
    QTest::addColumn<bool>("integral");
    QTest::newRow("tangent line") << false;
    QTest::newRow("integral") << true;
}

// The preview names function 3 while the page holds only function 0, so both creations have to be
// refused: false returned, one beep, and neither an undo step nor a new object left behind.
void TestControllerEdits::refusedCreationBeeps()
{
    QFETCH(bool, integral);
    ControllerFixture f;
    f.setTexts({"y=x"});
    MirlUiInterface *c = f.controller();
    bool made = false;
    if (integral) {
        UvoIntegralFunction preview;
        preview.functionIndex = 3;
        made = c->createIntegral(&f.page, f.page.undoStack, &preview);
    } else {
        UvoTangentLine preview;
        preview.functionIndex = 3;
        made = c->createTangentLine(&f.page, f.page.undoStack, &preview);
    }
    QVERIFY(!made);
    QCOMPARE(beepCount, 1);
    QCOMPARE(f.undoSteps(), 0);
    // Adding the two counts lets one check cover both rows.
    QCOMPARE(f.page.tangents->count() + f.page.integrals->count(), 0);
}

namespace {

// The page's list of tangent lines, integrals or marked points.
UvoGraphOverlayList *overlayList(UvoGraphWidget &page, int kind)
{
    if (kind == UvoPoiType::TangentLine)
        return page.tangents;
    if (kind == UvoPoiType::Integral)
        return page.integrals;
    // Any kind other than the two above ends up here, so a new kind of overlay needs a branch of
    // its own.
    return page.markedPoints;
}

// Overlays of one kind on function 0, at the x values given (an integral
// spans one unit either side).
QVector<UvoGraphOverlay *> addOverlays(ControllerFixture &f, int kind, const QVector<double> &xs)
{
    // The overlays are added in the order of xs, so on a page that had none the overlay at index i
    // belongs to xs[i]. For x = 2 the integral runs from 1 to 3.
    for (double x : xs) {
        if (kind == UvoPoiType::TangentLine) {
            auto *line = new UvoTangentLine(f.page.options.derivativeOptions);
            line->functionIndex = 0;
            line->xText = formatNumber(x);
            f.page.addTangent(line);
        } else if (kind == UvoPoiType::Integral) {
            auto *integral = new UvoIntegralFunction(f.page.options.integralOptions);
            integral->functionIndex = 0;
            integral->secondFunctionIndex = -1;
            integral->fromText = formatNumber(x - 1);
            integral->toText = formatNumber(x + 1);
            f.page.addIntegral(integral);
        } else {
            auto *m = new UvoMarkedPoint(f.page.options.markedPointOptions);
            m->functionIndex = 0;
            m->xText = formatNumber(x);
            f.page.addMarkedPoint(m);
        }
    }
    // Recalculates and draws once after all have been added, so that they can be clicked.
    f.page.SetAllChange(true);
    f.draw();
    return overlayList(f.page, kind)->items;
}

// The overlay index a live annotation names, -2 when it names none.
int namedOverlay(const UvoAnnotation *a)
{
    UvoPointOfInterest q;
    // The answer for unreadable text is -2 and not -1, so it cannot match the -1 that indexOf
    // gives for an overlay missing from the list.
    return poiFromText(q, a->objectText) ? int(q.id) : -2;
}

} // namespace

void TestControllerEdits::liveAnnotationsFollowDeletedOverlays_data()
{
    // The kind of overlay, where to click on the third and on the first.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("third");
    QTest::addColumn<QPointF>("first");
    // On y = 0.1x^2 + 2 the tangent at x = 2 is y = 0.4x + 1.6, which passes through (-3, 0.4);
    // the one at x = -6 is y = -1.2x - 1.6, which passes through (-1, -0.4). Both points are well
    // off the curve.
    QTest::newRow("tangent lines") << int(UvoPoiType::TangentLine) << QPointF(-3, 0.4) << QPointF(-1, -0.4);
    // The third integral covers 1 .. 3 and the first -7 .. -5; at height 1 both clicks are inside
    // the area, below the curve.
    QTest::newRow("integrals") << int(UvoPoiType::Integral) << QPointF(2, 1) << QPointF(-6, 1);
    // The marked points lie on the curve itself: 0.1 * 4 + 2 = 2.4 and 0.1 * 36 + 2 = 5.6.
    QTest::newRow("marked points") << int(UvoPoiType::MarkedPoint) << QPointF(2, 2.4) << QPointF(-6, 5.6);
}

// Annotations name their overlay by its index, and deleting an earlier overlay shifts the indexes.
// The test follows an annotation on the third overlay, and one on the first, through delete, undo,
// redo and undo again.
void TestControllerEdits::liveAnnotationsFollowDeletedOverlays()
{
    QFETCH(int, kind);
    QFETCH(QPointF, third);
    QFETCH(QPointF, first);
    ControllerFixture f;
    f.setTexts({"y=0.1x^2+2"});
    // A copy of the four pointers in their first order, against which the page's list is compared
    // after every step.
    const QVector<UvoGraphOverlay *> overlays = addOverlays(f, kind, {-6, -2, 2, 6});
    UvoGraphOverlayList *list = overlayList(f.page, kind);
    ScriptedDialogs dialogs;
    dialogs.pick = QStringLiteral("Add Annotation");
    // The third overlay is annotated first, so annotation 0 names overlay 2 and annotation 1 names
    // overlay 0.
    f.rightClick(f.pixel(third.x(), third.y()));
    f.rightClick(f.pixel(first.x(), first.y()));
    UvoAnnotationList &annotations = *f.page.annotations;
    QCOMPARE(annotations.count(), 2);
    UvoAnnotation *onThird = annotations.at(0);
    UvoAnnotation *onFirst = annotations.at(1);
    QCOMPARE(onThird->objectKind, qint32(kind));
    QCOMPARE(onFirst->objectKind, qint32(kind));
    QCOMPARE(namedOverlay(onThird), 2);
    QCOMPARE(namedOverlay(onFirst), 0);
    f.page.SetAllChange(true);
    f.draw();
    // What the annotation shows of the third overlay.
    const auto shown = onThird->substitutions;
    const UvoPoint anchor = onThird->anchorWorldPoint;
    // Redraws and checks that the annotation still shows the same values at the same point. The
    // index it should name is looked up from the overlay itself: 1 once the first overlay is
    // deleted, 2 when it is back.
    auto showsTheThird = [&] {
        f.page.SetAllChange(true);
        f.draw();
        QCOMPARE(onThird->substitutions, shown);
        QCOMPARE(onThird->anchorWorldPoint.x, anchor.x);
        QCOMPARE(onThird->anchorWorldPoint.y, anchor.y);
        QCOMPARE(namedOverlay(onThird), int(list->items.indexOf(overlays[2])));
    };
    // Adding the annotations has already made undo steps, so the deletion is measured from here.
    const int steps = f.undoSteps();

    overlays[0]->selected = true;
    QVERIFY(f.key(Qt::Key_Delete));
    QCOMPARE(list->items, overlays.mid(1));
    // One step covers the overlay together with its annotation, so a single undo brings both back.
    QCOMPARE(f.undoSteps(), steps + 1);
    showsTheThird();
    // A QCOMPARE that fails inside the lambda returns from the lambda alone, so the test has to
    // stop itself here.
    if (QTest::currentTestFailed())
        return;
    // The annotation of the deleted overlay leaves with it.
    QCOMPARE(annotations.items, QVector<UvoAnnotation *>({onThird}));

    f.page.undo();
    // Undo puts the same overlay object back at the front, not a copy; the pointers are compared
    // in order.
    QCOMPARE(list->items, overlays);
    showsTheThird();
    if (QTest::currentTestFailed())
        return;
    // The annotation also returns to its old place after the other one, and names overlay 0 again.
    QCOMPARE(annotations.items, QVector<UvoAnnotation *>({onThird, onFirst}));
    QCOMPARE(namedOverlay(onFirst), 0);

    f.page.redo();
    QCOMPARE(list->items, overlays.mid(1));
    showsTheThird();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(annotations.items, QVector<UvoAnnotation *>({onThird}));
    // A second round shows that redo has left the step in a state that can be undone again, with
    // the index back at 2.
    f.page.undo();
    QCOMPARE(annotations.count(), 2);
    QCOMPARE(namedOverlay(onThird), 2);
}

UVO_TEST_MAIN(TestControllerEdits)
#include "tst_controlleredits.moc"
