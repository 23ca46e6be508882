// The function text of a graph page: a rewritten text keeps each function's
// tangents, integrals, marked points and tables with that function, and a
// removed line takes its overlays with it, undone in one step.
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "common/uvotest.h"
#include "document/controllerfixture.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalueslist.h"
#include "overlays/uvotangentline.h"
#include "properties/graphpagetext.h"
#include "properties/uvogfunctionspage.h"
#include "properties/uvographproperties5.h"
#include "properties/widgets/uvocolorbutton.h"
#include "propertiesfixture.h"

namespace {

// Three curves, each with a tangent at x = 1, drawn; with ownColours each
// curve gets a pen colour of its own.
struct ThreeTangents : ControllerFixture
{
    explicit ThreeTangents(bool ownColours = true)
    {
        setTexts({"y=x^2", "y=2x+1", "y=4-x"});
        for (int i = 0; i < 3; ++i) {
            auto *line = new UvoTangentLine;
            line->functionIndex = i;
            line->xText = QStringLiteral("1");
            page.addTangent(line);
            if (ownColours)
                page.functions[i].options.pen.setColor(QColor(50 * i, 0, 0));
        }
        draw();
    }

    UvoTangentLine *line(int i) const { return page.tangents->line(i); }

    // Each tangent touches the curve of its own function at x = 1.
    void touchOwnCurves(const QStringList &texts) const
    {
        QCOMPARE(page.tangents->count(), int(texts.size()));
        const QHash<QString, double> valueAtOne{{"y=x^2", 1}, {"y=2x+1", 3}, {"y=4-x", 3}, {"y=3", 3}};
        for (int i = 0; i < texts.size(); ++i) {
            const UvoTangentLine *t = line(i);
            QCOMPARE(t->functionIndex, i);
            QCOMPARE(page.functions[i].options.equationText, texts[i]);
            QVERIFY(t->valid);
            QCOMPARE(t->touchPoint.x, 1.0);
            QVERIFY(std::abs(t->touchPoint.y - valueAtOne.value(texts[i])) < 1e-9);
        }
    }
};

// Curves, each in a colour of its own (or with ownColours false, in the
// default colour of its line) and with a marked point clicked on it in
// Points mode (on a second copy of a line, placed at the same x), a
// tangent, an integral under it and a table.
struct MarkedCurves : ControllerFixture
{
    explicit MarkedCurves(const QStringList &texts, bool ownColours = true)
    {
        setTexts(texts);
        for (int i = 0; i < texts.size() && ownColours; ++i)
            page.functions[i].options.pen.setColor(colour(i));
        page.setMode(MirlUiInterface::MarkedPointMode);
        const QHash<QString, QPointF> pointOn{{"y=x^2-4", {1, -3}}, {"y=x/2", {4, 2}}, {"y=3-x", {-2, 5}}};
        for (int i = 0; i < texts.size(); ++i) {
            const QPointF p = pointOn.value(texts[i]);
            if (texts.indexOf(texts[i]) < i) {
                auto *point = new UvoMarkedPoint;
                point->functionIndex = i;
                point->xText = formatNumber(p.x());
                page.addMarkedPoint(point);
            } else {
                click(pixel(p.x(), p.y()));
                hover(pixel(-9, -9));
            }
            auto *line = new UvoTangentLine;
            line->functionIndex = i;
            line->xText = QStringLiteral("1");
            page.addTangent(line);
            auto *integral = new UvoIntegralFunction;
            integral->functionIndex = i;
            integral->secondFunctionIndex = -1;
            page.addIntegral(integral);
            auto *table = new UvoTableOfValues(page.options.tableOptions);
            table->functionIndex = i;
            page.addTable(table);
        }
        page.setMode(MirlUiInterface::SelectMode);
        draw();
        for (UvoGraphOverlayList *list : lists()) {
            QCOMPARE(list->count(), int(texts.size()));
            made.append(list->items);
        }
        QCOMPARE(placesNow(2), QVector<int>({0, 1, 2}).mid(0, texts.size()));
    }

