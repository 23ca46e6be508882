/*
 * Tests the step that turns tokenized infix formulas into the postfix order an evaluator can run,
 * along with the passes that split relations, supply a left side and expand cis. Most tests write
 * a token array as text, opcodes as plain numbers and literals in square brackets, turn it into
 * instructions with execFromNotation, run one static method of UvoPostfixCompiler on it, and
 * compare the result through execNotation. The methods edit the array they are given, so one
 * variable often serves as both input and output. Where the text form matters, UvoTokenizer makes
 * the array instead.
 */
#include "common/uvotest.h"
#include "execnotation.h"
#include "function/evaluator.h"
#include "function/planemapping.h"
#include "function/postfixcompiler.h"
#include "function/tokenizer.h"

#include <cmath>

class TstPostfixCompiler : public QObject
{
    Q_OBJECT

private slots:
    void postfixOrder_data();
    void postfixOrder();
    void refusedArrays_data();
    void refusedArrays();
    void deepNestingWithinTheOperatorStack();
    void tooManyPendingOperatorsRefused();
    void relationSplit();
    void relationWithoutRelation();
    void relationWithBadSide();
    void implicitLeftSide_data();
    void implicitLeftSide();
    void cisWithModulus();
    void cisWithoutModulus();
    void cisThatDoesNotFitStaysPut();
};

void TstPostfixCompiler::postfixOrder_data()
{
    QTest::addColumn<QString>("infix");
    QTest::addColumn<bool>("swapXY");
    QTest::addColumn<QString>("postfix");

    // Addition (18) is waiting when the tighter product (16) arrives, so 16 goes on top of it and
    // comes out first: 3*4 is formed before 2 is added.
    QTest::newRow("2+3*4") << "[2],18,[3],16,[4]" << false << "[2],[3],[4],16,18";
    QTest::newRow("2*3+4") << "[2],16,[3],18,[4]" << false << "[2],[3],16,[4],18";
    // A second power must not push out the first one. Both wait until the end, giving 2^(3^2) =
    // 512; popping early would give (2^3)^2 = 64.
    QTest::newRow("power is right-associative") << "[2],20,[3],20,[2]" << false
                                                << "[2],[3],[2],20,20";
    QTest::newRow("power before product") << "1,20,[2],16,[3]" << false << "1,[2],20,[3],16";
    // The function opcode follows its argument and the brackets leave no trace in the output.
    QTest::newRow("sin(x)") << "21,29,1,30" << false << "1,21";
    QTest::newRow("bracketed sum") << "[2],16,29,[3],18,[4],30" << false << "[2],[3],[4],18,16";
    QTest::newRow("nested functions") << "21,29,22,29,1,30,30" << false << "1,22,21";
    // The factorial goes straight to the output behind its operand instead of waiting as an
    // operator, so it applies to x alone and not to x+1.
    QTest::newRow("factorial is an operand") << "1,61,18,[1]" << false << "1,61,[1],18";
    // With swapXY set, y (2) is rewritten to x (1), so a function of y can be evaluated through
    // the same argument. The next row shows that y stays without the flag.
    QTest::newRow("y as first argument") << "2" << true << "1";
    QTest::newRow("y kept") << "2" << false << "2";
    // The angle (6) becomes the argument x even though swapXY is false.
    QTest::newRow("angle is x") << "6" << false << "1";
    // Empty input succeeds and stays empty, so an empty array alone does not signal a refusal; the
    // return value has to be checked.
    QTest::newRow("empty") << "" << false << "";
}

void TstPostfixCompiler::postfixOrder()
{
    QFETCH(QString, infix);
    QFETCH(bool, swapXY);
    QFETCH(QString, postfix);
    UvoExecArray code = execFromNotation(infix);
    QVERIFY(UvoPostfixCompiler::infixToPostfix(code, swapXY));
    QCOMPARE(execNotation(code), postfix);
}

void TstPostfixCompiler::refusedArrays_data()
{
    QTest::addColumn<QString>("infix");
    QTest::newRow("sine never closed") << "21,29,1";       // sin(x must not become y = x
    QTest::newRow("bracket never closed") << "29,1,18,[2]";
    QTest::newRow("bracket never opened") << "1,30,18,[2]";
    // The operand behind token 0 makes sure the whole array is refused, rather than being cut off
    // at the token and accepted as plain x.
    QTest::newRow("unknown token") << "1,0,[2]";
}

void TstPostfixCompiler::refusedArrays()
{
    QFETCH(QString, infix);
    UvoExecArray code = execFromNotation(infix);
    QVERIFY(!UvoPostfixCompiler::infixToPostfix(code));
    // A refusal also clears the array, so a caller cannot go on to evaluate a half-converted
    // formula.
    QVERIFY(code.isEmpty());
}

