/*
 * Checks the texts that an equation parse produces: rewrites done on plain strings, the evaluator
 * and expression texts of a UvoEEngine, the replacement of constant letters by numbers, and the
 * matching of parsed tokens to styled source runs. Most tests are table driven: a data slot fills
 * rows with an input and its exact expected text, and the slot of the same name runs once for each
 * row. Engines are built fresh inside the tests, so no parse carries over. The state they share is
 * the process-wide default locale, which has to be set before a conversion and is put back after
 * every row.
 */
#include "common/uvotest.h"
#include "equation/expressiontext.h"
#include "equation/uvoeengine.h"
#include "foundation/constantvalues.h"

#include <QBitArray>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Slider constants for the tests: a and b as given, every other letter 1.
class TestConstants : public UvoConstantValues
{
public:
    TestConstants(double a, double b = 1.0) : m_a(a), m_b(b) {}
    double constantValue(QChar letter) const override
    {
        // Folding to lower case gives A and a the same value, so a row may use either case.
        const QChar l = letter.toLower();
        if (l == QLatin1Char('a'))
            return m_a;
        if (l == QLatin1Char('b'))
            return m_b;
        return 1.0;
    }

private:
    double m_a, m_b;
};

QString evaluatorText(const QString &equation, int mode, bool minusAsProduct)
{
    UvoEEngine engine;
    engine.setEquationText(equation, UvoEOptions(mode));
    return engine.toEvaluatorExpression(minusAsProduct);
}

// Every name in an evaluator text must be one the evaluator's function-name
// table or its variables know.
bool onlyEvaluatorNames(const QString &text)
{
    // Entries must be lower case, because a word is lowered before the lookup. A whole run of
    // letters is looked up at once, so asin needs its own entry and a lost product sign, as in xy,
    // is reported as an unknown name.
    static const QStringList known = {
        "normal", "cosec", "gint", "sqrt", "sign", "cosh", "sinh", "tanh", "asin", "acos",
        "atan", "arcsin", "arccos", "arctan", "sin", "cos", "tan", "abs", "sgn", "exp",
        "log", "sec", "cot", "cis", "sr", "ln", "x", "y", "t", "r", "a", "b", "c", "d", "m",
        "e", "i", "pi"};
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        if (!known.contains(it.next().captured(0).toLower()))
            return false;
    }
    // A text without letters passes, so (0/0) counts as using only known names.
    return true;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them as tests. A slot ending in
// _data supplies the rows for the slot it is named after, so the two names must be changed
// together.
class TestExpressionText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void textRewrites_data();
    void textRewrites();
    void evaluatorTexts_data();
    void evaluatorTexts();
    void bigOperatorTexts_data();
    void bigOperatorTexts();
    void permutationsAndArcsUseEvaluatorNames_data();
    void permutationsAndArcsUseEvaluatorNames();
    void constantSubstitution_data();
    void constantSubstitution();
    void substitutionWithoutConstantsKeepsText();
    void substitutionFollowsLocale();
    void partSeparatorIsWrittenAsASeparator_data();
    void partSeparatorIsWrittenAsASeparator();
    void styledRuns();
    void deepNestingHasNoValue();
};

