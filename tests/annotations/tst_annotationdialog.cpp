// The annotation properties dialog: its form, loading and storing the
// annotation, "Set As Default", the text formatting commands, the equation
// helper menus, templates and wizards, and the list's edit command.
#include "annotations/annotationeditor.h"
#include "annotations/equationwizards.h"
#include "annotations/uvoannotation3properties.h"
#include "annotations/uvoannotationlist.h"
#include "common/uvotest.h"
#include "document/base/uvobeep.h"
#include "document/base/uvoundorecords.h"
#include "document/base/uvoundostack.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QSlider>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace {

// countBeep() carries no state of its own, so the count lives here. init() sets it back to 0
// before each test, which lets a test compare it with a plain number, such as 1 after a single Set
// As Default.
int beeps = 0;
void countBeep() { ++beeps; }

// Answers the wizards without opening them.
class FakeRunner : public UvoEquationWizardRunner
{
public:
    // Stands in for an open wizard: it notes which wizard was asked for and what its boxes were
    // preset with, then either refuses or lays the prepared answers over the presets. A preset
    // with no answer of its own stays in `fields`, which is how a test can press OK on the values
    // the dialog suggested.
    bool runWizard(UvoEquationWizard wizard, UvoWizardFields &fields) override
    {
        lastWizard = wizard;
        // Copied before the answers are merged and before the refusal below, so `presets` holds
        // exactly what the dialog passed in, whether or not the wizard is accepted.
        presets = fields;
        if (!accept)
            return false;
        // An answer replaces a preset of the same name. With decimal preset to "700" and an answer
        // of "" for it, the dialog gets an empty decimal back, as if the user had cleared the box.
        for (auto it = answers.cbegin(); it != answers.cend(); ++it)
            fields.insert(it.key(), it.value());
        return true;
    }
    // Writes the new tab width even when it goes on to refuse. That is deliberate for
    // editOptions(), which checks that a refused change does not reach the annotation: its
    // TabWidth must still be 3 although 77 was written here.
    bool runEquationOptions(UvoEOptions *options) override
    {
        ++optionRuns;
        options->TabWidth = 77;
        return accept;
    }

    // The answers given as name, value, name, value ...
    void setAnswers(const QStringList &pairs)
    {
        // Stops at the last complete pair, so a trailing name without a value is ignored. Pairs
        // are added to the answers already there, and a repeated name takes the later value.
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            answers.insert(pairs.at(i), pairs.at(i + 1));
    }

    // Can be switched between two calls on the same runner, so one test can cover both the
    // accepted and the cancelled wizard.
    bool accept = true;
    UvoWizardFields answers;
    UvoWizardFields presets;
    UvoEquationWizard lastWizard = UvoEquationWizard::Root;
    int optionRuns = 0;
};

// Matches the whole menu text, including the typed code in brackets, as in "Infinity (inf)". The
// first match wins and an unknown text gives null, so a caller should check the result before
// triggering it.
QAction *actionNamed(UvoAnnotation3Properties &dialog, const QString &text)
{
    for (QAction *a : dialog.actions)
        if (a->text() == text)
            return a;
    return nullptr;
}

// Runs `step` on the next modal dialog once it is shown (from a timer, as
// exec() blocks the test).
void onNextModal(std::function<void(QWidget *)> step)
{
    // The timer has no parent and frees itself once it has found a modal widget. Each call
    // therefore serves one dialog, and it has to be made before the call that opens the dialog,
    // because that call does not return until the dialog is closed.
    auto *timer = new QTimer;
    timer->setInterval(10);
    // `step` is captured by value because onNextModal() has long returned when the timer fires
    // inside the event loop of exec(). What `step` itself captures by reference must live until
    // the dialog is closed; the tests use locals of the function that is blocked in exec().
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before the step runs, so that events handled during the step cannot start it
            // a second time. The timer is freed with deleteLater() because this code is running
            // from its own signal, and deleting it here would destroy the lambda in use.
            timer->stop();
            timer->deleteLater();
            step(modal);
        }
    });
    timer->start();
}

// Leaves the anchor at `from` and the cursor at `to`; equal values give a plain cursor without a
// selection. textCursor() returns a copy, so the change only reaches the editor, and the controls
// that follow its cursor, through setTextCursor().
void selectRange(QTextEdit *edit, int from, int to)
{
    QTextCursor c = edit->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

// The point size of the characters from `from` to `to`, or -1 when they
// differ.
double pointSizeOf(const QTextEdit *edit, int from, int to)
{
    // A separate cursor on the document, so that reading the sizes moves neither the editor's
    // cursor nor its selection, which the calling tests check as well.
    QTextCursor c(edit->document());
    double size = 0.0;
    // A cursor reports the format of the character before it, so the range 6 to 11 is read at
    // positions 7 to 11. An empty range returns 0.
    for (int i = from; i < to; ++i) {
        c.setPosition(i + 1);  // the format of the character before
        const double s = c.charFormat().fontPointSize();
        // The first character has nothing to be compared with, as `size` still holds its starting
        // 0. From the second on, a difference beyond rounding ends the search with -1.
        if (i > from && qAbs(s - size) > 1e-6)
            return -1.0;
        size = s;
    }
    return size;
}

// Types `text` one key at a time into whichever widget has the keyboard
// focus, as the keyboard does.
void typeWhereTheFocusIs(const QString &text)
{
    // The focus is looked up again for each key. If applying the first digit of a size moved the
    // focus to the text, the second digit would land there, and the test would see it in the text.
    // Only Latin-1 characters can be typed this way.
    for (const QChar ch : text)
        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
}

// An editable combo box and its inner line edit are two widgets that act as one, so the focus
// counts on either of them. No focus at all gives false.
bool sizeBoxHasFocus(const UvoAnnotation3Properties &dialog)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == dialog.ui.FontSize || focus == dialog.ui.FontSize->lineEdit());
}

// "hello world" in 12 pt Times New Roman, the text of the size box tests.
void helloWorld(UvoAnnotation &annotation)
{
    // The size is given explicitly because the tests use the untouched "hello " (0 to 6) as their
    // control: it must still read 12 pt after "world" (6 to 11) has been given another size.
    annotation.options.setDefaults();
    annotation.setTextFromPlain(QStringLiteral("hello world"), QFont(QStringLiteral("Times New Roman"), 12),
                                Qt::black);
}

// Shows the dialog on "hello world" with "world" selected, clicks into the
// size box and selects the size it shows.
void clickIntoSizeBox(UvoAnnotation3Properties &dialog)
{
    // Focus can only be followed in an active window, hence the activation and the wait before the
    // first click. The selection is made while the text has the focus, then a real mouse click
    // moves the focus to the size box, as it would for a user.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.ui.textEdit->setFocus();
    selectRange(dialog.ui.textEdit, 6, 11);
    QTest::mouseClick(dialog.ui.FontSize->lineEdit(), Qt::LeftButton);
    QVERIFY(sizeBoxHasFocus(dialog));
    // The click only places the caret in the box, where typed digits would be added to the "12"
    // already there. With the whole entry selected, the first key replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(dialog.ui.FontSize->lineEdit()->selectedText(), QStringLiteral("12"));
}

// Creates the annotation on the heap, and the caller takes it over: the tests either hold it in a
// QScopedPointer or append it to a UvoAnnotationList. Its five letters are the base of the cursor
// positions that the tests expect, such as 5 for the end of the text. The equation mode is not set
// here, so a test that depends on it sets it itself.
UvoAnnotation *makeAnnotation()
{
    auto *a = new UvoAnnotation;
    a->options.setDefaults();
    a->setTextFromPlain(QStringLiteral("hello"), QFont(QStringLiteral("Times New Roman"), 12), Qt::black);
    return a;
}

// The bounding boxes of the pieces of ink (8-connected dark pixels) inside
// the area, from left to right.
QList<QRect> inkPieces(const QImage &image, const QRect &area)
{
    // One mark per pixel of the whole image, addressed as y * width + x. The area must lie inside
    // the image, since neither the marks nor the pixels are range-checked against it;
    // drawThroughDialog() makes sure of that before it calls.
    QVector<char> seen(image.width() * image.height(), 0);
    QList<QRect> pieces;
    // Columns form the outer loop, so a piece is first met at its leftmost column. That alone puts
    // the list in left to right order, on which the first tall piece being the opening bracket and
    // ink.first() and ink.last() rely.
    for (int x0 = area.left(); x0 <= area.right(); ++x0) {
        for (int y0 = area.top(); y0 <= area.bottom(); ++y0) {
            // Only pixels with a grey value below 140 are ink, so the pale edge pixels of smoothed
            // glyphs do not join two neighbouring glyphs into one piece.
            if (seen[y0 * image.width() + x0] || qGray(image.pixel(x0, y0)) >= 140)
                continue;
            QRect box(x0, y0, 1, 1);
            // An explicit list of pixels still to visit takes the place of recursion, so the depth
            // of the search does not grow with the size of a glyph.
            QList<QPoint> todo{QPoint(x0, y0)};
            // A pixel is marked when it is put on the list, not when it is taken off. Otherwise
            // several neighbours could add the same pixel again.
            seen[y0 * image.width() + x0] = 1;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                box = box.united(QRect(p, QSize(1, 1)));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        // The area test comes first because the two lookups after it would read
                        // outside the line or the image for a neighbour beyond the edge. It also
                        // cuts pieces off at the area's edge, so the border drawn outside it is
                        // never followed.
                        if (!area.contains(q) || seen[q.y() * image.width() + q.x()]
                            || qGray(image.pixel(q)) >= 140)
                            continue;
                        seen[q.y() * image.width() + q.x()] = 1;
                        todo.append(q);
                    }
                }
            }
            pieces.append(box);
        }
    }
    return pieces;
}

