// The annotation rich-text document: normalising, lines, alignment,
// equations, detection, measuring and the safe loading of resources.
#include "annotations/annotationeditor.h"
#include "annotations/uvoaedocument.h"
#include "annotations/uvoaeequationstring.h"
#include "annotations/uvoaetextstring.h"
#include "common/uvotest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// An element of fixed size that records where it was painted.
class FixedElement : public UvoAEBase
{
public:
    // measure() hands this box back unchanged for whatever painter, so sizes and positions in the
    // layout tests follow from the constructor's numbers and not from a font.
    FixedElement(int w, int h, int d) { box.width = w, box.height = h, box.descent = d; }
    void setFromHtml(const QString &, const UvoAEStyle *, const UvoEOptions *) override {}
    void paint(QPainter *, double *x, double baselineY) override
    {
        // Taken before the advance below, so paintedX is the element's left edge and not its right
        // one.
        paintedX = *x;
        paintedBaseline = baselineY;
        *x += box.width;
    }
    UvoEBox measure(QPainter *) override { return box; }
    bool isEquation() const override { return false; }
    QString text() const override { return QString(); }
    QString toLatex() override { return QString(); }
    QString toStarMath() override { return QString(); }
    QString toMathML() override { return QString(); }
    QString toOfficeMath(double) override { return QString(); }
    UvoEBox box;
    // The value -1 means "not painted yet". linesOffTheImageAreNotPainted() counts baselines of 0
    // or more as painted, so a test relying on that must place its baselines at 0 or above.
    double paintedX = -1, paintedBaseline = -1;
};

// Wraps the paragraphs in a page with a fixed body style. Its 8.25pt and family name are the
// values bodyStyleOfQt4Html() expects back on the text run. The paragraphs go in as markup, so a
// caller has to write its own entities.
QString qt4Html(const QString &paragraphs)
{
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
               "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n<html><head><meta name=\"qrichtext\" "
               "content=\"1\" /><style type=\"text/css\">\np, li { white-space: pre-wrap; }\n"
               "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; "
               "font-weight:400; font-style:normal;\">\n")
        + paragraphs + QStringLiteral("</body></html>");
}

// With an empty align the attribute is left out altogether, which lets alignment() check the
// default. The content is inserted unescaped and may hold spans, images or links.
QString para(const QString &content, const QString &align = QString())
{
    return QStringLiteral("<p ") + (align.isEmpty() ? QString() : QStringLiteral("align=\"%1\" ").arg(align))
        + QStringLiteral("style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                         "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">")
        + content + QStringLiteral("</p>\n");
}

// The underline is what makes the parser take the text as an equation. The extra CSS is put before
// it and must bring its own closing semicolon, as " font-size:14pt;" does.
QString uspan(const QString &text, const QString &extra = QString())
{
    // arg() with two strings fills both markers in one pass, so a "%2" inside the extra CSS would
    // not be taken for a marker.
    return QStringLiteral("<span style=\"%1 text-decoration: underline;\">%2</span>").arg(extra, text);
}

// The text of each line: its elements' texts joined.
QStringList lineTexts(const UvoAEDocument &doc)
{
    // Joining hides where one element ends and the next begins. A test about the split into text
    // and equations has to look at the elements themselves.
    QStringList out;
    for (const UvoAELine *line : doc.lines) {
        QString text;
        for (const UvoAEBase *element : line->elements)
            text += element->text();
        out << text;
    }
    return out;
}

