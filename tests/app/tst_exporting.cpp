// The current page as pictures (files, clipboard, printout), the help
// links, the about box and the first-run interview.
#include "app/helplinks.h"
#include "app/uvoaboutdialog.h"
#include "common/uvotest.h"
#include "document/selectionfixture.h"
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
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <cmath>

// Drives whole main windows as a user would, through menu actions, mouse events and wizard fields,
// and checks what leaves the program: picture files, clipboard images, PDF, opened links and
// stored settings. Each test makes its own window, but the settings and the clipboard are shared
// by the process, so the settings are cleared before every test row and the clipboard is cleared
// or filled where a test depends on it. Answers to file prompts have to be queued before the
// action that asks, and the prompts asked are then compared as a list, which also catches
// unexpected messages. Links are caught by a small recorder registered as the URL handler, so no
// browser or viewer starts.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    // In the order the links were opened, so a comparison with the whole list also proves that
    // nothing else was opened.
    QList<QUrl> opened;
public slots:
    // Called by its name: the tests pass the string "open" to QDesktopServices::setUrlHandler,
    // which needs a slot taking one QUrl. A renamed slot would still compile but would no longer
    // be found.
    void open(const QUrl &url) { opened << url; }
};

// QObject has to stay the first base class, because moc requires it when a class inherits from
// several. The private slots are the tests; Qt Test runs a slot ending in _data first to fill the
// rows for the slot of the same name.
class TestExporting : public QObject, public LinksFixture
{
    Q_OBJECT

    static QAction *saveAsAction(Mirell *w, const QString &format)
    {
        // The format is looked up in the data of the action, not in its visible text, so a changed
        // menu wording does not break the tests.
        for (QAction *a : w->saveAsActions)
            if (a->data().toString() == format)
                return a;
        // Null for a format without a menu entry. failedExportsSayWhy depends on this to reach its
        // unknown format; the other callers dereference the result at once and so must pass a
        // format that exists.
        return nullptr;
    }

    // The texts keep their mnemonic ampersands, so an expected entry is written as "Read &Manual
    // (PDF)". Separators are left out.
    static QStringList visibleTexts(const QList<QAction *> &actions)
    {
        QStringList texts;
        for (QAction *a : actions)
            if (!a->isSeparator())
                texts << a->text();
        return texts;
    }

    // True only if the key has really been stored: the check with contains() keeps an absent key
    // from passing by way of whatever the comparison makes of an invalid QVariant.
    static bool settingIs(const QString &group, const QString &key, const QVariant &value)
    {
        QSettings settings;
        settings.beginGroup(group);
        return settings.contains(key) && settings.value(key) == value;
    }

private slots:
    // Runs once, before the first test; init() below runs again before every test and every data
    // row.
    void initTestCase() { setUp(); }

    // Without this an interview finished, a folder remembered or a web site set in one test would
    // change the start of the next one.
    void init() { clearSettings(); }

