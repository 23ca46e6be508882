// Page and collection records: round trips of current documents, the
// function count without boundary functions, the selection, records of
// other versions, and damaged documents that must load nothing harmful.
#include "common/uvotest.h"

#include <QSettings>

#include "annotations/uvoannotationlist.h"
#include "common/recordversions.h"
#include "documentfixture.h"
#include "rawwriter.h"
#include "foundation/programstate.h"
#include "foundation/xmlbinding.h"
#include "function/uvoconstantset.h"
#include "overlays/uvoderivativelist.h"
#include "overlays/uvointegralfunction.h"
#include "overlays/uvointegrallist.h"
#include "overlays/uvomarkedpoint.h"
#include "overlays/uvotableofvalues.h"
#include "overlays/uvotableofvalueslist.h"
#include "overlays/uvotangentline.h"

// Checks with Qt Test that a collection of graph pages survives being written to bytes and read
// back, and that altered bytes give a predictable result. Most tests build pages in memory, turn
// them into a byte array with writeCollection, often patch a version, count or index in those
// bytes, then read them into a fresh OwnedCollection and compare. Slots ending in _data supply the
// rows for the test of the same name. The patches rely on exact byte positions, so a change of the
// record layout has to be followed here. Saved settings are the one state that outlives a test,
// and they are cleared before each run.
Q_DECLARE_METATYPE(UvoUnreadPart)

class TstDocumentRecords : public QObject
{
    Q_OBJECT

private slots:
    // Settings of its own, apart from test programs running beside it.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tst_documentrecords")); }
    // Qt Test calls this before each test function and again before each data row, so defaults
    // saved by one run cannot leak into the next. The application name has to be set first,
    // because a default constructed QSettings uses it to find its store.
    void init() { QSettings().clear(); }

    // Sets values that differ per part (options, geometry, constants, overlays, annotation) on the
    // first page and a single function on the second, so that a field read out of order or from
    // the wrong page shows up as a mismatch. The second page also proves that the first was
    // consumed to its exact end.
    void roundTripOfTwoPages()
    {
        OwnedCollection source;
        UvoGraphWidget *a = source.addPage();
        a->functions.append(functionWithText("y=x^2"));
        a->functions.append(functionWithText("y<2x+1"));
        a->options.findExactValues = false;
        a->options.FRDivisions = 300;
        // Set on the page's options but compared further down on the plane, so the check covers
        // the step after reading that carries the axis options over to the plane.
        a->options.planeOptions.x.Max = "25";
        a->windowGeometry = QRect(10, 20, 300, 400);
        a->pageRect = QRect(0, 0, 378, 189);
        a->showAllDerivatives = true;
        a->constants->constant(1)->setDelta(0.25);
        auto *tangent = new UvoTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = "1.5";
        a->tangents->append(tangent);
        auto *point = new UvoMarkedPoint;
        // Refers to the second function by its zero-based position in the list. The index is what
        // gets stored, so the order of the functions has to survive the round trip too.
        point->functionIndex = 1;
        point->xText = "2";
        a->markedPoints->append(point);
        auto *table = new UvoTableOfValues;
        table->functionIndex = 0;
        table->start = "-3";
        a->tables->append(table);
        auto *note = new UvoAnnotation;
        note->text = "Vertex";
        a->annotations->append(note);
        UvoGraphWidget *b = source.addPage();
        b->functions.append(functionWithText("r=2sin(3t)"));
        // Two pages have been added by now, so choosing index 0 makes the stored selection differ
        // from the page added last.
        source.collection.setSelection(0);

        OwnedCollection read;
        QCOMPARE(readCollection(writeCollection(source.collection), read.collection), QDataStream::Ok);
        QCOMPARE(read.collection.count(), 2);
        QCOMPARE(read.collection.selected, 0);
        // Pins the format that the offsets and version rows further down are written for. Raising
        // the version fails here, as a reminder to go through those numbers as well.
        QCOMPARE(documentFileVersion, 5);
        QVERIFY(documentTaggedForm);
        UvoGraphWidget *ra = read.page(0);
        QCOMPARE(ra->functions.size(), 2);
        QCOMPARE(ra->functions[1].options.equationText, QStringLiteral("y<2x+1"));
        // Functions hold pointers to the plane and the constants of their page. After reading they
        // must point into the new page, not into the source. The cast gives both sides of QCOMPARE
        // the same pointer type.
        QCOMPARE(ra->functions[0].plane, static_cast<UvoPlaneMapping *>(&ra->plane));
        QCOMPARE(ra->functions[0].options.constants, ra->constants);
        QVERIFY(!ra->options.findExactValues);
        QCOMPARE(ra->options.FRDivisions, 300);
        QCOMPARE(ra->plane.options.x.Max, QStringLiteral("25"));
        QCOMPARE(ra->windowGeometry, QRect(10, 20, 300, 400));
        QCOMPARE(ra->pageRect, QRect(0, 0, 378, 189));
        QVERIFY(ra->showAllDerivatives);
        QCOMPARE(ra->tangents->count(), 1);
        QCOMPARE(static_cast<UvoTangentLine *>(ra->tangents->at(0))->xText, QStringLiteral("1.5"));
        QCOMPARE(ra->markedPoints->count(), 1);
        QCOMPARE(ra->markedPoints->at(0)->functionIndex, 1);
        QCOMPARE(static_cast<UvoTableOfValues *>(ra->tables->at(0))->start, QStringLiteral("-3"));
        QCOMPARE(ra->integrals->count(), 0);
        QCOMPARE(ra->annotations->count(), 1);
        QCOMPARE(ra->annotations->at(0)->text, QStringLiteral("Vertex"));
        QCOMPARE(ra->constants->constant(1)->delta(), 0.25);
        // A page just read has to come out marked as changed in all four respects, although nobody
        // edited it, and it needs its undo stack as well.
        QVERIFY(ra->contentChanged && ra->overlaysChanged && ra->viewChanged && ra->dataChanged);
        QVERIFY(ra->undoStack);
        QCOMPARE(read.page(1)->functions[0].options.equationText, QStringLiteral("r=2sin(3t)"));
        // The back pointer must lead to the collection that was read into, which is a different
        // object from the one written.
        QCOMPARE(read.page(1)->collection, &read.collection);
    }

