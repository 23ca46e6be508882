#pragma once
// The parsed form of an annotation's text. The text is the HTML of a
// QTextEdit; the document has the hidden editor normalise it, optionally
// underlines the words that look like mathematics, and cuts the normalised
// HTML into lines (one per paragraph) of styled text runs and typeset
// equations (underlined runs). Each annotation owns one document; drawing
// calls parse (which returns at once when nothing changed), size and paint.
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "annotations/uvoaebase.h"
#include "annotations/uvoaeequationdetector.h"
#include "equation/options/uvoeoptions.h"

class QPainter;

// One paragraph: a row of elements with an alignment.
class UvoAELine
{
public:
    UvoAELine() = default;
    ~UvoAELine();
    UvoAELine(const UvoAELine &) = delete;
    UvoAELine &operator=(const UvoAELine &) = delete;

    void clear();
    // With equationBudget given, each equation started takes one from it;
    // once it is 0, underlined text stays a (underlined) text run.
    void parse(const QString &paragraphHtml, const UvoAEStyle &defaults,
               const UvoEOptions *workOptions, int *equationBudget = nullptr);
    // Widths added; the largest height and descent.
    UvoEBox size(QPainter *painter);
    // Paints the elements from *x with the line's bottom at *y, shifted
    // for right or centre alignment within documentWidth.
    void paint(QPainter *painter, double *x, double *y, double documentWidth);

    UvoEBox box;
    QList<UvoAEBase *> elements;  // owned
    int alignment = 1;            // 1 left, 2 right, 4 centre
};

class UvoAEDocument
{
public:
    UvoAEDocument();
    ~UvoAEDocument();
    UvoAEDocument(const UvoAEDocument &) = delete;
    UvoAEDocument &operator=(const UvoAEDocument &) = delete;

    // Rebuilds the lines unless html, the detection flag and every option
    // that affects the result equal those of the last parse. An empty html
    // gives no lines. Always true.
    bool parse(const QString &html, const UvoEOptions *options, bool detectEquations);
    // Width, height and the descent below the first line's baseline.
    UvoEBox size(QPainter *painter);
    // Paints the block with its top-left corner at (x, y). On screen and
    // image devices the block is painted once into a picture of the
    // device's resolution and the picture is reused until the document
    // parses anew or the resolution changes; other devices (printers,
    // vector files, scaled painters) are always painted directly.
    void paint(QPainter *painter, int x, int y);
    void paintDirect(QPainter *painter, int x, int y);
    // Destroys the lines.
    void clearLines();

    QString lastHtml;
    QString plainText;        // the editor's plain text, line feeds as blanks (detection only)
    UvoAEStyle style;         // from the body element
    double viewZoom = 1.5;    // "BaseDoc/viewZoom", read by each effective parse
    QList<UvoAELine *> lines; // owned
    UvoAEEquationDetector detector;
    UvoEOptions options;      // options of the last effective parse
    UvoEOptions workOptions;  // the same with Font scaled by viewZoom
    bool lastDetect = false;
    int parseCount = 0;       // effective parses so far

private:
    struct CacheKey
    {
        int parse = -1;
        int dpiX = 0, dpiY = 0;
        qreal ratio = 0.0;
        int hints = 0;
        bool operator==(const CacheKey &o) const
        {
            return parse == o.parse && dpiX == o.dpiX && dpiY == o.dpiY && ratio == o.ratio
                && hints == o.hints;
        }
    };
    bool m_parsed = false;
    QImage m_cache;
    CacheKey m_cacheKey;
    int m_cachePad = 0;
};

// The blocks of a body's content that hold text (paragraphs, list items,
// headings, preformatted text), each as one paragraph element "<p ...>"
// with the block's attributes and text; list items start with their bullet
// or number.
QStringList annotationBlocks(const QString &bodyContent);
// A paragraph's content with every tag but span removed; spans inside a
// link lose their underline.
QString inlineMarkupRemoved(const QString &content);

// True when the two records give the same annotation layout and painting:
// every member that the parse, the layout or the painting of an equation
// reads is equal.
bool sameAnnotationLayout(const UvoEOptions &a, const UvoEOptions &b);
// "BaseDoc/viewZoom" of the settings; 1.5 when missing or unusable.
double storedViewZoom();
