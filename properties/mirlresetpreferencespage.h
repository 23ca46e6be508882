#pragma once
// The "Reset" page of the preferences: resets every stored preference to
// the factory defaults, or opens the settings file in the desktop's editor.
#include "properties/widgets/uvopropertiespage.h"

class UvoGraphicCollection;
class UvoGraphWidget;

class MirlResetPreferencesPage : public UvoPropertiesPage
{
    Q_OBJECT
public:
    MirlResetPreferencesPage(UvoGraphicCollection *collection, UvoGraphWidget *graph,
                             const QString &settingsFileName, QWidget *parent = nullptr);

public slots:
    // After the user confirms: empties the settings, reads the document's
    // and the graph's settings back (their defaults) and writes them, so
    // the file holds only "BaseDoc" and the "UvoG" groups. A settings file
    // that cannot be emptied is reported and nothing is written back.
    void reset();
    // After the user confirms: opens the settings file, when it exists.
    void editConfig();

private:
    void setupUi();

    UvoGraphWidget *graph = nullptr;
    UvoGraphicCollection *collection = nullptr;
    QString settingsFileName;
};
