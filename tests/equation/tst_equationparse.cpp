// Parsing of the keystroke equation syntax into the token tree.
#include <QtTest>

#include "common/uvotest.h"
#include "equation/uvoeengine.h"

namespace {

// Declared ahead because dumpToken and dumpList call each other: a token prints its lists, and a
// list prints its tokens.
QString dumpList(const UvoETokenList &list);

// KIND:text{childList|secondList|thirdList}, kinds without their "TK_";
// a space token shows as SPACE.
QString dumpToken(const UvoEToken *t)
{
    // The prefix is cut by position, so TK_NUMBER gives NUMBER; a kind name without a
    // three-character prefix would lose letters here.
    QString s = uvoETokenKindName(t->kind).mid(3);
    if (!t->text.isEmpty() && t->kind != TK_SPACE)
        s += QLatin1Char(':') + t->text;
    // A token whose three lists are all empty gets no braces, which is why "x^" is expected as
    // "LETTERS:x POWER" with nothing behind it.
    if (!t->childList.isEmpty() || !t->secondList.isEmpty() || !t->thirdList.isEmpty()) {
        s += QLatin1Char('{') + dumpList(t->childList);
        // An empty list is still written when a later one has tokens, so the number of bars tells
        // which list is meant. An integral without limits starts with "BIGOP:int{||" because only
        // its third list is filled.
        if (!t->secondList.isEmpty() || !t->thirdList.isEmpty())
            s += QLatin1Char('|') + dumpList(t->secondList);
        if (!t->thirdList.isEmpty())
            s += QLatin1Char('|') + dumpList(t->thirdList);
        s += QLatin1Char('}');
    }
    return s;
}

QString dumpList(const UvoETokenList &list)
{
    QStringList parts;
    for (const UvoEToken *t : list.tokens)
        parts << dumpToken(t);
    return parts.join(QLatin1Char(' '));
}

// What a reader sees: token texts, invisible brackets and groups left out.
QString visibleText(const UvoETokenList &list)
{
    QString s;
    for (const UvoEToken *t : list.tokens) {
        // The text of a delimited token holds the opener and the closer around a comma, as in
        // "(,)". A lone comma or an empty text means that nothing is drawn around the children.
        if (t->kind == TK_DELIMITED) {
            const bool shown = !t->text.isEmpty() && t->text != QLatin1String(",");
            const int comma = int(t->text.indexOf(QLatin1Char(',')));
            // The part before the comma is the opener and the part after it the closer. For "(,"
            // the closer part is empty, so only the opener shows.
            if (shown)
                s += t->text.left(comma);
            s += visibleText(t->childList);
            if (shown)
                s += t->text.mid(comma + 1);
        } else if (t->kind != TK_SPACE) {
            // The third list is not visited, so the body of a big operator is missing from the
            // result. bigOperatorLimitsAndBody counts on this and checks the body on its own.
            s += t->text + visibleText(t->childList) + visibleText(t->secondList);
        }
    }
    return s;
}

// Each call uses a new engine, so no earlier tree or keyword table can influence the result. The
// dump is a plain string and stays valid after the engine and its tokens are gone.
QString parse(const QString &text, int mode)
{
    UvoEEngine engine;
    engine.setEquationText(text, UvoEOptions(mode));
    return dumpList(engine.root);
}

// A list of tokens of the given kinds and texts, owned by the factory.
void fill(UvoETokenList &list, UvoETokenFactory &factory, const QList<QPair<int, QString>> &items)
{
    // Tokens are appended to what the list already holds. The list gets bare pointers, so the
    // factory has to live as long as the tokens are used.
    for (const auto &item : items) {
        UvoEToken *t = factory.create(item.first);
        t->text = item.second;
        list.tokens.append(t);
    }
}

} // namespace

// Runs the equation engine and its helper types through QtTest, which calls every private slot as
// a test. Most tests compare the string from dumpList with an expected tree, so a change in the
// dump format breaks them together. The class has no fields: every test builds its own engine,
// table or list, and the tests can run in any order.
class TestEquationParse : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs functions by name: a slot ending in _data fills the table, then the slot
    // without the ending is called once per row. Renaming one of the two breaks the pairing.
    void trees_data();
    void trees();
    void bigOperatorLimitsAndBody();
    void letterVectors_data();
    void letterVectors();
    void plainTextMode();
    void reparseOnlyWhenParseChanges();
    void keywordTablesFollowTheOptions();
    void markersAreRemovedFromTypedText();
    void macroExpandsOnce();
    void styledParse();
    void keywordLists_data();
    void keywordLists();
    void keywordTableKeepsItsSize();
    void keywordTableSortAndReplace();
    void tokenListAccessors();
    void splitTokenLeavesEmptyPieces();
    void matrixColumns();
    void engineCopyOwnsItsTree();
    void malformedInputGivesATree_data();
    void malformedInputGivesATree();
    void overlongTextStaysOneRun();
};

void TestEquationParse::overlongTextStaysOneRun()
{
    // Tens of thousands of nested roots would exhaust the stack of the
    // recursive passes; such a text is kept as one run instead.
    UvoEEngine engine;
    // The text is 20000 times three characters plus one, 60001 in all; the second text below has
    // 2701.
    engine.setEquationText(QStringLiteral("sr(").repeated(20000) + QLatin1Char('x'), UvoEOptions(5));
    QCOMPARE(engine.root.count(), 1);
    QCOMPARE(engine.root.at(0)->kind, int(TK_RAW));
    // Up to the limit the text is parsed as usual.
    engine.setEquationText(QStringLiteral("sr(").repeated(900) + QLatin1Char('x'), UvoEOptions(5));
    QCOMPARE(engine.root.count(), 1);
    // The nested roots also give a single root token, so the count alone cannot tell a parsed text
    // from an unparsed one. The kind decides.
    QVERIFY(engine.root.at(0)->kind != TK_RAW);
}

