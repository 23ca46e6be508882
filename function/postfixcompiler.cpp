// The postfix compiler: infix token arrays into the order the stack
// evaluator runs. Compiling, before any sampling.
#include "function/postfixcompiler.h"

#include "function/evaluator.h"
#include "function/uvoexec.h"

#include <cmath>

namespace {

// The compiler's fixed operator stack. Pushing past its size fails.
class OperatorStack
{
public:
    // Returns false instead of writing past the array, and infixToPostfix turns that into a failed
    // compile.
    bool push(int op)
    {
        if (m_count >= UvoPostfixCompiler::operatorStackSize)
            return false;
        m_slots[++m_count] = op;
        return true;
    }
    // On an empty stack pop and top give End. An End token never reaches push, since
    // infixToPostfix stops at it, so loops may test top() without asking isEmpty first.
    int pop() { return m_count > 0 ? m_slots[m_count--] : UvoOp::End; }
    int top() const { return m_count > 0 ? m_slots[m_count] : UvoOp::End; }
    bool isEmpty() const { return m_count == 0; }

private:
    int m_count = 0;
    // Slot 0 stays unused: m_count is both the number of entries and the index of the top, so the
    // extra slot lets the 199th push land at index 199.
    int m_slots[UvoPostfixCompiler::operatorStackSize + 1] = {};
};

// Tokens that go straight to the output. Factorial counts as one because it is written after its
// operand and so already stands in postfix position. Y and Angle are left out since infixToPostfix
// may emit them as another opcode.
bool isOperand(int op)
{
    switch (op) {
    case UvoOp::Number: case UvoOp::Factorial: case UvoOp::X: case UvoOp::T:
    case UvoOp::ConstA: case UvoOp::ConstB: case UvoOp::ConstC: case UvoOp::ConstD:
    case UvoOp::ConstM: case UvoOp::S: case UvoOp::Pi: case UvoOp::E: case UvoOp::I:
        return true;
    default:
        return false;
    }
}

// Whether a function waiting below a closed bracket is emitted after it.
bool emittedAfterBracket(int op)
{
    // Binary operators must go on waiting, because their right operand may not be complete: in
    // 2*(x+1)^3 the power still has to come out before the multiply.
    switch (op) {
    case UvoOp::Number: case UvoOp::X: case UvoOp::Multiply: case UvoOp::Divide:
    case UvoOp::Add: case UvoOp::Subtract: case UvoOp::Power: case UvoOp::Open:
        return false;
    default:
        return true;
    }
}

} // namespace

