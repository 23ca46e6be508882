#pragma once
// A graph page driven through its controller with real mouse and key
// events: the plot laid out so that chosen world points fall on whole
// pixels, events at the pixels of world points (scaled by the view zoom,
// with a move before every press so the hover annotation is current), a
// scripted dialog opener and a beep counter.
#include "annotations/uvoannotation.h"
#include "annotations/uvoannotationlist.h"
#include "document/base/uvobeep.h"
#include "document/base/uvoundostack.h"
#include "document/mirluiinterface.h"
#include "document/uvodialogopener.h"
#include "document/uvographwidget.h"
#include "foundation/numbertext.h"
#include "function/uvoconstantset.h"
#include "overlays/uvotableofvalues.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <functional>

// Plays the dialogs and menus: records what was opened and the entries of
// the last menu, runs `change` while a dialog is "open" and answers
// `accept`; a menu chooses the entry named `pick` (none when empty).
struct ScriptedDialogs : UvoDialogOpener
{
    ScriptedDialogs() { previous = setUvoDialogOpener(this); }
    ~ScriptedDialogs() override { setUvoDialogOpener(previous); }

    bool dialog(const QString &name)
    {
        opened << name;
        if (change)
            change();
        return accept;
    }
    bool editTangentLine(UvoGraphWidget *, int i) override { return dialog(QStringLiteral("tangent %1").arg(i)); }
    bool editIntegral(UvoGraphWidget *, int i) override { return dialog(QStringLiteral("integral %1").arg(i)); }
    bool editMarkedPoint(UvoGraphWidget *, int i) override { return dialog(QStringLiteral("point %1").arg(i)); }
    bool editTable(UvoGraphWidget *, int i) override { return dialog(QStringLiteral("table %1").arg(i)); }
    bool editGraph(UvoGraphWidget *) override { return dialog(QStringLiteral("graph")); }
    bool editAnnotation(UvoGraphWidget *, int i, UvoOptionsAnnotation *) override
    {
        return dialog(QStringLiteral("annotation %1").arg(i));
    }
    QAction *runMenu(QMenu *menu, QPoint) override
    {
        opened << QStringLiteral("menu");
        entries.clear();
        checked.clear();
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            entries << a->text();
            if (a->isCheckable() && a->isChecked())
                checked << a->text();
            if (a->text() == pick)
                chosen = a;
        }
        return chosen;
    }

    UvoDialogOpener *previous = nullptr;
    QStringList opened;
    bool accept = false;
    std::function<void()> change;
    QStringList entries;  // the last menu's entries, separators left out
    QStringList checked;  // those of them shown checked
    QString pick;
};

inline int beepCount = 0;
inline void countBeep()
{
    ++beepCount;
}

struct ControllerFixture
{
    // The window, and the pixels one unit spans on each axis (the plot is
    // laid out to exactly that size). Minor steps 1, major 2.
    ControllerFixture(double zoom = 1.0, double xMin = -10, double xMax = 10, double yMin = -10,
                      double yMax = 10, int xUnit = 20, int yUnit = 20)
        : page(nullptr, true, true, zoom), zoom(zoom)
    {
        beepCount = 0;
        previousBeep = setUvoBeepHook(countBeep);
        setWindow(xMin, xMax, yMin, yMax);
        for (UvoAxisOptions *a : {&page.options.planeOptions.x, &page.options.planeOptions.y}) {
            a->AutoMin = a->AutoMax = a->AutoMajor = a->AutoMinor = false;
            a->Major = QStringLiteral("2");
            a->Minor = QStringLiteral("1");
            a->ExpandScaleForArrows = false;
        }
        page.options.FROnly = false;
        page.options.FRAgree = true;
        page.setOptions(&page.options);
        // Lay out once to learn the margins around the plot, then again at
        // the size whose plot spans the units asked for.
        draw(QSize(600, 600));
        const UvoPoint low = page.plane.worldToScreen(UvoPoint(xMin, yMin));
        const UvoPoint high = page.plane.worldToScreen(UvoPoint(xMax, yMax));
        size = QSize(600 - int(std::lround(high.x - low.x)) + int(std::lround((xMax - xMin) * xUnit)),
                     600 - int(std::lround(low.y - high.y)) + int(std::lround((yMax - yMin) * yUnit)));
        draw(size);
        page.resize(int(size.width() * zoom), int(size.height() * zoom));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        draw(size);
        // The pointer starts in a corner, away from what the tests place.
        QTest::mouseMove(&page, QPoint(page.width() - 1, page.height() - 1));
    }
    ~ControllerFixture()
    {
        // A test that stopped in the middle of a drag lets the button go,
        // so the next test's moves start without it.
        if (page.controller->buttonDown)
            release(page.controller->currentPosition.pagePos * zoom);
        setUvoBeepHook(previousBeep);
    }