// Each row gives the mode, the typed text and the expected dump. The mode matters: "1,2" stays a
// separator between two numbers in mode 5, while mode 0 builds columns from commas.
void TestEquationParse::trees_data()
{
    // The order and types of the columns must match the values streamed into each row and the
    // QFETCH lines in trees.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");

    // Numbers and recognition
    QTest::newRow("two numbers") << 0 << "3.5.2" << "NUMBER:3.5 NUMBER:.2";
    // A point belongs to a number only if a digit follows it. In "3.5.2" the second point
    // therefore starts the number .2, while here the last point becomes text.
    QTest::newRow("trailing point") << 0 << "3." << "NUMBER:3 TEXT:.";
    QTest::newRow("lone point") << 0 << "." << "TEXT:.";
    // "sinh" must win over the shorter key "sin", which would leave an h behind. A function with
    // nothing after it gets an invisible group holding a SPACE as its argument.
    QTest::newRow("longest function name")
        << 0 << "sinh" << "DELIMITED:,{FUNCTION:sinh DELIMITED:,{SPACE}}";
    QTest::newRow("quoted text") << 0 << "\"ab c\" x" << "TEXT:\"ab c\" SPACE LETTERS:x";
    // Without a second quote the literal text runs to the end of the input, its space included.
    QTest::newRow("unpaired quote") << 0 << "a\"b c" << "LETTERS:a TEXT:\"b c";
    // Character 960 is the small Greek letter pi, so the token holds the character and not the
    // typed word.
    QTest::newRow("greek") << 0 << "pi r" << QString("GREEK:%1 SPACE LETTERS:r").arg(QChar(960));
    QTest::newRow("plus-minus key") << 0 << "x+-y" << QString("LETTERS:x RAW:%1 LETTERS:y").arg(QChar(177));
    QTest::newRow("empty") << 0 << "" << "";
    // The key "(1)" is recognised only when it stands alone as a word. In the next row an x
    // touches it, and the same three characters become a bracket around a number.
    QTest::newRow("whole-word key") << 0 << "(1) x" << QString("CIRCLED:%1 SPACE LETTERS:x").arg(QChar(9312));
    QTest::newRow("whole-word key inside a word") << 0 << "x(1)" << "LETTERS:x DELIMITED:(,){NUMBER:1}";

    // Negative numbers
    QTest::newRow("leading minus joins") << 0 << "-2+x" << "NUMBER:-2 PLUS:+ LETTERS:x";
    // A minus joins the number after it only where no operand stands before it: at the start,
    // after an opening bracket or after an equals sign. After a letter or a number it stays an
    // operator.
    QTest::newRow("minus after letter stays") << 0 << "x-2" << "LETTERS:x MINUS:- NUMBER:2";
    QTest::newRow("minus after bracket joins") << 0 << "(-2)" << "DELIMITED:(,){NUMBER:-2}";
    QTest::newRow("minus after equals joins") << 5 << "y=-2" << "LETTERS:y EQUALS:= NUMBER:-2";
    QTest::newRow("minus between numbers stays") << 5 << "3-2" << "NUMBER:3 MINUS:- NUMBER:2";

    // Scientific notation
    QTest::newRow("2E-3") << 0 << "2E-3" << "NUMBER:2 TIMES:* NUMBER:10 POWER{DELIMITED:,{NUMBER:-3}}";
    // The notation is written out as a product: 1.2E5 gives the number 1.2, a times sign, the
    // number 10 and a power holding 5.
    QTest::newRow("1.2E5") << 5 << "1.2E5" << "NUMBER:1.2 TIMES:* NUMBER:10 POWER{DELIMITED:,{NUMBER:5}}";

    // Scripts and shorthand
    QTest::newRow("power") << 0 << "x^2" << "LETTERS:x POWER{DELIMITED:,{NUMBER:2}}";
    // The brackets only mark how far the exponent reaches, so their group becomes invisible, shown
    // by the text ",".
    QTest::newRow("power of a bracket") << 0 << "x^(2+y)"
                                        << "LETTERS:x POWER{DELIMITED:,{NUMBER:2 PLUS:+ LETTERS:y}}";
    // With no operand to take, the POWER token keeps empty lists and is dumped without braces.
    QTest::newRow("power at the end") << 0 << "x^" << "LETTERS:x POWER";
    QTest::newRow("signed exponent keeps its sign")
        << 0 << "e^-2" << "LETTERS:e POWER{DELIMITED:,{NUMBER:-2}}";
    // A minus before a letter cannot merge into a number, so it stays a token of its own but still
    // moves into the exponent.
    QTest::newRow("signed letter exponent") << 5 << "2^-x" << "NUMBER:2 POWER{DELIMITED:,{MINUS:- LETTERS:x}}";
    // A minus with nothing after it is not taken into the exponent. The exponent gets a SPACE
    // instead and the minus stays behind it.
    QTest::newRow("lone minus after power") << 0 << "e^-" << "LETTERS:e POWER{DELIMITED:,{SPACE}} MINUS:-";
    // Two groups lie around the inner fraction: the numerator's brackets, made invisible, and the
    // group that wraps each fraction.
    QTest::newRow("fraction over a bracketed fraction")
        << 5 << "(a/b)/c"
        << "DELIMITED:,{FRACTION:/{DELIMITED:,{DELIMITED:,{FRACTION:/{DELIMITED:,{LETTERS:a}|DELIMITED:,{LETTERS:b}}}}"
           "|DELIMITED:,{LETTERS:c}}}";
    // In mode 0 a digit right after a letter is short for a power. After "log" the digit becomes a
    // subscript, as the next row shows, and after "sin" a power again.
    QTest::newRow("x2") << 0 << "x2" << "LETTERS:x POWER{DELIMITED:,{NUMBER:2}}";
    QTest::newRow("log2 x") << 0 << "log2 x"
                            << "DELIMITED:,{FUNCTION:log SUBSCRIPT{DELIMITED:,{NUMBER:2}} "
                               "DELIMITED:,{SPACE LETTERS:x}}";
    QTest::newRow("sin2 x") << 0 << "sin2 x"
                            << "DELIMITED:,{FUNCTION:sin POWER{DELIMITED:,{NUMBER:2}} "
                               "DELIMITED:,{SPACE LETTERS:x}}";
    // The written power must give the same tree as the shorthand "sin2 x" above.
    QTest::newRow("sin^2 x") << 0 << "sin^2 x"
                             << "DELIMITED:,{FUNCTION:sin POWER{DELIMITED:,{NUMBER:2}} "
                                "DELIMITED:,{SPACE LETTERS:x}}";
    // The escape in the source stands for one backslash, so the typed text has three characters.
    QTest::newRow("subscript") << 0 << "x\\1" << "LETTERS:x SUBSCRIPT{DELIMITED:,{NUMBER:1}}";
    // In mode 5 the space stays beside the argument group; in the mode 0 rows above it lies inside
    // the group.
    QTest::newRow("function argument") << 5 << "sin x"
                                       << "DELIMITED:,{FUNCTION:sin SPACE DELIMITED:,{LETTERS:x}}";

    // Fractions
    QTest::newRow("fraction") << 0 << "1/2"
                              << "DELIMITED:,{FRACTION:/{DELIMITED:,{NUMBER:1}|DELIMITED:,{NUMBER:2}}}";
    QTest::newRow("bracketed operands hidden")
        << 5 << "x/(x-1)"
        << "DELIMITED:,{FRACTION:/{DELIMITED:,{LETTERS:x}|DELIMITED:,{LETTERS:x MINUS:- NUMBER:1}}}";
    QTest::newRow("denominator with power")
        << 5 << "1/x^2"
        << "DELIMITED:,{FRACTION:/{DELIMITED:,{NUMBER:1}|"
           "DELIMITED:,{LETTERS:x POWER{DELIMITED:,{NUMBER:2}}}}}";
    // The brackets stay visible here because the power applies to the whole bracket. In "x/(x-1)"
    // they only group the denominator and are hidden.
    QTest::newRow("denominator bracket with power")
        << 5 << "1/(x+1)^2"
        << "DELIMITED:,{FRACTION:/{DELIMITED:,{NUMBER:1}|"
           "DELIMITED:,{DELIMITED:(,){LETTERS:x PLUS:+ NUMBER:1} POWER{DELIMITED:,{NUMBER:2}}}}}";
    QTest::newRow("negative denominator")
        << 5 << "a/-2" << "DELIMITED:,{FRACTION:/{DELIMITED:,{LETTERS:a}|DELIMITED:,{NUMBER:-2}}}";
    // A missing numerator is filled with a SPACE, so the fraction still has both of its lists.
    QTest::newRow("slash at the start")
        << 0 << "/2" << "DELIMITED:,{FRACTION:/{DELIMITED:,{SPACE}|DELIMITED:,{NUMBER:2}}}";
    // The stray closer is dropped from the numerator instead of being kept as a CLOSE token.
    QTest::newRow("closer without partner before slash")
        << 0 << "a)/b" << "DELIMITED:,{FRACTION:/{DELIMITED:,{LETTERS:a}|DELIMITED:,{LETTERS:b}}}";
    QTest::newRow("function denominator in brackets")
        << 5 << "1/sqrt(x)"
        << "DELIMITED:,{FRACTION:/{DELIMITED:,{NUMBER:1}|"
           "DELIMITED:,{DELIMITED:,{SQRT:sqrt{DELIMITED:,{LETTERS:x}}}}}}";
    QTest::newRow("function denominator with a run")
        << 5 << "2/ln x"
        << "DELIMITED:,{FRACTION:/{DELIMITED:,{NUMBER:2}|"
           "DELIMITED:,{DELIMITED:,{FUNCTION:ln SPACE DELIMITED:,{LETTERS:x}}}}}";
    // A power between the name and its bracket belongs to the function's own group. The
    // denominator ends with the argument, so "+1" stays outside the fraction.
    QTest::newRow("function denominator with a power")
        << 5 << "1/sin^2(x)+1"
        << "DELIMITED:,{FRACTION:/{DELIMITED:,{NUMBER:1}|DELIMITED:,{DELIMITED:,{FUNCTION:sin "
           "POWER{DELIMITED:,{NUMBER:2}} DELIMITED:(,){LETTERS:x}}}}} PLUS:+ NUMBER:1";
    // Here the power follows the argument, so it stands beside the function group and applies to
    // all of it, unlike in the row above.
    QTest::newRow("function denominator, then a power")
        << 5 << "1/sin(x)^2"
        << "DELIMITED:,{FRACTION:/{DELIMITED:,{NUMBER:1}|DELIMITED:,{DELIMITED:,{FUNCTION:sin "
           "DELIMITED:(,){LETTERS:x}} POWER{DELIMITED:,{NUMBER:2}}}}}";
    QTest::newRow("function denominator with a shorthand power")
        << 0 << "1/sin2 x"
        << "DELIMITED:,{FRACTION:/{DELIMITED:,{NUMBER:1}|DELIMITED:,{DELIMITED:,{FUNCTION:sin "
           "POWER{DELIMITED:,{NUMBER:2}} DELIMITED:,{SPACE LETTERS:x}}}}}";
    // The expected tree is the same as for "1/sqrt(x)": the end of the text closes the bracket.
    QTest::newRow("function denominator with its bracket left open")
        << 0 << "1/sqrt(x"
        << "DELIMITED:,{FRACTION:/{DELIMITED:,{NUMBER:1}|"
           "DELIMITED:,{DELIMITED:,{SQRT:sqrt{DELIMITED:,{LETTERS:x}}}}}}";
    // A number, a space and a fraction of two numbers read as one mixed number: the space turns
    // into EMPTY and the fraction into SMALLFRACTION. With a letter in the fraction, as in the
    // next row, both keep their usual kinds.
    QTest::newRow("mixed number shrinks the fraction")
        << 0 << "2 1/2"
        << "NUMBER:2 EMPTY DELIMITED:,{SMALLFRACTION:/{DELIMITED:,{NUMBER:1}|DELIMITED:,{NUMBER:2}}}";
    QTest::newRow("mixed number needs a numeric fraction")
        << 0 << "2 x/2"
        << "NUMBER:2 SPACE DELIMITED:,{FRACTION:/{DELIMITED:,{LETTERS:x}|DELIMITED:,{NUMBER:2}}}";

    // Roots
    QTest::newRow("n-th root") << 0 << "(3)root(x+1)"
                               << "DELIMITED:,{ROOT:root{DELIMITED:,{LETTERS:x PLUS:+ NUMBER:1}|"
                                  "DELIMITED:,{NUMBER:3}}}";
    // The radicand is in the first list and the index in the second. A missing index is held as a
    // SPACE.
    QTest::newRow("root without index")
        << 0 << "root(x)" << "DELIMITED:,{ROOT:root{DELIMITED:,{LETTERS:x}|DELIMITED:,{SPACE}}}";
    QTest::newRow("square root") << 0 << "sr(x+1)"
                                 << "DELIMITED:,{SQRT:sr{DELIMITED:,{LETTERS:x PLUS:+ NUMBER:1}}}";
    // Without brackets the space is used up and the x after it becomes the radicand.
    QTest::newRow("square root after a space")
        << 0 << "sqrt x" << "DELIMITED:,{SQRT:sqrt{DELIMITED:,{LETTERS:x}}}";

    // Brackets and bars
    QTest::newRow("empty brackets") << 0 << "()" << "DELIMITED:(,){SPACE}";
    // Nothing follows the comma in "(,", so the group has an opener but no closer, and it takes in
    // the rest of the text.
    QTest::newRow("opener without partner") << 0 << "(x" << "DELIMITED:(,{LETTERS:x}";
    QTest::newRow("closer without partner") << 0 << "x)" << "LETTERS:x CLOSE:)";
    QTest::newRow("absolute value") << 0 << "|x|" << "DELIMITED:|,|{LETTERS:x}";
    // Opening and closing bars are the same character, so the parser has to work out from their
    // order that the outer two and the inner two belong together.
    QTest::newRow("nested bars") << 0 << "||x||" << "DELIMITED:|,|{DELIMITED:|,|{LETTERS:x}}";
    // The two-character keys must be tried before the single bar and the square bracket, or this
    // would give bars around a bracket.
    QTest::newRow("bar-bracket keys") << 0 << "|[x]|" << "DELIMITED:|[,]|{LETTERS:x}";
    QTest::newRow("group bar") << 0 << "(a,b)_"
                               << "DELIMITED{MATRIX{DELIMITED:,{LETTERS:a}|DELIMITED:,{LETTERS:b}}}";

    // Modifiers, arrows, vectors, infix keywords
    QTest::newRow("modifier on a letter") << 0 << "x:" << "MODIFIER::{LETTERS:x}";
    // A modifier covers one character, so the number 12 is split and only the 2 goes under it.
    QTest::newRow("modifier takes the last digit") << 0 << "12:" << "NUMBER:1 MODIFIER::{NUMBER:2}";
    // The first modifier has already taken the x, so the second finds no operand and gets a SPACE.
    QTest::newRow("two modifiers") << 0 << "x:^^" << "MODIFIER::{LETTERS:x} MODIFIER:^^{SPACE}";
    QTest::newRow("arrow over a bracket")
        << 0 << "-->(x+y)" << "ARROWRIGHT:-->{DELIMITED:,{LETTERS:x PLUS:+ LETTERS:y}}";
    QTest::newRow("capital pair") << 0 << "AB" << "VECTOR:AB";
    // The letters under an arrow stay two LETTERS tokens. Outside of one the same pair would
    // become a VECTOR, as the row above shows.
    QTest::newRow("capital pair under an arrow")
        << 0 << "-->(AB)+<->(CD)"
        << "ARROWRIGHT:-->{DELIMITED:,{LETTERS:A LETTERS:B}} PLUS:+ ARROWBOTH:<->{DELIMITED:,{LETTERS:C LETTERS:D}}";
    // Only a run of exactly two capitals makes a vector; a lower-case letter after the pair, as in
    // the next row, does not prevent it.
    QTest::newRow("three capitals") << 0 << "ABC" << "LETTERS:A LETTERS:B LETTERS:C";
    QTest::newRow("capital pair then lower case") << 0 << "ABc" << "VECTOR:AB LETTERS:c";
    // The lists are in reverse of the typed order: the number after the C comes first, the one
    // before it second.
    QTest::newRow("combination") << 0 << "5C3"
                                 << "DELIMITED:,{COMBINATION:C{DELIMITED:,{NUMBER:3}|DELIMITED:,{NUMBER:5}}}";
    QTest::newRow("C between capitals") << 0 << "ACB" << "LETTERS:A LETTERS:C LETTERS:B";

    // Columns and matrices
    QTest::newRow("column") << 0 << "(1,2)"
                            << "DELIMITED:(,){MATRIX{DELIMITED:,{NUMBER:1}|DELIMITED:,{NUMBER:2}}}";
    // Columns in a block have equal height. The second column has only two entries, so the last
    // DELIMITED, with no text and no children, fills its third row.
    QTest::newRow("matrix block of height 3")
        << 0 << "1,2,3 4,5"
        << "MATRIXBLOCK{DELIMITED:,{NUMBER:1} DELIMITED:,{NUMBER:2} DELIMITED:,{NUMBER:3} SPACE "
           "DELIMITED:,{NUMBER:4} DELIMITED:,{NUMBER:5} DELIMITED}";
    QTest::newRow("separator without columns") << 5 << "1,2" << "NUMBER:1 SEPARATOR:, NUMBER:2";
}

