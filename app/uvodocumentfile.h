#pragma once
// The document file around the collection record: the header (product
// code, version, connection) and a save that replaces the old file only
// once the whole new one is written.
#include <QString>

#include <functional>

class QDataStream;
class QIODevice;

// Connection types stored in the header.
enum UvoConnection : quint8 {
    UvoConnectNone = 0,
    UvoConnectWord = 1,
    UvoConnectPowerPoint = 2,
    UvoConnectPages = 3,
    UvoConnectKeynote = 4,
    UvoConnectOther = 5,
    UvoConnectOneNote = 6,
    UvoConnectLibreMath = 7,
    UvoConnectMathML = 8,
    UvoConnectLatex = 9,
};

// A stored connection byte as the window takes it: a value outside the
// known connections (a damaged or foreign file) is none, so that such a
// file never saves itself on every edit.
quint8 knownConnection(quint8 stored);

struct UvoDocumentHeader
{
    static constexpr qint32 productCode = 4;
    static constexpr qint8 major = 5;
    static constexpr qint8 minor = 8;
    static constexpr qint8 build = 0;

    quint8 connectedProduct = UvoConnectNone;
    QString associatedFile;
};

enum class UvoHeaderRead {
    Current,   // a header of this program: the body follows
    NoHeader,  // no product code: an older file whose body starts at byte 0
    TooNew,    // a major version above 5: nothing more may be read
    Broken,    // the header itself is cut short
};

// Product code 4, major 5, minor 8, build 0, the connection byte and the
// associated file, in stream version 12.
void writeDocumentHeader(QDataStream &s, const UvoDocumentHeader &header);
// Reads the header; the connection and file are stored only for a current
// header read completely.
UvoHeaderRead readDocumentHeader(QDataStream &s, UvoDocumentHeader &header);

// Writes a file through saveWholeFile with a stream of version 12: the old
// file is replaced only when the writer returns true and the stream and the
// device report no error. error receives the reason of a failure.
bool saveDataFile(const QString &path, const std::function<bool(QDataStream &)> &write, QString *error);

// The XML form of the header: a root "UvoGraph" with attribute
// "productcode" 4, "Version" (major, minor, build), "connectedProduct" and
// "associatedFile". It holds no pages.
bool writeDocumentHeaderXml(QIODevice *device, const UvoDocumentHeader &header);
// Reads that form. Each "UvoGraphCollection" element is handed to the
// collection reader, positioned just after its start element (the reader
// reads up to its end element with UvoXmlReader::readElement); false when the
// root is not "UvoGraph" or the XML is malformed.
class UvoXmlReader;
bool readDocumentHeaderXml(QIODevice *device, UvoDocumentHeader &header,
                           const std::function<void(UvoXmlReader &)> &readCollection);
