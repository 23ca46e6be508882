/*
 * Builds the page for vector notation and moves its state to and from the options record. The
 * radio lists are filled in the order of the stored numbers, so a button's position in its list
 * carries meaning and must not change alone. updateWidgets fills the controls from the record and
 * then enables or disables them by what the record says; updateOptions reads them all back,
 * disabled ones included. Clicks on the recognition check box and on the lower-case choices go to
 * update(), because those settings decide which other controls can be used.
 */
#include "properties/equation/uvoeoptionsvectorpage.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include "equation/options/uvoeoptions.h"
#include "properties/equation/radiogroup.h"

namespace {

// The parent matters beyond ownership: radio buttons with the same parent exclude each other, so
// each set needs its own group box.
QRadioButton *radio(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QRadioButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

UvoEOptionsVectorPage::UvoEOptionsVectorPage(UvoEOptions *options, QWidget *parent)
    : UvoEOptionsPageBase(options, parent)
{
    // setupUi loads its pixmaps from ":/Options/" paths straight away, so this call has to stay
    // ahead of it.
    uvoInitEquationOptionPictures();
    setupUi();
    // clicked comes from the user's clicks and not from setChecked(), so updateWidgets can fill
    // the boxes without setting off another update.
    connect(ui.autorecognition, &QCheckBox::clicked, this, &UvoEOptionsVectorPage::update);
    // Choosing how lower-case letters are recognised applies the page too,
    // so the letter boxes can be used as soon as "Select Letters" is chosen.
    for (QRadioButton *b : std::as_const(ui.lowerCase))
        connect(b, &QRadioButton::clicked, this, &UvoEOptionsVectorPage::update);
}

// The distance from "a" is the index into ui.letters. "C" is lowered to "c" and gives 2, the third
// box; "1" gives 49 - 97 = -48 and fails the range check, as does a letter beyond "z".
QCheckBox *UvoEOptionsVectorPage::letterBox(QChar letter) const
{
    const int i = letter.toLower().unicode() - u'a';
    return i >= 0 && i < ui.letters.size() ? ui.letters.at(i) : nullptr;
}

void UvoEOptionsVectorPage::setupUi()
{
    nameAfterClass("UvoEOptionsVectorPage");
    auto *page = new QVBoxLayout(this);

    auto *checks = new QHBoxLayout;
    ui.autorecognition = new QCheckBox(tr("Attempt Automatic Recognition of Vectors"), this);
    ui.autorecognition->setObjectName(QStringLiteral("autorecognition"));
    checks->addWidget(ui.autorecognition);
    ui.detectColumnVectors = new QCheckBox(tr("Use Commas for Column Vectors"), this);
    ui.detectColumnVectors->setObjectName(QStringLiteral("detectColumnVectors"));
    checks->addWidget(ui.detectColumnVectors);
    page->addLayout(checks);

    ui.line = new QFrame(this);
    ui.line->setObjectName(QStringLiteral("line"));
    ui.line->setFrameShape(QFrame::HLine);
    ui.line->setFrameShadow(QFrame::Sunken);
    page->addWidget(ui.line);

    // Two groups of radio buttons with a picture beside each.
    int pictureNumber = 0;
    // The counter is captured by reference and runs on from one call to the next, so the first
    // group gets label to label_4 and the second label_5 to label_8. Each row's button is appended
    // in turn, which makes the row number its index in the list.
    auto pictureGroup = [&](QGroupBox *group, const char *groupName, const QString &title,
                            const char *const names[4], const QString texts[4],
                            const char *const pictures[4], QList<QRadioButton *> &buttons) {
        group->setObjectName(QString::fromLatin1(groupName));
        group->setTitle(title);
        auto *grid = new QGridLayout(group);
        for (int i = 0; i < 4; ++i) {
            QRadioButton *b = radio(group, names[i], texts[i]);
            grid->addWidget(b, i, 0);
            buttons.append(b);
            auto *picture = new QLabel(group);
            ++pictureNumber;
            picture->setObjectName(pictureNumber == 1 ? QStringLiteral("label")
                                                      : QStringLiteral("label_%1").arg(pictureNumber));
            picture->setPixmap(QPixmap(QString::fromLatin1(pictures[i])));
            grid->addWidget(picture, i, 1);
            ui.pictures.append(picture);
        }
    };
    auto *groups = new QHBoxLayout;
    ui.groupBox = new QGroupBox(this);
    {
        // The order of these three arrays must stay in step: entry i gives the name, the text and
        // the picture of one row.
        const char *const names[4] = {"DCIgnore", "DCVectors", "DCLineSegments", "DCLines"};
        const QString texts[4] = {tr("Ignore"), tr("Vectors"), tr("Line Segments"), tr("Lines")};
        const char *const pictures[4] = {":/Options/DCNone.png", ":/Options/DCVector.png",
                                         ":/Options/DCLineSegment.png", ":/Options/DCLine.png"};
        pictureGroup(ui.groupBox, "groupBox", tr("Treat Double Capitals As"), names, texts,
                     pictures, ui.doubleCaps);
    }
    groups->addWidget(ui.groupBox);
    ui.groupBox_2 = new QGroupBox(this);
    {
        const char *const names[4] = {"LCBold", "LCLineBelow", "LCTildeBelow", "LCArrow"};
        const QString texts[4] = {tr("Bold"), tr("Line Below"), tr("Tilde Below"), tr("Arrow")};
        const char *const pictures[4] = {":/Options/LCBold.png", ":/Options/LCLineBelow.png",
                                         ":/Options/LCTildeBelow.png", ":/Options/LCArrow.png"};
        pictureGroup(ui.groupBox_2, "groupBox_2", tr("Lowercase Vectors"), names, texts, pictures,
                     ui.display);
    }
    groups->addWidget(ui.groupBox_2);
    ui.groupBox_3 = new QGroupBox(tr("Arrow Style"), this);
    ui.groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    {
        auto *column = new QVBoxLayout(ui.groupBox_3);
        ui.arrowTriangle = radio(ui.groupBox_3, "arrowTriangle", tr("Triangle"));
        ui.arrowLines = radio(ui.groupBox_3, "arrowLines", tr("Lines"));
        column->addWidget(ui.arrowTriangle);
        column->addWidget(ui.arrowLines);
        column->addStretch();
    }
    groups->addWidget(ui.groupBox_3);
    page->addLayout(groups);

    ui.groupBox_4 = new QGroupBox(tr("Lowercase Vectors"), this);
    ui.groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
    {
        auto *row = new QHBoxLayout(ui.groupBox_4);
        auto *column = new QVBoxLayout;
        // "Select Letters" is third and so has index 2, the value updateWidgets compares LowerCase
        // with before it enables the letter boxes.
        ui.lowerCase << radio(ui.groupBox_4, "LCIgnore", tr("Ignore"))
                     << radio(ui.groupBox_4, "LCBestGuess", tr("Best Guess"))
                     << radio(ui.groupBox_4, "LCSelectLetters", tr("Select Letters"));
        for (QRadioButton *b : std::as_const(ui.lowerCase))
            column->addWidget(b);
        column->addStretch();
        row->addLayout(column);
        auto *grid = new QGridLayout;
        for (char c = 'a'; c <= 'z'; ++c) {
            auto *box = new QCheckBox(QString(QLatin1Char(c)), ui.groupBox_4);
            box->setObjectName(QString(QLatin1Char(c)));
            // The boxes are appended from "a" to "z", and letterBox, updateWidgets and
            // updateOptions all rely on index 0 being "a".
            ui.letters.append(box);
            // Four rows: a e i m q u y / b f j n r v z / c g k o s w / d h l p t x;
            // "w" and "x" span the last two columns.
            const int index = c - 'a';
            // The letters run down the columns: "w" is 22 and lands in row 2, column 5, while "y"
            // is 24 and starts column 6 in row 0. Column 6 holds just "y" and "z", which leaves
            // room beside "w" and "x".
            const int gridRow = index % 4, gridColumn = index / 4;
            const bool wide = c == 'w' || c == 'x';
            grid->addWidget(box, gridRow, gridColumn, 1, wide ? 2 : 1);
        }
        row->addLayout(grid);
    }
    page->addWidget(ui.groupBox_4);
    page->addStretch();

    setWindowTitle(tr("Vectors"));
    QMetaObject::connectSlotsByName(this);
}

void UvoEOptionsVectorPage::updateWidgets()
{
    if (!options)
        return;
    ui.autorecognition->setChecked(options->UseAutomaticVectors);
    ui.detectColumnVectors->setChecked(options->DetectColumnVectors);
    UvoRadioGroup::show(ui.doubleCaps, options->DoubleCaps);
    UvoRadioGroup::show(ui.display, options->DisplayVect);
    UvoRadioGroup::show(ui.lowerCase, options->LowerCase);
    // Triangle is listed first and lines second, matching the 0 and 1 that updateOptions stores.
    UvoRadioGroup::show({ui.arrowTriangle, ui.arrowLines}, options->ArrowHeadStyle);
    for (int i = 0; i < ui.letters.size(); ++i)
        ui.letters.at(i)->setChecked(options->letterFlag(QChar(u'a' + i)));

    // What is enabled follows the record and not the check boxes, so a click takes effect here
    // once it has been stored. With automatic recognition on and LowerCase at 1, the radio buttons
    // can be used but the letters cannot. The arrow style and the column vector switch do not
    // depend on it.
    const bool automatic = options->UseAutomaticVectors;
    const bool letters = automatic && options->LowerCase == 2;
    for (QCheckBox *box : std::as_const(ui.letters))
        box->setEnabled(letters);
    for (const QList<QRadioButton *> *group : {&ui.lowerCase, &ui.display, &ui.doubleCaps})
        for (QRadioButton *b : *group)
            b->setEnabled(automatic);
}

void UvoEOptionsVectorPage::updateOptions()
{
    if (!options)
        return;
    // Disabling a control does not clear its check mark, so choices made before recognition was
    // switched off are still read and stored below.
    options->UseAutomaticVectors = ui.autorecognition->isChecked();
    options->DetectColumnVectors = ui.detectColumnVectors->isChecked();
    options->DoubleCaps = UvoRadioGroup::read(ui.doubleCaps, options->DoubleCaps);
    options->DisplayVect = UvoRadioGroup::read(ui.display, options->DisplayVect);
    options->LowerCase = UvoRadioGroup::read(ui.lowerCase, options->LowerCase);
    // With neither arrow button checked, ArrowHeadStyle keeps its value.
    if (ui.arrowLines->isChecked())
        options->ArrowHeadStyle = 1;
    if (ui.arrowTriangle->isChecked())
        options->ArrowHeadStyle = 0;
    // Every letter is written, cleared ones too, so that unchecking a box removes its flag from
    // the record.
    for (int i = 0; i < ui.letters.size(); ++i)
        options->setLetterFlag(QChar(u'a' + i), ui.letters.at(i)->isChecked());
}