void TestEquationParse::trees()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, tree);
    QCOMPARE(parse(text, mode), tree);
}

void TestEquationParse::bigOperatorLimitsAndBody()
{
    // Limits 0 and 1, the body ends at the space before dx.
    for (int mode : {0, 5}) {
        UvoEEngine engine;
        engine.setEquationText(QStringLiteral("int(0,1) x^2 dx"), UvoEOptions(mode));
        const UvoEToken *op = engine.root.at(0);
        // The check for null comes first because the lines below read through the pointer; QVERIFY
        // leaves the function when it fails.
        QVERIFY(op);
        QCOMPARE(op->kind, int(TK_BIGOP));
        // The limits are compared by their visible text, which leaves out any invisible groups
        // around them, so one expectation serves both modes.
        QCOMPARE(visibleText(op->childList), QStringLiteral("0"));
        QCOMPARE(visibleText(op->secondList), QStringLiteral("1"));
        QCOMPARE(dumpList(op->thirdList), QStringLiteral("LETTERS:x POWER{DELIMITED:,{NUMBER:2}}"));
        // The body sits in the third list, which visibleText skips, as it does the spaces. What
        // remains is the name, the limits 0 and 1, and dx.
        QCOMPARE(visibleText(engine.root), QStringLiteral("int01dx"));
    }
    QCOMPARE(parse(QStringLiteral("int x^2 dx"), 5),
             QStringLiteral("BIGOP:int{||LETTERS:x POWER{DELIMITED:,{NUMBER:2}}} SPACE SPACE "
                            "LETTERS:d LETTERS:x"));
    // One-sided limit: the trailing sign is raised.
    QCOMPARE(parse(QStringLiteral("lim(x->0+)"), 0),
             QString("BIGOP:lim{LETTERS:x RELATION:%1 NUMBER:0 POWER{PLUS:+}}").arg(QChar(8594)));
}

