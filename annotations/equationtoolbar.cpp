/*
 * Keeps fixed tables of menu entries and draws the small pictures that stand for them. One
 * function per menu fills a list of entries, and equationToolMenus() gathers the lists once into a
 * shared table that lives until the program ends. buttonGlyph() maps a button's resource path to
 * the glyph and style that annotationPicture() needs, while menu entries carry their own glyph.
 * annotationPicture() prefers a resource at the path and otherwise draws the glyph and caches the
 * result. The texts are still untranslated here, because QT_TRANSLATE_NOOP only marks them for
 * extraction.
 */
#include "annotations/equationtoolbar.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

// Menu texts and tooltips are translated in the dialog's context.
#define T(text) QT_TRANSLATE_NOOP("UvoAnnotation3Properties", text)

namespace {

QList<UvoToolEntry> symbolEntries()
{
    // The values are matched to UvoToolEntry by position: icon, text, glyph, word, slot. Word and
    // slot are both const char *, so swapping them still compiles. The blank in "/ " is part of
    // the inserted word, as the text "(/ space)" tells the user.
    return {
        {":/Symbols/lessThanEqual.png", T("Less Than or Equal To (<=)"), u"\u2264", "<=", nullptr},
        {":/Symbols/greaterThanEqual.png", T("Greater Than or Equal To (>=)"), u"\u2265", ">=", nullptr},
        {":/Symbols/notEqual.png", T("Not Equal (<>)"), u"\u2260", "<>", nullptr},
        {":/Symbols/congruent.png", T("Congruent To (~=)"), u"\u2245", "~=", nullptr},
        {":/Symbols/similar.png", T("Approximately Equal (~~)"), u"\u2248", "~~", nullptr},
        {":/Symbols/threeLine.png", T("Congruent To (-=)"), u"\u2261", "-=", nullptr},
        {":/Symbols/plusMinus.png", T("Plus Minus (+-)"), u"\u00b1", "+-", nullptr},
        {":/Symbols/divide.png", T("Divide (/ space)"), u"\u00f7", "/ ", nullptr},
        {":/Symbols/arrow.png", T("Arrow (->)"), u"\u2192", "->", nullptr},
        {":/Symbols/implies.png", T("Implies (=>)"), u"\u21d2", "=>", nullptr},
        {":/Symbols/infinity.png", T("Infinity (inf)"), u"\u221e", "inf", nullptr},
        {":/Symbols/tri.png", T("Triangle (tri)"), u"\u25b3", "tri", nullptr},
        {":/Symbols/ang.png", T("Angle (ang)"), u"\u2220", "ang", nullptr},
        {":/Symbols/perp.png", T("Perpendicular (perp)"), u"\u22a5", "perp", nullptr},
        {":/Symbols/and.png", T("And/Intersection (and)"), u"\u2229", "and", nullptr},
        {":/Symbols/or.png", T("Or/Union (or)"), u"\u222a", "or", nullptr},
        {":/Symbols/element.png", T("Element of (element)"), u"\u2208", "element", nullptr},
        {":/Symbols/notElement.png", T("Not Element of (notelement)"), u"\u2209", "notelement", nullptr},
        {":/Symbols/subset.png", T("Subset of (subset)"), u"\u2286", "subset", nullptr},
        {":/Symbols/notSubset.png", T("Not Subset of (notsubset)"), u"\u2284", "notsubset", nullptr},
        {":/Symbols/properSubset.png", T("Proper Subset of (propersubset)"), u"\u2282", "propersubset", nullptr},
        {":/Symbols/prop.png", T("Proportion (prop)"), u"\u221d", "prop", nullptr},
        {":/Symbols/tf.png", T("Therefore (tf)"), u"\u2234", "tf", nullptr},
        {":/Symbols/pd.png", T("Partial Derivative (pd)"), u"\u2202", "pd", nullptr},
        {":/Symbols/te.png", T("There Exists (te)"), u"\u2203", "te", nullptr},
        {":/Symbols/fa.png", T("For All (fa)"), u"\u2200", "fa", nullptr},
        {":/Symbols/nabla.png", T("Nabla (nabla)"), u"\u2207", "nabla", nullptr},
        {":/Symbols/au.png", T("Angstrom Unit (au)"), u"\u00c5", "au", nullptr},
        {":/Symbols/dp.png", T("Dot Product (dp)"), u"\u22c5", "dp", nullptr},
    };
}

// The inserted words are two lowercase letters, and eleven of them differ from the words in
// capitalGreekEntries() by case alone, such as "si" and "SI". Code that handles these words has to
// keep their case.
QList<UvoToolEntry> greekEntries()
{
    return {
        {":/Greek/pi.png", T("Lowercase Pi (pi)"), u"\u03c0", "pi", nullptr},
        {":/Greek/th.png", T("Lowercase Theta (th)"), u"\u03b8", "th", nullptr},
        {":/Greek/al.png", T("Lowercase Alpha (al)"), u"\u03b1", "al", nullptr},
        {":/Greek/be.png", T("Lowercase Beta (be)"), u"\u03b2", "be", nullptr},
        {":/Greek/ch.png", T("Lowercase Chi (ch)"), u"\u03c7", "ch", nullptr},
        {":/Greek/de.png", T("Lowercase Delta(de)"), u"\u03b4", "de", nullptr},
        {":/Greek/ep.png", T("Lowercase Epsilon (ep)"), u"\u03b5", "ep", nullptr},
        {":/Greek/ph.png", T("Lowercase Phi (ph)"), u"\u03c6", "ph", nullptr},
        {":/Greek/ga.png", T("Lowercase Gamma (ga)"), u"\u03b3", "ga", nullptr},
        {":/Greek/la.png", T("Lowercase Lambda (la)"), u"\u03bb", "la", nullptr},
        {":/Greek/mu.png", T("Lowercase Mu (mu)"), u"\u03bc", "mu", nullptr},
        {":/Greek/rh.png", T("Lowercase Rho (rh)"), u"\u03c1", "rh", nullptr},
        {":/Greek/si.png", T("Lowercase Sigma (si)"), u"\u03c3", "si", nullptr},
        {":/Greek/ze.png", T("Lowercase Zeta (ze)"), u"\u03b6", "ze", nullptr},
        {":/Greek/om.png", T("Lowercase Omega (om)"), u"\u03c9", "om", nullptr},
        {":/Greek/et.png", T("Lowercase Eta (et)"), u"\u03b7", "et", nullptr},
        {":/Greek/io.png", T("Lowercase Io (io)"), u"\u03b9", "io", nullptr},
        {":/Greek/ka.png", T("Lowercase Kappa (ka)"), u"\u03ba", "ka", nullptr},
        {":/Greek/nu.png", T("Lowercase Nu (nu)"), u"\u03bd", "nu", nullptr},
        {":/Greek/xi.png", T("Lowercase Xi (xi)"), u"\u03be", "xi", nullptr},
        {":/Greek/ta.png", T("Lowercase Tau (ta)"), u"\u03c4", "ta", nullptr},
        {":/Greek/up.png", T("Lowercase Upsilon (up)"), u"\u03c5", "up", nullptr},
        {":/Greek/ps.png", T("Lowercase Psi (ps)"), u"\u03c8", "ps", nullptr},
    };
}

// Covers fewer letters than greekEntries(); each word here is the uppercase form of one found
// there.
QList<UvoToolEntry> capitalGreekEntries()
{
    return {
        {":/Greek/UCSI.png", T("Uppercase Sigma (SI)"), u"\u03a3", "SI", nullptr},
        {":/Greek/UCDE.png", T("Uppercase Delta (DE)"), u"\u0394", "DE", nullptr},
        {":/Greek/UCOM.png", T("Uppercase Omega (OM)"), u"\u03a9", "OM", nullptr},
        {":/Greek/UCGA.png", T("Uppercase Gamma (GA)"), u"\u0393", "GA", nullptr},
        {":/Greek/UCTH.png", T("Uppercase Theta (TH)"), u"\u0398", "TH", nullptr},
        {":/Greek/UCPI.png", T("Uppercase Pi (PI)"), u"\u03a0", "PI", nullptr},
        {":/Greek/UCLA.png", T("Uppercase Lambda (LA)"), u"\u039b", "LA", nullptr},
        {":/Greek/UCXI.png", T("Uppercase Xi (XI)"), u"\u039e", "XI", nullptr},
        {":/Greek/UCUP.png", T("Uppercase Upsilon (UP)"), u"\u03a5", "UP", nullptr},
        {":/Greek/UCPH.png", T("Uppercase Phi (PH)"), u"\u03a6", "PH", nullptr},
        {":/Greek/UCPS.png", T("Uppercase Psi (PS)"), u"\u03a8", "PS", nullptr},
    };
}

// The inserted word has a blank on both sides of the brackets, " (1) ", the form that becomes an
// equation number when it stands alone. The glyph leaves the blanks out, so it is three characters
// long and is drawn at the smallest font size.
QList<UvoToolEntry> numberEntries()
{
    return {
        {":/Equations/e1.png", T("Equation 1 (1)"), u"(1)", " (1) ", nullptr},
        {":/Equations/e2.png", T("Equation 2 (2)"), u"(2)", " (2) ", nullptr},
        {":/Equations/e3.png", T("Equation 3 (3)"), u"(3)", " (3) ", nullptr},
        {":/Equations/e4.png", T("Equation 4 (4)"), u"(4)", " (4) ", nullptr},
        {":/Equations/e5.png", T("Equation 5 (5)"), u"(5)", " (5) ", nullptr},
        {":/Equations/e6.png", T("Equation 6 (6)"), u"(6)", " (6) ", nullptr},
        {":/Equations/e7.png", T("Equation 7 (7)"), u"(7)", " (7) ", nullptr},
        {":/Equations/e8.png", T("Equation 8 (8)"), u"(8)", " (8) ", nullptr},
        {":/Equations/e9.png", T("Equation 9 (9)"), u"(9)", " (9) ", nullptr},
        {":/Equations/e0.png", T("Equation 0 (0)"), u"(0)", " (0) ", nullptr},
    };
}

// Mixes both kinds of entry: hat, dot and double dot insert a word, the others name a slot.
// Exactly one of word and slot is set per entry, so a null test on either tells the kind.
QList<UvoToolEntry> toolEntries()
{
    // The slot names are plain strings that the compiler doesn't check against the dialog, so
    // renaming a slot there means changing its string here too. They lack the code character that
    // Qt's SLOT() macro puts in front.
    return {
        {":/Tools/squareRoot.png", T("Square Root (sr)"), u"\u221a", nullptr, "squareRoot()"},
        {":/Tools/root.png", T("nth Root (root)"), u"\u207f\u221a", nullptr, "nRoot()"},
        {":/Tools/power.png", T("Power (^)"), u"x\u207f", nullptr, "power()"},
        {":/Tools/subscript.png", T("subscript (\\)"), u"x\u2099", nullptr, "subscript()"},
        {":/Tools/lineOver.png", T("Complement (_)"), u"x\u0304", nullptr, "bar()"},
        {":/Tools/hatOver.png", T("Hat (^^)"), u"x\u0302", "^^", nullptr},
        {":/Tools/dotOver.png", T("Dot (:)"), u"x\u0307", ":", nullptr},
        {":/Tools/doubleDotOver.png", T("Double Dot (::)"), u"x\u0308", "::", nullptr},
        {":/Tools/arcOver.png", T("Arc (arc)"), u"\u2312", nullptr, "arc()"},
        {":/Tools/box.png", T("Box (box)"), u"\u25ad", nullptr, "box()"},
        {":/Tools/vectorLeft.png", T("Arrow Left (<--)"), u"\u2190", nullptr, "vectorLeft()"},
        {":/Tools/vectorRight.png", T("Arrow Right (-->)"), u"\u2192", nullptr, "vectorRight()"},
        {":/Tools/vectorBoth.png", T("Arrow Both (<->)"), u"\u2194", nullptr, "vectorBoth()"},
    };
}

// All of these run a slot except short division, which inserts the word "div" directly.
QList<UvoToolEntry> wizardEntries()
{
    return {
        {":/Wizards/limit.png", T("Limit (lim)"), u"lim", nullptr, "limit()"},
        {":/Wizards/integral.png", T("Integral (int)"), u"\u222b", nullptr, "integral()"},
        {":/Wizards/bounds.png", T("Bounds of Definite Integral"), u"[ ]", nullptr, "bounds()"},
        {":/Wizards/dxAt.png", T("d/dx at a Point (d/dx|)"), u"d|", nullptr, "ddx()"},
        {":/Wizards/summation.png", T("Summation Notation (sigma)"), u"\u03a3", nullptr, "sum()"},
        {":/Wizards/product.png", T("Product Notation (product)"), u"\u03a0", nullptr, "product()"},
        {":/Wizards/scientificNotation.png", T("Scientific Notation (2.3E3)"), u"E", nullptr, "scientific()"},
        {":/Wizards/shortDivision.png", T("Short Division (div)"), u")\u203e", "div", nullptr},
    };
}

QList<UvoToolEntry> gridEntries()
{
    return {
        {":/Wizards/matrix.png", T("Matrix"), u"[\u2237]", nullptr, "matrix()"},
        {":/Wizards/vectorColumn.png", T("Column Vector"), u"(\u22ee)", nullptr, "columnVector()"},
        {":/Wizards/piecewiseDefined.png", T("Piecewise Defined Function"), u"{", nullptr, "PDF()"},
    };
}

// One row of the lookup table behind buttonGlyph(). The pointers refer to string literals, so a
// row owns nothing and needs no cleanup.
struct ButtonGlyph
{
    const char *path;
    const char16_t *glyph;
    // UvoPictureStyle flags joined with |, hence an int and not the enum: italic with underline is
    // 2 | 4 = 6, which is no enumerator.
    int style;
};

// The paths must match those given to buttonGlyph() character for character, including the button
// paths in equationToolMenus(). A menu path without a row here would get no glyph. The three
// justify rows are drawn from their alignment flag, so their glyph plays no part.
const ButtonGlyph buttonGlyphs[] = {
    {":/ToolButtons/toolsDegree.png", u"\u00b0", UvoPicturePlain},
    {":/ToolButtons/toolSymbols.png", u"\u2264", UvoPicturePlain},
    {":/ToolButtons/toolsGreek.png", u"\u03b1", UvoPicturePlain},
    {":/ToolButtons/toolsUCGreek.png", u"\u03a9", UvoPicturePlain},
    {":/ToolButtons/toolsTools.png", u"\u221a", UvoPicturePlain},
    {":/ToolButtons/toolsWizards.png", u"\u222b", UvoPicturePlain},
    {":/ToolButtons/toolsNumber.png", u"(1)", UvoPicturePlain},
    {":/ToolButtons/toolsGrid.png", u"[\u2237]", UvoPicturePlain},
    {":/ToolButtons/optionsEquation.png", u"x=", UvoPictureItalic},
    {":/UvoFontCombo/fontBold.png", u"B", UvoPictureBold},
    {":/UvoFontCombo/fontItalic.png", u"I", UvoPictureItalic},
    {":/UvoFontCombo/fontStrikeOut.png", u"S", UvoPictureStrikeOut},
    {":/UvoFontCombo/fontIncrease.png", u"A+", UvoPicturePlain},
    {":/UvoFontCombo/fontDecrease.png", u"A\u2212", UvoPicturePlain},
    {":/UvoFontCombo/justifyLeft.png", u"", UvoPictureAlignLeft},
    {":/UvoFontCombo/justifyCentre.png", u"", UvoPictureAlignCentre},
    {":/UvoFontCombo/justifyRight.png", u"", UvoPictureAlignRight},
    {":/UvoFontCombo/fontEquation.png", u"x", UvoPictureItalic | UvoPictureUnderline},
};

// Four lines of text aligned to one side, or centred.
void drawParagraph(QPainter &painter, int style, int size)
{
    // Unequal lengths make the ragged edge visible. For size 24 they are 20, 14, 18 and 12 pixels;
    // all are even, so centring leaves equal margins.
    const int lengths[4] = {size - 4, size - 10, size - 6, size - 12};
    for (int i = 0; i < 4; ++i) {
        const int w = lengths[i];
        // Left alignment is the default and needs no test of its own. For the 14 pixel line in a
        // 24 pixel square, x is 2 at the left, (24 - 14) / 2 = 5 when centred and 24 - 2 - 14 = 8
        // at the right.
        int x = 2;
        if (style & UvoPictureAlignCentre)
            x = (size - w) / 2;
        else if (style & UvoPictureAlignRight)
            x = size - 2 - w;
        // The bars are 2 pixels high and start at y = 4, 9, 14 and 19, so the last one ends within
        // the 24 pixel square. The vertical steps are fixed and don't follow size.
        painter.fillRect(QRect(x, 4 + i * 5, w, 2), Qt::black);
    }
}

} // namespace

