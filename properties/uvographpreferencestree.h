#pragma once
// The preferences dialog: Axes, Graph, General and Reset, opening on Axes.
// The pages edit the document and its selected graph page directly; the
// caller saves and spreads the result after OK.
#include "properties/widgets/uvotreeproperties.h"

class UvoGraphicCollection;
class UvoGraphWidget;

class UvoGraphPreferencesTree : public UvoTreeProperties
{
    Q_OBJECT
public:
    // A null graph (no page selected) gives the Axes, Graph and Reset pages
    // no record of a graph.
    UvoGraphPreferencesTree(UvoGraphicCollection *collection, UvoGraphWidget *graph,
                            const QString &settingsFileName, QWidget *parent = nullptr);

public slots:
    void setAsDefault() override {}

private:
    UvoGraphWidget *graph = nullptr;
    QString settingsFileName;
};
