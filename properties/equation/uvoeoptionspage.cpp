/*
 * Supplies what the option pages share: the record pointer, a store-then-load update(), default
 * naming and the registration of their pictures.
 */
#include "properties/equation/uvoeoptionspage.h"

// Outside any namespace: the resource initialiser is a global function.
void uvoInitEquationOptionPictures()
{
    // The initialiser of a local static runs on the first call only.
    static const bool done = [] {
        Q_INIT_RESOURCE(propequation);
        return true;
    }();
    Q_UNUSED(done);
}

UvoEOptionsPageBase::UvoEOptionsPageBase(UvoEOptions *options, QWidget *parent)
    : UvoPropertiesPage(parent)
    , options(options)
{
}

void UvoEOptionsPageBase::update()
{
    // Storing comes first; a load before it would overwrite the user's edits.
    updateOptions();
    updateWidgets();
}

void UvoEOptionsPageBase::updateOptions() {}

void UvoEOptionsPageBase::nameAfterClass(const char *className)
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(className));
}
