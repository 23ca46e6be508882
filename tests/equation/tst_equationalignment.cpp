// Alignment of consecutive equation lines at their relation symbols.
#include "common/uvotest.h"
#include "equation/uvoeengine.h"

#include <QImage>
#include <QPainter>
#include <memory>

namespace {

// The shared pointers in engines own the lines, and record holds raw pointers to the same objects
// in the same order, so index i means the same line in both. The painter is declared after the
// image so that it is built on a live image and destroyed before it.
struct Lines
{
    QImage image{600, 400, QImage::Format_ARGB32_Premultiplied};
    QPainter painter{&image};
    UvoEOptions options{0};
    QList<std::shared_ptr<UvoEEngine>> engines;
    UvoEAlignLines record;

    explicit Lines(const QStringList &texts)
    {
        for (const QString &t : texts) {
            auto e = std::make_shared<UvoEEngine>();
            e->setEquationText(t, options);
            // Sizing here means that align() works on lines that have already been laid out once
            // with this painter.
            e->size(&painter, &options);
            engines.append(e);
            record.lines.append(e.get());
        }
    }

    void align() { alignEquationLines(record); }

    // Paints every line at x = 20 and returns the left edge of the first
    // token of the given kind (or with the given first character) in each.
    QList<int> paintedX(int kind, QChar ch = QChar())
    {
        QList<int> xs;
        int y = 40;
        for (const auto &e : engines) {
            // Aligning may have changed the padding since the last layout, so each line is sized
            // again before it is painted and its paintedRect read.
            e->size(&painter, &options);
            e->paint(&painter, 20, y, &options);
            y += 60;
            // A line without a match keeps -1, so the result has one entry per line and at(i)
            // belongs to line i. Only the tokens directly in root are searched, not those nested
            // deeper.
            int x = -1;
            for (const UvoEToken *t : e->root.tokens) {
                if (t->kind == kind && (ch.isNull() || t->text.startsWith(ch))) {
                    x = t->paintedRect.left();
                    break;
                }
            }
            xs.append(x);
        }
        return xs;
    }
};

// Counts the pads directly in the root list, which is where insertAlignmentMark() puts them.
int countPads(const UvoEEngine &e)
{
    int n = 0;
    for (const UvoEToken *t : e.root.tokens)
        n += t->kind == TK_ALIGN ? 1 : 0;
    return n;
}

} // namespace

