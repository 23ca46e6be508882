// Text runs, span CSS, equation elements and the HTML helpers.
#include "annotations/uvoaeequationstring.h"
#include "annotations/uvoaetextstring.h"
#include "common/uvotest.h"
#include "equation/options/uvoeoptions.h"
#include "foundation/fontweight.h"

#include <QImage>
#include <QPainter>

// The slots share no state: each makes its own default style and options. They go from the string
// helpers, through the style of a span, up to the two kinds of element, which are checked for
// their text, their measured box, their ink and their exports.
class TestAEText : public QObject
{
    Q_OBJECT
private slots:
    void splitElementFindsFirst();
    void splitChildrenKeepsTexts();
    void spanStyle_data();
    void spanStyle();
    void entitiesDecodedOnce();
    void textRunDrawsDecoded();
    void textRunNotCutWhenTall();
    void tabsExpanded();
    void exports();
    void equationJoinsSpans();
    void equationTabsEverywhere();
    void equationStandardFont();
};

void TestAEText::splitElementFindsFirst()
{
    const QStringList p = splitElement(QStringLiteral("a<span style=\"x\">b</span><span>c</span>"),
                                       QStringLiteral("span"));
    // The three results are the whole element, its inner text and its attributes, for the first
    // match only; the second span is ignored.
    QCOMPARE(p.at(0), QStringLiteral("<span style=\"x\">b</span>"));
    QCOMPARE(p.at(1), QStringLiteral("b"));
    QCOMPARE(p.at(2), QStringLiteral("style=\"x\""));
    // Without a match there are still three strings, all empty, so callers can index the result
    // without checking its length.
    const QStringList none = splitElement(QStringLiteral("plain"), QStringLiteral("span"));
    QVERIFY(none.at(0).isEmpty() && none.at(1).isEmpty() && none.at(2).isEmpty());
}

void TestAEText::splitChildrenKeepsTexts()
{
    const QStringList c = splitChildren(
        QStringLiteral("one <span a>two</span>\nskip<span b>three</span> four"), QStringLiteral("span"));
    // Text before, between and after the elements is returned in order with them, spaces included.
    // The piece "\nskip", which starts with a line break, is dropped.
    QCOMPARE(c, QStringList({QStringLiteral("one "), QStringLiteral("<span a>two</span>"),
                             QStringLiteral("<span b>three</span>"), QStringLiteral(" four")}));
}

void TestAEText::spanStyle_data()
{
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strike");
    QTest::addColumn<QString>("colour");
    // "Base", 10.0 and #000000 are the starting style set in spanStyle(). A row that expects them
    // says that the CSS must leave that property alone.
    QTest::newRow("full equation span")
        << " font-family:'Arial'; font-size:14pt; font-weight:600; font-style:italic; "
           "text-decoration: underline;"
        << "Arial" << 14.0 << true << true << true << false << "#000000";
    // Line-through must set the strike and not the underline, because an underline would mark the
    // text as an equation.
    QTest::newRow("line-through") << " text-decoration: line-through;" << "Base" << 10.0 << false
                                  << false << false << true << "#000000";
    QTest::newRow("weight 400") << " font-weight:400;" << "Base" << 10.0 << false << false << false
                                << false << "#000000";
    // A size counts only when a semicolon closes it, so the 20pt is ignored and the size stays 10.
    QTest::newRow("size without semicolon")
        << " font-size:20pt" << "Base" << 10.0 << false << false << false << false << "#000000";
    // The word "color:" also occurs inside "background-color:". The yellow must not become the
    // text colour.
    QTest::newRow("background colour only")
        << " background-color:#ffff00;" << "Base" << 10.0 << false << false << false << false
        << "#000000";
    // The search must not stop at the background either: the real colour behind it has to be
    // found.
    QTest::newRow("colour after background")
        << " background-color:#ffff00; color:#ff0000;" << "Base" << 10.0 << false << false
        << false << false << "#ff0000";
    QTest::newRow("absurd size ignored")
        << " font-size:99999pt;" << "Base" << 10.0 << false << false << false << false << "#000000";
}

