// The Preferences dialog with its Graph, General and Reset pages, and the
// set-up wizard's answers, over a real document.
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWizard>

#include "common/uvotest.h"
#include "document/uvographiccollection.h"
#include "propertiesfixture.h"
#include "properties/setupwizardanswers.h"
#include "properties/uvographpreferencestree.h"
#include "properties/widgets/uvowizardpages.h"

namespace {
// Presses the button of the next message box.
void answerMessageBox(QMessageBox::StandardButton button)
{
    // Must be called before the click that opens the box, because that click does not return until
    // the box is answered. The zero timer waits in the queue and fires inside the box's own event
    // loop, when the box is the active modal widget.
    QTimer::singleShot(0, [button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failure here leaves only the lambda. It is still recorded against the running test.
        QVERIFY(box);
        box->button(button)->click();
    });
}

// Gives an empty array when the file cannot be opened, so a caller comparing two reads should
// first check that the earlier one is not empty.
QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A document of two graph pages; the collection does not own its pages.
struct Document
{
    Document()
    {
        collection.addGraphic(first = new UvoGraphWidget);
        collection.addGraphic(second = new UvoGraphWidget);
        collection.setSelection(0);
    }
    // The body runs before the members are destroyed, so the pages are deleted while the
    // collection still exists. Tests declare their dialog after the Document, so the dialog is
    // gone before either.
    ~Document()
    {
        delete first;
        delete second;
    }
    UvoGraphCollection collection;
    UvoGraphWidget *first;
    UvoGraphWidget *second;
};
} // namespace

