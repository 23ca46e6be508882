// Item lists of the style combos, the field helpers and the colour button.
#include <QColorDialog>
#include <QFont>
#include <QSignalSpy>
#include <QTimer>

#include "common/uvotest.h"
#include "foundation/uvopen.h"
#include "properties/widgets/fieldtext.h"
#include "properties/widgets/uvocolorbutton.h"
#include "properties/widgets/uvostylecombos.h"

namespace {
// The order of the result is the order on screen. Taking a const reference lets the tests pass a
// temporary combo.
QList<int> dataOf(const QComboBox &combo)
{
    QList<int> data;
    for (int i = 0; i < combo.count(); ++i)
        data << combo.itemData(i).toInt();
    return data;
}

// Answers the next modal colour dialog with the colour, or cancels it.
void answerColourDialog(const QColor &colour, bool accept)
{
    // The timer must be started before the click, because click() does not return until the dialog
    // closes. The zero timeout fires inside the dialog's own event loop. The colour and the flag
    // are captured by value, as this function has returned by then.
    QTimer::singleShot(0, [colour, accept] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The colour is set even when the dialog is then cancelled, so the cancel case proves that
        // a picked colour is dropped.
        dialog->setCurrentColor(colour);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}
} // namespace

// The combos keep the record's number as item data, apart from the position in the list. The field
// helpers turn typed text into values, and each has its own rule for text that does not read.
class TestStyleCombos : public QObject
{
    Q_OBJECT
private slots:
    void itemData()
    {
        // These numbers are what records store, so the lists may be reordered for display but an
        // entry must keep its number. "No line" is 0 and comes last, and the point styles have no
        // 7, which a later test uses as its unlisted value.
        QCOMPARE(dataOf(UvoLineStyleCombo()), QList<int>({1, 3, 2, 4, 5, 0}));
        QCOMPARE(dataOf(UvoPointStyleCombo()), QList<int>({3, 9, 10, 1, 2, 4, 8, 6, 5}));
        QCOMPARE(dataOf(UvoShadeStyleCombo()), QList<int>({0, 1, 13, 12, 9, 10, 11, 14}));
        QCOMPARE(dataOf(UvoArrowCombo()), QList<int>({1, 2, 3, 4}));
        QCOMPARE(dataOf(UvoBreakCombo()), QList<int>({0, 1, 2, 3, 4}));
        QCOMPARE(dataOf(UvoAnchorStyleCombo()), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    }

    void picturesAndTexts()
    {
        UvoLineStyleCombo line;
        QCOMPARE(line.iconSize(), QSize(55, 19));
        QCOMPARE(line.toolTip(), QStringLiteral("Line Style"));
        for (int i = 0; i < line.count(); ++i)
            QVERIFY2(!line.itemIcon(i).isNull(), qPrintable(QString::number(i)));
        UvoPointStyleCombo point;
        QCOMPARE(point.iconSize(), QSize(15, 15));
        QVERIFY(!point.itemIcon(8).pixmap(15, 15).isNull());
        UvoShadeStyleCombo shade;
        // The index is a list position, not the stored number: entry 2 carries 13 and entry 7
        // carries 14.
        QCOMPARE(shade.itemText(2), QStringLiteral("Forward Diagonal Pattern"));
        QCOMPARE(shade.itemData(7, Qt::ToolTipRole).toString(), QStringLiteral("Diagonal Cross Pattern"));
        QVERIFY(!shade.itemIcon(0).isNull());
        UvoAnchorStyleCombo anchor;
        // "None" is the one anchor entry checked to have no picture, so it needs its text to be
        // recognised.
        QCOMPARE(anchor.itemText(0), QStringLiteral("None"));
        QVERIFY(anchor.itemIcon(0).isNull());
        QVERIFY(!anchor.itemIcon(7).isNull());
        UvoFontSizeCombo size;
        QCOMPARE(size.count(), 16);
        QCOMPARE(size.itemText(15), QStringLiteral("72"));
    }

    // The line pictures show their pattern: a solid line has no gap along
    // its middle row, a dotted or dashed one has gaps, "no line" no stroke.
    void linePicturesShowTheirStyle()
    {
        UvoLineStyleCombo combo;
        // Returns the number of inked pixels and the number of separate strokes, in that order. It
        // scans row 9, the middle of 19, from x = 4 to 50, which makes 47 pixels. A solid line
        // gives 47 and 1. Alpha up to 128 does not count, so faint edges do not join two dots.
        auto gaps = [&combo](int index) {
            const QImage image = combo.itemIcon(index).pixmap(QSize(55, 19)).toImage();
            int inked = 0, runs = 0;
            bool inRun = false;
            for (int x = 4; x < 51; ++x) {
                const bool ink = qAlpha(image.pixel(x, 9)) > 128;
                inked += ink;
                if (ink && !inRun)
                    ++runs;
                inRun = ink;
            }
            return qMakePair(inked, runs);
        };
        QCOMPARE(gaps(0).second, 1);
        QCOMPARE(gaps(0).first, 47);
        QVERIFY(gaps(1).second > 5);  // dots
        QVERIFY(gaps(2).second >= 3); // dashes
        QVERIFY(gaps(2).second < gaps(1).second);
        QCOMPARE(gaps(5).second, 0);  // no line
    }

    void zeroWidth()
    {
        UvoLineWidthCombo width;
        QCOMPARE(width.count(), 18);
        QCOMPARE(width.itemText(17), QStringLiteral("6pt"));
        // Zero width is not offered by default and has to be asked for. It goes in at the top, so
        // the other entries move down by one and an index taken earlier is no longer right.
        width.insertZeroWidth();
        QCOMPARE(width.count(), 19);
        QCOMPARE(width.itemText(0), QStringLiteral("0pt"));
    }

    void valueNotInTheListLeavesTheField()
    {
        UvoPointStyleCombo point;
        // An unlisted value clears the selection, and comboData() then returns its second
        // argument. A page that passes the stored value there keeps it on saving. Once 10 is
        // selected, the fallback of 7 no longer matters.
        showComboData(&point, 7);
        QCOMPARE(point.currentIndex(), -1);
        QCOMPARE(comboData(&point, 7), 7);
        showComboData(&point, 10);
        QCOMPARE(point.currentIndex(), 2);
        QCOMPARE(comboData(&point, 7), 10);
    }

    void lengthTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("points");
        // A bare number is in points. An inch has 72 of them, so 0.5in is 36 and 2mm is 2 * 72 /
        // 25.4. The 0.0 in the last two rows is not compared, since those texts do not read.
        QTest::newRow("points by default") << "2" << true << 2.0;
        QTest::newRow("millimetres") << "2mm" << true << 5.669291338;
        QTest::newRow("inches") << "0.5in" << true << 36.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("garbage") << "wide" << false << 0.0;
    }
    void lengthTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(double, points);
        double p = -1;
        QCOMPARE(lengthTextPoints(text, &p), reads);
        if (reads)
            QVERIFY(qAbs(p - points) < 1e-6);
    }

