// The whole program as a teacher uses it: the window, its commands, the
// page's controller and the real dialogs working together.
#include "app/mirell.h"
#include "app/uvostandarddialogs.h"
#include "common/uvotest.h"
#include "document/mirluiinterface.h"
#include "document/uvodialogopener.h"
#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "scriptedprompts.h"
#include "properties/widgets/uvopropertiespage.h"
#include "properties/widgets/uvotreeproperties.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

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
};

UVO_TEST_MAIN(TestTeacher)
#include "tst_teacher.moc"
