#pragma once
#include <QChar>

// What texts read of the slider constants a, b, c, d and m: their current
// values. The constant set of the function model implements it; value texts
// and the equation engine's constant substitution only see this interface.
class UvoConstantValues
{
public:
    virtual ~UvoConstantValues() = default;
    // Current value of the constant named by the letter (a, b, c, d or m,
    // either case); 1 for any other letter.
    virtual double constantValue(QChar letter) const = 0;
};