    void setWindow(double xMin, double xMax, double yMin, double yMax)
    {
        UvoOptionPlane5 &o = page.options.planeOptions;
        o.x.Min = formatNumber(xMin);
        o.x.Max = formatNumber(xMax);
        o.y.Min = formatNumber(yMin);
        o.y.Max = formatNumber(yMax);
        page.SetAllChange(true);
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
        draw();
    }

    // Draws the page as the screen would, bringing layout, samples, points
    // of interest and overlays up to date.
    QImage draw(QSize s = QSize())
    {
        if (!s.isValid())
            s = size;
        QImage image(s, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        page.draw(&painter, QRect(QPoint(0, 0), s));
        return image;
    }

    // Adds a table of values of function 0 with the page's table options,
    // anchored at the world point, and draws the page so that it is laid
    // out.
    UvoTableOfValues *addTable(double x, double y)
    {
        auto *t = new UvoTableOfValues(page.options.tableOptions);
        t->functionIndex = 0;
        t->anchor = pixel(x, y);
        t->worldAnchor = UvoPoint(x, y);
        page.addTable(t);
        page.SetAllChange(true);
        draw();
        return t;
    }

    // The widget pixel of a world point.
    QPoint pixel(double x, double y) const
    {
        const UvoPoint s = page.plane.worldToScreen(UvoPoint(x, y));
        return QPoint(int(std::lround(s.x * zoom)), int(std::lround(s.y * zoom)));
    }
    // Whether the world point lies on a pixel.
    bool exact(double x, double y) const
    {
        const UvoPoint s = page.plane.worldToScreen(UvoPoint(x, y));
        return std::abs(s.x - std::round(s.x)) < 1e-9 && std::abs(s.y - std::round(s.y)) < 1e-9;
    }

    // A pointer move without a button (through the cursor, as the window
    // system reports it).
    void hover(QPoint p)
    {
        QTest::mouseMove(&page, p);
    }
    void press(QPoint p)
    {
        hover(p);
        QTest::mousePress(&page, Qt::LeftButton, Qt::NoModifier, p);
    }
    // A move with the left button held.
    void dragTo(QPoint p) { QTest::mouseMove(&page, p); }
    void release(QPoint p) { QTest::mouseRelease(&page, Qt::LeftButton, Qt::NoModifier, p); }
    void click(QPoint p)
    {
        press(p);
        release(p);
    }
    // Press, one move to each point, then the release at the last.
    void drag(QPoint from, std::initializer_list<QPoint> path)
    {
        press(from);
        QPoint last = from;
        for (QPoint p : path) {
            dragTo(p);
            last = p;
        }
        release(last);
    }
    void rightClick(QPoint p)
    {
        hover(p);
        QTest::mouseClick(&page, Qt::RightButton, Qt::NoModifier, p);
    }
    // Sends the key; whether the page accepted it.
    bool key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, k, modifiers);
        QApplication::sendEvent(&page, &e);
        return e.isAccepted();
    }

    double value(const QString &text) const { return textToNumber(text, true); }
    double xMin() const { return value(page.options.planeOptions.x.Min); }
    double xMax() const { return value(page.options.planeOptions.x.Max); }
    double yMin() const { return value(page.options.planeOptions.y.Min); }
    double yMax() const { return value(page.options.planeOptions.y.Max); }
    int undoSteps() const { return page.undoStack->canUndo(); }
    MirlUiInterface *controller() const { return page.controller; }

    UvoGraphWidget page;
    double zoom = 1.0;
    QSize size;
    UvoBeepHook previousBeep = nullptr;
};
