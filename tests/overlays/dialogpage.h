#pragma once
// The overlay test page with a selection, beeps counted, and helpers the
// property dialog tests share: the dialog's widgets by name, its picture,
// and the ink of a picture inside a rectangle.
#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "common/locales.h"
#include "common/typekeys.h"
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

// Typed values, each with the number it says when the slider a stands at
// 2.5 (`TypedA`), or NaN for one that is refused where it is typed. The
// numbers as locales write them are typed in an English, a German and a
// Swedish locale (`locale`), where formatNumber writes -1.5, -1,5 and −1,5
// (with the minus sign U+2212); the other texts in English.
constexpr double TypedA = 2.5;
inline void addTypedValueRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    const double pi = 3.141592653589793;
    const double none = qQNaN();
    struct Row
    {
        const char *text;
        double value;
    };
    const Row rows[] = {{"sqrt(3)", none}, {"3^(1/2)", none}, {"e^2", none}, {"ln(2)", none}, {"sin(30)", none},
                        {"2/3pi", none}, {"1e-5", none}, {"x", none}, {"", none}, {"1/0", none},
                        // read as other numbers once: 35.34, -1, 3, -pi
                        {"1e3", none}, {"-", none}, {"3/", none}, {"pi-1", none},
                        {"2pi", 2 * pi}, {"pi/3", pi / 3}, {"-1.5", -1.5}, {"3/4", 0.75}, {"-pi/2", -pi / 2},
                        {"0.25", 0.25}, {"a", TypedA}, {"5a", 5 * TypedA}, {"e", 2.718281828459045},
                        // the forms a value text takes, as they are written
                        {"2 pi", 2 * pi}, {"- pi / 2", -pi / 2}, {"3 / 4", 0.75}, {"45\u00b0", 45.0},
                        {"90 \u00b0", 90.0}, {"2*pi", 2 * pi}, {"+pi", pi}, {"+a/2", TypedA / 2}, {"+2", 2.0},
                        {"PI", pi}, {" 2", 2.0}};
    for (const auto &row : rows)
        QTest::addRow("%s", *row.text ? row.text : "empty") << "en_US" << QString::fromUtf8(row.text) << row.value;
    // A decimal too large for a double is no number.
    QTest::newRow("309 digits") << "en_US" << QString(309, u'9') << none;
    const Row written[] = {{"0,5", 0.5}, {"-1,5", -1.5}, {"\u22121,5", -1.5}};
    for (const char *locale : {"en_US", "de_DE", "sv_SE"})
        for (const auto &row : written)
            QTest::addRow("%s %s", row.text, locale) << locale << QString::fromUtf8(row.text) << row.value;
}

// Types the text into the field of the shown dialog as a user does and
// clicks OK. Returns the message the dialog opened to refuse it; empty when
// the dialog closed as accepted. A refused text leaves the dialog open.
inline QString typeAndPressOk(QDialog &dialog, const char *field, const QString &text)
{
    auto *edit = child<QLineEdit>(&dialog, field);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeKeys(edit, text);
    if (edit->text() != text)
        return QStringLiteral("typing failed");
    QSignalSpy finished(&dialog, &QDialog::finished);
    QPushButton *ok = child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    auto *box = dialog.findChild<QMessageBox *>(QStringLiteral("valueTextMessage"));
    if (finished.isEmpty())
        return box && box->isVisible() && dialog.isVisible() ? box->text() : QStringLiteral("left open silently");
    return dialog.result() == QDialog::Accepted && !box ? QString() : QStringLiteral("closed with a message");
}

// Whether the message names what was typed, where, and what may be typed.
inline bool saysWhatMayBeTyped(const QString &message, const QString &typed, const QString &field)
{
    return message.contains(QLatin1Char('"') + typed + QStringLiteral("\" in \"") + field + QLatin1Char('"'))
           && message.contains(QStringLiteral("cannot be read"))
           && message.contains(QStringLiteral("Type a number (2, -1.5), a fraction (3/4), a multiple of pi or e"))
           && message.contains(QStringLiteral("slider letter a, b, c, d or m"));
}
