#pragma once
// A graph page with an undo stack on a chosen view (and, when asked, an
// annotation list), functions set from texts, and drawing into an image
// or the recording paint device.
#include "common/recordingdevice.h"
#include "document/uvographwidget.h"
#include "function/uvoconstantset.h"
#include "overlays/uvointegralfunction.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>

struct PageWidgetFixture
{
    explicit PageWidgetFixture(const QString &xMin = "-10", const QString &xMax = "10",
                               const QString &yMin = "-10", const QString &yMax = "10",
                               bool annotationList = false)
        : page(nullptr, true, annotationList, 1.0)
    {
        UvoAxisOptions &x = page.options.planeOptions.x;
        UvoAxisOptions &y = page.options.planeOptions.y;
        x.Min = xMin;
        x.Max = xMax;
        y.Min = yMin;
        y.Max = yMax;
        x.AutoMin = x.AutoMax = y.AutoMin = y.AutoMax = false;
        // The plot spans exactly the limits.
        x.ExpandScaleForArrows = y.ExpandScaleForArrows = false;
        page.options.FROnly = false;
        page.options.FRAgree = true;
        page.setOptions(&page.options);
    }

    void setTexts(const QStringList &texts)
    {
        page.functions.clear();
        for (int i = 0; i < texts.size(); ++i) {
            UvoFunction5 f(&page.plane);
            f.options = page.options.functionOptions[i % 10];
            f.options.equationText = texts.at(i);
            f.options.constants = page.constants;
            page.functions.append(f);
        }
        page.SetAllChange(true);
    }

    // The page drawn on white into `size` page pixels, at `ratio` device
    // pixels a page pixel.
    QImage drawImage(QSize size = QSize(600, 600), double ratio = 1.0)
    {
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        page.draw(&painter, QRect(QPoint(0, 0), size));
        return image;
    }

    // An integral of function `function` from `from` to `to`, against the
    // x axis; its index on the page, -1 where the page refused it.
    int addIntegral(int function, const QString &from, const QString &to)
    {
        auto *integral = new UvoIntegralFunction(page.options.integralOptions);
        integral->functionIndex = function;
        integral->secondFunctionIndex = -1;
        integral->fromText = from;
        integral->toText = to;
        return page.addIntegral(integral);
    }

    QPoint screen(double x, double y) const
    {
        return page.plane.worldToScreen(UvoPoint(x, y)).toPoint();
    }

    static void save(const QImage &image, const QString &name)
    {
        QDir().mkpath(UVO_TEST_OUTPUT_DIR "/page");
        image.save(QStringLiteral(UVO_TEST_OUTPUT_DIR "/page/%1.png").arg(name));
    }

    UvoGraphWidget page;
};
