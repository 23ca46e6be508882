// Draws the pictures of the style combos, the quick-entry presets and the
// set-up wizard into this folder. Not part of the build: run it by hand
// after changing a picture, e.g.
//   g++ -std=c++20 -fPIC drawpictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw && /tmp/draw .
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

// Paints small icons and larger graph pictures with QPainter and writes each one as a PNG in a
// subfolder of root. main sets root before the first drawing, because save builds its paths from
// it. Combo and preset icons start from a transparent canvas, while wizard pictures start from an
// opaque white one and draw through a Plane, which turns graph units into pixels. Drawing order
// matters throughout: later strokes cover earlier ones, and helpers such as arrowHead leave their
// brush set on the shared painter, so code after them picks its own.
static QString root;

// The fill is required, since a QImage of a given size starts with undefined pixels.
static QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

static void save(const QImage &image, const QString &folder, const QString &name)
{
    // mkpath also succeeds when the folder is already there, so each picture can ask for its
    // folder without a check.
    QDir(root).mkpath(folder);
    image.save(root + "/" + folder + "/" + name + ".png");
}

static void lineStyle(const QString &name, Qt::PenStyle style)
{
    QImage image = canvas(55, 19);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A line drawn with NoPen would leave the picture empty, so a grey hyphen stands for the
    // choice without a line.
    if (style == Qt::NoPen) {
        p.setPen(QPen(Qt::gray, 1));
        p.drawText(image.rect(), Qt::AlignCenter, "-");
    } else {
        // Flat caps keep dashes and gaps at their nominal lengths; the default square cap would
        // lengthen each dash and narrow the gaps.
        p.setPen(QPen(Qt::black, 2, style, Qt::FlatCap));
        p.drawLine(2, 9, 53, 9);
    }
    save(image, "UvoLineCombo", name);
}

// Draws one mark centred on c, reaching r pixels from it. A style without a case, such as 7, draws
// nothing. The pen, and in most cases the brush, stay changed on the caller's painter.
static void pointMark(QPainter &p, QPointF c, int style, double r)
{
    p.setPen(QPen(Qt::black, 1.2));
    switch (style) {
    case 1: p.drawLine(c + QPointF(-r, 0), c + QPointF(r, 0)); p.drawLine(c + QPointF(0, -r), c + QPointF(0, r)); break;
    // The small dot has a fixed radius of 1.5 and ignores r, which keeps it distinct from the full
    // disc of style 3.
    case 2: p.setBrush(Qt::black); p.drawEllipse(c, 1.5, 1.5); break;
    case 3: p.setBrush(Qt::black); p.drawEllipse(c, r, r); break;
    case 4: p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r)); p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r)); break;
    case 5: p.setBrush(Qt::black); p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); break;
    case 6: {
        QPolygonF d({c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)});
        p.setBrush(Qt::black); p.drawPolygon(d); break;
    }
    // The star is the upright cross plus the diagonal one. Diagonal arms run r in both x and y, so
    // they are shortened: with r = 5 they go 3.75 each way, about 5.3 from the centre, close to
    // the 5 of the upright arms.
    case 8: pointMark(p, c, 1, r); pointMark(p, c, 4, r * 0.75); break;
    // White paint hides what lies behind the ring, while style 10 leaves the inside transparent.
    case 9: p.setBrush(Qt::white); p.drawEllipse(c, r, r); break;
    case 10: p.setBrush(Qt::NoBrush); p.drawEllipse(c, r, r); break;
    }
}

// The file number and the style number are independent; main pairs them through its styles table.
// The centre 7.5 is the exact middle of the 15 pixel canvas.
static void point(int file, int style)
{
    QImage image = canvas(15, 15);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    pointMark(p, QPointF(7.5, 7.5), style, 5);
    save(image, "UvoPointCombo", QString("Point%1").arg(file));
}

// Antialiasing stays off so that the outline and the pattern keep hard pixels. The one-pixel
// outline covers columns 1 to 75 and rows 1 to 20, leaving a margin of one pixel all round.
static void shade(const QString &name, Qt::BrushStyle style)
{
    QImage image = canvas(77, 22);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QBrush(Qt::black, style));
    p.drawRect(1, 1, 74, 19);
    save(image, "UvoShadeCombo", name);
}

