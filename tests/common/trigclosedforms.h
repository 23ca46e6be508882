#pragma once
// The trig functions a lesson tabulates, with their values at whole
// twenty-fourths of a turn (15 degrees, pi/12) from closed forms: exactly
// 0 and +-1 at quarter turns, and no value (NaN here) where the function
// has none, also where a sine or cosine of +-1/2 or a tangent of +-1 is
// taken away from its value.
#include <cmath>
#include <limits>
#include <vector>

namespace TrigClosedForms {

inline constexpr double none = std::numeric_limits<double>::quiet_NaN();

// sin of j/24 of a turn: 0, (sqrt(6)-sqrt(2))/4, 1/2, sqrt(2)/2,
// sqrt(3)/2, (sqrt(6)+sqrt(2))/4, 1, and the rest by symmetry.
inline double sine(int j)
{
    static const double rising[] = {0.0,
                                    (std::sqrt(6.0) - std::sqrt(2.0)) / 4,
                                    0.5,
                                    std::sqrt(2.0) / 2,
                                    std::sqrt(3.0) / 2,
                                    (std::sqrt(6.0) + std::sqrt(2.0)) / 4,
                                    1.0};
    const int k = ((j % 24) + 24) % 24;
    const int half = k % 12;
    const double v = rising[half <= 6 ? half : 12 - half];
    return k < 12 ? v : -v;
}

inline double cosine(int j)
{
    return sine(j + 6);
}

// A function of x as typed on a page, and as the evaluator's tokenizer
// reads it, with its closed form from the sine and cosine of x.
struct Function
{
    const char *typed;
    const char *expression;
    double (*value)(double s, double c);
};

inline double quotient(double n, double d)
{
    return d == 0.0 ? none : n / d;
}

inline const std::vector<Function> &functions()
{
    static const std::vector<Function> list = {
        {"y=sin(x)", "sin(x)", [](double s, double) { return s; }},
        {"y=cos(x)", "cos(x)", [](double, double c) { return c; }},
        {"y=tan(x)", "tan(x)", [](double s, double c) { return quotient(s, c); }},
        {"y=sec(x)", "sec(x)", [](double, double c) { return quotient(1.0, c); }},
        {"y=cosec(x)", "cosec(x)", [](double s, double) { return quotient(1.0, s); }},
        {"y=cot(x)", "cot(x)", [](double s, double c) { return quotient(c, s); }},
        {"y=1/(sin(x))", "1/sin(x)", [](double s, double) { return quotient(1.0, s); }},
        {"y=1/(cos(x))", "1/cos(x)", [](double, double c) { return quotient(1.0, c); }},
        {"y=(sin(x))/(cos(x))", "sin(x)/cos(x)", [](double s, double c) { return quotient(s, c); }},
        {"y=sqrt(sin(x))", "sqrt(sin(x))", [](double s, double) { return s >= 0.0 ? std::sqrt(s) : none; }},
        {"y=ln(cos(x))", "ln(cos(x))", [](double, double c) { return c > 0.0 ? std::log(c) : none; }},
        {"y=1/(2sin(x)-1)", "1/(2*sin(x)-1)", [](double s, double) { return quotient(1.0, 2 * s - 1); }},
        {"y=1/(2sin(x)+1)", "1/(2*sin(x)+1)", [](double s, double) { return quotient(1.0, 2 * s + 1); }},
        {"y=1/(2cos(x)-1)", "1/(2*cos(x)-1)", [](double, double c) { return quotient(1.0, 2 * c - 1); }},
        {"y=1/(2cos(x)+1)", "1/(2*cos(x)+1)", [](double, double c) { return quotient(1.0, 2 * c + 1); }},
        {"y=1/(tan(x)-1)", "1/(tan(x)-1)", [](double s, double c) { return quotient(1.0, quotient(s, c) - 1); }},
        {"y=1/(tan(x)+1)", "1/(tan(x)+1)", [](double s, double c) { return quotient(1.0, quotient(s, c) + 1); }},
    };
    return list;
}

} // namespace TrigClosedForms
