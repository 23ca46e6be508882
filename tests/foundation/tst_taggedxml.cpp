/*
 * Exercises two text formats: key:value items joined by semicolons and edited in place, and XML
 * records read through tables that bind element names to variables. Each readElement call deals
 * with one child of the named element. It returns an empty string for a child it has dealt with,
 * the child's name for a nested record that the caller must read itself, and "Finished" at the
 * end, so callers loop until then.
 */
#include "common/uvotest.h"
#include "foundation/taggedtext.h"
#include "foundation/xmlbinding.h"

#include <QBuffer>

class TestTaggedXml : public QObject
{
    Q_OBJECT
private slots:
    void settingItems()
    {
        QString text;
        setTaggedValue(text, QStringLiteral("A"), QStringLiteral("2"));
        QCOMPARE(text, QStringLiteral("A:2"));
        setTaggedValue(text, QStringLiteral("B"), QStringLiteral("3"));
        QCOMPARE(text, QStringLiteral("A:2;B:3"));
        setTaggedValue(text, QStringLiteral("A"), QStringLiteral("5"));
        QCOMPARE(text, QStringLiteral("A:5;B:3"));

        // Setting a value also drops empty items: the doubled and the trailing semicolon are both
        // gone afterwards.
        text = QStringLiteral("A:5;;B:3;");
        setTaggedValue(text, QStringLiteral("B"), QStringLiteral("1"));
        QCOMPARE(text, QStringLiteral("A:5;B:1"));

        text = QStringLiteral("k:a:b");
        setTaggedValue(text, QStringLiteral("k"), QStringLiteral("z"));
        QCOMPARE(text, QStringLiteral("k:z:b")); // further parts stay

        // An item without a colon still counts as a key; it gains a value in place instead of a
        // second item being appended.
        text = QStringLiteral("flag;x:1");
        setTaggedValue(text, QStringLiteral("flag"), QStringLiteral("on"));
        QCOMPARE(text, QStringLiteral("flag:on;x:1"));

        text.clear();
        // Numbers are written without needless decimals, so 2.0 becomes "2".
        setTaggedNumber(text, QStringLiteral("h"), 0.5);
        setTaggedNumber(text, QStringLiteral("w"), 2.0);
        QCOMPARE(text, QStringLiteral("h:0.5;w:2"));
    }