void TestEquationParse::letterVectors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");
    QTest::newRow("unit vectors") << "r=2i+3j"
                                  << "BOLDVECTOR:r EQUALS:= NUMBER:2 BOLDVECTOR:i PLUS:+ NUMBER:3 BOLDVECTOR:j";
    QTest::newRow("x blocks") << "y=2x+1" << "LETTERS:y EQUALS:= NUMBER:2 LETTERS:x PLUS:+ NUMBER:1";
    // The a after the equals sign keeps the whole equation from being read as vectors, so r and i
    // stay plain letters too.
    QTest::newRow("other letter after equals") << "r=2i+a"
                                               << "LETTERS:r EQUALS:= NUMBER:2 LETTERS:i PLUS:+ LETTERS:a";
}

void TestEquationParse::letterVectors()
{
    QFETCH(QString, text);
    QFETCH(QString, tree);
    QCOMPARE(parse(text, 0), tree);

    // By the per-letter switches.
    UvoEOptions options(0);
    // The flag is set for u but not for v, so only u may turn bold. This part does not use the row
    // and is repeated for each one.
    options.LowerCase = 2;
    options.setLetterFlag(QLatin1Char('u'), true);
    UvoEEngine engine;
    engine.setEquationText(QStringLiteral("u+v"), options);
    QCOMPARE(dumpList(engine.root), QStringLiteral("BOLDVECTOR:u PLUS:+ LETTERS:v"));
}

