/*
 * Paints the pages as a horizontal strip of numbered thumbnails and turns clicks and drags into
 * selection, edit and delete signals. Page i is drawn at i * itemWidth - scroll + dragOffset; a
 * drag changes only dragOffset until the release folds it into scroll. paintEvent also records
 * closeBox, which the release handler tests, so a hit refers to the strip as last painted. Methods
 * that change the selection update selected before they emit.
 */
#include "document/uvographicthumbnails.h"

#include "document/uvographicbase.h"
#include "foundation/numbertext.h"
#include "foundation/uvopen.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

UvoGraphicThumbnails::DeleteConfirmer &confirmer()
{
    static UvoGraphicThumbnails::DeleteConfirmer c;
    return c;
}

bool askDelete(QWidget *parent)
{
    if (confirmer())
        return confirmer()(parent);
    QMessageBox box(QMessageBox::Warning, UvoGraphicThumbnails::tr("Confirm Delete"),
                    UvoGraphicThumbnails::tr("Really Delete?"), QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::NoButton);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void UvoGraphicThumbnails::setDeleteConfirmer(DeleteConfirmer c)
{
    confirmer() = std::move(c);
}

UvoGraphicThumbnails::UvoGraphicThumbnails(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UvoGraphicThumbnails"));
    resize(16, 16);
    setWindowTitle(tr("UvoGraphicThumbnails"));
    setContextMenuPolicy(Qt::NoContextMenu);
}

UvoGraphicBase *UvoGraphicThumbnails::selectedPage() const
{
    return selected >= 0 && selected < pages.size() ? pages[selected] : nullptr;
}

void UvoGraphicThumbnails::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor even(240, 255, 240), odd(220, 220, 255);
    QFont numberFont(QStringLiteral("Arial"), 8);
    UvoPen numberPen(QColor(255, 128, 128));
    for (int i = 0; i < pages.size(); ++i) {
        const int x = int(std::trunc(i * itemWidth - scroll + dragOffset));
        // With itemWidth 112 a page is drawn while its left edge lies between -112 and 1612, both
        // excluded. A null entry is skipped but keeps its place and number.
        if (!(-itemWidth < x && x < itemWidth + 1500) || !pages[i])
            continue;
        pages[i]->drawThumbnail(&p, i % 2 ? odd : even, x, 0, itemWidth, itemHeight);
        p.resetTransform();
        p.setFont(numberFont);
        p.setPen(numberPen);
        p.drawText(x + 3, p.fontMetrics().ascent() + 1, formatNumber(i + 1));
    }

    UvoPen frame(QColor(255, 128, 128));
    frame.setWidthPoints(2.0);
    p.setPen(frame);
    p.setBrush(QColor(0, 0, 255, 0));
    const int s = int(std::trunc(selected * itemWidth - scroll + dragOffset));
    p.drawRect(QRect(QPoint(s + 1, 1), QPoint(s + itemWidth - 2, itemHeight - 2)));

    frame.setWidthPoints(1.0);
    p.setPen(frame);
    // The right edge of the selected item. For the first page, without scroll or drag, it is 112:
    // the cross runs from x 97 to 103 and closeBox covers 97 to 102.
    const double e = (selected + 1) * itemWidth - scroll + dragOffset;
    const int cx = int(std::trunc(e - 15));
    const int cx2 = int(std::trunc(e - 9));
    p.drawLine(cx, 9, cx2, 15);
    p.drawLine(cx, 15, cx2, 9);
    closeBox = QRect(QPoint(cx, 9), QPoint(cx + 5, 14));
}

void UvoGraphicThumbnails::mousePressEvent(QMouseEvent *event)
{
    dragOffset = 0;
    if (event->button() == Qt::LeftButton) {
        pressX = int(event->globalPosition().x());
        pressed = true;
    }
}

void UvoGraphicThumbnails::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton || !pressed)
        return;
    dragOffset = int(event->globalPosition().x()) - pressX;
    update();
}

void UvoGraphicThumbnails::mouseReleaseEvent(QMouseEvent *event)
{
    // A release whose press happened elsewhere (or a right click) drags nothing.
    const int drag = pressed && event->button() == Qt::LeftButton ? int(event->globalPosition().x()) - pressX : 0;
    if (event->button() == Qt::LeftButton)
        pressed = false;
    dragOffset = drag;
    scroll -= drag;
    if (scroll < 0)
        scroll = 0;
    // The furthest scroll puts the last page at the left edge: 448 for five pages of 112. Without
    // pages this is negative and scroll ends at 0.
    const double last = double(pages.size() - 1) * itemWidth;
    if (scroll > last)
        scroll = std::max(0.0, last);
    dragOffset = 0;
    const QPoint pos = event->position().toPoint();
    // The delete cross takes precedence, even at the end of a drag; elsewhere only a left release
    // without horizontal movement selects.
    if (event->button() == Qt::LeftButton) {
        if (closeBox.contains(pos))
            deleteSelected();
        else if (drag == 0)
            selectAt(pos.x());
    } else if (event->button() == Qt::RightButton) {
        selectAt(pos.x());
        if (UvoGraphicBase *page = selectedPage())
            emit editSelection(page);
    }
    update();
}

void UvoGraphicThumbnails::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        selectAt(event->position().toPoint().x());
}

int UvoGraphicThumbnails::indexAt(int x) const
{
    if (pages.isEmpty())
        return -1;
    // The initial scroll of -1 counts as 0 here. With x 150 and scroll 100, 250 / 112 floors to 2;
    // the clamp handles positions beyond either end.
    const int scrolled = int(std::floor((x + std::max(0.0, scroll)) / itemWidth));
    return std::clamp(scrolled, 0, int(pages.size()) - 1);
}

void UvoGraphicThumbnails::selectAt(int x)
{
    selected = indexAt(x);
    update();
    emit selectionChanged(selectedPage());
}

void UvoGraphicThumbnails::incStart()
{
    if (pages.isEmpty())
        return;
    scroll += itemWidth;
    // A step that reaches the end of the strip is taken back whole, while selected still advances:
    // with three pages of 112 the limit is 336, so scroll 224 stays 224.
    if (scroll >= double(itemWidth) * pages.size())
        scroll -= itemWidth;
    selected = std::min(selected + 1, int(pages.size()) - 1);
    update();
    emit selectionChanged(selectedPage());
}

void UvoGraphicThumbnails::decStart()
{
    if (pages.isEmpty())
        return;
    scroll -= itemWidth;
    if (scroll < 0)
        scroll += itemWidth;
    selected = std::max(selected - 1, 0);
    update();
    emit selectionChanged(selectedPage());
}

void UvoGraphicThumbnails::deleteSelected()
{
    UvoGraphicBase *page = selectedPage();
    if (!page || !askDelete(this))
        return;
    // The page list may have changed while the question was open.
    const int index = int(pages.indexOf(page));
    if (index < 0)
        return;
    // Removing index 2 selects index 1; removing index 0 selects the new first page. An emptied
    // list leaves -1, and then deleteWidget is the only signal sent.
    selected = index - 1;
    pages.remove(index);
    if (selected == -1 && !pages.isEmpty())
        selected = 0;
    update();
    if (selected != -1)
        emit selectionChanged(pages[selected]);
    emit deleteWidget(page);
}