void TestAEText::spanStyle()
{
    QFETCH(QString, css);
    UvoAEStyle base;
    base.font = QFont(QStringLiteral("Base"), 10);
    base.color = Qt::black;
    const UvoAEStyle s = parseSpanStyle(css, base, false, false);
    // QTEST compares with the named column of the current row, so only the CSS itself needs a
    // QFETCH.
    QTEST(s.font.family(), "family");
    QTEST(s.font.pointSizeF(), "size");
    QTEST(s.font.weight() == QFont::Bold, "bold");
    QTEST(s.font.italic(), "italic");
    QTEST(s.font.underline(), "underline");
    QTEST(s.font.strikeOut(), "strike");
    QTEST(s.color.name(), "colour");
}

void TestAEText::entitiesDecodedOnce()
{
    QCOMPARE(decodeEntities(QStringLiteral("a &lt; b &amp;&amp; &quot;c&quot; &gt;")),
             QStringLiteral("a < b && \"c\" >"));
    QCOMPARE(decodeEntities(QStringLiteral("&amp;lt;")), QStringLiteral("&lt;"));
    // Decimal 65 is "A" and hexadecimal 42 is "B". An unknown entity and a lone ampersand stay as
    // they were written.
    QCOMPARE(decodeEntities(QStringLiteral("&#65;&#x42;&bogus; &")), QStringLiteral("AB&bogus; &"));
}

namespace {
QImage blankImage(int w = 300, int h = 100)
{
    QImage image(w, h, QImage::Format_ARGB32);
    // White has to fill the image because inkColumns() takes every other colour as ink.
    image.fill(Qt::white);
    return image;
}
// Left-most and right-most inked columns (-1 when none).
QPair<int, int> inkColumns(const QImage &image)
{
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                // Columns are visited from left to right, so the first one with ink sets left once
                // and each later one moves right along.
                if (left < 0)
                    left = x;
                right = x;
                // Leaves the loop over the rows only; the search goes on with the next column.
                break;
            }
    return {left, right};
}
} // namespace

void TestAEText::textRunDrawsDecoded()
{
    UvoAEStyle defaults;
    defaults.font = QFont(QStringLiteral("Liberation Sans"), 12);
    defaults.color = Qt::black;
    UvoEOptions options(0);
    UvoAETextString run;
    run.setFromHtml(QStringLiteral("a &lt; b"), &defaults, &options);
    QCOMPARE(run.text(), QStringLiteral("a < b"));
    // The source text is kept as it was beside the decoded one.
    QCOMPARE(run.htmlText, QStringLiteral("a &lt; b"));
    QVERIFY(!run.isEquation());

    QImage image = blankImage();
    QPainter p(&image);
    const UvoEBox box = run.measure(&p);
    // The expected numbers are taken from the run's own font, so they can be compared exactly.
    p.setFont(defaults.font);
    QCOMPARE(box.width, p.fontMetrics().horizontalAdvance(QStringLiteral("a < b")));
    QCOMPARE(box.descent, p.fontMetrics().descent());
    double x = 10;
    run.paint(&p, &x, 50);
    p.end();
    // paint() moves x by exactly the measured width, so that the next element of a line starts
    // where this one ends.
    QCOMPARE(x, 10.0 + box.width);
    // Measuring again does not decode again.
    QCOMPARE(run.text(), QStringLiteral("a < b"));
    const auto ink = inkColumns(image);
    QVERIFY(ink.first >= 10 && ink.second <= 10 + box.width);
}

