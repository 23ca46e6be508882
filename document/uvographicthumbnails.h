#pragma once
// The picture area of the film strip: every page of the document as a
// small picture with its number, the selected one framed with a delete
// cross. It only announces what the user did; the main window applies it.
#include <QRect>
#include <QVector>
#include <QWidget>

#include <functional>

class UvoGraphicBase;

class UvoGraphicThumbnails : public QWidget
{
    Q_OBJECT
public:
    explicit UvoGraphicThumbnails(QWidget *parent = nullptr);
    ~UvoGraphicThumbnails() override = default;

    // Asks whether the selected page may be deleted; by default a warning
    // box "Confirm Delete" / "Really Delete?" with Yes and No. The main
    // window routes it through its prompts; an empty function restores the
    // message box.
    using DeleteConfirmer = std::function<bool(QWidget *parent)>;
    static void setDeleteConfirmer(DeleteConfirmer confirmer);

    // The page under x (widget coordinates), clamped to the pages; -1
    // without pages.
    int indexAt(int x) const;

    QVector<UvoGraphicBase *> pages;  // not owned
    double scroll = -1.0;
    int selected = -1;
    int itemWidth = 112;
    int itemHeight = 75;
    int pressX = 0;
    int dragOffset = 0;
    bool pressed = false;  // a left press began here and is not released yet
    QRect closeBox;

signals:
    void selectionChanged(UvoGraphicBase *page);
    void deleteWidget(UvoGraphicBase *page);
    void editSelection(UvoGraphicBase *page);

public slots:
    void incStart();
    void decStart();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void selectAt(int x);
    void deleteSelected();
    UvoGraphicBase *selectedPage() const;
};