// The block's top left corner is at (10, 10), so callers add 10 to every offset they take from a
// measured box.
QImage painted(UvoAEDocument &doc)
{
    QImage image(400, 300, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Without the fill, the ink counts would pick up leftovers
    // from memory.
    image.fill(Qt::white);
    QPainter p(&image);
    doc.paint(&p, 10, 10);
    return image;
}

// Rows in [top, bottom) with a dark pixel.
int inkRows(const QImage &image, int top, int bottom)
{
    int rows = 0;
    // The range is cut to the image, so callers may pass edges that lie outside it. An empty range
    // gives 0.
    for (int y = qMax(0, top); y < qMin(bottom, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pale grey from smoothed glyph edges does not count as ink; a pixel must be darker
            // than middle grey.
            if (qGray(image.pixel(x, y)) < 128) {
                ++rows;
                // One dark pixel settles the row. Going on would count the same row several times.
                break;
            }
        }
    }
    return rows;
}

} // namespace

// Each slot builds its own documents and shares only m_options with the others. Some go through
// parse() and look at the resulting lines and elements; others fill the lines with FixedElement
// objects, so that measuring and painting can be checked against plain sums. A slot ending in
// _data supplies the rows for the slot of the same name without that ending.
class TestAEDocument : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bodyStyleOfQt4Html();
    void underlinedSpansJoin();
    void plainChunkDecoded();
    void emptyParagraphIsBlankLine();
    void emptyTextGivesNoLines();
    void alignment();
    void blockSize();
    void sameInputRebuildsNothing();
    void optionChangeRebuilds();
    void detectionUnderlines();
    void paintsLinesTopDown();
    void reusedPictureMatchesDirectPainting();
    void linesOffTheImageAreNotPainted();
    void onlyCompiledResources();
    void imagesOpenNoFile_data();
    void imagesOpenNoFile();
    void textInAnyBlockIsDrawn_data();
    void textInAnyBlockIsDrawn();
    void listTextIsPainted();
    void refusedImageDrawsNothing();
    void linkDrawsItsText();

private:
    // Set once in initTestCase(). A test that needs other values changes a copy, so the result of
    // one slot does not depend on which ran before it.
    UvoEOptions m_options{0};
};

void TestAEDocument::initTestCase()
{
    // Removes a stored entry before the first slot runs, so that a value kept from an earlier run
    // cannot take part in the tests.
    QSettings().remove(QStringLiteral("BaseDoc"));
    m_options.Font = QFont(QStringLiteral("Times New Roman"), 12);
}

// Checks the style on two ways: through a whole parse, where the old body font has to arrive on
// the run, and through parseBodyStyle() on a bare style string.
void TestAEDocument::bodyStyleOfQt4Html()
{
    UvoAEDocument doc;
    doc.parse(qt4Html(para(QStringLiteral("hello"))), &m_options, false);
    QCOMPARE(doc.lines.size(), 1);
    // The editor writes its own body style and carries the old body's font
    // on the spans.
    QCOMPARE(doc.style.color, QColor(Qt::black));
    auto *run = dynamic_cast<UvoAETextString *>(doc.lines.at(0)->elements.at(0));
    // The cast gives null when the element is not a text run. QVERIFY then leaves the slot before
    // the pointer is used.
    QVERIFY(run);
    QCOMPARE(run->text(), QStringLiteral("hello"));
    QCOMPARE(run->style.font.pointSizeF(), 8.25);
    QCOMPARE(run->style.font.family(), QStringLiteral("MS Shell Dlg 2"));
    // The body in qt4Html() is neither bold nor italic, so this second string is needed to check
    // those two properties. The CSS weight 600 has to come out as QFont::Bold.
    const UvoAEStyle body = parseBodyStyle(QStringLiteral(
        " font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:600; font-style:italic;"));
    QCOMPARE(body.font.family(), QStringLiteral("MS Shell Dlg 2"));
    QCOMPARE(body.font.pointSizeF(), 8.25);
    QCOMPARE(body.font.weight(), QFont::Bold);
    QVERIFY(body.font.italic());
    // The working font is the options' font times the zoom: 12 points from initTestCase() times
    // 1.5 gives 18. The run's own 8.25 points above are not zoomed.
    QCOMPARE(doc.viewZoom, 1.5);
    QCOMPARE(doc.workOptions.Font.pointSizeF(), 18.0);
}

