// Layout and styling of equation tokens: boxes from font metrics, the size
// calls of the engine, and the font and colour each token is drawn in.
#include "common/uvotest.h"
#include "equation/layoutparts.h"
#include "equation/uvoedrawing.h"
#include "equation/uvoeengine.h"
#include "equationfixtures.h"
#include "foundation/fontresolver.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// The metrics a token is measured with: its styled font on the device.
QFontMetrics styledMetrics(const UvoEToken *t, const UvoEOptions &o, QPaintDevice *device,
                           const QList<UvoERunStyle> *runs = nullptr)
{
    // The expected font takes the same two steps as the one under test: styledFont() with its last
    // argument true, which applies the level sizes, then installedFont(), which picks the family
    // the platform really has. Metrics of the unresolved font could differ from those of the drawn
    // glyphs, and the width comparisons below would then fail for reasons that have nothing to do
    // with layout.
    return QFontMetrics(UvoFontResolver::installedFont(t->styledFont(&o, runs, true).first),
                        device);
}

} // namespace

// The cases work at two depths. Some go through UvoEEngine, with setEquationText() and then
// size(); others make a single token with makeToken() and call measure() or styledFont() on it
// directly. Each slot builds its own options and factory, so a changed option does not leak into
// the next case. Glyph widths are computed from QFontMetrics on the same device rather than
// written as pixel numbers, which keeps the tests independent of the fonts installed.
class TestEquationLayout : public QObject
{
    Q_OBJECT
private slots:
    // ---- the engine's size calls ----

    void emptyEquationMeasuresZeroByZero_data()
    {
        // The second row exists because Cambria Math reports a far larger ascent and descent than
        // a text font. An equation measured with those numbers would claim a very tall line.
        QTest::addColumn<QString>("family");
        QTest::newRow("times") << "Times New Roman";
        QTest::newRow("cambria math measured as cambria") << "Cambria Math";
    }
    void emptyEquationMeasuresZeroByZero()
    {
        QFETCH(QString, family);
        Canvas c;
        UvoEOptions o(0);
        o.Font = QFont(family, 12);
        UvoEEngine e;
        // No text gives no tokens, so width and height have nothing to add up. The descent is the
        // exception: it still comes from the base font, as the last comparison shows.
        e.setEquationText(QString(), o);
        const UvoEBox b = e.size(&c.painter, &o);
        QCOMPARE(b.width, 0);
        QCOMPARE(b.height, 0);
        QFont cambria = o.Font;
        if (family == QLatin1String("Cambria Math"))
            cambria.setFamily(QStringLiteral("Cambria"));
        // Integer font metrics are compared exactly, so the reference has to be taken on the
        // canvas image: the same point size gives other pixel values on a device with another
        // resolution.
        QCOMPARE(b.descent,
                 QFontMetrics(UvoFontResolver::installedFont(cambria), &c.image).descent());
    }

    void sizeNeedsAnActivePainter()
    {
        UvoEOptions o(0);
        UvoEEngine e;
        e.setEquationText(QStringLiteral("x+1"), o);
        // A QPainter that was constructed without a device and never begun is inactive. It has no
        // paint device to take a resolution from, which is the case the guard in size() has to
        // catch.
        QPainter inactive;
        // The order of the calls carries the test. Before any layout size() has no box to return
        // and gives zeros; once sizeUnchecked() has laid the tree out, the same call with the same
        // inactive painter returns that stored box. Moving this call below sizeUnchecked() would
        // make the zero checks fail.
        const UvoEBox before = e.size(&inactive, &o);
        QCOMPARE(before.width, 0);
        QCOMPARE(before.height, 0);
        QCOMPARE(e.size(nullptr, &o).width, 0);

        const UvoEBox unchecked = e.sizeUnchecked(&inactive, &o);
        QVERIFY(unchecked.width > 0);
        QVERIFY(unchecked.height > 0);
        QCOMPARE(e.size(&inactive, &o).width, unchecked.width); // the last box afterwards

        Canvas c; // an active painter on the same resolution measures the same
        UvoEEngine e2;
        // A second engine is used because the first one already holds a finished layout, and its
        // size() could answer from that without measuring on the canvas.
        e2.setEquationText(QStringLiteral("x+1"), o);
        QCOMPARE(e2.size(&c.painter, &o).width, unchecked.width);
    }

