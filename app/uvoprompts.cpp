#include "app/uvoprompts.h"

#include <QDialog>
#include <QFileDialog>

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

QString UvoPrompts::saveFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, folder, filter);
}

int UvoPrompts::runDialog(QDialog &dialog)
{
    return dialog.exec();
}

UvoPrompts &UvoPrompts::current()
{
    static UvoPrompts real;
    return installed ? *installed : real;
}

void UvoPrompts::install(UvoPrompts *prompts)
{
    installed = prompts;
}