void TestAEText::textRunNotCutWhenTall()
{
    UvoAEStyle defaults;
    defaults.font = QFont(QStringLiteral("Liberation Sans"), 100);
    defaults.color = Qt::black;
    UvoEOptions options(0);
    UvoAETextString run;
    run.setFromHtml(QStringLiteral("g"), &defaults, &options);
    QImage image = blankImage(300, 400);
    QPainter p(&image);
    const UvoEBox box = run.measure(&p);
    // Makes sure the run really is taller than 100 pixels; otherwise the check below would prove
    // nothing.
    QVERIFY(box.height > 100);
    double x = 10;
    run.paint(&p, &x, 250);
    p.end();
    // The descender of "g" reaches below the baseline although the run is
    // more than 100 pixels tall.
    bool inkBelow = false;
    // Starts two rows under the baseline at 250, so that the smoothed lower edge of the letter's
    // body is not mistaken for its descender.
    for (int y = 252; y < 250 + box.descent && !inkBelow; ++y)
        for (int xx = 0; xx < 300; ++xx)
            if (image.pixel(xx, y) != qRgb(255, 255, 255)) {
                inkBelow = true;
                break;
            }
    QVERIFY(inkBelow);
}

void TestAEText::tabsExpanded()
{
    UvoAEStyle defaults;
    defaults.font = QFont(QStringLiteral("Liberation Sans"), 12);
    UvoEOptions options(0);
    options.TabWidth = 120;
    UvoAETextString run;
    run.setFromHtml(QStringLiteral("a\tb"), &defaults, &options);
    QImage image = blankImage(400, 100);
    QPainter p(&image);
    const UvoEBox box = run.measure(&p);
    // The letter after the tab begins at the stop at 120, so the run must be wider than that. The
    // upper bound leaves room for about two letters, which a jump to a second stop would exceed.
    QVERIFY(box.width > 120);
    QVERIFY(box.width < 120 + 2 * p.fontMetrics().horizontalAdvance(QStringLiteral("b")) + 2);
}

void TestAEText::exports()
{
    UvoAEStyle defaults;
    defaults.font = QFont(QStringLiteral("Times New Roman"), 12);
    defaults.font.setWeight(QFont::Bold);
    defaults.color = Qt::black;
    UvoEOptions options(0);
    UvoAETextString run;
    run.setFromHtml(QStringLiteral("a  b"), &defaults, &options);
    const QString office = run.toOfficeMath(2);
    // The argument divides the font size: 12 points by 2 gives 6pt.
    QVERIFY(office.startsWith(QStringLiteral("<b><span style='font-size:6pt;")));
    // The second of two spaces is written as &nbsp;, since HTML would otherwise collapse them into
    // one.
    QVERIFY(office.contains(QStringLiteral("<m:r><m:t>a &nbsp;b</m:t></m:r>")));
    QVERIFY(office.endsWith(QStringLiteral("</span></b>")));
    // Black is taken as the default and not written. Any other colour is, as the red below shows.
    QVERIFY(!office.contains(QStringLiteral("color:")));
    defaults.color = Qt::red;
    // Set again so that the run takes up the changed colour.
    run.setFromHtml(QStringLiteral("x "), &defaults, &options);
    QVERIFY(run.toOfficeMath(1).contains(QStringLiteral("color:#ff0000;'>")));
    // The space at the end becomes a no-break space in MathML, where it would otherwise be
    // trimmed. LaTeX keeps it as it is inside \text.
    QCOMPARE(run.toMathML(), QStringLiteral("<mml:mtext>x") + QChar(0xA0) + QStringLiteral("</mml:mtext>"));
    QCOMPARE(run.toLatex(), QStringLiteral("\\text{x }"));
    QVERIFY(run.toStarMath().isEmpty());
}