    void layoutIsCachedUntilMarked()
    {
        Canvas c;
        UvoEOptions o(0);
        UvoEEngine e;
        // The text mixes a power and a fraction, so the cached box covers nested lists and not
        // just a row of plain tokens.
        e.setEquationText(QStringLiteral("x^2+(1)/(y)"), o);
        const UvoEBox first = e.size(&c.painter, &o);
        o.Font.setPointSize(30); // not seen until the tree is laid out again
        QCOMPARE(e.size(&c.painter, &o).width, first.width);
        // Two marks are set by hand, one through the tree and one on the engine, because changing
        // an option does not set either. Code that alters options after a layout and wants a new
        // box has to do the same. The larger font then shows as a greater width.
        e.root.markForLayout();
        e.layoutDirty = true;
        QVERIFY(e.size(&c.painter, &o).width > first.width);
    }

    // ---- measuring by kind ----

    void tabAdvancesToTheNextStop_data()
    {
        // The advance is the distance to the next multiple of the tab width, here 20. From x = 37
        // the next stop is 40, so 20 - 37 % 20 = 3. A token that already stands on a stop, at 0 or
        // 40, moves on by a full 20 and not by 0, so a tab is never invisible at these positions.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::newRow("x 37") << 37 << 3;
        QTest::newRow("x 40") << 40 << 20;
        QTest::newRow("x 0") << 0 << 20;
    }
    void tabAdvancesToTheNextStop()
    {
        QFETCH(int, x);
        QFETCH(int, width);
        Canvas c;
        UvoEOptions o(0);
        o.TabWidth = 20;
        UvoETokenFactory f;
        UvoEToken *tab = makeToken(f, TK_TAB, QString(QChar(187)));
        // The second argument is the x at which the token starts in its list. The result depends
        // on this position and the tab width, not on the width of the character the token carries
        // as text.
        QCOMPARE(tab->measure(&c.painter, x, UvoEBox(), &o, &f, nullptr).width, width);
    }

    void tabWithNoWidthDoesNotDivideByZero()
    {
        Canvas c;
        UvoEOptions o(0);
        // The distance to a stop involves a remainder by the tab width, and an integer remainder
        // by zero is undefined in C++. A start of 37, which is no special position, must give a
        // width of 0 here.
        o.TabWidth = 0;
        UvoETokenFactory f;
        UvoEToken *tab = makeToken(f, TK_TAB, QString(QChar(187)));
        QCOMPARE(tab->measure(&c.painter, 37, UvoEBox(), &o, &f, nullptr).width, 0);
    }

    void paddedOperatorWidths_data()
    {
        // Padding is a multiple of the glyph's own width: 1.5 at the start of a list, 2 further
        // on, 1 when operator spacing is off. With a glyph 7 pixels wide the three rows expect 10
        // (10.5 truncated), 14 and 7.
        QTest::addColumn<bool>("padded");
        QTest::addColumn<int>("x");
        QTest::addColumn<double>("factor");
        QTest::newRow("first in list") << true << 0 << 1.5;
        QTest::newRow("later in list") << true << 12 << 2.0;
        QTest::newRow("not padded") << false << 12 << 1.0;
    }
    void paddedOperatorWidths()
    {
        QFETCH(bool, padded);
        QFETCH(int, x);
        QFETCH(double, factor);
        Canvas c;
        UvoEOptions o(0);
        o.operatorSpacing = padded;
        UvoETokenFactory f;
        UvoEToken *eq = makeToken(f, TK_EQUALS, QStringLiteral("="));
        const int glyph = styledMetrics(eq, o, &c.image).size(Qt::TextSingleLine, QStringLiteral("=")).width();
        // Being first in the list is conveyed by x alone: 0 in one row, 12 in the others. The
        // conversion to int cuts off the half pixel that an odd glyph width gives with factor 1.5,
        // so a layout that rounded instead would differ by one.
        QCOMPARE(eq->measure(&c.painter, x, UvoEBox(), &o, &f, nullptr).width, int(factor * glyph));
    }

