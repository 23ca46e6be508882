// The annotation object and its options record: anchoring, moving with the
// point, placeholders, plain text, settings and the current records.
#include "annotations/annotationrecords.h"
#include "annotations/uvoannotation.h"
#include "annotationfixture.h"
#include "common/uvotest.h"
#include "foundation/programstate.h"
#include "foundation/recordstream.h"

#include <QBuffer>
#include <QSettings>
#include <QTextDocument>

namespace {

// Wraps the bytes in a stream set up by the same prepareRecordStream call as the tests that write
// records. The stream is local, so a caller that wants its final state passes a status pointer;
// null means only the result of read matters. The annotation may be partly filled when the result
// is false.
bool readBack(const QByteArray &bytes, UvoAnnotation &a, QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    prepareRecordStream(in);
    const bool ok = a.read(in);
    if (status)
        *status = in.status();
    return ok;
}

// Lets Qt's own HTML parser turn the markup back into words, so the tests compare what a reader
// would see and not the exact tags. Entities come back as characters: "&lt;b&gt;" gives "<b>",
// which shows that plain text was escaped and not taken as markup.
QString plainOf(const QString &html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

} // namespace

// Qt Test runs initTestCase once and init before every test function and data row. The tests share
// two pieces of state, the global documentFileVersion and the QSettings store, so a test that
// writes settings removes its group at the end. Q_OBJECT stands in a source file here, which is
// why the moc output is included after the class.
class TestAnnotation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void defaults();
    void moveWithPoint();
    void anchoring();
    void attaching();
    void substitutionValuesEscaped();
    void substitutionsOnlyInText();
    void plainTextInDefaultFont();
    void copying();
    void pageDefaultsAndReset();
    void recordRoundTrip();
    void recordLayoutByHand();
    void recordKeepsFlags_data();
    void recordKeepsFlags();
    void olderFlaglessRecord();
    void borderFlagFalse();
    void wrongTagOrOldFile();
    void unknownVersionSkipped();
    void hugeCountRefused();
    void version4Layout();
    void optionsDefaultsAndSettings();
    void optionsSettingsClamped_data();
    void optionsSettingsClamped();
    void optionsRecordVersions();
};

void TestAnnotation::initTestCase()
{
    // Several tests expect built-in fonts, pens and colours, so values left in the store by an
    // earlier run must go first.
    QSettings().clear();
}

void TestAnnotation::init()
{
    // wrongTagOrOldFile sets this to 4 and doesn't restore it. Reading a record is refused under
    // 4, so without this line each later round trip would fail.
    documentFileVersion = 5;
}

void TestAnnotation::defaults()
{
    UvoAnnotation a;
    QCOMPARE(a.position.x, 10.0);
    QCOMPARE(a.position.y, 20.0);
    QCOMPARE(a.margin, 14);
    QVERIFY(a.borderFlag && !a.shown && !a.attached && !a.hasAnchorObject);
    QCOMPARE(a.equationMode, UvoEquationAutomatic);
    QCOMPARE(a.options.rectPen.widthPoints(), 0.25);
    // The brush already carries its translucent white, alpha 220, while its style is NoBrush, so
    // nothing is filled until a style is set. Options read from empty settings start differently,
    // with a solid brush and a pen of 1.0 points; see optionsDefaultsAndSettings.
    QCOMPARE(a.options.brush.style(), Qt::NoBrush);
    QCOMPARE(a.options.brush.color(), QColor(255, 255, 255, 220));
    QVERIFY(a.options.moveWithPoint);
    QVERIFY(!a.options.equationOptions.useStandardFont);
    QVERIFY(!a.options.equationOptions.useStandardFontSize);
    QCOMPARE(a.options.decimalPlaces, 2);
}

