// Painting of equations on the offscreen platform: placement, the wiped
// background, fractions, scripts, stacked brackets and big operators, shown
// as relations between what is drawn rather than as fixed pixels.
#include "common/uvotest.h"
#include "equation/uvoedrawing.h"
#include "equation/uvoeengine.h"
#include "equationfixtures.h"
#include "foundation/fontresolver.h"
#include "recordingdevice.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

// Antialiased edges lighter than mid-grey count as paper, so the ink rows follow the body of a
// stroke and not its soft rim.
bool dark(QRgb p)
{
    return qGray(p) < 128;
}

// Rows of the image that hold ink (any pixel darker than mid-grey).
QList<int> inkRows(const QImage &img)
{
    QList<int> rows;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (dark(img.pixel(x, y))) {
                rows.append(y);
                // One dark pixel is enough, and leaving the inner loop keeps each row in the list
                // once. Rows are visited from the top, so first() and last() of the result are the
                // topmost and lowest ink.
                break;
            }
        }
    }
    return rows;
}

int darkInRow(const QImage &img, int y)
{
    // Together with inkRows() this tells a fraction bar from glyphs: a bar darkens nearly the
    // whole width of a row, letters just parts of it.
    int n = 0;
    for (int x = 0; x < img.width(); ++x)
        n += dark(img.pixel(x, y)) ? 1 : 0;
    return n;
}

QString piece(int code)
{
    // Expected pieces go through the same symbolChar() mapping as the font resolver provides, so
    // the tests can name them by code and need not know which character stands for it.
    return QString(UvoFontResolver::symbolChar(code));
}

} // namespace

// Results are observed in three ways: as pixels of a Canvas image, as the texts and lines logged
// by a RecordingDevice, and as the paintedRect that painting leaves in each token. In paintedRect
// the top is the baseline and the left is the start of the token, so the position checks below
// read it as a point and not as the outline of the ink.
class TestEquationPainting : public QObject
{
    Q_OBJECT
private slots:
    // ---- placement and background ----

    void anchorsPlaceTheBox_data()
    {
        // The first number is the vertical anchor and the second the horizontal one. The last row
        // uses 7 and 9, which match no case and must fall back to the baseline and the left edge
        // instead of combining anchors.
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("horizontal");
        QTest::newRow("baseline, left") << -1 << 1;
        QTest::newRow("top") << 32 << 1;
        QTest::newRow("bottom") << 64 << 1;
        QTest::newRow("centre") << 128 << 1;
        QTest::newRow("right") << -1 << 2;
        QTest::newRow("middle") << -1 << 4;
        QTest::newRow("unknown values act as baseline, left") << 7 << 9;
    }
    void anchorsPlaceTheBox()
    {
        QFETCH(int, vertical);
        QFETCH(int, horizontal);
        Canvas c;
        UvoEOptions o(0);
        UvoEEngine e;
        // A fraction makes height and descent clearly different, so top, bottom and centre cannot
        // agree by accident as they might with a flat line.
        e.setEquationText(QStringLiteral("(x+1)/(2)"), o);
        e.verticalAlignment = vertical;
        e.horizontalAlignment = horizontal;
        const UvoEBox b = e.size(&c.painter, &o);
        const int x = 200, y = 150;
        e.paint(&c.painter, x, y, &o);
        const QRect r = e.root.at(0)->paintedRect; // left end of the root's baseline
        const int baseline = r.top(), left = r.left();
        // A box reaches height - descent above its baseline and descent below it. The vertical
        // cases are all derived from this one relation.
        const int top = baseline - (b.height - b.descent);
        switch (vertical) {
        case 32: QCOMPARE(top, y); break;
        case 64: QCOMPARE(baseline + b.descent, y); break;
        // For a box 40 high with a descent of 12 the baseline lies int(20 - 12) = 8 below y. The
        // top is then 28 above that, at y - 20, which puts the middle of the box on y.
        case 128: QCOMPARE(baseline, y + int(0.5 * b.height - b.descent)); break;
        default: QCOMPARE(baseline, y); break;
        }
        switch (horizontal) {
        case 2: QCOMPARE(left + b.width, x); break;
        // The conversion cuts towards zero, so an odd width of 25 moves the box left by 12 and not
        // by 13. The formula has to be written this way to agree with painting.
        case 4: QCOMPARE(left, x + int(-0.5 * b.width)); break;
        default: QCOMPARE(left, x); break;
        }
    }

