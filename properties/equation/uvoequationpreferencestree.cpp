/*
 * Assembles the equation options dialog by giving each page the same options pointer, so that they
 * all edit one record. The pages hold no record of their own, which is why the caller's record has
 * to outlive the dialog.
 */
#include "properties/equation/uvoequationpreferencestree.h"

#include <QApplication>

#include "equation/options/uvoeoptions.h"
#include "properties/equation/uvoeoptionsfontpage.h"
#include "properties/equation/uvoeoptionslogicpage.h"
#include "properties/equation/uvoeoptionsmacrospage.h"
#include "properties/equation/uvoeoptionsmatixpage.h"
#include "properties/equation/uvoeoptionsstylepage.h"
#include "properties/equation/uvoeoptionsunits.h"
#include "properties/equation/uvoeoptionsvectorpage.h"

// Saved defaults are stored under this string, so a changed spelling would no longer find what
// users have saved.
const char *const UvoEquationPreferencesTree::DefaultGroup = "Default Equation Options";

UvoEquationPreferencesTree::UvoEquationPreferencesTree(UvoEOptions *options, QWidget *parent)
    : UvoTreeProperties(true, parent)
    , options(options)
{
    setWindowTitle(tr("Equation Options"));
    fontsPage = new UvoEOptionsFontPage(options);
    addPage(tr("Fonts"), fontsPage);
    addPage(tr("Vectors"), new UvoEOptionsVectorPage(options));
    addPage(tr("Styles"), new UvoEOptionsStylePage(options));
    addPage(tr("Logic Symbols"), new UvoEOptionsLogicPage(options));
    addPage(tr("Units"), new UvoEOptionsUnits(options));
    addPage(tr("Matrix"), new UvoEOptionsMatixPage(options));
    addPage(tr("Shortcuts"), new UvoEOptionsMacrosPage(options));
    showPage(fontsPage);
}

void UvoEquationPreferencesTree::setAsDefault()
{
    // This has to come before the write, so that the record holds the page's latest edits when it
    // is saved. A null record skips just the write.
    updateDefaults();
    if (options)
        options->writeSettings(QString::fromLatin1(DefaultGroup));
    QApplication::beep();
}