    void readingItems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("present") << "A:5;B:3" << "B" << "3";
        QTest::newRow("absent") << "A:5;B:3" << "C" << "";
        // Keys are case-sensitive. A missing key and a key without a value both read as an empty
        // string, so the result alone cannot tell them apart.
        QTest::newRow("other case") << "A:5;B:3" << "a" << "";
        QTest::newRow("cut at the next colon") << "k:a:b" << "k" << "a";
        QTest::newRow("item without a colon") << "k;m:1" << "k" << "";
        // With duplicate keys the first item wins.
        QTest::newRow("first of two") << "k:1;k:2" << "k" << "1";
    }
    void readingItems()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(taggedValue(text, key), value);
    }

    void recordKind()
    {
        QString text;
        QCOMPARE(recordTag(text), QString());
        setRecordTag(text, QStringLiteral("POI4"));
        // The record kind is kept in the same key:value form, under the key *PST*.
        QCOMPARE(text, QStringLiteral("*PST*:POI4"));
        QCOMPARE(recordTag(text), QStringLiteral("POI4"));
    }

    void readsARecordFieldByField()
    {
        // The attribute and the whitespace between the children take no calls of their own: two
        // children need two calls, and the third reports the end.
        QByteArray xml = "<Axis version=\"3\">\n  <Width>12</Width>\n  <Name>Axis</Name>\n</Axis>\n";
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        UvoXmlReader reader(&buffer);
        int width = 0;
        QString name;
        // A binding holds the address of its target, so the variable must outlive the reading, and
        // the kind must match the type behind the pointer.
        const QList<UvoXmlBinding> bindings{{QStringLiteral("Width"), UvoXmlBinding::Int, &width},
                                            {QStringLiteral("Name"), UvoXmlBinding::String, &name}};
        QCOMPARE(reader.readElement(QStringLiteral("Axis"), bindings), QString());
        QCOMPARE(reader.readElement(QStringLiteral("Axis"), bindings), QString());
        QCOMPARE(reader.readElement(QStringLiteral("Axis"), bindings), QStringLiteral("Finished"));
        QCOMPARE(width, 12);
        QCOMPARE(name, QStringLiteral("Axis"));
    }

    void readsNestedRecordsAndSkipsUnknownOnes()
    {
        QByteArray xml = "<Plane><Unknown><Deep>1</Deep></Unknown><Grid><Step>pi</Step></Grid>"
                         "<Title>a &amp; b</Title></Plane>";
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        UvoXmlReader reader(&buffer);
        QString title;
        int step = 0;
        // A Child binding needs no target, since the reader only returns its name and leaves the
        // contents to the caller.
        const QList<UvoXmlBinding> plane{{QStringLiteral("Grid"), UvoXmlBinding::Child, nullptr},
                                         {QStringLiteral("Title"), UvoXmlBinding::String, &title}};
        const QList<UvoXmlBinding> grid{{QStringLiteral("Step"), UvoXmlBinding::Int, &step}};
        QStringList results;
        // The limit keeps a reader that never reports the end from hanging the test.
        for (int guard = 0; guard < 20; ++guard) {
            const QString r = reader.readElement(QStringLiteral("Plane"), plane);
            results << r;
            if (r == QLatin1String("Finished"))
                break;
            if (r == QLatin1String("Grid")) {
                // The nested record has to be read to its own end before the outer loop goes on to
                // Title.
                while (reader.readElement(QStringLiteral("Grid"), grid) != QLatin1String("Finished")) {
                }
            }
        }
        // The first empty string stands for Unknown, skipped in one call together with its nested
        // Deep; the second stands for Title.
        QCOMPARE(results, (QStringList{QString(), QStringLiteral("Grid"), QString(),
                                       QStringLiteral("Finished")}));
        QCOMPARE(step, 3); // pi truncated
        QCOMPARE(title, QStringLiteral("a & b"));
    }

    void storesNumbersByTargetWidth()
    {
        QByteArray xml = "<R><I>7.9</I><C>-2.5</C><S>3/4</S><U>300</U><B>0</B><E></E>"
                         "<Bad>wide</Bad><BadC>x</BadC><Skip><X>1</X></Skip></R>";
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        UvoXmlReader reader(&buffer);
        int i = 0, bad = 41;
        qint8 c = 0, badC = 5;
        qint16 s = 9;
        quint8 u = 0;
        bool b = false, e = true;
        const QList<UvoXmlBinding> bindings{
            {QStringLiteral("I"), UvoXmlBinding::Int, &i},
            {QStringLiteral("C"), UvoXmlBinding::Char, &c},
            {QStringLiteral("S"), UvoXmlBinding::Short, &s},
            {QStringLiteral("U"), UvoXmlBinding::UChar, &u},
            {QStringLiteral("B"), UvoXmlBinding::Bool, &b},
            {QStringLiteral("E"), UvoXmlBinding::Bool, &e},
            {QStringLiteral("Bad"), UvoXmlBinding::Int, &bad},
            {QStringLiteral("BadC"), UvoXmlBinding::Char, &badC},
            {QStringLiteral("Skip"), UvoXmlBinding::Skip, nullptr},
        };
        int calls = 0;
        while (reader.readElement(QStringLiteral("R"), bindings) != QLatin1String("Finished"))
            QVERIFY(++calls < 20);
        // One call per child, the final "Finished" not counted. Unreadable and skipped elements
        // use up a call as well.
        QCOMPARE(calls, 9);
        QCOMPARE(i, 7);
        // Fractions are cut towards zero: 7.9 gives 7 and -2.5 gives -2. The text 3/4 is read as
        // 0.75, so the short goes from 9 to 0.
        QCOMPARE(c, qint8(-2));
        QCOMPARE(s, qint16(0));
        QCOMPARE(u, quint8(44)); // 300 truncated to 8 bits
        QVERIFY(b);              // any text, even "0"
        // The empty element does write its target: e started as true.
        QVERIFY(!e);
        QCOMPARE(bad, 41); // unreadable numbers leave the target alone
        QCOMPARE(badC, qint8(5));
    }

    void malformedXmlEnds()
    {
        // The input breaks off inside the second I. The reader then reports the end as usual, and
        // the incomplete 5 never replaces the 4.
        QByteArray xml = "<R><I>4</I><I>5";
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        UvoXmlReader reader(&buffer);
        int i = 0;
        const QList<UvoXmlBinding> bindings{{QStringLiteral("I"), UvoXmlBinding::Int, &i}};
        int calls = 0;
        while (reader.readElement(QStringLiteral("R"), bindings) != QLatin1String("Finished"))
            QVERIFY(++calls < 10);
        QCOMPARE(i, 4);
    }

    void writesElements()
    {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        UvoXmlWriter writer(&buffer);
        writer.writeStartElement(QStringLiteral("R"));
        writer.writeElement(QStringLiteral("Name"), QStringLiteral("x<y"));
        writer.writeEndElement();
        // The writer escapes markup characters and adds neither an XML declaration nor line
        // breaks. The bytes are in the buffer while the writer still exists.
        QCOMPARE(out, QByteArray("<R><Name>x&lt;y</Name></R>"));
    }
};

UVO_TEST_MAIN(TestTaggedXml)
#include "tst_taggedxml.moc"