    void wipeBackgroundFillsExactlyTheBox()
    {
        for (bool wipe : {true, false}) {
            Canvas c;
            UvoEOptions o(0);
            o.WipeBackground = wipe;
            // The painter starts with a blue background in opaque mode, so text drawn without
            // changing the mode would leave blue behind the glyphs. That is why the mode is
            // checked afterwards and why the run without wiping must find no blue at all.
            c.painter.setBackground(QColor(0, 0, 255));
            c.painter.setBackgroundMode(Qt::OpaqueMode);
            UvoEEngine e;
            e.setEquationText(QStringLiteral("x+1"), o);
            const UvoEBox b = e.size(&c.painter, &o);
            e.paint(&c.painter, 100, 100, &o);
            QCOMPARE(c.painter.backgroundMode(), Qt::TransparentMode);
            QCOMPARE(e.opaqueBackground, wipe);
            // The painter is ended before the image is read, so that drawing on it is complete.
            c.painter.end();
            // The baseline is at 100. With a height of 18 and a descent of 4 the box starts at row
            // 86 and ends with row 103.
            const QRect box(100, 100 + b.descent - b.height, b.width, b.height);
            int blueInside = 0, blueOutside = 0;
            for (int y = 0; y < c.image.height(); ++y) {
                for (int x = 0; x < c.image.width(); ++x) {
                    const QColor p = c.image.pixelColor(x, y);
                    // The limits accept near-blue pixels and reject the dark mixtures that
                    // antialiased black text gives on blue.
                    const bool blue = p.blue() > 200 && p.red() < 60 && p.green() < 60;
                    (box.contains(x, y) ? blueInside : blueOutside) += blue ? 1 : 0;
                }
            }
            QCOMPARE(blueOutside, 0);
            if (wipe) {
                // The glyphs cover part of the wiped area, so the count is held to more than half
                // of it. The corners hold no ink and are therefore compared exactly, which fixes
                // the extent of the fill to the pixel; together with no blue outside, the wipe can
                // be neither too large nor too small.
                QVERIFY(blueInside > b.width * b.height / 2);
                for (const QPoint &corner : {box.topLeft(), box.topRight(), box.bottomLeft(),
                                             box.bottomRight()})
                    QCOMPARE(c.image.pixelColor(corner), QColor(0, 0, 255));
            } else {
                QCOMPARE(blueInside, 0);
            }
        }
    }

    void inactivePainterDrawsNothing()
    {
        UvoEOptions o(0);
        o.WipeBackground = true;
        UvoEEngine e;
        e.setEquationText(QStringLiteral("x"), o);
        QPainter inactive;
        e.paint(&inactive, 10, 10, &o); // no crash, nothing laid out
        e.paint(nullptr, 10, 10, &o);
        // The token exists, since setEquationText() parses without a painter, but its rectangle is
        // still the default null one: neither call got as far as painting it.
        QCOMPARE(e.root.at(0)->paintedRect, QRect());
    }

    void malformedTextsLayOutAndPaint_data()
    {
        QTest::addColumn<QString>("text");
        // Each text doubles as the name of its row, so a failure shows the input itself. The list
        // covers unclosed and unopened brackets, operators without operands, bare keywords, and
        // matrix separators outside a matrix.
        for (const char *t : {"((((", "))))", "^^^", "/", "//x", "sr", "root", "(3)root", "int(",
                              "int(,,)", "sum(,)", "lim(x->", "box", "so", "@", "{,#", "[|", "|]|[",
                              "||||", "-->", "<-- <->", "x\\\\", ",,,,", "&&&", "1&2&3",
                              "\"unclosed", "sin-1", "x^^^^", "::::", "E-", "2E", "1/(2/(3/(4/5)))",
                              "(1,2 3,4 5,6 7,8 9,10 11,12 13,14 15,16 17,18 19,20 21,22 23,24)"})
            QTest::newRow(t) << QString::fromLatin1(t);
        QTest::newRow("long") << QStringLiteral("(x+1)/(x-1)^2 ").repeated(40);
        // Thirty roots are opened and none is closed, so the parser has to end each of them at the
        // end of the text.
        QString deep;
        for (int i = 0; i < 30; ++i)
            deep += QStringLiteral("sr(");
        QTest::newRow("deep roots") << deep + QStringLiteral("x");
        // Far deeper than any equation: layout and painting stop at a depth
        // limit instead of running out of stack.
        QTest::newRow("thousands of nested roots")
            << QStringLiteral("sr(").repeated(3000) + QStringLiteral("x");
    }
    void malformedTextsLayOutAndPaint()
    {
        QFETCH(QString, text);
        // The canvas is small on purpose of the inputs: the long row runs far past its right edge,
        // so painting outside the device has to work too.
        Canvas c(300, 200);
        UvoEOptions o(0);
        o.WipeBackground = true;
        UvoEEngine e;
        e.setEquationText(text, o);
        const UvoEBox b = e.size(&c.painter, &o);
        // No particular size is expected for such input. The case passes if the box is not
        // negative and both paint calls return.
        QVERIFY(b.width >= 0);
        QVERIFY(b.height >= 0);
        e.paint(&c.painter, 10, 100, &o);
        // The second painting uses the centre anchors, which take the position from the box. It
        // also shows that a tree can be painted twice from one layout.
        e.verticalAlignment = 128;
        e.horizontalAlignment = 4;
        e.paint(&c.painter, 150, 100, &o);
    }

    // ---- fractions and scripts ----