// Neighbouring underlined spans become one equation even when their fonts differ: "x" and "^2"
// join, the plain " and " ends that equation, and "y" starts another. That makes three elements.
void TestAEDocument::underlinedSpansJoin()
{
    UvoAEDocument doc;
    doc.parse(qt4Html(para(uspan(QStringLiteral("x")) + uspan(QStringLiteral("^2"), QStringLiteral(" font-size:14pt;"))
                           + QStringLiteral(" and ") + uspan(QStringLiteral("y")))),
              &m_options, false);
    QCOMPARE(doc.lines.size(), 1);
    const auto &elements = doc.lines.at(0)->elements;
    QCOMPARE(elements.size(), 3);
    auto *eq = dynamic_cast<UvoAEEquationString *>(elements.at(0));
    QVERIFY(eq);
    QCOMPARE(eq->text(), QStringLiteral("x^2"));
    // The texts are joined but the styles are not: there is one style for each of the two spans,
    // so each part can keep its own size.
    QCOMPARE(eq->runStyles.size(), 2);
    QCOMPARE(elements.at(1)->text(), QStringLiteral(" and "));
    QVERIFY(!elements.at(1)->isEquation());
    // The underlined span at the end of the paragraph is closed there.
    QCOMPARE(elements.at(2)->text(), QStringLiteral("y"));
    QVERIFY(elements.at(2)->isEquation());
}

void TestAEDocument::plainChunkDecoded()
{
    UvoAEDocument doc;
    // The entities must be decoded exactly once. The second one, "&amp;lt;", becomes the visible
    // text "&lt;"; a second pass would turn it into "<".
    doc.parse(qt4Html(para(QStringLiteral("a &lt; b &amp;lt;"))), &m_options, false);
    QCOMPARE(doc.lines.at(0)->elements.at(0)->text(), QStringLiteral("a < b &lt;"));
}

void TestAEDocument::emptyParagraphIsBlankLine()
{
    UvoAEDocument doc;
    doc.parse(qt4Html(para(QStringLiteral("<br />"))), &m_options, false);
    QCOMPARE(doc.lines.size(), 1);
    QCOMPARE(doc.lines.at(0)->elements.size(), 1);
    QVERIFY(doc.lines.at(0)->elements.at(0)->text().trimmed().isEmpty());
    // Used for its font metrics only, so the pixels need no fill.
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter p(&image);
    const UvoEBox box = doc.size(&p);
    // A blank line must still take up height, or the lines below would move up, while its width
    // stays about that of a space.
    QVERIFY(box.height > 5);
    QVERIFY(box.width < 10);

    // The form the editor writes for a paragraph without text of its own.
    UvoAELine line;
    UvoAEStyle defaults;
    defaults.font = QFont(QStringLiteral("Liberation Sans"), 12);
    line.parse(QStringLiteral("<p style=\"-qt-paragraph-type:empty; margin-top:0px;\"></p>"),
               defaults, &m_options);
    QCOMPARE(line.elements.size(), 1);
    // A single space stands in for the missing text. It gives the line something to measure, and
    // so a height.
    QCOMPARE(line.elements.at(0)->text(), QStringLiteral(" "));
    // The painter gets the paragraph's font so that both sides of the comparison use the same
    // metrics. One pixel more is allowed for rounding.
    p.setFont(defaults.font);
    const int height = line.size(&p).height;
    QVERIFY(height >= p.fontMetrics().height() && height <= p.fontMetrics().height() + 1);
}

// The document is filled first, so the empty input has to remove existing lines and not just fail
// to add new ones. A block without lines then measures 0 by 0.
void TestAEDocument::emptyTextGivesNoLines()
{
    UvoAEDocument doc;
    doc.parse(qt4Html(para(QStringLiteral("old"))), &m_options, false);
    QCOMPARE(doc.lines.size(), 1);
    doc.parse(QString(), &m_options, false);
    QVERIFY(doc.lines.isEmpty());
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter p(&image);
    const UvoEBox box = doc.size(&p);
    QCOMPARE(box.width, 0);
    QCOMPARE(box.height, 0);
}