// Qt Test calls this after every test function and every data row, also when a comparison failed
// and returned early. Without it, a comma locale set by one test would change the numbers written
// in the next.
void TestExpressionText::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestExpressionText::textRewrites_data()
{
    QTest::addColumn<QString>("rewrite");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // The power moves from the function name to the whole call, and the product sign between them
    // goes away. Inputs that lack the bracketed argument or a closing bracket must come back
    // unchanged.
    QTest::newRow("trig power") << "trig" << "(sin^(2)*(x))" << "((sin(x))^(2))";
    QTest::newRow("cosec power") << "trig" << "1+(cosec^(3)*(x+1))" << "1+((cosec(x+1))^(3))";
    QTest::newRow("trig power without argument group") << "trig" << "(sin^(2)*x)" << "(sin^(2)*x)";
    QTest::newRow("trig power unmatched") << "trig" << "(tan^(2*(x)" << "(tan^(2*(x)";
    // The escaped backslash is a single one in the equation text. The base becomes a divisor by
    // the change of base rule: for x = 8 the result is log(8)/log(2) = 3.
    QTest::newRow("log base") << "log" << "(log\\(2)(x))" << "(log(x))/(log(2))";
    QTest::newRow("log base twice") << "log" << "(log\\(2)(x))+(log\\(3)(y))"
                                    << "(log(x))/(log(2))+(log(y))/(log(3))";
    QTest::newRow("log base without argument") << "log" << "(log\\(2)x)" << "(log\\(2)x)";

    QTest::newRow("binary minus") << "minus" << "x-y" << "x-1*y";
    QTest::newRow("leading minus") << "minus" << "-x" << "-1*x";
    // The bracket is needed because a power binds tighter than a product: 2^-1*3 would be 1.5,
    // while 2^(-1*3) is 1/8.
    QTest::newRow("negative exponent") << "minus" << "2^-3" << "2^(-1*3)";
    QTest::newRow("negative divisor") << "minus" << "x/-2" << "x/(-1*2)";
    // The bracket closes before the next product sign. For x = 6 the text gives 6/(-2)*3 = -9;
    // taking the 3 into the bracket would give 6/(-6) = -1.
    QTest::newRow("divisor then product") << "minus" << "x/-2*3" << "x/(-1*2)*3";
    QTest::newRow("negative exponent group") << "minus" << "2^-(x-1)" << "2^(-1*(x-1*1))";
    // The operand takes its own power along, so the sign applies to the square: for x = 2 the
    // exponent is -1*4 = -4.
    QTest::newRow("exponent with its own power") << "minus" << "e^-x^2" << "e^(-1*x^2)";
    QTest::newRow("negative exponent of exponent") << "minus" << "2^-3^-4" << "2^(-1*3^(-1*4))";
    QTest::newRow("function after divide") << "minus" << "x/-sin(x)+1" << "x/(-1*sin(x))+1";
    // No bracket is needed after a product sign, since x*-1*2 has the same value as x*(-1*2).
    QTest::newRow("after times") << "minus" << "x*-2" << "x*-1*2";
    QTest::newRow("after relation") << "minus" << "y=-x" << "y=-1*x";
    // With no operand after the minus there is nothing to enclose, so no bracket is opened that
    // would stay unpaired.
    QTest::newRow("dangling") << "minus" << "2^-" << "2^-1*";
}

void TestExpressionText::textRewrites()
{
    QFETCH(QString, rewrite);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QString result;
    // Each tag other than trig and log ends in minusAsProduct, so a row for another rewrite needs
    // a branch here as well.
    if (rewrite == QLatin1String("trig"))
        result = UvoExpressionText::rewriteTrigPowers(input);
    else if (rewrite == QLatin1String("log"))
        result = UvoExpressionText::rewriteLogBase(input);
    else
        result = UvoExpressionText::minusAsProduct(input);
    QCOMPARE(result, expected);
}

void TestExpressionText::evaluatorTexts_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<bool>("minusAsProduct");
    QTest::addColumn<QString>("expected");
    QTest::newRow("implicit product") << "2x" << false << "2*x";
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("log with a base") << "log\\(2)(x)" << false << "(log(x))/(log(2))";
    QTest::newRow("power of sine") << "sin^2 x" << false << "((sin(x))^(2))";
    QTest::newRow("absolute value") << "|x|" << false << "(abs(x))";
    // The root index turns into a reciprocal exponent: for x = 7 the text is 8^(1/3) = 2.
    QTest::newRow("cube root") << "(3)root(x+1)" << false << "((x+1)^((1)/(3)))";
    QTest::newRow("minus as product") << "x-y" << true << "x-1*y";
    // The sign and the number share one bracket under the bar. For x = 6 this is 6/(-1*2) = -3;
    // without the bracket it would be 6/-1*2 = -12.
    QTest::newRow("negative divisor keeps its value") << "x/-2" << true << "(((x)/(-1*2)))";
    // The trailing +1 must stay outside both the argument of the sine and the denominator.
    QTest::newRow("power of sine under a fraction bar") << "1/sin^2 x+1" << false
                                                      << "(((1)/(((sin(x))^(2)))))+1";
    QTest::newRow("scientific notation") << "2E-3" << true << "2*10^(-1*3)";
    // The brackets typed in the equation already enclose the exponent, so no second pair is added.
    QTest::newRow("bracketed negative exponent") << "2^(-3)" << true << "2^(-1*3)";
}

