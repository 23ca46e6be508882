#pragma once
// The ready-filled combo boxes that the property pages and dialogs place
// for pens, brushes, point marks, arrows, scale breaks, anchors and font
// sizes. Each fills itself in its constructor; the page shows a value with
// showComboData() (or setEditText for the editable width and size combos)
// and reads it back with comboData() (or currentText()).
#include <QComboBox>

class UvoLineStyleCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit UvoLineStyleCombo(QWidget *parent = nullptr); // data: Qt::PenStyle
};

class UvoPointStyleCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit UvoPointStyleCombo(QWidget *parent = nullptr); // data: point-mark style
};

class UvoShadeStyleCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit UvoShadeStyleCombo(QWidget *parent = nullptr); // data: Qt::BrushStyle
};

class UvoArrowCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit UvoArrowCombo(QWidget *parent = nullptr); // data: arrow type 1..4
};

class UvoBreakCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit UvoBreakCombo(QWidget *parent = nullptr); // data: break type 0..4
};

class UvoAnchorStyleCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit UvoAnchorStyleCombo(QWidget *parent = nullptr); // data: anchor style 0..7
};

// Font sizes 8 to 72 as texts; pages make it editable.
class UvoFontSizeCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit UvoFontSizeCombo(QWidget *parent = nullptr);
};

// Width texts "0.25pt" to "6pt"; pages make it editable.
class UvoLineWidthCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit UvoLineWidthCombo(QWidget *parent = nullptr);
    // Puts "0pt" at the top, for widths that may be zero.
    void insertZeroWidth();
};

// Shows the item whose data is the value (no current item when the list
// does not hold it).
void showComboData(QComboBox *combo, int value);
// The current item's data; with no current item the field keeps `previous`.
int comboData(const QComboBox *combo, int previous);
