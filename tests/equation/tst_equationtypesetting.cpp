// Typesetting measured mark by mark on rendered pictures: no two marks'
// ink touches (glyphs, rules, radical signs, stretched brackets), arrays
// and fraction bars stand on the math axis (the centre of "="), outer
// fraction bars are longer than inner ones, signs are spaced by their
// role, stretched strokes keep the weight of one-line ones, vector
// arrows stand centred over their letters, and small sizes keep their
// pieces and the room round relations.
#include <QPainter>

#include <algorithm>
#include <optional>

#include "common/uvotest.h"
#include "equationfixtures.h"
#include "inkmarks.h"

namespace {

double middleX(const QRect &r)
{
    return r.left() + r.width() / 2.0;
}

double middleY(const QRect &r)
{
    return r.top() + r.height() / 2.0;
}

struct Marks
{
    QList<InkMark> marks;
    double em = 0; // pixels per em
    QRect box;     // the equation's measured box on the picture
    const InkMark *find(const QString &what, int nth = 0) const
    {
        for (const InkMark &m : marks)
            if (m.what == what && nth-- == 0)
                return &m;
        return nullptr;
    }
    // Horizontal lines (fraction bars), by length: the longest first.
    QList<QRect> bars() const
    {
        QList<QRect> out;
        for (const InkMark &m : marks)
            if (m.what == QLatin1String("line") && m.ink.width() > 2 * m.ink.height())
                out.append(m.ink);
        std::sort(out.begin(), out.end(), [](const QRect &a, const QRect &b) { return a.width() > b.width(); });
        return out;
    }
};

Marks render(const QString &text, int pointSize, int preset = 0)
{
    MeasuredEquation equation(text, pointSize, preset);
    const int margin = 12;
    InkMarkDevice device(equation.size(margin));
    QPainter painter(&device);
    equation.paint(&painter, margin);
    painter.end();
    Marks r;
    r.marks = device.engine.marks;
    if (qEnvironmentVariableIsSet("UVO_SHOW_MARKS"))
        for (const InkMark &m : r.marks)
            qDebug() << m.what << m.ink;
    r.em = pointSize * 96.0 / 72.0;
    r.box = QRect(margin, margin, equation.box.width, equation.box.height);
    return r;
}

// The weight of a vertical stroke: the darkness of the mark's ink in the
// row y, in pixels of full ink.
double strokeWeight(const InkMark &m, int y)
{
    double sum = 0;
    for (int x = m.ink.left(); x <= m.ink.right(); ++x)
        sum += (255 - qGray(m.image.pixel(x, y))) / 255.0;
    return sum;
}

// Clear pixels between the ink of a and the ink of b (b to the right) in
// the rows both have ink in: the narrowest such run, counting every
// visible pixel of either as ink; 0 where they touch and negative where b's
// ink starts left of the end of a's. Nothing when they share no row.
std::optional<int> clearGap(const InkMark &a, const InkMark &b)
{
    std::optional<int> narrowest;
    const int top = qMax(a.ink.top(), b.ink.top());
    const int bottom = qMin(a.ink.bottom(), b.ink.bottom());
    for (int y = top; y <= bottom; ++y) {
        int right = -1, left = -1;
        for (int x = a.ink.right(); x >= a.ink.left() && right < 0; --x)
            if (inkAt(a.image, x, y, 250))
                right = x;
        for (int x = b.ink.left(); x <= b.ink.right() && left < 0; ++x)
            if (inkAt(b.image, x, y, 250))
                left = x;
        if (right < 0 || left < 0)
            continue;
        const int gap = left - right - 1;
        if (!narrowest || gap < *narrowest)
            narrowest = gap;
    }
    return narrowest;
}

QString describe(const InkMark &m)
{
    return QStringLiteral("\"%1\" at %2,%3 %4x%5")
        .arg(m.what)
        .arg(m.ink.x())
        .arg(m.ink.y())
        .arg(m.ink.width())
        .arg(m.ink.height());
}

} // namespace