void TestExpressionText::evaluatorTexts()
{
    QFETCH(QString, equation);
    QFETCH(bool, minusAsProduct);
    QFETCH(QString, expected);
    QCOMPARE(evaluatorText(equation, 5, minusAsProduct), expected);
}

void TestExpressionText::bigOperatorTexts_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("evaluator");
    // The limits keep their brackets paired and the body follows them.
    QTest::newRow("integral, preset 0") << 0 << "int(a,b) (1)/(x^2+1) dx"
                                        << "int(a,b)(1)/(x^(2)+1)  dx"
                                        << "int((a),(b))((((1)/(x^(2)+1))))d*x";
    QTest::newRow("integral, preset 5") << 5 << "int(a,b) (1)/(x^2+1) dx"
                                        << "int(a,b)(1)/(x^(2)+1)  dx"
                                        << "int(a,b)((((1)/(x^(2)+1))))d*x";
    // Only the bounds get brackets; the index and its equals sign stay in front of them.
    QTest::newRow("sum, preset 0") << 0 << "sum(i=1,n) i^2" << "sum(i=1,n)i^(2) "
                                   << "sum(i=(1),(n))(i^(2))";
    QTest::newRow("product, preset 0") << 0 << "product(k=1,n) k" << "product(k=1,n)k "
                                       << "product(k=(1),(n))(k)";
    QTest::newRow("limit, preset 0") << 0 << "lim(x->0) 1/x" << "lim(x->0) (1)/(x)"
                                     << "lim(x->0)(((1)/(x)))";
    QTest::newRow("integral without limits, preset 5") << 5 << "int x dx" << "int x  dx"
                                                       << "int(x)d*x";
}

void TestExpressionText::bigOperatorTexts()
{
    QFETCH(int, preset);
    QFETCH(QString, equation);
    QFETCH(QString, expression);
    QFETCH(QString, evaluator);
    UvoEEngine engine;
    engine.setEquationText(equation, UvoEOptions(preset));
    // Both texts are taken from the same parsed tokens, so one parse has to serve either form.
    QCOMPARE(engine.toExpression(false), expression);
    QCOMPARE(engine.toEvaluatorExpression(false), evaluator);
    // Every bracket of both texts has its partner.
    for (const QString &text : {engine.toExpression(false), engine.toEvaluatorExpression(false)}) {
        int depth = 0;
        for (const QChar c : text) {
            depth += c == u'(' ? 1 : (c == u')' ? -1 : 0);
            // Testing the depth at every character catches a closing bracket that comes too early.
            // For ")(" the final depth is 0, but the first step already gives -1.
            QVERIFY2(depth >= 0, qPrintable(text));
        }
        QCOMPARE(depth, 0);
    }
}

void TestExpressionText::permutationsAndArcsUseEvaluatorNames_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("expected");
    // 5P2 = 5!/3! and 5C2 = 5!/(2!3!), in the evaluator's factorial.
    QTest::newRow("permutation") << "5P2" << "(((((5))!)/((((5))-((2)))!)))";
    QTest::newRow("combination") << "5C2" << "(((((5))!)/((((2))!)*((((5))-((2)))!))))";
    QTest::newRow("arc of a sine") << "arc(sin(x))" << "((asin(x)))";
    // An inverse secant is written through the inverse cosine of the reciprocal, which uses a name
    // from the known list: for x = 2 it is acos(1/2).
    QTest::newRow("arc of a secant") << "arc(sec(x))" << "((acos(1/(x))))";
    // There is no function to invert here, so the text is a quotient without a value.
    QTest::newRow("arc of no function") << "arc AB" << "((0/0))";
}

void TestExpressionText::permutationsAndArcsUseEvaluatorNames()
{
    QFETCH(QString, equation);
    QFETCH(QString, expected);
    const QString text = evaluatorText(equation, 0, false);
    QCOMPARE(text, expected);
    QVERIFY2(onlyEvaluatorNames(text), qPrintable(text));
    // The form with minus as a product is checked for its names alone, not for its exact text.
    QVERIFY(onlyEvaluatorNames(evaluatorText(equation, 0, true)));
}

