/*
 * Edits the matrix settings of the record: two gaps and the alignment of the cells.
 * updateWidgets() turns stored hundredths into millimetre text and gapFromText() turns the text
 * back, with the stored value as its fallback. The alignment goes through UvoRadioGroup, which
 * gets the three buttons as a list in both directions.
 */
#include "properties/equation/uvoeoptionsmatixpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

#include "equation/options/uvoeoptions.h"
#include "foundation/numbertext.h"
#include "properties/equation/radiogroup.h"
#include "properties/widgets/fieldtext.h"

int UvoEOptionsMatixPage::gapFromText(const QString &text, int previous)
{
    // The rounding has to come before the truncation. For "1.15" the product 114.99999999999999 is
    // scaled by 1e6, rounded to 115000000 and scaled back to 115, where truncation alone would
    // give 114. For "2.999" the product 299.9 survives the rounding and is cut to 299.
    double value = 0.0;
    if (!readNumberText(text, &value))
        return previous;
    // 1.15 * 100 is 114.99999999999999 in binary; six decimals of the
    // product are more than any typed gap carries.
    const double hundredths = std::trunc(std::round(value * 100.0 * 1e6) / 1e6);
    // The finite test is needed on its own, because every comparison with NaN is false and NaN
    // would pass both range tests. The range matters because converting a double outside it to int
    // is undefined: 30000000 mm would be 3000000000 hundredths, above INT_MAX, so the previous gap
    // is returned.
    if (!std::isfinite(hundredths) || hundredths < INT_MIN || hundredths > INT_MAX)
        return previous;
    return int(hundredths);
}

UvoEOptionsMatixPage::UvoEOptionsMatixPage(UvoEOptions *options, QWidget *parent)
    : UvoEOptionsPageBase(options, parent)
{
    // Must come before setupUi(), which loads a picture from ":/Options/"; a pixmap made from an
    // unregistered path is null and the label would stay empty.
    uvoInitEquationOptionPictures();
    setupUi();
}

void UvoEOptionsMatixPage::setupUi()
{
    nameAfterClass("UvoEOptionsMatixPage");
    resize(391, 262);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(11, 11, 11, 11);

    auto *leftColumn = new QVBoxLayout;
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui.label = new QLabel(this);
    ui.label->setObjectName(QStringLiteral("label"));
    ui.label->setFixedSize(96, 96);
    ui.label->setPixmap(QPixmap(QStringLiteral(":/Options/matrixOptions.png")));
    pictureRow->addWidget(ui.label);
    pictureRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    leftColumn->addLayout(pictureRow);

    auto *gaps = new QGridLayout;
    // Builds one line of caption, box and unit, and stores the three widgets through the pointer
    // references.
    auto gapRow = [&](int row, QLabel *&name, const char *nameName, const QString &text,
                      QLineEdit *&edit, const char *editName, QLabel *&unit, const char *unitName) {
        name = new QLabel(text, this);
        name->setObjectName(QString::fromLatin1(nameName));
        gaps->addWidget(name, row, 0);
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(editName));
        edit->setMaximumWidth(50);
        // Only a hint to on-screen keyboards; it rejects nothing, so gapFromText() still has to
        // cope with arbitrary text.
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        gaps->addWidget(edit, row, 1);
        unit = new QLabel(tr("mm"), this);
        unit->setObjectName(QString::fromLatin1(unitName));
        gaps->addWidget(unit, row, 2);
    };
    gapRow(0, ui.label_2, "label_2", tr("Column Gap (a)"), ui.columnGap, "columnGap", ui.label_4,
           "label_4");
    gapRow(1, ui.label_3, "label_3", tr("Row Gap (b)"), ui.rowGap, "rowGap", ui.label_5, "label_5");
    leftColumn->addLayout(gaps);
    leftColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    outer->addLayout(leftColumn);

    auto *rightColumn = new QVBoxLayout;
    ui.groupBox = new QGroupBox(tr("Cell Alignment"), this);
    ui.groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *buttons = new QVBoxLayout(ui.groupBox);
    // The three buttons share the group box as parent, which makes them exclude one another.
    ui.left = new QRadioButton(tr("Left"), ui.groupBox);
    ui.left->setObjectName(QStringLiteral("left"));
    ui.center = new QRadioButton(tr("Center"), ui.groupBox);
    ui.center->setObjectName(QStringLiteral("center"));
    ui.right = new QRadioButton(tr("Right"), ui.groupBox);
    ui.right->setObjectName(QStringLiteral("right"));
    buttons->addWidget(ui.left);
    buttons->addWidget(ui.center);
    buttons->addWidget(ui.right);
    rightColumn->addWidget(ui.groupBox);
    ui.label_6 = new QLabel(tr("Uvo Equation must be set to Use Commas in Column Vectors (see "
                               "Vectors page) to detect matrices containing commas as row markers"),
                            this);
    ui.label_6->setObjectName(QStringLiteral("label_6"));
    // Starts from a copy of the label's font, so only the size differs from the rest of the page.
    QFont noteFont = ui.label_6->font();
    noteFont.setPointSize(12);
    ui.label_6->setFont(noteFont);
    ui.label_6->setWordWrap(true);
    ui.label_6->setMargin(10);
    rightColumn->addWidget(ui.label_6);
    rightColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    outer->addLayout(rightColumn);

    setWindowTitle(tr("Matrix"));
    QMetaObject::connectSlotsByName(this);
}

void UvoEOptionsMatixPage::updateWidgets()
{
    if (!options)
        return;
    // Dividing by 100.0 keeps the fraction, so a stored 115 is shown as 1.15.
    ui.columnGap->setText(formatNumber(options->MatrixHorizontalSpacing / 100.0));
    ui.rowGap->setText(formatNumber(options->MatrixVerticalSpacing / 100.0));
    // The buttons must be listed in the same order here and in updateOptions(), or a stored
    // alignment would come back as a different one.
    UvoRadioGroup::show({ui.left, ui.center, ui.right}, options->MatrixAlign);
}

void UvoEOptionsMatixPage::updateOptions()
{
    if (!options)
        return;
    // Passing the stored gap as the fallback means unreadable text leaves the record alone, and
    // the reload in update() then puts the old number back in the box.
    options->MatrixHorizontalSpacing = gapFromText(ui.columnGap->text(), options->MatrixHorizontalSpacing);
    options->MatrixVerticalSpacing = gapFromText(ui.rowGap->text(), options->MatrixVerticalSpacing);
    options->MatrixAlign = UvoRadioGroup::read({ui.left, ui.center, ui.right}, options->MatrixAlign);
}
