#pragma once
// Set-up shared by the equation layout and painting tests: a white image
// with an active painter, tokens made by hand, the tokens of a parsed tree
// found by kind, and an equation measured for a picture of its own.
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include "equation/options/uvoeoptions.h"
#include "equation/uvoeengine.h"
#include "equation/uvoetoken.h"

struct Canvas
{
    QImage image;
    QPainter painter;
    explicit Canvas(int w = 400, int h = 300) : image(w, h, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::white);
        painter.begin(&image);
    }
};

inline UvoEToken *makeToken(UvoETokenFactory &f, int kind, const QString &text)
{
    UvoEToken *t = f.create(kind);
    t->set(kind, text, QString(), 0);
    return t;
}

// The first token of the kind, depth first through all three lists.
inline UvoEToken *findKind(const UvoETokenList &list, int kind)
{
    for (UvoEToken *t : list.tokens) {
        if (t->kind == kind)
            return t;
        for (const UvoETokenList *l : {&t->childList, &t->secondList, &t->thirdList}) {
            if (UvoEToken *found = findKind(*l, kind))
                return found;
        }
    }
    return nullptr;
}

// Parses the text, lays it out and paints it with its baseline at (x, y).
inline void layOutAndPaint(UvoEEngine &e, const QString &text, QPainter *p, UvoEOptions &o, int x,
                           int y)
{
    e.setEquationText(text, o);
    e.size(p, &o);
    e.paint(p, x, y, &o);
}

// An equation set in the default font at the point size and measured on a
// scratch image, ready to paint on a picture of its own size with a margin
// round it.
struct MeasuredEquation
{
    UvoEOptions options;
    UvoEEngine engine;
    UvoEBox box;

    MeasuredEquation(const QString &text, int pointSize, int preset = 0) : options(preset)
    {
        options.Font.setPointSize(pointSize);
        engine.setEquationText(text, options);
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter measure(&probe);
        box = engine.sizeUnchecked(&measure, &options);
    }

    // The picture: the box and the margin on every side.
    QSize size(int margin) const { return QSize(box.width + 2 * margin, box.height + 2 * margin); }

    // Paints the equation with its box's top left corner at (margin, margin).
    void paint(QPainter *p, int margin)
    {
        engine.paint(p, margin, margin + box.height - box.descent, &options);
    }
};

// A white picture of the size, to paint an equation on.
inline QImage whitePicture(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}
