/*
 * Tests how formula text becomes an array of instructions, how that array is edited, and how it is
 * written back as text. The tokenizer replaces the contents of its output array, inserts products
 * that are merely implied, and decides whether a minus is a sign or a subtraction. Its reading of
 * commas and points depends on the default locale, which some tests change. Text it cannot read
 * leaves an End marker that makes the postfix compiler refuse the array. The last tests send
 * instructions through text and back, requiring the same tokens again.
 */
#include "common/locales.h"
#include "common/uvotest.h"
#include "execnotation.h"
#include "function/postfixcompiler.h"
#include "function/tokenizer.h"
#include "function/uvoexec.h"

#include <QLocale>

#include <vector>

class TstTokenizer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and data row, even when a check has failed and
    // returned early, so a locale set by one test cannot change how the next one reads numbers.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void tokens_data();
    void tokens();
    void everyFunctionNameReachesItsOpcode();
    void decimalCommaLocale();
    void useFlags();
    void unknownTextRefusedByCompiler_data();
    void unknownTextRefusedByCompiler();
    void arrayEditing();
    void assignmentAndSectionFields();
    void instructionTexts();
    void instructionTextsReadBackInEveryLocale_data();
    void instructionTextsReadBackInEveryLocale();
};

void TstTokenizer::tokens_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    QTest::newRow("number letter product") << "2X" << "[2],16,1";
    QTest::newRow("letter letter product") << "XY" << "1,16,2";
    QTest::newRow("bracket bracket product") << "(X)(X)" << "29,1,30,16,29,1,30";
    // A product is inserted between two brackets, as in the row above, but not between a closing
    // bracket and a letter.
    QTest::newRow("bracket letter, no product") << "(X)X" << "29,1,30,1";
    // A minus with no operand before it becomes a factor of -1 when a letter follows. Before a
    // digit it is folded into the number, as in X^-2 below.
    QTest::newRow("leading minus") << "-X" << "[-1],16,1";
    QTest::newRow("difference") << "3-X" << "[3],19,1";
    QTest::newRow("negative exponent") << "X^-2" << "1,20,[-2]";
    QTest::newRow("negative in brackets") << "(-2)" << "29,[-2],30";
    // The first minus follows an operand and subtracts; the second follows an operator and becomes
    // the sign of the 3.
    QTest::newRow("minus negative number") << "2--3" << "[2],19,[-3]";
    QTest::newRow("double negation") << "--3" << "[3]";
    QTest::newRow("minus negative letter") << "x--x" << "1,19,[-1],16,1";
    QTest::newRow("times negative function") << "x*-sin(x)" << "1,16,[-1],16,21,29,1,30";
    // The added brackets keep the factor -1 inside the exponent. Without them the tighter power
    // would take -1 alone, and for x = 2 the result would be 2/e, about 0.74, instead of e^-2,
    // about 0.14.
    QTest::newRow("negated letter exponent") << "e^-x" << "45,20,29,[-1],16,1,30";
    // The added bracket closes behind the factorial, which belongs to the negated operand.
    QTest::newRow("negated function exponent") << "2^-sin(x)!"
                                               << "[2],20,29,[-1],16,21,29,1,30,61,30";
    QTest::newRow("negated angle exponent") << "2^-q" << "[2],20,29,[-1],16,6,30";
    // A following power belongs to the negated exponent as well: for x = 3 this is 2^-9.
    QTest::newRow("negated power tower") << "2^-x^2" << "[2],20,29,[-1],16,1,20,[2],30";
    // The added bracket ends with the negated one, so the product with y stays outside the
    // exponent.
    QTest::newRow("negated bracket exponent") << "2^-(x+1)*y"
                                              << "[2],20,29,[-1],16,29,1,18,[1],30,30,16,2";
    QTest::newRow("sine") << "SIN(X)" << "21,29,1,30";
    QTest::newRow("arcsine") << "ARCSIN(X)" << "24,29,1,30";
    QTest::newRow("lower case input") << "sqrt(x)" << "35,29,1,30";
    QTest::newRow("number before function") << "2sin(x)" << "[2],16,21,29,1,30";
    QTest::newRow("polynomial") << "2x^2+3x-1" << "[2],16,1,20,[2],18,[3],16,1,19,[1]";
    QTest::newRow("decimal") << "0.25x" << "[0.25],16,1";
    QTest::newRow("pi character") << QString::fromUtf8("2π") << "[2],16,44";
    QTest::newRow("constants") << "a+m" << "7,18,11";
    QTest::newRow("factorial then plus") << "x!+1" << "1,61,18,[1]";
    // A factorial ends an operand, so the minus after it is a subtraction (19) and not a factor of
    // -1.
    QTest::newRow("factorial then minus") << "x!-1" << "1,61,19,[1]";
    QTest::newRow("greater or equal typed") << "X>=2" << "1,50,[2]";
    QTest::newRow("less or equal typed") << "y<=x" << "2,52,1";
    QTest::newRow("greater or equal sign") << QString::fromUtf8("y≥x") << "2,50,1";
    QTest::newRow("plus-minus") << QString::fromUtf8("x±1") << "1,59,[1]";
    // In the C locale the comma separates list entries. decimalCommaLocale reads the same text as
    // a single number.
    QTest::newRow("list separator") << "1,5" << "[1],58,[5]";
    QTest::newRow("spaces ignored") << "2 + 3" << "[2],18,[3]";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("NUL ends the text") << QStringLiteral("x+1") + QChar(0) + QStringLiteral("+2")
                                       << "1,18,[1]";
    QTest::newRow("theta") << QString::fromUtf8("θ") << "6";
}