class TestEquationTypesetting : public QObject
{
    Q_OBJECT

private slots:
    void inkNeverTouches_data();
    void inkNeverTouches();
    void arraysStandOnTheAxis_data();
    void arraysStandOnTheAxis();
    void outerFractionBarsAreLonger_data();
    void outerFractionBarsAreLonger();
    void mainFractionBarStandsOnTheAxis_data();
    void mainFractionBarStandsOnTheAxis();
    void functionStandsWhollyUnderTheBar_data();
    void functionStandsWhollyUnderTheBar();
    void signsAreSpacedByTheirRole();
    void stretchedStrokesKeepTheirWeight_data();
    void stretchedStrokesKeepTheirWeight();
    void vectorArrowIsCentredOverItsLetter_data();
    void vectorArrowIsCentredOverItsLetter();
    void inverseFunctionHasARealMinus();
    void mixedNumberKeepsClearOfItsBar_data();
    void mixedNumberKeepsClearOfItsBar();
    void scriptOnAMarkedBaseStandsByTheLetter_data();
    void scriptOnAMarkedBaseStandsByTheLetter();
    void doubleBracketsKeepOneBracketsWeight_data();
    void doubleBracketsKeepOneBracketsWeight();
    void closingBracketsKeepABracketsRoom_data();
    void closingBracketsKeepABracketsRoom();
    void smallSizesKeepNeighboursApart_data();
    void smallSizesKeepNeighboursApart();
    void relationsKeepTheirShareOfSpace_data();
    void relationsKeepTheirShareOfSpace();
};

void TestEquationTypesetting::inkNeverTouches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    for (const int size : {10, 12, 18, 24}) {
        for (const char *text :
             {"sigma(i=1,n) i^2=(n(n+1)(2n+1))/6", "(a+b)(a-b)", "(x+1)dx", "sr(sr(x))",
              "x^k", "(x+y)^n=sigma(k=0,n) (n/k) x^k y^(n-k)", "A=[  (1),(3)  (2),(4)  ]",
              "(a/b)/c", "a/(b/c)", "y=((a/b)+1)/(c/d)", "x=(-b+-sr(b^2-4ac))/(2a)",
              "sin-1(1/2)=30`", "f(x)={  (x^2),(x)  (x<0),(x>=0)  #"})
            QTest::addRow("%s at %d pt", text, size) << QString::fromLatin1(text) << size;
    }
}

void TestEquationTypesetting::inkNeverTouches()
{
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    const Marks r = render(text, pointSize);
    QVERIFY(r.marks.size() > 1);
    for (int i = 0; i < r.marks.size(); ++i)
        for (int j = i + 1; j < r.marks.size(); ++j)
            QVERIFY2(!inkTouches(r.marks[i], r.marks[j]),
                     qPrintable(describe(r.marks[i]) + QStringLiteral(" touches ")
                                + describe(r.marks[j])));
}

void TestEquationTypesetting::arraysStandOnTheAxis_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("matrix") << "A=[  (1),(3)  (2),(4)  ]";
    QTest::newRow("three rows") << "A=[  (1),(0),(2)  (3),(4),(5)  (6),(7),(8)  ]";
    QTest::newRow("column vector") << "v=(  (1),(2),(3)  )";
    QTest::newRow("piecewise") << "f(x)={  (x^2),(x)  (x<0),(x>=0)  #";
    QTest::newRow("comma vector of three") << "v=(1,2,3)";
    QTest::newRow("comma vector of four") << "v=(1,2,3,4)";
}

void TestEquationTypesetting::arraysStandOnTheAxis()
{
    QFETCH(QString, text);
    for (const int pointSize : {10, 12, 24}) {
        const Marks r = render(text, pointSize);
        const InkMark *equals = r.find(QStringLiteral("="));
        QVERIFY(equals);
        // The array's extent is that of its left bracket: the tallest mark.
        const InkMark *bracket = nullptr;
        for (const InkMark &m : r.marks)
            if (!bracket || m.ink.height() > bracket->ink.height())
                bracket = &m;
        const double arrayCentre = middleY(bracket->ink);
        const double axis = middleY(equals->ink);
        QVERIFY2(std::abs(arrayCentre - axis) <= 0.05 * r.em + 0.5,
                 qPrintable(QStringLiteral("array centre %1, \"=\" centre %2 at %3 pt")
                                .arg(arrayCentre).arg(axis).arg(pointSize)));
    }
}

