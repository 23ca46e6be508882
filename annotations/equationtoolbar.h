#pragma once
// The menus of the annotation dialog's "Equation Helpers" row and the
// pictures of its buttons and entries. Every entry either inserts a fixed
// word (`word`) or runs a slot of the dialog (`slot`, a signature such as
// "squareRoot()"). The pictures are drawn here from each symbol's glyph,
// so no picture files are needed; a compiled-in picture at the same path
// would be preferred.
#include <QIcon>
#include <QList>

struct UvoToolEntry
{
    const char *icon;   // ":/Symbols/lessThanEqual.png"
    const char *text;   // "Less Than or Equal To (<=)"
    const char16_t *glyph;
    const char *word;   // inserted text, or null
    const char *slot;   // dialog slot, or null
};

struct UvoToolMenu
{
    const char *button;   // object name of the tool button
    const char *icon;
    const char *toolTip;
    QList<UvoToolEntry> entries;
};

// The seven menus in the order they are built: symbols, Greek letters,
// capital Greek letters, equation numbers, formatting tools, calculus and
// statistics wizards, grids. 97 entries in all.
const QList<UvoToolMenu> &equationToolMenus();

// How a drawn picture shows its glyph.
enum UvoPictureStyle : int {
    UvoPicturePlain = 0,
    UvoPictureBold = 1,
    UvoPictureItalic = 2,
    UvoPictureUnderline = 4,
    UvoPictureStrikeOut = 8,
    UvoPictureAlignLeft = 16,    // lines of text, ragged right
    UvoPictureAlignCentre = 32,
    UvoPictureAlignRight = 64
};

// The picture for a resource path: the compiled-in picture when there is
// one, otherwise the glyph drawn black on transparent at 24 by 24 pixels
// (a cached pixmap per path).
QIcon annotationPicture(const QString &path, const QString &glyph, int style = UvoPicturePlain);
// The glyph of the pictures that the dialog's buttons use, by path
// (":/ToolButtons/toolsGreek.png" gives a small alpha); empty when unknown.
QString buttonGlyph(const QString &path, int *style = nullptr);
