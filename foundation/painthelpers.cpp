/*
 * Small helpers for painting: scaling sizes to the device resolution, drawing ellipses within
 * fixed bounds, deriving a light tint, and supplying the default font and modifier key state. An
 * ellipse outside its bounds, or without a painter, is silently not drawn.
 */
#include "foundation/painthelpers.h"

#include "foundation/programstate.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>

QSize dpiScaledSize(int width, int height)
{
    // As a double it keeps the factor fractional: at 144 dpi a width of 33 becomes 49.5, cut to
    // 49.
    const double r = deviceResolution;
    return QSize(int(r / 96.0 * width), int(r / 96.0 * height));
}

void drawEllipseInRect(QPainter *painter, int x, int y, int width, int height)
{
    if (!painter)
        return;
    if (x < 0 || x > 1000000 || y < 0 || y > 1000000)
        return;
    if (width <= 0 || width > 1000000 || height <= 0 || height > 1000000)
        return;
    painter->drawEllipse(x, y, width, height);
}

void drawEllipseAt(QPainter *painter, double cx, double cy, int rx, int ry)
{
    if (!painter || std::isnan(cx) || std::isnan(cy))
        return;
    if (!(cx >= 0 && cx <= 1000000 && cy >= 0 && cy <= 1000000))
        return;
    if (rx < 1 || rx > 1000000 || ry < 1 || ry > 1000000)
        return;
    // The QRectF overload keeps a fractional centre, which integer coordinates would lose.
    painter->drawEllipse(QRectF(cx - rx, cy - ry, 2.0 * rx, 2.0 * ry));
}

QColor lightTint(const QColor &colour, double level)
{
    // Written as a negation so that NaN also falls back to 0.9.
    if (!(level >= 0.0 && level <= 1.0))
        level = 0.9;
    const double r = colour.red() / 255.0;
    const double g = colour.green() / 255.0;
    const double b = colour.blue() / 255.0;
    const double lo = std::min({r, g, b});
    const double hi = std::max({r, g, b});
    // Grey has no hue, and hi - lo would be a zero divisor below.
    if (hi == lo) {
        const int grey = int(level * 255.0);
        return QColor(grey, grey, grey, 255);
    }
    double f;
    int i;
    // The smallest component tells which third of the colour circle holds the hue; h then counts
    // sixths of it from red. Orange (255, 128, 0) has h of about 0.5 and gives (255, 242, 229) at
    // level 0.9.
    if (r == lo) {
        f = g - b;
        i = 3;
    } else if (g == lo) {
        f = b - r;
        i = 5;
    } else {
        f = r - g;
        i = 1;
    }
    const double h = i - f / (hi - lo);
    const double w = level;
    const int n = int(std::floor(h));
    double t = h - n;
    // In odd sixths the middle component falls as the hue grows, so t is mirrored to keep the
    // colours continuous from one sixth to the next.
    if (n & 1)
        t = 1.0 - t;
    const double mid = w + t * (1.0 - w);
    double red, green, blue;
    switch (n) {
    case 1: red = mid; green = 1; blue = w; break;
    case 2: red = w; green = 1; blue = mid; break;
    case 3: red = w; green = mid; blue = 1; break;
    case 4: red = mid; green = w; blue = 1; break;
    case 5: red = 1; green = w; blue = mid; break;
    default: red = 1; green = mid; blue = w; break; // 0 or 6
    }
    return QColor(int(red * 255), int(green * 255), int(blue * 255), 255);
}

QFont defaultFont()
{
    return QFont(QStringLiteral("Times New Roman"), 12);
}

bool isShiftPressed()
{
    // This is the state Qt knows from the events received so far.
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool isControlPressed()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}