void TestEquationTypesetting::outerFractionBarsAreLonger_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("over a fraction") << "(a/b)/c";
    QTest::newRow("under a fraction") << "a/(b/c)";
    QTest::newRow("over and under") << "((a/b)+1)/(c/d)";
    QTest::newRow("wide inner fraction") << "((a+b)/(c+d))/2";
}

void TestEquationTypesetting::outerFractionBarsAreLonger()
{
    QFETCH(QString, text);
    for (const int pointSize : {10, 12, 24}) {
        const Marks r = render(text, pointSize);
        const QList<QRect> bars = r.bars();
        QVERIFY(bars.size() >= 2);
        // The main bar reaches past every inner bar on both sides.
        for (int i = 1; i < bars.size(); ++i)
            QVERIFY2(bars[0].left() < bars[i].left() && bars[0].right() > bars[i].right(),
                     qPrintable(QStringLiteral("main bar %1-%2, inner bar %3-%4 at %5 pt")
                                    .arg(bars[0].left()).arg(bars[0].right())
                                    .arg(bars[i].left()).arg(bars[i].right()).arg(pointSize)));
    }
}

void TestEquationTypesetting::mainFractionBarStandsOnTheAxis_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("compound fraction") << "y=((a/b)+1)/(c/d)";
    QTest::newRow("simple fraction") << "y=(x+1)/(x-1)";
    QTest::newRow("product over a number") << "y=(n(n+1))/6";
}

void TestEquationTypesetting::mainFractionBarStandsOnTheAxis()
{
    QFETCH(QString, text);
    for (const int pointSize : {10, 12, 24}) {
        const Marks r = render(text, pointSize);
        const InkMark *equals = r.find(QStringLiteral("="));
        QVERIFY(equals);
        const QList<QRect> bars = r.bars();
        QVERIFY(!bars.isEmpty());
        const double bar = middleY(bars[0]);
        const double axis = middleY(equals->ink);
        QVERIFY2(std::abs(bar - axis) <= 0.05 * r.em + 0.5,
                 qPrintable(QStringLiteral("%1: bar at %2, \"=\" centre at %3 at %4 pt")
                                .arg(text).arg(bar).arg(axis).arg(pointSize)));
    }
}

// A function typed straight after "/" is the whole denominator: the
// numerator stands above the bar and every mark of the function and its
// argument (a radical sign with its overbar, a name, a script, brackets)
// below it, within the bar's length (the anti-aliased end of a root's
// overbar may reach one pixel further, as it does in "1/(sqrt(x))").
void TestEquationTypesetting::functionStandsWhollyUnderTheBar_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("root in brackets") << "1/sqrt(x)";
    QTest::newRow("root of a run") << "1/sqrt x";
    QTest::newRow("sine squared") << "1/sin^2(x)";
    QTest::newRow("sine of a bracket, squared") << "1/sin(x)^2";
    QTest::newRow("logarithm of a run") << "2/ln x";
}

void TestEquationTypesetting::functionStandsWhollyUnderTheBar()
{
    QFETCH(QString, text);
    for (const int pointSize : {10, 12, 24}) {
        const Marks r = render(text, pointSize);
        const QList<QRect> bars = r.bars();
        QVERIFY(!bars.isEmpty());
        const QRect bar = bars[0];
        const InkMark *numerator = r.find(text.left(1));
        QVERIFY(numerator);
        QVERIFY2(numerator->ink.bottom() < bar.top(), qPrintable(describe(*numerator)));
        int below = 0;
        for (const InkMark &m : r.marks) {
            if (&m == numerator || m.ink == bar)
                continue;
            const QString where = QStringLiteral("%1 at %2 pt, bar %3-%4 at row %5")
                                      .arg(describe(m)).arg(pointSize)
                                      .arg(bar.left()).arg(bar.right()).arg(bar.top());
            QVERIFY2(m.ink.top() > bar.bottom(), qPrintable(where));
            QVERIFY2(m.ink.left() >= bar.left() && m.ink.right() <= bar.right() + 1, qPrintable(where));
            ++below;
        }
        QVERIFY(below >= 2);
    }
}

