// Export, printing and the clipboard, the office and embedding links, the
// update check and help. The window's own file commands reach these slots;
// each answers here with the plainest sound behaviour until its full
// version replaces it.
#include "app/uvomainwindow.h"

#include "app/uvoprompts.h"
#include "document/uvofilmstrip.h"
#include "document/uvographiccollection.h"

#include <QFileInfo>

bool UvoMainWindow::fileSaveAsSVG()
{
    return false;
}

bool UvoMainWindow::fileExport()
{
    return false;
}

void UvoMainWindow::filePrint() {}
void UvoMainWindow::editCopy() {}
void UvoMainWindow::greenTickCopy() {}
void UvoMainWindow::writeBitmap() {}
void UvoMainWindow::selectGraphicFromClipboard() {}

void UvoMainWindow::helpReadFile() {}
void UvoMainWindow::helpReadPDF() {}
void UvoMainWindow::helpReadWhatsNew() {}
void UvoMainWindow::helpReadQuickRef() {}
void UvoMainWindow::helpRegisterRederuNews() {}
void UvoMainWindow::helpRegisterEmailTutes() {}
void UvoMainWindow::helpCheckForUpdates() {}
void UvoMainWindow::checkForUpdates(bool) {}
void UvoMainWindow::about() {}

// Makes sure there is a page to show, and leaves a document that already has pages alone.
void UvoMainWindow::openOLEFile()
{
    if (collection->count() == 0)
        newGraphic();
}

void UvoMainWindow::connectToFile() {}
void UvoMainWindow::connectToWord() {}
void UvoMainWindow::connectToPowerpoint() {}
void UvoMainWindow::connectToOneNote() {}
void UvoMainWindow::connectToPages() {}
void UvoMainWindow::connectToKeynote() {}
void UvoMainWindow::connectToLibreMath() {}
void UvoMainWindow::connectToOther() {}
void UvoMainWindow::connectBreak() {}
void UvoMainWindow::_saveDefaultConnect() {}
void UvoMainWindow::openConnectedFolder() {}
void UvoMainWindow::extractFromWordOLE() {}
void UvoMainWindow::greenTick() {}
void UvoMainWindow::redCross() {}

bool UvoMainWindow::copyWordTemplateFileToUserProfile()
{
    // No template ships with this build: the copy fails.
    return false;
}

bool UvoMainWindow::mergeOLEConvertFiles(QString &)
{
    return false;
}

// Qt passes a null new widget when the keyboard focus leaves the application's widgets. The timer
// restarts at that moment, so it measures how long the focus has been away; moves between two
// widgets do not affect it.
void UvoMainWindow::focusChanged(QWidget *, QWidget *newWidget)
{
    if (!newWidget)
        focusAwayTime.start();
}

// Connects to an outside file and opens the graph document that goes with it, creating that
// document if there is none yet. The name is taken by value because line breaks are stripped from
// it first. False means that the file does not exist or that the user kept the current document
// open.
bool UvoMainWindow::openRelatedFile(QString fileName)
{
    fileName.remove(QLatin1Char('\n'));
    fileName.remove(QLatin1Char('\r'));
    const QString d = fileName;
    associatedFile = d;
    const QString extension = QStringLiteral("uvog");
    // The ending is added to the whole name, so "report.docx" goes with "report.docx.uvog", while
    // "graph.uvog" stands for itself. The comparison is case-sensitive.
    const QString related = QFileInfo(d).suffix() == extension ? d : d + QLatin1Char('.') + extension;
    if (d.isEmpty() || !QFileInfo::exists(d)) {
        const QString text =
            d.isEmpty() ? tr("Unable to connect.  Please ensure that the application you wish to connect to is "
                             "running and the desired file is open.")
                        : tr("Unable to connect to %1.  The file was not found.").arg(related);
        UvoPrompts::current().ask(this, QMessageBox::Information, tr("Unable to Connect"), text, QMessageBox::Ok);
        return false;
    }
    // Asks about unsaved changes once. The document is empty and unmodified afterwards, so the
    // further closes inside openFile, fileNewEmpty and fileNew raise no second question.
    if (!fileClose())
        return false;
    if (QFileInfo::exists(related)) {
        openFile(related);
        QString source = d;
        mergeOLEConvertFiles(source);
        filmStrip->selectGraphic(collection->currentGraphic());
        connectCollectionSignals();
    } else {
        fileNewEmpty();
        QString source = d;
        if (!mergeOLEConvertFiles(source))
            fileNew();
        // The name has to be set before fileSave, which would otherwise find the document untitled
        // and open the Save As dialog.
        setCurrentFile(related);
        fileSave();
        filmStrip->selectGraphic(collection->currentGraphic());
    }
    return true;
}
