#pragma once
// An integral over a graph page: the area under one function between two
// typed bounds, against the x axis, the y axis or a second function, as the
// exact value or one of seven strip approximations, drawn as shaded
// polygons. Also the page's defaults for new integrals.
#include <QBrush>
#include <QPolygonF>
#include <QString>
#include <QVector>

#include "document/base/uvographoverlay.h"
#include "foundation/uvopen.h"
#include "overlays/expressioncache.h"

class QDataStream;
class UvoFunction5;

// The page's defaults for new integrals.
class UvoOptionIntegral
{
public:
    UvoOptionIntegral() { setDefaults(); }
    virtual ~UvoOptionIntegral() = default;

    // Solid rgb(0, 200, 100) fill at alpha 60, a 1 pt pen of that colour,
    // area shown, 10 divisions, the exact method.
    void setDefaults();
    // Keys "Brush", "Pen", "RenderType" (0..7), "Divisions", "ShowArea".
    void readSettings(const QString &group);
    void writeSettings(const QString &group) const;
    // Raw records "UvoOptionIntegral" of file versions 4 and 3; true when
    // the closing tag matched.
    bool readLegacy(QDataStream &s);
    bool readOldest(QDataStream &s);

    QBrush brush;
    UvoPen pen;
    int renderType = 0;
    QString divisions;
    bool showArea = true;
};

// Record "integral" version 2: brush, showArea, renderType, divisions (the
// pen lives in the settings only).
QDataStream &operator<<(QDataStream &s, const UvoOptionIntegral &o);
QDataStream &operator>>(QDataStream &s, UvoOptionIntegral &o);

class UvoIntegralFunction : public UvoGraphOverlay
{
public:
    UvoIntegralFunction();
    explicit UvoIntegralFunction(const UvoOptionIntegral &options);
    UvoIntegralFunction(const UvoIntegralFunction &other);
    ~UvoIntegralFunction() override;
    // Copies everything but the limit labels, the bound values and the
    // valid flag.
    UvoIntegralFunction &operator=(const UvoIntegralFunction &other);

    // Fills the polygons (odd-even rule) with the pen and brush.
    void draw(QPainter *painter, UvoPlane5 *plane, UvoConstantSet *constants, double scale,
              bool preview, bool suppress) override;
    // Resolves the functions and bounds and runs the method of renderType.
    void recalculate(UvoOverlayPage *page, UvoConstantSet *constants) override;
    // Inside any one of the polygons.
    bool hitTest(UvoPointerPosition *position, UvoPlane5 *plane) override;
    // Selected when it has polygons and all their vertices lie in the
    // rectangle.
    bool selectInRect(QRect rectangle) override;
    // The nearer bound follows the pointer's world x (the to bound on a tie).
    void dragTo(UvoPointerPosition from, UvoPointerPosition to, double zoom) override;
    void moveBy(double dx, double dy, double d3) override;
    // Without Shift or Control the to bound moves by dx, with either the
    // from bound.
    void moveBy(double dx, Qt::KeyboardModifiers modifiers);
    // Also leaves the second function and the y axis.
    void detach() override;
    bool usesConstant(QString name) override;

    bool readLegacy(QDataStream &s);
    bool readOldest(QDataStream &s);

    // Whether the last recalculation found the functions; their expression
    // texts then are what the label shows.
    bool functionResolved = false;
    bool secondFunctionResolved = false;
    QString functionText;
    QString secondFunctionText;

    int reservedInt = 0;
    bool hasSecondFunction = false;
    QString fromText = QStringLiteral("-1");
    QString toText = QStringLiteral("1");
    QString lowerLabel;
    QString upperLabel;
    int secondFunctionIndex = -2;
    double integralValue = 0.0;
    double area = 0.0;
    bool areaDiffers = false;
    bool showArea = true;
    UvoPen pen;
    QBrush brush;
    bool againstYAxis = false;
    int renderType = 0;
    QString divisions = QStringLiteral("10");
    QPolygonF scratchPolygon;
    QVector<QPolygonF> polygons;
    double fromValue = -1.0;
    double toValue = 1.0;
    // How often the exact figures were worked out (run time only): they are
    // kept while nothing they depend on changes.
    int exactComputations = 0;

private:
    // The limit labels: the bound texts, or their values where a slider
    // letter is used in a bound or in the divisions.
    void setLimitLabels();
    // What the exact figures were computed from.
    QString exactFiguresKey(const UvoFunction5 *f, const UvoFunction5 *g, UvoConstantSet *constants,
                            bool yAxis) const;

    UvoExpressionTextCache m_functionText, m_secondFunctionText;
    QString m_exactKey;
    double m_exactValue = 0.0;
    double m_exactArea = 0.0;
};

// Record "UvoIntegralFunction" version 3 (version 2 has a plain QPen).
QDataStream &operator<<(QDataStream &s, const UvoIntegralFunction &i);
// Versions 2 and 3; any other skips to the record's closing tag.
QDataStream &operator>>(QDataStream &s, UvoIntegralFunction &i);
