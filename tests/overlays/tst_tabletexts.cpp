// Clipboard texts of tables and the layout of the eight table styles with a
// measurer of fixed sizes.
#include "common/uvotest.h"
#include "overlays/tablelayout.h"
#include "overlays/tabletexts.h"

#include <QHash>
#include <QtTest>

namespace {
// Two rows of two values, with h3 and the third column left empty so that the default describes a
// two-column table. contents() passes on the fields as they stand at the call, so a test changes
// them first and asks for the contents afterwards.
struct Cells
{
    QString h1 = "x", h2 = "y", h3;
    QVector<QString> first{"1", "3"}, second{"2", "4"}, third;
    UvoTableContents contents() const { return {h1, h2, h3, first, second, third}; }
};

// Sizes set per text; headings and entries of unknown texts get defaults.
struct FixedMeasurer : UvoTableMeasurer
{
    // Fallback sizes for texts without an entry in sizes. With the default margins they give rows
    // 12 + 3 + 3 = 18 high, the step behind the expected coordinates below.
    QSize heading{8, 12};
    QSize entry{10, 12};
    QHash<QString, QSize> sizes;
    // The prefix keeps a heading and an entry with the same text apart, so "H:y" can be made 30
    // high without touching an entry that reads y.
    QSize measure(const QString &text, bool isHeading) override
    {
        return sizes.value((isHeading ? "H:" : "E:") + text, isHeading ? heading : entry);
    }
};

// Returns the x of each vertical line in the order the layout lists them, border sides and repeats
// included. Callers should therefore look for a position with contains() and not rely on an index.
QVector<int> xsOfVerticalLines(const UvoTableLayout &l)
{
    QVector<int> xs;
    for (const QLine &line : l.lines)
        if (line.x1() == line.x2())
            xs << line.x1();
    return xs;
}
QVector<int> ysOfHorizontalLines(const UvoTableLayout &l)
{
    QVector<int> ys;
    for (const QLine &line : l.lines)
        if (line.y1() == line.y2())
            ys << line.y1();
    return ys;
}
} // namespace

class TestTableTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_tabletexts")); }
    void plainText();
    void clipboardHtml();
    void cellsAreEscaped();
    void offsetsCountBytes();
    void parametricTable();
    void verticalWorkedExample();
    void horizontalWorkedExample();
    void rowsStartBelowTheTallerHeading();
    void linesByStyle_data();
    void linesByStyle();
    void noRowsPaintsNothing();
};

void TestTableTexts::plainText()
{
    const Cells c;
    QCOMPARE(tableVerticalText(c.contents()), QString("x\ty\r\n1\t2\r\n3\t4\r\n"));
    QCOMPARE(tableHorizontalText(c.contents()), QString("x\t1\t3\r\ny\t2\t4\r\n"));
    Cells empty;
    // An empty last cell leaves no trailing tab: the second row comes out as "3" and not as "3"
    // followed by a tab.
    empty.second = {"2", ""};
    QCOMPARE(tableVerticalText(empty.contents()), QString("x\ty\r\n1\t2\r\n3\r\n"));
}

void TestTableTexts::clipboardHtml()
{
    const Cells c;
    const QString markup = "<table><tr><td>x</td><td>y</td></tr><tr><td>1</td><td>2</td></tr>"
                           "<tr><td>3</td><td>4</td></tr></table>";
    // The fixed offsets below depend on this length. The markup ends two characters, a line break,
    // before the end marker at 238, so it starts at 238 - 2 - 102 = 134.
    QCOMPARE(markup.size(), 102);
    const QString html = tableVerticalHtml(c.contents());
    QVERIFY(html.startsWith("Version:0.9\r\nStartHTML:00000097\r\nEndHTML:00000274\r\n"
                            "StartFragment:00000111\r\nEndFragment:00000238\r\n"));
    QVERIFY(html.contains(markup + "\r\n<!--EndFragment-->"));
    QCOMPARE(html.size(), 274);
    // The five header lines take 13 + 20 + 18 + 24 + 22 = 97 characters with their line breaks, so
    // the document begins at 97. The numbers have a fixed width of eight digits, which keeps the
    // header length independent of their values.
    QCOMPARE(html.indexOf("<html>"), 97);
    QCOMPARE(html.indexOf("<!--StartFrag"), 111);
    QCOMPARE(html.indexOf("<!--EndFrag"), 238);
    QVERIFY(html.endsWith("</html>"));
    QCOMPARE(htmlWithoutClipboardHeader(html), html.mid(97));
    // The horizontal form is the bare table markup, without the clipboard header.
    QCOMPARE(tableHorizontalHtml(c.contents()),
             QString("<table><tr><td>x</td><td>1</td><td>3</td></tr>"
                     "<tr><td>y</td><td>2</td><td>4</td></tr></table>"));
}

