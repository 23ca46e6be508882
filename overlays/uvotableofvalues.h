#pragma once
// A table of values over a graph page: inputs stepped from a start value
// and the function's values beside them, typeset and drawn in one of eight
// styles, copied to the clipboard as text and HTML, saved in documents.
#include <QPoint>
#include <QString>
#include <QVector>

#include <memory>

#include "document/base/uvographoverlay.h"
#include "document/base/uvooptiontableofvalues.h"
#include "foundation/uvopoint.h"

class QDataStream;
class UvoTablePicture;
class UvoTableTypesetter;
struct UvoTableLayout;
struct UvoTableContents;

class UvoTableOfValues : public UvoGraphOverlay
{
public:
    // Most rows a table computes, whatever its count says.
    static constexpr int maximumRows = 1000;

    UvoTableOfValues();
    // A copy target built from the page's defaults (empty start and step).
    explicit UvoTableOfValues(const UvoOptionTableOfValues &options);
    UvoTableOfValues(const UvoTableOfValues &other);
    ~UvoTableOfValues() override;
    // Copies the function index, options, range, bounding rectangle,
    // anchors, entries, headings and the valid flag.
    UvoTableOfValues &operator=(const UvoTableOfValues &other);

    // Lays out and paints the table; nothing while it is not valid or has
    // no function.
    void draw(QPainter *painter, UvoPlane5 *plane, UvoConstantSet *constants, double scale,
              bool preview, bool suppress) override;
    // Headings and entries from the function; a table whose function is
    // gone is not valid (and not drawn).
    void recalculate(UvoOverlayPage *page, UvoConstantSet *constants) override;
    // Inside the bounding rectangle; remembers where it was grabbed.
    bool hitTest(UvoPointerPosition *position, UvoPlane5 *plane) override;
    // Valid and attached to a function, as drawing asks.
    bool isShown() const override { return valid && functionIndex >= 0; }
    bool selectInRect(QRect rectangle) override;
    // The anchor follows the pointer, kept where it was grabbed.
    void dragTo(UvoPointerPosition from, UvoPointerPosition to, double zoom) override;
    // Tables do not move by offsets.
    void moveBy(double, double, double) override {}

    // The pen takes the colour, the background its light tint (only when
    // the options ask to follow the function's colour).
    void setColorFromFunction(const QColor &colour);
    // Vertical styles become horizontal and back; others stay.
    void flipOrientation();
    // Text and HTML of the table onto the system clipboard.
    void copyToClipboard() const;
    // The clipboard texts in the table's orientation; empty for other styles.
    QString clipboardText() const;
    QString clipboardHtml() const;
    // Two sample rows for a preview.
    void fillPreviewSample();
    // The texts of the cells as the builders read them.
    UvoTableContents contents() const;

    // Raw layout of documents of file version 4; true when the closing tag
    // matched.
    bool readLegacy(QDataStream &s);

    QString start = QStringLiteral("-5");
    QString increment = QStringLiteral("1");
    int count = 11;
    bool automatic = true;
    UvoOptionTableOfValues options;
    UvoPoint worldAnchor;
    QPoint anchor;
    QPoint scaledAnchor;
    UvoPoint grabOffset;
    QVector<QString> firstColumn, secondColumn, thirdColumn;
    QVector<int> offsets;
    int extent1 = 0, extent2 = 0, extent3 = 0;
    int headingExtent = 0;
    QSize headingBox1{-1, -1}, headingBox2{-1, -1}, headingBox3{-1, -1};
    QString heading1, heading2, heading3;
    double scale = 1.0;

private:
    // Paints the laid-out table with its top-left bounding corner where the
    // painter's origin puts it.
    void paintLayout(QPainter *painter, const UvoTableLayout &layout);

    // Typeset cells of the last draws, and the picture of the last drawn
    // table for redraws that change nothing (neither is copied).
    std::unique_ptr<UvoTableTypesetter> m_typesetter;
    std::unique_ptr<UvoTablePicture> m_picture;
};

// Record "UvoTableOfValues" version 3 with the nested option record.
QDataStream &operator<<(QDataStream &s, const UvoTableOfValues &t);
// Versions 3 and above; older ones skip to the record's closing tag. The
// count is kept to 0..maximumRows.
QDataStream &operator>>(QDataStream &s, UvoTableOfValues &t);
