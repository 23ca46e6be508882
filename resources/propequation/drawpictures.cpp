// Draws the ":/Options/" pictures of the equation option pages into
// Options/ beside this file, typesetting each choice with the equation
// engine itself. Not part of the build: run it by hand after changing a
// picture, from a configured build folder, e.g.
//   g++ -std=c++20 -fPIC -I. resources/propequation/drawpictures.cpp \
//     build/properties/equation/libuvo_propequation.a build/equation/libuvo_equation.a \
//     build/equation/options/libuvo_eoptions.a build/foundation/libuvo_foundation.a \
//     $(pkg-config --cflags --libs Qt6Widgets) -o /tmp/draw && /tmp/draw resources/propequation
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

#include "equation/options/uvoeoptions.h"
#include "properties/equation/uvoepreview.h"

static QString root;

static void equation(const QString &name, int w, int h, const QString &text,
                     const std::function<void(UvoEOptions &)> &set, double fill = 0.85)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    UvoEOptions options(0);
    options.Font.setPointSize(20);
    set(options);
    {
        QPainter painter(&image);
        paintEquationFitted(&painter, image.rect(), text, options, fill);
    }
    image.save(root + "/Options/" + name + ".png");
}

// The multiplication sign of each style alone (cross, middle dot, star): the
// buttons show them at the default icon size of 16 pixels.
static void signPicture(const QString &name, int style)
{
    static const char16_t signs[3] = {u'\u00d7', u'\u22c5', u'*'};
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(style == 1 ? 22 : 16);
    font.setBold(style == 1);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, QString(QChar(signs[style])));
    p.end();
    image.save(root + "/Options/" + name + ".png");
}

// A two-by-two matrix in brackets with the column gap marked a and the row
// gap marked b.
static void matrixPicture()
{
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    // Brackets.
    p.drawPolyline(QPolygon({QPoint(16, 10), QPoint(8, 10), QPoint(8, 86), QPoint(16, 86)}));
    p.drawPolyline(QPolygon({QPoint(80, 10), QPoint(88, 10), QPoint(88, 86), QPoint(80, 86)}));
    // Entries as grey boxes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    const QRect cells[4] = {QRect(16, 16, 20, 20), QRect(60, 16, 20, 20), QRect(16, 60, 20, 20),
                            QRect(60, 60, 20, 20)};
    for (const QRect &c : cells)
        p.drawRect(c);
    // Gap marks in red: a between the columns, b between the rows.
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    p.drawLine(38, 26, 58, 26);
    p.drawLine(38, 22, 38, 30);
    p.drawLine(58, 22, 58, 30);
    p.drawLine(26, 38, 26, 58);
    p.drawLine(22, 38, 30, 38);
    p.drawLine(22, 58, 30, 58);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(14);
    font.setItalic(true);
    p.setFont(font);
    p.drawText(QRect(38, 28, 20, 16), Qt::AlignCenter, QStringLiteral("a"));
    p.drawText(QRect(30, 40, 16, 16), Qt::AlignCenter, QStringLiteral("b"));
    p.end();
    image.save(root + "/Options/matrixOptions.png");
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir(root).mkpath(QStringLiteral("Options"));

    const char *doubleCaps[4] = {"DCNone", "DCVector", "DCLineSegment", "DCLine"};
    for (int i = 0; i < 4; ++i)
        equation(doubleCaps[i], 40, 28, QStringLiteral("AB"), [i](UvoEOptions &o) {
            o.UseAutomaticVectors = true;
            o.DoubleCaps = i;
        });
    const char *display[4] = {"LCBold", "LCLineBelow", "LCTildeBelow", "LCArrow"};
    for (int i = 0; i < 4; ++i)
        equation(display[i], 28, 28, QStringLiteral("v"), [i](UvoEOptions &o) {
            o.UseAutomaticVectors = true;
            o.LowerCase = 2;
            o.Letters_V = true;
            o.DisplayVect = i;
        });
    for (int i = 0; i < 3; ++i) {
        signPicture(QStringLiteral("mult%1").arg(i + 1), i);
        equation(QStringLiteral("negStyle%1").arg(i + 1), 24, 24, QStringLiteral("-2"),
                 [i](UvoEOptions &o) { o.NegativeNumberStyle = i; });
        equation(QStringLiteral("CPStyle%1").arg(i + 1), 24, 24, QStringLiteral("5C2"),
                 [i](UvoEOptions &o) { o.PermCombStyle = i; });
    }
    for (int i = 0; i < 2; ++i)
        equation(QStringLiteral("integralStyle%1").arg(i + 1), 24, 48, QStringLiteral("int(a,b)"),
                 [i](UvoEOptions &o) { o.IntegralStyle = i; });
    matrixPicture();
    return 0;
}