void TestEquationParse::plainTextMode()
{
    // Only numbers, spaces, Greek letters and fractions are recognised.
    QCOMPARE(parse(QStringLiteral("x^2"), 4), QStringLiteral("RAW:x^ NUMBER:2"));
    // The function name stays raw text while pi on the same line is still replaced.
    QCOMPARE(parse(QStringLiteral("sin pi"), 4), QString("RAW:sin SPACE GREEK:%1").arg(QChar(960)));
    QCOMPARE(parse(QStringLiteral("1/2"), 4),
             QStringLiteral("DELIMITED:,{FRACTION:/{DELIMITED:,{NUMBER:1}|DELIMITED:,{NUMBER:2}}}"));

    // An engine that parsed with full options first does not keep their
    // keywords for a plain parse.
    UvoEEngine engine;
    // The order is the point of this check: the full parse has to come first, so that its keywords
    // are there to be wrongly reused.
    engine.setEquationText(QStringLiteral("sin x"), UvoEOptions(0));
    engine.setEquationText(QStringLiteral("sin x"), UvoEOptions(4));
    QCOMPARE(dumpList(engine.root), QStringLiteral("RAW:sin SPACE RAW:x"));
}

void TestEquationParse::reparseOnlyWhenParseChanges()
{
    UvoEEngine engine;
    QVERIFY(engine.root.isEmpty());
    QCOMPARE(engine.cachedBox.width, 0);
    QCOMPARE(engine.cachedBox.height, 0);

    const UvoEOptions options(0);
    QVERIFY(engine.setEquationText(QStringLiteral("x^2"), options));
    // The address of the first token is kept to show that a skipped parse leaves the very same
    // tree in place, not an equal new one.
    const UvoEToken *first = engine.root.at(0);
    // Cleared by hand, so that a skipped call which marked the layout as dirty would be noticed.
    engine.layoutDirty = false;
    QVERIFY(!engine.setEquationText(QStringLiteral("x^2"), options));
    QCOMPARE(engine.root.at(0), first);
    QVERIFY(!engine.layoutDirty);

    // A keyword list that the record's equality does not look at still
    // changes the tree.
    UvoEOptions withFoo = options;
    withFoo.functionList += QStringLiteral(",foo");
    // Confirms the premise: if the equality did look at this list, the test would not show that
    // the engine compares more than the records.
    QVERIFY(withFoo == options);
    QVERIFY(engine.setEquationText(QStringLiteral("foo"), options));
    QCOMPARE(engine.root.kindAt(0), int(TK_LETTERS));
    QVERIFY(engine.setEquationText(QStringLiteral("foo"), withFoo));
    QCOMPARE(dumpList(engine.root), QStringLiteral("DELIMITED:,{FUNCTION:foo DELIMITED:,{SPACE}}"));

    // So does a recognition switch, and a font (the layout depends on it).
    UvoEOptions noVectors = withFoo;
    // Starting from withFoo keeps the recognition switch as the only difference between the two
    // parses.
    noVectors.UseAutomaticVectors = false;
    QVERIFY(engine.setEquationText(QStringLiteral("AB"), withFoo));
    QCOMPARE(engine.root.kindAt(0), int(TK_VECTOR));
    QVERIFY(engine.setEquationText(QStringLiteral("AB"), noVectors));
    QCOMPARE(engine.root.kindAt(0), int(TK_LETTERS));
    UvoEOptions bigger = noVectors;
    bigger.Font.setPointSize(30);
    QVERIFY(engine.setEquationText(QStringLiteral("AB"), bigger));
    QVERIFY(!engine.setEquationText(QStringLiteral("AB"), bigger));
}

void TestEquationParse::keywordTablesFollowTheOptions()
{
    // Mode 5 does not ask for a reload at every parse, yet tables filled from
    // other lists must not survive a change of the lists.
    UvoEOptions options(5);
    // Checks the premise that no reload is asked for; otherwise the tables would be refilled
    // anyway and the test would prove nothing.
    QVERIFY(!options.reloadKeywordTables);
    UvoEEngine engine;
    engine.setEquationText(QStringLiteral("bar"), options);
    QCOMPARE(engine.root.kindAt(0), int(TK_LETTERS));
    options.functionList += QStringLiteral(",bar");
    engine.setEquationText(QStringLiteral("bar"), options);
    // A recognised function is wrapped in a DELIMITED token, so its kind is found one level below
    // the root.
    QCOMPARE(engine.root.at(0)->childList.kindAt(0), int(TK_FUNCTION));
}

