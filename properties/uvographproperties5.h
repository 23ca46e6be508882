#pragma once
// The "Graph Properties" dialog over one graph page: Axes, Scales, Grid,
// Function Properties and Quick Entry, opening on Quick Entry.
#include "properties/widgets/uvotreeproperties.h"

class UvoGraphWidget;

class UvoGraphProperties5 : public UvoTreeProperties
{
    Q_OBJECT
public:
    explicit UvoGraphProperties5(UvoGraphWidget *graph, QWidget *parent = nullptr);

public slots:
    // Applies the current page for saving, writes the graph's whole options
    // record as the defaults ("UvoG") and beeps. The dialog stays open.
    void setAsDefault() override;

private:
    UvoGraphWidget *graph = nullptr;
};
