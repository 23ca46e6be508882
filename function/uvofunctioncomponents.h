#pragma once
// The components of a function's text. Compiling, before any sampling.
#include <QChar>
#include <QString>
#include <QVector>

// Kinds of the components of a function's text.
namespace UvoComponentKind {
enum : int {
    Part = 0,          // one part of the text, before classification
    Operator = 1,      // "+", "-" or "*" between bracketed items
    Domain = 3,        // interval or domain restriction
    Vector = 4,        // item in angle brackets
    Pair = 5,          // item in parentheses: a point or a domain
    OtherItem = 6,     // any other bracketed item
    Text = 7,          // plain text: an expression or relation
    Expression = 9,    // expression converted to evaluator text
    SecondExpression = 10, // the other coordinate of a parametric curve, converted
    PolarMark = 11,    // "p" before a bracketed item
};
}

// Kinds of function, decided by the form flags of the components.
namespace UvoFunctionKind {
enum : int {
    Nothing = 0,
    Explicit = 1,        // y = f(x)
    XOfY = 2,            // x = f(y)
    Polar = 3,           // r = f(angle)
    PolarAngle = 4,      // angle = f(r)
    Parametric = 5,      // x(t), y(t)
    Points = 6,          // points and vectors by cartesian components
    PolarPoints = 7,     // the same by polar components
    Implicit = 8,        // implicit relation
    Complex = 9,         // complex number, cartesian form
    ComplexPolar = 10,   // complex number, polar form
    SlopeField = 11,     // slope field of a differential equation
    NotPlottable = 12,
};

// A curve drawn along one variable (x, y, the angle, r or t), sampled and
// searched for its points: the kinds 1 to 5.
inline bool isCurve(int kind)
{
    return kind >= Explicit && kind <= Parametric;
}
}

// One component of a function's text: an expression, a bracketed item or an
// operator between items.
class UvoFunctionComponent
{
public:
    UvoFunctionComponent() = default;
    UvoFunctionComponent(const QString &text, const QString &secondText, int kind)
        : text(text), m_secondText(secondText), kind(kind)
    {
    }

    void set(const QString &t, const QString &second, int k)
    {
        text = t;
        m_secondText = second;
        kind = k;
    }
    // The text as it was cut from the typed text.
    QString secondText() const { return m_secondText; }
    void setSecondText(const QString &t) { m_secondText = t; }

    QString text; // working text; after conversion the evaluator expression text

private:
    QString m_secondText;

public:
    int kind = UvoComponentKind::Part;
};

// The split of a function's text into components, with the ten form flags
// from which the function's kind follows.
class UvoFunctionComponents
{
public:
    QString note;
    bool otherVariableForm = false;
    bool polarForm = false;
    bool hasXOfT = false;
    bool hasYOfT = false;
    bool explicitForm = false;
    bool pointForm = false;
    bool valid = false;
    bool complexForm = false;
    bool slopeField = false;
    bool notPlottable = false;
    QVector<UvoFunctionComponent> components;
    QString note2;

    UvoFunctionComponents() = default;
    UvoFunctionComponents(const UvoFunctionComponents &other) = default;
    virtual ~UvoFunctionComponents() = default;
    // Copies the components, both texts and the ten flags.
    virtual UvoFunctionComponents &operator=(const UvoFunctionComponents &other) = default;
    // Removes all components; flags and texts stay.
    virtual void clear() { components.clear(); }

    // Appends a component; nothing for an empty text.
    void add(const QString &text, const QString &secondText, int kind);
    void push(const UvoFunctionComponent &component) { components.append(component); }
    // A copy of the component at index (which must be below count()).
    UvoFunctionComponent componentAt(int index) const { return components.at(index); }
    // The n-th component (from 1) of that kind, or an empty component of
    // kind 0.
    UvoFunctionComponent find(int kind, int n) const;
    // The first text of the component at index, "" past the end.
    QString componentText(int index) const;
    int count() const { return int(components.size()); }
    int countOfKind(int kind) const;
    // Appends an operator text: kind 1 for "+", "-", "*", 11 for "p", 7 for
    // anything else; nothing for an empty text.
    void addOperator(const QString &text);
    // Clears the ten form flags.
    void clearFlags();

    // The function kind (UvoFunctionKind) from the form flags.
    int kind() const;
    // valid and otherVariableForm set, notPlottable clear.
    bool isXOfY() const { return valid && otherVariableForm && !notPlottable; }
    // valid and polarForm set, notPlottable clear.
    bool hasSecondFormFlag() const { return valid && polarForm && !notPlottable; }

    // The separators of the current default locale: the list separator is
    // "," when the decimal point is ".", else ";"; the part separator is ";",
    // or ":" when the list separator is ";".
    static QChar listSeparator();
    static QChar partSeparator();

    // The first two steps of the split: cuts the text at every part
    // separator and each part into operators, bracketed items (kinds 3, 4,
    // 5, 6) and plain texts (kind 7). Replaces the components.
    void splitItems(const QString &text, QChar listSep, QChar partSep);
};
