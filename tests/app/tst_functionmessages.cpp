// Functions and marked points that cannot be read, seen from the window:
// after the Graph Properties dialog closes, or a lesson is opened, the
// status bar names each one and why, and the page draws none of them.
#include "app/uvostandarddialogs.h"
#include "document/mirluiinterface.h"
#include "common/uvotest.h"
#include "function/uvoconstantset.h"
#include "linksfixture.h"
#include "overlays/uvomarkedpoint.h"
#include "properties/widgets/uvopropertiespage.h"
#include "properties/widgets/uvotreeproperties.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>

namespace {

// Pixels of the page's picture in about this colour.
int inkOf(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    }
    return n;
}

// The page's picture on a white image.
QImage pictureOf(UvoGraphWidget *page)
{
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    page->draw(&painter, image.rect());
    return image;
}

// Pixels in about this colour within `reach` pixels of the world point.
int inkNear(const QImage &image, UvoGraphWidget *page, UvoPoint p, const QColor &colour, int reach = 3)
{
    const QPoint s = page->plane.worldToScreen(p).toPoint();
    return inkOf(image.copy(QRect(s - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1))), colour);
}

// The user types the text into Quick Entry of the dialog about to open,
// and presses OK.
void typeIntoQuickEntry(const QString &text)
{
    QTimer::singleShot(0, [text] {
        auto *dialog = qobject_cast<UvoTreeProperties *>(QApplication::activeModalWidget());
        QVERIFY(dialog && dialog->current());
        auto *entry = dialog->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"));
        QVERIFY(entry);
        entry->setPlainText(text);
        dialog->accept();
    });
}

} // namespace

