// The first-run interview: a wizard of picture questions whose answers
// become the default graph options and apply to every page at once.
#include "app/mirell.h"

#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"
#include "document/uvooptiongraph4.h"
#include "properties/setupwizardanswers.h"
#include "properties/widgets/uvowizardpages.h"

#include <QWizard>

namespace {

const char *const sizeFields[] = {"domainSize1", "domainSize2", "domainSize3"};

} // namespace

void Mirell::runInterview()
{
    if (!collection || collection->interviewed)
        return;
    if (interviewWizard.pageIds().isEmpty()) {
        for (QWizardPage *page : makeSetupWizardPages())
            interviewWizard.addPage(page);
    }
    // Restarting clears the previous run's pictures; then the current
    // page's answers are checked (without a page the saved defaults stand
    // for them).
    interviewWizard.restart();
    const UvoGraphWidget *page = currentPage();
    const UvoOptionGraph4 defaults;
    presetSetupWizardFields(&interviewWizard, page ? page->options : defaults);
    interviewWizard.setWindowTitle(tr("Uvo Graph Preferences"));
    interviewWizard.show();
}

void Mirell::interviewComplete(int result)
{
    if (result != QDialog::Accepted || !collection)
        return;
    UvoGraphWidget *page = currentPage();
    UvoOptionGraph4 defaults;
    UvoOptionGraph4 &options = page ? page->options : defaults;
    applySetupWizardFields(&interviewWizard, options);
    // No size picked: the smallest marks.
    bool sizePicked = false;
    for (const char *field : sizeFields)
        sizePicked = sizePicked || interviewWizard.field(QLatin1String(field)).toBool();
    if (!sizePicked) {
        for (UvoOptionFunction4 &style : options.functionOptions) {
            style.endCircleSize = 3;
            style.pointDiscontinuitySize = 3;
        }
    }
    collection->interviewed = true;
    options.writeSettings(QStringLiteral("UvoG"));
    collection->writeSettings();
    // A copy, since the current page's own record is among those changed.
    const UvoOptionGraph4 chosen = options;
    for (UvoGraphicBase *base : collection->pages) {
        if (auto *graph = qobject_cast<UvoGraphWidget *>(base)) {
            graph->applyPreferences(chosen);
            graph->updateAll();
        }
    }
}
