// The function text of a graph page: a rewritten text keeps each function's
// tangents, integrals, marked points and tables with that function, and a
// removed line takes its overlays with it, undone in one step.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "common/uvotest.h"
#include "document/controllerfixture.h"
#include "namedchild.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvotangentline.h"
#include "properties/graphpagetext.h"
#include "properties/uvogfunctionspage.h"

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

} // namespace

class TestGraphPageText : public QObject
{
    Q_OBJECT
private slots:
    void removedLineTakesItsOverlays();
    void typingKeepsEachFunctionsOverlays();
    void cancelledDialogKeepsTheOverlays();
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

UVO_TEST_MAIN(TestGraphPageText)
#include "tst_graphpagetext.moc"