void TestAnnotation::moveWithPoint()
{
    UvoAnnotation a;
    a.options.moveWithPoint = false;
    a.position = UvoPoint(100, 50);
    a.anchorPoint = QPointF(40, 30);
    // While the flag is on, position is an offset from anchorPoint; while off it is absolute.
    // Turning it on gives 100 - 40 = 60 and 50 - 30 = 20. The second call with true must change
    // nothing, or the anchor would be subtracted twice, and turning it off adds 40 and 30 back.
    a.setMoveWithPoint(true);
    QCOMPARE(a.position.x, 60.0);
    QCOMPARE(a.position.y, 20.0);
    a.setMoveWithPoint(true);
    QCOMPARE(a.position.x, 60.0);
    a.setMoveWithPoint(false);
    QCOMPARE(a.position.x, 100.0);
    QCOMPARE(a.position.y, 50.0);
    QVERIFY(!a.options.moveWithPoint);
}

void TestAnnotation::anchoring()
{
    UvoAnnotation a;
    // The pixel point is divided by the last argument before it is stored, so 80, 60 at 2.0
    // becomes 40, 30, free of zoom. Type 8 leaves hasAnchorObject false while type 5 below sets
    // it, yet both count as attached.
    a.setAnchor(UvoPoint(1, 2), QPointF(80, 60), 8, 2.0);
    QCOMPARE(a.options.anchorType, 8);
    QVERIFY(!a.hasAnchorObject);
    QVERIFY(a.attached);
    QCOMPARE(a.anchorPoint, QPointF(40, 30));
    QCOMPARE(a.anchorWorldPoint.y, 2.0);
    a.setAnchor(UvoPoint(1, 2), QPointF(80, 60), 5, 1.0);
    QVERIFY(a.hasAnchorObject);
    // The anchor was stored at factor 1.0 as 80, 60, and anchorPixel multiplies by the current
    // zoom: 80 * 2 = 160.
    a.zoom = 2;
    QCOMPARE(a.anchorPixel().x, 160.0);
    a.dragStart = UvoPoint(5, 5);
    // The shift is added to dragStart and not to the current position, so repeated moves within
    // one drag don't add up. From 5, 5 it gives 5 + 3 = 8 and 5 - 2 = 3; the default position 10,
    // 20 plays no part.
    a.moveBy(UvoPoint(3, -2));
    QCOMPARE(a.position.x, 8.0);
    QCOMPARE(a.position.y, 3.0);
}

void TestAnnotation::attaching()
{
    UvoAnnotation a;
    // The result tells whether the state changed: true the first time, false when it is already
    // attached. Attaching also makes the annotation shown.
    QVERIFY(a.setAttached(true));
    QVERIFY(!a.setAttached(true));
    QVERIFY(a.shown && a.attached);
}

void TestAnnotation::substitutionValuesEscaped()
{
    UvoAnnotation a;
    // Values are escaped when they are stored, both on adding and on replacing, because they are
    // later put straight into HTML. Setting a name that isn't listed adds nothing, so the list
    // still has one entry.
    a.addSubstitution(QStringLiteral("$integral"), QStringLiteral("<b>&"));
    QCOMPARE(a.substitutions.at(0).second, QStringLiteral("&lt;b&gt;&amp;"));
    a.setSubstitution(QStringLiteral("$integral"), QStringLiteral("x<2"));
    QCOMPARE(a.substitutions.at(0).second, QStringLiteral("x&lt;2"));
    a.setSubstitution(QStringLiteral("$missing"), QStringLiteral("y"));
    QCOMPARE(a.substitutions.size(), 1);
}

void TestAnnotation::substitutionsOnlyInText()
{
    UvoAnnotation a;
    // The value of $f1 itself holds $f2, so the inserted text has to be substituted too: $f1
    // becomes $f2+1 and then x+1. The entry named "style" would break the paragraph's tag if
    // replacement reached inside tags, and the title attribute must likewise keep its $f1.
    a.addSubstitution(QStringLiteral("$f1"), QStringLiteral("$f2+1"));
    a.addSubstitution(QStringLiteral("$f2"), QStringLiteral("x"));
    a.addSubstitution(QStringLiteral("style"), QStringLiteral("BROKEN"));
    QString html = QStringLiteral("<p style=\"a\">f = $f1 <span title=\"$f1\">$f2</span></p>");
    a.applySubstitutions(html);
    QCOMPARE(html, QStringLiteral("<p style=\"a\">f = x+1 <span title=\"$f1\">x</span></p>"));
}

