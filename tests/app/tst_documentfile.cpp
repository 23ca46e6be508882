// The document file's header, its save that never loses the old file, the
// XML form of the header and the recent-file list.
#include "app/uvodocumentfile.h"
#include "app/uvorecentfiles.h"
#include "common/uvotest.h"
#include "foundation/xmlbinding.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// Each test gets its input from in-memory bytes or a temporary folder, so none depends on another.
// Slots ending in _data only fill the table that the slot of the same name reads with QFETCH, one
// run per row.
class TestDocumentFile : public QObject
{
    Q_OBJECT

    static QByteArray headerBytes(const UvoDocumentHeader &h)
    {
        // The stream version must be set before anything is written, and the readers below set the
        // same one, so both sides agree on the encoding.
        QByteArray bytes;
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_4_8);
        writeDocumentHeader(s, h);
        return bytes;
    }

    static QByteArray fileBytes(const QString &path)
    {
        // A file that cannot be opened reads as empty. A caller comparing two results must first
        // check that one is not empty, or two failures would pass as equal.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A member, so that the folder outlives the test slots; it is deleted with the test object.
    QTemporaryDir settingsDir;

private slots:
    void initTestCase()
    {
        // Settings of this program only, never shared with other tests.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // setPath does not reach QSettings objects that already exist, so it has to run before the
        // first one is made.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }

    void headerBytes_()
    {
        UvoDocumentHeader h;
        h.connectedProduct = UvoConnectWord;
        h.associatedFile = QStringLiteral("/tmp/Report.docx");
        const QByteArray bytes = headerBytes(h);
        // The code 4 as a big-endian 32-bit number, major 5, minor 8, and at index 7 the
        // connection, which is 1 for Word. The file name follows these eight bytes.
        QCOMPARE(bytes.left(8), QByteArray::fromHex("0000000405080001"));

        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        UvoDocumentHeader back;
        QCOMPARE(readDocumentHeader(in, back), UvoHeaderRead::Current);
        QCOMPARE(back.connectedProduct, quint8(UvoConnectWord));
        QCOMPARE(back.associatedFile, h.associatedFile);
        // The reader must take exactly the header's bytes, since whatever follows in the stream is
        // read from this position.
        QVERIFY(in.atEnd());
    }

    void headerVersions_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("expected");
        // Completes a header after the major byte: minor 8, a connection of 0 and the length
        // ffffffff, which QDataStream reads as a null string.
        const QByteArray tail = QByteArray::fromHex("080000ffffffff");
        QTest::newRow("major 5") << QByteArray::fromHex("0000000405") + tail << int(UvoHeaderRead::Current);
        QTest::newRow("major 0") << QByteArray::fromHex("0000000400") + tail << int(UvoHeaderRead::Current);
        QTest::newRow("major 6") << QByteArray::fromHex("0000000406") + tail << int(UvoHeaderRead::TooNew);
        // The major byte counts as unsigned: taken as signed, 0xFF would be -1 and pass for an
        // older version.
        QTest::newRow("major 0xFF") << QByteArray::fromHex("00000004ff") + tail << int(UvoHeaderRead::TooNew);
        // The first number is 0x1a, not 4, so the file counts as one without a header.
        QTest::newRow("older file") << QByteArray::fromHex("0000001a0055") << int(UvoHeaderRead::NoHeader);
        QTest::newRow("cut in the code") << QByteArray::fromHex("000000") << int(UvoHeaderRead::Broken);
        // The name announces 0xff, that is 255 bytes, but a single byte follows.
        QTest::newRow("cut in the file name") << QByteArray::fromHex("0000000405080000000000ff00")
                                              << int(UvoHeaderRead::Broken);
    }
    void headerVersions()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, expected);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        UvoDocumentHeader h;
        // A mark that no row stores, so any write to the header by a failing read shows up.
        h.connectedProduct = 3;
        QCOMPARE(int(readDocumentHeader(in, h)), expected);
        if (expected != int(UvoHeaderRead::Current))
            QCOMPARE(h.connectedProduct, quint8(3)); // untouched
        // Only the four bytes of the first number are consumed, so a caller knows where the older
        // content goes on.
        if (expected == int(UvoHeaderRead::NoHeader))
            QCOMPARE(in.device()->pos(), 4);
    }

    // A connection byte outside the known connections reads as none, in
    // the binary and the XML form.
    void unknownConnectionsReadAsNone_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("OneNote") << 6 << 6;
        QTest::newRow("LaTeX") << 9 << 9;
        // The rows around the limit: 9 is kept, 10 is the first value to fall back to 0.
        QTest::newRow("10") << 10 << 0;
        QTest::newRow("0x80") << 0x80 << 0;
        QTest::newRow("0xFF") << 0xFF << 0;
    }
    void unknownConnectionsReadAsNone()
    {
        QFETCH(int, stored);
        QFETCH(int, read);
        QByteArray bytes = headerBytes(UvoDocumentHeader());
        // Index 7 is the connection byte. For 0x80 and above the char may be negative, but the
        // stored bit pattern is the same.
        bytes[7] = char(stored);
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_8);
        UvoDocumentHeader h;
        // Starting from 3 proves that an expected 0 was set by the reader and not merely left
        // there.
        h.connectedProduct = 3;
        QCOMPARE(readDocumentHeader(in, h), UvoHeaderRead::Current);
        QCOMPARE(int(h.connectedProduct), read);

        // The XML form holds the number in decimal, so 0xFF goes in as 255.
        QByteArray xml = "<UvoGraph productcode=\"4\"><connectedProduct>" + QByteArray::number(stored)
                         + "</connectedProduct></UvoGraph>";
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        UvoDocumentHeader fromXml;
        fromXml.connectedProduct = 3;
        QVERIFY(readDocumentHeaderXml(&buffer, fromXml, {}));
        QCOMPARE(int(fromXml.connectedProduct), read);
    }

    void failedSavesKeepTheOldFile_data()
    {
        // With 0 the writer returns false on a good stream; with 1 it returns true but leaves the
        // stream in a failed state. A save has to check both.
        QTest::addColumn<int>("failure");
        QTest::newRow("writer refuses") << 0;
        QTest::newRow("stream reports a failed write") << 1;
    }
    void failedSavesKeepTheOldFile()
    {
        QFETCH(int, failure);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("doc.uvog"));
        QVERIFY(saveDataFile(path, [](QDataStream &s) { s << qint32(4) << QString("old"); return true; }, nullptr));
        const QByteArray old = fileBytes(path);
        QVERIFY(!old.isEmpty());

        QString error;
        const bool saved = saveDataFile(path,
                                        [failure](QDataStream &s) {
                                            // The body is in the stream before the failure, and it
                                            // is longer than the old one, so writing straight into
                                            // the old file would show in the comparison.
                                            s << qint32(4) << QString("a new and longer body");
                                            if (failure == 1)
                                                s.setStatus(QDataStream::WriteFailed);
                                            return failure != 0;
                                        },
                                        &error);
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QCOMPARE(fileBytes(path), old);
        // No partly written second file may stay beside the document.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("doc.uvog")});
    }

    void saveReportsAnUnwritableFolder()
    {
        QString error;
        // This writer always succeeds, so the failure can only come from the file side.
        QVERIFY(!saveDataFile(QStringLiteral("/nonexistent-folder/x/doc.uvog"),
                              [](QDataStream &) { return true; }, &error));
        QVERIFY(!error.isEmpty());
    }

    void saveUsesStreamVersion12()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.uvog"));
        int version = 0;
        QVERIFY(saveDataFile(path, [&version](QDataStream &s) { version = s.version(); return true; }, nullptr));
        // 12 is the number behind QDataStream::Qt_4_8, the version the header tests set by name.
        QCOMPARE(version, 12);
    }

    void xmlHeaderRoundTrip()
    {
        UvoDocumentHeader h;
        h.connectedProduct = UvoConnectLatex;
        h.associatedFile = QStringLiteral("notes.tex");
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QVERIFY(writeDocumentHeaderXml(&buffer, h));
        const QByteArray xml = buffer.data();
        QVERIFY(xml.contains("<UvoGraph productcode=\"4\">"));
        QVERIFY(xml.contains("<major>5</major>"));
        QVERIFY(xml.contains("<minor>8</minor>"));
        QVERIFY(xml.contains("<connectedProduct>9</connectedProduct>"));

        // A collection element inside is handed to the collection reader.
        QByteArray withCollection = xml;
        // The collection goes in just before the closing tag, after the header's own elements.
        withCollection.replace("</UvoGraph>",
                               "<UvoGraphCollection><selected>1</selected></UvoGraphCollection></UvoGraph>");
        QBuffer in(&withCollection);
        in.open(QIODevice::ReadOnly);
        UvoDocumentHeader back;
        int collections = 0;
        int selected = -1;
        QVERIFY(readDocumentHeaderXml(&in, back, [&](UvoXmlReader &r) {
            ++collections;
            const QList<UvoXmlBinding> b = {UvoXmlBinding(QStringLiteral("selected"), UvoXmlBinding::Int, &selected)};
            // readElement stores the bound value itself, so the body stays empty. Looping until
            // Finished consumes the whole collection before the header reader goes on.
            while (r.readElement(QStringLiteral("UvoGraphCollection"), b) != QLatin1String("Finished")) {
            }
        }));
        QCOMPARE(back.connectedProduct, quint8(UvoConnectLatex));
        QCOMPARE(back.associatedFile, QStringLiteral("notes.tex"));
        QCOMPARE(collections, 1);
        QCOMPARE(selected, 1);

        // A root element of another name is refused, even though the XML is well formed.
        QByteArray other("<Something/>");
        QBuffer wrong(&other);
        wrong.open(QIODevice::ReadOnly);
        QVERIFY(!readDocumentHeaderXml(&wrong, back, {}));
    }

    void recentList()
    {
        QStringList list;
        // Ten paths go into a list that keeps nine: the newest, f9, stands first and the oldest,
        // f0, drops out.
        for (int i = 0; i < 10; ++i)
            list = UvoRecentFiles::updated(list, QStringLiteral("/d/f%1.uvog").arg(i), true);
        QCOMPARE(list.size(), 9);
        QCOMPARE(list.first(), QStringLiteral("/d/f9.uvog"));
        QVERIFY(!list.contains(QStringLiteral("/d/f0.uvog")));

        // A path already listed moves to the front instead of appearing twice, so the size stays
        // at nine.
        list = UvoRecentFiles::updated(list, QStringLiteral("/d/f5.uvog"), true);
        QCOMPARE(list.first(), QStringLiteral("/d/f5.uvog"));
        QCOMPARE(list.count(QStringLiteral("/d/f5.uvog")), 1);
        QCOMPARE(list.size(), 9);

        // Embedded objects and untitled documents are not remembered.
        QCOMPARE(UvoRecentFiles::updated(list, QStringLiteral("/d/f7.uvog"), false).size(), 8);
        // An empty entry already in the list is dropped as well, and the empty new path is not
        // added.
        QStringList withEmpty = {QString(), QStringLiteral("/a.uvog")};
        QCOMPARE(UvoRecentFiles::updated(withEmpty, QString(), true), QStringList{QStringLiteral("/a.uvog")});

        // Index 0 is shown as 1, with the ampersand making the digit the menu shortcut, and the
        // folder is left out.
        QCOMPARE(UvoRecentFiles::actionText(0, QStringLiteral("/home/x/My Graph.uvog")),
                 QStringLiteral("&1 My Graph.uvog"));
    }

    void recentListInSettings()
    {
        // remember works on the stored list, so the key is cleared first for an exact comparison
        // and again afterwards.
        QSettings().remove(QStringLiteral("recentFileList"));
        UvoRecentFiles::remember(QStringLiteral("/a.uvog"), true);
        UvoRecentFiles::remember(QStringLiteral("/b.uvog"), true);
        QCOMPARE(UvoRecentFiles::read(), (QStringList{QStringLiteral("/b.uvog"), QStringLiteral("/a.uvog")}));
        QSettings().remove(QStringLiteral("recentFileList"));
    }
};

UVO_TEST_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