// Receives URLs in place of the desktop's own handler. QDesktopServices calls the slot by its
// name, so open must remain a slot taking one QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestPreferences : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so settings written by one test do not reach
    // the next.
    void init() { sandbox.reset(new SettingsSandbox); }

    void dialogOpensOnAxes()
    {
        Document doc;
        UvoGraphPreferencesTree dialog(&doc.collection, doc.first, sandbox->fileName());
        auto *tree = child<QListWidget>(&dialog, "tree");
        QCOMPARE(tree->count(), 4);
        QCOMPARE(tree->item(0)->text(), QStringLiteral("Axes"));
        QCOMPARE(tree->item(3)->text(), QStringLiteral("Reset"));
        QCOMPARE(tree->currentRow(), 0);
        // The dialog is never shown here, so isVisible() would be false for both buttons.
        // isHidden() tells a button that was explicitly hidden from one that is just waiting for
        // its window.
        QVERIFY(child<QPushButton>(&dialog, "setAsDefault")->isHidden());
        QVERIFY(!child<QPushButton>(&dialog, "applyButton")->isHidden());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Uvo Graph Preferences"));
    }

    void graphPageSizesGoToEveryRecord()
    {
        Document doc;
        // A reference to the page's own options, so whatever accept() writes can be read through
        // it.
        UvoOptionGraph4 &options = doc.first->options;
        // One record starts out different, so the loop below fails if the size reaches only some
        // of the records.
        options.functionOptions[7].endCircleSize = 9;
        UvoGraphPreferencesTree dialog(&doc.collection, doc.first, sandbox->fileName());
        selectPage(&dialog, "Graph");
        // The fraction is cut, not rounded: 4.8 has to arrive as 4 in each record.
        child<QLineEdit>(&dialog, "domainSize")->setText("4.8");
        child<QLineEdit>(&dialog, "dotsDensity")->setText("1000");
        // An emptied field means no new value, so the ratio must come through unchanged.
        child<QLineEdit>(&dialog, "keyZoomRatio")->setText("");
        child<QCheckBox>(&dialog, "shadeAcceptRegion")->setChecked(true);
        // Copied before accept(), since options would show the new value afterwards.
        const double zoomRatio = options.planeOptions.KeyZoomRatio;
        dialog.accept();
        for (const UvoOptionFunction4 &record : options.functionOptions)
            QCOMPARE(record.endCircleSize, 4);
        QCOMPARE(options.FRDivisions, 1000);
        QCOMPARE(options.planeOptions.KeyZoomRatio, zoomRatio);
        QVERIFY(options.FRAgree);
        // Graph settings go only to the page the dialog was given, unlike the zoom, which the next
        // test expects on both pages.
        QVERIFY(!doc.second->options.FRAgree);
    }

    void generalPageDefaultsAndZoom()
    {
        Document doc;
        UvoGraphPreferencesTree dialog(&doc.collection, doc.first, sandbox->fileName());
        selectPage(&dialog, "General");
        for (const char *name : {"copyResolution", "exportResolution", "oleResolution"})
            QCOMPARE(child<QComboBox>(&dialog, name)->currentText(), QStringLiteral("300 (Default)"));
        QCOMPARE(child<QComboBox>(&dialog, "viewZoom")->currentText(), QStringLiteral("150%"));
        QVERIFY(child<QCheckBox>(&dialog, "transparentPNG")->isChecked());
        auto *zoom = child<QComboBox>(&dialog, "viewZoom");
        zoom->setCurrentIndex(zoom->findText("200%"));
        auto *export_ = child<QComboBox>(&dialog, "exportResolution");
        // Picked by item data, because the visible text can hold more than the number, as in "300
        // (Default)".
        export_->setCurrentIndex(export_->findData(600));
        selectPage(&dialog, "Reset"); // leaving applies
        // The 200% entry becomes the factor 2.0, and it reaches both pages although the dialog was
        // opened on the first.
        QCOMPARE(doc.first->zoom, 2.0);
        QCOMPARE(doc.second->zoom, 2.0);
        QCOMPARE(doc.collection.exportResolution, 600);
        // Rejecting does not take back what a page change has already applied: 600 is still in the
        // collection and is what gets saved next.
        dialog.reject();
        doc.collection.writeSettings();
        QCOMPARE(QSettings().value("BaseDoc/exportResolution").toInt(), 600);
    }

    void valuesNotOfferedStay()
    {
        Document doc;
        // 110% and 200 are not among the entries on offer, so both boxes open with nothing
        // selected. Accepting must then leave the stored values alone and not write an empty
        // choice over them.
        doc.collection.setZoom(1.1);
        doc.collection.copyResolution = 200;
        UvoGraphPreferencesTree dialog(&doc.collection, doc.first, sandbox->fileName());
        selectPage(&dialog, "General");
        QCOMPARE(child<QComboBox>(&dialog, "viewZoom")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(&dialog, "copyResolution")->currentIndex(), -1);
        dialog.accept();
        QCOMPARE(doc.collection.viewZoom, 1.1);
        QCOMPARE(doc.first->zoom, 1.1);
        QCOMPARE(doc.collection.copyResolution, 200);
    }

    void confirmedResetLeavesOnlyTheDocumentAndGraphGroups()
    {
        Document doc;
        {
            // The inner scope destroys this QSettings, which flushes its values before the
            // collection reads them.
            QSettings settings;
            settings.setValue("Recent/file1", "/tmp/a.mir");
            settings.setValue("Default Equation Options/Font", "Arial");
            settings.setValue("BaseDoc/interviewed", true);
        }
        doc.collection.readSettings();
        // Set after readSettings(), so that loading cannot replace the value the reset is meant to
        // undo.
        doc.collection.setZoom(2.5);
        doc.first->options.FRAgree = true;
        UvoGraphPreferencesTree dialog(&doc.collection, doc.first, sandbox->fileName());
        selectPage(&dialog, "Reset");
        answerMessageBox(QMessageBox::Ok);
        child<QPushButton>(&dialog, "reset")->click();
        QSettings settings;
        // Recent and Default Equation Options must be gone. This loop would also pass on an empty
        // store, so the next check makes sure that defaults were written back.
        for (const QString &group : settings.childGroups())
            QVERIFY2(group == "BaseDoc" || group.startsWith("UvoG"), qPrintable(group));
        QVERIFY(settings.childGroups().contains("UvoG-Axes-x"));
        QVERIFY(!doc.collection.interviewed);
        // A missing key also reads as false, so this holds whether the reset stores false or drops
        // the key.
        QVERIFY(!settings.value("BaseDoc/interviewed").toBool());
        // Back from 2.5 to 1.5, the 150% that the General page shows for a new document.
        QCOMPARE(doc.first->zoom, 1.5);
        QCOMPARE(doc.second->zoom, 1.5);
        QVERIFY(!doc.first->options.FRAgree);
        // Reads the file itself, since QSettings could answer from memory before anything reached
        // the disk.
        QVERIFY(fileBytes(sandbox->fileName()).contains("[BaseDoc]"));
    }

    void declinedResetChangesNothing()
    {
        Document doc;
        {
            QSettings settings;
            settings.setValue("Recent/file1", "/tmp/a.mir");
        }
        doc.collection.writeSettings();
        const QByteArray before = fileBytes(sandbox->fileName());
        // Without this, a file that was never written would compare equal to itself below.
        QVERIFY(!before.isEmpty());
        // Changed in memory only, after the save, so a reset that went ahead would show here as
        // well as in the file.
        doc.first->options.FRAgree = true;
        UvoGraphPreferencesTree dialog(&doc.collection, doc.first, sandbox->fileName());
        selectPage(&dialog, "Reset");
        answerMessageBox(QMessageBox::Cancel);
        child<QPushButton>(&dialog, "reset")->click();
        QCOMPARE(fileBytes(sandbox->fileName()), before);
        QVERIFY(doc.first->options.FRAgree);
    }

    void failedResetIsShownAndWritesNothing()
    {
        Document doc;
        doc.collection.setZoom(2.5);
        doc.first->options.FRAgree = true;
        // A folder where the settings file should be: it cannot be written.
        QVERIFY(QDir().mkpath(sandbox->fileName()));
        UvoGraphPreferencesTree dialog(&doc.collection, doc.first, sandbox->fileName());
        selectPage(&dialog, "Reset");
        QString warning;
        // Two boxes follow each other: the confirmation, then the warning. The second timer is
        // started only once the first box has been answered, so that it finds the warning.
        // Capturing the local string by reference works because the click on reset returns only
        // after both boxes are closed.
        QTimer::singleShot(0, [&warning] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->button(QMessageBox::Ok)->click();
            QTimer::singleShot(0, [&warning] {
                auto *second = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(second);
                warning = second->text();
                second->accept();
            });
        });
        child<QPushButton>(&dialog, "reset")->click();
        // The string stays empty if no second box appears, so this also checks that the failure
        // was reported.
        QVERIFY(warning.contains("could not be reset"));
        // The failed write must leave the open document as it was, not half reset.
        QCOMPARE(doc.first->zoom, 2.5);
        QVERIFY(doc.first->options.FRAgree);
        QVERIFY(QFileInfo(sandbox->fileName()).isDir());
    }

    void resetWithoutAGraph()
    {
        Document doc;
        UvoGraphPreferencesTree dialog(&doc.collection, nullptr, sandbox->fileName());
        // Leaving a page applies it, so this visit makes the Graph page apply with no graph to
        // write to.
        selectPage(&dialog, "Graph");
        selectPage(&dialog, "Reset");
        answerMessageBox(QMessageBox::Ok);
        child<QPushButton>(&dialog, "reset")->click();
        // The function groups are written even though no page supplied any options.
        QVERIFY(QSettings().childGroups().contains("UvoG-Functions-9"));
        dialog.accept();
    }

    void editConfigurationFileHandsOverItsUrl()
    {
        Document doc;
        doc.collection.writeSettings();
        UrlCatcher catcher;
        // Takes over file URLs for the whole process, so the test opens no outside program.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        UvoGraphPreferencesTree dialog(&doc.collection, doc.first, sandbox->fileName());
        selectPage(&dialog, "Reset");
        answerMessageBox(QMessageBox::Cancel);
        child<QPushButton>(&dialog, "editConfig")->click();
        // Cancelling hands over nothing, so the single URL expected below can come only from the
        // confirmed click.
        QVERIFY(catcher.urls.isEmpty());
        answerMessageBox(QMessageBox::Ok);
        child<QPushButton>(&dialog, "editConfig")->click();
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl::fromLocalFile(sandbox->fileName())}));
        // The catcher is local to this test, so the registration must not outlive it.
        QDesktopServices::unsetUrlHandler("file");
    }

    // --- set-up wizard answers
    void defaultsPreselect()
    {
        UvoOptionGraph4 options;
        options.setFactoryDefaults();
        options.FRAgree = false;
        options.JoinDomainJumps = true;
        options.FROnly = true;
        for (UvoOptionFunction4 &r : options.functionOptions) {
            r.endCircleSize = 5;
            r.showFunctionArrows = true;
            r.vAsym = true;
            r.hAsym = false;
        }
        options.planeOptions.ShowOriginStyle = 1;
        QWizard wizard;
        // The wizard takes ownership of each page. A page's fields become known to the wizard when
        // it is added, so presetting has to come after this loop.
        for (QWizardPage *page : makeSetupWizardPages())
            wizard.addPage(page);
        presetSetupWizardFields(&wizard, options);
        QStringList checked;
        // Eleven questions with all their answers, in the order the expected list uses. Collecting
        // each checked field catches a question with two answers as well as one with none.
        for (const QString &field : {"shadeAgree", "shadeNotAgree", "domainJoin", "domainNotJoin", "domainSize1",
                                     "domainSize2", "domainSize3", "outOfRangeOn", "outOfRangeOff",
                                     "vertAsymptotesOn", "vertAsymptotesOff", "otherAsymptotesOn",
                                     "otherAsymptotesOff", "feasibleRegionOn", "feasibleRegionOff", "arrowsBoth",
                                     "arrowsPositive", "arrowsNone", "gridEdgeOn", "gridEdgeOff", "origin1",
                                     "origin2", "origin3", "brokenNone", "broken1", "broken2", "broken3"})
            if (wizard.field(field).toBool())
                checked << field;
        // Size 5 selects domainSize2 and origin style 1 selects origin2. The choice of broken1
        // comes from the factory defaults, as no break setting is changed above.
        QCOMPARE(checked, QStringList({"shadeNotAgree", "domainJoin", "domainSize2", "outOfRangeOn",
                                       "vertAsymptotesOn", "otherAsymptotesOff", "feasibleRegionOn", "arrowsBoth",
                                       "gridEdgeOff", "origin2", "broken1"}));
    }

    void answersApply()
    {
        UvoOptionGraph4 options;
        options.setFactoryDefaults();
        for (UvoOptionFunction4 &r : options.functionOptions)
            r.endCircleSize = r.pointDiscontinuitySize = 4;
        QWizard wizard;
        for (QWizardPage *page : makeSetupWizardPages())
            wizard.addPage(page);
        presetSetupWizardFields(&wizard, options);
        // Size 4 matches neither of these answers, so the question stays open and applying must
        // keep the 4.
        QVERIFY(!wizard.field("domainSize1").toBool() && !wizard.field("domainSize2").toBool());
        wizard.setField("origin3", true);
        wizard.setField("broken2", true);
        wizard.setField("arrowsPositive", true);
        wizard.setField("otherAsymptotesOn", true);
        applySetupWizardFields(&wizard, options);
        // The stored style is not the answer's number: origin3 is stored as 4, while style 1
        // preselects origin2.
        QCOMPARE(options.planeOptions.ShowOriginStyle, 4);
        for (const UvoAxisOptions *axis : {&options.planeOptions.x, &options.planeOptions.y}) {
            QVERIFY(axis->AllowBreakScale);
            // The answer broken2 turns breaks on with type 0, on both axes.
            QCOMPARE(axis->BreakType, 0);
            QVERIFY(!axis->ShowNegativeArrow);
            QVERIFY(axis->ShowPositiveArrow);
        }
        for (const UvoOptionFunction4 &r : options.functionOptions) {
            QCOMPARE(r.endCircleSize, 4); // no size picked: kept
            QVERIFY(r.hAsym);
        }
        // Presetting again from the applied options checks the way back: style 4 must select
        // origin3.
        presetSetupWizardFields(&wizard, options);
        QVERIFY(wizard.field("origin3").toBool());
        wizard.setField("domainSize3", true);
        applySetupWizardFields(&wizard, options);
        // Once a size is picked it replaces the kept 4: domainSize3 stores 8, checked here on
        // record 9.
        QCOMPARE(options.functionOptions[9].pointDiscontinuitySize, 8);
    }

private:
    std::unique_ptr<SettingsSandbox> sandbox;
};

UVO_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