    void timesSignFollowsMultiplyStyle_data()
    {
        // Style 0 shows the multiplication sign U+00D7, style 1 the middle dot U+00B7 and style 2
        // the plain asterisk that was typed.
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cross") << 0 << QString(QChar(215));
        QTest::newRow("dot") << 1 << QString(QChar(183));
        QTest::newRow("star") << 2 << QStringLiteral("*");
    }
    void timesSignFollowsMultiplyStyle()
    {
        QFETCH(int, style);
        QFETCH(QString, shown);
        Canvas c;
        UvoEOptions o(0);
        o.MultiplyStyle = style;
        UvoEEngine e;
        e.setEquationText(QStringLiteral("2*x"), o);
        e.size(&c.painter, &o);
        // The token is looked up by kind, not by text, because its text is the very thing that
        // changes with the style. The pointer is checked first, since the lines after it
        // dereference it.
        UvoEToken *times = findKind(e.root, TK_TIMES);
        QVERIFY(times);
        QCOMPARE(times->text, shown);
        const int glyph = styledMetrics(times, o, &c.image).size(Qt::TextSingleLine, shown).width();
        // The sign follows the "2" and so does not start at x = 0, which gives it the factor 2 of
        // a padded operator, as in paddedOperatorWidths(). The glyph measured is the one shown,
        // not the asterisk of the input.
        QCOMPARE(times->box.width, 2 * glyph);
    }

    void quotedTextLosesItsQuotes()
    {
        Canvas c;
        UvoEOptions o(0);
        UvoEEngine e;
        e.setEquationText(QStringLiteral("\"ab c\"+1"), o);
        e.size(&c.painter, &o);
        UvoEToken *text = findKind(e.root, TK_TEXT);
        QVERIFY(text);
        QCOMPARE(text->text, QStringLiteral("ab c"));
        // The width is that of the four characters between the quotes, the inner space included.
        // If the quotes were dropped from the text but still measured, the box would be too wide
        // and the "+1" after it would stand too far right.
        QCOMPARE(text->box.width,
                 styledMetrics(text, o, &c.image).size(Qt::TextSingleLine, QStringLiteral("ab c")).width());
    }

    void inverseFunctionScriptIsRebuiltEachMeasure()
    {
        Canvas c;
        UvoEOptions o(0);
        UvoETokenFactory f;
        UvoEToken *inv = makeToken(f, TK_INVFUNCTION, QStringLiteral("sin-1"));
        const UvoEBox first = inv->measure(&c.painter, 0, UvoEBox(), &o, &f, nullptr);
        // Setting needsLayout stops the token from answering with its stored box, so the second
        // measure() really runs the code that creates the script again.
        inv->needsLayout = true;
        const UvoEBox second = inv->measure(&c.painter, 0, UvoEBox(), &o, &f, nullptr);
        // One child after two measures means the old script is replaced, not joined by a second
        // one. Two children would also show up as a greater width in the comparison below.
        QCOMPARE(inv->childList.count(), 1);
        QCOMPARE(inv->childList.at(0)->text, QStringLiteral("\u22121")); // a real minus sign
        QCOMPARE(second.width, first.width);
        // The count is taken after two layouts, when the script token already exists. Five more
        // layouts must leave it as it is, which requires the token to be reused instead of made
        // anew each time.
        const int tokens = f.count();
        for (int i = 0; i < 5; ++i) { // repeated layouts do not grow the tree's storage
            inv->needsLayout = true;
            inv->measure(&c.painter, 0, UvoEBox(), &o, &f, nullptr);
        }
        QCOMPARE(f.count(), tokens);
        // The "-1" is one script level smaller than the name.
        QVERIFY(inv->childList.at(0)->powerLevel > inv->powerLevel);

        UvoETokenFactory none; // without a factory nothing is created
        UvoEToken *bare = makeToken(f, TK_INVFUNCTION, QStringLiteral("cos-1"));
        // The factory argument is null here, although the token itself was made by a factory. The
        // token has to be measured without its script, and its child list stays empty.
        bare->measure(&c.painter, 0, UvoEBox(), &o, nullptr, nullptr);
        QCOMPARE(bare->childList.count(), 0);
    }