void TstTokenizer::tokens()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    // The array starts with a leftover x, so each row, above all the empty one, also checks that
    // old contents are discarded.
    UvoExecArray out{UvoExec(UvoOp::X)};
    UvoTokenizer::tokenize(expression, out);
    QCOMPARE(execNotation(out), expected);
}

void TstTokenizer::everyFunctionNameReachesItsOpcode()
{
    // Longer names come first in the table, so COSEC is not read as COS or
    // SEC, SINH not as SIN, ARCSIN not as SIN, SIGN0 not as SIGN.
    for (const UvoFunctionName &row : functionNameTable) {
        const QString text = QLatin1String(row.name) + QStringLiteral("(X)");
        UvoExecArray out;
        UvoTokenizer::tokenize(text, out);
        QVERIFY2(!out.isEmpty(), row.name);
        // The emptiness check above returns from the test on failure, so reading the first element
        // here is within range.
        QCOMPARE(out.at(0).opcode, row.opcode);
        // Exactly four tokens, the function, a bracket, x and a bracket, show that the whole name
        // was consumed. A shorter match would leave letters behind as extra tokens.
        QVERIFY2(out.size() == 4, qPrintable(text + QStringLiteral(": ") + execNotation(out)));
    }
}

void TstTokenizer::decimalCommaLocale()
{
    // German uses a decimal comma, so "1,5" is one number and the semicolon takes over as list
    // separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    UvoExecArray out;
    UvoTokenizer::tokenize(QStringLiteral("1,5"), out);
    QCOMPARE(execNotation(out), QStringLiteral("[1.5]"));
    UvoTokenizer::tokenize(QStringLiteral("1,5;2"), out);
    QCOMPARE(execNotation(out), QStringLiteral("[1.5],58,[2]"));
}

void TstTokenizer::useFlags()
{
    UvoTokenUse use;
    UvoExecArray out;
    UvoTokenizer::tokenize(QStringLiteral("x^2+3"), out, &use);
    // Neither plain numbers nor x set a flag.
    QVERIFY(!use.usesConstants && !use.usesTrig && !use.usesSign && !use.usesA);

    UvoTokenizer::tokenize(QStringLiteral("a*sin(x)+sgn(b)"), out, &use);
    QVERIFY(use.usesConstants);
    QVERIFY(use.usesA);
    QVERIFY(use.usesB);
    QVERIFY(!use.usesC && !use.usesD && !use.usesM);
    QVERIFY(use.usesTrig);
    QVERIFY(use.usesSign);

    // Flags accumulate: a later text without them clears nothing.
    UvoTokenizer::tokenize(QStringLiteral("m"), out, &use);
    QVERIFY(use.usesM && use.usesA && use.usesTrig);
}

void TstTokenizer::unknownTextRefusedByCompiler_data()
{
    QTest::addColumn<QString>("expression");
    QTest::newRow("unknown word") << "foo(x)";
    QTest::newRow("unknown word after an operand") << "x+foo";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("lone point") << ".";
    QTest::newRow("glued relation") << "x=>2";
    QTest::newRow("dangling minus") << "x-";
    QTest::newRow("minus before operator") << "x-*2";
}

void TstTokenizer::unknownTextRefusedByCompiler()
{
    // An unknown token must not silently end the array (which would graph
    // whatever came before it): the compiler refuses the whole text.
    QFETCH(QString, expression);
    UvoExecArray code;
    UvoTokenizer::tokenize(expression, code);
    // The marker's position does not matter here, since "x+foo" has valid tokens in front of it.
    QVERIFY2(code.indexOf(UvoOp::End) >= 0, qPrintable(execNotation(code)));
    // A text rebuilt from the tokens is refused the same way.
    UvoExecArray again;
    // The text has to be taken before the compiler sees the array, because a refusal empties it.
    // It must still carry something unreadable, or the rebuilt array would compile.
    UvoTokenizer::tokenize(code.text(), again);
    QVERIFY(!UvoPostfixCompiler::infixToPostfix(again));

    QVERIFY(!UvoPostfixCompiler::infixToPostfix(code));
    QVERIFY(code.isEmpty());
}