void TestAnnotation::plainTextInDefaultFont()
{
    // Only the font is stored, not a colour, so the colour falls back to black while the size
    // comes out as 15 points.
    QSettings().setValue(QStringLiteral("Default Annotation Font/Font"),
                         QFont(QStringLiteral("Liberation Serif"), 15));
    UvoAnnotation a;
    a.setPlainText(QStringLiteral("<b>x</b>\nsecond"));
    QCOMPARE(a.blockCount, 2);
    QCOMPARE(a.font.pointSizeF(), 15.0);
    QCOMPARE(a.fontColor, QColor(Qt::black));
    QCOMPARE(plainOf(a.text), QStringLiteral("<b>x</b>\nsecond"));
    QVERIFY(a.text.contains(QStringLiteral("font-size:15pt")));
    // Later tests rely on the built-in font; pageDefaultsAndReset expects Times New Roman and
    // would see this one instead.
    QSettings().remove(QStringLiteral("Default Annotation Font"));
}

void TestAnnotation::copying()
{
    UvoAnnotation a;
    a.font = QFont(QStringLiteral("Liberation Sans"), 20);
    a.fontColor = Qt::red;
    a.text = QStringLiteral("t");
    a.margin = 30;
    a.showAnchorMark = true;
    a.equationMode = UvoEquationText;
    a.options.anchorType = 6;
    a.addSubstitution(QStringLiteral("$point"), QStringLiteral("(1,2)"));
    // The copy constructor takes over text, margin, options and substitutions but not the font or
    // its colour. The copy has a default QFont and an invalid colour, so code that needs them must
    // set them after copying.
    UvoAnnotation copy(a);
    QCOMPARE(copy.text, QStringLiteral("t"));
    QCOMPARE(copy.margin, 30);
    QCOMPARE(copy.options.anchorType, 6);
    QCOMPARE(copy.substitutions, a.substitutions);
    QCOMPARE(copy.font, QFont());
    QVERIFY(!copy.fontColor.isValid());
    UvoAnnotation props;
    // This copies less than the constructor does: the text comes across, while margin, anchor mark
    // and equation mode keep the target's own defaults, here 14, false and automatic.
    props.copyPropertiesFrom(a);
    QCOMPARE(props.text, QStringLiteral("t"));
    QCOMPARE(props.margin, 14);
    QVERIFY(!props.showAnchorMark);
    QCOMPARE(props.equationMode, UvoEquationAutomatic);
}