// Draws a head whose point is at tip and which points along angle, in radians. Image y grows
// downwards, so -M_PI / 2 points up. The outline uses the caller's pen, and types 1, 3 and 4 leave
// their brush set. A type outside 1 to 4 draws nothing.
static void arrowHead(QPainter &p, QPointF tip, double angle, int type, double size)
{
    // back runs from the tip to the base and side is perpendicular to it. For tip (52, 9.5), angle
    // 0 and size 11, back is (-11, 0) and side is (0, 4.95), so the corners are (41, 14.45) and
    // (41, 4.55).
    const QPointF back(-std::cos(angle) * size, -std::sin(angle) * size);
    const QPointF side(-std::sin(angle) * size * 0.45, std::cos(angle) * size * 0.45);
    QPolygonF head({tip, tip + back + side, tip + back - side});
    switch (type) {
    case 1: p.setBrush(Qt::black); p.drawPolygon(head); break;
    case 2: p.drawLine(tip, tip + back + side); p.drawLine(tip, tip + back - side); break;
    case 3: {
        // The extra point at 0.6 of the length notches the base inwards, which makes a dart out of
        // the triangle.
        QPolygonF dart({tip, tip + back + side, tip + back * 0.6, tip + back - side});
        p.setBrush(Qt::black); p.drawPolygon(dart); break;
    }
    case 4: p.setBrush(Qt::white); p.drawPolygon(head); break;
    }
}

static void arrow(int type)
{
    QImage image = canvas(55, 19);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // The shaft stops 2 pixels short of the tip at 52, so its blunt end doesn't widen the point.
    // The head comes afterwards so that the white fill of type 4 covers the shaft inside it.
    p.drawLine(QPointF(3, 9.5), QPointF(50, 9.5));
    arrowHead(p, QPointF(52, 9.5), 0, type, 11);
    save(image, "UvoArrowCombo", QString("Arrow%1").arg(type));
}

// All variants lie on the same middle line y and differ only around the centre of the picture.
static void breakMark(int type)
{
    QImage image = canvas(55, 19);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    const double y = 9.5;
    switch (type) {
    case 0: p.drawLine(QPointF(2, y), QPointF(53, y)); p.drawLine(QPointF(24, y - 6), QPointF(24, y + 6)); break;
    case 1: {
        QPainterPath path(QPointF(2, y));
        path.lineTo(20, y); path.lineTo(24, y - 6); path.lineTo(31, y + 6); path.lineTo(35, y); path.lineTo(53, y);
        p.drawPath(path); break;
    }
    case 2: p.drawLine(QPointF(2, y), QPointF(23, y)); p.drawLine(QPointF(32, y), QPointF(53, y));
            p.drawLine(QPointF(21, y + 6), QPointF(25, y - 6)); p.drawLine(QPointF(30, y + 6), QPointF(34, y - 6)); break;
    case 3: {
        QPainterPath path(QPointF(2, y));
        // The control points lie 8 pixels above and below the line, but the curve only approaches
        // them: the wave rises and falls by about 2.3 pixels.
        path.lineTo(22, y); path.cubicTo(25, y - 8, 30, y + 8, 33, y); path.lineTo(53, y);
        p.drawPath(path); break;
    }
    case 4: p.drawLine(QPointF(2, y), QPointF(24, y)); p.drawLine(QPointF(31, y), QPointF(53, y)); break;
    }
    // Types count from 0 and file names from 1, so type 0 is saved as Break1.
    save(image, "UvoBreakCombo", QString("Break%1").arg(type + 1));
}

static void anchor(int style)
{
    QImage image = canvas(55, 19);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawRect(QRectF(30, 3, 22, 13));
    // The connector starts at the middle of the box's left edge, 3 + 13 / 2 = 9.5, and runs left.
    // Heads at its far end therefore use the angle M_PI.
    const QPointF from(30, 9.5), to(5, 9.5);
    switch (style) {
    case 1: p.drawLine(from, to); break;
    case 2: p.drawLine(from, to); arrowHead(p, to, M_PI, 1, 7); break;
    case 3: p.drawLine(from, to); p.setBrush(Qt::black); p.drawEllipse(to, 2.5, 2.5); break;
    case 4: p.drawLine(from, to); arrowHead(p, to, M_PI, 2, 7); break;
    case 5: p.setPen(QPen(Qt::black, 1.2, Qt::DashLine)); p.drawLine(from, to); break;
    case 6: p.setPen(QPen(Qt::black, 1.2, Qt::DashLine)); p.drawLine(from, to); arrowHead(p, to, M_PI, 1, 7); break;
    // The curve comes in from a control point above, so its head is turned to point down and left.
    // The path has to be drawn before the head, whose black brush would otherwise fill the area
    // under the curve.
    case 7: { QPainterPath path(from); path.quadTo(QPointF(15, 0), to); p.drawPath(path); arrowHead(p, to, M_PI * 0.8, 1, 7); break; }
    }
    save(image, "UvoAnchorCombo", QString("Anchor%1").arg(style));
}

