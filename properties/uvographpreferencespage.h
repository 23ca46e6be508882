#pragma once
// The "Graph" page of the preferences: half-plane shading, keyboard zoom,
// two switches and the four mark sizes of every function style record.
#include "properties/widgets/uvopropertiespage.h"

class QCheckBox;
class QLineEdit;
class UvoOptionGraph4;

class UvoGraphPreferencesPage : public UvoPropertiesPage
{
    Q_OBJECT
public:
    explicit UvoGraphPreferencesPage(UvoOptionGraph4 *options, QWidget *parent = nullptr);

public slots:
    void update() override;
    void updateWidgets() override;
    virtual void updateOptions();

private:
    void setupUi();

    QCheckBox *shadeAcceptRegion = nullptr;
    QLineEdit *dotsDensity = nullptr;
    QLineEdit *keyZoomRatio = nullptr;
    QCheckBox *rightClickOnAxes = nullptr;
    QCheckBox *joinDomainBreaks = nullptr;
    QLineEdit *domainSize = nullptr;
    QLineEdit *discontinuitySize = nullptr;
    QLineEdit *vectorArrowSize = nullptr;
    QLineEdit *outOfRangeArrowSize = nullptr;

    UvoOptionGraph4 *options = nullptr;
};
