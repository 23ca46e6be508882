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
#include "scriptedprompts.h"
#include "properties/widgets/uvopropertiespage.h"
#include "properties/widgets/uvotreeproperties.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <functional>
#include <memory>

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
        QTimer::singleShot(0, [] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions())
                if (action->text() == QStringLiteral("Add Annotation"))
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::mousePress(w->collection, Qt::RightButton, {}, at);
        QTest::mouseRelease(w->collection, Qt::RightButton, {}, at);
        if (page->annotations->count() != before + 1)
            return nullptr;
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w->collection, &leave);
        return page->annotations->at(before);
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
        onNextDialog([](QDialog *dialog) {
            auto *tree = qobject_cast<UvoTreeProperties *>(dialog);
            QVERIFY(tree && tree->current());
            auto *entry = tree->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"));
            QVERIFY(entry);
            entry->setPlainText(QStringLiteral("y=x^2"));
        });
        w->editGraphic();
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
            onNextDialog([text](QDialog *dialog) {
                auto *tree = qobject_cast<UvoTreeProperties *>(dialog);
                QVERIFY(tree && tree->current());
                auto *entry = tree->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"));
                QVERIFY(entry);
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

        onNextDialog([](QDialog *dialog) {
            auto *tree = qobject_cast<UvoTreeProperties *>(dialog);
            QVERIFY(tree && tree->current());
            auto *entry = tree->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"));
            QVERIFY(entry);
            entry->setPlainText(QStringLiteral("y=x^3-4x"));
        });
        w->editGraphic();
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
    void polesInAWideViewAreDrawnToTheEdges()
    {
        // Quick Entry with x Max 400: the branches of 1/x, 1/(x-100) and
        // 1/(x-50)^2 run up (or down) to the edge of the plot on each side
        // of their poles.
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        QVERIFY(showWindow(w.get()));
        onNextDialog([](QDialog *dialog) {
            auto *tree = qobject_cast<UvoTreeProperties *>(dialog);
            QVERIFY(tree && tree->current());
            auto *entry = tree->current()->findChild<QTextEdit *>(QStringLiteral("functionEntry"));
            auto *xMax = tree->current()->findChild<QLineEdit *>(QStringLiteral("xMax"));
            QVERIFY(entry && xMax);
            entry->setPlainText(QStringLiteral("y=1/x\ny=1/(x-100)\ny=1/(x-50)^2"));
            xMax->selectAll();
            QTest::keyClicks(xMax, QStringLiteral("400"));
        });
        w->editGraphic();
        QCOMPARE(page->functions.size(), 3);
        // The page is laid out for the new axes as it is painted.
        const QImage image = w->collection->grab().toImage();
        const UvoAxisView xv = page->plane.xAxisView(), yv = page->plane.yAxisView();
        QVERIFY(xv.minimum <= -400 && xv.maximum >= 400);
        // Coloured ink (not the black and grey of axes and grid) in the
        // three rows inside the plot's edge, within four pixels of the pole.
        auto inkAtEdge = [&](double pole, bool top) {
            const QPoint at = pixelOf(w.get(), page, pole, top ? yv.maximum : yv.minimum);
            int n = 0;
            for (int y = 0; y < 3; ++y)
                for (int x = -4; x <= 4; ++x) {
                    const QPoint p = at + QPoint(x, top ? 1 + y : -1 - y);
                    if (image.rect().contains(p))
                        n += image.pixelColor(p).toHsv().hsvSaturation() > 80;
                }
            return n;
        };
        QVERIFY2(inkAtEdge(0, true) > 0 && inkAtEdge(0, false) > 0, "1/x stops short of the edges");
        QVERIFY2(inkAtEdge(100, true) > 0 && inkAtEdge(100, false) > 0, "1/(x-100) stops short of the edges");
        QVERIFY2(inkAtEdge(50, true) > 0, "1/(x-50)^2 stops short of the top");
    }
};

UVO_TEST_MAIN(TestTeacher)
#include "tst_teacher.moc"
