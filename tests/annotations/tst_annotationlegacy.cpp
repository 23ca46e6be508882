// Annotation records of older documents, from hand-made raw fixtures.
#include "annotations/uvoannotationlist.h"
#include "common/uvotest.h"
#include "document/rawwriter.h"
#include "foundation/programstate.h"

#include <QSettings>
#include <QTextDocument>

namespace {

// Passing the HTML through a text document decodes entities and turns paragraph and line breaks
// into \n, so checks compare the visible characters, not the exact markup.
QString plainOf(const QString &html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

// Fixture writer: the raw items plus what the annotation records add.
struct AnnotationWriter : RawWriter
{
    // Four ints in the reading stream's own (big-endian) order.
    void rect(qint32 l, qint32 t, qint32 r, qint32 b)
    {
        // The stream is put back to little-endian afterwards because the items written later share
        // it and would otherwise come out byte-swapped.
        out.setByteOrder(QDataStream::BigEndian);
        out << l << t << r << b;
        out.setByteOrder(QDataStream::LittleEndian);
    }
    void font(const QByteArray &face, qint32 weight, double points, QColor c)
    {
        out << qint32(0) << weight << quint8(0) << quint8(0) << quint8(0) << quint8(0);
        // Cutting the face to 31 bytes leaves at least one zero in the fixed 32-byte field:
        // "Liberation Serif" has 16 characters and gets 16 zeros.
        QByteArray name = face.left(31);
        name.append(QByteArray(32 - name.size(), '\0'));
        out.writeRawData(name.constData(), 32);
        out << quint8(c.red()) << quint8(c.green()) << quint8(c.blue()) << quint8(0);
        // The size is stored as a whole number of 47ths of a point, so 12 points become 564.
        out << qint32(points * 47);
    }
    void brush1(qint32 style, QColor c)
    {
        // The colour goes out as blue, green, red, alpha, while font() writes red first;
        // QColor(10, 20, 30) becomes the bytes 30, 20, 10, 255.
        out << style << quint8(c.blue()) << quint8(c.green()) << quint8(c.red()) << quint8(c.alpha());
    }
    void point(double x, double y)
    {
        real(x);
        real(y);
    }
    void lines(const QList<QByteArray> &ls)
    {
        for (const QByteArray &l : ls) {
            text(l);
            int32(0);
        }
    }

    // A raw annotation of version 4 documents.
    void annotation(qint16 version)
    {
        // The version decides how much follows: 0 writes an empty frame, 1 the whole body, 2 adds
        // a flag and 3 a closing text. The body's order is the record's layout, so an item moved
        // or left out shifts all that come after it.
        start("UvoAnnotation", version);
        if (version >= 1) {
            // Counts precede their entries: two lines here, then one substitution made of three
            // texts.
            int32(2);
            lines({"Hello", "<b>x</b>"});
            int32(1);
            text("$point");
            text("(1<2)");
            text("*PST*:POI4;");
            int32(25);
            int32(1);
            real(0.5);
            flag(true);
            flag(true);
            flag(false);
            flag(true);
            int32(45);
            int32(-45);
            point(1.5, -2.5);
            int32(6);
            point(220, -440);
            int32(350);
            flag(true);
            flag(false);
            point(0, 0);
            point(0, 0);
            // The blue pen is twice as wide as the red one, which the width check in
            // rawListOfVersion4 relies on.
            pen2(0, Qt::red, 35.2777777778);
            pen2(2, Qt::blue, 70.5555555556);
            brush1(0, QColor(10, 20, 30));
            font("Liberation Serif", 700, 12, Qt::darkGreen);
            int32(0);
        }
        if (version >= 2)
            flag(false);
        if (version >= 3)
            text("UvoG4");
        end("UvoAnnotation");
    }

    void tip(bool standalone, const QList<QByteArray> &ls)
    {
        start("UvoTipInfo", 1);
        rect(10, 20, 31, 41);
        QList<QByteArray> all = ls;
        // The record has no line count, so the list is filled up to ten entries with empty ones.
        while (all.size() < 10)
            all.append(QByteArray());
        lines(all);
        int32(0);
        // Only a standalone tip carries these three closing items; inside a UvoGAnnotation the
        // frame ends before them.
        if (standalone) {
            text("dropped");
            int32(3);
            real(2.5);
        }
        end("UvoTipInfo");
    }
};

} // namespace

// The tests write a fixture in memory and read it back under a chosen documentFileVersion. None of
// them restores that shared value, so a new test has to set the version it needs.
class TestAnnotationLegacy : public QObject
{
    Q_OBJECT
private slots:
    // Stored settings are cleared once before the first test, so values left by an earlier run
    // can't leak into the results.
    void initTestCase() { QSettings().clear(); }
    void rawListOfVersion4();
    void rawAnnotationVersions();
    void wrongFileVersion();
    void standaloneTip();
    void graphAnnotationList();
    void rawOptionsRecord();
};

void TestAnnotationLegacy::rawListOfVersion4()
{
    documentFileVersion = 4;
    AnnotationWriter w;
    w.start("UvoAnnotationList", 1);
    w.int32(1);
    w.annotation(3);
    w.end("UvoAnnotationList");
    UvoAnnotationList list;
    QDataStream in(w.bytes);
    QVERIFY(list.readLegacy(in));
    QCOMPARE(list.items.size(), 1);
    const UvoAnnotation *a = list.items.at(0);
    // The stored point 220, -440 is expected as 10, 20: a division by 22, with the sign of y
    // turned round.
    QCOMPARE(a->position.x, 10.0);
    QCOMPARE(a->position.y, 20.0);
    QCOMPARE(a->anchorPoint, QPointF(2, 2));
    QCOMPARE(a->margin, 14);
    QCOMPARE(a->anchorWorldPoint.y, -2.5);
    QCOMPARE(a->options.anchorType, 6);
    QCOMPARE(a->objectKind, 25);
    QVERIFY(a->shown && a->attached && a->hasAnchorObject && a->showAnchorMark);
    // The substitution value is expected with its "<" escaped, ready to stand in HTML text.
    QCOMPARE(a->substitutions.at(0).second, QStringLiteral("(1&lt;2)"));
    QCOMPARE(plainOf(a->text), QStringLiteral("Hello\n<b>x</b>"));
    QCOMPARE(a->font.pointSizeF(), 12.0);
    QCOMPARE(a->options.anchorPen.color(), QColor(Qt::red));
    QCOMPARE(a->options.rectPen.widthPoints(), 2 * a->options.anchorPen.widthPoints());
    QVERIFY(!a->options.moveWithPoint);
    QCOMPARE(a->creatorTag, QStringLiteral("UvoG4"));
}

void TestAnnotationLegacy::rawAnnotationVersions()
{
    // Version 1 ends before the flag and the closing text, so moveWithPoint has to come out true
    // and creatorTag empty.
    documentFileVersion = 4;
    {
        AnnotationWriter w;
        w.annotation(1);
        UvoAnnotation a;
        QDataStream in(w.bytes);
        QVERIFY(a.readLegacy(in));
        QVERIFY(a.options.moveWithPoint);
        QVERIFY(a.creatorTag.isEmpty());
    }
    {
        AnnotationWriter w;
        w.annotation(0);
        UvoAnnotation a;
        QDataStream in(w.bytes);
        QVERIFY(a.readLegacy(in));
        // An empty frame still yields markup, but markup with no visible characters; atEnd() shows
        // that the whole frame was consumed.
        QVERIFY(!a.text.isEmpty());
        QVERIFY(plainOf(a.text).isEmpty());
        QVERIFY(in.atEnd());
    }
}

void TestAnnotationLegacy::wrongFileVersion()
{
    AnnotationWriter w;
    w.annotation(3);
    // The versions on either side of 4 are both refused, and position 0 shows that the refusal
    // comes before a single byte is read.
    for (int version : {3, 5}) {
        documentFileVersion = version;
        UvoAnnotation a;
        QDataStream in(w.bytes);
        QVERIFY(!a.readLegacy(in));
        QCOMPARE(in.device()->pos(), 0);
    }
    // The other way round, file version 4 is refused by the two readers that belong to older
    // documents.
    documentFileVersion = 4;
    UvoAnnotation a;
    QDataStream in(w.bytes);
    QVERIFY(!a.readFromTipInfo(in));
    QVERIFY(!a.readFromGAnnotation(in));
}

void TestAnnotationLegacy::standaloneTip()
{
    documentFileVersion = 3;
    AnnotationWriter w;
    w.tip(true, {"<b>x</b>", "more", "", "", ""});
    UvoAnnotation a;
    QDataStream in(w.bytes);
    QVERIFY(a.readFromTipInfo(in));
    // The tag characters stay text, and every trailing line end goes.
    QCOMPARE(plainOf(a.text), QStringLiteral("<b>x</b>\nmore"));
    QCOMPARE(a.functionIndex, 3);
    QCOMPARE(a.reservedValue, 2.5);
    QVERIFY(a.shown && a.attached);
    // The edge point is the middle of the rectangle in whole numbers: (10 + 31) / 2 gives 20 and
    // (20 + 41) / 2 gives 30.
    QCOMPARE(a.boxEdgePoint.x, 20.0);
    QCOMPARE(a.boxEdgePoint.y, 30.0);
    QCOMPARE(a.position.x, 10.0);
    QVERIFY(!a.options.equationOptions.useStandardFontSize);
}

void TestAnnotationLegacy::graphAnnotationList()
{
    documentFileVersion = 3;
    AnnotationWriter w;
    w.start("UvoGAnnotationList", 1);
    w.int32(1);
    w.start("UvoGAnnotation", 1);
    w.tip(false, {"y = x^2"});
    w.flag(false);
    w.flag(false);
    for (int i = 0; i < 4; ++i)
        w.int32(0);
    w.text("dropped");
    w.int32(0);
    w.font("Liberation Sans", 400, 12, Qt::black);
    // This block is filled with ones, so a reader that skips too few bytes meets non-zero data
    // where zeros should follow.
    w.out.writeRawData(QByteArray(48, '\x01').constData(), 48);
    w.int32(0);
    w.int32(0);
    w.rect(0, 0, 1, 1);
    w.real(0);
    w.real(0);
    w.int32(0);
    w.int32(0);
    w.int32(0);
    w.int32(0);
    w.real(0);
    w.real(0);
    for (int i = 0; i < 5; ++i)
        w.int32(0);
    // These are the last items of the record, so they read back correctly only if everything
    // before them was consumed at its exact length.
    w.real(3.5);
    w.real(-1.25);
    w.end("UvoGAnnotation");
    w.end("UvoGAnnotationList");
    UvoAnnotationList list;
    QDataStream in(w.bytes);
    QVERIFY(list.readLegacyGAnnotationList(in));
    QCOMPARE(list.items.size(), 1);
    const UvoAnnotation *a = list.items.at(0);
    // The 12 points stored in the record are expected as 6, both in the font and in the markup of
    // the text.
    QCOMPARE(a->font.pointSizeF(), 6.0);
    QVERIFY(a->text.contains(QStringLiteral("font-size:6pt")));
    QCOMPARE(plainOf(a->text), QStringLiteral("y = x^2"));
    QCOMPARE(a->anchorWorldPoint.x, 3.5);
    QCOMPARE(a->anchorWorldPoint.y, -1.25);
    QVERIFY(a->shown && a->attached);
}

void TestAnnotationLegacy::rawOptionsRecord()
{
    AnnotationWriter w;
    w.start("UvoOptionsAnnotation", 1);
    w.font("Arial", 400, 10, Qt::black);
    // Here the first pen is the rectangle's and the second the anchor's, the reverse of the order
    // in a UvoAnnotation record.
    w.pen1(0, Qt::red, 47);
    w.pen1(0, Qt::blue, 94);
    // This brush is written by hand because its layout is longer than that of brush1: two ints
    // before the colour bytes and one after them.
    w.out << qint32(0) << qint32(0) << quint8(0) << quint8(255) << quint8(0) << quint8(255)
          << qint32(0);
    w.int32(5);
    for (int i = 0; i < 6; ++i)
        w.int32(0);
    w.end("UvoOptionsAnnotation");
    UvoOptionsAnnotation o;
    o.setDefaults();
    QDataStream in(w.bytes);
    QVERIFY(o.readLegacy(in));
    QCOMPARE(o.anchorType, 5);
    QCOMPARE(o.rectPen.color(), QColor(Qt::red));
    QCOMPARE(o.anchorPen.color(), QColor(Qt::blue));
    QCOMPARE(o.brush.color(), QColor(0, 255, 0));
}

UVO_TEST_MAIN(TestAnnotationLegacy)
#include "tst_annotationlegacy.moc"
