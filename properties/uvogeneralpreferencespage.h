#pragma once
// The "General" page of the preferences: picture resolutions, transparent
// PNG pictures and the view zoom of the document's pages.
#include <QPair>
#include <QVector>

#include "properties/widgets/uvopropertiespage.h"

class QCheckBox;
class QComboBox;
class UvoGraphicCollection;

class UvoGeneralPreferencesPage : public UvoPropertiesPage
{
    Q_OBJECT
public:
    explicit UvoGeneralPreferencesPage(UvoGraphicCollection *collection, QWidget *parent = nullptr);

public slots:
    void update() override;
    void updateWidgets() override;
    virtual void updateOptions();

private:
    void setupUi();

    QComboBox *copyResolution = nullptr;
    QComboBox *exportResolution = nullptr;
    QComboBox *oleResolution = nullptr;
    QCheckBox *transparentPNG = nullptr;
    QComboBox *viewZoom = nullptr;

    UvoGraphicCollection *collection = nullptr;
    QVector<QPair<QString, int>> resolutionChoices;
};
