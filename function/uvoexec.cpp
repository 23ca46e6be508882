// The texts of instructions (for messages and tests).
#include "function/uvoexec.h"

#include "foundation/numbertext.h"

#include <QLocale>

#include <algorithm>


namespace {

// A number as a text the tokenizer reads back as the same number: with 8
// decimals where they do, else with as many as it takes, so that a
// coefficient typed with more decimals (0.123046875, 93.60890104...) keeps
// every one through the text the compiler reads again, and 1e-12 is not 0.
QString numberText(double value)
{
    // As the tokenizer reads a number: the locale's decimal point taken for
    // '.', the digits read in the C locale (its sign read apart).
    const QString point = QLocale().decimalPoint();
    // Takes its text by value, so replacing the decimal point changes only the copy; the text
    // handed back by numberText keeps the locale's point.
    auto readsBack = [&](QString t) {
        if (point != QLatin1String("."))
            t.replace(point, QStringLiteral("."));
        bool ok = false;
        const double read = QLocale::c().toDouble(t, &ok);
        // Either sign counts as a match, since the test is about whether enough digits were
        // written.
        return ok && (read == value || -read == value);
    };
    QString t = plainNumberText(formatNumber(value, 8));
    // Decimals rise by one up to 24 and then by 16, through 40 and 56 up to 328, so very small
    // numbers are reached in few rounds. The limit also ends the loop for a NaN, which never
    // compares equal; the last text tried is then returned.
    for (int decimals = 9; !readsBack(t) && decimals <= 340; decimals += decimals < 24 ? 1 : 16)
        t = plainNumberText(formatNumber(value, decimals));
    return t;
}

} // namespace

QString UvoExec::text() const
{
    using namespace UvoOp;
    switch (opcode) {
    case End: return QStringLiteral("?"); // stays unknown when the text is read again
    case X: return QStringLiteral("x");
    case Y: return QStringLiteral("y");
    case Z: return QStringLiteral("z");
    case R: return QStringLiteral("r");
    case T: return QStringLiteral("t");
    case Angle: return QStringLiteral("q");
    case ConstA: return QStringLiteral("a");
    case ConstB: return QStringLiteral("b");
    case ConstC: return QStringLiteral("c");
    case ConstD: return QStringLiteral("d");
    case ConstM: return QStringLiteral("m");
    case S: return QStringLiteral("s");
    case H: return QStringLiteral("h");
    // The locale's decimal point, which the tokenizer reads back, but '-'
    // and ASCII digits: it does not know U+2212 (Swedish) or other digits.
    case Number: return numberText(value);
    case Multiply: return QStringLiteral("*");
    case Divide: return QStringLiteral("/");
    case Add: return QStringLiteral("+");
    case Subtract: return QStringLiteral("-");
    case Power: return QStringLiteral("^");
    case Sin: return QStringLiteral("sin");
    case Cos: return QStringLiteral("cos");
    case Tan: return QStringLiteral("tan");
    case Asin: return QStringLiteral("asin");
    case Acos: return QStringLiteral("acos");
    case Atan: return QStringLiteral("atan");
    case Abs: return QStringLiteral("abs");
    case Gint: return QStringLiteral("gint");
    // Both opening opcodes give the same character, as do both closing ones, so the text does not
    // show which of the pair stood there.
    case Open: case Open2: return QStringLiteral("(");
    case Close: case Close2: return QStringLiteral(")");
    case Exp: return QStringLiteral("exp");
    case Ln: return QStringLiteral("ln");
    case Log: return QStringLiteral("log");
    // The escape stands for a single backslash in the resulting text.
    case LogBase: return QStringLiteral("log\\");
    case Sqrt: return QStringLiteral("sqrt");
    case Cosh: return QStringLiteral("cosh");
    case Sinh: return QStringLiteral("sinh");
    case Tanh: return QStringLiteral("tanh");
    case Sec: return QStringLiteral("sec");
    case Cosec: return QStringLiteral("cosec");
    case Cot: return QStringLiteral("cot");
    case Cis: return QStringLiteral("cis");
    case Equals: return QStringLiteral("=");
    case Pi: return QStringLiteral("pi");
    case E: return QStringLiteral("e");
    case I: return QStringLiteral("i");
    case F: return QStringLiteral("f");
    case Normal: return QStringLiteral("normal");
    case Greater: return QStringLiteral(">");
    case GreaterEqual: return QStringLiteral(">=");
    case Less: return QStringLiteral("<");
    case LessEqual: return QStringLiteral("<=");
    case Semicolon: return QStringLiteral(";");
    case Sign: return QStringLiteral("sign");
    case Sgn: return QStringLiteral("sgn");
    case Factorial: return QStringLiteral("!");
    case K: return QStringLiteral("k");
    case Asec: return QStringLiteral("asec");
    case Acosec: return QStringLiteral("acosec");
    case Acot: return QStringLiteral("acot");
    // An opcode without a case yields an empty string and so leaves no trace in
    // UvoExecArray::text().
    default: return QString();
    }
}

