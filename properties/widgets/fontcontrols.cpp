/*
 * Builds the "B" and "i" buttons and moves a font between a record and its row of controls. show()
 * fills the row and notes which family the combo settled on; read() starts from the record and
 * compares the combo with that note, so show() has to run before read().
 */
#include "properties/widgets/fontcontrols.h"

#include <QFontComboBox>
#include <QPushButton>

#include "foundation/fontresolver.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
QPushButton *styleButton(QWidget *parent, const QString &objectName, const QString &text, bool bold)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setFixedSize(27, 23);
    QFont font(QStringLiteral("Times New Roman"), 13);
    font.setBold(bold);
    // One flag picks both looks: a button that is not bold is italic.
    font.setItalic(!bold);
    button->setFont(UvoFontResolver::installedFont(font));
    return button;
}
} // namespace

QPushButton *makeBoldButton(QWidget *parent, const QString &objectName)
{
    return styleButton(parent, objectName, QStringLiteral("B"), true);
}

QPushButton *makeItalicButton(QWidget *parent, const QString &objectName)
{
    return styleButton(parent, objectName, QStringLiteral("i"), false);
}

void UvoFontControls::show(const QFont &font) const
{
    if (name) {
        name->setCurrentFont(UvoFontResolver::installedFont(font));
        // What the combo made of the record's family: while it still shows
        // that, reading keeps the record's own family.
        name->setProperty("uvoShownFamily", name->currentFont().family());
    }
    if (size)
        size->setEditText(fontSizeText(font));
    // Weight is reduced to two states: a demi-bold record checks the button and read() returns it
    // as Bold, while a light one comes back as Normal.
    if (bold)
        bold->setChecked(font.weight() > QFont::Normal);
    if (italic)
        italic->setChecked(font.style() != QFont::StyleNormal);
}

QFont UvoFontControls::read(const QFont &record) const
{
    // Starting from a copy keeps what no control shows, such as underline, and whatever belongs to
    // a null control.
    QFont font = record;
    if (name) {
        const QString shown = name->currentFont().family();
        if (shown != name->property("uvoShownFamily").toString())
            font.setFamily(shown);
    }
    if (size)
        applyFontSizeText(font, size->currentText());
    if (bold)
        font.setWeight(bold->isChecked() ? QFont::Bold : QFont::Normal);
    if (italic)
        font.setStyle(italic->isChecked() ? QFont::StyleItalic : QFont::StyleNormal);
    return font;
}
