#pragma once
// Everything a graph page states about one function, written out as text:
// each listed point with its kind, its coordinates to twelve digits and its
// label; each circle and riser; the table's cells; and a hash of every
// stroke drawn, down to the last bit of its coordinates and the pen that
// drew it. Two builds that write the same text for a case state and draw
// the same thing, so a change to how the break search is written, and not
// to what it finds, is proved by dumps that are identical byte for byte.
#include "common/truthcheck.h"

#include <QCryptographicHash>

namespace truth {

namespace detail {

inline QString twelve(double v)
{
    return QString::number(v, 'g', 12);
}

inline void hashPolylines(QCryptographicHash &hash, const QList<RecordedPolyline> &lines)
{
    for (const RecordedPolyline &p : lines) {
        const QRgb colour = p.pen.color().rgba();
        const int style = int(p.pen.style());
        const double width = p.pen.widthF();
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&colour), sizeof colour));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&style), sizeof style));
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&width), sizeof width));
        const qsizetype n = p.points.size();
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&n), sizeof n));
        for (const QPointF &q : p.points) {
            const double xy[2] = {q.x(), q.y()};
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(xy), sizeof xy));
        }
    }
}

} // namespace detail

// The statements of the page that the case sets up, in the case's own unit,
// locale and view.
inline QString dumpStatements(const Case &k)
{
    const QLocale before;
    if (k.swedish)
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    QString out;
    {
        TruthPage page(k);
        const UvoFunction5 &f = page.function();
        out += QStringLiteral("case %1 | %2 | %3 | x %4 .. %5, y %6 .. %7%8\n")
                   .arg(k.name(), k.text, unitName(k.unit), k.xMin, k.xMax, k.yMin, k.yMax)
                   .arg(k.swedish ? QStringLiteral(" | Swedish") : QString());
        if (!f.compiled)
            out += QStringLiteral("  not read: %1\n").arg(f.compileProblem());
        if (!f.drawProblem().isEmpty())
            out += QStringLiteral("  not drawn: %1\n").arg(f.drawProblem());
        for (const UvoPointOfInterest &p : f.pointsOfInterest)
            out += QStringLiteral("  point %1 (%2, %3) %4\n")
                       .arg(poiTypeName(p.type), detail::twelve(p.px), detail::twelve(p.py),
                            poiLabelText(p, page.page.options.poiDecimals, k.unit, false));
        for (const UvoCurveMark &m : page.page.curveMarks)
            out += QStringLiteral("  mark %1 (%2, %3) (%4, %5)\n")
                       .arg(m.kind == UvoCurveMark::Segment      ? QStringLiteral("riser")
                            : m.kind == UvoCurveMark::OpenCircle ? QStringLiteral("open")
                                                                 : QStringLiteral("filled"))
                       .arg(detail::twelve(m.from.x), detail::twelve(m.from.y), detail::twelve(m.to.x),
                            detail::twelve(m.to.y));
        if (!k.tableStart.isEmpty())
            for (int i = 0; i < page.table.secondColumn.size(); ++i)
                out += QStringLiteral("  cell %1 | %2\n").arg(page.table.firstColumn.value(i), page.table.secondColumn.at(i));
        QCryptographicHash hash(QCryptographicHash::Sha1);
        detail::hashPolylines(hash, page.device.engine.polylines);
        detail::hashPolylines(hash, page.device.engine.polygons);
        for (const RecordedLine &l : page.device.engine.lines) {
            const double xy[4] = {l.line.x1(), l.line.y1(), l.line.x2(), l.line.y2()};
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(xy), sizeof xy));
        }
        for (const QRectF &r : page.device.engine.ellipses) {
            const double xy[4] = {r.x(), r.y(), r.width(), r.height()};
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(xy), sizeof xy));
        }
        out += QStringLiteral("  strokes %1 %2\n")
                   .arg(page.device.engine.polylines.size())
                   .arg(QString::fromLatin1(hash.result().toHex()));
    }
    QLocale::setDefault(before);
    return out;
}

} // namespace truth
