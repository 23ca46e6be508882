// The whole program as a teacher uses it: the window, its commands, the
// page's controller and the real dialogs working together.
#include "app/mirell.h"
#include "app/uvostandarddialogs.h"
#include "app/uvoconstantcontroller.h"
#include "app/uvoconstantwidget.h"
#include "function/uvoconstantset.h"
#include "common/uvotest.h"
#include "document/mirluiinterface.h"
#include "document/uvodialogopener.h"
#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "annotations/uvoannotationlist.h"
#include "foundation/painthelpers.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvotableofvalueslist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvotableofvalues.h"
#include "overlays/uvotangentline.h"
#include "common/failedtexts.h"
#include "foundation/numbertext.h"
#include "foundation/valuetext.h"
#include "scriptedprompts.h"
#include "properties/widgets/uvopropertiespage.h"
#include "properties/widgets/uvotreeproperties.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSlider>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <functional>
#include <memory>
#include <random>

class TestTeacher : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    UvoStandardDialogOpener dialogs;

    static std::unique_ptr<Mirell> window()
    {
        auto w = std::make_unique<Mirell>();
        w->setArguments(QStringList{QStringLiteral("Mirell")});
        w->init();
        return w;
    }

    // The page measures angles in degrees or radians.
    static void setAngleSystem(UvoGraphWidget *page, int system)
    {
        page->options.planeOptions.AngleSystem = system;
        page->setOptions(&page->options);
    }

    // The default locale: "sv" Swedish (decimal comma, minus sign U+2212),
    // else English.
    static void setLocale(const QString &name)
    {
        QLocale::setDefault(name == QLatin1String("sv") ? QLocale(QLocale::Swedish, QLocale::Sweden)
                                                        : QLocale(QLocale::English));
    }

    // One row a unit: "degrees" and "radians".
    static void addUnitRows()
    {
        QTest::addColumn<int>("system");
        QTest::newRow("degrees") << int(UvoDegrees);
        QTest::newRow("radians") << int(UvoRadians);
    }

    // The window shown at 900 by 650, ready for the teacher's clicks.
    static bool showWindow(Mirell *w)
    {
        w->resize(900, 650);
        w->show();
        return QTest::qWaitForWindowExposed(w);
    }

    // Runs action on the next modal dialog that opens, then presses its OK.
    static void onNextDialog(std::function<void(QDialog *)> action)
    {
        QTimer::singleShot(0, [action] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                onNextDialog(action);
                return;
            }
            action(dialog);
            auto *box = dialog->findChild<QDialogButtonBox *>();
            if (box && box->button(QDialogButtonBox::Ok))
                box->button(QDialogButtonBox::Ok)->click();
            else
                dialog->accept();
        });
    }

    // Runs the keys in the function entry of the next Properties dialog
    // (Quick Entry), then presses OK.
    static void onNextQuickEntry(std::function<void(QTextEdit *)> keys)
    {
        onNextDialog([keys](QDialog *dialog) {
            auto *tree = qobject_cast<UvoTreeProperties *>(dialog);
            QVERIFY(tree && tree->current());
            auto *entry = tree->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"));
            QVERIFY(entry);
            keys(entry);
        });
    }

    // The teacher types the functions into Quick Entry and presses OK.
    static void typeFunctions(Mirell *w, const QString &text)
    {
        onNextQuickEntry([text](QTextEdit *entry) { entry->setPlainText(text); });
        w->editGraphic();
        QCoreApplication::processEvents();
    }

    // The teacher types the text key by key into Quick Entry, with x Max
    // (and y Max, when given) typed over, and presses OK.
    static void typeWithAxisMaxima(Mirell *w, const QString &text, const QString &xMax,
                                   const QString &yMax = QString())
    {
        onNextDialog([text, xMax, yMax](QDialog *dialog) {
            auto *tree = qobject_cast<UvoTreeProperties *>(dialog);
            QVERIFY(tree && tree->current());
            auto *entry = tree->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"));
            QVERIFY(entry);
            const QStringList lines = text.split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(entry, Qt::Key_Return);
                QTest::keyClicks(entry, lines[i]);
            }
            for (const auto &[name, value] : {std::pair{"xMax", xMax}, std::pair{"yMax", yMax}}) {
                auto *edit = tree->current()->findChild<QLineEdit *>(QLatin1String(name));
                QVERIFY(edit);
                if (value.isEmpty())
                    continue;
                edit->selectAll();
                QTest::keyClicks(edit, value);
            }
        });
        w->editGraphic();
    }

    // The teacher types x Max over in Quick Entry, key by key, and presses
    // OK.
    static void typeQuickEntryXMax(Mirell *w, const QString &xMax)
    {
        onNextDialog([xMax](QDialog *dialog) {
            auto *tree = qobject_cast<UvoTreeProperties *>(dialog);
            QVERIFY(tree && tree->current());
            auto *edit = tree->current()->findChild<QLineEdit *>(QStringLiteral("xMax"));
            QVERIFY(edit);
            edit->selectAll();
            QTest::keyClicks(edit, xMax);
        });
        w->editGraphic();
    }

    // Coloured pixels (not the black and grey of axes and grid) in the area.
    static int colouredPixels(const QImage &image, const QRect &area)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.rect().contains(x, y) && image.pixelColor(x, y).toHsv().hsvSaturation() > 80;
        return n;
    }

    static int bluePixels(const QImage &image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.blue() > 200 && c.red() < 80 && c.green() < 80;
            }
        return n;
    }

    // Pixels of exactly the colour (a label's background).
    static int pixelsOf(const QImage &image, QColor colour)
    {
        const QRgb wanted = colour.rgb();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == wanted;
        return n;
    }

    // Puts the one function text on the current page with the slider
    // constant a at 1, shows the window and paints it once.
    static bool showFunctionOfA(Mirell *w, const QString &text)
    {
        UvoGraphWidget *page = w->currentPage();
        UvoFunction5 f(&page->plane);
        f.options.equationText = text;
        page->functions.append(f);
        page->constants->constant(0)->value = page->constants->constant(0)->base = 1.0;
        page->SetAllChange(true);
        if (!showWindow(w))
            return false;
        w->collection->repaint();
        QCoreApplication::processEvents();
        return true;
    }

    // The window's pixel of the world point (x, y) on the current page.
    static QPoint pixelOf(Mirell *w, UvoGraphWidget *page, double x, double y)
    {
        const UvoPoint s = page->plane.worldToScreen(UvoPoint(x, y));
        return QPoint(qRound(s.x * w->collection->viewZoom), qRound(s.y * w->collection->viewZoom));
    }

    // Points at the pixel, chooses Add Annotation from the context menu and
    // moves the pointer off the page; returns the new label.
    static UvoAnnotation *addAnnotationAt(Mirell *w, UvoGraphWidget *page, QPoint at)
    {
        QTest::mouseMove(w->collection, at + QPoint(2, 0));
        QTest::mouseMove(w->collection, at);
        if (!page->hoverAnnotation.attached)
            return nullptr;
        const int before = page->annotations->count();
        chooseFromMenuAt(w, at, QStringLiteral("Add Annotation"));
        if (page->annotations->count() != before + 1)
            return nullptr;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w->collection, &leave);
        return page->annotations->at(before);
    }

    // Points at the pixel and chooses the named entry of its context menu.
    static void chooseFromMenuAt(Mirell *w, QPoint at, const QString &entry)
    {
        QTest::mouseMove(w->collection, at + QPoint(2, 0));
        QTest::mouseMove(w->collection, at);
        QTimer::singleShot(0, [entry] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions())
                if (action->text() == entry)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mousePress(w->collection, Qt::RightButton, {}, at);
        QTest::mouseRelease(w->collection, Qt::RightButton, {}, at);
    }

    // In Tangent/Secant mode, clicks the point of interest at the pixel;
    // back in Select mode afterwards. Returns the new tangent.
    static UvoTangentLine *clickTangentAt(Mirell *w, UvoGraphWidget *page, QPoint at)
    {
        const int before = page->tangents->count();
        w->setTangentMode();
        QTest::mouseMove(w->collection, at + QPoint(2, 0));
        QTest::mouseMove(w->collection, at);
        QTest::mousePress(w->collection, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w->collection, Qt::LeftButton, {}, at);
        w->setSelectMode();
        QCoreApplication::processEvents();
        return page->tangents->count() == before + 1 ? page->tangents->line(before) : nullptr;
    }

    // In Table mode, clicks the curve at the pixel; back in Select mode
    // afterwards.
    static void placeTableAt(Mirell *w, QPoint at)
    {
        w->setTableMode();
        QTest::mouseMove(w->collection, at + QPoint(2, 0));
        QTest::mouseMove(w->collection, at);
        QTest::mouseClick(w->collection, Qt::LeftButton, {}, at);
        w->setSelectMode();
    }

    // Types x into the tangent's properties dialog, opened from the context
    // menu at the pixel of its line, and presses OK.
    static void typeTangentX(Mirell *w, QPoint onLine, const QString &x)
    {
        onNextDialog([x](QDialog *dialog) {
            auto *at = dialog->findChild<QLineEdit *>(QStringLiteral("at"));
            QVERIFY(at);
            at->setText(x);
        });
        chooseFromMenuAt(w, onLine, QStringLiteral("Edit Properties..."));
        QCoreApplication::processEvents();
    }

    // The value of the label's placeholder.
    static QString substitution(const UvoAnnotation *label, const QString &key)
    {
        for (const auto &pair : label->substitutions)
            if (pair.first == key)
                return pair.second;
        return QString();
    }

    // Pixels near the point whose colour is close to the colour.
    static int pixelsNear(const QImage &image, QPoint at, int radius, QColor colour)
    {
        int n = 0;
        for (int y = at.y() - radius; y <= at.y() + radius; ++y)
            for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
                if (!image.rect().contains(x, y))
                    continue;
                const QColor c = image.pixelColor(x, y);
                n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                         + std::abs(c.blue() - colour.blue())
                     < 90;
            }
        return n;
    }

    // Pixels anywhere in the image close to the colour (a curve's pen).
    static int pixelsNearAnywhere(const QImage &image, QColor colour)
    {
        return pixelsNear(image, QPoint(image.width() / 2, image.height() / 2), std::max(image.width(), image.height()),
                          colour);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(app);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath(QStringLiteral("settings")));
        setUvoDialogOpener(&dialogs);
    }
    void cleanupTestCase() { setUvoDialogOpener(nullptr); }

    void quickEntryDrawsTheParabola()
    {
        // The page is on screen before the edit, so a picture of its last
        // paint exists when the dialog closes.
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(page);
        w->resize(800, 600);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(bluePixels(w->collection->grab().toImage()), 0);
        typeFunctions(w.get(), QStringLiteral("y=x^2"));
        QCOMPARE(page->functions.size(), 1);
        QCOMPARE(page->functions.first().options.equationText, QStringLiteral("y=x^2"));
        QVERIFY(w->collection->isModified());
        // The same window size as before: the curve shows all the same.
        QVERIFY(bluePixels(w->collection->grab().toImage()) > 100);
        // Undo takes it away again on screen, redo brings it back.
        w->editUndo();
        QCOMPARE(page->functions.size(), 0);
        QCOMPARE(bluePixels(w->collection->grab().toImage()), 0);
        w->editRedo();
        QCOMPARE(page->functions.size(), 1);
        QVERIFY(bluePixels(w->collection->grab().toImage()) > 100);
    }

    void retypingInQuickEntryKeepsTheMarkedPoints()
    {
        // The teacher types two lines in Quick Entry, clicks a point on each
        // curve in Points mode, then selects the whole text and types it
        // again with the second line changed: both points stay on their
        // lines, on the page and in the saved file.
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("retyped.uvog"));
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        auto typeOver = [](const QString &text) {
            onNextQuickEntry([text](QTextEdit *entry) {
                QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
                const QStringList lines = text.split(QLatin1Char('\n'));
                for (int i = 0; i < lines.size(); ++i) {
                    if (i > 0)
                        QTest::keyClick(entry, Qt::Key_Return);
                    QTest::keyClicks(entry, lines[i]);
                }
            });
        };
        typeOver(QStringLiteral("y=x^2-4\ny=x/2"));
        w->editGraphic();
        QCOMPARE(page->functions.size(), 2);
        w->collection->repaint();
        QCoreApplication::processEvents();
        w->pointModeAct->trigger();
        for (const QPointF &p : {QPointF(1, -3), QPointF(4, 2)}) {
            const QPoint at = pixelOf(w.get(), page, p.x(), p.y());
            QTest::mouseMove(w->collection, at + QPoint(2, 0));
            QTest::mouseMove(w->collection, at);
            QTest::mouseClick(w->collection, Qt::LeftButton, {}, at);
        }
        auto pointsOnTheirLines = [](UvoGraphWidget *on) {
            return on->markedPoints->count() == 2 && on->markedPoints->point(0)->functionIndex == 0
                   && on->markedPoints->point(1)->functionIndex == 1;
        };
        QVERIFY(pointsOnTheirLines(page));

        typeOver(QStringLiteral("y=x^2-4\ny=x/3"));
        w->editGraphic();
        QCOMPARE(page->functions.size(), 2);
        QCOMPARE(page->functions[1].options.equationText, QStringLiteral("y=x/3"));
        QVERIFY(pointsOnTheirLines(page));
        QVERIFY(w->saveDocument(path));
        auto again = window();
        QVERIFY(again->openFile(path));
        QVERIFY(pointsOnTheirLines(again->currentPage()));
    }

    void addingOrDeletingAPageIsAChangeToSave()
    {
        // A teacher adds a page to a saved lesson, then opens another file:
        // the program must ask before the new page is thrown away.
        ScriptedPrompts prompts;
        auto w = window();
        const QString path = home.filePath(QStringLiteral("lesson.uvog"));
        QVERIFY(w->saveDocument(path));
        QVERIFY(!w->collection->isModified());
        w->newCopyGraphicAct->trigger();
        QCOMPARE(w->collection->count(), 2);
        QVERIFY(w->collection->isModified());
        QVERIFY(w->saveDocument(path));
        QVERIFY(!w->collection->isModified());
        w->newGraphicAct->trigger();
        QCOMPARE(w->collection->count(), 3);
        QVERIFY(w->collection->isModified());
        QVERIFY(w->saveDocument(path));
        w->deleteGraphic(w->collection->currentGraphic());
        QCOMPARE(w->collection->count(), 2);
        QVERIFY(w->collection->isModified());
        // A new document and a freshly opened one are not changed yet.
        prompts.buttonAnswers << QMessageBox::No;
        w->fileNew();
        QVERIFY(!w->collection->isModified());
        QVERIFY(w->openFile(path));
        QCOMPARE(w->collection->count(), 3);
        QVERIFY(!w->collection->isModified());
    }

    void reopenedDocumentShowsItsSize()
    {
        // The status bar tells the size of the graph; a page read from a file
        // already has its rectangle, and must still be measured when shown.
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("sized.uvog"));
        {
            auto w = window();
            w->resize(800, 600);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            w->collection->repaint();
            QVERIFY(w->saveDocument(path));
        }
        auto w = window();
        QVERIFY(w->openFile(path));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->collection->repaint();
        QCoreApplication::processEvents();
        // The size is a permanent part of the status bar.
        const QLabel *size = w->statusBar()->findChild<QLabel *>(QStringLiteral("pageSize"));
        QVERIFY(size);
        const QString text = size->text();
        QVERIFY2(text.endsWith(QLatin1String("mm")) && !text.startsWith(QLatin1String("0mm")), qPrintable(text));
        QCOMPARE(text, w->currentPage()->sizeText());
        QVERIFY(size->isVisible());

        // The status tips of menus and buttons pass; the size stays shown.
        QStatusTipEvent tip(QStringLiteral("Open a document"));
        QCoreApplication::sendEvent(w.get(), &tip);
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Open a document"));
        QStatusTipEvent leave{QString()};
        QCoreApplication::sendEvent(w.get(), &leave);
        QCoreApplication::processEvents();
        QVERIFY(size->isVisible());
        QCOMPARE(size->text(), w->currentPage()->sizeText());
    }

    void openingAOnePageFileAfterALongerOneHidesTheFilmStrip()
    {
        ScriptedPrompts prompts;
        const QString single = home.filePath(QStringLiteral("single.uvog"));
        const QString three = home.filePath(QStringLiteral("three.uvog"));
        {
            auto w = window();
            QVERIFY(w->saveDocument(single));
            w->newGraphic();
            w->newGraphic();
            QVERIFY(w->saveDocument(three));
        }
        auto w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->openFile(three));
        QCOMPARE(w->collection->count(), 3);
        QVERIFY(w->graphsToolBar->isVisible());
        QVERIFY(w->openFile(single));
        QCOMPARE(w->collection->count(), 1);
        QVERIFY(!w->graphsToolBar->isVisible());
        // And back: the strip shows again with every page.
        QVERIFY(w->openFile(three));
        QVERIFY(w->graphsToolBar->isVisible());
    }

    void keyboardEditsAndUndoAreChangesToSave()
    {
        // After saving, a change made with the keyboard (here the arrow key
        // that moves the window) and an undo both leave something to save.
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        w->resize(800, 600);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QString path = home.filePath(QStringLiteral("keys.uvog"));
        QVERIFY(w->saveDocument(path));
        const QString xMin = page->options.planeOptions.x.Min;
        QTest::keyClick(w->collection, Qt::Key_Right);
        QVERIFY(page->options.planeOptions.x.Min != xMin);
        QVERIFY(w->collection->isModified());
        QVERIFY(w->saveDocument(path));
        w->editUndo();
        QCOMPARE(page->options.planeOptions.x.Min, xMin);
        QVERIFY(w->collection->isModified());
        QVERIFY(w->saveDocument(path));
        w->editRedo();
        QVERIFY(page->options.planeOptions.x.Min != xMin);
        QVERIFY(w->collection->isModified());
    }

    void selectAllShowsTheSelectionAtOnce_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+A on the page") << true;
        QTest::newRow("Edit, Select All") << false;
    }
    void selectAllShowsTheSelectionAtOnce()
    {
        // Two labels on the page; Select All frames both at once, in what
        // the screen shows (not in a fresh picture of the window, which any
        // paint would give).
        QFETCH(bool, byKey);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QList<UvoAnnotation *> labels;
        for (const UvoPoint &at : {UvoPoint(120, 120), UvoPoint(320, 220)}) {
            auto *label = new UvoAnnotation(page->annotationDefaults);
            label->setPlainText(QStringLiteral("label"));
            label->position = at;
            page->annotations->append(label);
            labels << label;
        }
        QVERIFY(showWindow(w.get()));
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->collection->setFocus();
        QCoreApplication::processEvents();
        auto screen = [&] {
            const QPoint origin = w->collection->mapTo(w.get(), QPoint(0, 0));
            return w->screen()->grabWindow(w->winId(), origin.x(), origin.y(), w->collection->width(),
                                           w->collection->height()).toImage();
        };
        // Dark pixels on the edge of a label's box, within 4 pixels either
        // side of it: a thin border, or the thick frame of a selection.
        auto frameInk = [&](const QImage &image, const UvoAnnotation *label) {
            const double zoom = w->collection->viewZoom;
            const QRect outer = QRectF(label->boxRect.topLeft() * zoom, label->boxRect.bottomRight() * zoom)
                                    .toAlignedRect()
                                    .adjusted(-4, -4, 4, 4);
            const QRect inner = outer.adjusted(8, 8, -8, -8);
            int n = 0;
            for (int y = outer.top(); y <= outer.bottom(); ++y)
                for (int x = outer.left(); x <= outer.right(); ++x)
                    n += !inner.contains(x, y) && image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
            return n;
        };
        const QImage before = screen();
        if (byKey)
            QTest::keyClick(w->collection, Qt::Key_A, Qt::ControlModifier);
        else
            w->selectAllAct->trigger();
        QCoreApplication::processEvents();
        QVERIFY(labels[0]->selected && labels[1]->selected);
        const QImage after = screen();
        for (const UvoAnnotation *label : std::as_const(labels)) {
            QVERIFY(!label->boxRect.isEmpty());
            const int thin = frameInk(before, label), thick = frameInk(after, label);
            QVERIFY2(thick > 2 * thin, qPrintable(QStringLiteral("%1 dark pixels, %2 before").arg(thick).arg(thin)));
        }
    }

    void movingASliderConstantIsAChangeToSave()
    {
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("slider.uvog"));
        {
            auto w = window();
            UvoFunction5 f(&w->currentPage()->plane);
            f.options.equationText = QStringLiteral("y=ax^2");
            w->currentPage()->functions.append(f);
            w->currentPage()->SetAllChange(true);
            QVERIFY(w->saveDocument(path));
        }
        auto w = window();
        QVERIFY(w->openFile(path));
        QVERIFY(showWindow(w.get()));
        w->collection->repaint();
        QCoreApplication::processEvents();
        // Showing the document and its panel changes nothing.
        QVERIFY(!w->collection->isModified());
        QLineEdit *value = w->constantsController->row(0)->valueEdit();
        // Leaving the field unchanged is no change.
        emit value->editingFinished();
        QVERIFY(!w->collection->isModified());
        value->setText(QStringLiteral("3"));
        emit value->editingFinished();
        QCOMPARE(w->currentPage()->constants->constant(0)->value, 3.0);
        QVERIFY(w->collection->isModified());
    }

    void aSaveNameTypedWithoutExtensionGetsTheFileType_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("document") << QStringLiteral("Uvo Graph (*.uvog)") << "lesson" << "lesson.uvog";
        QTest::newRow("picture") << QStringLiteral("Portable Network Graphics (*.png)") << "pic" << "pic.png";
        QTest::newRow("own extension kept") << QStringLiteral("Portable Network Graphics (*.png)") << "pic.jpeg"
                                            << "pic.jpeg";
    }
    void aSaveNameTypedWithoutExtensionGetsTheFileType()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        // Types the name into the dialog once it shows, and presses Save.
        QTimer typer;
        typer.setInterval(10);
        connect(&typer, &QTimer::timeout, this, [&typer, typed] {
            QFileDialog *dialog = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *d = qobject_cast<QFileDialog *>(top); d && d->isVisible())
                    dialog = d;
            }
            auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return;
            typer.stop();
            name->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        typer.start();
        // An empty folder: an existing file would bring up the question
        // whether to replace it.
        QTemporaryDir folder;
        const QString chosen = UvoPrompts::current().saveFileName(nullptr, QStringLiteral("Save"), folder.path(), filter);
        QCOMPARE(QFileInfo(chosen).fileName(), expected);
    }

    void theHoverDescriptionGoesWhenThePointerLeavesTheGraph()
    {
        // Pointing at the vertex describes it; moving off the graph (to the
        // toolbar, a menu or a dialog) must not leave that text behind, to
        // go stale when the graph then changes.
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        UvoFunction5 f(&page->plane);
        f.options.equationText = QStringLiteral("y=x^2-4");
        page->functions.append(f);
        page->SetAllChange(true);
        w->resize(800, 600);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->collection->repaint();
        const UvoPoint vertex = page->plane.worldToScreen(UvoPoint(0, -4));
        const QPoint at(qRound(vertex.x * w->collection->viewZoom), qRound(vertex.y * w->collection->viewZoom));
        QTest::mouseMove(w->collection, at + QPoint(2, 0));
        QTest::mouseMove(w->collection, at);
        QVERIFY(page->hoverAnnotation.attached);
        QVERIFY(!page->hoverAnnotation.text.isEmpty());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w->collection, &leave);
        QVERIFY(!page->hoverAnnotation.attached);
        QVERIFY(page->hoverAnnotation.text.isEmpty());
    }

    void aLiveLabelIsShownOnlyWhileItsPointIsThere()
    {
        // y = a sin(x) in radians with a = 1; the teacher points at the crest,
        // chooses Add Annotation, then types a = 3, 12 and 1 and drags the
        // slider: above the plot the label is not shown, and it comes back
        // on its crest reading its new height. Saved and opened again, it is
        // as the page showed it.
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("crest.uvog"));
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        page->options.planeOptions.AngleSystem = UvoRadians;
        page->setOptions(&page->options);
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=a*sin(x)")));
        const QPoint crest = pixelOf(w.get(), page, M_PI / 2, 1);
        UvoAnnotation *label = addAnnotationAt(w.get(), page, crest);
        QVERIFY(label);
        QCOMPARE(page->annotations->count(), 1);
        const QColor background = lightTint(page->functions[0].options.pen.color(), 0.9);
        // The label's box is thousands of pixels of its background.
        auto boxIn = [&](QWidget *collection) { return pixelsOf(collection->grab().toImage(), background) > 1000; };
        auto shown = [&] { return boxIn(w->collection); };
        QVERIFY(shown());
        const QString words = label->text;

        QLineEdit *value = w->constantsController->row(0)->valueEdit();
        QSlider *slider = w->constantsController->row(0)->slider();
        auto type = [&](const QString &text) {
            value->setText(text);
            emit value->editingFinished();
            QCoreApplication::processEvents();
        };
        auto drag = [&](int steps) {
            emit slider->sliderPressed();
            emit slider->sliderMoved(steps);
            emit slider->sliderReleased();
            QCoreApplication::processEvents();
        };
        auto onCrest = [&](double height) {
            return !label->hidden && std::abs(label->anchorWorldPoint.x - M_PI / 2) < 1e-4
                   && std::abs(label->anchorWorldPoint.y - height) < 1e-4 && shown();
        };
        type(QStringLiteral("3"));
        QVERIFY(onCrest(3));
        type(QStringLiteral("12"));
        QVERIFY(label->hidden && !shown());
        type(QStringLiteral("1"));
        QVERIFY(onCrest(1));
        QCOMPARE(label->text, words);
        drag(6);
        QVERIFY(onCrest(7));
        drag(5);
        QVERIFY(label->hidden && !shown());
        QVERIFY(w->saveDocument(path));
        {
            auto again = window();
            QVERIFY(again->openFile(path));
            QVERIFY(showWindow(again.get()));
            QVERIFY(!boxIn(again->collection));
            QVERIFY(again->currentPage()->annotations->at(0)->hidden);
        }
        drag(-11);
        QVERIFY(onCrest(1));
        const QString reading = label->substitutions.first().second;
        QVERIFY(w->saveDocument(path));
        auto again = window();
        QVERIFY(again->openFile(path));
        QVERIFY(showWindow(again.get()));
        QVERIFY(boxIn(again->collection));
        const UvoAnnotation *read = again->currentPage()->annotations->at(0);
        QVERIFY(!read->hidden);
        QVERIFY(std::abs(read->anchorWorldPoint.y - 1) < 1e-4);
        QCOMPARE(read->substitutions.first().second, reading);
    }

    void aLiveLabelStaysOnItsRootWhenAValueIsTypedBackOrTheFunctionRetyped()
    {
        // y = x^3 - a x with a = 1; the teacher labels the root (1, 0) with
        // Add Annotation, types a = 4, then 1, -1 (one root left) and 1, and
        // retypes the function in Quick Entry: the label is on the largest
        // root while there are three, reading its coordinates; saved and
        // opened again, it is there too.
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("root.uvog"));
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=x^3-a*x")));
        const QPoint root = pixelOf(w.get(), page, 1, 0);
        UvoAnnotation *label = addAnnotationAt(w.get(), page, root);
        QVERIFY(label);
        QCOMPARE(page->annotations->count(), 1);
        const QColor background = lightTint(page->functions[0].options.pen.color(), 0.9);
        auto boxIn = [&](QWidget *collection) { return pixelsOf(collection->grab().toImage(), background) > 1000; };
        const QString words = label->text;
        // The page as drawn now: its box shows, and its dot is on the root.
        auto onRoot = [&](double x) {
            const bool shown = boxIn(w->collection);
            return shown && !label->hidden && std::abs(label->anchorWorldPoint.x - x) < 1e-4
                   && std::abs(label->anchorWorldPoint.y) < 1e-4 && label->text == words
                   && label->substitutions.first().second.contains(QString::number(x));
        };
        QVERIFY(onRoot(1));

        QLineEdit *value = w->constantsController->row(0)->valueEdit();
        auto type = [&](const QString &text) {
            value->setText(text);
            emit value->editingFinished();
            QCoreApplication::processEvents();
        };
        type(QStringLiteral("4"));
        QVERIFY(onRoot(2));
        type(QStringLiteral("1"));
        QVERIFY(onRoot(1));
        type(QStringLiteral("-1"));
        QVERIFY(!boxIn(w->collection) && label->hidden);
        type(QStringLiteral("1"));
        QVERIFY(onRoot(1));

        typeFunctions(w.get(), QStringLiteral("y=x^3-4x"));
        QCOMPARE(page->functions.first().options.equationText, QStringLiteral("y=x^3-4x"));
        QVERIFY(onRoot(2));

        QVERIFY(w->saveDocument(path));
        auto again = window();
        QVERIFY(again->openFile(path));
        QVERIFY(showWindow(again.get()));
        QVERIFY(boxIn(again->collection));
        const UvoAnnotation *read = again->currentPage()->annotations->at(0);
        QVERIFY(!read->hidden);
        QVERIFY(std::abs(read->anchorWorldPoint.x - 2) < 1e-4 && std::abs(read->anchorWorldPoint.y) < 1e-4);
    }

    void aLiveLabelFollowsItsOwnPointPastOneThatStays()
    {
        // Two points of a kind, of which a typed value moves only one: the
        // teacher labels the one that moves with Add Annotation, types a
        // value that takes it past the other, then types the first value
        // back. The label follows its own point both ways, never the one
        // that stayed, reading its coordinates; saved and opened again, it
        // is there too.
        struct Case
        {
            QStringList texts;
            QPointF labelled;
            QString value;
            QPointF moved;
            QColor frame;
        };
        const QList<Case> cases{
            // The root (a, 0) of (x - a)(x + 1), past the root at -1.
            {{QStringLiteral("y=(x-a)*(x+1)")}, {1, 0}, QStringLiteral("-3"), {-3, 0}, QColor()},
            // The crossing (a, a^2 - 3) of a line and a parabola, past (0, -3).
            {{QStringLiteral("y=a*x-3"), QStringLiteral("y=x^2-3")},
             {1, -2},
             QStringLiteral("-1"),
             {-1, -2},
             QColor(50, 50, 0)},
        };
        for (const Case &c : cases) {
            ScriptedPrompts prompts;
            const QString path = home.filePath(QStringLiteral("stays.uvog"));
            auto w = window();
            UvoGraphWidget *page = w->currentPage();
            for (const QString &text : c.texts)
                QVERIFY(showFunctionOfA(w.get(), text));
            const QPoint at = pixelOf(w.get(), page, c.labelled.x(), c.labelled.y());
            UvoAnnotation *label = addAnnotationAt(w.get(), page, at);
            QVERIFY(label);
            QCOMPARE(page->annotations->count(), 1);
            // A root's label has its curve's tint behind its words, a
            // crossing's its own frame colour around them.
            const QColor mark = c.frame.isValid() ? c.frame : lightTint(page->functions[0].options.pen.color(), 0.9);
            auto boxIn = [&](QWidget *collection) { return pixelsOf(collection->grab().toImage(), mark) > 40; };
            const QString words = label->text;
            auto reading = [](QPointF p) { return QStringLiteral("( %1 , %2 )").arg(p.x()).arg(p.y()); };
            // The page as drawn now: its box shows, its dot is on the point
            // and it reads the point's coordinates.
            auto on = [&](const UvoAnnotation *a, QWidget *collection, QPointF p) {
                return boxIn(collection) && !a->hidden && std::abs(a->anchorWorldPoint.x - p.x()) < 1e-4
                       && std::abs(a->anchorWorldPoint.y - p.y()) < 1e-4 && a->text == words
                       && a->substitutions.first().second.contains(reading(p));
            };
            QVERIFY(on(label, w->collection, c.labelled));

            QLineEdit *value = w->constantsController->row(0)->valueEdit();
            auto type = [&](const QString &text) {
                value->setText(text);
                emit value->editingFinished();
                QCoreApplication::processEvents();
            };
            type(c.value);
            QVERIFY2(on(label, w->collection, c.moved), qPrintable(c.texts.first()));
            type(QStringLiteral("1"));
            QVERIFY2(on(label, w->collection, c.labelled), qPrintable(c.texts.first()));
            type(c.value);
            QVERIFY2(on(label, w->collection, c.moved), qPrintable(c.texts.first()));
            type(QStringLiteral("1"));
            QVERIFY2(on(label, w->collection, c.labelled), qPrintable(c.texts.first()));

            QVERIFY(w->saveDocument(path));
            auto again = window();
            QVERIFY(again->openFile(path));
            QVERIFY(showWindow(again.get()));
            QVERIFY(on(again->currentPage()->annotations->at(0), again->collection, c.labelled));
        }
    }

    void addAnnotationLabelsTheTruePoint_data()
    {
        QTest::addColumn<int>("angles");
        QTest::addColumn<bool>("trigAxes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("reading");
        QTest::newRow("crest of sin in degrees") << int(UvoDegrees) << true << "y=sin(x)" << 90.0 << 1.0
                                                 << "Local Maximum" << "( 90 , 1 )";
        QTest::newRow("trough of cos in degrees") << int(UvoDegrees) << true << "y=cos(x)" << 180.0 << -1.0
                                                  << "Local Minimum" << "( 180 , -1 )";
        QTest::newRow("inflection of sin in degrees")
            << int(UvoDegrees) << true << "y=sin(x)" << 180.0 << 0.0 << "x Intercept\nPoint of Inflection"
            << "( 180 , 0 )";
        QTest::newRow("sin(20x) at 9 degrees") << int(UvoDegrees) << false << "y=sin(20x)" << 9.0 << 0.0
                                               << "x Intercept\nPoint of Inflection" << "( 9 , 0 )";
        QTest::newRow("cos in radians at pi/2") << int(UvoRadians) << true << "y=cos(x)" << M_PI / 2 << 0.0
                                                << "x Intercept\nPoint of Inflection" << "( (pi)/2 , 0 )";
        QTest::newRow("triple root") << int(UvoDegrees) << false << "y=(x-1)^3" << 1.0 << 0.0
                                     << "x Intercept\nPoint of Horizontal Inflection" << "( 1 , 0 )";
        QTest::newRow("inflection of x e^-x") << int(UvoRadians) << false << "y=x*e^(-x)" << 2.0
                                              << 2 * std::exp(-2.0) << "Point of Inflection" << "( 2 , 0.271 )";
        // On the left edge of the trig axes as on the right.
        QTest::newRow("origin of sin in degrees") << int(UvoDegrees) << true << "y=sin(x)" << 0.0 << 0.0
                                                  << "y Intercept\nx Intercept\nPoint of Inflection" << "( 0 , 0 )";
        QTest::newRow("crest of cos in radians at 0") << int(UvoRadians) << true << "y=cos(x)" << 0.0 << 1.0
                                                      << "y Intercept\nLocal Maximum" << "( 0 , 1 )";
        // At the top of the dashed line of tan's pole (drawn at the page's
        // edge), no inflection beside it.
        QTest::newRow("top of tan's pole in degrees") << int(UvoDegrees) << true << "y=tan(x)" << 90.0 << 1e9
                                                      << "Vertical Asymptote" << "x = 90";
        // Where sqrt(4-x^2) reaches 0 and stops.
        QTest::newRow("end of a half circle") << int(UvoDegrees) << false << "y=sqrt(4-x^2)" << 2.0 << 0.0
                                              << "x Intercept" << "( 2 , 0 )";
    }

    void addAnnotationLabelsTheTruePoint()
    {
        // The teacher puts the function on the page in the unit, on the
        // trig axes or the default view, points at the place its closed
        // form gives and chooses Add Annotation: the label names the kinds
        // of point there and reads the true figures, in exact form.
        QFETCH(int, angles);
        QFETCH(bool, trigAxes);
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, kinds);
        QFETCH(QString, reading);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        page->options.planeOptions.AngleSystem = angles;
        if (trigAxes)
            page->options.planeOptions.setAxesTrig();
        page->setOptions(&page->options);
        QVERIFY(showFunctionOfA(w.get(), text));
        UvoAnnotation *label = addAnnotationAt(w.get(), page, pixelOf(w.get(), page, x, y));
        QVERIFY(label);
        QString shown = label->text;
        label->applySubstitutions(shown);
        QTextDocument words;
        words.setHtml(shown);
        QCOMPARE(words.toPlainText(), kinds + QLatin1Char('\n') + reading);
    }

    void aCurveThatEndsHasNoAsymptote_data()
    {
        QTest::addColumn<int>("angles");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("sqrt(x-2)+5") << int(UvoDegrees) << "y=sqrt(x-2)+5" << 2.0 << 5.0;
        QTest::newRow("sqrt(x)+5 in radians") << int(UvoRadians) << "y=sqrt(x)+5" << 0.0 << 5.0;
    }

    void aCurveThatEndsHasNoAsymptote()
    {
        // Where the curve ends at a value, Add Annotation names its end and
        // no dashed line is drawn down the page through it.
        QFETCH(int, angles);
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, y);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        page->options.planeOptions.AngleSystem = angles;
        page->setOptions(&page->options);
        QVERIFY(showFunctionOfA(w.get(), text));
        // Below the end, the columns through it hold none of the curve's
        // colour.
        const QImage image = w->collection->grab().toImage();
        const QPoint end = pixelOf(w.get(), page, x, y);
        const QPoint low = pixelOf(w.get(), page, x, -8);
        int ink = 0;
        for (int column = end.x() - 1; column <= end.x() + 1; ++column)
            for (int row = end.y() + 10; row < low.y(); ++row) {
                const QColor c = image.pixelColor(column, row);
                ink += c.blue() > 150 && c.red() < 120 && c.green() < 120;
            }
        QVERIFY2(ink == 0, qPrintable(QString::number(ink)));
        for (const UvoPointOfInterest &p : page->functions[0].pointsOfInterest)
            QVERIFY(p.type != UvoPoiType::VerticalAsymptote);
    }

    void aRestrictedInequalityShadesOnlyWhereItsRestrictionHolds()
    {
        // y>x^2;-1<x<1 alone: shaded above the parabola between -1 and 1,
        // nowhere else (it shaded the whole plot); saved and opened again
        // the same. Then y=x^2;1<x<1, whose restriction holds for no value:
        // nothing is drawn, not even an open circle at (1, 1).
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("restricted.uvog"));
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        const QImage empty = w->collection->grab().toImage();
        typeFunctions(w.get(), QStringLiteral("y>x^2;-1<x<1"));
        QCOMPARE(page->functions.first().options.equationText, QStringLiteral("y>x^2;-1<x<1"));
        auto white = [&](Mirell *window, const QImage &image, double x, double y) {
            return image.pixelColor(pixelOf(window, window->currentPage(), x, y)) == QColor(Qt::white);
        };
        // The page shades where the inequality holds or, as it does unless
        // the teacher chose otherwise, where it fails.
        auto shadedAsBuilt = [&](Mirell *window) {
            const QImage image = window->collection->grab().toImage();
            const bool agree = window->currentPage()->options.FRAgree;
            for (const QPointF holds : {QPointF(0.25, 2.25), QPointF(-0.6, 4.3), QPointF(0.75, 7.75)})
                if (white(window, image, holds.x(), holds.y()) == agree)
                    return false;
            for (const QPointF fails : {QPointF(-1.75, 2.75), QPointF(1.75, 2.75), QPointF(-5.25, 7.75),
                                        QPointF(5.25, -4.25), QPointF(0.25, -2.25)})
                if (white(window, image, fails.x(), fails.y()) != agree)
                    return false;
            return true;
        };
        QVERIFY(shadedAsBuilt(w.get()));
        QVERIFY(w->saveDocument(path));
        auto again = window();
        QVERIFY(again->openFile(path));
        QVERIFY(showWindow(again.get()));
        QVERIFY(shadedAsBuilt(again.get()));
        // And where it holds, when the teacher chooses so.
        page->options.FRAgree = !page->options.FRAgree;
        page->SetAllChange(true);
        w->collection->repaint();
        QVERIFY(shadedAsBuilt(w.get()));

        typeFunctions(w.get(), QStringLiteral("y=x^2;1<x<1"));
        QCOMPARE(page->functions.first().options.equationText, QStringLiteral("y=x^2;1<x<1"));
        QCOMPARE(w->collection->grab().toImage(), empty);
    }

    void aLineThatDrawsNothingSaysWhyAndAddsNoSlider()
    {
        // y=round(x) drew nothing, said nothing and showed a slider d (its
        // letters are read one by one); y=x^2- drew nothing and said
        // nothing. Each is named in the status bar, and no slider shows;
        // y=a*x+b still brings its sliders.
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        typeFunctions(w.get(), QStringLiteral("y=round(x)"));
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("Line 1 cannot be read: \"round\" is not a function, variable or constant."));
        QVERIFY(!w->constantsToolBar->isVisible());
        QVERIFY(!page->constants->constant(3)->used);
        typeFunctions(w.get(), QStringLiteral("y=x^2-"));
        QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Line 1 cannot be read: \"-\" is missing an operand."));
        typeFunctions(w.get(), QStringLiteral("y=a*x+b"));
        QVERIFY(w->constantsToolBar->isVisible());
        QVERIFY(page->constants->constant(0)->used && page->constants->constant(1)->used);
        QVERIFY(!page->constants->constant(3)->used);
    }

    void aLineThatDrawsNothingSaysWhyInQuickEntryAndTheStatusBar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("decimal comma") << "y=2,5x" << "\"2,5\": use a point for decimals";
        QTest::newRow("cube root typed cbrt") << "y=1/cbrt(x)" << "\"cbrt\" is not a function, variable or constant";
        QTest::newRow("t in a line in x") << "y=t*x" << "\"t\" is not a variable of a curve in x and y";
    }

    void aLineThatDrawsNothingSaysWhyInQuickEntryAndTheStatusBar()
    {
        // y=2,5x, y=1/cbrt(x) and y=t*x showed in the preview, drew nothing
        // and said nothing. Typed key by key into Quick Entry, each is named
        // beside the preview as it is typed and in the status bar after OK;
        // nothing is drawn, and no slider comes for the c and b of "cbrt".
        QFETCH(QString, text);
        QFETCH(QString, why);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        const QString message = QStringLiteral("Line 1 cannot be read: %1.").arg(why);
        QString beside;
        onNextDialog([&](QDialog *dialog) {
            auto *tree = qobject_cast<UvoTreeProperties *>(dialog);
            QVERIFY(tree && tree->current());
            auto *entry = tree->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"));
            auto *problems = tree->current()->findChild<QLabel *>(QStringLiteral("functionProblems"));
            QVERIFY(entry && problems);
            QTest::keyClicks(entry, text);
            beside = problems->text();
        });
        w->editGraphic();
        QCoreApplication::processEvents();
        QCOMPARE(beside, message);
        QCOMPARE(w->statusBar()->currentMessage(), message);
        QCOMPARE(page->functions.size(), 1);
        QCOMPARE(page->functions[0].options.equationText, text);
        QCOMPARE(bluePixels(w->collection->grab().toImage()), 0);
        QVERIFY(!w->constantsToolBar->isVisible());
    }

    void aTangentWithoutASlopeReadsUndefined_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QPointF>("clicked");    // a smooth point of interest
        QTest::addColumn<QString>("typed");      // the x typed afterwards
        QTest::addColumn<QString>("derivative"); // how the slope's text ends
        QTest::addColumn<QString>("equation");
        QTest::addColumn<bool>("lineDrawn");
        for (int system : {0, 1}) {
            const char *unit = system == 0 ? "degrees" : "radians";
            QTest::addRow("corner of abs(x^2-1), %s", unit)
                << system << "y=abs(x^2-1)" << QPointF(0, 1) << "1" << "= Undefined" << "Undefined" << false;
            QTest::addRow("cusp of x^(2/3), %s", unit)
                << system << "y=x^(2/3)-1" << QPointF(1, 0) << "0" << "= Undefined" << "Undefined" << false;
            QTest::addRow("end of sqrt(x), %s", unit)
                << system << "y=sqrt(x)-1" << QPointF(1, 0) << "0" << "= Undefined" << "Undefined" << false;
            QTest::addRow("vertical tangent of x^(1/3), %s", unit)
                << system << "y=x^(1/3)-1" << QPointF(1, 0) << "0" << "= Undefined" << "Undefined" << false;
            QTest::addRow("e^x at 1, %s", unit)
                << system << "y=e^x" << QPointF(0, 1) << "1" << "= 2.718282" << "y = 2.718282x" << true;
        }
    }

    void aTangentWithoutASlopeReadsUndefined()
    {
        // The teacher clicks a smooth point of interest in Tangent/Secant
        // mode, labels the tangent with Add Annotation, and types an x
        // where the slopes from the two sides differ (or the curve ends)
        // in its properties: the line goes, its marker stays on the point,
        // and the label reads "Undefined" for the slope and the equation,
        // also with the slider constant d set, and after saving and
        // opening again.
        QFETCH(int, system);
        QFETCH(QString, function);
        QFETCH(QPointF, clicked);
        QFETCH(QString, typed);
        QFETCH(QString, derivative);
        QFETCH(QString, equation);
        QFETCH(bool, lineDrawn);
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("undefined.uvog"));
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        setAngleSystem(page, system);
        for (int i = 0; i < UvoConstantSet::constantCount; ++i)
            page->constants->constant(i)->value = 1.0;
        QVERIFY(showFunctionOfA(w.get(), function));
        UvoTangentLine *tangent = clickTangentAt(w.get(), page, pixelOf(w.get(), page, clicked.x(), clicked.y()));
        QVERIFY(tangent);
        QVERIFY(tangent->lineShown);
        // A point of the line away from the curve.
        const double lx = clicked.x() - 4;
        const QPoint onLine = pixelOf(w.get(), page, lx, tangent->slope * lx + tangent->intercept);
        UvoAnnotation *label = addAnnotationAt(w.get(), page, onLine);
        QVERIFY(label);
        QVERIFY(!substitution(label, QStringLiteral("$tangentline")).isEmpty());

        typeTangentX(w.get(), onLine, typed);
        QCOMPARE(tangent->xText, typed);
        w->collection->repaint();
        QCoreApplication::processEvents();
        const QImage image = w->collection->grab().toImage();
        const QColor pen = tangent->pen.color();
        // The old line is gone; a line with a slope is drawn through its
        // new point.
        QCOMPARE(pixelsNear(image, onLine, 2, pen) > 0, false);
        QCOMPARE(tangent->lineShown, lineDrawn);
        if (lineDrawn) {
            const double nx = tangent->touchPoint.x - 1;
            const QPoint newLine = pixelOf(w.get(), page, nx, tangent->slope * nx + tangent->intercept);
            QVERIFY(pixelsNear(image, newLine, 2, pen) > 0);
        }
        const UvoPoint touch = page->plane.worldToScreen(tangent->touchPoint);
        const QPoint marker(qRound(touch.x * w->collection->viewZoom), qRound(touch.y * w->collection->viewZoom));
        QVERIFY(pixelsNear(image, marker, 3, pen) > 0);

        auto reads = [&](const UvoAnnotation *a) {
            const QString d = substitution(a, QStringLiteral("$equation"));
            const QString e = substitution(a, QStringLiteral("$tangentline"));
            return d.startsWith(QStringLiteral("d/dx ")) && d.endsWith(derivative) && !d.contains(QStringLiteral("Un1"))
                   && e == equation;
        };
        QVERIFY2(reads(label), qPrintable(substitution(label, QStringLiteral("$equation")) + " | "
                                          + substitution(label, QStringLiteral("$tangentline"))));
        QVERIFY(!label->hidden);
        QVERIFY(w->saveDocument(path));
        auto again = window();
        QVERIFY(again->openFile(path));
        QVERIFY(showWindow(again.get()));
        const UvoAnnotation *read = again->currentPage()->annotations->at(0);
        QVERIFY(reads(read));
        QVERIFY(!read->hidden);
    }

    void aTangentShowsOnlyTrueDigits_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QPointF>("clicked"); // a point of interest
        QTest::addColumn<QString>("typed");   // the x typed afterwards
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("equation");
        for (int system : {0, 1}) {
            const char *unit = system == 0 ? "degrees" : "radians";
            QTest::addRow("e^x at 10, %s", unit) << system << "y=e^x" << QPointF(0, 1) << "10" << "= 22026.465795"
                                                 << "y = 22026.465795x -198238.192153";
        }
        QTest::newRow("tan(x) at 1.5, radians")
            << 1 << "y=tan(x)" << QPointF(0, 0) << "1.5" << "= 199.850045" << "y = 199.850045x -285.673647";
        QTest::newRow("sin(x) at 90, radians")
            << 1 << "y=sin(x)" << QPointF(0, 0) << "90" << "= -0.448074" << "y = -0.448074x+ 41.220622";
        QTest::newRow("sin(x) at 1000, degrees")
            << 0 << "y=sin(x)" << QPointF(0, 0) << "1000" << "= 0.003031" << "y = 0.003031x -4.01554";
    }

    void aTangentShowsOnlyTrueDigits()
    {
        // The teacher clicks a point of interest in Tangent/Secant mode,
        // labels the tangent with Add Annotation and types an x where the
        // curve is steep or far out in its properties: the label shows the
        // slope and the equation with every digit true.
        QFETCH(int, system);
        QFETCH(QString, function);
        QFETCH(QPointF, clicked);
        QFETCH(QString, typed);
        QFETCH(QString, slope);
        QFETCH(QString, equation);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        setAngleSystem(page, system);
        QVERIFY(showFunctionOfA(w.get(), function));
        UvoTangentLine *tangent = clickTangentAt(w.get(), page, pixelOf(w.get(), page, clicked.x(), clicked.y()));
        QVERIFY(tangent);
        QVERIFY(tangent->lineShown);
        const double lx = clicked.x() + 0.5;
        const QPoint onLine = pixelOf(w.get(), page, lx, tangent->slope * lx + tangent->intercept);
        UvoAnnotation *label = addAnnotationAt(w.get(), page, onLine);
        QVERIFY(label);
        typeTangentX(w.get(), onLine, typed);
        QCOMPARE(tangent->xText, typed);
        w->collection->repaint();
        QCoreApplication::processEvents();
        const QString d = substitution(label, QStringLiteral("$equation"));
        QVERIFY2(d.startsWith(QStringLiteral("d/dx ")) && d.endsWith(slope), qPrintable(d));
        QCOMPARE(substitution(label, QStringLiteral("$tangentline")), equation);
    }

    void aTangentMarkerAboveTheViewIsNotDrawn()
    {
        // A tangent to y = x^2 at x = 3, then the function retyped
        // y = x^2 + 20 in Quick Entry: the touch point (3, 29) is just above
        // the view that ends at 26, and nothing of the marker shows in
        // the page's margin above the plot; the line is still drawn inside
        // the plot.
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        page->options.planeOptions.y.Max = QStringLiteral("26");
        page->setOptions(&page->options);
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=x^2")));
        UvoTangentLine *tangent = clickTangentAt(w.get(), page, pixelOf(w.get(), page, 0, 0));
        QVERIFY(tangent);
        typeTangentX(w.get(), pixelOf(w.get(), page, 5, 0), QStringLiteral("3"));
        QCOMPARE(tangent->xText, QStringLiteral("3"));
        const QColor pen = tangent->pen.color();
        auto markerAt = [&](double x, double y) {
            w->collection->repaint();
            QCoreApplication::processEvents();
            return pixelsNear(w->collection->grab().toImage(), pixelOf(w.get(), page, x, y), 4, pen);
        };
        QVERIFY(markerAt(3, 9) > 0);
        typeFunctions(w.get(), QStringLiteral("y=x^2+20"));
        QCOMPARE(page->functions.first().options.equationText, QStringLiteral("y=x^2+20"));
        const double above = page->plane.worldToScreen(UvoPoint(3, 29)).y;
        const double plotTop = page->plane.worldToScreen(UvoPoint(3, 26)).y;
        QVERIFY2(above > 4 && above < plotTop - 4, qPrintable(QStringLiteral("%1 %2").arg(above).arg(plotTop)));
        QCOMPARE(markerAt(3, 29), 0);
        QCOMPARE(page->tangents->count(), 1);
        tangent = page->tangents->line(0);
        QVERIFY2(std::abs(tangent->touchPoint.y - 29) < 1e-6, qPrintable(QString::number(tangent->touchPoint.y)));
        // The line y = 6x + 11 is drawn where it crosses the plot.
        QVERIFY(tangent->lineShown);
        QVERIFY(markerAt(-1, 5) > 0);
    }

    void aRestrictedLineIsFoundOnlyWhereItHasValues_data() { addUnitRows(); }
    void aRestrictedLineIsFoundOnlyWhereItHasValues()
    {
        // y=x+1;x>2 is drawn right of 2 alone. Resting on the empty paper
        // at (0, 1), where its formula has a value, shows no label; a click
        // there in Tangent/Secant mode makes no tangent (it made one that
        // was not shown, and appeared when the line was retyped as one with
        // a value there), and one in Marked Point mode a free point. At
        // (3, 4) the line is found, and its tangent there is drawn.
        QFETCH(int, system);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        setAngleSystem(page, system);
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=x+1;x>2")));
        const QPoint outside = pixelOf(w.get(), page, 0, 1);
        QTest::mouseMove(w->collection, outside + QPoint(2, 0));
        QTest::mouseMove(w->collection, outside);
        QVERIFY(!page->hoverAnnotation.attached);
        QVERIFY(page->hoverAnnotation.text.isEmpty());
        QVERIFY(!clickTangentAt(w.get(), page, outside));
        w->pointModeAct->trigger();
        QTest::mouseClick(w->collection, Qt::LeftButton, {}, outside);
        w->setSelectMode();
        QCOMPARE(page->markedPoints->count(), 1);
        QCOMPARE(page->markedPoints->point(0)->functionIndex, -1);
        typeFunctions(w.get(), QStringLiteral("y=x+1"));
        QCOMPARE(page->functions.first().options.equationText, QStringLiteral("y=x+1"));
        QCOMPARE(page->tangents->count(), 0);

        typeFunctions(w.get(), QStringLiteral("y=x+1;x>2"));
        const QPoint inside = pixelOf(w.get(), page, 3, 4);
        QTest::mouseMove(w->collection, inside + QPoint(2, 0));
        QTest::mouseMove(w->collection, inside);
        QVERIFY(page->hoverAnnotation.attached);
        UvoTangentLine *tangent = clickTangentAt(w.get(), page, inside);
        QVERIFY(tangent);
        QVERIFY(tangent->lineShown);
        QVERIFY(std::abs(tangent->slope - 1) < 1e-6);
    }

    void zoomingInAndOutReturnsTheLimits()
    {
        // PageDown, Left, PageUp, Home on a page with a table of values:
        // the limits read -10 and 10 again, the table starts at -10, and
        // so they are saved.
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("zoom.uvog"));
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=sin(x)")));
        placeTableAt(w.get(), pixelOf(w.get(), page, 2, std::sin(2 * M_PI / 180)));
        QCOMPARE(page->tables->count(), 1);
        QVERIFY(page->tables->table(0)->automatic);
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Home})
            QTest::keyClick(w->collection, key);
        w->collection->repaint();
        QCoreApplication::processEvents();
        const UvoOptionPlane5 &o = page->options.planeOptions;
        QCOMPARE((QStringList{o.x.Min, o.x.Max, o.y.Min, o.y.Max}), (QStringList{"-10", "10", "-10", "10"}));
        QCOMPARE(page->tables->table(0)->firstColumn.first(), QStringLiteral("-10"));
        QVERIFY(w->saveDocument(path));
        auto again = window();
        QVERIFY(again->openFile(path));
        QCOMPARE(again->currentPage()->options.planeOptions.x.Max, QStringLiteral("10"));
    }

    void aTableOfSecantReadsUndefinedAtItsPoles_data() { addUnitRows(); }
    void aTableOfSecantReadsUndefinedAtItsPoles()
    {
        // The teacher puts a table of values on y=1/(cos(x)) in Table mode
        // and types its entries in its properties: from 0 in steps of 45
        // degrees (pi/4 in radians), nine rows. At the quarter turns where
        // cos is 0 the table reads "Undefined", not 16331239353195370.
        QFETCH(int, system);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        setAngleSystem(page, system);
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=1/(cos(x))")));
        const double k = system == UvoDegrees ? M_PI / 180 : 1.0;
        placeTableAt(w.get(), pixelOf(w.get(), page, 0.5, 1 / std::cos(0.5 * k)));
        QCOMPARE(page->tables->count(), 1);
        UvoTableOfValues *table = page->tables->table(0);
        w->collection->repaint();
        QCoreApplication::processEvents();
        const bool degrees = system == UvoDegrees;
        onNextDialog([degrees](QDialog *dialog) {
            auto *automatic = dialog->findChild<QCheckBox *>(QStringLiteral("Automatic"));
            QVERIFY(automatic && automatic->isChecked());
            automatic->click();
            const std::pair<const char *, QString> entries[] = {
                {"startFrom", QStringLiteral("0")},
                {"increment", degrees ? QStringLiteral("45") : QStringLiteral("pi/4")},
                {"count", QStringLiteral("9")}};
            for (const auto &[name, text] : entries) {
                auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
                QVERIFY(edit);
                edit->selectAll();
                QTest::keyClicks(edit, text);
            }
        });
        const QPoint onTable(qRound(table->screenRect.center().x() * w->collection->viewZoom),
                             qRound(table->screenRect.center().y() * w->collection->viewZoom));
        chooseFromMenuAt(w.get(), onTable, QStringLiteral("Edit Table Properties..."));
        QCoreApplication::processEvents();
        QVERIFY(!table->automatic);
        const QStringList places = degrees ? QStringList{"0", "45", "90", "135", "180", "225", "270", "315", "360"}
                                           : QStringList{"0", "pi/4", "pi/2", "3pi/4", "pi", "5pi/4", "3pi/2",
                                                         "7pi/4", "2pi"};
        QCOMPARE(table->firstColumn, places);
        QCOMPARE(table->secondColumn, (QStringList{"1", "1.414214", "Undefined", "-1.414214", "-1", "-1.414214",
                                                   "Undefined", "1.414214", "1"}));
    }

    void aTableStepInDegreesIsThatAngleOnAnyPage_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("locale");
        for (const char *locale : {"en", "sv"}) {
            QTest::addRow("radians %s", locale) << int(UvoRadians) << QString::fromLatin1(locale);
            QTest::addRow("gradians %s", locale) << int(UvoGradians) << QString::fromLatin1(locale);
        }
    }
    void aTableStepInDegreesIsThatAngleOnAnyPage()
    {
        // On a page in radians or gradians the teacher types the table's
        // step as 45° (it was read as 45 radians): the table steps by an
        // eighth of a turn, shows its inputs in degrees as typed, and reads
        // "Undefined" at the quarter turns where cos is 0.
        QFETCH(int, system);
        QFETCH(QString, locale);
        setLocale(locale);
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English)); });
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        setAngleSystem(page, system);
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=1/(cos(x))")));
        const double k = system == UvoGradians ? M_PI / 200 : 1.0;
        placeTableAt(w.get(), pixelOf(w.get(), page, 0.5, 1 / std::cos(0.5 * k)));
        QCOMPARE(page->tables->count(), 1);
        UvoTableOfValues *table = page->tables->table(0);
        w->collection->repaint();
        QCoreApplication::processEvents();
        onNextDialog([](QDialog *dialog) {
            auto *automatic = dialog->findChild<QCheckBox *>(QStringLiteral("Automatic"));
            QVERIFY(automatic && automatic->isChecked());
            automatic->click();
            const std::pair<const char *, QString> entries[] = {{"startFrom", QStringLiteral("0")},
                                                                {"increment", QStringLiteral("45\u00b0")},
                                                                {"count", QStringLiteral("9")}};
            for (const auto &[name, text] : entries) {
                auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
                QVERIFY(edit);
                edit->selectAll();
                QTest::keyClicks(edit, text);
            }
        });
        const QPoint onTable(qRound(table->screenRect.center().x() * w->collection->viewZoom),
                             qRound(table->screenRect.center().y() * w->collection->viewZoom));
        chooseFromMenuAt(w.get(), onTable, QStringLiteral("Edit Table Properties..."));
        QCoreApplication::processEvents();
        QVERIFY(!table->automatic);
        QStringList places{"0"}, values;
        for (int i = 1; i <= 8; ++i)
            places << QString::number(45 * i) + QChar(0x00B0);
        const double root = std::sqrt(2.0);
        for (const double v : {1.0, root, 0.0, -root, -1.0, -root, 0.0, root, 1.0})
            values << (v == 0.0 ? QStringLiteral("Undefined") : formatNumber(v, 6));
        QCOMPARE(table->firstColumn, places);
        QCOMPARE(table->secondColumn, values);
    }

    void movedLinesInQuickEntryKeepTheirPointsAndColours()
    {
        // The teacher types three lines in Quick Entry and clicks a point on
        // each curve in Points mode. In Edit Graph she deletes the first
        // line with its line break and types y=5 at the end; then she cuts
        // the last line and pastes it at the top. Each point stays on the
        // line it was clicked on and each line keeps its colour, on the page
        // and in the saved file; the new line has a colour of its own.
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("moved.uvog"));
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        auto edit = [&w](std::function<void(QTextEdit *)> keys) {
            onNextQuickEntry(keys);
            w->editGraphic();
            w->collection->repaint();
            QCoreApplication::processEvents();
        };
        edit([](QTextEdit *entry) {
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(entry, QStringLiteral("y=x^2-4"));
            QTest::keyClick(entry, Qt::Key_Return);
            QTest::keyClicks(entry, QStringLiteral("y=x/2"));
            QTest::keyClick(entry, Qt::Key_Return);
            QTest::keyClicks(entry, QStringLiteral("y=3-x"));
        });
        QCOMPARE(page->functions.size(), 3);
        w->pointModeAct->trigger();
        for (const QPointF &p : {QPointF(1, -3), QPointF(4, 2), QPointF(6, -3)}) {
            const QPoint at = pixelOf(w.get(), page, p.x(), p.y());
            QTest::mouseMove(w->collection, at + QPoint(2, 0));
            QTest::mouseMove(w->collection, at);
            QTest::mouseClick(w->collection, Qt::LeftButton, {}, at);
        }
        // Each point as the line it is on and its x, each line's colour.
        auto points = [](UvoGraphWidget *on) {
            QStringList named;
            for (int i = 0; i < on->markedPoints->count(); ++i) {
                const UvoMarkedPoint *p = on->markedPoints->point(i);
                named << on->functions.value(p->functionIndex).options.equationText + QLatin1Char('@')
                             + QString::number(qRound(p->xText.toDouble()));
            }
            return named;
        };
        auto functionTexts = [](const UvoGraphWidget &on) {
            QStringList texts;
            for (const UvoFunction5 &f : on.functions)
                texts << f.options.equationText;
            return texts;
        };
        auto colours = [](UvoGraphWidget *on) {
            QHash<QString, QColor> of;
            for (const UvoFunction5 &f : on->functions)
                of.insert(f.options.equationText, f.options.pen.color());
            return of;
        };
        QCOMPARE(points(page), QStringList({"y=x^2-4@1", "y=x/2@4", "y=3-x@6"}));
        const QHash<QString, QColor> before = colours(page);

        edit([](QTextEdit *entry) {
            QTest::keyClick(entry, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(entry, Qt::Key_Backspace);
            QTest::keyClick(entry, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_Return);
            QTest::keyClicks(entry, QStringLiteral("y=5"));
        });
        QCOMPARE(functionTexts(*page), QStringList({"y=x/2", "y=3-x", "y=5"}));
        QCOMPARE(points(page), QStringList({"y=x/2@4", "y=3-x@6"}));
        QHash<QString, QColor> now = colours(page);
        QCOMPARE(now.value("y=x/2"), before.value("y=x/2"));
        QCOMPARE(now.value("y=3-x"), before.value("y=3-x"));
        QVERIFY(now.value("y=5") != now.value("y=x/2") && now.value("y=5") != now.value("y=3-x"));

        edit([](QTextEdit *entry) {
            QTest::keyClick(entry, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(entry, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_Backspace);
            QTest::keyClick(entry, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_Return);
        });
        QCOMPARE(functionTexts(*page), QStringList({"y=5", "y=x/2", "y=3-x"}));
        QCOMPARE(points(page), QStringList({"y=x/2@4", "y=3-x@6"}));
        QCOMPARE(colours(page), now);

        // Undo takes both edits back, the deleted line with its point.
        w->editUndo();
        w->editUndo();
        QCOMPARE(points(page), QStringList({"y=x^2-4@1", "y=x/2@4", "y=3-x@6"}));
        QCOMPARE(colours(page), before);
        w->editRedo();
        w->editRedo();
        QCOMPARE(points(page), QStringList({"y=x/2@4", "y=3-x@6"}));

        QVERIFY(w->saveDocument(path));
        auto again = window();
        QVERIFY(again->openFile(path));
        UvoGraphWidget *read = again->currentPage();
        QCOMPARE(functionTexts(*read), QStringList({"y=5", "y=x/2", "y=3-x"}));
        QCOMPARE(colours(read), now);
        QVERIFY(showWindow(again.get()));
        again->collection->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(points(read), QStringList({"y=x/2@4", "y=3-x@6"}));
    }

    void polesInAWideViewAreDrawnToTheEdges()
    {
        // Quick Entry with x Max 400: the branches of 1/x, 1/(x-100) and
        // 1/(x-50)^2 run up (or down) to the edge of the plot on each side
        // of their poles.
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        typeWithAxisMaxima(w.get(), QStringLiteral("y=1/x\ny=1/(x-100)\ny=1/(x-50)^2"), QStringLiteral("400"));
        QCOMPARE(page->functions.size(), 3);
        // The page is laid out for the new axes as it is painted.
        const QImage image = w->collection->grab().toImage();
        const UvoAxisView xv = page->plane.xAxisView(), yv = page->plane.yAxisView();
        QVERIFY(xv.minimum <= -400 && xv.maximum >= 400);
        // Coloured ink (not the black and grey of axes and grid) in the
        // three rows inside the plot's edge, within four pixels of the pole.
        auto inkAtEdge = [&](double pole, bool top) {
            const QPoint at = pixelOf(w.get(), page, pole, top ? yv.maximum : yv.minimum);
            return colouredPixels(image, QRect(at.x() - 4, top ? at.y() + 1 : at.y() - 3, 9, 3));
        };
        QVERIFY2(inkAtEdge(0, true) > 0 && inkAtEdge(0, false) > 0, "1/x stops short of the edges");
        QVERIFY2(inkAtEdge(100, true) > 0 && inkAtEdge(100, false) > 0, "1/(x-100) stops short of the edges");
        QVERIFY2(inkAtEdge(50, true) > 0, "1/(x-50)^2 stops short of the top");
    }

    void aRestrictionOnYHoldsY_data()
    {
        addUnitRows();
    }
    void aRestrictionOnYHoldsY()
    {
        // Quick Entry with x and y Max 3: x^2+y^2<4;y>0 shades the upper
        // half-disc, and x^2+y^2=4;y>0 draws the upper semicircle (they
        // took y>0 as x>0: the right half). y=x;t<3 names its restriction,
        // for a line y = f(x) has no t, and draws nothing (it drew y = x
        // for x < 3).
        QFETCH(int, system);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        setAngleSystem(page, system);
        QVERIFY(showWindow(w.get()));
        typeWithAxisMaxima(w.get(), QStringLiteral("x^2+y^2<4;y>0"), QStringLiteral("3"), QStringLiteral("3"));
        QCOMPARE(page->functions.size(), 1);
        QImage image = w->collection->grab().toImage();
        auto white = [&](double x, double y) { return image.pixelColor(pixelOf(w.get(), page, x, y)) == QColor(Qt::white); };
        // Shaded where it holds or, as the page does unless the teacher chose
        // otherwise, where it fails: the upper half-disc one way, all the
        // rest the other.
        // (Points off the grid's lines.)
        const bool upper = white(-0.85, 1.15);
        for (const QPointF p : {QPointF(0.85, 1.15), QPointF(-0.35, 1.65), QPointF(1.15, 0.35)})
            QCOMPARE(white(p.x(), p.y()), upper);
        for (const QPointF p : {QPointF(0.85, -1.15), QPointF(-0.85, -1.15), QPointF(-0.35, -1.65), QPointF(2.65, 2.35)})
            QCOMPARE(white(p.x(), p.y()), !upper);

        typeFunctions(w.get(), QStringLiteral("x^2+y^2=4;y>0"));
        QCOMPARE(page->functions.first().options.equationText, QStringLiteral("x^2+y^2=4;y>0"));
        image = w->collection->grab().toImage();
        auto inkNear = [&](double x, double y) {
            const QPoint at = pixelOf(w.get(), page, x, y);
            return colouredPixels(image, QRect(at.x() - 2, at.y() - 2, 5, 5));
        };
        QVERIFY(inkNear(0, 2) > 0 && inkNear(-1.6, 1.2) > 0 && inkNear(1.6, 1.2) > 0);
        QCOMPARE(inkNear(0, -2) + inkNear(-1.6, -1.2) + inkNear(1.6, -1.2), 0);

        const QImage empty = [&] {
            typeFunctions(w.get(), QString());
            return w->collection->grab().toImage();
        }();
        typeFunctions(w.get(), QStringLiteral("y=x;t<3"));
        QCOMPARE(w->statusBar()->currentMessage(),
                 QStringLiteral("Line 1 cannot be read: the restriction \"t<3\" is on t, a variable this line does "
                                "not have."));
        QCOMPARE(w->collection->grab().toImage(), empty);
    }

    void aJumpGetsItsMarksAndAPoleInATallViewItsSpike()
    {
        // Quick Entry with x Max 5 and y Max 2: (abs(x-1))/(x-1) jumps at 1
        // from -1 to 1; it has no value there, so both ends are open
        // circles, and no dashed asymptote stands above or below them. Then
        // with x Max and y Max 10000, 1/(x-3000)^2 rises to the top edge on
        // both sides of its pole, where its asymptote is listed.
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        typeWithAxisMaxima(w.get(), QStringLiteral("y=(abs(x-1))/(x-1)"), QStringLiteral("5"), QStringLiteral("2"));
        QCOMPARE(page->functions.size(), 1);
        QImage image = w->collection->grab().toImage();
        for (const UvoPointOfInterest &p : page->functions[0].pointsOfInterest)
            QVERIFY(p.type != UvoPoiType::VerticalAsymptote);
        for (const double y : {-1.0, 1.0}) {
            const QPoint end = pixelOf(w.get(), page, 1, y);
            QVERIFY2(colouredPixels(image, QRect(end - QPoint(7, 7), QSize(15, 15))) > 8, "no mark at a jump's end");
            QVERIFY2(colouredPixels(image, QRect(end, QSize(1, 1))) == 0, "a jump's end is filled");
        }
        const UvoAxisView yv = page->plane.yAxisView();
        const QPoint top = pixelOf(w.get(), page, 1, yv.maximum), high = pixelOf(w.get(), page, 1, 1);
        QVERIFY2(colouredPixels(image, QRect(top.x() - 1, top.y() + 2, 3, high.y() - top.y() - 12)) == 0,
                 "a dashed line above the jump");

        // On a new page, whose Quick Entry starts empty.
        w = window();
        page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        typeWithAxisMaxima(w.get(), QStringLiteral("y=1/(x-3000)^2"), QStringLiteral("10000"), QStringLiteral("10000"));
        QCOMPARE(page->functions.size(), 1);
        image = w->collection->grab().toImage();
        const UvoAxisView tall = page->plane.yAxisView();
        QVERIFY(tall.maximum >= 10000);
        // The spike lies within a pixel of its pole, over the dashed line:
        // every row from the top edge down has ink there, where the dashes
        // alone leave gaps.
        const QPoint pole = pixelOf(w.get(), page, 3000, tall.maximum);
        for (int row = pole.y() + 1; row <= pole.y() + 40; ++row)
            QVERIFY2(colouredPixels(image, QRect(pole.x() - 2, row, 5, 1)) > 0,
                     qPrintable(QStringLiteral("no spike %1 pixels below the top").arg(row - pole.y())));
        bool listed = false;
        for (const UvoPointOfInterest &p : page->functions[0].pointsOfInterest)
            listed = listed || (p.type == UvoPoiType::VerticalAsymptote && std::fabs(p.px - 3000) < 1e-6);
        QVERIFY(listed);
    }

    void aLineDrawsWhatItsTextSays_data()
    {
        addUnitRows();
    }
    void aLineDrawsWhatItsTextSays()
    {
        // Quick Entry with x and y Max 5, typed key by key: x^2+y^2=4;x>0 is
        // the right semicircle with no line up from (2, 0) to the top (drawn
        // on views where a sample falls a few doubles past (2, 0); the
        // window's view, widened for the axis arrows, has none);
        // y=t;x=2t is the line y = x/2 (it drew y = 2x); y=3-+x is the line
        // 3 - x and no line that cannot be read (it was not drawn).
        QFETCH(int, system);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        setAngleSystem(page, system);
        QVERIFY(showWindow(w.get()));
        typeWithAxisMaxima(w.get(), QStringLiteral("x^2+y^2=4;x>0"), QStringLiteral("5"), QStringLiteral("5"));
        QCOMPARE(page->functions.size(), 1);
        QImage image = w->collection->grab().toImage();
        auto inkNear = [&](double x, double y) {
            const QPoint at = pixelOf(w.get(), page, x, y);
            return colouredPixels(image, QRect(at.x() - 2, at.y() - 2, 5, 5));
        };
        QVERIFY(inkNear(2, 0) > 0 && inkNear(1.2, 1.6) > 0 && inkNear(1.2, -1.6) > 0);
        const QPoint top = pixelOf(w.get(), page, 2, 4.9), above = pixelOf(w.get(), page, 2, 0.6);
        QCOMPARE(colouredPixels(image, QRect(QPoint(top.x() - 2, top.y()), QPoint(above.x() + 2, above.y()))), 0);

        typeFunctions(w.get(), QStringLiteral("y=t;x=2t"));
        image = w->collection->grab().toImage();
        QVERIFY(inkNear(4, 2) > 0 && inkNear(2, 1) > 0);
        QCOMPARE(inkNear(2, 4) + inkNear(1, 2), 0);

        typeFunctions(w.get(), QStringLiteral("y=3-+x"));
        image = w->collection->grab().toImage();
        QVERIFY(inkNear(1, 2) > 0 && inkNear(-1, 4) > 0 && inkNear(4, -1) > 0);
        QCOMPARE(inkNear(1, 4), 0);
        QVERIFY(!w->statusBar()->currentMessage().contains(QStringLiteral("cannot be read")));
    }

    void slidersOfARestrictionStayWhileTheLineHasNoValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("letters"); // the sliders, a then b
        QTest::addColumn<double>("emptyA");   // values that leave the line none
        QTest::addColumn<double>("emptyB");
        QTest::newRow("logarithm between a and b") << "y=ln(x);a<x<b" << "ab" << -5.0 << -1.0;
        QTest::newRow("half circle right of a") << "y=sqrt(4-x^2);x>a" << "a" << 5.0 << 0.0;
    }
    void slidersOfARestrictionStayWhileTheLineHasNoValue()
    {
        // y=ln(x);a<x<b with a = -5 and b = -1 was named as having no value
        // for any x and both sliders vanished, so the teacher could not move
        // them back; so did the slider of y=sqrt(4-x^2);x>a at a = 5. Typed
        // in Quick Entry, then moved by typing and by seeded drags through
        // values that leave the line none and back: the sliders stay in the
        // panel, nothing names the line, nothing is drawn while it has no
        // value, and wherever it has one its curve is drawn.
        QFETCH(QString, text);
        QFETCH(QString, letters);
        QFETCH(double, emptyA);
        QFETCH(double, emptyB);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        typeFunctions(w.get(), text);
        QCOMPARE(page->functions.size(), 1);
        const bool withB = letters.contains(u'b');
        UvoConstantWidget *rows[2] = {w->constantsController->row(0), w->constantsController->row(1)};
        auto type = [&](int row, double v) {
            rows[row]->valueEdit()->setText(formatNumber(v));
            emit rows[row]->valueEdit()->editingFinished();
            QCoreApplication::processEvents();
        };
        auto drag = [&](int row, int steps) {
            QSlider *slider = rows[row]->slider();
            emit slider->sliderPressed();
            emit slider->sliderMoved(steps);
            emit slider->sliderReleased();
            QCoreApplication::processEvents();
        };
        type(0, 1);
        if (withB)
            type(1, 5);
        const double *a = &page->constants->constant(0)->value, *b = &page->constants->constant(1)->value;
        // The stretch of x where the line has values, within the view.
        auto stretch = [&]() -> std::pair<double, double> {
            if (withB)
                return {std::max(*a, 0.0), std::min(*b, 10.0)};
            return {std::max(*a, -2.0), 2.0};
        };
        auto curve = [&](double x) { return withB ? std::log(x) : std::sqrt(4 - x * x); };
        const QColor pen = page->functions[0].options.pen.color();
        int emptySteps = 0, drawnSteps = 0;
        auto check = [&](const QString &step) {
            QVERIFY2(w->constantsToolBar->isVisible() && rows[0]->isVisible() && rows[1]->isVisible() == withB,
                     qPrintable(step));
            QVERIFY2(!w->statusBar()->currentMessage().contains(QStringLiteral("cannot be read")), qPrintable(step));
            w->collection->repaint();
            const QImage image = w->collection->grab().toImage();
            const auto [low, high] = stretch();
            if (high - low <= 0.05) {
                QVERIFY2(pixelsNearAnywhere(image, pen) == 0, qPrintable(step + QStringLiteral(": drawn without a value")));
                ++emptySteps;
                return;
            }
            ++drawnSteps;
            for (const double x : {low + (high - low) / 4, (low + high) / 2, high - (high - low) / 4}) {
                const double y = curve(x);
                if (std::abs(y) > 9)
                    continue;
                QVERIFY2(pixelsNear(image, pixelOf(w.get(), page, x, y), 2, pen) > 0,
                         qPrintable(step + QStringLiteral(": nothing at x = %1").arg(x)));
            }
        };
        check(QStringLiteral("a = 1"));
        type(0, emptyA);
        if (withB)
            type(1, emptyB);
        check(QStringLiteral("without values"));
        if (QTest::currentTestFailed())
            return;
        // Half steps off the integers: a = 2 would leave the half circle
        // the one point (2, 0), shut out by x > 2 and marked as an open end.
        type(0, withB ? 0.5 : -1.5);
        if (withB)
            type(1, 4);
        check(QStringLiteral("moved back"));
        std::mt19937 rng(4242);
        for (int i = 0; i < 16; ++i) {
            // A drag of whole steps to a random place from -6 to 8 and a bit.
            const int row = withB ? int(rng() % 2) : 0;
            const double now = row == 0 ? *a : *b;
            drag(row, int(rng() % 15) - 6 - int(std::floor(now)));
            check(QStringLiteral("step %1: a = %2, b = %3").arg(i).arg(*a).arg(*b));
            if (QTest::currentTestFailed())
                return;
        }
        // The walk went through both.
        QVERIFY2(emptySteps > 2 && drawnSteps > 2, qPrintable(QStringLiteral("%1 %2").arg(emptySteps).arg(drawnSteps)));
    }

    void aLineWithoutAValueDrawsOncePannedOntoItsValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("c"); // the centre of its values
        QTest::addColumn<double>("r"); // their half width
        QTest::newRow("half circle at 1001.5") << "y=sqrt(0.25-(x-1001.5)^2)" << 1001.5 << 0.5;
        QTest::newRow("circle at 3003.5") << "(x-3003.5)^2+y^2=1" << 3003.5 << 1.0;
    }
    void aLineWithoutAValueDrawsOncePannedOntoItsValues()
    {
        // Typed on the default view such a line is named as having no value
        // for any x. The teacher zooms out with Page Up, pans with the
        // arrows towards its values and zooms in with Page Down: the line
        // was still undrawn, though typed in that view it draws. Now its
        // arc is drawn, and Quick Entry no longer names it.
        QFETCH(QString, text);
        QFETCH(double, c);
        QFETCH(double, r);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        typeFunctions(w.get(), text);
        const QString named = QStringLiteral("Line 1 cannot be read: it has no value for any x.");
        QCOMPARE(w->statusBar()->currentMessage(), named);
        const QColor pen = page->functions[0].options.pen.color();
        QCOMPARE(pixelsNearAnywhere(w->collection->grab().toImage(), pen), 0);
        const UvoOptionPlane5 &o = page->options.planeOptions;
        auto key = [&](Qt::Key k) {
            QTest::keyClick(w->collection, k);
            QCoreApplication::processEvents();
        };
        // Out far enough to reach the values in a few presses, then in
        // again, the centre kept within an arrow's step of them.
        const int zooms = 15;
        for (int i = 0; i < zooms; ++i)
            key(Qt::Key_PageUp);
        for (int i = 0; i <= zooms; ++i) {
            for (;;) {
                const double low = o.x.Min.toDouble(), high = o.x.Max.toDouble(), step = (high - low) / 8;
                const double off = c - (low + high) / 2;
                if (std::abs(off) <= step / 2)
                    break;
                key(off > 0 ? Qt::Key_Right : Qt::Key_Left);
            }
            if (i < zooms)
                key(Qt::Key_PageDown);
        }
        QVERIFY2(o.x.Min.toDouble() < c - r && o.x.Max.toDouble() > c + r, qPrintable(o.x.Min + " " + o.x.Max));
        w->collection->repaint();
        const QImage image = w->collection->grab().toImage();
        for (const double x : {c - r / 2, c, c + r / 2})
            QVERIFY2(pixelsNear(image, pixelOf(w.get(), page, x, std::sqrt(r * r - (x - c) * (x - c))), 2, pen) > 0,
                     qPrintable(QStringLiteral("nothing at x = %1").arg(x)));
        QCOMPARE(w->statusBar()->currentMessage(), QString());
        QString beside = QStringLiteral("unread");
        onNextDialog([&](QDialog *dialog) {
            auto *tree = qobject_cast<UvoTreeProperties *>(dialog);
            QVERIFY(tree && tree->current());
            auto *problems = tree->current()->findChild<QLabel *>(QStringLiteral("functionProblems"));
            QVERIFY(problems);
            beside = problems->text();
        });
        w->editGraphic();
        QCoreApplication::processEvents();
        QCOMPARE(beside, QString());
        w->collection->repaint();
        QVERIFY(pixelsNearAnywhere(w->collection->grab().toImage(), pen) > 0);
    }

    void aQuickEntryMaximumOfTwoPiKeepsATableOnMultiplesOfPi_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("xMax");
        QTest::addColumn<QString>("xMin");
        QTest::addColumn<QString>("last");
        for (const char *locale : {"en", "sv"}) {
            QTest::addRow("2pi %s", locale) << locale << "2pi" << "-2pi" << "2pi";
            QTest::addRow("3pi/2 %s", locale) << locale << "3pi/2" << "-3pi/2" << "3pi/2";
            // The forms the value texts read as exact mirror exactly too.
            QTest::addRow("2 pi %s", locale) << locale << "2 pi" << "-2pi" << "2pi";
            QTest::addRow("+2pi %s", locale) << locale << "+2pi" << "-2pi" << "2pi";
            QTest::addRow("2*pi %s", locale) << locale << "2*pi" << "-2pi" << "2pi";
            QTest::addRow("PI %s", locale) << locale << "PI" << "-pi" << "pi";
        }
    }
    void aQuickEntryMaximumOfTwoPiKeepsATableOnMultiplesOfPi()
    {
        // Radians, y=1/(cos(x)) on the page from -10 to 10: the teacher
        // types x Max 2pi in Quick Entry and puts a table on the curve with
        // one click. The minimum is written -2pi (it was -6.283185), so the
        // table stays on the multiples of pi: 0 and 2pi are listed, and the
        // poles (in steps of pi/2 from 3pi/2) read "Undefined" (they read
        // 50980585.871827 and the like).
        QFETCH(QString, locale);
        QFETCH(QString, xMax);
        QFETCH(QString, xMin);
        QFETCH(QString, last);
        setLocale(locale);
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        setAngleSystem(page, UvoRadians);
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=1/(cos(x))")));
        typeQuickEntryXMax(w.get(), xMax);
        QCoreApplication::processEvents();
        QCOMPARE(page->options.planeOptions.x.Max, xMax);
        QCOMPARE(page->options.planeOptions.x.Min, xMin);
        w->collection->repaint();
        QCoreApplication::processEvents();
        placeTableAt(w.get(), pixelOf(w.get(), page, 0.5, 1 / std::cos(0.5)));
        QCOMPARE(page->tables->count(), 1);
        const UvoTableOfValues *table = page->tables->table(0);
        QVERIFY(table->automatic);
        QCOMPARE(table->firstColumn.first(), xMin);
        QVERIFY(table->firstColumn.contains(QStringLiteral("0")));
        QCOMPARE(table->firstColumn.last(), last);
        if (xMax == "3pi/2")
            QCOMPARE(table->secondColumn.count(QStringLiteral("Undefined")), 4);
        for (int row = 0; row < table->firstColumn.size(); ++row) {
            const QString x = table->firstColumn.at(row);
            QVERIFY2(x == "0" || x.contains("pi"), qPrintable(x));
            // An odd multiple of pi/2 is a pole.
            const double halves = valueTextToDouble(x) / (M_PI / 2);
            const bool pole = std::abs(halves - std::round(halves)) < 1e-9 && std::lround(halves) % 2 != 0;
            const QString cell = table->secondColumn.at(row);
            if (pole)
                QCOMPARE(cell, QStringLiteral("Undefined"));
            else
                QCOMPARE(cell, formatNumber(1 / std::cos(valueTextToDouble(x)), 6));
        }
        QLocale::setDefault(QLocale::c());
    }

    void nothingThatIsNotANumberIsSaved_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<QString>("locale");
        for (int seed = 1; seed <= 4; ++seed)
            for (const char *locale : {"en", "sv"})
                QTest::addRow("seed %d %s", seed, locale) << seed << QString::fromLatin1(locale);
    }
    void nothingThatIsNotANumberIsSaved()
    {
        // Pages whose stored minor steps and minima do not read go through
        // what a teacher does: a free marked point moved by the arrow keys,
        // Quick Entry with x Max 12 and OK, the window moved down by a key.
        // The saved file holds no "nan" or "inf" (the point's x text and
        // the axis minimum were written "nan"), and every text reads back
        // as a number or as it was stored.
        QFETCH(int, seed);
        QFETCH(QString, locale);
        setLocale(locale);
        std::mt19937 random(seed);
        const QStringList steps = {"2 pi", "3 / 4", "sqrt(2)", "", "e^2", "1e3", "ln(2)", "-", "1/0"};
        const QStringList minima = {"-2 pi", "", QString::fromUtf8("\u221210"), "sqrt(2)", "-", "ln(2)", "e^2"};
        auto pick = [&random](const QStringList &from) { return from.at(int(random() % from.size())); };
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("unreadable%1%2.uvog").arg(seed).arg(locale));
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        UvoOptionPlane5 &o = page->options.planeOptions;
        o.x.AutoMinor = o.y.AutoMinor = false;
        o.x.Minor = pick(steps);
        o.y.Minor = pick(steps);
        o.x.Min = pick(minima);
        o.y.Min = pick(minima);
        const QStringList stored = {o.x.Minor, o.y.Minor, o.x.Min, o.y.Min};
        page->setOptions(&page->options);
        auto *m = new UvoMarkedPoint(page->options.markedPointOptions);
        m->xText = QStringLiteral("2");
        m->yText = QStringLiteral("2");
        page->addMarkedPoint(m);
        page->SetAllChange(true);
        QVERIFY(showWindow(w.get()));
        w->collection->repaint();
        QCoreApplication::processEvents();
        const QPoint at = pixelOf(w.get(), page, 2, 2);
        QTest::mouseMove(w->collection, at + QPoint(2, 0));
        QTest::mouseMove(w->collection, at);
        QTest::mouseClick(w->collection, Qt::LeftButton, {}, at);
        QCOMPARE(page->selectedMarkedPoint, 0);
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Left})
            QTest::keyClick(w->collection, key);
        typeQuickEntryXMax(w.get(), QStringLiteral("12"));
        QCoreApplication::processEvents();
        QCOMPARE(o.x.Max, QStringLiteral("12"));
        auto savedWithoutFailedNumbers = [&w, &path] {
            QFile file(path);
            return w->saveDocument(path) && file.open(QIODevice::ReadOnly) && failedNumberTexts(file.readAll()).isEmpty();
        };
        QVERIFY(savedWithoutFailedNumbers());
        w->collection->repaint();
        const QPoint empty = pixelOf(w.get(), page, 7, -7);
        QTest::mouseMove(w->collection, empty);
        QTest::mouseClick(w->collection, Qt::LeftButton, {}, empty);
        QTest::keyClick(w->collection, Qt::Key_Down);
        QVERIFY(savedWithoutFailedNumbers());

        auto again = window();
        QVERIFY(again->openFile(path));
        const UvoGraphWidget *read = again->currentPage();
        const UvoOptionPlane5 &back = read->options.planeOptions;
        QCOMPARE(read->markedPoints->count(), 1);
        const UvoMarkedPoint *point = read->markedPoints->point(0);
        for (const QString &text : {back.x.Min, back.x.Max, back.x.Minor, back.x.Major, back.y.Min, back.y.Max,
                                    back.y.Minor, back.y.Major, point->xText, point->yText}) {
            bool number = false;
            const double v = QLocale().toDouble(text, &number);
            QVERIFY2(stored.contains(text) || std::isfinite(valueTextToDouble(text)) || (number && std::isfinite(v)),
                     qPrintable(QStringLiteral("\"%1\" (stored %2)").arg(text, stored.join(" | "))));
        }
        QVERIFY2(valueTextToDouble(point->xText) < 2 && valueTextToDouble(point->yText) > 2,
                 qPrintable(point->xText + " " + point->yText));
        QLocale::setDefault(QLocale::c());
    }

    void aSecantWhoseStepDoesNotReadMovesWithoutUndefined_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("step");
        for (const char *locale : {"en", "sv"})
            for (const char *step : {"sqrt(2)", "1e3"})
                QTest::addRow("%s %s", step, locale) << locale << step;
    }
    void aSecantWhoseStepDoesNotReadMovesWithoutUndefined()
    {
        // A lesson saved with a secant of y = x^2 at x = 1 whose step does
        // not read shows the secant's touch point only. The teacher clicks
        // it and presses Right (which moves a secant's second point), then
        // Shift+Right (its touch point): the step is kept as it was (Right
        // wrote "Undefined" into it), the place moves by the key's step,
        // and the saved lesson reads back so.
        QFETCH(QString, locale);
        QFETCH(QString, step);
        setLocale(locale);
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("secant.uvog"));
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=x^2")));
        auto *secant = new UvoTangentLine(page->options.derivativeOptions);
        secant->functionIndex = 0;
        secant->style = 1;
        secant->xText = QStringLiteral("1");
        secant->stepText = step;
        QVERIFY(page->addTangent(secant) >= 0);
        page->SetAllChange(true);
        w->collection->repaint();
        QCoreApplication::processEvents();
        QVERIFY(secant->pointOnlyShown);

        const QPoint at = pixelOf(w.get(), page, 1, 1);
        QTest::mouseMove(w->collection, at + QPoint(2, 0));
        QTest::mouseMove(w->collection, at);
        QTest::mouseClick(w->collection, Qt::LeftButton, {}, at);
        QCOMPARE(page->selectedTangent, 0);
        QTest::keyClick(w->collection, Qt::Key_Right);
        QCOMPARE(secant->stepText, step);
        QCOMPARE(secant->xText, QStringLiteral("1"));
        QTest::keyClick(w->collection, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(secant->stepText, step);
        const double x = valueTextToDouble(secant->xText);
        QVERIFY2(x > 1 && x < 2, qPrintable(secant->xText));
        w->collection->repaint();
        QCoreApplication::processEvents();
        QVERIFY(secant->pointOnlyShown);
        QVERIFY(qAbs(secant->touchPoint.y - x * x) < 1e-9);

        QVERIFY(w->saveDocument(path));
        auto again = window();
        QVERIFY(again->openFile(path));
        const UvoTangentLine *read = again->currentPage()->tangents->line(0);
        QVERIFY(read);
        QCOMPARE(read->xText, secant->xText);
        QCOMPARE(read->stepText, step);
    }

    void parametricCurveIsDrawnToTheEndsOfItsDomain()
    {
        // Quick Entry with x Max and y Max 1.2: x = cos t, y = sqrt(sin t)
        // exists from t = 0 to 180 degrees, where it stands upright on the
        // x axis at x = 1 and x = -1. Both feet reach the axis.
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        typeWithAxisMaxima(w.get(), QStringLiteral("x=cos(t);y=sqrt(sin(t));[-30,200]"), QStringLiteral("1.2"),
                           QStringLiteral("1.2"));
        QCOMPARE(page->functions.size(), 1);
        const QImage image = w->collection->grab().toImage();
        const UvoAxisView xv = page->plane.xAxisView();
        QVERIFY(xv.minimum <= -1.1 && xv.maximum >= 1.1 && xv.maximum < 2);
        // Coloured ink in the two pixel rows just above the axis, within two
        // pixels of each foot.
        auto inkAtFoot = [&](double x) {
            const QPoint at = pixelOf(w.get(), page, x, 0);
            return colouredPixels(image, QRect(at.x() - 2, at.y() - 2, 5, 2));
        };
        QVERIFY2(inkAtFoot(1) > 0, "the curve stops short of (1, 0)");
        QVERIFY2(inkAtFoot(-1) > 0, "the curve stops short of (-1, 0)");
    }

    void inSwedishThePageTakesTheNumbersItWrites_data() { addUnitRows(); }
    void inSwedishThePageTakesTheNumbersItWrites()
    {
        // With the language Swedish the program writes -10 with the minus
        // sign U+2212 and a decimal comma. The teacher zooms in with
        // PageDown and opens the Scales page: it takes its own limits and
        // is left with OK (it refused its x Minimum). A tangent clicked at
        // the x intercept -3 reads its slope there (it read "Undefined").
        QFETCH(int, system);
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        setAngleSystem(page, system);
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=(x+2)^2-1")));
        w->collection->setFocus();
        QTest::keyClick(w->collection, Qt::Key_PageDown);
        const UvoAxisOptions zoomed = page->options.planeOptions.x;
        QVERIFY2(zoomed.Min.startsWith(QChar(0x2212)), qPrintable(zoomed.Min));

        QString refused = QStringLiteral("not opened");
        onNextDialog([&refused](QDialog *dialog) {
            auto *tree = dialog->findChild<QListWidget *>(QStringLiteral("tree"));
            QVERIFY(tree);
            for (int row = 0; row < tree->count(); ++row)
                if (tree->item(row)->text() == QLatin1String("Scales"))
                    tree->setCurrentRow(row);
            refused.clear();
            // Pressing OK leaves a dialog that refuses a limit open with its
            // message: note it and leave it.
            QTimer::singleShot(0, [&refused, dialog = QPointer<QDialog>(dialog)] {
                if (!dialog || !dialog->isVisible())
                    return;
                auto *box = dialog->findChild<QMessageBox *>(QStringLiteral("valueTextMessage"));
                refused = box ? box->text() : QStringLiteral("left open");
                if (box)
                    box->close();
                dialog->reject();
            });
        });
        w->editGraphic();
        QCOMPARE(refused, QString());
        QCOMPARE(page->options.planeOptions.x.Min, zoomed.Min);
        QCOMPARE(page->options.planeOptions.x.Max, zoomed.Max);

        w->collection->repaint();
        QCoreApplication::processEvents();
        // The x intercept at -3, where the slope is -2.
        UvoTangentLine *tangent = clickTangentAt(w.get(), page, pixelOf(w.get(), page, -3, 0));
        QVERIFY(tangent);
        QVERIFY2(tangent->xText.startsWith(QChar(0x2212)), qPrintable(tangent->xText));
        QVERIFY(qAbs(tangent->touchPoint.x + 3) < 1e-6);
        QVERIFY(tangent->lineShown);
        const QString derivative = page->tangents->derivativeText(0, page->constants);
        QVERIFY2(!derivative.contains(QStringLiteral("Undefined")), qPrintable(derivative));
        QVERIFY(qAbs(tangent->slope + 2) < 1e-6);
    }

    void storedValueTextsReadAsWritten_data() { addUnitRows(); }
    void storedValueTextsReadAsWritten()
    {
        // A lesson saved with the forms a value text takes opens reading them
        // as written: the integral of y = x from 0 to "2 pi" is 19.739209
        // (it read "Undefined"), the tangent at "+pi" has slope 2pi (+pi
        // read 0), the table from "PI" in steps of "PI/2" lists every row
        // (the second read "Undefined"), and a marked point at x "1e3"
        // stands at 1000 (it stood at 35.34, 13 times e).
        QFETCH(int, system);
        ScriptedPrompts prompts;
        const QString path = home.filePath(QStringLiteral("forms.uvog"));
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        setAngleSystem(page, system);
        QVERIFY(showFunctionOfA(w.get(), QStringLiteral("y=x")));
        page->functions.append(page->functions.front());
        page->functions.back().options.equationText = QStringLiteral("y=x^2");
        page->SetAllChange(true);
        auto *integral = new UvoIntegralFunction(page->options.integralOptions);
        integral->functionIndex = 0;
        integral->fromText = QStringLiteral("0");
        integral->toText = QStringLiteral("2 pi");
        QVERIFY(page->addIntegral(integral) >= 0);
        auto *tangent = new UvoTangentLine(page->options.derivativeOptions);
        tangent->functionIndex = 1;
        tangent->xText = QStringLiteral("+pi");
        tangent->stepText = QStringLiteral("1");
        QVERIFY(page->addTangent(tangent) >= 0);
        auto *table = new UvoTableOfValues(page->options.tableOptions);
        table->functionIndex = 0;
        table->automatic = false;
        table->start = QStringLiteral("PI");
        table->increment = QStringLiteral("PI/2");
        table->count = 3;
        QVERIFY(page->addTable(table) >= 0);
        auto *point = new UvoMarkedPoint(page->options.markedPointOptions);
        point->functionIndex = -1;
        point->xText = QStringLiteral("1e3");
        point->yText = QStringLiteral("2");
        QVERIFY(page->addMarkedPoint(point) >= 0);
        QVERIFY(w->saveDocument(path));

        auto again = window();
        QVERIFY(again->openFile(path));
        UvoGraphWidget *opened = again->currentPage();
        QVERIFY(showWindow(again.get()));
        again->collection->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(opened->integrals->integralValueText(0, opened->constants), QStringLiteral("19.739209"));
        QCOMPARE(opened->tangents->line(0)->xText, QStringLiteral("+pi"));
        QVERIFY(qAbs(opened->tangents->line(0)->slope - 2 * M_PI) < 1e-5);
        const UvoTableOfValues *t = opened->tables->table(0);
        // The first input as it is read: "PI" is pi.
        QCOMPARE(t->firstColumn, QStringList({"pi", "3pi/2", "2pi"}));
        QCOMPARE(t->secondColumn, QStringList({"3.141593", "4.712389", "6.283185"}));
        const UvoMarkedPoint *p = opened->markedPoints->point(0);
        QVERIFY(p->valid);
        QCOMPARE(p->point, UvoPoint(1000, 2));
    }
};

UVO_TEST_MAIN(TestTeacher)
#include "tst_teacher.moc"