// Returns a reference to one shared constant table, so callers need not copy it and pointers into
// it stay valid while the program runs normally.
const QList<UvoToolMenu> &equationToolMenus()
{
    // Built on the first call only; C++ makes this initialisation of a local static thread-safe.
    // The first member of each menu is an object name, so changing it affects code that finds the
    // button by name.
    static const QList<UvoToolMenu> menus = {
        {"symbols", ":/ToolButtons/toolSymbols.png", T("Mathematical Symbols"), symbolEntries()},
        {"greekLetters", ":/ToolButtons/toolsGreek.png", T("Lowercase Greek Letters"), greekEntries()},
        {"UCGreekLetters", ":/ToolButtons/toolsUCGreek.png", T("Uppercase Greek Letters"), capitalGreekEntries()},
        {"equationNumbers", ":/ToolButtons/toolsNumber.png", T("Equation Numbers"), numberEntries()},
        {"equationTools", ":/ToolButtons/toolsTools.png", T("Roots and Other Formatting"), toolEntries()},
        {"wizards", ":/ToolButtons/toolsWizards.png", T("Calculus and Statistics"), wizardEntries()},
        {"grids", ":/ToolButtons/toolsGrid.png", T("Matrices, Vectors and Piecewise Defined Functions"),
         gridEntries()},
    };
    return menus;
}

