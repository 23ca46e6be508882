// The Graph Properties dialog and its Quick Entry and Function Properties
// pages on a real graph page.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "common/typekeys.h"
#include "common/uvotest.h"
#include "document/base/uvobeep.h"
#include "foundation/numbertext.h"
#include "foundation/valuetext.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "properties/widgets/quickentrytext.h"
#include "propertiesfixture.h"
#include "properties/graphpagecontrols.h"
#include "properties/uvogfunctionspage.h"
#include "properties/uvographproperties5.h"
#include "properties/uvogquickentrypage.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
// Drives the Graph Properties dialog and its pages with keys, clicks and typed text, and checks
// what reaches the graph page, its options and the settings. A test builds a graph, opens the
// dialog or a single page on it, edits through the widgets found by object name, then reads the
// graph back. Texts and styles reach the graph while the user edits, whereas axis values are
// checked when OK is pressed or another page is chosen. A refused value keeps the dialog open with
// a message box. The default locale is shared by the whole program, so tests that change it set it
// back.
int beeps = 0;
// The beep hook is given as a plain function, so the count lives at file scope and not in the test
// class. A test that counts sets it to 0 just before the press it is about, since earlier tests
// may have beeped.
void countBeep() { ++beeps; }

// Replaces the whole text in one change, so the page rebuilds the function list once, from the
// finished text. Tests about single keystrokes or the cursor use QTest::keyClick and
// moveCursorToLine instead.
void typeText(QTextEdit *edit, const QString &text)
{
    edit->setPlainText(text);
}

// A row for each page that edits the function text.
void addBothFunctionPages()
{
    // The column is added here together with its rows, so a _data function needs nothing more than
    // this call and the test fetches the page under "pageName".
    QTest::addColumn<QString>("pageName");
    QTest::newRow("Quick Entry") << "Quick Entry";
    QTest::newRow("Function Properties") << "Function Properties";
}

// Shows the dialog on the named page, laid out as the user sees it.
bool showOnPage(QDialog *dialog, const QString &name)
{
    // The page is chosen before the dialog is shown, so the first layout is that of the page under
    // test. The result is false when the window does not appear in time; callers wrap the call in
    // QVERIFY, because geometry read from a window not yet laid out would mean nothing.
    selectPage(dialog, name);
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog);
}

// Lets the dialog lay itself out again after an edit.
void settle(QDialog *dialog)
{
    // A changed text or label posts its layout request as an event. Handling the events and then
    // activating the layout makes sizes read right after this call those of the new content.
    QCoreApplication::processEvents();
    dialog->layout()->activate();
}

// Types the text over the named field of the page, key by key.
void typeOver(QWidget *page, const QString &field, const QString &text)
{
    // The old text is selected first, so the first key replaces it. An empty text types no key and
    // leaves the field as it was, which is why tests with an empty row press Backspace themselves.
    auto *edit = child<QLineEdit>(page, field.toLatin1().constData());
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Clicks the real OK button, so the checks that can refuse a value run as they do for the user.
// The dialog may still be open afterwards: callers look at its result, at the finished signal or
// at the message box.
void pressOk(QDialog *dialog)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Lines count from 0, as block numbers do, and the line must exist. Setting the cursor is what
// makes a page show the style of that line's function, so tests call this before they read or
// change a style control.
void moveCursorToLine(QTextEdit *edit, int line)
{
    QTextCursor cursor(edit->document()->findBlockByNumber(line));
    edit->setTextCursor(cursor);
}
} // namespace

// Qt Test runs each private slot as a test, once for each row its _data slot adds. init() comes
// before each of these runs, so no settings written by one row are seen by the next.
class TestGraphProperties : public QObject
{
    Q_OBJECT
private slots:
    // The hook is set once for the whole run; a test about beeps needs only to reset the counter.
    void initTestCase() { setUvoBeepHook(&countBeep); }
    // The new sandbox is built before the old one is destroyed, so the settings path already
    // points at the new folder when the old folder is removed.
    void init() { sandbox.reset(new SettingsSandbox); }

    // Fixes the order of the pages, because selectPage finds them by these names and the dialog
    // has to open on the last one.
    void dialogOpensOnQuickEntry()
    {
        UvoGraphWidget graph;
        UvoGraphProperties5 dialog(&graph);
        auto *tree = child<QListWidget>(&dialog, "tree");
        QStringList names;
        for (int i = 0; i < tree->count(); ++i)
            names << tree->item(i)->text();
        QCOMPARE(names, QStringList({"Axes", "Scales", "Grid", "Function Properties", "Quick Entry"}));
        // Rows count from 0, so 4 is "Quick Entry", the fifth name.
        QCOMPARE(tree->currentRow(), 4);
        QVERIFY(qobject_cast<UvoGQuickEntryPage *>(dialog.current()));
        // The dialog is not shown here, so isVisible() would be false for both buttons. isHidden()
        // tells the one that was hidden on purpose from the one that merely waits for its window.
        QVERIFY(child<QPushButton>(&dialog, "applyButton")->isHidden());
        QVERIFY(!child<QPushButton>(&dialog, "setAsDefault")->isHidden());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Graph Properties"));
    }