void TestAEDocument::alignment()
{
    UvoAEDocument doc;
    doc.parse(qt4Html(para(QStringLiteral("left")) + para(QStringLiteral("right"), QStringLiteral("right"))
                      + para(QStringLiteral("centre"), QStringLiteral("center"))
                      + para(QStringLiteral("justified"), QStringLiteral("justify"))),
              &m_options, false);
    QCOMPARE(doc.lines.size(), 4);
    // The codes are 1 for left, 2 for right and 4 for centred. Justified text has no code of its
    // own here and is treated as left.
    QCOMPARE(doc.lines.at(0)->alignment, 1);
    QCOMPARE(doc.lines.at(1)->alignment, 2);
    QCOMPARE(doc.lines.at(2)->alignment, 4);
    QCOMPARE(doc.lines.at(3)->alignment, 1);

    UvoAELine line;
    auto *e = new FixedElement(40, 10, 2);
    line.elements.append(e);
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter p(&image);
    line.size(&p);
    for (int align : {1, 2, 4}) {
        line.alignment = align;
        // paint() receives pointers to both and can move them, so they start afresh for each
        // alignment.
        double x = 0, y = 30;
        line.paint(&p, &x, &y, 100);
        // The element is 40 wide in a space of 100, which leaves 60: nothing goes before it on the
        // left, all 60 on the right, and half of it, 30, when centred.
        QCOMPARE(e->paintedX, align == 1 ? 0.0 : align == 2 ? 60.0 : 30.0);
        // The y passed in is the bottom of the line, and the baseline lies one descent above it:
        // 30 - 2 = 28, whatever the alignment.
        QCOMPARE(e->paintedBaseline, 28.0);
    }
}

void TestAEDocument::blockSize()
{
    UvoAEDocument doc;
    const int heights[] = {20, 18, 24}, descents[] = {4, 5, 6}, widths[] = {100, 140, 90};
    for (int i = 0; i < 3; ++i) {
        auto *line = new UvoAELine;
        line->elements.append(new FixedElement(widths[i], heights[i], descents[i]));
        doc.lines.append(line);
    }
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter p(&image);
    const UvoEBox box = doc.size(&p);
    // The block is as wide as its widest line (140) and as high as all lines together (20 + 18 +
    // 24 = 62). Its baseline is that of the first line, 20 - 4 = 16 below the top, which leaves a
    // descent of 62 - 16 = 46.
    QCOMPARE(box.width, 140);
    QCOMPARE(box.height, 62);
    QCOMPARE(box.descent, 46);
}

void TestAEDocument::sameInputRebuildsNothing()
{
    UvoAEDocument doc;
    const QString html = qt4Html(para(uspan(QStringLiteral("x^2"))));
    doc.parse(html, &m_options, true);
    const UvoAELine *first = doc.lines.at(0);
    const int parses = doc.parseCount;
    // An equal copy at another address: the document has to compare the contents of the options
    // and not the pointer.
    UvoEOptions same = m_options;
    doc.parse(html, &same, true);
    // The pointer alone would not be proof, since a new line could be allocated at the old
    // address. The parse count is checked as well.
    QCOMPARE(doc.lines.at(0), first);
    QCOMPARE(doc.parseCount, parses);
    // The detection flag is part of the input too. Changing nothing else must still cause one more
    // parse.
    doc.parse(html, &same, false);
    QCOMPARE(doc.parseCount, parses + 1);
}

