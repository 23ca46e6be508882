/*
 * Assembles the graph properties dialog, whose plane pages share one options record and whose two
 * function pages share one text edit, and saves the graph's options as defaults on request.
 */
#include "properties/uvographproperties5.h"

#include <QPushButton>

#include "document/base/uvobeep.h"
#include "document/uvographwidget.h"
#include "properties/graphpagetext.h"
#include "properties/uvogfunctionspage.h"
#include "properties/uvogquickentrypage.h"
#include "properties/widgets/uvoaaxespage.h"
#include "properties/widgets/uvoagridpage.h"
#include "properties/widgets/uvoascalespage.h"

UvoGraphProperties5::UvoGraphProperties5(UvoGraphWidget *graph, QWidget *parent)
    : UvoTreeProperties(true, parent)
    , graph(graph)
{
    applyButton->hide();
    setWindowTitle(tr("Graph Properties"));
    UvoOptionPlane5 *plane = graph ? &graph->options.planeOptions : nullptr;
    addPage(tr("Axes"), new UvoAAxesPage(plane));
    addPage(tr("Scales"), new UvoAScalesPage(plane));
    addPage(tr("Grid"), new UvoAGridPage(plane));
    auto *functions = new UvoGFunctionsPage(graph);
    addPage(tr("Function Properties"), functions);
    auto *quickEntry = new UvoGQuickEntryPage(graph);
    // The shared edit is built from a reference to the graph, so it needs one to exist. The shared
    // pointer keeps it alive as long as either page holds it.
    if (graph) {
        // Both pages edit the text the dialog opened with.
        auto edit = std::make_shared<UvoFunctionTextEdit>(*graph);
        functions->shareTextEdit(edit);
        quickEntry->shareTextEdit(edit);
    }
    addPage(tr("Quick Entry"), quickEntry);
    showPage(quickEntry);
}

void UvoGraphProperties5::setAsDefault()
{
    // The current page is applied first, so that the record written below includes its values.
    updateDefaults();
    if (graph)
        graph->options.writeSettings(QStringLiteral("UvoG"));
    uvoBeep();
}