    void fractionBarLiesBetweenNumeratorAndDenominator()
    {
        Canvas c(200, 200);
        UvoEOptions o(0);
        // At 20 pt the numerator and denominator cover enough rows for the counts at the end to be
        // well above the limit of five.
        o.Font.setPointSize(20);
        UvoEEngine e;
        e.setEquationText(QStringLiteral("(x+1)/(x-1)"), o);
        const UvoEBox b = e.size(&c.painter, &o);
        e.paint(&c.painter, 20, 100, &o);
        c.painter.end();
        QList<int> bar, ink;
        for (int y : inkRows(c.image)) {
            // A row belongs to the bar if it is dark over the width of the box, less two pixels
            // for blurred ends. The other rows with ink are numerator or denominator.
            if (darkInRow(c.image, y) >= b.width - 2)
                bar.append(y);
            else
                ink.append(y);
        }
        QVERIFY(!bar.isEmpty());
        int above = 0, below = 0;
        for (int y : ink) {
            // The ink rows have to leave the bar's range free. A row counted as ink between the
            // first and last bar row would mean that a glyph touches the bar or that the bar is
            // broken.
            QVERIFY2(y < bar.first() || y > bar.last(), "ink overlaps the bar");
            (y < bar.first() ? above : below) += 1;
        }
        QVERIFY(above > 5);
        QVERIFY(below > 5);
        // The whole fraction lies inside its measured box.
        const int top = 100 + b.descent - b.height;
        // The box covers the rows from 100 + descent - height up to, but not including, 100 +
        // descent. This is why the first comparison allows equality and the second does not.
        QVERIFY(ink.first() >= top);
        QVERIFY(ink.last() < 100 + b.descent);
    }

    void paintingLeavesTheCallersOptionsAlone()
    {
        Canvas c;
        UvoEOptions o(0);
        // A gap of 0 is written into the caller's options and read back after painting. Whatever
        // gap is used for drawing must not be stored in this object, because the same options
        // serve the next layout.
        o.FractionGap = 0;
        UvoEEngine e;
        e.setEquationText(QStringLiteral("(1)/(2)+(a,b)"), o);
        const UvoEBox before = e.size(&c.painter, &o);
        e.paint(&c.painter, 50, 100, &o);
        QCOMPARE(o.FractionGap, 0);
        // A later layout of the same tree agrees with the first one.
        e.root.markForLayout();
        e.layoutDirty = true;
        const UvoEBox after = e.size(&c.painter, &o);
        QCOMPARE(after.height, before.height);
        QCOMPARE(after.width, before.width);
    }

    void powerSitsHigherAndSmallerThanItsBase()
    {
        RecordingDevice device;
        QPainter p(&device);
        UvoEOptions o(0);
        UvoEEngine e;
        layOutAndPaint(e, QStringLiteral("x^2"), &p, o, 10, 100);
        RecordedText base, script;
        // The recorded texts are told apart by their content, which works because "x" and "2"
        // occur once each in the equation.
        for (const RecordedText &t : device.engine.texts) {
            if (t.text == QLatin1String("x"))
                base = t;
            else if (t.text == QLatin1String("2"))
                script = t;
        }
        // If either text were never drawn, its record would still be empty, and the comparisons
        // below would work on default values.
        QVERIFY(!base.text.isEmpty());
        QVERIFY(!script.text.isEmpty());
        // The y axis points down, so the smaller y is the higher position.
        QVERIFY(script.at.y() < base.at.y());
        QVERIFY(script.font.pointSizeF() < base.font.pointSizeF());
        // The script starts where the advance of the "x" ends. One pixel is allowed because the
        // advance is a whole number while positions may be rounded elsewhere. The metrics are
        // taken on the recording device, so that its resolution applies.
        QVERIFY(script.at.x() >= base.at.x() + QFontMetrics(base.font, &device).horizontalAdvance(QLatin1Char('x')) - 1);
    }

    void raisedDecimalAndRaisedMinus()
    {
        RecordingDevice device;
        QPainter p(&device);
        UvoEOptions o(0);
        o.RaiseDecimal = true;
        o.NegativeNumberStyle = 2;
        UvoEEngine e;
        layOutAndPaint(e, QStringLiteral("-2.5"), &p, o, 10, 100);
        UvoEToken *n = findKind(e.root, TK_NUMBER);
        QVERIFY(n);
        // The token's text keeps the ordinary hyphen while the decimal point has become the middle
        // dot U+00B7. The raised minus is therefore a matter of painting, not of the stored text.
        QCOMPARE(n->text, QString(QStringLiteral("-2")) + QChar(183) + QStringLiteral("5"));
        // A minus at a different height cannot be drawn with the digits in one call, so two texts
        // are expected: first the sign, then the rest of the number on the baseline.
        QCOMPARE(device.engine.texts.size(), 2);
        QCOMPARE(device.engine.texts.at(0).text, QStringLiteral("-"));
        QVERIFY(device.engine.texts.at(0).at.y() < device.engine.texts.at(1).at.y());
        QCOMPARE(device.engine.texts.at(1).text, QString(QStringLiteral("2")) + QChar(183) + QStringLiteral("5"));
    }