void TestAEDocument::optionChangeRebuilds()
{
    UvoAEDocument doc;
    const QString html = qt4Html(para(uspan(QStringLiteral("x"))));
    doc.parse(html, &m_options, false);
    const int parses = doc.parseCount;
    UvoEOptions coloured = m_options;
    coloured.VariableColor = Qt::red;  // not part of the options' own equality
    // Guards the premise of the test. If operator== took this colour into account, a document that
    // relied on operator== alone would also pass.
    QVERIFY(coloured == m_options);
    doc.parse(html, &coloured, false);
    QCOMPARE(doc.parseCount, parses + 1);
}

void TestAEDocument::detectionUnderlines()
{
    UvoAEDocument doc;
    // The last argument turns detection on. Nothing is underlined in this input, so the split into
    // "Let a " and "= 2" comes from the text alone.
    doc.parse(qt4Html(para(QStringLiteral("Let a = 2"))), &m_options, true);
    QCOMPARE(doc.plainText, QStringLiteral("Let a = 2"));
    // This reference belongs to a line of the first parse. The next parse() replaces the lines, so
    // the checks after it fetch the elements again.
    const auto &elements = doc.lines.at(0)->elements;
    QCOMPARE(elements.size(), 2);
    QCOMPARE(elements.at(0)->text(), QStringLiteral("Let a "));
    QVERIFY(elements.at(1)->isEquation());
    QCOMPARE(elements.at(1)->text(), QStringLiteral("= 2"));

    doc.parse(qt4Html(para(QStringLiteral("a + b")) + para(QStringLiteral("is the"))), &m_options, true);
    // Paragraphs are joined with one space for detection: 5 + 1 + 6 = 12 characters. What is found
    // there has to be carried back to the right line, so only the first paragraph becomes an
    // equation.
    QCOMPARE(doc.plainText, QStringLiteral("a + b is the"));
    QCOMPARE(doc.lines.size(), 2);
    QCOMPARE(doc.lines.at(0)->elements.size(), 1);
    QCOMPARE(doc.lines.at(0)->elements.at(0)->text(), QStringLiteral("a + b"));
    QVERIFY(doc.lines.at(0)->elements.at(0)->isEquation());
    QVERIFY(!doc.lines.at(1)->elements.at(0)->isEquation());
}

void TestAEDocument::paintsLinesTopDown()
{
    UvoAEDocument doc;
    auto *a = new FixedElement(50, 20, 4);
    auto *b = new FixedElement(80, 10, 2);
    for (FixedElement *e : {a, b}) {
        auto *line = new UvoAELine;
        line->elements.append(e);
        doc.lines.append(line);
    }
    // Centred within the block and not within the image: the second line makes the block 80 wide,
    // so the first starts at (80 - 50) / 2 = 15.
    doc.lines.at(0)->alignment = 4;
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter p(&image);
    doc.paint(&p, 0, 0);
    QCOMPARE(a->paintedX, 15.0);
    // The first baseline is 20 - 4 = 16. The second line starts at 20, so its baseline is 20 + 10
    // - 2 = 28.
    QCOMPARE(a->paintedBaseline, 16.0);
    QCOMPARE(b->paintedX, 0.0);
    QCOMPARE(b->paintedBaseline, 28.0);
}