void TstTokenizer::arrayEditing()
{
    const UvoExecArray a = execFromNotation(QStringLiteral("29,1,29,[2],30,30,18,[3]"));
    // Both ends of a slice are included, so 1 to 3 yields three tokens. A reversed range, or one
    // ending past the last index (here 7), yields an empty array and is not shortened to fit.
    QCOMPARE(execNotation(a.slice(1, 3)), QStringLiteral("1,29,[2]"));
    QVERIFY(a.slice(3, 1).isEmpty());
    QVERIFY(a.slice(5, 8).isEmpty());
    QCOMPARE(a.slice(1, 3).sampleBufferIndex, -1);

    QCOMPARE(a.indexOf(30, 0), 4);
    // The start index is itself searched. A start beyond the end finds nothing and is not an
    // error.
    QCOMPARE(a.indexOf(30, 5), 5);
    QCOMPARE(a.indexOf(30, 6), -1);
    QCOMPARE(a.indexOf(30, 99), -1);

    QCOMPARE(a.matchingClose(0), 5);
    QCOMPARE(a.matchingClose(2), 4);
    // Index 1 holds x, not an opening bracket, which gives -1. A bracket that is never closed
    // gives the array size instead, so a caller has to tell the two apart before using the result
    // as an index.
    QCOMPARE(a.matchingClose(1), -1);
    const UvoExecArray open = execFromNotation(QStringLiteral("29,1,29"));
    QCOMPARE(open.matchingClose(0), open.size());

    UvoExecArray b = a;
    // The range includes both ends: three tokens give way to one, and the tail moves up.
    b.replaceRange(2, 4, execFromNotation(QStringLiteral("[7]")));
    QCOMPARE(execNotation(b), QStringLiteral("29,1,[7],30,18,[3]"));
    // The array now has six tokens, so an end of 9 is out of range and the call changes nothing.
    b.replaceRange(4, 9, execFromNotation(QStringLiteral("[1]")));
    QCOMPARE(execNotation(b), QStringLiteral("29,1,[7],30,18,[3]"));

    UvoExecArray c = execFromNotation(QStringLiteral("54,1,54,54,18,54"));
    c.removeFillers();
    QCOMPARE(execNotation(c), QStringLiteral("1,18"));
    // The opcode comes first and the position second; y lands in front of the token that was at
    // index 1.
    c.insert(UvoOp::Y, 1);
    QCOMPARE(execNotation(c), QStringLiteral("1,2,18"));

    QCOMPARE(a.valueAt(3), 2.0);
    // An index outside the array reads as 0, which cannot be told from a stored 0.
    QCOMPARE(a.valueAt(-1), 0.0);
    QCOMPARE(a.valueAt(100), 0.0);
    QCOMPARE(execFromNotation(QStringLiteral("1,49,2,43,[1],52,57")).relationCount(), 3);

    UvoExecArray d = execFromNotation(QStringLiteral("1,59,[2],59,4"));
    // The result is the number of tokens replaced.
    QCOMPARE(d.replaceOpcode(4, 2), 1);
    // Each call fills the first plus-minus placeholder (59) still left, so the order of the calls
    // decides which sign goes where: -1 to the first, 1 to the second.
    d.resolveSign(-1);
    d.resolveSign(1);
    d.resolveSign(5); // no placeholder left: nothing happens
    QCOMPARE(execNotation(d), QStringLiteral("1,[-1],[2],[1],2"));
    QCOMPARE(d.lastOpcode(), int(UvoOp::Y));
    QCOMPARE(UvoExecArray().lastOpcode(), 0);
}

void TstTokenizer::assignmentAndSectionFields()
{
    UvoExecArray source = execFromNotation(QStringLiteral("1,[2],16"));
    source.sampleBufferIndex = 4;
    source.enabled = false;

    UvoExecArray target;
    target.sampleBufferIndex = 1;
    // Copies the instructions and nothing else: the target keeps its buffer index of 1 and stays
    // enabled although the source is disabled.
    target.assignInstructions(source);
    QCOMPARE(execNotation(target), QStringLiteral("1,[2],16"));
    QCOMPARE(target.sampleBufferIndex, 1);
    QVERIFY(target.enabled);

    // Containers shift arrays by assignment: each keeps its own fields.
    std::vector<UvoExecArray> sections(1, source);
    // With spare capacity the insertion below shifts elements inside the existing storage, which
    // uses assignment. Without it the vector would reallocate, and assignment might not be
    // exercised.
    sections.reserve(4);
    UvoExecArray first = execFromNotation(QStringLiteral("2"));
    sections.insert(sections.begin(), first);
    QCOMPARE(sections[0].sampleBufferIndex, -1);
    QVERIFY(sections[0].enabled);
    QCOMPARE(execNotation(sections[0]), QStringLiteral("2"));
    // The shifted element still has index 4 and is still disabled, so plain assignment carries
    // every field that assignInstructions leaves alone.
    QCOMPARE(sections[1].sampleBufferIndex, 4);
    QVERIFY(!sections[1].enabled);
}