void TstPostfixCompiler::deepNestingWithinTheOperatorStack()
{
    // 150 nested brackets around x+1 need 151 pending operators: allowed.
    QString text = QStringLiteral("x+1");
    for (int i = 0; i < 150; ++i)
        text = QStringLiteral("(") + text + QStringLiteral(")");
    UvoExecArray code;
    UvoTokenizer::tokenize(text, code);
    QVERIFY(UvoPostfixCompiler::infixToPostfix(code));
    QCOMPARE(execNotation(code), QStringLiteral("1,[1],18"));
}

void TstPostfixCompiler::tooManyPendingOperatorsRefused()
{
    // 300 nested brackets would overrun the 199-entry operator stack.
    UvoExecArray code;
    // The brackets balance, so the refusal can come from the depth alone and not from a missing
    // partner.
    for (int i = 0; i < 300; ++i)
        code.append(UvoOp::Open);
    code.append(UvoOp::X);
    for (int i = 0; i < 300; ++i)
        code.append(UvoOp::Close);
    QVERIFY(!UvoPostfixCompiler::infixToPostfix(code));
    QVERIFY(code.isEmpty());

    // So would 300 pending powers.
    UvoExecArray powers;
    // Powers are right-associative, so none of them releases the one before it and all 300 stay
    // pending. A chain of this length needs no brackets to reach the limit.
    for (int i = 0; i < 300; ++i) {
        powers.append(UvoOp::Number, 1.0);
        powers.append(UvoOp::Power);
    }
    // The last operand completes the expression, which leaves the number of pending operators as
    // the reason for refusal.
    powers.append(UvoOp::Number, 1.0);
    QVERIFY(!UvoPostfixCompiler::infixToPostfix(powers));
}

void TstPostfixCompiler::relationSplit()
{
    UvoExecArray tokens = execFromNotation(QStringLiteral("1,49,[2]"));
    UvoExecArray left, right;
    // Starts at a value other than the expected one, so the comparison below shows that the call
    // wrote it.
    int relation = UvoOp::Equals;
    QString leftText, rightText;
    QVERIFY(UvoPostfixCompiler::compileRelation(tokens, left, right, relation, leftText, rightText));
    QCOMPARE(relation, int(UvoOp::Greater));
    // The relation inside the token array is rewritten from 49 to 43, the equals sign. From here
    // on, the relation that was typed survives in the separate variable alone.
    QCOMPARE(execNotation(tokens), QStringLiteral("1,43,[2]"));
    QCOMPARE(execNotation(left), QStringLiteral("1"));
    QCOMPARE(execNotation(right), QStringLiteral("[2]"));
    QCOMPARE(leftText, QStringLiteral("x"));
    QCOMPARE(rightText, QStringLiteral("2"));

    // "y>=x" splits at the two-character relation.
    UvoTokenizer::tokenize(QStringLiteral("y>=x+1"), tokens);
    // The outputs still hold the results of the first call, so this also checks that they are
    // replaced and not appended to.
    QVERIFY(UvoPostfixCompiler::compileRelation(tokens, left, right, relation, leftText, rightText));
    QCOMPARE(relation, int(UvoOp::GreaterEqual));
    QCOMPARE(leftText, QStringLiteral("y"));
    QCOMPARE(rightText, QStringLiteral("x+1"));
    // The compiled side is in postfix order, while rightText above keeps the infix form.
    QCOMPARE(execNotation(right), QStringLiteral("1,[1],18"));
}

void TstPostfixCompiler::relationWithoutRelation()
{
    UvoExecArray tokens = execFromNotation(QStringLiteral("1,18,[1]"));
    // The left side starts with a stale 9, so finding it empty below proves that the call clears
    // it. Without a relation the whole expression counts as the right side.
    UvoExecArray left = execFromNotation(QStringLiteral("[9]")), right;
    int relation = UvoOp::Less;
    QString leftText, rightText;
    QVERIFY(UvoPostfixCompiler::compileRelation(tokens, left, right, relation, leftText, rightText));
    QCOMPARE(relation, int(UvoOp::Less)); // keeps its value
    QVERIFY(left.isEmpty());
    QCOMPARE(execNotation(right), QStringLiteral("1,[1],18"));
    QCOMPARE(rightText, QStringLiteral("x+1"));
}

void TstPostfixCompiler::relationWithBadSide()
{
    UvoExecArray tokens;
    UvoTokenizer::tokenize(QStringLiteral("y=sin(x"), tokens);
    UvoExecArray left, right;
    int relation = UvoOp::Equals;
    QString leftText, rightText;
    // The left side, y, is valid by itself. One side that cannot be converted is enough to fail
    // the whole call.
    QVERIFY(!UvoPostfixCompiler::compileRelation(tokens, left, right, relation, leftText, rightText));
    QVERIFY(right.isEmpty());
}

