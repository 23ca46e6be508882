// Export, printing and the clipboard: the current page as a picture on the
// clipboard, on paper, in an SVG or bitmap file, for an office application
// or for an embedding host, and the page chosen back from a picture.
#include "app/embedding.h"
#include "app/officescripts.h"
#include "app/uvomainwindow.h"
#include "app/uvoprompts.h"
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
#include <QSaveFile>
#include <QSettings>
#include <QSvgGenerator>

#include <memory>

namespace {

QString lastDirectory()
{
    return QSettings().value(QStringLiteral("lastDirectory"), QDir::homePath()).toString();
}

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
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (!suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix))
        return suffix;
    return chosen.toLower().toLatin1();
}

bool writeImage(QIODevice *device, const QImage &image, const QByteArray &format)
{
    QImageWriter writer(device, format);
    return writer.write(image);
}

// A whole file or none: the previous file stays when writing fails.
bool saveImageFile(const QString &path, const QImage &image, const QByteArray &format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!writeImage(&file, image, format)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
    if (r.width() < 200 || r.height() < 150)
        r = QRect(0, 0, 600, 400);
    QImage scratch(r.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    page->draw(&painter, r);
}

// The current page rendered as the collection renders it.
std::unique_ptr<QImage> renderCurrent(UvoGraphicCollection *collection, int resolution, bool opaque, bool crop)
{
    if (!collection || !collection->currentGraphic())
        return nullptr;
    layOutUnpaintedPage(collection);
    return std::unique_ptr<QImage>(collection->renderSelectedImage(resolution, opaque, crop));
}

} // namespace

void UvoMainWindow::editCopy()
{
    if (!collection || !collection->currentGraphic())
        return;
    std::unique_ptr<QImage> image = renderCurrent(collection, collection->copyResolution, true, pictureOption);
    if (!image || image->isNull())
        return;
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
    const int width = std::max(1, collection->width());
    const int height = std::max(1, collection->height());
    const double scale = std::min(double(page.width()) / width, double(page.height()) / height);
    painter.translate(paper.left() + page.width() / 2, paper.top() + page.height() / 2);
    painter.scale(scale, scale);
    painter.translate(-(width / 2), -(height / 2));
    collection->render(&painter, QPoint(0, 0), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
}

void UvoMainWindow::filePrint()
{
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
    rememberDirectory(path);
    UvoGraphicBase *page = collection ? collection->currentGraphic() : nullptr;
    if (!page)
        return false;
    layOutUnpaintedPage(collection);
    QRect r = page->contentRect();
    if (!r.isValid())
        r = collection->viewRect().isValid() ? collection->viewRect() : QRect(0, 0, 600, 400);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(r.size());
        generator.setViewBox(r);
        generator.setResolution(screenDpi);
        generator.setTitle(UvoGraphicCollection::tr("Rederu"));
        QPainter painter;
        if (!painter.begin(&generator)) {
            file.cancelWriting();
            return false;
        }
        page->draw(&painter, r);
        if (!painter.end()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

bool UvoMainWindow::fileExport()
{
    const auto *action = qobject_cast<const QAction *>(sender());
    const QString format = action ? action->data().toString() : QStringLiteral("PNG");
    const QString path = UvoPrompts::current().saveFileName(this, tr("Save as %1").arg(format), lastDirectory(),
                                                            imageFileFilter(format));
    if (path.isEmpty())
        return false;
    rememberDirectory(path);
    touchDocument();
    const bool opaque = !((format == QLatin1String("PNG") && collection->transparentPNG)
                          || format == QLatin1String("SVG"));
    std::unique_ptr<QImage> image = renderCurrent(collection, collection->exportResolution, opaque, pictureOption);
    if (!image || image->isNull())
        return false;
    return saveImageFile(path, *image, imageFormatFor(path, format));
}

bool UvoMainWindow::greenTickCopy()
{
    if (!collection || !collection->currentGraphic())
        return false;
    std::unique_ptr<QImage> image = renderCurrent(collection, collection->oleResolution, false, pictureOption);
    if (!image || image->isNull())
        return false;
    bool handedOver = true;
    if (connectedProduct == 1 || connectedProduct == 2) {
        const QString path = UvoLinks::tempFile(QLatin1String(UvoOfficeScripts::insertPictureName));
        handedOver = UvoLinks::writeTempFolderFile(
            path, [&image](QIODevice *device) { return writeImage(device, *image, "png"); });
        if (!handedOver) {
            // The insert script would pick up an older picture: none is left.
            if (!QFileInfo(path).isSymLink())
                QFile::remove(path);
            UvoPrompts::current().ask(this, QMessageBox::Warning, tr("Uvo Graph"),
                                      tr("Cannot write file %1.").arg(QDir::toNativeSeparators(path)),
                                      QMessageBox::Ok);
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
    collection->setScale(2540.0 / dpi);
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
    if (UvoGraphicBase *page = collection->currentGraphic())
        page->windowGeometry = windowRect();
    if (!image.isNull())
        collection->selectMatchingImage(&image);
    attachConstantsController();
    if (UvoGraphicBase *page = collection->currentGraphic()) {
        const QRect remembered = page->windowGeometry;
        if (remembered.width() > 0 && remembered.height() > 0) {
            const QRect r = windowRect();
            setGeometry(QRect(r.left(), r.top(), remembered.width(), remembered.height()));
        }
    }
    if (filmStrip)
        filmStrip->selectGraphic(collection->currentGraphic());
    collection->update();
    update();
    emit clearClipboard();
}