// paint() keeps a picture of the block and plays it again, while paintDirect() draws the lines
// afresh. Both must give the same pixels, on the first use and on later ones.
void TestAEDocument::reusedPictureMatchesDirectPainting()
{
    UvoAEDocument doc;
    doc.parse(qt4Html(para(QStringLiteral("Area ") + uspan(QStringLiteral("int(0,1) x^2 dx")))
                      + para(QStringLiteral("right"), QStringLiteral("right"))),
              &m_options, false);
    // Both ways draw at the same place on equal white images, so whole images can be compared.
    auto render = [&doc](bool direct) {
        QImage image(300, 150, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        if (direct)
            doc.paintDirect(&p, 20, 30);
        else
            doc.paint(&p, 20, 30);
        return image;
    };
    const QImage direct = render(true);
    QCOMPARE(render(false), direct);
    QCOMPARE(render(false), direct);  // from the kept picture
    doc.parse(qt4Html(para(QStringLiteral("changed"))), &m_options, false);
    // A picture kept from before the parse would still equal the earlier image. New content has to
    // discard it.
    QVERIFY(render(false) != direct);
    QCOMPARE(render(false), render(true));
}

void TestAEDocument::linesOffTheImageAreNotPainted()
{
    // A block of 100 lines, 20 pixels each, painted 1000 pixels above a
    // 100 pixel image: the lines that reach into the image are painted in
    // their places, lines more than two lines away are not; a picture
    // (not a screen or an image) gets them all.
    UvoAEDocument doc;
    // The pointers are kept apart from the lines so that each element's record can be read after
    // painting.
    QList<FixedElement *> elements;
    for (int i = 0; i < 100; ++i) {
        auto *line = new UvoAELine;
        elements << new FixedElement(50, 20, 4);
        line->elements.append(elements.last());
        doc.lines.append(line);
    }
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter p(&image);
    // The 1000 pixels are split between the painter's transform (600) and the argument (400).
    // Taking only one of them into account would pick the wrong lines.
    p.translate(0, -600);
    doc.paintDirect(&p, 0, -400);
    // Ended here because the same painter begins again on the picture below, and a painter can
    // have only one device at a time.
    p.end();
    int painted = 0;
    for (int i = 0; i < 100; ++i) {
        // Baselines are measured from the block's top.
        const int top = -1000 + 20 * i;
        painted += elements.at(i)->paintedBaseline >= 0.0;
        if (top + 20 >= 0 && top <= 100)
            QCOMPARE(elements.at(i)->paintedBaseline, 20.0 * i + 16);
        else if (top + 20 < -40 || top > 140)
            QCOMPARE(elements.at(i)->paintedBaseline, -1.0);
    }
    // Seven lines have to be painted, so at most two of the four undecided ones may be added.
    QVERIFY(painted <= 9);
    QPicture picture;
    p.begin(&picture);
    doc.paintDirect(&p, 0, -1000);
    p.end();
    // The first and last line were left at -1 by the pass above, so these values can only come
    // from painting on the picture. The last one is 20 * 99 + 16 = 1996.
    QCOMPARE(elements.first()->paintedBaseline, 16.0);
    QCOMPARE(elements.last()->paintedBaseline, 1996.0);
}

void TestAEDocument::onlyCompiledResources()
{
    QTemporaryDir dir;
    const QString css = dir.filePath(QStringLiteral("style.css"));
    {
        // The inner scope closes the file, so its text is on disk before the document is asked for
        // it. An empty answer then means a refusal and not unwritten data.
        QFile file(css);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("p { color: red; }");
    }
    UvoSafeTextDocument document;
    const QVariant sheet =
        document.resource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(css));
    // A refusal is a valid value with nothing in it, not an invalid one. For a picture it is an
    // image of one pixel.
    QVERIFY(sheet.isValid());
    QVERIFY(sheet.toByteArray().isEmpty());
    const QVariant remote =
        document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://example.invalid/a.png")));
    QCOMPARE(remote.value<QImage>().size(), QSize(1, 1));
    // Qt's own compiled-in pictures are loaded.
    const QString icon = QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png");
    // Checked first, so that a Qt build without this icon fails here and not in the loading below.
    QVERIFY(QFile::exists(icon));
    // The same picture is asked for in both spellings, "qrc:/..." and ":/...".
    for (const QUrl &url : {QUrl(QStringLiteral("qrc") + icon), QUrl(icon)})
        QCOMPARE(document.resource(QTextDocument::ImageResource, url).value<QImage>().size(),
                 QSize(16, 16));
}

void TestAEDocument::imagesOpenNoFile_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("absolute") << "absolute";
    QTest::newRow("relative") << "relative";
    // The value "file" is not compared by name in the test; it is what remains when the form is
    // neither absolute nor relative.
    QTest::newRow("file url") << "file";
}

