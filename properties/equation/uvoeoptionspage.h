#pragma once
// The common shape of the seven pages of the Equation Options dialog: each
// edits the equation options record that the dialog hands it (never owned;
// a null record makes both transfers do nothing). update() writes the page
// into the record and loads it back, so the widgets always show the record
// as stored.
#include "properties/widgets/uvopropertiespage.h"

class UvoEOptions;

class UvoEOptionsPageBase : public UvoPropertiesPage
{
    Q_OBJECT
public:
    explicit UvoEOptionsPageBase(UvoEOptions *options, QWidget *parent = nullptr);

    UvoEOptions *record() const { return options; }

public slots:
    // updateOptions(), then updateWidgets().
    void update() override;
    // Widgets into the record.
    virtual void updateOptions();

protected:
    // Names the page after its class unless it has a name already.
    void nameAfterClass(const char *className);

    UvoEOptions *options = nullptr;
};

// Registers the compiled-in ":/Options/" pictures of the pages. Safe to
// call any number of times.
void uvoInitEquationOptionPictures();