// Searches the table from the top for an exact, case-sensitive match. An empty result alone
// doesn't prove the path unknown, since the justify rows have an empty glyph too; their style
// tells them apart.
QString buttonGlyph(const QString &path, int *style)
{
    for (const ButtonGlyph &b : buttonGlyphs) {
        if (path == QLatin1String(b.path)) {
            if (style)
                *style = b.style;
            return QString::fromUtf16(b.glyph);
        }
    }
    // An unknown path still sets the style, so a caller's variable is defined after the call
    // whether or not the path was found.
    if (style)
        *style = UvoPicturePlain;
    return QString();
}

// Pixmaps belong to the GUI, so this needs a running QGuiApplication. With an empty glyph and no
// alignment flag the result is a fully transparent picture, not a null icon.
QIcon annotationPicture(const QString &path, const QString &glyph, int style)
{
    // QFile understands ":/" paths, so this test finds compiled-in resources. It comes before the
    // cache lookup, so a resource wins over a drawn picture.
    if (QFile::exists(path))
        return QIcon(path);
    constexpr int size = 24;
    // The key holds the path but neither glyph nor style. A path must therefore go with one glyph
    // and one style: a second call with other values gets the picture drawn first for as long as
    // it stays cached.
    const QString key = QStringLiteral("uvoAnnotationPicture:") + path;
    QPixmap pixmap;
    // QPixmapCache may drop entries when it is full, so a miss can happen again later and the
    // picture is simply redrawn.
    if (!QPixmapCache::find(key, &pixmap)) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels; without this fill, stray colours would show
        // around the glyph.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Alignment is tested before the glyph, so an alignment flag draws the text lines even if
        // a glyph is given.
        if (style & (UvoPictureAlignLeft | UvoPictureAlignCentre | UvoPictureAlignRight)) {
            drawParagraph(painter, style, size);
        } else if (!glyph.isEmpty()) {
            QFont font(QStringLiteral("DejaVu Serif"));
            // Longer texts are set smaller so that they fit the square.
            font.setPixelSize(glyph.size() <= 1 ? 18 : glyph.size() == 2 ? 14 : 10);
            // The masked value is nonzero when the flag is set and converts to true, whatever its
            // bit: italic gives 2, strike-out 8. The four flags can be combined freely.
            font.setBold(style & UvoPictureBold);
            font.setItalic(style & UvoPictureItalic);
            font.setUnderline(style & UvoPictureUnderline);
            font.setStrikeOut(style & UvoPictureStrikeOut);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(image.rect(), Qt::AlignCenter, glyph);
        }
        // Painting has to be finished before the image is converted to a pixmap.
        painter.end();
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(key, pixmap);
    }
    return QIcon(pixmap);
}
