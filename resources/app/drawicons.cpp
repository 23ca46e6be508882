// Draws the program's toolbar, film-strip, constants-panel and window icons
// into PNG files beside this source. Not part of the build: run it again
// after changing a picture, then commit the PNGs.
//   g++ -std=c++20 -fPIC drawicons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/drawicons
//   QT_QPA_PLATFORM=offscreen /tmp/drawicons <this folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {

// Set by main() before the first make() call, which reads it to place the files.
QString outDir;

// Runs one drawing function on an empty square image and saves it as <name>.png, replacing a file
// of that name. Drawings use a grid of 32 by 32 units whatever the pixel size.
void make(const QString &name, int size, const std::function<void(QPainter &)> &draw)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the transparent background has to be filled in.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 32 a unit is one pixel. At size 64 the factor is 2, so a pen 1.5 units wide comes
    // out 3 pixels wide.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    // The painter must finish with the image before it is saved.
    p.end();
    image.save(outDir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Draws a sheet with its top right corner cut off by 6 units, so the rectangle should be larger
// than that both ways. QRectF(6, 3, 20, 26) gives the corners (6,3), (20,3), (26,9), (26,29) and
// (6,29). The pen and brush stay set for the caller, as with the other helpers.
void page(QPainter &p, QRectF r, QColor fill = QColor(255, 255, 255))
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 6, r.top());
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 80), 1.5));
    p.setBrush(fill);
    p.drawPath(path);
}

// Draws two crossing axes and a parabola that fills the rectangle.
void miniGraph(QPainter &p, QRectF r)
{
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    QPainterPath curve;
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        const double x = r.left() + t * r.width();
        // The square is 1 at both ends and 0 in the middle. As y grows downwards, the curve starts
        // at the top, touches the bottom at t = 0.5 and returns to the top.
        const double y = r.bottom() - (std::pow(2 * t - 1, 2)) * r.height();
        // The first point has to be a moveTo(), or the path would begin with a line from (0,0).
        i == 0 ? curve.moveTo(x, y) : curve.lineTo(x, y);
    }
    p.setPen(QPen(QColor(200, 30, 30), 2));
    // drawPath() also fills open paths, and page() may have left a brush set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

// The arms reach 5 units from the centre and the round caps add 1.75. Centred on (24,24), the sign
// ends at 30.75, still inside the 32 unit grid.
void plus(QPainter &p, QPointF c)
{
    p.setPen(QPen(QColor(0, 140, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-5, 0), c + QPointF(5, 0));
    p.drawLine(c + QPointF(0, -5), c + QPointF(0, 5));
}

void letterBadge(QPainter &p, QColor colour, const QString &text, int pointSize = 14)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    p.setPen(Qt::white);
    // If this font is not installed, Qt substitutes another, so the letters can differ between
    // machines.
    QFont f(QStringLiteral("DejaVu Sans"), pointSize, QFont::Bold);
    // Replaces the point size given above, so pointSize really counts grid units and the letters
    // do not depend on the screen's resolution.
    f.setPixelSize(pointSize);
    p.setFont(f);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, text);
}

// Draws a filled triangle whose tip points along angle, in radians. As y grows downwards, positive
// angles turn clockwise on the image.
void arrowHead(QPainter &p, QPointF tip, double angle, QColor c)
{
    QPainterPath head;
    head.moveTo(tip);
    // The rear corners lie 7 units from the tip, 2.6 radians (about 149 degrees) to either side of
    // the direction. For tip (29,16) and angle 0 they are near (23,19.6) and (23,12.4), so the
    // head is 6 units long.
    head.lineTo(tip + QPointF(std::cos(angle + 2.6) * 7, std::sin(angle + 2.6) * 7));
    head.lineTo(tip + QPointF(std::cos(angle - 2.6) * 7, std::sin(angle - 2.6) * 7));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
}

