/*
 * Builds the bytes of two page layouts by sending values to a RawWriter in a strict sequence. The
 * entry points funcGraph4 and graphData3 create a writer, pass it by reference through the smaller
 * record writers and return its bytes. Fields are passed without a name, so the order and width of
 * the calls are the format: adding, dropping or swapping one shifts what follows it. Most values
 * are fixed; callers choose the function texts and, for version 4, the division count.
 */
#pragma once
// Writers of the two older single-page document layouts, field by field as
// the layouts give them, for the hand-made fixtures in tests/data and for
// tests that vary one field.
#include <QByteArray>
#include <QColor>

#include "document/rawwriter.h"

namespace legacy {

// One axis of the plane record of file version 4.
inline void axis(RawWriter &w, qint16 version, const QByteArray &end, const QByteArray &max, const QByteArray &min)
{
    // The version is written first because it decides the length of the tail: 1 ends before the
    // two conditional fields, 2 adds the flag, and 3, which plane4 passes, adds the flag and a
    // text.
    w.int16(version);
    w.text(end);
    w.text("");
    w.flag(false);
    w.flag(false);
    w.font(400, false, "Arial", Qt::black, 470);
    w.font(400, false, "Arial", Qt::black, 470);
    w.font(400, true, "Times New Roman", Qt::black, 470);
    w.flag(false);                     // AutoMin
    w.flag(false);                     // AutoMax
    // The maximum goes before the minimum, as in the parameter list. Limits are texts here, not
    // reals, so switching them to real() would change the layout.
    w.text(max);
    w.text(min);
    w.flag(false);                     // AutoMajor
    w.flag(false);
    w.text("1");
    w.text("0.5");
    w.int32(1);                        // TickStyle
    w.int32(100);
    w.flag(false);
    w.flag(true);
    w.flag(true);
    w.int32(200);
    w.real(2.0);
    w.int32(1);
    w.flag(false);
    w.int32(0);
    w.int32(100);
    w.int32(100);
    w.int32(60);
    w.int32(50);
    w.flag(false);                     // LogScale
    w.flag(true);
    w.flag(true);
    w.flag(true);                      // ShowScale
    w.pen1(0, Qt::black, 47);
    w.pen1(0, QColor(200, 200, 200), 47);
    w.pen1(0, QColor(230, 230, 230), 47);
    w.flag(true);
    w.flag(true);
    w.flag(false);
    w.flag(false);
    w.int32(1);                        // AxisType
    w.flag(false);
    w.flag(true);
    w.flag(false);
    w.flag(false);
    w.flag(false);
    w.flag(false);
    // These tests are cumulative, so a later version keeps the earlier extra field and appends its
    // own after it.
    if (version > 1)
        w.flag(true);                  // DetectAngleCues
    if (version > 2)
        w.text("");
}

// "UvoOptionPlane4": x from -7 to 7, y from -3 to 3.
inline void plane4(RawWriter &w)
{
    // The tag and the number after it are written directly rather than through start(), yet the
    // record still closes with end() and the same tag.
    w.text("UvoOptionPlane4");
    w.int16(1);
    // The arguments run label, maximum, minimum: "7", "-7" gives x from -7 to 7. The z axis needs
    // its full set of fields too, since the grid values follow directly after it.
    axis(w, 3, "x", "7", "-7");
    axis(w, 3, "y", "3", "-3");
    axis(w, 3, "z", "10", "-10");
    w.int16(1);                        // grid
    w.flag(false);
    w.flag(false);
    w.flag(false);
    w.int32(12);
    for (int i = 0; i < 4; ++i)
        w.pen1(0, QColor(220, 220, 220), 47);
    w.int32(5);
    w.int32(7);
    // The two neighbouring colours differ in each component, so reading them swapped gives a
    // visibly different result. The reals 500 and 750 further down differ in the same way.
    w.colour(QColor(1, 2, 3));
    w.colour(QColor(4, 5, 6));
    w.int32(80);
    w.int32(200);
    w.int32(1);                        // ShowOriginStyle
    w.int32(100);
    w.pen1(0, Qt::black, 47);
    w.int32(100);
    w.int32(0);                        // AngleSystem
    w.int32(0);
    w.real(500.0);
    w.real(750.0);
    w.flag(false);
    w.real(2.0);
    w.flag(false);
    w.colour(QColor(255, 255, 255));
    w.flag(false);
    w.pen1(0, Qt::black, 47);
    w.text("");
    w.text("");
    w.text("");
    w.end("UvoOptionPlane4");
}

// "UvoOptionAxes2": x from -4 to 4, y from -2 to 2.
inline void axes2(RawWriter &w)
{
    // Unlike plane4, this record has no separate axis records; the settings of both axes lie side
    // by side in one flat run.
    w.text("UvoOptionAxes2");
    w.int16(1);
    w.text("x");
    w.text("y");
    w.text("");
    w.text("");
    w.font(400, false, "Arial", Qt::black, 470);
    w.font(400, false, "Arial", Qt::black, 470);
    w.font(400, false, "Arial", Qt::black, 470);
    w.flag(false);
    w.flag(false);
    w.flag(false);
    w.int32(12);
    for (int i = 0; i < 4; ++i)
        w.pen1(0, Qt::black, 47);
    // The run from this empty text to the next one, with an int16 and four int32 zeros between,
    // also appears in functionOptions3.
    w.text("");
    w.int16(0);
    for (int i = 0; i < 4; ++i)
        w.int32(0);
    w.text("");
    w.int32(3);
    w.int32(4);
    w.colour(QColor(9, 8, 7));
    w.colour(QColor(6, 5, 4));
    // Settings come in x, y pairs, so one axis is spread over several pairs. With "4", "2" and
    // then "-4", "-2", x takes the first of each pair, 4 and -4, and y the second, 2 and -2.
    w.flag(false);                     // AutoMax x, y
    w.flag(false);
    w.flag(false);                     // AutoMin x, y
    w.flag(false);
    w.text("4");                       // Max x, y
    w.text("2");
    w.text("-4");                      // Min x, y
    w.text("-2");
    w.flag(false);
    w.flag(false);
    w.flag(false);
    w.flag(false);
    w.text("1");
    w.text("1");
    w.text("0.5");
    w.text("0.5");
    w.flag(false);
    w.int32(100);
    w.pen1(0, Qt::black, 47);
    w.flag(false);
    w.flag(true);
    w.flag(false);
    w.int32(0);
    w.int32(100);
    w.int32(100);
    w.int32(1);
    w.int32(100);
    w.int32(180);
    w.real(2.0);
    w.int32(80);
    w.flag(false);                     // LogScale x, y
    w.flag(false);
    w.flag(true);
    w.flag(true);
    w.flag(true);
    w.flag(true);
    w.flag(true);
    w.flag(true);
    w.int32(0);
    w.pen1(0, Qt::black, 47);
    w.pen1(0, Qt::black, 47);
    w.int32(0);
    w.flag(false);
    w.real(800.0);
    w.real(900.0);
    w.flag(false);
    w.real(2.0);
    w.end("UvoOptionAxes2");
}

// Function options "UvoOptionFunction3" of file version 4 (record version 7).
inline void functionOptions4(RawWriter &w, const QByteArray &text, QColor colour)
{
    // The function's text is part of its options in this layout, whereas functionData3 writes it
    // outside the options record.
    w.start("UvoOptionFunction3", 7);
    w.text(text);
    w.text("");
    w.flag(true);
    w.flag(false);
    w.flag(true);
    w.flag(true);
    w.flag(true);
    w.brush1(54, Qt::white);
    // One point is 25.4 / 72 = 0.35278 mm, so this width is in hundredths of a millimetre. All
    // three pens of the record get the caller's colour.
    w.pen2(0, colour, 35.27777777777777);  // 1 pt
    w.int32(100);
    w.int32(100);
    w.int32(3);
    w.int32(25);
    w.pen2(0, colour, 35.27777777777777);
    w.pen2(0, colour, 35.27777777777777);
    w.flag(true);                      // visible
    w.flag(false);
    w.flag(false);
    w.flag(false);
    w.text("");
    w.flag(false);
    w.int32(100);
    w.int32(100);
    w.end("UvoOptionFunction3");
}

// Function options of the oldest layout (record version 3).
inline void functionOptions3(RawWriter &w, QColor colour)
{
    // The tag is the same as in functionOptions4, so the number 3 instead of 7 is what tells the
    // two field sequences apart. No function text is written here.
    w.start("UvoOptionFunction3", 3);
    w.flag(true);
    w.flag(false);
    w.flag(true);
    w.flag(true);
    w.flag(true);
    w.colour(Qt::white);
    w.int32(0);
    w.int32(0);
    w.pen1(0, colour, 47);
    w.int32(100);
    w.text("");
    w.int16(0);
    for (int i = 0; i < 4; ++i)
        w.int32(0);
    w.text("");
    w.int32(100);
    w.end("UvoOptionFunction3");
}

// Writes a list record whose count is zero, so the closing tag follows at once. The tag must be
// the one the layout expects at that place, since the body is the same for all lists.
inline void emptyList(RawWriter &w, const QByteArray &tag)
{
    w.start(tag, 1);
    w.int32(0);
    w.end(tag);
}

// Writes twelve numbers, 5 for the first two and 3 for the other ten. The older form in options3
// uses the same tag and version but puts a text before each number.
inline void poi4(RawWriter &w)
{
    w.start("UvoOptionPOI", 1);
    for (int i = 0; i < 12; ++i)
        w.int32(i < 2 ? 5 : 3);
    w.end("UvoOptionPOI");
}

// "UvoOptionGraph4" of file version 4 (record version 4).
inline void options4(RawWriter &w, qint32 frDivisions)
{
    // Nested records are closed before the next field of the outer one is written, so the loose
    // flags and numbers between them belong to UvoOptionGraph4 itself.
    w.start("UvoOptionGraph4", 4);
    plane4(w);
    // Ten option sets are written however many functions the page has. Their reds run 0, 10, up to
    // 90, so a set read into the wrong slot can be recognised by its colour.
    for (int i = 0; i < 10; ++i)
        functionOptions4(w, "", QColor(10 * i, 0, 0));
    w.start("UvoOptionDerivative", 1);
    w.pen2(1, QColor(0, 0, 200), 35.27777777777777);
    w.int32(1);
    w.end("UvoOptionDerivative");
    w.start("UvoOptionIntegral", 1);
    w.brush1(0, QColor(0, 100, 0, 60));
    w.flag(false);
    w.int32(3);
    w.text("20");
    w.end("UvoOptionIntegral");
    w.start("UvoOptionMarkedPoint", 2);
    w.int32(4);
    w.int32(40);
    w.colour(QColor(0, 128, 0));
    w.flag(true);
    w.end("UvoOptionMarkedPoint");
    w.start("UvoOptionTableOfValues", 2);
    w.font(400, false, "Arial", Qt::black, 470);
    w.font(700, false, "Arial", Qt::blue, 470);
    w.int32(2);
    w.int32(60);
    w.int32(60);
    w.int32(100);
    w.int32(100);
    for (const char *h : {"x", "y", "r", "t", "th"})
        w.text(h);
    w.int32(3);
    w.brush1(0, QColor(255, 255, 200, 255));
    w.pen2(0, Qt::black, 35.27777777777777);
    w.flag(false);
    w.int32(4);
    w.end("UvoOptionTableOfValues");
    w.flag(false);                     // FROnly
    w.flag(true);                      // FRAgree
    w.brush1(0, QColor(200, 0, 0, 60));
    // This is the one value that varies between calls; the rest of the record is constant.
    w.int32(frDivisions);
    w.flag(false);                     // FRSolid
    w.flag(true);
    w.flag(true);
    poi4(w);
    w.int32(3);                        // DPArea
    w.real(0.0);
    w.int32(0);
    w.int32(0);
    w.flag(false);
    w.flag(false);
    w.flag(false);                     // JoinDomainJumps
    w.end("UvoOptionGraph4");
}

// A whole "UvoFuncGraph4" page with the functions given.
inline QByteArray funcGraph4(const QList<QByteArray> &functions, qint32 frDivisions = 150)
{
    RawWriter w;
    w.start("UvoFuncGraph4", 4);
    w.flag(true);                      // ShowAllDeriv
    // The count must equal the number of option records that follow. An empty list writes 0 and
    // goes straight on to the page options.
    w.int32(qint32(functions.size()));
    for (const QByteArray &f : functions)
        functionOptions4(w, f, QColor(0, 0, 255));
    options4(w, frDivisions);
    emptyList(w, "UvoDerivativeList");
    emptyList(w, "UvoIntegralList");
    emptyList(w, "UvoMarkedPointList");
    emptyList(w, "UvoTableOfValuesList");
    w.end("UvoFuncGraph4");
    // The annotation list comes after the page record has been closed, not inside it like the four
    // lists before it.
    emptyList(w, "UvoAnnotationList");
    return w.bytes;
}

// "UvoOptionGraph3" with its annotation style (anchor type 3, a green
// anchor pen).
inline void options3(RawWriter &w)
{
    w.start("UvoOptionGraph3", 1);
    w.flag(false);
    axes2(w);
    // Blues from 0 to 90 mark the ten slots, where options4 uses reds.
    for (int i = 0; i < 10; ++i)
        functionOptions3(w, QColor(0, 0, 10 * i));
    w.start("UvoOptionsAnnotation", 1);
    w.font(400, false, "Arial", Qt::black, 470);
    w.pen1(0, Qt::red, 47);
    w.pen1(0, QColor(0, 160, 0), 94);
    w.brush2(QColor(255, 255, 255, 255));
    w.int32(3);
    for (int i = 0; i < 6; ++i)
        w.int32(0);
    w.end("UvoOptionsAnnotation");
    w.start("UvoOptionDerivative", 1);
    w.pen1(0, QColor(0, 0, 200), 47);
    w.end("UvoOptionDerivative");
    w.start("UvoOptionIntegral", 1);
    w.brush2(QColor(0, 100, 0, 60));
    w.flag(true);
    w.end("UvoOptionIntegral");
    // This flag and the 250 divisions below differ from the version 4 page, which has false and,
    // by default, 150.
    w.flag(true);                      // FROnly
    w.flag(false);
    w.brush2(QColor(0, 0, 200, 60));
    w.int32(250);                      // FRDivisions
    w.flag(true);
    w.colour(Qt::white);
    w.flag(true);
    w.flag(false);                     // RightClickOnAxes
    w.flag(false);
    w.start("UvoOptionPOI", 1);
    // Each of the twelve entries is a text followed by a number, so the loop writes 24 fields
    // where poi4 writes 12.
    for (int i = 0; i < 12; ++i) {
        w.text("name");
        w.int32(2);
    }
    w.end("UvoOptionPOI");
    for (int i = 0; i < 7; ++i)
        w.text("dropped");
    w.int32(5);                        // DPArea
    w.end("UvoOptionGraph3");
}

// Wraps one function slot: its text first, then a nested options record, then its own flags. The
// fixed Qt::blue, 255, differs from the blues 0 to 90 of the page's option sets, which keeps the
// two sources apart.
inline void functionData3(RawWriter &w, const QByteArray &text)
{
    w.start("UvoFunctionData3", 3);
    w.text(text);
    w.text("");
    functionOptions3(w, Qt::blue);
    w.flag(false);
    w.flag(false);
    w.flag(false);
    w.int32(0);
    w.flag(false);
    w.end("UvoFunctionData3");
}

// A whole "UvoGraphData3" page: ten function slots, the first `texts` used.
inline QByteArray graphData3(const QList<QByteArray> &texts)
{
    RawWriter w;
    w.start("UvoGraphData3", 4);
    w.flag(false);
    options3(w);
    // No count is written, so there must be exactly ten slots. value(i) gives an empty array past
    // the end of the list: with two texts, slots 2 to 9 are written empty. Texts after the tenth
    // are ignored.
    for (int i = 0; i < 10; ++i)
        functionData3(w, texts.value(i));
    emptyList(w, "UvoDerivativeList");
    emptyList(w, "UvoIntegralList");
    w.end("UvoGraphData3");
    // As in funcGraph4, the annotation list follows the closed page record, but under a different
    // tag.
    emptyList(w, "UvoGAnnotationList");
    return w.bytes;
}

} // namespace legacy