void TestEquationParse::markersAreRemovedFromTypedText()
{
    // The engine's private marks cannot be forged by typed text.
    UvoEEngine engine;
    const QString typed = QStringLiteral("s") + QChar(0x07AC) + QStringLiteral("in") + QChar(0x07AD);
    engine.setEquationText(typed, UvoEOptions(0));
    QCOMPARE(engine.source, QStringLiteral("sin"));
    QCOMPARE(dumpList(engine.root), QStringLiteral("DELIMITED:,{FUNCTION:sin DELIMITED:,{SPACE}}"));
    // The engine compares with the text after the marks were removed, so typing a plain "sin"
    // counts as no change.
    QVERIFY(!engine.setEquationText(QStringLiteral("sin"), UvoEOptions(0)));
}

void TestEquationParse::macroExpandsOnce()
{
    UvoEOptions options(0);
    // The replacement contains the macro's own name, so expanding the result again would never
    // end: zz+1, zz+1+1 and so on. One pass gives z, z, + and 1.
    options.MacroList = QStringLiteral("zz%zz+1%");
    UvoEEngine engine;
    engine.setEquationText(QStringLiteral("zz"), options);
    QCOMPARE(dumpList(engine.root), QStringLiteral("LETTERS:z LETTERS:z PLUS:+ NUMBER:1"));
}

void TestEquationParse::styledParse()
{
    const UvoEOptions options(0);
    const QList<UvoERunStyle> two = {{QFont(), Qt::red}, {QFont(), Qt::blue}};
    UvoEEngine engine;
    // The pieces join up to the full text, and the position of a piece in the list picks its
    // style: "x+" has style 0 and the second x style 1.
    QVERIFY(engine.setStyledEquationText(QStringLiteral("x+x"), {"x+", "x"}, two, &options));
    QCOMPARE(engine.root.count(), 3);
    QCOMPARE(engine.root.at(0)->runStyleIndex, 0);
    QCOMPARE(engine.root.at(1)->runStyleIndex, 0);
    QCOMPARE(engine.root.at(2)->runStyleIndex, 1);

    // The same text with new styles: nothing changes.
    const QList<UvoERunStyle> three = two + QList<UvoERunStyle>{{QFont(), Qt::green}};
    QVERIFY(!engine.setStyledEquationText(QStringLiteral("x+x"), {"x", "+", "x"}, three, &options));
    // The count stays at two, which shows that the three new styles were not stored either.
    QCOMPARE(engine.runStyles.size(), 2);
    QVERIFY(engine.setStyledEquationText(QStringLiteral("x+y"), {"x+", "y"}, two, &options));

    // A keyword inside quotes is literal text and keeps its run, while the
    // same keyword outside quotes is found where its replacement stands.
    QVERIFY(engine.setStyledEquationText(QStringLiteral("\"pi\"+pi"), {"\"pi\"+", "pi"}, two,
                                         &options));
    QCOMPARE(dumpList(engine.root), QString("TEXT:\"pi\" PLUS:+ GREEK:%1").arg(QChar(960)));
    // The quoted text and the plus come from the first piece, the second pi from the other. The
    // index must still fit after "pi" has shrunk to one character.
    QCOMPARE(engine.root.at(0)->runStyleIndex, 0);
    QCOMPARE(engine.root.at(1)->runStyleIndex, 0);
    QCOMPARE(engine.root.at(2)->runStyleIndex, 1);
}

void TestEquationParse::keywordLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("pairs");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");

    // With pairs set, items are read in turn as key and value, and a value that is a decimal
    // character code becomes that character: 65 is A.
    QTest::newRow("code becomes character") << "a,65" << true << QStringList{"a"} << QStringList{"A"};
    QTest::newRow("digit and letter stay text") << "a,6x" << true << QStringList{"a"} << QStringList{"6x"};
    QTest::newRow("zero stays text") << "a,0" << true << QStringList{"a"} << QStringList{"0"};
    // A QChar holds 16 bits, so 65535 is the largest code; 70000 does not fit and is kept as
    // typed.
    QTest::newRow("too large stays text") << "a,70000" << true << QStringList{"a"} << QStringList{"70000"};
    QTest::newRow("huge stays text") << "a,99999999999999999999" << true << QStringList{"a"}
                                     << QStringList{"99999999999999999999"};
    // The b has no value to go with it, so the incomplete pair is left out and one entry remains.
    QTest::newRow("odd item dropped") << "a,960,b" << true << QStringList{"a"}
                                      << QStringList{QString(QChar(960))};
    // The empty item after the last comma still makes an entry. This row gives the check at the
    // end of keywordLists an empty key to test with.
    QTest::newRow("trailing separator") << "a,b," << false << QStringList{"a", "b", ""}
                                        << QStringList{"", "", ""};
}

void TestEquationParse::keywordLists()
{
    QFETCH(QString, list);
    QFETCH(bool, pairs);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    UvoEKeywordTable table;
    table.setList(list, TK_SYMBOL, pairs, QLatin1Char(','));
    // Checked before the loop, since a failure leaves the function and no entry past the end is
    // read.
    QCOMPARE(table.count(), int(keys.size()));
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(table.entry(i).key, keys.at(i));
        QCOMPARE(table.entry(i).value, values.at(i));
        QCOMPARE(table.entry(i).kind, int(TK_SYMBOL));
    }
    // An empty key never matches.
    QCOMPARE(table.matchLength(u"zzz"), -1);
}

void TestEquationParse::keywordTableKeepsItsSize()
{
    UvoEKeywordTable table;
    QStringList keys;
    for (int i = 0; i < 205; ++i)
        keys << QStringLiteral("k%1x").arg(i, 3, 10, QLatin1Char('0'));
    // The keys run from k000x to k204x, all of the same length, so none is a prefix of another and
    // each match can mean only one key.
    table.setList(keys.join(QLatin1Char(',')), TK_SYMBOL, false, QLatin1Char(','));
    QCOMPARE(table.count(), UvoEKeywordTable::Capacity - 1);
    // The result is the index of the last matching character, 4 for a key of five, and -1 means no
    // match. This is the last key that fits, the 199th since counting starts at 0.
    QCOMPARE(table.matchLength(u"k198x"), 4);
    for (int i = 199; i < 205; ++i)
        QCOMPARE(table.matchLength(keys.at(i)), -1);
    // A full table takes no more keys from a later list, and its count does not change.
    table.addList(QStringLiteral("more,keys"), TK_SYMBOL, false, QLatin1Char(','));
    QCOMPARE(table.count(), UvoEKeywordTable::Capacity - 1);
}

