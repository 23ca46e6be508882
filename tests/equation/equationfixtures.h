#pragma once
// Set-up shared by the equation layout and painting tests: a white image
// with an active painter, tokens made by hand, and the tokens of a parsed
// tree found by kind.
#include <QImage>
#include <QPainter>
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
