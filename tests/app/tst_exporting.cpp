// The current page as pictures (files, clipboard, printout), the help
// links, the about box and the first-run interview.
#include "app/helplinks.h"
#include "app/uvoaboutdialog.h"
#include "common/uvotest.h"
#include "foundation/programstate.h"
#include "linksfixture.h"
#include "scriptedprompts.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>

#include <cmath>

class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestExporting : public QObject, public LinksFixture
{
    Q_OBJECT

    static QAction *saveAsAction(Mirell *w, const QString &format)
    {
        for (QAction *a : w->saveAsActions)
            if (a->data().toString() == format)
                return a;
        return nullptr;
    }

    static QStringList visibleTexts(const QList<QAction *> &actions)
    {
        QStringList texts;
        for (QAction *a : actions)
            if (!a->isSeparator())
                texts << a->text();
        return texts;
    }

    static bool settingIs(const QString &group, const QString &key, const QVariant &value)
    {
        QSettings settings;
        settings.beginGroup(group);
        return settings.contains(key) && settings.value(key) == value;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(app);
        setUp();
    }

    void init() { clearSettings(); }

    void exportedBitmaps_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("transparentSetting");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("PNG transparent") << "PNG" << true << true;
        QTest::newRow("PNG white") << "PNG" << false << false;
        QTest::newRow("JPG") << "JPG" << true << false;
        QTest::newRow("BMP") << "BMP" << true << false;
        QTest::newRow("TIF") << "TIF" << true << false;
    }
    void exportedBitmaps()
    {
        QFETCH(QString, format);
        QFETCH(bool, transparentSetting);
        QFETCH(bool, transparent);
        ScriptedPrompts prompts;
        auto w = window();
        paint(w.get());
        w->collection->transparentPNG = transparentSetting;
        w->collection->exportResolution = 192;
        const QString path = file(QStringLiteral("export.") + format.toLower());
        QFile::remove(path);
        prompts.fileAnswers << path;
        saveAsAction(w.get(), format)->trigger();
        QCOMPARE(prompts.asked, QStringList{QStringLiteral("Save as %1").arg(format)});

        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        const QRect page = w->currentPage()->contentRect();
        QVERIFY(page.width() > 100);
        const double factor = 192.0 / logicalDpi;
        QCOMPARE(image.width(), int(std::trunc(page.width() * factor)));
        QCOMPARE(image.height(), int(std::trunc(page.height() * factor)));
        // A corner of the page is background.
        const QColor corner = image.pixelColor(0, 0);
        if (transparent) {
            QCOMPARE(corner.alpha(), 0);
        } else {
            QCOMPARE(corner.alpha(), 255);
            QVERIFY(corner.red() > 245 && corner.green() > 245 && corner.blue() > 245);
        }
        QCOMPARE(QSettings().value(QStringLiteral("lastDirectory")).toString(), home.path());
    }

    void cancelledExportKeepsTheFolder()
    {
        ScriptedPrompts prompts;
        auto w = window();
        QSettings().setValue(QStringLiteral("lastDirectory"), QStringLiteral("/somewhere"));
        QVERIFY(!w->fileSaveAsSVG());
        saveAsAction(w.get(), QStringLiteral("PNG"))->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("lastDirectory")).toString(), QStringLiteral("/somewhere"));
    }

    void failedExportKeepsThePreviousFile()
    {
        ScriptedPrompts prompts;
        auto w = window();
        paint(w.get());
        const QString path = file(QStringLiteral("kept.xyz"));
        QVERIFY(writeBytes(path, "previous"));
        // A format no image writer knows: nothing is written.
        QAction unknown(QStringLiteral("XYZ..."));
        unknown.setData(QStringLiteral("XYZ"));
        connect(&unknown, &QAction::triggered, w.get(), &UvoMainWindow::fileExport);
        prompts.fileAnswers << path;
        unknown.trigger();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(bytesOf(path), QByteArray("previous"));
    }

    void svgExport()
    {
        ScriptedPrompts prompts;
        auto w = window();
        addFunction(w->currentPage(), QStringLiteral("y=x^2"));
        paint(w.get());
        const QString path = file(QStringLiteral("graph.svg"));
        prompts.fileAnswers << path;
        QVERIFY(w->fileSaveAsSVG());
        QCOMPARE(prompts.asked, QStringList{QStringLiteral("Save as SVG")});
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox().size(), w->currentPage()->contentRect().size());
        QVERIFY(bytesOf(path).contains("<title>Rederu</title>"));
    }

    void copyPutsThePictureOnTheClipboard()
    {
        auto w = window();
        paint(w.get());
        const QRect page = w->currentPage()->contentRect();
        for (int resolution : {150, 36}) {
            QGuiApplication::clipboard()->clear();
            w->collection->copyResolution = resolution;
            w->editCopy();
            const QImage image = QGuiApplication::clipboard()->image();
            QVERIFY(!image.isNull());
            const int width = int(std::trunc(page.width() * double(resolution) / logicalDpi));
            QCOMPARE(image.width(), width);
            // Padded to whole points at most.
            const int height = int(std::trunc(page.height() * double(resolution) / logicalDpi));
            QVERIFY(image.height() >= height && image.height() < height + std::max(1, resolution / 72));
            QCOMPARE(image.pixelColor(0, 0).alpha(), 255);
            QCOMPARE(w->collection->clipboardImage.size(), image.size());
        }
    }

    void pageChosenBackFromTheClipboard()
    {
        auto w = window();
        addFunction(w->currentPage(), QStringLiteral("y=x^2"));
        paint(w.get());
        w->newGraphic();
        addFunction(w->currentPage(), QStringLiteral("y=sin(x)"));
        paint(w.get());
        w->collection->setSelection(0);
        paint(w.get());
        // The picture that went to Pages comes back on the clipboard.
        w->connectedProduct = 3;
        QVERIFY(w->greenTickCopy());
        w->collection->setSelection(1);
        QSignalSpy cleared(w.get(), &UvoMainWindow::clearClipboard);
        w->selectGraphicFromClipboard();
        QCOMPARE(w->collection->selected, 0);
        QCOMPARE(cleared.count(), 1);

        // Without a picture the page and the window stay as they are.
        QGuiApplication::clipboard()->clear();
        w->collection->setSelection(1);
        const QSize size = w->size();
        w->selectGraphicFromClipboard();
        QCOMPARE(w->collection->selected, 1);
        QCOMPARE(w->size(), size);
    }

    void printsToPdf()
    {
        auto w = window();
        addFunction(w->currentPage(), QStringLiteral("y=sin(x)"));
        paint(w.get());
        const QString path = file(QStringLiteral("printout.pdf"));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        w->printDocument(&printer);
        QVERIFY(bytesOf(path).startsWith("%PDF"));
    }

    void helpMenuOpensTheManualBesideTheProgram()
    {
        const QString manual = QCoreApplication::applicationDirPath() + QStringLiteral("/zerk_manl.pdf");
        QVERIFY(writeBytes(manual, "%PDF-1.4\n"));
        LinkRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        {
            auto w = window();
            const QStringList help = visibleTexts(w->helpMenu->actions());
            QVERIFY(help.contains(QStringLiteral("Read &Manual (PDF)")));
            QVERIFY(!help.contains(QStringLiteral("Read &Help File")));
            w->helpPdfAct->trigger();
        }
        QFile::remove(manual);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(manual)});
        QVERIFY(helpFileExists(QStringLiteral("%APP%/tst_exporting")));
        QVERIFY(!helpFileExists(QStringLiteral("%APP%/mirl.chm")));
        // A folder with blanks still names the file.
        QCOMPARE(helpLinkUrl(QStringLiteral("file:///%APP%/a b.pdf")).toLocalFile(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/a b.pdf"));
    }

    void webPagesNeedASite()
    {
        LinkRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        auto w = window();
        w->helpRegisterRederuNews();
        QVERIFY(recorder.opened.isEmpty());
        QSettings().setValue(QStringLiteral("makerWebSite"), QStringLiteral("https://maker.example"));
        w->helpRegisterEmailTutes();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://maker.example/emailtutes.php"))});
    }

    void checkForUpdatesToggles()
    {
        auto w = window();
        QVERIFY(w->checkUpdatesAct->isChecked());
        w->checkUpdatesAct->trigger();
        QVERIFY(!w->checkUpdatesAct->isChecked());
        QVERIFY(settingIs(QStringLiteral("Updates"), QStringLiteral("CheckForUpdates"), false));
        w->helpCheckForUpdates();
        QVERIFY(w->checkUpdatesAct->isChecked());
        QVERIFY(settingIs(QStringLiteral("Updates"), QStringLiteral("CheckForUpdates"), true));
        // No server set: the start-up check said so and sent nothing.
        QVERIFY(!QSettings().contains(QStringLiteral("Updates/LastCheck")));
    }

    void aboutBox()
    {
        UvoAboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Uvo Graph 5"));
        QCOMPARE(dialog.product->text(), QStringLiteral("Uvo Graph - V5.008.0"));
        QCOMPARE(dialog.size(), QSize(551, 543));
        dialog.show();
        QDir().mkpath(QStringLiteral(UVO_TEST_OUTPUT_DIR));
        QVERIFY(dialog.grab().save(QStringLiteral(UVO_TEST_OUTPUT_DIR "/aboutdialog.png")));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::mouseClick(dialog.ok, Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
    }

    void interviewAnswersBecomeTheDefaults()
    {
        auto w = window();
        w->newGraphic();
        QVERIFY(!w->collection->interviewed);
        w->runInterview();
        QVERIFY(w->interviewWizard.isVisible());
        QCOMPARE(w->interviewWizard.windowTitle(), QStringLiteral("Uvo Graph Preferences"));
        QCOMPARE(w->interviewWizard.pageIds().size(), 12);
        w->interviewWizard.setField(QStringLiteral("origin3"), true);
        w->interviewWizard.setField(QStringLiteral("broken2"), true);
        w->interviewWizard.accept();

        QVERIFY(w->collection->interviewed);
        QVERIFY(settingIs(QStringLiteral("UvoG-Axes"), QStringLiteral("ShowOriginStyle"), 4));
        QVERIFY(settingIs(QStringLiteral("UvoG-Axes-x"), QStringLiteral("AllowBreakScale"), true));
        QVERIFY(settingIs(QStringLiteral("UvoG-Axes-x"), QStringLiteral("BreakType"), 0));
        QVERIFY(settingIs(QStringLiteral("UvoG-Axes-y"), QStringLiteral("BreakType"), 0));
        QVERIFY(settingIs(QStringLiteral("BaseDoc"), QStringLiteral("interviewed"), true));
        // The origin mark and broken scales are each page's own: only the
        // current page takes them.
        for (UvoGraphicBase *base : w->collection->pages) {
            const auto *page = qobject_cast<UvoGraphWidget *>(base);
            const bool current = page == w->currentPage();
            QCOMPARE(page->options.planeOptions.ShowOriginStyle, current ? 4 : 1);
            QVERIFY(page->options.planeOptions.x.AllowBreakScale);
            QCOMPARE(page->options.planeOptions.y.BreakType, current ? 0 : 1);
        }
        // Interviewed: no wizard at the next start.
        w->interviewWizard.hide();
        auto next = window();
        next->runInterview();
        QVERIFY(!next->interviewWizard.isVisible());
    }

    void cancelledInterviewWritesNothing()
    {
        auto w = window();
        w->runInterview();
        w->interviewWizard.setField(QStringLiteral("origin3"), true);
        w->interviewWizard.reject();
        QVERIFY(!w->collection->interviewed);
        QVERIFY(!QSettings().contains(QStringLiteral("UvoG-Axes/ShowOriginStyle")));
        QVERIFY(!QSettings().contains(QStringLiteral("BaseDoc/interviewed")));
        auto next = window();
        next->runInterview();
        QVERIFY(next->interviewWizard.isVisible());
        next->interviewWizard.hide();
    }

    void unusualSizePreselectsNothing()
    {
        auto w = window();
        for (UvoOptionFunction4 &style : w->currentPage()->options.functionOptions)
            style.endCircleSize = 4;
        w->runInterview();
        for (const char *field : {"domainSize1", "domainSize2", "domainSize3"})
            QVERIFY(!w->interviewWizard.field(QLatin1String(field)).toBool());
        w->interviewWizard.accept();
        QCOMPARE(w->currentPage()->options.functionOptions[0].endCircleSize, 3);
        QVERIFY(settingIs(QStringLiteral("UvoG-Functions-0"), QStringLiteral("EndCircleSize"), 3));
        w->interviewWizard.hide();
    }

    void interviewWithoutAPage()
    {
        auto w = window();
        w->fileClose();
        QCOMPARE(w->collection->count(), 0);
        w->runInterview();
        w->interviewWizard.setField(QStringLiteral("origin1"), true);
        w->interviewWizard.accept();
        QVERIFY(settingIs(QStringLiteral("UvoG-Axes"), QStringLiteral("ShowOriginStyle"), 0));
        w->interviewWizard.hide();
    }
};

UVO_TEST_MAIN(TestExporting)
#include "tst_exporting.moc"
