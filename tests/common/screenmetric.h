#pragma once
// The metrics of a paint device made for a test: a screen of the given size
// in pixels at 96 dots per inch, 32 bits deep, one device pixel a pixel.
#include <QPaintDevice>
#include <QSize>

inline int screenMetric(QPaintDevice::PaintDeviceMetric m, QSize size)
{
    switch (m) {
    case QPaintDevice::PdmWidth: return size.width();
    case QPaintDevice::PdmHeight: return size.height();
    case QPaintDevice::PdmWidthMM: return size.width() * 254 / 960;
    case QPaintDevice::PdmHeightMM: return size.height() * 254 / 960;
    case QPaintDevice::PdmNumColors: return 0x7fffffff;
    case QPaintDevice::PdmDepth: return 32;
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY: return 96;
    case QPaintDevice::PdmDevicePixelRatio: return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}