void TestEquationTypesetting::signsAreSpacedByTheirRole()
{
    for (const int pointSize : {12, 24}) {
        const Marks r = render(QStringLiteral("x=(-b+-sr(b^2-4ac))/(2a)"), pointSize);
        const InkMark *minus = nullptr;
        const InkMark *plusMinus = nullptr;
        for (const InkMark &m : r.marks) {
            if (!minus && m.text
                && (m.what == QLatin1String("-") || m.what == QString(QChar(0x2212))
                    || m.what == QString(QChar(0x2013))))
                minus = &m;
            if (m.text && m.what == QString(QChar(0xB1)))
                plusMinus = &m;
        }
        QVERIFY(minus && plusMinus);
        const InkMark *b = nullptr;
        for (const InkMark &m : r.marks)
            if (m.what == QLatin1String("b") && m.ink.left() > minus->ink.right()) {
                b = &m;
                break;
            }
        const InkMark *radical = nullptr;
        for (const InkMark &m : r.marks)
            if (!m.text && m.ink.left() > plusMinus->ink.right()) {
                radical = &m;
                break;
            }
        QVERIFY(b && radical);
        const int unary = b->ink.left() - minus->ink.right() - 1;
        const int before = plusMinus->ink.left() - b->ink.right() - 1;
        const int after = radical->ink.left() - plusMinus->ink.right() - 1;
        const QString gaps = QStringLiteral("unary %1, before %2, after %3 at %4 pt")
                                 .arg(unary).arg(before).arg(after).arg(pointSize);
        // A binary sign has the same space each side; a unary one hugs its
        // operand, closer than a binary sign stands to either side.
        QVERIFY2(std::abs(before - after) <= qMax(1.0, 0.04 * r.em), qPrintable(gaps));
        QVERIFY2(unary >= 1 && unary < qMin(before, after), qPrintable(gaps));
    }
}

void TestEquationTypesetting::stretchedStrokesKeepTheirWeight_data()
{
    QTest::addColumn<QString>("bracket");
    QTest::newRow("bars") << "|";
    QTest::newRow("parentheses") << "(";
    QTest::newRow("square brackets") << "[";
}

void TestEquationTypesetting::stretchedStrokesKeepTheirWeight()
{
    QFETCH(QString, bracket);
    const QString close = bracket == QLatin1String("(") ? QStringLiteral(")")
                          : bracket == QLatin1String("[") ? QStringLiteral("]")
                                                          : bracket;
    for (const int pointSize : {12, 24}) {
        // The stem's weight: the darkness of the mark's middle row.
        auto stem = [&](const InkMark &m) {
            const int y = m.ink.top() + m.ink.height() / 2;
            double sum = 0;
            for (int x = m.ink.left(); x <= m.ink.right(); ++x)
                sum += (255 - qGray(m.image.pixel(x, y))) / 255.0;
            return sum;
        };
        const Marks plain = render(bracket + QStringLiteral("x") + close, pointSize);
        const Marks tall = render(bracket + QStringLiteral("((a/b)/(c/d))/((e/f)/(g/h))") + close,
                                  pointSize);
        const InkMark *one = plain.find(bracket);
        QVERIFY(one);
        const InkMark *stretched = &tall.marks.first();
        for (const InkMark &m : tall.marks)
            if (m.ink.height() > stretched->ink.height())
                stretched = &m;
        QVERIFY(stretched->ink.height() > 3 * one->ink.height());
        QVERIFY2(stem(*stretched) <= 1.5 * stem(*one),
                 qPrintable(QStringLiteral("stem %1 beside %2 at %3 pt")
                                .arg(stem(*stretched)).arg(stem(*one)).arg(pointSize)));
    }
}

void TestEquationTypesetting::vectorArrowIsCentredOverItsLetter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letter");
    QTest::newRow("arrow over v") << "-->(v)" << "v";
    QTest::newRow("arrow over w") << "-->(w)" << "w";
    QTest::newRow("letter vector k") << "k" << "k";
    QTest::newRow("letter vector i") << "i" << "i";
    QTest::newRow("arrow over capital") << "-->(F)" << "F";
    QTest::newRow("arrow over x") << "-->(x)" << "x";
    QTest::newRow("segment over two capitals") << "AB" << "AB";
    QTest::newRow("arrow over italic f") << "-->(f)" << "f";
}