// Draws five arches that share their feet at y = 28 and differ in height.
void family(QPainter &p, bool graded, bool pressedLook = false)
{
    if (pressedLook) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 240, 255));
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    }
    for (int k = 0; k < 5; ++k) {
        QPainterPath curve;
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0;
            const double x = 3 + t * 26;
            // The bracket is 0 at the ends and 1 in the middle, so the second factor is the arch's
            // height. It runs from 6 for k = 0 to 24 for k = 4, putting the tops at y = 22 and y =
            // 4.
            const double y = 28 - (1 - std::pow(2 * t - 1, 2)) * (6 + k * 4.5);
            i == 0 ? curve.moveTo(x, y) : curve.lineTo(x, y);
        }
        // Graded arches fade away from the middle one: alpha is 255 for k = 2, 175 for k = 1 and
        // 3, and 95 for k = 0 and 4. More arches or a larger step could push alpha below zero.
        const int alpha = graded ? 255 - std::abs(k - 2) * 80 : 255;
        p.setPen(QPen(QColor(30, 60, 200, alpha), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Text drawing needs the application object, so it must exist before the first badge is drawn.
    QGuiApplication app(argc, argv);
    // Without an argument the files go to the current directory. The folder must exist already,
    // since saving an image does not create it.
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    make("ToolbarNewFile", 32, [](QPainter &p) { page(p, QRectF(6, 3, 20, 26)); });
    make("ToolbarNewPage", 32, [](QPainter &p) {
        page(p, QRectF(4, 3, 20, 26));
        miniGraph(p, QRectF(7, 10, 13, 14));
        // Drawn last so that the sign covers the sheet's corner.
        plus(p, QPointF(24, 24));
    });
    make("ToolbarNewCopyPage", 32, [](QPainter &p) {
        page(p, QRectF(8, 2, 18, 22), QColor(235, 235, 245));
        // The front sheet is drawn second and hides most of the darker one, which stays visible 5
        // units up and to the right.
        page(p, QRectF(3, 7, 18, 22));
        miniGraph(p, QRectF(6, 13, 12, 13));
        plus(p, QPointF(24, 24));
    });
    make("ToolbarOpen", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(140, 100, 20), 1.5));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(3, 9, 24, 18));
        p.setBrush(QColor(255, 225, 130));
        // The slanted front is drawn over the back panel and shares its bottom edge at y = 27.
        QPolygonF flap({QPointF(3, 27), QPointF(8, 14), QPointF(30, 14), QPointF(27, 27)});
        p.drawPolygon(flap);
    });
    make("ToolbarSave", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(30, 40, 90), 1.5));
        p.setBrush(QColor(70, 100, 190));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(8, 18, 16, 10));
    });
    make("ToolbarPrint", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(50, 50, 50), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(150, 150, 160));
        // The body covers the lower edge of the paper above it, and the sheet drawn next covers
        // the body's lower part, so the paper seems to pass through.
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 19, 14, 10));
    });
    make("ToolbarCopy", 32, [](QPainter &p) {
        page(p, QRectF(4, 3, 16, 20), QColor(235, 235, 245));
        page(p, QRectF(12, 9, 16, 20));
    });
    make("ToolbarCut", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(60, 60, 60), 2));
        // The two blades cross at (16,14.5). Their lower ends lie about 3.6 units from the nearer
        // ring's centre, within its radius of 4, so blades and rings join.
        p.drawLine(QPointF(9, 4), QPointF(21, 22));
        p.drawLine(QPointF(23, 4), QPointF(11, 22));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(180, 20, 20), 2.5));
        p.drawEllipse(QPointF(9, 25), 4, 4);
        p.drawEllipse(QPointF(23, 25), 4, 4);
    });
    make("ToolbarPaste", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(110, 70, 20), 1.5));
        p.setBrush(QColor(200, 150, 80));
        p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(10, 3, 8, 5));
        page(p, QRectF(14, 12, 15, 18));
    });
    make("GreenTick", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(20, 160, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(13, 25), QPointF(27, 7)}));
    });
    make("RedCross", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(25, 25));
        p.drawLine(QPointF(25, 7), QPointF(7, 25));
    });
    make("ToolbarEdit", 32, [](QPainter &p) {
        page(p, QRectF(3, 5, 20, 24));
        miniGraph(p, QRectF(6, 12, 13, 13));
        p.setPen(QPen(QColor(90, 60, 20), 1));
        p.setBrush(QColor(240, 190, 60));
        QPolygonF pencil({QPointF(17, 25), QPointF(27, 8), QPointF(30, 10), QPointF(20, 27), QPointF(16, 29)});
        p.drawPolygon(pencil);
    });
    make("BlueLink", 32, [](QPainter &p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 80, 200), 3.5));
        p.drawRoundedRect(QRectF(3, 11, 15, 10), 5, 5);
        p.drawRoundedRect(QRectF(14, 11, 15, 10), 5, 5);
    });
    make("wordWin", 32, [](QPainter &p) { letterBadge(p, QColor(40, 90, 180), QStringLiteral("W")); });
    make("powerpointWin", 32, [](QPainter &p) { letterBadge(p, QColor(200, 80, 40), QStringLiteral("P")); });
    make("oneNoteWin", 32, [](QPainter &p) { letterBadge(p, QColor(120, 50, 160), QStringLiteral("N")); });
    // Longer texts take a smaller size to fit the 26 unit badge: 12 for two letters and 10 for
    // three.
    make("pagesMac", 32, [](QPainter &p) { letterBadge(p, QColor(230, 140, 30), QStringLiteral("Pg"), 12); });
    make("keynoteMac", 32, [](QPainter &p) { letterBadge(p, QColor(40, 130, 220), QStringLiteral("K")); });
    make("libreOffice", 32, [](QPainter &p) { letterBadge(p, QColor(30, 150, 60), QStringLiteral("L")); });
    make("mathML", 32, [](QPainter &p) { letterBadge(p, QColor(90, 90, 90), QStringLiteral("ML"), 12); });
    make("latex", 32, [](QPainter &p) { letterBadge(p, QColor(20, 110, 110), QStringLiteral("TeX"), 10); });
    make("ToolbarHelp", 32, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 200));
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(Qt::white);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
    });
    make("ToolbarSelect", 32, [](QPainter &p) {
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::white);
        QPolygonF cursor({QPointF(8, 3), QPointF(8, 25), QPointF(13, 20), QPointF(17, 29), QPointF(21, 27),
                          QPointF(17, 19), QPointF(24, 19)});
        p.drawPolygon(cursor);
    });
    make("ToolbarTable", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 5, 24, 22));
        p.setBrush(QColor(190, 210, 240));
        p.drawRect(QRectF(4, 5, 24, 5));
        // The header strip ends at y = 10, so the first row line is at 15, followed by 20 and 25.
        for (int y = 15; y < 27; y += 5)
            p.drawLine(QPointF(4, y), QPointF(28, y));
        p.drawLine(QPointF(16, 5), QPointF(16, 27));
    });
    make("ToolbarIntegral", 32, [](QPainter &p) {
        QPainterPath area;
        // The area starts on the base line, climbs to the arch and drops back to the base line at
        // x = 24. Its upper edge is at y = 21 at both sides and y = 9 in the middle.
        area.moveTo(8, 27);
        for (int i = 0; i <= 16; ++i) {
            const double x = 8 + i;
            area.lineTo(x, 27 - (6 + 12 * std::sin(i / 16.0 * 3.14159)));
        }
        area.lineTo(24, 27);
        area.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(100, 160, 240, 160));
        p.drawPath(area);
        p.setPen(QPen(QColor(60, 60, 60), 1.2));
        p.drawLine(QPointF(2, 27), QPointF(30, 27));
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath curve;
        for (int i = 0; i <= 28; ++i) {
            const double x = 2 + i;
            // The same formula as the area's edge, with x - 8 in place of i. Change both together,
            // or the curve will no longer follow the shaded area.
            const double y = 27 - (6 + 12 * std::sin((x - 8) / 16.0 * 3.14159));
            i == 0 ? curve.moveTo(x, y) : curve.lineTo(x, y);
        }
        p.drawPath(curve);
    });
    make("ToolbarTangent", 32, [](QPainter &p) {
        QPainterPath curve;
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0;
            // The curve rises from (3,28) to (29,6). At t = 0.5 it passes (16,22.5), which is
            // where the dot below is placed.
            i == 0 ? curve.moveTo(3 + 26 * t, 28 - 22 * t * t) : curve.lineTo(3 + 26 * t, 28 - 22 * t * t);
        }
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        p.setPen(QPen(QColor(30, 90, 200), 1.8));
        p.drawLine(QPointF(6, 27.5), QPointF(29, 4.5));
        p.setBrush(QColor(30, 90, 200));
        p.drawEllipse(QPointF(16, 22.6), 2.2, 2.2);
    });
    make("ToolbarPoints", 32, [](QPainter &p) {
        miniGraph(p, QRectF(3, 4, 26, 24));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(30, 160, 40));
        // miniGraph() puts the lowest point of its curve at the bottom centre of the rectangle,
        // here (16,28).
        p.drawEllipse(QPointF(16, 28), 3, 3);
        p.drawEllipse(QPointF(8.5, 14.5), 3, 3);
    });
    make("ToolbarZoom", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(60, 60, 60), 2.5));
        p.setBrush(QColor(220, 235, 255));
        p.drawEllipse(QPointF(13, 13), 9, 9);
        p.setPen(QPen(QColor(80, 50, 20), 4.5, Qt::SolidLine, Qt::RoundCap));
        // The handle starts 9.9 units from the lens centre, just outside the radius of 9; the
        // thick round cap closes the gap.
        p.drawLine(QPointF(20, 20), QPointF(28, 28));
        plus(p, QPointF(13, 13));
    });
    make("FilmStripLeft", 32, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 200));
        p.drawPolygon(QPolygonF({QPointF(22, 5), QPointF(8, 16), QPointF(22, 27)}));
    });
    make("FilmStripRight", 32, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 200));
        // The mirror image of FilmStripLeft: each x is 32 minus the other's.
        p.drawPolygon(QPolygonF({QPointF(10, 5), QPointF(24, 16), QPointF(10, 27)}));
    });
    make("UvoGFamilyUp", 32, [](QPainter &p) { family(p, true); });
    make("UvoGFamilyGraded", 32, [](QPainter &p) { family(p, true); });
    make("UvoGFamilySolid", 32, [](QPainter &p) { family(p, false); });
    make("UvoGAnimateUp", 32, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 150, 60));
        p.drawPolygon(QPolygonF({QPointF(9, 5), QPointF(27, 16), QPointF(9, 27)}));
    });
    make("TwoWay", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(40, 40, 40), 2));
        // The shaft stops 3 units short of both tips. Its ends are hidden inside the heads, which
        // keeps the tips sharp.
        p.drawLine(QPointF(6, 16), QPointF(26, 16));
        arrowHead(p, QPointF(29, 16), 0, QColor(40, 40, 40));
        arrowHead(p, QPointF(3, 16), 3.14159, QColor(40, 40, 40));
    });
    make("OneWay", 32, [](QPainter &p) {
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(QPointF(3, 16), QPointF(26, 16));
        arrowHead(p, QPointF(29, 16), 0, QColor(40, 40, 40));
    });
    // The one picture of 64 pixels. Its coordinates still use the 32 unit grid, so the frame of 30
    // units becomes 60 pixels wide.
    make("UvoGraph", 64, [](QPainter &p) {
        p.setPen(QPen(QColor(30, 60, 120), 1));
        p.setBrush(QColor(245, 248, 255));
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
        miniGraph(p, QRectF(5, 5, 22, 22));
    });
    return 0;
}
