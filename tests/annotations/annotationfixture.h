#pragma once
// Shared by the annotation tests and benchmarks: an annotation's record,
// and annotation texts at the edges of what the program lays out.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include "annotations/uvoannotation.h"
#include "foundation/recordstream.h"

// The annotation's current record.
inline QByteArray annotationRecord(const UvoAnnotation &a)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepareRecordStream(out);
    a.write(out);
    return bytes;
}

// A lesson's long note as the annotation editor writes it: short
// paragraphs with one bold word each, 700 of them making 183 000
// characters.
inline QString noteWithBoldWords(int paragraphs)
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int i = 1; i <= paragraphs; ++i) {
        if (i > 1)
            cursor.insertBlock();
        cursor.insertText(QStringLiteral("Step %1 of the worked example: the ").arg(i), plain);
        cursor.insertText(QStringLiteral("gradient"), bold);
        cursor.insertText(QStringLiteral(" of the straight line through both points comes first."), plain);
    }
    return doc.toHtml();
}

// Body content nested `depth` deep in a cycle of three tags, nested lists
// (div, ul, li) or inline elements (span, b, i), as a document written
// elsewhere may hold it.
inline QString deepHtml(int depth, bool lists)
{
    static const char *const inline3[] = {"span", "b", "i"};
    static const char *const block3[] = {"div", "ul", "li"};
    const char *const *tags = lists ? block3 : inline3;
    QString open, close;
    for (int i = 0; i < depth; ++i) {
        open += QStringLiteral("<%1>").arg(QLatin1String(tags[i % 3]));
        close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tags[i % 3])));
    }
    return QStringLiteral("<html><body style=\" font-family:'Liberation Serif'; font-size:12pt;\">") + open
        + QStringLiteral("Deep text") + close + QStringLiteral("</body></html>");
}