    void fontSizes()
    {
        QFont font;
        font.setPointSizeF(10.5);
        QCOMPARE(fontSizeText(font), QStringLiteral("10.5"));
        // The text made from a font must read back to the same size, or opening and saving a page
        // would change it. Empty, unreadable and zero sizes are refused and leave 10.5 in place.
        QVERIFY(applyFontSizeText(font, fontSizeText(font)));
        QCOMPARE(font.pointSizeF(), 10.5);
        QVERIFY(!applyFontSizeText(font, QString()));
        QVERIFY(!applyFontSizeText(font, QStringLiteral("big")));
        QVERIFY(!applyFontSizeText(font, QStringLiteral("0")));
        QCOMPARE(font.pointSizeF(), 10.5);
        QVERIFY(applyFontSizeText(font, QStringLiteral("1cm")));
        QVERIFY(qAbs(font.pointSizeF() - 28.346) < 0.01);
    }

    void intFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        // Values are truncated, not rounded, so 4.8 gives 4. Results outside 1 to 500 move to the
        // nearer limit. The 77 passed by the test comes back only for text that does not read.
        QTest::newRow("truncated") << "4.8" << 4;
        QTest::newRow("fraction") << "3/2" << 1;
        QTest::newRow("above range") << "1000" << 500;
        QTest::newRow("below range") << "-3" << 1;
        QTest::newRow("empty keeps") << "" << 77;
        QTest::newRow("garbage keeps") << "x" << 77;
    }
    void intFields()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        QCOMPARE(readIntText(text, 77, 1, 500), stored);
    }

    void penWidths()
    {
        UvoPen pen;
        setPenWidthPointsFromText(pen, QStringLiteral("2mm"));
        QCOMPARE(pen.widthText(), QStringLiteral("5.669291pt"));
        // Unreadable text sets 0.25 points and does not keep the width from the step before. A
        // negative width reads, but is raised to 0.
        setPenWidthPointsFromText(pen, QStringLiteral("thick"));
        QCOMPARE(pen.widthPoints(), 0.25);
        setPenWidthPointsFromText(pen, QStringLiteral("-1"));
        QCOMPARE(pen.widthPoints(), 0.0);
    }

    void swatchMargin_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("margin");
        // The rows fit a margin of a quarter of the height, but at least 5: 40 gives 10, 20 gives
        // 5, and 12 would give 3 but gets 5.
        QTest::newRow("20") << 20 << 5;
        QTest::newRow("40") << 40 << 10;
        QTest::newRow("12") << 12 << 5;
    }
    void swatchMargin()
    {
        QFETCH(int, height);
        QFETCH(int, margin);
        UvoColorButton button;
        button.resize(60, height);
        // The colour is partly transparent on purpose. The swatch must be painted opaque, while
        // color() still returns the alpha of 100.
        button.setColor(QColor(255, 0, 0, 100));
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        button.render(&image);
        QCOMPARE(button.swatchMargin(), double(margin));
        // The swatch is opaque inside the margin and ends exactly there.
        QCOMPARE(image.pixelColor(margin, margin), QColor(255, 0, 0));
        // This is the last pixel inside the swatch. For height 20 and margin 5 it is (54, 14), so
        // x = 55 and x = 4 on the lines below must already have another colour.
        QCOMPARE(image.pixelColor(60 - margin - 1, height - margin - 1), QColor(255, 0, 0));
        QVERIFY(image.pixelColor(60 - margin, height / 2) != QColor(255, 0, 0));
        QVERIFY(image.pixelColor(margin - 1, height / 2) != QColor(255, 0, 0));
        QCOMPARE(button.color().alpha(), 100);
    }

    void colourDialog()
    {
        UvoColorButton button;
        QCOMPARE(button.color(), QColor("blue"));
        QCOMPARE(button.text(), QString());
        // The signal reports a choice made by the user. Setting the colour from code stays silent,
        // so a page can load its buttons without setting off its own change handling.
        QSignalSpy spy(&button, &UvoColorButton::colorChange);
        button.setColor(Qt::green);
        QCOMPARE(spy.count(), 0);

        answerColourDialog(Qt::red, false);
        button.click();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(button.color(), QColor(Qt::green));

        answerColourDialog(Qt::green, true); // the same colour still counts
        button.click();
        QCOMPARE(spy.count(), 1);
        answerColourDialog(Qt::red, true);
        button.click();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(button.color(), QColor(Qt::red));
    }
};

UVO_TEST_MAIN(TestStyleCombos)
#include "tst_stylecombos.moc"
