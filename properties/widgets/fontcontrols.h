#pragma once
// The font row that several pages share: a font combo, a size combo and
// checkable "B" and "i" buttons. The combo shows the installed stand-in of
// the record's family; reading it back keeps the record's own family while
// the user has not picked another one.
#include <QFont>

class QFontComboBox;
class QPushButton;
class QWidget;
class UvoFontSizeCombo;

// "B" (bold) or "i" (italic) button: checkable, 27 x 23 pixels, drawn in
// "Times New Roman" 13 pt.
QPushButton *makeBoldButton(QWidget *parent, const QString &objectName);
QPushButton *makeItalicButton(QWidget *parent, const QString &objectName);

struct UvoFontControls
{
    QFontComboBox *name = nullptr;
    UvoFontSizeCombo *size = nullptr;
    QPushButton *bold = nullptr;
    QPushButton *italic = nullptr;

    // Shows the font: family (its installed stand-in), size as a short
    // number ("10.5"), bold when heavier than normal, italic when not upright.
    void show(const QFont &font) const;
    // The record's font with the family, size, weight (Bold or Normal) and
    // style the controls show; a size text that does not read keeps the size.
    QFont read(const QFont &record) const;
};
