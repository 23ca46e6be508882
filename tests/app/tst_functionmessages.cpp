// Functions that cannot be read, seen from the window: after the Graph
// Properties dialog closes the status bar names each such line and why,
// and the page draws none of them.
#include "app/uvostandarddialogs.h"
#include "common/uvotest.h"
#include "linksfixture.h"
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
    void initTestCase()
    {
        Q_INIT_RESOURCE(app);
        setUp();
    }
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
};

UVO_TEST_MAIN(TestFunctionMessages)
#include "tst_functionmessages.moc"
