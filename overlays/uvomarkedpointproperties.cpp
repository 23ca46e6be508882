/*
 * Fills a set of widgets from one marked point's options and, on acceptance, writes them back
 * through the same four values. The dialog holds only the page and an index, so the point is
 * looked up again for reading and for writing. Both the point's options and the page's defaults
 * are written by one shared routine, which keeps the two paths alike. Widgets must be built before
 * they are filled, since their pointers are null until then.
 */
#include "overlays/uvomarkedpointproperties.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "document/base/uvooptionmarkedpoint.h"
#include "document/base/uvooverlaypage.h"
#include "overlays/overlaydialogsupport.h"
#include "overlays/uvomarkedpoint.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
const char *const SettingsGroup = "UvoG-MarkedPoint";
constexpr int SmallestSize = 1;
constexpr int LargestSize = 30;
} // namespace

// A null page gives index -1; point() then returns null before the index is used.
UvoMarkedPointProperties::UvoMarkedPointProperties(UvoOverlayPage *page, QWidget *parent)
    : UvoMarkedPointProperties(page, page ? page->selectedMarkedPointIndex() : -1, parent)
{
}

UvoMarkedPointProperties::UvoMarkedPointProperties(UvoOverlayPage *page, int index, QWidget *parent)
    : QDialog(parent), m_page(page), m_index(index)
{
    build();
    m_pointSize->setRange(SmallestSize, LargestSize);
    updateWidgets();
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &UvoMarkedPointProperties::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &UvoMarkedPointProperties::reject);
    connect(m_setAsDefault, &QPushButton::clicked, this, &UvoMarkedPointProperties::setAsDefault);
}

UvoMarkedPointProperties::~UvoMarkedPointProperties() = default;

void UvoMarkedPointProperties::build()
{
    setObjectName(QStringLiteral("UvoMarkedPointProperties"));
    setWindowTitle(tr("Marked Point Properties"));

    auto *styleLabel = new QLabel(tr("Point Style"), this);
    styleLabel->setObjectName(QStringLiteral("label_7"));
    styleLabel->setAlignment(Qt::AlignCenter);
    auto *sizeLabel = new QLabel(tr("Size"), this);
    sizeLabel->setObjectName(QStringLiteral("label_8"));
    sizeLabel->setAlignment(Qt::AlignCenter);
    m_pointStyle = new UvoPointStyleCombo(this);
    m_pointStyle->setObjectName(QStringLiteral("PointStyle"));
    m_pointSize = new QSlider(Qt::Horizontal, this);
    m_pointSize->setObjectName(QStringLiteral("PointSize"));
    m_pointColor = new UvoColorButton(this);
    m_pointColor->setObjectName(QStringLiteral("PointColor"));
    m_showConstructionLines = new QCheckBox(tr("Show Construction Lines"), this);
    m_showConstructionLines->setObjectName(QStringLiteral("showConstructionLines"));

    auto *grid = new QGridLayout;
    grid->addWidget(styleLabel, 0, 0);
    grid->addWidget(sizeLabel, 0, 1);
    grid->addWidget(m_pointStyle, 1, 0);
    grid->addWidget(m_pointSize, 1, 1);
    auto *left = new QVBoxLayout;
    left->addLayout(grid);
    left->addWidget(m_pointColor);
    left->addStretch();
    left->addWidget(m_showConstructionLines);
    // Sets the two button pointers that the constructor connects after build() returns.
    QVBoxLayout *right = newDialogButtonColumn(this, m_setAsDefault, m_buttonBox);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(2);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(left);
    layout->addLayout(right);
    QMetaObject::connectSlotsByName(this);
}

UvoMarkedPoint *UvoMarkedPointProperties::point() const
{
    UvoMarkedPointList *list = m_page ? m_page->markedPointList() : nullptr;
    return list ? list->point(m_index) : nullptr;
}

void UvoMarkedPointProperties::updateWidgets()
{
    const UvoMarkedPoint *p = point();
    // A local copy, so filling the widgets touches neither the point nor the defaults. With no
    // point and no page defaults, the option class's own initial values are shown.
    UvoOptionMarkedPoint shown;
    if (p)
        shown = p->options;
    else if (m_page && m_page->markedPointDefaults())
        shown = *m_page->markedPointDefaults();
    showComboData(m_pointStyle, shown.style);
    // A stored size of 45 shows as 30, and accepting the dialog then writes 30 to the point even
    // if the slider was never moved.
    m_pointSize->setValue(shown.size);  // kept to 1..30 by the slider
    m_pointColor->setColor(shown.colour);
    m_showConstructionLines->setChecked(shown.showConstruction);
}

void UvoMarkedPointProperties::writeWidgets(UvoOptionMarkedPoint &options) const
{
    options.colour = m_pointColor->color();
    // The fallback is the style of the record being written: in setAsDefault() that is the
    // defaults' old style, not the point's.
    options.style = comboData(m_pointStyle, options.style);
    options.size = m_pointSize->value();
    options.showConstruction = m_showConstructionLines->isChecked();
}

void UvoMarkedPointProperties::updateOptions()
{
    if (UvoMarkedPoint *p = point())
        writeWidgets(p->options);
}

void UvoMarkedPointProperties::accept()
{
    // Must come before the base call, which ends the dialog: whoever waits for the accepted result
    // then finds the new options in place. If the point no longer exists, the dialog still closes.
    updateOptions();
    QDialog::accept();
}

void UvoMarkedPointProperties::setAsDefault()
{
    if (!m_page)
        return;
    UvoOptionMarkedPoint *defaults = m_page->markedPointDefaults();
    if (!defaults)
        return;
    // Changes the page's defaults in place before they are saved, so cancelling the dialog
    // afterwards does not bring the old ones back.
    writeWidgets(*defaults);
    defaults->writeSettings(QString::fromLatin1(SettingsGroup));
    m_page->beep();
}