class TestFunctionMessages : public QObject, public LinksFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUp(); }
    void init() { clearSettings(); }

    // The user types functions into Quick Entry and presses OK: the lines
    // that cannot be read are kept as typed, named in the status bar and
    // not drawn. The first line draws in blue, the second in red, the third
    // in green; only the first reads. y=/x, mistyped for y=1/x, reads "y is
    // not equal to x": a relation that is no curve (it drew the line x = 0).
    void unreadableLinesAreNamedAndNotDrawn_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<UvoPoint>>("onFirstLine");
        QTest::newRow("brackets and operators")
            << QStringLiteral("y=x^2\ny=sin(\ny=2*")
            << QStringLiteral("Lines 2, 3 cannot be read")
            << QList<UvoPoint>{UvoPoint(0, 0), UvoPoint(2, 4)};
        QTest::newRow("not equal") << QStringLiteral("y=1/x\ny=/x")
                                   << QString::fromUtf8("Line 2 cannot be read: the relation \"\u2260\" cannot be drawn.")
                                   << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(2, 0.5)};
        // An inequality that cannot be read once made the page a system
        // whose feasible region, with no other inequality, was everything.
        QTest::newRow("inequality") << QStringLiteral("y=x\ny<x^")
                                    << QStringLiteral("Line 2 cannot be read: \"^\" is missing an operand.")
                                    << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(-2, -2)};
        // A chain drew only its last link: the dashed line x = 2, shaded.
        QTest::newRow("chain") << QStringLiteral("y=x^2\n1<x<2")
                               << QStringLiteral("Line 2 cannot be read: split the chain into lines \"1<x\" and \"x<2\".")
                               << QList<UvoPoint>{UvoPoint(0, 0), UvoPoint(2, 4)};
        // A restriction after it changes nothing: it once drew y = 0 over
        // 0 < x < 1, the upper half-plane shaded.
        QTest::newRow("chain before a restriction")
            << QStringLiteral("y=x^2\n1<y<0;0<x<1")
            << QStringLiteral("Line 2 cannot be read: split the chain into lines \"1<y\" and \"y<0\".")
            << QList<UvoPoint>{UvoPoint(0, 0), UvoPoint(2, 4)};
        // Lines that drew nothing and said nothing: a minus with nothing to
        // act on, and words the evaluator reads letter by letter.
        QTest::newRow("trailing minus") << QStringLiteral("y=x^2\ny=x^2-")
                                        << QStringLiteral("Line 2 cannot be read: \"-\" is missing an operand.")
                                        << QList<UvoPoint>{UvoPoint(0, 0), UvoPoint(2, 4)};
        QTest::newRow("floor") << QStringLiteral("y=x\ny=floor(x)")
                               << QStringLiteral("Line 2 cannot be read: \"floor\" is not a function, variable or constant.")
                               << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(-2, -2)};
        QTest::newRow("round") << QStringLiteral("y=x\ny=round(x)")
                               << QStringLiteral("Line 2 cannot be read: \"round\" is not a function, variable or constant.")
                               << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(-2, -2)};
        // Lines that read word by word but drew nothing, without a word: a
        // decimal comma, a word of the letters of other curves, a variable
        // of another kind of curve.
        QTest::newRow("decimal comma") << QStringLiteral("y=x\ny=2,5x")
                                       << QStringLiteral("Line 2 cannot be read: \"2,5\": use a point for decimals.")
                                       << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(-2, -2)};
        QTest::newRow("cbrt") << QStringLiteral("y=x\ny=1/cbrt(x)")
                              << QStringLiteral("Line 2 cannot be read: \"cbrt\" is not a function, variable or constant.")
                              << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(-2, -2)};
        QTest::newRow("t in a line in x") << QStringLiteral("y=x\ny=t*x")
                                          << QStringLiteral("Line 2 cannot be read: \"t\" is not a variable of a curve in x and y.")
                                          << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(-2, -2)};
        // A restriction on t, which y = f(x) does not have, restricted x
        // (y = 2x was drawn for x < 3).
        QTest::newRow("restriction on a variable the line does not have")
            << QStringLiteral("y=x^2\ny=2x;t<3")
            << QStringLiteral("Line 2 cannot be read: the restriction \"t<3\" is on t, a variable this line does not have.")
            << QList<UvoPoint>{UvoPoint(0, 0), UvoPoint(2, 4)};
        // Lines with no value wherever they are probed, and lines whose
        // two sides are the same, drew nothing without a word.
        QTest::newRow("no value anywhere") << QStringLiteral("y=x\ny=sqrt(-1-x^2)")
                                           << QStringLiteral("Line 2 cannot be read: it has no value for any x.")
                                           << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(-2, -2)};
        QTest::newRow("circle of negative square radius")
            << QStringLiteral("y=x\nx^2+y^2=-1")
            << QStringLiteral("Line 2 cannot be read: it has no value for any x.")
            << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(-2, -2)};
        QTest::newRow("inside a circle of negative square radius")
            << QStringLiteral("y=x\nx^2+y^2<-1")
            << QStringLiteral("Line 2 cannot be read: it holds at no point.")
            << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(-2, -2)};
        QTest::newRow("same sides") << QStringLiteral("y=x\ny=f(x)")
                                    << QStringLiteral("Line 2 cannot be read: both sides are the same.")
                                    << QList<UvoPoint>{UvoPoint(1, 1), UvoPoint(-2, -2)};
        QTest::newRow("all three") << QStringLiteral("y=x^2-\ny=floor(x)\ny=round(x)")
                                   << QStringLiteral("Lines 1, 2, 3 cannot be read") << QList<UvoPoint>();
    }
    void unreadableLinesAreNamedAndNotDrawn()
    {
        QFETCH(QString, lines);
        QFETCH(QList<UvoPoint>, onFirstLine);
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(page);
        page->options.functionOptions[0].pen.setColor(QColor(0, 0, 255));
        page->options.functionOptions[1].pen.setColor(QColor(255, 0, 0));
        page->options.functionOptions[2].pen.setColor(QColor(0, 160, 0));
        typeIntoQuickEntry(lines);
        QVERIFY(UvoStandardDialogOpener().editGraph(page));
        const QStringList typed = lines.split(QLatin1Char('\n'));
        QCOMPARE(page->functions.size(), typed.size());
        for (int i = 0; i < typed.size(); ++i)
            QCOMPARE(page->functions[i].options.equationText, typed[i]); // kept as typed
        QTEST(w->statusBar()->currentMessage(), "message");

        const QImage image = pictureOf(page);
        QCOMPARE(inkOf(image, QColor(255, 0, 0)), 0);
        QCOMPARE(inkOf(image, QColor(0, 160, 0)), 0);
        for (const UvoPoint p : onFirstLine)
            QVERIFY(inkNear(image, page, p, QColor(0, 0, 255)) > 0);
        // Nor do they shade: the picture is that of the first line alone.
        typeIntoQuickEntry(typed.first());
        QVERIFY(UvoStandardDialogOpener().editGraph(page));
        QCOMPARE(pictureOf(page), image);
    }

    // A lesson whose marked point has a coordinate that cannot be read: on
    // opening, the status bar names it; the point is not drawn.
    void openingNamesAnUnreadableMarkedPoint()
    {
        const QString path = file(QStringLiteral("markedpoint.uvog"));
        {
            auto author = window();
            UvoGraphWidget *page = author->currentPage();
            for (const QString &x : {QStringLiteral("a*7"), QStringLiteral("a**7")}) {
                auto *point = new UvoMarkedPoint(page->options.markedPointOptions);
                point->xText = x;
                point->yText = QStringLiteral("1");
                page->markedPoints->append(point);
            }
            QVERIFY(author->saveDocument(path));
        }
        auto w = window();
        QVERIFY(w->openFile(path, false));
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("Marked point 2 cannot be read: \"*\" is missing an operand (x = \"a**7\")."));
        // a*7 stands at (7, 1) (a is 1); the other is nowhere on the page.
        UvoGraphWidget *page = w->currentPage();
        const QImage image = pictureOf(page);
        const QColor marker = page->options.markedPointOptions.colour;
        QVERIFY(inkNear(image, page, UvoPoint(7, 1), marker) > 0);
        QCOMPARE(inkNear(image, page, UvoPoint(7, 1), marker, 12), inkOf(image, marker));
        QVERIFY(!page->markedPoints->point(1)->valid);
    }

    // A lesson with marked points on y = x^2, the first with an empty y
    // text, the second with an x text that cannot be read. On opening (the
    // page has compiled nothing yet) the status bar names the second only;
    // the curve puts the first at (2, 4), and there it is drawn.
    void openingNamesOnlyPointsNotDrawn()
    {
        const QString path = file(QStringLiteral("pointsoncurve.uvog"));
        {
            auto author = window();
            UvoGraphWidget *page = author->currentPage();
            addFunction(page, QStringLiteral("y=x^2"));
            for (const auto &[x, y] : {std::pair(QStringLiteral("2"), QString()),
                                       std::pair(QStringLiteral("zz"), QStringLiteral("4"))}) {
                auto *point = new UvoMarkedPoint(page->options.markedPointOptions);
                point->functionIndex = 0;
                point->xText = x;
                point->yText = y;
                point->options.colour = QColor(255, 140, 0); // not the curve's blue
                page->markedPoints->append(point);
            }
            QVERIFY(author->saveDocument(path));
        }
        auto w = window();
        QVERIFY(w->openFile(path, false));
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("Marked point 2 cannot be read: it is not a number (x = \"zz\")."));
        UvoGraphWidget *page = w->currentPage();
        const QImage image = pictureOf(page);
        const QColor marker = page->markedPoints->point(0)->options.colour;
        QCOMPARE(marker, QColor(255, 140, 0));
        QVERIFY(page->markedPoints->point(0)->valid);
        QVERIFY(!page->markedPoints->point(1)->valid);
        QVERIFY(inkNear(image, page, UvoPoint(2, 4), marker, 4) > 8);
        QCOMPARE(inkNear(image, page, UvoPoint(2, 4), marker, 8), inkOf(image, marker));
        QCOMPARE(page->markedPoints->point(0)->yText, QString()); // kept as typed
    }

    // However many lines cannot be read, the status bar of a narrow window
    // says so in full, left of the page size.
    void statusBarMessageFitsANarrowWindow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("one line") << "y=x\ny=x\ny=x\ny=x\ny=x\ny=x\ny=x\ny=x\ny=x\ny=x\ny=x\ny=)x("
                                  << "Line 12 cannot be read: a bracket is closed that was never opened.";
        QTest::newRow("seven lines") << "y=x\ny=sin(\ny=2+\ny=x^2\ny=(x\ny=3*\ny=x/\ny=cos(\ny=^2"
                                     << "Lines 2, 3, 5, 6 \u2026 cannot be read";
        QTest::newRow("chain") << "y=x\n-10<=y<=10"
                               << "Line 2 cannot be read: split the chain into lines \"-10<=y\" and \"y<=10\".";
        // However long the line, the message quotes little of it.
        QTest::newRow("chain of long sides")
            << "y=x\n0<" + QString("x^2+").repeated(22) + "x<5"
            << QString::fromUtf8("Line 2 cannot be read: split the chain into lines \"0<x^2+x^2…2+x^2+x\" and "
                                 "\"x^2+x^2…2+x^2+x<5\".");
        QTest::newRow("chain of 1499 links")
            << "y=x\n" + QStringList(1500, "x").join('<')
            << QString::fromUtf8("Line 2 cannot be read: split the chain into lines \"x<x\", \"x<x\", … and "
                                 "\"x<x\".");
        // A line longer than the compile reads is named too: it draws nothing.
        QTest::newRow("line longer than a line holds")
            << "y=x\ny=" + QString("x+").repeated(1999) + "x"
            << "Line 2 cannot be read: it has 4001 characters, more than the 3000 a line can hold.";
    }
    void statusBarMessageFitsANarrowWindow()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto w = window();
        w->resize(800, 600);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        typeIntoQuickEntry(text);
        QVERIFY(UvoStandardDialogOpener().editGraph(w->currentPage()));
        QStatusBar *bar = w->statusBar();
        QCOMPARE(bar->currentMessage(), message);
        // The bar writes its message from 6 pixels in to 2 pixels before
        // the page size.
        auto *size = bar->findChild<QWidget *>(QStringLiteral("pageSize"));
        QVERIFY(size && size->isVisible());
        QVERIFY2(bar->fontMetrics().horizontalAdvance(message) <= size->x() - 2 - 6, qPrintable(message));
    }

    // A restriction that holds for no value (2<x<1) reads: its line draws
    // nothing, and there is no chain to split.
    void everyLineReadsNoMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("inequalities") << QStringLiteral("y<a\ny>2");
        QTest::newRow("restriction that holds nowhere") << QStringLiteral("y=x\ny=x^2;2<x<1");
        QTest::newRow("restrictions on y") << QStringLiteral("y=x^2;y<4\nx^2+y^2<4;y>0\nr=2;y>0");
        // Values only outside the view are no fault; nor is a slider's line
        // that its value may leave without one (y=1/(a-3) at a = 3).
        // Holds everywhere though its boundary has no value: it shades
        // the page.
        QTest::newRow("holds everywhere") << QStringLiteral("y=x\nx^2+y^2>-1");
        QTest::newRow("values outside the view") << QStringLiteral("y=sqrt(4-(x-300)^2)\nx=ln(-y-500)");
        QTest::newRow("slider line without a value") << QStringLiteral("y=1/(a-3)\ny=sqrt(a-4-x^2)");
    }
    void everyLineReadsNoMessage()
    {
        QFETCH(QString, text);
        auto w = window();
        w->statusBar()->showMessage(QStringLiteral("before"));
        typeIntoQuickEntry(text);
        QVERIFY(UvoStandardDialogOpener().editGraph(w->currentPage()));
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("before"));
    }

    // A line whose restriction holds for no value changes nothing on the
    // page: no message, and the picture, shading and feasible region
    // included, is that of the other lines alone. (It once shaded the
    // whole plot, or took a half-plane's shading away.)
    void restrictionHoldingNowhereChangesNothing_data()
    {
        QTest::addColumn<QString>("others");
        QTest::addColumn<QString>("line");
        // It drew an open circle at (1, 1).
        QTest::newRow("one value left out") << QString() << "y=x^2;1<x<1";
        QTest::newRow("inequality, one value left out") << "y<x" << "y>x^2;1<x<1";
        QTest::newRow("alone") << QString() << "y=x^2;2<x<1";
        QTest::newRow("line alone") << QString() << "y=x;3<x<1";
        QTest::newRow("beside a half-plane") << "y<x" << "y=x^2;2<x<1";
        QTest::newRow("inequality beside a half-plane") << "y<x" << "y>x^2;2<x<1";
        QTest::newRow("in a system") << "y>x\ny<2-x" << "y>x^2;2<x<1";
    }
    void restrictionHoldingNowhereChangesNothing()
    {
        QFETCH(QString, others);
        QFETCH(QString, line);
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(page);
        typeIntoQuickEntry(others);
        QVERIFY(UvoStandardDialogOpener().editGraph(page));
        const QImage without = pictureOf(page);
        w->statusBar()->showMessage(QStringLiteral("before"));
        typeIntoQuickEntry(others.isEmpty() ? line : others + QLatin1Char('\n') + line);
        QVERIFY(UvoStandardDialogOpener().editGraph(page));
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("before"));
        QCOMPARE(pictureOf(page), without);
    }

    // A line that cannot be read adds no slider: "round" holds the letter
    // d, "band" a, b and d. A line that reads keeps its sliders.
    void unreadableLineAddsNoSlider_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sliders");
        QTest::newRow("round") << QStringLiteral("y=round(x)") << QString();
        QTest::newRow("round beside a line") << QStringLiteral("y=round(x)\ny=x") << QString();
        QTest::newRow("word of slider letters") << QStringLiteral("y=band(x)") << QString();
        QTest::newRow("line of sliders") << QStringLiteral("y=a*x+b") << QStringLiteral("ab");
        QTest::newRow("line of sliders beside round") << QStringLiteral("y=round(x)\ny=c*x+d")
                                                      << QStringLiteral("cd");
    }
    void unreadableLineAddsNoSlider()
    {
        QFETCH(QString, text);
        QFETCH(QString, sliders);
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(page);
        typeIntoQuickEntry(text);
        QVERIFY(UvoStandardDialogOpener().editGraph(page));
        pictureOf(page);
        QString used;
        const QString names = QStringLiteral("abcdm");
        for (int i = 0; i < names.size(); ++i)
            if (page->constants->constant(i)->used)
                used += names.at(i);
        QCOMPARE(used, sliders);
    }

    void mendedLinesTakeTheirMessageAway()
    {
        auto w = window();
        typeIntoQuickEntry(QStringLiteral("y=x\ny=sin("));
        QVERIFY(UvoStandardDialogOpener().editGraph(w->currentPage()));
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("Line 2 cannot be read: a bracket is opened but never closed."));
        // The teacher mends the line: the status bar no longer names it.
        typeIntoQuickEntry(QStringLiteral("y=x\ny=sin(x)"));
        QVERIFY(UvoStandardDialogOpener().editGraph(w->currentPage()));
        QCOMPARE(w->statusBar()->currentMessage(), QString());
    }

    // Undo brings back the readable text: the status bar no longer names
    // the line; redo brings the message back with the line.
    void undoAndRedoFollowTheLines()
    {
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(page && page->controller && page->undoStack);
        UvoStandardDialogOpener opener;
        UvoDialogOpener *previous = setUvoDialogOpener(&opener);
        typeIntoQuickEntry(QStringLiteral("y=x^^2"));
        const bool edited = page->controller->editFunctions(page, page->undoStack, 0);
        setUvoDialogOpener(previous);
        QVERIFY(edited);
        const QString message = QStringLiteral("Line 1 cannot be read: \"^\" is missing an operand.");
        QCOMPARE(w->statusBar()->currentMessage(), message);
        w->editUndo();
        QCOMPARE(w->statusBar()->currentMessage(), QString());
        w->editRedo();
        QCOMPARE(w->statusBar()->currentMessage(), message);
    }
};

UVO_TEST_MAIN(TestFunctionMessages)
#include "tst_functionmessages.moc"
