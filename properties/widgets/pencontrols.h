#pragma once
// A pen's three controls as several pages lay them out: line style combo,
// editable width combo and colour button.
class QString;
class QWidget;
class UvoColorButton;
class UvoLineStyleCombo;
class UvoLineWidthCombo;
class UvoPen;

struct UvoPenControls
{
    UvoLineStyleCombo *style = nullptr;
    UvoLineWidthCombo *width = nullptr;
    UvoColorButton *color = nullptr;

    // Makes the three controls with these object names; the style combo is
    // at least minimumStyleWidth pixels wide. Laying them out is the caller's.
    void build(QWidget *parent, const QString &styleName, const QString &widthName, const QString &colorName,
               int minimumStyleWidth);
    // Shows the pen's colour, width text and style, emitting nothing.
    void show(const UvoPen &pen) const;
    // Width text, style and colour into the pen; a style combo without a
    // current item leaves the style.
    void write(UvoPen &pen) const;
    void setEnabled(bool enabled) const;
};