void TestAnnotation::pageDefaultsAndReset()
{
    QSettings().setValue(QStringLiteral("Default Annotation Font/FontColor"), QColor(Qt::blue));
    UvoOptionsAnnotation defaults;
    defaults.setDefaults();
    defaults.anchorType = 3;
    // Built from a page's options, the annotation takes those options as given and reads font and
    // colour from the settings. Only the colour was stored above, so the family is the built-in
    // Times New Roman.
    UvoAnnotation a(defaults);
    QCOMPARE(a.options.anchorType, 3);
    QCOMPARE(a.font.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(a.fontColor, QColor(Qt::blue));
    a.addSubstitution(QStringLiteral("$point"), QStringLiteral("(1, 2)"));
    a.setPlainText(QStringLiteral("$point"));
    a.setAttached(true);
    a.options.equationOptions.useStandardFontSize = true;
    // With false the placeholders survive while text, visibility, attachment and the standard font
    // size option are cleared; with true they go as well. The result is true for the annotation
    // that was attached and shown, and false on the second call, which finds it already reset.
    QVERIFY(a.reset(false));
    QVERIFY(a.text.isEmpty() && !a.shown && !a.attached);
    QCOMPARE(a.substitutions.size(), 1);
    QVERIFY(!a.options.equationOptions.useStandardFontSize);
    QVERIFY(!a.reset(true));
    QVERIFY(a.substitutions.isEmpty());
    QSettings().remove(QStringLiteral("Default Annotation Font"));
}

void TestAnnotation::recordRoundTrip()
{
    UvoAnnotation a;
    // The fields are set to values that differ from one another where possible, so that two fields
    // swapped or lost in the record would show up below.
    a.objectKind = 18;
    a.functionIndex = 2;
    a.reservedValue = 1.5;
    a.anchorPoint = QPointF(40, 30);
    a.position = UvoPoint(-5, 7);
    a.font = QFont(QStringLiteral("Liberation Serif"), 13);
    a.fontColor = Qt::blue;
    a.anchorWorldPoint = UvoPoint(0.5, -2);
    a.hasAnchorObject = true;
    a.creatorTag = QStringLiteral("UvoG4");
    a.addSubstitution(QStringLiteral("$area"), QStringLiteral("2/3"));
    a.showAnchorMark = true;
    a.attached = true;
    a.margin = 9;
    a.shown = true;
    a.selected = true;
    a.zoom = 2;
    a.text = QStringLiteral("<p>$area</p>");
    a.blockCount = 1;
    a.objectText = QStringLiteral("*PST*:POI4;px:1;");
    a.options.anchorType = 6;
    a.options.decimalPlaces = 4;
    a.options.brush = QBrush(Qt::yellow);
    const QByteArray bytes = annotationRecord(a);
    UvoAnnotation b;
    QVERIFY(readBack(bytes, b));
    QCOMPARE(b.objectKind, 18);
    QCOMPARE(b.functionIndex, 2);
    QCOMPARE(b.reservedValue, 1.5);
    QCOMPARE(b.anchorPoint, QPointF(40, 30));
    QCOMPARE(b.position.x, -5.0);
    QCOMPARE(b.font.family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(b.fontColor, QColor(Qt::blue));
    QCOMPARE(b.anchorWorldPoint.y, -2.0);
    QVERIFY(b.hasAnchorObject && b.showAnchorMark && b.attached && b.selected && b.shown);
    QCOMPARE(b.creatorTag, QStringLiteral("UvoG4"));
    QCOMPARE(b.substitutions, a.substitutions);
    QCOMPARE(b.margin, 9);
    QCOMPARE(b.zoom, 2.0);
    QCOMPARE(b.text, a.text);
    QCOMPARE(b.objectText, a.objectText);
    QCOMPARE(b.options.anchorType, 6);
    QCOMPARE(b.options.decimalPlaces, 4);
    QCOMPARE(b.options.brush.color(), QColor(Qt::yellow));
    // Writing the read annotation again must give the same bytes. This also covers stored fields
    // that aren't compared one by one, such as blockCount and the rest of the options.
    QCOMPARE(annotationRecord(b), bytes);
}

void TestAnnotation::recordLayoutByHand()
{
    UvoAnnotation a;
    a.objectKind = 17;
    a.functionIndex = 1;
    a.reservedValue = 0.25;
    a.anchorPoint = QPointF(3, 4);
    a.position = UvoPoint(5, 6);
    a.font = QFont(QStringLiteral("Liberation Sans"), 11);
    a.fontColor = Qt::green;
    a.anchorWorldPoint = UvoPoint(7, 8);
    a.creatorTag = QStringLiteral("UvoG4");
    a.addSubstitution(QStringLiteral("$slope"), QStringLiteral("2"));
    a.shown = true;
    a.text = QStringLiteral("<p>t</p>");
    a.blockCount = 1;
    a.objectText = QStringLiteral("obj");

    QByteArray expected;
    {
        QDataStream out(&expected, QIODevice::WriteOnly);
        // The version is named outright and not set through prepareRecordStream, so that the
        // helper is checked as well. QFont, QPen and QBrush are encoded differently by different
        // stream versions, so another value here would no longer match existing records.
        out.setVersion(QDataStream::Qt_4_8);
        // A record starts with its tag and a one-byte version. The flag word holds moveWithPoint
        // and the equation mode, here true and 2, and is followed by the number of placeholders,
        // 1, and then each name with its value. Moving a field shifts everything after it, so a
        // change of layout needs a new version.
        out << QStringLiteral("UvoAnnotation") << qint8(5) << qint32(17) << qint32(1) << 0.25
            << QPointF(3, 4) << 5.0 << 6.0 << a.font << QColor(Qt::green) << 7.0 << 8.0 << false
            << QStringLiteral("UvoG4") << annotationFlagWord(true, 2) << qint32(1)
            << QStringLiteral("$slope") << QStringLiteral("2") << false << false << qint32(14)
            << true << false << 0.0 << 0.0 << 0.0 << 0.0 << 1.0 << QStringLiteral("<p>t</p>")
            << qint32(1) << QStringLiteral("obj");
        // The options are a complete record of their own, with start and end tags, nested inside
        // the annotation's; one more bool follows them before the outer end tag.
        out << QStringLiteral("UvoOptionsAnnotation") << qint8(5);
        // Each pen is written three ways: as a plain QPen, then its width in points, then its
        // width as text. The copy to QPen picks the base class operator.
        for (const UvoPen *pen : {&a.options.rectPen, &a.options.anchorPen})
            out << QPen(*pen) << pen->widthPoints() << pen->widthText();
        out << a.options.brush << qint32(0) << qint32(2) << QStringLiteral("/UvoOptionsAnnotation/");
        out << true << QStringLiteral("/UvoAnnotation/");
    }
    QCOMPARE(annotationRecord(a), expected);
}

void TestAnnotation::recordKeepsFlags_data()
{
    QTest::addColumn<bool>("move");
    QTest::addColumn<int>("mode");
    // All four combinations of the two settings are tried because they share one integer in the
    // record; a mask that overlaps would damage one of them in some row.
    QTest::newRow("move off, auto off") << false << 0;
    QTest::newRow("move on, auto off") << true << 0;
    QTest::newRow("move off, auto on") << false << 2;
    QTest::newRow("move on, auto on") << true << 2;
}

void TestAnnotation::recordKeepsFlags()
{
    QFETCH(bool, move);
    QFETCH(int, mode);
    UvoAnnotation a;
    a.options.moveWithPoint = move;
    a.equationMode = UvoEquationMode(mode);
    UvoAnnotation b;
    QVERIFY(readBack(annotationRecord(a), b));
    QCOMPARE(b.options.moveWithPoint, move);
    QCOMPARE(int(b.equationMode), mode);
    // The flag word sits where the reserved number is stored, so a recognised word must not also
    // turn up as that number.
    QCOMPARE(b.reservedNumber, 0);
}

void TestAnnotation::olderFlaglessRecord()
{
    // A record written before the flags holds 0 in its reserved integer
    // and reads as it always did: moving with the point, automatic.
    UvoAnnotation a;
    // Both settings differ from what a zero word must give, so the patched record can only pass if
    // the reader really falls back to moving and automatic.
    a.options.moveWithPoint = false;
    a.equationMode = UvoEquationText;
    QByteArray bytes = annotationRecord(a);
    QByteArray word;
    QDataStream(&word, QIODevice::WriteOnly) << annotationFlagWord(false, 0);
    const int at = int(bytes.indexOf(word));
    QVERIFY(at > 0);
    // The patch is made by searching for the bytes of the flag word. If they occurred twice, the
    // wrong field might be overwritten, so a single match is required first.
    QCOMPARE(bytes.indexOf(word, at + 1), -1);
    bytes.replace(at, 4, QByteArray(4, '\0'));
    UvoAnnotation b;
    QVERIFY(readBack(bytes, b));
    QVERIFY(b.options.moveWithPoint);
    QCOMPARE(b.equationMode, UvoEquationAutomatic);
    QCOMPARE(b.reservedNumber, 0);
    // Any other value is kept as the reserved number.
    bytes.replace(at, 4, QByteArray("\0\0\0\x07", 4));
    // QDataStream is big-endian by default, so the bytes 0, 0, 0, 7 read as 7.
    UvoAnnotation c;
    QVERIFY(readBack(bytes, c));
    QCOMPARE(c.reservedNumber, 7);
}

void TestAnnotation::borderFlagFalse()
{
    UvoAnnotation a;
    // A border switched off doesn't survive as a flag: after reading, the flag is true and the pen
    // has zero width, whatever width was set. The second round trip shows that this form is
    // stable.
    a.borderFlag = false;
    a.options.rectPen.setWidthPoints(2.0);
    UvoAnnotation b;
    QVERIFY(readBack(annotationRecord(a), b));
    QVERIFY(b.borderFlag);
    QCOMPARE(b.options.rectPen.widthPoints(), 0.0);
    UvoAnnotation c;
    QVERIFY(readBack(annotationRecord(b), c));
    QCOMPARE(c.options.rectPen.widthPoints(), 0.0);
    QVERIFY(c.borderFlag);
}

void TestAnnotation::wrongTagOrOldFile()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        // Only the start of a foreign record is written. The reader has to give up at the tag,
        // before it assigns anything, which the text set beforehand shows.
        writeRecordStart(out, QStringLiteral("UvoSomethingElse"), 5);
    }
    UvoAnnotation a;
    a.text = QStringLiteral("kept");
    QVERIFY(!readBack(bytes, a));
    QCOMPARE(a.text, QStringLiteral("kept"));

    documentFileVersion = 4;
    UvoAnnotation b;
    QDataStream in(annotationRecord(UvoAnnotation()));
    prepareRecordStream(in);
    QVERIFY(!b.read(in));
    // In a version 4 document the record is refused before a byte is taken, so the caller can
    // still read the same data in another way.
    QCOMPARE(in.device()->pos(), 0);
}

