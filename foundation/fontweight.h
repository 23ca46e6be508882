#pragma once
#include <QFont>

// Font weights in documents and settings are numbers of the older 0..99
// scale (50 normal, 63 demi-bold, 75 bold, 99 black). These two functions
// are the one place where that scale meets QFont::Weight.

// The older-scale number written for a weight (any weight 1..1000 is
// mapped to the nearest named weight first).
int fontWeightToLegacy(int weight);
// The weight of an older-scale number; numbers above 99 read as Black,
// below 0 as Thin.
QFont::Weight fontWeightFromLegacy(int legacyWeight);