void TestAEDocument::imagesOpenNoFile()
{
    QFETCH(QString, form);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Large enough that loading it would show at once in the height of a one-line text.
    QImage big(200, 200, QImage::Format_ARGB32);
    big.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("big.png"));
    QVERIFY(big.save(path));
    const QString oldCurrent = QDir::currentPath();
    // The relative form names the file only, so it can be found only from the directory that holds
    // it.
    QDir::setCurrent(dir.path());
    const QString src = form == QLatin1String("absolute") ? path
        : form == QLatin1String("relative")               ? QStringLiteral("big.png")
                                                          : QUrl::fromLocalFile(path).toString();
    const QString html = qt4Html(para(QStringLiteral("text <img src=\"%1\" />").arg(src)));

    QTextEdit *editor = freshAnnotationEditor();
    editor->setHtml(html);
    // Lays the document out, so that the size read next belongs to the content just set.
    editor->document()->adjustSize();
    const qreal withImage = editor->document()->size().height();
    editor->setHtml(qt4Html(para(QStringLiteral("text"))));
    editor->document()->adjustSize();
    const qreal plain = editor->document()->size().height();
    QVERIFY2(withImage <= plain + 1, qPrintable(QStringLiteral("%1 %2").arg(withImage).arg(plain)));
    // The counter-check: the same markup makes a plain QTextEdit more than 100 pixels taller. This
    // shows that the path and the picture are good, and that the small height above comes from the
    // refusal.
    if (form == QLatin1String("absolute")) {
        // An ordinary editor would read the file.
        QTextEdit ordinary;
        ordinary.setHtml(html);
        ordinary.document()->adjustSize();
        QVERIFY(ordinary.document()->size().height() > plain + 100);
    }
    const QVariant loaded = editor->document()->resource(QTextDocument::ImageResource, QUrl(src));
    // Accepts both a null image, of width 0, and the one-pixel substitute.
    QVERIFY(loaded.value<QImage>().width() <= 1);

    UvoAEDocument doc;
    doc.parse(html, &m_options, true);
    QImage image(400, 400, QImage::Format_ARGB32);
    QPainter p(&image);
    const UvoEBox box = doc.size(&p);
    p.setFont(QFont(QStringLiteral("MS Shell Dlg 2"), 8));
    // One line of text stays well under 60, while the picture alone would need 200.
    QVERIFY(box.height < 60);
    QDir::setCurrent(oldCurrent);
}

void TestAEDocument::textInAnyBlockIsDrawn_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("list") << "<ul><li>first item</li><li>second</li></ul>"
                          << QStringList{"\u2022 first item", "\u2022 second"};
    QTest::newRow("ordered list") << "<ol><li>one</li><li>two</li></ol><p>after</p>"
                                  << QStringList{"1. one", "2. two", "after"};
    // A list inside a list is set in by four spaces, and the outer list goes on without them after
    // it.
    QTest::newRow("nested list") << "<ul><li>outer<ul><li>inner</li></ul></li><li>next</li></ul>"
                                 << QStringList{"\u2022 outer", "    \u2022 inner", "\u2022 next"};
    // Only lists cause indentation: forty nested divs leave the bullet at the start of the line.
    QTest::newRow("list deep in divs") << QStringLiteral("<div>").repeated(40) + "<ul><li>deep</li></ul>"
                                              + QStringLiteral("</div>").repeated(40)
                                       << QStringList{"\u2022 deep"};
    // The two spaces in the preformatted text must both survive.
    QTest::newRow("heading and preformatted") << "<h2>Title</h2><pre>a  b</pre>"
                                              << QStringList{"Title", "a  b"};
    // Each cell becomes a line of its own, in reading order.
    QTest::newRow("table cells") << "<table><tr><td>cell a</td><td>cell b</td></tr></table>"
                                 << QStringList{"cell a", "cell b"};
}