    void emptySquareRootHasRoomForOneCharacter()
    {
        Canvas c;
        UvoEOptions o(0);
        UvoETokenFactory f;
        UvoEToken *root = makeToken(f, TK_SQRT, QStringLiteral("sr"));
        const UvoEBox b = root->measure(&c.painter, 0, UvoEBox(), &o, &f, nullptr);
        const QFontMetrics F = styledMetrics(root, o, &c.image);
        // The height of the empty place is one line of the root's font plus two pen widths, cut to
        // whole pixels. The expected width is built on this h, so the sign grows with the height
        // and not just with the font.
        const double pen = o.GeneralPen.widthPoints();
        const int h = int(F.height() + 2 * pen);
        // The sign keeps a side bearing before its tip and air before the
        // radicand.
        QCOMPARE(b.width, int(0.46799365 * h + F.averageCharWidth()) + UvoEDraw::radicalLead(&c.painter)
                              + UvoEDraw::radicalGapAfter(&c.painter));
        // Above the radicand: at least the descent, and room for the bar's
        // clearance and pen.
        QVERIFY(b.height >= h + F.descent());
        // The upper limit catches a root that grows too tall. Between the two bounds there are six
        // pixels for the clearance and pen, which are not worked out exactly here.
        QVERIFY(b.height <= h + F.descent() + 6);
    }

    void accentSitsLowerOverLettersWithoutAscender()
    {
        Canvas c;
        UvoEOptions o(0);
        UvoEEngine low, tall;
        low.setEquationText(QStringLiteral("x^^"), o);
        tall.setEquationText(QStringLiteral("h^^"), o);
        // The kinds are checked first because the height comparison means something only if letter
        // and accent have been joined into one modifier token. Two separate tokens could still
        // give two heights, but not those of an accented letter.
        QCOMPARE(low.root.kindAt(0), int(TK_MODIFIER));
        QCOMPARE(tall.root.kindAt(0), int(TK_MODIFIER));
        const int hx = low.size(&c.painter, &o).height;
        const int hh = tall.size(&c.painter, &o).height;
        QVERIFY2(hx < hh, qPrintable(QStringLiteral("%1 vs %2").arg(hx).arg(hh)));
    }

    void powerAfterTallGroupIsRaised()
    {
        // Boxes as layout leaves them: a tall group, then a short power.
        UvoETokenFactory f;
        // The list is filled by hand and never measured, so raisePowersAfterGroups() sees exactly
        // the numbers below and no font takes part in the result.
        UvoETokenList list;
        UvoEToken *group = makeToken(f, TK_DELIMITED, QStringLiteral("(,)"));
        group->box = {30, 40, 12, 0, 0};
        UvoEToken *power = makeToken(f, TK_POWER, QStringLiteral("^"));
        power->box = {8, 20, 3, 0, 10};
        UvoEToken *letter = makeToken(f, TK_LETTERS, QStringLiteral("x"));
        letter->box = {8, 40, 3, 0, 0};
        UvoEToken *power2 = makeToken(f, TK_POWER, QStringLiteral("^"));
        power2->box = {8, 20, 3, 0, 10};
        list.tokens = {group, power, letter, power2};
        // The list's box agrees with its tokens: 30 + 8 + 8 + 8 = 54 wide, with the height 40 and
        // descent 12 of the tall group.
        list.box = {54, 40, 12, 0, 0};
        UvoEOptions o(0);
        list.raisePowersAfterGroups(&o);
        // Worked out, the power is raised by 40 - 16 - 12 + 12 = 24: the height of the group less
        // 0.8 of the power's own height of 20, with the descents of 12 cancelling. The second
        // power has the same box but follows a letter, which shows that the kind of the token
        // before it decides, since the letter is 40 high as well.
        QCOMPARE(power->box.yOffset, int(40 - 0.8 * 20 - 12 + 12));
        QCOMPARE(power2->box.yOffset, 0); // after a letter: unchanged
    }