void TestTableTexts::cellsAreEscaped()
{
    Cells c;
    c.h1 = "a<b";
    // Unescaped, this entry would close its own cell and row and put a tag into the markup.
    c.first = {"</td></tr><script>", "3"};
    const QString html = tableVerticalHtml(c.contents());
    QVERIFY(html.contains("<td>a&lt;b</td>"));
    QVERIFY(!html.contains("<script>"));
    QVERIFY(tableHorizontalHtml(c.contents()).contains("<td>a&lt;b</td>"));
    // Plain text keeps the characters.
    QVERIFY(tableVerticalText(c.contents()).startsWith("a<b\t"));
}

void TestTableTexts::offsetsCountBytes()
{
    Cells c;
    c.h2 = QString::fromUtf8("θ°"); // two characters, four bytes
    const QString html = tableVerticalHtml(c.contents());
    const QByteArray bytes = html.toUtf8();
    // Reads the eight digits after a header key. The header is plain ASCII and precedes the table,
    // so a character index is good enough here even though the offsets themselves count bytes.
    auto header = [&](const char *key) {
        const int at = html.indexOf(key) + int(strlen(key));
        return html.mid(at, 8).toInt();
    };
    // The heading adds two bytes more than characters, so an end offset counted in characters
    // would fall short by two. StartHTML lies before the heading and is the same either way.
    QCOMPARE(header("EndHTML:"), bytes.size());
    QCOMPARE(header("EndFragment:"), bytes.indexOf("<!--EndFrag"));
    QCOMPARE(header("StartHTML:"), bytes.indexOf("<html>"));
}

void TestTableTexts::parametricTable()
{
    Cells c;
    c.h1 = "t";
    c.h2 = "x";
    c.h3 = "y";
    // Filling the third column is what adds a third value to each vertical row and a third line to
    // the horizontal text.
    c.third = {"5", "6"};
    QCOMPARE(tableVerticalText(c.contents()), QString("t\tx\ty\r\n1\t2\t5\r\n3\t4\t6\r\n"));
    QCOMPARE(tableHorizontalText(c.contents()), QString("t\t1\t3\r\nx\t2\t4\r\ny\t5\t6\r\n"));
}

void TestTableTexts::verticalWorkedExample()
{
    // Anchor (100, 50), gutter 0, margins 3, 3, 5, 5; columns 20 and 30
    // wide, headings 8 by 12, rows 12 high.
    Cells c;
    FixedMeasurer m;
    m.sizes["E:1"] = m.sizes["E:3"] = QSize(20, 12);
    m.sizes["E:2"] = m.sizes["E:4"] = QSize(30, 12);
    UvoTableLayout l;
    layoutTable(c.contents(), 3, QPoint(100, 50), UvoTableSpacing(), m, l);
    QVERIFY(l.painted);
    // The anchor is the top of the column separator, not the left corner. The first column takes
    // 20 + 5 + 5 = 30 to its left and the second 30 + 10 = 40 to its right, giving x = 70 and
    // width 70; three rows of 18 give height 54.
    QCOMPARE(l.bounds, QRect(70, 50, 70, 54));
    QVERIFY(xsOfVerticalLines(l).contains(100));
    QVERIFY(ysOfHorizontalLines(l).contains(68));
    QVERIFY(ysOfHorizontalLines(l).contains(86));
    // Running sums of the row heights without margins. Row 1 starts at 68 + 12 + 6 = 86, the
    // margins being added once per row passed.
    QCOMPARE(l.offsets, QVector<int>({0, 12, 24}));
    QCOMPARE(l.texts.size(), 6);
    // Headings are centred in their column: the middle of 70 to 100 is 85, plus half of 8 is 89.
    // Entries are right-aligned instead, at 100 - 5 = 95.
    QCOMPARE(l.texts.at(0).right, 89);
    QCOMPARE(l.texts.at(0).top, 53);
    QCOMPARE(l.texts.at(1).right, 124);
    QCOMPARE(l.texts.at(2).right, 95);
    QCOMPARE(l.texts.at(2).top, 71);
    QCOMPARE(l.texts.at(3).right, 135);
    QCOMPARE(l.texts.at(5).top, 89);
}