// A small plane: axes through the centre, optional grid, returns the mapping scale.
struct Plane
{
    // Borrowed from the caller, so a Plane is only usable while that painter exists.
    QPainter &p;
    int size;
    // Pixels per graph unit. wizard passes a twelfth of the width, so a picture shows -6 to 6 on
    // both axes at either size.
    double unit;
    // Puts the origin in the middle and flips y, because image rows count downwards. With size 240
    // and unit 20, the point (1, 2) lands on pixel (140, 80).
    QPointF map(double x, double y) const { return QPointF(size / 2.0 + x * unit, size / 2.0 - y * unit); }
};

// Draws the grid first so that the black axes lie on top. With arrows on, the painter is left with
// a black brush, so closed shapes drawn afterwards must set their own.
static void axes(Plane &pl, bool negativeArrows = true, bool positiveArrows = true, bool grid = true, bool gridEdge = false)
{
    QPainter &p = pl.p;
    const int s = pl.size;
    if (grid) {
        p.setPen(QPen(QColor(200, 200, 200), 1));
        // At 240 pixels the short grid reaches 86.4 pixels from the centre and holds four lines on
        // each side; the edge grid reaches 120 and holds six, the last on the border.
        const double extent = gridEdge ? s / 2.0 : s * 0.36;
        for (int k = -8; k <= 8; ++k) {
            const double c = s / 2.0 + k * pl.unit;
            if (std::abs(k * pl.unit) > extent) continue;
            // The plane is square and centred, so the same offset c serves for the vertical and
            // the horizontal line.
            p.drawLine(QPointF(c, s / 2.0 - extent), QPointF(c, s / 2.0 + extent));
            p.drawLine(QPointF(s / 2.0 - extent, c), QPointF(s / 2.0 + extent, c));
        }
    }
    p.setPen(QPen(Qt::black, 1.5));
    // The axis lines end one hundredth of the size before the arrow tips, so that they don't blunt
    // them.
    p.drawLine(QPointF(s * 0.06, s / 2.0), QPointF(s * 0.94, s / 2.0));
    p.drawLine(QPointF(s / 2.0, s * 0.06), QPointF(s / 2.0, s * 0.94));
    const double a = s * 0.05;
    if (positiveArrows) {
        arrowHead(p, QPointF(s * 0.95, s / 2.0), 0, 1, a);
        arrowHead(p, QPointF(s / 2.0, s * 0.05), -M_PI / 2, 1, a);
    }
    if (negativeArrows) {
        arrowHead(p, QPointF(s * 0.05, s / 2.0), M_PI, 1, a);
        arrowHead(p, QPointF(s / 2.0, s * 0.95), M_PI / 2, 1, a);
    }
}

// Plots f over x0 to x1 as 200 straight steps. It sets its own pen and an empty brush, since
// drawPath would otherwise fill the shape with whatever brush was left by axes.
template <typename F>
static void curve(Plane &pl, F f, double x0, double x1, QColor colour = Qt::blue)
{
    QPainterPath path;
    bool started = false;
    for (int i = 0; i <= 200; ++i) {
        const double x = x0 + (x1 - x0) * i / 200.0;
        const double y = f(x);
        // A sample that isn't finite or lies beyond 9 ends the current stroke, and the next good
        // one starts a new one, so no line is drawn across a pole. The limit is outside the
        // visible 6 units, so the curve leaves the picture before it is cut.
        if (!std::isfinite(y) || std::abs(y) > 9) { started = false; continue; }
        const QPointF pt = pl.map(x, y);
        if (started) path.lineTo(pt); else path.moveTo(pt);
        started = true;
    }
    pl.p.setPen(QPen(colour, 2));
    pl.p.setBrush(Qt::NoBrush);
    pl.p.drawPath(path);
}

