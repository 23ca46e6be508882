/*
 * Assembles the preferences dialog by handing each page the part of the collection or graph it
 * works on, then opens the Axes page.
 */
#include "properties/uvographpreferencestree.h"

#include "document/uvographwidget.h"
#include "properties/mirlresetpreferencespage.h"
#include "properties/uvogeneralpreferencespage.h"
#include "properties/uvographpreferencespage.h"
#include "properties/widgets/uvoaxespreferencespage.h"

UvoGraphPreferencesTree::UvoGraphPreferencesTree(UvoGraphicCollection *collection, UvoGraphWidget *graph,
                                                 const QString &settingsFileName, QWidget *parent)
    : UvoTreeProperties(false, parent)
    , graph(graph)
    , settingsFileName(settingsFileName)
{
    setWindowTitle(tr("Uvo Graph Preferences"));
    // The graph is tested before the address is taken, because the address of a member of a null
    // graph need not be null and would slip past a page's own null test.
    auto *axes = new UvoAxesPreferencesPage(graph ? &graph->options.planeOptions : nullptr);
    addPage(tr("Axes"), axes);
    addPage(tr("Graph"), new UvoGraphPreferencesPage(graph ? &graph->options : nullptr));
    addPage(tr("General"), new UvoGeneralPreferencesPage(collection));
    addPage(tr("Reset"), new MirlResetPreferencesPage(collection, graph, settingsFileName));
    showPage(axes);
}
