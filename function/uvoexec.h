#pragma once
// The instructions the tokenizer, the postfix compiler and the evaluator
// share.
#include <QString>
#include <vector>

// Opcodes of the instructions that the tokenizer, the postfix compiler and
// the stack evaluator share. The numbers are stored in compiled arrays and
// compared by every consumer; they never change.
namespace UvoOp {
enum : int {
    End = 0,          // unknown token; ends an array
    X = 1, Y = 2, Z = 3, R = 4, T = 5,
    Angle = 6,        // the angle variable (compiled as x)
    ConstA = 7, ConstB = 8, ConstC = 9, ConstD = 10, ConstM = 11,
    S = 12,           // y' of a slope field
    H = 13, Empty14 = 14,
    Number = 15,
    Multiply = 16, Divide = 17, Add = 18, Subtract = 19, Power = 20,
    Sin = 21, Cos = 22, Tan = 23,
    Asin = 24, Acos = 25, Atan = 26,
    Abs = 27, Gint = 28,
    Open = 29, Close = 30,
    Exp = 31, Ln = 32, Log = 33, LogBase = 34, Sqrt = 35,
    Cosh = 36, Sinh = 37, Tanh = 38,
    Sec = 39, Cosec = 40, Cot = 41,
    Cis = 42,
    Equals = 43,
    Pi = 44, E = 45, I = 46, F = 47,
    Normal = 48,
    Greater = 49, GreaterEqual = 50, Less = 51, LessEqual = 52,
    Semicolon = 53,
    Filler = 54,
    Open2 = 55, Close2 = 56,
    NotEqual = 57,
    Comma = 58,
    Sign = 59,        // sign placeholder of a solution with branches
    Sgn = 60,
    Factorial = 61,
    Empty62 = 62, K = 63,
    Asec = 64, Acosec = 65, Acot = 66,
};

// True for the relation opcodes "=", ">", ">=", "<" and "<=".
constexpr bool isRelation(int op)
{
    return op == Equals || (op >= Greater && op <= LessEqual);
}

// True for the slider-constant opcodes a, b, c, d and m.
constexpr bool isConstant(int op)
{
    return op >= ConstA && op <= ConstM;
}

// The letter of a slider-constant opcode (which isConstant must accept).
constexpr char constantLetter(int op)
{
    return "abcdm"[op - ConstA];
}
} // namespace UvoOp

// One instruction: an opcode and, for a number, its value.
struct UvoExec
{
    int opcode = UvoOp::End;
    double value = 0.0;

    UvoExec() = default;
    UvoExec(int op, double v = 0.0) : opcode(op), value(v) {}

    // The instruction as expression text ("sin", "+", a number with up to 8
    // decimals, "" for instructions without a text). An unknown token
    // (opcode 0) writes "?", which the tokenizer again reads as unknown, so
    // a text rebuilt from instructions still fails to compile.
    QString text() const;

    bool operator==(const UvoExec &o) const { return opcode == o.opcode && value == o.value; }
};

// One step of the evaluator's prepared form of an array (see
// UvoEvaluator::prepare): the meaning of op, index and value is the
// evaluator's own.
struct UvoPreparedStep
{
    int op = 0;
    int index = 0;
    double value = 0.0;
};

// One tokenized or compiled section: a flat vector of instructions. Every
// consumer stops at the first instruction with opcode 0.
class UvoExecArray
{
public:
    UvoExecArray() = default;
    UvoExecArray(std::initializer_list<UvoExec> list) : instructions(list) {}
    // Copying and assignment take every field (the prepared form too), so
    // that arrays keep their own fields when containers shift them.
    UvoExecArray(const UvoExecArray &) = default;
    UvoExecArray(UvoExecArray &&) noexcept = default;
    UvoExecArray &operator=(const UvoExecArray &) = default;
    UvoExecArray &operator=(UvoExecArray &&) noexcept = default;