void TestAnnotation::unknownVersionSkipped()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        // Version 3 has no layout the reader knows, so it looks for the end tag and drops what
        // lies between. The 12345 written behind the record proves that it stops exactly after
        // that tag.
        writeRecordStart(out, QStringLiteral("UvoAnnotation"), 3);
        out << qint32(77) << QStringLiteral("junk");
        writeRecordEnd(out, QStringLiteral("UvoAnnotation"));
        out << qint32(12345);
    }
    QDataStream in(bytes);
    prepareRecordStream(in);
    UvoAnnotation a;
    // Passed over whole: the annotation keeps its defaults and the list
    // reads on after it.
    QVERIFY(a.read(in));
    QVERIFY(a.text.isEmpty());
    qint32 next = 0;
    in >> next;
    QCOMPARE(next, 12345);
}

void TestAnnotation::hugeCountRefused()
{
    UvoAnnotation a;
    a.addSubstitution(QStringLiteral("$k"), QStringLiteral("v"));
    QByteArray bytes = annotationRecord(a);
    QByteArray one;
    {
        QDataStream o(&one, QIODevice::WriteOnly);
        // The count alone would match in many places, so it is searched for together with the name
        // that follows it. Integers and strings have the same encoding in the default stream
        // version, so this stream needs no preparation.
        o << qint32(1) << QStringLiteral("$k");
    }
    const int at = int(bytes.indexOf(one));
    QVERIFY(at > 0);
    // Overwriting the top byte turns the count 1 into 0x7f000001, over two billion. The reader
    // must fail and mark the stream as bad instead of trying to read or reserve that many entries.
    bytes[at] = char(0x7f);
    UvoAnnotation b;
    QDataStream::Status status;
    QVERIFY(!readBack(bytes, b, &status));
    QVERIFY(status != QDataStream::Ok);
}