void TestAEText::equationJoinsSpans()
{
    UvoAEStyle defaults;
    defaults.font = QFont(QStringLiteral("Times New Roman"), 12);
    defaults.color = Qt::black;
    UvoEOptions options(0);
    UvoAEEquationString eq;
    // An equation takes the whole span with its tag, because it reads the style from there. A text
    // run is given the bare content.
    eq.setFromHtml(QStringLiteral("<span style=\" font-size:10pt; text-decoration: underline;\">x</span>"),
                   &defaults, &options);
    eq.appendSpan(QStringLiteral("<span style=\" font-size:14pt; text-decoration: underline;\">^2</span>"),
                  &defaults, &options);
    QCOMPARE(eq.text(), QStringLiteral("x^2"));
    // The parts are kept beside the joined text, in step with runStyles, so the first part still
    // has its 10 points.
    QCOMPARE(eq.runTexts, QStringList({QStringLiteral("x"), QStringLiteral("^2")}));
    QCOMPARE(eq.runStyles.size(), 2);
    QCOMPARE(eq.runStyles.at(0).font.pointSizeF(), 10.0);
    QCOMPARE(eq.options.Font.pointSizeF(), 14.0);  // the last span wins
    QVERIFY(eq.isEquation());

    UvoAEEquationString lt;
    lt.setFromHtml(QStringLiteral("<span style=\" text-decoration: underline;\">a &lt; b</span>"),
                   &defaults, &options);
    QCOMPARE(lt.text(), QStringLiteral("a < b"));

    QImage image = blankImage();
    QPainter p(&image);
    const UvoEBox box = eq.measure(&p);
    QVERIFY(box.width > 0 && box.height > 0);
    double x = 5;
    eq.paint(&p, &x, 60);
    QCOMPARE(x, 5.0 + box.width);
    p.end();
    const auto ink = inkColumns(image);
    // Glyphs may reach a little outside the measured box, so two pixels on the left and four on
    // the right are allowed.
    QVERIFY2(ink.first >= 5 - 2 && ink.second <= 5 + box.width + 4, qPrintable(QStringLiteral("%1 %2 %3").arg(ink.first).arg(ink.second).arg(box.width)));
    QVERIFY(!eq.toLatex().isEmpty());
    QVERIFY(eq.toMathML().contains(QStringLiteral("mml:")));
}

void TestAEText::equationTabsEverywhere()
{
    UvoAEStyle defaults;
    UvoEOptions options(0);
    UvoAEEquationString eq;
    eq.setFromHtml(QStringLiteral("<span style=\" text-decoration: underline;\">a\tb</span>"), &defaults,
                   &options);
    eq.appendSpan(QStringLiteral("<span style=\" text-decoration: underline;\">\tc</span>"), &defaults,
                  &options);
    // Tabs are replaced by the character U+00BB on both ways in: "a\tb" arrives through
    // setFromHtml() and "\tc" through appendSpan().
    QCOMPARE(eq.text(), QStringLiteral("a\u00BBb\u00BBc"));
}

void TestAEText::equationStandardFont()
{
    UvoAEStyle defaults;
    defaults.font = QFont(QStringLiteral("Times New Roman"), 12);
    UvoEOptions options(0);
    options.Font = QFont(QStringLiteral("Liberation Serif"), 20);
    options.useStandardFont = true;
    options.useStandardFontSize = true;
    const QString span = QStringLiteral(
        "<span style=\" font-family:'Arial'; font-size:9pt; text-decoration: underline;\">x</span>");
    UvoAEEquationString both;
    both.setFromHtml(span, &defaults, &options);
    // With both flags set, the font of the options wins over the span: Liberation Serif at 20
    // points and not Arial at 9.
    QCOMPARE(both.runStyles.at(0).font.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(both.runStyles.at(0).font.pointSizeF(), 20.0);
    QCOMPARE(both.options.Font.pointSizeF(), 20.0);
    // The size flag stays set but has no effect without the font flag, so the span's own Arial at
    // 9 points is used.
    options.useStandardFont = false;
    UvoAEEquationString sizeOnly;
    sizeOnly.setFromHtml(span, &defaults, &options);
    QCOMPARE(sizeOnly.runStyles.at(0).font.pointSizeF(), 9.0);
    QCOMPARE(sizeOnly.options.Font.family(), QStringLiteral("Arial"));
}

UVO_TEST_MAIN(TestAEText)
#include "tst_aetext.moc"