namespace UvoPostfixCompiler {

bool infixToPostfix(UvoExecArray &code, bool swapXY)
{
    // The output is written into code itself, so the input has to be copied before the clear. An
    // empty input passes both loops and returns true.
    const UvoExecArray infix(code);
    code.clear();
    OperatorStack stack;
    bool ok = true;

    auto put = [&code](int op) { code.append(op, 0.0); };
    // Pops and emits operators down to an opening bracket, which is left in
    // place; returns false when none lies on the stack.
    auto drainToBracket = [&]() {
        while (!stack.isEmpty()) {
            if (stack.top() == UvoOp::Open)
                return true;
            put(stack.pop());
        }
        return false;
    };

    for (const UvoExec &t : infix) {
        const int op = t.opcode;
        if (op == UvoOp::End) { // an unknown token
            ok = false;
            break;
        }
        if (isOperand(op)) {
            // Appended whole, because put() would replace the number a token carries with 0.
            code.append(t);
            continue;
        }
        switch (op) {
        case UvoOp::Add:
        case UvoOp::Subtract:
        case UvoOp::Sign:
            // Everything pending since the last open bracket binds at least as tightly, so it
            // comes out first: a-b+c gives a b - c +. The result is ignored because having no
            // bracket is normal at the outermost level.
            drainToBracket();
            ok = stack.push(op);
            break;
        case UvoOp::Multiply:
        case UvoOp::Divide:
            // Stops at a waiting function as well as at a sum, so a function f written without a
            // bracket takes the whole product: f x*2+1 gives x 2 * f 1 +.
            while (stack.top() == UvoOp::Power || stack.top() == UvoOp::Multiply
                   || stack.top() == UvoOp::Divide)
                put(stack.pop());
            ok = stack.push(op);
            break;
        case UvoOp::Close:
            if (!drainToBracket()) { // a closing bracket that was never opened
                ok = false;
                break;
            }
            stack.pop(); // the opening bracket
            // A function written before its bracket follows its argument.
            if (!stack.isEmpty() && emittedAfterBracket(stack.top()))
                put(stack.pop());
            break;
        case UvoOp::Y:
            put(swapXY ? UvoOp::X : UvoOp::Y);
            break;
        case UvoOp::Angle:
            // The angle of a polar expression is read from the evaluator's first argument, just
            // like x.
            put(UvoOp::X);
            break;
        default: // "(", "^", functions and markers wait on the stack
            // Nothing is popped before a power is pushed, which groups powers from the right:
            // 2^3^2 gives 2 3 2 ^ ^, that is 2^9 = 512.
            ok = stack.push(op);
            break;
        }
        if (!ok)
            break;
    }
    if (ok) {
        while (!stack.isEmpty()) {
            const int op = stack.pop();
            if (op == UvoOp::Open) { // a bracket that was never closed
                ok = false;
                break;
            }
            put(op);
        }
    }
    if (ok)
        UvoEvaluator::prepare(code);
    else
        code.clear();
    return ok;
}

bool compileRelation(UvoExecArray &tokens, UvoExecArray &leftSide, UvoExecArray &rightSide,
                     int &compiledRelation, QString &leftText, QString &rightText)
{
    int index = -1;
    // Runs on to the end without stopping, so with several relations each one becomes Equals while
    // the last one sets both the opcode and the split.
    for (int i = 0; i < tokens.size(); ++i) {
        const int op = tokens[i].opcode;
        if (UvoOp::isRelation(op)) {
            compiledRelation = op;
            tokens[i] = UvoExec(UvoOp::Equals, 0.0);
            index = i;
        }
    }
    leftSide.clear();
    if (index > 0)
        leftSide.assign(tokens.begin(), tokens.begin() + index);
    // The texts must be taken before compiling, which reorders the side in place. Both sides are
    // compiled even if the left fails, so the right side and its text are always filled.
    leftText = leftSide.text();
    const bool leftOk = infixToPostfix(leftSide, false);

    rightSide.clear();
    // Without a relation index is -1, and the copy starts at the first token.
    rightSide.assign(tokens.begin() + (index + 1), tokens.end());
    rightText = rightSide.text();
    const bool rightOk = infixToPostfix(rightSide, false);
    return leftOk && rightOk;
}

void addImplicitLeftSide(UvoExecArray &tokens)
{
    if (tokens.relationCount() > 0)
        return;
    const int x = tokens.count(UvoOp::X);
    const int y = tokens.count(UvoOp::Y);
    const int angle = tokens.count(UvoOp::Angle);
    const int r = tokens.count(UvoOp::R);
    const int i = tokens.count(UvoOp::I);
    const int cis = tokens.count(UvoOp::Cis);
    // A total equal to one count means that the other kinds are absent. x*y has total 2 but one x
    // and one y, so no branch matches and left stays -1.
    const int total = x + y + angle + r + i + cis;
    int left = -1;
    if (total == 0 || total == x)
        left = UvoOp::Y;
    else if (total == y)
        left = UvoOp::X;
    else if (total == angle)
        left = UvoOp::R;
    else if (total == r)
        left = UvoOp::Angle;
    else if (total == i || total == cis)
        left = UvoOp::Z;
    if (left < 0)
        return;
    // Both go in at position 0, so the relation must be inserted first for the left side to end up
    // in front of it.
    tokens.insert(UvoOp::Equals, 0);
    tokens.insert(left, 0);
}

void expandCis(UvoExecArray &tokens, const UvoConstantValues *constants,
               double angleUnitsPerRadian)
{
    const int rounds = tokens.count(UvoOp::Cis);
    // Each replacement removes the cis it handled, so searching from the start finds the next one.
    // Positions are looked up anew each round because the replacement changes the array's length.
    for (int round = 0; round < rounds; ++round) {
        const int i = tokens.indexOf(UvoOp::Cis, 0);
        const int k = tokens.matchingClose(i + 1);
        UvoExecArray argument = tokens.slice(i + 1, k);

        // Starts at the bracket that encloses the cis term; the modulus is 1 unless a product
        // stands before that bracket.
        int from = i - 1;
        UvoExecArray modulus{UvoExec(UvoOp::Number, 1.0)};
        if (i - 2 >= 0 && tokens.opcodeAt(i - 2) == UvoOp::Multiply
            && tokens.opcodeAt(i - 1) == UvoOp::Open) {
            int j = i - 3;
            while (j >= 0) {
                const int op = tokens.opcodeAt(j);
                const bool partOfModulus = op == UvoOp::Number || op == UvoOp::Multiply
                                           || op == UvoOp::Divide
                                           || UvoOp::isConstant(op);
                if (!partOfModulus)
                    break;
                --j;
            }
            // The scan also takes in an operator that joins the modulus to what precedes it. In
            // x*2*(cis(0)) it stops at x, the first * is skipped, and the modulus is 2.
            int start = j + 1;
            if (tokens.opcodeAt(start) == UvoOp::Multiply || tokens.opcodeAt(start) == UvoOp::Divide)
                ++start;
            modulus = tokens.slice(start, i - 3);
            from = start;
        }

        // Both numbers stay without a value when the argument cannot be compiled or is undefined,
        // and the term is still rewritten with them.
        double c = UvoNoValue, s = UvoNoValue;
        if (infixToPostfix(argument, false)) {
            const double value = UvoEvaluator::evaluate(&argument, 0.0, UvoNoValue, constants,
                                                        angleUnitsPerRadian);
            if (!isUndefinedValue(value)) {
                c = angleCosine(value, angleUnitsPerRadian);
                s = angleSine(value, angleUnitsPerRadian);
            }
        }

        // The modulus is written twice as tokens, so its constants stay symbolic, while the
        // argument is fixed as numbers: 2*(cis(0)) becomes (2*1+2*0*i).
        UvoExecArray replacement;
        replacement.append(UvoOp::Open);
        replacement.appendAll(modulus);
        replacement.append(UvoOp::Multiply);
        replacement.append(UvoOp::Number, c);
        replacement.append(UvoOp::Add);
        replacement.appendAll(modulus);
        replacement.append(UvoOp::Multiply);
        replacement.append(UvoOp::Number, s);
        replacement.append(UvoOp::Multiply);
        replacement.append(UvoOp::I);
        replacement.append(UvoOp::Close);
        tokens.replaceRange(from, k + 1, replacement);
    }
}

} // namespace UvoPostfixCompiler