class TestEquationAlignment : public QObject
{
    Q_OBJECT
private slots:
    // The code column narrows a kind to tokens starting with that character, and 0 accepts any
    // text. The arrow row needs it because TK_RELATION also covers other symbols, such as the one
    // looked up in the inequalities row.
    void relationsShareOneColumn_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("equals") << QStringList{"x + y = 1", "y = 2"} << int(TK_EQUALS) << 0;
        QTest::newRow("three lines") << QStringList{"a = 1", "long + text = 2", "b = 33"}
                                     << int(TK_EQUALS) << 0;
        QTest::newRow("inequalities") << QStringList{"x > 3", "2x <= 5"} << -1 << 0;
        QTest::newRow("arrow") << QStringList{"x + 1 -> 2", "y -> 3"} << int(TK_RELATION) << 8594;
    }
    void relationsShareOneColumn()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, kind);
        QFETCH(int, code);
        Lines lines(texts);
        lines.align();
        QList<int> xs;
        if (kind == -1) { // ">" on one line, the symbol 8804 on the other
            // The two lines hold different kinds, so each search is read only at the index of the
            // line that has its symbol.
            xs << lines.paintedX(TK_GREATER).first();
            xs << lines.paintedX(TK_RELATION, QChar(8804)).at(1);
        } else {
            xs = lines.paintedX(kind, code ? QChar(code) : QChar());
        }
        for (int x : xs) {
            // Without this check, lines whose relation was not found would all give -1 and pass as
            // equal. It also proves that something stands between the margin at 20 and the
            // relation.
            QVERIFY(x > 20);
            QCOMPARE(x, xs.first());
        }
        // The shortest left side gets the largest left pad.
        int largest = 0;
        for (UvoEEngine *e : lines.record.lines)
            largest = qMax(largest, e->leftPad);
        QCOMPARE(lines.record.largestLeftPad, largest);
        QVERIFY(largest > 0);
    }

    // The second line has nothing before its "=", so the sign has to move right to the column set
    // by the first line, instead of staying at the margin.
    void continuationLineStandsUnderTheFirstRelation()
    {
        Lines lines({QStringLiteral("y = (x + 1)^2"), QStringLiteral("= x^2 + 2x + 1")});
        lines.align();
        UvoEEngine *second = lines.record.lines.at(1);
        QCOMPARE(second->relationPoint.index, 0); // its leading "=" became its relation
        QCOMPARE(second->leadingPoint.index, -1);
        const QList<int> xs = lines.paintedX(TK_EQUALS);
        QVERIFY(xs.first() > 20);
        QCOMPARE(xs.at(1), xs.first());
    }

    // When no line has a left side, the relations stay leading points at index 0. "=" and "=>" can
    // differ in width, so the check is on the first letters after them rather than on the signs.
    void linesThatAllBeginWithARelation()
    {
        Lines lines({QStringLiteral("= a + b"), QStringLiteral("=> c")});
        lines.align();
        for (UvoEEngine *e : lines.record.lines)
            QCOMPARE(e->leadingPoint.index, 0);
        // The texts after the relations start at one x.
        QList<int> xs;
        int y = 40;
        for (UvoEEngine *e : lines.record.lines) {
            e->size(&lines.painter, &lines.options);
            // The increment happens before the call, so the lines are painted at y 100 and 160.
            e->paint(&lines.painter, 20, y += 60, &lines.options);
            for (const UvoEToken *t : e->root.tokens) {
                if (t->kind == TK_LETTERS) {
                    xs << t->paintedRect.left();
                    break;
                }
            }
        }
        // A line without letters adds nothing to xs, so the size is checked before at(1) is read.
        QCOMPARE(xs.size(), 2);
        QCOMPARE(xs.at(0), xs.at(1));
    }

    // An equal number of pads could still hide pads that grew, so the relation positions and the
    // first line's width are compared as well.
    void aligningTwiceAddsNoSecondPadding()
    {
        Lines lines({QStringLiteral("x + y = 1"), QStringLiteral("y = 2")});
        lines.align();
        const QList<int> once = lines.paintedX(TK_EQUALS);
        const int pads0 = countPads(*lines.record.lines.at(0));
        const int pads1 = countPads(*lines.record.lines.at(1));
        const int width0 = lines.record.lines.at(0)->size(&lines.painter, &lines.options).width;
        lines.align();
        QCOMPARE(countPads(*lines.record.lines.at(0)), pads0);
        QCOMPARE(countPads(*lines.record.lines.at(1)), pads1);
        QCOMPARE(lines.paintedX(TK_EQUALS), once);
        QCOMPARE(lines.record.lines.at(0)->size(&lines.painter, &lines.options).width, width0);
    }

    // One line has nothing to align with, so both its token count and its pad count must stay as
    // they were.
    void singleLineIsLeftAlone()
    {
        Lines lines({QStringLiteral("x + y = 1")});
        const int count = lines.record.lines.first()->root.count();
        lines.align();
        QCOMPARE(lines.record.lines.first()->root.count(), count);
        QCOMPARE(countPads(*lines.record.lines.first()), 0);
    }

    void padsOnlyWhereTheyFit()
    {
        UvoEEngine e;
        UvoEOptions o(0);
        e.setEquationText(QStringLiteral("x ="), o);
        const int count = e.root.count();
        // Valid indexes here run from 0 to count - 1, so count itself is already refused.
        e.insertAlignmentMark(count, 5); // past the end: nothing
        e.insertAlignmentMark(-1, 5);
        QCOMPARE(e.root.count(), count);
        // The mark becomes a token of its own at the given index, pushing the others along, and
        // carries its amount in aux. Removing the marks brings the list back to its original
        // length.
        e.insertAlignmentMark(0, 7);
        QCOMPARE(e.root.kindAt(0), int(TK_ALIGN));
        QCOMPARE(e.root.at(0)->aux, 7);
        e.removeAlignmentMarks();
        QCOMPARE(e.root.count(), count);
    }
};

UVO_TEST_MAIN(TestEquationAlignment)
#include "tst_equationalignment.moc"