// The pieces in rows: a piece joins the row whose height it shares, or
// stands just below it (the bar of a sign such as >=).
QList<QList<QRect>> inkRows(QList<QRect> pieces)
{
    // Sorting by the top edge lets one pass build the rows, since a piece can then only belong to
    // the current row or start a new one below it. The list is taken by value, so the caller's
    // left to right order is untouched.
    std::sort(pieces.begin(), pieces.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    QList<QList<QRect>> rows;
    int bottom = -1;
    for (const QRect &r : pieces) {
        if (rows.isEmpty() || r.top() > bottom + 2) {
            rows.append(QList<QRect>());
            bottom = r.bottom();
        }
        rows.last().append(r);
        // The row reaches down to its lowest piece so far. Taking the last piece instead would let
        // a short one, such as a minus sign, pull the edge up and split the row.
        bottom = std::max(bottom, r.bottom());
    }
    // Within a row the pieces are still ordered by their tops, so they are sorted by their left
    // edges for rowGroups(), which measures the gaps between neighbours.
    for (QList<QRect> &row : rows)
        std::sort(row.begin(), row.end(), [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    return rows;
}

// The pieces of one row in `count` groups, cut at its widest gaps.
QList<QRect> rowGroups(const QList<QRect> &row, int count)
{
    // A cut is the index of the piece that would start a new group, so cut i stands for the gap
    // between pieces i - 1 and i. Five pieces give the cuts 1 to 4.
    QList<int> cuts;
    for (int i = 1; i < row.size(); ++i)
        cuts.append(i);
    // Widest gap first, and the leftmost first among equal gaps. With gaps of 2, 12, 3 and 9
    // pixels the order becomes 2, 4, 3, 1.
    std::stable_sort(cuts.begin(), cuts.end(), [&row](int a, int b) {
        return row.at(a).left() - row.at(a - 1).right() > row.at(b).left() - row.at(b - 1).right();
    });
    // `count` groups need count - 1 cuts. For three groups the example keeps cuts 2 and 4, adds
    // the end, 5, and yields the pieces 0-1, 2-3 and 4. A row with fewer pieces than `count` gives
    // fewer groups, so callers check the number of pieces first.
    cuts = cuts.mid(0, count - 1);
    std::sort(cuts.begin(), cuts.end());
    cuts.append(int(row.size()));
    QList<QRect> groups;
    int from = 0;
    for (int cut : cuts) {
        // Starts as a null rectangle, which united() ignores, so the group becomes exactly the
        // hull of its own pieces.
        QRect group;
        for (int i = from; i < cut; ++i)
            group = group.united(row.at(i));
        groups.append(group);
        from = cut;
    }
    return groups;
}

// An annotation made in the dialog from `typed` followed by what the helper
// `slot` inserts with `answers` (nothing more when slot is empty), under a
// decimal point or a decimal comma, drawn at zoom 1: the pieces of ink
// inside its border from left to right. `ok` is false when the helper
// could not be run or the drawing left the picture.
struct DrawnAnnotation
{
    QImage image;
    QRect text;
    QList<QRect> pieces;
    // Stays false on an early return, which leaves the image and the pieces empty as well.
    bool ok = false;
};

// Takes the route a user takes: the text is typed into the dialog, the helper slot inserts its
// part, OK stores the result in the annotation, and the annotation is painted. A test of the
// picture thus covers both the inserted text and the way it is drawn.
DrawnAnnotation drawThroughDialog(const QString &typed, const QString &slot, const QStringList &answers,
                                  bool decimalComma)
{
    DrawnAnnotation drawn;
    UvoAnnotation annotation;
    annotation.options.setDefaults();
    annotation.options.moveWithPoint = false;
    annotation.options.anchorType = 8;
    annotation.setAttached(true);
    if (decimalComma) {
        // The decimal comma is set up twice, before and after the dialog is built: here in the
        // equation options of the annotation that is drawn, and below in the dialog's own
        // listSeparator, which the helpers use when they compose text. Setting only one would mix
        // the two notations.
        annotation.options.equationOptions.decimalPoint = QLatin1Char(',');
        annotation.options.equationOptions.listSeparator = QLatin1Char(';');
    }
    UvoAnnotation3Properties dialog(&annotation, nullptr);
    if (decimalComma)
        dialog.listSeparator = QLatin1Char(';');
    FakeRunner runner;
    runner.setAnswers(answers);
    // The runner lives on this stack frame and the dialog is only given its address, so the runner
    // has to exist for as long as a helper may be invoked.
    dialog.setWizardRunner(&runner);
    QTextEdit *edit = dialog.ui.textEdit;
    // The annotation is empty, so the dialog opens with a placeholder space. Replacing the full
    // selection removes it and leaves the cursor behind the typed text, where the helper then
    // inserts.
    edit->selectAll();
    edit->insertPlainText(typed);
    // The slot is called by its name through the meta-object system. A name that does not exist
    // makes the call return false, and the result goes back with `ok` still false.
    if (!slot.isEmpty() && !QMetaObject::invokeMethod(&dialog, slot.toLatin1().constData()))
        return drawn;
    dialog.accept();

    drawn.image = QImage(500, 300, QImage::Format_ARGB32);
    drawn.image.fill(Qt::white);
    QPainter painter(&drawn.image);
    annotation.draw(&painter, 1.0);
    painter.end();
    // Inside the border.
    drawn.text = annotation.boxRect.toAlignedRect().adjusted(4, 4, -4, -4);
    // inkPieces() needs an area within the picture, so a text box that does not fit into the 500
    // by 300 image is reported through `ok` instead of being searched.
    drawn.ok = drawn.image.rect().contains(drawn.text);
    if (drawn.ok)
        drawn.pieces = inkPieces(drawn.image, drawn.text);
    return drawn;
}

// The pieces of ink that the helper adds after `typed`: those to the right
// of everything `typed` draws alone, without the specks of one or two
// pixels that smoothing leaves beside a small glyph.
QList<QRect> helperInk(const QString &typed, const QString &slot, const QStringList &answers, bool decimalComma)
{
    // The same typed text is drawn once alone and once with the helper. The rightmost ink of the
    // first drawing marks where the helper's part may begin in the second, so the letters and
    // signs of a typed "f(x)=" are not counted.
    const DrawnAnnotation before = drawThroughDialog(typed, QString(), {}, decimalComma);
    const DrawnAnnotation after = drawThroughDialog(typed, slot, answers, decimalComma);
    int end = -1;
    for (const QRect &r : before.pieces)
        end = std::max(end, r.right());
    QList<QRect> ink;
    for (const QRect &r : after.pieces)
        if (r.left() > end && r.width() * r.height() > 2)
            ink.append(r);
    return ink;
}

// A piece lying wholly inside another, as a digit inside the ring of an
// equation number does.
bool enclosed(const QList<QRect> &pieces)
{
    // The strict form of contains() is used: a box that only touches the outer one's edge does not
    // count as enclosed. The boxes are compared, not the ink itself, which is enough for a digit
    // in the middle of a ring.
    for (const QRect &outer : pieces)
        for (const QRect &inner : pieces)
            if (&outer != &inner && outer.contains(inner, true))
                return true;
    return false;
}

} // namespace

class TestAnnotationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Settings of its own: other test programs run at the same time.
        QCoreApplication::setApplicationName(QStringLiteral("Uvo Graph 5 Test annotation dialog"));
        // The default locale decides the list separator a new dialog starts with, so it is fixed
        // here and does not depend on the machine. Under US English the separator is ','; a test
        // that needs another locale has to put this one back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setUvoBeepHook(countBeep);
    }

    // Qt Test calls this before each test function and before each row of a data-driven one.
    // Without the clearing, a font saved by Set As Default in one test would be the default text
    // font of the next, and the test that expects no settings at all after Cancel would fail.
    void init()
    {
        QSettings().clear();
        beeps = 0;
    }

    void form()
    {
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Annotation Properties"));
        QCOMPARE(dialog.objectName(), QStringLiteral("UvoAnnotation3Properties"));
        // The widgets are looked up by object name, not through dialog.ui, so renaming one in the
        // form is caught here. The name is passed as the message and shows which one is absent.
        for (const char *name : {"textEdit", "FontName", "FontSize", "Bold", "Italic", "StrikeOut", "Increase",
                                 "Decrease", "justifyLeft", "justifyCentre", "justifyRight", "FontColor",
                                 "autoequate", "Equation", "penStyle_2", "penWidth_2", "penColor_2", "penStyle",
                                 "penWidth", "penColor", "anchorStyle", "ShadeColor", "label_10", "ShadeOpacity",
                                 "degrees", "symbols", "greekLetters", "UCGreekLetters", "equationTools",
                                 "wizards", "equationNumbers", "grids", "options", "moveWithPoint", "label",
                                 "decimalPoints", "setAsDefault", "buttonBox"})
            QVERIFY2(dialog.findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(dialog.ui.decimalPoints->count(), 11);
        QCOMPARE(dialog.ui.decimalPoints->itemText(10), QStringLiteral("10"));
        QCOMPARE(dialog.ui.penWidth_2->itemText(0), QStringLiteral("0pt"));
        QCOMPARE(dialog.ui.penWidth->itemText(0), QStringLiteral("0.25pt"));
        QCOMPARE(dialog.ui.ShadeOpacity->minimum(), 10);
        QCOMPARE(dialog.ui.ShadeOpacity->maximum(), 255);
        QVERIFY(dialog.ui.FontSize->isEditable());
        // These buttons act on the editor's selection. Without a focus policy of their own, a
        // click on them leaves the keyboard focus where it was.
        QCOMPARE(dialog.ui.Bold->focusPolicy(), Qt::NoFocus);
        QCOMPARE(dialog.ui.Equation->focusPolicy(), Qt::NoFocus);
        QCOMPARE(dialog.ui.buttonBox->orientation(), Qt::Vertical);

        // The helper row: seven menus of 97 checkable actions with pictures.
        QCOMPARE(dialog.menus.size(), 7);
        QCOMPARE(dialog.actions.size(), 97);
        // Counts the actions menu by menu and compares the sum with the flat list, since
        // actionNamed() and the loop below only look at the flat list.
        int inMenus = 0;
        for (QMenu *menu : dialog.menus)
            inMenus += menu->actions().size();
        QCOMPARE(inMenus, 97);
        for (QAction *a : dialog.actions) {
            QVERIFY(a->isCheckable());
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        }
        QCOMPARE(dialog.ui.symbols->menu(), dialog.menus.at(0));
        QCOMPARE(dialog.ui.symbols->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(dialog.ui.grids->toolTip(), QStringLiteral("Matrices, Vectors and Piecewise Defined Functions"));
        QCOMPARE(dialog.ui.options->toolTip(), QStringLiteral("Edit Equation Options"));
        QVERIFY(!dialog.ui.degrees->icon().isNull());
        QCOMPARE(dialog.menus.at(3)->actions().first()->text(), QStringLiteral("Equation 1 (1)"));
        QCOMPARE(dialog.listSeparator, QLatin1Char(','));
        // Document HTML never makes the editor read files or the network.
        QVERIFY(qobject_cast<UvoSafeTextDocument *>(dialog.ui.textEdit->document()));
    }

    // Checks relations between positions, such as left of or below, and not fixed coordinates, so
    // other fonts and styles do not break it.
    void arrangement()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        // The layout only settles when the dialog is shown, so the positions are read after the
        // window is exposed.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Widgets may sit in different containers, whose coordinates cannot be compared directly.
        // Each rectangle is therefore translated into the dialog's own coordinates.
        auto box = [&dialog](QWidget *w) { return QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size()); };
        // The helper buttons stand in one row, left to right in their order.
        const QList<QWidget *> helpers = {dialog.ui.degrees, dialog.ui.symbols, dialog.ui.greekLetters,
                                          dialog.ui.UCGreekLetters, dialog.ui.equationTools, dialog.ui.wizards,
                                          dialog.ui.equationNumbers, dialog.ui.grids, dialog.ui.options};
        for (int i = 1; i < helpers.size(); ++i) {
            QVERIFY(box(helpers.at(i)).left() >= box(helpers.at(i - 1)).right());
            // The centres may differ by one pixel, because halving an even and an odd height
            // rounds differently.
            QVERIFY(qAbs(box(helpers.at(i)).center().y() - box(helpers.at(0)).center().y()) <= 1);
        }
        // Left column top to bottom: text, font rows, line groups, helpers,
        // the bottom row; the buttons in the right column.
        QVERIFY(box(dialog.ui.textEdit).bottom() < box(dialog.ui.FontName).top());
        QVERIFY(box(dialog.ui.FontName).bottom() < box(dialog.ui.Bold).top());
        QVERIFY(box(dialog.ui.Bold).right() <= box(dialog.ui.Italic).left());
        QVERIFY(box(dialog.ui.autoequate).right() <= box(dialog.ui.Equation).left());
        QVERIFY(box(dialog.ui.Bold).bottom() < box(dialog.ui.penStyle).top());
        QVERIFY(box(dialog.ui.penStyle).bottom() < box(dialog.ui.penStyle_2).top());
        QVERIFY(box(dialog.ui.penStyle).right() < box(dialog.ui.anchorStyle).left());
        QVERIFY(box(dialog.ui.penStyle_2).right() < box(dialog.ui.ShadeColor).left());
        QVERIFY(box(dialog.ui.penStyle_2).bottom() < box(dialog.ui.degrees).top());
        QVERIFY(box(dialog.ui.degrees).bottom() < box(dialog.ui.moveWithPoint).top());
        QVERIFY(box(dialog.ui.moveWithPoint).right() < box(dialog.ui.decimalPoints).left());
        QVERIFY(box(dialog.ui.textEdit).right() < box(dialog.ui.buttonBox).left());
        QVERIFY(box(dialog.ui.setAsDefault).bottom() < box(dialog.ui.buttonBox).top());
        QCOMPARE(dialog.ui.degrees->iconSize(), QSize(24, 24));
        // Every formatting button shows a picture with ink.
        for (QPushButton *b : {dialog.ui.Bold, dialog.ui.justifyLeft, dialog.ui.justifyRight, dialog.ui.Equation}) {
            // The icon is rendered and its pixels that are not fully transparent are counted. An
            // icon that exists but draws nothing would pass a mere null check and fails here.
            const QImage image = b->icon().pixmap(24, 24).toImage();
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(ink > 10, qPrintable(b->objectName()));
        }
        QVERIFY(box(dialog.ui.penStyle).width() >= dialog.ui.penStyle->iconSize().width());
        // The two pictures saved here are for looking at. Nothing is compared with them, and a
        // failed save does not fail the test.
        QDir().mkpath(QStringLiteral(UVO_TEST_OUTPUT_DIR));
        dialog.grab().save(QStringLiteral(UVO_TEST_OUTPUT_DIR "/annotationdialog.png"));
        dialog.ui.equationTools->menu()->grab().save(QStringLiteral(UVO_TEST_OUTPUT_DIR "/annotationtools.png"));
    }

    void decimalCommaLocale()
    {
        // The separator is picked while the dialog is being built, so the German locale is only
        // needed around the constructor.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        // Put back before the comparison, not after it: a failing QCOMPARE leaves the function at
        // once, and the tests that follow would then run with a decimal comma.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(dialog.listSeparator, QLatin1Char(';'));
    }

    // Gives the annotation values that differ from one another, so that a control filled from the
    // wrong field shows up. Anchor type 3 leaves the anchor controls enabled;
    // detachedAnnotationKeepsItsAnchor() covers the disabled case with type 8.
    void loadsTheAnnotation()
    {
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        annotation.text = QStringLiteral("<p>abc</p>");
        annotation.options.rectPen.setWidthText(QStringLiteral("2pt"));
        annotation.options.rectPen.setStyle(Qt::DashLine);
        annotation.options.rectPen.setColor(Qt::red);
        annotation.options.anchorType = 3;
        annotation.options.decimalPlaces = 4;
        // An alpha of 5 lies below the slider's minimum of 10, so the slider cannot show it and
        // stops at its lower end.
        annotation.options.brush = QBrush(QColor(0, 0, 255, 5));
        annotation.options.moveWithPoint = false;
        annotation.equationMode = UvoEquationAutomatic;
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        QCOMPARE(dialog.ui.textEdit->toPlainText(), QStringLiteral("abc"));
        // The Font group shows the default font, not the editor's own.
        QCOMPARE(dialog.ui.FontSize->currentText(), QStringLiteral("12"));
        QCOMPARE(dialog.ui.penWidth_2->currentText(), QStringLiteral("2pt"));
        QCOMPARE(dialog.ui.penStyle_2->currentData().toInt(), int(Qt::DashLine));
        QCOMPARE(dialog.ui.penColor_2->color(), QColor(Qt::red));
        QCOMPARE(dialog.ui.anchorStyle->currentData().toInt(), 3);
        QCOMPARE(dialog.ui.decimalPoints->currentIndex(), 4);
        QCOMPARE(dialog.ui.ShadeOpacity->value(), 10);  // alpha 5 shows as 10
        QVERIFY(!dialog.ui.moveWithPoint->isChecked());
        QVERIFY(dialog.ui.autoequate->isChecked());
        QVERIFY(!dialog.ui.Equation->isEnabled());
        QVERIFY(dialog.ui.anchorStyle->isEnabled());
    }

    void emptyTextOpensWithDefaultText()
    {
        // The defaults are stored before the dialog is built, since the constructor already fills
        // the empty editor with them.
        QSettings settings;
        settings.setValue(QStringLiteral("Default Annotation Font/FontColor"), QColor(Qt::darkGreen));
        QFont font(QStringLiteral("Serif"));
        font.setPointSizeF(10.5);
        settings.setValue(QStringLiteral("Default Annotation Font/Font"), font);
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        // An empty text is replaced by one selected space that carries the default font and
        // colour. The first typed character takes the place of the space and inherits its format.
        QCOMPARE(edit->toPlainText(), QStringLiteral(" "));
        QVERIFY(edit->textCursor().hasSelection());
        QCOMPARE(edit->fontPointSize(), 10.5);
        QCOMPARE(edit->textColor(), QColor(Qt::darkGreen));
        QCOMPARE(dialog.defaultTextFont.pointSizeF(), 10.5);
    }

    void okStoresTheWidgets()
    {
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        // Starts without a fill on purpose. After OK the brush must be a solid pattern made of the
        // colour button and the opacity slider: yellow with 100 gives (255, 255, 0, 100).
        annotation.options.brush = QBrush();  // no fill
        annotation.options.anchorType = 2;
        // Starts as automatic, so that unchecking "Auto" below has an effect. With Equation not
        // pressed either, the stored mode must be plain text.
        annotation.equationMode = UvoEquationAutomatic;
        annotation.text = QStringLiteral("<p>old</p>");
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        dialog.ui.textEdit->setPlainText(QStringLiteral("new text"));
        dialog.ui.autoequate->setChecked(false);
        dialog.ui.decimalPoints->setCurrentIndex(3);
        dialog.ui.penWidth->setEditText(QStringLiteral("1.5pt"));
        showComboData(dialog.ui.penStyle, int(Qt::DotLine));
        dialog.ui.penColor->setColor(Qt::blue);
        showComboData(dialog.ui.anchorStyle, 5);
        dialog.ui.ShadeColor->setColor(QColor(Qt::yellow));
        dialog.ui.ShadeOpacity->setValue(100);
        dialog.ui.moveWithPoint->setChecked(false);
        // The real button is clicked instead of calling accept(), so the connection from the
        // button box to the dialog is tested too.
        dialog.ui.buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(annotation.text.contains(QStringLiteral("new text")));
        QCOMPARE(annotation.equationMode, UvoEquationText);
        QCOMPARE(annotation.options.decimalPlaces, 3);
        QCOMPARE(annotation.options.anchorPen.widthPoints(), 1.5);
        QCOMPARE(annotation.options.anchorPen.style(), Qt::DotLine);
        QCOMPARE(annotation.options.anchorPen.color(), QColor(Qt::blue));
        QCOMPARE(annotation.options.anchorType, 5);
        QCOMPARE(annotation.options.brush.style(), Qt::SolidPattern);
        QCOMPARE(annotation.options.brush.color(), QColor(255, 255, 0, 100));
        QVERIFY(!annotation.options.moveWithPoint);
    }

    // A combo box that has no entry for the stored value shows index -1. OK must then leave the
    // stored value alone; writing back whatever the empty box yields would change an annotation
    // the user did not touch.
    void unlistedStylesAreKept()
    {
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        annotation.options.rectPen.setStyle(Qt::CustomDashLine);
        annotation.options.anchorPen.setStyle(Qt::CustomDashLine);
        annotation.options.anchorType = 1;
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        QCOMPARE(dialog.ui.penStyle_2->currentIndex(), -1);
        // Anchor style the list does not hold, set after loading.
        dialog.ui.anchorStyle->setCurrentIndex(-1);
        dialog.accept();
        QCOMPARE(annotation.options.rectPen.style(), Qt::CustomDashLine);
        QCOMPARE(annotation.options.anchorPen.style(), Qt::CustomDashLine);
        QCOMPARE(annotation.options.anchorType, 1);
    }

    void detachedAnnotationKeepsItsAnchor()
    {
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        annotation.options.anchorType = 8;
        annotation.options.anchorPen.setColor(Qt::green);
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        QVERIFY(!dialog.ui.anchorStyle->isEnabled());
        QVERIFY(!dialog.ui.penColor->isEnabled());
        // The button is disabled for the user, but code can still change its colour. The green pen
        // surviving OK shows that disabled anchor controls are not read back.
        dialog.ui.penColor->setColor(Qt::red);
        dialog.accept();
        QCOMPARE(annotation.options.anchorType, 8);
        QCOMPARE(annotation.options.anchorPen.color(), QColor(Qt::green));
    }

    void setAsDefaultSavesTheWholeFont()
    {
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        // The annotation holds 2 while the box is set to 6 below. The saved setting must be 6,
        // which shows that the defaults come from the widgets and not from the annotation.
        annotation.options.decimalPlaces = 2;
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        dialog.ui.FontSize->setEditText(QStringLiteral("20"));
        dialog.ui.Bold->setChecked(true);
        dialog.ui.Italic->setChecked(true);
        dialog.ui.FontColor->setColor(Qt::red);
        dialog.ui.decimalPoints->setCurrentIndex(6);
        dialog.ui.setAsDefault->click();
        QVERIFY(dialog.defaultsSaved);
        QCOMPARE(beeps, 1);
        QVERIFY(dialog.isVisible() == false);  // never shown; it stays open
        // 0 is the result a dialog starts with, so Set As Default has not accepted it.
        QCOMPARE(dialog.result(), 0);
        QSettings settings;
        const QFont saved = settings.value(QStringLiteral("Default Annotation Font/Font")).value<QFont>();
        QCOMPARE(saved.pointSizeF(), 20.0);
        QVERIFY(saved.bold());
        QVERIFY(saved.italic());
        QCOMPARE(saved.family(), QStringLiteral("Times New Roman"));  // the combo's stand-in is not saved
        QCOMPARE(settings.value(QStringLiteral("Default Annotation Font/FontColor")).value<QColor>(),
                 QColor(Qt::red));
        QCOMPARE(settings.value(QStringLiteral("Annotation/decimalPoint")).toInt(), 6);
    }

    void setAsDefaultKeepsAnUnreadableSize()
    {
        QFont font(QStringLiteral("Times New Roman"));
        font.setPointSizeF(15);
        QSettings().setValue(QStringLiteral("Default Annotation Font/Font"), font);
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        // An entry that cannot be read as a size must not be saved as 0 or as some fixed size. The
        // 15 pt loaded from the settings stay in force.
        dialog.ui.FontSize->setEditText(QStringLiteral("huge"));
        dialog.setAsDefault();
        const QFont saved = QSettings().value(QStringLiteral("Default Annotation Font/Font")).value<QFont>();
        QCOMPARE(saved.pointSizeF(), 15.0);
        QVERIFY(!saved.bold());
    }

    // ---- text formatting ----

    void fontSizeSteps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("result");
        // The buttons move along a ladder of sizes and not by a fixed amount: 36 is followed by
        // 48, 72 and 96 going up, and by 32 going down. A size between two rungs goes to the next
        // one in the chosen direction, so 34 up gives 36 and 13 down gives 12. At 0.5 there is
        // nothing smaller, and the size stays.
        QTest::newRow("11 up") << "11" << true << "12";
        QTest::newRow("12 up") << "12" << true << "14";
        QTest::newRow("34 up") << "34" << true << "36";
        QTest::newRow("36 up") << "36" << true << "48";
        QTest::newRow("48 up") << "48" << true << "72";
        QTest::newRow("72 up") << "72" << true << "96";
        QTest::newRow("96 down") << "96" << false << "72";
        QTest::newRow("72 down") << "72" << false << "48";
        QTest::newRow("48 down") << "48" << false << "36";
        QTest::newRow("36 down") << "36" << false << "32";
        QTest::newRow("14 down") << "14" << false << "12";
        QTest::newRow("13 down") << "13" << false << "12";
        QTest::newRow("0.5 down") << "0.5" << false << "0.5";
    }

    void fontSizeSteps()
    {
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, result);
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        dialog.ui.textEdit->selectAll();
        dialog.ui.FontSize->setEditText(start);
        // Created after the starting size has been set, because that already changes the text and
        // would emit needUpdate() before the button is clicked.
        QSignalSpy spy(&dialog, &UvoAnnotation3Properties::needUpdate);
        (up ? dialog.ui.Increase : dialog.ui.Decrease)->click();
        QCOMPARE(dialog.ui.FontSize->currentText(), result);
        QCOMPARE(dialog.ui.textEdit->fontPointSize(), result.toDouble());
        QVERIFY(!spy.isEmpty());
    }

    void fontSizeWithUnit()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        dialog.ui.textEdit->selectAll();
        dialog.ui.FontSize->setEditText(QStringLiteral("5mm"));
        // 5 mm are 5 / 25.4 inches, and at 72 points to the inch that is 14.1732 pt. The box goes
        // on showing "5mm" and is not rewritten in points.
        QVERIFY(qAbs(dialog.ui.textEdit->fontPointSize() - 14.1732) < 0.01);
        QCOMPARE(dialog.ui.FontSize->currentText(), QStringLiteral("5mm"));
        // A size that does not read changes nothing.
        dialog.ui.FontSize->setEditText(QStringLiteral("big"));
        QVERIFY(qAbs(dialog.ui.textEdit->fontPointSize() - 14.1732) < 0.01);
        dialog.ui.FontSize->setEditText(QStringLiteral("-3"));
        QVERIFY(qAbs(dialog.ui.textEdit->fontPointSize() - 14.1732) < 0.01);
    }

    // Typing a size into the box applies it to the selection as it is typed;
    // the box keeps the keyboard focus, so no key reaches the text, and
    // Enter goes back to the text without closing the dialog.
    void typedSizeKeepsTheText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("points");
        // Sizes of several characters pass through other entries on the way: "10" is "1" after the
        // first key, and "10.5" is "10." after the third. The check comes after the last key, when
        // the whole entry must be in force.
        QTest::newRow("10") << "10" << 10.0;
        QTest::newRow("14") << "14" << 14.0;
        QTest::newRow("16") << "16" << 16.0;
        QTest::newRow("10.5") << "10.5" << 10.5;
        QTest::newRow("5mm") << "5mm" << 14.1732;
        QTest::newRow("9") << "9" << 9.0;
    }

    void typedSizeKeepsTheText()
    {
        QFETCH(QString, typed);
        QFETCH(double, points);
        UvoAnnotation annotation;
        helloWorld(annotation);
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        clickIntoSizeBox(dialog);
        typeWhereTheFocusIs(typed);

        QVERIFY(sizeBoxHasFocus(dialog));
        QCOMPARE(dialog.ui.FontSize->currentText(), typed);
        QCOMPARE(edit->toPlainText(), QStringLiteral("hello world"));
        // Applying a size at each key must not disturb the selection, or the next key would change
        // the size of other characters. The word stays selected from 6 to 11, and the text before
        // it keeps its 12 pt.
        QCOMPARE(edit->textCursor().selectionStart(), 6);
        QCOMPARE(edit->textCursor().selectionEnd(), 11);
        QVERIFY(qAbs(pointSizeOf(edit, 6, 11) - points) < 0.01);
        QCOMPARE(pointSizeOf(edit, 0, 6), 12.0);

        // In a dialog, Return normally presses the default button. Here it must be used up by the
        // size box, so the dialog is still visible afterwards and the focus is back in the text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->toPlainText(), QStringLiteral("hello world"));
        QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("world"));
        QVERIFY(qAbs(pointSizeOf(edit, 6, 11) - points) < 0.01);
        // The next key goes into the text, and replaces the selection.
        typeWhereTheFocusIs(QStringLiteral("x"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("hello x"));
    }

    // Leaving the box after typing a size keeps the size and leaves the
    // focus where it was put; OK stores the text with it.
    void typedSizeThenLeavingTheBox()
    {
        UvoAnnotation annotation;
        helloWorld(annotation);
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        clickIntoSizeBox(dialog);
        typeWhereTheFocusIs(QStringLiteral("14"));
        // Into the rectangle's line width box.
        QTest::mouseClick(dialog.ui.penWidth_2->lineEdit(), Qt::LeftButton);
        QVERIFY(dialog.ui.penWidth_2->hasFocus());
        QCOMPARE(dialog.ui.textEdit->toPlainText(), QStringLiteral("hello world"));
        QCOMPARE(pointSizeOf(dialog.ui.textEdit, 6, 11), 14.0);
        dialog.ui.buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QTextDocument stored;
        // The stored HTML is loaded into a fresh document, so the sizes are read from what was
        // saved and not from the editor. Position 11 reads the "d" of "world", position 5 the "o"
        // of "hello".
        stored.setHtml(annotation.text);
        QCOMPARE(stored.toPlainText(), QStringLiteral("hello world"));
        QTextCursor c(&stored);
        c.setPosition(11);
        QCOMPARE(c.charFormat().fontPointSize(), 14.0);
        c.setPosition(5);
        QCOMPARE(c.charFormat().fontPointSize(), 12.0);
    }

    // After a typed size, Increase, Decrease and a choice from the list
    // apply to the selection and give the text the keyboard focus.
    void sizeStepsAndListAfterTyping()
    {
        UvoAnnotation annotation;
        helloWorld(annotation);
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        UvoFontSizeCombo *size = dialog.ui.FontSize;
        clickIntoSizeBox(dialog);
        typeWhereTheFocusIs(QStringLiteral("10"));
        QVERIFY(sizeBoxHasFocus(dialog));

        dialog.ui.Increase->click();
        QCOMPARE(size->currentText(), QStringLiteral("11"));
        QCOMPARE(pointSizeOf(edit, 6, 11), 11.0);
        QVERIFY(edit->hasFocus());

        // Back into the box, and "16" chosen from its list.
        QTest::mouseClick(size->lineEdit(), Qt::LeftButton);
        QVERIFY(sizeBoxHasFocus(dialog));
        size->showPopup();
        QAbstractItemView *list = size->view();
        // The list may open and close with an animation and later events, so its state is polled
        // for a while instead of being checked once.
        QTRY_VERIFY(list->isVisible());
        // The entry is found by its text and turned into the rectangle of its row, and the click
        // goes to the view's viewport, to which that rectangle refers. A real click is needed
        // because setting the index in code would not go through the handling of a user's choice.
        const QRect item = list->visualRect(list->model()->index(size->findText(QStringLiteral("16")), 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(size->currentText(), QStringLiteral("16"));
        QCOMPARE(pointSizeOf(edit, 6, 11), 16.0);
        // The focus may return to the text only after the popup has finished closing, so this is
        // polled too.
        QTRY_VERIFY(edit->hasFocus());

        dialog.ui.Decrease->click();
        QCOMPARE(size->currentText(), QStringLiteral("14"));
        QCOMPARE(pointSizeOf(edit, 6, 11), 14.0);
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->toPlainText(), QStringLiteral("hello world"));
        QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("world"));
        QCOMPARE(pointSizeOf(edit, 0, 6), 12.0);
    }

    void formatButtons()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        // The text mode leaves "Auto" off, and with it Equation enabled. In automatic mode the
        // click on Equation below would do nothing.
        annotation->equationMode = UvoEquationText;
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        edit->selectAll();
        QSignalSpy spy(&dialog, &UvoAnnotation3Properties::needUpdate);
        dialog.ui.Bold->click();
        QCOMPARE(edit->fontWeight(), int(QFont::Bold));
        dialog.ui.Italic->click();
        QVERIFY(edit->fontItalic());
        dialog.ui.StrikeOut->click();
        QVERIFY(edit->currentCharFormat().fontStrikeOut());
        dialog.ui.Equation->click();
        // Text marked as an equation is stored as underlined text, so the Equation button shows up
        // in the character format as an underline.
        QVERIFY(edit->fontUnderline());
        dialog.ui.justifyRight->click();
        QCOMPARE(edit->alignment(), Qt::AlignRight);
        dialog.ui.justifyCentre->click();
        QCOMPARE(edit->alignment(), Qt::AlignHCenter);
        QVERIFY(spy.size() >= 6);  // the format changes are text changes too
        // In needUpdate() the plain text is argument 1 and the mode argument 2. With Equation
        // pressed and "Auto" off, the mode is UvoEquationOnly.
        QCOMPARE(spy.last().at(2).value<UvoEquationMode>(), UvoEquationOnly);
        QCOMPARE(spy.last().at(3).toBool(), true);
        QCOMPARE(spy.last().at(1).toString(), QStringLiteral("hello"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("hello"));
    }

    void shortcutsOnlySwitchOn()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTextEdit *edit = dialog.ui.textEdit;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(edit->fontWeight(), int(QFont::Bold));
        QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(edit->fontWeight(), int(QFont::Bold));
        QTest::keyClick(edit, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(edit->fontItalic());
        QCOMPARE(edit->toPlainText(), QStringLiteral("hello"));
    }

    void autoDisablesEquation()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        annotation->equationMode = UvoEquationText;
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        QVERIFY(dialog.ui.Equation->isEnabled());
        // Set before the spies are created, so the signals of this change are not counted. The
        // exact counts below then belong to the single click on "Auto".
        dialog.ui.Equation->setChecked(true);
        QSignalSpy updates(&dialog, &UvoAnnotation3Properties::needUpdate);
        QSignalSpy autos(&dialog, &UvoAnnotation3Properties::fontAutoequate);
        dialog.ui.autoequate->click();
        QVERIFY(!dialog.ui.Equation->isEnabled());
        QCOMPARE(autos.size(), 1);
        QCOMPARE(autos.first().first().toBool(), true);
        // One click on "Auto" sends needUpdate() twice, and the last signal carries the final
        // mode. The exact number is checked, so a change to the order or number of updates fails
        // here.
        QCOMPARE(updates.size(), 2);
        QCOMPARE(updates.last().at(2).value<UvoEquationMode>(), UvoEquationAutomatic);
        dialog.ui.autoequate->click();
        QVERIFY(dialog.ui.Equation->isEnabled());
        dialog.ui.Equation->setChecked(false);
        QCOMPARE(dialog.currentMode(), UvoEquationText);
    }

    // The counterpart of emptiedTextRefills(): with Equation pressed, an emptied editor stays
    // empty and keeps its underlined format. Refilling it with the default space would reset that
    // format, and what is typed next would no longer be an equation.
    void emptiedTextWithEquationDown()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        annotation->equationMode = UvoEquationText;
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        edit->selectAll();
        dialog.ui.Equation->click();
        QVERIFY(dialog.ui.Equation->isChecked());
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->toPlainText(), QString());
        QVERIFY(edit->fontUnderline());
        QTest::keyClicks(edit, QStringLiteral("x+1"));
        QTextCursor c(edit->document());
        // Position 1 reads the format of the first typed character, the "x".
        c.setPosition(1);
        QVERIFY(c.charFormat().fontUnderline());
    }

    void emptiedTextRefills()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        annotation->equationMode = UvoEquationText;
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->toPlainText(), QStringLiteral(" "));
        QVERIFY(edit->textCursor().hasSelection());
        // The refilled space has the default format, 12 pt without underline, and not the format
        // of the text that was deleted.
        QCOMPARE(edit->fontPointSize(), 12.0);
        QVERIFY(!edit->fontUnderline());
        // Typing replaces the space.
        QTest::keyClicks(edit, QStringLiteral("ab"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("ab"));
    }

    // ---- equation helpers ----

    void fixedWords_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("<=") << "Less Than or Equal To (<=)" << "<=";
        QTest::newRow(">=") << "Greater Than or Equal To (>=)" << ">=";
        // Some entries insert more than their code: "Divide" adds a space behind the slash, and an
        // equation number has a space on both sides.
        QTest::newRow("divide") << "Divide (/ space)" << "/ ";
        QTest::newRow("equation 5") << "Equation 5 (5)" << " (5) ";
        QTest::newRow("delta") << "Lowercase Delta(de)" << "de";
        QTest::newRow("capital psi") << "Uppercase Psi (PS)" << "PS";
        QTest::newRow("hat") << "Hat (^^)" << "^^";
        QTest::newRow("short division") << "Short Division (div)" << "div";
    }

    void fixedWords()
    {
        QFETCH(QString, entry);
        QFETCH(QString, inserted);
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        edit->moveCursor(QTextCursor::End);
        QAction *action = actionNamed(dialog, entry);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(edit->toPlainText(), QStringLiteral("hello") + inserted);
        // "hello" is five characters long, so the cursor must stand right behind the inserted
        // word, ready for further typing.
        QCOMPARE(edit->textCursor().position(), 5 + inserted.size());
    }

    void wordReplacesSelection()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        // Selects "ell", so the word goes between "h" and "o": "hinfo", with the cursor at 1 + 3 =
        // 4.
        selectRange(edit, 1, 4);
        QAction *action = actionNamed(dialog, QStringLiteral("Infinity (inf)"));
        QVERIFY(!action->isChecked());
        action->trigger();
        QCOMPARE(edit->toPlainText(), QStringLiteral("hinfo"));
        QCOMPARE(edit->textCursor().position(), 4);
        QVERIFY(!edit->textCursor().hasSelection());
        QVERIFY(action->isChecked());
        // The action is checkable, so a second trigger unchecks it, yet it must insert the word
        // just as the first did. The text goes in at position 4, which gives "hinf" + "inf" + "o".
        action->trigger();
        QVERIFY(!action->isChecked());
        QCOMPARE(edit->toPlainText(), QStringLiteral("hinfinfo"));
        dialog.ui.degrees->click();
        QCOMPARE(edit->toPlainText(), QStringLiteral("hinfinf`o"));
    }

    void controlsFollowTheCursor()
    {
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        // "plain " takes up positions 0 to 6 and "bold" 6 to 10, so a cursor at 8 is inside the
        // second format and one at 2 inside the first.
        annotation.text = QStringLiteral("<p><span style=\"font-size:10pt;\">plain </span>"
                                         "<span style=\"font-size:14pt; font-weight:700; text-decoration: "
                                         "underline;\">bold</span></p>");
        annotation.equationMode = UvoEquationText;
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        // Taken before the cursor moves. Showing a format in the controls changes their state, and
        // if those changes were treated as user input they would reformat the text and emit
        // needUpdate().
        const QString html = edit->toHtml();
        QSignalSpy spy(&dialog, &UvoAnnotation3Properties::needUpdate);
        QTextCursor c = edit->textCursor();
        c.setPosition(8);  // inside "bold"
        edit->setTextCursor(c);
        QCOMPARE(dialog.ui.FontSize->currentText(), QStringLiteral("14"));
        QVERIFY(dialog.ui.Bold->isChecked());
        QVERIFY(dialog.ui.Equation->isChecked());
        QVERIFY(!dialog.ui.Italic->isChecked());
        c.setPosition(2);
        edit->setTextCursor(c);
        QCOMPARE(dialog.ui.FontSize->currentText(), QStringLiteral("10"));
        QVERIFY(!dialog.ui.Bold->isChecked());
        QVERIFY(!dialog.ui.Equation->isChecked());
        // Nothing was written back.
        QCOMPARE(edit->toHtml(), html);
        QCOMPARE(spy.size(), 0);
        // With "Auto" checked Equation stays disabled whatever the format.
        dialog.ui.autoequate->setChecked(true);
        c.setPosition(8);
        edit->setTextCursor(c);
        QVERIFY(!dialog.ui.Equation->isEnabled());
    }

    void demiBoldShowsAsBold()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        selectRange(edit, 0, 2);
        QTextCharFormat f;
        f.setFontWeight(QFont::DemiBold);
        edit->textCursor().mergeCharFormat(f);
        // The merge changes the document only. Selecting again moves the editor's cursor, which is
        // what makes the controls read the new format.
        selectRange(edit, 0, 1);
        QVERIFY(dialog.ui.Bold->isChecked());
    }

    void templates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("cursor");
        // With a selection, the brackets close round it and the cursor goes behind the whole: "2x"
        // becomes "^(2x)" with the cursor at 5. Without one, the brackets stay empty and the
        // cursor goes between them: a bar at position 1 of "ab" gives "a()_b" with the cursor at
        // 2.
        QTest::newRow("power of a selection") << "2x" << 0 << 2 << "power" << "^(2x)" << 5;
        QTest::newRow("arc in an empty editor") << "" << 0 << 0 << "arc" << "arc()" << 4;
        QTest::newRow("bar of a selection") << "ab" << 0 << 2 << "bar" << "(ab)_" << 5;
        QTest::newRow("bar at the cursor") << "ab" << 1 << 1 << "bar" << "a()_b" << 2;
        QTest::newRow("subscript") << "x" << 1 << 1 << "subscript" << "x\\()" << 3;
        QTest::newRow("square root") << "x+1" << 0 << 3 << "squareRoot" << "sr(x+1)" << 7;
        QTest::newRow("arrow both") << "" << 0 << 0 << "vectorBoth" << "<->()" << 4;
    }

    void templates()
    {
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, slot);
        QFETCH(QString, result);
        QFETCH(int, cursor);
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        if (text.isEmpty()) {
            // An editor left empty: Equation down keeps it from refilling.
            dialog.ui.autoequate->setChecked(false);
            dialog.ui.Equation->setChecked(true);
            edit->clear();
            QCOMPARE(edit->toPlainText(), QString());
        } else {
            edit->setPlainText(text);
        }
        selectRange(edit, from, to);
        // The row's slot name must match a slot of the dialog exactly. A misspelt one compiles,
        // and is only caught by the false result here.
        QVERIFY(QMetaObject::invokeMethod(&dialog, slot.toLatin1().constData()));
        QCOMPARE(edit->toPlainText(), result);
        QCOMPARE(edit->textCursor().position(), cursor);
        QVERIFY(!edit->textCursor().hasSelection());
    }

    void wizards_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("wizard");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("result");
        QTest::newRow("root") << "nRoot" << int(UvoEquationWizard::Root) << QStringList{"root", "3", "subject", "x"}
                              << "(3)root(x)";
        QTest::newRow("product") << "product" << int(UvoEquationWizard::Product)
                                 << QStringList{"lower", "i=1", "upper", "10"} << "product(i=1,10)";
        // The boxes are named c, row, column. Empty rows before the first and behind the last
        // filled one are dropped, while an empty row between them stays as "()". With rows 2 and 4
        // filled, row 3 becomes the gap in "((5)&()&(7)  )".
        QTest::newRow("column vector") << "columnVector" << int(UvoEquationWizard::ColumnVector)
                                       << QStringList{"c20", "5", "c40", "7"} << "((5)&()&(7)  )";
        // The matrix is written column by column: '&' stacks the entries of a column, and two
        // spaces end it. Rows 1 2 and 3 4 therefore become "(1)&(3)  (2)&(4)  ". The piecewise row
        // below works the same way, with the functions as the first column and the conditions as
        // the second.
        QTest::newRow("matrix") << "matrix" << int(UvoEquationWizard::Matrix)
                                << QStringList{"c00", "1", "c01", "2", "c10", "3", "c11", "4"}
                                << "[(1)&(3)  (2)&(4)  ]";
        QTest::newRow("piecewise") << "PDF" << int(UvoEquationWizard::Piecewise)
                                   << QStringList{"f1", "x", "f2", "-x", "f1_2", "x>=0", "f2_2", "x<0"}
                                   << "{  (x)&(-x)  (x>=0)&(x<0)  #";
    }

    void wizards()
    {
        QFETCH(QString, slot);
        QFETCH(int, wizard);
        QFETCH(QStringList, answers);
        QFETCH(QString, result);
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        FakeRunner runner;
        runner.setAnswers(answers);
        dialog.setWizardRunner(&runner);
        QTextEdit *edit = dialog.ui.textEdit;
        selectRange(edit, 1, 4);  // "ell" is replaced
        QVERIFY(QMetaObject::invokeMethod(&dialog, slot.toLatin1().constData()));
        QCOMPARE(int(runner.lastWizard), wizard);
        QCOMPARE(edit->toPlainText(), QStringLiteral("h") + result + QStringLiteral("o"));
        // The result begins behind the "h", so the cursor ends at 1 plus its length, just before
        // the "o".
        QCOMPARE(edit->textCursor().position(), 1 + result.size());

        // Closed without OK: text and selection stay.
        runner.accept = false;
        selectRange(edit, 0, 1);
        const QString before = edit->toPlainText();
        QVERIFY(QMetaObject::invokeMethod(&dialog, slot.toLatin1().constData()));
        QCOMPARE(edit->toPlainText(), before);
        QCOMPARE(edit->textCursor().selectionStart(), 0);
        QCOMPARE(edit->textCursor().selectionEnd(), 1);
    }

    void decimalCommaSeparatesItems()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        dialog.listSeparator = QLatin1Char(';');
        FakeRunner runner;
        // One set of answers serves both helpers below: the vector takes the c boxes and the
        // integral takes lower and upper. The entry "1,5" contains the comma that must not be
        // mistaken for a separator.
        runner.answers = {{"c00", "1,5"}, {"c10", "2"}, {"lower", "0"}, {"upper", "1"}};
        dialog.setWizardRunner(&runner);
        QTextEdit *edit = dialog.ui.textEdit;
        edit->setPlainText(QString());
        dialog.setDefaultText();
        // The entries of a column are stacked with '&' under either
        // separator; the integral keeps its ','.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "columnVector"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("((1,5)&(2)  )"));
        QVERIFY(QMetaObject::invokeMethod(&dialog, "integral"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("((1,5)&(2)  )int(0,1)"));
        // The list item slot, under both of its signatures.
        QString item;
        // A slot with a default argument is registered with the meta-object system in a short and
        // a long form. The short form puts the list separator in front of the item; false in the
        // long form leaves it out.
        QVERIFY(QMetaObject::invokeMethod(&dialog, "_m", Q_RETURN_ARG(QString, item),
                                          Q_ARG(QString, QStringLiteral("a"))));
        QCOMPARE(item, QStringLiteral(";(a)"));
        QVERIFY(QMetaObject::invokeMethod(&dialog, "_m", Q_RETURN_ARG(QString, item),
                                          Q_ARG(QString, QStringLiteral("a")), Q_ARG(bool, false)));
        QCOMPARE(item, QStringLiteral("(a)"));
    }

    // What the column vector, matrix and piecewise helpers insert after a
    // typed "v=" is drawn on the page as a column, a grid and two pieces
    // beside a brace, under a decimal point and a decimal comma; pairs
    // typed as text stay on their line.
    void stackedHelpersDrawAsColumns_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<int>("rows");     // stacked rows; 1 for a plain line
        QTest::addColumn<int>("columns");  // entries side by side in a row; 0 for a plain line
        // In these names the first digit is the row and the second the column, so c00, c10 and c20
        // stand below one another, and c00 and c01 side by side.
        const QStringList column{"c00", "1", "c10", "2", "c20", "3"};
        const QStringList matrix{"c00", "1", "c01", "2", "c10", "3", "c11", "4"};
        const QStringList pieces{"f1", "x", "f1_2", "x>=0", "f2", "-x", "f2_2", "x<0"};
        QTest::newRow("column vector") << "v=" << "columnVector" << column << false << 3 << 1;
        QTest::newRow("column vector, decimal comma")
            << "v=" << "columnVector" << QStringList{"c00", "1,5", "c10", "2", "c20", "3"} << true << 3 << 1;
        QTest::newRow("matrix") << "M=" << "matrix" << matrix << false << 2 << 2;
        QTest::newRow("matrix, decimal comma") << "M=" << "matrix" << matrix << true << 2 << 2;
        QTest::newRow("piecewise") << "f(x)=" << "PDF" << pieces << false << 2 << 2;
        QTest::newRow("piecewise, decimal comma") << "f(x)=" << "PDF" << pieces << true << 2 << 2;
        QTest::newRow("vertex pair") << "vertex (0,-4)" << "" << QStringList{} << false << 1 << 0;
        QTest::newRow("point pair") << "(x, y)" << "" << QStringList{} << false << 1 << 0;
    }

    void stackedHelpersDrawAsColumns()
    {
        QFETCH(QString, typed);
        QFETCH(QString, slot);
        QFETCH(QStringList, answers);
        QFETCH(bool, decimalComma);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const DrawnAnnotation drawn = drawThroughDialog(typed, slot, answers, decimalComma);
        QVERIFY(drawn.ok);
        const QRect text = drawn.text;
        const QList<QRect> &pieces = drawn.pieces;
        QVERIFY(pieces.size() > 3);

        // A bracket drawn round stacked entries stands well above the
        // ordinary pieces of a line.
        QList<int> heights;
        for (const QRect &r : pieces)
            heights.append(r.height());
        std::sort(heights.begin(), heights.end());
        // The median height stands for an ordinary glyph, as a few tall brackets or a flat minus
        // sign hardly move it. A piece counts as tall above 2.5 times that: with a median of 10
        // pixels, from 26 pixels on.
        const int ordinary = heights.at(heights.size() / 2);
        QList<QRect> tall, rest;
        for (const QRect &r : pieces)
            (r.height() > 2.5 * ordinary ? tall : rest).append(r);

        if (columns == 0) {
            QVERIFY2(tall.isEmpty(), "nothing is stacked");
            QCOMPARE(inkRows(rest).size(), 1);
            return;
        }
        QVERIFY(!tall.isEmpty());
        // The pieces run from left to right, so the first tall one is the opening bracket or
        // brace. The second, if there is one, closes the block; a piecewise function has only its
        // brace, and its entries run to the edge of the text.
        const QRect opener = tall.first();
        const int end = tall.size() > 1 ? tall.at(1).left() : text.right();
        QList<QRect> entries;
        // Keeps only what stands between the brackets, judged by the centre of each piece. The
        // typed "v=" to the left drops out here.
        for (const QRect &r : rest)
            if (r.center().x() > opener.right() && r.center().x() < end)
                entries.append(r);
        const QList<QList<QRect>> grid = inkRows(entries);
        QCOMPARE(grid.size(), rows);
        // The bracket spans the rows.
        QVERIFY(opener.top() <= grid.first().first().top());
        QVERIFY(opener.bottom() >= grid.last().first().bottom());

        QList<QList<QRect>> cells;
        for (const QList<QRect> &row : grid) {
            // Makes sure rowGroups() can find enough gaps, so that each row yields exactly
            // `columns` cells and the indexing below stays in range.
            QVERIFY(row.size() >= columns);
            cells.append(rowGroups(row, columns));
        }
        for (int r = 1; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QRect above = cells.at(r - 1).at(c), here = cells.at(r).at(c);
                // Each entry lies below the one above it, in the same column.
                QVERIFY(here.top() > above.bottom());
                // Entries of one column need not have equal widths, as "x>=0" and "x<0" show, so
                // overlapping horizontally is enough. Only a single column, as in a vector, must
                // also be centred to within 2 pixels.
                QVERIFY2(here.left() <= above.right() && here.right() >= above.left(), "same column");
                if (columns == 1)
                    QVERIFY(std::abs(here.center().x() - above.center().x()) <= 2);
                if (c > 0)
                    QVERIFY(here.left() > cells.at(r).at(c - 1).right());
            }
        }
    }

    // A matrix of one row, a vector of one entry and a function of one
    // piece are drawn as themselves: the entries side by side on one
    // baseline inside one pair of brackets (a brace alone for the piece),
    // without brackets of their own and without the ring of an equation
    // number round " (2) ".
    void oneRowHelpersDrawOneRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<int>("entries");  // entries side by side
        QTest::addColumn<int>("inner");    // pieces of ink between the brackets
        QTest::addColumn<bool>("closed");  // a right bracket is drawn
        const QStringList row{"c00", "1", "c01", "2", "c02", "3"};
        const QStringList piece{"f1", "x^2", "f1_2", "x>0"};
        QTest::newRow("matrix of one row") << "M=" << "matrix" << row << false << 3 << 3 << true;
        QTest::newRow("matrix of one row, decimal comma") << "M=" << "matrix" << row << true << 3 << 3 << true;
        // Only row 3 is filled, and only from column 2 on. The empty boxes around the filled block
        // leave no trace, so the drawing must look like any other row of three.
        QTest::newRow("row inside the grid")
            << "M=" << "matrix" << QStringList{"c32", "7", "c33", "8", "c34", "9"} << false << 3 << 3 << true;
        QTest::newRow("vector of one entry") << "v=" << "columnVector" << QStringList{"c00", "5"} << false << 1 << 1
                                             << true;
        // "2,5" is a single entry but three pieces of ink: the two digits and the comma.
        QTest::newRow("vector of one entry, decimal comma")
            << "v=" << "columnVector" << QStringList{"c30", "2,5"} << true << 1 << 3 << true;
        // The five inner pieces are x and 2 of the function and x, > and 0 of the condition. The
        // brace has no partner on the right, so `closed` is false.
        QTest::newRow("function of one piece") << "f(x)=" << "PDF" << piece << false << 2 << 5 << false;
        QTest::newRow("function of one piece, decimal comma") << "f(x)=" << "PDF" << piece << true << 2 << 5
                                                              << false;
    }

    void oneRowHelpersDrawOneRow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, slot);
        QFETCH(QStringList, answers);
        QFETCH(bool, decimalComma);
        QFETCH(int, entries);
        QFETCH(int, inner);
        QFETCH(bool, closed);
        const QList<QRect> ink = helperInk(typed, slot, answers, decimalComma);
        QVERIFY2(!enclosed(ink), "no ring round an entry");
        // The inner pieces, the opening bracket and, if present, the closing one: 3 + 1 + 1 = 5
        // for a row of three digits, 5 + 1 = 6 for the single piece with its brace. Brackets drawn
        // round the entries themselves would raise the number.
        QCOMPARE(ink.size(), inner + 1 + (closed ? 1 : 0));
        const QRect opener = ink.first();
        const QList<QRect> between = ink.mid(1, inner);
        QRect row;
        for (const QRect &r : between)
            row = row.united(r);
        // The bracket stands left of the row and spans what stands on its
        // baseline (an exponent may rise above it); the closing one stands
        // right of the row.
        QVERIFY(opener.right() < row.left());
        // Only pieces that reach down to the baseline, within 2 pixels, are compared with the top
        // of the bracket. The exponent in x^2 ends higher up and is skipped.
        for (const QRect &r : between)
            if (r.bottom() >= row.bottom() - 2)
                QVERIFY(opener.top() <= r.top() + 1);
        QVERIFY(opener.bottom() >= row.bottom() - 1);
        if (closed) {
            const QRect closer = ink.last();
            QVERIFY(closer.left() > row.right());
            QVERIFY(std::abs(closer.top() - opener.top()) <= 1);
            QVERIFY(std::abs(closer.bottom() - opener.bottom()) <= 1);
        }
        // The bracket is one line high: nothing is stacked.
        QVERIFY(opener.height() < 2 * row.height());
        // The entries, cut at the widest gaps, stand on one baseline with
        // clear room between them, the same room between each pair.
        const QList<QRect> cells = rowGroups(between, entries);
        QList<int> gaps;
        for (int c = 1; c < cells.size(); ++c) {
            QVERIFY(std::abs(cells.at(c).bottom() - cells.at(0).bottom()) <= 2);
            gaps.append(cells.at(c).left() - cells.at(c - 1).right());
        }
        for (int gap : gaps) {
            // The equal gaps show that the widest gaps really are those between entries; a cut
            // inside an entry would give a much smaller one.
            QVERIFY2(gap >= 8, "entries apart");
            QVERIFY(std::abs(gap - gaps.first()) <= 1);
        }
        // Checks that the cut fell between the function and its condition, and not inside either
        // of them.
        if (slot == QLatin1String("PDF")) {
            // The function x^2 (two pieces) and then its condition.
            QCOMPARE(cells.first(), between.at(0).united(between.at(1)));
        }
    }

    // A box left empty inside the filled block is an empty place: every
    // other entry and both brackets are drawn exactly where they stand
    // when that box is filled.
    void emptyBoxesKeepTheirPlaces_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("empty");  // the box left empty
        QTest::addColumn<bool>("decimalComma");
        const QStringList matrix{"c00", "1", "c01", "2", "c10", "3", "c11", "4"};
        const QStringList column{"c00", "1", "c10", "2", "c20", "3"};
        const QStringList wide{"c00", "1", "c01", "2", "c02", "3", "c10", "4", "c11", "5", "c12", "6"};
        QTest::newRow("matrix") << "M=" << "matrix" << matrix << "c10" << false;
        QTest::newRow("matrix, decimal comma") << "M=" << "matrix" << matrix << "c10" << true;
        QTest::newRow("matrix, last box") << "M=" << "matrix" << matrix << "c11" << false;
        QTest::newRow("matrix of two rows, middle box") << "M=" << "matrix" << wide << "c11" << false;
        QTest::newRow("column vector") << "v=" << "columnVector" << column << "c10" << false;
        QTest::newRow("column vector, decimal comma") << "v=" << "columnVector" << column << "c10" << true;
        QTest::newRow("piecewise") << "f(x)=" << "PDF"
                                   << QStringList{"f1", "1", "f1_2", "x>=0", "f2", "2", "f2_2", "x<0"} << "f2_2"
                                   << false;
    }

    void emptyBoxesKeepTheirPlaces()
    {
        QFETCH(QString, typed);
        QFETCH(QString, slot);
        QFETCH(QStringList, answers);
        QFETCH(QString, empty);
        QFETCH(bool, decimalComma);
        QStringList gapped = answers;
        // The value follows its name in the list, so the entry behind `empty` is cleared. The name
        // must be one of the row's answers. The box is still answered, with an empty text, as a
        // wizard with an empty box would do.
        gapped[gapped.indexOf(empty) + 1] = QString();
        const QList<QRect> full = helperInk(typed, slot, answers, decimalComma);
        const QList<QRect> gap = helperInk(typed, slot, gapped, decimalComma);
        QVERIFY(!full.isEmpty());
        QVERIFY2(!enclosed(gap), "no ring round an entry");
        // Only the ink of the emptied box is missing.
        QList<QRect> missing = full;
        for (const QRect &r : gap)
            QVERIFY2(missing.removeOne(r), "every other piece keeps its place");
        // What is left is the ink of the emptied box: at least one piece, and at most a few, as in
        // "x<0" with three.
        QVERIFY(!missing.isEmpty());
        QVERIFY(missing.size() <= 4);
    }

    void scientific_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("result");
        // No answers means that OK is pressed on the preset, which is the selected text: 700
        // becomes 7E2.
        QTest::newRow("selection 700 as it stands") << "700" << QStringList{} << "7E2";
        // With the decimal box cleared and nothing else given, the helper falls back on its sample
        // 1.2E5 and not on the selection.
        QTest::newRow("decimal cleared: the sample") << "700" << QStringList{"decimal", ""} << "1.2E5";
        QTest::newRow("typed decimal") << "" << QStringList{"decimal", "0.00025"} << "2.5E-4";
        QTest::newRow("negative") << "-1500" << QStringList{} << "-1.5E3";
        // A mantissa and an exponent win over the decimal preset from the selection: the result is
        // 2.3E3 although 700 is still in the decimal box.
        QTest::newRow("mantissa and exponent") << "700" << QStringList{"mantissa", "2.3", "exponent", "3"}
                                               << "2.3E3";
        QTest::newRow("unreadable: unchanged") << "abc" << QStringList{} << "abc";
    }

    void scientific()
    {
        QFETCH(QString, selection);
        QFETCH(QStringList, answers);
        QFETCH(QString, result);
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        FakeRunner runner;
        runner.setAnswers(answers);
        dialog.setWizardRunner(&runner);
        QTextEdit *edit = dialog.ui.textEdit;
        // The square brackets round the selection must survive, which shows that only the selected
        // part is replaced.
        edit->setPlainText(QStringLiteral("[") + selection + QStringLiteral("]"));
        selectRange(edit, 1, 1 + selection.size());
        QVERIFY(QMetaObject::invokeMethod(&dialog, "scientific"));
        QCOMPARE(runner.presets.value(QStringLiteral("decimal")), selection);
        QCOMPARE(edit->toPlainText(), QStringLiteral("[") + result + QStringLiteral("]"));
    }

    void realWizardClosedFromATimer()
    {
        QScopedPointer<UvoAnnotation> annotation(makeAnnotation());
        UvoAnnotation3Properties dialog(annotation.data(), nullptr);
        QTextEdit *edit = dialog.ui.textEdit;
        edit->moveCursor(QTextCursor::End);
        QString title;
        // Set up before the slot is invoked, because the slot does not return until the wizard is
        // closed. For the same reason the reference to `title` is still valid when the step runs.
        onNextModal([&title](QWidget *wizard) {
            title = wizard->windowTitle();
            wizard->findChild<QLineEdit *>(QStringLiteral("lower"))->setText(QStringLiteral("k=0"));
            wizard->findChild<QLineEdit *>(QStringLiteral("upper"))->setText(QStringLiteral("n"));
            wizard->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(QMetaObject::invokeMethod(&dialog, "product"));
        QCOMPARE(title, QStringLiteral("Product"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("helloproduct(k=0,n)"));

        // The scientific wizard gets the selection; closing it changes nothing.
        selectRange(edit, 0, 5);
        QString decimal;
        onNextModal([&decimal](QWidget *wizard) {
            decimal = wizard->findChild<QLineEdit *>(QStringLiteral("decimal"))->text();
            qobject_cast<QDialog *>(wizard)->reject();
        });
        QVERIFY(QMetaObject::invokeMethod(&dialog, "scientific"));
        QCOMPARE(decimal, QStringLiteral("hello"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("helloproduct(k=0,n)"));
        QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("hello"));
    }

    // Every real wizard, its boxes filled by object name and OK pressed.
    void realWizards_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("root") << "nRoot" << QStringList{"root", "3", "subject", "x"} << "(3)root(x)";
        QTest::newRow("limit") << "limit" << QStringList{"variable", "x", "limit", "0"} << "lim(x->0)";
        QTest::newRow("integral") << "integral" << QStringList{"lower", "0", "upper", "1"} << "int(0,1)";
        QTest::newRow("bounds") << "bounds" << QStringList{"subject", "x^2", "lower", "0", "upper", "1"}
                                << "[x^2]0,1";
        QTest::newRow("derivative at a point") << "ddx" << QStringList{"function", "x^2", "point", "x=3"}
                                               << "d/dx x^2 @(x=3)";
        // Nothing is typed, so the result comes from the texts the sum wizard itself puts into its
        // boxes.
        QTest::newRow("sum with its presets") << "sum" << QStringList{} << "sigma(i=1,10)";
        QTest::newRow("scientific") << "scientific" << QStringList{"mantissa", "2.3", "exponent", "3"} << "2.3E3";
        QTest::newRow("column vector") << "columnVector" << QStringList{"c20", "5", "c40", "7"} << "((5)&()&(7)  )";
        QTest::newRow("matrix") << "matrix" << QStringList{"c00", "1", "c01", "2", "c10", "3", "c11", "4"}
                                << "[(1)&(3)  (2)&(4)  ]";
        QTest::newRow("piecewise") << "PDF" << QStringList{"f1", "x", "f2", "-x", "f1_2", "x>=0", "f2_2", "x<0"}
                                   << "{  (x)&(-x)  (x>=0)&(x<0)  #";
    }

    void realWizards()
    {
        QFETCH(QString, slot);
        QFETCH(QStringList, typed);
        QFETCH(QString, result);
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        QTextEdit *edit = dialog.ui.textEdit;  // the default space, selected
        bool filled = true;
        onNextModal([&typed, &filled](QWidget *wizard) {
            for (int i = 0; i + 1 < typed.size(); i += 2) {
                auto *box = wizard->findChild<QLineEdit *>(typed.at(i));
                // A missing box is only noted here and checked after the wizard has closed.
                // Leaving the step early would skip the click on OK, and the test would hang in
                // exec().
                filled = filled && box;
                if (box)
                    box->setText(typed.at(i + 1));
            }
            wizard->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(QMetaObject::invokeMethod(&dialog, slot.toLatin1().constData()));
        QVERIFY(filled);
        QCOMPARE(edit->toPlainText(), result);
    }

    void editOptions()
    {
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        annotation.options.equationOptions.TabWidth = 3;
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        FakeRunner runner;
        dialog.setWizardRunner(&runner);
        QSignalSpy spy(&dialog, &UvoAnnotation3Properties::needUpdate);
        runner.accept = false;
        dialog.ui.options->click();
        // The runner wrote 77 before it refused, yet the annotation keeps its 3, so the options
        // are not edited in place without a way back.
        QCOMPARE(annotation.options.equationOptions.TabWidth, 3);
        // needUpdate() is sent after a refused run as well, so the count rises by one with each
        // click.
        QCOMPARE(spy.size(), 1);
        runner.accept = true;
        dialog.ui.options->click();
        QCOMPARE(annotation.options.equationOptions.TabWidth, 77);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(runner.optionRuns, 2);
    }

    void realEquationOptionsDialog()
    {
        UvoAnnotation annotation;
        annotation.options.setDefaults();
        UvoAnnotation3Properties dialog(&annotation, nullptr);
        bool applyHidden = false;
        onNextModal([&applyHidden](QWidget *tree) {
            QWidget *apply = tree->findChild<QWidget *>(QStringLiteral("applyButton"));
            // The button has to exist and be hidden; if it were missing altogether, `applyHidden`
            // would stay false.
            applyHidden = apply && !apply->isVisible();
            qobject_cast<QDialog *>(tree)->reject();
        });
        dialog.editOptions();
        QVERIFY(applyHidden);
    }

    // ---- the list's edit command ----

    void editWithCancelLeavesTheList()
    {
        UvoAnnotationList list;
        list.append(makeAnnotation());
        const QString before = list.at(0)->text;
        UvoOptionsAnnotation defaults;
        defaults.setDefaults();
        // A value that differs from the annotation's shows whether Cancel leaves the caller's
        // defaults alone as well.
        defaults.decimalPlaces = 2;
        onNextModal([](QWidget *modal) {
            auto *dialog = qobject_cast<UvoAnnotation3Properties *>(modal);
            dialog->ui.textEdit->setPlainText(QStringLiteral("changed"));
            dialog->reject();
        });
        // Blocks until the step set up above has closed the dialog, so the checks below see the
        // final state.
        list.edit(0, &defaults);
        QCOMPARE(list.at(0)->text, before);
        QCOMPARE(defaults.decimalPlaces, 2);
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    void setAsDefaultThenCancel()
    {
        UvoAnnotationList list;
        list.append(makeAnnotation());
        // The annotation holds 2 and the dialog is set to 5. Afterwards the 5 must be in the
        // defaults only: Set As Default takes effect at once and is not undone by Cancel, while
        // the annotation keeps its 2.
        list.at(0)->options.decimalPlaces = 2;
        const QString before = list.at(0)->text;
        UvoOptionsAnnotation defaults;
        defaults.setDefaults();
        onNextModal([](QWidget *modal) {
            auto *dialog = qobject_cast<UvoAnnotation3Properties *>(modal);
            dialog->ui.textEdit->setPlainText(QStringLiteral("changed"));
            dialog->ui.decimalPoints->setCurrentIndex(5);
            dialog->ui.setAsDefault->click();
            dialog->reject();
        });
        list.edit(0, &defaults);
        QCOMPARE(list.at(0)->text, before);
        QCOMPARE(list.at(0)->options.decimalPlaces, 2);
        QCOMPARE(defaults.decimalPlaces, 5);
        QSettings settings;
        QVERIFY(settings.contains(QStringLiteral("Annotation/decimalPoint")));
        QVERIFY(settings.contains(QStringLiteral("Default Annotation Font/Font")));
        QVERIFY(settings.contains(QStringLiteral("Default Annotation Font/FontColor")));
        QCOMPARE(beeps, 1);
    }

    void editWithOkReplacesWithOneUndoRecord()
    {
        UvoAnnotationList list;
        list.append(makeAnnotation());
        // The undo record below refers to this very object. OK must therefore change it in place;
        // putting a new object into the list would leave the record pointing at one that is no
        // longer there.
        UvoAnnotation *live = list.at(0);
        const QString before = live->text;
        UvoOptionsAnnotation defaults;
        defaults.setDefaults();
        defaults.decimalPlaces = 2;
        UvoUndoStack undo;
        // What the page's controller does around the command.
        undo.beginGroup();
        // Added before the edit so that it holds the old state, which the undo at the end of the
        // test brings back.
        undo.add(new UvoUndoEdit<UvoAnnotation>(live));
        onNextModal([](QWidget *modal) {
            auto *dialog = qobject_cast<UvoAnnotation3Properties *>(modal);
            dialog->ui.textEdit->setPlainText(QStringLiteral("changed"));
            dialog->ui.decimalPoints->setCurrentIndex(7);
            dialog->accept();
        });
        list.edit(0, &defaults);
        undo.endGroup();
        QCOMPARE(list.at(0), live);
        QVERIFY(live->text.contains(QStringLiteral("changed")));
        QCOMPARE(live->options.decimalPlaces, 7);
        QCOMPARE(defaults.decimalPlaces, 2);  // no Set As Default
        QCOMPARE(undo.undoRecords.size(), 1);
        undo.beginUndo();
        // takeUndo() hands out the records of the group one by one and ends with null. The calls
        // stand between beginUndo() and endUndo().
        while (UvoUndoRec *r = undo.takeUndo())
            r->undo();
        undo.endUndo();
        QCOMPARE(live->text, before);
        // An index outside the list opens nothing.
        list.edit(5, &defaults);
        list.edit(-1, &defaults);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code has to be included below, after the class.
UVO_TEST_MAIN(TestAnnotationDialog)
#include "tst_annotationdialog.moc"
