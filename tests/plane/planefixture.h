#pragma once
// Records the plane tests start from, a plane laid out on an image, and
// record bytes as a document stream holds them.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QString>

#include "foundation/recordstream.h"
#include "plane/uvoaxisoptions.h"
#include "plane/uvooptionplane5.h"
#include "plane/uvoplane5.h"

// The factory defaults of the standard plane.
inline UvoOptionPlane5 defaultPlaneOptions()
{
    UvoOptionPlane5 options;
    options.setDefaults(0, QStringLiteral("Plane"));
    return options;
}

// An x axis record (laid out horizontally) with the given range.
inline UvoAxisOptions axisRecord(const QString &min, const QString &max)
{
    UvoAxisOptions record;
    record.setDefaults(QStringLiteral("Plane-x"));
    record.AxisType = 1;
    record.Min = min;
    record.Max = max;
    return record;
}

// The same with fixed major and minor steps.
inline UvoAxisOptions axisRecord(const QString &min, const QString &max, const QString &major,
                                 const QString &minor)
{
    UvoAxisOptions record = axisRecord(min, max);
    record.AutoMajor = record.AutoMinor = false;
    record.Major = major;
    record.Minor = minor;
    return record;
}

// The page a plane is laid out on unless a test asks for another size.
inline const QRect PageRect(0, 0, 1000, 700);

// A plane laid out on a white image of the given size.
struct LaidOutPlane
{
    explicit LaidOutPlane(const UvoOptionPlane5 &options, QSize size = PageRect.size())
        : image(size, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        changed = plane.setOptionsAndLayout(QRect(QPoint(0, 0), size), &options, &painter, &boxes);
    }
    // Background, grid and axes onto the image.
    void drawAll(bool noNumbers = false)
    {
        QPainter painter(&image);
        plane.drawBackgroundAndGrid(&painter);
        plane.drawAxes(&painter, false, noNumbers);
    }

    QImage image;
    UvoPlane5 plane;
    UvoLayoutBoxes boxes;
    bool changed = false; // what the layout returned
};

// The value written alone on a fresh record stream.
template <typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepareRecordStream(out);
    out << value;
    return bytes;
}