    static QColor colour(int i) { return QColor(60 * i + 30, 0, 0); }
    static QColor picked() { return QColor(10, 200, 10); }

    QVector<UvoGraphOverlayList *> lists() const
    {
        return {page.tangents, page.integrals, page.markedPoints, page.tables};
    }

    // The function each overlay of the list, in the order made, is on now;
    // -1 when it was taken out.
    QVector<int> placesNow(int list) const
    {
        QVector<int> places;
        for (UvoGraphOverlay *overlay : made[list])
            places << (lists()[list]->items.contains(overlay) ? overlay->functionIndex : -1);
        return places;
    }

    // Opens Graph Properties on the named page of it and edits the text
    // with the keys, one step after the other. A step "all|text" selects
    // the whole text, "n|text" line n with its line break, and types the
    // text over the selection key by key (an empty one deletes it);
    // "end|text" and "atn|text" type at the end of the text or the start
    // of line n; "cutn|" cuts line n with its line break (Ctrl+X);
    // "pasten|text" pastes at the start of line n (Ctrl+V), then types;
    // "go|name" goes to another page of the dialog; "colour|" picks the
    // colour picked() for the line of the cursor. In the typed text "\n"
    // is Return and "\b" Backspace. Then OK or Cancel.
    void retype(const QString &pageName, const QStringList &steps, bool ok)
    {
        ScriptedDialogs dialogs;
        dialogs.accept = ok;
        dialogs.change = [&] {
            UvoGraphProperties5 dialog(&page);
            selectPage(&dialog, pageName);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            for (const QString &step : steps) {
                QString where = step.section(QLatin1Char('|'), 0, 0);
                const QString typed = step.section(QLatin1Char('|'), 1);
                if (where == QStringLiteral("go")) {
                    selectPage(&dialog, typed);
                    continue;
                }
                if (where == QStringLiteral("colour")) {
                    auto *button = dialog.current()->findChild<UvoColorButton *>(QStringLiteral("FunctionColor"));
                    QVERIFY(button);
                    button->setColor(picked());
                    emit button->colorChange();
                    continue;
                }
                auto *entry = dialog.current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"));
                QVERIFY(entry);
                auto toLine = [entry](const QString &number) {
                    QTest::keyClick(entry, Qt::Key_Home, Qt::ControlModifier);
                    for (int i = 0; i < number.toInt(); ++i)
                        QTest::keyClick(entry, Qt::Key_Down);
                };
                bool selected = true;
                if (where == QStringLiteral("all")) {
                    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
                } else if (where == QStringLiteral("end")) {
                    QTest::keyClick(entry, Qt::Key_End, Qt::ControlModifier);
                    selected = false;
                } else if (where.startsWith(QStringLiteral("at"))) {
                    toLine(where.mid(2));
                    selected = false;
                } else if (where.startsWith(QStringLiteral("paste"))) {
                    toLine(where.mid(5));
                    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
                    selected = false;
                } else {
                    const bool cut = where.startsWith(QStringLiteral("cut"));
                    toLine(cut ? where.mid(3) : where);
                    QTest::keyClick(entry, Qt::Key_Down, Qt::ShiftModifier);
                    // The last line has no break of its own.
                    if (!entry->textCursor().hasSelection())
                        QTest::keyClick(entry, Qt::Key_End, Qt::ShiftModifier);
                    if (cut) {
                        QVERIFY(entry->textCursor().hasSelection());
                        QTest::keyClick(entry, Qt::Key_X, Qt::ControlModifier);
                        selected = false;
                    }
                }
                if (typed.isEmpty() && selected)
                    QTest::keyClick(entry, Qt::Key_Backspace);
                for (const QChar c : typed) {
                    if (c == QLatin1Char('\n'))
                        QTest::keyClick(entry, Qt::Key_Return);
                    else if (c == QLatin1Char('\b'))
                        QTest::keyClick(entry, Qt::Key_Backspace);
                    else
                        QTest::keyClicks(entry, QString(c));
                }
            }
            auto *buttons = dialog.findChild<QDialogButtonBox *>();
            buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        };
        page.editFunctions(0);
        draw();
    }

