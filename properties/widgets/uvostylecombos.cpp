/*
 * Fills the picture and text combo boxes for pens, brushes, marks and sizes, and moves integers
 * into and out of them. The picture combos make sure the icon resources are registered, then add
 * rows whose user data is the value to exchange, so a row's position carries no meaning. The font
 * size and line width combos hold plain texts without data, so their values travel as text.
 * showComboData() and comboData() work as a pair: a value the list lacks leaves no current row,
 * and reading back then returns the caller's previous value.
 */
#include "properties/widgets/uvostylecombos.h"

#include <QIcon>

#include "properties/widgets/propertypictures.h"

// Outside any namespace: the resource initialiser is a global function.
void uvoInitPropertyPictures()
{
    // Initialising a static from a lambda runs the registration once, on the first call. The
    // explicit call matters when the resource is linked from a static library, where the linker
    // may drop its own initialiser.
    static const bool done = [] {
        Q_INIT_RESOURCE(propwidgets);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

struct PictureItem
{
    const char *picture;
    int data;
};

void initResources()
{
    uvoInitPropertyPictures();
}

void fillPictures(QComboBox *combo, const char *folder, std::initializer_list<PictureItem> items,
                  QSize iconSize)
{
    initResources();
    combo->setIconSize(iconSize);
    // The width follows the minimum contents length and the icon, not the widest row.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Folder "UvoBreakCombo" and picture "Break1" give ":/UvoBreakCombo/Break1.png". Rows are
    // appended, so items added earlier stay in front.
    for (const PictureItem &item : items)
        combo->addItem(QIcon(QStringLiteral(":/%1/%2.png").arg(QLatin1String(folder), QLatin1String(item.picture))),
                       QString(), item.data);
}

} // namespace

UvoLineStyleCombo::UvoLineStyleCombo(QWidget *parent)
    : QComboBox(parent)
{
    fillPictures(this, "UvoLineCombo",
                 {{"SolidLine", Qt::SolidLine},
                  {"DotLine", Qt::DotLine},
                  {"DashLine", Qt::DashLine},
                  {"DashDotLine", Qt::DashDotLine},
                  {"DashDotDotLine", Qt::DashDotDotLine},
                  {"NoLine", Qt::NoPen}},
                 QSize(55, 19));
    setToolTip(tr("Line Style"));
}

// Picture numbers are not style numbers: Point1 carries 3 and Point2 carries 1. A value of 7 finds
// no row, and comboData() then hands the 7 back if it is passed as previous.
UvoPointStyleCombo::UvoPointStyleCombo(QWidget *parent)
    : QComboBox(parent)
{
    // Styles 0 (none) and 7 are not offered.
    fillPictures(this, "UvoPointCombo",
                 {{"Point1", 3},
                  {"Point8", 9},
                  {"Point9", 10},
                  {"Point2", 1},
                  {"Point3", 2},
                  {"Point4", 4},
                  {"Point5", 8},
                  {"Point6", 6},
                  {"Point7", 5}},
                 QSize(15, 15));
}

UvoShadeStyleCombo::UvoShadeStyleCombo(QWidget *parent)
    : QComboBox(parent)
{
    initResources();
    setIconSize(QSize(77, 22));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setToolTip(tr("Brush Style"));
    // The diagonal pictures are named the other way round from Qt's
    // pattern names; labels and data follow Qt.
    const struct
    {
        const char *text;
        const char *picture;
        Qt::BrushStyle style;
    } items[] = {
        {QT_TR_NOOP("No Shading/Transparent"), "TransparentShade", Qt::NoBrush},
        {QT_TR_NOOP("Solid Shading"), "SolidShade", Qt::SolidPattern},
        {QT_TR_NOOP("Forward Diagonal Pattern"), "BackwardDiagonalShade", Qt::FDiagPattern},
        {QT_TR_NOOP("Backward Diagonal Pattern"), "ForwardDiagonalShade", Qt::BDiagPattern},
        {QT_TR_NOOP("Horizontal Pattern"), "HorizontalShade", Qt::HorPattern},
        {QT_TR_NOOP("Vertical Pattern"), "VerticalShade", Qt::VerPattern},
        {QT_TR_NOOP("Cross Pattern"), "CrossShade", Qt::CrossPattern},
        {QT_TR_NOOP("Diagonal Cross Pattern"), "CrossDiagonalShade", Qt::DiagCrossPattern},
    };
    for (const auto &item : items) {
        // The table holds the source texts, marked by QT_TR_NOOP for extraction; the translation
        // is looked up here, when the combo is built.
        const QString text = tr(item.text);
        addItem(QIcon(QStringLiteral(":/UvoShadeCombo/%1.png").arg(QLatin1String(item.picture))), text,
                int(item.style));
        // addItem() appends, so the new row is count() - 1.
        setItemData(count() - 1, text, Qt::ToolTipRole);
    }
}

UvoArrowCombo::UvoArrowCombo(QWidget *parent)
    : QComboBox(parent)
{
    fillPictures(this, "UvoArrowCombo", {{"Arrow1", 1}, {"Arrow2", 2}, {"Arrow3", 3}, {"Arrow4", 4}},
                 QSize(55, 19));
}

UvoBreakCombo::UvoBreakCombo(QWidget *parent)
    : QComboBox(parent)
{
    // The data is one less than the picture number: Break1 is type 0.
    fillPictures(this, "UvoBreakCombo",
                 {{"Break1", 0}, {"Break2", 1}, {"Break3", 2}, {"Break4", 3}, {"Break5", 4}},
                 QSize(55, 19));
}

UvoAnchorStyleCombo::UvoAnchorStyleCombo(QWidget *parent)
    : QComboBox(parent)
{
    initResources();
    // This row has a text and no picture, so it is added by hand. Coming first, it makes row and
    // data agree: Anchor3 is row 3 with data 3.
    addItem(tr("None"), 0);
    fillPictures(this, "UvoAnchorCombo",
                 {{"Anchor1", 1},
                  {"Anchor2", 2},
                  {"Anchor3", 3},
                  {"Anchor4", 4},
                  {"Anchor5", 5},
                  {"Anchor6", 6},
                  {"Anchor7", 7}},
                 QSize(55, 19));
}

UvoFontSizeCombo::UvoFontSizeCombo(QWidget *parent)
    : QComboBox(parent)
{
    // These rows have no data, so comboData() would return its previous value for them; read the
    // text instead.
    for (const char *size : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28",
                             "36", "48", "72"})
        addItem(QLatin1String(size));
}

UvoLineWidthCombo::UvoLineWidthCombo(QWidget *parent)
    : QComboBox(parent)
{
    for (const char *width : {"0.25pt", "0.5pt", "0.75pt", "1pt", "1.25pt", "1.5pt", "1.75pt", "2pt",
                              "2.25pt", "2.5pt", "2.75pt", "3pt", "3.25pt", "3.5pt", "3.75pt", "4pt",
                              "5pt", "6pt"})
        addItem(QLatin1String(width));
    setToolTip(tr("Line Width"));
}

void UvoLineWidthCombo::insertZeroWidth()
{
    // The other rows move down by one, and a second call would add a second "0pt".
    insertItem(0, QStringLiteral("0pt"));
}

void showComboData(QComboBox *combo, int value)
{
    combo->setCurrentIndex(combo->findData(QVariant(value)));
}

int comboData(const QComboBox *combo, int previous)
{
    const int index = combo->currentIndex();
    if (index < 0)
        return previous;
    bool ok = false;
    // A row without integer data fails the conversion and counts as no answer.
    const int value = combo->itemData(index).toInt(&ok);
    return ok ? value : previous;
}
