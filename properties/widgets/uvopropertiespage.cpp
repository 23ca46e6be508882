/*
 * Supplies neutral defaults for pages to override; updateDefaults() runs the virtual update(), and
 * typing is accepted.
 */
#include "properties/widgets/uvopropertiespage.h"

UvoPropertiesPage::UvoPropertiesPage(QWidget *parent)
    : QWidget(parent)
{
}

void UvoPropertiesPage::update() {}

void UvoPropertiesPage::updateDefaults()
{
    update();
}

void UvoPropertiesPage::updateWidgets() {}

void UvoPropertiesPage::setDefaultFocus() {}

bool UvoPropertiesPage::acceptTyping()
{
    return true;
}