    QVector<QVector<UvoGraphOverlay *>> made;  // each list's overlays as made
};

} // namespace

class TestGraphPageText : public QObject
{
    Q_OBJECT
private slots:
    void removedLineTakesItsOverlays();
    void typingKeepsEachFunctionsOverlays();
    void cancelledDialogKeepsTheOverlays();
    void retypedLinesKeepTheirOverlays_data();
    void retypedLinesKeepTheirOverlays();
    void newLinesTakeAColourNoCurveHas_data();
    void newLinesTakeAColourNoCurveHas();
};

void TestGraphPageText::removedLineTakesItsOverlays()
{
    ThreeTangents f;
    UvoTangentLine *last = f.line(2);
    ScriptedDialogs dialogs;
    dialogs.accept = true;
    dialogs.change = [&f] { setPageFunctionsFromText(f.page, QStringLiteral("y=x^2\ny=4-x"), false); };
    f.page.editFunctions(0);
    f.draw();
    f.touchOwnCurves({"y=x^2", "y=4-x"});
    QCOMPARE(f.line(1), last);
    // The curve that moved up keeps its own style.
    QCOMPARE(f.page.functions[1].options.pen.color(), QColor(100, 0, 0));
    QCOMPARE(f.undoSteps(), 1);

    // One undo brings the line and its tangent back.
    f.page.undo();
    f.draw();
    f.touchOwnCurves({"y=x^2", "y=2x+1", "y=4-x"});
    f.page.redo();
    f.draw();
    f.touchOwnCurves({"y=x^2", "y=4-x"});
}

void TestGraphPageText::typingKeepsEachFunctionsOverlays()
{
    ThreeTangents f;
    ScriptedDialogs dialogs;
    dialogs.accept = true;
    dialogs.change = [&f] {
        UvoGFunctionsPage page(&f.page);
        auto *entry = child<QTextEdit>(&page, "functionEntry");
        // The middle line edited in place stays the same function.
        QTextCursor c(entry->document()->findBlockByNumber(1));
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("y=3"));
        QCOMPARE(f.page.tangents->count(), 3);
        QCOMPARE(f.line(1)->functionIndex, 1);
        // The first line emptied, then taken out with a backspace at the
        // start of the next line.
        QTextCursor d(entry->document()->findBlockByNumber(0));
        d.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        d.removeSelectedText();
        d.movePosition(QTextCursor::NextBlock);
        d.deletePreviousChar();
        QCOMPARE(entry->toPlainText(), QStringLiteral("y=3\ny=4-x"));
    };
    UvoTangentLine *second = f.line(1);
    f.page.editFunctions(1);
    f.draw();
    f.touchOwnCurves({"y=3", "y=4-x"});
    QCOMPARE(f.line(0), second);
    f.page.undo();
    f.draw();
    f.touchOwnCurves({"y=x^2", "y=2x+1", "y=4-x"});
}

void TestGraphPageText::cancelledDialogKeepsTheOverlays()
{
    ThreeTangents f;
    ScriptedDialogs dialogs;
    dialogs.accept = false;
    dialogs.change = [&f] {
        setPageFunctionsFromText(f.page, QStringLiteral("y=4-x"), false);
        QCOMPARE(f.page.tangents->count(), 1);
    };
    f.page.editFunctions(0);
    QCOMPARE(f.undoSteps(), 0);
    f.draw();
    f.touchOwnCurves({"y=x^2", "y=2x+1", "y=4-x"});
    QVERIFY(f.page.tangents->removed.isEmpty());
}

