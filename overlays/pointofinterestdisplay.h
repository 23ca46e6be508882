#pragma once
// How a point of interest shows itself: the name of its kind, its label
// (pairs, asymptotes, polar, complex and cis forms with per-kind decimal
// places) and the "POI4" tagged text that stores it inside an annotation.
#include <QString>

#include "foundation/uvopoint.h"
#include "function/uvopointofinterest.h"

class UvoOptionPOI;

// The display name of a kind; empty for kinds without one.
QString poiTypeName(int kind);
inline QString poiTypeName(const UvoPointOfInterest &point)
{
    return poiTypeName(point.type);
}

// The label of the point: angleSystem 0 degrees, 1 radians, 2 gradians;
// exact forms (fractions, roots, multiples of pi) when findExactValues.
// Kinds without a label rule give "(??,??)".
QString poiLabelText(const UvoPointOfInterest &point, const UvoOptionPOI &options, int angleSystem,
                     bool findExactValues);

// The coordinate template "( %1 , %2 )"; with a decimal comma "( %1 ; %2 )".
QString coordinateTemplate();

// "( radius , angle )" of (angle, radius): the angle wrapped into one turn
// (a negative radius turns it by half a turn and is shown positive).
// Degrees show 2 decimals, radians and gradians the given decimals.
QString polarPointText(const UvoPoint &angleRadius, int angleSystem, int decimals);
// "radius cis angle" of the complex number (real, imaginary).
QString cisText(const UvoPoint &complex, int angleSystem, int decimals);

// Wraps the angle (in the unit of the angle system) into 0 .. one full turn,
// both ends included, after adding half a turn when asked. An angle that is
// not finite becomes 0.
void normalizeAngle(double &angle, int angleSystem, bool halfTurn);

// '*PST*:POI4;px:..;py:..;type:..;fn:..;fn2:..;id:..;parameter:..'.
QString poiToText(const UvoPointOfInterest &point);
// Reads a "POI4" text back. False, and the point unchanged, for a text of
// another kind, a missing key or a value out of its field's range.
bool poiFromText(UvoPointOfInterest &point, const QString &text);

// Orders points by kind.
bool poiTypeLessThan(const UvoPointOfInterest &a, const UvoPointOfInterest &b);