// Opaque white matters here: the broken axis of wizardPictures is made by painting white over a
// black line.
static QImage wizardCanvas(int s)
{
    QImage image(s, s, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// draw is called at once, before this returns, so lambdas may capture the caller's locals by
// reference. They must not keep the Plane, which refers to the painter held here.
static void wizard(const QString &name, int s, const std::function<void(Plane &)> &draw)
{
    QImage image = wizardCanvas(s);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Plane pl{p, s, s / 12.0};
    draw(pl);
    save(image, "Wizard", name);
}

static void shadeHalf(Plane &pl, bool above)
{
    // y = x/2 + 1; shade the side the picture stands for
    QPolygonF region;
    const double x0 = -6, x1 = 6;
    // Closes the line's ends, (-6, -2) and (6, 4), along the top or bottom edge of the picture at
    // y = 6 or -6.
    region << pl.map(x0, x0 / 2 + 1) << pl.map(x1, x1 / 2 + 1) << pl.map(x1, above ? 6 : -6) << pl.map(x0, above ? 6 : -6);
    pl.p.setPen(Qt::NoPen);
    pl.p.setBrush(QColor(120, 160, 255, 110));
    pl.p.drawPolygon(region);
}

static void wizardPictures()
{
    // The same line is written out in shadeHalf; the two have to change together or the shading
    // leaves the line.
    auto line = [](double x) { return x / 2 + 1; };
    // Shading goes first so that grid, axes and line stay clear on top of it.
    wizard("UvoGRegion1", 240, [&](Plane &pl) { shadeHalf(pl, true); axes(pl); curve(pl, line, -6, 6); });
    wizard("UvoGRegion2", 240, [&](Plane &pl) { shadeHalf(pl, false); axes(pl); curve(pl, line, -6, 6); });
    auto piece = [](Plane &pl, bool join) {
        axes(pl);
        // The pieces meet x = 1 at different heights, 1 + 1 = 2 and -1 + 4 = 3, which are the ends
        // of the joining stroke and the centres of the two dots below.
        curve(pl, [](double x) { return x + 1; }, -5, 1);
        curve(pl, [](double x) { return -x + 4; }, 1, 5);
        pl.p.setPen(QPen(Qt::blue, 2));
        if (join) { pl.p.drawLine(pl.map(1, 2), pl.map(1, 3)); }
        pl.p.setBrush(Qt::blue); pl.p.drawEllipse(pl.map(1, 2), 4, 4);
        // Drawn last so that its white inside covers the ends of the curve and of the joining
        // stroke.
        pl.p.setBrush(Qt::white); pl.p.drawEllipse(pl.map(1, 3), 4, 4);
    };
    wizard("UvoGDomainJoin1", 240, [&](Plane &pl) { piece(pl, true); });
    wizard("UvoGDomainJoin2", 240, [&](Plane &pl) { piece(pl, false); });
    for (int k = 1; k <= 3; ++k) {
        const double r = k == 1 ? 2 : k == 2 ? 3.5 : 6;
        wizard(QString("UvoGDomainSize%1").arg(k), 160, [&](Plane &pl) {
            axes(pl, true, true, false);
            curve(pl, [](double x) { return x * x / 4 - 2; }, -4, 3);
            // Dots are placed by hand on the curve's ends: 16 / 4 - 2 = 2 at x = -4 and 9 / 4 - 2
            // = 0.25 at x = 3. Changing the formula or its range means moving them too.
            pl.p.setPen(QPen(Qt::blue, 1.5));
            pl.p.setBrush(Qt::blue); pl.p.drawEllipse(pl.map(-4, 2), r, r);
            pl.p.setBrush(Qt::white); pl.p.drawEllipse(pl.map(3, 0.25), r, r);
        });
    }
    auto outOfRange = [](Plane &pl, bool arrows) {
        axes(pl);
        curve(pl, [](double x) { return x * x * x / 8; }, -3.9, 3.9);
        if (arrows) {
            pl.p.setPen(QPen(Qt::blue, 1.5));
            arrowHead(pl.p, pl.map(3.9, 3.9 * 3.9 * 3.9 / 8), -M_PI * 0.4, 1, 12);
            arrowHead(pl.p, pl.map(-3.9, -3.9 * 3.9 * 3.9 / 8), M_PI * 0.6, 1, 12);
        }
    };
    wizard("UvoGOutOfRange1", 240, [&](Plane &pl) { outOfRange(pl, true); });
    wizard("UvoGOutOfRange2", 240, [&](Plane &pl) { outOfRange(pl, false); });
    auto hyper = [](Plane &pl, bool vertical, bool other) {
        axes(pl);
        pl.p.setPen(QPen(Qt::red, 1.2, Qt::DashLine));
        if (vertical) pl.p.drawLine(pl.map(2, 6), pl.map(2, -6));
        if (other) pl.p.drawLine(pl.map(-6, 1), pl.map(6, 1));
        // Each side of the pole at x = 2 is a separate curve, so nothing joins them. The left one
        // ends near y = -9 at x = 1.9; the right one starts at 11, which curve skips until the
        // value falls to 9.
        curve(pl, [](double x) { return 1 + 1 / (x - 2); }, -6, 1.9);
        curve(pl, [](double x) { return 1 + 1 / (x - 2); }, 2.1, 6);
    };
    wizard("UvoGAsymptotes1", 240, [&](Plane &pl) { hyper(pl, true, false); });
    wizard("UvoGAsymptotes2", 240, [&](Plane &pl) { hyper(pl, false, false); });
    wizard("UvoGAsymptotesOther1", 240, [&](Plane &pl) { hyper(pl, true, false); });
    wizard("UvoGAsymptotesOther2", 240, [&](Plane &pl) { hyper(pl, true, true); });
    auto feasible = [](Plane &pl, bool only) {
        pl.p.setPen(Qt::NoPen);
        pl.p.setBrush(QColor(120, 160, 255, only ? 150 : 70));
        // The corners come from the two lines drawn below: they cross at (2, 3), the first meets
        // the y axis at 4 and the second meets the x axis at 4.
        pl.p.drawPolygon(QPolygonF({pl.map(0, 0), pl.map(4, 0), pl.map(2, 3), pl.map(0, 4)}));
        if (!only) {
            pl.p.setBrush(QColor(255, 160, 120, 70));
            // Fills the half plane under 4 - x / 2, from (-6, 7) to (6, 1). Both fills are
            // translucent, so the overlap with the feasible region shows as a mixed colour.
            pl.p.drawPolygon(QPolygonF({pl.map(-6, 7), pl.map(6, 1), pl.map(6, -6), pl.map(-6, -6)}));
        }
        axes(pl);
        curve(pl, [](double x) { return 4 - x / 2; }, -6, 6);
        curve(pl, [](double x) { return 6 - 1.5 * x; }, -1, 6);
    };
    wizard("UvoGFeasible1", 240, [&](Plane &pl) { feasible(pl, true); });
    wizard("UvoGFeasible2", 240, [&](Plane &pl) { feasible(pl, false); });
    wizard("UvoAArrows1", 160, [&](Plane &pl) { axes(pl, true, true, false); });
    wizard("UvoAArrows2", 160, [&](Plane &pl) { axes(pl, false, true, false); });
    wizard("UvoAArrows3", 160, [&](Plane &pl) { axes(pl, false, false, false); });
    wizard("UvoAGridEdge1", 240, [&](Plane &pl) { axes(pl, true, true, true, false); });
    wizard("UvoAGridEdge2", 240, [&](Plane &pl) { axes(pl, true, true, true, true); });
    for (int k = 1; k <= 3; ++k) {
        wizard(QString("UvoAOrigin%1").arg(k), 160, [&](Plane &pl) {
            axes(pl, true, true, false);
            pl.p.setPen(QPen(Qt::black, 1.2));
            // Needed because the axis arrows left a black brush, which would turn the ring into a
            // solid dot.
            pl.p.setBrush(Qt::NoBrush);
            if (k == 2) pl.p.drawEllipse(pl.map(0, 0), 5, 5);
            // The box spans 18 to 2 pixels left of the origin and 2 to 18 below it, so the digit
            // stays clear of both axes.
            if (k == 3) pl.p.drawText(QRectF(pl.map(0, 0) + QPointF(-18, 2), QSizeF(16, 16)), Qt::AlignCenter, "0");
        });
    }
    for (int k = 0; k <= 3; ++k) {
        wizard(QString("UvoABrokenScales%1").arg(k), 240, [&](Plane &pl) {
            QPainter &p = pl.p;
            const double s = pl.size;
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(QPointF(s * 0.1, s * 0.9), QPointF(s * 0.95, s * 0.9));
            p.drawLine(QPointF(s * 0.1, s * 0.9), QPointF(s * 0.1, s * 0.05));
            // The mark sits on the horizontal axis between the corner at 0.1 and the first label,
            // centred at 0.25 of the width. With k = 0 the axis has no mark.
            const double y = s * 0.9, x = s * 0.2;
            if (k == 1) { QPainterPath path(QPointF(x - 8, y)); path.lineTo(x - 4, y - 7); path.lineTo(x + 4, y + 7); path.lineTo(x + 8, y); p.drawPath(path); }
            if (k == 2) { p.drawLine(QPointF(x, y - 7), QPointF(x, y + 7)); }
            if (k == 3) { p.setPen(QPen(Qt::white, 4)); p.drawLine(QPointF(x - 3, y), QPointF(x + 3, y)); }
            // The pen is set again for each label because k = 3 leaves a white one, which would
            // make the numbers invisible. The labels run from 50 to 90.
            for (int i = 0; i < 5; ++i)
                p.setPen(QPen(Qt::black)), p.drawText(QRectF(s * 0.25 + i * s * 0.15 - 15, y + 4, 30, 16), Qt::AlignCenter, QString::number(50 + 10 * i));
            curve(pl, [](double x) { return x / 2; }, 0, 5.5);
        });
    }
}

static void presetPictures()
{
    // Gives each preset a fresh 35 pixel canvas and an antialiased painter, and saves the result
    // after the drawing lambda has run.
    auto preset = [](const QString &name, const std::function<void(QPainter &)> &draw) {
        QImage image = canvas(35, 35);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        save(image, "Mirell", name);
    };
    preset("AspectFree", [](QPainter &p) {
        p.setPen(QPen(Qt::black, 1.5)); p.drawLine(2, 17, 33, 17); p.drawLine(17, 9, 17, 26);
    });
    preset("AspectEqual", [](QPainter &p) {
        p.setPen(QPen(Qt::black, 1.5)); p.drawLine(4, 17, 31, 17); p.drawLine(17, 4, 17, 31);
        p.setPen(QPen(Qt::gray, 1)); p.drawRect(9, 9, 16, 16);
    });
    preset("AspectTrig", [](QPainter &p) {
        p.setPen(QPen(Qt::black, 1.5)); p.drawLine(2, 17, 33, 17); p.drawLine(4, 6, 4, 28);
        QPainterPath path;
        for (int i = 0; i <= 28; ++i) {
            // One full sine period across 28 pixels. The sine is subtracted because y grows
            // downwards: at i = 7 the point is (11, 8), the crest 9 pixels above the axis.
            const QPointF pt(4 + i, 17 - 9 * std::sin(i / 28.0 * 2 * M_PI));
            if (i == 0) path.moveTo(pt); else path.lineTo(pt);
        }
        p.setPen(QPen(Qt::blue, 1.5)); p.drawPath(path);
    });
}

int main(int argc, char **argv)
{
    // Must exist before the first picture, since drawing text needs the font system it sets up.
    QGuiApplication app(argc, argv);
    root = argc > 1 ? argv[1] : ".";
    lineStyle("SolidLine", Qt::SolidLine);
    lineStyle("DotLine", Qt::DotLine);
    lineStyle("DashLine", Qt::DashLine);
    lineStyle("DashDotLine", Qt::DashDotLine);
    lineStyle("DashDotDotLine", Qt::DashDotDotLine);
    lineStyle("NoLine", Qt::NoPen);
    const int styles[] = {3, 1, 2, 4, 8, 6, 5, 9, 10}; // Point1..Point9
    // The table position gives the file name and the entry gives the mark: Point5 is style 8, the
    // star. The bound has to match the table's length.
    for (int i = 0; i < 9; ++i)
        point(i + 1, styles[i]);
    shade("TransparentShade", Qt::NoBrush);
    shade("SolidShade", Qt::SolidPattern);
    shade("BackwardDiagonalShade", Qt::FDiagPattern); // shown for the forward-diagonal item
    shade("ForwardDiagonalShade", Qt::BDiagPattern);
    shade("HorizontalShade", Qt::HorPattern);
    shade("VerticalShade", Qt::VerPattern);
    shade("CrossShade", Qt::CrossPattern);
    shade("CrossDiagonalShade", Qt::DiagCrossPattern);
    for (int k = 1; k <= 4; ++k)
        arrow(k);
    for (int k = 0; k <= 4; ++k)
        breakMark(k);
    for (int k = 1; k <= 7; ++k)
        anchor(k);
    presetPictures();
    wizardPictures();
    return 0;
}
