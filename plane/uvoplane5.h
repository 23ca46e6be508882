#pragma once
// The coordinate plane of one graph page: its x axis, y axis and optional
// supplementary axis, its own copy of the plane options, the mapping between
// world coordinates and screen pixels, its layout into a rectangle and the
// drawing of background, grid and axes.
#include <QRect>

#include "foundation/uvopoint.h"
#include "function/planemapping.h"
#include "plane/uvoaxis5.h"
#include "plane/uvooptionplane5.h"

class QPainter;
class QPointF;

class UvoPlane5 : public UvoPlaneMapping
{
public:
    UvoPlane5();
    ~UvoPlane5() override;
    UvoPlane5(const UvoPlane5 &) = delete;
    UvoPlane5 &operator=(const UvoPlane5 &) = delete;

    // ---- virtual operations ----
    virtual void copyFrom(const UvoPlane5 &other);
    // Lays the axes along two screen vectors from an origin.
    virtual bool layoutFrame(UvoPoint origin, UvoPoint xVector, UvoPoint yVector,
                             const UvoOptionPlane5 *newOptions, QPainter *painter, UvoLayoutBoxes *boxes);
    virtual bool setOptionsAndLayout(QRect rect, const UvoOptionPlane5 *newOptions, QPainter *painter,
                                     UvoLayoutBoxes *boxes);
    virtual bool layoutPreview(QRect rect, const UvoOptionPlane5 *newOptions, QPainter *painter);
    // Copies the options and makes each axis of the kind its record asks
    // for. Always false.
    virtual bool setOptions(const UvoOptionPlane5 *newOptions);
    virtual bool setMarginsAndLayout(QRect rect, UvoPoint margin, const UvoOptionPlane5 *newOptions,
                                     QPainter *painter, UvoLayoutBoxes *boxes);
    // Lays the axes out in the rectangle; true when a label band changed.
    // Without a painter nothing changes and the result is false.
    virtual bool layout(QRect rect, QPainter *painter, UvoLayoutBoxes *boxes);
    virtual void drawBackgroundAndGrid(QPainter *painter);
    virtual void drawAxes(QPainter *painter, bool alternateNotation, bool noNumbers);
    virtual void drawGrid(QPainter *painter);
    virtual void fillBackground(QPainter *painter);
    virtual int topEdge() const;
    virtual int bottomEdge() const;
    virtual int leftEdge() const;
    virtual int rightEdge() const;

    // Copies the options and sets the axes up from their records, so that
    // mapping queries work before the next layout. Builds no axes.
    void applyOptions(const UvoOptionPlane5 *newOptions);

    // ---- mapping ----
    int angleSystem() const override;
    UvoPoint worldToScreen(const UvoPoint &world) const override;
    UvoScreenMap screenMap() const override;
    UvoPoint worldToScreenPolar(const UvoPoint &world, bool polar, bool swapped) const override;
    UvoPoint screenToWorld(const QPointF &screen, bool polar, bool swapped) const override;
    UvoPoint screenToWorld(const UvoPoint &screen, bool polar) const;
    bool contains(const UvoPoint &world) const override;
    double xMin() const override;
    // Each coordinate rounded to the nearest multiple of its axis' minor
    // step / divisions; unchanged when divisions is not positive or the step
    // is 0.
    UvoPoint snapToGrid(const UvoPoint &world, int divisions) const override;
    UvoPoint snapStep(int divisions) const override;
    int screenTop() const override { return topEdge(); }
    int screenBottom() const override { return bottomEdge(); }
    int screenLeft() const override { return leftEdge(); }
    int screenRight() const override { return rightEdge(); }
    QString xMinimumText() const override;
    QString xMaximumText() const override;
    QString xMajorStepText() const override;
    QString yMinimumText() const override;
    QString yMaximumText() const override;
    QString yMajorStepText() const override;
    UvoAxisView xAxisView() const override;
    UvoAxisView yAxisView() const override;
    QRect plotRect() const override { return plotRectangle; }

    // rect becomes the normalised union of itself and the one-pixel
    // rectangle at p (coordinates truncated).
    static void includePoint(QRect &rect, UvoPoint p);

    // ---- state ----
    bool linesOnly = false;
    UvoOptionPlane5 options;
    UvoAxis5 *xAxis = nullptr;
    UvoAxis5 *yAxis = nullptr;
    int xAxisKind = 2; // 0 ordinary axis, 1 category label axis, 2 none yet
    int yAxisKind = 2;
    UvoAxis5 *sAxis = nullptr;
    UvoPoint origin;
    QRect plotRectangle{0, 0, -1, -1};
    int yBand = 0;
    int xBand = 0;
    bool labelsPresent = false;

private:
    // Copies the options unless they are the plane's own (or none).
    void takeOptions(const UvoOptionPlane5 *newOptions);
    // Makes each axis of the kind its record asks for, a new supplementary
    // axis when the options use one, and notes whether any axis shows
    // category labels (which lifts the scale restriction).
    void prepareAxes();
    // Makes the axis an ordinary or a label axis as the record asks.
    void ensureAxisKind(UvoAxis5 *&axis, int &kind, const UvoAxisOptions &record);
    UvoAxis5 *makeAxis(const UvoAxisOptions &record);
    void drawPolarGrid(QPainter *painter, bool dots);
    void drawRectangularDots(QPainter *painter);
    UvoAxisView axisView(const UvoAxis5 *axis) const;
};