void TestGraphPageText::retypedLinesKeepTheirOverlays_data()
{
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QVector<int>>("places");  // each function's new index, -1 gone
    const QStringList two{"y=x^2-4", "y=x/2"};
    const QStringList three{"y=x^2-4", "y=x/2", "y=3-x"};
    const QStringList changed{"y=x^2-4", "y=x/3", "y=3-x"};
    const QStringList deleted{"y=x^2-4", "y=3-x"};
    QTest::newRow("all retyped, second line changed")
        << "Quick Entry" << two << QStringList{"all|y=x^2-4\ny=x/3"} << true << QStringList{"y=x^2-4", "y=x/3"}
        << QVector<int>{0, 1};
    QTest::newRow("all retyped, first line changed")
        << "Quick Entry" << two << QStringList{"all|y=x^2-3\ny=x/2"} << true << QStringList{"y=x^2-3", "y=x/2"}
        << QVector<int>{0, 1};
    QTest::newRow("three lines retyped, middle changed")
        << "Quick Entry" << three << QStringList{"all|y=x^2-4\ny=x/3\ny=3-x"} << true << changed << QVector<int>{0, 1, 2};
    QTest::newRow("first line and its break retyped")
        << "Quick Entry" << three << QStringList{"0|y=x^2-4\n"} << true << three << QVector<int>{0, 1, 2};
    QTest::newRow("middle line and its break retyped")
        << "Quick Entry" << three << QStringList{"1|y=x/3\n"} << true << changed << QVector<int>{0, 1, 2};
    QTest::newRow("middle line deleted, the text retyped")
        << "Quick Entry" << three << QStringList{"all|y=x^2-4\ny=3-x"} << true << deleted << QVector<int>{0, -1, 1};
    QTest::newRow("middle line and its break deleted")
        << "Quick Entry" << three << QStringList{"1|"} << true << deleted << QVector<int>{0, -1, 1};
    QTest::newRow("deleted and typed back")
        << "Quick Entry" << three << QStringList{"1|", "1|y=x/2\ny=3-x"} << true << three << QVector<int>{0, 1, 2};
    QTest::newRow("deleted in Quick Entry, typed anew in Function Properties")
        << "Quick Entry" << three << QStringList{"1|", "go|Function Properties", "1|y=x/3\ny=3-x"} << true
        << changed << QVector<int>{0, 1, 2};
    // The line the teacher deleted goes, not the one typed anew after it.
    QTest::newRow("first line deleted, then the next one retyped")
        << "Quick Entry" << three << QStringList{"0|", "0|y=x/3\n"} << true << QStringList{"y=x/3", "y=3-x"}
        << QVector<int>{-1, 0, 1};
    QTest::newRow("cancelled") << "Quick Entry" << three << QStringList{"all|y=x^2-4\ny=3-x"} << false << three
                               << QVector<int>{0, 1, 2};
    QTest::newRow("Function Properties, all retyped")
        << "Function Properties" << three << QStringList{"all|y=x^2-4\ny=x/3\ny=3-x"} << true << changed
        << QVector<int>{0, 1, 2};
    QTest::newRow("Function Properties, middle line deleted")
        << "Function Properties" << three << QStringList{"all|y=x^2-4\ny=3-x"} << true << deleted << QVector<int>{0, -1, 1};
    // Lines that moved keep their own overlays, also when the text has as
    // many lines as before.
    QTest::newRow("first line deleted, a new last line typed")
        << "Quick Entry" << three << QStringList{"0|", "end|\ny=5"} << true << QStringList{"y=x/2", "y=3-x", "y=5"}
        << QVector<int>{-1, 0, 1};
    const QStringList lastOnTop{"y=3-x", "y=x^2-4", "y=x/2"};
    QTest::newRow("last line cut and pasted at the top")
        << "Quick Entry" << three << QStringList{"cut2|\b", "paste0|\n"} << true << lastOnTop << QVector<int>{1, 2, 0};
    QTest::newRow("first two lines swapped")
        << "Quick Entry" << three << QStringList{"cut0|", "paste1|"} << true << QStringList{"y=x/2", "y=x^2-4", "y=3-x"}
        << QVector<int>{1, 0, 2};
    QTest::newRow("first two lines swapped, the last one edited")
        << "Quick Entry" << three << QStringList{"cut0|", "paste1|", "2|y=2-x"} << true
        << QStringList{"y=x/2", "y=x^2-4", "y=2-x"} << QVector<int>{1, 0, 2};
    QTest::newRow("last line moved to the top, a new line after it")
        << "Quick Entry" << three << QStringList{"cut2|\b", "paste0|\n", "at1|y=5\n"} << true
        << QStringList{"y=3-x", "y=5", "y=x^2-4", "y=x/2"} << QVector<int>{2, 3, 0};
    QTest::newRow("all retyped in another order")
        << "Quick Entry" << three << QStringList{"all|y=x/2\ny=3-x\ny=x^2-4"} << true
        << QStringList{"y=x/2", "y=3-x", "y=x^2-4"} << QVector<int>{2, 0, 1};
    QTest::newRow("Function Properties, last line cut and pasted at the top")
        << "Function Properties" << three << QStringList{"cut2|\b", "paste0|\n"} << true << lastOnTop
        << QVector<int>{1, 2, 0};
    // Identical lines: those that kept their order pair first, the others
    // in order; an edited line that became a copy of another keeps its own.
    const QStringList copies{"y=x^2-4", "y=x/2", "y=x^2-4"};
    QTest::newRow("first of two copies deleted")
        << "Quick Entry" << copies << QStringList{"0|"} << true << QStringList{"y=x/2", "y=x^2-4"}
        << QVector<int>{-1, 0, 1};
    QTest::newRow("second copy moved to the top")
        << "Quick Entry" << copies << QStringList{"cut2|\b", "paste0|\n"} << true
        << QStringList{"y=x^2-4", "y=x^2-4", "y=x/2"} << QVector<int>{0, 2, 1};
    QTest::newRow("a line retyped as a copy of the next")
        << "Quick Entry" << three << QStringList{"1|y=3-x\n"} << true << QStringList{"y=x^2-4", "y=3-x", "y=3-x"}
        << QVector<int>{0, 1, 2};
    QTest::newRow("a line edited into a copy of the one above")
        << "Quick Entry" << QStringList{"y=x^2-4", "y=x/2"} << QStringList{"1|y=x^2-4"} << true
        << QStringList{"y=x^2-4", "y=x^2-4"} << QVector<int>{0, 1};
}

