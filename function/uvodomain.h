#pragma once
// Range and domain restrictions of a function's text, read before
// sampling.
#include <QString>

class UvoExecArray;
class UvoPlaneMapping;
class UvoConstantValues;

// End kinds of a range.
namespace UvoEndKind {
enum : int { NoMark = 0, Plain = 1, Closed = 6, Open = 7 };
}

// A parsed domain restriction such as [0,5), 0<t<2pi, x>=-1 or x≠2: the
// range with its texts and end kinds, the restricted variable and one
// optional excluded value.
struct UvoDomain
{
    bool valid = true;
    // A restriction whose bounds stand the wrong way round, as 2<x<1, or
    // whose one value an open end leaves out, as 1<x<1: it reads, but holds
    // for no value (valid is cleared too).
    bool empty = false;
    double start = -100000000.0;
    double end = 10000000.0;
    QString startText;
    QString endText;
    int startKind = UvoEndKind::Plain;
    int endKind = UvoEndKind::Plain;
    int variable = 0;            // opcode of the restricted variable; 0 none, 14 several
    bool excludesValue = false;
    double excludedValue = 0.0;

    // Reads the restriction, given as its text and its tokenized (infix)
    // instructions, over the defaults already in the record. Values are
    // compiled and evaluated at x = 0 with the plane's angle unit and the
    // constants (both may be null). With ordered set an interval written
    // with its larger bound first has its bounds, kinds and texts exchanged.
    // An unreadable restriction clears valid.
    void parse(const QString &text, const UvoExecArray &tokens, const UvoPlaneMapping *plane,
               const UvoConstantValues *constants, bool ordered);
    void parseInterval(const QString &text, const UvoExecArray &tokens,
                       const UvoPlaneMapping *plane, const UvoConstantValues *constants,
                       bool ordered);
    void parseInequality(const UvoExecArray &tokens, const UvoPlaneMapping *plane,
                         const UvoConstantValues *constants);

    // 1, 2, 3, 4, 5 or 6 when exactly one of x, y, z, r, t and the angle
    // occurs; 0 when none does, 14 when several do.
    static int variableOf(const UvoExecArray &tokens);
    // Smallest index of >=, >, <=, < or ≠; 1000000 when there is none.
    static int firstRelation(const UvoExecArray &tokens);
    // How many instructions are >=, >, <=, < or ≠.
    static int relationCount(const UvoExecArray &tokens);
    // The value of an infix instruction slice, compiled and evaluated at
    // x = 0; UvoFailedStep for an empty slice.
    static double valueOf(const UvoExecArray &infix, const UvoPlaneMapping *plane,
                          const UvoConstantValues *constants);
};
