#pragma once
// The open document: its pages in order, the selected page, and the
// document-wide output preferences kept in the settings group "BaseDoc".
// UvoGraphicCollection is the generic page container; UvoGraphCollection
// is the collection of graph pages that the main window shows.
#include <QColor>
#include <QImage>
#include <QVector>
#include <QWidget>

#include "foundation/documentreading.h"

class QDataStream;
class UvoGraphicBase;
class UvoGraphWidget;
class UvoXmlReader;

class UvoGraphicCollection : public QWidget
{
    Q_OBJECT

public:
    explicit UvoGraphicCollection(QWidget *parent = nullptr);
    // Releases the page list only: the pages belong to the main window.
    ~UvoGraphicCollection() override;

    // Appends the page, selects it and makes this its collection.
    virtual void addGraphic(UvoGraphicBase *page);
    // Selects the page at index when in range; announces the selection
    // either way.
    virtual void setSelection(int index);
    virtual void setZoom(double value);
    // outputScale = value (1 with fixedScale), handed to every page.
    virtual void setScale(double value);

    // The selected page; null when none is selected.
    UvoGraphicBase *currentGraphic() const;
    int count() const { return int(pages.size()); }
    // `modified`, or true as soon as one page is modified.
    bool isModified() const;
    // A new image of the page at index (null when out of range), owned by
    // the caller; see UvoGraphicBase::renderImage.
    QImage *renderImage(int index, int resolution, bool opaque, bool crop);
    QImage *renderSelectedImage(int resolution, bool opaque, bool crop);
    void setClipboardImage(const QImage &image) { clipboardImage = image; }
    // Moves every page of `from` to the end of this collection; the page
    // that `from` had selected becomes the selected one here.
    void takePages(UvoGraphicCollection &from);

    // ---- output and view (uvographiccollectionoutput.cpp) ----
    // The selected page as SVG titled "Rederu"; false without a page or a
    // file name (nothing is written then).
    virtual bool exportSvg(const QString &fileName);
    // The selected page rendered at exportResolution and written in the
    // format of the file name's suffix; false without a page.
    virtual bool exportBitmap(const QString &fileName, const QString &format, bool opaque, bool crop);
    // The page's 30 x 30 picture, rendered again when the page is modified
    // or has none yet. index must be valid.
    QImage iconImageOf(int index);
    // Selects the page whose small picture the given picture resembles
    // (reduced in place to 30 x 30; both compared flattened onto white);
    // false, and nothing selected, when none is close enough.
    bool selectMatchingImage(QImage *picture);
    // The largest icon difference that still counts as a match.
    static const unsigned matchLimit;
    // Sets the collection's own flag and every page's.
    void setModified(bool value);
    // The rectangle the selected page is drawn into: the widget's area in
    // page pixels at the view zoom.
    QRect viewRect() const;

    // The seven keys of "BaseDoc", with their defaults and limits.
    void readSettings();
    void writeSettings(const QString &unused = QString());

    int selected = -1;
    int cropMargin = 5;
    int copyResolution = 300;
    int exportResolution = 300;
    int oleResolution = 300;
    bool transparentPNG = true;
    bool fixedScale = false;
    bool interviewed = false;
    bool modified = false;
    QVector<UvoGraphicBase *> pages;
    QColor background = QColor(Qt::white);
    double viewZoom = 1.0;
    double outputScale = 2540.0 / 96.0;
    QImage clipboardImage;

signals:
    void uiMovingFocus();
    void selectionChanged(int index);
    void updateSelection();
    void statusChange(int status);
    void showFilmStrip();
    void hideFilmStrip();

public slots:
    // Selects the page (-1 when it is not in the collection); repaints.
    virtual void changeSelection(UvoGraphicBase *page);
    // Removes the page from the list (it is not deleted); the selection
    // moves down when it was at or after the page's index.
    void deleteWidget(UvoGraphicBase *page);
    void movingFocus();

protected:
    // The selected page drawn at the view zoom; input goes to that page.
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Hands the event unchanged to the selected page.
    void forward(QEvent *event);
};

class UvoGraphCollection : public UvoGraphicCollection
{
    Q_OBJECT

public:
    explicit UvoGraphCollection(QWidget *parent = nullptr);

    // Also forwards the page's focus notices.
    void addGraphic(UvoGraphicBase *page) override;

    // A new page as the document reader makes them: its own constant set,
    // an undo stack, an annotation list and the collection's view zoom.
    UvoGraphWidget *newDocumentPage() const;
    // The XML form of the collection record: pages are added as read, then
    // the page named by "selected" is selected.
    void readXml(UvoXmlReader &reader);

    int xmlSelected = -1;  // "selected" of the XML form
    // What the last read of a document into this collection passed over:
    // records of versions this program does not read, by page.
    QList<UvoUnreadPart> unreadParts;
};

// The collection record "UvoGraphCollection", version 1: page count, the
// page records, the selected index. Reading falls back to the single page
// of the two older layouts. Pages read are added to the collection and
// belong to its owner, as every page does; the records passed over are
// listed in its unreadParts.
QDataStream &operator<<(QDataStream &s, const UvoGraphCollection &collection);
QDataStream &operator>>(QDataStream &s, UvoGraphCollection &collection);