    void struckRunsGetOneDiagonalEach()
    {
        RecordingDevice device;
        QPainter p(&device);
        UvoEOptions o(0);
        QFont struck = o.Font;
        struck.setStrikeOut(true);
        const QList<UvoERunStyle> runs = {{struck, Qt::black}, {o.Font, Qt::black}};
        UvoEEngine e;
        // "ab" struck, "+" plain, "cd" struck: two runs of struck tokens.
        e.setStyledEquationText(QStringLiteral("ab+cd"),
                                {QStringLiteral("ab"), QStringLiteral("+"), QStringLiteral("cd")},
                                {runs.at(0), runs.at(1), runs.at(0)}, &o);
        const UvoEBox b = e.size(&p, &o);
        e.paint(&p, 10, 100, &o);
        int diagonals = 0;
        // The slashes with their pen (1/8 of 12 pt) stay inside the box.
        const double halfPen = 12 * 0.125 / 72.0 * 96.0 / 2.0;
        const QRectF inside(10 + halfPen, 100 - (b.height - b.descent) + halfPen, b.width - 2 * halfPen,
                            b.height - 2 * halfPen);
        for (const QLineF &l : device.engine.lines) {
            // A slash is recognised by running both right and down. Horizontal and vertical lines
            // have a zero in one direction and are not counted.
            if (l.dx() > 0 && l.dy() > 0) {
                ++diagonals;
                QVERIFY2(inside.contains(l.p1()) && inside.contains(l.p2()),
                         qPrintable(QStringLiteral("slash (%1,%2)-(%3,%4) leaves the box")
                                        .arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2())));
            }
        }
        QCOMPARE(diagonals, 2); // the second ends with the equation
    }

    // ---- stacked brackets ----

    void shortBracketsAreDrawnAsText()
    {
        Canvas c;
        QFont f(QStringLiteral("Times New Roman"), 12);
        UvoEBox oneLine;
        // The enclosed height is exactly one line of the resolved font, the case in which the
        // plain character is still tall enough.
        oneLine.height = QFontMetrics(UvoFontResolver::installedFont(f), &c.image).height();
        QString bar = QStringLiteral("|[");
        // The bracket text is passed by reference. A return value of false tells the caller to
        // draw the text itself, and for the bar "|[" the text has by then been cut down to the
        // single "|" that should appear.
        QVERIFY(!UvoEDraw::drawStretchyBracket(&c.painter, 0, 50, bar, oneLine, f, Qt::black));
        QCOMPARE(bar, QStringLiteral("|"));
        QString paren = QStringLiteral("(");
        QVERIFY(!UvoEDraw::drawStretchyBracket(&c.painter, 0, 50, paren, oneLine, f, Qt::black));
        QCOMPARE(paren, QStringLiteral("("));
        const UvoEBox s = UvoEDraw::stretchyBracketSize(&c.painter, QStringLiteral("("), oneLine, f);
        // The character with a little room on either side.
        const QFontMetrics m(UvoFontResolver::installedFont(f), &c.image);
        // The measured width includes the padding on both sides. Size and drawing have to agree on
        // this room, or the content after the bracket would overlap it.
        QCOMPARE(s.width, m.size(Qt::TextSingleLine, QStringLiteral("(")).width() + 2 * UvoEDraw::plainBracketPad(m));
    }

    void bracketsAreStackedFromTheirPieces_data()
    {
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QStringList>("expected"); // from the bottom up
        const QString ext = piece(239);
        // Read from the bottom up: 238 is the lower end of the brace, 237 its middle, 236 its
        // upper end and 239 the straight extension. With four pieces there is one extension and it
        // goes above the middle; with five there is one on each side.
        QTest::newRow("brace of 4") << "{" << 4
                                    << QStringList{piece(238), piece(237), ext, piece(236)};
        QTest::newRow("brace of 5") << "{" << 5
                                    << QStringList{piece(238), ext, piece(237), ext, piece(236)};
        // A height for two pieces still gives three, since a brace without its middle would not be
        // a brace. The square bracket below has no middle and manages with two.
        QTest::newRow("brace needs at least 3") << "{" << 2
                                                << QStringList{piece(238), piece(237), piece(236)};
        QTest::newRow("closing brace of 4") << "}" << 4
                                            << QStringList{piece(254), piece(253), ext, piece(252)};
        QTest::newRow("parenthesis of 3") << "(" << 3
                                          << QStringList{piece(232), piece(231), piece(230)};
        QTest::newRow("bracket of 2") << "]" << 2 << QStringList{piece(251), piece(249)};
    }
    void bracketsAreStackedFromTheirPieces()
    {
        QFETCH(QString, bracket);
        QFETCH(int, pieces);
        QFETCH(QStringList, expected);
        RecordingDevice device;
        QPainter p(&device);
        QFont f(QStringLiteral("Times New Roman"), 12);
        // The pieces are measured in the bold Symbol font, because its ascent is the step from one
        // piece to the next. The ascent of the text font f would give a different number of
        // pieces.
        QFont symbol = f;
        symbol.setFamily(QStringLiteral("Symbol"));
        symbol.setBold(true);
        const int ascent = QFontMetrics(UvoFontResolver::installedFont(symbol), &device).ascent();
        // One pixel less than the full stack is the largest step down that still needs the full
        // number. With an ascent of 16 and four pieces the height is 63: three pieces would cover
        // just 48.
        const UvoEBox enclosed{.height = pieces * ascent - 1, .descent = 5};
        QString text = bracket;
        QVERIFY(UvoEDraw::drawStretchyBracket(&p, 10, 200, text, enclosed, f, Qt::black));
        const QList<RecordedText> &drawn = device.engine.texts;
        QCOMPARE(drawn.size(), expected.size());
        for (int k = 0; k < drawn.size(); ++k) {
            QCOMPARE(drawn.at(k).text, expected.at(k));
            QCOMPARE(drawn.at(k).at.x(), drawn.at(0).at.x());
            // The first step serves as the measure for the others, so the stack has neither gaps
            // nor overlaps that vary. The qMin() keeps the index valid for a list with a single
            // entry.
            if (k > 0) // each piece one step above the one before
                QCOMPARE(drawn.at(k - 1).at.y() - drawn.at(k).at.y(),
                         drawn.at(0).at.y() - drawn.at(qMin(1, drawn.size() - 1)).at.y());
        }
        QVERIFY(drawn.last().at.y() < drawn.first().at.y());
    }

    // A tall bar is one straight stroke, as heavy as the one-line bar,
    // over the whole height it encloses.
    void tallBarIsOneStroke_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::newRow("|") << "|";
        QTest::newRow("|[") << "|[";
        QTest::newRow("]|") << "]|";
    }
    void tallBarIsOneStroke()
    {
        QFETCH(QString, bar);
        RecordingDevice device;
        QPainter p(&device);
        QFont f(QStringLiteral("Times New Roman"), 12);
        // Around the baseline at 200 this box reaches from 200 + 20 - 80 = 140 down to 220, so its
        // middle is at 180.
        const UvoEBox enclosed{.height = 80, .descent = 20};
        QVERIFY(UvoEDraw::drawStretchyBracket(&p, 10, 200, bar, enclosed, f, Qt::black));
        // No text may be drawn in any of the three rows. The brackets in "|[" and "]|" show which
        // side the bar closes and must not appear.
        QVERIFY(device.engine.texts.isEmpty());
        QCOMPARE(device.engine.lines.size(), 1);
        const QLineF line = device.engine.lines.first();
        QCOMPARE(line.x1(), line.x2());
        // The stroke has to cover the full height of 80 and may exceed it by up to 10 pixels. The
        // direction in which it is drawn does not matter, hence the absolute value.
        QVERIFY2(std::abs(line.y1() - line.y2()) >= 80 && std::abs(line.y1() - line.y2()) <= 90,
                 qPrintable(QString::number(line.y1() - line.y2())));
        // Centred on the enclosed box: from 120 to 220.
        QVERIFY(std::abs((line.y1() + line.y2()) / 2 - 180) <= 1);
    }

    void doubleStruckBracketIsAlwaysLines()
    {
        RecordingDevice device;
        QPainter p(&device);
        QFont f(QStringLiteral("Times New Roman"), 12);
        // A single line of 18 pixels would leave a plain bracket as text. This one has no
        // character to fall back on, so even here the function returns true and draws lines.
        const UvoEBox oneLine{.height = 18, .descent = 4};
        QString text = QStringLiteral("[|");
        QVERIFY(UvoEDraw::drawStretchyBracket(&p, 10, 100, text, oneLine, f, Qt::black));
        QVERIFY(device.engine.texts.isEmpty());
        const QList<QLineF> &lines = device.engine.lines;
        QCOMPARE(lines.size(), 4);
        // The outer stroke a small clearance into the slot at x, the inner
        // one half the bracket's width right of it.
        const double outer = lines.at(1).x1();
        QVERIFY(outer > 10.0 && outer <= 14.0);
        QCOMPARE(lines.at(1).x2(), outer);
        // The distance a is the width of the bracket. With the outer stroke at 12 and a = 6 the
        // inner stroke stands at 15.
        const double a = lines.at(0).x1() - outer;
        QVERIFY(a > 0);
        QCOMPARE(lines.at(3).x1(), outer + a / 2);
        QCOMPARE(lines.at(1).y1() - lines.at(1).y2(), 18.0);
    }

    void fitFontAscentEndsForAnyTarget_data()
    {
        // The font is changed step by step until its ascent fits. Targets of zero and below can
        // never be reached, so those rows check that the search stops at the minimum size.
        QTest::addColumn<int>("target");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
        QTest::newRow("small") << 3;
        QTest::newRow("large") << 200;
    }
    void fitFontAscentEndsForAnyTarget()
    {
        QFETCH(int, target);
        Canvas c;
        c.painter.setFont(QFont(UvoFontResolver::pieceFamily(), 12));
        UvoEDraw::fitFontAscent(&c.painter, target);
        QVERIFY(c.painter.font().pointSizeF() >= UvoEDraw::MinimumPointSize);
        // The ascent is compared just for the small target, with two pixels to spare. The rows at
        // zero and below are left out because the minimum size already has a larger ascent than
        // that.
        if (target >= 3 && target < 20)
            QVERIFY(c.painter.fontMetrics().ascent() <= target + 2);
        // Ten steps of a quarter point from 12 pt give 14.5 pt. The target of 200 is far out of
        // reach, so the limit on the number of steps ends the search.
        if (target == 200) // grows by at most ten quarter points
            QCOMPARE(c.painter.font().pointSizeF(), 14.5);
    }

    void piecewiseCellsAreLeftAligned()
    {
        UvoEOptions o(0);
        // The option is set to 1 and compared again after painting. The left alignment of
        // piecewise cells has to be applied without writing it into the caller's options, because
        // the matrix further down uses the same object.
        o.MatrixAlign = 1;
        RecordingDevice device;
        QPainter p(&device);
        UvoEEngine e;
        layOutAndPaint(e, QStringLiteral("{  (x^2+1),(x)  (x<0),(x>=0)  #"), &p, o, 10, 100);
        QCOMPARE(o.MatrixAlign, 1);
        UvoEToken *block = findKind(e.root, TK_MATRIXBLOCK);
        QVERIFY(block);
        // The two cells of the first column start at one x.
        const QRect a = block->childList.at(0)->paintedRect;
        const QRect b = block->childList.at(1)->paintedRect;
        // The cells must differ in width, since cells of equal width would share a left edge when
        // centred as well.
        QVERIFY(block->childList.at(0)->box.width != block->childList.at(1)->box.width);
        QCOMPARE(a.left(), b.left());
        QVERIFY(b.top() > a.top());

        // The same cells in a matrix are centred.
        UvoEEngine m;
        layOutAndPaint(m, QStringLiteral("[  (x^2+1),(x)  (x<0),(x>=0)  ]"), &p, o, 10, 100);
        UvoEToken *mb = findKind(m.root, TK_MATRIXBLOCK);
        QVERIFY(mb);
        // The same cells in square brackets: "(x)" is narrower than "(x^2+1)", so centring moves
        // its left edge to the right. The spacing of the text is identical, which leaves the
        // brackets as the one difference.
        QVERIFY(mb->childList.at(1)->paintedRect.left() > mb->childList.at(0)->paintedRect.left());
    }

    void evaluationBracketLimits()
    {
        // A one-line group with two limits: a bracket one and a half times
        // the content's height, the upper limit half its height below the top.
        Canvas c;
        UvoEOptions o(0);
        UvoEEngine e;
        // The tree is put together by hand, with tokens from the engine's own factory, so that
        // they live as long as the engine that paints them.
        UvoETokenFactory &f = e.factory;
        UvoEToken *group = makeToken(f, TK_DELIMITED, QStringLiteral("[,]"));
        group->childList.tokens.append(makeToken(f, TK_LETTERS, QStringLiteral("x")));
        UvoEToken *upper = makeToken(f, TK_NUMBER, QStringLiteral("1"));
        UvoEToken *lower = makeToken(f, TK_NUMBER, QStringLiteral("0"));
        // The second list of a bracket group holds its limits, the upper one first.
        group->secondList.tokens = {upper, lower};
        e.root.tokens.append(group);
        // Without setEquationText() nothing has told the engine about the new tokens, so it has to
        // be marked for layout here.
        e.layoutDirty = true;
        e.size(&c.painter, &o);
        e.paint(&c.painter, 50, 100, &o);
        const UvoEBox content = group->childList.box;
        UvoEBox tall = content;
        // The bracket is asked for one and a half times the content: 27 pixels for a line of 18.
        // The descent is taken over from the content, and the real size is then read from
        // stretchyBracketSize().
        tall.height = int(1.5 * content.height);
        const UvoEBox Lb = UvoEDraw::stretchyBracketSize(&c.painter, QStringLiteral("["), tall, o.Font);
        // The baseline of the lower limit lies on the bottom edge of the bracket, that of the
        // upper limit half its own height below the top edge. Both follow from the measured
        // bracket and not from the requested 27, since a stacked bracket can come out at another
        // height.
        QCOMPARE(lower->paintedRect.top(), 100 + Lb.descent);
        QCOMPARE(upper->paintedRect.top(), int(100 + Lb.descent - Lb.height + 0.5 * upper->box.height));
        QVERIFY(upper->paintedRect.left() > group->childList.at(0)->paintedRect.right());
    }

    // ---- big operators ----

    void integralLimits_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("limits to the right") << 0;
        QTest::newRow("limits above and below") << 1;
    }
    void integralLimits()
    {
        QFETCH(int, style);
        RecordingDevice device;
        QPainter p(&device);
        UvoEOptions o(0);
        o.IntegralStyle = style;
        UvoEEngine e;
        // The limits "0" and "100" differ in width, so centring them above and below gives two
        // different left edges.
        layOutAndPaint(e, QStringLiteral("int(0,100) x dx"), &p, o, 50, 200);
        UvoEToken *op = findKind(e.root, TK_BIGOP);
        QVERIFY(op);
        // In an operator token the first list holds the lower limit, the second the upper limit
        // and the third the body.
        const QRect lower = op->childList.at(0)->paintedRect;
        const QRect upper = op->secondList.at(0)->paintedRect;
        QVERIFY(upper.top() < lower.top());
        QString glyph = QString(QChar(242));
        UvoEBox target;
        // The sign is meant to be twice as tall as a line of the base font. The test asks
        // stretchyBracketSize() for the same target, so S has the width that painting uses.
        target.height = int(2 * baseLineHeight(o, &device));
        const UvoEBox S = UvoEDraw::stretchyBracketSize(&p, glyph, target, o.Font);
        if (style == 0) {
            // Beside the sign the limits start at different fractions of its width, because the
            // integral leans to the right: for a width of 20 the lower one is at 64 and the upper
            // one at 69.
            QCOMPARE(lower.left(), int(50 + 0.7 * S.width));
            QCOMPARE(upper.left(), int(50 + 0.95 * S.width));
        } else {
            // In the stacked style the widest of the sign and the two limits sets the column, and
            // each limit is centred in it. If the upper limit is widest with 21 and the lower one
            // is 7 wide, the upper starts at 50 and the lower at 57.
            const int M = qMax(S.width, qMax(op->childList.box.width, op->secondList.box.width));
            QCOMPARE(lower.left(), 50 + int(0.5 * (M - op->childList.box.width)));
            QCOMPARE(upper.left(), 50 + int(0.5 * (M - op->secondList.box.width)));
        }
        // The sign is a stack of the integral's pieces.
        QStringList pieces;
        for (const RecordedText &t : device.engine.texts)
            pieces << t.text;
        QVERIFY(pieces.contains(piece(245)));
        QVERIFY(pieces.contains(piece(243)));
        // The body follows the sign and its limits.
        QVERIFY(op->thirdList.at(0)->paintedRect.left() >= 50 + op->operatorBox.width);
    }

    // An integral's label: the integrand after the limits is set at full
    // size on the baseline, right of both limits, whatever it starts with;
    // a number straight after the limits' bracket is no power of it. The
    // label is written as the page writes it: the limits' bracket and the
    // integrand with no space between.
    void integrandAfterLimitsIsFullSize_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QString>("integrand");
        QTest::addColumn<int>("leading");
        for (int preset : {0, 5}) {
            // The preset is part of the row name, so that the same integrand gives two distinct
            // names.
            auto row = [&](const char *integrand, int leading) {
                QTest::addRow("%s, preset %d", integrand, preset) << preset << integrand << leading;
            };
            row("2.5x", TK_NUMBER);
            row("10^(x^2)", TK_NUMBER);
            row("0.5", TK_NUMBER);
            // The last value is the kind expected for the first token of the body. Here the sign
            // is expected as a token of its own, not as part of the number.
            row("-3x", TK_MINUS);
            row("(x+1)^2", TK_DELIMITED);
            row("x^2", TK_LETTERS);
            row("sin(x)", TK_DELIMITED); // the function and its argument, grouped
        }
    }
    void integrandAfterLimitsIsFullSize()
    {
        QFETCH(int, preset);
        QFETCH(QString, integrand);
        QFETCH(int, leading);
        Canvas c(600, 300);
        UvoEOptions o(preset);
        const int baseline = 150;
        // A plain integrand x sets the size and baseline of a full-size one.
        UvoEEngine plain;
        // Both equations are painted with the same options, x and baseline, so their rectangles
        // can be compared directly without any conversion.
        layOutAndPaint(plain, QStringLiteral("int(0,20)x  dx"), &c.painter, o, 20, baseline);
        const UvoEToken *x = findKind(plain.root, TK_BIGOP)->thirdList.at(0);
        UvoEEngine e;
        layOutAndPaint(e, QStringLiteral("int(0,20)") + integrand + QStringLiteral("  dx"), &c.painter, o, 20,
                       baseline);
        const UvoEToken *op = findKind(e.root, TK_BIGOP);
        QVERIFY(op);
        // One token in each limit shows that nothing of the integrand has been drawn into them.
        QCOMPARE(op->childList.count(), 1);
        QCOMPARE(op->secondList.count(), 1);
        QVERIFY(!op->thirdList.isEmpty());
        const UvoEToken *first = op->thirdList.at(0);
        QCOMPARE(first->kind, leading);
        const QRect body = first->paintedRect;
        QCOMPARE(body.top(), x->paintedRect.top());
        // A bracketed group may be taller than a letter, so it has to reach at least the height of
        // the plain x. A single token of full size has to match it exactly.
        if (leading == TK_DELIMITED)
            QVERIFY(first->box.height >= x->box.height);
        else
            QCOMPARE(first->box.height, x->box.height);
        QVERIFY(first->box.height > op->childList.box.height);
        const QRect lower = op->childList.at(0)->paintedRect, upper = op->secondList.at(0)->paintedRect;
        // The edge is left() + width(), because QRect::right() gives the last column inside the
        // rectangle, one less than that.
        QVERIFY(body.left() >= std::max(lower.left() + lower.width(), upper.left() + upper.width()));
        // The limits keep their place: as beside a plain integrand.
        const UvoEToken *plainOp = findKind(plain.root, TK_BIGOP);
        QCOMPARE(lower.topLeft(), plainOp->childList.at(0)->paintedRect.topLeft());
        QCOMPARE(upper.topLeft(), plainOp->secondList.at(0)->paintedRect.topLeft());
    }

    void sumWithoutLimitsIsGlyphPlusBody()
    {
        Canvas c;
        UvoEOptions o(0);
        UvoEEngine e;
        e.setEquationText(QStringLiteral("sum x"), o);
        e.size(&c.painter, &o);
        UvoEToken *op = findKind(e.root, TK_BIGOP);
        QVERIFY(op);
        // applyStyle() puts the operator's enlarged font on the painter. Without this call the
        // painter would still have the font of whatever was measured last, and the glyph width
        // would be the wrong one.
        op->applyStyle(&c.painter, &o, nullptr);
        const int glyph = c.painter.fontMetrics().size(Qt::TextSingleLine, QString(QChar(931))).width();
        QCOMPARE(op->operatorBox.width, glyph);
        // Character 931 is the capital sigma. Without limits the operator is this glyph followed
        // directly by the body, so the widths add up with no room between them.
        QCOMPARE(op->box.width, glyph + op->thirdList.box.width);
    }

    void limitWithoutApproachIsTheWordLim()
    {
        Canvas c;
        UvoEOptions o(0);
        UvoEEngine e;
        e.setEquationText(QStringLiteral("lim x"), o);
        e.size(&c.painter, &o);
        UvoEToken *op = findKind(e.root, TK_BIGOP);
        QVERIFY(op);
        op->applyStyle(&c.painter, &o, nullptr);
        const QFontMetrics F = c.painter.fontMetrics();
        // With no approach such as "x->" there is no second row below the word, so height and
        // descent are those of a single line of text.
        QCOMPARE(op->box.height, F.size(Qt::TextSingleLine, QStringLiteral("lim")).height());
        QCOMPARE(op->box.descent, F.descent());
    }

    void boxFrameKeepsItsGap_data()
    {
        QTest::addColumn<int>("gap");
        QTest::newRow("no gap") << 0;
        QTest::newRow("gap 6") << 6;
    }
    void boxFrameKeepsItsGap()
    {
        QFETCH(int, gap);
        RecordingDevice device;
        QPainter p(&device);
        UvoEOptions o(0);
        o.BoxGap = gap;
        UvoEEngine e;
        layOutAndPaint(e, QStringLiteral("box(x+1)"), &p, o, 50, 100);
        UvoEToken *op = findKind(e.root, TK_BIGOP);
        QVERIFY(op);
        const UvoEBox c0 = op->childList.box;
        // The content "x+1" is drawn as text, so the lines recorded are the four sides of the
        // frame.
        QCOMPARE(device.engine.lines.size(), 4);
        double top = 1e9, bottom = -1e9;
        for (const QLineF &l : device.engine.lines) {
            top = qMin(top, qMin(l.y1(), l.y2()));
            bottom = qMax(bottom, qMax(l.y1(), l.y2()));
        }
        // The gap is split unevenly: half of it below the content and one and a half above. For a
        // gap of 6 and a content 18 high with descent 4, the bottom is 100 + 4 + 3 = 107 and the
        // top 100 + 4 - 18 - 9 = 77.
        QCOMPARE(bottom, double(int(100 + c0.descent + 0.5 * gap)));
        QCOMPARE(top, double(int(100 + c0.descent - c0.height - 1.5 * gap)));
    }

private:
    // Line height of the options' font before any level or operator scaling, on the device being
    // painted on. integralLimits() uses it to work out how tall the sign should be.
    static int baseLineHeight(const UvoEOptions &o, QPaintDevice *device)
    {
        QFont base = o.Font;
        return QFontMetrics(UvoFontResolver::installedFont(base), device).height();
    }
};

UVO_TEST_MAIN(TestEquationPainting)
#include "tst_equationpainting.moc"