void TestTableTexts::horizontalWorkedExample()
{
    // Anchor (10, 20), gutter 0, margins 3, 3, 5, 5; headings 8 wide, rows
    // 12 high, two columns 10 and 14 wide.
    Cells c;
    FixedMeasurer m;
    m.sizes["E:3"] = m.sizes["E:4"] = QSize(14, 12);
    UvoTableLayout l;
    layoutTable(c.contents(), 7, QPoint(10, 20), UvoTableSpacing(), m, l);
    // Here the sums run over the column widths and have no leading zero, unlike the vertical
    // offsets.
    QCOMPARE(l.offsets, QVector<int>({10, 24}));
    // In the horizontal styles the anchor is the top left corner. The widths with margins are 18,
    // 20 and 24, so the separators fall at 28 and 48 and the right edge at 72.
    QCOMPARE(l.bounds, QRect(10, 20, 62, 36));
    QVERIFY(xsOfVerticalLines(l).contains(28));
    QVERIFY(xsOfVerticalLines(l).contains(48));
    QVERIFY(ysOfHorizontalLines(l).contains(38));
    // Texts follow the two headings one value group at a time, so index 2 is "1" and index 4 is
    // "3", which starts the second group: 72 - 5 = 67.
    QCOMPARE(l.texts.at(2).right, 43);
    QCOMPARE(l.texts.at(4).right, 67);
    QCOMPARE(l.texts.at(0).right, 23); // headings right-aligned at X0 + ML + Hw
}

void TestTableTexts::rowsStartBelowTheTallerHeading()
{
    Cells c;
    FixedMeasurer m;
    m.sizes["H:y"] = QSize(8, 30);
    UvoTableLayout l;
    layoutTable(c.contents(), 0, QPoint(100, 50), UvoTableSpacing(), m, l);
    // The heading line lies below the taller heading, and so does row 0.
    const int line = 50 + 30 + 6;
    QVERIFY(ysOfHorizontalLines(l).contains(line));
    QCOMPARE(l.texts.at(2).top, line + 3);
    QCOMPARE(l.bounds.height(), 30 + 6 + 24 + 12);
}

void TestTableTexts::linesByStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("border");
    // Two rows, two value groups.
    QTest::newRow("line") << 0 << 1 << false;
    // Style 0 has the heading line, tee adds the separator and ladder the line between the two
    // rows. Grid adds the four sides, 3 + 4 = 7, so the border is counted in lines as well as
    // flagged.
    QTest::newRow("tee") << 1 << 2 << false;
    QTest::newRow("ladder") << 2 << 3 << false;
    QTest::newRow("grid") << 3 << 7 << true;
    QTest::newRow("horizontal line") << 4 << 1 << false;
    QTest::newRow("horizontal tee") << 5 << 2 << false;
    QTest::newRow("horizontal ladder") << 6 << 3 << false;
    QTest::newRow("horizontal grid") << 7 << 7 << true;
    // A style above 7 yields no lines and leaves the layout unpainted.
    QTest::newRow("unknown style") << 9 << 0 << false;
}

void TestTableTexts::linesByStyle()
{
    QFETCH(int, style);
    QFETCH(int, lines);
    QFETCH(bool, border);
    Cells c;
    FixedMeasurer m;
    UvoTableLayout l;
    layoutTable(c.contents(), style, QPoint(100, 50), UvoTableSpacing(), m, l);
    QCOMPARE(l.lines.size(), lines);
    QCOMPARE(l.border, border);
    QCOMPARE(l.painted, style <= 7);
}

void TestTableTexts::noRowsPaintsNothing()
{
    Cells c;
    c.first.clear();
    c.second.clear();
    FixedMeasurer m;
    // One vertical and one horizontal style. The headings are still set, yet without rows not even
    // they are laid out.
    for (int style : {0, 7}) {
        UvoTableLayout l;
        layoutTable(c.contents(), style, QPoint(10, 10), UvoTableSpacing(), m, l);
        QVERIFY(!l.painted);
        QVERIFY(l.texts.isEmpty());
    }
}

UVO_TEST_MAIN(TestTableTexts)
#include "tst_tabletexts.moc"