void TestEquationTypesetting::vectorArrowIsCentredOverItsLetter()
{
    QFETCH(QString, text);
    QFETCH(QString, letter);
    for (const int pointSize : {12, 24, 50}) {
        const Marks r = render(text, pointSize);
        const InkMark *glyph = r.find(letter);
        QVERIFY(glyph);
        const InkMark *arrow = nullptr;
        for (const InkMark &m : r.marks)
            if (!m.text)
                arrow = &m;
        QVERIFY(arrow);
        const double letterCentre = middleX(glyph->ink);
        const double arrowCentre = middleX(arrow->ink);
        QVERIFY2(std::abs(letterCentre - arrowCentre) <= 0.05 * r.em + 0.5,
                 qPrintable(QStringLiteral("letter centre %1, arrow centre %2 at %3 pt")
                                .arg(letterCentre).arg(arrowCentre).arg(pointSize)));
    }
}

void TestEquationTypesetting::inverseFunctionHasARealMinus()
{
    const Marks r = render(QStringLiteral("sin-1(x)"), 12);
    bool minus = false, hyphen = false;
    for (const InkMark &m : r.marks) {
        minus = minus || m.what.contains(QChar(0x2212));
        hyphen = hyphen || m.what.contains(QLatin1Char('-'));
    }
    QVERIFY(minus);
    QVERIFY(!hyphen);
}

void TestEquationTypesetting::mixedNumberKeepsClearOfItsBar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    for (const int size : {10, 12, 24, 48}) {
        QTest::addRow("three mixed numbers at %d pt", size) << "2 1/2+1 3/4=4 1/4" << size;
        QTest::addRow("one mixed number at %d pt", size) << "x=12 5/8" << size;
    }
}

void TestEquationTypesetting::mixedNumberKeepsClearOfItsBar()
{
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    const Marks r = render(text, pointSize);
    const QList<QRect> bars = r.bars();
    QVERIFY(!bars.isEmpty());
    for (const QRect &bar : bars) {
        // The whole part: the nearest text on the left whose ink spans the bar.
        const InkMark *whole = nullptr;
        for (const InkMark &m : r.marks)
            if (m.text && m.ink.right() < bar.center().x() && m.ink.top() <= bar.top()
                && m.ink.bottom() >= bar.bottom()
                && (!whole || m.ink.right() > whole->ink.right()))
                whole = &m;
        QVERIFY(whole);
        const int gap = bar.left() - whole->ink.right() - 1;
        QVERIFY2(gap >= 0.08 * r.em,
                 qPrintable(QStringLiteral("\"%1\" ends at %2, its bar starts at %3: %4 em")
                                .arg(whole->what).arg(whole->ink.right()).arg(bar.left())
                                .arg(gap / r.em)));
    }
}

void TestEquationTypesetting::scriptOnAMarkedBaseStandsByTheLetter_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("bare");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("pointSize");
    for (const int size : {12, 24, 48}) {
        // e and i are vectors beside the unit vector i; with a they are not.
        QTest::addRow("letter vector e at %d pt", size)
            << "e^(i pi)+1=0" << "e^(a pi)+1=0" << "e" << size;
        QTest::addRow("arrow over v at %d pt", size) << "-->(v)^2" << "v^2" << "v" << size;
        QTest::addRow("hat over y at %d pt", size) << "y^^^2" << "y^2" << "y" << size;
        QTest::addRow("hat over h at %d pt", size) << "h^^^2" << "h^2" << "h" << size;
    }
}

void TestEquationTypesetting::scriptOnAMarkedBaseStandsByTheLetter()
{
    QFETCH(QString, marked);
    QFETCH(QString, bare);
    QFETCH(QString, base);
    QFETCH(int, pointSize);
    // How far the exponent's baseline stands above its base's.
    auto rise = [&](const Marks &r, const InkMark **letter, const InkMark **script) {
        *letter = r.find(base);
        *script = nullptr;
        for (const InkMark &m : r.marks)
            if (m.text && *letter && m.ink.left() > (*letter)->ink.right()) {
                *script = &m;
                break;
            }
        return *letter && *script ? (*letter)->origin.y() - (*script)->origin.y() : -1.0;
    };
    const Marks withMark = render(marked, pointSize);
    const Marks without = render(bare, pointSize);
    const InkMark *letter = nullptr, *script = nullptr;
    const double plainRise = rise(without, &letter, &script);
    const double markedRise = rise(withMark, &letter, &script);
    QVERIFY(plainRise > 0 && markedRise > 0);
    QVERIFY2(std::abs(markedRise - plainRise) <= 0.05 * withMark.em + 1,
             qPrintable(QStringLiteral("exponent %1 em up on the marked base, %2 em on the bare one")
                            .arg(markedRise / withMark.em).arg(plainRise / without.em)));
    // The base's mark (an arrow, a hat): the first mark that is neither
    // the letter nor the exponent. No visible pixel of the exponent's
    // marks touches it: a clear pixel at least between them.
    const InkMark *mark = nullptr;
    for (const InkMark &m : withMark.marks)
        if (&m != letter && &m != script) {
            mark = &m;
            break;
        }
    QVERIFY(mark);
    for (const InkMark &m : withMark.marks)
        if (&m != mark && m.ink.left() >= script->ink.left())
            QVERIFY2(!inkTouches(*mark, m, 250),
                     qPrintable(describe(m) + QStringLiteral(" touches the mark ") + describe(*mark)));
}

