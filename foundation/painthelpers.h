#pragma once
#include <QColor>
#include <QFont>
#include <QSize>

class QPainter;

// (width, height) scaled from 96 dpi to deviceResolution, truncated;
// (0, 0) while deviceResolution is not set.
QSize dpiScaledSize(int width, int height);
// Draws the ellipse in (x, y, width, height) only when 0 <= x, y <= 1000000
// and 0 < width, height <= 1000000.
void drawEllipseInRect(QPainter *painter, int x, int y, int width, int height);
// Draws the ellipse of radii rx, ry around (cx, cy) only when cx and cy lie
// in 0..1000000 and both radii in 1..1000000.
void drawEllipseAt(QPainter *painter, double cx, double cy, int rx, int ry);
// A light colour of the same hue with whiteness `level` (outside 0..1 it
// is 0.9): one component 255, one trunc(level * 255), alpha 255.
QColor lightTint(const QColor &colour, double level = 0.9);
// "Times New Roman" at 12 points.
QFont defaultFont();
bool isShiftPressed();
bool isControlPressed();