void UvoExecArray::appendAll(const UvoExecArray &other)
{
    // Each method below that changes this array's own instructions calls dropPrepared() before
    // touching them; a new editing method has to do the same.
    dropPrepared();
    instructions.insert(instructions.end(), other.instructions.begin(), other.instructions.end());
}

void UvoExecArray::insert(int opcode, int position)
{
    dropPrepared();
    // A position outside the array is moved to the nearest end: in an array of 4, position -3
    // inserts at the front and 99 appends.
    position = std::clamp(position, 0, size());
    instructions.insert(instructions.begin() + position, UvoExec(opcode, 0.0));
}

UvoExecArray UvoExecArray::slice(int from, int to) const
{
    UvoExecArray result;
    // A range that does not fit is not trimmed but gives an empty array: slice(2, 9) of 5
    // instructions returns nothing. The + 1 is there because to is inclusive, while assign stops
    // before its second iterator.
    if (from >= 0 && from <= to && to < size())
        result.instructions.assign(instructions.begin() + from, instructions.begin() + to + 1);
    return result;
}

int UvoExecArray::indexOf(int opcode, int start) const
{
    // A negative start searches from the beginning, and one past the end finds nothing and returns
    // -1.
    for (int i = std::max(start, 0); i < size(); ++i)
        if (instructions[size_t(i)].opcode == opcode)
            return i;
    return -1;
}

int UvoExecArray::count(int opcode) const
{
    return int(std::count_if(instructions.begin(), instructions.end(),
                             [opcode](const UvoExec &e) { return e.opcode == opcode; }));
}

int UvoExecArray::matchingClose(int index) const
{
    // There are three outcomes: -1 when index is not on an opening bracket, the position of the
    // partner, or size() when the bracket is never closed. Callers must rule out -1 and size()
    // before using the result as an index.
    const int op = opcodeAt(index);
    if (op != UvoOp::Open && op != UvoOp::Open2)
        return -1;
    // For (1+(2)) from index 0, depth rises to 2 at index 3, falls to 1 at 5 and reaches 0 at 6,
    // which is returned. The two bracket pairs share one count, so an Open may be closed by a
    // Close2.
    int depth = 1;
    for (int i = index + 1; i < size(); ++i) {
        const int o = instructions[size_t(i)].opcode;
        if (o == UvoOp::Open || o == UvoOp::Open2)
            ++depth;
        else if (o == UvoOp::Close || o == UvoOp::Close2) {
            if (--depth == 0)
                return i;
        }
    }
    return size();
}

void UvoExecArray::replaceRange(int from, int to, const UvoExecArray &replacement)
{
    // A range that does not lie wholly inside the array changes nothing, and the caller is not
    // told.
    if (from < 0 || from > to || to >= size())
        return;
    dropPrepared();
    // After the erase, from is the place where the removed part began, so the replacement goes in
    // there. Putting one instruction in place of 2..4 shortens the array by two, and indexes held
    // for later instructions shift with it.
    instructions.erase(instructions.begin() + from, instructions.begin() + to + 1);
    instructions.insert(instructions.begin() + from, replacement.instructions.begin(),
                        replacement.instructions.end());
}

void UvoExecArray::removeFillers()
{
    dropPrepared();
    // Instructions after a removed filler move forward, so indexes found before this call may no
    // longer fit.
    std::erase_if(instructions, [](const UvoExec &e) { return e.opcode == UvoOp::Filler; });
}

double UvoExecArray::valueAt(int i) const
{
    return i >= 0 && i < size() ? instructions[size_t(i)].value : 0.0;
}

int UvoExecArray::relationCount() const
{
    // Uses UvoOp::isRelation, whereas UvoDomain::relationCount has its own list of five opcodes;
    // compare the two before using one count for the other.
    return int(std::count_if(instructions.begin(), instructions.end(),
                             [](const UvoExec &e) { return UvoOp::isRelation(e.opcode); }));
}

int UvoExecArray::replaceOpcode(int from, int to)
{
    dropPrepared();
    int changed = 0;
    for (UvoExec &e : instructions) {
        if (e.opcode == from) {
            // The whole instruction is replaced, so its old value is lost and becomes 0. The
            // number of instructions and their positions stay the same.
            e = UvoExec(to, 0.0);
            ++changed;
        }
    }
    return changed;
}

void UvoExecArray::resolveSign(int value)
{
    dropPrepared();
    for (UvoExec &e : instructions) {
        if (e.opcode == UvoOp::Sign) {
            // Only the first Sign is resolved, so an array with two needs two calls:
            // resolveSign(1) and then resolveSign(-1) leave 1 in the first place and -1 in the
            // second. Without a Sign the instructions stay as they are.
            e = UvoExec(UvoOp::Number, value);
            return;
        }
    }
}

QString UvoExecArray::text() const
{
    QString s;
    // The texts are joined without separators, so Sin followed by X reads sinx.
    for (const UvoExec &e : instructions)
        s += e.text();
    return s;
}
