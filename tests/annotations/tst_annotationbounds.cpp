// Bounds on drawing annotation text: HTML nested deeper or longer than the
// rich-text parser can lay out in time is drawn flat, as its plain text,
// whether it was set, read from a document or grown by placeholders; the
// annotation keeps the text itself.
#include "annotations/annotationbounds.h"
#include "annotations/annotationeditor.h"
#include "annotations/uvoaeequationstring.h"
#include "annotations/uvoaetextstring.h"
#include "annotations/uvoannotation.h"
#include "common/uvotest.h"
#include "foundation/programstate.h"
#include "foundation/recordstream.h"

#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QMimeData>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTextDocument>

using namespace UvoAnnotationBounds;

namespace {

// `depth` elements nested around inner, cycling through the given tags.
QString nested(int depth, const QString &inner, const QStringList &tags = {"span", "b", "i"})
{
    QString open, close;
    for (int i = 0; i < depth; ++i) {
        const QString &tag = tags.at(i % tags.size());
        open += QLatin1Char('<') + tag + QLatin1Char('>');
        // Closing tags are put in front of the earlier ones so that the innermost element closes
        // first: depth 2 with b and i gives <b><i>x</i></b>. Out of order, the tags would not be
        // counted as closed.
        close.prepend(QStringLiteral("</") + tag + QLatin1Char('>'));
    }
    return open + inner + close;
}

// A whole document as the annotation editor writes it: html and body hold
// the content, so the body's content is nested two less than the bound.
QString document(const QString &body)
{
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
               "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n<html><head><meta name=\"qrichtext\" "
               "content=\"1\" /><style type=\"text/css\">\np, li { white-space: pre-wrap; }\n</style></head>"
               "<body style=\" font-family:'Liberation Serif'; font-size:14pt; font-weight:400; "
               "font-style:normal;\">")
        + body + QStringLiteral("</body></html>");
}

