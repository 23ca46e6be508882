// Export, printing and the clipboard: the current page as a picture on the
// clipboard, on paper, in an SVG or bitmap file, for an office application
// or for an embedding host, and the page chosen back from a picture.
#include "app/embedding.h"
#include "app/officescripts.h"
#include "app/uvomainwindow.h"
#include "app/uvoprompts.h"
#include "app/wholefile.h"
#include "document/uvofilmstrip.h"
#include "document/uvographicbase.h"
#include "document/uvographiccollection.h"
#include "foundation/pictures.h"
#include "foundation/programstate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QSvgGenerator>

#include <memory>

namespace {

QString lastDirectory()
{
    return QSettings().value(QStringLiteral("lastDirectory"), QDir::homePath()).toString();
}

// Stores the folder without the file name, so "/home/a/plots/x.png" leaves "/home/a/plots". The
// next save dialog gets it through lastDirectory(), which falls back to the home folder while
// nothing is stored.
void rememberDirectory(const QString &file)
{
    QSettings settings;
    settings.setValue(QStringLiteral("lastDirectory"), QFileInfo(file).absolutePath());
    settings.sync();
}

// The writer's format: the file name's suffix when the writer knows it,
// else the format chosen in the menu.
QByteArray imageFormatFor(const QString &path, const QString &chosen)
{
    // A name ending in "plot.JPG" gives "jpg" and overrides a menu choice of PNG when the writer
    // supports it. "run.v2" gives "v2", which no writer knows, so the menu's format is used while
    // the file keeps its name.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (!suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix))
        return suffix;
    return chosen.toLower().toLatin1();
}

// The format is passed explicitly because the device need not have a file name to derive one from.
// The error text is set only on failure, so a caller's string stays as it was after a success.
bool writeImage(QIODevice *device, const QImage &image, const QByteArray &format, QString *error = nullptr)
{
    QImageWriter writer(device, format);
    if (writer.write(image))
        return true;
    if (error)
        *error = writer.errorString();
    return false;
}

// A page that was never painted (a document opened without a window) is
// laid out once at the size of the view, or at a plain size when the view
// has none yet, so that it renders like a page on screen.
void layOutUnpaintedPage(UvoGraphicCollection *collection)
{
    UvoGraphicBase *page = collection ? collection->currentGraphic() : nullptr;
    if (!page || page->contentRect().isValid())
        return;
    QRect r = collection->viewRect();
    // One short side is enough to reject the view: 800 x 100 is laid out at 600 x 400 as well.
    if (r.width() < 200 || r.height() < 150)
        r = QRect(0, 0, 600, 400);
    // The pixels are thrown away; the drawing is done only for the layout that it leaves in the
    // page.
    QImage scratch(r.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    page->draw(&painter, r);
}

// The current page rendered as the collection renders it. A picture that
// would take more memory than a picture may is refused before any pixel is
// made; `parent` (when given) is told so, with the largest resolution that
// fits.
std::unique_ptr<QImage> renderCurrent(UvoGraphicCollection *collection, int resolution, bool opaque, bool crop,
                                      QWidget *parent = nullptr)
{
    // Without a page the result is null and nothing is said, even with a parent. Callers must
    // therefore treat null as "no picture" and not assume that the user has seen a message.
    UvoGraphicBase *page = collection ? collection->currentGraphic() : nullptr;
    if (!page)
        return nullptr;
    layOutUnpaintedPage(collection);
    const auto tell = [parent](const QString &text) {
        if (parent)
            UvoPrompts::current().ask(parent, QMessageBox::Warning, UvoMainWindow::tr("Uvo Graph"), text,
                                      QMessageBox::Ok);
    };
    if (!page->renderFits(resolution)) {
        const QSize size = page->renderSize(resolution);
        const int largest = page->largestRenderResolution();
        // An empty size means that there are no usable pixel dimensions to quote, so the shorter
        // sentence names the resolution alone.
        const QString asked = size.isEmpty()
                                  ? UvoMainWindow::tr("The picture at %1 dpi is too large to make.").arg(resolution)
                                  : UvoMainWindow::tr("The picture at %1 dpi (%2 x %3 pixels) needs more than %4 MB "
                                                      "of memory.")
                                        .arg(resolution)
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(UvoGraphicBase::renderMemoryLimit / (1024 * 1024));
        tell(asked + QLatin1Char('\n')
             + (largest > 0 ? UvoMainWindow::tr("The largest resolution that fits is %1 dpi.").arg(largest)
                            : UvoMainWindow::tr("No resolution fits.")));
        return nullptr;
    }
    // The unique_ptr takes over the image that the collection returns. A QImage whose memory could
    // not be allocated is a null image and not a null pointer, hence both tests below.
    std::unique_ptr<QImage> image(collection->renderSelectedImage(resolution, opaque, crop));
    if (!image || image->isNull()) {
        tell(UvoMainWindow::tr("Cannot make the picture: not enough memory."));
        return nullptr;
    }
    return image;
}

// The message of a file that could not be written, as a failed save says it.
void tellNotWritten(QWidget *parent, const QString &path, const QString &error)
{
    UvoPrompts::current().ask(parent, QMessageBox::Warning, UvoMainWindow::tr("Uvo Graph"),
                              UvoMainWindow::tr("Cannot write file %1:\n%2.").arg(path, error), QMessageBox::Ok);
}

} // namespace

void UvoMainWindow::editCopy()
{
    if (!collection || !collection->currentGraphic())
        return;
    std::unique_ptr<QImage> image =
        renderCurrent(collection, collection->copyResolution, true, pictureOption, this);
    if (!image)
        return;
    // Padding comes before both hand-overs, so that the collection and the clipboard receive the
    // same picture. selectGraphicFromClipboard() later asks the collection to match a clipboard
    // picture to a page.
    padImageToPoints(*image, collection->copyResolution);
    collection->setClipboardImage(*image);
    QGuiApplication::clipboard()->setImage(*image, QClipboard::Clipboard);
    touchDocument();
}

void UvoMainWindow::printDocument(QPrinter *printer)
{
    if (!printer || !collection)
        return;
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
    // At least 1, so that a view without a size cannot cause a division by zero in the scale.
    const int width = std::max(1, collection->width());
    const int height = std::max(1, collection->height());
    // The smaller ratio keeps the proportions and fits both sides. A printable area of 2000 x 3000
    // and a view of 800 x 600 give 2.5 and 5, so 2.5 is used and the view covers 2000 x 1500.
    const double scale = std::min(double(page.width()) / width, double(page.height()) / height);
    // Painter transforms act on the drawing in reverse order of the calls: the view is first
    // centred on the origin, then scaled, then moved to the middle of the area. Swapping the calls
    // would scale the offsets too and shift the page.
    painter.translate(paper.left() + page.width() / 2, paper.top() + page.height() / 2);
    painter.scale(scale, scale);
    painter.translate(-(width / 2), -(height / 2));
    // The view as the collection paints it, without the selection, drawn
    // onto the printer itself: lines and text stay lines and text at the
    // printer's resolution.
    if (UvoGraphicBase *current = collection->currentGraphic()) {
        layOutUnpaintedPage(collection);
        QRect r = collection->viewRect();
        if (!r.isValid())
            r = current->contentRect();
        // The zoom multiplies the fit worked out from the widget's size: a fit of 2.5 and a zoom
        // of 2 make one unit of r 5 printer pixels. It must come after the centring, whose offsets
        // are in widget pixels.
        painter.scale(collection->viewZoom, collection->viewZoom);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(r, collection->background);
        current->drawForOutput(&painter, r);
    }
    painter.end();
}

void UvoMainWindow::filePrint()
{
    // The dialog writes the user's choices into this printer, which lives for one job only;
    // printDocument() then reads the page layout and resolution from it.
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Document"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    printDocument(&printer);
}

bool UvoMainWindow::fileSaveAsSVG()
{
    const QString path = UvoPrompts::current().saveFileName(this, tr("Save as SVG"), lastDirectory(),
                                                            tr("Scalable Vector Graphics File(*.svg)"));
    if (path.isEmpty())
        return false;
    touchDocument();
    // Remembered as soon as a name is chosen, so the folder is kept even when the writing fails
    // later.
    rememberDirectory(path);
    UvoGraphicBase *page = collection ? collection->currentGraphic() : nullptr;
    if (!page)
        return false;
    layOutUnpaintedPage(collection);
    QRect r = page->contentRect();
    if (!r.isValid())
        r = collection->viewRect().isValid() ? collection->viewRect() : QRect(0, 0, 600, 400);
    QString error;
    // Called by saveWholeFile() with the device to fill. Generator and painter live inside the
    // function, so the SVG is complete before it returns and the file can be finished.
    const auto drawSvg = [&](QIODevice *device) {
        QSvgGenerator generator;
        generator.setOutputDevice(device);
        generator.setSize(r.size());
        // The view box has the same rectangle as the drawing, so a page whose content starts at
        // (10, 20) is not shifted or cut off. The resolution sets the physical size: 600 units at
        // 96 dpi come out 158.75 mm wide.
        generator.setViewBox(r);
        generator.setResolution(screenDpi);
        generator.setTitle(UvoGraphicCollection::tr("Rederu"));
        QPainter painter;
        if (painter.begin(&generator)) {
            page->drawForOutput(&painter, r);
            // Ended by hand and not by the destructor, because only the return value can tell
            // saveWholeFile() that the drawing failed.
            if (painter.end())
                return true;
        }
        error = tr("the drawing could not be written");
        return false;
    };
    if (!saveWholeFile(path, drawSvg, &error)) {
        tellNotWritten(this, path, error);
        return false;
    }
    return true;
}

bool UvoMainWindow::fileExport()
{
    // The menu action that sent the signal carries the format in its data. A direct call, or a
    // sender that is not an action, exports as PNG.
    const auto *action = qobject_cast<const QAction *>(sender());
    const QString format = action ? action->data().toString() : QStringLiteral("PNG");
    const QString path = UvoPrompts::current().saveFileName(this, tr("Save as %1").arg(format), lastDirectory(),
                                                            imageFileFilter(format));
    if (path.isEmpty())
        return false;
    rememberDirectory(path);
    touchDocument();
    // Transparency is kept for PNG when the option is on, and for SVG; other formats get an opaque
    // background. The menu's format decides here, not the suffix typed.
    const bool opaque = !((format == QLatin1String("PNG") && collection->transparentPNG)
                          || format == QLatin1String("SVG"));
    // Rendered before saveWholeFile() is called, so a picture that is refused leaves an existing
    // file at the path untouched.
    std::unique_ptr<QImage> image =
        renderCurrent(collection, collection->exportResolution, opaque, pictureOption, this);
    if (!image)
        return false;
    QString error;
    const QByteArray writerFormat = imageFormatFor(path, format);
    const auto writeFile = [&](QIODevice *device) { return writeImage(device, *image, writerFormat, &error); };
    if (!saveWholeFile(path, writeFile, &error)) {
        tellNotWritten(this, path, error);
        return false;
    }
    return true;
}

// True only when the picture reached its destination: greenTick() runs the insert script on that
// condition, and stops without lowering the window otherwise.
bool UvoMainWindow::greenTickCopy()
{
    if (!collection || !collection->currentGraphic())
        return false;
    std::unique_ptr<QImage> image =
        renderCurrent(collection, collection->oleResolution, false, pictureOption, this);
    if (!image)
        return false;
    bool handedOver = true;
    // Word (1) and PowerPoint (2) get the picture as a PNG file in the temp folder; for the other
    // connections, and without one, it goes to the clipboard.
    if (connectedProduct == 1 || connectedProduct == 2) {
        const QString path = UvoLinks::tempFile(QLatin1String(UvoOfficeScripts::insertPictureName));
        QString error;
        // Both the image writer and the file function report into the same string, so the message
        // below can name an encoding failure as well as a link in the way.
        handedOver = UvoLinks::writeTempFolderFile(
            path, [&](QIODevice *device) { return writeImage(device, *image, "png", &error); }, &error);
        if (!handedOver) {
            // The insert script would pick up an older picture: none is left.
            if (!QFileInfo(path).isSymLink())
                QFile::remove(path);
            tellNotWritten(this, QDir::toNativeSeparators(path), error);
        }
    } else {
        QGuiApplication::clipboard()->setImage(*image, QClipboard::Clipboard);
    }
    touchDocument();
    return handedOver;
}

bool UvoMainWindow::writeBitmap()
{
    if (!collection)
        return false;
    const int dpi = UvoGraphicBase::paintResolution();
    // The scale is inverse to the paint resolution: 100 dpi give 25.4 and 200 dpi give 12.7.
    collection->setScale(2540.0 / dpi);
    // No parent is passed, so a refused picture opens no message box. The callers learn of it
    // through the result, which openOLEFile() and greenTick() turn into the exit code for the
    // embedding host.
    std::unique_ptr<QImage> image = renderCurrent(collection, collection->exportResolution, true, pictureOption);
    if (!image || image->isNull())
        return false;
    const QString path = UvoLinks::tempFile(oleObjectName + QStringLiteral(".bmp"));
    return UvoLinks::writeTempFolderFile(path,
                                         [&image](QIODevice *device) { return writeImage(device, *image, "bmp"); });
}

void UvoMainWindow::selectGraphicFromClipboard()
{
    if (!collection)
        return;
    QImage image = QGuiApplication::clipboard()->image(QClipboard::Clipboard);
    // The window geometry goes into the page that is current now, before the match can make
    // another one current; afterwards it would overwrite the geometry of the page just chosen.
    if (UvoGraphicBase *page = collection->currentGraphic())
        page->windowGeometry = windowRect();
    if (!image.isNull())
        collection->selectMatchingImage(&image);
    attachConstantsController();
    // The current page is fetched again because the match may have changed it. If it has not, the
    // page gets back the geometry stored above and the window keeps its size.
    if (UvoGraphicBase *page = collection->currentGraphic())
        takePageWindowSize(page->windowGeometry);
    if (filmStrip)
        filmStrip->selectGraphic(collection->currentGraphic());
    collection->update();
    update();
    emit clearClipboard();
}
