/*
 * Shows and edits graph-wide preferences as check boxes and number fields over a UvoOptionGraph4
 * record that the page holds by pointer. updateWidgets carries values from the record to the
 * fields, updateOptions carries them back, and update does both in turn. The four mark sizes are
 * shown from style record 0 but written to every style record. Typed numbers go through
 * readIntText or readNumberText, so a text that cannot be read leaves the old value in place.
 */
#include "properties/uvographpreferencespage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "document/uvooptiongraph4.h"
#include "foundation/numbertext.h"
#include "properties/widgets/fieldtext.h"

namespace {
// Upper bound for the four mark sizes: a typed 1500 is stored as 1000.
constexpr int MaxSize = 1000;            // the sizes the style records keep
// Upper bound for the dots density. Together with the lower bound of 1, a typed 0 is stored as 1
// and 200000 as 100000.
constexpr int MaxDensity = 100000;       // far above what the settings keep (500)
} // namespace

// The options pointer may be null; otherwise the record must outlive the page's use of it. The
// widgets are built here but no values are loaded, so updateWidgets has to run before
// updateOptions, or the still unchecked boxes would be written over the record's switches.
UvoGraphPreferencesPage::UvoGraphPreferencesPage(UvoOptionGraph4 *options, QWidget *parent)
    : UvoPropertiesPage(parent)
    , options(options)
{
    setupUi();
}

void UvoGraphPreferencesPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoGraphPreferencesPage"));
    setWindowTitle(tr("UvoGraphPreferencesPage"));
    auto *page = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    // Builds one labelled row and returns its edit, which the caller keeps in a member. The label
    // is created before the edit because a splitter places its children in the order they are
    // added, which puts the label on the left.
    auto field = [](QWidget *group, QVBoxLayout *box, const char *labelName, const QString &text,
                    const char *name) {
        auto *splitter = new QSplitter(Qt::Horizontal, group);
        auto *label = new QLabel(text, splitter);
        label->setObjectName(QLatin1String(labelName));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *edit = new QLineEdit(splitter);
        edit->setObjectName(QLatin1String(name));
        edit->setMaximumWidth(40);
        box->addWidget(splitter);
        return edit;
    };
    auto *half = new QGroupBox(tr("Half Planes"), this);
    half->setObjectName(QStringLiteral("groupBox"));
    auto *halfBox = new QVBoxLayout(half);
    shadeAcceptRegion = new QCheckBox(tr("Shade Accept Region"), half);
    shadeAcceptRegion->setObjectName(QStringLiteral("shadeAcceptRegion"));
    halfBox->addWidget(shadeAcceptRegion);
    dotsDensity = field(half, halfBox, "label", tr("Dots Density"), "dotsDensity");
    halfBox->addStretch(1);
    left->addWidget(half);

    auto *general = new QGroupBox(tr("General"), this);
    general->setObjectName(QStringLiteral("groupBox_2"));
    auto *generalBox = new QVBoxLayout(general);
    keyZoomRatio = field(general, generalBox, "label_2", tr("Key Zoom Ratio"), "keyZoomRatio");
    rightClickOnAxes = new QCheckBox(tr("Right Click on Axes"), general);
    rightClickOnAxes->setObjectName(QStringLiteral("rightClickOnAxes"));
    joinDomainBreaks = new QCheckBox(tr("Join Domain Breaks"), general);
    joinDomainBreaks->setObjectName(QStringLiteral("joinDomainBreaks"));
    generalBox->addWidget(rightClickOnAxes);
    generalBox->addWidget(joinDomainBreaks);
    generalBox->addStretch(1);
    left->addWidget(general);
    page->addLayout(left);

    auto *functions = new QGroupBox(tr("Functions"), this);
    functions->setObjectName(QStringLiteral("groupBox_3"));
    auto *functionBox = new QVBoxLayout(functions);
    domainSize = field(functions, functionBox, "label_3", tr("Domain Size"), "domainSize");
    discontinuitySize = field(functions, functionBox, "label_4", tr("Discontinuity Size"), "discontinuitySize");
    vectorArrowSize = field(functions, functionBox, "label_5", tr("Vector Arrow Size"), "vectorArrowSize");
    outOfRangeArrowSize =
        field(functions, functionBox, "label_6", tr("Out Of Range Arrow Size"), "outOfRangeArrowSize");
    functionBox->addStretch(1);
    page->addWidget(functions);
}

// Writing comes before reloading, since the reverse order would replace the typed text with the
// old values. The reload then shows what was really stored: 12.7 in a size field comes back as 12.
void UvoGraphPreferencesPage::update()
{
    updateOptions();
    updateWidgets();
}

void UvoGraphPreferencesPage::updateWidgets()
{
    if (!options)
        return;
    shadeAcceptRegion->setChecked(options->FRAgree);
    dotsDensity->setText(formatNumber(options->FRDivisions));
    // Record 0 stands for all the style records here. A different size in another record is not
    // shown, and the next updateOptions replaces it.
    const UvoOptionFunction4 &first = options->functionOptions[0];
    domainSize->setText(formatNumber(first.endCircleSize));
    discontinuitySize->setText(formatNumber(first.pointDiscontinuitySize));
    vectorArrowSize->setText(formatNumber(first.vectorArrowSize));
    outOfRangeArrowSize->setText(formatNumber(first.outOfRangeArrowSize));
    keyZoomRatio->setText(formatNumber(options->planeOptions.KeyZoomRatio));
    rightClickOnAxes->setChecked(options->RightClickOnAxes);
    joinDomainBreaks->setChecked(options->JoinDomainJumps);
}

void UvoGraphPreferencesPage::updateOptions()
{
    if (!options)
        return;
    options->FRAgree = shadeAcceptRegion->isChecked();
    options->FRDivisions = readIntText(dotsDensity->text(), options->FRDivisions, 1, MaxDensity);
    // Every style record takes the sizes shown (those of record 0, as edited).
    const UvoOptionFunction4 &first = options->functionOptions[0];
    // A size may be 0 but not negative, so -3 is stored as 0. The reference first points at record
    // 0, which the loop below overwrites, so the four values are settled before it starts.
    const int endCircle = readIntText(domainSize->text(), first.endCircleSize, 0, MaxSize);
    const int vectorArrow = readIntText(vectorArrowSize->text(), first.vectorArrowSize, 0, MaxSize);
    const int outOfRange = readIntText(outOfRangeArrowSize->text(), first.outOfRangeArrowSize, 0, MaxSize);
    const int discontinuity = readIntText(discontinuitySize->text(), first.pointDiscontinuitySize, 0, MaxSize);
    for (UvoOptionFunction4 &record : options->functionOptions) {
        record.endCircleSize = endCircle;
        record.vectorArrowSize = vectorArrow;
        record.outOfRangeArrowSize = outOfRange;
        record.pointDiscontinuitySize = discontinuity;
    }
    double ratio = 0.0;
    // Unlike the sizes, a ratio out of range is not moved to a bound: 0, a negative number or an
    // unreadable text leaves the stored ratio as it was.
    if (readNumberText(keyZoomRatio->text(), &ratio) && ratio > 0.0)
        options->planeOptions.KeyZoomRatio = ratio;
    options->RightClickOnAxes = rightClickOnAxes->isChecked();
    options->JoinDomainJumps = joinDomainBreaks->isChecked();
}