void TestExpressionText::constantSubstitution_data()
{
    QTest::addColumn<QString>("equation");
    QTest::addColumn<double>("a");
    QTest::addColumn<QString>("expected");
    // The product sign has to appear once a digit replaces the letter, otherwise 2a with a = 3
    // would read as 23.
    QTest::newRow("number and constant") << "2a" << 3.0 << "2*3";
    // A negative value merges with the sign before it: x+(-2) becomes x-2, and x-(-2) becomes x+2.
    // Spaces around the sign are kept.
    QTest::newRow("negative after plus") << "x+a" << -2.0 << "x-2";
    QTest::newRow("negative after minus") << "x-a" << -2.0 << "x+2";
    QTest::newRow("negative after spaced minus") << "x - a" << -2.0 << "x + 2";
    QTest::newRow("negative alone") << "a" << -2.0 << "-2";
    // The brackets keep the sign inside the base: (-2)^2 is 4, whereas -2^2 is read as -4.
    QTest::newRow("negative base") << "a^2" << -2.0 << "(-2)^(2)";
    QTest::newRow("negative exponent") << "x^a" << -2.0 << "x^(-2)";
    QTest::newRow("negative factor") << "x*a" << -2.0 << "x*(-2)";
    QTest::newRow("negative after number") << "2a" << -2.0 << "2*(-2)";
    QTest::newRow("denominator") << "1/a" << 4.0 << "(1)/(4)";
    QTest::newRow("times kept") << "a*x" << 3.0 << "3*x";
    // With no letter replaced, the product sign between the number and x is dropped, unlike in the
    // row above, where the number came from a constant.
    QTest::newRow("no constant letter") << "2*x" << 3.0 << "2x";
    QTest::newRow("fraction of a value") << "2a" << 0.25 << "2*0.25";
    QTest::newRow("quoted letter stays") << "\"a\"+a" << 3.0 << "\"a\"+3";
}

void TestExpressionText::constantSubstitution()
{
    QFETCH(QString, equation);
    QFETCH(double, a);
    QFETCH(QString, expected);
    const TestConstants constants(a);
    const QString text = equationTextToExpression(equation, &constants, 5);
    QCOMPARE(text, expected);
    // Holds for every row whatever its expected text: a negative value may never leave two signs
    // side by side.
    QVERIFY2(!text.contains(QLatin1String("--")) && !text.contains(QLatin1String("+-")),
             qPrintable(text));
}

void TestExpressionText::substitutionWithoutConstantsKeepsText()
{
    // A null constants pointer means no substitution: the letters stay and no product signs are
    // added.
    QCOMPARE(equationTextToExpression(QStringLiteral("2a+b-m"), nullptr, 5),
             QStringLiteral("2a+b-m"));
    const TestConstants constants(3.0, -1.5);
    QCOMPARE(equationTextToExpression(QString(), &constants, 5), QString());
    // With a = 3 and b = -1.5 the plus is absorbed by the negative value, giving 3-1.5.
    QCOMPARE(equationTextToExpression(QStringLiteral("a+b"), &constants, 5), QStringLiteral("3-1.5"));
}

void TestExpressionText::substitutionFollowsLocale()
{
    // The default locale must be set before the conversion, because the decimal mark of the
    // inserted number follows it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const TestConstants constants(0.5);
    QCOMPARE(equationTextToExpression(QStringLiteral("2a"), &constants, 5), QStringLiteral("2*0,5"));
}

// The parts of a function as its label is typeset from them: where the
// decimal point is a comma the parts are separated by ":", the dot accent
// of the keystroke syntax, so it is written as literal text; ";" where the
// decimal point is a point is written as typed, and so is a colon that
// already is literal text.
void TestExpressionText::partSeparatorIsWrittenAsASeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English restriction") << "en_US" << "y=x+1;x>2" << "y=x+1;x>2";
    QTest::newRow("English curve in t") << "en_US" << "x=t+a;y=t;0<t<1" << "x=t+2;y=t;0<t<1";
    QTest::newRow("Swedish restriction") << "sv_SE" << "y=x+1:x>2" << "y=x+1\":\"x>2";
    QTest::newRow("Swedish interval") << "sv_SE" << "y=a*x:[0;5]" << "y=2*x\":\"[0;5]";
    QTest::newRow("Swedish curve in t") << "sv_SE" << "x=t+a:y=t:0<t<1" << "x=t+2\":\"y=t\":\"0<t<1";
    // The colon is already inside quote marks and must not be quoted a second time.
    QTest::newRow("Swedish quoted colon") << "sv_SE" << "y=x\"a:b\"" << "y=x\"a:b\"";
}