// Serves as an independent check on the flattening, since it reads the result with Qt's parser. It
// is used only on HTML that is already flat or shallow.
QString plainOf(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// The caller owns the returned annotation. The white brush gives the box a light ground, so that
// dark pixels inside it come from the text when inkRows counts them.
UvoAnnotation *listed(const QString &html)
{
    auto *a = new UvoAnnotation;
    a->text = html;
    a->equationMode = UvoEquationText;
    a->options.brush = QBrush(Qt::white);
    a->setAttached(true);
    return a;
}

// Counts the rows that hold at least one pixel darker than middle grey; leaving the inner loop at
// the first one counts each row once. QRect's bottom and right belong to the rectangle, hence the
// <= in both loops.
int inkRows(const QImage &image, const QRect &area)
{
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

// Most limits are taken from the constants in UvoAnnotationBounds, so the tests follow when these
// change. Fixed depths such as 5000, 6000 and 10000 must stay above maxDepth, though, or those
// texts would no longer be flattened and the tests would miss their point.
class TestAnnotationBounds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QSettings().remove(QStringLiteral("BaseDoc")); }

    void depthAtWhichTextGoesFlat_data()
    {
        QTest::addColumn<QStringList>("tags");
        // Inline elements and nested blocks or lists are laid out in different ways by Qt, but the
        // bound counts elements only, so both sets must turn flat at the same depth.
        QTest::newRow("span, b, i") << QStringList{"span", "b", "i"};
        QTest::newRow("div, ul, li") << QStringList{"div", "ul", "li"};
    }
    void depthAtWhichTextGoesFlat()
    {
        QFETCH(QStringList, tags);
        // html and body use up two levels, so this depth lands exactly on the bound, where the
        // text must come back unchanged. One more element has to tip it over.
        const int bodyDepth = maxDepth - 2;
        QVERIFY(bodyDepth >= 1000);
        const QString atBound = document(nested(bodyDepth, QStringLiteral("deep words"), tags));
        QCOMPARE(nestingDepth(atBound), maxDepth);
        QCOMPARE(boundedHtml(atBound), atBound);

        const QString deeper = document(nested(bodyDepth + 1, QStringLiteral("deep words"), tags));
        QCOMPARE(nestingDepth(deeper), maxDepth + 1);
        const QString flat = boundedHtml(deeper);
        // Drawn, not dropped: the words stay, in the body's font, flat.
        QVERIFY(nestingDepth(flat) <= 4);
        QCOMPARE(plainOf(flat), QStringLiteral("deep words"));
        QVERIFY(flat.contains(QLatin1String("font-family:'Liberation Serif'; font-size:14pt; font-weight:400; "
                                            "font-style:normal;")));
        // The editor's form differs from the drawn one only by not being cut, so for two words
        // both are the same.
        QCOMPARE(editableHtml(deeper), flat);
    }

    void flatTextKeepsTheBodysWeightAndStyle_data()
    {
        QTest::addColumn<QString>("bodyStyle");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none named") << " font-size:12pt;" << "font-weight:400; font-style:normal;";
        // The weight is reduced to normal or bold, so 600 comes out as 700. A body that names
        // neither weight nor style gets 400 and normal written out.
        QTest::newRow("bold italic") << " font-weight:600; font-style:italic;" << "font-weight:700; font-style:italic;";
        QTest::newRow("normal") << " font-weight:400; font-style:normal;" << "font-weight:400; font-style:normal;";
    }
    void flatTextKeepsTheBodysWeightAndStyle()
    {
        QFETCH(QString, bodyStyle);
        QFETCH(QString, expected);
        // Five levels past the bound, plus html and body, so the text is certain to be flattened;
        // the check that flat differs from html guards against testing the style of an untouched
        // text.
        const QString html = QStringLiteral("<html><body style=\"%1\">").arg(bodyStyle)
            + nested(maxDepth + 5, QStringLiteral("words")) + QStringLiteral("</body></html>");
        const QString flat = boundedHtml(html);
        QVERIFY(flat != html);
        QVERIFY2(flat.contains(expected), qPrintable(flat.left(400)));
    }

    void thousandDeepKeepsItsMarkup()
    {
        // Text 1000 deep is drawn with its formatting, as it always was.
        const QString html = document(nested(1000, QStringLiteral("styled"), {"span", "b", "i"}));
        QCOMPARE(boundedHtml(html), html);
        UvoAnnotation a;
        a.text = html;
        UvoEOptions options(0);
        a.document.parse(a.text, &options, false);
        QCOMPARE(a.document.lines.size(), 1);
        // A thousand nested elements with the same words end up as a single run on one line that
        // has gathered bold and italic on the way. The cast gives null for another kind of
        // element, so it is checked before use.
        auto *run = dynamic_cast<UvoAETextString *>(a.document.lines.at(0)->elements.at(0));
        QVERIFY(run);
        QCOMPARE(run->text(), QStringLiteral("styled"));
        QVERIFY(run->style.font.bold());
        QVERIFY(run->style.font.italic());
    }

    void nestingIsCountedAsQtNestsAtMost_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("depth");
        QTest::newRow("closed in order") << "<b><i>x</i></b><u>y</u>" << 2;
        QTest::newRow("void elements hold nothing") << "<br><br/><img src=a><hr><meta x=1>" << 0;
        QTest::newRow("unclosed") << "<b><i><u>" << 3;
        // A closing tag counts only if it matches the innermost open element. Here i is innermost,
        // so both </b> are ignored and u makes the third level. The count can therefore be too
        // high but not too low, which is the side a bound needs.
        QTest::newRow("closing tag of another element") << "<b><i></b></b><u>" << 3;
        QTest::newRow("stray closing tags") << "</b></i><b>" << 1;
        QTest::newRow("closing tag in a quoted value") << "<b title=\"</b>\"><i title='</i>'>" << 2;
        QTest::newRow("greater-than in a quoted value") << "<b title=\">\"><i>" << 2;
        // An unquoted value runs on to the next >, so the </b is part of the title and b stays
        // open; i is then the second level.
        QTest::newRow("tag that runs to the next >") << "<b title=x</b><i>" << 2;
        QTest::newRow("blanks after <") << "< b >< i >" << 2;
        QTest::newRow("comment") << "<!-- <b><b><b> --><i>" << 1;
        QTest::newRow("declaration") << "<!DOCTYPE html><b>" << 1;
        // Names are compared without regard to case, so both elements close. The result is the
        // deepest point reached, 2 inside I, and not the level at the end, where P is at 1.
        QTest::newRow("upper case") << "<B><I></i></b><P>" << 2;
        QTest::newRow("unknown names nest too") << "<x><y><z>" << 3;
    }
    void nestingIsCountedAsQtNestsAtMost()
    {
        QFETCH(QString, html);
        QFETCH(int, depth);
        // The bound of 100 lies above every row, so counting never stops early and the exact depth
        // is seen.
        QCOMPARE(nestingDepth(html, 100), depth);
    }

    void countingStopsPastTheBound()
    {
        const QString html = nested(20000, QStringLiteral("x"));
        // Counting ends as soon as the bound is passed, so 20000 levels report 51. A result of
        // bound + 1 means only "too deep"; it is not the real depth, and the cost of huge input
        // stays small.
        QCOMPARE(nestingDepth(html, 50), 51);
        QCOMPARE(nestingDepth(html), maxDepth + 1);
        QVERIFY(!withinBounds(html));
    }

    void longTextIsDrawnFlatAndCutVisibly()
    {
        // Shallow but longer than the bound: drawn flat, and its plain text
        // cut with a last line that shows the cut; edited flat and whole.
        const QString words = QStringLiteral("word ").repeated(10);
        QString body;
        // Grows the text paragraph by paragraph until its markup alone is longer than the bound,
        // while the nesting stays at a few levels, so length is the only reason for drawing it
        // flat.
        while (body.size() <= maxHtmlLength)
            body += QStringLiteral("<p><span style=\" font-weight:600;\">") + words + QStringLiteral("</span></p>\n");
        const QString drawn = boundedHtml(document(body));
        QVERIFY(withinBounds(drawn));
        const QString plain = plainOf(drawn);
        QVERIFY(plain.startsWith(words + QLatin1Char('\n') + words + QLatin1Char('\n')));
        QVERIFY(plain.endsWith(QLatin1String("\n[...]")));
        // The 6 is the length of the appended mark, a line break and the five characters of [...];
        // it comes on top of the plain length bound.
        QVERIFY(plain.size() <= maxPlainLength + 6);
        QVERIFY(plain.count(QLatin1Char('\n')) <= maxPlainLines);
        const QString edited = plainOf(editableHtml(document(body)));
        // Line breaks separate paragraphs, so there is one fewer than there are paragraphs.
        // Editing must not cut anything, because a cut text would be saved back over the whole
        // one.
        QCOMPARE(edited.count(QLatin1Char('\n')), body.count(QLatin1String("<p>")) - 1);
        QVERIFY(!edited.contains(QLatin1String("[...]")));

        // A plain text is kept whole, however long; the drawing shows what
        // the bounds allow.
        UvoAnnotation a;
        const QString longPlain = QString(maxHtmlLength + 500, QLatin1Char('z'));
        a.setTextFromPlain(longPlain, QFont(), QColor());
        QCOMPARE(plainOf(a.text), longPlain);
        QCOMPARE(plainOf(boundedHtml(a.text)), QString(maxPlainLength, QLatin1Char('z')) + QStringLiteral("\n[...]"));
        QString manyLines;
        for (int i = 0; i < 3 * maxPlainLines; ++i)
            manyLines += QStringLiteral("%1\n").arg(i);
        const QString bounded = boundedPlainText(manyLines);
        // The lines are numbered from 0, so the last one kept is maxPlainLines - 1. With a bound
        // of 3 the result would be 0, 1, 2 and the mark on a line of its own, which makes three
        // line breaks.
        QCOMPARE(bounded.count(QLatin1Char('\n')), maxPlainLines);
        QVERIFY(bounded.endsWith(QStringLiteral("\n%1\n[...]").arg(maxPlainLines - 1)));
        a.setTextFromPlain(QStringLiteral("short"), QFont(), QColor());
        QCOMPARE(plainOf(a.text), QStringLiteral("short"));
    }

    void equationsPastTheirBoundStayText()
    {
        // Every equation has an engine of its own; past the bound the
        // underlined text is drawn as it stands, underlined.
        QString body = QStringLiteral("<p>");
        // Underlined text is what the parser takes for an equation. Fifty more than the bound are
        // written, each with its index, so the test can tell which ones were left as text.
        for (int i = 0; i < maxEquations + 50; ++i)
            body += QStringLiteral("<span style=\" text-decoration: underline;\">x^%1</span> and ").arg(i);
        UvoAEDocument doc;
        UvoEOptions options(0);
        doc.parse(document(body + QStringLiteral("</p>")), &options, false);
        QCOMPARE(doc.lines.size(), 1);
        int equations = 0;
        QStringList plainUnderlined;
        for (const UvoAEBase *element : doc.lines.at(0)->elements) {
            // The element type is tested first, because isEquation on its own doesn't tell an
            // element with an engine from underlined text that was left as it stands.
            if (dynamic_cast<const UvoAEEquationString *>(element))
                ++equations;
            else if (element->isEquation())
                plainUnderlined << element->text();
        }
        QCOMPARE(equations, maxEquations);
        QCOMPARE(plainUnderlined.size(), 50);
        // Equations are granted in document order, so those numbered 0 to maxEquations - 1 get an
        // engine and the first left as text bears the number maxEquations.
        QCOMPARE(plainUnderlined.first(), QStringLiteral("x^%1").arg(maxEquations));
    }

    void deepHtmlPastedIntoTheDialogGoesInAsText()
    {
        UvoAnnotationTextEdit edit;
        edit.setPlainText(QStringLiteral("before "));
        // setPlainText leaves the cursor at the start, so without this move the paste would land
        // in front of "before ".
        edit.moveCursor(QTextCursor::End);
        auto *deep = new QMimeData; // the clipboard owns it
        deep->setHtml(document(nested(5000, QStringLiteral("pasted"), {"div", "ul", "li"})));
        QGuiApplication::clipboard()->setMimeData(deep);
        edit.paste();
        QCOMPARE(edit.toPlainText(), QStringLiteral("before pasted"));
        QVERIFY(withinBounds(edit.toHtml()));
        // HTML within the bounds keeps its formatting.
        auto *rich = new QMimeData;
        rich->setHtml(QStringLiteral("<b>bold</b>"));
        QGuiApplication::clipboard()->setMimeData(rich);
        // The cursor stands behind the first paste, so the bold word follows directly. A new
        // QMimeData was needed because setMimeData takes ownership and the earlier object must not
        // be used again.
        edit.paste();
        QCOMPARE(edit.toPlainText(), QStringLiteral("before pastedbold"));
        QVERIFY(edit.toHtml().contains(QLatin1String("font-weight:700;\">bold")));
        QGuiApplication::clipboard()->clear();
    }

    void plainTextKeepsBlocksAndLeavesOutMarkup()
    {
        const QString html = document(QStringLiteral("<p>one &amp; <b>two</b></p>\n<ul><li>three</li><li>four<br>five</li></ul>"
                                                     "<table><tr><td>six</td><td>seven</td></tr></table>"
                                                     "<style>p { color: red; }</style><!-- <p>not</p> -->"));
        // Blocks and br end a line, while cells of one table row are joined by a blank. Entities
        // are decoded, the contents of style and of comments are left out, and no empty line
        // remains at either end.
        QCOMPARE(plainTextOf(html), QStringLiteral("one & two\nthree\nfour\nfive\nsix seven"));
    }

    void documentHoldingDeepHtmlIsKeptAndDrawnFlat()
    {
        // This class has no init that sets the version, and read refuses the record in an older
        // document, so it is set here.
        documentFileVersion = 5;
        UvoAnnotation written;
        written.text = document(nested(10000, QStringLiteral("from a document"), {"div", "ul", "li"}));
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            written.write(out);
        }
        QDataStream in(bytes);
        prepareRecordStream(in);
        UvoAnnotation read;
        QVERIFY(read.read(in));
        // The record must return the text unchanged, with all its nesting; flattening happens only
        // in the draw call below and shows in the parsed lines, not in the stored text. The
        // image's pixels aren't looked at, so it isn't filled first.
        QCOMPARE(read.text, written.text);
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        read.setAttached(true);
        read.draw(&painter, 1.0);
        QCOMPARE(read.document.lines.size(), 1);
        QCOMPARE(read.document.lines.at(0)->elements.at(0)->text(), QStringLiteral("from a document"));
    }

    void drawingReadsDeepTextFlat()
    {
        // The bounds apply where the text is parsed for drawing: the box
        // holds the words on one line.
        std::unique_ptr<UvoAnnotation> a(listed(document(nested(6000, QStringLiteral("Flat words"), {"div", "ul", "li"}))));
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        a->draw(&painter, 1.0);
        // Painting has to be finished before the pixels are read, since the painter is still
        // active on the image until then.
        painter.end();
        QCOMPARE(a->document.lines.size(), 1);
        QCOMPARE(a->document.lines.at(0)->elements.at(0)->text(), QStringLiteral("Flat words"));
        // Two pixels are taken off each side so that the frame isn't counted as ink. More than
        // five inked rows then means real letters inside the box.
        const QRect box = a->boxRect.toAlignedRect().adjusted(2, 2, -2, -2);
        QVERIFY(box.width() > 30);
        QVERIFY(inkRows(image, box) > 5);
    }
};

UVO_TEST_MAIN(TestAnnotationBounds)
#include "tst_annotationbounds.moc"