    void matrixTablesAreBoundedAtTwentyColumns()
    {
        // 25 one-cell columns: cells past the twentieth column have no room
        // in the tables and must not be written there.
        Canvas c;
        UvoEOptions o(0);
        UvoETokenFactory f;
        // A matrix block is a flat list read column by column: number tokens follow one another
        // down a column, and a space token starts the next column. The loops therefore write 24
        // spaces and 625 numbers.
        UvoEToken *block = makeToken(f, TK_MATRIXBLOCK, QString());
        for (int col = 0; col < 25; ++col) {
            if (col > 0)
                block->childList.tokens.append(makeToken(f, TK_SPACE, QStringLiteral(" ")));
            for (int row = 0; row < 25; ++row)
                block->childList.tokens.append(makeToken(f, TK_NUMBER, QString::number(row)));
        }
        const UvoEBox b = block->measure(&c.painter, 0, UvoEBox(), &o, &f, nullptr);
        QCOMPARE(block->runStyleIndex, -1); // the field after the tables is intact
        QVERIFY(b.width > 0);
        // Widths must be positive, and positions must rise strictly from one entry to the next. An
        // entry that was skipped, or overwritten by a cell beyond the capacity, would break one of
        // these conditions. The first entry has no predecessor, hence the k == 0 test.
        for (int k = 0; k < UvoEToken::MatrixCapacity; ++k) {
            QVERIFY(block->columnWidth[k] > 0);
            QVERIFY(k == 0 || block->columnX[k] > block->columnX[k - 1]);
            QVERIFY(k == 0 || block->rowBaseline[k] > block->rowBaseline[k - 1]);
        }
        QVERIFY(block->rowBaseline[19] <= b.height);
        UvoEStrikeState strike;
        // Painting goes through the same 25 columns and rows as measuring, so it too has to stay
        // within the tables. The block has been measured before, since painting relies on the
        // boxes that measure() leaves.
        block->paint(&c.painter, 0, 150, true, &o, &f, nullptr, &strike); // must not crash
    }

    void matrixSpacingInHundredthsOfAMillimetre()
    {
        Canvas c; // 96 dpi
        UvoEOptions o(0);
        // The unit conversion: 254 hundredths of a millimetre are 2.54 mm, a tenth of an inch, and
        // at 96 dots per inch that is 9.6 pixels.
        o.MatrixHorizontalSpacing = 254; // 9.6 pixels
        UvoETokenFactory f;
        UvoEToken *block = makeToken(f, TK_MATRIXBLOCK, QString());
        block->childList.tokens = {makeToken(f, TK_NUMBER, QStringLiteral("1")),
                                   makeToken(f, TK_SPACE, QStringLiteral(" ")),
                                   makeToken(f, TK_NUMBER, QStringLiteral("2")),
                                   makeToken(f, TK_SPACE, QStringLiteral(" ")),
                                   makeToken(f, TK_SPACE, QStringLiteral(" ")),
                                   makeToken(f, TK_NUMBER, QStringLiteral("3"))};
        const UvoEBox b = block->measure(&c.painter, 0, UvoEBox(), &o, &f, nullptr);
        const int w0 = block->columnWidth[0];
        // The fraction is cut only after the column width is added: a first column 6 pixels wide
        // puts the second at int(15.6) = 15.
        QCOMPARE(block->columnX[1], int(w0 + 9.6));
        // The doubled space widens the second gap by half a spacing.
        QCOMPARE(block->columnX[2] - block->columnX[1],
                 int(block->columnWidth[1] + 9.6 + 4.8));
        // Centred on the math axis of its font, above the baseline.
        const int axis = qRound(UvoELayoutParts::axisHeight(&c.painter));
        // These bounds keep the next check meaningful: the axis lies above the baseline, and the
        // descent comes out positive. With a height of 40 and an axis of 4 the descent is 20 - 4 =
        // 16.
        QVERIFY(axis > 0 && axis < b.height / 2);
        QCOMPARE(b.descent, b.height / 2 - axis);
    }