void TestAnnotation::version4Layout()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        writeRecordStart(out, QStringLiteral("UvoAnnotation"), 4);
        // Version 4 holds plain text, not HTML, so these tags are literal characters. On reading,
        // the text is escaped and wrapped in HTML using the font stored near the end of the
        // record, hence font-size:16pt below.
        out << qint32(2) << QStringLiteral("<b>x</b>") << qint32(0) << QString() << qint32(0);
        // Placeholder values are unescaped in this layout as well; the reader escapes them, so
        // (1<2) becomes (1&lt;2) as if it had been added by addSubstitution.
        out << qint32(1) << QStringLiteral("$point") << QStringLiteral("(1<2)");
        out << QStringLiteral("POI") << qint32(25) << qint32(1) << 0.5;
        out << true << true << false << true;
        out << QPointF(40, 30) << UvoPoint(1, 2) << qint32(6) << UvoPoint(12, 34) << qint32(20)
            << true << false << UvoPoint(0, 0) << UvoPoint(0, 0);
        // The anchor pen comes first and the frame pen second, the reverse of the options record.
        // A plain width of 4 is read as 3.0 points, a factor of three quarters.
        out << QPen(Qt::red, 2) << QPen(Qt::blue, 4) << QBrush(Qt::green);
        out << QFont(QStringLiteral("Liberation Sans"), 16) << QColor(Qt::darkRed) << qint32(0)
            << false << QStringLiteral("UvoG4");
        writeRecordEnd(out, QStringLiteral("UvoAnnotation"));
    }
    UvoAnnotation a;
    QVERIFY(readBack(bytes, a));
    QCOMPARE(plainOf(a.text), QStringLiteral("<b>x</b>\n"));
    QVERIFY(a.text.contains(QStringLiteral("font-size:16pt")));
    QCOMPARE(a.substitutions.at(0).second, QStringLiteral("(1&lt;2)"));
    QCOMPARE(a.objectKind, 25);
    QVERIFY(a.shown && a.attached && a.hasAnchorObject);
    QCOMPARE(a.options.anchorType, 6);
    QCOMPARE(a.position.y, 34.0);
    QCOMPARE(a.margin, 20);
    QCOMPARE(a.options.anchorPen.color(), QColor(Qt::red));
    QCOMPARE(a.options.rectPen.widthPoints(), 3.0);
    // Positions of this version are absolute, so the flag is off and 12, 34 stays as stored,
    // unlike a version 5 record with a zero flag word.
    QVERIFY(!a.options.moveWithPoint);
    QCOMPARE(a.creatorTag, QStringLiteral("UvoG4"));
    QVERIFY(!a.options.equationOptions.useStandardFont);
}

