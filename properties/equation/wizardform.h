#pragma once
// Building blocks shared by the forms of the equation fragment wizards.
#include <QString>

class QBoxLayout;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

namespace UvoWizardForm {

// Names the dialog after its class unless it has a name already, and gives
// it its outer vertical layout (spacing 6, margins 11).
QVBoxLayout *begin(QDialog *dialog, const char *className, int width, int height);
// Appends the button box "buttonBox" holding only OK to the outer layout and
// sends its accepted() to the dialog's accept().
QDialogButtonBox *finish(QDialog *dialog, QVBoxLayout *outer);
// A line edit with its object name; a maximum width when width > 0.
QLineEdit *box(QWidget *parent, const char *name, int maximumWidth = 0);
// A label with its object name and a font of the given size (points).
QLabel *label(QWidget *parent, const char *name, const QString &text, int points = 0,
              bool italic = false);
QSpacerItem *verticalSpacer();
QSpacerItem *horizontalSpacer();
// A box layout with spacing 6 and no margins.
QBoxLayout *row();
QBoxLayout *column();

} // namespace UvoWizardForm
