#pragma once
// The overlay test page with a selection, beeps counted, and helpers the
// property dialog tests share: the dialog's widgets by name, its picture,
// and the ink of a picture inside a rectangle.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QRect>
#include <QWidget>

#include "document/base/uvobeep.h"
#include "testpage.h"

class DialogPage : public TestPage
{
public:
    using TestPage::TestPage;

    int selectedTangentIndex() const override { return tangent; }
    int selectedIntegralIndex() const override { return integral; }
    int selectedMarkedPointIndex() const override { return marked; }
    int selectedTableIndex() const override { return table; }

    int tangent = -1;
    int integral = -1;
    int marked = -1;
    int table = -1;
};

// Counts the beeps sounded while it lives.
class BeepCounter
{
public:
    BeepCounter() { m_previous = setUvoBeepHook(&BeepCounter::hook); count() = 0; }
    ~BeepCounter() { setUvoBeepHook(m_previous); }
    static int &count()
    {
        static int n = 0;
        return n;
    }

private:
    static void hook() { ++count(); }
    UvoBeepHook m_previous = nullptr;
};

template <typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

// The dialog laid out at a fixed size and painted into an image.
inline QImage dialogPicture(QWidget *dialog, QSize size = QSize(520, 460))
{
    dialog->resize(size);
    dialog->ensurePolished();
    if (dialog->layout())
        dialog->layout()->activate();
    QImage img = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // For a look at the dialogs: UVO_SAVE_PICTURES=1 keeps every picture.
    if (qEnvironmentVariableIsSet("UVO_SAVE_PICTURES")) {
        static int n = 0;
        QDir().mkpath(QStringLiteral(UVO_TEST_OUTPUT_DIR "/overlaydialogs"));
        img.save(QStringLiteral(UVO_TEST_OUTPUT_DIR "/overlaydialogs/%1_%2.png").arg(dialog->objectName()).arg(n++));
    }
    return img;
}

// Whether a pixel is dark enough to be ink (typeset text or lines) rather
// than a widget background.
inline bool isInk(QRgb c)
{
    return qGray(c) < 128;
}

// The bounding box of the pixels in the rectangle that the test accepts
// (null when none is).
template <typename Accept>
QRect inkBox(const QImage &image, const QRect &area, Accept accept)
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!accept(image.pixel(x, y)))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

inline QRect inkBox(const QImage &image, const QRect &area)
{
    return inkBox(image, area, isInk);
}
