#pragma once
// The film strip: the page pictures between two scroll buttons, shown in
// the main window's "Graphs" toolbar.
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class UvoGraphicBase;
class UvoGraphicThumbnails;

class UvoFilmStrip : public QWidget
{
    Q_OBJECT
public:
    explicit UvoFilmStrip(QWidget *parent = nullptr);

    UvoGraphicThumbnails *thumbnails() const { return m_thumbs; }
    QPushButton *leftButton() const { return m_left; }
    QPushButton *rightButton() const { return m_right; }

    // Appends the page and selects its picture (announces nothing).
    void addGraphic(UvoGraphicBase *page);
    // Empties the picture list; the pages are not deleted.
    void clear();
    // Selects the last picture of the page and scrolls to it; announces the
    // selection when the page is there.
    void selectGraphic(UvoGraphicBase *page);

signals:
    void selectionChanged(UvoGraphicBase *page);
    void selectionEdited(UvoGraphicBase *page);

public slots:
    void update();

private slots:
    void changeSelection(UvoGraphicBase *page) { emit selectionChanged(page); }
    void editSelection(UvoGraphicBase *page) { emit selectionEdited(page); }

private:
    QHBoxLayout *m_layout = nullptr;
    QPushButton *m_left = nullptr;
    UvoGraphicThumbnails *m_thumbs = nullptr;
    QPushButton *m_right = nullptr;
};