void TestGraphPageText::retypedLinesKeepTheirOverlays()
{
    QFETCH(QString, pageName);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, steps);
    QFETCH(bool, ok);
    QFETCH(QStringList, after);
    QFETCH(QVector<int>, places);
    MarkedCurves f(texts);
    f.retype(pageName, steps, ok);
    QCOMPARE(functionTexts(f.page), after);
    for (int list = 0; list < 4; ++list) {
        QCOMPARE(f.placesNow(list), places);
        // What is live is not also kept for undo.
        QCOMPARE(f.lists()[list]->removed.size(), places.count(-1));
    }
    // A line keeps its colour with its overlays.
    for (int k = 0; k < places.size(); ++k) {
        if (places[k] >= 0)
            QCOMPARE(f.page.functions[places[k]].options.pen.color(), MarkedCurves::colour(k));
    }
    if (after == texts)
        return;  // nothing changed, nothing to undo
    // One undo takes the text and every overlay back, redo the edit.
    f.page.undo();
    f.draw();
    QCOMPARE(functionTexts(f.page), texts);
    for (int list = 0; list < 4; ++list)
        QCOMPARE(f.placesNow(list), QVector<int>({0, 1, 2}).mid(0, texts.size()));
    f.page.redo();
    f.draw();
    QCOMPARE(functionTexts(f.page), after);
    for (int list = 0; list < 4; ++list)
        QCOMPARE(f.placesNow(list), places);
}