    // Takes the other array's instructions only: sampleBufferIndex and
    // enabled keep their values.
    void assignInstructions(const UvoExecArray &other)
    {
        instructions = other.instructions;
        dropPrepared();
    }

    int sampleBufferIndex = -1; // sample buffer of the function holding this section's samples
    bool enabled = true;        // samplers skip a section whose flag is clear

    int size() const { return int(instructions.size()); }
    bool isEmpty() const { return instructions.empty(); }
    const UvoExec &at(int i) const { return instructions[size_t(i)]; }
    // Writable access drops the prepared form: the instruction may change.
    UvoExec &operator[](int i)
    {
        dropPrepared();
        return instructions[size_t(i)];
    }
    const UvoExec &operator[](int i) const { return instructions[size_t(i)]; }
    const UvoExec *data() const { return instructions.data(); }
    auto begin() const { return instructions.begin(); }
    auto end() const { return instructions.end(); }

    void append(int opcode, double value = 0.0)
    {
        instructions.emplace_back(opcode, value);
        dropPrepared();
    }
    void append(const UvoExec &e)
    {
        instructions.push_back(e);
        dropPrepared();
    }
    // Appends every instruction of the other array.
    void appendAll(const UvoExecArray &other);
    // Inserts {opcode, 0} before the instruction at position (0..size).
    void insert(int opcode, int position);
    // Removes every instruction (sampleBufferIndex and enabled stay).
    void clear()
    {
        instructions.clear();
        dropPrepared();
    }
    // Replaces every instruction by those of first..last.
    void assign(std::vector<UvoExec>::const_iterator first, std::vector<UvoExec>::const_iterator last)
    {
        instructions.assign(first, last);
        dropPrepared();
    }
    // Copies of the instructions from..to inclusive, in a new array
    // (sampleBufferIndex -1, enabled true); empty unless 0 <= from <= to < size.
    UvoExecArray slice(int from, int to) const;
    // First index at or after start with that opcode; -1 when none.
    int indexOf(int opcode, int start = 0) const;
    // How many instructions have that opcode.
    int count(int opcode) const;
    // For an opening bracket (29 or 55) at index: the index of its closing
    // bracket, or size() when it is never closed; -1 for any other instruction.
    int matchingClose(int index) const;
    // Replaces from..to inclusive by the replacement's instructions; nothing
    // changes unless 0 <= from <= to < size.
    void replaceRange(int from, int to, const UvoExecArray &replacement);
    // Removes every filler instruction (opcode 54).
    void removeFillers();
    // Value of instruction i, 0 when out of range.
    double valueAt(int i) const;
    // Opcode of instruction i, 0 (end) when out of range.
    int opcodeAt(int i) const { return i >= 0 && i < size() ? instructions[size_t(i)].opcode : UvoOp::End; }
    // How many instructions are relations (43, 49..52).
    int relationCount() const;
    // Every instruction with opcode from gets opcode to and value 0;
    // returns how many changed.
    int replaceOpcode(int from, int to);
    // The first sign placeholder (59) becomes the number {15, value}.
    void resolveSign(int value);
    // Opcode of the last instruction, 0 for an empty array.
    int lastOpcode() const { return instructions.empty() ? UvoOp::End : instructions.back().opcode; }
    // The texts of all instructions, concatenated.
    QString text() const;

    bool operator==(const UvoExecArray &o) const { return instructions == o.instructions; }

    // Whether the evaluator's prepared form is present (UvoEvaluator::prepare
    // sets it; every change to the instructions drops it).
    bool isPrepared() const { return !prepared.empty(); }

private:
    friend class UvoEvaluator;

    void dropPrepared()
    {
        prepared.clear();
        preparedReadsConstants = false;
    }

    std::vector<UvoExec> instructions;
    // The evaluator's prepared form of the instructions; empty when there is none.
    std::vector<UvoPreparedStep> prepared;
    bool preparedReadsConstants = false;
};
