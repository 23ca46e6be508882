#pragma once
#include <QRect>
#include <QRgb>
#include <QString>

class QImage;

// "Portable Network Graphics" for "png" (any case); empty when unknown.
QString imageFormatDescription(const QString &extension);
// "Portable Network Graphics (*.png)".
QString imageFileFilter(const QString &extension);
// Scales the image to exactly 30 x 30 pixels, smoothly.
void makeIconImage(QImage &image);
// Pads the picture at the bottom with white rows so that its height below
// the marker row (the first pixel 0xFFFFFFFE, column by column; row 1 when
// there is none) is a whole number of points at the resolution (dpi; below
// 72 a point counts as one pixel). Returns minus that number of points.
int padImageToPoints(QImage &image, int resolution);
// Crops the picture to the pixels that are neither background colour, plus
// the margin, and returns the box kept (corners inclusive). A picture with
// no such pixel is left whole.
QRect autoCropImage(QImage &image, int margin, QRgb background1, QRgb background2);
// Sum of the squared differences of the images' bytes, stopping once it
// reaches the limit; 1316134912 when either image is null.
unsigned imageDifference(const QImage &a, const QImage &b, unsigned limit);
