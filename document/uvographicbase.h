#pragma once
// The abstract base of one page of a document: page rectangle, modified
// flag, view zoom and output scale, the page's own undo stack, the
// collection that holds it, and its cached pictures. It paints itself,
// renders itself into images at a given resolution and offers undo and redo.
#include <QImage>
#include <QRect>
#include <QWidget>

class QPainter;
class UvoGraphicCollection;
class UvoUndoStack;

// Dots per inch of the screen; every page and collection constructor sets
// it to 96. The resolution of the device last painted on is logicalDpi
// (foundation/programstate.h).
inline int screenDpi = 96;

class UvoGraphicBase : public QWidget
{
    Q_OBJECT

public:
    explicit UvoGraphicBase(QWidget *parent = nullptr);
    // Deletes the undo stack when the page made it, and the cached picture.
    ~UvoGraphicBase() override;

    virtual bool isModified() { return modified; }
    // The cached picture of the page, made at the first request in the size
    // asked for and kept until clearImageCache(). Owned by the page.
    virtual QImage *thumbnail(int width, int height);
    virtual QString caption();
    virtual void setZoom(double value) { zoom = value; }
    virtual void setScale(double value) { scale = value; }
    // One undo (redo) step; beeps when there is nothing to do.
    virtual void undo();
    virtual void redo();
    // Fills the box with the background and draws the page into it, scaled
    // to fit with its aspect kept and centred.
    virtual void drawThumbnail(QPainter *painter, QColor background, int x, int y, int width, int height) = 0;
    // Draws the whole page into the rectangle (page pixels).
    virtual void draw(QPainter *painter, QRect rectangle) = 0;
    // draw() for a picture that leaves the program (files, printouts, the
    // clipboard, the pictures handed to office programs and embedding
    // hosts): the page alone, without the marks of what is selected on it
    // or of a gesture under way. The selection itself stays as it is.
    void drawForOutput(QPainter *painter, QRect rectangle);
    // True while drawForOutput draws.
    bool drawingForOutput() const { return outputDrawing; }
    // Selects every object of the page.
    virtual void selectAll() = 0;

    QRect contentRect() const { return pageRect; }
    // Makes the page's own undo stack.
    void createUndoStack();
    // Setting true also blanks the cached icon.
    void setModified(bool value);
    void clearImageCache();
    // A new image of the page at `resolution` dots per inch, owned by the
    // caller, drawn for output: transparent or opaque white, cropped to the
    // content plus the margin when asked. A picture that does not fit
    // (renderFits) gives a null image.
    QImage *renderImage(int resolution, int cropMargin, bool opaque, bool crop);
    // The most memory one rendered picture may take (4 bytes a pixel).
    static constexpr qint64 renderMemoryLimit = 400LL * 1024 * 1024;
    // The size of renderImage's picture at the resolution, before cropping.
    QSize renderSize(int resolution) const;
    // True when that picture is not empty, has at most 32767 pixels a side
    // and stays within renderMemoryLimit.
    bool renderFits(int resolution) const;
    // The highest resolution (dots per inch) whose picture fits; 0 when
    // none does.
    int largestRenderResolution() const;
    // The page's 30 x 30 picture, stored in cachedIcon; a copy is returned.
    QImage iconImage();

    // The resolution renderers convert from: the logical dpi of the device
    // last painted on, or the screen's before any paint.
    static int paintResolution();

    QRect pageRect{0, 0, -1, -1};  // drawing rectangle in page pixels at zoom 1
    bool modified = false;
    QRect windowGeometry{0, 0, -1, -1};  // main-window geometry remembered for the page
    bool hasOwnUndoStack = false;
    QImage cachedIcon;
    UvoUndoStack *undoStack = nullptr;
    double zoom = 1.5;    // screen pixels per page pixel
    double scale = 1.0;   // output scale handed down by the collection
    UvoGraphicCollection *collection = nullptr;
    QImage *thumbnailImage = nullptr;

signals:
    void uiMovingFocus();
    void needUpdate();
    void stateChanged();

public slots:
    // update(), clearImageCache(), needUpdate().
    void updateAll();
    void movingFocus();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void step(bool undoing);

    bool outputDrawing = false;
};
