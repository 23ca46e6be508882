// Functions that cannot be read, seen from the window: after the Graph
// Properties dialog closes the status bar names each such line and why,
// and the page draws none of them.
#include "app/uvostandarddialogs.h"
#include "document/mirluiinterface.h"
#include "common/uvotest.h"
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

} // namespace

class TestFunctionMessages : public QObject, public LinksFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUp(); }
    void init() { clearSettings(); }

    void statusBarNamesTheUnreadableLines()
    {
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(page);
        page->options.functionOptions[0].pen.setColor(QColor(0, 0, 255));
        page->options.functionOptions[1].pen.setColor(QColor(255, 0, 0));
        page->options.functionOptions[2].pen.setColor(QColor(0, 160, 0));
        // The user types three functions into Quick Entry and presses OK.
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<UvoTreeProperties *>(QApplication::activeModalWidget());
            QVERIFY(dialog && dialog->current());
            auto *entry = dialog->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"));
            QVERIFY(entry);
            entry->setPlainText(QStringLiteral("y=x^2\ny=sin(\ny=2*"));
            dialog->accept();
        });
        QVERIFY(UvoStandardDialogOpener().editGraph(page));
        QCOMPARE(page->functions.size(), 3);
        QCOMPARE(page->functions[1].options.equationText, QStringLiteral("y=sin(")); // kept as typed
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("Line 2 cannot be read: a bracket is opened but never closed.  "
                                "Line 3 cannot be read: \"*\" is missing an operand."));

        // Only the parabola is drawn: through its vertex and (2, 4).
        QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            page->draw(&painter, image.rect());
        }
        QCOMPARE(inkOf(image, QColor(255, 0, 0)), 0);
        QCOMPARE(inkOf(image, QColor(0, 160, 0)), 0);
        for (const UvoPoint p : {UvoPoint(0, 0), UvoPoint(2, 4)}) {
            const QPoint s = page->plane.worldToScreen(p).toPoint();
            QVERIFY(inkOf(image.copy(QRect(s - QPoint(3, 3), QSize(7, 7))), QColor(0, 0, 255)) > 0);
        }
    }

    // y=/x, mistyped for y=1/x, reads "y is not equal to x": a relation
    // that is no curve. It is named, and draws nothing (not the line x = 0).
    void notEqualIsNamedAndNotDrawn()
    {
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(page);
        page->options.functionOptions[0].pen.setColor(QColor(0, 0, 255));
        page->options.functionOptions[1].pen.setColor(QColor(255, 0, 0));
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<UvoTreeProperties *>(QApplication::activeModalWidget());
            QVERIFY(dialog && dialog->current());
            dialog->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"))->setPlainText(QStringLiteral("y=1/x\ny=/x"));
            dialog->accept();
        });
        QVERIFY(UvoStandardDialogOpener().editGraph(page));
        QCOMPARE(page->functions[1].options.equationText, QStringLiteral("y=/x")); // kept as typed
        QCOMPARE(w->statusBar()->currentMessage(),
                 QString::fromUtf8("Line 2 cannot be read: the relation \"\u2260\" cannot be drawn."));
        QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            page->draw(&painter, image.rect());
        }
        QCOMPARE(inkOf(image, QColor(255, 0, 0)), 0);
        for (const UvoPoint p : {UvoPoint(1, 1), UvoPoint(2, 0.5)}) {
            const QPoint s = page->plane.worldToScreen(p).toPoint();
            QVERIFY(inkOf(image.copy(QRect(s - QPoint(3, 3), QSize(7, 7))), QColor(0, 0, 255)) > 0);
        }
    }

    // A lesson whose marked point has a coordinate that cannot be read: on
    // opening, the status bar names it; the point is not drawn.
    void openingNamesAnUnreadableMarkedPoint()
    {
        const QString path = file(QStringLiteral("markedpoint.mgr"));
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
        UvoGraphWidget *page = w->currentPage();
        QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&image);
            page->draw(&painter, image.rect());
        }
        QVERIFY(page->markedPoints->point(0)->valid);
        QVERIFY(!page->markedPoints->point(1)->valid);
    }

    void everyLineReadsNoMessage()
    {
        auto w = window();
        w->statusBar()->showMessage(QStringLiteral("before"));
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<UvoTreeProperties *>(QApplication::activeModalWidget());
            QVERIFY(dialog && dialog->current());
            dialog->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"))->setPlainText(QStringLiteral("y<a\ny>2"));
            dialog->accept();
        });
        QVERIFY(UvoStandardDialogOpener().editGraph(w->currentPage()));
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("before"));
    }

    void mendedLinesTakeTheirMessageAway()
    {
        auto w = window();
        auto typeAndAccept = [](const QString &text) {
            QTimer::singleShot(0, [text] {
                auto *dialog = qobject_cast<UvoTreeProperties *>(QApplication::activeModalWidget());
                QVERIFY(dialog && dialog->current());
                dialog->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"))->setPlainText(text);
                dialog->accept();
            });
        };
        typeAndAccept(QStringLiteral("y=x\ny=sin("));
        QVERIFY(UvoStandardDialogOpener().editGraph(w->currentPage()));
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("Line 2 cannot be read: a bracket is opened but never closed."));
        // The teacher mends the line: the status bar no longer names it.
        typeAndAccept(QStringLiteral("y=x\ny=sin(x)"));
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
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<UvoTreeProperties *>(QApplication::activeModalWidget());
            QVERIFY(dialog && dialog->current());
            dialog->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"))->setPlainText(QStringLiteral("y=x^^2"));
            dialog->accept();
        });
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
