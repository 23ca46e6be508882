#pragma once
// One rich-text note on a graph page: a box with background and border
// holding text in which equations are typeset, optionally tied by an
// anchor line and mark to a point or object of the graph, with placeholders
// ("$point", "$integral", ...) whose values the page keeps up to date. The
// text is QTextEdit HTML; the embedded document turns it into measured
// lines when the annotation draws. Copied by value, held by pointer in
// its page's UvoAnnotationList.
#include <QFont>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

#include "annotations/uvoaedocument.h"
#include "annotations/uvooptionsannotation.h"
#include "foundation/uvopoint.h"

class QDataStream;
class QPainter;
class QRect;

// How equations are found in annotation text.
enum UvoEquationMode : int {
    UvoEquationText = 0,      // only underlined text is an equation
    UvoEquationOnly = 1,
    UvoEquationAutomatic = 2  // words that look like mathematics are found too
};

class UvoAnnotation
{
public:
    UvoAnnotation();
    // A new annotation with the default text font and colour and the given
    // options (the page's defaults for new annotations).
    explicit UvoAnnotation(const UvoOptionsAnnotation &defaults);
    UvoAnnotation(const UvoAnnotation &other);
    ~UvoAnnotation();
    // Copies everything but font, fontColor, the document and the geometry
    // that drawing computes.
    UvoAnnotation &operator=(const UvoAnnotation &other);
    // The same copy, keeping this annotation's showAnchorMark, margin,
    // borderFlag and equationMode.
    void copyPropertiesFrom(const UvoAnnotation &other);

    // Reads font and fontColor from the settings group "Default Annotation
    // Font" and takes the given options.
    void loadDefaults(const UvoOptionsAnnotation &defaults);
    // Empties the text (and the substitutions when asked), clears shown
    // and attached and reloads the equation options from "Default Equation
    // Options" with the standard font and size off; returns the former shown.
    bool reset(bool clearSubstitutions);

    // ---- state ----
    // Sets attached and shown; true when it was not shown before.
    bool setAttached(bool on);
    // Anchors to a plane point shown at screenPoint (pixels at the zoom);
    // type 8 means attached to no object.
    void setAnchor(UvoPoint worldPoint, QPointF screenPoint, int anchorType, double zoom);
    // position = dragStart + delta.
    void moveBy(UvoPoint delta);
    // anchorPoint at the zoom of the last drawing.
    UvoPoint anchorPixel() const;
    // Switches moveWithPoint, turning position into an offset from the
    // anchored point (or back) so the box stays where it is.
    void setMoveWithPoint(bool on);

    // ---- text ----
    // Values are stored with "&", "<" and ">" escaped.
    void addSubstitution(const QString &key, const QString &value);
    void setSubstitution(const QString &key, const QString &value);
    // Replaces every key by its value, in list order, in the text between
    // the tags of html (never inside a tag).
    void applySubstitutions(QString &html) const;
    // The text becomes plainText in the default annotation font.
    void setPlainText(const QString &plainText);

    // ---- records ----
    // The record "UvoAnnotation" version 5.
    bool write(QDataStream &stream) const;
    // A version 5 record (or the version 4 layout that current documents
    // may hold); a record of an older version is passed over and the
    // annotation keeps its defaults. False when the document being read is
    // older, the tag is wrong (only the tag is read) or the stream is
    // damaged.
    bool read(QDataStream &stream);
    // The older raw records (see annotationlegacy.cpp).
    bool readLegacy(QDataStream &stream);
    bool readFromTipInfo(QDataStream &stream);
    bool readFromGAnnotation(QDataStream &stream);
    bool readTipInfoPart(QDataStream &stream);

    // ---- drawing and hit testing ----
    // Paints box, anchor line and mark, and the substituted text; true.
    bool draw(QPainter *painter, double zoom);
    // On the anchor line (closer than 10 pixels) or in the box; records
    // dragStart.
    bool hitTest(int x, int y);
    // selected = the box lies inside rect.
    void selectIfInside(const QRect &rect);
    void drawBox(QPainter *painter);
    void drawAnchorLine(QPainter *painter);
    void drawAnchorMark(QPainter *painter);

    // Sets the text from plain text in the given font and colour (no HTML
    // is ever read from it).
    void setTextFromPlain(const QString &plain, const QFont &textFont, const QColor &textColour);

    qint32 objectKind = 0;
    qint32 functionIndex = -1;
    double reservedValue = 0.0;
    QPointF anchorPoint;
    UvoPoint position{10.0, 20.0};
    QFont font;
    QColor fontColor;
    UvoPoint anchorWorldPoint;
    bool hasAnchorObject = false;
    QString creatorTag;
    qint32 reservedNumber = 0;
    QVector<QPair<QString, QString>> substitutions;
    bool showAnchorMark = false;
    bool attached = false;
    qint32 margin = 14;
    bool borderFlag = true;
    bool selected = false;
    UvoPoint boxEdgePoint;
    UvoPoint gapPoint;
    double zoom = 1.0;
    // As read or set, never bounded: the bounds of annotationbounds.h
    // apply where it is drawn and edited.
    QString text;
    qint32 blockCount = 0;
    QString objectText;
    UvoOptionsAnnotation options;
    QRectF boxRect;
    // The page's area in painter pixels (invalid: no bound). A box placed
    // relative to its point that would run past it is drawn on the other
    // side of the point, as a label at the page's edge should be.
    QRectF keepInside;
    UvoPoint dragStart;
    UvoPoint anchorLineStart;
    UvoPoint anchorLineEnd;
    bool shown = false;
    // Set by its page while the point a live label was made on is not
    // shown (gone, outside the plot, or no longer of the kinds its words
    // name): nothing of it is drawn or hit. Never stored.
    bool hidden = false;
    // How its page last showed a live label on its point: the point's rank
    // among the points of its kind of its function (or among the crossings
    // of its two functions), where each of those lay, and the plane's view
    // (its x and y ranges). While the view stays, a point the graph moved
    // is found again by these. Never stored.
    struct ShownRank
    {
        int rank = -1;
        QVector<UvoPoint> places;
        QRectF view;
    };
    ShownRank shownRank;
    UvoEquationMode equationMode = UvoEquationAutomatic;
    UvoAEDocument document;
    UvoEBox textBox;

    static constexpr int RecordVersion = 5;

private:
    void copyCommon(const UvoAnnotation &other);
    // The 0.25 point pen of the dot mark, rebuilt when the anchor colour
    // changes (building a pen from a width formats its width text).
    UvoPen m_markPen;
    QColor m_markColour;
    void readVersion4(QDataStream &stream);
};
