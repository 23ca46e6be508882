#pragma once
// What the set-up wizard's answers mean for a graph's options: which
// pictures are checked before it is shown, and what finishing it stores.
class QWizard;
class UvoOptionGraph4;

// Sets every field of the twelve pages from the options (a field whose
// condition fails is set false).
void presetSetupWizardFields(QWizard *wizard, const UvoOptionGraph4 &options);
// Applies the answers to the options. A question left without an answer
// leaves its fields as they were.
void applySetupWizardFields(const QWizard *wizard, UvoOptionGraph4 &options);
