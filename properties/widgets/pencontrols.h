#pragma once
// A pen's three controls as several pages lay them out: line style combo,
// editable width combo and colour button.
class UvoColorButton;
class UvoLineStyleCombo;
class UvoLineWidthCombo;
class UvoPen;

struct UvoPenControls
{
    UvoLineStyleCombo *style = nullptr;
    UvoLineWidthCombo *width = nullptr;
    UvoColorButton *color = nullptr;

    // Shows the pen's colour, width text and style, emitting nothing.
    void show(const UvoPen &pen) const;
    // Width text, style and colour into the pen; a style combo without a
    // current item leaves the style.
    void write(UvoPen &pen) const;
    void setEnabled(bool enabled) const;
};