void TestExpressionText::partSeparatorIsWrittenAsASeparator()
{
    QFETCH(QString, locale);
    QFETCH(QString, equation);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    const TestConstants constants(2.0);
    QCOMPARE(equationTextToExpression(equation, &constants, 5), expected);
}

// The source is passed together with its split into runs. Each token must carry the index of the
// run its text came from, or -1 when it came from none.
void TestExpressionText::styledRuns()
{
    UvoEOptions options(0);
    // One default style for each of the two runs; the checks look at the run indexes, not at the
    // styles.
    const QList<UvoERunStyle> styles(2);
    {
        UvoEEngine engine;
        QVERIFY(engine.setStyledEquationText(QStringLiteral("x+x"), {"x+", "x"}, styles, &options));
        QCOMPARE(engine.root.count(), 3);
        QCOMPARE(engine.root.at(0)->runStyleIndex, 0);
        QCOMPARE(engine.root.at(1)->runStyleIndex, 0);
        QCOMPARE(engine.root.at(2)->runStyleIndex, 1); // the first x is used up
    }
    {
        // Quoted text matches without its quote marks.
        UvoEEngine engine;
        engine.setStyledEquationText(QStringLiteral("\"hi\" x"), {"\"hi\" ", "x"}, styles, &options);
        QCOMPARE(engine.root.kindAt(0), int(TK_TEXT));
        QCOMPARE(engine.root.at(0)->runStyleIndex, 0);
        QCOMPARE(engine.root.at(engine.root.count() - 1)->runStyleIndex, 1);
    }
    {
        // Tokens the parse added (the "*" and "10" of scientific notation)
        // have no place in the source and get no run.
        UvoEEngine engine;
        engine.setStyledEquationText(QStringLiteral("2E3"), {"2E", "3"}, styles, &options);
        QCOMPARE(engine.root.at(0)->runStyleIndex, 0);
        QCOMPARE(engine.root.kindAt(1), int(TK_TIMES));
        QCOMPARE(engine.root.at(1)->runStyleIndex, -1);
        QCOMPARE(engine.root.at(2)->runStyleIndex, -1);
    }
    {
        // The numerator of a fraction is placed before its bar.
        UvoEEngine engine;
        engine.setStyledEquationText(QStringLiteral("2/3"), {"2", "/3"}, styles, &options);
        const UvoEToken *fraction = nullptr;
        // The fraction may sit at any level, so the search goes breadth first through both child
        // lists of each token. The queue only points at lists inside the engine, which must
        // therefore outlive it.
        QList<const UvoETokenList *> lists = {&engine.root};
        while (!lists.isEmpty() && !fraction) {
            const UvoETokenList *list = lists.takeFirst();
            for (const UvoEToken *t : list->tokens) {
                if (t->kind == TK_FRACTION)
                    fraction = t;
                lists << &t->childList << &t->secondList;
            }
        }
        // Ends the test if no fraction was found, before the pointer is used below.
        QVERIFY(fraction);
        QCOMPARE(fraction->runStyleIndex, 1);
        QString numerator = fraction->childList.toExpression(false);
        QCOMPARE(numerator, QStringLiteral("2"));
    }
}

void TestExpressionText::deepNestingHasNoValue()
{
    // Thousands of nested powers: the texts say "no value" below a depth
    // instead of recursing without end.
    const QString equation = QStringLiteral("2^").repeated(1400) + QLatin1Char('x');
    UvoEEngine engine;
    engine.setEquationText(equation, UvoEOptions(5));
    QVERIFY(engine.toEvaluatorExpression(true).contains(QLatin1String("(0/0)")));
    const TestConstants constants(3.0);
    QVERIFY(equationTextToExpression(equation, &constants, 5).contains(QLatin1String("(0/0)")));
    UvoEEngine styled;
    // The matching of runs has to cope with the same depth; a single run covers the whole text, so
    // the first token belongs to run 0.
    styled.setStyledEquationText(equation, {equation}, QList<UvoERunStyle>(1), &engine.options);
    QCOMPARE(styled.root.at(0)->runStyleIndex, 0);
}

UVO_TEST_MAIN(TestExpressionText)
#include "tst_expressiontext.moc"