void TestEquationTypesetting::doubleBracketsKeepOneBracketsWeight_data()
{
    QTest::addColumn<QString>("contents");
    QTest::addColumn<int>("pointSize");
    for (const int size : {12, 24, 48}) {
        QTest::addRow("around a fraction at %d pt", size) << "x/2" << size;
        QTest::addRow("around a letter at %d pt", size) << "x" << size;
    }
}

void TestEquationTypesetting::doubleBracketsKeepOneBracketsWeight()
{
    QFETCH(QString, contents);
    QFETCH(int, pointSize);
    const Marks single = render(QStringLiteral("[") + contents + QStringLiteral("]"), pointSize);
    const Marks twice = render(QStringLiteral("[|") + contents + QStringLiteral("|]"), pointSize);
    // The single bracket: the first mark; its stem's weight half way down.
    const InkMark &one = single.marks.first();
    const double weight = strokeWeight(one, one.ink.top() + one.ink.height() / 2);
    // Each double bracket is two vertical strokes: the outer one with its
    // arms, and the inner one.
    QList<const InkMark *> strokes;
    for (const InkMark &m : twice.marks)
        if (!m.text && m.ink.height() > m.ink.width()) // not a fraction's bar
            strokes.append(&m);
    QCOMPARE(strokes.size(), 4);
    std::sort(strokes.begin(), strokes.end(),
              [](const InkMark *a, const InkMark *b) { return a->ink.left() < b->ink.left(); });
    const InkMark *outerLeft = strokes.at(0), *outerRight = strokes.at(3);
    const int y = outerLeft->ink.top() + outerLeft->ink.height() / 2;
    for (const InkMark *s : std::as_const(strokes))
        QVERIFY2(std::abs(strokeWeight(*s, y) - weight) <= qMax(0.5, 0.25 * weight),
                 qPrintable(QStringLiteral("stroke %1 beside one bracket's %2")
                                .arg(strokeWeight(*s, y)).arg(weight)));
    // A clear gap between the two strokes of each bracket, as wide as a stroke.
    for (const auto &[a, b] : {std::pair(strokes.at(0), strokes.at(1)),
                               std::pair(strokes.at(2), strokes.at(3))}) {
        int clear = 0;
        for (int x = a->ink.left(); x <= b->ink.right(); ++x)
            if (!inkAt(a->image, x, y, 224) && !inkAt(b->image, x, y, 224)
                && x > a->ink.left() && x < b->ink.right())
                ++clear;
        QVERIFY2(clear >= qMax(1.0, weight),
                 qPrintable(QStringLiteral("%1 clear pixels between strokes of weight %2")
                                .arg(clear).arg(weight)));
    }
    // Both brackets stand inside the equation's box.
    QVERIFY2(outerLeft->ink.left() >= twice.box.left(),
             qPrintable(describe(*outerLeft)));
    QVERIFY2(outerRight->ink.right() <= twice.box.right(),
             qPrintable(describe(*outerRight) + QStringLiteral(", box ends at %1").arg(twice.box.right())));
}

void TestEquationTypesetting::closingBracketsKeepABracketsRoom_data()
{
    // The clear room between two marks at 48 pt, in em, beside the room
    // TeX leaves there in Computer Modern at the same size and resolution,
    // counted alike (clear pixel columns between any visible ink).
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("leftNth");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("rightNth");
    QTest::addColumn<double>("reference");
    QTest::newRow("bracket before bracket") << "(a+b)(a-b)" << ")" << 0 << "(" << 1 << 0.17;
    QTest::newRow("bracket before exponent") << "(a+b)^2" << ")" << 0 << "2" << 0 << 0.125;
    QTest::newRow("bar before bar") << "|u||v|" << "|" << 1 << "|" << 2 << 0.20;
}