    // ---- styling ----

    void levelsShrinkThePointSize_data()
    {
        // Each level takes its ratio off the size: the factor is 1 - 0.3 * level, with the level
        // held at its maximum of 2. Level 5 thus gives 1 - 0.6 = 0.4, or 8 pt from 20 pt; level
        // 1.5 gives 0.55, or 11 pt. Fraction and power factors multiply: 0.7 * 0.7 turns 20 pt
        // into 9.8 pt.
        QTest::addColumn<int>("fractionLevel");
        QTest::addColumn<double>("powerLevel");
        QTest::addColumn<double>("factor");
        QTest::newRow("fraction level capped at 2") << 5 << 0.0 << 0.4;
        QTest::newRow("one power level") << 0 << 1.0 << 0.7;
        QTest::newRow("fractional power level") << 0 << 1.5 << 0.55;
        QTest::newRow("both") << 1 << 1.0 << 0.7 * 0.7;
    }
    void levelsShrinkThePointSize()
    {
        QFETCH(int, fractionLevel);
        QFETCH(double, powerLevel);
        QFETCH(double, factor);
        UvoEOptions o(0);
        o.Font = QFont(QStringLiteral("Times New Roman"), 20);
        o.FracLevelMax = 2;
        o.FracLevelRatio = 0.3;
        o.PowerLevelMax = 2;
        o.PowerLevelRatio = 0.3;
        UvoETokenFactory f;
        UvoEToken *t = makeToken(f, TK_NUMBER, QStringLiteral("1"));
        t->fractionLevel = fractionLevel;
        t->powerLevel = powerLevel;
        QCOMPARE(t->styledFont(&o, nullptr, true).first.pointSizeF(), 20 * factor);
        // With the last argument false the levels are ignored and the token gets the base size,
        // whatever its row says.
        QCOMPARE(t->styledFont(&o, nullptr, false).first.pointSizeF(), 20.0);
    }

    void extremeRatiosKeepADrawableSize()
    {
        UvoEOptions o(0);
        o.FracLevelMax = 10;
        o.FracLevelRatio = 0.5;
        UvoETokenFactory f;
        UvoEToken *t = makeToken(f, TK_NUMBER, QStringLiteral("1"));
        t->fractionLevel = 6; // factor 1 - 3 = -2
        // QFont does not accept a point size of zero or less, so a factor of -2 has to be limited
        // before it reaches the font.
        QVERIFY(t->styledFont(&o, nullptr, true).first.pointSizeF() > 0);
    }

