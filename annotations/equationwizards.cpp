/*
 * Opens the equation wizards and the options dialog modally and carries texts between their line
 * edits and the caller. runWizard() gets a dialog from makeWizard(), fills its boxes by object
 * name, runs it and reads the boxes back after OK. The object names are thus the contract between
 * dialogs and callers.
 */
#include "annotations/equationwizards.h"

#include <QLineEdit>
#include <memory>

#include "properties/equation/uvoecellwizards.h"
#include "properties/equation/uvoefragmentwizards.h"
#include "properties/equation/uvoequationpreferencestree.h"

UvoEquationWizardRunner::~UvoEquationWizardRunner() = default;

UvoEquationWizardRunner *UvoEquationWizardRunner::standard()
{
    // Shared and owned by the function; callers must not delete it.
    static UvoEquationWizardRunner runner;
    return &runner;
}

namespace {

std::unique_ptr<QDialog> makeWizard(UvoEquationWizard wizard)
{
    switch (wizard) {
    case UvoEquationWizard::Root:
        return std::make_unique<UvoERootWizard>();
    case UvoEquationWizard::Limit:
        return std::make_unique<UvoELimitWizard>();
    case UvoEquationWizard::Integral:
        return std::make_unique<UvoEIntegralWizard>();
    case UvoEquationWizard::Bounds:
        return std::make_unique<UvoEBoundsWizard>();
    case UvoEquationWizard::DerivativeAtPoint:
        return std::make_unique<UvoEDerivativeAtPointWizard>();
    case UvoEquationWizard::Sum:
        return std::make_unique<UvoESummationWizard>();
    // Products reuse the summation dialog, switched over before it is shown.
    case UvoEquationWizard::Product: {
        auto sum = std::make_unique<UvoESummationWizard>();
        sum->setProduct();
        return sum;
    }
    case UvoEquationWizard::Scientific:
        return std::make_unique<UvoEScientificNotationWizard>();
    case UvoEquationWizard::ColumnVector:
        return std::make_unique<UvoEColumnVectorWizard>();
    case UvoEquationWizard::Matrix:
        return std::make_unique<UvoEMatrixWizard>();
    case UvoEquationWizard::Piecewise:
        return std::make_unique<UvoEPDFWizard>();
    }
    // Reached only for a value outside the enumeration; runWizard() then returns false.
    return nullptr;
}

} // namespace

bool UvoEquationWizardRunner::runWizard(UvoEquationWizard wizard, UvoWizardFields &fields)
{
    std::unique_ptr<QDialog> dialog = makeWizard(wizard);
    if (!dialog)
        return false;
    // Names without a matching box are skipped, and boxes not named in fields keep their initial
    // text.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (auto *box = dialog->findChild<QLineEdit *>(it.key()))
            box->setText(it.value());
    }
    if (dialog->exec() != QDialog::Accepted)
        return false;
    // Collected in a fresh hash, so keys that match no box disappear from fields. Unnamed boxes
    // are left out, as they have no key.
    UvoWizardFields result;
    const QList<QLineEdit *> boxes = dialog->findChildren<QLineEdit *>();
    for (QLineEdit *box : boxes) {
        if (!box->objectName().isEmpty())
            result.insert(box->objectName(), box->text());
    }
    fields = result;
    return true;
}

bool UvoEquationWizardRunner::runEquationOptions(UvoEOptions *options)
{
    UvoEquationPreferencesTree tree(options, nullptr);
    // The null test lets the dialog run even if it has no such button.
    if (QWidget *apply = tree.findChild<QWidget *>(QStringLiteral("applyButton")))
        apply->hide();
    return tree.exec() == QDialog::Accepted;
}