void TstTokenizer::instructionTexts()
{
    UvoExecArray code;
    UvoTokenizer::tokenize(QStringLiteral("sin(x)+2.5*ln(y)^a"), code);
    QCOMPARE(code.text(), QStringLiteral("sin(x)+2.5*ln(y)^a"));
    // A number is written with 8 decimals where they read back as it, else
    // with as many as it takes: every typed digit comes back.
    QCOMPARE(UvoExec(UvoOp::Number, 0.25).text(), QStringLiteral("0.25"));
    QCOMPARE(UvoExec(UvoOp::Number, 1.0 / 3.0).text(), QStringLiteral("0.3333333333333333"));
    // This value has nine decimals, so stopping at eight would change it.
    QCOMPARE(UvoExec(UvoOp::Number, 0.123046875).text(), QStringLiteral("0.123046875"));
    UvoExecArray read;
    UvoTokenizer::tokenize(UvoExec(UvoOp::Number, 93.60890104150625).text(), read);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.at(0).value, 93.60890104150625);
    // Small numbers are written out in full. An exponent form would contain the letter e, which
    // the tokenizer knows as a constant.
    QCOMPARE(UvoExec(UvoOp::Number, 1.234e-12).text(), QStringLiteral("0.000000000001234"));
    // The sign of a negative zero is dropped, so no stray minus enters the text.
    QCOMPARE(UvoExec(UvoOp::Number, -0.0).text(), QStringLiteral("0"));
    QCOMPARE(UvoExec(UvoOp::LogBase).text(), QStringLiteral("log\\"));
    QCOMPARE(UvoExec(UvoOp::Filler).text(), QString());
    // An opcode without a text gives an empty string, the same as a filler.
    QCOMPARE(UvoExec(99).text(), QString());
}

// The compile writes the instructions of a text as text and reads that
// again (and hands it to the algebra program): in every locale each number
// comes back as it was, negative and fractional ones included. Swedish,
// Norwegian and Finnish write their minus as U+2212, Hebrew puts a
// direction mark before it, Arabic writes its own digits and decimal point;
// the texts are typed with the locale's decimal point.
void TstTokenizer::instructionTextsReadBackInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expression");
    const char *expressions[] = {"-X", "E^(-X)", "10^(-9)", "X^-2", "-(3X^2)+2X-2", "2^((-1)/(X-2))",
                                 "-1.5X+2.25", "(-0.125)*X/(-4)", "X-1234567.75", "X^3-0.123046875X+93.60890104150625",
                                 "0.000000000001234X-1"};
    // Seven locales times eleven expressions make 77 rows, each named after its pair so that a
    // failure shows both.
    for (const char *locale : {"C", "de_DE", "sv_SE", "nb_NO", "fi_FI", "he_IL", "ar_EG"})
        for (const char *expression : expressions)
            QTest::addRow("%s, %s", locale, expression) << locale << expression;
}

void TstTokenizer::instructionTextsReadBackInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, expression);
    // Has to be in place before the next line asks QLocale() for the decimal point. In German,
    // "-1.5X+2.25" then becomes "-1,5X+2,25".
    const DefaultLocale inLocale(locale);
    expression.replace(QLatin1Char('.'), QLocale().decimalPoint());
    UvoExecArray code;
    UvoTokenizer::tokenize(expression, code);
    // The first reading must succeed on its own; otherwise two arrays that both hold an End marker
    // could compare equal and hide the failure.
    QVERIFY2(code.indexOf(UvoOp::End) < 0, qPrintable(execNotation(code)));
    UvoExecArray again;
    UvoTokenizer::tokenize(code.text(), again);
    // Tokens are compared rather than texts, because the written text may differ from the typed
    // one, as with an implied product that comes back with its sign.
    QCOMPARE(execNotation(again), execNotation(code));
    // What the algebra program reads: plain digits, '.' and '-'.
    for (const QChar c : code.text())
        QVERIFY2(c.unicode() < 128, qPrintable(code.text()));
}

UVO_TEST_MAIN(TstTokenizer)
#include "tst_tokenizer.moc"
