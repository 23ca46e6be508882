#pragma once
// How the annotation dialog runs the modal helpers it opens: the equation
// fragment wizards and the "Equation Options" dialog. The standard runner
// builds the real dialogs with no parent and runs them with exec(); tests
// install their own runner to answer without a nested event loop.
#include "annotations/fragments.h"

class UvoEOptions;

class UvoEquationWizardRunner
{
public:
    virtual ~UvoEquationWizardRunner();

    // Runs the wizard with its boxes (named as in `fields`) preset to the
    // given texts. After OK, fields holds the text of every box by object
    // name and the result is true; a wizard closed any other way gives
    // false and leaves fields alone.
    virtual bool runWizard(UvoEquationWizard wizard, UvoWizardFields &fields);
    // Runs the "Equation Options" dialog over the options (the caller's
    // copy) with its apply button hidden; true after OK.
    virtual bool runEquationOptions(UvoEOptions *options);

    // The runner of the real dialogs.
    static UvoEquationWizardRunner *standard();
};
