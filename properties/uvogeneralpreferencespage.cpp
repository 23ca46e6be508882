/*
 * Edits the picture resolutions, transparent PNG switch and view zoom of a graphic collection. The
 * constructor fills the combo boxes with their choices but loads nothing from the collection, so
 * updateWidgets() has to run before update() or updateOptions(); otherwise the first entries, 72
 * and 100%, would be stored. No control is connected to a slot here: a changed choice reaches the
 * collection when updateOptions() is called. Without a collection, loading and storing do nothing.
 */
#include "properties/uvogeneralpreferencespage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "document/uvographiccollection.h"
#include "properties/widgets/uvostylecombos.h"

UvoGeneralPreferencesPage::UvoGeneralPreferencesPage(UvoGraphicCollection *collection, QWidget *parent)
    : UvoPropertiesPage(parent)
    , collection(collection)
{
    // The number becomes the item data of each combo, apart from the translated text, so a label
    // can be reworded without touching the value.
    resolutionChoices = {{tr("72 (Web Images)"), 72},        {tr("96"), 96},   {tr("150"), 150},
                         {tr("220 (PowerPoint)"), 220},      {tr("300 (Default)"), 300},
                         {tr("450"), 450},                   {tr("600 (High Resolution)"), 600},
                         {tr("720"), 720}};
    setupUi();
    for (const auto &choice : resolutionChoices) {
        for (QComboBox *combo : {copyResolution, exportResolution, oleResolution})
            combo->addItem(choice.first, choice.second);
    }
    const double zooms[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0};
    // A zoom of 1.25 is labelled 125%, rounded so that an inexact product cannot spoil the label.
    // The double itself is the item data, which findData() has to match on loading.
    for (double zoom : zooms)
        viewZoom->addItem(QStringLiteral("%1%").arg(qRound(zoom * 100)), zoom);
}

void UvoGeneralPreferencesPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoGeneralPreferencesPage"));
    setWindowTitle(tr("Bitmap Resolutions"));
    auto *page = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto row = [&](const char *labelName, const QString &text, const char *name) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(labelName));
        auto *combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(name));
        form->addRow(label, combo);
        return combo;
    };
    copyResolution = row("label", tr("Clipboard Images"), "copyResolution");
    exportResolution = row("label_2", tr("Save As BMP/PNG"), "exportResolution");
    oleResolution = row("label_3", tr("Inserted Object"), "oleResolution");
    page->addLayout(form);
    transparentPNG = new QCheckBox(tr("Transparent PNG"), this);
    transparentPNG->setObjectName(QStringLiteral("transparentPNG"));
    page->addWidget(transparentPNG);
    auto *zoomRow = new QHBoxLayout;
    auto *zoomLabel = new QLabel(tr("View Zoom"), this);
    zoomLabel->setObjectName(QStringLiteral("label_4"));
    viewZoom = new QComboBox(this);
    viewZoom->setObjectName(QStringLiteral("viewZoom"));
    zoomRow->addWidget(zoomLabel);
    zoomRow->addWidget(viewZoom);
    page->addLayout(zoomRow);
    page->addStretch(1);
}

// Stores first and reloads afterwards, so the controls end up showing what the collection holds.
// The reverse order would replace the user's choices with the old values before they were read.
void UvoGeneralPreferencesPage::update()
{
    updateOptions();
    updateWidgets();
}

void UvoGeneralPreferencesPage::updateWidgets()
{
    if (!collection)
        return;
    showComboData(copyResolution, collection->copyResolution);
    showComboData(exportResolution, collection->exportResolution);
    showComboData(oleResolution, collection->oleResolution);
    // A zoom outside the list, such as 1.1, gives index -1 and leaves the combo without a choice.
    // updateOptions() then skips the zoom, so the collection keeps its 1.1.
    viewZoom->setCurrentIndex(viewZoom->findData(QVariant(collection->viewZoom)));
    transparentPNG->setChecked(collection->transparentPNG);
}

void UvoGeneralPreferencesPage::updateOptions()
{
    if (!collection)
        return;
    // A combo that offers none of its values leaves the collection's value.
    collection->copyResolution = comboData(copyResolution, collection->copyResolution);
    collection->exportResolution = comboData(exportResolution, collection->exportResolution);
    collection->oleResolution = comboData(oleResolution, collection->oleResolution);
    if (viewZoom->currentIndex() >= 0) {
        const double zoom = viewZoom->currentData().toDouble();
        // The other values are assigned to their members directly; the zoom is handed over through
        // setZoom(), and only when it is positive.
        if (zoom > 0.0)
            collection->setZoom(zoom);
    }
    collection->transparentPNG = transparentPNG->isChecked();
}