void TestAnnotation::optionsDefaultsAndSettings()
{
    QSettings().remove(QStringLiteral("Annotation"));
    UvoOptionsAnnotation o;
    // With the group gone, every value comes from the fallbacks inside readSettings. The second
    // object further down then reads what the first wrote, so key names and formats must agree
    // between the two methods.
    o.readSettings(QStringLiteral("Annotation"));
    QCOMPARE(o.brush.style(), Qt::SolidPattern);
    QCOMPARE(o.brush.color(), QColor(255, 255, 255, 220));
    QCOMPARE(o.rectPen.widthPoints(), 1.0);
    QCOMPARE(o.anchorType, 0);
    QCOMPARE(o.decimalPlaces, 2);
    o.anchorType = 5;
    o.decimalPlaces = 7;
    o.rectPen.setColor(Qt::red);
    o.writeSettings(QStringLiteral("Annotation"));
    UvoOptionsAnnotation p;
    p.readSettings(QStringLiteral("Annotation"));
    QCOMPARE(p.anchorType, 5);
    QCOMPARE(p.decimalPlaces, 7);
    QCOMPARE(p.rectPen.color(), QColor(Qt::red));
    QSettings().remove(QStringLiteral("Annotation"));
}

void TestAnnotation::optionsSettingsClamped_data()
{
    QTest::addColumn<QVariant>("anchorType");
    QTest::addColumn<QVariant>("places");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<int>("expectedPlaces");
    // Numbers outside the range are moved to the nearest end, 0 to 7 for the type and 0 to 10 for
    // the places. Text that isn't a number gives the default instead: places become 2, where a
    // failed conversion clamped as 0 would give 0.
    QTest::newRow("too large") << QVariant(8) << QVariant(15) << 7 << 10;
    QTest::newRow("negative") << QVariant(-3) << QVariant(-1) << 0 << 0;
    QTest::newRow("garbage") << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("y")) << 0 << 2;
}