void TestGraphPageText::newLinesTakeAColourNoCurveHas_data()
{
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("after");
    // Each line's default colour record; -1 the colour picked in the dialog.
    QTest::addColumn<QVector<int>>("colours");
    QTest::newRow("first line deleted, a new last line typed")
        << "Quick Entry" << QStringList{"0|", "end|\ny=5"} << QStringList{"y=x/2", "y=3-x", "y=5"}
        << QVector<int>{1, 2, 3};
    QTest::newRow("a new line at the top")
        << "Quick Entry" << QStringList{"at0|y=5\n"} << QStringList{"y=5", "y=x^2-4", "y=x/2", "y=3-x"}
        << QVector<int>{3, 0, 1, 2};
    QTest::newRow("last line moved to the top, a new last line")
        << "Quick Entry" << QStringList{"cut2|\b", "paste0|\n", "end|\ny=5"}
        << QStringList{"y=3-x", "y=x^2-4", "y=x/2", "y=5"} << QVector<int>{2, 0, 1, 3};
    QTest::newRow("middle line deleted, two new last lines")
        << "Quick Entry" << QStringList{"1|", "end|\ny=5\ny=6"} << QStringList{"y=x^2-4", "y=3-x", "y=5", "y=6"}
        << QVector<int>{0, 2, 3, 4};
    QTest::newRow("a new line, then the deleted one typed back")
        << "Quick Entry" << QStringList{"1|", "end|\ny=5", "at1|y=x/2\n"}
        << QStringList{"y=x^2-4", "y=x/2", "y=3-x", "y=5"} << QVector<int>{0, 1, 2, 3};
    QTest::newRow("a copy of the first line typed at the end")
        << "Quick Entry" << QStringList{"end|\ny=x^2-4"} << QStringList{"y=x^2-4", "y=x/2", "y=3-x", "y=x^2-4"}
        << QVector<int>{0, 1, 2, 3};
    QTest::newRow("a line recoloured, then cut and pasted at the top")
        << "Quick Entry" << QStringList{"at2|", "colour|", "cut2|\b", "paste0|\n"}
        << QStringList{"y=3-x", "y=x^2-4", "y=x/2"} << QVector<int>{-1, 0, 1};
    QTest::newRow("Function Properties, first line deleted, a new last line typed")
        << "Function Properties" << QStringList{"0|", "end|\ny=5"} << QStringList{"y=x/2", "y=3-x", "y=5"}
        << QVector<int>{1, 2, 3};
}

void TestGraphPageText::newLinesTakeAColourNoCurveHas()
{
    QFETCH(QString, pageName);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);
    QFETCH(QVector<int>, colours);
    const QStringList three{"y=x^2-4", "y=x/2", "y=3-x"};
    MarkedCurves f(three, false);
    auto coloursNow = [&f] {
        QVector<QColor> now;
        for (const UvoFunction5 &function : f.page.functions)
            now << function.options.pen.color();
        return now;
    };
    auto paletteOf = [](const QVector<int> &records) {
        QVector<QColor> palette;
        for (int record : records)
            palette << (record < 0 ? MarkedCurves::picked() : UvoOptionFunction4::paletteColor(record));
        return palette;
    };
    QCOMPARE(coloursNow(), paletteOf({0, 1, 2}));
    f.retype(pageName, steps, true);
    QCOMPARE(functionTexts(f.page), after);
    QCOMPARE(coloursNow(), paletteOf(colours));
    f.page.undo();
    QCOMPARE(coloursNow(), paletteOf({0, 1, 2}));
    f.page.redo();
    QCOMPARE(coloursNow(), paletteOf(colours));
}

UVO_TEST_MAIN(TestGraphPageText)
#include "tst_graphpagetext.moc"