    void boundaryFunctionsAreNotWritten_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<int>("boundaries");
        QTest::newRow("three and four") << 3 << 4;
        QTest::newRow("only four boundaries") << 0 << 4;
        QTest::newRow("no boundaries") << 2 << 0;
    }
    // Appends the user's functions first and the boundary functions after them, then checks that
    // the stored count and the functions read back cover just the former. In the first row the
    // list holds seven functions, and three of them are written.
    void boundaryFunctionsAreNotWritten()
    {
        QFETCH(int, user);
        QFETCH(int, boundaries);
        OwnedCollection source;
        UvoGraphWidget *p = source.addPage();
        for (int i = 0; i < user; ++i)
            p->functions.append(functionWithText(QStringLiteral("y>%1").arg(i)));
        // The post-decrement appends one text per pass until the fetched number is used up: 4
        // takes all four texts, while 0 fails at once and only runs further below zero.
        for (const char *t : {"x>-9.9998", "x<9.99986", "y>-9.99988", "y<9.99983"}) {
            if (boundaries-- > 0)
                p->functions.append(functionWithText(QString::fromLatin1(t), true));
        }
        QCOMPARE(p->storedFunctionCount(), user);
        OwnedCollection read;
        readCollection(writeCollection(source.collection), read.collection);
        QCOMPARE(read.page(0)->functions.size(), user);
    }

    // Stored values are written straight into the bytes, so they can lie outside the two pages.
    // With two pages the valid indexes are 0 and 1, which makes 2 the first value beyond the end.
    void selection_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("selected");
        // A stored index outside the pages shows the first page.
        QTest::newRow("none") << -1 << 0;
        QTest::newRow("second") << 1 << 1;
        QTest::newRow("beyond the pages") << 2 << 0;
        QTest::newRow("far beyond") << 99999 << 0;
        QTest::newRow("far below") << -99999 << 0;
    }
    void selection()
    {
        QFETCH(int, stored);
        QFETCH(int, selected);
        OwnedCollection source;
        source.addPage();
        source.addPage();
        QByteArray bytes = writeCollection(source.collection);
        // The selected index sits just before the closing tag.
        const int at = int(bytes.size()) - (4 + 20 * 2) - 4;
        // Overwrites the four bytes of the index in place, so the length and everything around
        // them stay as written. A closing tag takes 4 bytes of length plus 2 for each of its 20
        // characters, 44 in all, which puts the index 48 bytes before the end.
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        patch.device()->seek(at);
        patch << qint32(stored);
        OwnedCollection read;
        readCollection(bytes, read.collection);
        QCOMPARE(read.collection.count(), 2);
        QCOMPARE(read.collection.selected, selected);
        // The current page has to agree with the index: a selection of 0 or more must yield a
        // page, not a null pointer.
        QCOMPARE(read.collection.currentGraphic() != nullptr, selected >= 0);
    }

    void versionZeroCollectionIsEmpty()
    {
        RecordWriterCollection w(0);
        OwnedCollection read;
        readCollection(w.bytes, read.collection);
        QCOMPARE(read.collection.count(), 0);
        QCOMPARE(read.collection.selected, -1);
    }

    // A page record of an older version inside a current collection keeps
    // its defaults but is still set up, and the page after it reads right.
    void olderPageRecordKeepsDefaults()
    {
        OwnedCollection source;
        UvoGraphWidget *old = source.addPage();
        old->functions.append(functionWithText("y=1"));
        old->options.FRDivisions = 444;
        old->options.planeOptions.x.Max = "33";
        UvoGraphWidget *next = source.addPage();
        next->functions.append(functionWithText("y=2"));
        QByteArray bytes = writeCollection(source.collection);
        // The first page's version byte follows the collection's header, the
        // page count and the page's tag.
        const int pageVersionAt = (4 + 18 * 2) + 1 + 4 + (4 + 14 * 2);
        // Guards the offset, which works out as 40 + 1 + 4 + 32 = 77. If the layout shifts, the
        // test stops here instead of altering some unrelated byte.
        QCOMPARE(bytes[pageVersionAt], char(5));
        bytes[pageVersionAt] = 4;
        OwnedCollection read;
        QCOMPARE(readCollection(bytes, read.collection), QDataStream::Ok);
        QCOMPARE(read.collection.count(), 2);
        UvoGraphWidget *p = read.page(0);
        QVERIFY(p->functions.isEmpty());
        // 200 is the built-in default, visible because init() has emptied the settings. The 444
        // stored in the older record must not come through.
        QCOMPARE(p->options.FRDivisions, 200);
        QVERIFY(p->plane.xAxis && p->plane.yAxis);  // the plane is set up
        QVERIFY(p->contentChanged);
        // The reader has to find the end of the record it passed over. If it stopped too early or
        // too late, the second page would lose its function.
        QCOMPARE(read.page(1)->functions.size(), 1);
    }

    // Records of a version this program does not read are named, with the
    // page they belong to; the parts around them read as before.
    void unreadPartsAreNamed_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("version");
        // Zero-based position among the records with that tag, counted through the whole document
        // in writing order; -1 changes every one of them.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("pages");
        // A column of this type works because the element type is declared as a metatype at the
        // top of the file.
        QTest::addColumn<QList<UvoUnreadPart>>("unread");
        using K = UvoRecordKind;
        QTest::newRow("nothing passed over") << QString() << 0 << 0 << 2 << QList<UvoUnreadPart>{};
        // Part 0 stands for no particular page, since the collection itself is passed over; real
        // pages are numbered from 1. No page is read in this case, hence the expected count of 0.
        QTest::newRow("collection of version 0")
            << "UvoGraphCollection" << 0 << 0 << 0 << QList<UvoUnreadPart>{{K::Pages, 0}};
        QTest::newRow("older second page")
            << "UvoGraphWidget" << 4 << 1 << 2 << QList<UvoUnreadPart>{{K::Page, 2}};
        QTest::newRow("every page older")
            << "UvoGraphWidget" << 4 << -1 << 2 << QList<UvoUnreadPart>{{K::Page, 1}, {K::Page, 2}};
        QTest::newRow("integral of an unknown version")
            << "UvoIntegralFunction" << 9 << 0 << 2 << QList<UvoUnreadPart>{{K::Integral, 1}};
        QTest::newRow("integrals of an unknown version on both pages")
            << "UvoIntegralFunction" << 9 << -1 << 2
            << QList<UvoUnreadPart>{{K::Integral, 1}, {K::Integral, 2}};
        QTest::newRow("tangent of an unknown version")
            << "UvoDerivativeFunction" << 1 << 0 << 2 << QList<UvoUnreadPart>{{K::Tangent, 1}};
        QTest::newRow("marked point of an older version")
            << "UvoMarkedPoint" << 1 << 0 << 2 << QList<UvoUnreadPart>{{K::MarkedPoint, 1}};
        // The marked point style of the options comes before the point's own.
        QTest::newRow("style of a marked point")
            << "UvoOptionMarkedPoint" << 1 << 1 << 2 << QList<UvoUnreadPart>{{K::MarkedPoint, 1}};
        QTest::newRow("style of new marked points")
            << "UvoOptionMarkedPoint" << 1 << 0 << 2 << QList<UvoUnreadPart>{{K::Style, 1}};
        QTest::newRow("table of an older version")
            << "UvoTableOfValues" << 2 << 0 << 2 << QList<UvoUnreadPart>{{K::Table, 1}};
        // Page 1's two functions come before the ten styles of its options.
        QTest::newRow("function of an unknown version")
            << "UvoOptionFunction3" << 7 << 1 << 2 << QList<UvoUnreadPart>{{K::Function, 1}};
        QTest::newRow("style of new functions")
            << "UvoOptionFunction3" << 7 << 2 << 2 << QList<UvoUnreadPart>{{K::Style, 1}};
        // Each page has one such record, so position 1 is that of the second page and the expected
        // page number is 2.
        QTest::newRow("graph options of an older version")
            << "UvoOptionGraph4" << 4 << 1 << 2 << QList<UvoUnreadPart>{{K::GraphOptions, 2}};
        QTest::newRow("annotation of an older version")
            << "UvoAnnotation" << 3 << 0 << 2 << QList<UvoUnreadPart>{{K::Annotation, 1}};
        QTest::newRow("axes of an unknown version")
            << "UvoOptionPlane5" << 9 << 0 << 2 << QList<UvoUnreadPart>{{K::Axes, 1}};
    }
    void unreadPartsAreNamed()
    {
        QFETCH(QString, tag);
        QFETCH(int, version);
        QFETCH(int, which);
        QFETCH(int, pages);
        QFETCH(QList<UvoUnreadPart>, unread);
        // The first page gets one overlay of each kind named in the rows, plus two functions and
        // an annotation. The positions in the rows are counted against this exact content, so
        // adding a function or a marked point here shifts them.
        OwnedCollection source;
        UvoGraphWidget *first = source.addPage();
        first->functions.append(functionWithText("y=x^2"));
        first->functions.append(functionWithText("y=2x"));
        auto *tangent = new UvoTangentLine;
        tangent->functionIndex = 0;
        first->tangents->append(tangent);
        auto *integral = new UvoIntegralFunction;
        integral->functionIndex = 0;
        first->integrals->append(integral);
        auto *point = new UvoMarkedPoint;
        point->functionIndex = 1;
        point->xText = "2";
        first->markedPoints->append(point);
        auto *table = new UvoTableOfValues;
        table->functionIndex = 0;
        first->tables->append(table);
        auto *note = new UvoAnnotation;
        note->text = "Vertex";
        first->annotations->append(note);
        UvoGraphWidget *second = source.addPage();
        second->functions.append(functionWithText("y=1"));
        // A second integral, on the second page, gives the row that changes both integrals
        // something to find there, and shows that the page number is noted per part.
        second->integrals->append(new UvoIntegralFunction);
        QByteArray bytes = writeCollection(source.collection);
        // The count returned must be above zero, so a row whose tag or position matches nothing
        // fails instead of passing without a patch. The row without a tag reads the bytes as they
        // were written.
        if (!tag.isEmpty())
            QVERIFY(setRecordVersion(bytes, tag, qint8(version), which) > 0);

        OwnedCollection read;
        QCOMPARE(readCollection(bytes, read.collection), QDataStream::Ok);
        QCOMPARE(read.collection.count(), pages);
        QCOMPARE(read.collection.unreadParts, unread);
        // Rows that age a page record are left out, because in both of them the second page is
        // passed over and so has no functions.
        if (pages == 2 && tag != QLatin1String("UvoGraphWidget"))
            QCOMPARE(read.page(1)->functions.size(), 1);  // read on after what was passed over
    }

    // Records read outside a document (undo steps, copies) note nothing,
    // and a second read starts with an empty list.
    void unreadPartsBelongToOneRead()
    {
        OwnedCollection source;
        source.addPage()->integrals->append(new UvoIntegralFunction);
        QByteArray bytes = writeCollection(source.collection);
        // The patch touches the byte array alone. The source collection stays current, which is
        // why writing it again further down gives a document with nothing to pass over.
        QVERIFY(setRecordVersion(bytes, "UvoIntegralFunction", 9) == 1);
        OwnedCollection read;
        readCollection(bytes, read.collection);
        QCOMPARE(read.collection.unreadParts.size(), 1);

        QByteArray integral;
        {
            // The inner scope ends the writing stream before the bytes are patched and read. Both
            // streams go through prepareRecordStream, so that writer and reader agree on the
            // settings of the stream.
            QDataStream out(&integral, QIODevice::WriteOnly);
            prepareRecordStream(out);
            out << UvoIntegralFunction();
        }
        QVERIFY(setRecordVersion(integral, "UvoIntegralFunction", 9) == 1);
        QDataStream in(integral);
        prepareRecordStream(in);
        UvoIntegralFunction alone;
        in >> alone;  // nothing to note into, nothing breaks

        OwnedCollection again;
        readCollection(writeCollection(source.collection), again.collection);
        QVERIFY(again.collection.unreadParts.isEmpty());
    }

    // The pages of one read share one reading of the saved defaults: each
    // page (the one of an older version too) and each annotation gets what
    // one built on its own gets, and a change of the defaults between two
    // reads is seen by the second.
    void pagesShareTheDefaultsOfTheirRead()
    {
        // QSettings objects for the same application share their values within a process, so what
        // is set here is seen at once by code that opens its own.
        QSettings settings;
        settings.setValue("UvoG/FRDivisions", 321);
        settings.setValue("UvoG-Derivative/Style", 1);
        settings.setValue("UvoG-Axes-x/Max", "7");
        settings.setValue("Annotation/AnchorType", 3);
        settings.setValue("Default Equation Options/FractionGap", 1);
        OwnedCollection source;
        for (int i = 0; i < 3; ++i) {
            UvoGraphWidget *page = source.addPage();
            page->functions.append(functionWithText("y=x"));
            auto *note = new UvoAnnotation;
            note->text = "Note";
            page->annotations->append(note);
        }
        // Written once and read in both passes of the loop below. A difference between the passes
        // therefore comes from the saved defaults, not from the document.
        QByteArray bytes = writeCollection(source.collection);
        QCOMPARE(setRecordVersion(bytes, "UvoGraphWidget", 4, 1), 1);  // the second page keeps its defaults

        // Options are compared through their written bytes, which covers every stored field in one
        // go and reports a difference in any of them.
        const auto optionBytes = [](const UvoOptionGraph4 &options) {
            RecordWriter w;
            w.out << options;
            return w.bytes;
        };
        const auto annotationBytes = [](const UvoOptionsAnnotation &options) {
            RecordWriter w;
            options.write(w.out);
            return w.bytes;
        };
        // The first pass uses the values already saved, the second changes them to 432 and 5.
        // Defaults kept over from the first read would still give 321 and fail in the second pass.
        for (int divisions : {321, 432}) {
            settings.setValue("UvoG/FRDivisions", divisions);
            settings.setValue("Annotation/AnchorType", divisions == 321 ? 3 : 5);
            // Built page by page, outside a read.
            const UvoGraphWidget built(nullptr, true, true, 1.0);
            const UvoAnnotation note;
            // Makes sure the saved value really reaches a page built on its own. Without this, the
            // comparisons below could match two sets of defaults that both ignore the settings.
            QCOMPARE(built.options.FRDivisions, divisions);

            OwnedCollection read;
            QCOMPARE(readCollection(bytes, read.collection), QDataStream::Ok);
            QCOMPARE(read.collection.count(), 3);
            // Only the middle page is compared here, since its older record is passed over and its
            // options come from the defaults. The outer pages carry options of their own in the
            // document.
            QCOMPARE(optionBytes(read.page(1)->options), optionBytes(built.options));
            QCOMPARE(read.page(1)->options.drawScale, 1.0);
            for (int i = 0; i < 3; ++i) {
                const UvoGraphWidget *p = read.page(i);
                QCOMPARE(annotationBytes(p->annotationDefaults), annotationBytes(built.annotationDefaults));
                QVERIFY(p->annotationDefaults.equationOptions == built.annotationDefaults.equationOptions);
                QVERIFY(p->annotationDefaults.moveWithPoint == built.annotationDefaults.moveWithPoint);
                // The middle page has no annotations to look at, because its record was passed
                // over as a whole.
                if (i != 1) {
                    QCOMPARE(p->annotations->items.size(), 1);
                    QVERIFY(p->annotations->items[0]->options.equationOptions == note.options.equationOptions);
                }
            }
        }
    }

    // Cuts the document at about a hundred evenly spread lengths, starting with no bytes at all.
    // With 970 bytes the step is 10 and the cuts are 0, 10 and so on up to 960; the full length is
    // left out. The step is at least 1, so the loop also ends for a very short document.
    void truncatedDocumentsLoadSafely()
    {
        OwnedCollection source;
        UvoGraphWidget *p = source.addPage();
        p->functions.append(functionWithText("y=sin(x)"));
        source.addPage();
        const QByteArray bytes = writeCollection(source.collection);
        for (int cut = 0; cut < bytes.size(); cut += qMax(1, int(bytes.size()) / 97)) {
            OwnedCollection read;
            readCollection(bytes.left(cut), read.collection);
            QVERIFY(read.collection.count() <= 2);
            // Also holds for an empty collection: with a count of 0 the selection has to be
            // negative, so no index is left pointing at a page that was not read.
            QVERIFY(read.collection.selected < read.collection.count());
        }
    }

    void hugeCountsAllocateNothing_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("page count") << (4 + 18 * 2) + 1;
        // The offsets come to 41 for the page count and 79 for the function count. The second lies
        // just behind the page's version byte at 77 and one more byte that precedes the count.
        QTest::newRow("function count") << (4 + 18 * 2) + 1 + 4 + (4 + 14 * 2) + 1 + 1;
    }
    void hugeCountsAllocateNothing()
    {
        QFETCH(int, offset);
        OwnedCollection source;
        source.addPage()->functions.append(functionWithText("y=x"));
        QByteArray bytes = writeCollection(source.collection);
        QDataStream patch(&bytes, QIODevice::ReadWrite);
        patch.device()->seek(offset);
        // 2147483647 is the largest value of the type. It is positive, so a check for negative
        // counts alone would let it through to the reading loop or an allocation.
        patch << qint32(0x7fffffff);
        OwnedCollection read;
        QVERIFY(readCollection(bytes, read.collection) != QDataStream::Ok);
        // Holds for both rows: a page whose function count cannot be met is not kept either,
        // although its own header was intact.
        QCOMPARE(read.collection.count(), 0);
    }

    void bodyWithoutAnyRecordIsEmpty()
    {
        OwnedCollection read;
        readCollection(QByteArray("nothing of a document here"), read.collection);
        QCOMPARE(read.collection.count(), 0);
        // Reads into the same collection again, this time from no bytes at all, which is the
        // shortest possible input.
        readCollection(QByteArray(), read.collection);
        QCOMPARE(read.collection.count(), 0);
    }

    void xmlForm()
    {
        // The second page has an element the reader does not know. It must be skipped without
        // disturbing the selection that follows, and the flag must keep its default of false
        // instead of taking over the first page's value.
        QByteArray xml = "<UvoGraphCollection version=\"1\">"
                         "<UvoGraphWidget><ShowAllDeriv>1</ShowAllDeriv></UvoGraphWidget>"
                         "<UvoGraphWidget><Other>x</Other></UvoGraphWidget>"
                         "<selected>1</selected></UvoGraphCollection>";
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        UvoXmlReader reader(&buffer);
        OwnedCollection read;
        read.collection.readXml(reader);
        QCOMPARE(read.collection.count(), 2);
        QVERIFY(read.page(0)->showAllDerivatives);
        QVERIFY(!read.page(1)->showAllDerivatives);
        QCOMPARE(read.collection.selected, 1);
    }

private:
    // A collection record holding nothing but its header.
    struct RecordWriterCollection
    {
        // Filled completely by the constructor, whose stream is gone by the time a test reads the
        // bytes.
        QByteArray bytes;
        explicit RecordWriterCollection(qint8 version)
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            prepareRecordStream(out);
            writeRecordStart(out, QStringLiteral("UvoGraphCollection"), version);
            // The page count and the selected index, in the order a collection record stores them:
            // the count right after the version byte, the selection just before the closing tag.
            // Zero pages go with a selection of -1.
            out << qint32(0) << qint32(-1);
            writeRecordEnd(out, QStringLiteral("UvoGraphCollection"));
        }
    };
};

// The test class uses Q_OBJECT inside a source file, so the moc output has to be included after it
// for the test slots to be found.
UVO_TEST_MAIN(TstDocumentRecords)
#include "tst_documentrecords.moc"
