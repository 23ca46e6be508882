/*
 * Creates the style, width and colour controls of one pen and copies values between them and a
 * UvoPen. build() has to run first, since the other methods dereference the three pointers it
 * sets.
 */
#include "properties/widgets/pencontrols.h"

#include <QSignalBlocker>

#include "foundation/uvopen.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

void UvoPenControls::build(QWidget *parent, const QString &styleName, const QString &widthName,
                           const QString &colorName, int minimumStyleWidth)
{
    style = new UvoLineStyleCombo(parent);
    style->setObjectName(styleName);
    style->setMinimumWidth(minimumStyleWidth);
    width = new UvoLineWidthCombo(parent);
    width->setObjectName(widthName);
    width->setEditable(true);
    color = new UvoColorButton(parent);
    color->setObjectName(colorName);
}

void UvoPenControls::show(const UvoPen &pen) const
{
    // The blockers last until the function returns, so slots connected to these controls do not
    // take the filling for a user's edit.
    const QSignalBlocker b1(style), b2(width), b3(color);
    color->setColor(pen.color());
    width->setEditText(pen.widthText());
    showComboData(style, int(pen.style()));
}

void UvoPenControls::write(UvoPen &pen) const
{
    pen.setWidthText(width->currentText());
    pen.setStyle(Qt::PenStyle(comboData(style, int(pen.style()))));
    pen.setColor(color->color());
}

void UvoPenControls::setEnabled(bool enabled) const
{
    style->setEnabled(enabled);
    width->setEnabled(enabled);
    color->setEnabled(enabled);
}
