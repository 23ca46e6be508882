/*
 * Sorts key presses: arrow and page keys without exactly Meta held are ignored, so Qt offers them
 * to the parent widget; the rest reach QScrollArea.
 */
#include "app/uvoscrollarea.h"

#include <QKeyEvent>

void UvoScrollArea::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    const bool page = key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    const bool metaOnly = event->modifiers() == Qt::MetaModifier;
    if (!metaOnly && (arrow || page)) {
        event->ignore();
        return;
    }
    if (metaOnly && arrow) {
        // The base class gets the arrow without its modifier. Its verdict is copied back because
        // Qt propagates the original event by that flag.
        QKeyEvent plain(event->type(), key, Qt::NoModifier, event->text(), event->isAutoRepeat(),
                        ushort(event->count()));
        QScrollArea::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QScrollArea::keyPressEvent(event);
}