void TestEquationTypesetting::closingBracketsKeepABracketsRoom()
{
    QFETCH(QString, text);
    QFETCH(QString, left);
    QFETCH(int, leftNth);
    QFETCH(QString, right);
    QFETCH(int, rightNth);
    QFETCH(double, reference);
    const Marks r = render(text, 48);
    const InkMark *a = r.find(left, leftNth);
    const InkMark *b = r.find(right, rightNth);
    QVERIFY(a && b);
    // Clear columns between the two inks, in em: no wider than the
    // reference and a little, so that |u||v| does not read as |u| |v|,
    // and no narrower than half of it.
    const double room = (b->ink.left() - a->ink.right() - 1) / r.em;
    const QString where = QStringLiteral("%1 em between %2 and %3, %4 em in TeX")
                              .arg(room).arg(describe(*a), describe(*b)).arg(reference);
    QVERIFY2(room <= reference + 0.04, qPrintable(where));
    QVERIFY2(room >= reference / 2, qPrintable(where));
}

void TestEquationTypesetting::smallSizesKeepNeighboursApart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");
    for (const int size : {10, 11, 12, 14, 18})
        for (const char *text : {"f(x)dx", "ln(e^x)=x", "(a+b)(a-b)", "g(x)=x", "|u||v|",
                                 "(a/b)x", "(a/b)(c/d)", "|a/b|x", "[a/b]f"})
            QTest::addRow("%s at %d pt", text, size) << QString::fromLatin1(text) << size;
}

void TestEquationTypesetting::smallSizesKeepNeighboursApart()
{
    QFETCH(QString, text);
    QFETCH(int, pointSize);
    const Marks r = render(text, pointSize);
    QVERIFY(r.marks.size() > 2);
    // Marks drawn one after the other stand side by side; any visible
    // ink of each keeps a clear pixel from the other's.
    for (int i = 1; i < r.marks.size(); ++i) {
        const InkMark &a = r.marks.at(i - 1), &b = r.marks.at(i);
        if (b.ink.left() <= a.ink.left())
            continue; // stacked, not side by side
        const std::optional<int> gap = clearGap(a, b);
        QVERIFY2(!gap || *gap > 0,
                 qPrintable(describe(a) + QStringLiteral(" touches or overlaps ") + describe(b)));
    }
}

void TestEquationTypesetting::relationsKeepTheirShareOfSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("after a bracket") << "ln(e^x)=x";
    QTest::newRow("after a letter") << "y=x";
    QTest::newRow("after a number") << "2=x";
}

void TestEquationTypesetting::relationsKeepTheirShareOfSpace()
{
    QFETCH(QString, text);
    // The clear room on each side of "=", in em, by point size.
    auto room = [&](int pointSize) {
        const Marks r = render(text, pointSize);
        for (int i = 1; i + 1 < r.marks.size(); ++i)
            if (r.marks.at(i).what == QLatin1String("="))
                return std::pair(clearGap(r.marks.at(i - 1), r.marks.at(i)).value_or(-1) / r.em,
                                 clearGap(r.marks.at(i), r.marks.at(i + 1)).value_or(-1) / r.em);
        return std::pair(-1.0, -1.0);
    };
    const auto [before, after] = room(12);
    QVERIFY(before > 0 && after > 0);
    // At the default size no side is narrower than at any other size, but
    // for a pixel of rounding.
    const double pixel = 1.0 / (12 * 96.0 / 72.0);
    for (const int size : {10, 11, 14, 18, 24}) {
        const auto [b, a] = room(size);
        QVERIFY2(before >= b - pixel && after >= a - pixel,
                 qPrintable(QStringLiteral("at 12 pt %1 em before \"=\" and %2 after, at %3 pt %4 and %5")
                                .arg(before).arg(after).arg(size).arg(b).arg(a)));
    }
}

UVO_TEST_MAIN(TestEquationTypesetting)
#include "tst_equationtypesetting.moc"
