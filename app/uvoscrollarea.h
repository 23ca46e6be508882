#pragma once
// The scroll area of a document window whose collection has a fixed size:
// arrow and page keys go on to the window (and so to the current page)
// unless Meta is held, which scrolls instead.
#include <QScrollArea>

class UvoScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
