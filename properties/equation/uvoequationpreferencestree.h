#pragma once
// The "Equation Options" dialog: seven pages over one equation options
// record that the caller owns (the annotation dialog passes a copy and
// takes it back on OK). "Set As Default" applies the current page and saves
// the record as the user's default equation options.
#include "properties/widgets/uvotreeproperties.h"

class UvoEOptions;
class UvoEOptionsFontPage;

class UvoEquationPreferencesTree : public UvoTreeProperties
{
    Q_OBJECT
public:
    // The settings group of the user's default equation options.
    static const char *const DefaultGroup;  // "Default Equation Options"

    explicit UvoEquationPreferencesTree(UvoEOptions *options, QWidget *parent = nullptr);

    UvoEOptions *options = nullptr;           // not owned
    UvoEOptionsFontPage *fontsPage = nullptr; // owned by the framework

public slots:
    void setAsDefault() override;
};
