/*
 * Shows the message boxes and file dialogs as modal Qt windows and hands back the user's answer.
 * Callers go through current(), which picks the installed object or else a built-in one, and then
 * call its virtual methods.
 */
#include "app/uvoprompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QRegularExpression>

namespace {

UvoPrompts *installed = nullptr;

} // namespace

QMessageBox::StandardButton UvoPrompts::ask(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                            const QString &text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString UvoPrompts::openFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

// Builds the dialog by hand so that it can set a default suffix: the filter "Uvo Graph (*.uvog)"
// yields "uvog", and a typed "parabola" comes back as "parabola.uvog". A filter without such a
// pattern sets none.
QString UvoPrompts::saveFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter)
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension takes the one of the file type, so
    // that the file shows up again in the open dialog's list.
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

int UvoPrompts::runDialog(QDialog &dialog)
{
    return dialog.exec();
}

UvoPrompts &UvoPrompts::current()
{
    // Created at the first call and kept until the program ends.
    static UvoPrompts real;
    return installed ? *installed : real;
}

void UvoPrompts::install(UvoPrompts *prompts)
{
    // Just the pointer is kept, so the object must outlive its use; install null before destroying
    // it.
    installed = prompts;
}