void TestAEDocument::textInAnyBlockIsDrawn()
{
    QFETCH(QString, body);
    QFETCH(QStringList, lines);
    UvoAEDocument doc;
    doc.parse(qt4Html(body), &m_options, false);
    // Comparing whole lists checks the number of lines, their order and their texts at once.
    QCOMPARE(lineTexts(doc), lines);
}

void TestAEDocument::listTextIsPainted()
{
    // Each list item is a line of ink, one under the other, where a list
    // once gave an empty box.
    UvoAEDocument doc;
    doc.parse(qt4Html(QStringLiteral("<ul><li>first item</li><li>second item</li></ul>")), &m_options, false);
    const QImage image = painted(doc);
    QImage probe(1, 1, QImage::Format_ARGB32);
    QPainter measure(&probe);
    const UvoEBox box = doc.size(&measure);
    measure.end();
    QCOMPARE(doc.lines.size(), 2);
    QVERIFY(box.width > 40);
    // Read after size(), which measures the lines. It is used as the border between the two items
    // in the image.
    const int first = doc.lines.at(0)->box.height;
    // A third of the rows is a low bound that holds for small letters too, but not for a line
    // where only a bullet or a stray mark was drawn.
    QVERIFY(inkRows(image, 10, 10 + first) > first / 3);
    QVERIFY(inkRows(image, 10 + first, 10 + box.height) > first / 3);
    // Four rows below the block are left out as a margin for glyph edges. Everything further down
    // must be white.
    QCOMPARE(inkRows(image, 10 + box.height + 4, image.height()), 0);
}

void TestAEDocument::refusedImageDrawsNothing()
{
    // The picture is never loaded: nothing is drawn for it, not its tag.
    UvoAEDocument plain;
    plain.parse(qt4Html(para(QStringLiteral("AB"))), &m_options, false);
    UvoAEDocument withImage;
    withImage.parse(qt4Html(para(QStringLiteral("A<img src=\"http://example.invalid/a.png\" />B"))), &m_options,
                    false);
    // The joined text is checked, so it does not matter whether the run was split where the
    // picture stood.
    QCOMPARE(lineTexts(withImage), QStringList{"AB"});
    QImage probe(1, 1, QImage::Format_ARGB32);
    QPainter measure(&probe);
    const UvoEBox ab = plain.size(&measure);
    const UvoEBox box = withImage.size(&measure);
    measure.end();
    // As wide as the two letters (their kerning aside), and no ink beyond.
    QVERIFY2(qAbs(box.width - ab.width) <= 2, qPrintable(QStringLiteral("%1 %2").arg(box.width).arg(ab.width)));
    QCOMPARE(box.height, ab.height);
    const QImage image = painted(withImage);
    // Stays -1 when nothing is drawn, which the check for more than 10 then catches. The limit of
    // 160 also counts paler pixels than inkRows() does, so that faint marks beyond the text are
    // noticed.
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                right = qMax(right, x);
    QVERIFY(right > 10);
    QVERIFY2(right <= 10 + box.width + 2, qPrintable(QString::number(right)));
}

void TestAEDocument::linkDrawsItsText()
{
    UvoAEDocument doc;
    doc.parse(qt4Html(para(QStringLiteral("see <a href=\"http://example.invalid/\">the link</a> here"))),
              &m_options, false);
    // The address must not show up in the text, and the spaces around the link must be kept.
    QCOMPARE(lineTexts(doc), QStringList{"see the link here"});
    // The link's underline does not make its text an equation.
    for (const UvoAEBase *element : doc.lines.at(0)->elements)
        QVERIFY(dynamic_cast<const UvoAETextString *>(element));
    const QImage image = painted(doc);
    QVERIFY(inkRows(image, 0, image.height()) > 5);
}

// The .moc file is included after this because the Q_OBJECT class is defined in a source file and
// not in a header; without it the meta-object code would be missing at link time.
UVO_TEST_MAIN(TestAEDocument)
#include "tst_aedocument.moc"
