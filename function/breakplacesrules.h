#pragma once
// The rules of the search for the places where the written code can break
// (breakplaces.h), each a plain function over the code read as a tree and
// the stretch looked at (`Written`), declared here so that each can be
// tried alone in a unit test. Like breakplaces.h they serve the sampling
// and closing in on breaks; nothing but breakplaces.cpp and its test calls
// them. Their tuning numbers are in breaktuning.h.
#include "function/breakplaces.h"
#include "function/uvoexec.h"

#include <vector>

class UvoConstantValues;

namespace breakplaces::rules {

// The instructions of the code as a tree: for each step the last
// instruction (the root) of each operand, and for every instruction the
// first of the part it ends. Empty where the code does not read as one.
struct Node
{
    int first = -1, left = -1, right = -1, below = -1; // below: the root under it on the stack
};

// What every rule below reads: the code as a tree, the stretch looked at
// with the four places a part is tried at, and the places found so far.
struct Written
{
    const UvoExecArray &code;
    const std::vector<Node> &tree;
    const UvoConstantValues *constants;
    double angleUnitsPerRadian;
    double low, high;
    double at[4];
    double middle, far;
    int most, waveMost;
    std::vector<Place> &places;
};

// A divisor or gint argument k T(u) + m, T the sine, cosine or tangent
// (`op`) of the line u at `t`.
struct Wave
{
    int t = -1;
    int op = 0;
    double k = 1.0, m = 0.0;
};

// The code as that tree, one node for each instruction.
std::vector<Node> treeOf(const UvoExecArray &code);

// What the rules read of the code over the stretch from low to high: its
// four places to try a part at (breaktuning::writtenTryAt), its middle and
// its farthest size; the places found go into `places`.
Written writtenOver(const UvoExecArray &code, const std::vector<Node> &tree, const UvoConstantValues *constants,
                    double angleUnitsPerRadian, double low, double high, int most, int waveMost,
                    std::vector<Place> &places);

// Whether the code has any of the steps looked at: most code has none,
// and nothing more is done for it.
bool hasStepsLookedAt(const UvoExecArray &code, bool wholeToo, bool touches);

// The instructions of the part whose last instruction is `root`.
UvoExecArray part(const Written &w, int root);

// The value of a part at x, the constants and the angle unit fixed.
double valueOf(const Written &w, const UvoExecArray &c, double x);

// Whether the part reads y: its places are no function of x alone.
bool readsY(const Written &w, int root);

// Whether the part is a line a x + b over the stretch: its values at
// four places off any simple fraction of it agree with the line through
// two of them to within their rounding.
bool isLine(const Written &w, const UvoExecArray &c, double *a, double *b);

// The first number, going the way the line's part rises, at which it
// has reached `level`.
double reaching(const Written &w, const UvoExecArray &c, double a, double b, double level);

// Whether the part is a parabola A u^2 + B u + C in u = x - middle:
// through three of the four places, and through the fourth to within
// the rounding of its terms. Looked at only where it is no line.
bool isParabola(const Written &w, const UvoExecArray &c, double *A, double *B, double *C);

// The exponent of the power at `root` where it is a fixed number, NaN
// elsewhere.
double fixedExponent(const Written &w, int root);

// A parabola's zeros where it crosses 0, each brought to its last digits
// along the tangent there.
void addParabolaZeros(Written &w, const UvoExecArray &c, double A, double B, double C);

// The zeros of the part at `root`, a line or a parabola, looked through
// abs and sqrt, whose argument is 0 where they are, and through a power
// to a fixed positive exponent: x^2 touches 0 without crossing it, so the
// zero of its base is its own.
void addZero(Written &w, int root);

// The part at `root` as a line a x + b, where it is one.
bool lineAt(const Written &w, int root, UvoExecArray *c, double *a, double *b);

// Where a gint argument that is a line, a wave or a parabola crosses
// whole numbers (see breakplaces.cpp for how many are taken).
void addWhole(Written &w, int root);
bool addWaveWholes(Written &w, int root);
void addParabolaWholes(Written &w, const UvoExecArray &c, double A, double B, double C);

// A part without x: a number, its value read anywhere.
bool constantOf(const Written &w, int root, double *value);

// A place where the gint argument c has its extreme, the whole number
// `top`, brought to a number within a few last digits at which c is
// that number: none where c stays short of it there.
void addTouch(Written &w, const UvoExecArray &c, double p, double top);

// Whether the step at j is a sine, cosine or tangent.
bool isTrig(const Written &w, int j);

// Whether the step at j is one, or a product with one as a factor.
bool looksLikeWave(const Written &w, int j);

// The part at `root` read as a wave k T(u) + m, where it is one. The shape
// first, by the instructions alone: most divisors are no wave, and their
// constants are never worked out.
bool waveOf(const Written &w, int root, Wave *wave);

// An angle in the angle's own units: whole where the unit is (360
// degrees, 400 gradians), as the multiples of a half or a quarter of it
// are.
double inUnits(const Written &w, double radians);

// The angles in the turn (half turn for tan) where T is `level`, in the
// angle's own units; how many of them are distinct, one where the two are
// one angle (cos x = 1, sin x = -1).
int basesOf(const Written &w, int op, double level, double turn, double bases[2]);

// For one extreme of T (0 for the zeros, 1 and -1 for the tops and
// bottoms that are whole numbers under gint), the places where the wave
// is there. False where no other extreme is to be looked at either.
bool addWaveLevel(Written &w, int root, const Wave &wave, const UvoExecArray &line, double a, double b,
                  double extreme, bool touch);

// The zeros of a divisor k T(u) + m, T the sine, cosine or tangent of a
// line u: where T(u) = -m/k, at most `waveMost` of them. With `touch`,
// the extremes of such a gint argument (sine and cosine) where they are
// whole numbers instead.
void addWaveZeros(Written &w, int root, bool touch = false);

// Where a gint argument that is a wave or a parabola reaches a whole
// number at its extreme.
void addTouches(Written &w, int root);

// The places the step at `i` can break at: the zeros of a divisor, of the
// argument of a logarithm or sgn, of the base of a power to a fixed
// negative exponent, and (with `wholeToo`) where a gint argument crosses
// whole numbers.
void addPlacesOfStep(Written &w, int i, bool wholeToo);

// The places in order along x, each x once.
void putInOrder(std::vector<Place> &places);

// The places of placesIn, or with `touches` those of touchesIn (before
// they are held to `most`): the steps of the code looked at one by one.
std::vector<Place> placesOrTouches(const UvoExecArray &code, double low, double high, int most, bool wholeToo,
                                   const UvoConstantValues *constants, double angleUnitsPerRadian, int waveMost,
                                   bool touches);

} // namespace breakplaces::rules