    // The setting and the expected result are separate columns because only PNG follows the
    // setting: JPG, BMP and TIF run with transparency switched on and must still come out opaque.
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
        // Both PNG rows write export.png, so the picture of the earlier row must be gone or a
        // failed export could pass with it.
        QFile::remove(path);
        prompts.fileAnswers << path;
        saveAsAction(w.get(), format)->trigger();
        // Exactly one prompt: an error message after the file dialog would make the list longer
        // and fail here.
        QCOMPARE(prompts.asked, QStringList{QStringLiteral("Save as %1").arg(format)});

        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        const QRect page = w->currentPage()->contentRect();
        QVERIFY(page.width() > 100);
        // The page is measured in screen pixels, so the export scales by the ratio of the
        // resolutions. At a logical dpi of 96 the factor is 2, and a page of 600 x 400 gives a
        // picture of 1200 x 800. With a factor that is not whole, the fraction is cut off, not
        // rounded.
        const double factor = 192.0 / logicalDpi;
        QCOMPARE(image.width(), int(std::trunc(page.width() * factor)));
        QCOMPARE(image.height(), int(std::trunc(page.height() * factor)));
        // A corner of the page is background.
        const QColor corner = image.pixelColor(0, 0);
        if (transparent) {
            QCOMPARE(corner.alpha(), 0);
        } else {
            QCOMPARE(corner.alpha(), 255);
            // Not an exact 255, since JPG compression is lossy and may shift the white a little.
            QVERIFY(corner.red() > 245 && corner.green() > 245 && corner.blue() > 245);
        }
        // A finished export remembers the folder of the chosen file for the next file dialog.
        QCOMPARE(QSettings().value(QStringLiteral("lastDirectory")).toString(), home.path());
    }

    // No file answer is queued, so both dialogs end without a file name. The SVG export reports
    // this by returning false; the bitmap export runs from an action and has no result to check,
    // so the remembered folder stands as evidence for both.
    void cancelledExportKeepsTheFolder()
    {
        ScriptedPrompts prompts;
        auto w = window();
        QSettings().setValue(QStringLiteral("lastDirectory"), QStringLiteral("/somewhere"));
        QVERIFY(!w->fileSaveAsSVG());
        saveAsAction(w.get(), QStringLiteral("PNG"))->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("lastDirectory")).toString(), QStringLiteral("/somewhere"));
    }

    // A failed export says what failed, as a failed save does, and the
    // previous file stays as it was.
    void failedExportsSayWhy_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("failure");
        // Five formats with two failures each make ten rows; the unknown format below is the
        // eleventh and the one that starts with an existing file to protect.
        for (const char *format : {"PNG", "SVG", "BMP", "JPG", "TIF"}) {
            for (const char *failure : {"missing folder", "folder in the way"})
                QTest::addRow("%s, %s", format, failure) << QString::fromLatin1(format) << QString::fromLatin1(failure);
        }
        QTest::newRow("unknown format, kept file") << QStringLiteral("XYZ") << QStringLiteral("kept file");
    }
    void failedExportsSayWhy()
    {
        QFETCH(QString, format);
        QFETCH(QString, failure);
        ScriptedPrompts prompts;
        auto w = window();
        paint(w.get());
        const QString suffix = QStringLiteral(".") + format.toLower();
        QString path;
        if (failure == QLatin1String("missing folder")) {
            path = file(QStringLiteral("no/such/folder/picture") + suffix);
        } else if (failure == QLatin1String("folder in the way")) {
            // A directory that bears the very name of the picture, such as "a folder.png", exists
            // but cannot be opened as a file for writing.
            path = file(QStringLiteral("a folder") + suffix);
            QVERIFY(QDir().mkpath(path));
        } else {
            path = file(QStringLiteral("kept") + suffix);
            // Known content, so that the end of the test can tell an untouched file from one that
            // was emptied or partly overwritten.
            QVERIFY(writeBytes(path, "previous"));
        }
        prompts.fileAnswers << path;
        if (format == QLatin1String("SVG")) {
            QVERIFY(!w->fileSaveAsSVG());
        } else if (QAction *entry = saveAsAction(w.get(), format)) {
            entry->trigger();
        } else {
            // A format no image writer knows: nothing is written.
            QAction unknown(format + QStringLiteral("..."));
            // The format travels in the data of the action, the same place where saveAsAction
            // looks for it on the menu entries. The export is started by triggering the action
            // instead of calling the slot, as a click on the menu would.
            unknown.setData(format);
            connect(&unknown, &QAction::triggered, w.get(), &UvoMainWindow::fileExport);
            unknown.trigger();
        }
        // The file dialog comes first and the error message second.
        QCOMPARE(prompts.asked.size(), 2);
        QVERIFY2(prompts.asked.last().startsWith(QStringLiteral("Uvo Graph: Cannot write file ") + path + ":\n"),
                 qPrintable(prompts.asked.last()));
        // The literal is the message with an empty path and an empty reason, so together with the
        // length of the path it is the shortest text possible. Being longer proves that a reason
        // stands between the line break and the full stop.
        QVERIFY(prompts.asked.last().size() > QStringLiteral("Uvo Graph: Cannot write file :\n.").size() + path.size());
        if (failure == QLatin1String("kept file"))
            QCOMPARE(bytesOf(path), QByteArray("previous"));
        else if (failure == QLatin1String("folder in the way"))
            QVERIFY(QFileInfo(path).isDir());
        else
            QVERIFY(!QFileInfo::exists(path));
    }

    // A picture that would need more memory than a picture may take is
    // refused with a message naming the largest resolution that fits; the
    // previous file and the clipboard stay as they were.
    void tooLargePicturesAreRefused_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<QSize>("pixels");
        // 2400 pixels at 96 dpi are 25 inches, which at 1200 dpi makes 30000; likewise 1280 x 800
        // makes 16000 x 10000.
        QTest::addColumn<int>("largest");
        // 96 dpi pages: 30000 x 30000 is past every bound; 16000 x 10000
        // (1200 dpi, 640 MB) is below the pixel limit but not the memory
        // bound of 400 MB (104,857,600 pixels).
        QTest::newRow("30000 x 30000") << QSize(2400, 2400) << 1200 << QSize(30000, 30000) << 409;
        QTest::newRow("16000 x 10000") << QSize(1280, 800) << 1200 << QSize(16000, 10000) << 971;
    }
    void tooLargePicturesAreRefused()
    {
        QFETCH(QSize, page);
        QFETCH(int, resolution);
        QFETCH(QSize, pixels);
        QFETCH(int, largest);
        ScriptedPrompts prompts;
        auto w = window();
        paint(w.get());
        // The pixel counts and largest resolutions in the rows are worked out for 96 dpi and mean
        // nothing on a screen with another value.
        QCOMPARE(logicalDpi, 96);
        UvoGraphicBase *current = w->collection->currentGraphic();
        // Set by hand after painting, so the size under test comes from the row and not from the
        // window.
        current->pageRect = QRect(QPoint(0, 0), page);
        QCOMPARE(current->renderSize(resolution), pixels);
        QVERIFY(!current->renderFits(resolution));
        QCOMPARE(current->largestRenderResolution(), largest);
        // The limit must be tight on both sides. For the first row 409 dpi gives 10225 x 10225 =
        // 104,550,625 pixels, which fits in 104,857,600, while 410 dpi gives 10250 x 10250 =
        // 105,062,500, which does not. For the second, 971 dpi gives 12946 x 8091 and fits, and
        // 972 dpi gives 12960 x 8100 and does not.
        QVERIFY(current->renderFits(largest));
        QVERIFY(!current->renderFits(largest + 1));
        const QString expected = QStringLiteral("Uvo Graph: The picture at %1 dpi (%2 x %3 pixels) needs more than "
                                                "400 MB of memory.\nThe largest resolution that fits is %4 dpi.")
                                     .arg(resolution)
                                     .arg(pixels.width())
                                     .arg(pixels.height())
                                     .arg(largest);

        const QString path = file(QStringLiteral("huge.png"));
        QVERIFY(writeBytes(path, "previous"));
        w->collection->exportResolution = resolution;
        prompts.fileAnswers << path;
        saveAsAction(w.get(), QStringLiteral("PNG"))->trigger();
        // The refusal comes after the file has been chosen, so the old file at that path is at
        // risk and is compared next.
        QCOMPARE(prompts.asked, (QStringList{QStringLiteral("Save as PNG"), expected}));
        QCOMPARE(bytesOf(path), QByteArray("previous"));

        // The list is emptied so that the copy below is judged by its own message alone; copying
        // asks for no file.
        prompts.asked.clear();
        // A tiny picture as a marker: if its 4 x 4 size is still on the clipboard afterwards, the
        // refused copy has not replaced or cleared it.
        QImage before(4, 4, QImage::Format_RGB32);
        before.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(before);
        w->collection->copyResolution = resolution;
        w->editCopy();
        QCOMPARE(prompts.asked, QStringList{expected});
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(4, 4));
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
        // The view box is in the units of the page, so no export resolution enters into it, unlike
        // the bitmap sizes above.
        QCOMPARE(renderer.viewBox().size(), w->currentPage()->contentRect().size());
        QVERIFY(bytesOf(path).contains("<title>Rederu</title>"));
    }

    void copyPutsThePictureOnTheClipboard()
    {
        auto w = window();
        paint(w.get());
        const QRect page = w->currentPage()->contentRect();
        // One resolution above and one below the usual 96 dpi, so both enlarging and shrinking are
        // covered.
        for (int resolution : {150, 36}) {
            // Otherwise the picture of the first round could pass for that of the second.
            QGuiApplication::clipboard()->clear();
            w->collection->copyResolution = resolution;
            w->editCopy();
            const QImage image = QGuiApplication::clipboard()->image();
            QVERIFY(!image.isNull());
            const int width = int(std::trunc(page.width() * double(resolution) / logicalDpi));
            QCOMPARE(image.width(), width);
            // Padded to whole points at most.
            const int height = int(std::trunc(page.height() * double(resolution) / logicalDpi));
            // The division is a whole-number one. At 150 dpi a point is 150 / 72 = 2 pixels, so
            // the height may be the expected one or one pixel more; at 36 dpi it is 0, raised to 1
            // by std::max, and the height must match exactly.
            QVERIFY(image.height() >= height && image.height() < height + std::max(1, resolution / 72));
            QCOMPARE(image.pixelColor(0, 0).alpha(), 255);
            // The collection keeps the copied picture as well; here only its size is compared with
            // the clipboard.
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
        // Created after the copy, so the count covers only what choosing the page from the
        // clipboard emits.
        QSignalSpy cleared(w.get(), &UvoMainWindow::clearClipboard);
        w->selectGraphicFromClipboard();
        QCOMPARE(w->collection->selected, 0);
        // The picture is used up once its page has been found, hence one request to clear the
        // clipboard.
        QCOMPARE(cleared.count(), 1);

        // Without a picture the page and the window stay as they are.
        QGuiApplication::clipboard()->clear();
        w->collection->setSelection(1);
        // Taken just before the call, because a clipboard without a picture must change neither
        // the selected page nor the window size.
        const QSize size = w->size();
        w->selectGraphicFromClipboard();
        QCOMPARE(w->collection->selected, 1);
        QCOMPARE(w->size(), size);
    }

    // Copy on one of three pages, another page selected, then back to the
    // program: the copied page is selected again. A picture of none of the
    // pages selects none.
    void copyFindsItsPageAgain_data()
    {
        QTest::addColumn<int>("copied");
        QTest::addColumn<bool>("transparent");
        // Each page is copied in both ways, as an ordinary copy and as the picture for a connected
        // program, which makes six rows. The value -1 in the last row stands for no page.
        for (int page = 0; page < 3; ++page) {
            QTest::addRow("Copy of page %d", page + 1) << page << false;
            QTest::addRow("picture for Pages of page %d", page + 1) << page << true;
        }
        QTest::newRow("picture of none of the pages") << -1 << false;
    }
    void copyFindsItsPageAgain()
    {
        QFETCH(int, copied);
        QFETCH(bool, transparent);
        auto w = window();
        const QStringList functions = {QStringLiteral("y=x^2"), QStringLiteral("y=sin(x)"),
                                       QStringLiteral("y=-x/2+3")};
        // A new window already has its first page, so only the second and third are added. The
        // three functions differ in shape so that the pictures can be told apart.
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                w->newGraphic();
            addFunction(w->currentPage(), functions.at(i));
            paint(w.get());
            w->currentPage()->setModified(false);
        }
        if (copied >= 0) {
            w->collection->setSelection(copied);
            paint(w.get());
            if (transparent) {
                w->connectedProduct = 3;
                QVERIFY(w->greenTickCopy());
            } else {
                w->editCopy();
            }
        } else {
            // A picture of something else altogether.
            QImage other(900, 600, QImage::Format_RGB32);
            // An opaque pattern that varies from pixel to pixel, so that it resembles none of the
            // three graphs.
            for (int y = 0; y < other.height(); ++y)
                for (int x = 0; x < other.width(); ++x)
                    other.setPixel(x, y, qRgb(x % 256, (x * y) % 256, 200));
            QGuiApplication::clipboard()->setImage(other);
        }
        // With a copied page only the first other page is tried: page 0 when 1 or 2 was copied,
        // page 1 when 0 was copied. With -1 no page is skipped and the break is not reached, so
        // each of the three is selected in turn and must stay selected.
        for (int other = 0; other < 3; ++other) {
            if (other == copied)
                continue;
            w->collection->setSelection(other);
            w->selectGraphicFromClipboard();
            QCOMPARE(w->collection->selected, copied >= 0 ? copied : other);
            if (copied >= 0)
                break;  // the picture was taken from the clipboard
        }
    }

    // The printout draws the page itself: the axis numbers are text in the
    // PDF and no picture of the page is in it.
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
        const QByteArray pdf = bytesOf(path);
        QVERIFY(pdf.startsWith("%PDF"));
        // No image of more than a few pixels.
        const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image[^>]*/Width\\s+(\\d+)"));
        for (auto it = image.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
            const int width = it.next().captured(1).toInt();
            QVERIFY2(width < 50, qPrintable(QStringLiteral("an image %1 pixels wide").arg(width)));
        }
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // The checks above need no outside tool and have already run; only the search for the axis
        // numbers is skipped.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess process;
        // The final "-" makes pdftotext write to its standard output, which is read below, instead
        // of to a file.
        process.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QStringList numbers;
        // Only words that are whole numbers count, so an axis label or a part of the function text
        // is not taken for a tick.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            bool isNumber = false;
            word.toInt(&isNumber);
            if (isNumber)
                numbers << word;
        }
        // The numbers along both axes of the default view.
        for (const char *n : {"5", "10"})
            QVERIFY2(numbers.count(QLatin1String(n)) >= 2, qPrintable(text));
    }

    // The teacher moves a label, which selects it, and selects the rest as
    // well while the pointer names a point, a band is being dragged and a
    // tangent is being placed: every picture that leaves the program is the
    // one taken after a click on empty space, pixel for pixel, and the
    // screen keeps its selection.
    void outputsLeaveTheSelectionOut_data()
    {
        QTest::addColumn<QString>("output");
        for (const char *output :
             {"PNG file", "JPG file", "SVG file", "copy", "picture for an office program", "embedding bitmap",
              "printout"})
            QTest::newRow(output) << QString::fromLatin1(output);
    }
    void outputsLeaveTheSelectionOut()
    {
        QFETCH(QString, output);
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        // Only the printout row needs the tool, so the other rows run without it.
        if (output == QLatin1String("printout") && pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        ScriptedPrompts prompts;
        auto w = window();
        UvoGraphWidget *page = w->currentPage();
        SelectionFixture::addObjects(*page);
        paint(w.get());
        UvoAnnotation *label = SelectionFixture::addLabel(*page);
        QVERIFY(label);
        w->collection->grab();
        // One common resolution for copy, export and embedding.
        w->collection->copyResolution = w->collection->exportResolution = w->collection->oleResolution = 96;
        // Names the file that the embedding row reads back: "selection" becomes selection.bmp.
        w->oleObjectName = QStringLiteral("selection");
        w->connectedProduct = 3;

        // Produces the output of this row once and returns it as an image, or a null image on
        // failure. It is called with the selection on and again with it off, so it removes old
        // files and clears the clipboard where needed; otherwise the second call could return the
        // first picture.
        const auto take = [&]() -> QImage {
            if (output.endsWith(QLatin1String(" file"))) {
                // "PNG file" gives "PNG", which serves both to find the menu entry and, in small
                // letters, as the file ending.
                const QString format = output.section(QLatin1Char(' '), 0, 0);
                const QString path = file(QStringLiteral("page.") + format.toLower());
                QFile::remove(path);
                prompts.fileAnswers << path;
                saveAsAction(w.get(), format)->trigger();
                if (format != QLatin1String("SVG"))
                    return QImage(path);
                // An SVG has no pixels of its own, so the fixture turns it into a picture that can
                // be compared like the others.
                return SelectionFixture::svgPicture(path);
            }
            if (output == QLatin1String("printout")) {
                const QString path = file(QStringLiteral("printout.pdf"));
                QPrinter printer(QPrinter::ScreenResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(path);
                w->printDocument(&printer);
                const QString picture = file(QStringLiteral("printout"));
                QFile::remove(picture + QStringLiteral(".png"));
                // With -singlefile pdftoppm adds only ".png" to the given name and no page number,
                // which is why the name is passed without an ending and read back with it.
                QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), path, picture});
                return QImage(picture + QStringLiteral(".png"));
            }
            if (output == QLatin1String("embedding bitmap"))
                return w->writeBitmap() ? QImage(temp(QStringLiteral("selection.bmp"))) : QImage();
            QGuiApplication::clipboard()->clear();
            if (output == QLatin1String("copy"))
                w->editCopy();
            else
                w->greenTickCopy();
            return QGuiApplication::clipboard()->image();
        };

        // Moving the label selects it.
        const double zoom = w->collection->viewZoom;
        // The box of the label is in page coordinates and mouse events need those of the widget,
        // so the zoom is applied here and again for the empty spot below.
        const QPoint from = (label->boxRect.center() * zoom).toPoint();
        QTest::mouseMove(w->collection, from);
        QTest::mousePress(w->collection, Qt::LeftButton, Qt::NoModifier, from);
        // Two moves with the button held make this a drag and not a click; the label travels by
        // (40, -60) in all.
        QTest::mouseMove(w->collection, from + QPoint(20, -30));
        QTest::mouseMove(w->collection, from + QPoint(40, -60));
        QTest::mouseRelease(w->collection, Qt::LeftButton, Qt::NoModifier, from + QPoint(40, -60));
        QVERIFY(label->selected);
        SelectionFixture::showScreenMarks(*page);
        const bool modified = page->isModified();
        // The screen and the modified flag are recorded before the output is made, so that the
        // checks after it show whether making the output disturbed either.
        const QImage screen = w->collection->grab().toImage();
        const QImage selected = take();
        // Two null images compare equal, so without this check an output that fails both times
        // would pass the final comparison.
        QVERIFY(!selected.isNull());
        QVERIFY(SelectionFixture::screenMarksKept(*page));
        QCOMPARE(w->collection->grab().toImage(), screen);
        QCOMPARE(page->isModified(), modified);

        // A click on empty space ends the selection; the pointer leaves.
        const QPoint empty = (page->plane.worldToScreen(UvoPoint(7.3, -8.3)).toPointF() * zoom).toPoint();
        QTest::mouseClick(w->collection, Qt::LeftButton, Qt::NoModifier, empty);
        QVERIFY(!label->selected);
        SelectionFixture::clearScreenMarks(*page);
        // Proves that the marks could be seen on the screen at all; if they could not, the
        // equality below would say nothing.
        QVERIFY(w->collection->grab().toImage() != screen);
        QCOMPARE(selected, take());
    }

    void helpMenuOpensTheManualBesideTheProgram()
    {
        // The manual must lie beside the test program and exist before the window is made, so that
        // it is there when the help menu is set up.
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
        // Removed before the comparisons, since a failing one leaves the function at once and the
        // file would stay in the program's folder.
        QFile::remove(manual);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(manual)});
        // The running test program serves as a file sure to exist, which shows that %APP% is
        // replaced by the folder of the program.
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
        // The settings were cleared, so no web site is known and the request must open nothing.
        w->helpRegisterRederuNews();
        QVERIFY(recorder.opened.isEmpty());
        QSettings().setValue(QStringLiteral("makerWebSite"), QStringLiteral("https://maker.example"));
        w->helpRegisterEmailTutes();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // The page name is joined to the site with a slash. A single entry also shows that the
        // earlier request was dropped and not kept until a site was set.
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://maker.example/emailtutes.php"))});
    }

    void checkForUpdatesToggles()
    {
        auto w = window();
        // Checking is on by default, as no setting is stored yet. Triggering the action switches
        // it off and calling the slot directly switches it on again, and both ways must keep the
        // check mark and the setting in step.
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
        // The picture is kept in the output folder for looking at; the test checks only that it
        // could be saved.
        QVERIFY(dialog.grab().save(QStringLiteral(UVO_TEST_OUTPUT_DIR "/aboutdialog.png")));
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::mouseClick(dialog.ok, Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
    }

    void interviewAnswersBecomeTheDefaults()
    {
        auto w = window();
        // A second page, so that the checks below can tell the current page from another one.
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
        // The stored number is not the number of the button: origin3 is stored as 4 here, and
        // origin1 as 0 in interviewWithoutAPage.
        QVERIFY(settingIs(QStringLiteral("UvoG-Axes"), QStringLiteral("ShowOriginStyle"), 4));
        QVERIFY(settingIs(QStringLiteral("UvoG-Axes-x"), QStringLiteral("AllowBreakScale"), true));
        QVERIFY(settingIs(QStringLiteral("UvoG-Axes-x"), QStringLiteral("BreakType"), 0));
        QVERIFY(settingIs(QStringLiteral("UvoG-Axes-y"), QStringLiteral("BreakType"), 0));
        QVERIFY(settingIs(QStringLiteral("BaseDoc"), QStringLiteral("interviewed"), true));
        // The origin mark and broken scales are each page's own: only the
        // current page takes them.
        for (UvoGraphicBase *base : w->collection->pages) {
            const auto *page = qobject_cast<UvoGraphWidget *>(base);
            // The current page takes origin style 4 and break type 0, while the other keeps 1 and
            // 1. Allowing broken scales is true on both pages and so is checked without the
            // distinction.
            const bool current = page == w->currentPage();
            QCOMPARE(page->options.planeOptions.ShowOriginStyle, current ? 4 : 1);
            QVERIFY(page->options.planeOptions.x.AllowBreakScale);
            QCOMPARE(page->options.planeOptions.y.BreakType, current ? 0 : 1);
        }
        // Interviewed: no wizard at the next start.
        w->interviewWizard.hide();
        // A second window in the same test stands for the next start: it reads the settings that
        // the first one stored, as init() does not run in between.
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
        // Choosing an answer must not store anything by itself; only accepting does.
        QVERIFY(!QSettings().contains(QStringLiteral("UvoG-Axes/ShowOriginStyle")));
        QVERIFY(!QSettings().contains(QStringLiteral("BaseDoc/interviewed")));
        auto next = window();
        next->runInterview();
        // Without the stored mark the next window asks again.
        QVERIFY(next->interviewWizard.isVisible());
        next->interviewWizard.hide();
    }

    void unusualSizePreselectsNothing()
    {
        auto w = window();
        // Set before the interview starts, because the wizard takes its preselection from the
        // current page. Size 4 matches none of the three choices.
        for (UvoOptionFunction4 &style : w->currentPage()->options.functionOptions)
            style.endCircleSize = 4;
        w->runInterview();
        for (const char *field : {"domainSize1", "domainSize2", "domainSize3"})
            QVERIFY(!w->interviewWizard.field(QLatin1String(field)).toBool());
        w->interviewWizard.accept();
        // Accepting without a choice does not keep the 4: both the page and the stored default end
        // up as 3.
        QCOMPARE(w->currentPage()->options.functionOptions[0].endCircleSize, 3);
        QVERIFY(settingIs(QStringLiteral("UvoG-Functions-0"), QStringLiteral("EndCircleSize"), 3));
        w->interviewWizard.hide();
    }

    void interviewWithoutAPage()
    {
        auto w = window();
        // Closes the only page, so accepting has no current page to apply the answers to; they
        // must still reach the stored defaults.
        w->fileClose();
        QCOMPARE(w->collection->count(), 0);
        w->runInterview();
        w->interviewWizard.setField(QStringLiteral("origin1"), true);
        w->interviewWizard.accept();
        QVERIFY(settingIs(QStringLiteral("UvoG-Axes"), QStringLiteral("ShowOriginStyle"), 0));
        w->interviewWizard.hide();
    }
};

// The .moc include after it is needed because classes with Q_OBJECT are defined in this .cpp and
// not in a header.
UVO_TEST_MAIN(TestExporting)
#include "tst_exporting.moc"