    // Two separate claims: a dialog that is cancelled after a visit to both function pages leaves
    // the axis minimum alone, and a page that is only loaded leaves the function list alone.
    void openingAndCancellingWritesNothing()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"Y=SIN(X)", "x^2"}, 4);
        graph.options.planeOptions.x.Min = "-5";
        // A copy, not a reference, so it still holds the value from before the dialog.
        const UvoAxisOptions before = graph.options.planeOptions.x;
        {
            UvoGraphProperties5 dialog(&graph);
            // The dialog opens on Quick Entry, so this pair of moves leaves both function pages
            // once and makes both hand over what they show before the dialog is rejected.
            selectPage(&dialog, "Function Properties");
            selectPage(&dialog, "Quick Entry");
            dialog.reject();
        }
        // Leaving the pages applied them: texts are lower-cased then, but
        // merely loading them left the list alone until that point.
        UvoGraphWidget fresh;
        setFunctions(fresh, {"Y=SIN(X)", "x^2"}, 4);
        UvoGQuickEntryPage quick(&fresh);
        // updateWidgets() carries the graph into the controls. Filling the text box must not be
        // taken for typing, or the list would be rebuilt from the text: the capitals and the four
        // automatic boundaries would be gone.
        quick.updateWidgets();
        UvoGFunctionsPage functions(&fresh);
        functions.updateWidgets();
        // setFunctions names a boundary after its index, so two texts and four boundaries give
        // "y<2" to "y<5" behind the texts.
        QCOMPARE(functionTexts(fresh), QStringList({"Y=SIN(X)", "x^2", "y<2", "y<3", "y<4", "y<5"}));
        QCOMPARE(fresh.functions[0].options.pen.color(), QColor(0, 100, 200));
        QCOMPARE(graph.options.planeOptions.x.Min, before.Min);
    }

    // The page writes the list as soon as the text changes; no update() or OK is needed before the
    // functions are read.
    void quickEntryTextBecomesFunctions()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"a", "b", "c"});
        UvoGQuickEntryPage page(&graph);
        auto *entry = child<QTextEdit>(&page, "functionEntry");
        typeText(entry, "Y=SIN(X)");
        QCOMPARE(functionTexts(graph), QStringList({"y=sin(x)"}));
        // The cast gives both sides the same pointer type for QCOMPARE. A function made from text
        // has to point at the plane of this graph, and it gets the graph's constants too.
        QCOMPARE(graph.functions[0].plane, static_cast<UvoPlaneMapping *>(&graph.plane));
        QCOMPARE(graph.functions[0].options.constants, graph.constants);

        // The first edit left one function, so the list is filled again. Its three pens have red
        // 0, 10 and 20, which shows afterwards which old function a new one took its style from.
        setFunctions(graph, {"a", "b", "c"});
        typeText(entry, "x\n\nx^2");
        QCOMPARE(functionTexts(graph), QStringList({"x", "x^2"}));
        // styled from the line index, not the function index
        QCOMPARE(graph.functions[1].options.pen.color(), QColor(20, 100, 200));
        QVERIFY(graph.contentChanged && graph.dataChanged);
    }

    // Unlike Quick Entry, this page makes a function of an empty line too, so line index and
    // function index are the same here. A trailing line break counts as one more line: "x\n" gives
    // two functions, the second with an empty text.
    void functionPropertiesKeepEveryLine()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"a"});
        UvoGFunctionsPage page(&graph);
        auto *entry = child<QTextEdit>(&page, "functionEntry");
        typeText(entry, "x\n\nx^2");
        QCOMPARE(functionTexts(graph), QStringList({"x", "", "x^2"}));
        typeText(entry, "x\n");
        QCOMPARE(functionTexts(graph), QStringList({"x", ""}));
    }

    // Function texts are plain text: "<", ">" and "&" are never markup, so
    // "y<a" and "y>2" survive loading, the preview and OK on both pages.
    void textsWithMarkupCharactersSurvive_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("pageName");
        // Several texts look like the start of an HTML tag, such as "y<b", "y<i" or "y<p", and one
        // row holds entities. A box or label that read them as rich text would swallow part of the
        // line or turn "&lt;" into "<".
        const QList<QStringList> rows = {
            {"y<a", "y>2"},          {"y<b", "x>0"},      {"y<i", "y>x"},       {"y<p", "x>y"},
            {"y<s", "y>-1", "x<u"}, {"y<u>x", "y>a"},    {"y=1&lt;2", "y=x&amp;"}, {"y<b&x>1", "y>a&b"},
        };
        // Eight lists on two pages make 16 rows, named by page and texts so that a failure tells
        // both.
        for (const char *name : {"Quick Entry", "Function Properties"}) {
            for (const QStringList &texts : rows)
                QTest::addRow("%s: %s", name, qPrintable(texts.join(" | "))) << texts << QString(name);
        }
    }
    void textsWithMarkupCharactersSurvive()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, pageName);
        UvoGraphWidget graph;
        setFunctions(graph, texts);
        UvoGraphProperties5 dialog(&graph);
        selectPage(&dialog, pageName);
        auto *entry = child<QTextEdit>(dialog.current(), "functionEntry");
        QCOMPARE(entry->toPlainText(), texts.join('\n'));
        // a change of the text rebuilds the list from what the box shows
        QTest::keyClick(entry, Qt::Key_Space);
        // The space alone would change the text; taking it out again leaves the same text after
        // two rebuilds of the list. That the list still equals the texts shows that nothing is
        // lost on the way from box to functions.
        QTest::keyClick(entry, Qt::Key_Backspace);
        QCOMPARE(functionTexts(graph), texts);
        // accept() applies the shown page once more, so the texts are compared again after it.
        dialog.accept();
        QCOMPARE(functionTexts(graph), texts);
    }

    // While the user types, the lines that cannot be read are named beside
    // the preview; they are kept as typed.
    void unreadableLinesAreNamedWhileTyping_data()
    {
        addBothFunctionPages();
    }
    void unreadableLinesAreNamedWhileTyping()
    {
        QFETCH(QString, pageName);
        UvoGraphWidget graph;
        // The second line is broken before the dialog opens, so the message has to come from
        // loading alone.
        setFunctions(graph, {"y=x", "y=sqrt(x"});
        UvoGraphProperties5 dialog(&graph);
        selectPage(&dialog, pageName);
        auto *problems = child<QLabel>(dialog.current(), "functionProblems");
        auto *entry = child<QTextEdit>(dialog.current(), "functionEntry");
        // what the page loads is checked too
        QCOMPARE(problems->text(), QStringLiteral("Line 2 cannot be read: a bracket is opened but never closed."));
        typeText(entry, "y=x^2\n\ny=x^^2\ny=sin(");
        QCOMPARE(problems->text(), QStringLiteral("Line 3 cannot be read: \"^\" is missing an operand.\n"
                                                  "Line 4 cannot be read: a bracket is opened but never closed."));
        // A line that cannot be read still becomes a function, so the user's text is not lost
        // while it is half typed.
        QVERIFY(functionTexts(graph).contains("y=x^^2"));
        // Lines that read word by word but draw nothing say why as well.
        typeText(entry, "y=2,5x\ny=1/cbrt(x)\ny=t*x");
        QCOMPARE(problems->text(), QStringLiteral("Line 1 cannot be read: \"2,5\": use a point for decimals.\n"
                                                  "Line 2 cannot be read: \"cbrt\" is not a function, variable or constant.\n"
                                                  "Line 3 cannot be read: \"t\" is not a variable of a curve in x and y."));
        // Once the lines can be read the label is emptied, so an old message does not stay behind.
        typeText(entry, "y=x^2\ny<a");
        QCOMPARE(problems->text(), QString());
    }

    // A line drawn as points whose step asks for more points than the view
    // draws reads, but is not drawn: beside the preview and in the short
    // message for the status bar it is named with why, while the step is
    // that small.
    void tooManyPointsAreNamed_data()
    {
        addBothFunctionPages();
    }
    void tooManyPointsAreNamed()
    {
        QFETCH(QString, pageName);
        UvoGraphWidget graph;
        setFunctions(graph, {"y=x", "y=sin(x)"});
        // Over a view about 20 wide, a step of 0.00001 asks for some 2 million points. The text
        // "y=sin(x)" itself reads well, so the step is the sole reason for the message.
        graph.functions[1].options.plotAsPoints = true;
        graph.functions[1].options.pointStepText = "0.00001";
        // The page is laid out on its view, -10 to 10 and a little more.
        QImage image(600, 500, QImage::Format_ARGB32_Premultiplied);
        // The number of points depends on the width of the view, so the page is drawn once before
        // its message is asked for.
        QPainter painter(&image);
        graph.draw(&painter, image.rect());
        painter.end();
        const QString why = QStringLiteral("Line 2: Too many points to draw: the point step is too small for this view.");
        // Asked of the graph directly, before a dialog exists: the status bar message and the
        // label on the page must agree.
        QCOMPARE(unreadableFunctionsMessage(graph), why);
        UvoGraphProperties5 dialog(&graph);
        selectPage(&dialog, pageName);
        auto *problems = child<QLabel>(dialog.current(), "functionProblems");
        QCOMPARE(problems->text(), why);
        if (pageName == QLatin1String("Function Properties")) {
            // A step typed for the line, or points turned off, is followed.
            auto *entry = child<QTextEdit>(dialog.current(), "functionEntry");
            entry->moveCursor(QTextCursor::End);
            auto *step = child<QLineEdit>(dialog.current(), "lineEdit");
            QCOMPARE(step->text(), QStringLiteral("0.00001"));
            // About 2000 points at this step, which can be drawn. setText() is enough for the page
            // to follow; the message is looked at without leaving the field.
            step->setText(QStringLiteral("0.01"));
            QCOMPARE(problems->text(), QString());
            // About 200,000 points, still too many, so the message comes back.
            step->setText(QStringLiteral("0.0001"));
            QCOMPARE(problems->text(), why);
            // The step stays at 0.0001, so it is the switch alone that takes the message away.
            QTest::mouseClick(child<QCheckBox>(dialog.current(), "plotAsPoints"), Qt::LeftButton);
            QCOMPARE(problems->text(), QString());
            return;
        }
        // On Quick Entry the options are changed in the graph itself, and the message is asked of
        // the graph again.
        graph.functions[1].options.pointStepText = "0.01";
        QCOMPARE(unreadableFunctionsMessage(graph), QString());
        // With points turned off the tiny step no longer matters, since the curve is not drawn as
        // points.
        graph.functions[1].options.plotAsPoints = false;
        graph.functions[1].options.pointStepText = "0.00001";
        QCOMPARE(unreadableFunctionsMessage(graph), QString());
    }

    // A message beside the preview never moves the controls below: they
    // stand where they stood when the dialog opened, with or without one.
    void messagesLeaveTheControlsInPlace_data()
    {
        // Each page is paired with a group of controls that must not move when a message appears
        // beside the preview.
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("groupName");
        QTest::newRow("Quick Entry") << "Quick Entry" << "AxesGroup";
        QTest::newRow("Function Properties") << "Function Properties" << "groupBox_2";
    }
    void messagesLeaveTheControlsInPlace()
    {
        QFETCH(QString, pageName);
        QFETCH(QString, groupName);
        UvoGraphWidget graph;
        UvoGraphProperties5 dialog(&graph);
        QVERIFY(showOnPage(&dialog, pageName));
        auto *group = child<QWidget>(dialog.current(), groupName.toLatin1().constData());
        auto *entry = child<QTextEdit>(dialog.current(), "functionEntry");
        // Taken after the dialog is shown and before a text is typed, with no message on the page.
        const QRect opened = group->geometry();
        // One message, two messages, two again, an empty text and a readable one: the group has to
        // stand still both when a message comes and when it goes.
        for (const char *text : {"y=sin(", "y=x^^2\ny=sin(", "y=sin(\ny=)x(", "", "y=x"}) {
            typeText(entry, QString::fromLatin1(text));
            settle(&dialog);
            QCOMPARE(group->geometry(), opened);
        }
    }

    // Many lines that cannot be read: the first three are named, then how
    // many more; the message never squeezes the controls of the page, whose
    // line edits keep the size they had without a message.
    void manyUnreadableLinesLeaveTheControlsTheirSize_data()
    {
        addBothFunctionPages();
    }
    void manyUnreadableLinesLeaveTheControlsTheirSize()
    {
        QFETCH(QString, pageName);
        UvoGraphWidget graph;
        UvoGraphProperties5 dialog(&graph);
        QVERIFY(showOnPage(&dialog, pageName));
        auto *entry = child<QTextEdit>(dialog.current(), "functionEntry");
        auto *problems = child<QLabel>(dialog.current(), "functionProblems");
        // The line edits are looked up once, so the sizes before and after are compared widget by
        // widget in the same order.
        const QList<QLineEdit *> edits = dialog.current()->findChildren<QLineEdit *>();
        QVERIFY(!edits.isEmpty());
        // The layout is brought up to date before measuring; without that, the sizes would be
        // those from before the edit and the comparison would prove nothing.
        auto sizes = [&] {
            settle(&dialog);
            QList<QSize> result;
            for (QLineEdit *edit : edits)
                result << edit->size();
            return result;
        };
        typeText(entry, "y=x\ny=x^2");
        const QList<QSize> readable = sizes();
        typeText(entry, "y=x\ny=sin(\ny=2+\ny=x^2\ny=(x\ny=3*\ny=x/\ny=cos(\ny=^2");
        QCOMPARE(sizes(), readable);
        // Equal sizes alone could mean that the edits were squeezed both times, so their height is
        // also held against what they ask for.
        for (QLineEdit *edit : edits) {
            if (!qobject_cast<QComboBox *>(edit->parentWidget())) // the width combos draw their own
                QCOMPARE(edit->height(), edit->sizeHint().height());
        }
        QCOMPARE(problems->text(), QStringLiteral("Line 2 cannot be read: a bracket is opened but never closed.\n"
                                                  "Line 3 cannot be read: \"+\" is missing an operand.\n"
                                                  "Line 5 cannot be read: a bracket is opened but never closed.\n"
                                                  "and 4 more lines cannot be read"));
        // the whole message is seen
        QVERIFY(problems->height() >= problems->heightForWidth(problems->width()));
    }

    // A message about one long line quotes little of it: the page asks
    // for no more room than it had without a message, the entry box keeps
    // its width, and the whole message is seen. A line longer than the
    // compile reads is named with why.
    void longLinesLeaveThePageItsSize_data()
    {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // "0<", then 22 times four characters, then "x<5": 2 + 88 + 3 = 93. The long side stands
        // in both halves of the split chain, so the message would quote it twice.
        const QString longSides = "0<" + QString("x^2+").repeated(22) + "x<5"; // 93 characters
        const QString manyLinks = QStringList(1500, "x").join('<');            // 1499 signs
        // "y=", then 1999 times two characters, then "x": 2 + 3998 + 1 = 4001, above the 3000 the
        // message names.
        const QString tooLong = "y=" + QString("x+").repeated(1999) + "x";      // 4001 characters
        for (const char *page : {"Quick Entry", "Function Properties"}) {
            // The chain 0<A<5 is split into "0<A" and "A<5". Both quotes are cut in the middle and
            // keep their ends, so the user can still tell which signs are meant.
            QTest::addRow("%s: chain of long sides", page)
                << page << longSides
                << QString::fromUtf8("Line 1 cannot be read: split the chain into lines \"0<x^2+x^2…2+x^2+x\" and "
                                     "\"x^2+x^2…2+x^2+x<5\".");
            // With 1499 links the message quotes the first two and the last one, and puts "…" in
            // place of the rest.
            QTest::addRow("%s: chain of 1499 links", page)
                << page << manyLinks
                << QString::fromUtf8("Line 1 cannot be read: split the chain into lines \"x<x\", \"x<x\", … and "
                                     "\"x<x\".");
            QTest::addRow("%s: line longer than a line holds", page)
                << page << tooLong
                << "Line 1 cannot be read: it has 4001 characters, more than the 3000 a line can hold.";
        }
    }
    void longLinesLeaveThePageItsSize()
    {
        QFETCH(QString, pageName);
        QFETCH(QString, text);
        QFETCH(QString, message);
        UvoGraphWidget graph;
        UvoGraphProperties5 dialog(&graph);
        QVERIFY(showOnPage(&dialog, pageName));
        QWidget *page = dialog.current();
        auto *entry = child<QTextEdit>(page, "functionEntry");
        auto *problems = child<QLabel>(page, "functionProblems");
        // The sizes to compare with are those with a readable line in the box, so the long text
        // changes the message and not whether there is a line at all.
        typeText(entry, "y=x^2");
        settle(&dialog);
        const QSize hint = page->sizeHint();
        const QSize dialogSize = dialog.size();
        const int entryWidth = entry->width();
        // Guards the starting point: a page that was too wide from the outset would pass the
        // comparisons below.
        QVERIFY(hint.width() <= 800);
        typeText(entry, text);
        settle(&dialog);
        // Three things could give way to a long message: the size the page asks for, the size of
        // the dialog, and the width of the box beside the label. They are checked one by one.
        QCOMPARE(page->sizeHint(), hint);
        QCOMPARE(dialog.size(), dialogSize);
        QCOMPARE(entry->width(), entryWidth);
        QCOMPARE(problems->text(), message);
        // A label that wraps needs heightForWidth() at its present width; with less than that, the
        // last lines would be cut off.
        QVERIFY(problems->height() >= problems->heightForWidth(problems->width()));
    }

    // Deleting a line by keys leaves the cursor on the line below, which now
    // holds the next function: the style controls show that function, and
    // OK leaves its colour and its asymptote choice as they were.
    void deletingALineKeepsTheStyleOfTheNext_data()
    {
        addBothFunctionPages();
    }
    void deletingALineKeepsTheStyleOfTheNext()
    {
        QFETCH(QString, pageName);
        UvoGraphWidget graph;
        setFunctions(graph, {"y=x", "y=2x", "y=3x"});
        // The asymptote flag is made the opposite of the line above. Were they equal, a style
        // taken from the wrong function could not be seen.
        graph.functions[2].options.vAsym = !graph.functions[1].options.vAsym;
        // A copy, because the function moves from index 2 to index 1 when the line above it goes.
        const UvoOptionFunction4 third = graph.functions[2].options;
        UvoGraphProperties5 dialog(&graph);
        selectPage(&dialog, pageName);
        auto *entry = child<QTextEdit>(dialog.current(), "functionEntry");
        // Shift+End selects "y=2x", Backspace empties the line, and Delete takes out its line
        // break, so "y=3x" moves up to the cursor. For one step the line is empty: Quick Entry
        // then has two functions and Function Properties three, and on both pages "y=3x" must come
        // through with its own style.
        moveCursorToLine(entry, 1);
        QTest::keyClick(entry, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClick(entry, Qt::Key_Delete);
        QCOMPARE(functionTexts(graph), QStringList({"y=x", "y=3x"}));
        // The cursor did not change its line number, yet the function there is another one. If the
        // button still held the colour of the deleted line, OK would write it into "y=3x".
        QCOMPARE(child<UvoColorButton>(dialog.current(), "FunctionColor")->color(), third.pen.color());
        dialog.accept();
        QCOMPARE(functionTexts(graph), QStringList({"y=x", "y=3x"}));
        QCOMPARE(graph.functions[1].options.pen.color(), third.pen.color());
        QCOMPARE(graph.functions[1].options.vAsym, third.vAsym);
    }

    // Moving the cursor to another line shows that line's function and
    // changes nothing of it, whatever style the line left had.
    void movingTheCursorChangesNoStyle_data()
    {
        addBothFunctionPages();
    }
    void movingTheCursorChangesNoStyle()
    {
        QFETCH(QString, pageName);
        UvoGraphWidget graph;
        setFunctions(graph, {"y=x", "y=2x"});
        UvoOptionFunction4 &first = graph.functions[0].options;
        // The first function gets a style that differs from the second in line style, width and
        // asymptotes, so whatever is carried along with the cursor shows up in one of them.
        first.pen.setStyle(Qt::DashLine);
        first.pen.setWidthF(4.0);
        first.vAsym = !graph.functions[1].options.vAsym;
        // A copy from before the dialog; the reference `first` above points into the live list.
        const UvoOptionFunction4 second = graph.functions[1].options;
        UvoGraphProperties5 dialog(&graph);
        selectPage(&dialog, pageName);
        auto *entry = child<QTextEdit>(dialog.current(), "functionEntry");
        moveCursorToLine(entry, 0);
        moveCursorToLine(entry, 1);
        dialog.accept();
        // The reference is taken after accept(), since one into the list would not outlive a
        // rebuild of the list.
        const UvoOptionFunction4 &after = graph.functions[1].options;
        QCOMPARE(after.pen.style(), second.pen.style());
        QCOMPARE(after.pen.widthF(), second.pen.widthF());
        QCOMPARE(after.pen.color(), second.pen.color());
        QCOMPARE(after.vAsym, second.vAsym);
    }

    // Functions with automaticBoundary set have no line of their own in the text. Two texts and
    // four boundaries load as three blocks: the two texts and one empty line at the end.
    void boundaryFunctionsLoadAsAnEmptyLine()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"y>x", "y<2"}, 4);
        UvoGQuickEntryPage page(&graph);
        auto *entry = child<QTextEdit>(&page, "functionEntry");
        QCOMPARE(entry->document()->blockCount(), 3);
        QCOMPARE(entry->document()->findBlockByNumber(0).text(), QStringLiteral("y>x"));
        QCOMPARE(entry->document()->findBlockByNumber(2).text(), QString());
        QCOMPARE(graph.functions.size(), 6); // loading left them
        // update() carries the controls into the graph, the opposite way from updateWidgets(). The
        // list is built from the text here, so the four boundaries go and six functions become
        // two.
        page.update();
        QCOMPARE(functionTexts(graph), QStringList({"y>x", "y<2"}));
    }

    // The minimum is the maximum times the ratio of the slider position, with the sign turned.
    // With a maximum of 10, position 0 has the ratio 0, position 1 a third and position 4 twenty,
    // which gives 0, -3.333333 and -200.
    void slidersSetTheMinimum_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("minimum");
        QTest::newRow("0") << 0 << "0";
        QTest::newRow("1") << 1 << "-3.333333";
        QTest::newRow("4") << 4 << "-200";
    }
    void slidersSetTheMinimum()
    {
        QFETCH(int, position);
        QFETCH(QString, minimum);
        UvoGraphWidget graph;
        graph.options.planeOptions.x.Max = "10";
        graph.options.planeOptions.x.Min = "-10";
        UvoGQuickEntryPage page(&graph);
        child<QSlider>(&page, "horizontalSlider")->setValue(position);
        // The page and the graph must hold the same text as soon as the slider moves, with no
        // update() between.
        QCOMPARE(page.minimumTextX(), minimum);
        QCOMPARE(graph.options.planeOptions.x.Min, minimum);
    }

    // A slider has fixed positions, so a stored minimum may lie between two of them. It is shown
    // at a near position but must not be rounded to it.
    void loadedMinimumStaysUntilASliderMoves()
    {
        UvoGraphWidget graph;
        graph.options.planeOptions.x.Max = "10";
        graph.options.planeOptions.x.Min = "-5";
        UvoGQuickEntryPage page(&graph);
        page.updateWidgets();
        // -5 for a maximum of 10 is a ratio of one half, between a third at position 1 and one at
        // position 2; the slider shows 1. Applying the page must still write -5, not the -3.333333
        // that position 1 stands for.
        QCOMPARE(child<QSlider>(&page, "horizontalSlider")->value(), 1);
        page.update();
        QCOMPARE(graph.options.planeOptions.x.Min, QStringLiteral("-5"));
        // From here on the user has chosen, so the ratio of the position counts: position 2 has
        // the ratio 1 and gives -10.
        child<QSlider>(&page, "horizontalSlider")->setValue(2);
        QCOMPARE(graph.options.planeOptions.x.Min, QStringLiteral("-10"));
    }

    void typedMaximaChooseSteps_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("major");
        QTest::addColumn<QString>("minor");
        // The steps keep to the kind of maximum: a multiple of pi gets steps in pi, 360 gets steps
        // that suit degrees, and a plain number gets plain steps.
        QTest::newRow("2pi") << "-2pi" << "2pi" << "pi" << "pi/3";
        QTest::newRow("360") << "0" << "360" << "60" << "30";
        QTest::newRow("10") << "-10" << "10" << "5" << "1";
    }
    void typedMaximaChooseSteps()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, typed);
        QFETCH(QString, major);
        QFETCH(QString, minor);
        UvoGraphWidget graph;
        // The stored maximum differs from the typed text in each row, so typing is a real change.
        graph.options.planeOptions.x.Max = "1";
        graph.options.planeOptions.x.Min = minimum;
        // The change flags are cleared here, so that contentChanged below can only come from the
        // typed maximum.
        graph.SetAllChange(false);
        UvoGQuickEntryPage page(&graph);
        child<QLineEdit>(&page, "xMax")->setText(typed);
        QVERIFY(graph.contentChanged);
        page.update();
        QCOMPARE(graph.options.planeOptions.x.Max, typed);
        QCOMPARE(graph.options.planeOptions.x.Major, major);
        QCOMPARE(graph.options.planeOptions.x.Minor, minor);
    }

    void trigPresetFollowsTheAngleChoice()
    {
        UvoGraphWidget graph;
        UvoGQuickEntryPage page(&graph);
        child<QRadioButton>(&page, "Radians")->setChecked(true);
        child<QPushButton>(&page, "trigAxesButton")->click();
        // A reference to the live options, so the checks after each click see what that click
        // wrote.
        const UvoOptionPlane5 &plane = graph.options.planeOptions;
        QCOMPARE(plane.x.Min, QStringLiteral("0"));
        QCOMPARE(plane.x.Max, QStringLiteral("2pi"));
        QVERIFY(plane.x.DetectAngleCues);
        QCOMPARE(plane.y.Min, QStringLiteral("-1"));
        QCOMPARE(plane.y.Max, QStringLiteral("1"));
        QCOMPARE(child<QLineEdit>(&page, "xMax")->text(), QStringLiteral("2pi"));
        // The same button is clicked a second time: the preset depends on the angle choice at the
        // time of the click, 2pi in radians and 360 in degrees.
        child<QRadioButton>(&page, "Degrees")->setChecked(true);
        child<QPushButton>(&page, "trigAxesButton")->click();
        QCOMPARE(plane.x.Max, QStringLiteral("360"));
        // AngleSystem is 0 for degrees, 1 for radians and 2 for gradians.
        QCOMPARE(plane.AngleSystem, 0);
        child<QPushButton>(&page, "squareAxesButton")->click();
        QCOMPARE(plane.ScaleRestriction, 1);
    }

    void styleControlsEditTheSelectedFunction()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"x", "x^2"});
        UvoGQuickEntryPage page(&graph);
        moveCursorToLine(child<QTextEdit>(&page, "functionEntry"), 1);
        QCOMPARE(page.selected(), 1);
        QCOMPARE(child<UvoColorButton>(&page, "FunctionColor")->color(), QColor(10, 100, 200));
        // The combo is set by the value it stands for and not by its row, so the test does not
        // depend on the order of the entries. The new style must reach function 1 alone.
        showComboData(child<QComboBox>(&page, "LineStyle"), Qt::DotLine);
        QCOMPARE(graph.functions[1].options.pen.style(), Qt::DotLine);
        QCOMPARE(graph.functions[0].options.pen.style(), Qt::SolidLine);
        // a point style the combo lacks is kept
        graph.functions[1].options.pointStyle = 7;
        // Going away and back makes the page load point style 7 afresh. A change of the point size
        // right after that writes the style of the function again, and the combo must not put one
        // of its own entries in place of the 7.
        moveCursorToLine(child<QTextEdit>(&page, "functionEntry"), 0);
        moveCursorToLine(child<QTextEdit>(&page, "functionEntry"), 1);
        child<QSlider>(&page, "PointSize")->setValue(9);
        QCOMPARE(graph.functions[1].options.pointStyle, 7);
        QCOMPARE(graph.functions[1].options.pointSize, 9);
    }

    // Quick Entry leaves empty lines out of the function list: a line below
    // an empty one shows and edits its own function, and the preview shows
    // that line; an empty line shows and edits none.
    void linesBelowAnEmptyLineShowTheirOwnFunction()
    {
        UvoGraphWidget graph;
        UvoGQuickEntryPage page(&graph);
        // The preview is checked by what it paints, so the page needs a real size and has to be on
        // screen.
        page.resize(700, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *entry = child<QTextEdit>(&page, "functionEntry");
        typeText(entry, "y=x\n\ny=x^2\ny=x^3");
        QCOMPARE(functionTexts(graph), QStringList({"y=x", "y=x^2", "y=x^3"}));
        const QColor second = graph.functions[1].options.pen.color();
        QVERIFY(second != graph.functions[2].options.pen.color());
        const QRect preview = child<QWidget>(&page, "equationwidget")->geometry();
        // Paints the page anew on white at each call and counts the dark pixels in the preview.
        // Lightness runs from 0 to 255; below 100 it is the ink of the text and not the frame or
        // the background. A result of 0 means an empty preview.
        const auto previewInk = [&page, &preview] {
            QImage image(page.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            page.render(&image);
            int ink = 0;
            for (int y = preview.top(); y <= preview.bottom(); ++y)
                for (int x = preview.left(); x <= preview.right(); ++x)
                    ink += QColor(image.pixel(x, y)).lightness() < 100;
            return ink;
        };

        moveCursorToLine(entry, 3);
        QVERIFY(previewInk() > 0); // the last line's own function
        moveCursorToLine(entry, 2);
        QCOMPARE(child<UvoColorButton>(&page, "FunctionColor")->color(), second);
        showComboData(child<QComboBox>(&page, "LineStyle"), Qt::DotLine);
        QCOMPARE(graph.functions[1].options.pen.style(), Qt::DotLine);
        QCOMPARE(graph.functions[2].options.pen.style(), Qt::SolidLine);

        // The empty line has no function. The preview is blank, and a style chosen here must not
        // land on the function above or below.
        moveCursorToLine(entry, 1);
        QCOMPARE(previewInk(), 0);
        showComboData(child<QComboBox>(&page, "LineStyle"), Qt::DashLine);
        for (const UvoFunction5 &f : graph.functions)
            QVERIFY(f.options.pen.style() != Qt::DashLine);
    }

    void shadingEditsTheFeasibleRegionOrTheFunction()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"y>x"});
        // With FROnly set, the shading controls stand for the shared region; a click on HalfPlanes
        // hands them to the function under the cursor. SolidShading goes with the first case and
        // is disabled in the second.
        graph.options.FROnly = true;
        UvoGFunctionsPage page(&graph);
        page.updateWidgets();
        QVERIFY(child<QCheckBox>(&page, "SolidShading")->isEnabled());
        child<QRadioButton>(&page, "HalfPlanes")->click();
        QVERIFY(!graph.options.FROnly);
        QVERIFY(!child<QCheckBox>(&page, "SolidShading")->isEnabled());
        showComboData(child<QComboBox>(&page, "ShadeStyle"), Qt::CrossPattern);
        child<QSlider>(&page, "ShadeOpacity")->setValue(99);
        // The shading is read from the function after update(), which writes what the controls
        // show.
        page.update();
        QCOMPARE(graph.functions[0].options.brush.style(), Qt::CrossPattern);
        QCOMPARE(graph.functions[0].options.brush.color().alpha(), 99);
    }

    void pointStepAppliesOnEveryKeystroke()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"x"});
        UvoGFunctionsPage page(&graph);
        page.updateWidgets();
        auto *step = child<QLineEdit>(&page, "lineEdit");
        // The field is emptied first, so the texts seen below consist of the typed keys alone.
        step->clear();
        QStringList seen;
        for (QChar c : QStringLiteral("0.5")) {
            // The option must take the half typed "0." as it stands. A page that wrote a tidied
            // number back into the field would lose the point, and the next key would make "05" of
            // it.
            QTest::keyClick(step, c.toLatin1());
            seen << graph.functions[0].options.pointStepText;
        }
        QCOMPARE(seen, QStringList({"0", "0.", "0.5"}));
        QCOMPARE(step->text(), QStringLiteral("0.5"));
    }

    void functionFlagsAndDefaults()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"x", "x^2", "x^3"});
        // The flag is turned off for function 1, so the unchecked box further down shows that the
        // page loaded that line and not the first.
        graph.functions[1].options.vAsym = false;
        graph.options.functionOptions[5].pen.setColor(Qt::darkCyan);
        UvoGraphProperties5 dialog(&graph);
        selectPage(&dialog, "Function Properties");
        auto *page = qobject_cast<UvoGFunctionsPage *>(dialog.current());
        QVERIFY(page);
        auto *entry = child<QTextEdit>(page, "functionEntry");
        moveCursorToLine(entry, 1);
        QVERIFY(!child<QCheckBox>(page, "showVerticalAsymptotes")->isChecked());
        // The click must hide the function under the cursor and leave its neighbour visible.
        child<QCheckBox>(page, "showFunction")->click();
        QVERIFY(!graph.functions[1].options.visible);
        QVERIFY(graph.functions[0].options.visible);

        QString text = "x\nx^2\nx^3";
        for (int i = 3; i <= 15; ++i)
            text += "\n";
        entry->setPlainText(text);
        moveCursorToLine(entry, 15);
        QCOMPARE(page->selected(), 15);
        QCOMPARE(child<UvoColorButton>(page, "FunctionColor")->color(), QColor(Qt::darkCyan));
        child<QCheckBox>(page, "showOtherAsymptotes")->setChecked(true);
        child<QPushButton>(&dialog, "setAsDefault")->click();
        // The flag must arrive in both places: in the record this page uses and in the settings
        // for later pages.
        QVERIFY(graph.options.functionOptions[5].hAsym);
        QVERIFY(QSettings().value("UvoG-Functions-5/HAsym").toBool());
    }

    void switchingBackKeepsTheCursor()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"x", "x^2", "x^3"});
        UvoGFunctionsPage page(&graph);
        auto *entry = child<QTextEdit>(&page, "functionEntry");
        moveCursorToLine(entry, 2);
        // Applying the page must leave the cursor on its line; if it jumped to the top, the style
        // controls would belong to another function than before.
        page.update();
        QCOMPARE(entry->textCursor().blockNumber(), 2);
        QCOMPARE(page.selected(), 2);
    }

    // An axis limit or step typed on the Scales page is taken only as the
    // number the axis reads it as: one it could not read (it read
    // "sqrt(3)" as 0, and has no slider values) is refused where it is
    // typed, with a message saying what may be typed, and the axis keeps
    // its own. The same on the Quick Entry page's maximum.
    void typedAxisValuesAreReadOrRefused_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");  // NaN: refused
        // NaN marks a text the field must refuse. It cannot clash with a number that a row
        // expects.
        const double none = qQNaN();
        const double pi = 3.141592653589793;
        struct Typed
        {
            const char *text;
            double value;
        };
        const Typed typed[] = {{"sqrt(3)", none}, {"3^(1/2)", none}, {"e^2", none}, {"ln(2)", none},
                               {"sin(30)", none}, {"a", none},       {"5a", none},  {"", none},
                               {"12x", none},     {"2pi", 2 * pi},   {"pi/3", pi / 3}, {"3/4", 0.75},
                               {"-1.5", -1.5},    {"e", 2.718281828459045}, {"90`", 90.0}};
        // The forms of a value text as they are written and texts once read
        // as other numbers; the numbers the program writes itself in an
        // English, a German and a Swedish locale.
        const Typed forms[] = {{"2 pi", 2 * pi}, {"- pi / 2", -pi / 2}, {"3 / 4", 0.75}, {"45\u00b0", 45.0},
                               {"90 \u00b0", 90.0}, {"2*pi", 2 * pi}, {"+1", 1.0}, {"PI/2", pi / 2},
                               {"1e3", none}, {"-", none}, {"3/", none}, {"pi-1", none}, {"2/3pi", none},
                               {"+a/2", none}};
        // A decimal comma and the minus sign U+2212 are taken in all three locales, English among
        // them, so a text written under one locale can be read under another.
        const Typed written[] = {{"0,5", 0.5}, {"\u221210", -10.0}, {"\u22121,5", -1.5}};
        const struct
        {
            const char *page, *field, *name;
        } fields[] = {{"Scales", "xMax", "x Axis Maximum"},
                      {"Scales", "yMin", "y Axis Minimum"},
                      {"Scales", "xMajor", "x Axis Major"},
                      {"Quick Entry", "xMax", "x Max"}};
        // Four fields stand for two pages, both axes, and limits as well as steps; each is run
        // with the texts above.
        for (const auto &f : fields) {
            // A negative maximum turns the Quick Entry axis round: see
            // limitsInTheWrongOrderAreRefused.
            const bool quickEntry = QByteArray(f.page) == "Quick Entry";
            // The test is written as !(value < 0) and not as value >= 0, because a comparison with
            // NaN is false: this way the refused texts stay in for Quick Entry and the negative
            // numbers alone are left out.
            for (const auto &t : typed)
                if (!quickEntry || !(t.value < 0))
                    QTest::addRow("%s %s %s", f.page, f.field, *t.text ? t.text : "empty")
                        << "en_US" << f.page << f.field << f.name << t.text << t.value;
            for (const auto &t : forms)
                if (!quickEntry || !(t.value < 0))
                    QTest::addRow("%s %s %s", f.page, f.field, t.text)
                        << "en_US" << f.page << f.field << f.name << QString::fromUtf8(t.text) << t.value;
            for (const char *locale : {"en_US", "de_DE", "sv_SE"})
                for (const auto &t : written)
                    if (!quickEntry || !(t.value < 0))
                        QTest::addRow("%s %s %s %s", f.page, f.field, t.text, locale)
                            << locale << f.page << f.field << f.name << QString::fromUtf8(t.text) << t.value;
        }
    }
    void typedAxisValuesAreReadOrRefused()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // The guard puts the locale back however the test ends. A failed check returns at once,
        // and so do the branches for refused values.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        QFETCH(QString, page);
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(double, value);
        UvoGraphWidget graph;
        // References to the live options: after the dialog they show what it stored, while xBefore
        // and yBefore keep the old values.
        UvoAxisOptions &x = graph.options.planeOptions.x;
        UvoAxisOptions &y = graph.options.planeOptions.y;
        // The limits are far apart, so the numbers typed below stay in the right order and a row
        // is refused for its text alone.
        x.Min = y.Min = QStringLiteral("-100");
        x.Max = y.Max = QStringLiteral("100");
        // With the automatic flags off, the typed limits and step are the ones in force.
        x.AutoMin = x.AutoMax = x.AutoMajor = y.AutoMin = y.AutoMax = y.AutoMajor = false;
        x.Major = QStringLiteral("10");
        const UvoAxisOptions xBefore = x, yBefore = y;
        UvoGraphProperties5 dialog(&graph);
        dialog.show();
        selectPage(&dialog, page);
        auto *edit = child<QLineEdit>(dialog.current(), field.toLatin1().constData());
        edit->selectAll();
        // The field is emptied by a key of its own, since the row with the empty text types
        // nothing afterwards.
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeKeys(edit, typed);
        // The field itself must take each character. Refusal comes with OK and a message, not by
        // keys that do nothing.
        QCOMPARE(edit->text(), typed);
        // The spy has to exist before OK is pressed, or a signal sent during the click would be
        // missed.
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::mouseClick(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        // The click returns while the message is still open, so the box can be looked up by name
        // and read from here.
        auto *box = dialog.findChild<QMessageBox *>(QStringLiteral("valueTextMessage"));
        if (std::isnan(value)) {
            QVERIFY(finished.isEmpty() && dialog.isVisible());
            QVERIFY(box && box->isVisible());
            QVERIFY2(box->text().startsWith('"' + typed + "\" in \"" + name + "\" cannot be read: it is not a "
                                                                                 "number. Type a number (2, -1.5), "
                                                                                 "a fraction (3/4) or a multiple of "
                                                                                 "pi or e"),
                     qPrintable(box->text()));
            // The text is selected so that the next key replaces it; an empty text has nothing to
            // select.
            QVERIFY(edit->hasSelectedText() || typed.isEmpty());
            // Another page is not entered while the value stands.
            box->close();
            UvoPropertiesPage *shown = dialog.current();
            // selectPage moves the row in the list, but the dialog stays on its page and sets the
            // row back, so list and page still agree.
            selectPage(&dialog, "Grid");
            QCOMPARE(dialog.current(), shown);
            QVERIFY(edit->isVisible());
            QCOMPARE(child<QListWidget>(&dialog, "tree")->currentItem()->text(), page);
            QCOMPARE(x.Max, xBefore.Max);
            QCOMPARE(x.Min, xBefore.Min);
            QCOMPARE(x.Major, xBefore.Major);
            QCOMPARE(y.Min, yBefore.Min);
            return;
        }
        // A step of 0 or less leaves the axis without numbers: refused.
        if (field == "xMajor" && value <= 0) {
            QVERIFY(finished.isEmpty() && dialog.isVisible());
            QVERIFY(box && box->isVisible());
            QVERIFY2(box->text().startsWith('"' + typed + "\" in \"" + name + "\" cannot be used: a step must be "
                                                                                 "more than 0"),
                     qPrintable(box->text()));
            QCOMPARE(edit->selectedText(), typed);
            box->close();
            QCOMPARE(x.Major, xBefore.Major);
            return;
        }
        QVERIFY2(!box, qPrintable(box ? box->text() : QString()));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QString stored = field == "xMax" ? x.Max : field == "yMin" ? y.Min : x.Major;
        // The text is stored as it was typed and not rewritten as a number, so "2 pi" stays "2
        // pi".
        QCOMPARE(stored, typed);
        // The axis reads the text as the number it says.
        QCOMPARE(axisTextValue(stored, qQNaN()), value);
    }

    // A Major step of 0 or less was taken without a word, and the axis lost
    // all its numbers; a degree sign on an axis of a page in radians or
    // gradians was read as that many radians or gradians. Both are refused
    // where they are typed, the message giving the angle in the page's
    // unit, and so is a number with a power of ten, the message giving its
    // decimal. In English and Swedish.
    void axisStepsAndDegreesAreReadOrRefused_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("says");  // empty: taken
        for (const char *locale : {"en_US", "sv_SE"}) {
            const bool swedish = QByteArray(locale) == "sv_SE";
            // The three systems are degrees, radians and gradians. The rows in this loop do not
            // depend on the unit, so the outcome must be the same in each.
            for (const int system : {0, 1, 2}) {
                QTest::addRow("%s %d Major 0", locale, system)
                    << locale << system << "xMajor" << "0" << "a step must be more than 0";
                QTest::addRow("%s %d y Major -pi/2", locale, system)
                    << locale << system << "yMajor" << "-pi/2" << "a step must be more than 0";
                QTest::addRow("%s %d Major 0,5", locale, system) << locale << system << "xMajor" << "0,5" << "";
                QTest::addRow("%s %d Max 1e3", locale, system)
                    << locale << system << "xMax" << "1e3" << "Type 1000 for 1e3.";
                // The typed text is quoted as it is, with its comma, while the proposed number
                // uses the decimal sign of the locale.
                QTest::addRow("%s %d Min 2,5E-1", locale, system)
                    << locale << system << "xMin" << "2,5E-1"
                    << (swedish ? "Type 0,25 for 2,5E-1." : "Type 0.25 for 2,5E-1.");
            }
            // On a page in degrees the sign adds nothing to the number, so both ways to write it
            // are taken.
            QTest::addRow("%s degrees Max 45\u00b0", locale) << locale << 0 << "xMax" << "45\u00b0" << "";
            QTest::addRow("%s degrees Minor 15`", locale) << locale << 0 << "xMinor" << "15`" << "";
            // 45 degrees are pi/4 = 0.785398 radians. In gradians, with 400 to the circle in place
            // of 360, they are 45 * 10 / 9 = 50.
            QTest::addRow("%s radians Max 45\u00b0", locale)
                << locale << 1 << "xMax" << "45\u00b0"
                << (swedish ? "in radians, and an axis reads its numbers in them. Type 0,785398 for 45\u00b0."
                            : "in radians, and an axis reads its numbers in them. Type 0.785398 for 45\u00b0.");
            QTest::addRow("%s gradians Max 45\u00b0", locale)
                << locale << 2 << "xMax" << "45\u00b0" << "in gradians, and an axis reads its numbers in them. Type 50 for 45\u00b0.";
            // -90 degrees are -pi/2 = -1.570796. The Swedish message writes the minus as U+2212,
            // which the fields read as well.
            QTest::addRow("%s radians Min -90`", locale)
                << locale << 1 << "yMin" << "-90`"
                << (swedish ? "Type \u22121,570796 for -90`." : "Type -1.570796 for -90`.");
            // 9 * 10 / 9 = 10 gradians. The space before the sign is part of the typed text and
            // stays in the quote.
            QTest::addRow("%s gradians Major 9\u00b0", locale)
                << locale << 2 << "xMajor" << "9 \u00b0" << "Type 10 for 9 \u00b0.";
            // Without a degree sign the text is a plain number of radians, and it is taken.
            QTest::addRow("%s radians Major pi/4", locale) << locale << 1 << "xMajor" << "pi/4" << "";
        }
    }
    void axisStepsAndDegreesAreReadOrRefused()
    {
        QFETCH(QString, locale);
        QFETCH(int, system);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, says);
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        UvoGraphWidget graph;
        graph.options.planeOptions.AngleSystem = system;
        UvoAxisOptions &x = graph.options.planeOptions.x;
        UvoAxisOptions &y = graph.options.planeOptions.y;
        x.Min = y.Min = QStringLiteral("-100");
        x.Max = y.Max = QStringLiteral("100");
        x.Major = y.Major = QStringLiteral("10");
        x.Minor = y.Minor = QStringLiteral("5");
        x.AutoMin = x.AutoMax = x.AutoMajor = x.AutoMinor = false;
        y.AutoMin = y.AutoMax = y.AutoMajor = y.AutoMinor = false;
        const UvoAxisOptions xBefore = x, yBefore = y;
        UvoGraphProperties5 dialog(&graph);
        dialog.show();
        selectPage(&dialog, QStringLiteral("Scales"));
        auto *edit = child<QLineEdit>(dialog.current(), field.toLatin1().constData());
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeKeys(edit, typed);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::mouseClick(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        auto *box = dialog.findChild<QMessageBox *>(QStringLiteral("valueTextMessage"));
        if (says.isEmpty()) {
            QVERIFY2(!box, qPrintable(box ? box->text() : QString()));
            QCOMPARE(finished.size(), 1);
            return;
        }
        QVERIFY(finished.isEmpty() && dialog.isVisible());
        QVERIFY(box && box->isVisible());
        // The message quotes the text without spaces at its ends, while the field keeps it as
        // typed.
        QVERIFY2(box->text().startsWith('"' + typed.trimmed() + "\" in \"") && box->text().contains(says),
                 qPrintable(box->text()));
        QCOMPARE(edit->text(), typed);
        QVERIFY(edit->hasSelectedText());
        box->close();
        // The dialog is cancelled after the refusal, so the comparisons below show that the
        // refused text left no trace in the options.
        dialog.reject();
        QCOMPARE(x.Min, xBefore.Min);
        QCOMPARE(x.Max, xBefore.Max);
        QCOMPARE(x.Major, xBefore.Major);
        QCOMPARE(y.Min, yBefore.Min);
        QCOMPARE(y.Major, yBefore.Major);
    }

    // Quick Entry's maximum with a degree sign is refused when the page's
    // buttons say radians or gradians (it was read as 180 radians), the
    // message giving the angle in that unit; in degrees it is taken.
    void quickEntryMaximumInDegrees_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("says");  // empty: taken
        QTest::newRow("degrees") << 0 << "en_US" << "";
        // 180 degrees are pi = 3.141593 radians, or 180 * 10 / 9 = 200 gradians.
        QTest::newRow("radians") << 1 << "en_US" << "Type 3.141593 for 180\u00b0.";
        QTest::newRow("radians Swedish") << 1 << "sv_SE" << "Type 3,141593 for 180\u00b0.";
        QTest::newRow("gradians") << 2 << "en_US" << "Type 200 for 180\u00b0.";
    }
    void quickEntryMaximumInDegrees()
    {
        QFETCH(int, system);
        QFETCH(QString, locale);
        QFETCH(QString, says);
        QLocale::setDefault(QLocale(locale));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        UvoGraphWidget graph;
        graph.options.planeOptions.AngleSystem = system;
        graph.options.planeOptions.x.Max = QStringLiteral("10");
        UvoGraphProperties5 dialog(&graph);
        dialog.show();
        selectPage(&dialog, QStringLiteral("Quick Entry"));
        auto *edit = child<QLineEdit>(dialog.current(), "xMax");
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeKeys(edit, QStringLiteral("180\u00b0"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::mouseClick(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        auto *box = dialog.findChild<QMessageBox *>(QStringLiteral("valueTextMessage"));
        if (says.isEmpty()) {
            QVERIFY2(!box, qPrintable(box ? box->text() : QString()));
            QCOMPARE(finished.size(), 1);
            // The stored text keeps its degree sign, as the user typed it.
            QCOMPARE(graph.options.planeOptions.x.Max, QStringLiteral("180\u00b0"));
            return;
        }
        QVERIFY(finished.isEmpty() && box && box->isVisible());
        QVERIFY2(box->text().contains(says), qPrintable(box->text()));
        // The whole text is selected, so the proposed number can be typed over it at once.
        QCOMPARE(edit->selectedText(), QStringLiteral("180\u00b0"));
        box->close();
        dialog.reject();
        QCOMPARE(graph.options.planeOptions.x.Max, QStringLiteral("10"));
    }

    // Limits typed the wrong way round, or equal, are refused with a
    // message where they are typed (they were taken, and x from 5 to 2
    // showed as 5 to 6.6), and the page is not left; limits left to the
    // program are not compared. On Quick Entry the minimum follows the
    // maximum and the slider, so a maximum at or below it is refused.
    void limitsInTheWrongOrderAreRefused_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("refused");
        const QStringList x{"xMin", "xMax"}, y{"yMin", "yMax"};
        QTest::newRow("x 5 to 2") << "Scales" << x << QStringList{"5", "2"} << false << true;
        QTest::newRow("x 2 to 2") << "Scales" << x << QStringList{"2", "2"} << false << true;
        // The numbers are compared and not the texts: pi is more than 3, so "pi" to "3" is the
        // wrong way round and "3" to "pi" below is not.
        QTest::newRow("x pi to 3") << "Scales" << x << QStringList{"pi", "3"} << false << true;
        QTest::newRow("y 1 to -1") << "Scales" << y << QStringList{"1", "-1"} << false << true;
        QTest::newRow("x -5 to 2") << "Scales" << x << QStringList{"-5", "2"} << false << false;
        QTest::newRow("x 3 to pi") << "Scales" << x << QStringList{"3", "pi"} << false << false;
        // The same texts as in the first row, but the program chooses the limits, so the order of
        // the typed ones does not count.
        QTest::newRow("x automatic") << "Scales" << x << QStringList{"5", "2"} << true << false;
        // The minimum is derived with the ratio 1, from -10 and 10. A maximum of -1.5 gives a
        // minimum of 1.5, above it; 0 gives 0, equal to it; 3 gives -3, which is in order.
        QTest::newRow("Quick Entry x Max -1.5") << "Quick Entry" << QStringList{"xMax"} << QStringList{"-1.5"}
                                                << false << true;
        QTest::newRow("Quick Entry y Max 0") << "Quick Entry" << QStringList{"yMax"} << QStringList{"0"} << false
                                             << true;
        QTest::newRow("Quick Entry x Max 3") << "Quick Entry" << QStringList{"xMax"} << QStringList{"3"} << false
                                             << false;
    }
    void limitsInTheWrongOrderAreRefused()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, typed);
        QFETCH(bool, automatic);
        QFETCH(bool, refused);
        for (const QLocale &locale : {QLocale(QLocale::English), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
            QLocale::setDefault(locale);
            UvoGraphWidget graph;
            UvoOptionPlane5 &plane = graph.options.planeOptions;
            for (UvoAxisOptions *axis : {&plane.x, &plane.y}) {
                axis->Min = QStringLiteral("-10");
                axis->Max = QStringLiteral("10");
                axis->AutoMin = axis->AutoMax = automatic;
            }
            // A copy of the whole plane from before the dialog, against which a refusal is
            // checked.
            const UvoOptionPlane5 before = plane;
            UvoGraphProperties5 dialog(&graph);
            dialog.show();
            selectPage(&dialog, page);
            for (int i = 0; i < fields.size(); ++i)
                typeOver(dialog.current(), fields[i], typed[i]);
            QSignalSpy finished(&dialog, &QDialog::finished);
            pressOk(&dialog);
            auto *box = dialog.findChild<QMessageBox *>(QStringLiteral("valueTextMessage"));
            if (!refused) {
                QVERIFY2(!box, qPrintable(box ? box->text() : QString()));
                QCOMPARE(finished.size(), 1);
                // Quick Entry rows have one typed text and automatic rows do not fix the limits,
                // so the two stored texts are compared for the other Scales rows alone.
                if (!automatic && page == "Scales") {
                    const UvoAxisOptions &axis = fields[0].startsWith('x') ? plane.x : plane.y;
                    QCOMPARE(axis.Min, typed[0]);
                    QCOMPARE(axis.Max, typed[1]);
                }
                continue;
            }
            QVERIFY(finished.isEmpty() && dialog.isVisible());
            QVERIFY(box && box->isVisible());
            // The message has to quote the maximum, which is the last text typed in each refused
            // row.
            QVERIFY2(box->text().contains("the minimum must be less than the maximum")
                         && box->text().contains('"' + typed.last() + '"'),
                     qPrintable(box->text()));
            box->close();
            UvoPropertiesPage *shown = dialog.current();
            selectPage(&dialog, "Grid");
            QCOMPARE(dialog.current(), shown);
            QCOMPARE(plane.x.Min, before.x.Min);
            QCOMPARE(plane.x.Max, before.x.Max);
            QCOMPARE(plane.y.Max, before.y.Max);
            dialog.reject();
        }
        QLocale::setDefault(QLocale::c());
    }

    // Quick Entry scales the minimum with the typed maximum only where the
    // stored minimum reads as the axis reads it: one it cannot read (it was
    // written back as "nan", and the axis ran from nan to nan) is kept as
    // stored, also one with a slider letter, which the axis reads as 0 (it
    // was scaled as -5 and -6 written, or 20 refused as above 12). Typed
    // with keys, OK pressed, in English and with a decimal comma.
    void quickEntryKeepsAMinimumItCannotScale_data()
    {
        QTest::addColumn<QString>("minimum");
        for (const char *text : {"-2 pi", "", "\u221210", "sqrt(2)", "1e3", "-", "-5a", "20a"})
            QTest::newRow(*text ? text : "empty") << QString::fromUtf8(text);
    }
    void quickEntryKeepsAMinimumItCannotScale()
    {
        QFETCH(QString, minimum);
        for (const QLocale &locale : {QLocale(QLocale::English), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
            QLocale::setDefault(locale);
            UvoGraphWidget graph;
            UvoOptionPlane5 &plane = graph.options.planeOptions;
            plane.x.Min = minimum;
            plane.x.Max = QStringLiteral("10");
            // The ratio the page is expected to keep. "-2 pi" over 10 gives 0.628319, and U+2212
            // followed by 10 gives 1. For a text that cannot be scaled it is not finite, and that
            // chooses the check below.
            const double ratio = -(valueTextWithoutConstants(minimum) / 10.0);
            UvoGraphProperties5 dialog(&graph);
            dialog.show();
            // No page is selected first, because the dialog opens on Quick Entry.
            typeOver(dialog.current(), "xMax", "12");
            pressOk(&dialog);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(plane.x.Max, QStringLiteral("12"));
            // A minimum that reads ("-2 pi", "−10" as the value texts
            // read them) is scaled, to six decimals.
            if (std::isfinite(ratio))
                QVERIFY2(std::abs(valueTextToDouble(plane.x.Min) + 12 * ratio) <= 1e-6, qPrintable(plane.x.Min));
            else
                QCOMPARE(plane.x.Min, minimum);
            // The steps are derived from the limits, so a minimum that is not a number could spoil
            // them too; they are checked along with the limits.
            for (const QString &text : {plane.x.Min, plane.x.Max, plane.x.Major, plane.x.Minor})
                QVERIFY2(!text.contains("nan", Qt::CaseInsensitive) && !text.contains("inf", Qt::CaseInsensitive),
                         qPrintable(text));
        }
        QLocale::setDefault(QLocale::c());
    }

    // The minimum Quick Entry derives from a maximum written with pi, e or
    // a fraction keeps that exact form ("-2pi" for "2pi", not -6.283185),
    // with the slider's ratio applied exactly; a plain maximum gives a
    // short number as before.
    void quickEntryMinimumKeepsTheFormOfItsMaximum_data()
    {
        QTest::addColumn<QString>("storedMin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("slider"); // -1: not moved
        QTest::addColumn<QString>("minimum");
        QTest::newRow("2pi") << "-10" << "2pi" << -1 << "-2pi";
        QTest::newRow("pi/2") << "-10" << "pi/2" << -1 << "-pi/2";
        // The stored -5 over 10 is a ratio of one half, and half of pi is pi/2.
        QTest::newRow("-pi/2 of a half") << "-5" << "pi" << -1 << "-pi/2";
        QTest::newRow("3/4") << "-10" << "3/4" << -1 << "-3/4";
        QTest::newRow("e") << "-10" << "e" << -1 << "-e";
        // Position 1 has the ratio of a third, exactly and not as 0.333333, so 2pi gives 2pi/3.
        // Position 4 has the ratio 20, and twenty times pi/2 is 10pi.
        QTest::newRow("2pi a third") << "-10" << "2pi" << 1 << "-2pi/3";
        QTest::newRow("pi/2 times 20") << "-10" << "pi/2" << 4 << "-10pi";
        QTest::newRow("2pi none") << "-10" << "2pi" << 0 << "0";
        // Every form the value texts read as exact mirrors exactly.
        QTest::newRow("2 pi") << "-10" << "2 pi" << -1 << "-2pi";
        QTest::newRow("PI") << "-10" << "PI" << -1 << "-pi";
        QTest::newRow("+2pi") << "-10" << "+2pi" << -1 << "-2pi";
        QTest::newRow("2*pi a third") << "-10" << "2*pi" << 1 << "-2pi/3";
        QTest::newRow("Pi / 2") << "-10" << "Pi / 2" << -1 << "-pi/2";
        // Half of 3/4 is 3/8: the fraction is worked out as a fraction.
        QTest::newRow("3 / 4 of a half") << "-5" << "3 / 4" << -1 << "-3/8";
        QTest::newRow("2pi degree sign") << "-10" << "2pi\u00b0" << -1 << "-2pi";
        // "decimal" is not a text to compare with. It tells the test to work out the expected
        // number itself.
        QTest::newRow("12") << "-10" << "12" << -1 << "decimal";
        QTest::newRow("10 a third") << "-10" << "10" << 1 << "decimal";
        QTest::newRow("7.5") << "-10" << "7.5" << 3 << "decimal";
    }
    void quickEntryMinimumKeepsTheFormOfItsMaximum()
    {
        QFETCH(QString, storedMin);
        QFETCH(QString, typed);
        QFETCH(int, slider);
        QFETCH(QString, minimum);
        for (const QLocale &locale : {QLocale(QLocale::English), QLocale(QLocale::Swedish, QLocale::Sweden)}) {
            QLocale::setDefault(locale);
            UvoGraphWidget graph;
            UvoOptionPlane5 &plane = graph.options.planeOptions;
            plane.x.Min = storedMin;
            plane.x.Max = QStringLiteral("10");
            UvoGraphProperties5 dialog(&graph);
            dialog.show();
            typeOver(dialog.current(), "xMax", typed);
            // A position of -1 leaves the slider alone, so the ratio comes from the stored limits.
            if (slider >= 0)
                child<QSlider>(dialog.current(), "horizontalSlider")->setValue(slider);
            pressOk(&dialog);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(plane.x.Max, typed);
            // A slider that was moved sets the ratio; otherwise it is the stored minimum over the
            // stored maximum of 10 with the sign turned: "-5" gives 0.5.
            const double ratio = slider >= 0 ? sliderRatio(slider) : -(valueTextToDouble(storedMin) / 10.0);
            const QString expected =
                minimum == "decimal" ? formatNumber(-(valueTextToDouble(typed) * ratio)) : minimum;
            QCOMPARE(plane.x.Min, expected);
        }
        QLocale::setDefault(QLocale::c());
    }

    // A page in a unit the two buttons do not name (gradians, stored 2)
    // shows neither checked, and OK with the choice untouched keeps the
    // unit, on both pages that have it: its integral of sin from 0 to 200
    // still reads 127.323954 (radians made it 0.512812). A button the
    // teacher clicks sets its unit.
    void anUntouchedAngleChoiceKeepsGradians_data()
    {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("unit");
        for (const char *page : {"Quick Entry", "Function Properties"}) {
            // Without a click the stored 2 must survive. With two buttons for three units, a page
            // that read "not Radians" as degrees would change it.
            QTest::addRow("%s untouched", page) << page << "" << 2;
            QTest::addRow("%s Degrees", page) << page << "Degrees" << 0;
            QTest::addRow("%s Radians", page) << page << "Radians" << 1;
        }
    }
    void anUntouchedAngleChoiceKeepsGradians()
    {
        QFETCH(QString, pageName);
        QFETCH(QString, click);
        QFETCH(int, unit);
        UvoGraphWidget graph;
        graph.options.planeOptions.AngleSystem = 2;
        setFunctions(graph, {"y=sin(x)"});
        UvoGraphProperties5 dialog(&graph);
        QVERIFY(showOnPage(&dialog, pageName));
        auto *degrees = child<QRadioButton>(dialog.current(), "Degrees");
        auto *radians = child<QRadioButton>(dialog.current(), "Radians");
        // This is the state in which the page has to remember the unit itself, as the buttons
        // cannot tell it.
        QVERIFY(!degrees->isChecked() && !radians->isChecked());
        // The click goes to the left end, where the round mark is: a radio button can be wider
        // than its label, and a click in the empty part would not count.
        if (!click.isEmpty())
            QTest::mouseClick(child<QRadioButton>(dialog.current(), click.toLatin1().constData()), Qt::LeftButton,
                              {}, QPoint(5, 5));
        pressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(graph.options.planeOptions.AngleSystem, unit);
        // What the page then computes in that unit.
        graph.setOptions(&graph.options);
        auto *integral = new UvoIntegralFunction(graph.options.integralOptions);
        integral->functionIndex = 0;
        // -1 stands for no second function, so the integral is that of the one curve.
        integral->secondFunctionIndex = -1;
        integral->fromText = QStringLiteral("0");
        integral->toText = QStringLiteral("200");
        graph.addIntegral(integral);
        QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // The value is read after the page has been drawn with the integral on it.
        graph.draw(&painter, image.rect());
        // k turns the unit into radians, and the integral of sin(kx) from 0 to 200 is (1 -
        // cos(200k)) / k. In gradians 200k is pi, so it is 2 * 200 / pi = 127.323954; in degrees
        // it is about 111.136, and in radians 0.512812. The three lie far enough apart to tell the
        // unit.
        const double k = unit == 0 ? M_PI / 180 : unit == 2 ? M_PI / 200 : 1.0;
        QVERIFY2(std::abs(integral->integralValue - (1 - std::cos(200 * k)) / k) < 1e-6,
                 qPrintable(QString::number(integral->integralValue, 'g', 12)));
    }

    void setAsDefaultOnAxesSavesTheTypedValue()
    {
        UvoGraphWidget graph;
        UvoGraphProperties5 dialog(&graph);
        selectPage(&dialog, "Axes");
        // The text is put in the field and nothing applies the page, so the button has to take it
        // from there.
        child<QLineEdit>(&dialog, "xNotate")->setText("time");
        // Reset right before the click, so that the single beep counted below belongs to it.
        beeps = 0;
        child<QPushButton>(&dialog, "setAsDefault")->click();
        QCOMPARE(beeps, 1);
        QSettings settings;
        QCOMPARE(settings.value("UvoG-Axes-x/NotateEnd").toString(), QStringLiteral("time"));
        const QStringList groups = settings.childGroups();
        // A click on the Axes page saves the ten function records as well, so the defaults in the
        // settings are complete and not just those of the page shown.
        for (int i = 0; i < 10; ++i)
            QVERIFY2(groups.contains(QStringLiteral("UvoG-Functions-%1").arg(i)), qPrintable(QString::number(i)));
    }

    void setAsDefaultWritesTheRecordShown()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"x"});
        // Record 9 is the last one. It would be overwritten if a line past the tenth were simply
        // held to the end of the records.
        const QColor untouched = graph.options.functionOptions[9].pen.color();
        UvoGraphProperties5 dialog(&graph);
        auto *page = qobject_cast<UvoGQuickEntryPage *>(dialog.current());
        QVERIFY(page);
        auto *entry = child<QTextEdit>(page, "functionEntry");
        QString text = "x";
        for (int i = 1; i <= 12; ++i)
            text += "\n";
        typeText(entry, text);
        moveCursorToLine(entry, 12);
        QCOMPARE(page->selected(), 12);
        QCOMPARE(child<UvoColorButton>(page, "FunctionColor")->color(), graph.options.functionOptions[2].pen.color());
        // The colour is set on the button alone, so the one saved must be the one the control
        // shows.
        child<UvoColorButton>(page, "FunctionColor")->setColor(Qt::magenta);
        child<QPushButton>(&dialog, "setAsDefault")->click();
        QCOMPARE(graph.options.functionOptions[2].pen.color(), QColor(Qt::magenta));
        QCOMPARE(graph.options.functionOptions[9].pen.color(), untouched);
        // The pen is read back from the settings as a whole, which also shows that it was stored
        // in a form that can be read again.
        QCOMPARE(QSettings().value("UvoG-Functions-2/Pen").value<QPen>().color(), QColor(Qt::magenta));
    }

    void previewPaints()
    {
        UvoGraphWidget graph;
        setFunctions(graph, {"y=x^2"});
        UvoGQuickEntryPage page(&graph);
        page.resize(700, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QImage image(page.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        page.render(&image);
        // Gives the smallest rectangle around the dark pixels of an area. It starts empty, and
        // joining it with one pixel gives that pixel, so an area without ink returns an empty
        // rectangle.
        auto inkIn = [&image](const QRect &area) {
            QRect box;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (QColor(image.pixel(x, y)).lightness() < 100)
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const QRect box = child<QWidget>(&page, "equationwidget")->geometry();
        const QRect equation = inkIn(box);
        QVERIFY(!equation.isEmpty());
        // The ink must sit about in the middle of its box. Some pixels are allowed either way,
        // because glyphs do not fill their line evenly, least of all in height with an exponent.
        QVERIFY(qAbs(equation.center().x() - box.center().x()) <= 8);
        QVERIFY(qAbs(equation.center().y() - box.center().y()) <= 12);
        QWidget *axes = child<QWidget>(&page, "axeswidget");
        // Its corner is mapped to the page, since geometry() is relative to the parent widget and
        // the image is of the whole page.
        const QRect axesArea(axes->mapTo(&page, QPoint(0, 0)), axes->size());
        const QRect miniature = inkIn(axesArea);
        // both axes of the miniature: ink across most of its width and height
        QVERIFY(miniature.width() > axesArea.width() / 2);
        QVERIFY(miniature.height() > axesArea.height() / 2);
    }

private:
    // Held by pointer so that init() can replace it. The temporary folder lives as long as the
    // sandbox, so the settings a test writes can be read until the next test begins.
    std::unique_ptr<SettingsSandbox> sandbox;
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// code is included right after it and compiled along with it.
UVO_TEST_MAIN(TestGraphProperties)
#include "tst_graphproperties.moc"