void TstPostfixCompiler::implicitLeftSide_data()
{
    QTest::addColumn<QString>("tokens");
    QTest::addColumn<QString>("expected");
    // The variable in use decides what is put in front: an expression in x gets "2,43", so x^2
    // becomes y=x^2. A constant is treated the same way.
    QTest::newRow("in x") << "1,20,[2]" << "2,43,1,20,[2]";
    QTest::newRow("no variable") << "[3]" << "2,43,[3]";
    // An expression in y alone is taken as a function of y, so y+1 becomes x=y+1.
    QTest::newRow("in y") << "2,18,[1]" << "1,43,2,18,[1]";
    QTest::newRow("in the angle") << "6" << "4,43,6";
    QTest::newRow("in r") << "4" << "6,43,4";
    // The imaginary unit (46) or cis (42) puts token 3 on the left, even where no variable occurs.
    QTest::newRow("in i") << "[3],18,[4],16,46" << "3,43,[3],18,[4],16,46";
    QTest::newRow("in cis") << "42,29,[1],30" << "3,43,42,29,[1],30";
    // With both x and y present neither can be chosen as the left side, so the tokens stay as they
    // are. The same holds below for text that already has a relation.
    QTest::newRow("mixed stays") << "1,18,2" << "1,18,2";
    QTest::newRow("relation stays") << "2,43,1" << "2,43,1";
}

void TstPostfixCompiler::implicitLeftSide()
{
    QFETCH(QString, tokens);
    QFETCH(QString, expected);
    UvoExecArray code = execFromNotation(tokens);
    UvoPostfixCompiler::addImplicitLeftSide(code);
    QCOMPARE(execNotation(code), expected);
}

void TstPostfixCompiler::cisWithModulus()
{
    // 2*(cis(90)) in degrees becomes (2*cos 90 + 2*sin 90*i), with cos 90
    // exactly 0 as the evaluator has it, and sin 30 exactly 1/2; cos 30 and
    // both parts of cis(45) keep their rounded values.
    UvoExecArray tokens;
    UvoTokenizer::tokenize(QStringLiteral("2*(cis(90))"), tokens);
    QCOMPARE(execNotation(tokens), QStringLiteral("[2],16,29,42,29,[90],30,30"));
    UvoPostfixCompiler::expandCis(tokens, nullptr, angleUnitsPerRadian(UvoDegrees));
    // Eight tokens grow to eleven: the factor 2 is written once for each part, and the bracket
    // that enclosed cis now encloses the whole sum.
    QCOMPARE(tokens.size(), 11);
    QCOMPARE(execNotation(tokens), QStringLiteral("29,[2],16,[0],18,[2],16,[1],16,46,30"));
    UvoTokenizer::tokenize(QStringLiteral("2*(cis(30))"), tokens);
    UvoPostfixCompiler::expandCis(tokens, nullptr, angleUnitsPerRadian(UvoDegrees));
    // Turns degrees into radians for the expected values, so cos(30 * k) is about 0.866.
    const double k = 1.0 / angleUnitsPerRadian(UvoDegrees);
    // Seventeen significant digits identify a double uniquely, so the text comparison is as strict
    // as comparing the values themselves.
    QCOMPARE(execNotation(tokens),
             QStringLiteral("29,[2],16,[%1],18,[2],16,[0.5],16,46,30").arg(std::cos(30.0 * k), 0, 'g', 17));
    UvoTokenizer::tokenize(QStringLiteral("2*(cis(45))"), tokens);
    UvoPostfixCompiler::expandCis(tokens, nullptr, angleUnitsPerRadian(UvoDegrees));
    QCOMPARE(execNotation(tokens),
             QStringLiteral("29,[2],16,[%1],18,[2],16,[%2],16,46,30")
                 .arg(std::cos(45.0 * k), 0, 'g', 17)
                 .arg(std::sin(45.0 * k), 0, 'g', 17));
}

void TstPostfixCompiler::cisWithoutModulus()
{
    // The token before the bracket is a plus, not a product, so there is no modulus to take over.
    // A factor of 1 is written for both parts, and "x+" in front is untouched.
    UvoExecArray tokens = execFromNotation(QStringLiteral("1,18,29,42,29,[0.5],30,30"));
    UvoPostfixCompiler::expandCis(tokens, nullptr, angleUnitsPerRadian(UvoRadians));
    QCOMPARE(execNotation(tokens),
             QStringLiteral("1,18,29,[1],16,[%1],18,[1],16,[%2],16,46,30")
                 .arg(std::cos(0.5), 0, 'g', 17)
                 .arg(std::sin(0.5), 0, 'g', 17));
}

void TstPostfixCompiler::cisThatDoesNotFitStaysPut()
{
    // Here cis has no bracket around it, unlike in the two tests above, and the array comes back
    // unchanged.
    UvoExecArray tokens = execFromNotation(QStringLiteral("42,29,[1],30"));
    UvoPostfixCompiler::expandCis(tokens, nullptr, 1.0);
    QCOMPARE(execNotation(tokens), QStringLiteral("42,29,[1],30"));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here
// for the meta-object to be built with it.
UVO_TEST_MAIN(TstPostfixCompiler)
#include "tst_postfixcompiler.moc"
