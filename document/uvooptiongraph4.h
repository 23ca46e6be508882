#pragma once
// Every option of one graph page: the default style of the first ten
// functions, the plane options, the default styles of new overlays, the
// shading switches of systems of inequations and a few display switches.
// Its settings groups (prefix "UvoG") and its document records.
#include <QBrush>
#include <QString>

#include "document/base/uvooptionderivative.h"
#include "document/base/uvooptionmarkedpoint.h"
#include "document/base/uvooptiontableofvalues.h"
#include "function/uvooptionfunction4.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvooptionpoi.h"
#include "plane/uvooptionplane5.h"

class QDataStream;
class UvoOptionsAnnotation;

class UvoOptionGraph4
{
public:
    static constexpr int functionStyleCount = 10;

    // Constructs the members, then setDefaults() (which ends by reading the
    // saved defaults of "UvoG").
    UvoOptionGraph4();
    // The constructor defaults, then operator= (so the four overlay style
    // records keep their defaults).
    UvoOptionGraph4(const UvoOptionGraph4 &other);
    virtual ~UvoOptionGraph4();

    // Copies everything except the four overlay style records and drawScale.
    UvoOptionGraph4 &operator=(const UvoOptionGraph4 &other);
    // Copies everything, the overlay styles and drawScale too.
    void assignAll(const UvoOptionGraph4 &other);

    // Factory defaults, then readSettings("UvoG"), then drawScale = 1. While
    // a document is read, the settings are read for its first page only.
    void setDefaults();
    // Factory defaults only (no settings).
    void setFactoryDefaults();

    // Groups prefix + "-Axes", "-Functions-0".."-9", "-Derivative",
    // "-Integral", "-MarkedPoint", "-TableOfValues", "-POI" and the prefix.
    void writeSettings(const QString &prefix) const;
    void readSettings(const QString &prefix);

    // Raw record of file version 4 ("UvoOptionGraph4") and of file version 3
    // ("UvoOptionGraph3", whose annotation style goes to `annotation` when
    // given); true when the closing tag matched.
    bool readLegacy(QDataStream &s);
    bool readGraph3(QDataStream &s, UvoOptionsAnnotation *annotation);

    UvoOptionFunction4 functionOptions[functionStyleCount];
    UvoOptionPlane5 planeOptions;
    UvoOptionDerivative derivativeOptions;
    UvoOptionIntegral integralOptions;
    UvoOptionMarkedPoint markedPointOptions;
    UvoOptionTableOfValues tableOptions;
    bool FROnly = true;
    bool FRAgree = false;
    QBrush FRBrush;
    int FRDivisions = 200;     // 50..500
    bool FRSolid = true;
    bool ReplacePlusMinusOnDisplay = true;
    bool RightClickOnAxes = true;
    bool findExactValues = true;
    bool JoinDomainJumps = true;
    UvoOptionPOI poiDecimals;  // decimal places per point-of-interest kind
    int DPArea = 4;            // 0..10
    double drawScale = 1.0;    // not stored or copied
};

// Tag "UvoOptionGraph4", version 6 (version 5 lacks findExactValues).
QDataStream &operator<<(QDataStream &s, const UvoOptionGraph4 &o);
QDataStream &operator>>(QDataStream &s, UvoOptionGraph4 &o);