void TestEquationParse::keywordTableSortAndReplace()
{
    UvoEKeywordTable table;
    table.setList(QStringLiteral("sin,s,sinh"), TK_FUNCTION, false, QLatin1Char(','));
    table.addList(QStringLiteral("sin,960"), TK_GREEK, true, QLatin1Char(','));
    table.sort();
    // Sorting puts longer keys first, so "sinh" is tried before "sin" and "s".
    QCOMPARE(table.entry(0).key, QStringLiteral("sinh"));
    // Of two equal keys the one added later wins.
    UvoEKeywordEntry entry;
    QString text = QStringLiteral("sinx");
    QVERIFY(table.match(entry, text));
    // A match cuts the text down to the key that was found. Without a match the text stays as it
    // was and the entry's kind is set to 0, as checked below.
    QCOMPARE(text, QStringLiteral("sin"));
    QCOMPARE(entry.kind, int(TK_GREEK));
    text = QStringLiteral("xyz");
    QVERIFY(!table.match(entry, text));
    QCOMPARE(text, QStringLiteral("xyz"));
    QCOMPARE(entry.kind, 0);

    // Keys without a value are marked so that shorter keys cannot match
    // inside them; a value holding its own key is put in once.
    UvoEKeywordTable replace;
    replace.setList(QStringLiteral("ab,a+ab"), TK_RAW, true, QLatin1Char(','));
    replace.addList(QStringLiteral("cd"), TK_SYMBOL, false, QLatin1Char(','));
    QString s = QStringLiteral("ab cd");
    replace.replaceAll(s);
    // "ab" turns into "a+ab" and the ab inside it is not replaced again. "cd" has no value, so a
    // mark is put before each of its characters.
    QCOMPARE(s, QStringLiteral("a+ab ") + QChar(0x07AC) + 'c' + QChar(0x07AC) + 'd');
}

void TestEquationParse::tokenListAccessors()
{
    UvoETokenFactory factory;
    UvoETokenList list;
    fill(list, factory,
         {{TK_OPEN, "("}, {TK_LETTERS, "x"}, {TK_OPEN, "("}, {TK_NUMBER, "1"}, {TK_CLOSE, ")"},
          {TK_RAW, ""}, {TK_RAW, ""}});
    // The only closer, at index 4, belongs to the opener at index 2, so the opener at index 0 has
    // none.
    QCOMPARE(list.matchingClose(0), -1);
    QCOMPARE(list.matchingClose(2), 4);
    // A token that is not an opener is its own partner here, while matchingOpen gives -1 for a
    // token that is not a closer.
    QCOMPARE(list.matchingClose(1), 1);
    QCOMPARE(list.matchingClose(99), -1);
    QCOMPARE(list.matchingOpen(4), 2);
    QCOMPARE(list.matchingOpen(1), -1);
    QCOMPARE(list.matchingOpen(-1), -1);
    QCOMPARE(list.innermostPair(0), qMakePair(2, 4));
    // Both directions step over a nested pair; a closer nothing opens has no partner.
    UvoETokenList nested;
    fill(nested, factory,
         {{TK_CLOSE, ")"}, {TK_OPEN, "("}, {TK_OPEN, "("}, {TK_CLOSE, ")"}, {TK_CLOSE, ")"}});
    QCOMPARE(nested.matchingClose(1), 4);
    QCOMPARE(nested.matchingOpen(4), 1);
    QCOMPARE(nested.matchingOpen(0), -1);
    QCOMPARE(list.at(-1), nullptr);
    // The list has seven tokens, so index 7 is just past the end. The accessors answer with null,
    // 0 or an empty string, which lets callers look ahead without a range check.
    QCOMPARE(list.kindAt(7), 0);
    QCOMPARE(list.textAt(7), QString());
    list.removeEmptyRaw();
    QCOMPARE(list.count(), 5);

    QVERIFY(!list.isAllNumeric());
    UvoETokenList numbers;
    // An empty list counts as numeric, so callers that need a real number must check for tokens as
    // well.
    QVERIFY(numbers.isAllNumeric());
    fill(numbers, factory, {{TK_NUMBER, "1"}, {TK_DELIMITED, ","}});
    numbers.at(1)->childList.tokens.append(factory.create(TK_NUMBER));
    QVERIFY(numbers.isAllNumeric());
    // A group is only as numeric as its children: one letter inside makes the whole list fail.
    numbers.at(1)->childList.tokens.append(factory.create(TK_LETTERS));
    QVERIFY(!numbers.isAllNumeric());

    QCOMPARE(matchingParenthesis(QStringLiteral("(a(b))c"), 0), 5);
    // The character at index 6 is the c, not an opening bracket, so its own index comes back. An
    // opener without partner and an index past the end both give -1.
    QCOMPARE(matchingParenthesis(QStringLiteral("(a(b))c"), 6), 6);
    QCOMPARE(matchingParenthesis(QStringLiteral("((a)"), 0), -1);
    QCOMPARE(matchingParenthesis(QStringLiteral("(a)"), 3), -1);
}

void TestEquationParse::splitTokenLeavesEmptyPieces()
{
    UvoETokenFactory factory;
    UvoETokenList list;
    fill(list, factory, {{TK_RAW, "sin"}});
    // The two positions are the first and last character of the new token, both included, so 0 to
    // 2 covers all of "sin". Empty RAW tokens remain on both sides until removeEmptyRaw is called.
    list.splitToken(0, 0, 2, TK_FUNCTION, &factory);
    QCOMPARE(dumpList(list), QStringLiteral("RAW FUNCTION:sin RAW"));
    list.removeEmptyRaw();
    QCOMPARE(dumpList(list), QStringLiteral("FUNCTION:sin"));

    UvoETokenList other;
    fill(other, factory, {{TK_RAW, "apix"}});
    // Characters 1 to 2 are "pi". The new token shows the given character and keeps the typed word
    // in its second text.
    other.splitToken(0, 1, 2, TK_GREEK, &factory, QString(QChar(960)), QStringLiteral("pi"));
    QCOMPARE(dumpList(other), QString("RAW:a GREEK:%1 RAW:x").arg(QChar(960)));
    QCOMPARE(other.at(1)->secondText, QStringLiteral("pi"));
    // An index outside the list and a missing factory both leave the list as it is.
    other.splitToken(5, 0, 0, TK_LETTERS, &factory);
    other.splitToken(0, 0, 0, TK_LETTERS, nullptr);
    QCOMPARE(other.count(), 3);
}