void TestAnnotation::optionsSettingsClamped()
{
    QFETCH(QVariant, anchorType);
    QFETCH(QVariant, places);
    QSettings().setValue(QStringLiteral("Annotation/AnchorType"), anchorType);
    // The key for decimalPlaces is spelled decimalPoint, and changing it would lose stored values.
    // An unreadable pen text falls back to the default pen of 1.0 points.
    QSettings().setValue(QStringLiteral("Annotation/decimalPoint"), places);
    QSettings().setValue(QStringLiteral("Annotation/RectPen"), QStringLiteral("not a pen"));
    UvoOptionsAnnotation o;
    o.readSettings(QStringLiteral("Annotation"));
    QTEST(o.anchorType, "expectedType");
    QTEST(o.decimalPlaces, "expectedPlaces");
    QCOMPARE(o.rectPen.widthPoints(), 1.0);
    QSettings().remove(QStringLiteral("Annotation"));
}

void TestAnnotation::optionsRecordVersions()
{
    UvoOptionsAnnotation o;
    o.setDefaults();
    o.anchorType = 4;
    o.decimalPlaces = 6;
    o.moveWithPoint = false;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepareRecordStream(out);
        out << o;
    }
    UvoOptionsAnnotation p;
    // Fields that the record lacks keep the value they had before reading, so the target needs its
    // defaults first. That is why moveWithPoint is true below although the written object had
    // false.
    p.setDefaults();
    {
        QDataStream in(bytes);
        prepareRecordStream(in);
        QVERIFY(p.read(in));
    }
    QCOMPARE(p.anchorType, 4);
    QCOMPARE(p.decimalPlaces, 6);
    QVERIFY(p.moveWithPoint);  // not in the record

    // Version 6 with one more field reads like 5, and what follows is intact.
    QByteArray six;
    {
        QDataStream out(&six, QIODevice::WriteOnly);
        prepareRecordStream(out);
        writeRecordStart(out, QStringLiteral("UvoOptionsAnnotation"), 6);
        // The 42 is a field a version 5 reader doesn't know. It reads the five known ones and then
        // skips to the end tag, so 777 must be the next value.
        out << o.rectPen << o.anchorPen << QBrush(Qt::red) << qint32(3) << qint32(9) << qint32(42);
        writeRecordEnd(out, QStringLiteral("UvoOptionsAnnotation"));
        out << qint32(777);
    }
    {
        QDataStream in(six);
        prepareRecordStream(in);
        QVERIFY(p.read(in));
        qint32 next = 0;
        in >> next;
        QCOMPARE(next, 777);
    }
    QCOMPARE(p.anchorType, 3);
    QCOMPARE(p.decimalPlaces, 9);

    // Version 3: plain pens, no decimal places.
    QByteArray three;
    {
        QDataStream out(&three, QIODevice::WriteOnly);
        prepareRecordStream(out);
        writeRecordStart(out, QStringLiteral("UvoOptionsAnnotation"), 3);
        // These pens have no separate width in points, so it is derived from the pen's own width:
        // 4 becomes 3.0.
        out << QPen(Qt::green, 2) << QPen(Qt::blue, 4) << QBrush(Qt::gray) << qint32(2);
        writeRecordEnd(out, QStringLiteral("UvoOptionsAnnotation"));
    }
    {
        QDataStream in(three);
        prepareRecordStream(in);
        QVERIFY(p.read(in));
    }
    QCOMPARE(p.rectPen.color(), QColor(Qt::green));
    QCOMPARE(p.anchorPen.widthPoints(), 3.0);
    QCOMPARE(p.anchorType, 2);
    // Still 9 from the version 6 record read into the same object, since version 3 has no such
    // field to replace it.
    QCOMPARE(p.decimalPlaces, 9);
}

UVO_TEST_MAIN(TestAnnotation)
#include "tst_annotation.moc"