    void familyAndColourByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("italicVariables");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QColor>("colour");
        // These colours repeat the ones the test sets in its options. Both places have to change
        // together.
        const QColor fn(Qt::darkGreen), var(Qt::blue), greek(Qt::red), unit(Qt::magenta);
        // The three letter rows separate family from slant: italic variables leave Cambria and
        // Cambria Math for Times New Roman, while upright ones keep the base family. The colour is
        // the variable colour in each case.
        QTest::newRow("italic variable in cambria")
            << int(TK_LETTERS) << "x" << "Cambria" << true << "Times New Roman" << var;
        QTest::newRow("italic variable in cambria math")
            << int(TK_LETTERS) << "x" << "Cambria Math" << true << "Times New Roman" << var;
        QTest::newRow("upright variable in cambria")
            << int(TK_LETTERS) << "x" << "Cambria" << false << "Cambria" << var;
        QTest::newRow("function font") << int(TK_FUNCTION) << "sin" << "Times New Roman" << true
                                       << "Arial" << fn;
        QTest::newRow("unit font") << int(TK_UNIT) << "cm" << "Times New Roman" << true
                                   << "Courier New" << unit;
        QTest::newRow("greek in math font") << int(TK_GREEK) << QString(QChar(945))
                                            << "Times New Roman" << true << "Cambria Math"
                                            << greek;
        QTest::newRow("relation in math font")
            << int(TK_RELATION) << QString(QChar(8804)) << "Times New Roman" << true
            << "Cambria Math" << QColor(Qt::black);
    }
    void familyAndColourByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, base);
        QFETCH(bool, italicVariables);
        QFETCH(QString, family);
        QFETCH(QColor, colour);
        UvoEOptions o(0);
        o.Font = QFont(base, 12);
        o.FontColor = Qt::black;
        o.VariablesItalic = italicVariables;
        o.UseOneFont = false;
        o.FunctionFont = QStringLiteral("Arial");
        o.UnitsFont = QStringLiteral("Courier New");
        o.FunctionColor = Qt::darkGreen;
        o.VariableColor = Qt::blue;
        o.GreekColor = Qt::red;
        o.UnitColor = Qt::magenta;
        UvoETokenFactory f;
        UvoEToken *t = makeToken(f, kind, text);
        const QPair<QFont, QColor> s = t->styledFont(&o, nullptr, true);
        // QFont::family() returns the name that was asked for, not the font the platform found for
        // it, so this comparison holds on a machine without these fonts.
        QCOMPARE(s.first.family(), family);
        QCOMPARE(s.second, colour);

        // With one font for everything no kind gets its own family or colour.
        o.UseOneFont = true;
        const QPair<QFont, QColor> one = t->styledFont(&o, nullptr, true);
        QCOMPARE(one.second, QColor(Qt::black));
        // The family is compared for the two kinds whose font comes from an option of its own,
        // FunctionFont and UnitsFont. Both options are still set at this point, so they must be
        // ignored and not merely empty.
        if (kind == TK_FUNCTION || kind == TK_UNIT)
            QCOMPARE(one.first.family(), base);
    }

    void runStylesOverrideAllButGreek()
    {
        UvoEOptions o(0);
        o.UseOneFont = false;
        o.GreekColor = Qt::red;
        o.VariableColor = Qt::blue;
        o.FunctionColor = Qt::darkGreen;
        QFont runFont(QStringLiteral("Arial"), 15);
        runFont.setUnderline(true);
        runFont.setStrikeOut(true);
        // The list holds one style, so 0 is the single valid index. The tokens refer to it by
        // number and are given the list with each styledFont() call.
        const QList<UvoERunStyle> runs = {{runFont, QColor(Qt::darkCyan)}};
        UvoETokenFactory f;
        UvoEToken *greek = makeToken(f, TK_GREEK, QString(QChar(945)));
        UvoEToken *letter = makeToken(f, TK_LETTERS, QStringLiteral("x"));
        UvoEToken *function = makeToken(f, TK_FUNCTION, QStringLiteral("sin"));
        for (UvoEToken *t : {greek, letter, function})
            t->runStyleIndex = 0;
        // The Greek letter has the same run index as the others and still keeps its option colour,
        // while letter and function take the colour of the run in place of their own.
        QCOMPARE(greek->styledFont(&o, &runs, true).second, QColor(Qt::red));
        QCOMPARE(letter->styledFont(&o, &runs, true).second, QColor(Qt::darkCyan));
        const QFont fn = function->styledFont(&o, &runs, true).first;
        QCOMPARE(function->styledFont(&o, &runs, true).second, QColor(Qt::darkCyan));
        QCOMPARE(fn.family(), QStringLiteral("Arial"));
        QCOMPARE(fn.pointSize(), 15);
        QVERIFY(!fn.underline());
        QVERIFY(!fn.strikeOut()); // struck runs are drawn with a diagonal line instead

        // An index past the run styles keeps the options' font, but the token
        // still counts as styled: no variable colour.
        letter->runStyleIndex = 3;
        // Index 3 points past a list of one entry, so it has to be checked before the list is
        // read.
        QCOMPARE(letter->styledFont(&o, &runs, true).second, o.FontColor);
    }

    void sumSignIsThreeTimesItsLevelSize()
    {
        UvoEOptions o(0);
        o.Font.setPointSize(10);
        UvoETokenFactory f;
        UvoEToken *sum = makeToken(f, TK_BIGOP, QStringLiteral("sum"));
        UvoEToken *lim = makeToken(f, TK_BIGOP, QStringLiteral("lim"));
        // Both tokens are of kind TK_BIGOP, and their text decides: "sum" is enlarged from 10 to
        // 30 pt, "lim" is a word and stays at 10. The enlargement belongs to the level sizes,
        // since it is gone when the last argument is false.
        QCOMPARE(sum->styledFont(&o, nullptr, true).first.pointSizeF(), 30.0);
        QCOMPARE(sum->styledFont(&o, nullptr, false).first.pointSizeF(), 10.0);
        QCOMPARE(lim->styledFont(&o, nullptr, true).first.pointSizeF(), 10.0);
    }

    void appliedStyleSetsPenFontAndCambriaFlag_data()
    {
        QTest::addColumn<bool>("thick");
        QTest::addColumn<double>("points");
        // The pen grows with the font: a sixteenth of 16 pt is 1 pt, and the thick vinculum
        // doubles that to 2 pt.
        QTest::newRow("thin") << false << 16 * 0.0625;
        QTest::newRow("thick vinculum") << true << 16 * 0.125;
    }
    void appliedStyleSetsPenFontAndCambriaFlag()
    {
        QFETCH(bool, thick);
        QFETCH(double, points);
        Canvas c;
        UvoEOptions o(0);
        o.Font = QFont(QStringLiteral("Times New Roman"), 16);
        o.FontColor = Qt::darkBlue;
        o.ThickVinculum = thick;
        UvoETokenFactory f;
        UvoEToken *rel = makeToken(f, TK_RELATION, QString(QChar(8804)));
        rel->applyStyle(&c.painter, &o, nullptr);
        QVERIFY(rel->usesCambria); // relations use the math font
        // Points become pixels at the canvas's 96 dots per inch, so 1 pt is about 1.33 pixels and
        // 2 pt about 2.67. QCOMPARE allows for rounding in doubles, so the two sides may be
        // computed in a different order.
        QCOMPARE(c.painter.pen().widthF(), points / 72 * 96);
        QCOMPARE(c.painter.pen().color(), QColor(Qt::darkBlue));
        QCOMPARE(c.painter.brush().color(), QColor(Qt::darkBlue));
        QVERIFY(!c.painter.font().bold()); // at the weight of "="
        QCOMPARE(c.painter.font().family(), UvoFontResolver::installedFamily(QStringLiteral("Cambria Math")));

        // The number is styled on the same painter right after the relation, so a flag or font
        // carried over from the token before would show here.
        UvoEToken *num = makeToken(f, TK_NUMBER, QStringLiteral("1"));
        num->applyStyle(&c.painter, &o, nullptr);
        QVERIFY(!num->usesCambria);
    }
};

// The test class is declared in a source file, so the moc output has to be included at the end of
// that file; without it the meta-object that Q_OBJECT declares has no definition and the program
// does not link.
UVO_TEST_MAIN(TestEquationLayout)
#include "tst_equationlayout.moc"