void TestEquationParse::matrixColumns()
{
    // A column of n entries is a chain of nested TK_MATRIX tokens.
    UvoETokenFactory factory;
    // Each matrix token holds one entry in its first list and the rest of the column in its
    // second. For three entries, the top holds 0 and a second matrix, which holds 1 and 2. At
    // least two entries are needed, as one would leave an empty token.
    auto column = [&factory](int entries) {
        UvoEToken *top = factory.create(TK_MATRIX);
        UvoEToken *t = top;
        for (int i = 0; i < entries - 1; ++i) {
            t->childList.tokens.append(factory.create(TK_NUMBER));
            t->childList.tokens.last()->text = QString::number(i);
            // The last matrix of the chain has no further one below it, so its second list takes
            // the final entry directly.
            if (i == entries - 2) {
                t->secondList.tokens.append(factory.create(TK_NUMBER));
                t->secondList.tokens.last()->text = QString::number(i + 1);
            } else {
                UvoEToken *next = factory.create(TK_MATRIX);
                t->secondList.tokens.append(next);
                t = next;
            }
        }
        return top;
    };
    const UvoEToken *three = column(3);
    QCOMPARE(three->matrixRows(), 3);
    QCOMPARE(column(2)->matrixRows(), 2);
    QCOMPARE(three->matrixEntry(0)->text, QStringLiteral("0"));
    QCOMPARE(three->matrixEntry(2)->text, QStringLiteral("2"));
    QCOMPARE(three->matrixEntry(-1), nullptr);
    // The first entry is a number and not a matrix, so it has 0 rows.
    QCOMPARE(three->childList.at(0)->matrixRows(), 0);

    // A run of more columns than a block can hold is split into blocks.
    QStringList columns;
    for (int i = 0; i < 25; ++i)
        columns << QStringLiteral("1,2");
    UvoEEngine engine;
    engine.setEquationText(columns.join(QLatin1Char(' ')), UvoEOptions(0));
    // Checked first, because a single block would not show that the run was split. The loop then
    // bounds the size of each block.
    QVERIFY(engine.root.count() > 1);
    for (const UvoEToken *t : engine.root.tokens) {
        if (t->kind == TK_MATRIXBLOCK)
            QVERIFY(t->childList.count() <= 2 * UvoEToken::MatrixCapacity);
    }
}

void TestEquationParse::engineCopyOwnsItsTree()
{
    // Created on the heap so that it can be deleted while the copy is still in use.
    auto *original = new UvoEEngine;
    original->setEquationText(QStringLiteral("1/x^2 + sr(y)"), UvoEOptions(0));
    const QString tree = dumpList(original->root);
    UvoEEngine copy(*original);
    QCOMPARE(dumpList(copy.root), tree);
    QVERIFY(copy.root.at(0) != original->root.at(0));
    // The original is parsed anew and then deleted. Tokens shared with the copy would be changed
    // or freed by now, and the dump below would read them.
    original->setEquationText(QStringLiteral("z"), UvoEOptions(0));
    delete original;
    QCOMPARE(dumpList(copy.root), tree);
    // Same text and options as the copied parse: nothing to do.
    QVERIFY(!copy.setEquationText(QStringLiteral("1/x^2 + sr(y)"), UvoEOptions(0)));
}

void TestEquationParse::malformedInputGivesATree_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    const QStringList texts = {
        "(((", ")))", "/", "^", "^^^", "|||", "||", "int(", "int(0,", "lim(x->", "lim(+)", "root",
        "root(", "(", "1/", "/(", "&&", ",,,", "&,/", "E", "2E", "2E-", "\"", "\\", "\\\\(",
        "sin", "sin^", "sin^(", "log2", "a)/b)/c", "((a)/(b)", "x/(y", "-->", "-->(", "_", "::",
        "1C", "C2", "P(", "div", "arc", "1 1/", "sum(", "box", "so", ")(", "]|[|", "|[", "(,)",
        "1,(2,3", "1/2/3/4/5", "x^2^3^4", "a&b&c/d", "2 3/4 5/6", "0.0.0...", "-", "--2", "- -2"};
    // The running number keeps the row names distinct, since the typed texts alone are hard to
    // tell apart in the output.
    int row = 0;
    for (const QString &t : texts)
        for (int mode : {0, 1, 5})
            QTest::addRow("%d: %s (mode %d)", row++, qPrintable(t), mode) << t << mode;
    QTest::addRow("deep nesting") << QString(3000, QLatin1Char('(')) + QStringLiteral("x")
                                         + QString(3000, QLatin1Char(')'))
                                  << 0;
    // The pattern has 17 characters, so the text is 5100 long. It tests length without deep
    // nesting, the opposite of the row above.
    QTest::addRow("long flat text") << QStringLiteral("x^2/3+sin(y)-|z|,").repeated(300) << 0;
}

void TestEquationParse::malformedInputGivesATree()
{
    QFETCH(QString, text);
    QFETCH(int, mode);
    UvoEEngine engine;
    // The engine is new and the text is not empty, so a parse must take place and the call must
    // return true.
    QVERIFY(engine.setEquationText(text, UvoEOptions(mode)));
    QVERIFY(!engine.root.isEmpty());
    // Every token of the tree is reachable and no list holds a null.
    std::function<int(const UvoETokenList &)> walk = [&walk](const UvoETokenList &list) {
        // The function has a name and is captured by reference so that it can call itself for the
        // three lists of each token.
        int n = 0;
        for (const UvoEToken *t : list.tokens) {
            // One null makes the sum negative for any tree of less than a million tokens, so the
            // single check for a positive count at the end covers it.
            if (!t)
                return -1000000;
            n += 1 + walk(t->childList) + walk(t->secondList) + walk(t->thirdList);
        }
        return n;
    };
    QVERIFY(walk(engine.root) > 0);
}

// The class is declared in a source file, so the moc output has to be included below it for the
// test's meta-object code to be built.
UVO_TEST_MAIN(TestEquationParse)
#include "tst_equationparse.moc"
